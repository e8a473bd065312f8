/*
 * Builds the login body that several dialogs share and offers the key presses of its two edits to
 * the owner before the edits see them. The event filter on Usuario and Senha passes the key to
 * onKeyDown by reference, and the owner's answer decides whether the edit still gets it.
 */
#include "forms/PainelLogin.h"

#include "ui/Abort.h"
#include "ui/Edit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace korva {

PainelLogin::PainelLogin(QWidget* parent) : QWidget(parent)
{
    auto* figura = new QLabel(this);
    figura->setObjectName(QStringLiteral("Image1"));
    figura->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(48, 48));
    figura->setAlignment(Qt::AlignTop);

    auto* texto = new QLabel(QStringLiteral("Digite o nome do usuário e a senha"), this);
    texto->setObjectName(QStringLiteral("Label1"));

    Usuario = new ui::Edit(this);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Usuario->setCharCase(ui::CharCase::Upper);
    Usuario->setMaxLength(30);

    // The server compares passwords with their case, so Senha keeps it.
    Senha = new ui::Edit(this);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    Usuario->installEventFilter(this);
    Senha->installEventFilter(this);
    Senha->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Usuário:"), Usuario);
    campos->addRow(QStringLiteral("Senha:"), Senha);

    auto* direita = new QVBoxLayout;
    direita->addWidget(texto);
    direita->addLayout(campos);

    auto* corpo = new QHBoxLayout(this);
    corpo->addWidget(figura);
    corpo->addLayout(direita, 1);

    setTabOrder(Usuario, Senha);
}

bool PainelLogin::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && onKeyDown && (watched == Usuario || watched == Senha)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // A copy for the handler to change; the event keeps its own key. Escape set to 0 is
        // swallowed, while any other value leaves the key to arrive as it was typed.
        int key = k->key();
        // Qt does not support exceptions thrown out of an event handler, so the owner's code runs
        // inside a guard.
        ui::guard([&] { onKeyDown(watched, key, k->modifiers()); });
        if (key == 0)
            return true;
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace korva
