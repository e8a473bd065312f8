/*
 * Gives typed access to one column of a dataset: reads fetch a variant from the dataset and
 * convert it to the type asked, and writes convert the value to the column's type before handing
 * it back. The field stores no row data, so each read reflects what the dataset holds at that
 * moment. The plain setters meet in setValue, which relies on convert to refuse what the column
 * type cannot take. Typed input passes further limits in setAsTyped first. Display and edit texts
 * are built separately, because an edited text must be readable again.
 */
#include "db/Field.h"

#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/Format.h"

#include <cmath>
#include <limits>

namespace korva::db {

namespace {

// Bool counts as a number, so true is accepted by a Float or Integer field as 1. Text does not
// count; convert parses it before it asks here.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// The date-time serial the original kept in float fields: days since 30/12/1899.
double serialOf(const QDateTime& dt)
{
    static const QDate epoch(1899, 12, 30);
    // The whole part is the day and the fraction the time of day: 01/01/1900 12:00 gives 2 + 0.5 =
    // 2.5.
    return double(epoch.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

// Keeps the variant an int whenever the number fits, and a qint64 only beyond that: 5 is stored as
// int, 3000000000 as qint64.
QVariant integerValue(qint64 v)
{
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return int(v);
    return v;
}

} // namespace

// The dataset pointer is kept, not owned, and the reads use it without a check, so the dataset
// must outlive any use of the field.
Field::Field(Dataset* dataset, int index, const QString& name, DataType type, int size)
    : m_dataset(dataset), m_index(index), m_name(name), m_type(type), m_size(size)
{
}

QVariant Field::value() const { return m_dataset->value(m_index); }
QVariant Field::valueAt(int row) const { return m_dataset->valueAt(row, m_index); }
QVariant Field::oldValue() const { return m_dataset->oldValue(m_index); }

bool Field::isNull() const
{
    const QVariant v = value();
    // In Qt 6 a variant that holds an empty QString is not null, hence the second test.
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

QString Field::asString() const { return variantToText(value()); }

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::QString: {
        if (v.toString().isEmpty())
            return 0;
        bool ok = false;
        const double d = strToFloat(v.toString(), &ok);
        if (!ok)
            throw DbError(QStringLiteral("'%1' não é um valor numérico válido.").arg(v.toString()));
        return d;
    }
    case QMetaType::QDate:
        return serialOf(v.toDate().startOfDay());
    case QMetaType::QDateTime:
        return serialOf(v.toDateTime());
    default:
        return v.toDouble();
    }
}

// Int, LongLong and Bool are returned directly, because a detour through double would lose digits
// above 2^53. Everything else goes through asFloat and shares its rules for null, empty and bad
// text.
qint64 Field::asInteger() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return v.toLongLong();
    default:
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        return qint64(std::nearbyint(asFloat()));
    }
}

// Null, numbers and text that does not parse give an invalid QDateTime, not an exception; asDate
// then returns an invalid date.
QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return v.toDate().startOfDay();
    case QMetaType::QString:
        return strToDateTime(v.toString());
    default:
        return {};
    }
}

QDate Field::asDate() const { return asDateTime().date(); }

// Bytes come back untouched; any other value is turned into text first and then encoded, so null
// gives an empty array.
QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return toWindows1252(variantToText(v));
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        // Only the first letter decides: "True" and "yes" are true, while "1" held as text is
        // false.
        return !s.isEmpty() && QStringLiteral("TtYy").contains(s[0]);
    }
    return v.toBool();
}

// Brings a value to the form the column type stores, or throws DbError. Null and empty text become
// null for every type. Text is parsed first; the second switch handles values that are already
// typed, and a case that breaks out of it ends at the throw.
QVariant Field::convert(const QVariant& v) const
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s.isEmpty())
            return {};
        switch (m_type) {
        case DataType::Float: {
            bool ok = false;
            const double d = strToFloat(s, &ok);
            if (!ok)
                throw DbError(QStringLiteral("'%1' não é um valor numérico válido.").arg(s));
            return d;
        }
        case DataType::Integer: {
            bool ok = false;
            // Unlike the Float case this takes no thousands separators: "1.234" is refused here
            // but is 1234 in a Float field.
            const qint64 n = s.trimmed().toLongLong(&ok);
            if (!ok)
                throw DbError(QStringLiteral("'%1' não é um número inteiro válido.").arg(s));
            return integerValue(n);
        }
        case DataType::Date:
        case DataType::DateTime: {
            const QDateTime dt = strToDateTime(s);
            if (!dt.isValid())
                throw DbError(m_type == DataType::Date ? QStringLiteral("'%1' não é uma data válida.").arg(s)
                                                       : QStringLiteral("'%1' não é uma data e hora válida.").arg(s));
            return m_type == DataType::Date ? QVariant(dt.date()) : QVariant(dt);
        }
        case DataType::Boolean: {
            const QString t = s.trimmed();
            // Any beginning of the word is enough, in either case: "t", "TR" and "true" all give
            // true.
            if (QStringLiteral("true").startsWith(t, Qt::CaseInsensitive))
                return true;
            if (QStringLiteral("false").startsWith(t, Qt::CaseInsensitive))
                return false;
            throw DbError(QStringLiteral("'%1' não é um valor lógico válido.").arg(s));
        }
        case DataType::Blob:
            return toWindows1252(s);
        default:
            return s;
        }
    }
    switch (m_type) {
    case DataType::Float:
        if (isNumber(v))
            return v.toDouble();
        break;
    case DataType::Integer:
        // Fractions are rounded in the same way as in asInteger, so a value written and read back
        // agrees.
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return integerValue(qint64(std::nearbyint(v.toDouble())));
        if (isNumber(v))
            return integerValue(v.toLongLong());
        break;
    case DataType::Date:
        if (v.typeId() == QMetaType::QDate)
            return v;
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().date();
        break;
    case DataType::DateTime:
        if (v.typeId() == QMetaType::QDateTime)
            return v;
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().startOfDay();
        break;
    case DataType::Boolean:
        if (isNumber(v))
            return v.toBool();
        break;
    case DataType::Blob:
        if (v.typeId() == QMetaType::QByteArray)
            return v;
        break;
    // Text columns take any type, in the form variantToText gives it.
    case DataType::String:
    case DataType::Memo:
        return variantToText(v);
    default:
        return v;
    }
    throw DbError(QStringLiteral("Field '%1': invalid value of type %2").arg(m_name, QString::fromLatin1(v.typeName())));
}

