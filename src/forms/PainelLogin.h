#pragma once

#include <QWidget>
#include <functional>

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

    // Key-down of either edit, with the edit as sender; a Key set to 0 is consumed.
    std::function<void(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)> onKeyDown;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

} // namespace korva
