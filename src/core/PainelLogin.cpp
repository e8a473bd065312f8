/*
 * Builds the login panel's widgets and lays them out, the picture on the left and the prompt above
 * the two fields on the right. It checks no credentials: whoever hosts the panel reads Usuario and
 * Senha. The widgets belong to the panel, and the inner layouts gain their owner when added to the
 * outer ones.
 */
#include "core/PainelLogin.h"

#include "ui/Edit.h"

#include <QFormLayout>
#include <QHBoxLayout>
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
    // Qt reads this number as the mask's Unicode code, and 42 is the asterisk.
    Senha->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Usuário:"), Usuario);
    campos->addRow(QStringLiteral("Senha:"), Senha);

    auto* direita = new QVBoxLayout;
    direita->addWidget(texto);
    direita->addLayout(campos);

    auto* corpo = new QHBoxLayout(this);
    corpo->addWidget(figura);
    // The stretch of 1 gives spare width to the fields, not to the picture.
    corpo->addLayout(direita, 1);

    setTabOrder(Usuario, Senha);
}

} // namespace korva
