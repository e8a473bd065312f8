#pragma once

#include "ui/DBLineEdit.h"

namespace korva::ui {

// A date edit bound to a date (or date-time) field, typed as "dd/mm/yyyy" in
// a mask; an empty mask is null. A date the field cannot take raises in the
// exit step and the focus stays.
class DBDateEdit : public DBLineEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);

    // The typed date; invalid when the mask is empty or holds no date.
    QDate date() const;
    // True when no digit is typed.
    bool isEmpty() const;

protected:
    void showField() override;
    void writeField() override;
};

} // namespace korva::ui
