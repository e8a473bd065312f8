#pragma once

#include "db/Dataset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace korva::db {

// The columns of one row as a screen read and showed them, for a plain
// statement that writes that row (Session::exec with a RowAsRead): it writes
// only while each column still holds what the screen read.
class RowAsRead {
public:
    RowAsRead() = default;
    // The named fields of the dataset's current row as it read them, each
    // compared with the column of the same name.
    RowAsRead(const Dataset& d, const QStringList& fields);
    // A column and the value the screen read for it (NULL: read as NULL).
    RowAsRead& add(const QString& column, const QVariant& value);
    // A column and the dataset's field of another name the screen read it as.
    RowAsRead& add(const QString& column, const Dataset& d, const QString& field);

    bool isEmpty() const { return m_columns.empty(); }
    struct Column {
        QByteArray name;
        ServerText value;
    };
    const std::vector<Column>& columns() const { return m_columns; }

private:
    std::vector<Column> m_columns;
};

} // namespace korva::db
