/*
 * Tests the data grid against a memory table of three records: display, current row, filtering,
 * cell editing, check boxes, masks, title clicks and multi-selection. Changes go both ways: a test
 * moves or edits the dataset and reads the grid, or sends clicks and keys to the grid and reads
 * the dataset. Errors raised on the way reach the exception handler that the fixture installs,
 * which keeps their text in a list. Record numbers count from 1 while model rows and valueAt()
 * count from 0, so record 2 is row 1 in an unfiltered grid.
 */
#include "db/Field.h"
#include "db/MemTable.h"
#include "support/QtPrinters.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"
#include "ui/EditMask.h"
#include "ui/GridFooter.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using korva::test::UiDriver;
namespace ui = korva::ui;
namespace db = korva::db;

namespace {

// Provides a shown, active grid over the filled table. The exception handler captures the fixture,
// so the saved one is put back in TearDown before the fixture goes away.
class Grid : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = ui::exceptionHandler();
        ui::setExceptionHandler([this](std::exception_ptr e) { handled.append(ui::exceptionText(e)); });
        items.addFieldDef(u"CODIGO"_s, db::DataType::Integer);
        items.addFieldDef(u"DESCRICAO"_s, db::DataType::String, 30);
        items.addFieldDef(u"VALOR"_s, db::DataType::Float);
        items.addFieldDef(u"INTERNO"_s, db::DataType::String, 5);
        items.createDataset();
        // 1234.5 needs a thousands separator and 0.125 needs rounding, so the display format is
        // tested on both.
        const std::tuple<int, QString, double> rows[] = {
            {1, u"Picanha"_s, 59.9}, {2, u"Alcatra"_s, 1234.5}, {3, u"Fraldinha"_s, 0.125}};
        for (const auto& [c, d, v] : rows) {
            items.append();
            items.fieldByName(u"CODIGO"_s).setAsInteger(c);
            items.fieldByName(u"DESCRICAO"_s).setAsString(d);
            items.fieldByName(u"VALOR"_s).setAsFloat(v);
            items.post();
        }
        items.fieldByName(u"VALOR"_s).setDisplayFormat(u"#,##0.00"_s);
        items.fieldByName(u"DESCRICAO"_s).setDisplayLabel(u"Descrição"_s);
        // Of the four fields this one is hidden, which leaves the grid three columns.
        items.fieldByName(u"INTERNO"_s).setVisible(false);
        items.first();
        grid.setDataSource(&source);
        grid.resize(400, 200);
        // The grid must be on screen and active, since the tests take cell rectangles from it and
        // send it real clicks and keys.
        UiDriver::activate(&grid);
    }
    void TearDown() override { ui::setExceptionHandler(m_saved); }

    QString cell(int row, int column) { return grid.model()->index(row, column).data().toString(); }
    // In viewport coordinates, so clicks at this rectangle go to grid.viewport() and not to the
    // grid.
    QRect cellRect(int row, int column) { return grid.visualRect(grid.model()->index(row, column)); }

    db::MemTable items;
    // Follows items in the declaration and comes before grid, so that each object is destroyed
    // before the one it refers to.
    ui::DataSource source{&items};
    ui::DBGrid grid;
    QStringList handled;

private:
    ui::ExceptionHandler m_saved;
};

