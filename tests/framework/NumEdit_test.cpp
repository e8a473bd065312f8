/*
 * Tests a numeric edit that filters keys, formats its value and guards its range. A small form
 * holds it beside a plain edit, so that moving the focus runs the leaving step. Keys and clicks
 * are sent as real events, and the effect is read from the text, the caret, the selection and a
 * counter of beeps that a hook keeps. While focused the edit shows the plain number; without focus
 * it paints thousands separators but keeps its text unchanged.
 */
#include "framework/NumEdit.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::TNumEdit;
using korva::test::UiDriver;
namespace ui = korva::ui;

namespace {

// A form with the numeric edit and a plain edit to move the focus to.
class Form : public QWidget {
public:
    // The numeric edit is created first, so Tab leads from it to the plain edit and Shift+Tab
    // leads back. Both are children of the form, which deletes them.
    Form()
    {
        auto* layout = new QVBoxLayout(this);
        num = new TNumEdit(this);
        num->setObjectName(u"num"_s);
        other = new ui::Edit(this);
        layout->addWidget(num);
        layout->addWidget(other);
        // Counts completed leavings, so a test can tell a refused exit from an accepted one.
        num->onExit = [this](QObject*) { ++exits; };
    }

    TNumEdit* num;
    ui::Edit* other;
    int exits = 0;
};

class NumEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook is shared by the whole class and captures this fixture, so the previous one is
        // saved here and restored in TearDown. Otherwise a later beep would reach a destroyed
        // object.
        m_savedBeep = TNumEdit::setBeepHook([this] { ++beeps; });
        m_savedHandler = ui::exceptionHandler();
        ui::setExceptionHandler([this](std::exception_ptr e) { handled.append(ui::exceptionText(e)); });
        form.resize(300, 100);
        // Keyboard focus needs an active window, so the form is activated before the edit asks for
        // it.
        UiDriver::activate(&form);
        form.num->setFocus();
        beeps = 0;
    }
    void TearDown() override
    {
        TNumEdit::setBeepHook(m_savedBeep);
        ui::setExceptionHandler(m_savedHandler);
    }

    Form form;
    int beeps = 0;
    QStringList handled;

private:
    TNumEdit::BeepHook m_savedBeep;
    ui::ExceptionHandler m_savedHandler;
};

