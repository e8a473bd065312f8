#include "db/RowAsRead.h"

#include "db/DbError.h"
#include "db/Field.h"
#include "db/PgValue.h"

#include <QRegularExpression>

namespace korva::db {

namespace {

QByteArray columnName(const QString& column)
{
    // Names come from the program, never from input; a dotted or quoted name
    // is refused all the same, since it goes into the statement's text.
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_]*$)"));
    if (!plain.match(column).hasMatch())
        throw DbError(QStringLiteral("Row check: '%1' is no column name").arg(column));
    return column.toLower().toUtf8();
}

} // namespace

RowAsRead::RowAsRead(const Dataset& d, const QStringList& fields)
{
    for (const QString& f : fields)
        add(f, d, f);
}

RowAsRead& RowAsRead::add(const QString& column, const QVariant& value)
{
    const PgValue::Wire w = PgValue::encode(value, DataType::Unknown);
    m_columns.push_back({columnName(column), ServerText{w.bytes, w.null}});
    return *this;
}

RowAsRead& RowAsRead::add(const QString& column, const Dataset& d, const QString& field)
{
    m_columns.push_back({columnName(column), d.textAsRead(const_cast<Dataset&>(d).fieldByName(field).index())});
    return *this;
}

} // namespace korva::db
