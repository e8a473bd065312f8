/*
 * Turns the Enter key into a focus move, or a column move inside a grid. apply decides from the
 * focused control and the options, and focusNext walks Qt's focus chain for the next control that
 * Tab could reach.
 */
#include "framework/EnterKeyRule.h"

#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace korva {

namespace {

bool takesTabFocus(const QWidget* w, const QWidget* form)
{
    // isVisibleTo ignores whether the form itself is shown yet. A widget with a focus proxy is
    // passed over because focus would go to the proxy.
    return w->window() == form && w != form && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           w->isVisibleTo(form) && w->isEnabled() && !w->focusProxy();
}

bool isMemo(const QWidget* w)
{
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// Errors of the move go nowhere while it lives.
class SwallowErrors {
public:
    SwallowErrors() : m_saved(ui::exceptionHandler()) { ui::setExceptionHandler([](std::exception_ptr) {}); }
    ~SwallowErrors() { ui::setExceptionHandler(m_saved); }
    SwallowErrors(const SwallowErrors&) = delete;
    SwallowErrors& operator=(const SwallowErrors&) = delete;

private:
    ui::ExceptionHandler m_saved;
};

} // namespace

void EnterKeyRule::apply(QWidget* form, QChar& key, const Options& options)
{
    if (key != QChar(13))
        return;
    QWidget* focused = form->focusWidget();
    if (focused == form || (focused && focused->window() != form))
        focused = nullptr;

    if (options.gridMovesColumn) {
        if (auto* grid = dynamic_cast<ui::DBGrid*>(focused)) {
            const int next = grid->selectedIndex() + 1;
            // With 5 columns, index 4 leads to 5 and wraps to 0. The key is left unchanged, so the
            // grid receives it too.
            grid->setSelectedIndex(next >= grid->columnCount() ? 0 : next);
            return;
        }
    }
    if (options.memoKeepsEnter && isMemo(focused))
        return;

    // Clearing the key consumes it, even when the quiet option then finds no focus and nothing
    // moves.
    key = QChar();
    if (options.quietWithoutFocus) {
        if (!focused)
            return;
        // Two nets: the replaced handler takes errors reported through ui::exceptionHandler, the
        // catch those that propagate from the call.
        SwallowErrors quiet;
        try {
            focusNext(form, focused);
        } catch (...) {
        }
        return;
    }
    focusNext(form, focused);
}

bool EnterKeyRule::focusNext(QWidget* form, QWidget* from)
{
    QWidget* start = from ? from : form;
    // The chain is circular, so returning to start ends the search; start itself is never chosen.
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (takesTabFocus(w, form)) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace korva
