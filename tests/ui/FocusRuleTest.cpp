/*
 * Drives a live Qt form to check which focus changes run the enter and exit handlers of its
 * controls, and what follows when an exit handler throws, aborts, opens a message box or moves the
 * focus itself. The form's handlers write to a log and the fixture collects the text of exceptions
 * that reach the application's handler; the tests compare these with the focus widget and the
 * active control. Each test starts with the focus on the first edit and an empty log. A test that
 * replaces an exit handler also takes away its log line, so the expected logs then lack that exit.
 */
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace ui = korva::ui;

namespace {

// Fails unless the focus really left the form for the dialog or popup w.
void expectFocusIn(QWidget* w)
{
    // focusWidget() is null while no widget of the application has the focus, hence the null test
    // first. Comparing windows instead of widgets accepts a focused child anywhere inside the
    // dialog.
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && focus->window() == w->window()) << "the focus did not move to " << w->metaObject()->className();
}

// A form with two edits, a combo, a push button and a tool-bar button; every
// enter and exit is logged as "enter:name" / "exit:name".
class Form : public QWidget {
public:
    Form()
    {
        auto* layout = new QVBoxLayout(this);
        bar = new QToolBar(this);
        // Built without a parent: the tool bar takes ownership when the button is added to it.
        speed = new ui::SpeedButton(u"&Grava"_s);
        bar->addWidget(speed);
        layout->addWidget(bar);
        // Goes over the addresses of the members, so the loop fills the pointers themselves. Qt's
        // default tab order is the order of creation, which is why Tab leads from first to second.
        for (ui::Edit** e : {&first, &second, &third}) {
            *e = new ui::Edit(this);
            layout->addWidget(*e);
        }
        first->setObjectName(u"first"_s);
        second->setObjectName(u"second"_s);
        third->setObjectName(u"third"_s);
        combo = new ui::ComboBox(this);
        combo->setObjectName(u"combo"_s);
        combo->addItems({u"A"_s, u"B"_s});
        layout->addWidget(combo);
        button = new QPushButton(u"Botão"_s, this);
        layout->addWidget(button);
        // The element type is spelled out because Edit* and ComboBox* deduce no common one. The
        // push button is not in the list, so a click on it logs the exit of the edit left and no
        // enter.
        for (ui::FocusControl* c : std::initializer_list<ui::FocusControl*>{first, second, third, combo}) {
            c->onEnter = [this](QObject* sender) { log.append(u"enter:"_s + sender->objectName()); };
            c->onExit = [this](QObject* sender) { log.append(u"exit:"_s + sender->objectName()); };
        }
    }

    QToolBar* bar;
    ui::SpeedButton* speed;
    ui::Edit* first;
    ui::Edit* second;
    ui::Edit* third;
    ui::ComboBox* combo;
    QPushButton* button;
    QStringList log;
};

// Puts an exception handler of its own in place for the length of a test. The lambda captures the
// fixture, so TearDown must restore the saved handler before the fixture is destroyed.
class FocusRule : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = ui::exceptionHandler();
        ui::setExceptionHandler([this](std::exception_ptr e) { handled.append(ui::exceptionText(e)); });
        UiDriver::activate(&form);
        form.first->setFocus();
        // Cleared last, because giving the focus to first can itself log an enter.
        form.log.clear();
    }
    void TearDown() override { ui::setExceptionHandler(m_saved); }

    Form form;
    QStringList handled;

private:
    ui::ExceptionHandler m_saved;
};

