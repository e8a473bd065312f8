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
    const QString typed = toPlainText();
    if (typed.isEmpty())
        f->clear();
    else
        f->setAsString(typed);
}

void DBMemo::applyReadOnly(bool readOnly)
{
    QPlainTextEdit::setReadOnly(readOnly);
}

void DBMemo::changed()
{
    if (m_showing)
        return;
    const QString typed = toPlainText();
    const int cursor = textCursor().position();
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
