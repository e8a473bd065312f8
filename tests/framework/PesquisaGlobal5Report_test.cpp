/*
 * Drives the search dialog korva::TF_PesquisaGlobal5Report through its widgets against a small
 * database table and checks what Open hands back. A test fills parametrosPesquisa, queues in
 * ScriptedDialogs a callback that works the list while Open is blocked, and compares the captured
 * values once Open has returned. The callback has to be queued before Open, and the listed rows
 * have to be read inside it, because the query is closed afterwards. Several tests run one dialog
 * through a table of cases, so a setting left over from one call would show up in the next.
 */
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/SelectionGridModel.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QColor>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using korva::TF_PesquisaGlobal5Report;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace db = korva::db;
namespace ui = korva::ui;

namespace {

const QString situacaoMessage = u"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"_s;

// With the ativo column in the SELECT, setting Sql alone is enough for the dialog to offer the two
// situations. It starts on the active rows, which here are 1, 3 and 4.
const QString comAtivo = u"SELECT codigo, nome, ativo FROM korva.pesquisa5r_teste ORDER BY codigo"_s;
// The constant 0 in front fills the check column, grid column 0, and is not counted by
// ResultField: codigo is still 1 and nome is 2.
const QString multipla = u"SELECT 0 sel, codigo, nome FROM korva.pesquisa5r_teste ORDER BY codigo"_s;

// The expected lists in the tests are codes from this table, so a changed or added row shifts many
// of them. Rows 1, 3 and 4 are active, 2 and 5 inactive. The names mix capitals and small letters
// and one holds a quote, which lets the case options and operators give different sets.
class PesquisaReport : public korva::test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        // The table is created once for the suite, so the tests share its rows and must leave them
        // as they are; those that open a transaction end it with a rollback.
        DbTest::SetUpTestSuite();
        ownerExec(QString::fromUtf8(R"sql(
            CREATE TABLE korva.pesquisa5r_teste (
              codigo numeric PRIMARY KEY, nome varchar(40), valor numeric(12,2), ativo numeric(1),
              data timestamp(0));
            INSERT INTO korva.pesquisa5r_teste VALUES
              (1, 'Abacaxi', 9, 1, '2024-01-05'), (2, 'Cabana', 100, 0, '2024-02-10'),
              (3, 'Baobab', 25.5, 1, '2024-03-15'), (4, 'D''Ávila', 300, 1, '2024-02-20'),
              (5, 'abacate', 1000, 0, '2023-12-31');
        )sql"));
    }

    // Codes (first field after SEL when there is one) of the listed rows.
    static QStringList listed(TF_PesquisaGlobal5Report& d)
    {
        // The field is found by name, so a SEL column in front does not shift the result, but the
        // query must have a column called codigo. Texts are asked for by row number instead of
        // stepping through the query, which leaves the current row where the test put it.
        db::Query& q = *d.Query;
        const int field = q.findField(u"codigo"_s)->index();
        QStringList out;
        for (int row = 0; row < q.recordCount(); ++row)
            out.append(q.field(field).displayTextAt(row));
        return out;
    }

    static void search(TF_PesquisaGlobal5Report& d, const QString& text)
    {
        // Enter is sent to the edit as a key press, so the edit gets the focus first, as it would
        // with a user. The search runs on Enter, not on setText.
        d.Word_Search->setFocus();
        d.Word_Search->setText(text);
        UiDriver::press(Qt::Key_Return, d.Word_Search);
    }

    static void tick(TF_PesquisaGlobal5Report& d, int row)
    {
        // The row is a grid row counted from 0, so row 3 holds code 4 when the list is ordered by
        // codigo. ASSERT_TRUE needs a function returning void, and its failure leaves only this
        // helper, not the test that called it.
        QAbstractItemModel* m = d.cxGrid1->model();
        ASSERT_TRUE(m->setData(m->index(row, TF_PesquisaGlobal5Report::grdColunSelecionado), Qt::Checked,
                               Qt::CheckStateRole));
    }

    static QStringList values(const std::unique_ptr<QStringList>& list)
    {
        // Keeps a null result apart from an empty list: cancelling gives "<nil>", while OK with
        // nothing ticked gives a list without entries.
        return list ? *list : QStringList{u"<nil>"_s};
    }
};

