/*
 * Builds the check box and passes it to its FocusControl base.
 */
#include "ui/CheckBox.h"

namespace korva::ui {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent), FocusControl(this) {}

} // namespace korva::ui
