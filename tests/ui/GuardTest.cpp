/*
 * Checks ui::guard, which runs a callable and returns whether it ran to its end, and ui::on, whose
 * connected handlers run under the same protection. The fixture swaps the program-wide exception
 * handler for one that collects exception texts in a list, and the tests read that list or install
 * another handler. An Abort leaves the list empty, while other exceptions leave their text in it.
 * TearDown puts the saved handler back whatever a test has installed.
 */
#include "db/DbError.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "ui/Abort.h"
#include "ui/Connect.h"

#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
namespace ui = korva::ui;

namespace {

// Installs a recording handler for one test and puts the old one back.
class GuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the replacement: afterwards the getter would give the recording lambda, and
        // restoring that would leave behind a handler whose captured fixture is gone.
        m_saved = ui::exceptionHandler();
        ui::setExceptionHandler([this](std::exception_ptr e) { handled.append(ui::exceptionText(e)); });
    }
    void TearDown() override { ui::setExceptionHandler(m_saved); }

    QStringList handled;

private:
    ui::ExceptionHandler m_saved;
};

TEST_F(GuardTest, SilentAbortEndsQuietlyOthersReachTheHandler)
{
    struct Row {
        const char* name;
        std::function<void()> work;
        bool ranThrough;
        QStringList handled;
    };
    const Row rows[] = {
        {"runs through", [] {}, true, {}},
        {"silent abort", [] { ui::Abort(); }, false, {}},
        {"plain exception", [] { throw std::runtime_error("falhou"); }, false, {u"falhou"_s}},
        {"database error", [] { throw korva::db::DbError(u"valor inválido"_s, u"22P02"_s); }, false,
         {u"valor inválido"_s}},
        {"unknown exception", [] { throw 42; }, false, {u"Unknown exception"_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The list lives across the rows, so one row's text would otherwise show up in the next
        // comparison.
        handled.clear();
        EXPECT_EQ(ui::guard(row.work), row.ranThrough);
        EXPECT_EQ(handled, row.handled);
    }
}

TEST_F(GuardTest, AnExceptionOfTheHandlerIsShownAsPlainText)
{
    ui::setExceptionHandler([](std::exception_ptr) { throw std::runtime_error("tradução falhou"); });
    ScriptedDialogs dialogs;
    dialogs.expectMessage(u"tradução falhou"_s, ui::Ok, ui::MsgType::Error);
    EXPECT_FALSE(ui::guard([] { throw std::runtime_error("original"); }));
    // Never fed back into the handler: one message, no loop.
    EXPECT_EQ(dialogs.messages(), QStringList{u"tradução falhou"_s});
}

TEST_F(GuardTest, AbortInsideTheHandlerIsQuiet)
{
    ui::setExceptionHandler([](std::exception_ptr) { ui::Abort(); });
    ScriptedDialogs dialogs; // any dialog would fail the test
    EXPECT_FALSE(ui::guard([] { throw std::runtime_error("x"); }));
}

TEST_F(GuardTest, ConnectedHandlersRunThroughTheGuard)
{
    QPushButton button;
    button.setCheckable(true);
    int plain = 0;
    QList<bool> withArgument;
    // Counts before it throws, so plain proves the call was made. An exception that got out of
    // this slot would keep the later ones from being called.
    ui::on(&button, &QAbstractButton::clicked, [&] {
        ++plain;
        throw std::runtime_error("no clique");
    });
    ui::on(&button, &QAbstractButton::clicked, [&](bool checked) { withArgument.append(checked); });
    ui::on(&button, &QAbstractButton::clicked, [&] { ui::Abort(); });

    button.click(); // nothing escapes to here
    button.click();
    EXPECT_EQ(plain, 2);
    // A checkable button starts unchecked, so the first click sends true and the second false.
    EXPECT_EQ(withArgument, (QList<bool>{true, false}));
    EXPECT_EQ(handled, (QStringList{u"no clique"_s, u"no clique"_s}));
}

TEST_F(GuardTest, TheDefaultHandlerWritesToStandardError)
{
    ui::setExceptionHandler(nullptr);
    ::testing::internal::CaptureStderr();
    ui::guard([] { throw std::runtime_error("para o console"); });
    ui::guard([] { ui::Abort(); });
    // One line for two guarded calls: the abort adds nothing to the output.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "para o console\n");
}

} // namespace
