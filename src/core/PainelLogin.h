#pragma once

#include <QWidget>

namespace korva {

namespace ui {
class Edit;
} // namespace ui

// The body the confirmation logins share: the picture, the text "Digite o
// nome do usuário e a senha", Usuario in capitals and Senha masked.
class PainelLogin : public QWidget {
    Q_OBJECT
public:
    explicit PainelLogin(QWidget* parent = nullptr);

    ui::Edit* Usuario = nullptr;
    ui::Edit* Senha = nullptr;
};

} // namespace korva
