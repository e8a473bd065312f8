/*
 * Checks three search dialogs, TF_PesquisaGlobal, TF_PesquisaGlobal2 and TF_PesquisaGlobal5, and
 * the grid function AlternaOrdemGrid against one shared table. For the dialogs, a scripted
 * callback types, searches and closes while Open is blocked, and the test then compares the chosen
 * value, the rows found or the SQL text. TF_PesquisaGlobal takes its SQL and options from members
 * set before Open, while the other two get them as arguments. AlternaOrdemGrid needs no dialog: it
 * is called on a grid tied to an open query and changes that query's order.
 */
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace db = korva::db;
namespace ui = korva::ui;

namespace {

// The tests refer to rows by code, so expected lists depend on these five rows. The values 9,
// 25.5, 100, 300 and 1000 sort differently as numbers and as text, which several cases rely on.
class Pesquisa : public korva::test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        ownerExec(QString::fromUtf8(R"sql(
            CREATE TABLE korva.pesquisa_teste (
              codigo numeric PRIMARY KEY, nome varchar(40), valor numeric(12,2), data timestamp(0));
            INSERT INTO korva.pesquisa_teste VALUES
              (1, 'Abacaxi', 9, '2024-01-05'), (2, 'Cabana', 100, '2024-02-10'),
              (3, 'Baobab', 25.5, '2024-03-15'), (4, 'D''Ávila', 300, '2024-02-20'),
              (5, 'abacate', 1000, '2023-12-31');
        )sql"));
    }

    // The codes of the rows the dialog's query holds, in order.
    static QStringList codes(db::Query& q, int field = 0)
    {
        QStringList out;
        // The loop runs the query to its end, so the current record is put back afterwards.
        // Without that, Enter or OK after a call to this helper would not choose the row the test
        // expects. Record numbers start at 1, and with no current record there is nothing to
        // restore.
        const int keep = q.recNo();
        for (q.first(); !q.eof(); q.next())
            out.append(q.field(field).asString());
        if (keep > 0)
            q.setRecNo(keep);
        return out;
    }

    static void typeSearch(ui::Edit* edit, const QString& text)
    {
        // The edit takes the focus before the key is sent, and the search starts with Enter, not
        // with the change of text.
        edit->setFocus();
        edit->setText(text);
        UiDriver::press(Qt::Key_Return, edit);
    }
};

// The statement brings its own :WordSearch parameter and compares in capitals, so the value bound
// to it has to be in capitals too.
const QString pg1Sql = u"/*PRG# 9001*/ SELECT codigo, nome FROM korva.pesquisa_teste "
                       u"WHERE upper(nome) LIKE :WordSearch ORDER BY codigo"_s;

TEST_F(Pesquisa, PesquisaGlobalBindsTheWordSearchOfEachModeAndEnterInTheListChooses)
{
    struct Row {
        const char* mode;
        QRadioButton* korva::TF_PesquisaGlobal::*radio;
        QString typed;
        QString bound;
        QStringList found;
    };
    // The typed " ab " is trimmed, put in capitals and given wildcards by the radio button: both
    // sides, end only, or start only. "%AB" finds just BAOBAB, and here the list stays open on a
    // single row until it is confirmed.
    const Row rows[] = {
        {"Conteúdo", &korva::TF_PesquisaGlobal::RadioButton1, u" ab "_s, u"%AB%"_s, {u"1"_s, u"2"_s, u"3"_s, u"5"_s}},
        {"Iniciado por", &korva::TF_PesquisaGlobal::RadioButton2, u" ab "_s, u"AB%"_s, {u"1"_s, u"5"_s}},
        {"Finalizado por", &korva::TF_PesquisaGlobal::RadioButton3, u" ab "_s, u"%AB"_s, {u"3"_s}},
        {"a quote", &korva::TF_PesquisaGlobal::RadioButton1, u"d'"_s, u"%D'%"_s, {u"4"_s}},
    };
    korva::TF_PesquisaGlobal dialog;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        ScriptedDialogs dialogs;
        dialog.Query->setSql(pg1Sql);
        dialog.ResultField = 2;
        dialog.WordSearch = true;
        QString bound;
        QStringList found;
        QStringList listedAtStart;
        dialogs.expectModalDriven([&](QWidget*) {
            // Read before anything is typed: the list opens with the five rows, so an empty search
            // text does not filter.
            listedAtStart = codes(*dialog.Query);
            (dialog.*row.radio)->setChecked(true);
            typeSearch(dialog.Word_Search, row.typed);
            bound = dialog.Query->paramByName(u"WordSearch"_s).asString();
            found = codes(*dialog.Query);
            EXPECT_EQ(QApplication::focusWidget(), dialog.DBGrid1) << "Enter in the text moves to the list";
            // The focus is now in the list, so this second Enter chooses the current row, which is
            // the first one found.
            UiDriver::press(Qt::Key_Return);
        });

        const QVariant chosen = dialog.Open();

        EXPECT_EQ(listedAtStart.size(), 5);
        EXPECT_EQ(bound, row.bound);
        EXPECT_EQ(found, row.found);
        // GetResults reads from Results, so an empty list ends the test here instead of in the
        // checks below.
        ASSERT_FALSE(dialog.Results.isEmpty());
        // GetResults counts from 1: field 1 is the code of the chosen row, and ResultField 2 makes
        // Open return the name.
        EXPECT_EQ(dialog.GetResults(1).toString(), row.found.first());
        EXPECT_EQ(chosen, dialog.GetResults(2));
        EXPECT_FALSE(dialog.Query->active());
    }
}