TEST_F(Grid, ShowsTheVisibleFieldsWithLabelsAndDisplayFormats)
{
    ASSERT_EQ(grid.columnCount(), 3);
    QStringList titles;
    for (int c = 0; c < 3; ++c)
        titles << grid.model()->headerData(c, Qt::Horizontal).toString();
    // Only DESCRICAO was given a display label; the other two titles fall back to the field name.
    EXPECT_EQ(titles, (QStringList{u"CODIGO"_s, u"Descrição"_s, u"VALOR"_s}));
    struct Row {
        int row;
        int column;
        QString text;
    };
    // The format's comma and point come out in the local style: 1234.5 shows as 1.234,50, and
    // 0.125 is rounded up to 0,13.
    const Row rows[] = {{0, 0, u"1"_s}, {0, 1, u"Picanha"_s}, {0, 2, u"59,90"_s}, {1, 2, u"1.234,50"_s},
                        {2, 2, u"0,13"_s}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text.toStdString());
        EXPECT_EQ(cell(r.row, r.column), r.text);
    }
    EXPECT_EQ(grid.model()->index(1, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);

    // Rows added or removed show up.
    items.append();
    items.fieldByName(u"CODIGO"_s).setAsInteger(4);
    items.post();
    EXPECT_EQ(grid.model()->rowCount(), 4);
    // Removes the current record, which is the one just appended, so the count goes from 4 back to
    // 3.
    items.remove();
    EXPECT_EQ(grid.model()->rowCount(), 3);
}

TEST_F(Grid, TheCurrentRowFollowsTheDatasetBothWays)
{
    items.setRecNo(3);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    // The click picks a row and a column at once: the dataset goes to record 2 and the selected
    // field becomes the one in column 1.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellRect(1, 1).center());
    EXPECT_EQ(items.recNo(), 2);
    EXPECT_EQ(items.fieldByName(u"DESCRICAO"_s).asString(), u"Alcatra"_s);
    EXPECT_EQ(grid.selectedIndex(), 1);
    EXPECT_EQ(grid.selectedField()->fieldName(), u"DESCRICAO"_s);
    UiDriver::press(Qt::Key_Down);
    EXPECT_EQ(items.recNo(), 3);
    // Changes the column alone; the row stays at record 3. A move of the dataset does the reverse
    // below: the row changes and column 2 stays selected.
    grid.setSelectedIndex(2);
    EXPECT_EQ(grid.selectedIndex(), 2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    items.first();
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(grid.selectedIndex(), 2);
}

// A filtered view: the rows it passes, the row being inserted until it is
// posted; the current row, edits and the footer's sums follow the shown rows.
TEST_F(Grid, AFilteredViewShowsTheRowsItPassesAndTheRowBeingInserted)
{
    double minimo = 1;
    db::Field& valor = items.fieldByName(u"VALOR"_s);
    // The filter gets the record's position from 0 and reads it with valueAt(), without moving the
    // dataset. It holds minimo by reference, but a new value takes effect only once the filter is
    // run again.
    grid.datasetModel()->setRowFilter([&](int record) { return valor.valueAt(record).toDouble() > minimo; });
    ui::GridFooter* footer = ui::GridFooter::sums(&grid, {{u"VALOR"_s, u"#,##0.00"_s}}, nullptr);
    const auto shown = [this] {
        QStringList r;
        for (int i = 0; i < grid.model()->rowCount(); ++i)
            r << cell(i, 1);
        return r;
    };
    EXPECT_EQ(shown(), (QStringList{u"Picanha"_s, u"Alcatra"_s}));
    // The sum covers the shown rows only: 59.90 + 1234.50 = 1294.40, without the 0.125 that the
    // filter holds back.
    EXPECT_EQ(footer->text(2), u"1.294,40"_s);
    // A column with no sum has an empty footer text.
    EXPECT_EQ(footer->text(1), QString());

    items.setRecNo(2);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    grid.setCurrentIndex(grid.model()->index(0, 1));
    EXPECT_EQ(items.recNo(), 1);
    // A shown row's cell edits its own record.
    EXPECT_TRUE(grid.model()->setData(grid.model()->index(1, 1), u"Maminha"_s));
    items.post();
    EXPECT_EQ(items.fieldByName(u"DESCRICAO"_s).valueAt(1).toString(), u"Maminha"_s);

    items.append();
    items.fieldByName(u"DESCRICAO"_s).setAsString(u"Cupim"_s);
    // The new record has no VALOR and does not pass the filter, yet it shows as the last row while
    // it is being inserted.
    EXPECT_EQ(shown(), (QStringList{u"Picanha"_s, u"Maminha"_s, u"Cupim"_s}));
    EXPECT_EQ(grid.currentIndex().row(), 2);
    items.post();
    // Once posted, the row is judged by the filter and disappears, though the table keeps it and
    // now counts 4 records.
    EXPECT_EQ(shown(), (QStringList{u"Picanha"_s, u"Maminha"_s}));
    EXPECT_EQ(items.recordCount(), 4);

    // The criterion changed: chosen again.
    minimo = 0.1;
    grid.datasetModel()->refilter();
    EXPECT_EQ(shown(), (QStringList{u"Picanha"_s, u"Maminha"_s, u"Fraldinha"_s}));
    // Fraldinha passes the lower limit, so the sum is 1294.40 + 0.125 = 1294.525, shown with two
    // decimals as 1.294,53.
    EXPECT_EQ(footer->text(2), u"1.294,53"_s);
    // Record 4 is not among the shown rows, so the grid has no current cell rather than a wrong
    // one.
    items.setRecNo(4);
    EXPECT_FALSE(grid.currentIndex().isValid());
    // Removed while the grid and the local variables used by the filter still exist.
    delete footer;
    EXPECT_EQ(handled, QStringList{});
}

TEST_F(Grid, EditingACellEditsTheCurrentRow)
{
    QAbstractItemModel* model = grid.model();
    EXPECT_TRUE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);
    // Record 1 is current here. Writing to a cell of row 1 first takes the dataset to record 2 and
    // puts it into edit; nothing is posted until post() is called.
    EXPECT_TRUE(model->setData(model->index(1, 1), u"Maminha"_s));
    EXPECT_EQ(items.recNo(), 2);
    EXPECT_EQ(items.state(), db::DatasetState::Edit);
    items.post();
    EXPECT_EQ(cell(1, 1), u"Maminha"_s);

    // A value the field refuses goes to the handler; the cell keeps the field's value.
    EXPECT_FALSE(model->setData(model->index(1, 2), u"caro"_s));
    EXPECT_EQ(handled, QStringList{u"'caro' não é um valor numérico válido."_s});
    EXPECT_EQ(cell(1, 2), u"1.234,50"_s);

    grid.setReadOnly(true);
    EXPECT_FALSE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->setData(model->index(1, 1), u"Cupim"_s));
    // The grid's own switch is released again, so the last check depends on the dataset's
    // read-only state alone.
    grid.setReadOnly(false);
    items.setReadOnly(true);
    EXPECT_FALSE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);
}

