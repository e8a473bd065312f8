/*
 * Has the logged-in user repeat the password to confirm a release. Showing the form puts the
 * session's user into Usuario and the focus into Senha; leaving Senha filled, or pressing OK,
 * tries a second connection through Database_Login. Success fills the result fields and goes on to
 * the base class's OK, failure shows one message whatever the cause and returns to Senha.
 */
#include "forms/U_ExpedicaoLogin.h"

#include "core/U_KORVA.h"
#include "db/Session.h"
#include "forms/PainelLogin.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace korva {

TF_ExpedicaoLogin* F_ExpedicaoLogin = nullptr;

namespace {

const QString kCaptionExpedicaoLogin = QStringLiteral("Login");
const QString kSenhaNaoCombinaExpedicaoLogin = QStringLiteral("Senha e usuário não combinam !");

} // namespace

TF_ExpedicaoLogin::TF_ExpedicaoLogin(QWidget* parent) : TFilter(parent)
{
    setupUi();
}

TF_ExpedicaoLogin::~TF_ExpedicaoLogin()
{
    if (F_ExpedicaoLogin == this)
        F_ExpedicaoLogin = nullptr;
}

void TF_ExpedicaoLogin::setupUi()
{
    setObjectName(QStringLiteral("F_ExpedicaoLogin"));
    setWindowTitle(kCaptionExpedicaoLogin);

    auto* painel = new PainelLogin(this);
    Usuario = painel->Usuario;
    Senha = painel->Senha;
    mainLayout()->addWidget(painel);

    Usuario->onExit = [this](QObject* s) { UsuarioExit(s); };
    Senha->onExit = [this](QObject* s) { SenhaExit(s); };
    // One handler does for both edits, since Escape is the only key treated here.
    painel->onKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers Shift) { FormKeyDown(this, Key, Shift); };
}

void TF_ExpedicaoLogin::showEvent(QShowEvent* e)
{
    TFilter::showEvent(e);
    ui::guard([this] { FormShow(this); });
}

void TF_ExpedicaoLogin::FormShow(QObject* /*Sender*/)
{
    Usuario->setText(UsuarioBanco());
    // Not active yet: Senha is entered when the form activates.
    Senha->setFocus(Qt::OtherFocusReason);
    // Each show starts unconfirmed, so the success of an earlier show cannot pass for this one.
    Conectou = false;
}

void TF_ExpedicaoLogin::FormKeyDown(QObject* /*Sender*/, int& Key, Qt::KeyboardModifiers /*Shift*/)
{
    if (Key == Qt::Key_Escape) {
        // PainelLogin takes 0 as consumed, so the edit does not get the Escape as well.
        Key = 0;
        B_CancelaClick(B_Cancela);
    }
}

void TF_ExpedicaoLogin::UsuarioExit(QObject* /*Sender*/)
{
    Usuario->setText(Usuario->text().toUpper());
}

void TF_ExpedicaoLogin::SenhaExit(QObject* /*Sender*/)
{
    // Leaving Senha filled counts as pressing OK; left empty, it lets the focus move on without a
    // login attempt.
    if (!Senha->text().isEmpty())
        B_OKClick(B_OK);
}

void TF_ExpedicaoLogin::B_OKClick(QObject* Sender)
{
    // The session's own user confirms, whatever Usuario holds.
    bool ligado = false;
    try {
        ligado = Database_Login.ConectaNaSessao(UsuarioBanco(), Senha->text());
    } catch (...) {
    }
    if (ligado) {
        // The results are set before the base class's OK runs, so they are in place when the
        // dialog ends.
        Conectou = true;
        Current_User = UsuarioBanco();
        Codigo_User = CodigoUsuarioBanco();
        TFilter::B_OKClick(Sender);
        return;
    }
    Conectou = false;
    ui::Dialogs::instance().error(kSenhaNaoCombinaExpedicaoLogin);
    Current_User.clear();
    ui::setActiveControl(this, Senha);
}

void TF_ExpedicaoLogin::B_CancelaClick(QObject* Sender)
{
    TFilter::B_CancelaClick(Sender);
}

} // namespace korva
