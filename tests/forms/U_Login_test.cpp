/*
 * Checks the dialogs that prove a user's password, and the rights read from korva_rh.funcionario.
 * Two dialogs with differently named fields share the same cases through a table of functions,
 * while TF_ExpedicaoLogin, which proves the session's own user, has tests of its own. In the modal
 * tests the script and the expected messages are queued first, showModal then runs them, and the
 * result is read from the dialog's fields. The rights test opens no dialog and calls the methods
 * directly.
 */
#include "forms/U_ExpedicaoLogin.h"
#include "forms/U_Login_Confirmacao.h"
#include "forms/U_Verifica_Senha.h"

#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::ScriptedDialogs;
using test::UiDriver;

// An unknown user and a wrong password must give this same text, so the message does not tell
// which of the two was wrong.
const QString kSenhaNaoCombina = u"Senha e usuário não combinam !"_s;

// Sets PGPASSWORD while it lives: a typed password must never be filled in from it.
class PgPassword {
public:
    // An empty value leaves the environment as it is. The destructor removes the variable and does
    // not restore an earlier value, so it is unset for the process once the first object has died.
    explicit PgPassword(const QString& senha)
    {
        if (!senha.isEmpty())
            qputenv("PGPASSWORD", senha.toUtf8());
    }
    ~PgPassword() { qunsetenv("PGPASSWORD"); }
};

// The two dialogs that prove a typed user's password, seen alike.
struct DialogoLogin {
    const char* nome;
    // Returns a new dialog that the caller owns, so every case starts with clear fields.
    std::function<std::unique_ptr<TFilter>()> cria;
    // Reads the dialog's own result flag, which is spelled differently in the two classes.
    std::function<bool(TFilter*)> flag;
    std::function<ui::Edit*(TFilter*)> usuario;
    std::function<ui::Edit*(TFilter*)> senha;
    Qt::Key avanca; // the key that goes from Usuario to Senha
};

// Each row casts to its own class without a check, so its functions may be given only a dialog
// made by the cria of the same row.
const DialogoLogin kDialogos[] = {
    {"TF_Login_Confirmacao", [] { return std::unique_ptr<TFilter>(new TF_Login_Confirmacao); },
     [](TFilter* f) { return static_cast<TF_Login_Confirmacao*>(f)->conectou; },
     [](TFilter* f) { return static_cast<TF_Login_Confirmacao*>(f)->Usuario; },
     [](TFilter* f) { return static_cast<TF_Login_Confirmacao*>(f)->Senha; }, Qt::Key_Tab},
    {"TF_Verifica_Senha", [] { return std::unique_ptr<TFilter>(new TF_Verifica_Senha); },
     [](TFilter* f) { return static_cast<TF_Verifica_Senha*>(f)->Conectou; },
     [](TFilter* f) { return static_cast<TF_Verifica_Senha*>(f)->Usuario; },
     [](TFilter* f) { return static_cast<TF_Verifica_Senha*>(f)->Senha; }, Qt::Key_Return},
};

// Resets the rights table before each test and offers the keyboard entry shared by both dialogs of
// the table.
class LoginTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Emptied first, so that the row inserted next is the only one and its three rights are
        // all 0.
        exec(u"DELETE FROM korva_rh.funcionario"_s);
        // The second role has no right at all: the login proves the password only.
        exec(u"INSERT INTO korva_rh.funcionario VALUES ('KORVA_TESTE2', 0, 0, 0)"_s);
    }

    // Types the user and the password as a user would and confirms with Enter.
    static void digita(const DialogoLogin& d, TFilter* f, const QString& usuario, const QString& senha)
    {
        // Selecting the old text lets the typing replace it, which matters when the same dialog is
        // filled again after a refused attempt.
        ui::Edit* u = d.usuario(f);
        u->setFocus();
        u->selectAll();
        UiDriver::type(usuario, u);
        UiDriver::press(d.avanca, u);
        ui::Edit* s = d.senha(f);
        // Also tests the key of the table: Tab in one dialog and Return in the other must lead to
        // the password field.
        EXPECT_EQ(QApplication::focusWidget(), s);
        s->selectAll();
        UiDriver::type(senha, s);
        UiDriver::press(Qt::Key_Return, s);
    }
};

