/*
 * Drives the filter dialog whose criterion is a free text in a memo, from the browse form's
 * button, from code through AplicaFiltro and once as a dialog built by the test. The memo keeps
 * the literals the user typed, while the query receives the base SQL wrapped as a subselect with
 * the values bound as parameters. The form remembers the last criterion, extra condition and
 * order, and the tests check that a refusal or Cancel leaves these and the query alone. Browse
 * counts how often its query opens, which shows whether a filter was really applied again.
 */
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_FiltroGlobal.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace ui = korva::ui;
namespace db = korva::db;
using korva::TF_FiltroGlobal;

namespace {

// The first two lines of the refusal message. It ends with a line break because the tests append
// the reason as the third line.
const QString ErroFiltro = u"Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"_s;

// The form under test, with a query of its own. MainTable points at that member, so the base class
// works on a query whose SQL and parameter are already set.
class Browse : public korva::TF_EntryGrid2 {
public:
    Browse()
    {
        query.setSql(u"SELECT codigo, nome, data, valor FROM korva.t_filtro WHERE codigo >= :minimo"_s);
        query.paramByName(u"minimo"_s).setAsInteger(0);
        // Counts openings, because reopening with the same SQL and values would not show in the
        // rows.
        query.afterOpen = [this](db::Dataset&) { ++opens; };
        MainTable = &query;
        grid = new ui::DBGrid(this);
        grid->setDataSource(&source);
        // Passes title clicks to the form's sort handler. Tests call onTitleClick directly with a
        // column index: 0 is codigo, 1 is nome.
        grid->onTitleClick = [this](int c) { OnCliqueTitulo(grid, c); };
        mainLayout()->addWidget(grid);
    }
    // The callback captures this object, so it is removed before the members it uses are
    // destroyed.
    ~Browse() override { query.afterOpen = nullptr; }
    // The codes of the rows, in the query's order.
    QString codes()
    {
        QStringList out;
        for (query.first(); !query.eof(); query.next())
            out << query.fieldByName(u"codigo"_s).asString();
        return out.join(u',');
    }
    db::Query query;
    // Built on query, so it is declared after it and destroyed before it.
    ui::DataSource source{&query};
    ui::DBGrid* grid;
    int opens = 0;
};

class FiltroGlobal : public korva::test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        ownerExec(QString::fromUtf8(R"sql(
            CREATE TABLE korva.t_filtro (codigo numeric PRIMARY KEY, nome varchar(30),
                                         data timestamp(0), valor numeric);
        )sql"));
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // The data is rewritten before each test. Code 3 has a null number and an apostrophe, code
        // 4 a null date; code 2 has no time of day, so equality with 10/2/2024 finds it.
        exec(u"DELETE FROM korva.t_filtro;"
             "INSERT INTO korva.t_filtro VALUES (1, 'Friboi', '2024-01-05', 10.5), (2, 'Seara', '2024-02-10', 20),"
             " (3, 'O''Brien', '2024-03-15', NULL), (4, 'Aurora', NULL, 35.25), (5, 'Marfrig', '2024-02-29', 100);"
             "SELECT set_config('korva.no_insert', '', false), set_config('korva.no_update', '', false),"
             " set_config('korva.no_delete', '', false)"_s);
    }

    // The expected codes in ascending order, for comparison with sortedCodes(). The condition is
    // pasted in as SQL, so it must be written with doubled quotes.
    QString reference(const QString& where)
    {
        return scalar(u"SELECT string_agg(codigo::text, ',' ORDER BY codigo) FROM korva.t_filtro WHERE "_s + where);
    }
};

// A filtered query without ORDER BY promises no row order, so the codes are sorted before
// comparing. They are compared as numbers, as in the reference, since as text 10 would come before
// 2. Skipping empty parts keeps an empty result empty.
QString sortedCodes(Browse& b)
{
    QStringList codes = b.codes().split(u',', Qt::SkipEmptyParts);
    std::sort(codes.begin(), codes.end(), [](const QString& x, const QString& y) { return x.toInt() < y.toInt(); });
    return codes.join(u',');
}

