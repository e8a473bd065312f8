#include "db/PgValue.h"

#include <QDateTime>
#include <QStringEncoder>
#include <charconv>
#include <cmath>
#include <cstring>

namespace korva::db {

namespace {

enum : unsigned int {
    BoolOid = 16,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    TextOid = 25,
    Float4Oid = 700,
    Float8Oid = 701,
    BpcharOid = 1042,
    VarcharOid = 1043,
    DateOid = 1082,
    TimestampOid = 1114,
    TimestamptzOid = 1184,
    NumericOid = 1700,
};

// Reads n digits at p; -1 when one is missing.
int digits(const char* p, const char* end, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p + i >= end || p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// "yyyy-mm-dd" at the start of text (years beyond 9999 and BC are not read).
QDate parseDate(const char* p, const char* end)
{
    if (end - p < 10 || p[4] != '-' || p[7] != '-')
        return {};
    const int y = digits(p, end, 4), m = digits(p + 5, end, 2), d = digits(p + 8, end, 2);
    if (y < 0 || m < 0 || d < 0)
        return {};
    if (end - p > 10 && std::memchr(p + 10, 'B', size_t(end - p - 10))) // "... BC"
        return {};
    return QDate(y, m, d);
}

QDateTime parseTimestamp(const char* p, const char* end)
{
    const QDate date = parseDate(p, end);
    if (!date.isValid())
        return {};
    int h = 0, mi = 0, s = 0, ms = 0;
    const char* t = p + 10;
    if (t < end && *t == ' ') {
        ++t;
        h = digits(t, end, 2);
        mi = digits(t + 3, end, 2);
        s = digits(t + 6, end, 2);
        if (h < 0 || mi < 0 || s < 0)
            return {};
        t += 8;
        if (t < end && *t == '.') {
            ++t;
            int scale = 100;
            while (t < end && *t >= '0' && *t <= '9') {
                ms += (*t - '0') * scale;
                scale /= 10;
                ++t;
            }
        }
    }
    return QDateTime(date, QTime(h, mi, s, ms));
}

QByteArray decodeBytea(const char* p, int length)
{
    if (length >= 2 && p[0] == '\\' && p[1] == 'x')
        return QByteArray::fromHex(QByteArray::fromRawData(p + 2, length - 2));
    // Escape format (bytea_output = escape): octal escapes and doubled backslashes.
    QByteArray out;
    out.reserve(length);
    for (int i = 0; i < length; ++i) {
        if (p[i] == '\\' && i + 1 < length && p[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (p[i] == '\\' && i + 3 < length) {
            out += char((p[i + 1] - '0') * 64 + (p[i + 2] - '0') * 8 + (p[i + 3] - '0'));
            i += 3;
        } else {
            out += p[i];
        }
    }
    return out;
}

} // namespace

DataType PgValue::typeOfOid(unsigned int oid)
{
    switch (oid) {
    case NumericOid:
    case Int8Oid:
    case Float4Oid:
    case Float8Oid:
        return DataType::Float;
    case Int2Oid:
    case Int4Oid:
        return DataType::Integer;
    case DateOid:
        return DataType::Date;
    case TimestampOid:
    case TimestamptzOid:
        return DataType::DateTime;
    case ByteaOid:
        return DataType::Blob;
    case BoolOid:
        return DataType::Boolean;
    case TextOid:
    case VarcharOid:
    case BpcharOid:
    default:
        return DataType::String;
    }
}

QVariant PgValue::decode(DataType type, const char* text, int length)
{
    const char* end = text + length;
    switch (type) {
    case DataType::Float: {
        double v = 0;
        const auto r = std::from_chars(text, end, v);
        if (r.ec == std::errc())
            return v;
        if (length > 0 && (text[0] == 'I' || text[0] == '-')) // Infinity, -Infinity
            return text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
        return std::nan("");
    }
    case DataType::Integer: {
        int v = 0;
        std::from_chars(text, end, v);
        return v;
    }
    case DataType::Date: {
        const QDate d = parseDate(text, end);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case DataType::DateTime: {
        const QDateTime dt = parseTimestamp(text, end);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case DataType::Blob:
        return decodeBytea(text, length);
    case DataType::Boolean:
        return length > 0 && text[0] == 't';
    default:
        return QString::fromUtf8(text, length);
    }
}

QByteArray PgValue::floatText(double v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QByteArray(buf, int(r.ptr - buf));
}

namespace {

void appendText(QByteArray& out, const QString& s)
{
    const qsizetype at = out.size();
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    out.resize(at + utf8.requiredSpace(s.size()));
    char* const end = utf8.appendToBuffer(out.data() + at, s);
    out.resize(end - out.constData());
}

void appendNumber(QByteArray& out, double v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, qsizetype(r.ptr - buf));
}

template <typename T>
void appendInteger(QByteArray& out, T v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, qsizetype(r.ptr - buf));
}

} // namespace

PgValue::WireRef PgValue::encodeInto(const QVariant& value, DataType declared, QByteArray& out)
{
    WireRef w;
    if (value.isNull())
        return w;
    w.offset = out.size();
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString& s = *static_cast<const QString*>(value.constData());
        if (s.isEmpty()) // '' is NULL, as the system's data has it
            return w;
        appendText(out, s);
        break;
    }
    // The usual types read in place, without the variant's conversion.
    case QMetaType::Double:
        appendNumber(out, *static_cast<const double*>(value.constData()));
        break;
    case QMetaType::Float:
        appendNumber(out, value.toDouble());
        break;
    case QMetaType::Int:
        appendInteger(out, *static_cast<const int*>(value.constData()));
        break;
    case QMetaType::Short:
    case QMetaType::LongLong:
        appendInteger(out, value.toLongLong());
        break;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULongLong:
        appendInteger(out, value.toULongLong());
        break;
    case QMetaType::Bool:
        // Reads as boolean and as a 0/1 numeric flag.
        out.append(value.toBool() ? '1' : '0');
        break;
    case QMetaType::QDate:
        out.append(value.toDate().toString(u"yyyy-MM-dd").toLatin1());
        break;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        out.append(dt.toString(dt.time().msec() ? u"yyyy-MM-dd hh:mm:ss.zzz" : u"yyyy-MM-dd hh:mm:ss").toLatin1());
        break;
    }
    case QMetaType::QTime:
        out.append(value.toTime().toString(u"hh:mm:ss").toLatin1());
        break;
    case QMetaType::QByteArray: {
        const QByteArray& b = *static_cast<const QByteArray*>(value.constData());
        w.direct = b.constData();
        w.length = int(b.size());
        w.binary = declared != DataType::String && declared != DataType::Memo;
        w.null = false;
        return w;
    }
    default:
        appendText(out, value.toString());
        break;
    }
    w.length = int(out.size() - w.offset);
    out.append('\0'); // libpq reads a text parameter up to its NUL
    w.null = false;
    return w;
}

PgValue::Wire PgValue::encode(const QVariant& value, DataType declared)
{
    Wire w;
    if (value.typeId() == QMetaType::QByteArray && !value.isNull()) {
        w.bytes = value.toByteArray();
        w.binary = declared != DataType::String && declared != DataType::Memo;
        w.null = false;
        return w;
    }
    QByteArray out;
    const WireRef r = encodeInto(value, declared, out);
    w.null = r.null;
    if (!r.null) {
        out.resize(r.length);
        w.bytes = std::move(out);
    }
    return w;
}

} // namespace korva::db
