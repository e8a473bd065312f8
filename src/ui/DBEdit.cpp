/*
 * Shows a field as edit text or display text and passes the typed text back through setAsTyped.
 */
#include "ui/DBEdit.h"

#include "db/Field.h"

namespace korva::ui {

DBEdit::DBEdit(QWidget* parent) : DBLineEdit(parent)
{
    showField();
    applyReadOnly(effectiveReadOnly());
}

void DBEdit::setCharCase(CharCase c)
{
    m_charCase = c;
    CharCaseValidator::install(this, c);
    showField();
}

void DBEdit::showField()
{
    db::Field* f = field();
    QString text;
    if (f) {
        text = isActiveControl() && !effectiveReadOnly() ? f->editText() : f->displayText();
        setAlignment(f->alignment());
        // A string field of size 10 takes 10 characters; size 0 or another type gets 32767,
        // QLineEdit's default limit. Set before the text, since QLineEdit cuts text to the limit.
        setMaxLength(f->dataType() == db::DataType::String && f->size() > 0 ? f->size() : 32767);
    }
    if (QLineEdit::text() != text)
        setText(text);
}

void DBEdit::writeField()
{
    db::Field* f = field();
    f->setAsTyped(text());
}

} // namespace korva::ui
