/*
 * Runs the demo's helper programs as child processes and points the demo's settings at the ports
 * they received. launch reads the list and starts the programs; finish reads their output until
 * the endpoints have announced their ports, and sorts each program into the running ones or the
 * failures. writeSettings and rowUpdates belong after finish, because they use the ports it
 * collected and skip an endpoint without one. The destructor ends the processes, so the object
 * must live as long as the services are needed.
 */
#include "host/DemoServices.h"

#include "host/BuildPaths.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QMessageBox>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace korva::host {

namespace {

// One line of the list, parsed. The number of endpoints also decides how many port arguments the
// program is started with.
struct Service {
    QString program;
    // The endpoints it announces, each by a line "program: endpoint em URL".
    QStringList endpoints;
    // What a user reaches through it, said when it does not start.
    QString roads;
};

// The list beside the programs (tests/support/demo/services.txt, copied by
// the build): program, endpoints and roads, separated by tabs.
QList<Service> readList(const QString& folder, QString& error)
{
    QFile file(QDir(folder).filePath(QStringLiteral("demo_services.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("a lista dos serviços de demonstração não foi encontrada em %1 (%2)")
                    .arg(file.fileName(), file.errorString());
        return {};
    }
    QList<Service> out;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // One bad line rejects the whole list, and the entries read before it are dropped, so
        // nothing is started from a half-valid file.
        if (fields.size() != 3 || fields[0].isEmpty() || fields[1].trimmed().isEmpty()) {
            error = QStringLiteral("linha inválida na lista dos serviços de demonstração %1: %2").arg(file.fileName(), line);
            return {};
        }
        // The second field holds names separated by spaces: "cep averbacao" gives two endpoints,
        // and doubled spaces add no empty one.
        out.append({fields[0], fields[1].split(QLatin1Char(' '), Qt::SkipEmptyParts), fields[2]});
    }
    return out;
}

} // namespace

QStringList DemoServices::listed(const QString& folder)
{
    // The error text is dropped here: an unreadable or invalid list simply yields no names.
    QString error;
    QStringList out;
    for (const Service& service : readList(folder, error))
        out << service.program;
    return out;
}

namespace {

// Points key of [section] of an INI text at value when it holds a loopback
// address (the demo's own service): a site's own address, or a file without
// the key, stays as it is.
QString withValue(const QString& text, const QString& section, const QString& key, const QString& value)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    bool inside = false;
    for (QString& l : lines) {
        const QString t = l.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            // Keys count only after the wanted header and up to the next one; a key above the
            // first header belongs to no section.
            inside = t == header;
            continue;
        }
        // The part before the first equals sign is the key and all the rest is the value, so a
        // value may itself contain that sign. Both are trimmed for the comparison, and a matching
        // line is rewritten whole, without the spaces it had.
        if (inside && t.section(QLatin1Char('='), 0, 0).trimmed() == key &&
            t.section(QLatin1Char('='), 1).trimmed().startsWith(QStringLiteral("http://127.0.0.1:")))
            l = key + QLatin1Char('=') + value;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString DemoServices::defaultFolder()
{
    return QDir(buildLibraryDir()).filePath(QStringLiteral("tests"));
}

DemoServices::~DemoServices()
{
    // Programs launched but never passed through finish are taken over too, so they are ended like
    // the others.
    for (Pending& p : m_pending)
        m_processes.push_back(std::move(p.process));
    // All are asked to end before the first wait, so they shut down side by side.
    for (auto& p : m_processes)
        p->terminate();
    // Each gets up to ten seconds before it is killed. The wait also returns false for a process
    // that has already ended, and kill then does nothing.
    for (auto& p : m_processes)
        if (!p->waitForFinished(10000))
            p->kill();
}

// The two halves can be called separately, so that other work runs while the programs come up.
bool DemoServices::start(const QString& folder)
{
    launch(folder);
    return finish();
}

void DemoServices::launch(const QString& folder)
{
    QString error;
    const QList<Service> list = readList(folder, error);
    // A list that cannot be used is recorded, not thrown: the loop below then has nothing to
    // start, and finish returns false.
    if (!error.isEmpty())
        m_failures << error;
    // All side by side: the start costs the slowest one, not their sum.
    for (const Service& service : list) {
        auto process = std::make_unique<QProcess>();
        // Each asks the system for a free port (0); none outlives the program.
        process->setArguments(QStringList(service.endpoints.size(), QStringLiteral("0")));
        process->setProgram(QDir(folder).filePath(service.program));
        // Runs in the child before the program is loaded and covers an end of the host in which
        // the destructor does not run. Linux ties this signal to the thread that created the
        // child, so launch must be called on a thread that lasts as long as the services.
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // Returns without waiting for the program; whether it started is found out in finish.
        process->start();
        m_pending.push_back({std::move(process), service.program, service.endpoints, service.roads});
    }
}

bool DemoServices::finish()
{
    // Captures program, endpoint and port: a line that names cep with port 40123 stores 40123
    // under cep. The program's name in the line is not compared.
    static const QRegularExpression announced(QStringLiteral("^(\\S+): (\\S+) em http://127\\.0\\.0\\.1:(\\d+)$"));
    // One limit of thirty seconds shared by all: if the first program uses 28, the next ones have
    // 2 left together.
    const QDeadlineTimer deadline(30000);
    for (Pending& pending : m_pending) {
        QProcess& process = *pending.process;
        QByteArray said;
        QStringList missing = pending.endpoints;
        if (process.waitForStarted(int(deadline.remainingTime()))) {
            while (!missing.isEmpty() && !deadline.hasExpired()) {
                // Buffered lines are looked at first, because the wait reports only new output and
                // would miss those already there. A false wait means that the time is up or the
                // program has ended.
                if (!process.canReadLine() && !process.waitForReadyRead(int(deadline.remainingTime())))
                    break;
                while (process.canReadLine()) {
                    const QString line = QString::fromUtf8(process.readLine()).trimmed();
                    // Kept for the failure message, which shows what the program said before it
                    // gave up.
                    said += line.toUtf8() + '\n';
                    const auto m = announced.match(line);
                    // removeOne succeeds only for an endpoint still awaited, so an unlisted or
                    // repeated announcement does not change the ports.
                    if (m.hasMatch() && missing.removeOne(m.captured(2)))
                        m_ports.insert(m.captured(2), m.captured(3).toInt());
                }
            }
        }
        if (missing.isEmpty()) {
            // Moving the unique_ptr on the next line does not move the process, so this raw
            // pointer stays valid while m_processes owns it.
            m_running.insert(pending.program, pending.process.get());
            m_processes.push_back(std::move(pending.process));
            continue;
        }
        // A program counts as a whole: if it announced one of two endpoints, that port is
        // withdrawn as well, so that no setting leads to the program killed next.
        for (const QString& endpoint : pending.endpoints)
            m_ports.remove(endpoint);
        process.kill();
        // Waiting for the end lets the remaining error output arrive before it is read for the
        // message.
        process.waitForFinished(5000);
        QString why = QString::fromUtf8(process.readAllStandardError() + said).trimmed();
        if (why.isEmpty())
            // Qt's own reason is English: the user is told in Portuguese.
            why = process.error() != QProcess::FailedToStart ? QStringLiteral("terminou sem dizer sua porta")
                  : QFileInfo::exists(process.program())
                      ? QStringLiteral("não foi possível executar %1").arg(process.program())
                      : QStringLiteral("o programa %1 não existe: o build não o gerou").arg(process.program());
        m_failures << QStringLiteral("o serviço de demonstração %1 não subiu (%2): %3")
                          .arg(pending.program, why.split(QLatin1Char('\n')).join(QStringLiteral("; ")), pending.roads);
    }
    m_pending.clear();
    // The failures include one recorded by launch, so an unusable list gives false even with no
    // program pending.
    return m_failures.isEmpty();
}

QStringList DemoServices::running() const
{
    QStringList out;
    for (auto it = m_running.cbegin(); it != m_running.cend(); ++it)
        if (it.value()->state() == QProcess::Running)
            out << it.key();
    return out;
}

// Calls then once, with the first visible window that fits. className may be null to accept any
// class; only the pointer is kept, so its text must last until the window appears. The timer
// belongs to the application object, which must already exist.
void DemoServices::whenWindowShows(std::function<void(QWidget*)> then, const char* className)
{
    // Polled: the screen comes up inside the module's own loop.
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, className, then = std::move(then)] {
        QWidget* screen = nullptr;
        // Message boxes, tooltips and popups are passed over, so that an early warning or an open
        // menu is not taken for the screen.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMessageBox*>(w) && w->windowType() != Qt::ToolTip &&
                w->windowType() != Qt::Popup && (!className || w->inherits(className))) {
                screen = w;
                break;
            }
        if (!screen)
            return;
        // Stopped before then runs, because a callback that enters an event loop of its own would
        // otherwise be called again by the next tick. deleteLater is needed as the timer is still
        // inside its own signal.
        timer->stop();
        timer->deleteLater();
        then(screen);
    });
    timer->start();
}

