/*
 * Opens a browse form on a PostgreSQL table, drives its modal filter dialog with scripted clicks
 * and checks the SQL and the rows that result. BrowseFiltro5 holds the query and the remembered
 * criteria rows; the dialog starts with the same rows, and OK turns them into bound conditions
 * between two marker lines of the SQL. The expected rows come from reference(), which runs a
 * hand-written condition on the same data. The dialog runs inside the click that opens it, so its
 * script has to be queued before that click.
 */
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/C_EntryGrid5.h"
#include "framework/C_FiltroGlobal2.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QLayout>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace ui = korva::ui;
namespace db = korva::db;
using korva::TF_FiltroGlobal2;

namespace {

// One list element per SQL line, since the tests compare by index: 0 is the select with its own
// parameter, 1 and 2 are the markers, 3 is the order. A criterion belongs between elements 1 and
// 2.
const QStringList baseSql{u"SELECT * FROM (SELECT codigo, nome, data, valor, qtd FROM korva.t_filtro"
                          " WHERE codigo >= :minimo) t"_s,
                          u"/* Clausula WHERE */"_s, u"/* Clausula ORDER BY */"_s, u"ORDER BY codigo"_s};

class BrowseFiltro5 : public korva::TF_EntryGrid5 {
public:
    BrowseFiltro5()
    {
        MainTable.setSql(baseSql);
        // With 0 bound, the base condition lets codes 1 to 5 through, so only the filter can take
        // rows away.
        MainTable.paramByName(u"minimo"_s).setAsInteger(0);
        grid = new ui::DBGrid(this);
        grid->setDataSource(&DS_MainTable);
        mainLayout()->addWidget(grid);
    }
    // Walks the table from the first row to the end, so the cursor is moved. Codes come in the
    // query's order, for example "1,2,3,4,5"; no rows give an empty string.
    QString codes()
    {
        QStringList out;
        for (MainTable.first(); !MainTable.eof(); MainTable.next())
            out << MainTable.fieldByName(u"codigo"_s).asString();
        return out.join(u',');
    }
    ui::DBGrid* grid;
};

// A criteria row: connector, field, operator, value 1, value 2.
using Criterion = std::array<const char16_t*, 5>;

// Adds the rows after those already in the table; a caller who wants only these has to empty it
// first. Fields are set by position, so a Criterion must keep the order of the table's columns.
void append(db::Dataset& table, const QList<Criterion>& rows)
{
    for (const Criterion& r : rows) {
        table.append();
        for (int i = 0; i < 5; ++i)
            table.field(i).setAsString(QString::fromUtf16(r[size_t(i)]));
        table.post();
    }
}

// Flattens the rows to strings so that two tables can be compared in one check. An empty last
// value still leaves its bar, as in "E|NOME|IGUAL|Aurora|".
QStringList rowsOf(db::Dataset& table)
{
    QStringList out;
    for (table.first(); !table.eof(); table.next()) {
        QStringList r;
        for (int i = 0; i < table.fieldCount(); ++i)
            r << table.field(i).asString();
        out << r.join(u'|');
    }
    return out;
}

// What of the criterion lines is neither a quoted name, a parameter nor a
// keyword: a value pasted into the text would show here.
QString literalsIn(const QStringList& sql)
{
    // Cuts out the lines between the two markers and removes what is allowed there: "nome" LIKE
    // :filtro_1 leaves nothing, while "codigo" = 5 would leave 5. The date format is matched
    // together with its comma before the single characters, because otherwise the comma would go
    // first and the format would stay behind.
    QString where = sql.mid(sql.indexOf(u"/* Clausula WHERE */"_s) + 1).join(u' ');
    where = where.left(where.indexOf(u"/* Clausula ORDER BY */"_s));
    where.remove(QRegularExpression(
        u"\"[^\"]*\"|:[a-z_0-9]+|::text|to_char|, 'DD/MM/YYYY'|\\b(WHERE|AND|OR|BETWEEN|LIKE|IN|IS|NULL)\\b|[(),<>= ]"_s));
    return where;
}

class FiltroGlobal2 : public korva::test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the one of the base class, so the base set-up has to be
        // called by hand, before the table is created.
        DbTest::SetUpTestSuite();
        ownerExec(QString::fromUtf8(R"sql(
            CREATE TABLE korva.t_filtro (codigo numeric PRIMARY KEY, nome varchar(30),
                                         data timestamp(0), valor numeric, qtd smallint);
        )sql"));
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // The rows are written afresh for each test and carry the edge cases: an apostrophe in 3,
        // a null number in 3, a null date in 4, and in 2 a time of day that puts it after midnight
        // of its date.
        exec(u"DELETE FROM korva.t_filtro;"
             "INSERT INTO korva.t_filtro VALUES (1, 'Friboi', '2024-01-05', 10.5, 1),"
             " (2, 'Seara', '2024-02-10 08:30', 20, 2), (3, 'O''Brien', '2024-03-15', NULL, 3),"
             " (4, 'Aurora', NULL, 35.25, 4), (5, 'Marfrig', '2024-02-29', 100, 5);"
             "SELECT set_config('korva.no_insert', '', false), set_config('korva.no_update', '', false),"
             " set_config('korva.no_delete', '', false)"_s);
    }

