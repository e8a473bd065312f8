#pragma once

#include "support/UiDriver.h"

#include <QWidget>

namespace korva::test {

// A button of the invoicing screens pressed as a user does: its window shown,
// then clicked only when the button is visible and enabled (else the test
// fails naming it).
inline void aperta(QWidget* botao)
{
    if (botao && !botao->window()->isVisible())
        botao->window()->show();
    UiDriver::pressButton(botao);
}

} // namespace korva::test
