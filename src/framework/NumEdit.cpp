/*
 * Keeps a number as editable text while the control has the focus and paints its formatted value
 * when it does not. The text is the single store of the value: Value() parses it, while SetValue
 * and enterStep write it back with the fixed decimals. A key goes from keyPressEvent through
 * keyCharacter and KeyPress, which may edit the text itself, drop the key or let the base edit
 * insert it; an insertion that no longer fits is undone. The mouse handlers share m_mouseFocus so
 * the click that brings the focus selects all, and exitStep holds back an out-of-range value.
 */
#include "framework/NumEdit.h"

#include "db/Format.h"
#include "ui/Abort.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace korva {

namespace {

// The codes keyCharacter gives Ctrl+C, Backspace, Ctrl+V and Ctrl+X: letters count from A = 1, so
// V is 22.
constexpr QChar kCopy(3);
constexpr QChar kBackspace(8);
constexpr QChar kPaste(22);
constexpr QChar kCut(24);

// QLineEdit's own space between the frame's contents and the text.
constexpr int kHorizontalMargin = 2;

TNumEdit::BeepHook& beepHook()
{
    static TNumEdit::BeepHook hook;
    return hook;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The character a key produces for the edit, as the original received it in
// its key press: Backspace, Ctrl+letter as the control character, printable
// text. Keys that produce none (arrows, Home, Delete, function keys, Enter and
// Esc, which every form takes before its controls) answer a null character.
QChar keyCharacter(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return {};
    const bool control = mods & Qt::ControlModifier;
    // Ctrl+Backspace becomes a character KeyPress does not accept, so it beeps instead of deleting
    // a word.
    if (event->key() == Qt::Key_Backspace)
        return control ? QChar(127) : kBackspace;
    if (control) {
        if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            return QChar(event->key() - Qt::Key_A + 1);
        return {};
    }
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return {};
    return text.at(0);
}

QString numberMask(quint8 decimals, bool separator)
{
    // Two decimals give "#,##0.00" with the separator and "0.00" without.
    QString mask = separator ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        mask += u'.' + QString(decimals, u'0');
    return mask;
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent) : ui::Edit(parent)
{
    setAlignment(m_alignment | Qt::AlignVCenter);
}

void TNumEdit::SetAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    setAlignment(alignment | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
}

void TNumEdit::SetDecimals(quint8 decimals)
{
    m_decimals = decimals;
    // The text is rewritten with the new places, so digits cut here are gone from the value.
    SetValue(Value());
}

void TNumEdit::SetShowSeparator(bool show)
{
    if (show == m_showSeparator)
        return;
    m_showSeparator = show;
    update();
}

double TNumEdit::Value() const
{
    return ValorDoTexto();
}

void TNumEdit::SetValue(double value)
{
    setText(fixedText(value));
    if (hasFocus())
        selectAll();
    update();
}

double TNumEdit::ValorDoTexto() const
{
    const QChar separator = db::FormatSettings::decimalSeparator;
    const QString texto = text();
    // Thousands separators, letters and the sign drop out, so the painted
    // form reads back as the same number.
    QString kept = QStringLiteral("0");
    // With ',' as the separator "-1.234,50" keeps "01234.50" and reads as -1234.5; a second
    // separator is skipped, so "1,2,3" reads as 1.23.
    bool separatorKept = false;
    for (const QChar c : texto) {
        if (isDigit(c)) {
            kept += c;
        } else if (c == separator && !separatorKept) {
            kept += u'.';
            separatorKept = true;
        }
    }
    if (kept.endsWith(u'.'))
        kept += u'0';
    double value = kept.toDouble();
    // The leading 0 lets an empty text read as 0, and a lone "-" is left without a sign.
    if (kept != u"0" && texto.startsWith(u'-'))
        value = -value;
    return value;
}

QString TNumEdit::fixedText(double value) const
{
    return db::formatFloat(numberMask(m_decimals, false), value);
}

QString TNumEdit::paintedText() const
{
    return db::formatFloat(numberMask(m_decimals, m_showSeparator), Value());
}

TNumEdit::BeepHook TNumEdit::setBeepHook(BeepHook hook)
{
    return std::exchange(beepHook(), std::move(hook));
}

void TNumEdit::Beep()
{
    if (BeepHook hook = beepHook())
        hook();
    else
        QApplication::beep();
}

bool TNumEdit::allSelected() const
{
    // Lengths are enough to compare, and an empty text counts as all selected, which lets "-" be
    // typed into it.
    return selectedText().size() == text().size();
}

int TNumEdit::selStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TNumEdit::enterStep()
{
    // Replaces whatever the text held by the fixed form before the base's step, then selects it so
    // typing overwrites.
    setText(fixedText(Value()));
    ui::Edit::enterStep();
    selectAll();
}

void TNumEdit::exitStep()
{
    const double value = Value();
    // Both limits at 0 switch the check off; otherwise both ends are allowed.
    if ((MinValue == 0 && MaxValue == 0) || (MinValue <= value && value <= MaxValue)) {
        update();
        ui::Edit::exitStep();
        return;
    }
    if (Handler handler = OnOutOfRange)
        handler(this);
    else
        Beep();
    selectAll();
    // The focus rule puts the focus back on the edit and runs no exit handler.
    ui::Abort();
}

bool TNumEdit::KeyPress(QChar& key)
{
    const QChar separator = db::FormatSettings::decimalSeparator;
    if (key == u',' || key == u'.')
        key = separator;

    const bool accepted = key == kCopy || key == kBackspace || key == kPaste || key == kCut || key == separator
                          || key == u'-' || isDigit(key);
    // With the caret before the sign of a negative number, a digit would land ahead of the "-", so
    // just "-" passes.
    const bool signPosition = Value() < 0 && selStart() == 0 && !hasSelectedText();
    if (!accepted || (signPosition && key != u'-') || (key == separator && m_decimals == 0)) {
        Beep();
        return false;
    }

    // Toggles the sign in place and moves the caret with its digit: "12,00" with the caret at 1
    // becomes "-12,00" at 2. Zero stays as it is. With everything selected the "-" falls through
    // and replaces the text.
    if (key == u'-' && !allSelected()) {
        const double value = Value();
        int pos = selStart();
        if (value < 0) {
            setText(text().mid(1));
            setCursorPosition(std::max(pos - 1, 0));
        } else if (value > 0) {
            setText(u'-' + text());
            setCursorPosition(pos + 1);
        }
        return false;
    }

    if (key == separator) {
        const int at = text().indexOf(separator);
        if (at >= 0 && !allSelected()) {
            setCursorPosition(at + 1);
            return false;
        }
        const int pos = selStart();
        // Keeps at most m_decimals characters after the caret for the new decimals: "12345" with
        // the caret at 1 and two decimals is cut to "123", and the key then makes it "1,23".
        if (!allSelected() && text().size() - pos > m_decimals) {
            setText(text().left(pos + m_decimals));
            setCursorPosition(pos);
        }
    }

    // Complete decimals: a digit inside them takes the last one's place.
    // Backspace and the clipboard keys are spared, so they work as anywhere.
    if (isDigit(key)) {
        const int at = text().indexOf(separator);
        const int pos = selStart();
        if (at >= 0 && pos > at && !hasSelectedText() && text().size() - (at + 1) >= m_decimals) {
            // In "1,23" with the caret after the comma, typing 9 first cuts the text to "1,2", and
            // the insertion gives "1,92". At the end there is no room, so the key is refused.
            if (pos < text().size()) {
                setText(text().left(text().size() - 1));
                setCursorPosition(pos);
            } else {
                Beep();
                return false;
            }
        }
    }
    return true;
}

bool TNumEdit::fitsWidth() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Has to match the text rectangle in paintEvent.
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    return fontMetrics().horizontalAdvance(text()) <= contents.width() - 2 * kHorizontalMargin;
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    const QChar typed = keyCharacter(event);
    if (typed.isNull()) {
        ui::Edit::keyPressEvent(event);
        return;
    }
    event->accept();
    QChar key = typed;
    if (!KeyPress(key))
        return;

    // Taken after KeyPress, which may have changed text and caret, so the undo below returns to
    // its result.
    const QString before = text();
    const int caret = cursorPosition();
    const int selFrom = selectionStart();
    const int selLength = selectedText().size();
    if (key != typed) {
        // The base inserts the event's text, so a changed separator needs an event of its own.
        QKeyEvent replaced(event->type(), Qt::Key_Comma, Qt::NoModifier, QString(key));
        ui::Edit::keyPressEvent(&replaced);
    } else {
        ui::Edit::keyPressEvent(event);
    }
    // No horizontal scrolling: what does not fit is not typed.
    if (text().size() > before.size() && !fitsWidth()) {
        setText(before);
        if (selLength > 0)
            setSelection(selFrom, selLength);
        else
            setCursorPosition(caret);
        Beep();
    }
}

void TNumEdit::focusInEvent(QFocusEvent* event)
{
    ui::Edit::focusInEvent(event);
    // Qt sends the focus before the press, so mousePressEvent already finds the flag set.
    m_mouseFocus = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::mousePressEvent(QMouseEvent* event)
{
    ui::Edit::mousePressEvent(event);
    if (m_mouseFocus)
        selectAll();
}

void TNumEdit::mouseMoveEvent(QMouseEvent* event)
{
    // The click that gave the focus keeps the whole text selected.
    if (!m_mouseFocus)
        ui::Edit::mouseMoveEvent(event);
}

void TNumEdit::mouseReleaseEvent(QMouseEvent* event)
{
    ui::Edit::mouseReleaseEvent(event);
    // Cleared here, so later clicks place the caret normally.
    if (std::exchange(m_mouseFocus, false))
        selectAll();
}

void TNumEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        ui::Edit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    // The edit's own text rectangle, so the number does not jump when the
    // focus comes or goes.
    QRect rect = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    rect.adjust(kHorizontalMargin, 0, -kHorizontalMargin, 0);
    painter.setClipRect(rect);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(rect, int(m_alignment | Qt::AlignVCenter), paintedText());
}

} // namespace korva