// A cell being typed: the first key puts its row into edit, and a post or a
// move of the dataset before Enter (a button that takes no focus, a handler)
// writes the typed text first; Escape leaves nothing behind.
TEST_F(Grid, ACellStillOpenIsWrittenWhenTheRowIsPostedOrLeft)
{
    // Opens a cell by clicking it and replaces its text, leaving the editor open. Returns null
    // when the click brought up no line edit, so that a caller can stop there.
    const auto typeInto = [this](int row, const QString& text) -> QLineEdit* {
        UiDriver::clickAt(grid.viewport(), cellRect(row, 1).center());
        // An open editor holds the focus, so the focus widget tells whether the click opened one.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor)
            return nullptr;
        // Ctrl+A selects the old text; without it the typed text would be added to it.
        UiDriver::press(Qt::Key_A, editor, Qt::ControlModifier);
        UiDriver::type(text, editor);
        return editor;
    };
    ASSERT_NE(typeInto(1, u"Maminha"_s), nullptr);
    EXPECT_EQ(items.state(), db::DatasetState::Edit);
    items.post();
    EXPECT_EQ(items.fieldByName(u"DESCRICAO"_s).asString(), u"Maminha"_s);

    QLineEdit* open = typeInto(2, u"Cupim"_s);
    ASSERT_NE(open, nullptr);
    // Moves away from record 3 with its editor still open. The text must go to the record being
    // left, so the test then looks up CODIGO 3 to read it.
    items.first();
    items.locate(u"CODIGO"_s, 3);
    EXPECT_EQ(items.fieldByName(u"DESCRICAO"_s).asString(), u"Cupim"_s);

    ASSERT_NE(typeInto(0, u"Acém"_s), nullptr);
    UiDriver::press(Qt::Key_Escape);
    // Moving after Escape would write a text still pending; the old value and the Browse state
    // show that none was left.
    items.first();
    EXPECT_EQ(items.fieldByName(u"DESCRICAO"_s).asString(), u"Picanha"_s);
    EXPECT_EQ(items.state(), db::DatasetState::Browse);
    EXPECT_TRUE(handled.isEmpty()) << handled.join(u'\n').toStdString();
}

