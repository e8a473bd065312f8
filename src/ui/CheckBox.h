#pragma once

#include "ui/FocusControl.h"

#include <QCheckBox>

namespace korva::ui {

// A plain check box with the original's enter and exit handlers.
class CheckBox : public QCheckBox, public FocusControl {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text = {}, QWidget* parent = nullptr);
};

} // namespace korva::ui
