/*
 * Declares the dialog in which the session's user repeats the password, with the fields that carry
 * its result: Conectou first, and Current_User and Codigo_User, which belong to a confirmation
 * only while Conectou is true.
 */
#pragma once

#include "forms/ConexaoLogin.h"
#include "framework/C_Filter.h"

#include <QString>

namespace korva {

namespace ui {
class Edit;
} // namespace ui

// The logged-in user confirms a release with the password.
class TF_ExpedicaoLogin : public TFilter {
    Q_OBJECT
public:
    explicit TF_ExpedicaoLogin(QWidget* parent = nullptr);
    ~TF_ExpedicaoLogin() override;

    ui::Edit* Usuario = nullptr;
    ui::Edit* Senha = nullptr;
    // A successful login stays connected here; destroying the form ends it.
    ConexaoLogin Database_Login;

    bool Conectou = false;
    // The confirming user: the session's.
    QString Current_User;
    int Codigo_User = 0;

    void FormShow(QObject* Sender);
    void FormKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void UsuarioExit(QObject* Sender);
    void SenhaExit(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setupUi();
};

extern TF_ExpedicaoLogin* F_ExpedicaoLogin;

} // namespace korva
