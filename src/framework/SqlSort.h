#pragma once

#include <QString>
#include <QStringList>

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBGrid;
}

// The title-click sort at the "/* Clausula ORDER BY */" marker, shared by the
// bases: the marker line and everything after it give way to the marker and
// one ORDER BY line on the clicked column, always ascending.
class SqlSort {
public:
    static inline const QString WhereMarker = QStringLiteral("/* Clausula WHERE */");
    static inline const QString OrderMarker = QStringLiteral("/* Clausula ORDER BY */");

    // When the "/* Clausula WHERE */" line is appended before the order.
    enum class AddWhere {
        WhenNoOrderMarker, // the SQL has no ORDER BY marker (after its first line)
        WhenNoWhereMarker, // the SQL has no WHERE marker anywhere
        Never,
    };

    // The SQL lines sorted by the column named columnName (the server's
    // spelling; quoted here).
    static QStringList orderedAtMarker(const QStringList& sql, const QString& columnName, AddWhere addWhere);
    // Index of the last line holding marker; -1 when none. A marker on the
    // first line counts as none, as the bases always had it.
    static int lastMarkerLine(const QStringList& sql, const QString& marker);

    // The query behind a grid (nullptr: none, or not a query).
    static db::Query* queryOf(ui::DBGrid* grid);
    // The field name of a grid column as the server spells it (empty: none).
    static QString fieldNameOf(ui::DBGrid* grid, int column);

    // Re-sorts the query of grid by its column and opens it again (its
    // parameters keep their values), under the hourglass cursor.
    static void sortGrid(ui::DBGrid* grid, int column, AddWhere addWhere);
};

} // namespace korva
