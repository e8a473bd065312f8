/*
 * Stands in for the user in screen tests. The expect methods queue steps; when the program opens a
 * dialog, the matching override takes the front step through take(), compares it, answers from it
 * and appends a record. A mismatch is reported as a non-fatal GoogleTest failure, and the program
 * gets a cancelling or neutral answer so that it can go on. Waits have their own queue, which the
 * wait objects share by pointer. The constructor installs the object as the dialogs service, and
 * the destructor checks for leftovers and puts the previous service back.
 */
#include "support/ScriptedDialogs.h"

#include "support/UiDriver.h"

#include "print/CurrentPrinter.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace korva::test {

namespace {

// Turns a button mask into names for failure texts, in the table's order: No and Yes together give
// "Yes|No". Bits missing from the table are left out.
QString buttonsText(int buttons)
{
    static const std::pair<int, const char*> names[] = {
        {ui::Yes, "Yes"},         {ui::No, "No"},           {ui::Ok, "Ok"},           {ui::Cancel, "Cancel"},
        {ui::AbortButton, "Abort"},     {ui::Retry, "Retry"},     {ui::Ignore, "Ignore"},   {ui::All, "All"},
        {ui::NoToAll, "NoToAll"}, {ui::YesToAll, "YesToAll"}, {ui::Help, "Help"},
    };
    QStringList out;
    for (const auto& [b, name] : names)
        if (buttons & b)
            out.append(QString::fromLatin1(name));
    return out.join(u'|');
}

// What an unscripted message answers: the choice that does the least.
int neutralAnswer(int buttons)
{
    // The order is the preference: Yes and No together answer No, Ok alone answers Ok, and a mask
    // with none of the three, such as Retry and Ignore, answers NoButton.
    for (int b : {int(ui::Cancel), int(ui::No), int(ui::Ok)})
        if (buttons & b)
            return b;
    return ui::NoButton;
}

} // namespace

// The previous service is read in the initializer, before setInstance replaces it. Objects that
// overlap must end in reverse order, or a later one would put back a pointer to one already gone.
ScriptedDialogs::ScriptedDialogs() : m_previous(&ui::Dialogs::instance())
{
    ui::Dialogs::setInstance(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    verify();
    // A pointer to this object is never put back, since it is about to be invalid.
    ui::Dialogs::setInstance(m_previous == this ? nullptr : m_previous);
}

QString ScriptedDialogs::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Message:
        return QStringLiteral("message");
    case Kind::Input:
        return QStringLiteral("value prompt");
    case Kind::OpenFile:
        return QStringLiteral("open-file dialog");
    case Kind::SaveFile:
        return QStringLiteral("save-file dialog");
    case Kind::Directory:
        return QStringLiteral("folder dialog");
    case Kind::PrintSetup:
        return QStringLiteral("print dialog");
    case Kind::Modal:
        return QStringLiteral("modal screen");
    }
    // Reached only by a value outside the enum.
    return {};
}

