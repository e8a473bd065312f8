/*
 * Drives a Qt Widgets application the way a user does, through mouse and key events, and reports
 * trouble as gtest failures. A timer started by install() looks for the active popup or modal
 * window and hands it to the front entry of a queue of awaited windows, so the reaction to a
 * window is queued before the step that opens it. That reaction runs later from the event loop,
 * often inside the nested loop of the window it serves. Meanwhile an application-wide event filter
 * has shown windows checked for size and frame. Findings and message texts gather in file-level
 * state, which the take functions hand over and empty.
 */
#include "walk/Walker.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QAbstractItemView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

namespace korva::walk {

namespace {

// The screen the walk stands for, less a panel's height.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 740;
// A window shows within this bound on a loaded machine.
constexpr int kBoundMs = 120000;
// A window nobody awaited is closed after this.
constexpr int kUnawaitedMs = 15000;

// One expected window: what names it in failure texts, and action receives the window once it is
// in front.
struct Awaited {
    QString what;
    std::function<void(QWidget*)> action;
};

// The front entry gets the next fresh window. onNextWindow() appends, while menu(), menuBar() and
// choose() push to the front because their pop-up opens at once.
std::deque<Awaited> s_awaited;
// How long the front entry has been waiting. It restarts when an empty queue gets its first entry
// and when the front is taken off.
QElapsedTimer s_frontSince;
// Windows already given to an action or closed as unexpected. poll() passes over them while they
// stay shown; hiding one takes it out again.
QList<QPointer<QWidget>> s_handled;
// The window last seen open while nothing was awaited. It lets poll() time the grace period and
// log a message box once instead of at every tick.
QPointer<QWidget> s_unawaited;
QElapsedTimer s_unawaitedSince;
int s_running = 0;
QStringList s_messages;
QStringList s_oversized;
// Texts recorded so far. takeOversized() does not empty this set, so one finding is handed over
// once per process however often it recurs.
QSet<QString> s_oversizedSeen;
// Windows whose frame is checked once the window manager shows them, and why.
QList<QPair<QPointer<QWidget>, QString>> s_framesDue;
// Per window, how often its frame was checked after what.
std::map<QString, std::map<QString, int>> s_framesChecked;

// An untitled window goes by class and object name, which keeps failure texts and the keys of
// s_framesChecked meaningful.
QString caption(const QWidget* w)
{
    if (!w->windowTitle().isEmpty())
        return w->windowTitle();
    return w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
}

// Null counts as not shown, so results such as activeModalWidget() or an expired QPointer can be
// passed straight in.
bool shown(const QWidget* w) { return w && w->isVisible(); }

bool editable(QWidget* w)
{
    if (!w->isVisible() || !w->isEnabled())
        return false;
    // The line edit inside a spin box or combo box does not count: the outer control is judged in
    // its own right, and counting both would report one field twice.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return !e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
               !qobject_cast<QComboBox*>(w->parentWidget());
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    if (qobject_cast<QComboBox*>(w))
        return true;
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return !t->isReadOnly();
    // A table counts as a field when at least one edit trigger is set, whether or not its cells
    // accept editing.
    if (auto* g = qobject_cast<QTableView*>(w))
        return g->editTriggers() != QAbstractItemView::NoEditTriggers;
    return false;
}

// The smallest size the window's layout lets it take.
QSize minimumOf(const QWidget* w)
{
    // Width and height are settled apart: an explicit minimum wins, else the layout's hint, and a
    // negative hint becomes 0. With a minimum of 400x0 and a hint of 300x200 the result is
    // 400x200.
    const QSize set = w->minimumSize();
    const QSize hint = w->minimumSizeHint();
    return {set.width() > 0 ? set.width() : qMax(0, hint.width()),
            set.height() > 0 ? set.height() : qMax(0, hint.height())};
}

// Within a scroll area the user scrolls to the control; the area itself
// must show.
QWidget* reachableThrough(QWidget* control, QWidget* window)
{
    // The loop keeps overwriting top on its way up, so the outermost scroll area wins; without one
    // the control itself comes back. Table views are passed over, so an editor inside a table is
    // judged by its own place.
    QWidget* top = control;
    for (QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p); area && area != control && !qobject_cast<QTableView*>(p))
            top = area;
    return top;
}

// A control as a message names it: its caption, else its object name.
QString controlName(QWidget* c)
{
    // A button without text, such as one with an icon, falls through to its object name and then
    // its class name.
    if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty())
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
}

// Findings are told apart by their whole text, so the same window at another size or position
// gives a new one.
void record(const QString& text)
{
    if (s_oversizedSeen.contains(text))
        return;
    s_oversizedSeen.insert(text);
    s_oversized << text;
}

