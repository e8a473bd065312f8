/*
 * Keeps a combo's text and a bound field in step. Typing arrives in textTyped and a choice from
 * the list in picked; both capture the new value first and hand userChanged a step that puts it
 * back. m_showing marks changes made by the code itself, so that picked ignores them.
 */
#include "ui/DBComboBox.h"

#include "db/Field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace korva::ui {

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), DBControl(this)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connectLineEdit();
    connect(this, &QComboBox::activated, this, &DBComboBox::picked);
    showField();
    applyReadOnly(effectiveReadOnly());
}

void DBComboBox::connectLineEdit()
{
    // showField calls this again and again; UniqueConnection keeps one keystroke from running
    // textTyped several times. A pick list has no line edit and is skipped.
    if (QLineEdit* e = lineEdit())
        connect(e, &QLineEdit::textEdited, this, &DBComboBox::textTyped, Qt::UniqueConnection);
}

void DBComboBox::showPopup()
{
    if (!m_readOnly)
        QComboBox::showPopup();
}

void DBComboBox::showField()
{
    connectLineEdit(); // setEditable may have made a new line edit
    db::Field* f = field();
    const QString text = f ? f->editText() : QString();
    m_showing = true;
    if (isEditable()) {
        if (currentText() != text)
            setEditText(text);
    } else {
        // MatchFixedString ignores case, so "BLUE" finds the item "Blue". A text with no item
        // gives -1, which shows nothing.
        setCurrentIndex(text.isEmpty() ? -1 : findText(text, Qt::MatchFixedString));
    }
    m_showing = false;
}

void DBComboBox::writeField()
{
    db::Field* f = field();
    const QString text = currentText();
    if (text.isEmpty())
        f->clear();
    else
        f->setAsString(text);
}

void DBComboBox::applyReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (QLineEdit* e = lineEdit())
        e->setReadOnly(readOnly);
}

void DBComboBox::keyPressEvent(QKeyEvent* e)
{
    // Read-only: the keys that would pick another item do nothing.
    if (m_readOnly && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab && e->key() != Qt::Key_Escape &&
        e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        // An ignored event goes on to the parent widget, as does the wheel below, where a scroll
        // area can use it.
        e->ignore();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void DBComboBox::wheelEvent(QWheelEvent* e)
{
    if (m_readOnly) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

void DBComboBox::textTyped()
{
    QLineEdit* e = lineEdit();
    // Text and cursor are saved because going into edit can show the field's old text over them.
    // Setting the text moves the cursor to the end, so it is put back too.
    const QString typed = e->text();
    const int cursor = e->cursorPosition();
    userChanged([&] {
        if (e->text() != typed) {
            m_showing = true;
            setEditText(typed);
            e->setCursorPosition(cursor);
            m_showing = false;
        }
    });
}

void DBComboBox::picked(int index)
{
    if (m_showing)
        return;
    const QString text = itemText(index);
    userChanged([&] {
        m_showing = true;
        if (isEditable())
            setEditText(text);
        else
            setCurrentIndex(index);
        m_showing = false;
    });
}

} // namespace korva::ui
