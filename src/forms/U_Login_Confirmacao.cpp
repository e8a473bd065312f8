/*
 * Lets another user authorise an action by logging in beside the module's session. OK hands the
 * typed name and password to Database_Login; on success conectou and current_user are set, and the
 * connection is kept after closing so that the caller can write through it. A cancelled or failed
 * login is disconnected when the form closes. The rights query uses the typed name but runs on the
 * module's side, not on the new connection.
 */
#include "forms/U_Login_Confirmacao.h"

#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "forms/PainelLogin.h"
#include "framework/FormKeyboard.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

namespace korva {

TF_Login_Confirmacao* F_Login_Confirmacao = nullptr;

namespace {

const QString kCaptionConfirmacao = QStringLiteral("Login");
const QString kCancel = QStringLiteral("Cancel");
const QString kSenhaNaoCombinaConfirmacao = QStringLiteral("Senha e usuário não combinam !");

const QString kSqlQuery1Confirmacao = QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL");
const QString kSqlPermiteClienteDevRomaneio = QStringLiteral(R"sql(SELECT PERMITE_CLIENTE_DEV_ROMANEIO
  FROM KORVA_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO)sql");

} // namespace

TF_Login_Confirmacao::TF_Login_Confirmacao(QWidget* parent) : TFilter(parent)
{
    setupUi();
}

TF_Login_Confirmacao::~TF_Login_Confirmacao()
{
    if (F_Login_Confirmacao == this)
        F_Login_Confirmacao = nullptr;
}

void TF_Login_Confirmacao::setupUi()
{
    setObjectName(QStringLiteral("F_Login_Confirmacao"));
    setWindowTitle(kCaptionConfirmacao);

    auto* painel = new PainelLogin(this);
    // The edits belong to the panel; these pointers are shortcuts to them and are not deleted
    // here.
    Usuario = painel->Usuario;
    Senha = painel->Senha;
    mainLayout()->addWidget(painel);

    Query1 = new db::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setSql(kSqlQuery1Confirmacao);

    PopupMenu1 = new QMenu(this);
    Cancel1 = PopupMenu1->addAction(kCancel);
    Cancel1->setObjectName(QStringLiteral("Cancel1"));
    // Escape is bound twice: as this shortcut, and in the key handlers of the two edits, which
    // consume it.
    Cancel1->setShortcut(QKeySequence(Qt::Key_Escape));
    FormKeyboard::setPopupMenu(this, PopupMenu1);
    ui::on(Cancel1, &QAction::triggered, this, [this] { B_CancelaClick(Cancel1); });

    Usuario->onExit = [this](QObject* s) { UsuarioExit(s); };
    // Each edit has its own handler because Enter confirms only in Senha; Escape cancels in both.
    painel->onKeyDown = [this](QObject* s, int& Key, Qt::KeyboardModifiers Shift) {
        if (s == Usuario)
            UsuarioKeyDown(s, Key, Shift);
        else
            SenhaKeyDown(s, Key, Shift);
    };
}

bool TF_Login_Confirmacao::event(QEvent* e)
{
    // Qt sends WindowActivate whenever the window becomes the active one, so FormActivate can run
    // more than once during a show.
    if (e->type() == QEvent::WindowActivate)
        ui::guard([this] { FormActivate(this); });
    return TFilter::event(e);
}

void TF_Login_Confirmacao::showEvent(QShowEvent* e)
{
    TFilter::showEvent(e);
    ui::guard([this] { FormShow(this); });
}

void TF_Login_Confirmacao::closeEvent(QCloseEvent* e)
{
    TFilter::closeEvent(e);
    ui::guard([this] { FormClose(this); });
}

void TF_Login_Confirmacao::FormActivate(QObject* /*Sender*/)
{
    Usuario->setText(UsuarioBanco());
}

void TF_Login_Confirmacao::FormShow(QObject* /*Sender*/)
{
    // Closing first makes a second show of the same form run the statement again.
    Query1->close();
    Query1->open();
}

void TF_Login_Confirmacao::FormClose(QObject* /*Sender*/)
{
    // A confirmed login stays connected while the form lives: what the user
    // confirmed is written through it (ConexaoLogin::Executa).
    if (!conectou)
        Database_Login.Desconecta();
}

void TF_Login_Confirmacao::FormKeyPress(QObject* /*Sender*/, QChar& /*Key*/)
{
    // Enter does not move the focus here: in Senha it confirms.
}

void TF_Login_Confirmacao::UsuarioExit(QObject* /*Sender*/)
{
    Usuario->setText(Usuario->text().toUpper());
}

void TF_Login_Confirmacao::UsuarioKeyDown(QObject* /*Sender*/, int& Key, Qt::KeyboardModifiers /*Shift*/)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        B_CancelaClick(B_Cancela);
    }
}

void TF_Login_Confirmacao::SenhaKeyDown(QObject* /*Sender*/, int& Key, Qt::KeyboardModifiers /*Shift*/)
{
    // Qt tells the main Enter key (Key_Return) from the keypad's (Key_Enter); both confirm.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        B_OKClick(B_OK);
    } else if (Key == Qt::Key_Escape) {
        Key = 0;
        B_CancelaClick(B_Cancela);
    }
}

void TF_Login_Confirmacao::B_OKClick(QObject* Sender)
{
    // The lambda is run first, under a savepoint of the module's session. If it throws, no
    // connection is tried and the answer is false, just as for a wrong password.
    const bool ligado = Database_Login.ConectaNaSessao(Usuario->text(), Senha->text(), [this] { Query1->open(); });
    if (ligado) {
        conectou = true;
        // Usuario is in capitals while the connection uses lower case: CHEFE is kept here and
        // chefe logs in.
        current_user = Usuario->text();
        TFilter::B_OKClick(Sender);
        return;
    }
    conectou = false;
    ui::Dialogs::instance().error(kSenhaNaoCombinaConfirmacao);
    ui::setActiveControl(this, Senha);
}

void TF_Login_Confirmacao::B_CancelaClick(QObject* Sender)
{
    TFilter::B_CancelaClick(Sender);
    // Cancelling also takes back an earlier success, so conectou is true only after a login that
    // was not cancelled.
    conectou = false;
}

bool TF_Login_Confirmacao::permiteClienteDevRomaneio()
{
    // Uses the session of Query1, so the typed user's own connection needs no access to this
    // table.
    db::Query q(nullptr, Query1->session());
    q.setSql(kSqlPermiteClienteDevRomaneio);
    // The comparison with USERNAME is made in capitals, whatever case the edit holds.
    q.paramByName(QStringLiteral("USUARIO")).setAsString(Usuario->text().toUpper());
    q.open();
    // Only a first row with 1 grants the right; a user without a row gets false, and so does a 0.
    return !q.isEmpty() && q.field(0).asInteger() == 1;
}

} // namespace korva
