#pragma once

#include "ui/DBControl.h"

#include <QLineEdit>

namespace korva::ui {

// A date edit bound to a date (or date-time) field, typed as "dd/mm/yyyy" in
// a mask; an empty mask is null. A date the field cannot take raises in the
// exit step and the focus stays.
class DBDateEdit : public QLineEdit, public DBControl {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);

    // The control's own switch; isReadOnly() tells what is in force.
    using DBControl::readOnly;
    using DBControl::setReadOnly;

    // The typed date; invalid when the mask is empty or holds no date.
    QDate date() const;
    // True when no digit is typed.
    bool isEmpty() const;

protected:
    void showField() override;
    void writeField() override;
    void applyReadOnly(bool readOnly) override;
    void exitStep() override;

private:
    void edited();
};

} // namespace korva::ui
