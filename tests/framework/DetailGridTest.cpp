/*
 * Runs the two detail screens against a real database table and checks what saving, closing,
 * deleting and read-only opening do to the rows, the pending updates and the transaction. The
 * fixture holds one query with cached updates; Grupo binds a screen's edits and grid to it. A test
 * registers its modal callbacks and expected questions first and then calls NovoRegistro,
 * AlteraRegistro, ConsultaRegistro or ExcluiRegistro. The callback types and clicks while the
 * screen is shown, and the checks after the call look at the table itself. Most tests run the same
 * steps on both screens.
 */
#include "Controles.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/FocusTracker.h"
#include "ui/Language.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QLayout>
#include <QMenu>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace ui = korva::ui;
namespace db = korva::db;

namespace {

using korva::test::HandledErrors;

// A button class derived from the tool-bar button: read-only mode leaves it.
class OwnButton : public ui::SpeedButton {
public:
    using ui::SpeedButton::SpeedButton;
};

// An edit screen as the system's derive: two bound edits, a sub-grid, a
// button of a subclass; it counts its saves and its exit handler.
template <typename Base>
class Grupo : public Base {
public:
    // Keeps only a pointer to the query, so the query must outlive the screen. E_Nome's exit
    // handler counts its runs, which lets a test see whether a save fires it once or twice.
    explicit Grupo(db::Query& table) : source(&table)
    {
        E_Codigo = new ui::DBEdit(this);
        E_Codigo->setObjectName(u"E_Codigo"_s);
        E_Codigo->setDataSource(&source);
        E_Codigo->setDataField(u"codigo"_s);
        E_Nome = new ui::DBEdit(this);
        E_Nome->setObjectName(u"E_Nome"_s);
        E_Nome->setDataSource(&source);
        E_Nome->setDataField(u"nome"_s);
        E_Nome->onExit = [this](QObject*) { ++exits; };
        SubGrid = new ui::DBGrid(this);
        SubGrid->setDataSource(&source);
        Extra = new OwnButton(u"Extra"_s, this);
        for (QWidget* w : std::initializer_list<QWidget*>{E_Codigo, E_Nome, SubGrid, Extra})
            this->mainLayout()->addWidget(w);
        this->FirstTabField = E_Codigo;
    }

    ui::DataSource source;
    ui::DBEdit* E_Codigo;
    ui::DBEdit* E_Nome;
    ui::DBGrid* SubGrid;
    OwnButton* Extra;
    int exits = 0;
    int saves = 0;
};

// Counts before calling the base, so a save that fails is counted too. The override also proves
// that the screen reaches Grava by virtual call.
class Grupo2 : public Grupo<korva::TF_DetailGrid2> {
public:
    using Grupo::Grupo;
    void Grava() override
    {
        ++saves;
        TF_DetailGrid2::Grava();
    }
};

// Has no Grava override, so its saves counter stays 0.
class Grupo5 : public Grupo<korva::TF_DetailGrid5> {
public:
    using Grupo::Grupo;
};

// Types text into a bound edit as the user does (the edit keeps the focus).
using korva::test::typeInto;

class DetailGrid : public korva::test::DbTest {
protected:
    // The tables are made once for the whole suite and emptied before each test. The CHECK on nome
    // gives the tests a value, 'X', that the edit accepts and the database refuses.
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        ownerExec(QString::fromUtf8(R"sql(
            CREATE TABLE korva.t_grupo (codigo numeric PRIMARY KEY,
                                        nome varchar(30) NOT NULL CHECK (nome <> 'X'));
            CREATE TABLE korva.t_marca (texto varchar(30));
        )sql"));
    }