// A message a user reads is the system's Portuguese: the server's, the
// libraries' and the platform's own English texts never reach it.
void checkLanguage(const QString& message)
{
    static const char* const english[] = {
        "ERROR:", "permission denied", "violates", "duplicate key", "null value in column", "does not exist",
        "syntax error", "invalid input", "could not", "value too long", "out of range", "Connection refused",
        "timed out", "No such file", "Unknown error", "failed to", "not found",
    };
    // The first fragment that matches ends the search, so a message yields at most one finding:
    // "ERROR: duplicate key" is recorded under "ERROR:". Case is ignored.
    for (const char* e : english)
        if (message.contains(QLatin1String(e), Qt::CaseInsensitive)) {
            record(QStringLiteral("mensagem com texto em inglês (\"%1\"): %2").arg(QLatin1String(e), message));
            return;
        }
}

// The window at the walk's screen: its minimum fits, and at the size it can
// take every editable control shows or lies in a scroll area that shows.
void checkSize(QWidget* w)
{
    // Qt's window types share bits, Qt::ToolTip being Popup and Sheet together, so the masked
    // flags must equal the whole value. A plain test for non-zero would also skip ordinary
    // windows.
    if (!shown(w) || !w->isWindow() || qobject_cast<QMenu*>(w) || (w->windowFlags() & Qt::ToolTip) == Qt::ToolTip)
        return;
    const QSize minimum = minimumOf(w);
    if (minimum.width() > kScreenWidth || minimum.height() > kScreenHeight)
        record(QStringLiteral("%1: mínimo %2x%3").arg(caption(w)).arg(minimum.width()).arg(minimum.height()));
    // A maximised or full-screen window has its size from the window manager and is left as it is.
    if (!(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // The bound to the screen comes first and the minimum last, so the minimum wins. A
        // 1600x900 window with a minimum of 1400x500 becomes 1366x740 and then 1400x740.
        const QSize fit = w->size().boundedTo(QSize(kScreenWidth, kScreenHeight)).expandedTo(minimum);
        if (fit != w->size()) {
            w->resize(fit);
            if (w->layout())
                w->layout()->activate();
            // Delivers the pending resize and layout events now, so that the checks below measure
            // positions at the new size.
            QApplication::sendPostedEvents();
        }
    }
    // A label shows its "&" as it stands unless it names a field to reach.
    for (QLabel* l : w->findChildren<QLabel*>()) {
        // findChildren also returns the contents of child windows, hence the window() test. A
        // buddy turns "&" into a shortcut mark, and in rich text "&" may begin an entity, so both
        // kinds are left out.
        if (l->window() != w || !l->isVisibleTo(w) || l->buddy() || l->textFormat() == Qt::RichText
            || Qt::mightBeRichText(l->text()))
            continue;
        if (l->text().contains(QLatin1Char('&')))
            record(QStringLiteral("%1: rótulo \"%2\" mostra \"&\"").arg(caption(w), l->text()));
    }
    // No button covers another button or a caption: each can be read and clicked.
    {
        QList<QWidget*> controls;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // Controls at most one pixel wide or high cannot be seen to cover anything.
            // isVisibleTo() also leaves out pages that are not in front.
            if (c->window() != w || !c->isVisibleTo(w) || c->width() <= 1 || c->height() <= 1)
                continue;
            auto* l = qobject_cast<QLabel*>(c);
            if (qobject_cast<QAbstractButton*>(c) || (l && !l->text().trimmed().isEmpty()))
                controls << c;
        }
        const auto rectOf = [w](QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                QWidget* a = controls[i];
                QWidget* b = controls[j];
                // A child lies over its parent by nature, so nested controls are no finding.
                if (a->isAncestorOf(b) || b->isAncestorOf(a))
                    continue;
                // At least one of the pair must be a button; two captions that overlap are let
                // pass.
                if (!qobject_cast<QAbstractButton*>(a) && !qobject_cast<QAbstractButton*>(b))
                    continue;
                // Up to two shared pixels are tolerated on either axis. Buttons 100 wide at x=0
                // and x=98 share 2 columns and pass; at x=97 they share 3 and are recorded if more
                // than 2 rows are shared as well.
                const QRect both = rectOf(a).intersected(rectOf(b));
                if (both.width() > 2 && both.height() > 2)
                    record(QStringLiteral("%1: \"%2\" sobre \"%3\"").arg(caption(w), controlName(a), controlName(b)));
            }
    }
    const QRect area = w->rect();
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!editable(c) || c->window() != w)
            continue;
        QWidget* top = reachableThrough(c, w);
        const QRect r(top->mapTo(w, QPoint(0, 0)), top->size());
        // The test point lies 8 pixels inside the top-left corner, or at the last pixel of
        // something smaller: a width of 5 gives 4. A control passes when this point is in the
        // window, even if its far edge is not.
        const QPoint corner = r.topLeft() + QPoint(qMin(8, r.width() - 1), qMin(8, r.height() - 1));
        if (!area.contains(corner))
            record(QStringLiteral("%1: %2 fora da tela em (%3,%4) de %5x%6")
                       .arg(caption(w), c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                                                  : c->objectName())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(area.width())
                       .arg(area.height()));
    }
}

bool framed(const QWidget* w)
{
    // Comparing with the whole Popup value also leaves out Qt::Tool windows, since that type
    // contains the Popup bits.
    return shown(w) && w->isWindow() && !qobject_cast<const QMenu*>(w) &&
           (w->windowFlags() & Qt::ToolTip) != Qt::ToolTip && (w->windowFlags() & Qt::Popup) != Qt::Popup;
}