TEST_F(Pesquisa, PesquisaGlobalCancelGivesNullAndKeepsTheResults)
{
    korva::TF_PesquisaGlobal dialog;
    // A value from before the call, to show that Esc leaves Results alone instead of clearing it.
    dialog.Results = {u"antes"_s};
    dialog.Query->setSql(u"SELECT codigo, nome FROM korva.pesquisa_teste ORDER BY codigo"_s);
    dialog.WordSearch = false;
    ScriptedDialogs dialogs;
    dialogs.expectModalDriven([&](QWidget*) {
        EXPECT_FALSE(dialog.Panel1->isVisible());
        dialog.DBGrid1->setFocus();
        UiDriver::press(Qt::Key_Escape);
    });

    EXPECT_TRUE(dialog.Open().isNull());
    EXPECT_EQ(dialog.Results, QVariantList{u"antes"_s});
    EXPECT_FALSE(dialog.Query->active());
}

TEST_F(Pesquisa, OkOnAnEmptyListGivesNull)
{
    korva::TF_PesquisaGlobal2 dialog;
    ScriptedDialogs dialogs;
    dialogs.expectModalDriven([&](QWidget*) {
        EXPECT_FALSE(dialog.Panel1->isVisible());
        UiDriver::click(dialog.B_OK);
    });
    const QVariant chosen =
        dialog.Open(u"SELECT codigo FROM korva.pesquisa_teste WHERE codigo > 99"_s, 1, 1, 1, korva::pgSingle);
    // The dialog ends as accepted but has no row to return. A caller that looks only at the value
    // cannot tell this from a cancel.
    EXPECT_TRUE(chosen.isNull());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(Pesquisa, DefaultOperatorOneIsContendoInOneDialogAndIniciadoInTheOther)
{
    ScriptedDialogs dialogs;
    QString op2, op5, field2, field5;
    korva::TF_PesquisaGlobal2 pg2;
    korva::TF_PesquisaGlobal5 pg5;
    // The callbacks are used in the order they were queued, so the first one belongs to pg2 and
    // the second to pg5, matching the two Open calls below.
    dialogs.expectModalDriven([&](QWidget*) {
        op2 = pg2.ComboBox2->currentText();
        field2 = pg2.ComboBox1->currentText();
    });
    dialogs.expectModalDriven([&](QWidget*) {
        op5 = pg5.ComboBox2->currentText();
        field5 = pg5.ComboBox1->currentText();
    });
    const QString sql = u"SELECT codigo, nome FROM korva.pesquisa_teste"_s;
    // After the SQL come the result field, the default field, the default operator and the style.
    // The same operator number 1 means different things in the two dialogs, so a call cannot be
    // moved from one to the other without adapting it.
    pg2.Open(sql, 1, 2, 1, korva::pgWordSearch);
    pg5.Open(sql, 1, 2, 1, korva::pgWordSearch);

    EXPECT_EQ(op2, u"Contendo"_s);
    EXPECT_EQ(op5, u"Iniciado"_s);
    EXPECT_EQ(field2, u"NOME"_s) << "lists show names in capitals";
    EXPECT_EQ(field5, u"NOME"_s);
}

// One search in TF_PesquisaGlobal2 per row, on the field, operator and case
// option given, with the typed text.
struct SearchRow {
    const char* what;
    int field; // 1-based in the list
    const char* op;
    QRadioButton* korva::FieldSearchDialog::*caseOption;
    QString typed;
    QStringList found;
};

TEST_F(Pesquisa, PesquisaGlobal2ComparesByCaseOptionOperatorAndColumnType)
{
    using F = korva::FieldSearchDialog;
    // With "aba", ignoring case finds Abacaxi, Cabana and abacate, while as typed Abacaxi drops
    // out because of its capital A. On numbers the case option also decides the kind of
    // comparison: as typed, 9 and 25.5 are below 100; with capitals the values are compared as
    // text, so "100" and "1000" come before "2" although no value is below 2.
    const SearchRow rows[] = {
        {"Maiúsculas", 2, "Contendo", &F::RadioMaiuscula, u"aba"_s, {u"1"_s, u"2"_s, u"5"_s}},
        {"Minúsculas", 2, "Contendo", &F::RadioMinuscula, u"ABA"_s, {u"1"_s, u"2"_s, u"5"_s}},
        {"Idêntico", 2, "Contendo", &F::RadioIdentico, u"aba"_s, {u"2"_s, u"5"_s}},
        {"Iniciado, trimmed", 2, "Iniciado", &F::RadioMaiuscula, u" ab "_s, {u"1"_s, u"5"_s}},
        {"Finalizado", 2, "Finalizado", &F::RadioMaiuscula, u"bab"_s, {u"3"_s}},
        {"a quote", 2, "=", &F::RadioIdentico, u"D'Ávila"_s, {u"4"_s}},
        {"Contendo on a number", 3, "Contendo", &F::RadioMaiuscula, u"5"_s, {u"3"_s}},
        {"Contendo on a date", 4, "Contendo", &F::RadioMaiuscula, u"/02/2024"_s, {u"2"_s, u"4"_s}},
        {"Idêntico < on a number compares numbers", 3, "<", &F::RadioIdentico, u"100"_s, {u"1"_s, u"3"_s}},
        {"Idêntico >= on a date", 4, ">=", &F::RadioIdentico, u"20/02/2024"_s, {u"3"_s, u"4"_s}},
        {"Maiúsculas < on a number compares texts", 3, "<", &F::RadioMaiuscula, u"2"_s, {u"2"_s, u"5"_s}},
    };
    korva::TF_PesquisaGlobal2 dialog;
    for (const SearchRow& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedDialogs dialogs;
        QStringList found;
        dialogs.expectModalDriven([&](QWidget*) {
            // The table counts fields from 1, the combo box from 0.
            dialog.ComboBox1->setCurrentIndex(row.field - 1);
            dialog.ComboBox2->setCurrentText(QString::fromUtf8(row.op));
            (dialog.*row.caseOption)->setChecked(true);
            typeSearch(dialog.Word_Search, row.typed);
            found = codes(*dialog.Query);
            UiDriver::press(Qt::Key_Escape);
        });
        EXPECT_TRUE(dialog.Open(u"SELECT codigo, nome, valor, data FROM korva.pesquisa_teste ORDER BY codigo"_s, 1,
                                2, 1, korva::pgWordSearch)
                        .isNull());
        EXPECT_EQ(found, row.found);
    }
}

TEST_F(Pesquisa, TwoSearchesLeaveOneConditionLineAndTheTitleClickKeepsIt)
{
    korva::TF_PesquisaGlobal2 dialog;
    ScriptedDialogs dialogs;
    QStringList sql;
    QStringList sortedByValue;
    dialogs.expectModalDriven([&](QWidget*) {
        dialog.RadioMaiuscula->setChecked(true);
        typeSearch(dialog.Word_Search, u"a"_s);
        // The second search has to replace the condition of the first; a second WHERE line would
        // make the statement invalid.
        typeSearch(dialog.Word_Search, u"ab"_s);
        // Columns count from 0, so 2 is valor. The rows containing AB then come in the order 9,
        // 25.5, 100, 1000, which is codes 1, 3, 2, 5.
        dialog.DBGrid1->onTitleClick(2);
        sql = dialog.Query->sql();
        sortedByValue = codes(*dialog.Query);
        UiDriver::press(Qt::Key_Escape);
    });
    dialog.Open(u"SELECT codigo, nome, valor FROM korva.pesquisa_teste"_s, 1, 2, 1, korva::pgWordSearch);

    // The caller's SELECT is wrapped as a subquery, so conditions and order can be added without
    // parsing it. Each marker comment is followed by the line that belongs to it, with the column
    // name as the server spells it.
    EXPECT_EQ(sql, (QStringList{u"SELECT * FROM ("_s, u"SELECT codigo, nome, valor FROM korva.pesquisa_teste"_s,
                                u") t"_s, u"/* Clausula WHERE */"_s, u"WHERE Upper(\"nome\") LIKE :WordSearch"_s,
                                u"/* Clausula ORDER BY */"_s, u"ORDER BY \"valor\""_s}));
    EXPECT_EQ(sortedByValue, (QStringList{u"1"_s, u"3"_s, u"2"_s, u"5"_s}));
}

TEST_F(Pesquisa, PesquisaGlobal5ChoosesTheOnlyRowAtOnceWithRowIdHidden)
{
    korva::TF_PesquisaGlobal5 dialog;
    // The alias gives the first column the name the dialog hides. It is still field 1 for the
    // result, so the hidden value is what Open returns.
    const QString sql = u"SELECT codigo AS rowid, nome, valor FROM korva.pesquisa_teste"_s;

    struct Row {
        const char* what;
        QString typed;
        bool closes;
        QVariant result;
    };
    // "caxi" occurs only in Abacaxi, so the dialog closes by itself and returns 1, the hidden
    // field. "abac" also matches abacate, and with two rows it must stay open.
    const Row rows[] = {
        {"one row", u"caxi"_s, true, 1.0},
        {"two rows", u"abac"_s, false, QVariant()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedDialogs dialogs;
        QStringList fields;
        QString selected;
        bool rowIdHidden = false;
        bool shownAfter = true;
        int recNoAfter = 0;
        QWidget* focusAfter = nullptr;
        dialogs.expectModalDriven([&](QWidget*) {
            for (int i = 0; i < dialog.ComboBox1->count(); ++i)
                fields.append(dialog.ComboBox1->itemText(i));
            selected = dialog.ComboBox1->currentText();
            rowIdHidden = dialog.DBGrid1->isColumnHidden(0);
            EXPECT_EQ(QApplication::focusWidget(), dialog.Word_Search);
            dialog.Word_Search->setText(row.typed);
            EXPECT_TRUE(dialog.B_Localiza->isEnabled());
            dialog.Word_Search->clear();
            EXPECT_FALSE(dialog.B_Localiza->isEnabled()) << "enabled only while there is a text";
            dialog.Word_Search->setText(row.typed);
            // Moves to the last row first, so that finding record 1 after the search shows a real
            // return to the top.
            dialog.Query->last();
            UiDriver::press(Qt::Key_Return, dialog.Word_Search);
            shownAfter = dialog.isVisible();
            // A search with a single row ends the dialog, so the record number is read only if the
            // query is still open.
            recNoAfter = dialog.Query->active() ? dialog.Query->recNo() : 0;
            focusAfter = QApplication::focusWidget();
            EXPECT_TRUE(dialog.DBGrid1->isColumnHidden(0)) << "hidden again after the search's open";
        });
        dialog.Word_Search->clear();
        const QVariant result = dialog.Open(sql, 1, 2, 3, korva::pgWordSearch);

        EXPECT_EQ(fields, (QStringList{u"NOME"_s, u"VALOR"_s})) << "ROWID is not offered";
        // Field 2 of the full list (rowid, nome, valor) is nome, although it is the first entry in
        // the box once rowid is left out.
        EXPECT_EQ(selected, u"NOME"_s) << "DefaultField counts the full field list";
        EXPECT_TRUE(rowIdHidden);
        EXPECT_EQ(shownAfter, !row.closes);
        EXPECT_EQ(result, row.result);
        if (!row.closes) {
            EXPECT_EQ(recNoAfter, 1) << "back on the first row";
            EXPECT_EQ(focusAfter, dialog.Word_Search) << "the silent end stops before the list gets the focus";
        }
    }
}

TEST_F(Pesquisa, PesquisaGlobal5SortsByTheOrderFieldAsTheServerSpellsIt)
{
    korva::TF_PesquisaGlobal5 dialog;
    ScriptedDialogs dialogs;
    QStringList order;
    QStringList sql;
    dialogs.expectModalDriven([&](QWidget*) {
        order = codes(*dialog.Query);
        sql = dialog.Query->sql();
    });
    // The order field is given with spaces and in capitals; it must be trimmed and matched to the
    // column valor, because a quoted "VALOR" would not be found by the server.
    dialog.Open(u"SELECT codigo, nome, valor FROM korva.pesquisa_teste"_s, 1, 2, 3, korva::pgSingle, u" VALOR "_s);

    EXPECT_EQ(sql.last(), u"ORDER BY \"valor\""_s);
    EXPECT_EQ(order, (QStringList{u"1"_s, u"3"_s, u"2"_s, u"4"_s, u"5"_s}));
    // No dialog is scripted for this call: a text that is not a column name ends in an exception
    // that reaches the caller, before a list is shown.
    EXPECT_THROW(dialog.Open(u"SELECT codigo FROM korva.pesquisa_teste"_s, 1, 1, 3, korva::pgSingle,
                             u"nome\"; DROP TABLE x; --"_s),
                 std::exception);
}

TEST_F(Pesquisa, AlternaOrdemGridAlternatesTheDirection)
{
    db::Query query;
    query.setSql(pg1Sql);
    // The value has to be set before the query is opened, and it must survive each reordering: %A%
    // matches the five names, so a lost value would show as missing rows.
    query.paramByName(u"WordSearch"_s).setAsString(u"%A%"_s);
    ui::DataSource source(&query);
    ui::DBGrid grid;
    grid.setDataSource(&source);
    query.open();
    ui::DBGrid* g = &grid;

    // The query starts with its own ORDER BY codigo and no direction. The first call makes it
    // ascending, the next descending, the third ascending again.
    const QStringList expected[] = {
        {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s},
        {u"5"_s, u"4"_s, u"3"_s, u"2"_s, u"1"_s},
        {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s},
    };
    for (const QStringList& rows : expected) {
        korva::AlternaOrdemGrid(g, 0);
        EXPECT_EQ(codes(query), rows) << query.sqlText().toStdString();
    }
    const QString text = query.sqlText();
    // After three calls there is still one WHERE and one ORDER BY, so the order clause is replaced
    // and not added again. The trailing comment does not disturb the count, since it says ORDER
    // ASC and not ORDER BY.
    EXPECT_EQ(text.count(u"where"_s, Qt::CaseInsensitive), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(u" where upper(nome) LIKE :WordSearch order by \"codigo\" ASC /* ORDER ASC */"_s))
        << text.toStdString();
    EXPECT_EQ(text.count(u"order by"_s, Qt::CaseInsensitive), 1);
}

TEST_F(Pesquisa, AlternaOrdemGridFailingInsideATransactionReopensTheOldSql)
{
    ScriptedDialogs dialogs;
    db::Query query;
    // PostgreSQL has no ordering for the json type, so sorting by column j fails on the server
    // although the query itself runs.
    const QString sql = u"SELECT codigo, '{}'::json AS j FROM korva.pesquisa_teste WHERE codigo < :ate ORDER BY codigo"_s;
    query.setSql(sql);
    query.paramByName(u"ate"_s).setAsInteger(3);
    ui::DataSource source(&query);
    ui::DBGrid grid;
    grid.setDataSource(&source);
    session().startTransaction();
    // Writes the name the row already has, so the data stays the same but the transaction holds a
    // change when the sort fails.
    exec(u"UPDATE korva.pesquisa_teste SET nome = 'Abacaxi' WHERE codigo = 1"_s);
    query.open();
    ui::DBGrid* g = &grid;
    dialogs.expectMessage(u"Erro no filtro!"_s, ui::Ok, ui::MsgType::Error);

    // The user sees the scripted message, and SilentAbort then stops the caller.
    EXPECT_THROW(korva::AlternaOrdemGrid(g, 1), ui::SilentAbort);

    EXPECT_EQ(query.sqlText(), sql);
    EXPECT_TRUE(query.active());
    // Codes 1 and 2 show that the query was reopened with the old text and also with the old value
    // 3 for :ate.
    EXPECT_EQ(codes(query), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_FALSE(session().transactionAborted());
    // This statement would be refused if the failed sort had left the transaction aborted.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.pesquisa_teste"_s), u"5"_s);
    session().rollback();
}

} // namespace
