/*
 * Chooses and runs the modal windows through which the program talks to the user: messages, value
 * prompts, file and print dialogs, and whole screens. Callers reach them through
 * Dialogs::instance(), which answers the installed object or, without one, a shared QtDialogs. The
 * QtDialogs methods build their dialog on the stack, block in its event loop and read the answer
 * only after acceptance. Windows are parented through dialogParent(), and button and caption texts
 * come from the language tables. Waiting is the exception: EsperaQt blocks nothing and advances
 * only while its caller keeps calling step().
 */
#include "ui/Dialogs.h"

#include "print/CurrentPrinter.h"
#include "print/PrinterSettings.h"

#include "ui/Language.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>

#include <utility>

namespace korva::ui {

namespace {

// Not owned: whoever installs a Dialogs must keep it alive until another one, or nullptr, is
// installed.
Dialogs* g_installed = nullptr;

QWidget* dialogParent()
{
    // An open modal window comes first, so that a dialog raised from within it stacks above it.
    // With no active window the result is null and the dialog has no parent.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

// A progress dialog without a bar, shown once the call lasts: a quick call
// shows nothing. Until it shows, the user's input waits in the queue (as it
// did while the window was busy); once shown it is modal, so no other window
// takes a click in the middle of the call.
class EsperaQt : public Wait {
public:
    explicit EsperaQt(const QString& text) : m_text(text) { m_relogio.start(); }

    // Must be called repeatedly during the call: the dialog is created here, by the first turn at
    // or after kMostraMs. At 399 ms a turn handles only non-input events; at 400 ms it builds the
    // dialog and lets input through. The cancel state is read after the events, so a press handled
    // in this turn is answered by this turn.
    bool step() override
    {
        if (!m_dialogo && m_relogio.elapsed() >= kMostraMs) {
            m_dialogo = std::make_unique<QProgressDialog>(m_text, QStringLiteral("Cancelar"), 0, 0, dialogParent());
            m_dialogo->setWindowTitle(QStringLiteral("Aguarde"));
            m_dialogo->setWindowModality(Qt::ApplicationModal);
            // QProgressDialog has a display delay of its own; zero leaves kMostraMs as the only
            // one.
            m_dialogo->setMinimumDuration(0);
            // Without these two the dialog could reset or hide by itself. It is destroyed with
            // this object, which is what ends the wait on screen.
            m_dialogo->setAutoClose(false);
            m_dialogo->setAutoReset(false);
            m_dialogo->show();
        }
        QCoreApplication::processEvents(m_dialogo ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        return m_dialogo && m_dialogo->wasCanceled();
    }

private:
    static constexpr int kMostraMs = 400;
    QString m_text;
    QElapsedTimer m_relogio;
    std::unique_ptr<QProgressDialog> m_dialogo;
};

// The file dialogs' dates in the module's language: Qt's file model writes
// them in the system's, which on a server is English ("28 Dec").
class DatasNoIdioma : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Column 3 is the modification date in QFileSystemModel. Other columns and roles, a source
        // of another type (the cast gives null) and English keep the model's own value.
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || index.column() != 3 || !arquivos || Language::active() == Language::English)
            return QIdentityProxyModel::data(index, role);
        // The index belongs to this proxy, while lastModified() expects one of the source model,
        // hence the mapping.
        const QDateTime quando = arquivos->lastModified(mapToSource(index));
        if (!quando.isValid())
            return QIdentityProxyModel::data(index, role);
        const QLocale idioma = Language::active() == Language::Spanish ? QLocale(QLocale::Spanish)
                                                                       : QLocale(QLocale::Portuguese, QLocale::Brazil);
        return idioma.toString(quando, QLocale::ShortFormat);
    }
};

void datasNoIdioma(QFileDialog& dlg)
{
    // Only Qt's own dialog takes the model (and the module's translation).
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // The option above has to come first, since a native dialog ignores a proxy model. The dialog
    // is the proxy's parent and so deletes it.
    dlg.setProxyModel(new DatasNoIdioma(&dlg));
}

// Ties a Button flag to its QMessageBox counterpart; NoButton as standard means there is none, and
// message() then adds a custom button. The text is held by address and read when a box is built.
struct ButtonDef {
    Button button;
    QMessageBox::StandardButton standard;
    const LanguageText* text;
};

// In the order the system's message dialogs lay them out.
const ButtonDef kButtons[] = {
    {Yes, QMessageBox::Yes, &texts::ButtonYes},
    {No, QMessageBox::No, &texts::ButtonNo},
    {Ok, QMessageBox::Ok, &texts::ButtonOk},
    {Cancel, QMessageBox::Cancel, &texts::ButtonCancel},
    {AbortButton, QMessageBox::Abort, &texts::ButtonAbort},
    {Retry, QMessageBox::Retry, &texts::ButtonRetry},
    {Ignore, QMessageBox::Ignore, &texts::ButtonIgnore},
    {All, QMessageBox::NoButton, &texts::ButtonAll},
    {NoToAll, QMessageBox::NoToAll, &texts::ButtonNoToAll},
    {YesToAll, QMessageBox::YesToAll, &texts::ButtonYesToAll},
    {Help, QMessageBox::Help, &texts::ButtonHelp},
};

QMessageBox::Icon iconOf(MsgType type)
{
    switch (type) {
    case MsgType::Warning:
        return QMessageBox::Warning;
    case MsgType::Error:
        return QMessageBox::Critical;
    case MsgType::Information:
        return QMessageBox::Information;
    case MsgType::Confirmation:
        return QMessageBox::Question;
    case MsgType::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

// Runs a non-dialog screen modally until it hides.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop* loop) : m_loop(loop) {}

protected:
    // Only observes: the event goes on to the screen, whose own handling of hiding and closing is
    // unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            m_loop->quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop* m_loop;
};

} // namespace

Dialogs& Dialogs::instance()
{
    // Built on the first call and kept until the program ends, so removing an installed object
    // always leaves this one to fall back on.
    static QtDialogs qtDialogs;
    return g_installed ? *g_installed : qtDialogs;
}

void Dialogs::setInstance(Dialogs* d)
{
    g_installed = d;
}

std::unique_ptr<Wait> Dialogs::wait(const QString& text)
{
    return std::make_unique<EsperaQt>(text);
}

QString captionOf(MsgType type)
{
    switch (type) {
    case MsgType::Warning:
        return texts::Warning.text();
    case MsgType::Error:
        return texts::Error.text();
    case MsgType::Information:
        return texts::Information.text();
    case MsgType::Confirmation:
        return texts::Confirmation.text();
    case MsgType::Custom:
        break;
    }
    // A custom message carries the application's title.
    return QApplication::applicationDisplayName();
}

int QtDialogs::message(const QString& text, MsgType type, int buttons, const QString& caption, int defaultButton)
{
    QMessageBox box(dialogParent());
    box.setIcon(iconOf(type));
    box.setWindowTitle(caption.isEmpty() ? captionOf(type) : caption);
    // Plain text keeps Qt from guessing rich text, so a message containing "<b>" shows those
    // characters.
    box.setTextFormat(Qt::PlainText);
    QString plain = text;
    // The pair goes first: "a\r\nb" becomes one line break, where replacing the lone "\r" first
    // would give two.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    box.setText(plain);

    if (buttons == NoButton)
        buttons = Ok;
    // Remembers which flag each created button stands for, because All has no standard button by
    // which the answer could be recognised.
    QList<std::pair<QAbstractButton*, Button>> made;
    for (const ButtonDef& def : kButtons) {
        if (!(buttons & def.button))
            continue;
        QAbstractButton* b = def.standard != QMessageBox::NoButton
                                 ? static_cast<QAbstractButton*>(box.addButton(def.standard))
                                 : box.addButton(def.text->text(), QMessageBox::AcceptRole);
        // Standard buttons arrive with Qt's own caption; this replaces it with the module's text.
        b->setText(def.text->text());
        made.append({b, def.button});
        if (def.button == defaultButton)
            box.setDefaultButton(qobject_cast<QPushButton*>(b));
    }
    box.exec();
    for (const auto& [b, id] : made)
        if (box.clickedButton() == b)
            return id;
    // Reached when no created button was clicked. The mildest offered answer is given: Yes | No is
    // 3, which lacks Cancel (8) but has No (2), so the answer is No.
    return (buttons & Cancel) ? Cancel : (buttons & No) ? No : NoButton;
}

bool QtDialogs::inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    QInputDialog dlg(dialogParent());
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(value);
    dlg.setOkButtonText(texts::ButtonOk.text());
    dlg.setCancelButtonText(texts::ButtonCancel.text());
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // Written only after acceptance, which keeps the caller's value intact on cancel.
    value = dlg.textValue();
    return true;
}

