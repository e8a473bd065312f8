/*
 * Drives two bases for browse screens, TF_EntryGrid2 and TF_EntryGrid5, over a real database table
 * through their buttons, title clicks and detail screens. A test builds a small screen on one of
 * the bases and shows it, which opens its query. The editors of the detail share the browse
 * screen's data source, so typed text goes into the current row of that query, and saving sends it
 * to the table through the screen's own insert, update and delete statements. Dialog answers are
 * scripted before the click that raises the dialog. The fixture restores rows, rights and language
 * before each test, because the screens read all three.
 */
#include "Controles.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_EntryGrid5.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/FocusTracker.h"
#include "ui/Language.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace ui = korva::ui;
namespace db = korva::db;

namespace {

using korva::test::typeInto;

// The same two editors over either detail base, so both browse screens can be filled in by the
// same test steps.
template <typename Base>
class Detail : public Base {
public:
    explicit Detail(QWidget* owner) : Base(owner)
    {
        // Parented to this form, so Qt deletes the editors together with it.
        E_Codigo = new ui::DBEdit(this);
        E_Nome = new ui::DBEdit(this);
        // The this-> is required: mainLayout belongs to a base that depends on the template
        // parameter, and an unqualified name would not be looked up there.
        this->mainLayout()->addWidget(E_Codigo);
        this->mainLayout()->addWidget(E_Nome);
        this->FirstTabField = E_Codigo;
    }
    // Kept apart from the constructor because the data source belongs to the browse screen, which
    // passes it in once the detail exists. The detail only points at it.
    void bind(ui::DataSource* source)
    {
        E_Codigo->setDataSource(source);
        E_Codigo->setDataField(u"codigo"_s);
        E_Nome->setDataSource(source);
        E_Nome->setDataField(u"nome"_s);
    }
    ui::DBEdit* E_Codigo;
    ui::DBEdit* E_Nome;
};

// Counts the calls of Grava, so that a test can tell that a save went through the virtual override
// and not straight to the base.
class Detail2 : public Detail<korva::TF_DetailGrid2> {
public:
    using Detail::Detail;
    void Grava() override
    {
        // Counted before the base runs, so an attempt that throws is counted too.
        ++saves;
        TF_DetailGrid2::Grava();
    }
    int saves = 0;
};

// A browse screen as the system's derive from TF_EntryGrid2: its own query,
// grid and detail screen.
class Browse2 : public korva::TF_EntryGrid2 {
public:
    Browse2()
    {
        // The parameter and the descending order are there for the title-click test, which checks
        // that both survive when this text is wrapped. With minimo at 0 the two rows of SetUp pass
        // the filter.
        query.setSql(u"SELECT codigo, nome FROM korva.t_marca2 WHERE codigo >= :minimo ORDER BY codigo DESC"_s);
        query.paramByName(u"minimo"_s).setAsInteger(0);
        db::UpdateSql& u = query.updateSql();
        // The key is itself editable, so the WHERE compares OLD_CODIGO and not CODIGO: changing 7
        // to 9 has to find the row still stored as 7.
        u.modifySQL = QStringList{u"UPDATE korva.t_marca2 SET codigo = :CODIGO, nome = :NOME WHERE codigo = :OLD_CODIGO"_s};
        u.insertSQL = QStringList{u"INSERT INTO korva.t_marca2 (codigo, nome) VALUES (:CODIGO, :NOME)"_s};
        u.deleteSQL = QStringList{u"DELETE FROM korva.t_marca2 WHERE codigo = :OLD_CODIGO"_s};
        query.setCachedUpdates(true);
        // This base holds only a pointer and has to be given the query. TF_EntryGrid5 has its
        // dataset as a member, so Browse5 has no such step.
        MainTable = &query;
        grid = new ui::DBGrid(this);
        grid->setDataSource(&source);
        // Title clicks reach the base's sorting only through this handler. Browse5 sets none, and
        // its test calls CliqueTitulo directly.
        grid->onTitleClick = [this](int c) { OnCliqueTitulo(grid, c); };
        mainLayout()->addWidget(grid);
        detail = new Detail2(this);
        detail->bind(&source);
    }
    void B_NovoClick(QObject*) override { detail->NovoRegistro(query); }
    // The base handler runs first, then the detail opens on the query's current row. A caller
    // therefore has to locate the wanted row before the click.
    void B_AlteraClick(QObject* s) override
    {
        TF_EntryGrid2::B_AlteraClick(s);
        detail->AlteraRegistro(query);
    }
    void B_ExcluiClick(QObject* s) override
    {
        TF_EntryGrid2::B_ExcluiClick(s);
        detail->ExcluiRegistro(query);
    }
    db::Query query;
    // Declared after query because members are built in this order and the source takes the
    // query's address. Destruction runs in reverse, so the source goes before the query.
    ui::DataSource source{&query};
    ui::DBGrid* grid;
    Detail2* detail;
};

// The counterpart of Browse2 on the other base, which brings its own dataset, update statements
// and data source. Only the grid and the detail are added here.
class Browse5 : public korva::TF_EntryGrid5 {
public:
    Browse5()
    {
        MainTable.setSql(u"SELECT codigo, nome FROM korva.t_marca2 ORDER BY codigo"_s);
        UPD_MainTable.modifySQL = QStringList{u"UPDATE korva.t_marca2 SET codigo = :CODIGO, nome = :NOME WHERE codigo = :OLD_CODIGO"_s};
        UPD_MainTable.insertSQL = QStringList{u"INSERT INTO korva.t_marca2 (codigo, nome) VALUES (:CODIGO, :NOME)"_s};
        UPD_MainTable.deleteSQL = QStringList{u"DELETE FROM korva.t_marca2 WHERE codigo = :OLD_CODIGO"_s};
        grid = new ui::DBGrid(this);
        grid->setDataSource(&DS_MainTable);
        mainLayout()->addWidget(grid);
        detail = new Detail<korva::TF_DetailGrid5>(this);
        detail->bind(&DS_MainTable);
    }
    void B_NovoClick(QObject*) override { detail->NovoRegistro(MainTable); }
    void B_AlteraClick(QObject* s) override
    {
        TF_EntryGrid5::B_AlteraClick(s);
        detail->AlteraRegistro(MainTable);
    }
    void B_ExcluiClick(QObject* s) override
    {
        TF_EntryGrid5::B_ExcluiClick(s);
        detail->ExcluiRegistro(MainTable, pergunta, retorno);
    }
    ui::DBGrid* grid;
    Detail<korva::TF_DetailGrid5>* detail;
    // Passed on to ExcluiRegistro. While pergunta is true the user is asked before a deletion;
    // with pergunta false and retorno set to Yes the row is deleted without a message.
    bool pergunta = true;
    int retorno = 0;
};

// The table is made once for the whole suite, while its rows are put back before each test, so
// tests may change them freely but not the table's structure.
class EntryGrid : public korva::test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        ownerExec(QString::fromUtf8(R"sql(
            CREATE TABLE korva.t_marca2 (codigo numeric PRIMARY KEY,
                                         nome varchar(30) NOT NULL CHECK (nome <> 'X'));
        )sql"));
    }

