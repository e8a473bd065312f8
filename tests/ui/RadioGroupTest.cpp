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

using namespace Qt::Literals::StringLiterals;
namespace ui = korva::ui;
namespace db = korva::db;

namespace {

QAbstractButton* opcao(QWidget* group, int index) { return group->findChildren<QRadioButton*>().value(index); }

} // namespace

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
    group.setItems({u"A"_s, u"B"_s, u"C"_s});
    EXPECT_EQ(group.findChildren<QRadioButton*>().size(), 3);
    EXPECT_EQ(group.itemIndex(), -1);
}

namespace {

class DBRadioGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        docs.addFieldDef(u"TIPO"_s, db::DataType::String, 30);
        docs.createDataset();
        for (const char* tipo : std::initializer_list<const char*>{"1", "0", "9", nullptr}) {
            docs.append();
            if (tipo)
                docs.fieldByName(u"TIPO"_s).setAsString(QString::fromLatin1(tipo));
            docs.post();
        }
        docs.first();
        group.setItems({u"Guia Trânsito"_s, u"Certificado Sanitário"_s});
        group.setValues({u"0"_s, u"1"_s});
        group.setDataSource(&source);
        group.setDataField(u"TIPO"_s);
    }

    db::MemTable docs;
    ui::DataSource source{&docs};
    ui::DBRadioGroup group;
};

} // namespace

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
    EXPECT_EQ(docs.fieldByName(u"TIPO"_s).asString(), u"0"_s);
}

TEST_F(DBRadioGroupTest, ReadOnlyIgnoresTheClick)
{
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
