#pragma once

#include "db/Params.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace korva {

namespace db {
class Dataset;
}

// A field the filters may name: the server's spelling and its type.
struct FilterField {
    QString name;
    db::DataType type = db::DataType::String;
};
using FilterFields = QList<FilterField>;

// What both filter dialogs share about values typed by the user: which text
// is a number, which a date, how a literal is written, how a column reads
// as text for LIKE, and the names of the parameters a criterion binds.
class FilterValues {
public:
    // The one number check: optional sign, digits, and a decimal part after
    // "," or "."; no thousands separators.
    static bool isNumber(const QString& text, double* value = nullptr);
    // A date read as day/month/year; nullopt when it is none.
    static std::optional<QDate> dateOf(const QString& text);
    // text in single quotes, each inner quote doubled.
    static QString stringLiteral(const QString& text);
    static bool isText(db::DataType type) { return type == db::DataType::String || type == db::DataType::Memo; }
    static bool isDate(db::DataType type) { return type == db::DataType::Date || type == db::DataType::DateTime; }
    // The quoted column as LIKE compares it: a number or date column as text,
    // as the search dialogs do.
    static QString likeOperand(const QString& quotedColumn, db::DataType type);

    // The fields of dataset (calculated ones aside).
    static FilterFields fieldsOf(db::Dataset& dataset);
    // The field named name without regard to case; nullptr when none.
    static const FilterField* find(const FilterFields& fields, const QString& name);

    // A prefix for the criterion's parameters that starts none of the names
    // taken (the base SQL's and the extra condition's parameters).
    static QString parameterPrefix(const QStringList& taken);
};

} // namespace korva