// A check box column: Space on its cell and a click on its box tick and
// clear the row as "1" and "0", posted at once; letters type nothing into
// it; a read-only grid does not tick.
TEST_F(Grid, ACheckBoxColumnTicksTheRowWithSpaceAndAClick)
{
    ui::DatasetModel::Column descricao;
    descricao.fieldName = u"DESCRICAO"_s;
    ui::DatasetModel::Column marca;
    marca.fieldName = u"CODIGO"_s;
    marca.title = u"Imprime"_s;
    marca.checkBox = true;
    // All three records get CODIGO 0, so every box starts unticked.
    for (int r = 1; r <= 3; ++r) {
        items.setRecNo(r);
        items.edit();
        items.fieldByName(u"CODIGO"_s).setAsInteger(0);
        items.post();
    }
    grid.setColumns({descricao, marca});
    QAbstractItemModel* model = grid.model();
    // Reads the three values by position, so looking at them does not move the current record or
    // disturb an edit.
    const auto codigos = [&] {
        QStringList v;
        for (int r = 0; r < 3; ++r)
            v << items.fieldByName(u"CODIGO"_s).valueAt(r).toString();
        return v.join(u' ');
    };
    EXPECT_EQ(cell(0, 1), QString()) << "a box, no text";
    EXPECT_TRUE(model->flags(model->index(0, 1)) & Qt::ItemIsUserCheckable);
    // The box is ticked, not typed into: its cell can be checked but not edited, so no line edit
    // may open on it.
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);

    grid.setCurrentIndex(model->index(1, 1));
    UiDriver::press(Qt::Key_Space, &grid);
    EXPECT_EQ(codigos(), u"0 1 0"_s);
    EXPECT_EQ(items.state(), db::DatasetState::Browse) << "posted at once";
    EXPECT_EQ(model->index(1, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // A letter on the box changes no value and opens no editor.
    UiDriver::press(Qt::Key_A, &grid);
    EXPECT_EQ(codigos(), u"0 1 0"_s);
    EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr) << "no editor opens on a box";

    // The box of the third row, clicked where the style draws it.
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.rect = cellRect(2, 1);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &grid);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(codigos(), u"0 1 1"_s);
    grid.setCurrentIndex(model->index(1, 1));
    UiDriver::press(Qt::Key_Space, &grid);
    // Space on a ticked row clears it: the second value goes from 1 back to 0, and the third keeps
    // the tick made by the click.
    EXPECT_EQ(codigos(), u"0 0 1"_s);

    grid.setReadOnly(true);
    UiDriver::press(Qt::Key_Space, &grid);
    EXPECT_EQ(codigos(), u"0 0 1"_s);
    EXPECT_TRUE(handled.isEmpty()) << handled.join(u'\n').toStdString();
}

