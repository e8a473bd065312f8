#pragma once

#include "forms/U_Login_Confirmacao.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Edit.h"

#include <QWidget>
#include <functional>

namespace korva::test {

// Drives the second user's login dialog as that user does: the second test
// role's name and real password, then OK (the confirmation is that login's).
inline std::function<void(QWidget*)> confirmaComoSegundoUsuario()
{
    return [](QWidget* w) {
        auto* l = static_cast<TF_Login_Confirmacao*>(w);
        l->Usuario->setText(testUser2());
        l->Senha->setText(testPassword2());
        UiDriver::pressButton(l->B_OK);
    };
}

} // namespace korva::test
