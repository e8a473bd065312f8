#pragma once

#include <QObject>

#include <exception>

class QWidget;

namespace korva::ui {

class FocusControl;

// The exit-handler rule, one for the whole system. Each top-level form has an
// active control. When the focus moves to another control of the same form,
// the exit steps of the old control and of its parents below the common
// parent run (innermost first), then the enter steps down to the new control;
// setting the active control to none runs the exit steps and leaves the
// keyboard focus on the form. A message box, modal screen, popup or drop-down
// taking the focus runs nothing, and neither does the focus coming back.
// An exception of an exit step returns the focus to the control and goes to
// the exception handler, not to whoever moved the focus.
class FocusTracker : public QObject {
    Q_OBJECT
public:
    // Follows the application's focus changes (once; the controls call it).
    static void install();

    // The form's active control (nullptr: none, or the form itself has focus).
    static QWidget* activeControl(QWidget* form);
    // Gives control the focus (the rule runs); nullptr sets the active control
    // to none. Answers false when an exit step failed and the focus returned.
    static bool setActiveControl(QWidget* form, QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusTracker(QObject* parent);
    void swallowPress();
    void stopSwallowing();
    static FocusTracker* instance();
    void focusChanged(QWidget* old, QWidget* now);
    bool move(QWidget* form, QWidget* from, QWidget* to);
    static std::exception_ptr runExitSteps(QWidget* from, QWidget* stop);
    static void runEnterSteps(QWidget* to, QWidget* stop);

    bool m_swallowing = false;
};

// The original's names for the two calls.
inline QWidget* activeControl(QWidget* form)
{
    return FocusTracker::activeControl(form);
}
inline bool setActiveControl(QWidget* form, QWidget* control)
{
    return FocusTracker::setActiveControl(form, control);
}

} // namespace korva::ui
