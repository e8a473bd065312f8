#include "ui/FocusControl.h"

#include "ui/FocusTracker.h"

#include <QWidget>

namespace korva::ui {

FocusControl::FocusControl(QWidget* self) : m_widget(self)
{
    FocusTracker::install();
}

FocusControl::~FocusControl() = default;

void FocusControl::enterStep()
{
    runEnterHandler();
}

void FocusControl::exitStep()
{
    runExitHandler();
}

void FocusControl::runEnterHandler()
{
    // A copy: the handler may replace itself while it runs.
    if (Handler h = onEnter)
        h(m_widget);
}

void FocusControl::runExitHandler()
{
    if (Handler h = onExit)
        h(m_widget);
}

} // namespace korva::ui
