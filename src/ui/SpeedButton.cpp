/*
 * Sets up a flat button, text under icon, that a click does not focus.
 */
#include "ui/SpeedButton.h"

namespace korva::ui {

SpeedButton::SpeedButton(const QString& text, QWidget* parent) : QToolButton(parent)
{
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

} // namespace korva::ui