// The window as the window manager shows it: its frame, title bar included,
// lies on the screen, and a maximised one takes the screen's whole work area.
void checkFrame(QWidget* w, const QString& after)
{
    const QScreen* screen = w->screen();
    if (!screen)
        return;
    // Counted before the checks, so frameReport() shows that a frame was looked at even when
    // nothing was found.
    ++s_framesChecked[caption(w)][after];
    const QRect frame = w->frameGeometry();
    const QRect area = screen->geometry();
    // Built on demand, as the two findings below share this wording and a frame that fits needs
    // none of it.
    const auto describe = [&] {
        const QSize minimum = minimumOf(w);
        return QStringLiteral("%1x%2 em (%3,%4) após %5 (mínimo %6x%7)")
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.x())
            .arg(frame.y())
            .arg(after)
            .arg(minimum.width())
            .arg(minimum.height());
    };
    if (!area.contains(frame))
        record(QStringLiteral("%1: janela fora da tela de %2x%3: %4")
                   .arg(caption(w))
                   .arg(area.width())
                   .arg(area.height())
                   .arg(describe()));
    // A maximised window is held against the available geometry, which leaves out panels and
    // docks; the test above uses the full screen.
    if ((w->windowState() & Qt::WindowMaximized) && frame != screen->availableGeometry())
        record(QStringLiteral("%1: maximizada sem ocupar a tela: %2").arg(caption(w), describe()));
}

// A widget has no window handle until its native window exists, so that case counts as not
// exposed.
bool exposed(const QWidget* w) { return w->windowHandle() && w->windowHandle()->isExposed(); }

// After a message or a tab change every window shown is checked again: now
// if the window manager shows it, else once it does.
void framesDueAll(const QString& after)
{
    // A window may be queued several times with different reasons; each entry is checked and
    // counted on its own.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!framed(w))
            continue;
        if (exposed(w))
            checkFrame(w, after);
        else
            s_framesDue.append({QPointer<QWidget>(w), after});
    }
}

// The frames due whose windows the window manager has shown by now.
void checkFramesDue()
{
    // The index moves on only past an entry that stays. After a removal the next entry has slid
    // into the same place.
    for (qsizetype i = 0; i < s_framesDue.size();) {
        QWidget* w = s_framesDue[i].first;
        // A destroyed window reads as null here and framed() turns that down, so its entry is
        // dropped together with those of hidden windows.
        if (!framed(w)) {
            s_framesDue.removeAt(i);
            continue;
        }
        if (!exposed(w)) {
            ++i;
            continue;
        }
        // Copied out before removeAt() destroys the entry that holds it.
        const QString after = s_framesDue[i].second;
        s_framesDue.removeAt(i);
        checkFrame(w, after);
    }
}

