/*
 * Checks the column settings of the data grids against a small memory table: titles, alignments,
 * widths and visibility on a plain grid, field types and bands on a banded view. The fixture fills
 * a table with one record and binds a data source to it; each test builds its own view, sets the
 * columns and reads them back through the view or its model. Hidden columns keep their index, so
 * the numbers used in the checks are positions in the list given to setColumns().
 */
#include "db/Field.h"
#include "db/MemTable.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBGrid.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
namespace ui = korva::ui;
namespace db = korva::db;

namespace {

class GridColumns : public ::testing::Test {
protected:
    void SetUp() override
    {
        items.addFieldDef(u"CODIGO"_s, db::DataType::Integer);
        items.addFieldDef(u"DESCRICAO"_s, db::DataType::String, 30);
        items.addFieldDef(u"EMISSAO"_s, db::DataType::Date);
        // The field definitions come first, since the table is created from them; only then can a
        // record be appended.
        items.createDataset();
        items.append();
        items.fieldByName(u"CODIGO"_s).setAsInteger(1);
        items.fieldByName(u"DESCRICAO"_s).setAsString(u"Picanha"_s);
        items.post();
    }
    db::MemTable items;
    // Declared after items, so it is built on a finished table and destroyed before it.
    ui::DataSource source{&items};
};

Qt::Alignment alignment(const QVariant& v)
{
    return v.value<Qt::Alignment>();
}

// Sets only the field and the title; the other members keep their defaults, which the tests then
// change one by one.
ui::DatasetModel::Column column(const QString& field, const QString& title = {})
{
    ui::DatasetModel::Column c;
    c.fieldName = field;
    c.title = title;
    return c;
}

// Title caption and alignment, alignment, pixel width and visibility of each
// column, kept when the dataset opens again.
TEST_F(GridColumns, AGridsColumnsCarryTitleAlignmentWidthAndVisibility)
{
    ui::DBGrid grid;
    grid.setDataSource(&source);
    ui::DatasetModel::Column codigo = column(u"CODIGO"_s, u"Código"_s);
    // The cell and its title get different alignments, so a title that merely took over the cell's
    // would fail the check.
    codigo.alignment = Qt::AlignCenter;
    codigo.titleAlignment = Qt::AlignRight;
    codigo.width = 77;
    ui::DatasetModel::Column descricao = column(u"DESCRICAO"_s);
    descricao.visible = false;
    ui::DatasetModel::Column emissao = column(u"EMISSAO"_s);
    emissao.width = 120;
    grid.setColumns({codigo, descricao, emissao});
    // Runs the same checks twice: on the columns as set, then after the dataset was closed and
    // opened at the end of the first pass.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass ? "after a reopen" : "as set");
        ui::DatasetModel* m = grid.datasetModel();
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), u"Código"_s);
        // The mask drops the vertical flags that an alignment may carry, leaving the horizontal
        // part to compare.
        EXPECT_EQ(alignment(m->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole)) & Qt::AlignHorizontal_Mask,
                  Qt::AlignRight);
        EXPECT_EQ(alignment(m->data(m->index(0, 0), Qt::TextAlignmentRole)) & Qt::AlignHorizontal_Mask,
                  Qt::AlignHCenter);
        EXPECT_EQ(alignment(m->data(m->index(0, 2), Qt::TextAlignmentRole)) & Qt::AlignHorizontal_Mask,
                  items.fieldByName(u"EMISSAO"_s).alignment() & Qt::AlignHorizontal_Mask)
            << "no alignment of its own: the field's";
        EXPECT_EQ(grid.columnWidth(0), 77);
        EXPECT_EQ(grid.columnWidth(2), 120);
        EXPECT_TRUE(grid.isColumnHidden(1));
        EXPECT_EQ(grid.columnCount(), 3) << "an invisible column stays a column";
        // A memory table opens empty again.
        items.close();
        items.open();
        // Without a record there would be no row 0, and the alignment checks of the second pass
        // would read invalid indexes.
        items.append();
        items.fieldByName(u"CODIGO"_s).setAsInteger(2);
        items.post();
    }
}

TEST_F(GridColumns, TableViewsGiveEachColumnsTypeAndBandedViewsTheirBands)
{
    ui::DBBandedTableView view;
    view.setDataSource(&source);
    ui::DatasetModel::Column hidden = column(u"DESCRICAO"_s);
    hidden.visible = false;
    view.setColumns({column(u"CODIGO"_s), hidden, column(u"EMISSAO"_s)});
    // The second band is created invisible. Column 2 is put into it and still reports itself
    // visible: the band's visibility is kept apart from the column's.
    view.setBands({{u"Produto"_s}, {u"Datas"_s, false}});
    view.setColumnBand(0, 0);
    view.setColumnBand(2, 1);

    EXPECT_EQ(view.columnDataType(0), db::DataType::Integer);
    EXPECT_EQ(view.columnDataType(1), db::DataType::String);
    EXPECT_EQ(view.columnDataType(2), db::DataType::Date);
    EXPECT_FALSE(view.columnVisible(1));
    EXPECT_TRUE(view.columnVisible(2));
    EXPECT_EQ(view.columnBand(0), 0);
    // Column 1 was never given a band, which reads as -1.
    EXPECT_EQ(view.columnBand(1), -1);
    EXPECT_EQ(view.columnBand(2), 1);
    EXPECT_FALSE(view.bands()[1].visible);
}

} // namespace