    // The three settings are made with is_local false, so they last for the whole session and not
    // just one transaction. A test that takes a right away would pass that on to the next one if
    // they were not reset here.
    void SetUp() override
    {
        DbTest::SetUp();
        ui::Language::setActive(ui::Language::Portuguese);
        exec(u"DELETE FROM korva.t_grupo; DELETE FROM korva.t_marca;"
             "INSERT INTO korva.t_grupo VALUES (1, 'Bovinos'), (2, 'Suinos');"
             "SELECT set_config('korva.no_insert', '', false), set_config('korva.no_update', '', false),"
             " set_config('korva.no_delete', '', false)"_s);
        q.setSql(u"SELECT codigo, nome FROM korva.t_grupo ORDER BY codigo"_s);
        db::UpdateSql& u = q.updateSql();
        // The new key and the key to search by are separate parameters, so an update that changes
        // codigo can still find the stored row.
        u.modifySQL = QStringList{u"UPDATE korva.t_grupo SET codigo = :CODIGO, nome = :NOME WHERE codigo = :OLD_CODIGO"_s};
        u.insertSQL = QStringList{u"INSERT INTO korva.t_grupo (codigo, nome) VALUES (:CODIGO, :NOME)"_s};
        u.deleteSQL = QStringList{u"DELETE FROM korva.t_grupo WHERE codigo = :OLD_CODIGO"_s};
        // With cached updates a post changes only the query's own copy; the table changes when a
        // save applies the cache. This is why the tests check updatesPending and the table
        // separately.
        q.setCachedUpdates(true);
        q.open();
    }

    void TearDown() override
    {
        q.close();
        DbTest::TearDown();
    }

    // Flattens the table into one line, such as "1=Bovinos,2=Suinos". codigo is numeric, so 10
    // sorts after 2.
    QString stored() { return scalar(u"SELECT string_agg(codigo || '=' || nome, ',' ORDER BY codigo) FROM korva.t_grupo"_s); }
    // What another connection sees: committed rows only.
    QString committed()
    {
        // A new connection for each call, outside the session under test, so its uncommitted work
        // cannot show here.
        korva::test::ConnPtr c = database().connect();
        PGresult* r = PQexec(c.get(), "SELECT string_agg(codigo || '=' || nome, ',' ORDER BY codigo) FROM korva.t_grupo");
        const QString out = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return out;
    }

    db::Query q;
};

// New, a save through B_Novo, the close question: the override of Grava runs
// from B_NovoClick and from FormClose.
TEST_F(DetailGrid, Grid2NewRowsReachTheGravaOverrideFromB_NovoAndFromTheCloseQuestion)
{
    ScriptedDialogs dialogs;
    Grupo2 screen(q);
    // Only registered here; it runs inside NovoRegistro, when the screen is shown. By then the
    // insert has already been started.
    dialogs.expectModal([&](QWidget*) {
        EXPECT_EQ(q.state(), db::DatasetState::Insert);
        typeInto(&screen, screen.E_Codigo, u"10"_s);
        typeInto(&screen, screen.E_Nome, u"Aves"_s);
        UiDriver::click(screen.B_Novo);
        EXPECT_EQ(stored(), u"1=Bovinos,2=Suinos,10=Aves"_s) << "B_Novo saved the first row";
        EXPECT_EQ(q.state(), db::DatasetState::Insert) << "and inserted the next one";
        typeInto(&screen, screen.E_Codigo, u"11"_s);
        typeInto(&screen, screen.E_Nome, u"Ovinos"_s);
        UiDriver::click(screen.B_Sair);
        return 0;
    });
    // The question comes up during the modal callback, at the click on B_Sair, but has to be
    // registered before NovoRegistro starts.
    dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::Yes, ui::MsgType::Confirmation);

    screen.NovoRegistro(q);

    dialogs.verify();
    // One save comes from the click on B_Novo, the other from the Yes to the close question.
    EXPECT_EQ(screen.saves, 2);
    EXPECT_EQ(stored(), u"1=Bovinos,2=Suinos,10=Aves,11=Ovinos"_s);
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.state(), db::DatasetState::Browse);
}

