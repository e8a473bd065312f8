#pragma once

#include "ui/FocusControl.h"

#include <QComboBox>

namespace korva::ui {

// A plain combo box with the original's enter and exit handlers; its
// drop-down taking the focus runs neither.
class ComboBox : public QComboBox, public FocusControl {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
};

} // namespace korva::ui