// Runs seven cases over both dialogs, 14 logins in all. A confirmed login closes the dialog by
// itself; a refused one leaves it open with the focus on the password and the flag still false.
TEST_F(LoginTest, SenhaProvadaPorSegundaConexao)
{
    struct Caso {
        const char* nome;
        QString usuario;
        QString senha;
        QString pgpassword; // PGPASSWORD while it runs
        bool confirma;
    };
    const QString u2 = test::testUser2();
    const QString p2 = test::testPassword2();
    // The case with changed letters upper-cases a password that is all lower case and lower-cases
    // any other, so "abc" is tried as "ABC" and "Abc" as "abc". In the last two cases libpq could
    // find the right password in PGPASSWORD, yet the login must fail because the typed one is
    // empty or wrong.
    const Caso casos[] = {
        {"senha certa, sem direito algum", u2, p2, {}, true},
        {"nome digitado em capitais", u2.toUpper(), p2, {}, true},
        {"senha errada", u2, p2 + u"x"_s, {}, false},
        {"senha com outra caixa", u2, p2.toLower() == p2 ? p2.toUpper() : p2.toLower(), {}, false},
        {"usuário desconhecido", u"ninguem"_s, p2, {}, false},
        {"senha vazia com PGPASSWORD certa", u2, {}, p2, false},
        {"senha errada com PGPASSWORD certa", u2, u"errada"_s, p2, false},
    };
    for (const DialogoLogin& d : kDialogos) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(d.nome) + ": " + c.nome);
            // Must live across showModal, since the login attempt happens inside it.
            PgPassword ambiente(c.pgpassword);
            std::unique_ptr<TFilter> f = d.cria();
            ScriptedDialogs dialogs;
            // flagAntesDoEsc starts as true so that a script that never ran cannot pass for a
            // refused login.
            bool aberto = false, focoNaSenha = false, flagAntesDoEsc = true;
            dialogs.expectModalDriven([&](QWidget*) {
                digita(d, f.get(), c.usuario, c.senha);
                // The state is taken before Esc is pressed, as closing the dialog would hide
                // whether the login had left it open.
                aberto = f->isVisible();
                focoNaSenha = QApplication::focusWidget() == d.senha(f.get());
                flagAntesDoEsc = d.flag(f.get());
                if (aberto)
                    UiDriver::press(Qt::Key_Escape, d.senha(f.get()));
                EXPECT_FALSE(f->isVisible());
            });
            // Queued after the dialog because the message appears while the dialog is already
            // being driven.
            if (!c.confirma)
                dialogs.expectMessage(kSenhaNaoCombina, ui::Ok, ui::MsgType::Error);
            const int resultado = ui::Dialogs::instance().showModal(f.get());
            dialogs.verify();

            EXPECT_EQ(resultado, QDialog::Rejected); // a TFilter reports through its fields
            EXPECT_EQ(d.flag(f.get()), c.confirma);
            EXPECT_EQ(aberto, !c.confirma);
            if (!c.confirma) {
                EXPECT_TRUE(focoNaSenha);
                EXPECT_FALSE(flagAntesDoEsc);
            }
            // Only this class is checked for current_user, which must be in capitals even when the
            // name was typed otherwise.
            if (c.confirma && std::string(d.nome) == "TF_Login_Confirmacao") {
                EXPECT_EQ(static_cast<TF_Login_Confirmacao*>(f.get())->current_user, u2.toUpper());
            }
        }
    }
}

// The passwords errada0, errada1 and errada2 are refused one after another. The third refusal
// neither closes the dialog nor confirms it; Esc does the closing and the flag stays false.
TEST_F(LoginTest, TresSenhasErradasEEscFechaSemConfirmar)
{
    for (const DialogoLogin& d : kDialogos) {
        SCOPED_TRACE(d.nome);
        std::unique_ptr<TFilter> f = d.cria();
        ScriptedDialogs dialogs;
        dialogs.expectModalDriven([&](QWidget*) {
            for (int i = 0; i < 3; ++i) {
                digita(d, f.get(), test::testUser2(), u"errada"_s + QString::number(i));
                EXPECT_TRUE(f->isVisible());
            }
            UiDriver::press(Qt::Key_Escape, QApplication::focusWidget());
        });
        // One message for each attempt; a missing or additional one would fail the test.
        for (int i = 0; i < 3; ++i)
            dialogs.expectMessage(kSenhaNaoCombina);
        ui::Dialogs::instance().showModal(f.get());
        dialogs.verify();
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(d.flag(f.get()));
    }
}

