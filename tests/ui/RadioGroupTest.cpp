/*
 * Tests a radio group by itself and bound to a dataset field: the choice made by code and by
 * click, the placing of options in columns, and the traffic between option and field. The bound
 * tests share a fixture in which a four-row table in memory feeds the group through a DataSource.
 * Moving to another record or changing the field changes the option shown, while a click puts the
 * dataset in edit state. Options are found as the group's QRadioButton children, whose order
 * stands for their index.
 */
#include "db/Field.h"
#include "db/MemTable.h"
#include "support/QtPrinters.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;
namespace ui = korva::ui;
namespace db = korva::db;

namespace {

// An index past the last option gives null, so callers click only options they know to exist.
QAbstractButton* opcao(QWidget* group, int index) { return group->findChildren<QRadioButton*>().value(index); }

TEST(RadioGroup, ItemsIndexAndClick)
{
    ui::RadioGroup group(u"Tipo"_s);
    group.setItems({u"Código Barra"_s, u"Linha Digitável"_s});
    EXPECT_EQ(group.itemIndex(), -1);
    int clicks = 0;
    group.onClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &group);
        ++clicks;
    };
    group.setItemIndex(1);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(clicks, 0); // only the user's clicks
    opcao(&group, 0)->click();
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_EQ(clicks, 1);
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    // New items replace the old buttons instead of joining them, which is why 3 are counted and
    // not 5, and none of them starts chosen.
    group.setItems({u"A"_s, u"B"_s, u"C"_s});
    EXPECT_EQ(group.findChildren<QRadioButton*>().size(), 3);
    EXPECT_EQ(group.itemIndex(), -1);
}

// Where each option stands: its row and column, as the ranks of its top and
// left among the options' distinct tops and lefts.
std::vector<std::pair<int, int>> lugares(QWidget* group)
{
    // The group is never shown here, so its size and layout are forced before any position is
    // read; until then the buttons have no meaningful geometry.
    group->adjustSize();
    group->layout()->activate();
    const QList<QRadioButton*> opcoes = group->findChildren<QRadioButton*>();
    // A set sorts its values and drops repeats, so an element's distance from the beginning is its
    // rank: tops of 20, 45 and 20 give the rows 0, 1 and 0.
    std::set<int> topos, esquerdas;
    for (const QRadioButton* b : opcoes) {
        topos.insert(b->geometry().top());
        esquerdas.insert(b->geometry().left());
    }
    std::vector<std::pair<int, int>> r;
    for (const QRadioButton* b : opcoes)
        r.emplace_back(int(std::distance(topos.begin(), topos.find(b->geometry().top()))),
                       int(std::distance(esquerdas.begin(), esquerdas.find(b->geometry().left()))));
    return r;
}

// The options fill each column down in turn, as many to a column as the
// count divided by the columns, rounded up.
TEST(RadioGroup, ColumnsTakeTheOptionsDownEachColumnInTurn)
{
    // Five options in 3 columns go 2 to a column (5 / 3 rounded up), so the columns hold 2, 2 and
    // 1. Two options in 3 columns go one to a column and the third column stays empty.
    struct Caso {
        int itens, colunas;
        std::vector<std::pair<int, int>> esperado; // (row, column) of each option
    } casos[] = {
        {2, 1, {{0, 0}, {1, 0}}},
        {2, 2, {{0, 0}, {0, 1}}},
        {3, 2, {{0, 0}, {1, 0}, {0, 1}}},
        {5, 3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {2, 3, {{0, 0}, {0, 1}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.itens << " in " << c.colunas);
        QStringList itens;
        for (int k = 0; k < c.itens; ++k)
            itens << u"Opção %1"_s.arg(k);
        // Columns given before the items, and after them.
        ui::RadioGroup antes(u"Tipo"_s);
        EXPECT_EQ(antes.columns(), 1);
        antes.setColumns(c.colunas);
        antes.setItems(itens);
        EXPECT_EQ(antes.columns(), c.colunas);
        EXPECT_EQ(lugares(&antes), c.esperado);
        ui::RadioGroup depois(u"Tipo"_s);
        depois.setItems(itens);
        depois.setColumns(c.colunas);
        EXPECT_EQ(lugares(&depois), c.esperado);
        // The bound group must place its options in the same way, even with no data source set.
        ui::DBRadioGroup ligado(u"Tipo"_s);
        ligado.setItems(itens);
        ligado.setColumns(c.colunas);
        EXPECT_EQ(lugares(&ligado), c.esperado);
    }
}

class DBRadioGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        docs.addFieldDef(u"TIPO"_s, db::DataType::String, 30);
        docs.createDataset();
        // The null entry posts a row whose field is never set, which gives the tests a null value
        // beside the two known values and the unknown "9".
        for (const char* tipo : std::initializer_list<const char*>{"1", "0", "9", nullptr}) {
            docs.append();
            if (tipo)
                docs.fieldByName(u"TIPO"_s).setAsString(QString::fromLatin1(tipo));
            docs.post();
        }
        // Each test starts on the row holding "1", which is the second option.
        docs.first();
        group.setItems({u"Guia Trânsito"_s, u"Certificado Sanitário"_s});
        // Values pair with items by position: "0" stands for the first item and "1" for the
        // second.
        group.setValues({u"0"_s, u"1"_s});
        group.setDataSource(&source);
        group.setDataField(u"TIPO"_s);
    }

    // Members are destroyed in reverse order, so the group goes before the source it is bound to,
    // and the source before its table.
    db::MemTable docs;
    ui::DataSource source{&docs};
    ui::DBRadioGroup group;
};

TEST_F(DBRadioGroupTest, ShowsTheOptionOfTheFieldsValue)
{
    const int esperado[] = {1, 0, -1, -1}; // "1", "0", another value, null
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        docs.setRecNo(row + 1);
        EXPECT_EQ(group.itemIndex(), esperado[row]);
    }
    // Without values the items' texts are the values.
    group.setValues({});
    // The loop ended on the fourth row, whose field is null. The option changes as soon as the
    // field does, before any post.
    docs.edit();
    docs.fieldByName(u"TIPO"_s).setAsString(u"Certificado Sanitário"_s);
    EXPECT_EQ(group.itemIndex(), 1);
}

TEST_F(DBRadioGroupTest, AClickReachesTheFieldWhenTheDatasetPosts)
{
    ASSERT_EQ(group.itemIndex(), 1);
    opcao(&group, 0)->click();
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_EQ(docs.state(), db::DatasetState::Edit);
    docs.post();
    // What is stored is the option's value, "0", and not the text the user sees.
    EXPECT_EQ(docs.fieldByName(u"TIPO"_s).asString(), u"0"_s);
}

TEST_F(DBRadioGroupTest, ReadOnlyIgnoresTheClick)
{
    // The group's own flag is tried first, then the dataset's. Either way the pressed button must
    // not stay chosen, or the group would show a value that the field does not have.
    group.setReadOnly(true);
    opcao(&group, 0)->click();
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(docs.state(), db::DatasetState::Browse);

    group.setReadOnly(false);
    docs.setReadOnly(true);
    opcao(&group, 0)->click();
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(docs.fieldByName(u"TIPO"_s).asString(), u"1"_s);
}

} // namespace