// The close question on a changed row, in each base and language.
TEST_F(DetailGrid, TheCloseQuestionSavesDropsOrKeepsTheScreenOpen)
{
    struct Row {
        bool grid5;
        int language;
        const char16_t* question;
        int answer;
        const char16_t* after; // table contents once the screen closed
    };
    // The TF_DetailGrid2 rows expect the Portuguese question in all three languages, while
    // TF_DetailGrid5 follows the active one. The Cancel rows end with the old name because their
    // second question is answered No.
    const Row rows[] = {
        {false, ui::Language::Portuguese, u"Dados alterados. Deseja gravar o registro?", ui::Yes, u"1=Bois,2=Suinos"},
        {false, ui::Language::English, u"Dados alterados. Deseja gravar o registro?", ui::No, u"1=Bovinos,2=Suinos"},
        {false, ui::Language::Spanish, u"Dados alterados. Deseja gravar o registro?", ui::Cancel, u"1=Bovinos,2=Suinos"},
        {true, ui::Language::Portuguese, u"Dados alterados. Deseja gravar o registro?", ui::Yes, u"1=Bois,2=Suinos"},
        {true, ui::Language::Spanish, u"Desea gravar el registro?", ui::No, u"1=Bovinos,2=Suinos"},
        {true, ui::Language::English, u"Do you save record?", ui::Cancel, u"1=Bovinos,2=Suinos"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.question).toStdString() + " " + std::to_string(row.answer));
        ui::Language::setActive(row.language);
        // An earlier row answered with Yes has stored 'Bois', so the name is put back and the
        // query reopened to read it again.
        exec(u"UPDATE korva.t_grupo SET nome = 'Bovinos' WHERE codigo = 1"_s);
        q.close();
        q.open();
        ScriptedDialogs dialogs;
        // Only one of the two is filled. AlteraRegistro is called through it, while the driver
        // uses the plain pointers taken from the concrete screen.
        std::unique_ptr<korva::TF_DetailGrid2> s2;
        std::unique_ptr<korva::TF_DetailGrid5> s5;
        QWidget* screen;
        ui::SpeedButton* sair;
        ui::DBEdit* nome;
        if (row.grid5) {
            auto* g = new Grupo5(q);
            s5.reset(g);
            screen = g, sair = g->B_Sair, nome = g->E_Nome;
        } else {
            auto* g = new Grupo2(q);
            s2.reset(g);
            screen = g, sair = g->B_Sair, nome = g->E_Nome;
        }
        q.first();
        dialogs.expectModal([&](QWidget*) {
            // Grid5 asks also while the typed text has not left the edit.
            typeInto(screen, nome, u"Bois"_s);
            // For Grid2 the focus is dropped first, so the typed text leaves the edit before the
            // close question is due.
            if (!row.grid5) {
                EXPECT_TRUE(ui::setActiveControl(screen, nullptr));
            }
            UiDriver::click(sair);
            EXPECT_EQ(screen->isVisible(), row.answer == ui::Cancel);
            // After Cancel the screen is still open, so a second click closes it with the No
            // registered below.
            if (row.answer == ui::Cancel)
                UiDriver::click(sair);
            return 0;
        });
        dialogs.expectMessage(QString::fromUtf16(row.question), row.answer);
        if (row.answer == ui::Cancel)
            dialogs.expectMessage(QString::fromUtf16(row.question), ui::No);

        row.grid5 ? s5->AlteraRegistro(q) : s2->AlteraRegistro(q);

        dialogs.verify();
        EXPECT_EQ(stored(), QString::fromUtf16(row.after));
        EXPECT_FALSE(q.updatesPending()) << "No drops every pending update";
        EXPECT_EQ(q.state(), db::DatasetState::Browse);
    }
}

