#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QTableView;

namespace korva::walk {

// The user at the screen: finds controls by their captions, clicks only
// what is visible and enabled, types, and answers the windows that open
// (message boxes, print and file dialogs, the module's modal screens) by
// their buttons. A window that opens when none was awaited fails the test
// with its text and is closed, so a walk never hangs on it.
class Walker {
public:
    // Captions compare without their '&' and surrounding blanks.
    static QString plain(const QString& caption);

    // The visible button of window with that caption (nullptr if none).
    static QAbstractButton* button(QWidget* window, const QString& caption);
    // Clicks it; fails when it is missing, hidden or disabled.
    static bool click(QWidget* window, const QString& caption);
    static bool click(QAbstractButton* button, const QString& what);
    // Chooses the tab of that caption in the window's visible tab bars.
    static bool tab(QWidget* window, const QString& caption);
    // Opens the pop-up menu of a grid on its current row and chooses the item.
    static bool menu(QTableView* grid, const QString& item);
    // Opens the menu of the window's menu bar and chooses the item.
    static bool menuBar(QWidget* window, const QString& menu, const QString& item);
    // Opens the combo box's list and picks the first entry holding text.
    static bool choose(QComboBox* combo, const QString& text);
    // The visible editable field beside (right of or below) the label of
    // that caption, or whose name is objectName.
    static QWidget* field(QWidget* window, const QString& label);
    // Replaces the text of a field as a user does: focus, select all, type.
    static void type(QWidget* field, const QString& text);
    // A visible grid of the window whose header holds that column caption.
    static QTableView* grid(QWidget* window, const QString& column);
    // Column index of a caption in a grid (-1 if none); "Caption#2" is its
    // second column.
    static int column(QTableView* grid, const QString& caption);
    // Texts shown in a column, row by row.
    static QStringList columnTexts(QTableView* grid, const QString& caption);
    // Makes the row whose column shows text current (a click on its cell);
    // with control, adds it to the selection as Ctrl+click does.
    static bool row(QTableView* grid, const QString& caption, const QString& text, bool control = false);
    // Types text into the cell of a row and column as a user does: a click
    // on the cell, the text typed over it, Enter.
    static bool editCell(QTableView* grid, int row, const QString& caption, const QString& text);
    // A user faster than the screen: each cell clicked once and its text
    // typed, all of it queued before the screen handles the first click (as
    // keys and clicks wait in the window system's queue), then every event
    // handled. The next click leaves a cell, Enter the last one.
    struct Typed {
        int row;
        QString column;
        QString text;
    };
    static bool typeAhead(QTableView* grid, const QList<Typed>& cells);
    // Every visible text of a window (labels, buttons, group titles, message
    // box, read-only memos).
    static QString texts(QWidget* window);

    // Runs action on the next window that opens modally (a dialog, a
    // message box, a pop-up) after those already awaited; waits for it up
    // to the walk's bound, in any nested event loop.
    static void onNextWindow(const QString& what, std::function<void(QWidget*)> action);
    // Awaits a message box containing text and presses its button.
    static void answer(const QString& text, const QString& button);
    // Waits, processing events, until done() holds or the bound passes.
    static bool waitFor(const std::function<bool()>& done, int seconds = 120);
    // Every awaited window has come and gone.
    static bool settled();
    // Texts of the message boxes seen since the last call.
    static QStringList takeMessages();

    // The windows opened so far that do not fit the screen (1366x768:
    // minimum at most 1366x740, every editable control reachable, the frame
    // on the screen, a maximised window over the whole work area).
    static QStringList takeOversized();
    // Every window whose frame was checked (at opening, after a message,
    // after a tab change), with how often: the walk prints it at its end.
    static QString frameReport();

    // Starts the watch over windows (once, after the application object).
    static void install();
};

} // namespace korva::walk