    // Aggregates the codes in ascending order, the same order as the base SQL, so the result
    // compares directly with codes(). The condition is pasted in as SQL, so quotes in it must
    // already be doubled.
    QString reference(const QString& where)
    {
        return scalar(u"SELECT string_agg(codigo::text, ',' ORDER BY codigo) FROM korva.t_filtro WHERE "_s + where);
    }
};

// Each operator on real columns, the LIKE ones also on a number and a date
// column: the rows of a hand-written query, every value bound.
TEST_F(FiltroGlobal2, EveryOperatorGivesTheRowsOfTheReferenceQuery)
{
    struct Row {
        QList<Criterion> criteria;
        const char16_t* where;
        // How many bound values the criterion has to add: none for NULO, two for ENTRE, one per
        // list entry for DENTRO.
        int parameters;
    };
    // The values also pin down how input is read. "20,0" has a decimal comma, and " Fri " loses
    // its blanks before the pattern is built. VALOR starting with "10" finds 10.5 and 100, codes 1
    // and 5. DATA before 10/02/2024 finds only code 1, since code 2 lies at 08:30 on that day.
    const Row rows[] = {
        {{{u"E", u"NOME", u"IGUAL", u"Seara", u""}}, u"nome = 'Seara'", 1},
        {{{u"E", u"CODIGO", u"DIFERENTE", u"1", u""}}, u"codigo <> 1", 1},
        {{{u"E", u"VALOR", u"MAIOR", u"20", u""}}, u"valor > 20", 1},
        {{{u"E", u"VALOR", u"MAIOR IGUAL", u"20,0", u""}}, u"valor >= 20", 1},
        {{{u"E", u"DATA", u"MENOR", u"10/02/2024", u""}}, u"data < '2024-02-10'", 1},
        {{{u"E", u"DATA", u"MENOR IGUAL", u"29/2/2024", u""}}, u"data <= '2024-02-29'", 1},
        {{{u"E", u"NOME", u"INICIADO", u" Fri ", u""}}, u"nome like 'Fri%'", 1},
        {{{u"E", u"NOME", u"FINALIZADO", u"rig", u""}}, u"nome like '%rig'", 1},
        {{{u"E", u"NOME", u"CONTENDO", u"'", u""}}, u"nome like '%''%'", 1},
        {{{u"E", u"VALOR", u"INICIADO", u"10", u""}}, u"valor::text like '10%'", 1},
        {{{u"E", u"DATA", u"FINALIZADO", u"02/2024", u""}}, u"to_char(data, 'DD/MM/YYYY') like '%02/2024'", 1},
        {{{u"E", u"VALOR", u"CONTENDO", u".2", u""}}, u"valor::text like '%.2%'", 1},
        {{{u"E", u"DATA", u"ENTRE", u"01/02/2024", u"29/02/2024"}}, u"data BETWEEN '2024-02-01' AND '2024-02-29'", 2},
        {{{u"E", u"CODIGO", u"ENTRE", u"2", u"4"}}, u"codigo BETWEEN 2 AND 4", 2},
        {{{u"E", u"CODIGO", u"DENTRO", u"1, 3,5", u""}}, u"codigo IN (1, 3, 5)", 3},
        {{{u"E", u"NOME", u"DENTRO", u"Seara,O'Brien", u""}}, u"nome IN ('Seara', 'O''Brien')", 2},
        {{{u"E", u"VALOR", u"NULO", u"", u""}}, u"valor IS NULL", 0},
        {{{u"E", u"NOME", u"IGUAL", u"x' OR 1=1 OR nome <> '", u""}}, u"false", 1},
        {{{u"E", u"NOME", u"IGUAL", u"1=1 OR", u""}, {u"OU", u"CODIGO", u"IGUAL", u"2", u""}}, u"codigo = 2", 2},
        {{{u"E", u"VALOR", u"MAIOR", u"10", u""}, {u"E", u"NOME", u"INICIADO", u"S", u""}},
         u"valor > 10 AND nome like 'S%'",
         2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.where).toStdString());
        // A new script and a new form for each case, so no criterion or parameter carries over
        // from the case before.
        ScriptedDialogs dialogs;
        BrowseFiltro5 b;
        b.show();
        append(b.Q_Criterio_Filtro2, row.criteria);
        const QStringList remembered = rowsOf(b.Q_Criterio_Filtro2);
        // Queued first, run by the click on B_Filtro below. While it runs the form points to the
        // open dialog; afterwards that pointer must be null again.
        dialogs.expectModalDriven([&](QWidget* w) {
            auto* f = static_cast<TF_FiltroGlobal2*>(w);
            EXPECT_EQ(f, b.F_FiltroGlobal2);
            EXPECT_EQ(rowsOf(f->Q_Criterio), remembered);
            UiDriver::click(f->B_OK);
        });
        UiDriver::click(b.B_Filtro);
        dialogs.verify();
        EXPECT_EQ(b.F_FiltroGlobal2, nullptr);
        EXPECT_EQ(b.codes(), reference(QString::fromUtf16(row.where)));
        // The 1 is the base query's own parameter, minimo. For DENTRO with "1, 3,5" the total is 1
        // + 3 = 4.
        EXPECT_EQ(b.MainTable.params().count(), 1 + row.parameters);
        EXPECT_EQ(literalsIn(b.MainTable.sql()), u""_s) << b.MainTable.sqlText().toStdString();
        // The two lines before the criterion and the two after it must come through untouched,
        // whatever was put between them.
        EXPECT_EQ(b.MainTable.sql().mid(0, 2), baseSql.mid(0, 2));
        EXPECT_EQ(b.MainTable.sql().mid(b.MainTable.sql().size() - 2), baseSql.mid(2)) << "the order stays";
        EXPECT_EQ(rowsOf(b.Q_Criterio_Filtro2), remembered);
    }
}