    // What is reset here outlives a single test. The language is a global choice that one test
    // switches to English, and set_config with false as its last argument keeps a value for the
    // whole database session, not just for the transaction.
    void SetUp() override
    {
        DbTest::SetUp();
        ui::Language::setActive(ui::Language::Portuguese);
        exec(u"DELETE FROM korva.t_marca2;"
             "INSERT INTO korva.t_marca2 VALUES (1, 'Friboi'), (2, 'Seara');"
             "SELECT set_config('korva.no_insert', '', false), set_config('korva.no_update', '', false),"
             " set_config('korva.no_delete', '', false)"_s);
    }

    // "1" takes a right away and "0" leaves it, so rights("0", "0", "1") forbids only deleting.
    // Call it before building the screen whose buttons are to be checked.
    void rights(const char* insert, const char* update, const char* del)
    {
        exec(u"SELECT set_config('korva.no_insert', '%1', false), set_config('korva.no_update', '%2', false),"
             " set_config('korva.no_delete', '%3', false)"_s.arg(QLatin1String(insert), QLatin1String(update),
                                                               QLatin1String(del)));
    }

    // Reads the table itself and not the screen's query, so a change that is only held in the
    // query does not show. The rows come as one string in key order, such as "1=Friboi,2=Seara".
    QString stored()
    {
        return scalar(u"SELECT string_agg(codigo || '=' || nome, ',' ORDER BY codigo) FROM korva.t_marca2"_s);
    }
};

