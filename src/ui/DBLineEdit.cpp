#include "ui/DBLineEdit.h"

namespace korva::ui {

DBLineEdit::DBLineEdit(QWidget* parent) : QLineEdit(parent), DBControl(this)
{
    connect(this, &QLineEdit::textEdited, this, &DBLineEdit::edited);
}

void DBLineEdit::applyReadOnly(bool readOnly)
{
    QLineEdit::setReadOnly(readOnly);
}

void DBLineEdit::exitStep()
{
    try {
        DBControl::exitStep();
    } catch (...) {
        selectAll();
        throw;
    }
}

void DBLineEdit::edited()
{
    // Going into edit may show the field again: keep what was typed.
    const QString typed = text();
    const int cursor = cursorPosition();
    userChanged([&] {
        if (text() != typed) {
            setText(typed);
            setCursorPosition(cursor);
        }
    });
}

} // namespace korva::ui