QString QtDialogs::openFileName(const QString& title, const QString& filter, const QString& initialDir)
{
    QFileDialog dlg(dialogParent(), title, initialDir, qtFilter(filter));
    dlg.setFileMode(QFileDialog::ExistingFile);
    datasNoIdioma(dlg);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles().value(0);
}

QString QtDialogs::saveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                                const QString& fileName)
{
    QFileDialog dlg(dialogParent(), title);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // Callers that care ask about an existing file themselves.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    const QString qt = qtFilter(filter);
    // Splitting an empty filter would still give one empty entry, so the dialog keeps its default
    // filter instead.
    if (!qt.isEmpty())
        dlg.setNameFilters(qt.split(QStringLiteral(";;")));
    dlg.setDefaultSuffix(defaultExt);
    datasNoIdioma(dlg);
    if (!fileName.isEmpty())
        dlg.selectFile(fileName);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles().value(0);
}

QString QtDialogs::directory(const QString& title, const QString& initialDir)
{
    QFileDialog dlg(dialogParent(), title, initialDir);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly);
    datasNoIdioma(dlg);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles().value(0);
}

bool QtDialogs::printSetup(const QString& title, int& copies)
{
    QPrinter printer;
    // Applied before the test below, which looks at the output file name the printer has after
    // this call.
    print::CurrentPrinter::applyTo(printer);
    // Without a queue the dialog's only choice is a file: the installation's
    // PDF file, when it names one.
    if (printer.outputFileName().isEmpty() && print::CurrentPrinter::name().isEmpty()) {
        const QString pdf = print::PrinterSettings().defaultPdf();
        if (!pdf.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        }
    }
    printer.setCopyCount(copies);
    QPrintDialog dlg(&printer, dialogParent());
    dlg.setWindowTitle(title);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // From here on the dialog was accepted; a cancel has already returned with copies and the
    // current printer untouched.
    copies = printer.copyCount();
    // The choice, a queue or a file, is the module's current printer from now on.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        print::CurrentPrinter::setOutputFile(printer.outputFileName());
    else
        print::CurrentPrinter::set(printer.printerName());
    return true;
}