TEST(EditMask, TranslatesTheScreensMasksAndStoresTheirText)
{
    // A mask as the screens write it, what it becomes for the line edit, a text typed into it and
    // the text that is stored.
    struct Caso {
        const char* mascara;
        const char* editor;   // the line editor's mask
        const char* digitado; // the editor's text
        const char* gravado;
    };
    // Digits change places: the screen's 0 becomes Qt's 9, a required digit, and its 9 becomes
    // Qt's 0, an optional one. The part after the first semicolon rules the literals: with 0,
    // 11/03/2026 is stored as 11032026 and A12 as 12; with 1, or with no such part, they stay. A
    // mask naming no blank character gets an underscore, and an entry left blank is stored as an
    // empty text. The ! is escaped because Qt gives it a meaning of its own.
    const Caso casos[] = {
        {"0000000 0", "9999999 9;_", "1234567 8", "1234567 8"},
        {"0000000 0", "9999999 9;_", " ", ""},
        {"99/99/0000;0;_", "00/00/9999;_", "11/03/2026", "11032026"},
        {"!>LL-9999;1; ", "\\!>AA-0000; ", "AB-12", "AB-12"},
        {"\\A00;0", "\\A99;_", "A12", "12"},
        {"cC#", "xX#;_", "a-5", "a-5"},
    };
    for (const Caso& c : casos) {
        const ui::EditMask m = ui::EditMask::parse(QString::fromUtf8(c.mascara));
        EXPECT_EQ(m.inputMask, QString::fromUtf8(c.editor)) << c.mascara;
        EXPECT_EQ(m.stored(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.gravado)) << c.mascara;
    }
}

TEST_F(Grid, AMaskedColumnEditsThroughItsMaskAndRefusesAnIncompleteEntry)
{
    QList<ui::DatasetModel::Column> cols(2);
    cols[0].fieldName = u"CODIGO"_s;
    cols[1].fieldName = u"DESCRICAO"_s;
    cols[1].editMask = u"0000000 0"_s;
    grid.setColumns(cols);
    // Opens the masked cell, types over its content and presses Enter. The editor may stay open
    // afterwards, which the incomplete entry relies on.
    const auto digita = [&](const QString& texto) {
        const QModelIndex i = grid.model()->index(0, 1);
        grid.setCurrentIndex(i);
        grid.edit(i);
        // While the cell is being edited, its editor is the widget found at the index; null means
        // that it did not open.
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(i));
        EXPECT_TRUE(editor);
        if (!editor)
            return;
        editor->selectAll();
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits and closes the editor from the event loop.
        QCoreApplication::processEvents();
    };
    // Eight digits are typed without the blank: the mask supplies it, and 1234567 8 is what
    // reaches the field.
    digita(u"12345678"_s);
    EXPECT_EQ(items.fieldByName(u"DESCRICAO"_s).asString(), u"1234567 8"_s);
    EXPECT_TRUE(handled.isEmpty()) << handled.join(u'|').toStdString();

    // Incomplete: Enter keeps the editor open; leaving it is refused.
    digita(u"123"_s);
    ASSERT_TRUE(grid.indexWidget(grid.model()->index(0, 1)));
    EXPECT_TRUE(handled.isEmpty());
    // Moving to another cell tries to commit the three digits. This is where the entry is refused,
    // with one message, and the field keeps its earlier value.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    EXPECT_EQ(handled, QStringList{u"Invalid input value.  Use escape key to abandon changes"_s});
    EXPECT_EQ(items.fieldByName(u"DESCRICAO"_s).asString(), u"1234567 8"_s);
}

