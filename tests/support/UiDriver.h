#pragma once

#include <QString>

#include <functional>

class QPoint;
class QWidget;

namespace korva::test {

// Drives screens on the offscreen platform as a user would.
class UiDriver {
public:
    // Shows the window and makes it the active one.
    static void activate(QWidget* window);
    // Presses a key on the widget that has the focus (or on widget).
    static void press(int key, QWidget* widget = nullptr, Qt::KeyboardModifiers mods = Qt::NoModifier);
    static void tab() { press(Qt::Key_Tab); }
    // A left click in the middle of the widget (the focus follows the widget's policy).
    static void click(QWidget* widget);
    // A left click at a point of the widget (a grid cell on its viewport).
    static void clickAt(QWidget* widget, const QPoint& point, Qt::KeyboardModifiers mods = Qt::NoModifier);
    static void doubleClickAt(QWidget* widget, const QPoint& point);
    // A button pressed as a user can: it must be shown and enabled, else the
    // test fails naming it and nothing is clicked. Answers whether it clicked.
    static bool pressButton(QWidget* button);
    // Types text into the focused widget, key by key.
    static void type(const QString& text, QWidget* widget = nullptr);
    // Runs action once a modal dialog or popup shows, e.g. to close it; calls
    // it with that widget. Polls the event loop, so it works inside exec().
    static void whenModalShows(std::function<void(QWidget*)> action);
};

} // namespace korva::test
