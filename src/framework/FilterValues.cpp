#include "framework/FilterValues.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "db/Format.h"

#include <QRegularExpression>

namespace korva {

bool FilterValues::isNumber(const QString& text, double* value)
{
    static const QRegularExpression re(QStringLiteral(R"(^[+-]?\d+(?:[.,]\d+)?$)"));
    if (!re.match(text).hasMatch())
        return false;
    if (value) {
        QString t = text;
        t.replace(u',', u'.');
        *value = t.toDouble();
    }
    return true;
}

std::optional<QDate> FilterValues::dateOf(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*\d{1,2}/\d{1,2}/(?:\d{4}|\d{2})\s*$)"));
    if (!re.match(text).hasMatch())
        return std::nullopt;
    const QDateTime d = db::strToDateTime(text);
    if (!d.isValid())
        return std::nullopt;
    return d.date();
}

QString FilterValues::stringLiteral(const QString& text)
{
    QString inner = text;
    inner.replace(u'\'', QStringLiteral("''"));
    return u'\'' + inner + u'\'';
}

QString FilterValues::likeOperand(const QString& quotedColumn, db::DataType type)
{
    if (isText(type))
        return quotedColumn;
    if (isDate(type))
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(quotedColumn);
    return quotedColumn + QStringLiteral("::text");
}

FilterFields FilterValues::fieldsOf(db::Dataset& dataset)
{
    FilterFields out;
    for (db::Field* f : dataset.fields())
        if (!f->calculated())
            out.append({f->fieldName(), f->dataType()});
    return out;
}

const FilterField* FilterValues::find(const FilterFields& fields, const QString& name)
{
    for (const FilterField& f : fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString FilterValues::parameterPrefix(const QStringList& taken)
{
    for (int k = 0;; ++k) {
        const QString prefix = k ? QStringLiteral("filtro%1_").arg(k) : QStringLiteral("filtro_");
        bool free = true;
        for (const QString& name : taken)
            free = free && !name.startsWith(prefix, Qt::CaseInsensitive);
        if (free)
            return prefix;
    }
}

} // namespace korva
