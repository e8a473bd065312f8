#include "support/FakeDocumentManager.h"

#include <QUrl>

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
    // The cookie's values are percent-encoded; cpp-httplib would decode them.
    setRawFront(true);
    server().Get("/ManagerAPIWeb/nfe/conscad",
                 [this](const httplib::Request& req, httplib::Response& res) { conscad(req, res); });
    const auto rota = [this](const httplib::Request& req, httplib::Response& res) { manager(req, res); };
    server().Get(R"(/ManagerAPIWeb/(.+))", rota);
    server().Post(R"(/ManagerAPIWeb/(.+))", rota);
    server().Get(R"(/arquivos/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        std::lock_guard lock(m_lock);
        const QString nome = QString::fromStdString(req.matches[1]);
        if (!m_files.contains(nome)) {
            res.status = 404;
            return;
        }
        res.set_content(m_files.value(nome).toStdString(), "application/octet-stream");
    });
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

void FakeDocumentManager::script(const QString& path, Reply reply)
{
    std::lock_guard lock(m_lock);
    m_scripts[path].push_back(std::move(reply));
}

void FakeDocumentManager::setDelimiter(const QString& delimiter)
{
    std::lock_guard lock(m_lock);
    m_delimiter = delimiter;
}

void FakeDocumentManager::setCertificateExpiry(const QString& text)
{
    std::lock_guard lock(m_lock);
    m_expiry = text;
}

void FakeDocumentManager::storeDocument(const QString& key, const QMap<QString, QString>& fields)
{
    std::lock_guard lock(m_lock);
    m_documents.insert(key, fields);
}

void FakeDocumentManager::serveFile(const QString& name, const QByteArray& content)
{
    std::lock_guard lock(m_lock);
    m_files.insert(name, content);
}

QList<FakeDocumentManager::ManagerRequest> FakeDocumentManager::managerRequests() const
{
    std::lock_guard lock(m_lock);
    return m_managerRequests;
}

QByteArray FakeDocumentManager::errorReply(const QString& name, const QString& message) const
{
    std::lock_guard lock(m_lock);
    return (QStringLiteral("Erro") + m_delimiter + name + m_delimiter + message).toUtf8();
}

QString FakeDocumentManager::decode(const QByteArray& value)
{
    QByteArray v = value;
    v.replace('+', ' ');
    return QUrl::fromPercentEncoding(v);
}