void closeUnawaited(QWidget* w)
{
    ADD_FAILURE() << "janela não esperada: " << caption(w).toStdString() << " — "
                  << Walker::texts(w).left(600).toStdString();
    // Each kind is closed by its own way of cancelling, so that a nested exec() returns as if the
    // user had backed out. The message box must come before QDialog, its base class; one without
    // an escape button is rejected like any other dialog.
    if (auto* menu = qobject_cast<QMenu*>(w))
        menu->close();
    else if (auto* box = qobject_cast<QMessageBox*>(w); box && box->escapeButton())
        box->escapeButton()->click();
    else if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

// Runs at each timer tick, in nested event loops too, and deals with at most one window. It sees
// popups and modal windows; a modeless window is not given to an awaited action.
void poll()
{
    checkFramesDue();
    // A popup opened from a dialog lies on top of it, so it is looked at first.
    QWidget* w = QApplication::activePopupWidget();
    if (!w)
        w = QApplication::activeModalWidget();
    const bool fresh = shown(w) && !s_handled.contains(QPointer<QWidget>(w));
    if (fresh) {
        // A message box that waits without an action is met again at every tick. The comparison
        // with s_unawaited keeps its text from being logged more than once.
        if (auto* box = qobject_cast<QMessageBox*>(w); box && s_unawaited != w) {
            framesDueAll(QStringLiteral("mensagem"));
            s_messages << box->text();
            checkLanguage(box->text() + QLatin1Char(' ') + box->informativeText() + QLatin1Char(' ') +
                          box->detailedText());
        }
        if (!s_awaited.empty()) {
            // Taken off the queue before anything else runs, since the action may queue windows of
            // its own and later ticks read the new front.
            Awaited next = std::move(s_awaited.front());
            s_awaited.pop_front();
            s_frontSince.restart();
            // Marked at once: the action starts in a later turn of the event loop, and a tick
            // before then would hand the same window to the next entry.
            s_handled << QPointer<QWidget>(w);
            s_unawaited = nullptr;
            checkSize(w);
            QPointer<QWidget> target(w);
            // A timer of its own: this one stays free to watch the windows
            // the action opens in its nested loops.
            QTimer::singleShot(0, qApp, [next = std::move(next), target] {
                // The window may have been destroyed since the timer was set, and again during the
                // wait below, so the pointer is tested both times.
                if (!target) {
                    ADD_FAILURE() << "a janela fechou antes da ação: " << next.what.toStdString();
                    return;
                }
                // The user acts on a window once the window manager has
                // put it in front: what it does on taking the focus is done.
                const bool inFront = Walker::waitFor([&target] {
                    // A window that is gone or hidden ends the wait early. A popup need not become
                    // the active window, so being the active popup is enough.
                    return !target || !target->isVisible() || target->isActiveWindow() ||
                           QApplication::activePopupWidget() == target;
                }, kBoundMs / 1000);
                // The failure is noted but the action still runs, so a nested loop waiting on this
                // window can come to an end.
                if (!inFront)
                    ADD_FAILURE() << "a janela não veio à frente: " << next.what.toStdString();
                if (!target) {
                    ADD_FAILURE() << "a janela fechou antes da ação: " << next.what.toStdString();
                    return;
                }
                ++s_running;
                // Often returns after the window has closed and perhaps been deleted, hence the
                // test of target that follows.
                next.action(target);
                --s_running;
                // A step that failed leaves no window open behind it.
                if (target && target->isVisible() && ::testing::Test::HasFailure())
                    closeUnawaited(target);
            });
            return;
        }
        // The first sight of a window nobody awaits starts its grace period. An entry queued
        // within the 15 seconds still gets the window, because the branch above is tried first at
        // each tick.
        if (s_unawaited != w) {
            s_unawaited = w;
            s_unawaitedSince.restart();
        } else if (s_unawaitedSince.elapsed() > kUnawaitedMs) {
            s_handled << QPointer<QWidget>(w);
            s_unawaited = nullptr;
            closeUnawaited(w);
        }
        return;
    }
    // Reached when no fresh window is open. The front entry is dropped with a failure after
    // kBoundMs, and the next one starts with a full period of its own.
    if (!s_awaited.empty() && s_frontSince.elapsed() > kBoundMs) {
        ADD_FAILURE() << "não abriu: " << s_awaited.front().what.toStdString();
        s_awaited.pop_front();
        s_frontSince.restart();
    }
}

// Installed on the application object, so it sees the events of every object in the GUI thread,
// and checks windows that no step mentions.
class ShowWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Objects that are not widgets, QWindow among them, get Show events too, so the type test
        // must precede the cast.
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && !qobject_cast<QMenu*>(w)) {
                QPointer<QWidget> g(w);
                // The filter runs before the widget handles its own Show event. Waiting one turn
                // of the event loop lets that finish, and the QPointer covers a window deleted
                // meanwhile.
                QTimer::singleShot(0, qApp, [g] {
                    if (g)
                        checkSize(g);
                });
                if (framed(w))
                    s_framesDue.append({g, QStringLiteral("abertura")});
            }
        } else if (e->type() == QEvent::Hide && o->isWidgetType()) {
            // A dialog kept and shown again is a new window to await.
            auto* w = static_cast<QWidget*>(o);
            s_handled.removeAll(QPointer<QWidget>(w));
            // Put off by one turn so that the message box has finished hiding before the windows
            // left are measured.
            if (qobject_cast<QMessageBox*>(w))
                QTimer::singleShot(0, qApp, [] { framesDueAll(QStringLiteral("mensagem")); });
        }
        // Returning false lets every event go on to its receiver; true would swallow it.
        return false;
    }
};

QTableView* viewOf(QTableView* g) { return g; }

} // namespace

// Used on both sides of a comparison, so "&Gravar " on screen matches "Gravar" in a test.
QString Walker::plain(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char('&'));
    return s.trimmed();
}

// Gives the first visible match. A disabled button is returned as well, so that click() can report
// it as disabled instead of missing.
QAbstractButton* Walker::button(QWidget* window, const QString& wanted)
{
    const QString p = plain(wanted);
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && plain(b->text()) == p)
            return b;
    return nullptr;
}

// True means that the click was sent, not that it had an effect.
bool Walker::click(QAbstractButton* b, const QString& what)
{
    if (!b || !b->isVisible()) {
        ADD_FAILURE() << "botão não visível: " << what.toStdString();
        return false;
    }
    if (!b->isEnabled()) {
        ADD_FAILURE() << "botão desabilitado: " << what.toStdString();
        return false;
    }
    // A radio or check box wider than its caption takes no click past it.
    QPoint at = b->rect().center();
    // A check box 300 wide and 20 high has its centre at x=149; the click goes to x=10, on the box
    // itself.
    if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
        at.setX(std::min(at.x(), b->height() / 2));
    // If the button opens a dialog with exec(), this call returns after the dialog has closed. Its
    // answer must therefore be queued before click() is called.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

bool Walker::click(QWidget* window, const QString& wanted)
{
    QAbstractButton* b = button(window, wanted);
    if (!b) {
        ADD_FAILURE() << "sem botão visível \"" << wanted.toStdString() << "\" em " << caption(window).toStdString();
        return false;
    }
    return click(b, wanted);
}

bool Walker::tab(QWidget* window, const QString& wanted)
{
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisible())
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            if (plain(bar->tabText(i)) != plain(wanted) || !bar->isTabVisible(i))
                continue;
            if (!bar->isTabEnabled(i)) {
                ADD_FAILURE() << "aba desabilitada: " << wanted.toStdString();
                return false;
            }
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
            QApplication::processEvents();
            framesDueAll(QStringLiteral("aba"));
            // Read back from the bar, so a tab change that did not take effect gives false.
            return bar->currentIndex() == i;
        }
    }
    ADD_FAILURE() << "sem aba visível \"" << wanted.toStdString() << "\"";
    return false;
}