// A constraint refuses the first save: rolled back, the row back in edit with
// its changes cached, the screen open; the corrected save writes the row once.
TEST_F(DetailGrid, AFailedSaveKeepsTheRowForASecondSave)
{
    for (bool grid5 : {false, true}) {
        SCOPED_TRACE(grid5 ? "TF_DetailGrid5" : "TF_DetailGrid2");
        // The first pass stores row 20 for good, and the second would otherwise hit the primary
        // key instead of the CHECK.
        exec(u"DELETE FROM korva.t_grupo WHERE codigo = 20"_s);
        q.close();
        q.open();
        HandledErrors errors;
        ScriptedDialogs dialogs;
        std::unique_ptr<QWidget> owner;
        // Binds the concrete screen while its type is known, since owner keeps it only as a
        // QWidget. The pointer g is captured by value because it goes out of scope before the
        // call.
        std::function<void()> novo;
        ui::DBEdit *codigo, *nome;
        ui::SpeedButton *grava, *bNovo;
        if (grid5) {
            auto* g = new Grupo5(q);
            owner.reset(g);
            codigo = g->E_Codigo, nome = g->E_Nome, grava = g->B_Grava, bNovo = g->B_Novo;
            novo = [&, g] { g->NovoRegistro(q); };
        } else {
            auto* g = new Grupo2(q);
            owner.reset(g);
            codigo = g->E_Codigo, nome = g->E_Nome, grava = g->B_Grava, bNovo = g->B_Novo;
            novo = [&, g] { g->NovoRegistro(q); };
        }
        QWidget* screen = owner.get();
        dialogs.expectModal([&](QWidget*) {
            typeInto(screen, codigo, u"20"_s);
            // The name the table's CHECK refuses, so the error comes from the database while the
            // save is being applied.
            typeInto(screen, nome, u"X"_s);
            // B_Novo on a row that fails: no new row, the failed one in edit.
            UiDriver::click(bNovo);
            // Two stored rows plus the failed one. A fourth would mean that B_Novo went on to
            // insert after the error.
            EXPECT_EQ(q.recordCount(), 3);
            EXPECT_EQ(q.fieldByName(u"codigo"_s).asInteger(), 20);
            EXPECT_EQ(errors.texts.size(), 1);
            EXPECT_TRUE(screen->isVisible());
            // The row was being inserted and comes back as an edit of the cached row; the next
            // save must still send it as an INSERT.
            EXPECT_EQ(q.state(), db::DatasetState::Edit);
            EXPECT_TRUE(q.updatesPending());
            EXPECT_FALSE(session().inTransaction());
            EXPECT_EQ(stored(), u"1=Bovinos,2=Suinos"_s);
            // Only the name is corrected; codigo 20 has to come from the changes kept in the
            // cache.
            typeInto(screen, nome, u"Caprinos"_s);
            UiDriver::click(grava);
            EXPECT_FALSE(screen->isVisible());
            return 0;
        });
        novo();
        dialogs.verify();
        // Still the one error from the first attempt, so the second save raised none.
        EXPECT_EQ(errors.texts.size(), 1);
        EXPECT_EQ(stored(), u"1=Bovinos,2=Suinos,20=Caprinos"_s);
        EXPECT_FALSE(q.updatesPending());
    }
}

// A save inside the caller's open transaction commits that transaction too.
TEST_F(DetailGrid, ASaveCommitsTheCallersOpenTransaction)
{
    for (bool grid5 : {false, true}) {
        SCOPED_TRACE(grid5 ? "TF_DetailGrid5" : "TF_DetailGrid2");
        exec(u"DELETE FROM korva.t_marca; UPDATE korva.t_grupo SET nome = 'Bovinos' WHERE codigo = 1"_s);
        q.close();
        q.open();
        ScriptedDialogs dialogs;
        Grupo2 s2(q);
        Grupo5 s5(q);
        // A generic lambda, because the two screens are unrelated types that merely offer the same
        // member names.
        auto run = [&](auto& screen) {
            // Opened by the caller before the screen appears. The row in t_marca belongs to this
            // transaction and serves as a marker for what happens to it.
            session().startTransaction();
            exec(u"INSERT INTO korva.t_marca VALUES ('antes')"_s);
            q.first();
            dialogs.expectModal([&](QWidget*) {
                typeInto(&screen, screen.E_Nome, u"Bois"_s);
                UiDriver::click(screen.B_Grava);
                return 0;
            });
            screen.AlteraRegistro(q);
        };
        grid5 ? run(s5) : run(s2);

        dialogs.verify();
        EXPECT_FALSE(session().inTransaction());
        EXPECT_EQ(committed(), u"1=Bois,2=Suinos"_s);
        // Read through a second connection, where the marker can be seen only if it was committed.
        korva::test::ConnPtr other = database().connect();
        PGresult* r = PQexec(other.get(), "SELECT count(*) FROM korva.t_marca");
        EXPECT_STREQ(PQgetvalue(r, 0, 0), "1") << "the caller's own statement was committed with the save";
        PQclear(r);
    }
}