QByteArray FakeDocumentManager::consulta(const ManagerRequest& r) const
{
    // Filtro is "chave=KEY" or "lote=N"; a lot answers every document.
    const QString filtro = r.query.value(QStringLiteral("filtro"));
    const QString chave = filtro.startsWith(QStringLiteral("chave=")) ? filtro.mid(6) : QString();
    const QStringList campos = r.query.value(QStringLiteral("campos")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList linhas;
    for (auto it = m_documents.cbegin(); it != m_documents.cend(); ++it) {
        if (!chave.isEmpty() && it.key() != chave)
            continue;
        QStringList valores;
        for (const QString& c : campos) {
            const QString nome = c.trimmed().toLower();
            const QString valor = it.value().value(nome);
            valores.append(nome == QLatin1String("xmldestinatario") && !valor.isEmpty()
                               ? QStringLiteral("<![CDATA[") + valor + QStringLiteral("]]>")
                               : valor);
        }
        linhas.append(valores.join(m_delimiter));
    }
    return linhas.join(QStringLiteral("\r\n")).toUtf8();
}

void FakeDocumentManager::manager(const httplib::Request& req, httplib::Response& res)
{
    const Request gravado = record(req);
    ManagerRequest r;
    r.method = QString::fromStdString(req.method);
    r.path = QString::fromStdString(req.matches[1]);
    // The request line and headers as sent.
    const QList<QByteArray> linhas = gravado.rawHead.split('\n');
    const QByteArray alvo = linhas.value(0).trimmed().split(' ').value(1);
    const qsizetype q = alvo.indexOf('?');
    if (q >= 0)
        for (const QByteArray& par : alvo.mid(q + 1).split('&')) {
            if (par.isEmpty())
                continue;
            const qsizetype igual = par.indexOf('=');
            if (igual < 0) {
                r.valueless.append(decode(par));
                r.query.insert(decode(par).toLower(), QString());
            } else {
                r.query.insert(decode(par.left(igual)).toLower(), decode(par.mid(igual + 1)));
            }
        }
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QByteArray l = linhas[i].trimmed();
        const qsizetype dois = l.indexOf(':');
        if (dois > 0)
            r.headers.insert(QString::fromUtf8(l.left(dois)).toLower(), QString::fromUtf8(l.mid(dois + 1).trimmed()));
    }
    r.body = QByteArray::fromStdString(req.body);
    for (const QByteArray& par : r.body.split('&')) {
        const qsizetype igual = par.indexOf('=');
        if (igual > 0)
            r.form.insert(decode(par.left(igual)), decode(par.mid(igual + 1)));
    }
    r.text = QUrl::fromPercentEncoding(r.body).split(QStringLiteral("\r\n"));
    const QString cookie = r.headers.value(QStringLiteral("cookie"));
    if (cookie.startsWith(QStringLiteral("ManagerAPIWeb=")) && cookie.endsWith(QLatin1Char(';')))
        for (const QString& par : cookie.mid(14).chopped(1).split(QLatin1Char('&'))) {
            const qsizetype igual = par.indexOf(QLatin1Char('='));
            if (igual > 0)
                r.cookie.insert(par.left(igual), QUrl::fromPercentEncoding(par.mid(igual + 1).toUtf8()));
        }

    QString cnpj;
    for (QChar c : m_expected.cnpj)
        if (c.isDigit())
            cnpj += c;
    const bool cookieCerto = r.cookie.value(QStringLiteral("cnpj")) == cnpj &&
                             r.cookie.value(QStringLiteral("grupo")) == m_expected.grupo &&
                             r.cookie.value(QStringLiteral("usuario")) == m_expected.user &&
                             r.cookie.value(QStringLiteral("senha")) == m_expected.password && r.cookie.size() == 4;
    std::optional<Reply> reply;
    {
        std::lock_guard lock(m_lock);
        m_managerRequests.append(r);
        if (r.method == QLatin1String("POST") && r.form.contains(QStringLiteral("arquivo"))) {
            Lot lot = parseLot(r.form.value(QStringLiteral("arquivo")).split(QStringLiteral("\r\n")));
            lot.path = r.path;
            m_lots.append(lot);
        }
        auto it = m_scripts.find(r.path);
        if (cookieCerto && it != m_scripts.end() && !it->empty()) {
            reply = std::move(it->front());
            it->pop_front();
        }
    }
    if (!cookieCerto) {
        problem(QStringLiteral("cookie of %1: \"%2\"").arg(r.path, cookie));
        res.set_content(errorReply(QStringLiteral("EspdManAutenticacaoException"),
                                   QStringLiteral("Usuário não autenticado"))
                            .toStdString(),
                        "text/plain; charset=utf-8");
        return;
    }
    if (!reply) {
        std::lock_guard lock(m_lock);
        QByteArray corpo;
        if (r.path.endsWith(QStringLiteral("/modo")) && r.query.contains(QStringLiteral("getvencimentocertificado")))
            corpo = m_expiry.toUtf8();
        else if (r.path.endsWith(QStringLiteral("/modo")))
            corpo = "Normal";
        else if (r.path.endsWith(QStringLiteral("/status")))
            corpo = statusReply(QStringLiteral("Produção"));
        else if (r.path.endsWith(QStringLiteral("/consulta")))
            corpo = consulta(r);
        else
            corpo = "OK";
        reply = Reply{200, corpo, 0};
    }
    if (reply->delayMs > 0)
        pause(std::chrono::milliseconds(reply->delayMs));
    res.status = reply->status;
    if (reply->closeConnection) {
        // Headers go out, then the body fails: the connection drops mid-reply.
        res.set_content_provider(
            1000, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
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

QList<FakeDocumentManager::Lot> FakeDocumentManager::lots() const
{
    std::lock_guard lock(m_lock);
    return m_lots;
}

FakeDocumentManager::Lot FakeDocumentManager::parseLot(const QStringList& lines)
{
    Lot lot;
    LotDocument* doc = nullptr;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (!doc) {
            if (line.startsWith(QStringLiteral("NumLote=")) && lot.documents.isEmpty() && !lot.tx2)
                lot.number = line.mid(8);
            else if (line == QLatin1String("Formato=tx2"))
                lot.tx2 = true;
            else if (line == QLatin1String("INCLUIR")) {
                lot.documents.append(LotDocument{});
                doc = &lot.documents.last();
            } else if (line.compare(QStringLiteral("ignorarmodo=true"), Qt::CaseInsensitive) == 0)
                lot.ignoreMode = true;
            else
                lot.unread.append(line);
            continue;
        }
        if (line == QLatin1String("SALVAR")) {
            doc = nullptr;
            continue;
        }
        doc->lines.append(line);
        if (line.startsWith(QStringLiteral("ID_A03=NFe"), Qt::CaseInsensitive))
            doc->key = line.mid(10);
        else if (line.startsWith(QStringLiteral("TPEMIS_B22="), Qt::CaseInsensitive))
            doc->tpEmis = line.mid(11);
    }
    // A document left open is one the manager never saves.
    if (doc)
        lot.unread.append(QStringLiteral("INCLUIR without SALVAR"));
    return lot;
}

QByteArray FakeDocumentManager::statusReply(const QString& ambiente, const QString& modo, const QString& scan,
                                            const QString& sefaz)
{
    return (QStringLiteral("[Status]\r\nAMBIENTE=") + ambiente + QStringLiteral("\r\nMODOATUAL=") + modo +
            QStringLiteral("\r\nSCAN=Situação SCAN ") + scan + QStringLiteral("\r\nNORMAL=Situação SEF: ") + sefaz +
            QStringLiteral("\r\n[Estatística]\r\nEnviados=0"))
        .toUtf8();
}

} // namespace korva::test
