/*
 * Bound edits on a live query are driven here through to the database: typed text goes to the
 * field when the control is left, and a post sends the row to the server with the query's own
 * UPDATE. The table is created once for the suite and refilled before each test. Results are read
 * back by separate SQL, so a value held just in the dataset would not pass.
 */
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"

#include <QApplication>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::test::UiDriver;
namespace ui = korva::ui;
namespace db = korva::db;

namespace {

// Bound controls on a row read from the server, written back on post.
class BoundQuery : public korva::test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        ownerExec(QString::fromUtf8(R"sql(
            CREATE TABLE korva.ui_cliente (id numeric PRIMARY KEY, nome varchar(40), nascimento timestamp(0));
        )sql"));
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // Deleting and inserting the two rows undoes what an earlier test posted. The null date in
        // the second row is needed by the empty-mask check.
        exec(u"DELETE FROM korva.ui_cliente; INSERT INTO korva.ui_cliente VALUES "
             "(1, 'Ana', '1990-04-01'), (2, 'Bruno', NULL)"_s);
        m_saved = ui::exceptionHandler();
        ui::setExceptionHandler([this](std::exception_ptr e) { handled.append(ui::exceptionText(e)); });

        query.setSql(u"SELECT ID, NOME, NASCIMENTO FROM korva.ui_cliente ORDER BY ID"_s);
        // The row is found by OLD_ID, the key as it was read. Both columns are written on every
        // post, even if one of them changed.
        query.updateSql().modifySQL = QStringList{
            u"UPDATE korva.ui_cliente SET NOME = :NOME, NASCIMENTO = :NASCIMENTO WHERE ID = :OLD_ID"_s};
        query.open();

        auto* layout = new QVBoxLayout(&form);
        nome = new ui::DBEdit(&form);
        nascimento = new ui::DBDateEdit(&form);
        other = new ui::Edit(&form);
        // The list type is spelled out because the two pointers have different types and share
        // only the DBControl base.
        for (ui::DBControl* c : std::initializer_list<ui::DBControl*>{nome, nascimento}) {
            c->setDataSource(&source);
            layout->addWidget(c->controlWidget());
            c->onExit = [this](QObject*) { ++exits; };
        }
        nome->setDataField(u"NOME"_s);
        nascimento->setDataField(u"NASCIMENTO"_s);
        layout->addWidget(other);
        UiDriver::activate(&form);
    }

    void TearDown() override
    {
        ui::setExceptionHandler(m_saved);
        DbTest::TearDown();
    }

public:
    // These are public because the test's lambdas reach them through a BoundQuery reference, which
    // protected access would refuse. The order matters too: the form, declared last of the three,
    // is destroyed first with its controls, then the source, then the query.
    db::Query query;
    ui::DataSource source{&query};
    QWidget form;
    ui::DBEdit* nome = nullptr;
    ui::DBDateEdit* nascimento = nullptr;
    ui::Edit* other = nullptr;
    int exits = 0;
    QStringList handled;

private:
    ui::ExceptionHandler m_saved;
};

TEST_F(BoundQuery, FocusMovesWriteTheRowThatPostsToTheServer)
{
    struct Row {
        const char* move;
        std::function<void(BoundQuery&)> leave;
        QString typed;
    };
    const Row rows[] = {
        {"Tab", [](BoundQuery&) { UiDriver::tab(); }, u"Ana Maria"_s},
        {"click elsewhere", [](BoundQuery& t) { UiDriver::click(t.other); }, u"Ana Paula"_s},
        {"active control set to none", [](BoundQuery& t) { ui::setActiveControl(&t.form, nullptr); },
         u"Ana Lúcia"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.move);
        // The post leaves the first row current, so the next round starts from the name just
        // saved, and select-all replaces it.
        nome->setFocus();
        exits = 0;
        UiDriver::press(Qt::Key_A, nullptr, Qt::ControlModifier);
        UiDriver::type(row.typed);
        EXPECT_EQ(query.state(), db::DatasetState::Edit);
        row.leave(*this);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(query.fieldByName(u"nome"_s).asString(), row.typed);
        query.post();
        EXPECT_EQ(scalar(u"SELECT nome FROM korva.ui_cliente WHERE id = 1"_s), row.typed);
    }
    EXPECT_TRUE(handled.isEmpty()) << handled.join(u'\n').toStdString();
}

TEST_F(BoundQuery, ADateTypedOnTheSecondRowReachesTheServerAndABadOneStays)
{
    // The year 2000 is a leap year: 30 February is refused and 29 February passes. The message
    // speaks of date and time because the column is a timestamp.
    query.next();
    EXPECT_EQ(nome->text(), u"Bruno"_s);
    EXPECT_EQ(nascimento->text(), u"//"_s); // null: the empty mask
    nascimento->setFocus();
    exits = 0;
    UiDriver::press(Qt::Key_Home);
    UiDriver::type(u"30022000"_s);
    UiDriver::tab();
    EXPECT_EQ(QApplication::focusWidget(), nascimento);
    EXPECT_EQ(handled, QStringList{u"'30/02/2000' não é uma data e hora válida."_s});
    EXPECT_EQ(exits, 0);

    UiDriver::press(Qt::Key_Home);
    UiDriver::type(u"29022000"_s);
    UiDriver::tab();
    EXPECT_EQ(exits, 1);
    query.post();
    EXPECT_EQ(scalar(u"SELECT to_char(nascimento, 'DD/MM/YYYY') FROM korva.ui_cliente WHERE id = 2"_s),
              u"29/02/2000"_s);
    // Scrolling back shows the first row again.
    query.first();
    EXPECT_EQ(nascimento->text(), u"01/04/1990"_s);
}

} // namespace
