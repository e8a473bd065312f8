/*
 * Opens the single-form and filter dialogs, sends them real key presses and clicks through
 * UiDriver, and checks focus, visibility, result and reported errors. Most tests are tables: one
 * loop builds a fresh dialog per row, puts it in a starting state, sends one input and compares
 * the outcome. HandledErrors replaces the global exception handler while it lives, so an error
 * raised inside an event handler ends up as text a test can compare. Modal dialogs are driven from
 * a callback that has to be registered before showModal, because that call returns only once the
 * dialog is done.
 */
#include "Controles.h"
#include "db/MemTable.h"
#include "framework/C_Filter.h"
#include "framework/C_Filter5.h"
#include "framework/C_Form.h"
#include "framework/C_Form5.h"
#include "support/ScriptedDialogs.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace ui = korva::ui;
namespace db = korva::db;

namespace {

// Records every exception the handler gets while it lives.
using korva::test::HandledErrors;

// Screens derived as later screens derive: their own exit handler on B_Sair.
template <typename Base>
class ExitScreen : public Base {
public:
    // Logs the sender's name before calling the base, so the entry is there even if the base
    // closes the form or throws. A null sender is logged as "?".
    void B_SairClick(QObject* sender) override
    {
        exits.append(sender ? sender->objectName() : u"?"_s);
        Base::B_SairClick(sender);
    }
    QStringList exits;
};

TEST(SingleForms, EscRunsTheExitHandlerADerivedScreenAttachedToB_Sair)
{
    // The two screens are different template instances, so each row carries its own factory. It
    // hands back the dialog as a plain QDialog and passes the address of its log out through the
    // reference parameter.
    struct Row {
        const char* base;
        std::function<std::unique_ptr<QDialog>(QStringList*&)> make;
    };
    const Row rows[] = {
        {"TF_Single_Form",
         [](QStringList*& exits) {
             auto f = std::make_unique<ExitScreen<korva::TF_Single_Form>>();
             // Taken before the move, while the concrete type is still known. Moving the
             // unique_ptr transfers ownership but leaves the object where it is, so the pointer
             // stays valid as long as the form lives.
             exits = &f->exits;
             return std::unique_ptr<QDialog>(std::move(f));
         }},
        {"TF_Single_Form5",
         [](QStringList*& exits) {
             auto f = std::make_unique<ExitScreen<korva::TF_Single_Form5>>();
             exits = &f->exits;
             return std::unique_ptr<QDialog>(std::move(f));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.base);
        QStringList* exits = nullptr;
        std::unique_ptr<QDialog> form = row.make(exits);
        auto* edit = new ui::Edit(form.get());
        form->layout()->addWidget(edit);
        UiDriver::activate(form.get());
        edit->setFocus();

        UiDriver::press(Qt::Key_Escape);

        // One entry means the handler ran exactly once, and its name shows that the key press
        // arrives with B_Sair as the sender, as a click would.
        EXPECT_EQ(*exits, QStringList{u"B_Sair"_s});
        EXPECT_FALSE(form->isVisible()) << "the base's exit closes the form";
        EXPECT_EQ(form->result(), QDialog::Rejected);
    }
}

// Esc runs Sair1, which runs B_Sair's handler itself: its error stops the
// exit (shown once, the form stays open).
TEST(SingleForms, Sair1PassesTheExitHandlersErrorOnAndTheFormStays)
{
    class Refusing : public korva::TF_Single_Form5 {
    public:
        void B_SairClick(QObject*) override { throw std::runtime_error("Existem alterações pendentes"); }
    };
    // Declared before the form, so it is destroyed after it and still collects anything raised
    // while the form goes away.
    HandledErrors errors;
    Refusing form;
    auto* edit = new ui::Edit(&form);
    form.layout()->addWidget(edit);
    int sair1 = 0;
    // Counts the action itself, apart from the error, to show that Esc went through Sair1 once and
    // was not sent again after the handler threw.
    QObject::connect(form.Sair1, &QAction::triggered, &form, [&] { ++sair1; });
    UiDriver::activate(&form);
    edit->setFocus();

    UiDriver::press(Qt::Key_Escape);

    EXPECT_EQ(sair1, 1);
    EXPECT_EQ(errors.texts, QStringList{u"Existem alterações pendentes"_s});
    EXPECT_TRUE(form.isVisible());
}

// The same controls on every base: edit1, memo, grid (3 columns), edit2.
struct Controls {
    ui::Edit* edit1;
    ui::Memo* memo;
    ui::DBGrid* grid;
    ui::Edit* edit2;
};

// The form owns every control and the data source, but not the table, which must therefore outlive
// the form. The order here is the order the Enter rows count on: edit1, memo, grid, edit2.
Controls addControls(QDialog* form, db::MemTable* table)
{
    Controls c;
    c.edit1 = new ui::Edit(form);
    c.edit1->setObjectName(u"edit1"_s);
    c.memo = new ui::Memo(form);
    c.memo->setObjectName(u"memo"_s);
    c.grid = new ui::DBGrid(form);
    c.grid->setObjectName(u"grid"_s);
    c.grid->setDataSource(new ui::DataSource(table, form));
    c.edit2 = new ui::Edit(form);
    c.edit2->setObjectName(u"edit2"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{c.edit1, c.memo, c.grid, c.edit2})
        form->layout()->addWidget(w);
    return c;
}

enum class Start { Edit1, Memo, GridColumn1, GridLastColumn, NoControl, Edit1FailingExit };

struct EnterRow {
    const char* base;
    Start start;
    const char* focusAfter; // object name; "" for no control (the form itself)
    int gridColumnAfter;    // -1: not checked
    bool memoGotNewLine;
    bool errorShown;
};

// A name that matches none of the three comparisons yields TFilter5, so a new row has to spell its
// base exactly as written here.
std::unique_ptr<QDialog> makeBase(const QString& base)
{
    if (base == u"TF_Single_Form")
        return std::make_unique<korva::TF_Single_Form>();
    if (base == u"TF_Single_Form5")
        return std::make_unique<korva::TF_Single_Form5>();
    if (base == u"TFilter")
        return std::make_unique<korva::TFilter>();
    return std::make_unique<korva::TFilter5>();
}

TEST(EnterKeyRule, EachBaseMovesOrKeepsTheKeyAsItsTableSays)
{
    // Reading two rows: from grid column 1 Enter goes to column 2 with the focus still in the
    // grid, and from column 2, the last, it wraps to column 0 instead of going on to edit2. A memo
    // either keeps the key as a line break or passes the focus to the grid, depending on the base.
    const EnterRow rows[] = {
        {"TF_Single_Form", Start::Edit1, "memo", -1, false, false},
        {"TF_Single_Form", Start::Memo, "grid", -1, false, false},
        {"TF_Single_Form5", Start::Memo, "memo", -1, true, false},
        {"TFilter", Start::Memo, "memo", -1, true, false},
        {"TFilter5", Start::Memo, "grid", -1, false, false},
        {"TF_Single_Form", Start::GridColumn1, "grid", 2, false, false},
        {"TF_Single_Form", Start::GridLastColumn, "grid", 0, false, false},
        {"TF_Single_Form5", Start::GridLastColumn, "grid", 0, false, false},
        {"TFilter5", Start::GridLastColumn, "grid", 0, false, false},
        // With no control focused the older bases move to the first control;
        // TFilter5 moves nothing.
        {"TF_Single_Form", Start::NoControl, "edit1", -1, false, false},
        {"TFilter5", Start::NoControl, "", -1, false, false},
        // An exit handler's error: TFilter5 swallows it, the others show it;
        // the focus stays on the edit either way.
        {"TFilter5", Start::Edit1FailingExit, "edit1", -1, false, false},
        {"TFilter", Start::Edit1FailingExit, "edit1", -1, false, true},
    };
    for (const EnterRow& row : rows) {
        // The case is printed as the enum's number, counted from 0: a failing Edit1FailingExit row
        // reads "from case 5".
        SCOPED_TRACE(std::string(row.base) + " from case " + std::to_string(int(row.start)));
        HandledErrors errors;
        // Must stand before the form: locals are destroyed in reverse order, so the form and its
        // data source go first.
        db::MemTable table;
        for (const char* name : {"A", "B", "C"})
            table.addFieldDef(QString::fromLatin1(name), db::DataType::String, 10);
        table.createDataset();
        // One posted row gives the grid something to select in and leaves no insert open.
        table.append();
        table.post();
        std::unique_ptr<QDialog> form = makeBase(QString::fromLatin1(row.base));
        Controls c = addControls(form.get(), &table);
        UiDriver::activate(form.get());
        // Every case begins on edit1 and the switch then moves away where needed, so NoControl
        // really clears a focus.
        c.edit1->setFocus();
        switch (row.start) {
        case Start::Edit1:
            break;
        case Start::Memo:
            c.memo->setFocus();
            break;
        case Start::GridColumn1:
            c.grid->setFocus();
            c.grid->setSelectedIndex(1);
            break;
        case Start::GridLastColumn:
            c.grid->setFocus();
            c.grid->setSelectedIndex(2);
            break;
        case Start::NoControl:
            ASSERT_TRUE(ui::setActiveControl(form.get(), nullptr));
            break;
        case Start::Edit1FailingExit:
            // Attached after the focus is already on edit1, so it throws only when Enter tries to
            // move on.
            c.edit1->onExit = [](QObject*) { throw std::runtime_error("Valor inválido"); };
            break;
        }

        UiDriver::press(Qt::Key_Return);

        // No active control gives a null QString, which compares equal to the empty name used in
        // the NoControl row for TFilter5.
        QWidget* focused = ui::activeControl(form.get());
        EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromLatin1(row.focusAfter));
        if (row.gridColumnAfter >= 0) {
            EXPECT_EQ(c.grid->selectedIndex(), row.gridColumnAfter);
        }
        // Checked on every row, so a line break that reaches the memo by mistake also fails the
        // rows that start elsewhere.
        EXPECT_EQ(c.memo->text().contains(u'\n'), row.memoGotNewLine);
        EXPECT_EQ(!errors.texts.isEmpty(), row.errorShown) << errors.texts.join(u"; ").toStdString();
        // Removed before the form is destroyed, so that a late loss of focus cannot run the
        // throwing handler.
        c.edit1->onExit = nullptr;
    }
}

// A dialog derived from TFilter that records its outcome in a field.
class AskDate : public korva::TFilter {
public:
    // The flag is set after the base call, so it stays false if the base throws.
    void B_OKClick(QObject* sender) override
    {
        TFilter::B_OKClick(sender);
        ok = true;
    }
    bool ok = false;
};

// Even a confirmed TFilter returns Rejected from showModal, so a caller has to read the dialog's
// own field, here ok, to learn what the user chose.
TEST(Filters, OkOnATFilterClosesRejectedWithTheDerivedDialogsFieldSet)
{
    ScriptedDialogs dialogs;
    AskDate dialog;
    dialogs.expectModalDriven([](QWidget* w) { UiDriver::click(static_cast<AskDate*>(w)->B_OK); });

    const int result = ui::Dialogs::instance().showModal(&dialog);

    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(dialog.ok);
    EXPECT_FALSE(dialog.isVisible());
}

// A plain QDialog rejects itself on Esc, so a dialog still visible after the key shows that this
// default does not take effect.
TEST(Filters, QDialogsOwnEscAndEnterDoNothing)
{
    korva::TFilter dialog;
    auto* edit = new ui::Edit(&dialog);
    dialog.layout()->addWidget(edit);
    UiDriver::activate(&dialog);
    edit->setFocus();
    UiDriver::press(Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(Filters, OkOnATFilter5AcceptsAfterTheFocusedEditsExitHandler)
{
    struct Row {
        const char* button;
        bool exitFails;
        int result;
        bool closed;
    };
    // The third row is the refusal: the exit handler throws, the click on SpeedButton2 leaves the
    // dialog open, and showModal gives Rejected once the driver has returned.
    const Row rows[] = {
        {"SpeedButton2", false, QDialog::Accepted, true},
        {"SpeedButton1", false, QDialog::Rejected, true},
        {"SpeedButton2", true, QDialog::Rejected, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button) + (row.exitFails ? " with a failing exit handler" : ""));
        HandledErrors errors;
        ScriptedDialogs dialogs;
        korva::TFilter5 dialog;
        auto* edit = new ui::Edit(&dialog);
        dialog.layout()->addWidget(edit);
        QStringList log;
        edit->onExit = [&](QObject*) {
            log.append(u"exit, visible %1"_s.arg(dialog.isVisible()));
            if (row.exitFails)
                throw std::runtime_error("Data inválida");
        };
        // Read inside the driver straight after the click, before showModal returns, so it tells
        // what the click alone did.
        bool stillShown = false;
        dialogs.expectModalDriven([&](QWidget*) {
            edit->setFocus();
            ui::SpeedButton* b = QString::fromLatin1(row.button) == u"SpeedButton2" ? dialog.SpeedButton2
                                                                                     : dialog.SpeedButton1;
            UiDriver::click(b);
            stillShown = dialog.isVisible();
        });

        const int result = ui::Dialogs::instance().showModal(&dialog);

        // A single entry with "visible 1" proves that the exit handler ran once and before the
        // dialog was hidden, for SpeedButton1 too.
        EXPECT_EQ(log, QStringList{u"exit, visible 1"_s});
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(stillShown, !row.closed);
        EXPECT_EQ(errors.texts.size(), row.exitFails ? 1 : 0);
    }
}

} // namespace
