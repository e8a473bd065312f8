#pragma once

#include "ui/CharCase.h"
#include "ui/DBControl.h"

#include <QLineEdit>

namespace korva::ui {

// An edit bound to a field: the field's display text when not active, its
// edit text while active; the typed text reaches the field in the exit step
// or when the dataset posts.
class DBEdit : public QLineEdit, public DBControl {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    // The control's own switch; isReadOnly() tells what is in force.
    using DBControl::readOnly;
    using DBControl::setReadOnly;

    CharCase charCase() const { return m_charCase; }
    void setCharCase(CharCase c);

protected:
    void showField() override;
    void writeField() override;
    void applyReadOnly(bool readOnly) override;
    void exitStep() override;

private:
    void edited();

    CharCase m_charCase = CharCase::Normal;
};

} // namespace korva::ui
