#pragma once

#include "forms/ConexaoLogin.h"
#include "framework/C_Filter.h"

#include <QString>

namespace korva {

namespace db {
class Query;
} // namespace db
namespace ui {
class Edit;
} // namespace ui

// A login that proves a user's password before a shipping release.
class TF_Verifica_Senha : public TFilter {
    Q_OBJECT
public:
    explicit TF_Verifica_Senha(QWidget* parent = nullptr);
    ~TF_Verifica_Senha() override;

    ui::Edit* Usuario = nullptr;
    ui::Edit* Senha = nullptr;
    ConexaoLogin Database_Login;
    db::Query* Query1 = nullptr;

    bool Conectou = false;
    // Which right Usuario_Liberado reads: closing an item, or the release.
    bool encerra_item = false;

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void UsuarioExit(QObject* Sender);
    void UsuarioKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void SenhaKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;

    bool Usuario_Liberado();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setupUi();
};

extern TF_Verifica_Senha* F_Verifica_Senha;

} // namespace korva
