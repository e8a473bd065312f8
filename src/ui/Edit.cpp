/*
 * Links a line edit to FocusControl and installs its CharCaseValidator on request.
 */
#include "ui/Edit.h"

namespace korva::ui {

Edit::Edit(QWidget* parent) : QLineEdit(parent), FocusControl(this) {}

void Edit::setCharCase(CharCase c)
{
    m_charCase = c;
    CharCaseValidator::install(this, c);
}

} // namespace korva::ui
