#include "support/UiDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace korva::test {

namespace {

// A window or dialog shows within this bound on a loaded machine.
constexpr int kBoundMs = 120000;

// The test running now, so that a watcher never outlives its test.
std::string currentTest()
{
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    return t ? std::string(t->test_suite_name()) + "." + t->name() : std::string();
}

} // namespace

void UiDriver::activate(QWidget* window)
{
    QPointer<QWidget> shown = window;
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // The window system hands the activation over through its queue: on a
    // loaded machine that takes longer than Qt's default of five seconds.
    // A screen that refuses to open closes itself as it shows: no activation
    // is waited for once it is gone (it was the whole bound).
    QElapsedTimer since;
    since.start();
    while (shown && shown->isVisible() && since.elapsed() < kBoundMs)
        if (QTest::qWaitForWindowActive(shown, 100))
            return;
}

void UiDriver::press(int key, QWidget* widget, Qt::KeyboardModifiers mods)
{
    QWidget* target = widget ? widget : QApplication::focusWidget();
    if (target)
        QTest::keyClick(target, Qt::Key(key), mods);
}

void UiDriver::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

bool UiDriver::pressButton(QWidget* button)
{
    if (!button) {
        ADD_FAILURE() << "no button to press";
        return false;
    }
    if (!button->isVisible() || !button->isEnabled()) {
        ADD_FAILURE() << "button " << button->objectName().toStdString() << " is "
                      << (button->isVisible() ? "disabled" : "hidden");
        return false;
    }
    click(button);
    return true;
}

void UiDriver::clickAt(QWidget* widget, const QPoint& point, Qt::KeyboardModifiers mods)
{
    QTest::mouseClick(widget, Qt::LeftButton, mods, point);
}

void UiDriver::doubleClickAt(QWidget* widget, const QPoint& point)
{
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, point);
}

void UiDriver::type(const QString& text, QWidget* widget)
{
    QWidget* target = widget ? widget : QApplication::focusWidget();
    if (!target)
        return;
    for (QChar c : text) {
        // QTest maps only ASCII to keys; accented letters go as bare text.
        if (c.unicode() < 0x80)
            QTest::keyClick(target, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void UiDriver::whenModalShows(std::function<void(QWidget*)> action)
{
    QWidget* before = QApplication::activeModalWidget();
    QWidget* popupBefore = QApplication::activePopupWidget();
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, before, popupBefore, action, since, test = currentTest()] {
        // Nothing showed within the bound, or the test is over: give up
        // quietly, the test's own checks fail.
        if (since->elapsed() > kBoundMs || currentTest() != test) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown || shown == popupBefore)
            shown = QApplication::activeModalWidget();
        if (!shown || shown == before || shown == popupBefore || !shown->isVisible())
            return;
        // A dialog acts once it has the focus, as a user sees it.
        if (shown != QApplication::activePopupWidget() && !shown->isActiveWindow())
            return;
        timer->stop();
        timer->deleteLater();
        action(shown);
    });
    timer->start();
}

} // namespace korva::test
