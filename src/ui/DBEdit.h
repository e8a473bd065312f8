#pragma once

#include "ui/CharCase.h"
#include "ui/DBLineEdit.h"

namespace korva::ui {

// An edit bound to a field: the field's display text when not active, its
// edit text while active; the typed text reaches the field in the exit step
// or when the dataset posts.
class DBEdit : public DBLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    CharCase charCase() const { return m_charCase; }
    void setCharCase(CharCase c);

protected:
    void showField() override;
    void writeField() override;

private:
    CharCase m_charCase = CharCase::Normal;
};

} // namespace korva::ui