TEST_F(PesquisaReport, ACallerThatSetsOnlySqlGetsTheFirstColumnSearchingTheSecondAmongActiveRows)
{
    TF_PesquisaGlobal5Report dialog;
    ScriptedDialogs dialogs;
    QStringList fields;
    QString field, op;
    bool situations = false, flagHidden = false;
    QStringList atStart, found;
    QString conditionValue;
    dialogs.expectModalDriven([&](QWidget*) {
        for (int i = 0; i < dialog.ComboBox1->count(); ++i)
            fields.append(dialog.ComboBox1->itemText(i));
        field = dialog.ComboBox1->currentText();
        op = dialog.ComboBox2->currentText();
        situations = dialog.pnlAtivo->isVisible();
        // The flag is the third field and would fall on grid column 3, since column 0 is kept for
        // the check marks. Both that column and the fixed flag column have to be hidden.
        flagHidden = dialog.cxGrid1->isColumnHidden(TF_PesquisaGlobal5Report::grdAtivo) &&
                     dialog.cxGrid1->isColumnHidden(3);
        atStart = listed(dialog);
        search(dialog, u" ab "_s);
        // The typed " ab " is trimmed and turned into capitals before the wildcards go round it.
        // ABACAXI and BAOBAB contain AB and are active; Cabana contains it too but is inactive, so
        // only 1 and 3 remain.
        conditionValue = dialog.Query->paramByName(u"WordSearch"_s).asString();
        found = listed(dialog);
        // Record numbers start at 1, so this is the second row found, Baobab, and OK must return
        // its code 3 and not that of the first row.
        dialog.Query->setRecNo(2);
        UiDriver::click(dialog.B_OK);
    });
    // Only Sql is set, so the checks below also pin the defaults: second field, containing, result
    // from the first field.
    dialog.parametrosPesquisa.Sql = comAtivo;

    const std::unique_ptr<QStringList> chosen = dialog.Open();

    EXPECT_EQ(fields, (QStringList{u"CODIGO"_s, u"NOME"_s}));
    EXPECT_EQ(field, u"NOME"_s);
    EXPECT_EQ(op, u"Contendo"_s);
    EXPECT_TRUE(situations);
    EXPECT_TRUE(flagHidden);
    EXPECT_EQ(atStart, (QStringList{u"1"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(conditionValue, u"%AB%"_s);
    EXPECT_EQ(found, (QStringList{u"1"_s, u"3"_s}));
    EXPECT_EQ(values(chosen), QStringList{u"3"_s});
    EXPECT_FALSE(dialog.Query->active());
}

TEST_F(PesquisaReport, SearchesByCaseOptionOperatorAndColumnType)
{
    struct Row {
        const char* what;
        QString field;
        QString op;
        QRadioButton* TF_PesquisaGlobal5Report::*option;
        QString typed;
        QStringList found;
    };
    using D = TF_PesquisaGlobal5Report;
    // The date case shows that containing works on the text of the date with the month between
    // slashes: "/02/" finds 10 and 20 February. The "<" case needs a numeric comparison, where 9
    // and 25.5 are below 100; compared as text, "9" and "25.5" would both come after "100".
    const Row rows[] = {
        {"capitals, containing", u"NOME"_s, u"Contendo"_s, &D::RadioMaiuscula, u"ab"_s,
         {u"1"_s, u"2"_s, u"3"_s, u"5"_s}},
        {"small letters, starting", u"NOME"_s, u"Iniciado"_s, &D::RadioMinuscula, u"ABA"_s, {u"1"_s, u"5"_s}},
        {"as typed, ending", u"NOME"_s, u"Finalizado"_s, &D::RadioIdentico, u"ab"_s, {u"3"_s}},
        {"containing on a number", u"VALOR"_s, u"Contendo"_s, &D::RadioMaiuscula, u"10"_s, {u"2"_s, u"5"_s}},
        {"containing on a date", u"DATA"_s, u"Contendo"_s, &D::RadioMaiuscula, u"/02/"_s, {u"2"_s, u"4"_s}},
        {"as typed, < compares numbers", u"VALOR"_s, u"<"_s, &D::RadioIdentico, u"100"_s, {u"1"_s, u"3"_s}},
        {"a quote is searched for", u"NOME"_s, u"Contendo"_s, &D::RadioMaiuscula, u"d'"_s, {u"4"_s}},
    };
    TF_PesquisaGlobal5Report dialog;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedDialogs dialogs;
        QStringList found;
        dialogs.expectModalDriven([&](QWidget*) {
            dialog.ComboBox1->setCurrentIndex(dialog.ComboBox1->findText(row.field));
            dialog.ComboBox2->setCurrentIndex(dialog.ComboBox2->findText(row.op));
            (dialog.*row.option)->setChecked(true);
            search(dialog, row.typed);
            found = listed(dialog);
            // A search that finds a single row has already closed the dialog, as with "ab" at the
            // end, which finds only Baobab. Esc is sent only when the list is still open.
            if (dialog.isVisible())
                UiDriver::press(Qt::Key_Escape);
        });
        // The dialog is shared by the cases, so the text typed for the previous one is removed
        // before the next list opens.
        dialog.Word_Search->clear();
        dialog.parametrosPesquisa.Sql =
            u"SELECT codigo, nome, valor, data FROM korva.pesquisa5r_teste ORDER BY codigo"_s;
        const std::unique_ptr<QStringList> chosen = dialog.Open();
        EXPECT_EQ(found, row.found);
        // Exactly one row chooses it at once.
        EXPECT_EQ(values(chosen), found.size() == 1 ? found : QStringList{u"<nil>"_s});
    }
}

TEST_F(PesquisaReport, MultipleSelectionReturnsTheTickedRowsInTheQuerysOrder)
{
    struct Row {
        const char* what;
        QString sql;
        int resultField;
        std::function<void(TF_PesquisaGlobal5Report&)> act; // nullptr: no list is shown
        QStringList chosen;
    };
    // Ticks are set by grid row and results come back as codes: ticking rows 3 and then 1 gives 2
    // and 4, in list order and not in ticking order. Searching for "a" matches the five names, so
    // the list stays open and the empty result can only come from the dropped ticks. A query with
    // a single row returns it even in multiple selection, without a tick and without showing the
    // list.
    const Row rows[] = {
        {"ticks in reverse order", multipla, 1,
         [](TF_PesquisaGlobal5Report& d) {
             tick(d, 3);
             tick(d, 1);
         },
         {u"2"_s, u"4"_s}},
        {"ResultField counts after SEL", multipla, 2, [](TF_PesquisaGlobal5Report& d) { tick(d, 0); },
         {u"Abacaxi"_s}},
        {"nothing ticked", multipla, 1, [](TF_PesquisaGlobal5Report&) {}, {}},
        {"select all", multipla, 1,
         [](TF_PesquisaGlobal5Report& d) { UiDriver::click(d.b_SelecionarTodos); },
         {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}},
        {"invert after one tick", multipla, 1,
         [](TF_PesquisaGlobal5Report& d) {
             tick(d, 2);
             UiDriver::click(d.b_InverterSelecao);
         },
         {u"1"_s, u"2"_s, u"4"_s, u"5"_s}},
        {"select all, then none", multipla, 1,
         [](TF_PesquisaGlobal5Report& d) {
             UiDriver::click(d.b_SelecionarTodos);
             UiDriver::click(d.b_DesmarcarTodos);
         },
         {}},
        {"a new search drops the ticks", multipla, 1,
         [](TF_PesquisaGlobal5Report& d) {
             tick(d, 0);
             tick(d, 2);
             search(d, u"a"_s);
         },
         {}},
        {"double click ticks the row and chooses", multipla, 1,
         [](TF_PesquisaGlobal5Report& d) {
             tick(d, 0);
             // Grid row 4 is code 5, and the click goes to column 1, away from the check column,
             // so the tick must come from the double click itself. Together with the tick on row 0
             // the result is 1 and 5.
             const QRect cell = d.cxGrid1->visualRect(d.cxGrid1->model()->index(4, 1));
             QTest::mouseClick(d.cxGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
             QTest::mouseDClick(d.cxGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
         },
         {u"1"_s, u"5"_s}},
        {"the only row, not ticked", u"SELECT 0 sel, codigo, nome FROM korva.pesquisa5r_teste WHERE codigo = 3"_s, 1,
         nullptr, {u"3"_s}},
    };
    TF_PesquisaGlobal5Report dialog;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedDialogs dialogs;
        bool checkColumnShown = false;
        // Starts as "?" so that the empty caption expected below proves the callback ran and read
        // the header.
        QString checkCaption = u"?"_s;
        if (row.act)
            dialogs.expectModalDriven([&](QWidget*) {
                checkColumnShown = !dialog.cxGrid1->isColumnHidden(TF_PesquisaGlobal5Report::grdColunSelecionado) &&
                                   dialog.pnlMultiplasSelecao->isVisible();
                checkCaption = dialog.cxGrid1->model()->headerData(0, Qt::Horizontal).toString();
                row.act(dialog);
                // The double click has already closed the dialog in its case, so OK is pressed
                // only while it is still visible.
                if (dialog.isVisible())
                    UiDriver::click(dialog.B_OK);
            });
        dialog.Word_Search->clear();
        dialog.parametrosPesquisa.Sql = row.sql;
        dialog.parametrosPesquisa.ResultField = row.resultField;
        // The parameters return to their defaults when Open ends, so multiple selection has to be
        // asked for again in each turn of the loop.
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;

        EXPECT_EQ(values(dialog.Open()), row.chosen);
        if (row.act) {
            EXPECT_TRUE(checkColumnShown);
            EXPECT_EQ(checkCaption, QString());
        }
        // Checks that the scripted list was really shown; for the case without an action nothing
        // was queued, and the count is 0 as well.
        EXPECT_EQ(dialogs.remaining(), 0);
    }
}

TEST_F(PesquisaReport, BothSituationsUntickedShowTheMessageAndDoNotSearch)
{
    TF_PesquisaGlobal5Report dialog;
    ScriptedDialogs dialogs;
    QStringList inactive, afterMessage;
    QStringList sqlBefore, sqlAfter;
    dialogs.expectModalDriven([&](QWidget*) {
        // The order of the three clicks matters: ticking the inactive rows first avoids passing
        // through the state with neither ticked, which would bring up the message too early.
        UiDriver::click(dialog.chkInativos); // both: every row
        UiDriver::click(dialog.chkAtivos);   // only the inactive ones
        inactive = listed(dialog);
        sqlBefore = dialog.Query->sql();
        // Now neither box is ticked. The dialog answers with the message and keeps the previous
        // list and SQL, which the comparison before and after confirms.
        UiDriver::click(dialog.chkInativos); // none
        afterMessage = listed(dialog);
        sqlAfter = dialog.Query->sql();
        UiDriver::press(Qt::Key_Escape);
    });
    // The message appears while the list is open, so it is queued behind the list's callback even
    // though both are used within the same Open.
    dialogs.expectMessage(situacaoMessage, ui::Ok, ui::MsgType::Information);
    dialog.parametrosPesquisa.Sql = comAtivo;

    EXPECT_EQ(dialog.Open(), nullptr);

    EXPECT_EQ(inactive, (QStringList{u"2"_s, u"5"_s}));
    EXPECT_EQ(afterMessage, inactive);
    EXPECT_EQ(sqlAfter, sqlBefore);
    // The SQL is kept as separate lines. Nothing follows the ORDER BY marker as no sort was asked
    // for, and the situation is a whole line of its own, with the column name in quotes.
    EXPECT_EQ(sqlBefore.last(), u"/* Clausula ORDER BY */"_s);
    EXPECT_TRUE(sqlBefore.contains(u"AND \"ativo\" = 0"_s)) << sqlBefore.join(u'\n').toStdString();
}

TEST_F(PesquisaReport, EveryCallEndsWithTheDefaultParameters)
{
    struct Row {
        const char* what;
        QString sql;
        bool scripted;
        std::function<void(TF_PesquisaGlobal5Report&)> close;
        bool nil;
    };
    // The cases cover the ways out of Open: two cancels, a choice and a failing statement. The
    // failing one is not scripted because no list appears.
    const Row rows[] = {
        {"Cancel", comAtivo, true, [](TF_PesquisaGlobal5Report& d) { UiDriver::click(d.B_Cancela); }, true},
        {"Esc", comAtivo, true, [](TF_PesquisaGlobal5Report&) { UiDriver::press(Qt::Key_Escape); }, true},
        {"OK", comAtivo, true, [](TF_PesquisaGlobal5Report& d) { UiDriver::click(d.B_OK); }, false},
        {"an error", u"SELECT nada FROM korva.pesquisa5r_teste"_s, false, nullptr, true},
    };
    TF_PesquisaGlobal5Report dialog;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedDialogs dialogs;
        if (row.scripted)
            dialogs.expectModalDriven([&](QWidget*) { row.close(dialog); });
        // A reference, so after Open it shows the dialog's own parameters and not the values
        // assigned here.
        korva::TParametrosPesquisa& p = dialog.parametrosPesquisa;
        p.Sql = row.sql;
        // Each value differs from its default, for instance operator 4 against 3 and field 1
        // against 2, so a parameter that was not reset would be noticed.
        p.ResultField = 2;
        p.DefaultField = 1;
        p.DefaultOperator = 4;
        p.nomeCampoAtivo = u"ATIVO"_s;
        p.Style = korva::pgSingle;

        EXPECT_EQ(dialog.Open() == nullptr, row.nil);

        EXPECT_EQ(p.Sql, QString());
        EXPECT_EQ(p.ResultField, 1);
        EXPECT_EQ(p.DefaultField, 2);
        EXPECT_EQ(p.DefaultOperator, 3);
        EXPECT_EQ(p.nomeCampoAtivo, QString());
        EXPECT_EQ(p.Style, korva::pgWordSearch);
        EXPECT_FALSE(p.utilizaMultiplasSelecao);
    }

    // The next call that sets only Sql searches with the defaults.
    ScriptedDialogs dialogs;
    QString op;
    dialogs.expectModalDriven([&](QWidget*) {
        op = dialog.ComboBox2->currentText();
        UiDriver::press(Qt::Key_Escape);
    });
    dialog.parametrosPesquisa.Sql = comAtivo;
    dialog.Open();
    EXPECT_EQ(op, u"Contendo"_s);
}

TEST_F(PesquisaReport, FailuresInsideOpenGiveNilAndLeaveTheTransactionUsable)
{
    struct Row {
        const char* what;
        QString sql;
        QString nomeCampoAtivo;
        bool multiple;
        int resultField;
        bool shown; // the list shows and OK is pressed
    };
    // In the third case no flag is named, yet ativo in the WHERE clause alone is enough to make
    // the call fail, since the SELECT does not return that column. The last case is the only one
    // that gets as far as the list: its two fields are valid, and ResultField 3 matters only once
    // OK asks for the value.
    const Row rows[] = {
        {"bad SQL", u"SELECT nada FROM korva.pesquisa5r_teste"_s, {}, false, 1, false},
        {"a flag that is no column", u"SELECT codigo, nome FROM korva.pesquisa5r_teste"_s, u"SITUACAO"_s, false, 1,
         false},
        {"ATIVO in the text but not a column", u"SELECT codigo, nome FROM korva.pesquisa5r_teste WHERE ativo = 1"_s, {},
         false, 1, false},
        {"a flag name with a quote", u"SELECT codigo, nome FROM korva.pesquisa5r_teste"_s, u"NOME\" OR \"NOME"_s, false,
         1, false},
        {"eleven columns without multiple selection",
         u"SELECT 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i, 10 j, 11 k FROM korva.pesquisa5r_teste"_s, {}, false, 1,
         false},
        {"ResultField beyond the fields", u"SELECT codigo, nome FROM korva.pesquisa5r_teste"_s, {}, false, 3, true},
    };
    TF_PesquisaGlobal5Report dialog;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedDialogs dialogs;
        if (row.shown)
            dialogs.expectModalDriven([&](QWidget*) { UiDriver::click(dialog.B_OK); });
        // PostgreSQL refuses further statements in a transaction after an error unless it goes
        // back to a savepoint. The open transaction makes that visible: the count below can only
        // answer 5 if the failure inside Open was undone.
        session().startTransaction();
        dialog.parametrosPesquisa.Sql = row.sql;
        dialog.parametrosPesquisa.nomeCampoAtivo = row.nomeCampoAtivo;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = row.multiple;
        dialog.parametrosPesquisa.ResultField = row.resultField;

        EXPECT_EQ(dialog.Open(), nullptr);

        EXPECT_FALSE(session().transactionAborted());
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.pesquisa5r_teste"_s), u"5"_s);
        session().rollback();
        EXPECT_EQ(dialog.parametrosPesquisa.Sql, QString());
    }

    // Ten columns fit: the tenth lands on the flag column, hidden.
    ScriptedDialogs dialogs;
    // The start value of -1 cannot be mistaken for a count if the callback does not run. The
    // SELECT has constants only but still returns five rows, so the list is shown instead of a
    // single row being chosen.
    int shownColumns = -1;
    dialogs.expectModalDriven([&](QWidget*) {
        shownColumns = 0;
        for (int c = 0; c < dialog.cxGrid1->model()->columnCount(); ++c)
            shownColumns += dialog.cxGrid1->isColumnHidden(c) ? 0 : 1;
        UiDriver::press(Qt::Key_Escape);
    });
    dialog.parametrosPesquisa.Sql =
        u"SELECT 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i, 10 j FROM korva.pesquisa5r_teste"_s;
    EXPECT_EQ(dialog.Open(), nullptr);
    EXPECT_EQ(shownColumns, 9);
}

TEST_F(PesquisaReport, InAnOpenTransactionEverySearchRunsUnderTheSavepointAndAFailedFirstSearchShowsNothing)
{
    TF_PesquisaGlobal5Report dialog;
    QStringList errors;
    ui::setExceptionHandler([&](std::exception_ptr e) { errors << ui::exceptionText(e); });
    // The handler refers to the local errors list, so it must be removed before that list goes
    // away. The guard is declared after the list and therefore runs first, also when an ASSERT
    // leaves the test early.
    const auto restore = qScopeGuard([] { ui::setExceptionHandler(nullptr); });

    {
        // One column: the pre-selected second field does not exist, so the first
        // search fails; the call answers nil without showing the list or an error.
        ScriptedDialogs dialogs; // expects nothing to be shown
        session().startTransaction();
        dialog.parametrosPesquisa.Sql = u"SELECT codigo FROM korva.pesquisa5r_teste ORDER BY codigo"_s;
        EXPECT_EQ(dialog.Open(), nullptr);
        dialogs.verify();
        EXPECT_EQ(errors, QStringList{});
        EXPECT_FALSE(session().transactionAborted());
        EXPECT_EQ(dialog.parametrosPesquisa.Sql, QString());
        session().rollback();
    }

    // A text typed against a number column, searched as typed, while the list is shown.
    errors.clear();
    {
        ScriptedDialogs dialogs;
        QStringList afterRefusal;
        dialogs.expectModalDriven([&](QWidget*) {
            dialog.ComboBox1->setCurrentIndex(dialog.ComboBox1->findText(u"VALOR"_s));
            dialog.ComboBox2->setCurrentIndex(dialog.ComboBox2->findText(u"="_s));
            dialog.RadioIdentico->setChecked(true);
            // "abc" cannot be compared with a numeric column when searched as typed, so the server
            // refuses the statement. The state of the transaction is read right after it, while
            // the list is still open.
            search(dialog, u"abc"_s);
            afterRefusal << (session().transactionAborted() ? u"aborted"_s : u"usable"_s);
            UiDriver::press(Qt::Key_Escape);
        });
        session().startTransaction();
        dialog.parametrosPesquisa.Sql = u"SELECT codigo, nome, valor FROM korva.pesquisa5r_teste ORDER BY codigo"_s;
        EXPECT_EQ(dialog.Open(), nullptr);
        dialogs.verify();
        EXPECT_EQ(afterRefusal, QStringList{u"usable"_s});
        // Unlike a failure before the list appears, which is silent, an error during a search in
        // the open list reaches the exception handler, and exactly once.
        EXPECT_EQ(errors.size(), 1) << "the refused search is shown";
        EXPECT_FALSE(session().transactionAborted());
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.pesquisa5r_teste"_s), u"5"_s);
        session().rollback();
    }
}

TEST_F(PesquisaReport, EachCallShowsTheColumnsItsSqlFills)
{
    struct Row {
        QString sql;
        bool multiple;
        QList<int> shown;
    };
    // Without multiple selection the fields start at grid column 1; with it, SEL takes column 0.
    // The order of the cases is deliberate: the number of shown columns goes from 3 to 2 to 6 and
    // back to 3, so columns have to be hidden and shown again on the same dialog.
    const Row rows[] = {
        {u"SELECT codigo, nome, valor, ativo FROM korva.pesquisa5r_teste"_s, false, {1, 2, 3}},
        {u"SELECT codigo, nome FROM korva.pesquisa5r_teste"_s, false, {1, 2}},
        {u"SELECT 0 sel, codigo, nome, valor, codigo c2, nome n2 FROM korva.pesquisa5r_teste"_s, true,
         {0, 1, 2, 3, 4, 5}},
        {u"SELECT codigo, nome, valor FROM korva.pesquisa5r_teste"_s, false, {1, 2, 3}},
    };
    TF_PesquisaGlobal5Report dialog;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sql.toStdString());
        ScriptedDialogs dialogs;
        QList<int> shown;
        dialogs.expectModalDriven([&](QWidget*) {
            for (int c = 0; c < dialog.cxGrid1->model()->columnCount(); ++c)
                if (!dialog.cxGrid1->isColumnHidden(c))
                    shown.append(c);
            UiDriver::press(Qt::Key_Escape);
        });
        dialog.Word_Search->clear();
        dialog.parametrosPesquisa.Sql = row.sql;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = row.multiple;
        dialog.Open();
        EXPECT_EQ(shown, row.shown);
    }
}