// A QDialog brings its own modal loop. Another widget gets a local one, which HideWatcher ends,
// and its answer is read from the "modalResult" property; without that property the answer is
// Cancel.
int QtDialogs::showModal(QWidget* screen)
{
    if (auto* dialog = qobject_cast<QDialog*>(screen))
        return dialog->exec();
    // The screen may be deleted while the loop runs; the pointer then turns null, and neither the
    // filter nor the property may be touched.
    QPointer<QWidget> guarded(screen);
    // Set before show(), because a change of modality has no effect on a window already visible.
    screen->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(&loop);
    screen->installEventFilter(&watcher);
    screen->show();
    loop.exec();
    if (!guarded)
        return Cancel;
    screen->removeEventFilter(&watcher);
    return screen->property("modalResult").isValid() ? screen->property("modalResult").toInt() : int(Cancel);
}

QString QtDialogs::qtFilter(const QString& filter)
{
    // Text without "|" is taken to be in Qt's form already, or empty, and passes unchanged.
    if (!filter.contains(u'|'))
        return filter;
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // Parts come in pairs of description and patterns; a last part without a partner is dropped.
    // "Text (*.txt)|*.Txt;*.csv" gives "Text (*.Txt *.txt *.TXT *.csv *.CSV)": the old parenthesis
    // is cut from the description, and spellings that coincide are listed once.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            for (const QString& v : {t, t.toLower(), t.toUpper()})
                if (!patterns.contains(v))
                    patterns.append(v);
        }
        out.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return out.join(QStringLiteral(";;"));
}

} // namespace korva::ui
