/*
 * Plays a document manager's HTTP interface for tests and keeps the state its requests leave
 * behind: documents, the lots they came in and the authority's register of used numbers. manager()
 * reads the request from its raw head, checks the cookie or basic credentials, and sends the
 * path's next scripted reply or the one defaultReply() derives from the state. Posted lots pass
 * through receive(), which applies a scripted outcome or the authority's checks. conscad() answers
 * registry queries from its own queue. m_lock guards the shared state and is released for pauses
 * and hooks.
 */
#include "support/FakeDocumentManager.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace korva::test {

namespace {

// A null value leaves the element out, while an empty but non-null one gives an empty element, so
// a test can script both cases.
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
    // Has to be registered before the general pattern below: the server tries routes in order of
    // registration, and "/ManagerAPIWeb/(.+)" matches this path as well.
    server().Get("/ManagerAPIWeb/nfe/conscad",
                 [this](const httplib::Request& req, httplib::Response& res) { conscad(req, res); });
    const auto rota = [this](const httplib::Request& req, httplib::Response& res) { manager(req, res); };
    server().Get(R"(/ManagerAPIWeb/(.+))", rota);
    server().Post(R"(/ManagerAPIWeb/(.+))", rota);
    server().Get(R"(/arquivos/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        const QString nome = QString::fromStdString(req.matches[1]);
        int espera = 0;
        {
            // The delay is read under the lock and waited for without it, so other requests and
            // the test's own calls go on during the pause. The file itself is looked up after the
            // pause.
            std::lock_guard lock(m_lock);
            espera = m_fileDelays.value(nome);
        }
        if (espera > 0)
            pause(std::chrono::milliseconds(espera));
        std::lock_guard lock(m_lock);
        if (!m_files.contains(nome)) {
            res.status = 404;
            return;
        }
        res.set_content(m_files.value(nome).toStdString(), "application/octet-stream");
    });
    server().set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
        // A 404 set by a handler above arrives here too, so asking for a file that is not served
        // is also listed as a problem.
        if (res.status == 404) {
            record(req);
            problem(QStringLiteral("unknown path ") + QString::fromStdString(req.path));
        }
    });
}

// These replies are for conscad() only and are used up in order, one per accepted query. Replies
// for the other paths go through script().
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

// Takes m_lock itself, so it has to be called without holding it.
void FakeDocumentManager::problem(const QString& text)
{
    std::lock_guard lock(m_lock);
    m_problems.append(text);
}

void FakeDocumentManager::conscad(const httplib::Request& req, httplib::Response& res)
{
    const Request r = record(req);
    bool ok = true;
    // Does not stop at the first mismatch: each wrong value adds its own problem, and only then is
    // the request refused with 400.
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
    // Only the presence of these two is checked. An empty value passes and is left to the reply.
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
        // Queued replies go before the registry and are removed as they are sent. Registry answers
        // are copied, so the same CNPJ can be asked for again and again.
        if (!m_replies.empty()) {
            reply = std::move(m_replies.front());
            m_replies.pop_front();
        } else {
            // Reduced to digits as answerRegistry() does with its key, so "11.222.333/0001-81" and
            // "11222333000181" find the same entry.
            const QString cnpj = r.query.value(QStringLiteral("CNPJConsCad")).remove(QRegularExpression(QStringLiteral("\\D")));
            if (m_registry.contains(cnpj))
                reply = m_registry.value(cnpj);
        }
    }
    if (!reply) {
        problem(QStringLiteral("no scripted reply left"));
        res.status = 503;
        return;
    }
    // The reply was taken out under the lock, which is free again here, so a slow answer does not
    // hold up other requests.
    if (reply->delayMs > 0)
        pause(std::chrono::milliseconds(reply->delayMs));
    res.status = reply->status;
    res.set_content(reply->body.toStdString(), "text/plain; charset=utf-8");
}

void FakeDocumentManager::answerRegistry(const QString& cnpj, Reply reply)
{
    std::lock_guard lock(m_lock);
    m_registry.insert(QString(cnpj).remove(QRegularExpression(QStringLiteral("\\D"))), std::move(reply));
}

// The path is the part after "/ManagerAPIWeb/", for example "nfe/envia". Scripted replies are sent
// in order, one per request, and once they run out defaultReply() answers again. A request with a
// wrong cookie does not use one up.
void FakeDocumentManager::script(const QString& path, Reply reply)
{
    std::lock_guard lock(m_lock);
    m_scripts[path].push_back(std::move(reply));
}

// The function runs when a synchronisation is answered with 137 or 138. It is called without
// m_lock, so it may store documents through the public methods.
void FakeDocumentManager::setOnDfe(std::function<void(const QString& cnpj)> sincroniza)
{
    std::lock_guard lock(m_lock);
    m_onDfe = std::move(sincroniza);
}

// Set this before scriptDiscardFailure(), which joins exception and message with the delimiter in
// force at that moment.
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

// Field names must be in lower case, since consulta() lowers the requested names before looking
// them up. A second call for a key replaces the whole record. The authority's register is left
// alone, so a document stored here does not count as a duplicate when its key is sent in a lot.
void FakeDocumentManager::storeDocument(const QString& key, const QMap<QString, QString>& fields)
{
    std::lock_guard lock(m_lock);
    m_documents.insert(key, fields);
}

// Each call overwrites both the content and the delay kept for that name.
void FakeDocumentManager::serveFile(const QString& name, const QByteArray& content, int delayMs)
{
    {
        std::lock_guard lock(m_lock);
        m_fileDelays.insert(name, delayMs);
    }
    std::lock_guard lock(m_lock);
    m_files.insert(name, content);
}

// Includes requests that were then refused for their cookie or credentials, because they are
// recorded before those checks. Queries answered by conscad() are not in this list.
QList<FakeDocumentManager::ManagerRequest> FakeDocumentManager::managerRequests() const
{
    std::lock_guard lock(m_lock);
    return m_managerRequests;
}

// For callers that do not hold m_lock. Code already running under it, such as defaultReply(), uses
// errorText() instead.
QByteArray FakeDocumentManager::errorReply(const QString& name, const QString& message) const
{
    std::lock_guard lock(m_lock);
    return errorText(name, message);
}

// Reads m_delimiter, so the caller must hold m_lock. With "," as delimiter the text is
// "Erro,<name>,<message>".
QByteArray FakeDocumentManager::errorText(const QString& name, const QString& message) const
{
    return (QStringLiteral("Erro") + m_delimiter + name + m_delimiter + message).toUtf8();
}

// The expected CNPJ may be written with punctuation, while cookies and the printmanager form are
// compared with its digits only. Does not lock, so it can be called with or without m_lock held.
QString FakeDocumentManager::expectedCnpj() const
{
    QString cnpj;
    for (QChar c : m_expected.cnpj)
        if (c.isDigit())
            cnpj += c;
    return cnpj;
}

QString FakeDocumentManager::decode(const QByteArray& value)
{
    QByteArray v = value;
    // Plus signs must go before the percent decoding, which would otherwise mix them with encoded
    // ones: "a%2Bb+c" has to give "a+b c".
    v.replace('+', ' ');
    return QUrl::fromPercentEncoding(v);
}