// The state of a screen's buttons as one value, compared member by member. The expected rows in
// the tests are brace lists, so they depend on this order of members.
struct Buttons {
    bool novo, altera, exclui, print;
    QString alteraCaption;
    bool operator==(const Buttons&) const = default;
};

// Works for either screen and checks on the way that each menu item agrees with its button. It
// uses EXPECT because ASSERT cannot be used in a function that returns a value. The print item is
// left to the tests of Browse5.
template <typename S>
Buttons buttonsOf(S& s)
{
    EXPECT_EQ(s.Novo1->isEnabled(), s.B_Novo->isEnabled());
    EXPECT_EQ(s.Altera1->isEnabled(), s.B_Altera->isEnabled());
    EXPECT_EQ(s.Exclui1->isEnabled(), s.B_Exclui->isEnabled());
    return {s.B_Novo->isEnabled(), s.B_Altera->isEnabled(), s.B_Exclui->isEnabled(), s.B_Print->isEnabled(),
            s.B_Altera->text()};
}

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Buttons. A
// mismatch then reads like "1101 &Altera": new, change and print enabled, delete disabled.
void PrintTo(const Buttons& b, std::ostream* os)
{
    *os << b.novo << b.altera << b.exclui << b.print << " " << b.alteraCaption.toStdString();
}

// The bases differ in two ways. Without the update right Browse2 keeps the change button enabled
// but captions it "&Visualiza", while Browse5 keeps "&Altera"; and Browse2 shows with print
// disabled, while Browse5 enables it when there are rows.
TEST_F(EntryGrid, TheRightsSetTheButtonsOfBothBases)
{
    struct Row {
        const char *insert, *update, *del;
        Buttons grid2, grid5;
    };
    const Row rows[] = {
        {"", "", "", {true, true, true, false, u"&Altera"_s}, {true, true, true, true, u"&Altera"_s}},
        {"1", "0", "0", {false, true, true, false, u"&Altera"_s}, {false, true, true, true, u"&Altera"_s}},
        {"0", "1", "0", {true, true, true, false, u"&Visualiza"_s}, {true, true, true, true, u"&Altera"_s}},
        {"0", "0", "1", {true, true, false, false, u"&Altera"_s}, {true, true, false, true, u"&Altera"_s}},
        {"1", "1", "1", {false, true, false, false, u"&Visualiza"_s}, {false, true, false, true, u"&Altera"_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.insert) + "/" + row.update + "/" + row.del);
        // Set before the two screens are built, and new screens are made for each row, so no
        // button state carries over from the previous combination.
        rights(row.insert, row.update, row.del);
        Browse2 b2;
        b2.show();
        EXPECT_EQ(buttonsOf(b2), row.grid2);
        // Nothing here opens the query explicitly; showing the screen did.
        EXPECT_TRUE(b2.query.active());
        Browse5 b5;
        b5.show();
        EXPECT_EQ(buttonsOf(b5), row.grid5);
        EXPECT_EQ(b5.Imprime1->isEnabled(), b5.B_Print->isEnabled());
    }
}

