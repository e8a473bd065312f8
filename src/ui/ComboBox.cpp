/*
 * Builds the combo box and passes it to its FocusControl base.
 */
#include "ui/ComboBox.h"

namespace korva::ui {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), FocusControl(this) {}

} // namespace korva::ui
