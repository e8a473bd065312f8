#pragma once

#include <QString>

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db

// A column name that the framework writes into SQL (sorting, searches) is the
// server's spelling of a column of the result, quoted; nothing else is pasted.
class SqlNames {
public:
    // name in double quotes, an inner double quote doubled.
    static QString quoted(const QString& name);
    // The server's spelling of the column of dataset named name without
    // regard to case; throws DbError naming it when there is none.
    static QString columnOf(db::Dataset& dataset, const QString& name);
    // The same for the result of query's SQL, described without fetching its
    // rows (the query need not be open); parameters keep their values.
    static QString describedColumnOf(const db::Query& query, const QString& name);
};

} // namespace korva
