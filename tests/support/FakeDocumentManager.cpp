#include "support/FakeDocumentManager.h"

namespace korva::test {

namespace {

QString tag(const QString& name, const QString& value)
{
    if (value.isNull())
        return {};
    return QStringLiteral("<%1>%2</%1>").arg(name, value);
}

} // namespace

FakeDocumentManager::FakeDocumentManager(Credentials expected) : m_expected(std::move(expected))
{
    server().Get("/ManagerAPIWeb/nfe/conscad",
                 [this](const httplib::Request& req, httplib::Response& res) { conscad(req, res); });
    server().set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (res.status == 404) {
            record(req);
            problem(QStringLiteral("unknown path ") + QString::fromStdString(req.path));
        }
    });
}

void FakeDocumentManager::enqueue(Reply reply)
{
    std::lock_guard lock(m_lock);
    m_replies.push_back(std::move(reply));
}

QStringList FakeDocumentManager::problems() const
{
    std::lock_guard lock(m_lock);
    return m_problems;
}

void FakeDocumentManager::problem(const QString& text)
{
    std::lock_guard lock(m_lock);
    m_problems.append(text);
}

void FakeDocumentManager::conscad(const httplib::Request& req, httplib::Response& res)
{
    const Request r = record(req);
    bool ok = true;
    auto expect = [&](const QString& what, const QString& got, const QString& want) {
        if (got != want) {
            problem(QStringLiteral("%1: \"%2\", expected \"%3\"").arg(what, got, want));
            ok = false;
        }
    };
    expect(QStringLiteral("query grupo"), r.query.value(QStringLiteral("grupo")), m_expected.grupo);
    expect(QStringLiteral("query cnpj"), r.query.value(QStringLiteral("cnpj")), m_expected.cnpj);
    expect(QStringLiteral("header encode"), r.headers.value(QStringLiteral("encode")), QStringLiteral("true"));
    expect(QStringLiteral("header cnpj"), r.headers.value(QStringLiteral("cnpj")), m_expected.cnpj);
    expect(QStringLiteral("header grupo"), r.headers.value(QStringLiteral("grupo")), m_expected.grupo);
    expect(QStringLiteral("user"), r.user, m_expected.user);
    expect(QStringLiteral("password"), r.password, m_expected.password);
    for (const char* name : {"CNPJConsCad", "UF"})
        if (!r.query.contains(QLatin1String(name))) {
            problem(QStringLiteral("query %1 missing").arg(QLatin1String(name)));
            ok = false;
        }
    if (!ok) {
        res.status = 400;
        res.set_content("pedido recusado pelo servidor de teste", "text/plain");
        return;
    }
    std::optional<Reply> reply;
    {
        std::lock_guard lock(m_lock);
        if (!m_replies.empty()) {
            reply = std::move(m_replies.front());
            m_replies.pop_front();
        }
    }
    if (!reply) {
        problem(QStringLiteral("no scripted reply left"));
        res.status = 503;
        return;
    }
    if (reply->delayMs > 0)
        pause(std::chrono::milliseconds(reply->delayMs));
    res.status = reply->status;
    res.set_content(reply->body.toStdString(), "text/plain; charset=utf-8");
}

QByteArray FakeDocumentManager::consCad(const QString& cStat, const QString& xMotivo, const QList<Cadastro>& cadastros)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                 "<retConsCad versao=\"2.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                                 "<infCons><verAplic>SP_NFE_PL009_V4</verAplic>");
    xml += tag(QStringLiteral("cStat"), cStat) + tag(QStringLiteral("xMotivo"), xMotivo);
    xml += QStringLiteral("<UF>SP</UF><dhCons>2026-12-17T10:00:00-03:00</dhCons><cUF>35</cUF>");
    for (const Cadastro& c : cadastros) {
        xml += QStringLiteral("<infCad>") + tag(QStringLiteral("IE"), c.ie) + tag(QStringLiteral("CNPJ"), c.cnpj) +
               tag(QStringLiteral("UF"), c.uf) + tag(QStringLiteral("cSit"), c.cSit) +
               QStringLiteral("<indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe>") +
               tag(QStringLiteral("xNome"), c.xNome) + tag(QStringLiteral("xFant"), c.xFant) +
               tag(QStringLiteral("xRegApur"), c.xRegApur) + tag(QStringLiteral("CNAE"), c.cnae);
        if (c.ender)
            xml += QStringLiteral("<ender>") + tag(QStringLiteral("xLgr"), c.xLgr) + tag(QStringLiteral("nro"), c.nro) +
                   tag(QStringLiteral("xCpl"), c.xCpl) + tag(QStringLiteral("xBairro"), c.xBairro) +
                   tag(QStringLiteral("cMun"), c.cMun) + tag(QStringLiteral("xMun"), c.xMun) +
                   tag(QStringLiteral("CEP"), c.cep) + QStringLiteral("</ender>");
        xml += QStringLiteral("</infCad>");
    }
    xml += QStringLiteral("</infCons></retConsCad>");
    return xml.toUtf8();
}

QByteArray FakeDocumentManager::exception(const QString& message)
{
    return ("br.com.espd.manager.EspdManNFeException: " + message + "|;").toUtf8();
}

} // namespace korva::test