// What of sql is neither a quoted name, a parameter nor a keyword: a
// literal pasted into the text would show here.
QString literalsIn(QString sql)
{
    // Expects only the part after the wrapped base SQL, whose unquoted names would remain.
    // (\"nome\" = :filtro_1) leaves nothing; \"codigo\" = 5 would leave 5. The match is
    // case-sensitive, so the keywords must be spelled as the filter writes them.
    sql.remove(QRegularExpression(u"\"[^\"]*\"|:[a-z_0-9]+|::text|to_char|, 'DD/MM/YYYY'|\\b(AND|OR|BETWEEN|LIKE|where)\\b|[()<>= ]"_s));
    return sql;
}

// Exactly one item must carry the text. A failed ASSERT leaves only this helper, so the caller
// goes on with the earlier selection.
void select(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    list->setCurrentItem(items.first());
}

// One click of the criterion page: the field to select (empty: none), the
// button and the values its prompts are answered with.
struct Action {
    const char16_t* field;
    // A pointer to member, so that the tables can name a button before a dialog exists; it is
    // resolved against the open dialog at the click.
    QPushButton* TF_FiltroGlobal::*button;
    QStringList values;
};

// The value prompts a button asks, by their captions.
QStringList promptsOf(QPushButton* TF_FiltroGlobal::*button)
{
    // Captions are listed in the order in which they are asked, which matters for B_Periodo.
    // Buttons that ask nothing, such as the parentheses, are not in the table and get the empty
    // list at the end.
    const struct {
        QPushButton* TF_FiltroGlobal::*button;
        QStringList prompts;
    } table[] = {
        {&TF_FiltroGlobal::B_Igual, {u"Valor igual a"_s}},
        {&TF_FiltroGlobal::B_Diferente, {u"Diferente de"_s}},
        {&TF_FiltroGlobal::B_Menor, {u"Menor que"_s}},
        {&TF_FiltroGlobal::B_Maior, {u"Maior que"_s}},
        {&TF_FiltroGlobal::B_MenorIgual, {u"Menor ou igual a"_s}},
        {&TF_FiltroGlobal::B_MaiorIgual, {u"Maior ou igual a"_s}},
        {&TF_FiltroGlobal::B_Iniciado, {u"Iniciado por"_s}},
        {&TF_FiltroGlobal::B_Contendo, {u"Contendo"_s}},
        {&TF_FiltroGlobal::B_Finalizado, {u"Finalizado por"_s}},
        {&TF_FiltroGlobal::B_Periodo, {u"Valor Inicial"_s, u"Valor Final"_s}},
    };
    for (const auto& t : table)
        if (t.button == button)
            return t.prompts;
    return {};
}

