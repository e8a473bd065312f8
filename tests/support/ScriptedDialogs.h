#pragma once

#include "ui/Dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

class QWidget;

namespace korva::test {

// The dialogs service of tests: answers from a script, in order, and records
// every dialog shown. A dialog no one scripted, or one that differs from the
// next step, fails the test with its text; leftover steps fail it when the
// object ends (or at verify()). Installs itself while it lives:
//
//   ScriptedDialogs dialogs;
//   dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
//   dialogs.expectModal([](QWidget* w) { ...fill, click...; });
//   screen.B_ExcluiClick(...);
class ScriptedDialogs : public ui::Dialogs {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, Directory, PrintSetup, Modal };

    // One dialog as it was shown.
    struct Record {
        Kind kind;
        ui::MsgType type = ui::MsgType::Custom; // messages
        QString caption;                        // the shown caption (messages: the kind's when none given)
        QString text;                           // message text, prompt, title; a modal screen's class
        int buttons = 0;                        // messages
        int answer = 0;                         // the button (or modal result) answered
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // A message with exactly this text (and kind, when given), answered with
    // answer, which must be one of its buttons.
    ScriptedDialogs& expectMessage(const QString& text, int answer = ui::Ok,
                                   std::optional<ui::MsgType> type = std::nullopt);
    // A message that begins with this text (its end names what varies, such
    // as a time measured).
    ScriptedDialogs& expectMessageStartingWith(const QString& text, int answer = ui::Ok);
    // A value prompt with exactly this prompt; nullopt cancels.
    ScriptedDialogs& expectInput(const QString& prompt, std::optional<QString> value);
    // File and folder choices: the name answered (empty cancels).
    ScriptedDialogs& expectOpenFile(const QString& fileName);
    ScriptedDialogs& expectSaveFile(const QString& fileName);
    ScriptedDialogs& expectDirectory(const QString& folder);
    ScriptedDialogs& expectPrintSetup(bool accepted, int copies = 1);
    // The print dialog confirmed with its file choice (a PDF at path) or a
    // queue: the module's current printer from then on, as the Qt dialog
    // leaves it.
    ScriptedDialogs& expectPrintToFile(const QString& path);
    ScriptedDialogs& expectPrintToQueue(const QString& queue);
    // A modal screen: it is shown and activated, drive runs (fills fields,
    // clicks buttons), then the screen is hidden if still shown. The answer is
    // the result drive returns.
    ScriptedDialogs& expectModal(std::function<int(QWidget* screen)> drive);
    // The same, answering the QDialog's result (set by done/accept/reject).
    ScriptedDialogs& expectModalDriven(std::function<void(QWidget* screen)> drive);

    // The wait of an outside call whose text contains text: press runs at
    // every turn while the call runs (the windows' events handled before it);
    // when it answers true "Cancelar" is pressed and the step is spent. A wait
    // no step takes runs to its end; waits are not in records() (see waits()).
    ScriptedDialogs& expectWait(const QString& text, std::function<bool()> press);

    // Fails the test for every step not used; clears them.
    void verify();
    int remaining() const { return int(m_script.size()); }

    const QList<Record>& records() const { return m_records; }
    // Texts of the messages shown, in order.
    QStringList messages() const;
    void clearRecords() { m_records.clear(); }
    // The texts of the waits shown, in order.
    const QStringList& waits() const { return m_waits; }

    // The Dialogs interface.
    int message(const QString& text, ui::MsgType type, int buttons, const QString& caption = {},
                int defaultButton = ui::NoButton) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    QString openFileName(const QString& title, const QString& filter, const QString& initialDir = {}) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultExt = {},
                         const QString& fileName = {}) override;
    QString directory(const QString& title, const QString& initialDir = {}) override;
    bool printSetup(const QString& title, int& copies) override;
    int showModal(QWidget* screen) override;
    std::unique_ptr<ui::Wait> wait(const QString& text) override;

    static QString kindName(Kind kind);

    // A scripted wait (expectWait).
    struct WaitStep {
        QString text;
        std::function<bool()> press;
    };

private:
    struct Step {
        Kind kind;
        QString text;
        std::optional<ui::MsgType> type;
        int answer = 0;
        std::optional<QString> value;
        bool accepted = true;
        std::function<int(QWidget*)> drive;
        bool prefix = false; // the message only begins with text
    };
    // The next step when it is of this kind; fails the test otherwise.
    std::optional<Step> take(Kind kind, const QString& shown);

    std::deque<Step> m_script;
    std::deque<WaitStep> m_waitSteps;
    QStringList m_waits;
    QList<Record> m_records;
    ui::Dialogs* m_previous = nullptr;
};

} // namespace korva::test
