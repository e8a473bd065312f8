#pragma once

#include "ui/CharCase.h"
#include "ui/FocusControl.h"

#include <QLineEdit>

namespace korva::ui {

// A plain edit with the original's enter and exit handlers and CharCase.
class Edit : public QLineEdit, public FocusControl {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    CharCase charCase() const { return m_charCase; }
    void setCharCase(CharCase c);

private:
    CharCase m_charCase = CharCase::Normal;
};

} // namespace korva::ui
