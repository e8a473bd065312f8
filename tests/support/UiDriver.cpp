#include "support/UiDriver.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace korva::test {

void UiDriver::activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window);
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

void UiDriver::type(const QString& text, QWidget* widget)
{
    QWidget* target = widget ? widget : QApplication::focusWidget();
    if (target)
        QTest::keyClicks(target, text);
}

void UiDriver::whenModalShows(std::function<void(QWidget*)> action)
{
    QWidget* before = QApplication::activeModalWidget();
    QWidget* popupBefore = QApplication::activePopupWidget();
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, before, popupBefore, action, polls] {
        if (++*polls > 2000) { // nothing showed: give up quietly, the test's own checks fail
            timer->stop();
            timer->deleteLater();
            return;
        }
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown || shown == popupBefore)
            shown = QApplication::activeModalWidget();
        if (!shown || shown == before || shown == popupBefore || !shown->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(shown);
    });
    timer->start();
}

} // namespace korva::test