TEST_F(Grid, TitleClicksRunTheHandlerWithTheColumn)
{
    QList<int> clicked;
    // The column is noted before the exception is thrown, so both clicks are recorded although the
    // second one fails. The error must end in the exception handler and not escape through Qt's
    // event code.
    grid.onTitleClick = [&](int column) {
        clicked << column;
        if (grid.columnFieldName(column) == u"VALOR"_s)
            throw std::runtime_error("Erro no filtro!");
    };
    QHeaderView* header = grid.horizontalHeader();
    for (int c : {1, 2}) {
        // Section positions are relative to the header's viewport, so the click is sent there and
        // not to the header.
        const QPoint at(header->sectionViewportPosition(c) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(clicked, (QList<int>{1, 2}));
    EXPECT_EQ(handled, QStringList{u"Erro no filtro!"_s});
}

TEST_F(Grid, ExplicitColumnsWithTheirTitles)
{
    // The field name is matched without regard to case: descricao finds DESCRICAO. The third value
    // makes the CODIGO column read-only, so its cell loses the editable flag while the grid stays
    // editable.
    grid.setColumns({{u"descricao"_s, u"Produto"_s, false}, {u"CODIGO"_s, {}, true}});
    ASSERT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), u"Produto"_s);
    EXPECT_EQ(cell(2, 0), u"Fraldinha"_s);
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
}

} // namespace