// B_Grava posts the text still in the edit and runs its exit handler once.
TEST_F(DetailGrid, SavingRunsTheFocusedEditsExitHandlerOnce)
{
    for (bool grid5 : {false, true}) {
        SCOPED_TRACE(grid5 ? "TF_DetailGrid5" : "TF_DetailGrid2");
        exec(u"UPDATE korva.t_grupo SET nome = 'Bovinos' WHERE codigo = 1"_s);
        q.close();
        q.open();
        ScriptedDialogs dialogs;
        Grupo2 s2(q);
        Grupo5 s5(q);
        auto run = [&](auto& s) {
            // Counted twice: right after the click, and again once AlteraRegistro has returned, so
            // a second run while the screen closes would be caught as well.
            dialogs.expectModal([&](QWidget*) {
                typeInto(&s, s.E_Nome, u"Bois"_s);
                UiDriver::click(s.B_Grava);
                EXPECT_EQ(s.exits, 1);
                return 0;
            });
            q.first();
            s.AlteraRegistro(q);
            EXPECT_EQ(s.exits, 1);
            EXPECT_TRUE(bool(s.E_Nome->onExit)) << "the handler was put back";
        };
        grid5 ? run(s5) : run(s2);
        dialogs.verify();
        EXPECT_EQ(stored(), u"1=Bois,2=Suinos"_s);
    }
}

TEST_F(DetailGrid, DeleteAsksOrTakesTheCallersAnswer)
{
    struct Row {
        const char* name;
        bool grid5;
        int language;
        bool pergunta;
        int retorno;
        const char16_t* question; // nullptr: none asked
        int answer;
        const char16_t* after;
    };
    // With pergunta true the user is asked and retorno plays no part. With false nothing is asked
    // and retorno stands for the answer, so "grid5 mrNo" leaves both rows without any dialog. As
    // with saving, Grid2 asks in Portuguese even when English is active.
    const Row rows[] = {
        {"grid2 yes", false, ui::Language::English, true, 0, u"Deseja excluir registro?", ui::Yes, u"2=Suinos"},
        {"grid2 no", false, ui::Language::Portuguese, true, 0, u"Deseja excluir registro?", ui::No, u"1=Bovinos,2=Suinos"},
        {"grid5 asked", true, ui::Language::Portuguese, true, 0, u"Deseja excluir registro?", ui::Yes, u"2=Suinos"},
        {"grid5 asked es", true, ui::Language::Spanish, true, 0, u"Desea borrar el registro?", ui::No, u"1=Bovinos,2=Suinos"},
        {"grid5 asked en", true, ui::Language::English, true, 0, u"Do you delete record?", ui::Yes, u"2=Suinos"},
        {"grid5 mrYes", true, ui::Language::Portuguese, false, ui::Yes, nullptr, 0, u"2=Suinos"},
        {"grid5 mrNo", true, ui::Language::Portuguese, false, ui::No, nullptr, 0, u"1=Bovinos,2=Suinos"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        exec(u"DELETE FROM korva.t_grupo; INSERT INTO korva.t_grupo VALUES (1, 'Bovinos'), (2, 'Suinos')"_s);
        q.close();
        q.open();
        ui::Language::setActive(row.language);
        ScriptedDialogs dialogs;
        if (row.question)
            dialogs.expectMessage(QString::fromUtf16(row.question), row.answer, ui::MsgType::Confirmation);
        q.first();
        if (row.grid5) {
            Grupo5 s(q);
            s.ExcluiRegistro(q, row.pergunta, row.retorno);
        } else {
            Grupo2 s(q);
            s.ExcluiRegistro(q);
        }
        dialogs.verify();
        EXPECT_EQ(stored(), QString::fromUtf16(row.after));
        EXPECT_FALSE(q.updatesPending());
        EXPECT_FALSE(session().inTransaction());
    }
}

// A delete the database refuses rolls back and drops the pending updates.
TEST_F(DetailGrid, AFailedDeleteRollsBackAndDropsThePendingUpdates)
{
    // The division by zero makes the statement itself fail in the database, which differs from a
    // delete that merely finds no row.
    q.updateSql().deleteSQL = QStringList{u"DELETE FROM korva.t_grupo WHERE codigo = 1 / 0"_s};
    Grupo5 s(q);
    q.first();
    // Called directly and not from an event handler, so the error reaches the caller instead of
    // the global exception handler.
    EXPECT_ANY_THROW(s.ExcluiRegistro(q, false, ui::Yes));
    EXPECT_FALSE(session().inTransaction());
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.recordCount(), 2) << "the row is back";
    EXPECT_EQ(stored(), u"1=Bovinos,2=Suinos"_s);
}

