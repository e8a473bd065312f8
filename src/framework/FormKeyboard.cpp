#include "framework/FormKeyboard.h"

#include "ui/Abort.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace korva {

namespace {

const char* const popupMenuProperty = "korva_popupMenu";
const char* const formKeyProperty = "korva_formKey";

// The key as a shortcut compares it: the keypad's Enter is Enter.
QKeySequence sequenceOf(const QKeyEvent* event)
{
    int key = event->key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

QAction* findShortcut(const QList<QAction*>& actions, const QKeySequence& key)
{
    for (QAction* a : actions) {
        if (!a->isVisible())
            continue;
        if (QMenu* sub = a->menu()) {
            if (a->isEnabled())
                if (QAction* found = findShortcut(sub->actions(), key))
                    return found;
            continue;
        }
        if (a->shortcuts().contains(key))
            return a->isEnabled() ? a : nullptr;
    }
    return nullptr;
}

} // namespace

FormKeyboard::FormKeyboard(QWidget* form, KeyHandler onKeyPress)
    : QObject(form), m_form(form), m_onKeyPress(std::move(onKeyPress))
{
    // The host owns the application: a filter on it, not an override of notify.
    qApp->installEventFilter(this);
}

void FormKeyboard::setPopupMenu(QWidget* control, QMenu* menu)
{
    control->setProperty(popupMenuProperty, QVariant::fromValue<QObject*>(menu));
    // The items act through the form's dispatch, never through Qt's own
    // shortcut map, so that the innermost menu wins as in the original.
    for (QAction* a : menu->actions())
        a->setShortcutContext(Qt::WidgetShortcut);
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QPointer<QMenu> guarded(menu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu, [control, guarded](const QPoint& pos) {
        if (guarded)
            guarded->popup(control->mapToGlobal(pos));
    });
}

QMenu* FormKeyboard::popupMenu(const QWidget* control)
{
    return qobject_cast<QMenu*>(control->property(popupMenuProperty).value<QObject*>());
}

QAction* FormKeyboard::addFormKey(QWidget* form, const QString& caption, const QKeySequence& key)
{
    auto* a = new QAction(caption, form);
    a->setShortcut(key);
    // Qt's own shortcut map ignores a hidden action: the form's dispatch
    // answers it instead.
    a->setShortcutContext(Qt::WidgetShortcut);
    a->setProperty(formKeyProperty, true);
    return a;
}

QChar FormKeyboard::keyChar(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Tab:
        return QChar(9);
    default:
        break;
    }
    const QString text = event->text();
    return text.size() == 1 ? text.at(0) : QChar();
}

QAction* FormKeyboard::shortcutFor(QWidget* control, const QKeyEvent* event) const
{
    const QKeySequence key = sequenceOf(event);
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (QMenu* menu = popupMenu(w))
            if (QAction* a = findShortcut(menu->actions(), key))
                return a;
        if (w == m_form)
            break;
    }
    for (QAction* a : m_form->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (a->property(formKeyProperty).toBool() && a->shortcuts().contains(key))
            return a->isEnabled() ? a : nullptr;
    return nullptr;
}

bool FormKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || m_forwarding)
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != m_form)
        return false;
    // A key travels up from the focused control to its parents: act once,
    // where it starts.
    QWidget* focus = QApplication::focusWidget();
    QWidget* first = focus && focus->window() == m_form ? focus : m_form;
    if (receiver != first)
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    if (QAction* action = shortcutFor(receiver, key)) {
        action->trigger();
        return true;
    }
    if (!m_keyPreview || !m_onKeyPress)
        return false;
    const QChar original = keyChar(key);
    if (original.isNull())
        return false;
    QChar changed = original;
    QPointer<QWidget> alive(receiver);
    // A failing handler stops the key, as the original's message did.
    const bool ran = ui::guard([&] { m_onKeyPress(m_form, changed); });
    if (!ran || changed.isNull() || !alive)
        return true;
    if (changed == original)
        return false;
    // The handler gave another character: the control gets that one.
    QKeyEvent other(QEvent::KeyPress, 0, key->modifiers(), QString(changed));
    m_forwarding = true;
    QCoreApplication::sendEvent(receiver, &other);
    m_forwarding = false;
    return true;
}

} // namespace korva