bool Walker::menu(QTableView* grid, const QString& item)
{
    const QModelIndex current = grid->currentIndex();
    // Without a current cell the menu is asked for at (5,5) in the viewport, the centre of this
    // one-pixel rectangle.
    const QRect cell = current.isValid() ? grid->visualRect(current) : QRect(5, 5, 1, 1);
    const QPoint at = cell.center();
    bool chosen = false;
    // The pop-up opens now, before any window already awaited.
    if (s_awaited.empty())
        s_frontSince.restart();
    // Queued before the event is sent: a grid that opens its menu with exec() would otherwise
    // block inside sendEvent() with nothing to choose the item.
    s_awaited.push_front({QStringLiteral("menu ") + item, [item, &chosen](QWidget* w) {
        auto* m = qobject_cast<QMenu*>(w);
        if (!m) {
            ADD_FAILURE() << "não é um menu: " << caption(w).toStdString();
            w->close();
            return;
        }
        for (QAction* a : m->actions()) {
            if (plain(a->text()) != plain(item))
                continue;
            if (!a->isVisible() || !a->isEnabled()) {
                ADD_FAILURE() << "item de menu oculto ou desabilitado: " << item.toStdString();
                m->close();
                return;
            }
            // Set before the click, which may not return until a dialog opened by the item has
            // closed. It tells that the item was found and enabled, not what its action did.
            chosen = true;
            QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
            return;
        }
        ADD_FAILURE() << "sem item de menu \"" << item.toStdString() << "\"";
        m->close();
    }});
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    // Needed for a menu opened without a nested loop, where sendEvent() returns at once. After an
    // exec() the choice is normally made already and this returns immediately.
    waitFor([&chosen] { return chosen; }, kBoundMs / 1000);
    return chosen;
}

bool Walker::menuBar(QWidget* window, const QString& menu, const QString& item)
{
    QMenuBar* bar = nullptr;
    QAction* entry = nullptr;
    // The search does not stop at a match, so of several entries with this caption the last usable
    // one is taken.
    for (QMenuBar* b : window->findChildren<QMenuBar*>())
        for (QAction* a : b->actions())
            if (b->isVisible() && plain(a->text()) == plain(menu) && a->isVisible() && a->isEnabled()) {
                bar = b;
                entry = a;
            }
    if (!bar) {
        ADD_FAILURE() << "sem menu visível \"" << menu.toStdString() << "\" em " << caption(window).toStdString();
        return false;
    }
    bool chosen = false;
    if (s_awaited.empty())
        s_frontSince.restart();
    // Put in front of windows already awaited, as the drop-down opens first; a dialog opened by
    // the item then goes to the entry behind it.
    s_awaited.push_front({QStringLiteral("menu ") + menu + QStringLiteral(" > ") + item, [item, &chosen](QWidget* w) {
        auto* m = qobject_cast<QMenu*>(w);
        if (!m) {
            ADD_FAILURE() << "não é um menu: " << caption(w).toStdString();
            w->close();
            return;
        }
        for (QAction* a : m->actions()) {
            if (plain(a->text()) != plain(item))
                continue;
            if (!a->isVisible() || !a->isEnabled()) {
                ADD_FAILURE() << "item de menu oculto ou desabilitado: " << item.toStdString();
                m->close();
                return;
            }
            chosen = true;
            QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
            return;
        }
        ADD_FAILURE() << "sem item de menu \"" << item.toStdString() << "\"";
        m->close();
    }});
    // The click goes to the entry's rectangle within the bar, as the entries are not widgets of
    // their own.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(entry).center());
    waitFor([&chosen] { return chosen; }, kBoundMs / 1000);
    return chosen;
}

bool Walker::choose(QComboBox* combo, const QString& text)
{
    if (!combo || !combo->isVisible() || !combo->isEnabled()) {
        ADD_FAILURE() << "lista não visível ou desabilitada: " << text.toStdString();
        return false;
    }
    bool chosen = false;
    if (s_awaited.empty())
        s_frontSince.restart();
    s_awaited.push_front({QStringLiteral("lista ") + text, [combo, text, &chosen](QWidget* w) {
        QAbstractItemView* view = combo->view();
        // The combo's list lives in a popup window of its own. This makes sure the window handed
        // over is that one and not another popup.
        if (!view || view->window() != w) {
            ADD_FAILURE() << "não é a lista da caixa: " << caption(w).toStdString();
            w->close();
            return;
        }
        for (int r = 0; r < combo->count(); ++r) {
            // Takes the first entry that contains the text, case included. With "110" listed
            // before "10", asking for "10" picks "110", so the text must be specific enough.
            if (!combo->itemText(r).contains(text))
                continue;
            // Down to the entry and Enter: the list takes no click released
            // as soon as it opened, as a user's click is not.
            const QModelIndex i = view->model()->index(r, combo->modelColumn(), view->rootIndex());
            view->setCurrentIndex(i);
            view->scrollTo(i);
            chosen = true;
            QTest::keyClick(view, Qt::Key_Return);
            return;
        }
        ADD_FAILURE() << "sem item \"" << text.toStdString() << "\" na lista";
        w->close();
    }});
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
    waitFor([&chosen] { return chosen; }, kBoundMs / 1000);
    return chosen;
}