// The members' order is also the order of the digits that show prints, and the aggregate lists in
// the tests rely on it.
struct States {
    bool novo, grava, sair, novo1, grava1, sair1, gridReadOnly, extra, edit;
    bool operator==(const States&) const = default;
};

// An edit counts as usable only if it is enabled and not read-only, so locking it in either way
// would show.
template <typename S>
States statesOf(S& s)
{
    return {s.B_Novo->isEnabled(), s.B_Grava->isEnabled(), s.B_Sair->isEnabled(), s.Novo1->isEnabled(),
            s.Grava1->isEnabled(), s.Sair1->isEnabled(), s.SubGrid->readOnly(), s.Extra->isEnabled(),
            s.E_Nome->isEnabled() && !s.E_Nome->isReadOnly()};
}

// Gives one digit per state, so a failed comparison shows which control differs: before reads
// 111111011 and locked reads 001001111.
std::string show(const States& s)
{
    auto b = [](bool v) { return v ? '1' : '0'; };
    return {b(s.novo), b(s.grava), b(s.sair), b(s.novo1), b(s.grava1), b(s.sair1), b(s.gridReadOnly), b(s.extra),
            b(s.edit)};
}

// Without the update right: exactly the tool buttons and menu items but the
// exit ones are disabled, the DB grids read-only; closing asks nothing and
// leaves the query as it was. Two such openings, then a new row with the right
// given back, find every state as it was at first.
TEST_F(DetailGrid, WithoutTheUpdateRightTheScreenIsReadOnlyAndGivesEveryStateBack)
{
    const States before{true, true, true, true, true, true, false, true, true};
    // Extra stays enabled although it derives from the locked button class, so the lock goes by
    // exact class. The edit stays usable too, which is why the test can still type into it.
    const States locked{false, false, true, false, false, true, true, true, true};
    for (bool grid5 : {false, true}) {
        SCOPED_TRACE(grid5 ? "TF_DetailGrid5" : "TF_DetailGrid2");
        Grupo2 s2(q);
        Grupo5 s5(q);
        auto run = [&](auto& s) {
            ScriptedDialogs dialogs;
            exec(u"SELECT set_config('korva.no_update', '1', false)"_s);
            // The second opening checks that the saved states survive: if the locked states were
            // saved over the first ones, the comparison with before further down would fail.
            for (int i = 0; i < 2; ++i) {
                dialogs.expectModal([&](QWidget*) {
                    EXPECT_EQ(show(statesOf(s)), show(locked));
                    // The show handler is detached while the screen is read-only and must be
                    // attached again at the later normal opening.
                    EXPECT_FALSE(s.OnShowAssigned());
                    typeInto(&s, s.E_Nome, u"Bois"_s);
                    UiDriver::click(s.B_Sair);
                    EXPECT_FALSE(s.isVisible()) << "closing asks nothing";
                    return 0;
                });
                q.first();
                s.AlteraRegistro(q);
                EXPECT_TRUE(s.NO_Update);
                EXPECT_EQ(q.state(), db::DatasetState::Browse);
                EXPECT_FALSE(q.updatesPending());
                // The text typed in the locked screen was dropped without a question, from the
                // query's own copy as well.
                EXPECT_EQ(q.fieldByName(u"nome"_s).asString(), u"Bovinos"_s);
            }
            exec(u"SELECT set_config('korva.no_update', '0', false)"_s);
            dialogs.expectModal([&](QWidget*) {
                EXPECT_EQ(show(statesOf(s)), show(before));
                EXPECT_TRUE(s.OnShowAssigned());
                return 0;
            });
            s.NovoRegistro(q);
            dialogs.verify();
            // The new row was left untouched and nothing was saved, so opening the screen for it
            // alone writes nothing.
            EXPECT_EQ(stored(), u"1=Bovinos,2=Suinos"_s);
        };
        grid5 ? run(s5) : run(s2);
    }
}