// One line per matching document, with the values in the order "campos" names them. No match gives
// an empty body. The caller must hold m_lock.
QByteArray FakeDocumentManager::consulta(const ManagerRequest& r) const
{
    // Filtro is "chave=KEY" or "lote=N"; a lot posted here answers its own
    // documents, any other lot every stored document.
    QString filtro = r.query.value(QStringLiteral("filtro"));
    // The point of sale's XML asks "chave=KEY and situacao=WORD".
    const QString situacao = filtro.section(QStringLiteral(" and situacao="), 1, 1);
    filtro = filtro.section(QStringLiteral(" and situacao="), 0, 0);
    const QString chave = filtro.startsWith(QStringLiteral("chave=")) ? filtro.mid(6) : QString();
    const QString lote = filtro.startsWith(QStringLiteral("lote=")) ? filtro.mid(5) : QString();
    // A lot is known once receive() has tied a document to it; until then its number does not
    // filter anything.
    const bool loteConhecido = !lote.isEmpty() && std::find(m_lotOf.cbegin(), m_lotOf.cend(), lote) != m_lotOf.cend();
    const QStringList campos = r.query.value(QStringLiteral("campos")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList linhas;
    for (auto it = m_documents.cbegin(); it != m_documents.cend(); ++it) {
        if (!chave.isEmpty() && it.key() != chave)
            continue;
        if (loteConhecido && m_lotOf.value(it.key()) != lote)
            continue;
        if (!situacao.isEmpty() &&
            it.value().value(QStringLiteral("situacao")).compare(situacao, Qt::CaseInsensitive) != 0)
            continue;
        QStringList valores;
        for (const QString& c : campos) {
            const QString nome = c.trimmed().toLower();
            // A field the document lacks gives an empty value, so the line keeps one column per
            // requested name.
            const QString valor = it.value().value(nome);
            // The stored text is plain and wrapped only on its way out, and an empty XML stays an
            // empty column. xmlcancdestinatario is not named here because cancela() stores it
            // wrapped already.
            valores.append((nome == QLatin1String("xmldestinatario") || nome == QLatin1String("xmlcteautorizado")) &&
                                   !valor.isEmpty()
                               ? QStringLiteral("<![CDATA[") + valor + QStringLiteral("]]>")
                               : valor);
        }
        linhas.append(valores.join(m_delimiter));
    }
    return linhas.join(QStringLiteral("\r\n")).toUtf8();
}

// Handles one request in fixed steps: parse it, run the test's hook, record it with its lot, take
// a scripted reply, check the credentials, then answer. The lock is taken afresh for each step
// that needs it, since hooks, pauses, problem(), errorReply() and xmlAccount() have to run without
// it.
void FakeDocumentManager::manager(const httplib::Request& req, httplib::Response& res)
{
    const Request gravado = record(req);
    ManagerRequest r;
    r.method = QString::fromStdString(req.method);
    r.path = QString::fromStdString(req.matches[1]);
    // The request line and headers as sent.
    const QList<QByteArray> linhas = gravado.rawHead.split('\n');
    // The second word of the request line is the target, with its query still encoded as the
    // client sent it.
    const QByteArray alvo = linhas.value(0).trimmed().split(' ').value(1);
    const qsizetype q = alvo.indexOf('?');
    if (q >= 0)
        for (const QByteArray& par : alvo.mid(q + 1).split('&')) {
            if (par.isEmpty())
                continue;
            const qsizetype igual = par.indexOf('=');
            if (igual < 0) {
                // A parameter without "=" is kept twice: as written in valueless, which calls()
                // prints, and in lower case with a null value in query, where defaultReply() tests
                // for it. "?GetConfig" is thus found as "getconfig".
                r.valueless.append(decode(par));
                r.query.insert(decode(par).toLower(), QString());
            } else {
                // Query names are lowered, form names below are not. That is why later lookups use
                // "chavenota" for a query but "chaveNota" or "ChaveNota" for a form.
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
        // Pairs without a name or without "=" are skipped. A body that is not a form is still
        // available in r.text, decoded and cut into lines.
        const qsizetype igual = par.indexOf('=');
        if (igual > 0)
            r.form.insert(decode(par.left(igual)), decode(par.mid(igual + 1)));
    }
    r.text = QUrl::fromPercentEncoding(r.body).split(QStringLiteral("\r\n"));
    const QString cookie = r.headers.value(QStringLiteral("cookie"));
    // The cookie is read only with its name in front and a closing semicolon. Otherwise r.cookie
    // stays empty and the check below fails. The 14 skipped characters are "ManagerAPIWeb=", and
    // chopped(1) drops the semicolon.
    if (cookie.startsWith(QStringLiteral("ManagerAPIWeb=")) && cookie.endsWith(QLatin1Char(';')))
        for (const QString& par : cookie.mid(14).chopped(1).split(QLatin1Char('&'))) {
            const qsizetype igual = par.indexOf(QLatin1Char('='));
            if (igual > 0)
                r.cookie.insert(par.left(igual), QUrl::fromPercentEncoding(par.mid(igual + 1).toUtf8()));
        }

    const QString cnpj = expectedCnpj();
    // All four values must match and there must be no fifth. The CNPJ is compared as bare digits.
    const bool cookieCerto = r.cookie.value(QStringLiteral("cnpj")) == cnpj &&
                             r.cookie.value(QStringLiteral("grupo")) == m_expected.grupo &&
                             r.cookie.value(QStringLiteral("usuario")) == m_expected.user &&
                             r.cookie.value(QStringLiteral("senha")) == m_expected.password && r.cookie.size() == 4;
    // The DF-e synchronisation: the manager fetches the company's received
    // documents from SEFAZ into the XML storage.
    const bool dfe = r.method == QLatin1String("POST") && r.path == QLatin1String("nfe/envia") &&
                     r.form.value(QStringLiteral("arquivo")) == QLatin1String("Documento=dfe");
    std::function<void(const ManagerRequest&)> hook;
    {
        // Copied under the lock and run after it is released, so the hook may call methods that
        // lock. It runs before the scripts are looked up, so what it scripts can already answer
        // this same request.
        std::lock_guard lock(m_lock);
        hook = m_onRequest;
    }
    if (hook)
        hook(r);
    std::optional<Reply> reply;
    {
        std::lock_guard lock(m_lock);
        m_managerRequests.append(r);
        // The lot is kept even if the cookie is refused further down. It has to be in m_lots
        // before defaultReply() runs, which reads the documents to receive from there.
        if (!dfe && r.method == QLatin1String("POST") && r.form.contains(QStringLiteral("arquivo"))) {
            const QStringList linhasLote = r.form.value(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
            Lot lot = r.path.startsWith(QStringLiteral("cte/"))    ? parseCteLot(linhasLote)
                      : r.path.startsWith(QStringLiteral("mdfe/")) ? parseMdfeLot(linhasLote)
                                                                   : parseLot(linhasLote);
            lot.path = r.path;
            m_lots.append(lot);
        }
        auto it = m_scripts.find(r.path);
        // Only a request with the right cookie uses up a scripted reply; a refused one leaves it
        // for the next attempt.
        if (cookieCerto && it != m_scripts.end() && !it->empty()) {
            reply = std::move(it->front());
            it->pop_front();
        }
    }
    // The XML fetch of the inbound import goes with basic authentication and
    // the account's headers, no cookie: anything else is refused as the
    // manager's web server refuses it.
    if (r.path == QLatin1String("nfe/xml") && !r.headers.contains(QStringLiteral("cookie"))) {
        // xmlAccount() locks m_lock, so it is called before the lock is taken below.
        const Credentials conta = xmlAccount();
        const QByteArray esperado =
            "Basic " + (conta.user + QLatin1Char(':') + conta.password).toUtf8().toBase64();
        const bool aceito = r.method == QLatin1String("GET") &&
                            r.headers.value(QStringLiteral("authorization")).toUtf8() == esperado &&
                            r.headers.value(QStringLiteral("encode")) == QLatin1String("true") &&
                            r.headers.value(QStringLiteral("cnpj")) == conta.cnpj &&
                            r.headers.value(QStringLiteral("grupo")) == conta.grupo;
        if (!aceito) {
            problem(QStringLiteral("basic authentication or headers of nfe/xml"));
            res.status = 401;
            res.set_content("Unauthorized", "text/plain; charset=utf-8");
            return;
        }
        std::lock_guard lock(m_lock);
        auto it = m_scripts.find(r.path);
        if (it != m_scripts.end() && !it->empty()) {
            // Only status and body of the scripted reply are used on this path.
            const Reply roteiro = std::move(it->front());
            it->pop_front();
            res.status = roteiro.status;
            res.set_content(roteiro.body.toStdString(), "text/plain; charset=utf-8");
            return;
        }
        res.set_content(defaultReply(r).toStdString(), "text/plain; charset=utf-8");
        return;
    }
    // The synchronisation has its own refusal text, with commas whatever delimiter is set. No
    // status is set for either cookie refusal, so both go out as 200 and the client has to read
    // the body.
    if (!cookieCerto && dfe) {
        problem(QStringLiteral("cookie of %1: \"%2\"").arg(r.path, cookie));
        res.set_content("EXCEPTION,EspdAPIWebAuthenticationException,Usuário ou senha inválidos.",
                        "text/plain; charset=utf-8");
        return;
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
        int espera = 0;
        QByteArray corpo;
        {
            std::lock_guard lock(m_lock);
            // Built under the lock, because the default reply both reads and changes documents,
            // outcomes and numbers.
            corpo = defaultReply(r);
            // A lot consultation waits for the slowest of its documents.
            const QString filtro = r.query.value(QStringLiteral("filtro"));
            // Documents delayed by 200 and 1500 ms make the consultation of their lot wait 1500
            // ms. A consultation by key does not wait.
            if (r.path.endsWith(QStringLiteral("/consulta")) && filtro.startsWith(QStringLiteral("lote=")))
                for (auto it = m_lotOf.cbegin(); it != m_lotOf.cend(); ++it)
                    if (it.value() == filtro.mid(5))
                        espera = qMax(espera, m_delays.value(it.key()));
        }
        reply = Reply{200, corpo, espera};
    }
    if (reply->delayMs > 0)
        pause(std::chrono::milliseconds(reply->delayMs));
    // Runs before the answer goes out, so documents the function stores are already there when the
    // client reads the reply. A failed status or a dropped connection does not synchronise.
    if (dfe && reply->status == 200 && !reply->closeConnection) {
        std::function<void(const QString&)> sincroniza;
        QString d;
        {
            std::lock_guard lock(m_lock);
            sincroniza = m_onDfe;
            d = m_delimiter;
        }
        const QString corpo = QString::fromUtf8(reply->body);
        // The delimiter is part of the comparison, so a longer number that merely begins with 137
        // or 138 does not count.
        if (sincroniza && (corpo.startsWith(QStringLiteral("137") + d) || corpo.startsWith(QStringLiteral("138") + d)))
            sincroniza(cnpj);
    }
    res.status = reply->status;
    if (reply->closeConnection) {
        // Headers go out, then the body fails: the connection drops mid-reply.
        res.set_content_provider(
            1000, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    res.set_content(reply->body.toStdString(), "text/plain; charset=utf-8");
}

// Builds the registry answer of the authority with one infCad per entry, so an empty list gives a
// reply that holds only status and reason. Fields left null are omitted by tag(), and the address
// block appears only when ender is set.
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

// Reads a lot line by line in two states: outside a document, where doc is null and only lot
// settings are understood, and inside one, where each line up to SALVAR is kept unread. doc points
// into lot.documents and stays valid because a document is appended only while doc is null.
FakeDocumentManager::Lot FakeDocumentManager::parseLot(const QStringList& lines)
{
    Lot lot;
    LotDocument* doc = nullptr;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (!doc) {
            // The point of sale's lots give the format first.
            if (line.startsWith(QStringLiteral("NumLote=")) && lot.documents.isEmpty() && lot.number.isEmpty())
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
        // An exact comparison: SALVARITEM or SALVARPARTE inside a document must not close it.
        if (line == QLatin1String("SALVAR")) {
            doc = nullptr;
            continue;
        }
        doc->lines.append(line);
        if (line.startsWith(QStringLiteral("ID_A03=NFCE"), Qt::CaseInsensitive))
            doc->key = line.mid(11); // a point-of-sale coupon (model 65)
        else if (line.startsWith(QStringLiteral("ID_A03=NFe"), Qt::CaseInsensitive))
            doc->key = line.mid(10);
        else if (line.startsWith(QStringLiteral("TPEMIS_B22="), Qt::CaseInsensitive))
            doc->tpEmis = line.mid(11);
    }
    // A document left open is one the manager never saves.
    if (doc)
        lot.unread.append(QStringLiteral("INCLUIR without SALVAR"));
    return lot;
}

// The current mode goes into MODOATUAL, and the last two texts complete the SCAN and NORMAL lines.
// defaultReply() uses this unless setStatus() has given a text of its own.
QByteArray FakeDocumentManager::statusReply(const QString& ambiente, const QString& modo, const QString& scan,
                                            const QString& sefaz)
{
    return (QStringLiteral("[Status]\r\nAMBIENTE=") + ambiente + QStringLiteral("\r\nMODOATUAL=") + modo +
            QStringLiteral("\r\nSCAN=Situação SCAN ") + scan + QStringLiteral("\r\nNORMAL=Situação SEF: ") + sefaz +
            QStringLiteral("\r\n[Estatística]\r\nEnviados=0"))
        .toUtf8();
}

} // namespace korva::test

namespace korva::test {

// Outcomes of a key are used in order, one for each sending or resolving. While one is waiting,
// receive() skips the authority's checks for that document.
void FakeDocumentManager::scriptOutcome(const QString& key, const Outcome& outcome)
{
    std::lock_guard lock(m_lock);
    m_outcomes[key].push_back(outcome);
}

// Unlike an outcome this is not used up: each later discard of the key fails the same way, and the
// document stays.
void FakeDocumentManager::scriptDiscardFailure(const QString& key, const QString& exception, const QString& message)
{
    std::lock_guard lock(m_lock);
    m_discardFailures.insert(key, exception + m_delimiter + message);
}

bool FakeDocumentManager::knows(const QString& key) const
{
    std::lock_guard lock(m_lock);
    return m_documents.contains(key);
}

void FakeDocumentManager::setAutomaticNumbering(const QString& value)
{
    std::lock_guard lock(m_lock);
    m_numbering = value;
}

QString FakeDocumentManager::mode() const
{
    std::lock_guard lock(m_lock);
    return m_mode;
}

void FakeDocumentManager::setMode(const QString& mode)
{
    std::lock_guard lock(m_lock);
    m_mode = mode;
}

// An empty reply brings back the built one, which follows the current mode.
void FakeDocumentManager::setStatus(const QByteArray& reply)
{
    std::lock_guard lock(m_lock);
    m_status = reply;
}

void FakeDocumentManager::setOnRequest(std::function<void(const ManagerRequest&)> hook)
{
    std::lock_guard lock(m_lock);
    m_onRequest = std::move(hook);
}

QList<FakeDocumentManager::ManagerRequest> FakeDocumentManager::requestsTo(const QString& path) const
{
    std::lock_guard lock(m_lock);
    QList<ManagerRequest> r;
    for (const ManagerRequest& m : m_managerRequests)
        if (m.path == path)
            r.append(m);
    return r;
}

// One text per request: the path plus the part of the query that tells calls on the same path
// apart. A "Modo=" value comes first, then parameters without a value, then GetConfig, so a
// request with several of them shows only the first kind.
QStringList FakeDocumentManager::calls() const
{
    std::lock_guard lock(m_lock);
    QStringList r;
    for (const ManagerRequest& m : m_managerRequests) {
        QString c = m.path;
        if (m.query.contains(QStringLiteral("modo")))
            c += QStringLiteral("?Modo=") + m.query.value(QStringLiteral("modo"));
        else if (!m.valueless.isEmpty())
            c += QLatin1Char('?') + m.valueless.join(QLatin1Char('&'));
        else if (m.query.contains(QStringLiteral("getconfig")))
            c += QStringLiteral("?GetConfig");
        r.append(c);
    }
    return r;
}

// The document as its recipient gets it: the key in the Id and in the protocol, nothing else of
// the content.
QString FakeDocumentManager::procXml(const QString& key)
{
    return QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe%1\"/></NFe><protNFe><infProt><chNFe>%1"
                          "</chNFe><nProt>135260000000001</nProt></infProt></protNFe></nfeProc>")
        .arg(key);
}

// Moves a document to its next state and returns whether it did. Without a scripted outcome a
// known document stays as it is, and an unknown one gets a default Outcome. An outcome with an
// exception is used up but changes nothing. The caller must hold m_lock.
bool FakeDocumentManager::applyOutcome(const QString& key, const QString& number, const QString& serie)
{
    auto it = m_outcomes.find(key);
    Outcome o;
    if (it != m_outcomes.end() && !it->empty()) {
        o = it->front();
        it->pop_front();
    } else if (m_documents.contains(key)) {
        return false;
    }
    if (!o.exception.isEmpty())
        return false;
    // Starts from the stored record, so fields not written below survive. Resolving passes an
    // empty number and series, which keeps those from the first sending.
    QMap<QString, QString> f = m_documents.value(key);
    f.insert(QStringLiteral("chave"), key);
    if (!number.isEmpty())
        f.insert(QStringLiteral("nnf"), number), f.insert(QStringLiteral("numero"), number);
    if (!serie.isEmpty())
        f.insert(QStringLiteral("serie"), serie);
    f.insert(QStringLiteral("situacao"), o.situacao);
    f.insert(QStringLiteral("cstat"), o.cstat);
    f.insert(QStringLiteral("xmotivo"), o.motivo);
    f.insert(QStringLiteral("motivo"), o.motivo);
    const bool autorizada = o.situacao.compare(QStringLiteral("Autorizada"), Qt::CaseInsensitive) == 0;
    // Protocol, time and XML are overwritten in the other case too, so a document that is no
    // longer authorised does not keep them.
    f.insert(QStringLiteral("nprotenvio"), autorizada ? QStringLiteral("135260000000001") : QString());
    f.insert(QStringLiteral("dtautorizacao"), autorizada ? QStringLiteral("17/12/2026 10:05:00") : QString());
    f.insert(QStringLiteral("xmldestinatario"), autorizada ? (o.xml.isEmpty() ? procXml(key) : o.xml) : QString());
    m_documents.insert(key, f);
    // Used later by manager() to hold back the consultation of the document's lot.
    m_delays.insert(key, o.delayMs);
    // The number is the authority's from its authorisation or denial on.
    if (autorizada || o.situacao.compare(QStringLiteral("Denegada"), Qt::CaseInsensitive) == 0) {
        // From here the number counts as used, whatever happens to the stored document. The 28
        // characters from position 6 are issuer (14), model (2), series (3) and number (9); state,
        // month, emission type and random code are left out, so another key for the same number
        // can be recognised.
        m_register.insert(key, o.situacao);
        if (key.size() == 44)
            m_numbers.insert(key.mid(6, 28), key);
    }
    return true;
}

// If a name occurs more than once the last value wins; if it does not occur the result is null.
// The "=" is part of the comparison, so a longer name with the same beginning does not match.
QString FakeDocumentManager::lotField(const LotDocument& d, const QString& name)
{
    QString valor;
    for (const QString& l : d.lines)
        if (l.startsWith(name + u'=', Qt::CaseInsensitive))
            valor = l.mid(name.size() + 1);
    return valor;
}

// Reads the fields in front of the line given as end, or all of them if it does not occur. Names
// become upper case and only the first "=" separates, so "xObs=a=b" gives XOBS with "a=b".
QMap<QString, QString> FakeDocumentManager::lotRecord(const LotDocument& d, const QString& end)
{
    QMap<QString, QString> m;
    for (const QString& linha : d.lines) {
        if (linha == end)
            break;
        const qsizetype igual = linha.indexOf(u'=');
        if (igual > 0)
            m.insert(linha.left(igual).toUpper(), linha.mid(igual + 1));
    }
    return m;
}

// Takes in one document of a lot. The refusal found by the checks is queued as an outcome, so a
// scripted result and a computed one both take effect through applyOutcome(). The caller holds
// m_lock, which means that check must not lock.
void FakeDocumentManager::receive(const QString& lot, const LotDocument& d, const QString& number,
                                  const QString& serie,
                                  const std::function<std::optional<Outcome>(const LotDocument&)>& check)
{
    // A document sent again starts over from its next outcome; with none
    // scripted the authority checks it, then its register.
    m_documents.remove(d.key);
    if (m_outcomes.value(d.key).empty()) {
        std::optional<Outcome> recusa = check(d);
        if (!recusa)
            recusa = duplicateRefusal(d.key);
        if (recusa)
            m_outcomes[d.key].push_back(*recusa);
    }
    applyOutcome(d.key, number, serie);
    // Tied to the lot whatever the outcome, so that a consultation of the lot finds it and
    // manager() can look up its delay.
    m_lotOf.insert(d.key, lot);
}

namespace {

// The document's name in the authority's words, by the key's model.
QString nomeDoModelo(const QString& key)
{
    // Positions 20 and 21 of the access key hold the model. Any other model, or a key too short to
    // have one, is called NF-e.
    const QString modelo = key.mid(20, 2);
    if (modelo == QLatin1String("57"))
        return QStringLiteral("CT-e");
    if (modelo == QLatin1String("58"))
        return QStringLiteral("MDF-e");
    if (modelo == QLatin1String("65"))
        return QStringLiteral("NFC-e");
    return QStringLiteral("NF-e");
}

} // namespace

// Looks only at the authority's memory, not at the stored documents. Say key A was authorised for
// series 1, number 100: sending A again gives 204, while a key B with the same issuer, model,
// series and number but another random code gives 539, naming A.
std::optional<FakeDocumentManager::Outcome> FakeDocumentManager::duplicateRefusal(const QString& key) const
{
    const QString nome = nomeDoModelo(key);
    if (m_register.contains(key))
        return Outcome::rejeitada(QStringLiteral("204"), QStringLiteral("Rejeição: Duplicidade de ") + nome);
    const QString outra = m_numbers.value(key.mid(6, 28));
    if (!outra.isEmpty() && outra != key)
        return Outcome::rejeitada(QStringLiteral("539"), QStringLiteral("Rejeição: Duplicidade de ") + nome +
                                                             QStringLiteral(", com diferença na Chave de Acesso [") +
                                                             outra + u']');
    return std::nullopt;
}

// An invalid time puts the real clock back in use.
void FakeDocumentManager::setReceiptTime(const QDateTime& time)
{
    std::lock_guard lock(m_lock);
    m_receiptTime = time;
}

std::optional<FakeDocumentManager::Outcome> FakeDocumentManager::lateRefusal(const LotDocument& d) const
{
    // A contingency coupon is sent after the fact: only Normal is timed.
    if (d.key.mid(20, 2) != QLatin1String("65") || lotField(d, QStringLiteral("TPEMIS_B22")) != QLatin1String("1"))
        return std::nullopt;
    // The offset in the text counts: 10:00:00-03:00 against a receipt at 13:00:00 UTC is zero
    // seconds apart. A time that cannot be read is refused as a schema error instead of being
    // compared.
    const QDateTime emissao = QDateTime::fromString(lotField(d, QStringLiteral("DHEMI_B09")), Qt::ISODate);
    const QDateTime recebimento = m_receiptTime.isValid() ? m_receiptTime : QDateTime::currentDateTimeUtc();
    if (!emissao.isValid())
        return Outcome::rejeitada(QStringLiteral("215"), QStringLiteral("Rejeição: Falha no schema XML"));
    // Both limits are exclusive: a difference of exactly kToleranceSeconds is still accepted, in
    // either direction.
    if (emissao.secsTo(recebimento) > kToleranceSeconds)
        return Outcome::rejeitada(QStringLiteral("704"),
                                  QStringLiteral("Rejeição: NFC-e com Data-Hora de emissão atrasada"));
    if (recebimento.secsTo(emissao) > kToleranceSeconds)
        return Outcome::rejeitada(QStringLiteral("703"),
                                  QStringLiteral("Rejeição: Data-Hora de Emissão posterior ao horário de recebimento"));
    return std::nullopt;
}

// Gives the error for a resolve request, or nothing if it may go on. Only an outcome with an
// exception is removed here. Any other stays at the front of the queue, because applyOutcome() is
// called next and has to find it.
std::optional<QByteArray> FakeDocumentManager::resolveError(const QString& key, const QString& notFound,
                                                            const QString& message)
{
    if (!m_documents.contains(key))
        return errorText(notFound, message);
    auto it = m_outcomes.find(key);
    if (it != m_outcomes.end() && !it->empty() && !it->front().exception.isEmpty()) {
        const Outcome o = it->front();
        it->pop_front();
        return errorText(o.exception, o.message);
    }
    return std::nullopt;
}

// With an empty notFound an unknown key is answered with OK as well. The authority's register is
// not touched: an authorised document that is discarded and sent again without a script is refused
// as a duplicate.
QByteArray FakeDocumentManager::discard(const QString& key, const QByteArray& notFound)
{
    if (m_discardFailures.contains(key))
        return (QStringLiteral("Erro") + m_delimiter + m_discardFailures.value(key)).toUtf8();
    if (!notFound.isEmpty() && !m_documents.contains(key))
        return notFound;
    m_documents.remove(key);
    m_lotOf.remove(key);
    return "OK";
}

// Works out the answer from the path and the stored state, and changes that state where the
// request asks for it. The caller must hold m_lock, so nothing called from here may lock it. The
// cte/, mdfe/ and nfse/ handlers go first; when they return nothing, the general branches below
// apply to those paths too.
QByteArray FakeDocumentManager::defaultReply(const ManagerRequest& r)
{
    const QString& p = r.path;
    if (p.startsWith(QStringLiteral("cte/")))
        if (std::optional<QByteArray> cte = cteReply(r))
            return *cte;
    if (p.startsWith(QStringLiteral("mdfe/")))
        if (std::optional<QByteArray> mdfe = mdfeReply(r))
            return *mdfe;
    if (p.startsWith(QStringLiteral("nfse/")))
        if (std::optional<QByteArray> nfse = nfseReply(r))
            return *nfse;
    if (p.endsWith(QStringLiteral("/modo"))) {
        // These names are in lower case because manager() lowers the query names. A request with
        // none of the three only asks for the current mode.
        if (r.query.contains(QStringLiteral("getvencimentocertificado")))
            return m_expiry.toUtf8();
        if (r.query.contains(QStringLiteral("getconfig")))
            return ("Versao=1.0\r\nNumeroAutomatico=" + m_numbering + "\r\nModoOperacao=" + m_mode).toUtf8();
        if (r.query.contains(QStringLiteral("modo"))) {
            m_mode = r.query.value(QStringLiteral("modo"));
            return (QStringLiteral("OK") + m_delimiter + QStringLiteral("Modo alterado para ") + m_mode).toUtf8();
        }
        return m_mode.toUtf8();
    }
    if (p.endsWith(QStringLiteral("/status")))
        return m_status.isEmpty() ? statusReply(QStringLiteral("Produção"), m_mode) : m_status;
    if (p.endsWith(QStringLiteral("/consulta")))
        return consulta(r);
    // This 137 also makes manager() call the function given to setOnDfe(), so documents can arrive
    // even though the text says that none were found.
    if (p == QLatin1String("nfe/envia") && r.form.value(QStringLiteral("arquivo")) == QLatin1String("Documento=dfe"))
        return (QStringLiteral("137") + m_delimiter + QStringLiteral("Nenhum documento localizado para o destinatário"))
            .toUtf8();
    // The point of sale's NFC-e (nfce/...) go as the NF-e do.
    const bool nfce = p.startsWith(QStringLiteral("nfce/"));
    if ((p == QLatin1String("nfe/envia") || p == QLatin1String("nfce/envia")) && r.form.contains(QStringLiteral("arquivo"))) {
        const Lot lot = m_lots.last();
        // Each document is received on its own, and the answer is OK even if they were all
        // refused. The client learns the results from a later consultation.
        for (const LotDocument& d : lot.documents)
            receive(lot.number, d, lotField(d, QStringLiteral("NNF_B08")), lotField(d, QStringLiteral("SERIE_B07")),
                    [this](const LotDocument& doc) {
                        std::optional<Outcome> recusa = refusal(doc);
                        // The time is checked last, only for a coupon that passed the content
                        // checks.
                        return recusa ? recusa : lateRefusal(doc);
                    });
        return "OK";
    }
    if (p == QLatin1String("nfe/resolve") || p == QLatin1String("nfce/resolve")) {
        const QString key = r.form.value(QStringLiteral("chaveNota"));
        if (std::optional<QByteArray> erro = resolveError(key,
                                                          nfce ? QStringLiteral("EspdManNFCeHandleNotFoundException")
                                                               : QStringLiteral("EspdManNFeHandleNotFoundException"),
                                                          QStringLiteral("NFe não encontrada no Manager")))
            return *erro;
        // The waiting outcome applies now. With none waiting the document keeps its state, and the
        // answer is still OK.
        applyOutcome(key, QString(), QString());
        return "OK";
    }
    if (p == QLatin1String("nfe/descarta") || p == QLatin1String("nfce/descarta"))
        return discard(r.form.value(QStringLiteral("chaveNota")));
    if (p == QLatin1String("nfe/xml")) {
        const QString key = r.query.value(QStringLiteral("chavenota"));
        // A text from storeXml() takes precedence, even for a key with no stored document.
        // Otherwise the XML of the document itself is used, which is empty unless it was
        // authorised or stored with one.
        const QByteArray xml = m_xmls.contains(key)
                                   ? m_xmls.value(key)
                                   : m_documents.value(key).value(QStringLiteral("xmldestinatario")).toUtf8();
        if (xml.isEmpty())
            return errorText(QStringLiteral("EspdManNFeHandleNotFoundException"), QStringLiteral("XML não encontrado"));
        return xml;
    }
    // The point of sale's follow-ups.
    if (p == QLatin1String("nfce/inutiliza") || p == QLatin1String("nfce/email") ||
        p == QLatin1String("printmanager") || p == QLatin1String("nfce/cancela") ||
        (p == QLatin1String("nfce/imprime") && r.query.value(QStringLiteral("url")) != QLatin1String("1")))
        return pdv(r);
    // nfe/inutiliza, nfse/inutiliza: the authority's acceptance of the range,
    // unless a number of it was already used or voided.
    if (p == QLatin1String("nfe/inutiliza"))
        if (std::optional<QByteArray> recusa = voidingRefusal(r))
            return *recusa;
    if (p == QLatin1String("nfe/inutiliza") || p == QLatin1String("nfse/inutiliza"))
        return voidingAccepted(QStringLiteral("135260000000777"), QStringLiteral("Inutilizacao de numero homologado"));
    // nfe/email: the manager queued the mail.
    if (p == QLatin1String("nfe/email"))
        return "OK,Email enviado com sucesso";
    // nfe/cancela
    if (p == QLatin1String("nfe/cancela"))
        return cancela(r);
    // nfe/imprime
    if ((p == QLatin1String("nfe/imprime") || p == QLatin1String("nfce/imprime")) &&
        r.query.value(QStringLiteral("url")) == QLatin1String("1")) {
        const QString chave = r.query.value(QStringLiteral("chavenota"));
        const QString nome = chave + QStringLiteral(".pdf");
        const QMap<QString, QString> doc = m_documents.value(chave);
        // Drawn at the first request for an authorised document and kept in m_files, so later
        // requests get the same file. A file served by the test under this name is not replaced.
        if (!m_files.contains(nome) && m_drawDanfe &&
            doc.value(QStringLiteral("situacao")).compare(QStringLiteral("Autorizada"), Qt::CaseInsensitive) == 0)
            m_files.insert(nome, pdf(QStringLiteral("DANFE - NF-e %1 - Chave %2")
                                         .arg(doc.value(QStringLiteral("numero")), chave)));
        if (!m_files.contains(nome))
            return errorText(QStringLiteral("EspdManNFeHandleNotFoundException"),
                             QStringLiteral("NFe não encontrada no Manager"));
        // The client gets an address, not the file. Fetching it goes to the "/arquivos/" route,
        // which applies the delay given to serveFile().
        return (baseUrl() + QStringLiteral("/arquivos/") + nome).toUtf8();
    }
    return "OK";
}

} // namespace korva::test

namespace korva::test {

// nfe/inutiliza, nfse/inutiliza.
QByteArray FakeDocumentManager::voidingAccepted(const QString& protocol, const QString& message)
{
    return (protocol + QStringLiteral("|102|102,") + message).toUtf8();
}

// Checks a range of numbers to be voided and, when nothing speaks against it, records it at once.
// A successful call is therefore not repeatable: the same range is refused with 256 the second
// time. The caller must hold m_lock.
std::optional<QByteArray> FakeDocumentManager::voidingRefusal(const ManagerRequest& r)
{
    // Form names keep the case in which they were sent, so they are compared here without regard
    // to it.
    auto campo = [&r](const char* nome) {
        for (auto it = r.form.cbegin(); it != r.form.cend(); ++it)
            if (it.key().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return it.value().trimmed();
        return QString();
    };
    QString cnpj;
    for (QChar c : campo("CNPJ"))
        if (c.isDigit())
            cnpj += c;
    bool ok1 = false, ok2 = false, ok3 = false;
    const int serie = campo("Serie").toInt(&ok1);
    const qint64 inicio = campo("NFIni").toLongLong(&ok2);
    const qint64 fim = campo("NFFin").toLongLong(&ok3);
    // Text that is not a number, a CNPJ without 14 digits, a start below 1 or an end before the
    // start all count as a malformed request. A range of one number, with start and end equal, is
    // allowed.
    if (!ok1 || !ok2 || !ok3 || cnpj.size() != 14 || inicio < 1 || fim < inicio)
        return errorText(QStringLiteral("EspdManNFeInutilizacaoException"),
                         QStringLiteral("215 - Rejeição: Falha no schema XML"));
    // Issuer, model, series and number as the key's digits 7 to 34 hold them;
    // the numbers the authority knows: authorised, denied (its register) or
    // held by the manager as authorised or cancelled.
    auto usado = [&](const QString& chave) {
        // The length is tested first, as the fixed positions mean something only in a full key.
        // Series and number are compared as numbers, so "001" in the key equals series 1.
        if (chave.size() != 44 || chave.mid(6, 14) != cnpj || chave.mid(20, 2) != QLatin1String("55") ||
            chave.mid(22, 3).toInt() != serie)
            return false;
        const qint64 numero = chave.mid(25, 9).toLongLong();
        return numero >= inicio && numero <= fim;
    };
    for (const QString& chave : m_numbers)
        if (usado(chave))
            return errorText(QStringLiteral("EspdManNFeInutilizacaoException"),
                             QStringLiteral("241 - Rejeição: Um número da faixa já foi utilizado"));
    // This second pass is needed for documents a test put in with storeDocument(), which never
    // enter m_numbers.
    for (auto it = m_documents.cbegin(); it != m_documents.cend(); ++it) {
        const QString situacao = it.value().value(QStringLiteral("situacao"));
        if ((situacao.compare(QStringLiteral("Autorizada"), Qt::CaseInsensitive) == 0 ||
             situacao.compare(QStringLiteral("Cancelada"), Qt::CaseInsensitive) == 0) &&
            usado(it.key()))
            return errorText(QStringLiteral("EspdManNFeInutilizacaoException"),
                             QStringLiteral("241 - Rejeição: Um número da faixa já foi utilizado"));
    }
    const QString faixa = cnpj + u'|' + QString::number(serie);
    // Two ranges overlap when each starts no later than the other ends. With 10 to 20 voided, 20
    // to 25 is refused and 21 to 25 accepted. Ranges are kept per issuer and series.
    for (const auto& [de, ate] : m_voided.value(faixa))
        if (inicio <= ate && fim >= de)
            return errorText(QStringLiteral("EspdManNFeInutilizacaoException"),
                             QStringLiteral("256 - Rejeição: Uma NF-e da faixa já está inutilizada na Base de dados "
                                            "da SEFAZ"));
    m_voided[faixa].push_back({inicio, fim});
    return std::nullopt;
}

// ---- nfe/cancela ----

void FakeDocumentManager::scriptCancellation(const QString& key, const CancelOutcome& outcome)
{
    std::lock_guard lock(m_lock);
    m_cancelOutcomes[key].push_back(outcome);
}

QString FakeDocumentManager::procCancXml(const QString& key)
{
    return QStringLiteral("<procCancNFe versao=\"4.00\"><cancNFe><infCanc><chNFe>%1</chNFe></infCanc></cancNFe>"
                          "<retCancNFe><infCanc><cStat>135</cStat></infCanc></retCancNFe></procCancNFe>")
        .arg(key);
}

// Cancels in this order: a scripted exception ends the request, then the current state has to
// allow it, and only then does the scripted outcome take effect. The caller must hold m_lock.
QByteArray FakeDocumentManager::cancela(const ManagerRequest& r)
{
    const QString key = r.form.value(QStringLiteral("ChaveNota"));
    CancelOutcome o;
    auto it = m_cancelOutcomes.find(key);
    if (it != m_cancelOutcomes.end() && !it->empty()) {
        o = it->front();
        it->pop_front();
    }
    if (!o.exception.isEmpty())
        return errorText(o.exception, o.message);
    // The authority cancels only an NF-e it authorised, and only once.
    const QString estado = m_register.contains(key) ? m_register.value(key)
                                                    : m_documents.value(key).value(QStringLiteral("situacao"));
    if (estado.compare(QStringLiteral("Cancelada"), Qt::CaseInsensitive) == 0)
        return errorText(QStringLiteral("EspdManNFeCancelamentoException"),
                         QStringLiteral("218 - Rejeição: %1 já está cancelada na base de dados da SEFAZ")
                             .arg(nomeDoModelo(key)));
    if (estado.compare(QStringLiteral("Autorizada"), Qt::CaseInsensitive) != 0)
        return errorText(QStringLiteral("EspdManNFeCancelamentoException"),
                         QStringLiteral("217 - Rejeição: %1 não consta na base de dados da SEFAZ")
                             .arg(nomeDoModelo(key)));
    // Any other scripted situacao leaves register and record unchanged, although the answer below
    // still says OK and 135.
    if (o.situacao == QLatin1String("Cancelada")) {
        if (m_register.contains(key))
            m_register.insert(key, o.situacao);
        // Reached for a document known only to the register. A record is made so that a
        // consultation can show the cancellation.
        if (!m_documents.contains(key))
            m_documents[key].insert(QStringLiteral("chave"), key);
    }
    if (o.situacao == QLatin1String("Cancelada") && m_documents.contains(key)) {
        QMap<QString, QString>& f = m_documents[key];
        f.insert(QStringLiteral("situacao"), o.situacao);
        f.insert(QStringLiteral("cstat"), QStringLiteral("135"));
        f.insert(QStringLiteral("motivo"), o.message);
        f.insert(QStringLiteral("dtcancelamento"), o.date);
        f.insert(QStringLiteral("nprotcanc"), o.protocol);
        f.insert(QStringLiteral("xmlcancdestinatario"), QStringLiteral("<![CDATA[") +
                                                            (o.xml.isEmpty() ? procCancXml(key) : o.xml) +
                                                            QStringLiteral("]]>"));
    }
    return (QStringLiteral("OK") + m_delimiter + QStringLiteral("135") + m_delimiter + o.message).toUtf8();
}

// Stored under the name nfe/imprime looks for, so this file is used in place of a drawn one.
void FakeDocumentManager::servePrintPdf(const QString& key, const QByteArray& pdf)
{
    serveFile(key + QStringLiteral(".pdf"), pdf);
}

QByteArray FakeDocumentManager::pdf(const QString& text, int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                writer.newPage();
            painter.drawText(QPointF(500, 500), text);
        }
    }
    return buffer.data();
}

} // namespace korva::test

namespace korva::test {

// ---- what the authority checks ----

void FakeDocumentManager::setDrawDanfe(bool draw)
{
    std::lock_guard lock(m_lock);
    m_drawDanfe = draw;
}

// Weights 2 to 9 run from the right and start over. A remainder of 4 gives 7; remainders 0 and 1
// would give 11 and 10, which are not single digits, and give 0 instead. The argument has to
// consist of digits, since digitValue() is -1 for any other character.
QChar FakeDocumentManager::keyDigit(const QString& first43)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = first43.size() - 1; i >= 0; --i) {
        soma += first43.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
}

namespace {

bool soDigitos(const QString& s, qsizetype tamanho)
{
    return s.size() == tamanho && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

// Modulus 11 over the digits with weights from the right, 2 up to the limit.
int digitoModulo11(const QString& digitos, int limite)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos.at(i).digitValue() * peso;
        peso = peso == limite ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// Needed because repeated digits can satisfy the check digits: for 11111111111 the sums are 54 and
// 65, both leave 10, and both digits come out as 1.
bool todosIguais(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [&](QChar c) { return c == s.front(); });
}

// Rounded, not cut off: 19.99 times 100 is slightly below 1999 in binary and would lose a cent.
// Missing text, or text that is not a number, counts as 0.
qint64 centavos(const QString& valor)
{
    return qRound64(valor.toDouble() * 100);
}

} // namespace

// For 11222333000181 the first sum is 102, remainder 3, digit 8. With that 8 appended the second
// sum is 120, remainder 10, digit 1. The second digit is computed from the calculated first one,
// not from the one in the text.
bool FakeDocumentManager::validCnpj(const QString& cnpj)
{
    if (!soDigitos(cnpj, 14) || todosIguais(cnpj))
        return false;
    const int d1 = digitoModulo11(cnpj.left(12), 9);
    const int d2 = digitoModulo11(cnpj.left(12) + QChar(u'0' + d1), 9);
    return cnpj.at(12).digitValue() == d1 && cnpj.at(13).digitValue() == d2;
}

// For 11144477735 the sums are 162 and 204, the remainders 8 and 6, and the digits 3 and 5.
bool FakeDocumentManager::validCpf(const QString& cpf)
{
    if (!soDigitos(cpf, 11) || todosIguais(cpf))
        return false;
    const int d1 = digitoModulo11(cpf.left(9), 11);
    const int d2 = digitoModulo11(cpf.left(9) + QChar(u'0' + d1), 11);
    return cpf.at(9).digitValue() == d1 && cpf.at(10).digitValue() == d2;
}

// Rebuilds the key from the document's fields and compares it with the one given. The field names
// come in through tags, so the check does not depend on one layout, and an empty model means that
// the model is not tested.
std::optional<FakeDocumentManager::Outcome> FakeDocumentManager::keyRefusal(const QString& key,
                                                                             const QMap<QString, QString>& fields,
                                                                             const KeyTags& tags, const QString& issuer,
                                                                             const QString& model)
{
    const auto campo = [&fields](const char* tag) { return fields.value(QString::fromLatin1(tag)); };
    const QString emissao = campo(tags.dhemi);
    // Year and month are cut from an emission time written "YYYY-MM-...". Numbers are padded with
    // zeros: series 1 becomes 001, and a CPF gets three in front to fill the 14 places. Padding
    // does not shorten, so a value that is too long makes the keys differ.
    const QString composta = campo(tags.cuf) + emissao.mid(2, 2) + emissao.mid(5, 2) + issuer.rightJustified(14, u'0') +
                             campo(tags.mod) + campo(tags.serie).rightJustified(3, u'0') +
                             campo(tags.numero).rightJustified(9, u'0') + campo(tags.tpemis) + campo(tags.codigo) +
                             campo(tags.cdv);
    if (!soDigitos(key, 44) || composta != key || (!model.isEmpty() && key.mid(20, 2) != model))
        return Outcome::rejeitada(QStringLiteral("502"),
                                  QStringLiteral("Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à "
                                                 "concatenação dos campos correspondentes"));
    // The fields may agree with the key and still hold a wrong check digit, so it is calculated
    // separately.
    if (keyDigit(key.left(43)) != key.at(43))
        return Outcome::rejeitada(QStringLiteral("253"),
                                  QStringLiteral("Rejeição: Digito Verificador da chave de acesso composta inválida"));
    return std::nullopt;
}

// Applies the content checks one after the other and returns the first refusal, so a document with
// several errors shows only the earliest in this order: key, issuer, recipient, product total,
// payments.
std::optional<FakeDocumentManager::Outcome> FakeDocumentManager::refusal(const LotDocument& d)
{
    // The document's fields: its own, each item's and each payment part's.
    QMap<QString, QString> nota;
    QList<QMap<QString, QString>> itens;
    QList<QMap<QString, QString>> pagamentos;
    // The blocks now open, innermost last. A field belongs to the top one, so a part nested in an
    // item does not overwrite the item's fields, and after its closing line the item goes on.
    QStringList blocos;
    for (const QString& linha : d.lines) {
        if (linha == QLatin1String("INCLUIRITEM")) {
            blocos.append(QStringLiteral("ITEM"));
            itens.append(QMap<QString, QString>());
            continue;
        }
        if (linha == QLatin1String("INCLUIRCOBRANCA")) {
            blocos.append(QStringLiteral("COBRANCA"));
            continue;
        }
        if (linha.startsWith(QStringLiteral("INCLUIRPARTE="))) {
            const QString parte = linha.mid(13).toUpper();
            blocos.append(parte);
            if (parte == QLatin1String("YA"))
                pagamentos.append(QMap<QString, QString>());
            continue;
        }
        if (linha == QLatin1String("SALVARITEM") || linha == QLatin1String("SALVARCOBRANCA") ||
            linha.startsWith(QStringLiteral("SALVARPARTE="))) {
            // Closes whichever block is innermost without comparing names. A closing line with
            // nothing open is ignored.
            if (!blocos.isEmpty())
                blocos.removeLast();
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        if (igual <= 0)
            continue;
        const QString nome = linha.left(igual).toUpper();
        const QString valor = linha.mid(igual + 1);
        // Fields in other blocks, such as COBRANCA, match none of the three cases and are dropped,
        // so they cannot be mistaken for fields of the document.
        if (blocos.isEmpty())
            nota.insert(nome, valor);
        else if (blocos.last() == QLatin1String("ITEM"))
            itens.last().insert(nome, valor);
        else if (blocos.last() == QLatin1String("YA"))
            pagamentos.last().insert(nome, valor);
    }

    const QString cnpjEmitente = nota.value(QStringLiteral("CNPJ_C02")).trimmed();
    const QString cpfEmitente = nota.value(QStringLiteral("CPF_C02A")).trimmed();
    if (std::optional<Outcome> recusa =
            keyRefusal(d.key, nota,
                       {"CUF_B02", "DHEMI_B09", "MOD_B06", "SERIE_B07", "NNF_B08", "TPEMIS_B22", "CNF_B03", "CDV_B23"},
                       cnpjEmitente.isEmpty() ? cpfEmitente : cnpjEmitente))
        return recusa;
    if (!cnpjEmitente.isEmpty() && !validCnpj(cnpjEmitente))
        return Outcome::rejeitada(QStringLiteral("207"), QStringLiteral("Rejeição: CNPJ do emitente inválido"));
    // The CPF is looked at only when there is no CNPJ, and one of the two is required: with both
    // empty the CPF check fails. For the recipient both may be missing.
    if (cnpjEmitente.isEmpty() && !validCpf(cpfEmitente))
        return Outcome::rejeitada(QStringLiteral("407"), QStringLiteral("Rejeição: CPF do emitente inválido"));
    const QString cnpjDestinatario = nota.value(QStringLiteral("CNPJ_E02")).trimmed();
    const QString cpfDestinatario = nota.value(QStringLiteral("CPF_E03")).trimmed();
    if (!cnpjDestinatario.isEmpty() && !validCnpj(cnpjDestinatario))
        return Outcome::rejeitada(QStringLiteral("208"), QStringLiteral("Rejeição: CNPJ do destinatário inválido"));
    if (!cpfDestinatario.isEmpty() && !validCpf(cpfDestinatario))
        return Outcome::rejeitada(QStringLiteral("237"), QStringLiteral("Rejeição: CPF do destinatário inválido"));

    qint64 produtos = 0;
    for (const QMap<QString, QString>& item : itens)
        if (item.value(QStringLiteral("INDTOT_I17B"), QStringLiteral("1")) == QLatin1String("1"))
            produtos += centavos(item.value(QStringLiteral("VPROD_I11")));
    if (produtos != centavos(nota.value(QStringLiteral("VPROD_W07"))))
        return Outcome::rejeitada(QStringLiteral("564"),
                                  QStringLiteral("Rejeição: Total do Produto / Serviço difere do somatório dos itens"));

    // Also true for a document with no payment part at all, since all_of() accepts an empty list.
    // Such a document skips the payment checks.
    const bool semPagamento = std::all_of(pagamentos.begin(), pagamentos.end(), [](const QMap<QString, QString>& p) {
        return p.value(QStringLiteral("TPAG_YA02")) == QLatin1String("90");
    });
    if (!semPagamento) {
        qint64 pagos = 0;
        qint64 troco = 0;
        for (const QMap<QString, QString>& p : pagamentos) {
            pagos += centavos(p.value(QStringLiteral("VPAG_YA03")));
            troco += centavos(p.value(QStringLiteral("VTROCO_YA09")));
        }
        const qint64 total = centavos(nota.value(QStringLiteral("VNF_W16")));
        // For a total of 80.00 paid with 100.00, no change gives 866, change of 15.00 gives 869
        // and 20.00 passes. Paying 70.00 gives 865. The last test also refuses change on an exact
        // payment.
        if (pagos < total)
            return Outcome::rejeitada(QStringLiteral("865"),
                                      QStringLiteral("Rejeição: Total dos pagamentos menor que o total da nota"));
        if (pagos > total && troco == 0)
            return Outcome::rejeitada(QStringLiteral("866"),
                                      QStringLiteral("Rejeição: Ausência de troco quando o valor dos pagamentos "
                                                     "informados for maior que o total da nota"));
        if (troco != pagos - total)
            return Outcome::rejeitada(QStringLiteral("869"), QStringLiteral("Rejeição: Valor do troco incorreto"));
    }
    return std::nullopt;
}

} // namespace korva::test

namespace korva::test {

// ---- the point of sale's follow-ups (nfce/...) ----

QByteArray FakeDocumentManager::pdv(const ManagerRequest& r)
{
    const QString& p = r.path;
    if (p == QLatin1String("nfce/cancela")) {
        // "protocol|code|description" of the event.
        const QString key = r.form.value(QStringLiteral("ChaveNota"));
        CancelOutcome o;
        auto it = m_cancelOutcomes.find(key);
        // Copied without removing it: cancela() takes it off the queue, and its protocol and
        // message are still needed for the answer in this path's own format.
        if (it != m_cancelOutcomes.end() && !it->empty())
            o = it->front();
        const QByteArray resposta = cancela(r);
        if (!o.exception.isEmpty())
            return resposta;
        return (o.protocol + m_delimiter + QStringLiteral("135") + m_delimiter + o.message).toUtf8();
    }
    if (p == QLatin1String("nfce/inutiliza"))
        return voidingAccepted(QStringLiteral("135260000000888"), QStringLiteral("Inutilizacao de numero homologado"));
    if (p == QLatin1String("nfce/email")) {
        // Two lines, both named.
        if (!r.text.value(0).startsWith(QStringLiteral("EmailDestinatario=")) ||
            !r.text.value(1).startsWith(QStringLiteral("ChaveNota=")))
            return errorText(QStringLiteral("EspdManNFCeException"), QStringLiteral("Parâmetros do e-mail inválidos"));
        return "OK,Email enviado com sucesso";
    }
    if (p == QLatin1String("printmanager")) {
        // The request must name the expected company by digits and group, and a document the
        // manager already holds; one wrong field refuses it.
        if (r.form.value(QStringLiteral("Visao")) != QLatin1String("TspdNFCe") ||
            r.form.value(QStringLiteral("sincronizadopm")) != QLatin1String("0") ||
            r.form.value(QStringLiteral("cnpj")) != expectedCnpj() || r.form.value(QStringLiteral("grupo")) != m_expected.grupo ||
            !m_documents.contains(r.form.value(QStringLiteral("chave"))))
            return errorText(QStringLiteral("EspdManPrintManagerException"),
                             QStringLiteral("Pedido de impressão inválido"));
        return "OK";
    }
    // nfce/imprime on the point of sale's printer.
    if (!m_documents.contains(r.query.value(QStringLiteral("chavenota"))))
        return errorText(QStringLiteral("EspdManNFCeHandleNotFoundException"),
                         QStringLiteral("NFCe não encontrada no Manager"));
    return "OK";
}

} // namespace korva::test

namespace korva::test {

// Returned as it stands by nfe/xml. An empty text is answered as XML not found, even if the
// document has one of its own.
void FakeDocumentManager::storeXml(const QString& key, const QByteArray& text)
{
    std::lock_guard lock(m_lock);
    m_xmls.insert(key, text);
}

// From then on the XML fetch by basic authentication accepts only this account. Its CNPJ is
// compared as given, so write it the way the client sends it.
void FakeDocumentManager::setXmlAccount(const Credentials& account)
{
    std::lock_guard lock(m_lock);
    m_xmlAccount = account;
}

// Without an account of its own the XML fetch uses the general credentials, with the CNPJ reduced
// to digits. Locks m_lock, so it must not be called from code that already holds it.
FakeDocumentManager::Credentials FakeDocumentManager::xmlAccount() const
{
    std::lock_guard lock(m_lock);
    if (m_xmlAccount)
        return *m_xmlAccount;
    Credentials c = m_expected;
    c.cnpj = expectedCnpj();
    return c;
}

} // namespace korva::test