// Tries three ways in turn: a visible widget with this object name, the buddy of a label with this
// caption, and last the editable control nearest to such a label.
QWidget* Walker::field(QWidget* window, const QString& label)
{
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->objectName() == label && w->isVisible())
            return w;
    const QString p = plain(label);
    QWidget* best = nullptr;
    int bestDistance = 1 << 30;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        // "&Nome:" and "Nome" are the same caption here, as the shortcut mark, colons and outer
        // spaces are dropped.
        if (!l->isVisible() || plain(l->text()).remove(QLatin1Char(':')).trimmed() != p.trimmed())
            continue;
        if (l->buddy() && l->buddy()->isVisible())
            return l->buddy();
        // Label and fields may sit in different containers, so both are mapped to the window
        // before they are compared.
        const QRect lr(l->mapTo(window, QPoint(0, 0)), l->size());
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (!editable(c) || c->window() != window->window())
                continue;
            const QRect cr(c->mapTo(window, QPoint(0, 0)), c->size());
            int d = 1 << 30;
            // A field to the right on the same row scores its gap; one below scores the vertical
            // gap plus a quarter of the sideways shift. For a label spanning x 10-59 and y 10-29,
            // a field at x=70 on its row scores 11, and one at x=18, y=35 scores 6+2=8 and wins.
            // Two pixels of overlap are allowed.
            if (cr.left() >= lr.right() - 2 && cr.top() < lr.bottom() && cr.bottom() > lr.top())
                d = cr.left() - lr.right();
            else if (cr.top() >= lr.bottom() - 2 && cr.left() < lr.right() + 20 && cr.right() > lr.left() - 20)
                d = (cr.top() - lr.bottom()) + qAbs(cr.left() - lr.left()) / 4;
            if (d < bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
    }
    // Beyond this distance the nearest field is not taken to belong to the label, and the caller
    // gets null.
    return bestDistance < 200 ? best : nullptr;
}

// Replaces what the field holds; a null field is passed over without a failure, so callers that
// got f from field() check it themselves.
void Walker::type(QWidget* f, const QString& text)
{
    if (!f)
        return;
    // A user types into the window in front, once the field has the focus:
    // the window comes to the front through the event queue, and only then
    // does moving the focus run the exit steps of the field left.
    QWidget* window = f->window();
    window->activateWindow();
    const auto inFront = [window] {
        QWidget* modal = QApplication::activeModalWidget();
        // Another modal window ends the wait as well, since it keeps this one from becoming
        // active.
        return window->isActiveWindow() || (modal && modal != window && !window->isAncestorOf(modal));
    };
    if (!waitFor(inFront, kBoundMs / 1000))
        ADD_FAILURE() << "a janela não veio à frente: " << caption(window).toStdString();
    f->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // A date edit refuses digits over a whole selection and moves on to its
    // next part by itself: the user clicks its first part and types digits.
    if (auto* data = qobject_cast<QDateTimeEdit*>(f)) {
        // Starting at the first part, the digits fill the parts in turn and separators in the text
        // are skipped: "01/02/2024" is typed as 01022024.
        data->setSelectedSection(data->sectionAt(0));
        for (QChar c : text)
            if (c.isDigit())
                QTest::keyClick(f, char(c.unicode()));
        return;
    }
    // The old content is selected and deleted first, so an empty text leaves the field cleared.
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_Delete);
    for (QChar c : text) {
        // Printable ASCII goes as a plain key. A character such as "ç" is sent as the text of a
        // key event without a known key code.
        if (c.unicode() < 0x80 && c.isPrint())
            QTest::keyClick(f, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QTableView* Walker::grid(QWidget* window, const QString& columnCaption)
{
    for (QTableView* g : window->findChildren<QTableView*>())
        if (g->isVisible() && column(g, columnCaption) >= 0)
            return viewOf(g);
    return nullptr;
}

int Walker::column(QTableView* g, const QString& wanted)
{
    QAbstractItemModel* m = g ? g->model() : nullptr;
    if (!m)
        return -1;
    // "Caption#2": the second column of that caption (two bands may share one).
    QString caption = wanted;
    int vez = 1;
    // The suffix counts only as a positive number after at least one character; otherwise "#"
    // stays part of the caption.
    if (const int h = wanted.lastIndexOf(QLatin1Char('#')); h > 0 && wanted.mid(h + 1).toInt() > 0) {
        caption = wanted.left(h);
        vez = wanted.mid(h + 1).toInt();
    }
    // --vez comes last in the condition, so it counts only visible columns whose caption matches.
    // For "Valor#2" over Valor, Data, Valor it falls to 1 at column 0 and to 0 at column 2, which
    // is returned.
    for (int c = 0; c < m->columnCount(); ++c)
        if (!g->isColumnHidden(c) && plain(m->headerData(c, Qt::Horizontal).toString()) == plain(caption) && --vez == 0)
            return c;
    return -1;
}

// A missing column and a grid without rows both give an empty list.
QStringList Walker::columnTexts(QTableView* g, const QString& wanted)
{
    QStringList out;
    const int c = column(g, wanted);
    if (c < 0)
        return out;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        out << g->model()->index(r, c).data(Qt::DisplayRole).toString();
    return out;
}

bool Walker::row(QTableView* g, const QString& wanted, const QString& text, bool control)
{
    const int c = column(g, wanted);
    if (c < 0)
        return false;
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        const QModelIndex i = g->model()->index(r, c);
        // The cell is trimmed but the text asked for is not, so it must come without outer spaces.
        // The comparison is exact and the first matching row wins.
        if (i.data(Qt::DisplayRole).toString().trimmed() != text)
            continue;
        g->scrollTo(i);
        QApplication::processEvents();
        // With control the click adds to the selection instead of replacing it, which is how
        // several rows are picked.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, control ? Qt::ControlModifier : Qt::NoModifier,
                          g->visualRect(i).center());
        QApplication::processEvents();
        // True only if the grid made this row current, which a click can fail to do.
        return g->currentIndex().row() == r;
    }
    return false;
}

