#pragma once

#include "support/UiDriver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace korva::test {

// What a user sees of a screen once it settled: the toolbars lay out the
// buttons a change of state showed or hid.
inline void assenta()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// A button of the invoicing screens pressed as a user does: its window shown,
// then clicked only when the button is visible and enabled (else the test
// fails naming it).
inline void aperta(QWidget* botao)
{
    if (botao && !botao->window()->isVisible())
        botao->window()->show();
    assenta();
    UiDriver::pressButton(botao);
}

} // namespace korva::test
