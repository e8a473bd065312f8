#pragma once

#include "db/Params.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

namespace korva::db {

class Dataset;

// A column of a dataset, reading and writing the dataset's current row.
// numeric, bigint and float columns are Float fields (like the original's
// NUMBER: count(*) and nextval too); smallint and integer columns Integer.
class Field {
public:
    Field(Dataset* dataset, int index, const QString& name, DataType type, int size = 0);

    Dataset* dataset() const { return m_dataset; }
    int index() const { return m_index; }
    const QString& fieldName() const { return m_name; }
    DataType dataType() const { return m_type; }
    int size() const { return m_size; }
    // A numeric column's declared digits and decimals (0: not declared).
    int precision() const { return m_precision; }
    int scale() const { return m_scale; }
    bool isBlob() const { return m_type == DataType::Blob || m_type == DataType::Memo; }

    // Current value of the current row (Null when the dataset is empty).
    QVariant value() const;
    // Value and display text of any row (0-based), for grid models.
    QVariant valueAt(int row) const;
    QString displayTextAt(int row) const;
    QVariant oldValue() const;
    // Null, or an empty text ('' is NULL, as the system's data has it).
    bool isNull() const;
    QString asString() const;
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;
    QDate asDate() const;
    QByteArray asBytes() const;
    bool asBoolean() const;

    // Writes need the dataset in edit or insert state; a text the field cannot
    // take (a bad date, a non-number) throws DbError.
    void setValue(const QVariant& v);
    void setAsString(const QString& v);
    void setAsFloat(double v);
    void setAsInteger(qint64 v);
    void setAsDateTime(const QDateTime& v);
    void clear();
    // What a user typed into a cell or an edit: refused, with a message that
    // names the field, when the column cannot hold it (too long a text, a
    // number past the declared digits, below the field's minimum); an empty
    // text clears the field.
    void setAsTyped(const QString& typed);
    // The least number a user may type (a weight or a quantity: 0).
    void setMinValue(double v) { m_minValue = v; m_hasMinValue = true; }

    // Text shown unfocused (display format) and edited (edit format).
    QString displayText() const;
    QString editText() const;

    QString displayLabel() const { return m_label.isEmpty() ? m_name.toUpper() : m_label; }
    void setDisplayLabel(const QString& s) { m_label = s; }
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& s) { m_displayFormat = s; }
    QString editFormat() const { return m_editFormat; }
    void setEditFormat(const QString& s) { m_editFormat = s; }
    int displayWidth() const { return m_displayWidth; }
    void setDisplayWidth(int w) { m_displayWidth = w; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool b) { m_readOnly = b; }
    bool required() const { return m_required; }
    void setRequired(bool b) { m_required = b; }
    bool visible() const { return m_visible; }
    void setVisible(bool b) { m_visible = b; }
    Qt::Alignment alignment() const;

    // Calculated fields are filled by the dataset's onCalcFields handler.
    bool calculated() const { return m_calculated; }
    void setCalculated(bool b) { m_calculated = b; }

    // A mark (a grid's tick): a post that changes only marks is kept in the
    // row as read, enters no cached-update log and writes nothing, so an
    // apply never writes a row that was merely ticked. Reopening clears it.
    bool isMark() const { return m_mark; }
    void setMark(bool b) { m_mark = b; }

    // A blob (large object) field whose content was written since the row was read.
    bool modified() const;

    // Validation handler, run before a write takes effect: the field reads
    // the new value; an exception refuses it and the field keeps the old one.
    std::function<void(Field&)> onValidate;
    // Field-change handler, run after a value is written.
    std::function<void(Field&)> onChange;
    // Display handler: the text shown for the value of a row (-1: the current
    // row), in place of the display format.
    std::function<QString(const Field&, const QVariant& value, int row)> onGetText;

private:
    friend class Dataset;
    QVariant convert(const QVariant& v) const;
    QString displayOf(const QVariant& v) const;

    Dataset* m_dataset;
    int m_index;
    QString m_name;
    DataType m_type;
    int m_size;
    int m_precision = 0;
    int m_scale = 0;
    double m_minValue = 0;
    bool m_hasMinValue = false;
    QString m_label;
    QString m_displayFormat;
    QString m_editFormat;
    int m_displayWidth = 0;
    bool m_readOnly = false;
    bool m_required = false;
    bool m_visible = true;
    bool m_calculated = false;
    bool m_mark = false;
};

} // namespace korva::db