bool Walker::editCell(QTableView* g, int r, const QString& wanted, const QString& text)
{
    const int c = column(g, wanted);
    if (c < 0 || r >= g->model()->rowCount()) {
        ADD_FAILURE() << "sem a célula " << wanted.toStdString() << " da linha " << r;
        return false;
    }
    const QModelIndex i = g->model()->index(r, c);
    g->scrollTo(i);
    QApplication::processEvents();
    // The single click moves to the cell, and the double click then asks for its editor.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(i).center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(i).center());
    QApplication::processEvents();
    // The delegate's editor opens on the viewport (beside it a grid may keep
    // a cell's search button).
    QWidget* editor = nullptr;
    for (QWidget* w : g->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !qobject_cast<QAbstractButton*>(w))
            editor = w;
    if (!editor) {
        ADD_FAILURE() << "a célula " << wanted.toStdString() << " não abriu para edição";
        return false;
    }
    type(editor, text);
    // Enter commits the text and may have the view delete the editor, so the pointer is not used
    // after this.
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    return true;
}

// Queues a cell's click and its keys together, so the keys wait in line before the application has
// reacted to the click. Any trouble with a cell ends the run with false; cells before it have
// already been typed.
bool Walker::typeAhead(QTableView* g, const QList<Typed>& cells)
{
    QWindow* window = g->window()->windowHandle();
    if (!window) {
        ADD_FAILURE() << "a grade não está numa janela mostrada";
        return false;
    }
    // The user sees the window before aiming at its cells: the window
    // manager has shown it, at its place and size, and it takes the keys.
    QWidget* top = g->window();
    if (!waitFor([top] { return exposed(top) && top->isActiveWindow(); }, kBoundMs / 1000))
        ADD_FAILURE() << "a janela não veio à frente: " << caption(top).toStdString();
    QApplication::processEvents();
    // Input goes to the window as the window system hands it over: the
    // widget under the pointer takes a click, the focused one a key, each
    // found when its event comes out of the queue.
    const auto post = [window](QEvent* e) { QCoreApplication::postEvent(window, e); };
    for (const Typed& cell : cells) {
        const int c = column(g, cell.column);
        if (c < 0 || cell.row >= g->model()->rowCount()) {
            ADD_FAILURE() << "sem a célula " << cell.column.toStdString() << " da linha " << cell.row;
            return false;
        }
        const QModelIndex i = g->model()->index(cell.row, c);
        // As a user scrolls the screen and the grid to the cell.
        g->scrollTo(i);
        QApplication::processEvents();
        // Scroll areas may be nested, so each one up to the window is moved. ensureVisible() takes
        // coordinates of the area's content widget, hence the mapping.
        for (QWidget* p = g->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                const QPoint at = g->viewport()->mapTo(area->widget(), g->visualRect(i).center());
                area->ensureVisible(at.x(), at.y());
            }
        QApplication::processEvents();
        // Measured after processEvents(), which also delivered the input queued for the cell
        // before; that may have scrolled or resized the grid.
        const QPoint local = g->viewport()->mapTo(g->window(), g->visualRect(i).center());
        if (!top->rect().contains(local)) {
            ADD_FAILURE() << "a célula " << cell.column.toStdString() << " da linha " << cell.row
                          << " não aparece na janela";
            return false;
        }
        const QPoint global = g->window()->mapToGlobal(local);
        // postEvent() takes ownership and deletes the event after delivery, so it must come from
        // new.
        post(new QMouseEvent(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier));
        // The buttons argument is the state after the event: none held on release, the left one on
        // press.
        post(new QMouseEvent(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton,
                             Qt::NoModifier));
        for (QChar ch : cell.text) {
            // Digits and the comma get their real key code, so "7" becomes Qt::Key_0 + 7. Other
            // characters are carried by their text alone.
            const int key = ch.isDigit() ? Qt::Key_0 + ch.digitValue() : ch == u',' ? Qt::Key_Comma : Qt::Key_unknown;
            post(new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(ch)));
            post(new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch)));
        }
    }
    // Enter ends the last cell.
    post(new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
    post(new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
    // The last cell's input and the Enter are delivered here; the second call then runs what they
    // set off.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    return true;
}

QString Walker::texts(QWidget* w)
{
    QStringList out;
    // The message goes first so that it survives where a caller cuts the result, as
    // closeUnawaited() does at 600 characters.
    if (auto* box = qobject_cast<QMessageBox*>(w))
        out << box->text();
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            out << l->text();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty())
            out << b->text();
    for (QGroupBox* g : w->findChildren<QGroupBox*>())
        if (g->isVisible())
            out << g->title();
    // The error form writes its message in a memo.
    for (QPlainTextEdit* t : w->findChildren<QPlainTextEdit*>())
        if (t->isVisible() && t->isReadOnly() && !t->toPlainText().isEmpty())
            out << t->toPlainText();
    return out.join(QStringLiteral(" | "));
}