namespace {

// Multi-selection: the grid's gestures, then the selection across the
// dataset's changes. Keys are CODIGO (1, 2, 3 on rows 0, 1, 2).
class GridMultiSelect : public Grid {
public:
    void SetUp() override
    {
        // Must run first: it binds the grid to the filled table, which has the CODIGO field named
        // as the key.
        Grid::SetUp();
        grid.setMultiSelect(true, u"CODIGO"_s);
    }
    void click(int row, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, mods, cellRect(row, 1).center());
    }
    // The keys in the order the rows were chosen, not in row order.
    QList<int> keys() const
    {
        QList<int> out;
        for (const QVariant& k : grid.selectedKeys())
            out << k.toInt();
        return out;
    }
    // The rows highlighted in the view, taken from the selection model to compare with the keys.
    // The model promises no order, so they are sorted.
    QList<int> painted() const
    {
        QList<int> rows;
        for (const QModelIndex& i : grid.selectionModel()->selectedRows())
            rows << i.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST_F(GridMultiSelect, GesturesChooseRows)
{
    struct Case {
        const char* name;
        std::function<void()> gesture;
        QList<int> keys;
    };
    // Keys are listed in the order of choosing: Ctrl+click on row 2 and then on row 0 gives 3, 1.
    const Case cases[] = {
        {"ctrl+click adds rows in order", [this] { click(2, Qt::ControlModifier); click(0, Qt::ControlModifier); }, {3, 1}},
        {"ctrl+click again drops the row",
         [this] {
             click(0, Qt::ControlModifier);
             click(2, Qt::ControlModifier);
             click(0, Qt::ControlModifier);
         },
         {3}},
        {"a plain click clears", [this] { click(0, Qt::ControlModifier); click(1); }, {}},
        {"shift+click extends from the last row chosen",
         [this] { click(0, Qt::ControlModifier); click(2, Qt::ShiftModifier); }, {1, 2, 3}},
        {"shift+down extends, a plain arrow clears",
         [this] {
             click(0);
             UiDriver::press(Qt::Key_Down, &grid, Qt::ShiftModifier);
         },
         {1, 2}},
        {"a plain arrow clears",
         [this] {
             click(0, Qt::ControlModifier);
             UiDriver::press(Qt::Key_Down, &grid);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one grid, so each starts with no selection and on the first record.
        grid.clearSelectedRows();
        items.first();
        c.gesture();
        EXPECT_EQ(keys(), c.keys);
        QList<int> rows;
        // Key k lies on row k - 1, so the keys 3, 1 stand for the rows 2 and 0, sorted below to
        // match painted().
        for (int k : c.keys)
            rows << k - 1;
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(painted(), rows);
    }
}

TEST_F(GridMultiSelect, SelectionKeptByKeyUntilTheDatasetCloses)
{
    items.first();
    // Selects the first and the last record through the dataset's position, without a gesture; row
    // 1 between them must stay unselected.
    grid.setCurrentRowSelected(true);
    items.last();
    grid.setCurrentRowSelected(true);
    EXPECT_TRUE(grid.currentRowSelected());
    EXPECT_FALSE(grid.rowSelected(1));

    // A row added before them: the selected rows move, the keys stay.
    items.first();
    // Inserted before the first record, it pushes the others down by one. A selection held by row
    // number would now mark the wrong records; by key it still gives 1 and 3.
    items.insert();
    items.fieldByName(u"CODIGO"_s).setAsInteger(9);
    items.post();
    EXPECT_EQ(keys(), (QList<int>{1, 3}));
    int shown = 0;
    for (int r = 0; r < items.recordCount(); ++r)
        shown += grid.rowSelected(r) ? 1 : 0;
    // Exactly two rows count as selected, so the new record did not inherit the mark of the row it
    // took over.
    EXPECT_EQ(shown, 2);

    // A selected row deleted leaves the selection.
    ASSERT_TRUE(items.locate(u"CODIGO"_s, 3));
    items.remove();
    EXPECT_EQ(keys(), QList<int>{1});

    // A closed dataset keeps no selection, also when it opens again.
    items.close();
    items.open();
    EXPECT_EQ(grid.selectedCount(), 0);
    EXPECT_TRUE(painted().isEmpty());
}

} // namespace

namespace {

// The current cell and the selected rows stay readable where a screen draws a
// chosen cell's text white: white on a dark background, the others as the
// style draws them.
TEST_F(GridMultiSelect, TheCurrentCellAndTheSelectedRowsAreWhiteOnDark)
{
    // Gives white text to the current cell and to the cells of selected rows. For other cells and
    // roles the empty QVariant leaves the look to the defaults.
    grid.datasetModel()->cellStyle = [this](int row, int column, int role) -> QVariant {
        const bool escolhida = (row == items.recNo() - 1 && column == grid.currentIndex().column()) ||
                               grid.rowSelected(row);
        return role == Qt::ForegroundRole && escolhida ? QVariant(QColor(Qt::white)) : QVariant();
    };
    click(0, Qt::ControlModifier);
    click(1, Qt::ControlModifier);
    ASSERT_EQ(keys(), (QList<int>{1, 2}));
    // Makes a cell of the unselected third row current; the assertion after it makes sure that
    // this leaves the two selected rows alone.
    grid.setCurrentIndex(grid.model()->index(2, 2));
    ASSERT_EQ(keys(), (QList<int>{1, 2}));
    const QImage imagem = grid.viewport()->grab().toImage();
    // Samples the background two pixels inside the corner, away from the cell's edge and its text.
    // The image shows the viewport, so the cell rectangle can be used on it directly.
    const auto fundo = [&](int row, int column) { return imagem.pixelColor(cellRect(row, column).topLeft() + QPoint(2, 2)); };
    // Looks through the whole cell for a single nearly white pixel, which on a dark background can
    // only come from the text.
    const auto temBranco = [&](int row, int column) {
        const QRect r = cellRect(row, column);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (imagem.pixelColor(x, y).lightness() > 230)
                    return true;
        return false;
    };
    struct Caso {
        const char* caso;
        int row, column;
        bool escura;
    };
    // The last case shares its row with the current cell but is neither current nor selected, so
    // it must keep a light background.
    const Caso casos[] = {
        {"the current cell", 2, 2, true},
        {"a cell of a selected row", 0, 1, true},
        {"another cell of the current row, not selected", 2, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const QColor cor = fundo(c.row, c.column);
        if (c.escura) {
            // The limits 80 and 150 lie well apart, so the test does not depend on the exact
            // colours of the style.
            EXPECT_LT(cor.lightness(), 80) << cor.name().toStdString();
            EXPECT_TRUE(temBranco(c.row, c.column)) << "its text is white";
        } else {
            EXPECT_GT(cor.lightness(), 150) << cor.name().toStdString();
        }
    }
}

} // namespace
