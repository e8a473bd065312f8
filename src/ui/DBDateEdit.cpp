#include "ui/DBDateEdit.h"

#include "db/Field.h"

#include <QDate>

namespace korva::ui {

namespace {
const QString kMask = QStringLiteral("99/99/9999;_");
const QString kFormat = QStringLiteral("dd/MM/yyyy");
} // namespace

DBDateEdit::DBDateEdit(QWidget* parent) : QLineEdit(parent), DBControl(this)
{
    setInputMask(kMask);
    connect(this, &QLineEdit::textEdited, this, &DBDateEdit::edited);
    showField();
    applyReadOnly(effectiveReadOnly());
}

QDate DBDateEdit::date() const
{
    return QDate::fromString(text(), kFormat);
}

bool DBDateEdit::isEmpty() const
{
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

void DBDateEdit::applyReadOnly(bool readOnly)
{
    QLineEdit::setReadOnly(readOnly);
}

void DBDateEdit::exitStep()
{
    try {
        DBControl::exitStep();
    } catch (...) {
        selectAll();
        throw;
    }
}

void DBDateEdit::edited()
{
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