// Returns at once. Entries are served in the order queued, and the action runs later from the
// event loop, so whatever it refers to must live until then.
void Walker::onNextWindow(const QString& what, std::function<void(QWidget*)> action)
{
    if (s_awaited.empty())
        s_frontSince.restart();
    s_awaited.push_back({what, std::move(action)});
}

void Walker::answer(const QString& text, const QString& wanted)
{
    // Both strings are captured by value, because answer() has returned by the time the box opens.
    onNextWindow(text, [text, wanted](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            ADD_FAILURE() << "esperava a mensagem \"" << text.toStdString() << "\", abriu " << caption(w).toStdString()
                          << " — " << texts(w).left(400).toStdString();
            // The wrong window is closed all the same, so that the code waiting on it can go on;
            // this adds a failure of its own.
            closeUnawaited(w);
            return;
        }
        // A wrong text is noted as a failure, yet the button is still looked for and clicked so
        // that the box does not stay open.
        EXPECT_TRUE(box->text().contains(text)) << box->text().toStdString();
        for (QAbstractButton* b : box->buttons())
            if (plain(b->text()) == plain(wanted)) {
                QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
                return;
            }
        ADD_FAILURE() << "mensagem sem o botão " << wanted.toStdString() << ": " << box->text().toStdString();
        closeUnawaited(box);
    });
}

// The condition is tested before the first wait, so one already true returns without running any
// events. Running out of time gives false and no failure; reporting it is up to the caller.
bool Walker::waitFor(const std::function<bool()>& done, int seconds)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > seconds * 1000)
            return false;
        // qWait() keeps the event loop going, so poll() and the awaited actions carry on while a
        // step waits.
        QTest::qWait(20);
    }
    return true;
}

// An entry leaves the queue when its window is found or its time runs out. True therefore means
// that nothing is awaited any more, not that the last action has finished.
bool Walker::settled()
{
    return waitFor([] { return s_awaited.empty(); });
}

// Hands over the texts since the last call and starts afresh, in the order the boxes opened.
QStringList Walker::takeMessages()
{
    QStringList out = s_messages;
    s_messages.clear();
    return out;
}

QStringList Walker::takeOversized()
{
    // The frames still due are checked as the window manager shows them.
    waitFor([] {
        // Stops once nothing is due or after 10 seconds; frames still pending then stay queued for
        // the timer.
        checkFramesDue();
        return s_framesDue.isEmpty();
    }, 10);
    // Windows still open are measured once more, as their content may have changed since they were
    // shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        checkSize(w);
    QStringList out = s_oversized;
    s_oversized.clear();
    return out;
}

QString Walker::frameReport()
{
    QString out = QStringLiteral("Quadros das janelas verificados (janela: após o quê, quantas vezes):\n");
    // The maps keep windows and reasons sorted, and windows with the same caption share one line,
    // such as "Clientes: aba 2, mensagem 1".
    for (const auto& [window, afters] : s_framesChecked) {
        QStringList parts;
        for (const auto& [after, count] : afters)
            parts << QStringLiteral("%1 %2").arg(after).arg(count);
        out += QStringLiteral("  %1: %2\n").arg(window, parts.join(QStringLiteral(", ")));
    }
    return out;
}

void Walker::install()
{
    // A repeated call does nothing, so the application gets one filter and one timer however many
    // tests ask for them.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Needs an existing QApplication, which becomes the parent of the filter and the timer and
    // deletes them with itself.
    qApp->installEventFilter(new ShowWatch(qApp));
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, qApp, poll);
    timer->start();
}

} // namespace korva::walk