// An empty result leaves only B_Novo; the first posted row brings the rest
// (delete only with the right).
TEST_F(EntryGrid, Grid5ButtonsFollowTheRows)
{
    for (const char* noDelete : {"0", "1"}) {
        SCOPED_TRACE(noDelete);
        exec(u"DELETE FROM korva.t_marca2"_s);
        rights("0", "0", noDelete);
        Browse5 b;
        b.show();
        EXPECT_EQ(buttonsOf(b), (Buttons{true, false, false, false, u"&Altera"_s}));
        EXPECT_FALSE(b.Imprime1->isEnabled());
        b.MainTable.insert();
        b.MainTable.fieldByName(u"codigo"_s).setAsInteger(5);
        b.MainTable.fieldByName(u"nome"_s).setAsString(u"Aurora"_s);
        // Posting alone has to refresh the buttons: there is no click and no second show between
        // this and the next check.
        b.MainTable.post();
        // For "0" the delete button is expected enabled, for "1" it stays disabled although there
        // is now a row to delete.
        EXPECT_EQ(buttonsOf(b), (Buttons{true, true, *noDelete == '0', true, u"&Altera"_s}));
        EXPECT_TRUE(b.Imprime1->isEnabled());
    }
}

TEST_F(EntryGrid, TheAuditLogWritesOnlyOnceABrowseScreenWasCreated)
{
    exec(u"DELETE FROM korva.log_korva; DELETE FROM korva.config_korva;"
         "INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"_s);
    for (bool grid5 : {false, true}) {
        SCOPED_TRACE(grid5);
        exec(u"DELETE FROM korva.log_korva"_s);
        // A global that building a screen leaves switched on, so it is cleared in each pass.
        // Otherwise the second pass, or a run after another test, would already log "antes".
        korva::LogAuditoriaLiberado = false;
        korva::GravaLogAuditoria(u"antes"_s, u"A"_s, u"F"_s);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.log_korva"_s), u"0"_s);
        // The cast gives both branches a common type, as neither screen's pointer converts to the
        // other's. The screen is never shown: creating it is enough to let the log write.
        std::unique_ptr<QWidget> screen(grid5 ? static_cast<QWidget*>(new Browse5) : new Browse2);
        korva::GravaLogAuditoria(u"depois"_s, u"A"_s, u"F"_s);
        EXPECT_EQ(scalar(u"SELECT string_agg(observacao, ',') FROM korva.log_korva"_s), u"depois"_s);
    }
}

// Three clicks on a lower-case column: ascending, descending, ascending; the
// screen's SQL (its own ORDER BY and parameter included) wrapped once.
TEST_F(EntryGrid, Grid2TitleClicksToggleTheOrderAndWrapTheSqlOnce)
{
    exec(u"INSERT INTO korva.t_marca2 VALUES (3, 'Aurora')"_s);
    Browse2 b;
    b.show();
    const QString base = b.query.sqlText();
    // Leaves out Friboi, whose codigo is 1. If a click lost the value and went back to 0, that
    // name would turn up in the lists below.
    b.query.paramByName(u"minimo"_s).setAsInteger(2);
    struct Click {
        int column;
        const char16_t* order;
        QStringList names;
    };
    // The clicks build on one another. The second and third turn the direction round on the same
    // column; the fourth goes to another column and starts ascending again, giving codigo 2
    // (Seara) before 3 (Aurora).
    const Click clicks[] = {
        {1, u"ORDER BY \"nome\" ASC /* ORDER ASC */", {u"Aurora"_s, u"Seara"_s}},
        {1, u"ORDER BY \"nome\" DESC /* ORDER DESC */", {u"Seara"_s, u"Aurora"_s}},
        {1, u"ORDER BY \"nome\" ASC /* ORDER ASC */", {u"Aurora"_s, u"Seara"_s}},
        {0, u"ORDER BY \"codigo\" ASC /* ORDER ASC */", {u"Seara"_s, u"Aurora"_s}},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(QString::fromUtf16(c.order).toStdString());
        b.grid->onTitleClick(c.column);
        ASSERT_TRUE(b.query.active());
        // There are three lines after each click: the wrapped text, the marker and the order.
        // Later clicks replace the last line and do not wrap the already wrapped text again.
        EXPECT_EQ(b.query.sql(), (QStringList{u"SELECT * FROM ("_s + base + u") X"_s, u"/* Clausula ORDER BY */"_s,
                                              QString::fromUtf16(c.order)}));
        QStringList names;
        for (b.query.first(); !b.query.eof(); b.query.next())
            names.append(b.query.fieldByName(u"nome"_s).asString());
        EXPECT_EQ(names, c.names) << "the parameter kept its value";
        // The remembered order is the quoted column alone, without the direction.
        EXPECT_EQ(b.ULTIMO_ORDER_BY_Filtro, c.column ? u"\"nome\""_s : u"\"codigo\""_s);
    }

    // Called directly, this writes the order with neither direction nor trailing comment, and it
    // too leaves the existing wrap as it is.
    korva::TF_EntryGrid2::OrdenaGridColuna(b.grid, 1);
    EXPECT_EQ(b.query.sql().last(), u"ORDER BY \"nome\""_s);
    EXPECT_EQ(b.query.sql().first(), u"SELECT * FROM ("_s + base + u") X"_s);
}