// The lines as written: the first row without connector; a second filter
// replaces the first; no rows removes the WHERE part and keeps the order.
TEST_F(FiltroGlobal2, TheCriterionReplacesThePreviousOneAtTheMarkers)
{
    ScriptedDialogs dialogs;
    BrowseFiltro5 b;
    b.show();
    // Runs one complete filter round with exactly the given rows. The handler holds rows by
    // reference, which works because the click runs it before this lambda returns.
    auto filter = [&](const QList<Criterion>& rows) {
        dialogs.expectModalDriven([&](QWidget* w) {
            auto* f = static_cast<TF_FiltroGlobal2*>(w);
            // The dialog opens with the rows of the previous round; without emptying them the new
            // ones would be added to the old criterion instead of replacing it.
            f->Q_Criterio.emptyTable();
            append(f->Q_Criterio, rows);
            UiDriver::click(f->B_OK);
        });
        UiDriver::click(b.B_Filtro);
    };
    // Field names come out quoted and in lower case whichever case was entered. The first row's
    // "E" is dropped, "OU" becomes OR, and NULO uses no parameter.
    filter({{u"E", u"codigo", u"MAIOR", u"1", u""}, {u"OU", u"NOME", u"NULO", u"", u""}});
    EXPECT_EQ(b.MainTable.sql(), (QStringList{baseSql[0], baseSql[1], u"WHERE "_s, u"  \"codigo\" > :filtro_1"_s,
                                              u"OR  \"nome\" IS NULL"_s, baseSql[2], baseSql[3]}));
    // Parameter numbering starts again at filtro_1 for the new criterion.
    filter({{u"E", u"NOME", u"INICIADO", u"S", u""}});
    EXPECT_EQ(b.MainTable.sql(),
              (QStringList{baseSql[0], baseSql[1], u"WHERE "_s, u"  \"nome\" LIKE :filtro_1"_s, baseSql[2], baseSql[3]}));
    EXPECT_EQ(b.codes(), u"2"_s);
    filter({});
    // With no rows the WHERE marker line goes too, which leaves three of the four base lines.
    EXPECT_EQ(b.MainTable.sql(), (QStringList{baseSql[0], baseSql[2], baseSql[3]}));
    EXPECT_EQ(b.codes(), u"1,2,3,4,5"_s);
    EXPECT_EQ(b.Q_Criterio_Filtro2.recordCount(), 0);
    dialogs.verify();
}