ScriptedDialogs& ScriptedDialogs::expectMessageStartingWith(const QString& text, int answer)
{
    // The values follow the member order of Step; the last true is prefix, which the other expect
    // methods leave false.
    m_script.push_back(Step{Kind::Message, text, std::nullopt, answer, {}, true, {}, true});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& text, int answer, std::optional<ui::MsgType> type)
{
    m_script.push_back(Step{Kind::Message, text, type, answer, {}, true, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(const QString& prompt, std::optional<QString> value)
{
    m_script.push_back(Step{Kind::Input, prompt, {}, 0, std::move(value), true, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectOpenFile(const QString& fileName)
{
    m_script.push_back(Step{Kind::OpenFile, {}, {}, 0, fileName, true, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectSaveFile(const QString& fileName)
{
    m_script.push_back(Step{Kind::SaveFile, {}, {}, 0, fileName, true, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectDirectory(const QString& folder)
{
    m_script.push_back(Step{Kind::Directory, {}, {}, 0, folder, true, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrintSetup(bool accepted, int copies)
{
    // The number of copies travels in the answer member, where printSetup reads it back.
    m_script.push_back(Step{Kind::PrintSetup, {}, {}, copies, {}, accepted, {}});
    return *this;
}

namespace {
// These markers go in a print step's text and tell printSetup whether the step's value is a file
// path or a queue name. A step from expectPrintSetup has neither marker nor value.
const QString kArquivo = QStringLiteral("arquivo PDF");
const QString kFila = QStringLiteral("fila");
} // namespace

ScriptedDialogs& ScriptedDialogs::expectPrintToFile(const QString& path)
{
    m_script.push_back(Step{Kind::PrintSetup, kArquivo, {}, 1, path, true, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrintToQueue(const QString& queue)
{
    m_script.push_back(Step{Kind::PrintSetup, kFila, {}, 1, queue, true, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectModal(std::function<int(QWidget*)> drive)
{
    m_script.push_back(Step{Kind::Modal, {}, {}, 0, {}, true, std::move(drive)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectModalDriven(std::function<void(QWidget*)> drive)
{
    // The result is read after drive has run, because accept, reject or done set it there. A
    // screen that is not a QDialog answers Cancel.
    return expectModal([drive = std::move(drive)](QWidget* screen) {
        if (drive)
            drive(screen);
        auto* dialog = qobject_cast<QDialog*>(screen);
        return dialog ? dialog->result() : int(ui::Cancel);
    });
}

ScriptedDialogs& ScriptedDialogs::expectWait(const QString& text, std::function<bool()> press)
{
    // Kept apart from m_script, so a wait may fall between any two dialogs without disturbing
    // their order, and remaining() does not count it.
    m_waitSteps.push_back(WaitStep{text, std::move(press)});
    return *this;
}

namespace {

// One running wait. It works on the queue of the ScriptedDialogs that made it and must not outlive
// that object.
class EsperaRoteirizada : public ui::Wait {
public:
    EsperaRoteirizada(std::deque<ScriptedDialogs::WaitStep>* steps, QString text)
        : m_steps(steps), m_text(std::move(text))
    {
    }
    bool step() override
    {
        QCoreApplication::processEvents();
        // Only the front step is considered. With "nota" in front, a wait on "Enviando nota"
        // matches, while one on "Imprimindo" returns false and leaves the step for a later wait.
        if (m_steps->empty() || !m_text.contains(m_steps->front().text))
            return false;
        // A step without a press function never cancels and stays queued, so verify() reports it.
        if (!m_steps->front().press || !m_steps->front().press())
            return false;
        // Removed only after press has returned, because the function being called lives inside
        // the front step.
        m_steps->pop_front();
        return true;
    }

private:
    std::deque<ScriptedDialogs::WaitStep>* m_steps;
    QString m_text;
};

} // namespace

std::unique_ptr<ui::Wait> ScriptedDialogs::wait(const QString& text)
{
    // Noted whether or not a step matches, so waits() also lists the unscripted ones.
    m_waits.append(text);
    return std::make_unique<EsperaRoteirizada>(&m_waitSteps, text);
}

// Each queue is emptied once reported, so after an explicit call the destructor's own call does
// not report the same steps again.
void ScriptedDialogs::verify()
{
    for (const WaitStep& w : m_waitSteps)
        ADD_FAILURE() << "Scripted wait never cancelled: \"" << w.text.toStdString() << "\"";
    m_waitSteps.clear();
    for (const Step& s : m_script)
        ADD_FAILURE() << "Scripted " << kindName(s.kind).toStdString() << " never shown"
                      << (s.text.isEmpty() ? std::string() : ": \"" + s.text.toStdString() + "\"");
    m_script.clear();
}

QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const Record& r : m_records)
        if (r.kind == Kind::Message)
            out.append(r.text);
    return out;
}

// Checks only the kind; comparing the text is left to the caller. With a message and then a prompt
// scripted, a modal screen shown first uses up the message step and fails the test, and the prompt
// still finds its own step.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::take(Kind kind, const QString& shown)
{
    if (m_script.empty()) {
        ADD_FAILURE() << "Unscripted " << kindName(kind).toStdString() << ": \"" << shown.toStdString() << "\"";
        return std::nullopt;
    }
    if (m_script.front().kind != kind) {
        ADD_FAILURE() << "Expected a " << kindName(m_script.front().kind).toStdString() << " (\""
                      << m_script.front().text.toStdString() << "\"), shown a " << kindName(kind).toStdString()
                      << ": \"" << shown.toStdString() << "\"";
        m_script.pop_front(); // used up, so the steps after it still line up
        return std::nullopt;
    }
    // The step leaves the queue before the caller acts on it. A modal's drive may open further
    // dialogs, and these must find the following step in front.
    Step s = std::move(m_script.front());
    m_script.pop_front();
    return s;
}

int ScriptedDialogs::message(const QString& text, ui::MsgType type, int buttons, const QString& caption, int)
{
    // A message without buttons is treated as having Ok, which is also the default scripted
    // answer.
    if (buttons == ui::NoButton)
        buttons = ui::Ok;
    // The record starts with the neutral answer, and the scripted one replaces it only after the
    // text, kind and button checks pass. For a Yes and No message scripted with Ok, the test fails
    // and the program receives No.
    Record r{Kind::Message, type, caption.isEmpty() ? ui::captionOf(type) : caption, text, buttons,
             neutralAnswer(buttons)};
    std::optional<Step> s = take(Kind::Message, text);
    if (s) {
        if (s->prefix ? !text.startsWith(s->text) : s->text != text)
            ADD_FAILURE() << "Expected the message \"" << s->text.toStdString() << "\", shown \""
                          << text.toStdString() << "\"";
        else if (s->type && *s->type != type)
            ADD_FAILURE() << "The message \"" << text.toStdString() << "\" is of another kind";
        else if (!(buttons & s->answer))
            ADD_FAILURE() << "The message \"" << text.toStdString() << "\" has no button "
                          << buttonsText(s->answer).toStdString() << " (it has "
                          << buttonsText(buttons).toStdString() << ")";
        else
            r.answer = s->answer;
    }
    m_records.append(r);
    return r.answer;
}

// The caller's value is written only when the prompt is confirmed. A step with nullopt cancels
// without failing the test, while a differing prompt fails it and cancels.
bool ScriptedDialogs::inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    Record r{Kind::Input, ui::MsgType::Custom, caption, prompt, 0, ui::Cancel};
    std::optional<Step> s = take(Kind::Input, prompt);
    bool ok = false;
    if (s && s->text != prompt) {
        ADD_FAILURE() << "Expected the prompt \"" << s->text.toStdString() << "\", shown \""
                      << prompt.toStdString() << "\"";
    } else if (s && s->value) {
        value = *s->value;
        ok = true;
        r.answer = ui::Ok;
    }
    m_records.append(r);
    return ok;
}

// The title is used for the failure text and the record but is not compared with the step. An
// empty name, scripted or for want of a step, is the cancelled choice; the two methods below work
// alike.
QString ScriptedDialogs::openFileName(const QString& title, const QString&, const QString&)
{
    std::optional<Step> s = take(Kind::OpenFile, title);
    m_records.append(Record{Kind::OpenFile, ui::MsgType::Custom, title, title, 0, 0});
    return s ? s->value.value_or(QString()) : QString();
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString&, const QString&, const QString&)
{
    std::optional<Step> s = take(Kind::SaveFile, title);
    m_records.append(Record{Kind::SaveFile, ui::MsgType::Custom, title, title, 0, 0});
    return s ? s->value.value_or(QString()) : QString();
}

QString ScriptedDialogs::directory(const QString& title, const QString&)
{
    std::optional<Step> s = take(Kind::Directory, title);
    m_records.append(Record{Kind::Directory, ui::MsgType::Custom, title, title, 0, 0});
    return s ? s->value.value_or(QString()) : QString();
}

bool ScriptedDialogs::printSetup(const QString& title, int& copies)
{
    std::optional<Step> s = take(Kind::PrintSetup, title);
    // The recorded answer is 1 for accepted and 0 for refused, not the number of copies.
    m_records.append(Record{Kind::PrintSetup, ui::MsgType::Custom, title, title, 0, s && s->accepted});
    if (!s || !s->accepted)
        return false;
    copies = s->answer;
    // Without a value, as from expectPrintSetup, the current printer stays as it was.
    if (s->value && s->text == kArquivo)
        print::CurrentPrinter::setOutputFile(*s->value);
    else if (s->value)
        print::CurrentPrinter::set(*s->value);
    return true;
}

int ScriptedDialogs::showModal(QWidget* screen)
{
    // A screen class without its own Q_OBJECT reports the name of its nearest base that has one.
    const QString name = QString::fromLatin1(screen->metaObject()->className());
    std::optional<Step> s = take(Kind::Modal, name);
    // Title and class name are copied before drive runs, since drive may delete the screen.
    // Without a step the screen is not shown and the answer stays Cancel.
    Record r{Kind::Modal, ui::MsgType::Custom, screen->windowTitle(), name, 0, ui::Cancel};
    if (s) {
        // Shown as the program would show it, so that focus and exit handlers
        // act inside it; the caller's window gets the focus back afterwards.
        QPointer<QWidget> caller = QApplication::activeWindow();
        // Becomes null if the screen is deleted while drive runs, which the checks below rely on.
        QPointer<QWidget> guarded = screen;
        UiDriver::activate(screen);
        r.answer = s->drive ? s->drive(screen) : int(ui::Cancel);
        if (guarded && guarded->isVisible())
            guarded->hide();
        if (caller && caller != guarded)
            UiDriver::activate(caller);
    }
    // Appended after drive, so dialogs opened inside the modal come before it in records().
    m_records.append(r);
    return r.answer;
}

} // namespace korva::test