TEST_F(PesquisaReport, InactiveRowsAreRedAndTheCurrentRowWhiteOnBlue)
{
    struct Row {
        int row;
        QString code;
        QColor foreground;
        QColor background; // invalid: the grid's own
    };
    const QColor blue(10, 36, 106);
    // Rows are counted from 0 here and by setRecNo from 1, so record 2 is row 1. That row is
    // inactive as well, and the colours of the current row win over red; row 4 shows the red of an
    // inactive row that is not current.
    const Row rows[] = {
        {0, u"1"_s, Qt::black, QColor()},
        {1, u"2"_s, Qt::white, blue}, // current, although inactive
        {2, u"3"_s, Qt::black, QColor()},
        {4, u"5"_s, Qt::red, QColor()},
    };
    TF_PesquisaGlobal5Report dialog;
    ScriptedDialogs dialogs;
    QStringList codes;
    QList<QColor> foregrounds, backgrounds;
    dialogs.expectModalDriven([&](QWidget*) {
        // The current record is set after this click, because the click searches again and reopens
        // the list.
        UiDriver::click(dialog.chkInativos); // both situations: every row
        dialog.Query->setRecNo(2);
        codes = listed(dialog);
        QAbstractItemModel* m = dialog.cxGrid1->model();
        for (const Row& r : rows) {
            foregrounds.append(m->data(m->index(r.row, 2), Qt::ForegroundRole).value<QColor>());
            backgrounds.append(m->data(m->index(r.row, 2), Qt::BackgroundRole).value<QColor>());
        }
        UiDriver::press(Qt::Key_Escape);
    });
    dialog.parametrosPesquisa.Sql = comAtivo;
    dialog.Open();

    // Stops before the indexing below if the callback did not run or the list is short; the rows
    // used go up to index 4.
    ASSERT_EQ(codes.size(), 5);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].row);
        EXPECT_EQ(codes[rows[i].row], rows[i].code);
        EXPECT_EQ(foregrounds[i], rows[i].foreground);
        EXPECT_EQ(backgrounds[i], rows[i].background);
    }
}

} // namespace