void Field::setValue(const QVariant& v)
{
    // A negative index marks a field detached from its dataset; without this test the index would
    // be passed on to the dataset.
    if (m_index < 0)
        throw DbError(QStringLiteral("Field '%1' is no longer part of its dataset").arg(m_name));
    // The conversion runs first, so a refused value never reaches the dataset.
    m_dataset->setValue(m_index, convert(v));
}

void Field::setAsString(const QString& v) { setValue(v); }
void Field::setAsFloat(double v) { setValue(v); }
void Field::setAsInteger(qint64 v) { setValue(v); }
// An invalid QDateTime inside a variant would not count as null, so it is replaced by a real null.
void Field::setAsDateTime(const QDateTime& v) { setValue(v.isValid() ? QVariant(v) : QVariant()); }
void Field::clear() { setValue(QVariant()); }

// All checks come before setValue, so a refusal leaves the row as it was. The value written is the
// converted one, which passes through convert a second time unchanged.
void Field::setAsTyped(const QString& typed)
{
    if (typed.isEmpty()) {
        clear();
        return;
    }
    const QString nome = displayLabel();
    // A size of 0 means no limit. The length is counted in UTF-16 units.
    if ((m_type == DataType::String || m_type == DataType::Memo) && m_size > 0 && typed.size() > m_size)
        throw DbError(QStringLiteral("O campo %1 aceita no máximo %2 caracteres.").arg(nome).arg(m_size));
    const QVariant v = convert(typed);
    if (m_type == DataType::Float || m_type == DataType::Integer) {
        const double d = v.toDouble();
        if (m_hasMinValue && d < m_minValue)
            throw DbError(m_minValue == 0 ? QStringLiteral("O campo %1 não aceita valor negativo.").arg(nome)
                                          : QStringLiteral("O campo %1 não aceita valor menor que %2.")
                                                .arg(nome, variantToText(m_minValue)));
        // The server refuses what passes the declared digits; it rounds the decimals.
        if (m_precision > 0) {
            // With precision 5 and scale 2 the limit is 1000. 999.99 passes, but 999.996 rounds to
            // 1000.00 and is refused, which a test on the unrounded number would miss.
            const double limite = std::pow(10.0, m_precision - m_scale);
            const double fator = std::pow(10.0, m_scale);
            if (std::fabs(std::nearbyint(d * fator) / fator) >= limite)
                throw DbError(QStringLiteral("O valor %1 não cabe no campo %2 (até %3 dígitos antes da vírgula).")
                                  .arg(typed.trimmed(), nome)
                                  .arg(m_precision - m_scale));
        }
    }
    setValue(v);
}

// Works on the value it is given, not on the current row, so it serves displayText and
// displayTextAt alike.
QString Field::displayOf(const QVariant& v) const
{
    if (v.isNull())
        return {};
    switch (m_type) {
    case DataType::Float:
    case DataType::Integer:
        if (!m_displayFormat.isEmpty())
            return formatFloat(m_displayFormat, v.toDouble());
        return variantToText(v);
    case DataType::Date:
    case DataType::DateTime: {
        const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        if (!m_displayFormat.isEmpty())
            return formatDateTime(m_displayFormat, dt);
        return m_type == DataType::Date ? dateToStr(dt.date()) : dateTimeToStr(dt);
    }
    case DataType::Blob:
        // A fixed marker stands for binary content. Memo fields fall to the default and show their
        // text.
        return QStringLiteral("(BLOB)");
    default:
        return variantToText(v);
    }
}

QString Field::displayText() const
{
    // The handler replaces displayOf completely, so it is also called for null values and must
    // cope with them.
    return onGetText ? onGetText(*this, value(), -1) : displayOf(value());
}

QString Field::displayTextAt(int row) const
{
    return onGetText ? onGetText(*this, valueAt(row), row) : displayOf(valueAt(row));
}

// Neither onGetText nor the display format of a date is applied here: the date forms used are ones
// strToDateTime reads back.
QString Field::editText() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    switch (m_type) {
    case DataType::Float:
    case DataType::Integer:
        if (!m_editFormat.isEmpty())
            return formatFloat(m_editFormat, v.toDouble());
        return variantToText(v);
    case DataType::Date:
        return dateToStr(asDate());
    case DataType::DateTime:
        return dateTimeToStr(asDateTime());
    default:
        return displayOf(v);
    }
}

Qt::Alignment Field::alignment() const
{
    if (m_type == DataType::Float || m_type == DataType::Integer)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

bool Field::modified() const { return m_dataset->blobModified(m_index); }

} // namespace korva::db