void DemoServices::showInWindow(const QStringList& failures)
{
    if (failures.isEmpty())
        return;
    whenWindowShows([failures](QWidget* screen) {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Serviços de demonstração"),
                                    QStringLiteral("Nem todos os serviços de demonstração subiram:\n\n%1")
                                        .arg(failures.join(QStringLiteral("\n\n"))),
                                    QMessageBox::NoButton, screen);
        box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        // show does not block, so the box has no owner on the stack and deletes itself when
        // closed; being non-modal, it leaves the screen usable.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
}

void DemoServices::writeSettings(const QString& path) const
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QString read = QString::fromUtf8(in.readAll());
    in.close();
    QString text = read;
    // For these two the section bears the endpoint's name; the storage service below differs, as
    // its section is armazenamento_xml.
    for (const char* endpoint : {"cep", "averbacao"}) {
        const int p = port(QLatin1StringView(endpoint));
        if (p > 0)
            text = withValue(text, QLatin1StringView(endpoint), QStringLiteral("endereco"),
                             QStringLiteral("http://127.0.0.1:%1").arg(p));
    }
    if (const int p = port(QStringLiteral("armazenamento")); p > 0)
        text = withValue(text, QStringLiteral("armazenamento_xml"), QStringLiteral("endereco"),
                         QStringLiteral("http://127.0.0.1:%1").arg(p));
    // When no line was changed the file is not touched at all.
    if (text == read)
        return;
    // The text goes to a temporary file that replaces the old one at commit, so a failed write
    // leaves the former settings whole.
    QSaveFile out(path);
    // QSaveFile keeps the file's permissions (the owner's alone).
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(text.toUtf8()) < 0 || !out.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Only builds the statements and their parameters; the caller runs them. An endpoint without a
// port adds none, and each WHERE clause asks for a loopback address, so rows that point elsewhere
// keep their values.
QList<std::pair<QString, QStringList>> DemoServices::rowUpdates() const
{
    QList<std::pair<QString, QStringList>> out;
    if (const int p = port(QStringLiteral("gerenciador")); p > 0) {
        // The parameters travel as text, hence the cast to numeric in the statements for
        // korva_nfe.
        const QString value = QString::number(p);
        out.append({QStringLiteral("UPDATE korva_nfe.parametros SET edoc_porta = $1::numeric WHERE codigo_empresa IN (3, 18) "
                                   "AND edoc_host = 'http://127.0.0.1'"),
                    {value}});
        out.append({QStringLiteral("UPDATE korva_pdv.parametros SET edoc_porta = $1 WHERE codigo_empresa = 3 "
                                   "AND edoc_host = 'http://127.0.0.1'"),
                    {value}});
        // The key check's DF-e synchronisation goes to the same manager.
        out.append({QStringLiteral("UPDATE korva_nfe.parametros SET xml_porta = $1::numeric WHERE codigo_empresa = 3 "
                                   "AND xml_host = 'http://127.0.0.1'"),
                    {value}});
    }
    // The stored address is replaced whole, so the service's path has to be part of the new value.
    if (const int p = port(QStringLiteral("monitoramento")); p > 0)
        out.append({QStringLiteral("UPDATE korva_ven.parametros SET web_service_url = $1 WHERE codigo_empresa = 18 "
                                   "AND web_service_url LIKE 'http://127.0.0.1:%'"),
                    {QStringLiteral("http://127.0.0.1:%1/sivirafull/Service.asmx").arg(p)}});
    if (const int p = port(QStringLiteral("checkout")); p > 0)
        out.append({QStringLiteral("UPDATE korva_mat.integracao_api SET url = concat('http://127.0.0.1:', CAST($1 AS text), '/api') "
                                   "WHERE id_integracao_api = 90 AND url LIKE 'http://127.0.0.1:%'"),
                    {QString::number(p)}});
    if (const int p = port(QStringLiteral("pathfind")); p > 0)
        out.append({QStringLiteral("UPDATE korva_mat.integracao_api SET url = $1 WHERE id_integracao_api = 1159 "
                                   "AND url LIKE 'http://127.0.0.1:%'"),
                    {QStringLiteral("http://127.0.0.1:%1").arg(p)}});
    if (const int p = port(QStringLiteral("ravex")); p > 0)
        out.append({QStringLiteral("UPDATE korva_mat.integracao_api SET url = $1 WHERE id_integracao_api = 1158 "
                                   "AND url LIKE 'http://127.0.0.1:%'"),
                    {QStringLiteral("http://127.0.0.1:%1").arg(p)}});
    if (const int p = port(QStringLiteral("trafegus")); p > 0)
        out.append({QStringLiteral("UPDATE korva_mat.integracao_api SET url = $1 WHERE id_integracao_api = 1160 "
                                   "AND url LIKE 'http://127.0.0.1:%'"),
                    {QStringLiteral("http://127.0.0.1:%1").arg(p)}});
    if (const int p = port(QStringLiteral("tms")); p > 0)
        out.append({QStringLiteral("UPDATE korva_mat.integracao_api SET url = $1 WHERE id_integracao_api = 1156 "
                                   "AND url LIKE 'http://127.0.0.1:%'"),
                    {QStringLiteral("http://127.0.0.1:%1/RUD.WebService").arg(p)}});
    // Host and port are separate columns here: the host selects the rows, and the port alone is
    // written.
    if (const int p = port(QStringLiteral("sat")); p > 0)
        out.append({QStringLiteral("UPDATE korva_pdv.pdv SET sat_porta = $1 WHERE sat_ip = '127.0.0.1'"),
                    {QString::number(p)}});
    return out;
}

} // namespace korva::host
