#pragma once

#include <functional>

class QObject;
class QWidget;

namespace korva::ui {

// A control with the original's enter and exit handlers. The focus rule
// (FocusTracker) runs the enter step when the control becomes the form's
// active control and the exit step when the focus moves to another control of
// the same form or the form sets its active control to none; a message box,
// modal screen, popup or drop-down taking the focus runs neither.
class FocusControl {
public:
    using Handler = std::function<void(QObject* sender)>;

    virtual ~FocusControl();
    FocusControl(const FocusControl&) = delete;
    FocusControl& operator=(const FocusControl&) = delete;

    // Called with the control as sender.
    Handler onEnter;
    Handler onExit;

    QWidget* controlWidget() const { return m_widget; }
    // Whether the control is its form's active control (between the enter
    // step and the exit step).
    bool isActiveControl() const { return m_active; }

protected:
    explicit FocusControl(QWidget* self);

    // Controls bound to a field write the typed value in the exit step, before
    // the exit handler; an exception stops the step and the focus returns.
    virtual void enterStep();
    virtual void exitStep();
    // After the control became active (before the enter step) or inactive
    // (after a successful exit step): bound controls switch between edit text
    // and display text here.
    virtual void activeChanged() {}

    void runEnterHandler();
    void runExitHandler();

private:
    friend class FocusTracker;
    QWidget* m_widget;
    bool m_active = false;
};

} // namespace korva::ui