// Every button's output is accepted and gives the rows of a hand-written
// query; no typed value reaches the SQL text.
TEST_F(FiltroGlobal, EveryButtonsOutputGivesTheRowsOfTheReferenceQuery)
{
    struct Row {
        QList<Action> actions;
        // The exact memo text, blanks included. It is also the criterion the form must remember.
        const char16_t* memo;
        const char16_t* where;
    };
    // Memo and reference differ where the filter has to translate. The memo keeps 20,5 with its
    // comma, but the rows are those above 20.5. The memo's like on a number works on its text:
    // '%5%' finds 10.5 and 35.25, codes 1 and 4. The date 10/2/2024 is padded to 10/02/2024.
    const Row rows[] = {
        {{{u"NOME", &TF_FiltroGlobal::B_Igual, {u"Seara"_s}}}, u" \"nome\" = 'Seara'", u"nome = 'Seara'"},
        {{{u"NOME", &TF_FiltroGlobal::B_Diferente, {u"O'Brien"_s}}}, u" \"nome\" <> 'O''Brien'", u"nome <> 'O''Brien'"},
        {{{u"CODIGO", &TF_FiltroGlobal::B_Menor, {u"3"_s}}}, u" \"codigo\" < 3", u"codigo < 3"},
        {{{u"CODIGO", &TF_FiltroGlobal::B_MenorIgual, {u"3"_s}}}, u" \"codigo\" <= 3", u"codigo <= 3"},
        {{{u"VALOR", &TF_FiltroGlobal::B_Maior, {u"20"_s}}}, u" \"valor\" > 20", u"valor > 20"},
        {{{u"VALOR", &TF_FiltroGlobal::B_MaiorIgual, {u"20,5"_s}}}, u" \"valor\" >= 20,5", u"valor >= 20.5"},
        {{{u"DATA", &TF_FiltroGlobal::B_Igual, {u"10/2/2024"_s}}},
         u" \"data\" = TO_DATE('10/02/2024', 'DD-MM-YYYY')",
         u"data = '2024-02-10'"},
        {{{u"NOME", &TF_FiltroGlobal::B_Igual, {u"x' OR 1=1 OR nome <> '"_s}}},
         u" \"nome\" = 'x'' OR 1=1 OR nome <> '''",
         u"false"},
        {{{u"NOME", &TF_FiltroGlobal::B_Iniciado, {u" Fri "_s}}}, u" \"nome\" like 'Fri%'", u"nome like 'Fri%'"},
        {{{u"NOME", &TF_FiltroGlobal::B_Contendo, {u"'"_s}}}, u" \"nome\" like '%''%'", u"nome like '%''%'"},
        {{{u"NOME", &TF_FiltroGlobal::B_Finalizado, {u"rig"_s}}}, u" \"nome\" like '%rig'", u"nome like '%rig'"},
        {{{u"VALOR", &TF_FiltroGlobal::B_Contendo, {u"5"_s}}}, u" \"valor\" like '%5%'", u"valor::text like '%5%'"},
        {{{u"DATA", &TF_FiltroGlobal::B_Iniciado, {u"29/"_s}}}, u" \"data\" like '29/%'",
         u"to_char(data, 'DD/MM/YYYY') like '29/%'"},
        {{{u"CODIGO", &TF_FiltroGlobal::B_Periodo, {u"2"_s, u"4"_s}}}, u" \"codigo\" BETWEEN 2 AND 4",
         u"codigo BETWEEN 2 AND 4"},
        {{{u"NOME", &TF_FiltroGlobal::B_Periodo, {u"A"_s, u"M"_s}}}, u" \"nome\" BETWEEN 'A' AND 'M'",
         u"nome BETWEEN 'A' AND 'M'"},
        {{{u"DATA", &TF_FiltroGlobal::B_Periodo, {u"01/02/2024"_s, u"29/02/2024"_s}}},
         u" \"data\" BETWEEN TO_DATE('01/02/2024', 'DD-MM-YYYY') AND TO_DATE('29/02/2024', 'DD-MM-YYYY')",
         u"data BETWEEN '2024-02-01' AND '2024-02-29'"},
        {{{u"", &TF_FiltroGlobal::B_AbreParenteses, {}},
          {u"CODIGO", &TF_FiltroGlobal::B_Igual, {u"1"_s}},
          {u"", &TF_FiltroGlobal::B_OU, {}},
          {u"CODIGO", &TF_FiltroGlobal::B_Igual, {u"2"_s}},
          {u"", &TF_FiltroGlobal::B_FechaParenteses, {}},
          {u"", &TF_FiltroGlobal::B_E, {}},
          {u"NOME", &TF_FiltroGlobal::B_Iniciado, {u"S"_s}}},
         u" (  \"codigo\" = 1 OR  \"codigo\" = 2 )  AND  \"nome\" like 'S%'",
         u"(codigo = 1 OR codigo = 2) AND nome like 'S%'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.memo).toStdString());
        ScriptedDialogs dialogs;
        Browse b;
        b.show();
        dialogs.expectModalDriven([&](QWidget* w) {
            auto* f = static_cast<TF_FiltroGlobal*>(w);
            for (const Action& a : row.actions) {
                // An empty field name leaves the selection alone, for connectors and parentheses.
                if (*a.field)
                    select(f->ListFieldWhere, QString::fromUtf16(a.field));
                const QStringList prompts = promptsOf(a.button);
                // The answers have to be queued before the click that asks for them. value(i)
                // gives an empty caption past the end of the list, so a case with too many values
                // expects a wrong caption instead of reading out of range.
                for (int i = 0; i < a.values.size(); ++i)
                    dialogs.expectInput(prompts.value(i), a.values[i]);
                UiDriver::click(f->*a.button);
            }
            EXPECT_EQ(f->MemoWhere->text(), QString::fromUtf16(row.memo));
            UiDriver::click(f->B_OK);
        });
        UiDriver::click(b.B_Filtro);
        dialogs.verify();
        EXPECT_EQ(sortedCodes(b), reference(QString::fromUtf16(row.where)));
        // The form remembers the text with its literals, not the SQL with parameters, so the
        // dialog can show it again.
        EXPECT_EQ(b.ULTIMO_CRITERIO_Filtro, QString::fromUtf16(row.memo));
        const QString sql = b.query.sqlText();
        // Skips everything up to and including the wrap's closing ") X", so that only the added
        // condition is examined.
        EXPECT_EQ(literalsIn(sql.mid(sql.indexOf(u") X"_s) + 3)), u""_s) << sql.toStdString();
        // Changing the SQL must not lose the value bound to the base query's own parameter.
        EXPECT_EQ(b.query.paramByName(u"minimo"_s).value().toInt(), 0);
    }
}

// A field must be selected first; a date is read as day/month/year.
TEST_F(FiltroGlobal, ButtonsWithoutAFieldOrWithABadDateAppendNothing)
{
    ScriptedDialogs dialogs;
    Browse b;
    b.show();
    TF_FiltroGlobal f;
    // This dialog is not opened by the form's button, so the test hands it the base SQL itself.
    f.SQL_MAINTABLE = b.SQL_INICIAL_Filtro;
    dialogs.expectModalDriven([&](QWidget*) {
        dialogs.expectMessage(u"Selecione um campo disponível!"_s, ui::Ok, ui::MsgType::Error);
        UiDriver::click(f.B_Igual);
        dialogs.expectMessage(u"Selecione um campo disponível!"_s, ui::Ok, ui::MsgType::Error);
        UiDriver::click(f.B_Periodo);
        // Called directly without a selected field it throws, whereas the buttons show a message.
        EXPECT_THROW(f.ExpressaoLike(2), std::runtime_error);
        select(f.ListFieldWhere, u"DATA"_s);
        dialogs.expectInput(u"Valor igual a"_s, u"31/02/2024"_s);
        dialogs.expectMessage(u"Data Inválida!\nEstilo válido : DD/MM/AAAA"_s, ui::Ok, ui::MsgType::Error);
        UiDriver::click(f.B_Igual);
        // An empty answer and, below, a cancelled prompt are both silent: no message, nothing
        // appended.
        dialogs.expectInput(u"Valor igual a"_s, u""_s);
        UiDriver::click(f.B_Igual);
        dialogs.expectInput(u"Contendo"_s, std::nullopt);
        UiDriver::click(f.B_Contendo);
        select(f.ListFieldWhere, u"VALOR"_s);
        // A text that is no number goes as a string literal.
        dialogs.expectInput(u"Maior que"_s, u"1.234,5"_s);
        UiDriver::click(f.B_Maior);
        // Only the last button added something; the missing field, the bad date, the empty answer
        // and the cancelled prompt left no trace. "1.234,5" has both a point and a comma, so
        // unlike "20,5" it is quoted.
        EXPECT_EQ(f.MemoWhere->text(), u"\"nome\" = 'a' \"valor\" > '1.234,5'"_s);
        UiDriver::click(f.B_Limpar);
        EXPECT_EQ(f.MemoWhere->text(), u""_s);
        // Brings back the text the dialog was opened with, not the longer one that B_Limpar
        // cleared.
        UiDriver::click(f.B_Restaurar);
        EXPECT_EQ(f.MemoWhere->text(), u"\"nome\" = 'a'"_s);
        UiDriver::click(f.B_Cancela);
    });
    f.MemoWhere->setText(u"\"nome\" = 'a'"_s);
    // After Cancel the result is the query's present SQL, even though the memo held a criterion.
    EXPECT_EQ(f.Filtro(b.query, false), b.query.sqlText());
    dialogs.verify();
}

// A refused memo: the three-line message, the dialog still open, and then
// (cancelled) the query, its parameters and the remembered criterion as
// they were.
TEST_F(FiltroGlobal, RefusedMemosKeepTheDialogOpenAndChangeNothing)
{
    struct Row {
        const char16_t* memo;
        const char16_t* why; // the third line
    };
    // Positions count from 1 within the memo: in \"nome\" = 'a' OR 1 = 1 the name takes 1 to 6,
    // the literal 10 to 12 and OR 14 to 15, so the refused 1 stands at 17. An unclosed parenthesis
    // is reported where it opens. The last text passes the memo's own rules and is refused by the
    // server, whose message becomes the reason.
    const Row rows[] = {
        {u"NOT \"nome\" = 'Seara'", u"Não permitido: NOT (posição 1)"},
        {u"\"nome\" = 'a' OR 1 = 1", u"Não permitido: 1 (posição 17)"},
        {u"\"nome\" = 'a'; DELETE FROM korva.t_filtro", u"Não permitido: ; (posição 13)"},
        {u"\"nome\" = 'a' -- ", u"Comentário não permitido (posição 14)"},
        {u"\"codigo\" IN (SELECT codigo FROM korva.t_filtro)", u"Não permitido: IN (posição 10)"},
        {u"lower(\"nome\") = 'seara'", u"Não permitido: lower (posição 1)"},
        {u"\"senha\" = 'x'", u"Campo desconhecido: \"senha\" (posição 1)"},
        {u"( \"nome\" = 'Seara'", u"Parêntese aberto sem fechamento (posição 1)"},
        {u"\"codigo\" = 'abc'", u"invalid input syntax for type numeric: \"abc\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.memo).toStdString());
        ScriptedDialogs dialogs;
        Browse b;
        b.ULTIMO_CRITERIO_Filtro = u"\"nome\" = 'Seara'"_s;
        b.show();
        // Applies the remembered criterion, so there is a filter in force that a refusal could
        // damage. SQL and open count are taken only after this.
        b.AplicaFiltro({});
        const QStringList sql = b.query.sql();
        const int opens = b.opens;
        dialogs.expectModalDriven([&](QWidget* w) {
            auto* f = static_cast<TF_FiltroGlobal*>(w);
            f->MemoWhere->setText(QString::fromUtf16(row.memo));
            dialogs.expectMessage(ErroFiltro + QString::fromUtf16(row.why), ui::Ok, ui::MsgType::Error);
            UiDriver::click(f->B_OK);
            EXPECT_TRUE(f->isVisible()) << "the dialog stays open";
            // The refused OK did not close the dialog, so the handler has to end it itself.
            UiDriver::click(f->B_Cancela);
        });
        UiDriver::click(b.B_Filtro);
        dialogs.verify();
        EXPECT_EQ(b.query.sql(), sql);
        // The memo that only the server refuses must not reopen the form's query either.
        EXPECT_EQ(b.opens, opens);
        EXPECT_EQ(b.ULTIMO_CRITERIO_Filtro, u"\"nome\" = 'Seara'"_s);
        EXPECT_EQ(b.query.paramByName(u"filtro_1"_s).value().toString(), u"Seara"_s);
        EXPECT_EQ(b.codes(), u"2"_s);
    }
}

// A changed value in an otherwise equal memo re-applies the filter; the same
// SQL in other letter case does not reopen the query; Cancel changes nothing.
TEST_F(FiltroGlobal, TheSameSqlIsNoChangeUnlessABoundValueDiffers)
{
    ScriptedDialogs dialogs;
    Browse b;
    b.show();
    // Runs one round with the given memo text, ending in OK or Cancel.
    auto typeMemo = [&](const QString& memo, bool ok) {
        dialogs.expectModalDriven([&, memo, ok](QWidget* w) {
            auto* f = static_cast<TF_FiltroGlobal*>(w);
            f->MemoWhere->setText(memo);
            UiDriver::click(ok ? f->B_OK : f->B_Cancela);
        });
        UiDriver::click(b.B_Filtro);
    };
    typeMemo(u"\"nome\" = 'Seara'"_s, true);
    EXPECT_EQ(b.codes(), u"2"_s);
    const QString sql = b.query.sqlText();
    EXPECT_EQ(sql, u"SELECT * FROM ( "_s + b.SQL_INICIAL_Filtro + u") X where (\"nome\" = :filtro_1)"_s);

    // Case and blanks differ but the resulting SQL is the same, so comparing SQL alone would miss
    // the change from Seara to Friboi.
    typeMemo(u"\"NOME\"='Friboi'"_s, true);
    EXPECT_EQ(b.query.sqlText(), sql);
    EXPECT_EQ(b.codes(), u"1"_s) << "the new value was applied";
    EXPECT_EQ(b.ULTIMO_CRITERIO_Filtro, u"\"NOME\"='Friboi'"_s);

    int opens = b.opens;
    // Nothing is applied, so the remembered text also keeps its former spelling.
    typeMemo(u"\"nome\" = 'Friboi'"_s, true);
    EXPECT_EQ(b.opens, opens) << "same SQL, same value: not reopened";
    EXPECT_EQ(b.ULTIMO_CRITERIO_Filtro, u"\"NOME\"='Friboi'"_s) << "the remembered criterion stays";

    typeMemo(u"\"nome\" = 'Aurora'"_s, false);
    EXPECT_EQ(b.opens, opens);
    EXPECT_EQ(b.ULTIMO_CRITERIO_Filtro, u"\"NOME\"='Friboi'"_s);
    EXPECT_EQ(b.query.sqlText(), sql);
    EXPECT_EQ(b.query.paramByName(u"filtro_1"_s).value().toString(), u"Friboi"_s);

    // The same text in other case: the extra condition from code.
    b.AplicaFiltro(u"codigo >= 1"_s);
    EXPECT_EQ(b.codes(), u"1"_s);
    // Counted again because the condition just added changed the SQL.
    opens = b.opens;
    // The SQL is compared without regard to case, so this counts as the same condition and the
    // first spelling stays remembered.
    b.AplicaFiltro(u"CODIGO >= 1"_s);
    EXPECT_EQ(b.opens, opens);
    EXPECT_EQ(b.ULTIMA_CONDICAO_EXTRA, u"codigo >= 1"_s);
    dialogs.verify();
}

// AplicaFiltro binds its condition's own parameters; the shown dialog later
// keeps the condition with them. A refusal in hidden mode is the message and
// the silent abort; inside an open transaction it leaves it usable.
TEST_F(FiltroGlobal, AplicaFiltroBindsItsParametersAndARefusalLeavesTheTransactionUsable)
{
    ScriptedDialogs dialogs;
    Browse b;
    b.show();
    // One parameter name is the beginning of the other, so :cod must not be taken for part of
    // :cod_nome. The condition goes into the SQL as written and finds code 2 and O'Brien, code 3.
    b.AplicaFiltro(u"\"codigo\" = :cod OR nome = :cod_nome"_s, {{u"cod"_s, 2}, {u"cod_nome"_s, u"O'Brien"_s}});
    EXPECT_EQ(sortedCodes(b), u"2,3"_s);
    EXPECT_EQ(b.query.sqlText(), u"SELECT * FROM ( "_s + b.SQL_INICIAL_Filtro +
                                     u") X where (\"codigo\" = :cod OR nome = :cod_nome)"_s);
    // The SQL stays the same and only cod changes from 2 to 4, so the bound values have to be
    // compared too.
    b.AplicaFiltro(u"\"codigo\" = :cod OR nome = :cod_nome"_s, {{u"cod"_s, 4}, {u"cod_nome"_s, u"O'Brien"_s}});
    EXPECT_EQ(sortedCodes(b), u"3,4"_s) << "a changed bound value re-applies";

    // The user's criterion joins the extra condition, which keeps its values.
    dialogs.expectModalDriven([&](QWidget* w) {
        auto* f = static_cast<TF_FiltroGlobal*>(w);
        f->MemoWhere->setText(u"\"valor\" > 30"_s);
        UiDriver::click(f->B_OK);
    });
    UiDriver::click(b.B_Filtro);
    EXPECT_EQ(b.codes(), u"4"_s);
    // Both parts need their parentheses. valor > 30 gives 4 and 5, the condition gives 3 and 4,
    // together 4; without parentheses AND would bind first and let 3 in as well.
    EXPECT_TRUE(b.query.sqlText().contains(u"(\"valor\" > :filtro_1) AND (\"codigo\" = :cod OR nome = :cod_nome)"_s))
        << b.query.sqlText().toStdString();

    // Row 6 exists only inside this transaction, so reading it after the two refusals shows that
    // the transaction survived them.
    session().startTransaction();
    exec(u"INSERT INTO korva.t_filtro VALUES (6, 'Minerva', NULL, 50)"_s);
    const QString sql = b.query.sqlText();
    dialogs.expectMessage(ErroFiltro + u"invalid input syntax for type numeric: \"abc\""_s, ui::Ok,
                          ui::MsgType::Error);
    // This refusal comes from the server, with no dialog on screen: first the message, then the
    // exception that stops the caller.
    EXPECT_THROW(b.AplicaFiltro(u"codigo = 'abc'"_s), ui::SilentAbort);
    // Now the extra condition is valid and the remembered criterion is the part refused, before it
    // can change the query.
    b.ULTIMO_CRITERIO_Filtro = u"NOT \"valor\" > 1"_s;
    dialogs.expectMessage(ErroFiltro + u"Não permitido: NOT (posição 1)"_s, ui::Ok, ui::MsgType::Error);
    EXPECT_THROW(b.AplicaFiltro(u"codigo > 0"_s), ui::SilentAbort);
    dialogs.verify();
    EXPECT_EQ(b.query.sqlText(), sql);
    // Neither refused condition may replace the last one that was applied.
    EXPECT_EQ(b.ULTIMA_CONDICAO_EXTRA, u"\"codigo\" = :cod OR nome = :cod_nome"_s);
    ASSERT_TRUE(session().inTransaction());
    EXPECT_FALSE(session().transactionAborted());
    EXPECT_EQ(scalar(u"SELECT nome FROM korva.t_filtro WHERE codigo = 6"_s), u"Minerva"_s);
    session().rollback();
}

// The title sort's column shows as the chosen sort field; the sort page's
// entries come back as quoted server names, " desc" where marked.
TEST_F(FiltroGlobal, TheDialogShowsTheTitleSortAndEmitsTheChosenOrder)
{
    // Codes 2 and 4 now share the name Seara, so the second sort field has an effect that can be
    // seen.
    exec(u"UPDATE korva.t_filtro SET nome = 'Seara' WHERE codigo = 4"_s);
    ScriptedDialogs dialogs;
    Browse b;
    b.show();
    b.grid->onTitleClick(1);
    b.grid->onTitleClick(1);
    EXPECT_EQ(b.ULTIMO_ORDER_BY_Filtro, u"\"nome\""_s);
    dialogs.expectModalDriven([&](QWidget* w) {
        auto* f = static_cast<TF_FiltroGlobal*>(w);
        // The sorted column has moved from the available list to the chosen one, which leaves
        // three of the four columns to choose from.
        ASSERT_EQ(f->ListFieldOrderSelect->count(), 1);
        EXPECT_EQ(f->ListFieldOrderSelect->item(0)->text(), u"NOME"_s);
        EXPECT_TRUE(f->ListFieldOrder->findItems(u"NOME"_s, Qt::MatchExactly).isEmpty());
        EXPECT_EQ(f->ListFieldOrder->count(), 3);
        select(f->ListFieldOrder, u"CODIGO"_s);
        // Set before adding, because the entry takes its " desc" mark at that moment.
        f->ckDesc->setChecked(true);
        UiDriver::click(f->B_adiciona);
        EXPECT_EQ(f->ListFieldOrderSelect->item(1)->text(), u"CODIGO desc"_s);
        UiDriver::click(f->B_OK);
    });
    UiDriver::click(b.B_Filtro);
    dialogs.verify();
    EXPECT_EQ(b.query.sqlText(), u"SELECT * FROM ( "_s + b.SQL_INICIAL_Filtro +
                                     u") X/* Clausula ORDER BY */ order by \"nome\",\"codigo\" desc"_s);
    // By name: Friboi 1, Marfrig 5, O'Brien 3, then the two Searas with the higher code first, 4
    // and 2.
    EXPECT_EQ(b.codes(), u"1,5,3,4,2"_s);
    // The dialog's choice is remembered by its list entries, separated by commas, with the one
    // containing a blank in quotes. The title sort above was remembered as a quoted column name
    // instead.
    EXPECT_EQ(b.ULTIMO_ORDER_BY_Filtro, u"NOME,\"CODIGO desc\""_s);

    // Removing the entries gives the bare wrap; a title click sorts it again.
    dialogs.expectModalDriven([&](QWidget* w) {
        auto* f = static_cast<TF_FiltroGlobal*>(w);
        for (int i = 0; i < 2; ++i) {
            // Row 0 both times, since the second entry moves up once the first is removed.
            f->ListFieldOrderSelect->setCurrentRow(0);
            UiDriver::click(f->B_Remove);
        }
        EXPECT_EQ(f->ListFieldOrder->count(), 4);
        // The entry "CODIGO desc" must return to the available list without its mark, and only
        // once.
        EXPECT_EQ(f->ListFieldOrder->findItems(u"CODIGO"_s, Qt::MatchExactly).size(), 1);
        UiDriver::click(f->B_OK);
    });
    UiDriver::click(b.B_Filtro);
    EXPECT_EQ(b.query.sqlText(), u"SELECT * FROM ( "_s + b.SQL_INICIAL_Filtro + u") X"_s);
    // The order marker is no longer in the SQL, so the title sort has to work from the bare wrap.
    b.grid->onTitleClick(0);
    EXPECT_EQ(b.codes(), u"1,2,3,4,5"_s);
    dialogs.verify();
}

} // namespace
