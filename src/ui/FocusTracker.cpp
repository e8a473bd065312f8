#include "ui/FocusTracker.h"

#include "ui/Abort.h"
#include "ui/FocusControl.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace korva::ui {

namespace {

// The focus state of one top-level form, a child of it so that it ends with it.
class FormFocus : public QObject {
public:
    explicit FormFocus(QWidget* form) : QObject(form) { setObjectName(QStringLiteral("korva_form_focus")); }

    QPointer<QWidget> active; // the focused widget of the form (or the form)
    bool moving = false;      // inside an exit step
};

FormFocus* formFocus(QWidget* form, QWidget* initial = nullptr)
{
    if (auto* f = form->findChild<FormFocus*>(QStringLiteral("korva_form_focus"), Qt::FindDirectChildrenOnly))
        return f;
    auto* f = new FormFocus(form);
    f->active = initial;
    return f;
}

bool isPopup(const QWidget* window)
{
    return window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip;
}

QWidget* commonParent(QWidget* a, QWidget* b, QWidget* form)
{
    if (!a || !b)
        return form;
    for (QWidget* p = a; p && p != form; p = p->parentWidget())
        if (p == b || p->isAncestorOf(b))
            return p;
    return form;
}

} // namespace

FocusTracker::FocusTracker(QObject* parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusTracker::focusChanged);
}

FocusTracker* FocusTracker::instance()
{
    if (!qApp)
        return nullptr;
    auto* t = qApp->findChild<FocusTracker*>(QString(), Qt::FindDirectChildrenOnly);
    return t ? t : new FocusTracker(qApp);
}

void FocusTracker::install()
{
    instance();
}

QWidget* FocusTracker::activeControl(QWidget* form)
{
    if (!form)
        return nullptr;
    form = form->window();
    QWidget* active = formFocus(form, form->focusWidget())->active;
    return active == form ? nullptr : active;
}

bool FocusTracker::setActiveControl(QWidget* form, QWidget* control)
{
    install();
    if (!form)
        return true;
    form = form->window();
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
        return activeControl(form) == control;
    }
    FormFocus* state = formFocus(form, form->focusWidget());
    QWidget* from = state->active;
    if (!from || from == form)
        return true;
    if (!instance()->move(form, from, form))
        return false;
    // The form keeps the keyboard focus; it is no control, so nothing runs.
    form->setFocus(Qt::OtherFocusReason);
    return true;
}

void FocusTracker::focusChanged(QWidget* old, QWidget* now)
{
    if (!now)
        return; // the application lost the focus
    QWidget* form = now->window();
    if (isPopup(form))
        return;
    FormFocus* state = formFocus(form, old && old->window() == form ? old : nullptr);
    if (state->active == now)
        return; // the focus came back
    if (state->moving) {
        // An exit step moved the focus on: the step that runs decides.
        state->active = now;
        return;
    }
    move(form, state->active, now);
}

bool FocusTracker::move(QWidget* form, QWidget* from, QWidget* to)
{
    FormFocus* state = formFocus(form);
    state->active = to;
    if (from) {
        state->moving = true;
        const std::exception_ptr failure = runExitSteps(from, commonParent(from, to, form));
        state->moving = false;
        if (failure) {
            // A click that moved the focus must not click as well: its press
            // is being delivered right after this.
            const bool pressed = QGuiApplication::mouseButtons() != Qt::NoButton;
            state->active = from;
            if (from->isVisible() && from->isEnabled())
                from->setFocus(Qt::OtherFocusReason);
            handleException(failure);
            if (pressed)
                swallowPress();
            return false;
        }
    }
    // An exit step may have moved the focus on; enter where it is now.
    QWidget* target = state->active;
    if (target && target != form)
        runEnterSteps(target, commonParent(from, target, form));
    return true;
}

void FocusTracker::swallowPress()
{
    if (m_swallowing)
        return;
    m_swallowing = true;
    qApp->installEventFilter(this);
    // Only the press under way; none later.
    QTimer::singleShot(0, this, [this] { stopSwallowing(); });
}

void FocusTracker::stopSwallowing()
{
    if (!m_swallowing)
        return;
    m_swallowing = false;
    qApp->removeEventFilter(this);
}

bool FocusTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (m_swallowing && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        watched->isWidgetType()) {
        stopSwallowing();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

std::exception_ptr FocusTracker::runExitSteps(QWidget* from, QWidget* stop)
{
    QList<QPointer<QWidget>> chain;
    for (QWidget* w = from; w && w != stop; w = w->parentWidget())
        chain.append(w);
    for (const QPointer<QWidget>& w : chain) {
        if (!w)
            continue;
        auto* control = dynamic_cast<FocusControl*>(w.data());
        if (!control || !control->m_active)
            continue;
        try {
            control->exitStep();
        } catch (...) {
            return std::current_exception();
        }
        control->m_active = false;
        guard([control] { control->activeChanged(); });
    }
    return {};
}

void FocusTracker::runEnterSteps(QWidget* to, QWidget* stop)
{
    QList<QPointer<QWidget>> chain;
    for (QWidget* w = to; w && w != stop; w = w->parentWidget())
        chain.prepend(w);
    for (const QPointer<QWidget>& w : chain) {
        if (!w)
            continue;
        auto* control = dynamic_cast<FocusControl*>(w.data());
        if (!control || control->m_active)
            continue;
        control->m_active = true;
        control->activeChanged();
        guard([control] { control->enterStep(); });
    }
}

} // namespace korva::ui
