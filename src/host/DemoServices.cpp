#include "host/DemoServices.h"

#include "host/BuildPaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace korva::host {

namespace {

struct Service {
    const char* program;
    // The endpoints it announces, each by a line "program: endpoint em URL".
    QStringList endpoints;
    // What a user reaches through it, said when it does not start.
    const char* roads;
};

const QList<Service>& services()
{
    static const QList<Service> all{
        {"korva_gerenciador_demo", {QStringLiteral("gerenciador"), QStringLiteral("sat"), QStringLiteral("armazenamento")},
         "o centro de e-documentos da empresa 3 (NF-e, CT-e, MDF-e, NFS-e, NFC-e), a consulta Sefaz dos pedidos "
         "da empresa 3, a consulta Sefaz da chave das notas de entrada e o SAT do caixa 3 não vão responder"},
        {"korva_cep_demo", {QStringLiteral("cep")}, "a busca de endereço pelo CEP não vai responder"},
        {"korva_averbacao_demo", {QStringLiteral("averbacao")}, "a averbação dos CT-e não vai responder"},
        {"korva_monitoramento_demo", {QStringLiteral("monitoramento")},
         "o envio da viagem da empresa 18 ao monitoramento de rotas não vai responder"},
        {"korva_checkout_demo", {QStringLiteral("checkout")},
         "o link de pagamento dos pedidos de cartão da empresa 4 não vai responder"},
        {"korva_pathfind_demo", {QStringLiteral("pathfind")},
         "o monitoramento de viagens Pathfind da empresa 59 não vai responder"},
        {"korva_trafegus_demo", {QStringLiteral("trafegus")},
         "o monitoramento de viagens Trafegus da empresa 60 não vai responder"},
        {"korva_tms_demo", {QStringLiteral("tms")}, "o envio Multi CTe da empresa 56 não vai responder"},
        {"korva_ravex_demo", {QStringLiteral("ravex")},
         "o monitoramento de viagens Ravex da empresa 58 não vai responder"},
    };
    return all;
}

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
            inside = t == header;
            continue;
        }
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
    for (auto& p : m_processes)
        p->terminate();
    for (auto& p : m_processes)
        if (!p->waitForFinished(10000))
            p->kill();
}

bool DemoServices::start(const QString& folder)
{
    static const QRegularExpression announced(QStringLiteral("^(\\S+): (\\S+) em http://127\\.0\\.0\\.1:(\\d+)$"));
    for (const Service& service : services()) {
        const QString program = QDir(folder).filePath(QLatin1StringView(service.program));
        auto process = std::make_unique<QProcess>();
        // Each asks the system for a free port (0); none outlives the program.
        process->setArguments(QStringList(service.endpoints.size(), QStringLiteral("0")));
        process->setProgram(program);
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process->start();
        QByteArray said;
        QStringList missing = service.endpoints;
        const QDeadlineTimer deadline(30000);
        if (process->waitForStarted(30000)) {
            while (!missing.isEmpty() && !deadline.hasExpired()) {
                if (!process->canReadLine() && !process->waitForReadyRead(int(deadline.remainingTime())))
                    break;
                while (process->canReadLine()) {
                    const QString line = QString::fromUtf8(process->readLine()).trimmed();
                    said += line.toUtf8() + '\n';
                    const auto m = announced.match(line);
                    if (m.hasMatch() && missing.removeOne(m.captured(2)))
                        m_ports.insert(m.captured(2), m.captured(3).toInt());
                }
            }
        }
        if (missing.isEmpty()) {
            m_processes.push_back(std::move(process));
            continue;
        }
        for (const QString& endpoint : service.endpoints)
            m_ports.remove(endpoint);
        process->kill();
        process->waitForFinished(5000);
        const QString why = QString::fromUtf8(process->readAllStandardError() + said).trimmed();
        m_failures << QStringLiteral("o serviço de demonstração %1 não subiu (%2): %3")
                          .arg(QLatin1StringView(service.program),
                               why.isEmpty() ? process->errorString() : why.split(QLatin1Char('\n')).join(QStringLiteral("; ")),
                               QString::fromUtf8(service.roads));
    }
    return m_failures.isEmpty();
}

void DemoServices::writeSettings(const QString& path) const
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QString read = QString::fromUtf8(in.readAll());
    in.close();
    QString text = read;
    for (const char* endpoint : {"cep", "averbacao"}) {
        const int p = port(QLatin1StringView(endpoint));
        if (p > 0)
            text = withValue(text, QLatin1StringView(endpoint), QStringLiteral("endereco"),
                             QStringLiteral("http://127.0.0.1:%1").arg(p));
    }
    if (const int p = port(QStringLiteral("armazenamento")); p > 0)
        text = withValue(text, QStringLiteral("armazenamento_xml"), QStringLiteral("endereco"),
                         QStringLiteral("http://127.0.0.1:%1").arg(p));
    if (text == read)
        return;
    QSaveFile out(path);
    // QSaveFile keeps the file's permissions (the owner's alone).
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(text.toUtf8()) < 0 || !out.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QList<std::pair<QString, QStringList>> DemoServices::rowUpdates() const
{
    QList<std::pair<QString, QStringList>> out;
    if (const int p = port(QStringLiteral("gerenciador")); p > 0) {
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
    if (const int p = port(QStringLiteral("sat")); p > 0)
        out.append({QStringLiteral("UPDATE korva_pdv.pdv SET sat_porta = $1 WHERE sat_ip = '127.0.0.1'"),
                    {QString::number(p)}});
    return out;
}

} // namespace korva::host
