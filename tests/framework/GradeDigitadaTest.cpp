/*
 * Drives an order window with a line grid through simulated clicks and keys, and checks that a
 * quantity still open in its cell editor reaches the database when the user saves at once. The
 * fixture refills two small tables and opens two cached-update queries before each test. The
 * window gets the header query through AlteraRegistro() and the line query through its
 * constructor, and sends the line edits from its commit hook. The test runs four ways of saving on
 * both grid classes, then reads the table back with SQL, so a value left only in the query's cache
 * fails.
 */
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_DetailGrid2.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Language.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace ui = korva::ui;
namespace db = korva::db;

namespace {

// An order screen as the system's derive: the header is the main table, its
// lines a grid of their own query saved with it.
class TelaItensDigitados : public korva::TF_DetailGrid2 {
public:
    // The line query is held by reference and must outlive the window; the fixture owns it. Both
    // grid classes are reached through the same DBGrid pointer, so one test body serves the two.
    TelaItensDigitados(db::Query& itens, bool bandas) : m_itens(itens), m_fonte(&itens)
    {
        Grade = bandas ? new ui::DBBandedTableView(this) : new ui::DBGrid(this);
        Grade->setObjectName(u"Grade"_s);
        Grade->setDataSource(&m_fonte);
        // A button of the window that takes the focus, as the system's
        // push buttons do, and saves.
        Confirma = new QPushButton(u"Confirma"_s, this);
        ui::on(Confirma, &QAbstractButton::clicked, this, [this] { ui::guard([this] { Grava(); }); });
        mainLayout()->addWidget(Grade);
        mainLayout()->addWidget(Confirma);
        resize(500, 300);
        // Sends the cached line edits during the save but does not confirm them; Grava() does that
        // afterwards with commitUpdates().
        OnCommit = [this](bool) { m_itens.applyUpdates(); };
    }

    void Grava() override
    {
        // If the inherited save throws, commitUpdates() is not reached and the line edits are not
        // confirmed as stored.
        TF_DetailGrid2::Grava();
        m_itens.commitUpdates();
    }

    ui::DBGrid* Grade;
    QPushButton* Confirma;

private:
    db::Query& m_itens;
    ui::DataSource m_fonte;
};

class GradeDigitada : public korva::test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the inherited one and GoogleTest calls just this one, so the
        // base set-up must be called by hand, before ownerExec(). The tables are made once per
        // suite; SetUp() refills their rows.
        DbTest::SetUpTestSuite();
        ownerExec(u"CREATE TABLE korva.t_grade_pedido (codigo numeric PRIMARY KEY, obs varchar(30));"
                  "CREATE TABLE korva.t_grade_item (produto numeric PRIMARY KEY, quantidade numeric(15,3));"_s);
    }

    void SetUp() override
    {
        DbTest::SetUp();
        ui::Language::setActive(ui::Language::Portuguese);
        exec(u"DELETE FROM korva.t_grade_pedido; DELETE FROM korva.t_grade_item;"
             "INSERT INTO korva.t_grade_pedido VALUES (1, 'antes');"
             "INSERT INTO korva.t_grade_item VALUES (601, 30), (602, 20);"
             "SELECT set_config('korva.no_insert', '', false), set_config('korva.no_update', '', false),"
             " set_config('korva.no_delete', '', false)"_s);
        pedido.setSql(u"SELECT codigo, obs FROM korva.t_grade_pedido"_s);
        pedido.updateSql().modifySQL = QStringList{u"UPDATE korva.t_grade_pedido SET obs = :OBS WHERE codigo = :OLD_CODIGO"_s};
        pedido.setCachedUpdates(true);
        pedido.open();
        itens.setSql(u"SELECT produto, quantidade FROM korva.t_grade_item ORDER BY produto"_s);
        // Only an update statement is given: the test changes a stored quantity and neither adds
        // nor removes a line.
        itens.updateSql().modifySQL =
            QStringList{u"UPDATE korva.t_grade_item SET quantidade = :QUANTIDADE WHERE produto = :OLD_PRODUTO"_s};
        itens.setCachedUpdates(true);
        itens.open();
    }

    void TearDown() override
    {
        // The queries are closed before the base tears down, in the reverse order of their
        // opening.
        itens.close();
        pedido.close();
        DbTest::TearDown();
    }

    QString gravado()
    {
        // The cast drops the column's three decimals, so 10.000 reads as 10, and ORDER BY fixes
        // the order of the pairs: "601=10 602=20".
        return scalar(u"SELECT string_agg(concat(produto, '=', quantidade::numeric(15,0)), ' ' ORDER BY produto)"
                      " FROM korva.t_grade_item"_s);
    }

    db::Query pedido;
    db::Query itens;
};

