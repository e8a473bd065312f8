#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace korva::db {

// Declared type of a parameter or a field.
enum class DataType { Unknown, Float, Integer, String, Date, DateTime, Blob, Boolean, Memo };

enum class ParamDirection { Input, InputOutput };

// One named parameter. Values are QVariant; Null is a null QVariant.
class Param {
public:
    Param() = default;
    Param(const QString& name, DataType type = DataType::Float) : m_name(name), m_type(type) {}

    QString name() const { return m_name; }
    DataType dataType() const { return m_type; }
    void setDataType(DataType type) { m_type = type; }
    ParamDirection direction() const { return m_direction; }
    void setDirection(ParamDirection d) { m_direction = d; }

    QVariant value() const { return m_value; }
    bool isNull() const { return m_value.isNull(); }
    bool isBound() const { return m_bound; }
    void clear();

    // Setting a value through a typed setter also declares the type.
    void setValue(const QVariant& v);
    void setAsFloat(double v);
    void setAsInteger(qint64 v);
    void setAsString(const QString& v);
    void setAsDate(const QDate& v);
    void setAsDateTime(const QDateTime& v);
    void setAsBlob(const QByteArray& v);

    QString asString() const;
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;

private:
    QString m_name;
    DataType m_type = DataType::Float;
    ParamDirection m_direction = ParamDirection::Input;
    QVariant m_value;
    bool m_bound = false;
};

// A list of parameters, found by name without regard to case.
class Params {
public:
    Params() = default;
    // Named values, each typed by its value: {{"NOTA", nota}, {"SERIE", serie}}.
    Params(std::initializer_list<std::pair<const char*, QVariant>> values);

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    Param& operator[](int i) { return m_items[i]; }
    const Param& operator[](int i) const { return m_items[i]; }

    Param* findParam(const QString& name);
    const Param* findParam(const QString& name) const;
    // Throws DbError naming the parameter when it does not exist.
    Param& paramByName(const QString& name);
    Param& add(const QString& name, DataType type = DataType::Float);
    void clear() { m_items.clear(); }
    QStringList names() const;

    // Copies the values (and declared types) of same-named parameters of other.
    void assignValues(const Params& other);

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    QList<Param> m_items;
};

} // namespace korva::db
