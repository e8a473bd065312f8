/*
 * Shows a field's text in a multi-line edit, passes typing on to the dataset and writes the text
 * back when asked. Setting text raises textChanged just as typing does, so m_showing marks the
 * control's own changes and changed() skips them.
 */
#include "ui/DBMemo.h"

#include "db/Field.h"

#include <QTextCursor>

namespace korva::ui {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), DBControl(this)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &DBMemo::changed);
    showField();
    applyReadOnly(effectiveReadOnly());
}

void DBMemo::showField()
{
    db::Field* f = field();
    QString text = f ? f->asString() : QString();
    // The editor gives back plain "\n", so without this a text with "\r\n" would never compare
    // equal and would be set again, losing the cursor.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (toPlainText() == text)
        return;
    m_showing = true;
    setPlainText(text);
    m_showing = false;
}

void DBMemo::writeField()
{
    db::Field* f = field();
    f->setAsTyped(toPlainText());
}

void DBMemo::applyReadOnly(bool readOnly)
{
    QPlainTextEdit::setReadOnly(readOnly);
}

int DBMemo::limite() const
{
    int n = m_maxLength;
    // A column of 40 gives 40 when the own limit is 0 or 60, and 20 when it is 20.
    if (db::Field* f = field(); f && f->dataType() == db::DataType::String && f->size() > 0 && (n <= 0 || f->size() < n))
        n = f->size();
    return n;
}

void DBMemo::changed()
{
    if (m_showing)
        return;
    QString typed = toPlainText();
    int cursor = textCursor().position();
    // A text column takes at most its length (and the memo its own limit): what is
    // typed past it is dropped as it is typed, as an edit's limit does.
    if (const int n = limite(); n > 0 && typed.size() > n) {
        // The cut is made just before the cursor, where the new text went in: with a limit of 10,
        // 12 characters and the cursor at 5, positions 3 and 4 go and the cursor ends at 3.
        const int excesso = int(typed.size()) - n;
        const int inicio = qMax(0, cursor - excesso);
        typed.remove(inicio, excesso);
        cursor = inicio;
        m_showing = true;
        setPlainText(typed);
        QTextCursor c = textCursor();
        c.setPosition(qMin(cursor, int(typed.size())));
        setTextCursor(c);
        m_showing = false;
    }
    userChanged([&] {
        if (toPlainText() == typed)
            return;
        m_showing = true;
        setPlainText(typed);
        QTextCursor c = textCursor();
        c.setPosition(qMin(cursor, int(typed.size())));
        setTextCursor(c);
        m_showing = false;
    });
}

} // namespace korva::ui
