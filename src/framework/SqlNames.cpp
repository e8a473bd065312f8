/*
 * Writes column names for use inside SQL and finds the server's spelling of a column, either in a
 * dataset at hand or by running a probe over a query's SQL.
 */
#include "framework/SqlNames.h"

#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"

namespace korva {

QString SqlNames::quoted(const QString& name)
{
    QString inner = name;
    // The name a"b becomes "a""b" with its outer quotes.
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

QString SqlNames::columnOf(db::Dataset& dataset, const QString& name)
{
    return dataset.fieldByName(name).fieldName();
}

QString SqlNames::describedColumnOf(const db::Query& query, const QString& name)
{
    // An empty fetch gives the columns of the result.
    db::Query probe(nullptr, query.session());
    // The line breaks around the inner SQL keep a closing -- comment in it from swallowing the
    // bracket.
    probe.setSql(QStringLiteral("SELECT * FROM (\n%1\n) t LIMIT 0").arg(query.sqlText()));
    probe.params().assignValues(query.params());
    probe.open();
    return columnOf(probe, name);
}

} // namespace korva