// The first column decides permiteClienteDevRomaneio. Usuario_Liberado reads the second column
// when encerra_item is true and the third when it is false, so the row "0, 1, 0" gives true and
// then false.
TEST_F(LoginTest, DireitosPorColunaEFalsoSemLinha)
{
    struct Caso {
        const char* nome;
        // A null pointer means that no row is inserted, which is a different case from a row whose
        // columns are NULL; both must deny the right.
        const char* linha; // values of KORVA_RH.FUNCIONARIO for the user, or none
        bool encerra_item;
        bool permite;
        bool liberado;
    };
    const Caso casos[] = {
        {"devolução permitida", "1, 0, 0", false, true, false},
        {"encerrar item", "0, 1, 0", true, false, true},
        {"encerrar item, lida a liberação", "0, 1, 0", false, false, false},
        {"liberar expedição", "0, 0, 1", false, false, true},
        {"liberar expedição, lido o encerrar", "0, 0, 1", true, false, false},
        {"sem linha", nullptr, false, false, false},
        {"valores nulos", "NULL, NULL, NULL", true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the previous case's row, so that the case without a row really finds none.
        exec(u"DELETE FROM korva_rh.funcionario WHERE username = 'SUPERVISOR'"_s);
        if (c.linha)
            exec(QStringLiteral("INSERT INTO korva_rh.funcionario VALUES ('SUPERVISOR', %1)").arg(QLatin1String(c.linha)));

        TF_Login_Confirmacao login;
        TF_Verifica_Senha verifica;
        // Set as a caller would, in small letters: the rights are read in capitals.
        login.Usuario->setText(u"supervisor"_s);
        verifica.Usuario->setText(u"supervisor"_s);
        verifica.encerra_item = c.encerra_item;
        EXPECT_EQ(login.permiteClienteDevRomaneio(), c.permite);
        EXPECT_EQ(verifica.Usuario_Liberado(), c.liberado);
    }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own with the same setup.
class ExpedicaoLoginTest : public LoginTest {};

// The password is checked against the session's user, whatever name is on the screen. With another
// name shown, the session password passes, while that other user's own password is refused.
TEST_F(ExpedicaoLoginTest, ProvaOUsuarioDaSessao)
{
    struct Caso {
        const char* nome;
        QString usuario; // what Usuario holds when OK is pressed
        QString senha;
        bool confirma;
    };
    const Caso casos[] = {
        {"senha do usuário da sessão", {}, test::testPassword(), true},
        {"outro nome na tela, senha da sessão", test::testUser2().toUpper(), test::testPassword(), true},
        {"outro usuário com a sua senha", test::testUser2().toUpper(), test::testPassword2(), false},
        {"senha errada", {}, u"errada"_s, false},
    };
    // The expected user code is read from the database, so the test depends on no fixed number.
    const int codigo = scalar(u"select korva.uid()"_s).toInt();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_ExpedicaoLogin f;
        ScriptedDialogs dialogs;
        QString usuarioMostrado;
        bool focoNaSenha = false, aberto = false;
        dialogs.expectModalDriven([&](QWidget*) {
            // Name and focus are noted before the script changes anything: the dialog must open
            // with the session's user filled in and the cursor on the password.
            usuarioMostrado = f.Usuario->text();
            focoNaSenha = QApplication::focusWidget() == f.Senha;
            // An empty name in the case means that the prefilled one is kept.
            if (!c.usuario.isEmpty())
                f.Usuario->setText(c.usuario);
            f.Senha->setText(c.senha);
            f.B_OK->click();
            aberto = f.isVisible();
            if (aberto)
                UiDriver::press(Qt::Key_Escape, f.Senha);
        });
        if (!c.confirma)
            dialogs.expectMessage(kSenhaNaoCombina, ui::Ok, ui::MsgType::Error);
        ui::Dialogs::instance().showModal(&f);
        dialogs.verify();

        EXPECT_EQ(usuarioMostrado, test::testUser().toUpper());
        EXPECT_TRUE(focoNaSenha);
        EXPECT_EQ(f.Conectou, c.confirma);
        EXPECT_EQ(aberto, !c.confirma);
        EXPECT_FALSE(f.isVisible());
        // After a success this is the session's user even when another name was on the screen;
        // after a refusal it stays empty.
        EXPECT_EQ(f.Current_User, c.confirma ? test::testUser().toUpper() : QString());
        if (c.confirma) {
            EXPECT_EQ(f.Codigo_User, codigo);
        }
    }
}

// Leaving the password field with text in it counts as an attempt, without OK or Enter. With an
// empty field, Tab just moves on to Usuario.
TEST_F(ExpedicaoLoginTest, SairDaSenhaComTextoTentaUmaVez)
{
    struct Caso {
        const char* nome;
        QString senha;
        int mensagens;
        bool confirma;
    };
    const Caso casos[] = {
        {"senha errada: uma tentativa, o foco volta", u"errada"_s, 1, false},
        {"senha certa: fecha", test::testPassword(), 0, true},
        {"senha vazia: nenhuma tentativa", {}, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_ExpedicaoLogin f;
        ScriptedDialogs dialogs;
        QWidget* focoDepois = nullptr;
        dialogs.expectModalDriven([&](QWidget*) {
            UiDriver::type(c.senha, f.Senha);
            UiDriver::tab();
            focoDepois = QApplication::focusWidget();
            // The right password has already closed the dialog at this point, so Esc is sent only
            // when it is still open.
            if (f.isVisible())
                UiDriver::press(Qt::Key_Escape, QApplication::focusWidget());
        });
        for (int i = 0; i < c.mensagens; ++i)
            dialogs.expectMessage(kSenhaNaoCombina);
        ui::Dialogs::instance().showModal(&f);
        dialogs.verify();

        // The exact count matters: returning the focus to the password after a refusal must not
        // start a second attempt.
        EXPECT_EQ(dialogs.messages().size(), c.mensagens);
        EXPECT_EQ(f.Conectou, c.confirma);
        if (c.mensagens > 0) {
            EXPECT_EQ(focoDepois, f.Senha);
        }
        // This is the empty password case. After a success the dialog is closed, so its focus is
        // not checked.
        if (!c.confirma && c.mensagens == 0) {
            EXPECT_EQ(focoDepois, f.Usuario);
        }
    }
}

} // namespace
} // namespace korva