// A quantity typed into a line's cell and, at once, with no event handled in
// between, the next action: the save button that takes no focus, its
// shortcut, a push button that takes the focus, or another line then the
// save. Whatever the grid, the stored line holds what was typed.
TEST_F(GradeDigitada, ACellTypedAndSavedAtOnceIsStored)
{
    enum Acao { Grava, CtrlS, Confirma, OutraLinhaGrava };
    struct Caso {
        bool bandas;
        Acao acao;
        const char* nome;
    };
    const Caso casos[] = {
        {false, Grava, "grade, Grava"},          {true, Grava, "bandas, Grava"},
        {false, CtrlS, "grade, Ctrl+S"},         {true, CtrlS, "bandas, Ctrl+S"},
        {false, Confirma, "grade, Confirma"},    {true, Confirma, "bandas, Confirma"},
        {false, OutraLinhaGrava, "grade, linha"}, {true, OutraLinhaGrava, "bandas, linha"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        exec(u"UPDATE korva.t_grade_item SET quantidade = CASE produto WHEN 601 THEN 30 ELSE 20 END"_s);
        // Reopening makes the query read the restored rows.
        itens.close();
        itens.open();
        pedido.first();
        QStringList erros;
        const ui::ExceptionHandler antes = ui::exceptionHandler();
        ui::setExceptionHandler([&erros](std::exception_ptr e) { erros.append(ui::exceptionText(e)); });
        ScriptedDialogs dialogs;
        TelaItensDigitados tela(itens, caso.bandas);
        // The script is queued first because AlteraRegistro() opens the window and the test goes
        // on only after it closes.
        dialogs.expectModal([&](QWidget*) {
            QAbstractItemModel* m = tela.Grade->model();
            // Column 1 is quantidade. The rectangle is asked for at each click, when the window is
            // already shown and laid out.
            const auto celula = [&](int linha) {
                return tela.Grade->visualRect(m->index(linha, 1)).center();
            };
            UiDriver::clickAt(tela.Grade->viewport(), celula(0));
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            EXPECT_NE(editor, nullptr) << "a click opens the cell";
            if (!editor)
                return 0;
            // Selects the 30 in the editor so that typing replaces it rather than adding digits to
            // it.
            UiDriver::press(Qt::Key_A, editor, Qt::ControlModifier);
            UiDriver::type(u"10"_s, editor);
            switch (caso.acao) {
            case Grava:
                UiDriver::pressButton(tela.B_Grava);
                break;
            case CtrlS:
                UiDriver::press(Qt::Key_S, editor, Qt::ControlModifier);
                break;
            case Confirma:
                UiDriver::pressButton(tela.Confirma);
                // The Confirma handler does no more than call Grava(), so the window is left
                // through B_Sair.
                UiDriver::pressButton(tela.B_Sair);
                break;
            case OutraLinhaGrava:
                UiDriver::clickAt(tela.Grade->viewport(), celula(1));
                UiDriver::pressButton(tela.B_Grava);
                break;
            }
            return 0;
        });
        tela.AlteraRegistro(pedido);
        ui::setExceptionHandler(antes);

        dialogs.verify();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        EXPECT_EQ(gravado(), u"601=10 602=20"_s);
        // Catches a save that writes the row but leaves the query believing its edits are still to
        // be sent.
        EXPECT_FALSE(itens.updatesPending());
    }
}

} // namespace