// A bad date stops with its message; a value or row the criterion cannot
// take, or one the database refuses, gives "Erro no Critério de Seleção!".
// Either way the query and the remembered rows stay, and an open
// transaction stays usable. Cancel changes nothing either.
TEST_F(FiltroGlobal2, RefusedCriteriaLeaveTheQueryAndTheTransactionUsable)
{
    struct Row {
        Criterion criterion;
        // The expected error text; nullptr marks the case that is cancelled instead of confirmed.
        const char16_t* message;
    };
    // Each criterion becomes the second row, behind the remembered CODIGO > 0. Some values fail
    // for their column: QTD is a smallint, which ends at 32767, so 99999 does not fit. SENHA is
    // not a column of the query.
    const Row rows[] = {
        {{u"E", u"DATA", u"IGUAL", u"31/02/2024", u""}, u"Data Inválida!\nFormato válido : DD/MM/AAAA"},
        {{u"E", u"DATA", u"ENTRE", u"01/02/2024", u"2024-02-29"}, u"Data Inválida!\nFormato válido : DD/MM/AAAA"},
        {{u"E", u"CODIGO", u"IGUAL", u"abc", u""}, u"Erro no Critério de Seleção!"},
        {{u"E", u"CODIGO", u"DENTRO", u"1,x", u""}, u"Erro no Critério de Seleção!"},
        {{u"E", u"SENHA", u"IGUAL", u"1", u""}, u"Erro no Critério de Seleção!"},
        {{u"", u"CODIGO", u"IGUAL", u"1", u""}, u"Erro no Critério de Seleção!"},
        {{u"E", u"QTD", u"IGUAL", u"99999", u""}, u"Erro no Critério de Seleção!"},
        {{u"E", u"NOME", u"IGUAL", u"Seara", u""}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.criterion[3]).toStdString());
        ScriptedDialogs dialogs;
        BrowseFiltro5 b;
        b.show();
        append(b.Q_Criterio_Filtro2, {{u"E", u"CODIGO", u"MAIOR", u"0", u""}});
        const QStringList remembered = rowsOf(b.Q_Criterio_Filtro2);
        const QStringList sql = b.MainTable.sql();
        // The uncommitted row 6 is the witness: it can be read at the end only if the refusal did
        // not undo or block the transaction.
        session().startTransaction();
        exec(u"INSERT INTO korva.t_filtro VALUES (6, 'Minerva', NULL, 50, 6)"_s);
        dialogs.expectModalDriven([&](QWidget* w) {
            auto* f = static_cast<TF_FiltroGlobal2*>(w);
            append(f->Q_Criterio, {row.criterion});
            UiDriver::click(row.message ? f->B_OK : f->B_Cancela);
        });
        if (row.message)
            dialogs.expectMessage(QString::fromUtf16(row.message), ui::Ok, ui::MsgType::Error);
        UiDriver::click(b.B_Filtro);
        dialogs.verify();
        EXPECT_EQ(b.MainTable.sql(), sql);
        EXPECT_TRUE(b.MainTable.active());
        // Row 6 is missing here although this session inserted it, so the form still shows the
        // rows it read before the insert.
        EXPECT_EQ(b.codes(), u"1,2,3,4,5"_s);
        EXPECT_EQ(rowsOf(b.Q_Criterio_Filtro2), remembered);
        ASSERT_TRUE(session().inTransaction());
        // In PostgreSQL a failed statement normally blocks the whole transaction until a rollback,
        // so a refusal by the server must not leave that state behind.
        EXPECT_FALSE(session().transactionAborted());
        EXPECT_EQ(scalar(u"SELECT nome FROM korva.t_filtro WHERE codigo = 6"_s), u"Minerva"_s);
        // Takes row 6 out again; the next case inserts the same primary key.
        session().rollback();
    }
}

