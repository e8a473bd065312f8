#include "db/Params.h"

#include "db/DbError.h"
#include "db/Format.h"

#include <cmath>

namespace korva::db {

namespace {

DataType typeOfVariant(const QVariant& v, DataType current)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return DataType::Float;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return DataType::Integer;
    case QMetaType::QString:
        return DataType::String;
    case QMetaType::QDate:
        return DataType::Date;
    case QMetaType::QDateTime:
        return DataType::DateTime;
    case QMetaType::QByteArray:
        return DataType::Blob;
    case QMetaType::Bool:
        return DataType::Boolean;
    default:
        return current;
    }
}

} // namespace

void Param::clear()
{
    // An explicit NULL is a value: the parameter counts as set.
    m_value = QVariant();
    m_bound = true;
}

void Param::setValue(const QVariant& v)
{
    m_value = v;
    if (!v.isNull())
        m_type = typeOfVariant(v, m_type);
    m_bound = true;
}

void Param::setAsFloat(double v)
{
    m_value = v;
    m_type = DataType::Float;
    m_bound = true;
}

void Param::setAsInteger(qint64 v)
{
    m_value = v;
    m_type = DataType::Integer;
    m_bound = true;
}

void Param::setAsString(const QString& v)
{
    m_value = v;
    m_type = DataType::String;
    m_bound = true;
}

void Param::setAsDate(const QDate& v)
{
    m_value = v.isValid() ? QVariant(v) : QVariant();
    m_type = DataType::Date;
    m_bound = true;
}

void Param::setAsDateTime(const QDateTime& v)
{
    m_value = v.isValid() ? QVariant(v) : QVariant();
    m_type = DataType::DateTime;
    m_bound = true;
}

void Param::setAsBlob(const QByteArray& v)
{
    m_value = v;
    m_type = DataType::Blob;
    m_bound = true;
}

QString Param::asString() const { return variantToText(m_value); }

double Param::asFloat() const
{
    if (m_value.isNull())
        return 0;
    if (m_value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = strToFloat(m_value.toString(), &ok);
        if (!ok)
            throw DbError(QStringLiteral("'%1' não é um valor numérico válido.").arg(m_value.toString()));
        return d;
    }
    return m_value.toDouble();
}

qint64 Param::asInteger() const
{
    if (m_value.typeId() == QMetaType::Double || m_value.typeId() == QMetaType::QString)
        return qint64(std::nearbyint(asFloat()));
    return m_value.toLongLong();
}

QDateTime Param::asDateTime() const
{
    switch (m_value.typeId()) {
    case QMetaType::QDate:
        return m_value.toDate().startOfDay();
    case QMetaType::QDateTime:
        return m_value.toDateTime();
    case QMetaType::QString:
        return strToDateTime(m_value.toString());
    default:
        return {};
    }
}

Param* Params::findParam(const QString& name)
{
    for (Param& p : m_items)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param* Params::findParam(const QString& name) const
{
    for (const Param& p : m_items)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

Param& Params::paramByName(const QString& name)
{
    if (Param* p = findParam(name))
        return *p;
    throw DbError(QStringLiteral("Parameter '%1' not found").arg(name));
}

Param& Params::add(const QString& name, DataType type)
{
    m_items.append(Param(name, type));
    return m_items.last();
}

QStringList Params::names() const
{
    QStringList out;
    out.reserve(m_items.size());
    for (const Param& p : m_items)
        out << p.name();
    return out;
}

Params::Params(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    for (const auto& [nome, valor] : values)
        add(QString::fromLatin1(nome)).setValue(valor);
}

void Params::assignValues(const Params& other)
{
    for (Param& p : m_items) {
        const Param* o = other.findParam(p.name());
        if (!o)
            continue;
        p.setDataType(o->dataType());
        p.setDirection(o->direction());
        if (o->isBound()) {
            const DataType t = o->dataType();
            p.setValue(o->value());
            p.setDataType(t);
        }
    }
}

} // namespace korva::db
