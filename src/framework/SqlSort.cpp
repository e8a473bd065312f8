/*
 * Sorts a grid by rewriting the ORDER BY part of its query's SQL and opening the query again.
 * sortGrid finds the query and the column name, and orderedAtMarker builds the new lines. Since
 * the marker is written back each time, the next sort finds it and replaces the previous order.
 */
#include "framework/SqlSort.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/SqlNames.h"
#include "framework/WaitCursor.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

namespace korva {

int SqlSort::lastMarkerLine(const QStringList& sql, const QString& marker)
{
    for (int i = int(sql.size()) - 1; i > 0; --i)
        if (sql[i].contains(marker))
            return i;
    return -1;
}

QStringList SqlSort::orderedAtMarker(const QStringList& sql, const QString& columnName, AddWhere addWhere)
{
    QStringList lines = sql;
    const int order = lastMarkerLine(lines, OrderMarker);
    if (order >= 0)
        lines.erase(lines.begin() + order, lines.end());
    bool addWhereMarker = false;
    switch (addWhere) {
    case AddWhere::WhenNoOrderMarker:
        addWhereMarker = order < 0;
        break;
    case AddWhere::WhenNoWhereMarker:
        addWhereMarker = !sql.join(u'\n').contains(WhereMarker);
        break;
    case AddWhere::Never:
        break;
    }
    if (addWhereMarker)
        lines.append(WhereMarker);
    lines.append(OrderMarker);
    lines.append(QStringLiteral("ORDER BY ") + SqlNames::quoted(columnName));
    return lines;
}

db::Query* SqlSort::queryOf(ui::DBGrid* grid)
{
    ui::DataSource* source = grid ? grid->dataSource() : nullptr;
    // The cast gives nullptr for a missing dataset as well as for one that is not a query.
    return source ? dynamic_cast<db::Query*>(source->dataset()) : nullptr;
}

QString SqlSort::fieldNameOf(ui::DBGrid* grid, int column)
{
    db::Field* field = grid ? grid->datasetModel()->fieldOf(column) : nullptr;
    return field ? field->fieldName() : QString();
}

void SqlSort::sortGrid(ui::DBGrid* grid, int column, AddWhere addWhere)
{
    WaitCursor wait;
    db::Query* query = queryOf(grid);
    const QString name = fieldNameOf(grid, column);
    // Without a query or a named column the SQL and the open rows stay as they are.
    if (!query || name.isEmpty())
        return;
    query->setSql(orderedAtMarker(query->sql(), name, addWhere));
    query->open();
}

} // namespace korva