// New rows start with "E", "IGUAL" and the first field; the operator decides
// which values can be typed and clears the others.
TEST_F(FiltroGlobal2, RowEditingFollowsTheOperator)
{
    ScriptedDialogs dialogs;
    BrowseFiltro5 b;
    b.show();
    dialogs.expectModalDriven([&](QWidget* w) {
        auto* f = static_cast<TF_FiltroGlobal2*>(w);
        db::Dataset& q = f->Q_Criterio;
        // The five columns of the base select, in select order and shown in upper case. The
        // operator list holds the twelve operators used in the first test.
        EXPECT_EQ(f->DBComboBox1->count(), 5);
        EXPECT_EQ(f->DBComboBox1->itemText(1), u"NOME"_s);
        EXPECT_EQ(f->DBComboBox2->itemText(0), u"CONTENDO"_s);
        EXPECT_EQ(f->DBComboBox2->count(), 12);
        UiDriver::click(f->DBNavigator1Insert);
        EXPECT_EQ(q.state(), db::DatasetState::Insert);
        EXPECT_EQ(q.fieldByName(u"CONECTOR"_s).asString(), u"E"_s);
        EXPECT_EQ(q.fieldByName(u"CAMPO"_s).asString(), u"CODIGO"_s);
        EXPECT_EQ(q.fieldByName(u"OPERADOR"_s).asString(), u"IGUAL"_s);
        EXPECT_FALSE(f->DBEdit1->readOnly());
        EXPECT_TRUE(f->DBEdit2->readOnly());

        // The row is still unposted here, so the edits have to follow the operator as soon as the
        // field changes, not at post.
        q.fieldByName(u"OPERADOR"_s).setAsString(u"ENTRE"_s);
        EXPECT_FALSE(f->DBEdit2->readOnly());
        q.fieldByName(u"VALOR1"_s).setAsString(u"2"_s);
        q.fieldByName(u"VALOR2"_s).setAsString(u"4"_s);
        // Going from two values to one keeps VALOR1 and clears VALOR2, so no hidden second value
        // stays in the row. NULO then clears the first as well.
        q.fieldByName(u"OPERADOR"_s).setAsString(u"MAIOR"_s);
        EXPECT_EQ(q.fieldByName(u"VALOR1"_s).asString(), u"2"_s);
        EXPECT_TRUE(q.fieldByName(u"VALOR2"_s).isNull());
        EXPECT_TRUE(f->DBEdit2->readOnly());
        q.fieldByName(u"OPERADOR"_s).setAsString(u"NULO"_s);
        EXPECT_TRUE(q.fieldByName(u"VALOR1"_s).isNull());
        EXPECT_TRUE(f->DBEdit1->readOnly());
        EXPECT_EQ(f->DBEdit1->cursor().shape(), Qt::ForbiddenCursor);
        UiDriver::click(f->DBNavigator1Delete);
        EXPECT_EQ(q.recordCount(), 0) << "deleting asks nothing";

        // Typed through the row's controls; OK posts the edit first.
        UiDriver::click(f->DBNavigator1Insert);
        q.fieldByName(u"CAMPO"_s).setAsString(u"NOME"_s);
        // The edit needs the focus before typing; ASSERT ends the handler here if it cannot get
        // it.
        ASSERT_TRUE(ui::setActiveControl(f, f->DBEdit1));
        UiDriver::type(u"Aurora"_s, f->DBEdit1);
        UiDriver::click(f->B_OK);
    });
    UiDriver::click(b.B_Filtro);
    dialogs.verify();
    EXPECT_EQ(b.codes(), u"4"_s);
    // The row was never posted by the test, so finding it remembered with its typed value shows
    // that OK posted it.
    EXPECT_EQ(rowsOf(b.Q_Criterio_Filtro2), QStringList{u"E|NOME|IGUAL|Aurora|"_s});
}

} // namespace
