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
// put it, its frame's borders inside the screen.
void keepTitleOnScreen(QWidget* w)
{
    const QScreen* s = w->screen();
    QWindow* handle = w->windowHandle();
    if (!s || !handle || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // The frame's borders: this window's once the window manager framed it;
    // before, the largest of a title bar as the style draws one with thin
    // sides and of the other framed windows' borders.
    const auto bordersOf = [](const QWidget* f) {
        const QRect g = f->geometry(), fr = f->frameGeometry();
        return QMargins(g.left() - fr.left(), g.top() - fr.top(), fr.right() - g.right(), fr.bottom() - g.bottom());
    };
    QMargins borders = bordersOf(w);
    if (borders.top() <= 0 && !(w->windowFlags() & Qt::FramelessWindowHint)) {
        constexpr int kSide = 4;
        borders = QMargins(kSide, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w), kSide, kSide);
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != w && other->isVisible()) {
                const QMargins m = bordersOf(other);
                borders = QMargins(qMax(borders.left(), m.left()), qMax(borders.top(), m.top()),
                                   qMax(borders.right(), m.right()), qMax(borders.bottom(), m.bottom()));
            }
    }
    const QRect area = s->availableGeometry();
    const QRect client = w->geometry();
    QPoint to = client.topLeft();
    if (client.right() + borders.right() > area.right())
        to.setX(area.right() - borders.right() - client.width() + 1);
    if (client.bottom() + borders.bottom() > area.bottom())
        to.setY(area.bottom() - borders.bottom() - client.height() + 1);
    to.setX(qMax(to.x(), area.left() + borders.left()));
    to.setY(qMax(to.y(), area.top() + borders.top()));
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
