#pragma once

#include "forms/ConexaoLogin.h"
#include "framework/C_Filter.h"

#include <QString>

class QAction;
class QMenu;

namespace korva {

namespace db {
class Query;
} // namespace db
namespace ui {
class Edit;
} // namespace ui

// A supervisor's login that authorises what the logged-in user may not do:
// the typed password is proved by a second connection.
class TF_Login_Confirmacao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Login_Confirmacao(QWidget* parent = nullptr);
    ~TF_Login_Confirmacao() override;

    ui::Edit* Usuario = nullptr;
    ui::Edit* Senha = nullptr;
    ConexaoLogin Database_Login;
    db::Query* Query1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Cancel1 = nullptr;

    // The typed user logged in.
    bool conectou = false;
    // The typed user name after a successful login.
    QString current_user;

    void FormActivate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    void UsuarioExit(QObject* Sender);
    void UsuarioKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void SenhaKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;

    // The typed user's right to include a customer with returns in a load list.
    bool permiteClienteDevRomaneio();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setupUi();
};

extern TF_Login_Confirmacao* F_Login_Confirmacao;

} // namespace korva
