/*
 * Asks for a user name and password and, on OK, tries the login through Database_Login, which gets
 * the opening of Query1 as a callback. Success sets Conectou and goes on to the base's OK; failure
 * shows a message and puts the focus back on the password. Usuario_Liberado then reads the user's
 * right on Query1's session, so it belongs after a successful login. Enter moves from the user to
 * the password and then confirms; Escape cancels from either edit.
 */
#include "forms/U_Verifica_Senha.h"

#include "core/U_KORVA.h"
#include "db/Query.h"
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

TF_Verifica_Senha* F_Verifica_Senha = nullptr;

namespace {

const QString kCaptionSenha = QStringLiteral("Login");
const QString kSenhaNaoCombinaSenha = QStringLiteral("Senha e usuário não combinam !");

const QString kSqlQuery1Senha = QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL");
const QString kSqlEncerrarItem = QStringLiteral(R"sql(SELECT /*PRG #4760*/ ENCERRAR_ITEM_EXPEDICAO
  FROM KORVA_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO)sql");
const QString kSqlLiberarExpedicao = QStringLiteral(R"sql(SELECT /*PRG #4760*/ LIBERAR_EXPEDICAO
  FROM KORVA_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO)sql");

} // namespace

TF_Verifica_Senha::TF_Verifica_Senha(QWidget* parent) : TFilter(parent)
{
    setupUi();
    FormCreate(this);
}

TF_Verifica_Senha::~TF_Verifica_Senha()
{
    // Another instance's destruction must not clear the global, so it is reset only when it points
    // here.
    if (F_Verifica_Senha == this)
        F_Verifica_Senha = nullptr;
}

void TF_Verifica_Senha::setupUi()
{
    setObjectName(QStringLiteral("F_Verifica_Senha"));
    setWindowTitle(kCaptionSenha);
    // The edits' own keys do the work here, not the form's Enter rule.
    setKeyPreview(false);

    auto* painel = new PainelLogin(this);
    Usuario = painel->Usuario;
    Senha = painel->Senha;
    mainLayout()->addWidget(painel);

    Query1 = new db::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setSql(kSqlQuery1Senha);

    Usuario->onExit = [this](QObject* s) { UsuarioExit(s); };
    // The panel has one key callback for its edits, so the sender picks the handler; anything but
    // Usuario is treated as the password edit.
    painel->onKeyDown = [this](QObject* s, int& Key, Qt::KeyboardModifiers Shift) {
        if (s == Usuario)
            UsuarioKeyDown(s, Key, Shift);
        else
            SenhaKeyDown(s, Key, Shift);
    };
}

void TF_Verifica_Senha::showEvent(QShowEvent* e)
{
    TFilter::showEvent(e);
    ui::guard([this] { FormShow(this); });
}

void TF_Verifica_Senha::FormCreate(QObject* /*Sender*/)
{
    encerra_item = false;
}

void TF_Verifica_Senha::FormShow(QObject* /*Sender*/)
{
    // Every show starts again from the name UsuarioBanco gives and with no login, so a Conectou
    // left by an earlier use can't count.
    Usuario->setText(UsuarioBanco());
    Conectou = false;
}

void TF_Verifica_Senha::UsuarioExit(QObject* /*Sender*/)
{
    Usuario->setText(Usuario->text().toUpper());
}

void TF_Verifica_Senha::UsuarioKeyDown(QObject* /*Sender*/, int& Key, Qt::KeyboardModifiers /*Shift*/)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        ui::setActiveControl(this, Senha);
    } else if (Key == Qt::Key_Escape) {
        Key = 0;
        B_CancelaClick(B_Cancela);
    }
}

void TF_Verifica_Senha::SenhaKeyDown(QObject* /*Sender*/, int& Key, Qt::KeyboardModifiers /*Shift*/)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        B_OKClick(B_OK);
    } else if (Key == Qt::Key_Escape) {
        Key = 0;
        B_CancelaClick(B_Cancela);
    }
}

void TF_Verifica_Senha::B_OKClick(QObject* Sender)
{
    const bool ligado = Database_Login.ConectaNaSessao(Usuario->text(), Senha->text(), [this] { Query1->open(); });
    if (ligado) {
        Conectou = true;
        TFilter::B_OKClick(Sender);
        return;
    }
    Conectou = false;
    ui::Dialogs::instance().error(kSenhaNaoCombinaSenha);
    ui::setActiveControl(this, Senha);
}

void TF_Verifica_Senha::B_CancelaClick(QObject* Sender)
{
    TFilter::B_CancelaClick(Sender);
}

bool TF_Verifica_Senha::Usuario_Liberado()
{
    db::Query q(nullptr, Query1->session());
    // Set encerra_item before the call; FormCreate leaves it false, which selects the release
    // right.
    q.setSql(encerra_item ? kSqlEncerrarItem : kSqlLiberarExpedicao);
    // Upper-cased here too, so the match doesn't depend on UsuarioExit having run.
    q.paramByName(QStringLiteral("USUARIO")).setAsString(Usuario->text().toUpper());
    q.open();
    // A user without a row gets false, and so does a flag other than 1: a 0 gives false, a 1 gives
    // true.
    return !q.isEmpty() && q.field(0).asInteger() == 1;
}

} // namespace korva