TEST_F(FocusRule, MovesWithinTheFormRunTheExitHandlerOnceOthersNothing)
{
    // One way of moving the focus, the log it must leave and the control that must hold the focus
    // afterwards. An empty log means that neither an exit nor an enter handler ran.
    struct Row {
        const char* move;
        std::function<void(Form&)> act;
        QStringList log;
        QWidget* Form::*focusAfter; // nullptr member: the form itself
    };
    using W = QWidget * Form::*;
    const Row rows[] = {
        {"Tab", [](Form&) { UiDriver::tab(); }, {u"exit:first"_s, u"enter:second"_s}, W(&Form::second)},
        {"click on another edit", [](Form& f) { UiDriver::click(f.third); }, {u"exit:first"_s, u"enter:third"_s},
         W(&Form::third)},
        {"click on a push button", [](Form& f) { UiDriver::click(f.button); }, {u"exit:first"_s},
         W(&Form::button)},
        {"active control set to none", [](Form& f) { EXPECT_TRUE(ui::setActiveControl(&f, nullptr)); },
         {u"exit:first"_s}, nullptr},
        {"tool-bar click", [](Form& f) { UiDriver::click(f.speed); }, {}, W(&Form::first)},
        {"real message box", [](Form&) {
             // Registered before the box is opened, since warning() returns only once the box is
             // closed. The callback checks the focus while the box is up, then done(0) lets the
             // call return.
             UiDriver::whenModalShows([](QWidget* box) {
                 expectFocusIn(box);
                 static_cast<QDialog*>(box)->done(0);
             });
             ui::QtDialogs().warning(u"Atenção"_s);
         },
         {}, W(&Form::first)},
        {"modal screen", [](Form& f) {
             QDialog screen(&f);
             auto* inside = new ui::Edit(&screen);
             // Set before the dialog shows, so that it opens with the focus on a child of its own
             // and the check in the callback has something to find.
             inside->setFocus();
             UiDriver::whenModalShows([](QWidget* s) {
                 expectFocusIn(s);
                 static_cast<QDialog*>(s)->done(0);
             });
             ui::QtDialogs().showModal(&screen);
         },
         {}, W(&Form::first)},
        {"popup menu", [](Form& f) {
             QMenu menu(&f);
             menu.addAction(u"Item"_s);
             UiDriver::whenModalShows([](QWidget* m) {
                 // A menu has no focused child: it takes the keyboard, not the focus widget.
                 EXPECT_EQ(QApplication::activePopupWidget(), m);
                 m->close();
             });
             // exec() blocks until the menu closes, which the callback registered above brings
             // about.
             menu.exec(f.mapToGlobal(QPoint(5, 5)));
         },
         {}, W(&Form::first)},
        {"drop-down of a combo", [](Form& f) {
             f.combo->showPopup();
             // The popup gets its focus through events, so they are processed before the check,
             // and again after hiding so that the focus is back when the row is compared.
             QApplication::processEvents();
             expectFocusIn(f.combo->view());
             f.combo->hidePopup();
             QApplication::processEvents();
         },
         {}, W(&Form::first)},
        {"another window and back", [](Form& f) {
             QWidget other;
             auto* edit = new ui::Edit(&other);
             UiDriver::activate(&other);
             edit->setFocus();
             expectFocusIn(&other);
             // The form is activated while the other window still exists; that window is destroyed
             // only when the lambda returns.
             UiDriver::activate(&f);
         },
         {}, W(&Form::first)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.move);
        // The rows share one form, and some leave the focus elsewhere, so each begins again from
        // first with an empty log.
        UiDriver::activate(&form);
        form.first->setFocus();
        form.log.clear();

        row.act(form);
        // The window manager gives the focus back to the form; that runs nothing.
        if (row.log.isEmpty())
            UiDriver::activate(&form);
        EXPECT_EQ(form.log, row.log);
        // With no member given, the form itself holds the focus while activeControl() reports
        // null: no active control is not the same as no focus.
        QWidget* expected = row.focusAfter ? form.*row.focusAfter : &form;
        EXPECT_EQ(QApplication::focusWidget(), expected);
        EXPECT_EQ(ui::activeControl(&form), row.focusAfter ? expected : nullptr);
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(FocusRule, AFailingExitHandlerKeepsTheFocusAndReachesTheHandler)
{
    // Takes the place of the logging handler. The exception must stop the Tab, so first stays both
    // focus widget and active control, and its text arrives once in handled.
    form.first->onExit = [](QObject*) { throw std::runtime_error("Valor fora da faixa"); };
    UiDriver::tab();
    EXPECT_EQ(QApplication::focusWidget(), form.first);
    EXPECT_EQ(ui::activeControl(&form), form.first);
    EXPECT_EQ(handled, QStringList{u"Valor fora da faixa"_s});
    EXPECT_TRUE(form.log.isEmpty()); // second was not entered, and first not entered again

    // The silent abort keeps the focus as well, without a message.
    handled.clear();
    form.first->onExit = [](QObject*) { ui::Abort(); };
    // The refusal is also told to the caller: setActiveControl() returns false when the exit
    // handler aborts.
    EXPECT_FALSE(ui::setActiveControl(&form, nullptr));
    EXPECT_EQ(QApplication::focusWidget(), form.first);
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(FocusRule, AMessageBoxFromTheExitHandlerDoesNotRunItAgain)
{
    int exits = 0;
    // The box takes the focus away from first while its exit handler is still running. That must
    // not count as a second exit, so the counter stays at 1 and the Tab still ends on second.
    form.first->onExit = [&](QObject*) {
        ++exits;
        UiDriver::whenModalShows([](QWidget* box) { static_cast<QDialog*>(box)->done(0); });
        ui::QtDialogs().warning(u"Código inexistente!"_s);
    };
    UiDriver::tab();
    // Activating the form again stands for the focus coming back after the box; it must run no
    // further handler.
    UiDriver::activate(&form);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(form.log, QStringList{u"enter:second"_s});
    EXPECT_EQ(QApplication::focusWidget(), form.second);
}

TEST_F(FocusRule, AnExitHandlerThatMovesTheFocusEntersOnlyWhereItWent)
{
    // Tab was heading for second, but the handler sends the focus to third. The log then holds
    // enter:third alone: second is neither entered nor exited.
    form.first->onExit = [&](QObject*) { form.third->setFocus(); };
    UiDriver::tab();
    EXPECT_EQ(form.log, QStringList{u"enter:third"_s});
    EXPECT_EQ(QApplication::focusWidget(), form.third);
    UiDriver::click(form.second);
    // third still has the form's logging handlers, so leaving it is logged as usual.
    EXPECT_EQ(form.log, (QStringList{u"enter:third"_s, u"exit:third"_s, u"enter:second"_s}));
}

TEST_F(FocusRule, ExecutaOnExitTakesTheHandlerAndRunsItItself)
{
    // The edit forms' way: take the handler, set the active control to none,
    // run the handler once, put it back and return the focus.
    ui::Edit* edit = form.first;
    // The exchange empties onExit, so setting the active control to none finds nothing to run. The
    // one exit:first in the log comes from calling the taken handler by hand.
    ui::FocusControl::Handler taken = std::exchange(edit->onExit, nullptr);
    EXPECT_TRUE(ui::setActiveControl(&form, nullptr));
    taken(edit);
    edit->onExit = taken;
    // The handler is back in place before the focus returns; the return logs enter:first and no
    // second exit.
    edit->setFocus();
    EXPECT_EQ(form.log, (QStringList{u"exit:first"_s, u"enter:first"_s}));
}

} // namespace
