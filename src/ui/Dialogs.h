#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace korva::ui {

// Kind of a message dialog.
enum class MsgType { Warning, Error, Information, Confirmation, Custom };

// Buttons of a message dialog, combined as flags; the answer is one of them.
enum Button : int {
    NoButton = 0,
    Yes = 1 << 0,
    No = 1 << 1,
    Ok = 1 << 2,
    Cancel = 1 << 3,
    AbortButton = 1 << 4, // not "Abort": that name is the silent abort (Abort.h)
    Retry = 1 << 5,
    Ignore = 1 << 6,
    All = 1 << 7,
    NoToAll = 1 << 8,
    YesToAll = 1 << 9,
    Help = 1 << 10,
};

// A wait for something outside (a service's answer) that the user may end
// with "Cancelar"; the windows repaint meanwhile.
class Wait {
public:
    virtual ~Wait() = default;
    // One turn of the windows' events; true once "Cancelar" was pressed.
    virtual bool step() = 0;
};

// Every message, question, value prompt, file dialog, print dialog and modal
// screen of the module goes through the installed Dialogs. The program shows
// Qt dialogs; tests install a scripted one.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message with its kind, buttons and caption (empty: the kind's caption).
    // Answers the button pressed.
    virtual int message(const QString& text, MsgType type, int buttons, const QString& caption = {},
                        int defaultButton = NoButton) = 0;
    // Asks for one text value; false when cancelled (value unchanged then).
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    // File choice; empty when cancelled. filter as "Desc (*.ext)|*.EXT|...".
    virtual QString openFileName(const QString& title, const QString& filter, const QString& initialDir = {}) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& defaultExt = {},
                                 const QString& fileName = {}) = 0;
    // A folder choice; empty when cancelled.
    virtual QString directory(const QString& title, const QString& initialDir = {}) = 0;
    // The print dialog: answers false when cancelled; copies may be changed.
    virtual bool printSetup(const QString& title, int& copies) = 0;
    // Shows a screen modally and answers its modal result (a Button value or a
    // QDialog result). Tests drive the screen before it closes.
    virtual int showModal(QWidget* screen) = 0;
    // The wait of an outside call, shown (with "Cancelar") only when the call
    // lasts; ends when the object does. The program's is a progress dialog.
    virtual std::unique_ptr<Wait> wait(const QString& text);

    // Conveniences in the system's usual forms.
    void showMessage(const QString& text) { message(text, MsgType::Custom, Ok); }
    void warning(const QString& text, const QString& caption = {}) { message(text, MsgType::Warning, Ok, caption); }
    void error(const QString& text, const QString& caption = {}) { message(text, MsgType::Error, Ok, caption); }
    void information(const QString& text, const QString& caption = {})
    {
        message(text, MsgType::Information, Ok, caption);
    }
    // Yes/No question (confirmation kind); true for Yes.
    bool question(const QString& text, const QString& caption = {})
    {
        return message(text, MsgType::Confirmation, Yes | No, caption) == Yes;
    }

    static Dialogs& instance();
    // Installs d (not owned); nullptr restores the Qt dialogs.
    static void setInstance(Dialogs* d);
};

// The Qt implementation used by the program.
class QtDialogs : public Dialogs {
public:
    int message(const QString& text, MsgType type, int buttons, const QString& caption = {},
                int defaultButton = NoButton) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    QString openFileName(const QString& title, const QString& filter, const QString& initialDir = {}) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultExt = {},
                         const QString& fileName = {}) override;
    QString directory(const QString& title, const QString& initialDir = {}) override;
    bool printSetup(const QString& title, int& copies) override;
    int showModal(QWidget* screen) override;

    // A file filter in the system's form ("Excel XLSX (*.xlsx)|*.XLSX|...")
    // as Qt's ("Excel XLSX (*.XLSX *.xlsx);;..."); patterns match either case.
    static QString qtFilter(const QString& filter);
};

// Caption of a message of the given kind, in the active language.
QString captionOf(MsgType type);

} // namespace korva::ui
