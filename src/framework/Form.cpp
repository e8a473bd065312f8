#include "framework/Form.h"

#include "framework/FormKeyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <QVBoxLayout>

namespace korva {

Form::Form(QWidget* parent)
    : QDialog(parent),
      m_keyboard(new FormKeyboard(this, [this](QObject* sender, QChar& key) { FormKeyPress(sender, key); })),
      m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

Form::~Form() = default;

bool Form::keyPreview() const
{
    return m_keyboard->keyPreview();
}

void Form::setKeyPreview(bool on)
{
    m_keyboard->setKeyPreview(on);
}

void Form::FormKeyPress(QObject*, QChar&) {}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Not QDialog's: its Esc rejects and its Enter clicks a default button.
    QWidget::keyPressEvent(event);
}

namespace {

// A framed window's title bar stays on the screen, where the user can take
// the window, wherever the centring over its parent or the window manager
// put it: its client area goes below the title bar's height (known from
// this window's frame, else from the windows already framed, else the
// style's).
void keepTitleOnScreen(QWidget* w)
{
    const QScreen* s = w->screen();
    QWindow* handle = w->windowHandle();
    if (!s || !handle || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    int title = w->geometry().top() - w->frameGeometry().top();
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != w && other->isVisible())
            title = qMax(title, other->geometry().top() - other->frameGeometry().top());
    // No frame known yet: a title bar as the style draws one.
    if (title <= 0 && !(w->windowFlags() & Qt::FramelessWindowHint))
        title = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    const QRect area = s->availableGeometry();
    const QRect client = w->geometry();
    QPoint to = client.topLeft();
    if (client.right() > area.right())
        to.setX(area.right() - client.width() + 1);
    if (client.bottom() > area.bottom())
        to.setY(area.bottom() - client.height() + 1);
    to.setX(qMax(to.x(), area.left()));
    to.setY(qMax(to.y(), area.top() + title));
    if (to != client.topLeft())
        handle->setPosition(to);
}

} // namespace

void Form::setVisible(bool visible)
{
    // A window opening maximised starts at the screen's size: its show steps
    // may grow its minimum, and a window resized to that before the window
    // manager maps it opens at that size, no longer maximised.
    if (visible && !isVisible() && (windowState() & Qt::WindowMaximized))
        if (const QScreen* s = screen()) {
            const Qt::WindowStates state = windowState();
            resize(s->availableGeometry().size().expandedTo(size()));
            setWindowState(state);
        }
    QDialog::setVisible(visible);
    if (visible && isWindow())
        keepTitleOnScreen(this);
}

void Form::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (isWindow() && isVisible())
        keepTitleOnScreen(this);
}

} // namespace korva