TEST_F(NumEdit, KeySequences)
{
    struct Row {
        const char* name;
        QString text;
        int caret;        // no selection when selLength is 0
        int selLength;    // selection from caret
        quint8 decimals;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString textAfter;
        int caretAfter;
        int beeps;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    QApplication::clipboard()->setText(u"9"_s);
    // With complete decimals the length stays fixed while typing: in "12,50" a 7 after the
    // separator pushes the 5 along and gives "12,75", and before the last digit it gives "12,57".
    // A separator typed into "12345" after the 1 would leave four decimals and is cut to "1,23".
    // These limits concern typed keys only, since a paste may give "12,509".
    const Row rows[] = {
        {"digit at the end of complete decimals", u"12,50"_s, 5, 0, 2, Qt::Key_7, none, u"12,50"_s, 5, 1},
        {"digit before the last decimal replaces it", u"12,50"_s, 4, 0, 2, Qt::Key_7, none, u"12,57"_s, 5, 0},
        {"digit after the separator shifts in", u"12,50"_s, 3, 0, 2, Qt::Key_7, none, u"12,75"_s, 4, 0},
        {"digit with incomplete decimals", u"1,5"_s, 3, 0, 2, Qt::Key_0, none, u"1,50"_s, 4, 0},
        {"digit in the integer part", u"12,50"_s, 1, 0, 2, Qt::Key_3, none, u"132,50"_s, 2, 0},
        {"digit over a selection of the decimals", u"12,50"_s, 3, 2, 2, Qt::Key_7, none, u"12,7"_s, 4, 0},
        {"point becomes the separator", u"1234"_s, 2, 0, 2, Qt::Key_Period, none, u"12,34"_s, 3, 0},
        {"comma as the separator", u"1234"_s, 2, 0, 2, Qt::Key_Comma, none, u"12,34"_s, 3, 0},
        {"separator cuts what exceeds the decimals", u"12345"_s, 1, 0, 2, Qt::Key_Comma, none, u"1,23"_s, 2, 0},
        {"second separator jumps after the first", u"12,34"_s, 0, 0, 2, Qt::Key_Comma, none, u"12,34"_s, 3, 0},
        {"separator over the whole text", u"12,34"_s, 0, 5, 2, Qt::Key_Comma, none, u","_s, 1, 0},
        {"separator without decimals", u"1234"_s, 2, 0, 0, Qt::Key_Comma, none, u"1234"_s, 2, 1},
        {"minus on zero", u"0,00"_s, 2, 0, 2, Qt::Key_Minus, none, u"0,00"_s, 2, 0},
        {"minus on a positive value", u"5,00"_s, 1, 0, 2, Qt::Key_Minus, none, u"-5,00"_s, 2, 0},
        {"minus on a negative value", u"-5,00"_s, 2, 0, 2, Qt::Key_Minus, none, u"5,00"_s, 1, 0},
        {"minus before the sign", u"-5,00"_s, 0, 0, 2, Qt::Key_Minus, none, u"5,00"_s, 0, 0},
        {"minus over the whole text is typed", u"5,00"_s, 0, 4, 2, Qt::Key_Minus, none, u"-"_s, 1, 0},
        {"digit before the sign", u"-5,00"_s, 0, 0, 2, Qt::Key_5, none, u"-5,00"_s, 0, 1},
        {"letter", u"12"_s, 2, 0, 2, Qt::Key_A, none, u"12"_s, 2, 1},
        {"other control key", u"12"_s, 2, 0, 2, Qt::Key_A, ctrl, u"12"_s, 2, 1},
        {"Backspace at the end of complete decimals", u"12,50"_s, 5, 0, 2, Qt::Key_Backspace, none, u"12,5"_s, 4,
         0},
        {"Backspace inside complete decimals removes one", u"12,50"_s, 4, 0, 2, Qt::Key_Backspace, none, u"12,0"_s,
         3, 0},
        {"paste at the end of complete decimals", u"12,50"_s, 5, 0, 2, Qt::Key_V, ctrl, u"12,509"_s, 6, 0},
        {"arrow keys reach the edit", u"12"_s, 0, 0, 2, Qt::Key_Right, none, u"12"_s, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The decimals come first because setting them rewrites the text, which would spoil the
        // exact starting text and caret of the row.
        form.num->SetDecimals(r.decimals);
        form.num->setText(r.text);
        if (r.selLength > 0)
            form.num->setSelection(r.caret, r.selLength);
        else
            form.num->setCursorPosition(r.caret);
        // Cleared after the preparation, so that only the key under test is counted.
        beeps = 0;
        QTest::keyClick(form.num, r.key, r.mods);
        EXPECT_EQ(form.num->text(), r.textAfter);
        EXPECT_EQ(form.num->cursorPosition(), r.caretAfter);
        EXPECT_EQ(beeps, r.beeps);
    }
}

TEST_F(NumEdit, TextThatDoesNotFitIsNotTyped)
{
    // Leaves room for roughly four digits. The exact number that fits depends on the font, so the
    // test asks only for fewer than twelve.
    form.num->setFixedWidth(form.num->fontMetrics().horizontalAdvance(u"0000"_s) + 20);
    QApplication::processEvents();
    form.num->SetDecimals(0);
    form.num->setText(QString());
    QTest::keyClicks(form.num, u"123456789012"_s);
    EXPECT_LT(form.num->text().size(), 12);
    // What was accepted must be the beginning of the typed digits: once the space is used up,
    // later keys are dropped and earlier ones are not pushed out.
    EXPECT_TRUE(u"123456789012"_s.startsWith(form.num->text()));
    EXPECT_GT(beeps, 0);
}

TEST_F(NumEdit, ValueReadsTheDigitsAndTheFirstSeparator)
{
    struct Row {
        QString text;
        double value;
    };
    // Points and letters are skipped, and only the first comma counts: "12,3,4" is read as 12,34.
    // Empty text and a lone minus give 0, so half-typed input can be read at any moment.
    const Row rows[] = {
        {u"1.234.567,50"_s, 1234567.5}, {QString(), 0}, {u"-5"_s, -5}, {u"-"_s, 0}, {u",5"_s, 0.5},
        {u"12,3,4"_s, 12.34},           {u"1a2"_s, 12}, {u"-0,00"_s, 0}, {u"7,"_s, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text.toStdString());
        form.num->setText(r.text);
        EXPECT_DOUBLE_EQ(form.num->Value(), r.value);
    }
}

TEST_F(NumEdit, ValueAndDecimalsWriteTheFixedText)
{
    struct Row {
        quint8 decimals;
        double value;
        quint8 newDecimals;
        QString text;
        QString textAfterDecimals;
    };
    // A half is rounded away from zero: 2.5 without decimals becomes "3", where rounding to even
    // would give "2". Changing the decimals formats the current value again, so 1234567,50 turns
    // into "1234568".
    const Row rows[] = {
        {2, -3.14159, 2, u"-3,14"_s, u"-3,14"_s},
        {0, 2.5, 0, u"3"_s, u"3"_s},
        {1, 1.5, 3, u"1,5"_s, u"1,500"_s},
        {2, 1234567.5, 0, u"1234567,50"_s, u"1234568"_s},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        form.num->SetDecimals(r.decimals);
        form.num->SetValue(r.value);
        EXPECT_EQ(form.num->text(), r.text);
        EXPECT_EQ(form.num->selectedText(), r.text) << "focused: the whole text is selected";
        form.num->SetDecimals(r.newDecimals);
        EXPECT_EQ(form.num->text(), r.textAfterDecimals);
    }
}

TEST_F(NumEdit, LeavingChecksTheRange)
{
    struct Row {
        const char* name;
        double value;
        double minValue;
        double maxValue;
        bool outOfRangeHandler;
        bool leaves;
        int beeps;
        int outOfRangeCalls;
    };
    // The bounds themselves are allowed, and a range of 0 to 0 means that there is no check. A
    // handler for values out of range takes the place of the beep, but the focus is held in either
    // case.
    const Row rows[] = {
        {"above the range", 150, 0, 100, false, false, 1, 0},
        {"above the range with OnOutOfRange", 150, 0, 100, true, false, 0, 1},
        {"below the range", -1, 0, 100, false, false, 1, 0},
        {"inside the range", 50, 0, 100, false, true, 0, 0},
        {"on the upper bound", 100, 0, 100, true, true, 0, 0},
        {"no range when both are 0", 150, 0, 0, true, true, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // An accepted row leaves the focus on the other edit, so it has to be brought back before
        // the next one.
        form.num->setFocus();
        form.num->MinValue = r.minValue;
        form.num->MaxValue = r.maxValue;
        int calls = 0;
        form.num->OnOutOfRange = nullptr;
        if (r.outOfRangeHandler)
            form.num->OnOutOfRange = [&calls](QObject*) { ++calls; };
        form.num->SetValue(r.value);
        form.exits = 0;
        beeps = 0;
        UiDriver::tab();
        EXPECT_EQ(QApplication::focusWidget(), r.leaves ? static_cast<QWidget*>(form.other) : form.num);
        EXPECT_EQ(form.exits, r.leaves ? 1 : 0);
        EXPECT_EQ(beeps, r.beeps);
        EXPECT_EQ(calls, r.outOfRangeCalls);
        if (!r.leaves) {
            // After a refusal the whole text is selected, so the next key replaces the wrong
            // value.
            EXPECT_EQ(form.num->selectedText(), form.num->text());
        }
    }
    // Holding the focus must not surface as an error: no exception may have reached the handler.
    EXPECT_TRUE(handled.isEmpty()) << handled.join(u'\n').toStdString();
}

// A message box takes the focus away while the leaving step is still running. That second loss of
// focus must not start the range check again, or the handler would call itself over and over.
TEST_F(NumEdit, MessageBoxOfOnOutOfRangeDoesNotRunTheLeavingStepAgain)
{
    form.num->MinValue = 0;
    form.num->MaxValue = 100;
    form.num->SetValue(150);
    int calls = 0;
    form.num->OnOutOfRange = [&](QObject*) {
        ++calls;
        // Has to be arranged before the warning, because the box blocks until something closes it.
        UiDriver::whenModalShows([](QWidget* box) { static_cast<QDialog*>(box)->done(0); });
        ui::QtDialogs().warning(u"Valor fora da faixa"_s);
        UiDriver::activate(form.window()); // as the window manager gives the focus back
    };
    form.exits = 0;
    UiDriver::tab();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(form.exits, 0);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(QApplication::focusWidget(), form.num);
    EXPECT_TRUE(handled.isEmpty()) << handled.join(u'\n').toStdString();
}

TEST_F(NumEdit, PaintsThousandsWithoutFocusAndThePlainNumberWithIt)
{
    form.num->SetDecimals(2);
    form.num->SetValue(1234567.5);
    UiDriver::tab();
    ASSERT_FALSE(form.num->hasFocus());
    // The separators exist only in the painting. The text stays plain, so code that reads it does
    // not have to remove them.
    EXPECT_EQ(form.num->paintedText(), u"1.234.567,50"_s);
    EXPECT_EQ(form.num->text(), u"1234567,50"_s);
    // Comparing two pictures shows that the switch reaches the screen, which paintedText() alone
    // would not prove.
    const QImage withSeparator = form.num->grab().toImage();
    form.num->SetShowSeparator(false);
    EXPECT_EQ(form.num->paintedText(), u"1234567,50"_s);
    EXPECT_NE(form.num->grab().toImage(), withSeparator) << "the painting follows ShowSeparator";
    form.num->SetShowSeparator(true);

    // A painted form typed back in: entering shows the plain number, selected.
    form.num->setText(u"1.234.567,5"_s);
    // Entering reads the value from whatever text is there and writes it again with two decimals:
    // "1.234.567,5" becomes "1234567,50".
    UiDriver::press(Qt::Key_Backtab, form.other, Qt::ShiftModifier);
    ASSERT_TRUE(form.num->hasFocus());
    EXPECT_EQ(form.num->text(), u"1234567,50"_s);
    EXPECT_EQ(form.num->selectedText(), u"1234567,50"_s);
}

// Qt's own mouse handling would place the caret and drop the selection made on entering. The first
// click has to keep it, while the second behaves as usual.
TEST_F(NumEdit, ClickThatGivesTheFocusSelectsTheWholeText)
{
    form.num->SetValue(42);
    UiDriver::tab();
    ASSERT_FALSE(form.num->hasFocus());
    UiDriver::click(form.num);
    ASSERT_TRUE(form.num->hasFocus());
    EXPECT_EQ(form.num->selectedText(), u"42,00"_s);
    UiDriver::click(form.num);
    EXPECT_FALSE(form.num->hasSelectedText()) << "a click while focused places the caret";
}

} // namespace
