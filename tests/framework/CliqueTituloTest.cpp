/*
 * Checks how a click on a grid title rewrites the SQL of the query behind the grid and sorts its
 * rows. Each test builds the chain of query, data source and grid, opens the query, calls
 * CliqueTitulo with a column index and compares both the SQL lines and the row order. The rows
 * come from inline VALUES lists, so no table is needed.
 */
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_Consult_Form5.h"
#include "support/TestDatabase.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
namespace db = korva::db;
namespace ui = korva::ui;

namespace {

class CliqueTitulo : public korva::test::DbTest {};

// Walks the whole result from the first row and leaves the query at its end.
QStringList column(db::Query& q, int field)
{
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        out.append(q.field(field).asString());
    return out;
}

TEST_F(CliqueTitulo, SortsAscendingOnEveryClickAddsTheWhereMarkerOnceAndKeepsParameters)
{
    korva::TF_Consult_Form5 screen;
    db::Query query;
    // The second column's name contains a double quote, which SQL writes doubled inside a quoted
    // name; the ORDER BY must repeat it that way. Row 4 lies above the limit of 3, so it would
    // show up if the parameter were lost when the SQL changes.
    query.setSql(QStringList{
        u"/*PRG# 4405*/ SELECT * FROM (VALUES (2, 'b'), (1, 'c'), (3, 'a'), (4, 'd'))"_s,
        u"  v(codigo, \"no\"\"me\") WHERE codigo <= :maximo"_s});
    query.paramByName(u"maximo"_s).setAsInteger(3);
    ui::DataSource source(&query);
    auto* grid = new ui::DBGrid(&screen);
    screen.layout()->addWidget(grid);
    grid->setDataSource(&source);
    grid->onTitleClick = [&](int c) { screen.CliqueTitulo(grid, c); };
    query.open();

    struct Click {
        int column;
        QStringList tail;   // the SQL's last lines after the click
        QStringList names;  // the rows' names in the new order
    };
    // Copied before the first click. Each result must be these two lines plus three tail lines,
    // five in all, even after the third click, so a tail is replaced and not stacked.
    const QStringList base = query.sql();
    const Click clicks[] = {
        {1, {u"/* Clausula WHERE */"_s, u"/* Clausula ORDER BY */"_s, u"ORDER BY \"no\"\"me\""_s},
         {u"a"_s, u"b"_s, u"c"_s}},
        {1, {u"/* Clausula WHERE */"_s, u"/* Clausula ORDER BY */"_s, u"ORDER BY \"no\"\"me\""_s},
         {u"a"_s, u"b"_s, u"c"_s}},
        {0, {u"/* Clausula WHERE */"_s, u"/* Clausula ORDER BY */"_s, u"ORDER BY \"codigo\""_s},
         {u"c"_s, u"b"_s, u"a"_s}},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.tail.last().toStdString());
        grid->onTitleClick(click.column);
        ASSERT_TRUE(query.active());
        EXPECT_EQ(query.sql(), base + click.tail);
        EXPECT_EQ(column(query, 1), click.names) << "the parameter kept its value: 4 stays out";
    }
}

TEST_F(CliqueTitulo, ReplacesEverythingFromTheLastOrderMarkerOn)
{
    korva::TF_Consult_Form5 screen;
    db::Query query;
    query.setSql(QStringList{u"SELECT * FROM (VALUES (1, 'b'), (2, 'a')) v(codigo, nome)"_s,
                             u"/* Clausula WHERE */"_s, u"/* Clausula ORDER BY */"_s, u"ORDER BY codigo DESC"_s});
    ui::DataSource source(&query);
    auto* grid = new ui::DBGrid(&screen);
    grid->setDataSource(&source);
    query.open();

    // The old "ORDER BY codigo DESC" would list b first only by accident of the data; sorting by
    // nome puts a, with codigo 2, ahead of b.
    screen.CliqueTitulo(grid, 1);

    EXPECT_EQ(query.sql(), (QStringList{u"SELECT * FROM (VALUES (1, 'b'), (2, 'a')) v(codigo, nome)"_s,
                                        u"/* Clausula WHERE */"_s, u"/* Clausula ORDER BY */"_s,
                                        u"ORDER BY \"nome\""_s}));
    EXPECT_EQ(column(query, 1), (QStringList{u"a"_s, u"b"_s}));
}

} // namespace