// More controls of the locked classes than the old table had room for.
TEST_F(DetailGrid, ReadOnlyModeSavesEveryControlBeyondFiveHundredAndTwelve)
{
    Grupo5 s(q);
    std::vector<ui::SpeedButton*> buttons;
    for (int i = 0; i < 600; ++i)
        buttons.push_back(new ui::SpeedButton(u"b"_s, &s));
    // Disabled by hand before the lock. Giving back must restore this state and not simply enable
    // every button.
    buttons[599]->setEnabled(false);
    exec(u"SELECT set_config('korva.no_update', '1', false)"_s);
    ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget*) {
        // Index 550 lies past the first 512 controls, so it is reached only if the saved list
        // grows with the screen.
        EXPECT_FALSE(buttons[550]->isEnabled());
        return 0;
    });
    q.first();
    s.AlteraRegistro(q);
    // More than the 600 added here, since the screen's own buttons, menu items and grid are saved
    // too. The list is still filled after the screen has closed.
    EXPECT_GT(s.SavedObjectsCount(), 600);
    exec(u"SELECT set_config('korva.no_update', '0', false)"_s);
    // Opening again with the right given back is what must bring the states back; the two checks
    // at the end compare them.
    dialogs.expectModal([](QWidget*) { return 0; });
    s.NovoRegistro(q);
    dialogs.verify();
    EXPECT_TRUE(buttons[550]->isEnabled());
    EXPECT_FALSE(buttons[599]->isEnabled());
}

// ConsultaRegistro: Grid2 enables the four again, Grid5 gives back what was.
TEST_F(DetailGrid, ConsultaRegistroSwitchesSavingOffWhileShown)
{
    ScriptedDialogs dialogs;
    Grupo2 s2(q);
    Grupo5 s5(q);
    // Starting with Novo1 disabled tells the two ways apart: enabling everything turns it on,
    // restoring leaves it off.
    s2.Novo1->setEnabled(false);
    s5.Novo1->setEnabled(false);
    auto check = [&](auto& s) {
        dialogs.expectModal([&](QWidget*) {
            EXPECT_FALSE(s.B_Grava->isEnabled());
            EXPECT_FALSE(s.B_Novo->isEnabled());
            EXPECT_FALSE(s.Grava1->isEnabled());
            // The query is only browsed here, unlike NovoRegistro, which starts an insert.
            EXPECT_EQ(q.state(), db::DatasetState::Browse);
            return 0;
        });
        s.ConsultaRegistro(q);
    };
    check(s2);
    check(s5);
    dialogs.verify();
    EXPECT_TRUE(s2.Novo1->isEnabled());
    EXPECT_FALSE(s5.Novo1->isEnabled());
    // Shows that Grid5 did restore: B_Grava was enabled before, was off while shown, and is
    // enabled again.
    EXPECT_TRUE(s5.B_Grava->isEnabled());
}

} // namespace