// Grid5 adds the WHERE marker only when the SQL has none anywhere; the edit
// base does as the consultation base (when there is no ORDER BY marker).
TEST_F(EntryGrid, Grid5TitleClickAddsTheWhereMarkerOnlyWhenThereIsNone)
{
    struct Row {
        bool detail;
        QStringList sql;
        QStringList after;
    };
    const QString select = u"SELECT codigo, nome FROM korva.t_marca2"_s;
    const QString where = u"/* Clausula WHERE */"_s, order = u"/* Clausula ORDER BY */"_s;
    // In the third row the order line after the marker is replaced, not added to. In the last row
    // the detail's base puts in a WHERE marker although one is present, so two stand in a row.
    const Row rows[] = {
        {false, {select, where}, {select, where, order, u"ORDER BY \"nome\""_s}},
        {false, {select}, {select, where, order, u"ORDER BY \"nome\""_s}},
        {false, {select, where, order, u"ORDER BY codigo"_s}, {select, where, order, u"ORDER BY \"nome\""_s}},
        {true, {select, where}, {select, where, where, order, u"ORDER BY \"nome\""_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sql.join(u" | "_s).toStdString());
        Browse5 b;
        // Replaces the constructor's SQL before the show, which opens the query with it.
        b.MainTable.setSql(row.sql);
        b.show();
        row.detail ? b.detail->CliqueTitulo(b.grid, 1) : b.CliqueTitulo(b.grid, 1);
        EXPECT_EQ(b.MainTable.sql(), row.after);
        EXPECT_TRUE(b.MainTable.active());
        EXPECT_EQ(b.MainTable.fieldByName(u"nome"_s).asString(), u"Friboi"_s);
    }
}

// The criteria go to the dialog's table and come back as copies, by field
// position; the target's earlier rows are gone.
TEST_F(EntryGrid, CopiaRegistrosReplacesTheTargetsRowsWithTheSources)
{
    Browse5 b;
    b.show();
    db::MemTable dialog;
    // The copy goes by position, so these five definitions have to stand in the same order as the
    // fields of Q_Criterio_Filtro2; the names play no part.
    for (const char* name : {"conector", "campo", "operador", "valor1", "valor2"})
        dialog.addFieldDef(QString::fromLatin1(name).toUpper(), db::DataType::String, 40);
    dialog.createDataset();
    const QStringList rows[] = {{u""_s, u"NOME"_s, u"IGUAL"_s, u"O'Brien"_s, u""_s},
                                {u"E"_s, u"CODIGO"_s, u"ENTRE"_s, u"1"_s, u"5"_s}};
    for (const QStringList& r : rows) {
        dialog.append();
        for (int i = 0; i < 5; ++i)
            dialog.field(i).setAsString(r[i]);
        dialog.post();
    }
    // An older row that the copy has to remove: if it were kept, the count below would be 3 and
    // not 2.
    b.Q_Criterio_Filtro2.append();
    b.Q_Criterio_Filtro2.field(1).setAsString(u"ANTIGO"_s);
    b.Q_Criterio_Filtro2.post();

    korva::TF_EntryGrid5::CopiaRegistros(dialog, b.Q_Criterio_Filtro2);

    // Has to be an ASSERT: the loop below uses the record number as an index into rows, and a
    // third record would read past its end.
    ASSERT_EQ(b.Q_Criterio_Filtro2.recordCount(), 2);
    int n = 0;
    for (b.Q_Criterio_Filtro2.first(); !b.Q_Criterio_Filtro2.eof(); b.Q_Criterio_Filtro2.next(), ++n)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(b.Q_Criterio_Filtro2.field(i).asString(), rows[n][i]) << n << "," << i;
    EXPECT_FALSE(b.Q_Criterio_Filtro2.updatesPending()) << "nothing of it is ever written";

    // Closing the screen drops the remembered criteria.
    b.close();
    EXPECT_FALSE(b.Q_Criterio_Filtro2.active());
}

// The row is read again by its key (with the base SQL's own parameter):
// nothing is written, nothing left cached, the modify statement untouched.
TEST_F(EntryGrid, AtualizaValueFieldsRereadsTheCurrentRow)
{
    Browse2 b;
    b.show();
    const QStringList modify = b.query.updateSql().modifySQL;
    ASSERT_TRUE(b.query.locate(u"codigo"_s, 2));
    // Changed behind the query's back, so its row still says "Seara" until it is read again.
    exec(u"UPDATE korva.t_marca2 SET nome = 'Seara Alimentos' WHERE codigo = 2"_s);

    // Upper case here and lower case in the later call: the column name is matched without regard
    // to case.
    b.AtualizaValueFields(u"CODIGO"_s);

    EXPECT_EQ(b.query.fieldByName(u"nome"_s).asString(), u"Seara Alimentos"_s);
    EXPECT_EQ(b.query.fieldByName(u"codigo"_s).asInteger(), 2);
    EXPECT_FALSE(b.query.updatesPending());
    EXPECT_EQ(b.query.state(), db::DatasetState::Browse);
    EXPECT_EQ(b.query.updateSql().modifySQL, modify);
    EXPECT_EQ(b.query.recordCount(), 2);

    // A key gone from the database leaves the row as it was.
    exec(u"DELETE FROM korva.t_marca2 WHERE codigo = 2"_s);
    // No row comes back for this key, which is neither an error nor a reason to clear the fields.
    b.AtualizaValueFields(u"codigo"_s);
    EXPECT_EQ(b.query.fieldByName(u"nome"_s).asString(), u"Seara Alimentos"_s);

    // A name that is no column of the query is refused before any SQL.
    EXPECT_ANY_THROW(b.AtualizaValueFields(u"codigo = 1 OR 1"_s));
}

// Print pressed on a screen that names no grid of its base: nothing happens,
// no error and no dialog. The older base leaves the button disabled, so the
// screen enables it, as the system's printing screens do when they show.
TEST_F(EntryGrid, PrintWithoutGridDoesNothing)
{
    class Printing2 : public Browse2 {
    public:
        void FormShow(QObject* s) override
        {
            // The base has to run first, because it leaves the print button disabled and would
            // undo the enabling.
            Browse2::FormShow(s);
            B_Print->setEnabled(true);
        }
    };
    korva::test::HandledErrors errors;
    ScriptedDialogs dialogs;
    Printing2 b2;
    Browse5 b5;
    UiDriver::activate(&b2);
    EXPECT_TRUE(UiDriver::pressButton(b2.B_Print)) << "no grid set: nothing happens";
    EXPECT_TRUE(b2.isVisible());
    UiDriver::activate(&b5);
    EXPECT_TRUE(UiDriver::pressButton(b5.B_Print));
    EXPECT_TRUE(b5.isVisible());
    EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join(u"; ").toStdString();
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// The whole cycle on a real table through the browse screen's buttons.
TEST_F(EntryGrid, Grid2BrowseWithItsDetailCreatesChangesAndDeletes)
{
    ScriptedDialogs dialogs;
    Browse2 b;
    b.show();
    Detail2* d = b.detail;
    // New through B_Novo: the override of Grava runs from the detail's
    // B_Novo and from its close question.
    dialogs.expectModal([&](QWidget*) {
        typeInto(d, d->E_Codigo, u"7"_s);
        typeInto(d, d->E_Nome, u"Minerva"_s);
        // Saves 7 and leaves the detail ready for another new record, so 8 can be typed without
        // going back to the browse screen.
        UiDriver::click(d->B_Novo);
        typeInto(d, d->E_Codigo, u"8"_s);
        typeInto(d, d->E_Nome, u"Marfrig"_s);
        UiDriver::click(d->B_Sair);
        return 0;
    });
    // Asked while the detail is still open, by its B_Sair, because 8 has been typed but not saved.
    // Yes saves it, which is the second counted call of Grava.
    dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::Yes);
    UiDriver::click(b.B_Novo);
    EXPECT_EQ(d->saves, 2);
    EXPECT_EQ(stored(), u"1=Friboi,2=Seara,7=Minerva,8=Marfrig"_s);

    // Change, answered No at the close: nothing written.
    ASSERT_TRUE(b.query.locate(u"codigo"_s, 1));
    dialogs.expectModal([&](QWidget*) {
        typeInto(d, d->E_Nome, u"JBS"_s);
        ui::setActiveControl(d, nullptr);
        UiDriver::click(d->B_Sair);
        return 0;
    });
    dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
    UiDriver::click(b.B_Altera);
    EXPECT_EQ(stored(), u"1=Friboi,2=Seara,7=Minerva,8=Marfrig"_s);

    // Delete: asked, Yes.
    ASSERT_TRUE(b.query.locate(u"codigo"_s, 7));
    dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
    UiDriver::click(b.B_Exclui);
    dialogs.verify();
    EXPECT_EQ(stored(), u"1=Friboi,2=Seara,8=Marfrig"_s);
}

TEST_F(EntryGrid, Grid5BrowseWithItsDetailCreatesChangesAndDeletesInEveryLanguage)
{
    // Set before the screen is built; the questions scripted below are in English accordingly.
    // SetUp goes back to Portuguese for the next test.
    ui::Language::setActive(ui::Language::English);
    ScriptedDialogs dialogs;
    Browse5 b;
    b.show();
    auto* d = b.detail;
    dialogs.expectModal([&](QWidget*) {
        typeInto(d, d->E_Codigo, u"7"_s);
        typeInto(d, d->E_Nome, u"Minerva"_s);
        // Saves without asking, so no message is scripted for this step, unlike leaving through
        // B_Sair with a change pending.
        UiDriver::click(d->B_Grava);
        return 0;
    });
    UiDriver::click(b.B_Novo);
    EXPECT_EQ(stored(), u"1=Friboi,2=Seara,7=Minerva"_s);

    ASSERT_TRUE(b.MainTable.locate(u"codigo"_s, 2));
    dialogs.expectModal([&](QWidget*) {
        typeInto(d, d->E_Nome, u"Seara Alimentos"_s);
        UiDriver::click(d->B_Sair);
        return 0;
    });
    dialogs.expectMessage(u"Do you save record?"_s, ui::Yes);
    UiDriver::click(b.B_Altera);
    EXPECT_EQ(stored(), u"1=Friboi,2=Seara Alimentos,7=Minerva"_s);

    ASSERT_TRUE(b.MainTable.locate(u"codigo"_s, 1));
    // Answered No, so row 1 has to be there still for the second deletion, which runs without a
    // question.
    dialogs.expectMessage(u"Do you delete record?"_s, ui::No);
    UiDriver::click(b.B_Exclui);
    EXPECT_EQ(stored(), u"1=Friboi,2=Seara Alimentos,7=Minerva"_s);
    b.pergunta = false;
    b.retorno = ui::Yes;
    UiDriver::click(b.B_Exclui);
    dialogs.verify();
    EXPECT_EQ(stored(), u"2=Seara Alimentos,7=Minerva"_s);
    // Of the three rows 1, 2 and 7 two are left, in the screen's own dataset as well as in the
    // table, without reopening it here.
    EXPECT_EQ(b.MainTable.recordCount(), 2);
}

} // namespace
