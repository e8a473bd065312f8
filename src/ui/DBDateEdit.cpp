/*
 * Shows a field's date through a fixed digit mask and writes the typed text back, or null when no
 * digit was typed.
 */
#include "ui/DBDateEdit.h"

#include "db/Field.h"

#include <QDate>

namespace korva::ui {

namespace {
const QString kMask = QStringLiteral("99/99/9999;_");
const QString kFormat = QStringLiteral("dd/MM/yyyy");
} // namespace

DBDateEdit::DBDateEdit(QWidget* parent) : DBLineEdit(parent)
{
    setInputMask(kMask);
    // The base constructor cannot reach this class's overrides, so the field is shown again here,
    // with the mask in place.
    showField();
    applyReadOnly(effectiveReadOnly());
}

QDate DBDateEdit::date() const
{
    return QDate::fromString(text(), kFormat);
}

bool DBDateEdit::isEmpty() const
{
    // An empty mask still returns its separators, "//", so digits are looked for instead of an
    // empty text.
    for (QChar c : text())
        if (c.isDigit())
            return false;
    return true;
}

void DBDateEdit::showField()
{
    db::Field* f = field();
    QString shown;
    if (f && !f->isNull())
        shown = f->asDateTime().date().toString(kFormat);
    if (text() != shown || shown.isEmpty())
        setText(shown);
}

void DBDateEdit::writeField()
{
    db::Field* f = field();
    if (isEmpty())
        f->clear();
    else
        f->setAsString(text());
}

} // namespace korva::ui
