/*
 * Plays a card checkout for tests: it issues bearer tokens, keeps payment links and their orders,
 * and answers captures and voids. A client gets a token first; every other route checks it through
 * autorizado() before touching m_links or m_ordens. Payments do not happen by themselves: paga()
 * writes the payment into the link and creates the order "pedido-<link>", which the order routes
 * then read and change. Handlers hold m_m from just after record() to their end, and the private
 * helpers rely on that instead of locking. Refusals that carry a reason go through recusa(), which
 * also keeps it for recusas().
 */
#include "support/FakeCheckout.h"

#include <QDateTime>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace korva::test {

namespace {

using Json = nlohmann::ordered_json;

std::string agoraIso() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(); }

QString texto(const std::string& s) { return QString::fromStdString(s); }

} // namespace

FakeCheckout::FakeCheckout(QString usuario, QString senha) : m_usuario(std::move(usuario)), m_senha(std::move(senha))
{
    server().Post(R"(/api/public/v2/token/?)", [this](const httplib::Request& req, httplib::Response& res) {
        const Request r = record(req);
        std::lock_guard lock(m_m);
        // The body has to be an empty JSON object, with only outer white space forgiven. A wrong
        // user, password or body gives the same 401, and the token in force stays valid.
        if (r.user != m_usuario || r.password != m_senha || r.body.trimmed() != "{}")
            return recusa(res, 401, QStringLiteral("token: credenciais ou corpo inválidos"));
        // The counter keeps two tokens issued within one millisecond apart. Overwriting m_token is
        // what makes the earlier bearer stop working, since autorizado() compares with this one
        // alone.
        m_token = QStringLiteral("tok-%1-%2").arg(++m_tokens).arg(QDateTime::currentMSecsSinceEpoch());
        m_fimToken = QDateTime::currentDateTimeUtc().addSecs(m_validade);
        Json j{{"access_token", m_token.toStdString()}, {"token_type", "Bearer"}, {"expires_in", m_validade}};
        responde(res, 201, QByteArray::fromStdString(j.dump()));
    });
    server().Post(R"(/api/public/v1/products/?)", [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        std::lock_guard lock(m_m);
        if (!autorizado(req, res))
            return;
        const QByteArray corpo = QByteArray::fromStdString(req.body);
        const QString erro = checaCorpo(corpo, true);
        if (!erro.isEmpty())
            return recusa(res, 400, erro);
        // The number is taken only after the body has passed, so refused creations leave no gap:
        // the first accepted link is lnk-1.
        const QString id = QStringLiteral("lnk-%1").arg(++m_proximo);
        m_links[id].corpo = corpo;
        // checaCorpo() has made sure that price is present and is a string of digits, which the
        // const lookup and stoll need. The request's "2500" goes back as the number 2500.
        const Json b = Json::parse(req.body);
        Json j{{"id", id.toStdString()},
               {"shortUrl", "https://cielolink.com.br/" + id.toStdString()},
               {"price", std::stoll(b["price"].get<std::string>())}};
        responde(res, 201, QByteArray::fromStdString(j.dump()));
    });
    server().Get(R"(/api/public/v1/products/([^/]+)/payments)", [this](const httplib::Request& req,
                                                                       httplib::Response& res) {
        record(req);
        std::lock_guard lock(m_m);
        if (!autorizado(req, res))
            return;
        const QString id = texto(req.matches[1]);
        if (!m_links.contains(id))
            return recusa(res, 404, QStringLiteral("link desconhecido: ") + id);
        const Link& l = m_links[id];
        // An expired link and an unknown one both give 404, but only the unknown one has an error
        // body and an entry in recusas().
        if (l.expirado)
            return responde(res, 404, QByteArray());
        // Made an array from the start, so a link without a payment answers "orders": [] and not
        // null.
        Json pedidos = Json::array();
        if (!l.status.isEmpty()) {
            const QString numero = QStringLiteral("pedido-") + id;
            pedidos.push_back({{"orderNumber", numero.toStdString()},
                               {"createdDate", agoraIso()},
                               {"payment", {{"price", l.centavos}, {"numberOfPayments", 1}, {"createdDate", agoraIso()},
                                            {"status", l.status.toStdString()}}}});
        }
        Json j{{"productId", id.toStdString()}, {"createdDate", agoraIso()}, {"orders", pedidos}};
        responde(res, 200, QByteArray::fromStdString(j.dump()));
    });
    // One handler serves GET, PUT and DELETE of a link. DELETE returns early, PUT replaces the
    // body and goes on, and GET goes straight to the common answer, built from the stored body.
    const auto link = [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        std::lock_guard lock(m_m);
        if (!autorizado(req, res))
            return;
        const QString id = texto(req.matches[1]);
        if (!m_links.contains(id) || m_links[id].excluido)
            return recusa(res, 404, QStringLiteral("link desconhecido: ") + id);
        Link& l = m_links[id];
        if (req.method == "DELETE") {
            // The entry is only marked, so links() can still show that it existed. A later GET,
            // PUT or DELETE of it gets 404.
            l.excluido = true;
            return responde(res, 204, QByteArray());
        }
        if (req.method == "PUT") {
            const QByteArray corpo = QByteArray::fromStdString(req.body);
            // Checked before it is stored: a refused update leaves the link's former body in
            // place.
            const QString erro = checaCorpo(corpo, false);
            if (!erro.isEmpty())
                return recusa(res, 400, erro);
            l.corpo = corpo;
        }
        const Json b = Json::parse(l.corpo.toStdString());
        Json j{{"id", id.toStdString()},
               {"shortUrl", "https://cielolink.com.br/" + id.toStdString()},
               {"price", std::stoll(b["price"].get<std::string>())}};
        responde(res, 200, QByteArray::fromStdString(j.dump()));
    };
    server().Get(R"(/api/public/v1/products/([^/]+))", link);
    server().Put(R"(/api/public/v1/products/([^/]+))", link);
    server().Delete(R"(/api/public/v1/products/([^/]+))", link);
    server().Put(R"(/api/public/v2/orders/([^/]+)/(capture|void))", [this](const httplib::Request& req,
                                                                          httplib::Response& res) {
        record(req);
        std::lock_guard lock(m_m);
        if (!autorizado(req, res))
            return;
        const QString numero = texto(req.matches[1]);
        const bool captura = req.matches[2] == "capture";
        if (!m_ordens.contains(numero))
            return recusa(res, 400, QStringLiteral("pedido desconhecido: ") + numero);
        Ordem& o = m_ordens[numero];
        // Without "amount" the whole authorised value is captured or voided. With it, the text
        // must be a whole number of cents above zero: "500" is taken, "0" and "5.00" are refused.
        qint64 valor = o.autorizado;
        if (req.has_param("amount")) {
            bool ok = false;
            valor = texto(req.get_param_value("amount")).toLongLong(&ok);
            if (!ok || valor <= 0)
                return recusa(res, 400, QStringLiteral("amount inválido"));
        }
        if (valor > o.autorizado)
            return recusa(res, 400, QStringLiteral("amount acima do autorizado: ") + numero);
        // Tested for captures as well as voids, so nothing can follow a void. A void after a
        // capture is allowed, a second capture is not.
        if (o.cancelou)
            return recusa(res, 400, QStringLiteral("transação já cancelada: ") + numero);
        if (captura) {
            if (o.capturou)
                return recusa(res, 400, QStringLiteral("transação já capturada: ") + numero);
            // Only status 2 changes the order. With another status scripted, the answer carries
            // that status and the order can still be captured later.
            if (o.statusCaptura == 2) {
                o.capturou = true;
                o.capturado = valor;
            }
        } else if (o.statusVoid == 5) {
            // A void with a smaller amount ends the whole order too: 300 out of 1000 records 300
            // in cancelado, yet the order and its link both read "Voided".
            o.cancelou = true;
            o.cancelado = valor;
            m_links[o.link].status = QStringLiteral("Voided");
        }
        Json j{{"success", true}, {"status", captura ? o.statusCaptura : o.statusVoid}};
        responde(res, 200, QByteArray::fromStdString(j.dump()));
    });
    server().Get(R"(/api/public/v2/orders/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        std::lock_guard lock(m_m);
        if (!autorizado(req, res))
            return;
        const QString numero = texto(req.matches[1]);
        if (!m_ordens.contains(numero))
            return recusa(res, 404, QStringLiteral("pedido desconhecido: ") + numero);
        const Ordem& o = m_ordens[numero];
        // What really happened outranks what was scripted: a void first, then a capture, then the
        // text from statusPedido(), and last the link's own payment status.
        const QString status = o.cancelou ? QStringLiteral("Voided")
                               : o.capturou ? QStringLiteral("Paid")
                               : o.status.isEmpty() ? m_links[o.link].status
                                                    : o.status;
        // The amounts follow the authorised cents: for 2500 the single item has unitPrice 2500 and
        // the authorization code is "A2500". After semItens() the items member is still there, as
        // an empty array.
        Json j{{"merchantId", "demo"},
               {"orderNumber", numero.toStdString()},
               {"cart", {{"items", o.semItens ? Json::array()
                                              : Json::array({{{"name", "Pedido"}, {"unitPrice", o.autorizado},
                                                              {"quantity", 1}}})}}},
               {"payment", {{"status", status.toStdString()},
                            {"createdDate", agoraIso()},
                            {"finishedDate", agoraIso()},
                            {"brand", "Visa"},
                            {"authorizationCode", std::string("A").append(std::to_string(o.autorizado))}}}};
        responde(res, 200, QByteArray::fromStdString(j.dump()));
    });
}

// The paths leave out the leading "/api/" that the routes above have. Resources sharing a path are
// told apart by HTTP method or by what the client appends, such as the link id and "/payments".
QMap<QString, QString> FakeCheckout::servicos()
{
    return {{QStringLiteral("Token"), QStringLiteral("public/v2/token")},
            {QStringLiteral("CriarLinkPagamento"), QStringLiteral("public/v1/products")},
            {QStringLiteral("AtualizarLinkPagamento"), QStringLiteral("public/v1/products")},
            {QStringLiteral("ConsultarLinkPagamento"), QStringLiteral("public/v1/products")},
            {QStringLiteral("ExcluirLinkPagamento"), QStringLiteral("public/v1/products")},
            {QStringLiteral("ConsultarPagamentoIDLink"), QStringLiteral("public/v1/products")},
            {QStringLiteral("ConsultarPagamentoCheckoutOrderNumber"), QStringLiteral("public/v2/orders")},
            {QStringLiteral("CapturarTransacao"), QStringLiteral("public/v2/orders")},
            {QStringLiteral("CancelarTransacao"), QStringLiteral("public/v2/orders")}};
}

void FakeCheckout::conhece(const QString& idLink, qint64 centavos)
{
    std::lock_guard lock(m_m);
    // Same members, order and string types that checaCorpo() asks of a new link, so links() and a
    // GET treat it like one created over HTTP.
    Json j{{"Type", "Asset"}, {"name", "Pedido"}, {"description", ""}, {"showDescription", "true"},
           {"price", std::to_string(centavos)}, {"weight", "0"}, {"shipping", {{"type", "Free"}}},
           {"SoftDescriptor", "Pedido"}};
    m_links[idLink].corpo = QByteArray::fromStdString(j.dump());
}

void FakeCheckout::paga(const QString& idLink, const QString& status, qint64 centavos)
{
    std::lock_guard lock(m_m);
    // An id not seen before is created here, with an empty body; conhece() or a creation has to
    // supply the body that a GET of the link parses.
    Link& l = m_links[idLink];
    l.status = status;
    l.centavos = centavos;
    // An existing order keeps its capture and void flags, so paying again does not reopen an order
    // that was voided.
    Ordem& o = m_ordens[QStringLiteral("pedido-") + idLink];
    o.link = idLink;
    o.autorizado = centavos;
}

// Affects only the payments query. GET, PUT and DELETE of the link do not look at this flag.
void FakeCheckout::expira(const QString& idLink)
{
    std::lock_guard lock(m_m);
    m_links[idLink].expirado = true;
}

// May be called before paga(): the order is then created with nothing authorised, and paga() fills
// in link and amount without touching the scripted status.
void FakeCheckout::statusCaptura(const QString& orderNumber, int status)
{
    std::lock_guard lock(m_m);
    m_ordens[orderNumber].statusCaptura = status;
}

void FakeCheckout::statusVoid(const QString& orderNumber, int status)
{
    std::lock_guard lock(m_m);
    m_ordens[orderNumber].statusVoid = status;
}

void FakeCheckout::statusPedido(const QString& orderNumber, const QString& status)
{
    std::lock_guard lock(m_m);
    m_ordens[orderNumber].status = status;
}

void FakeCheckout::semItens(const QString& orderNumber)
{
    std::lock_guard lock(m_m);
    m_ordens[orderNumber].semItens = true;
}

// Counts from the next token on. The one already issued keeps its end time; use expiraToken() to
// end that one.
void FakeCheckout::setValidadeToken(int segundos)
{
    std::lock_guard lock(m_m);
    m_validade = segundos;
}

void FakeCheckout::expiraToken()
{
    std::lock_guard lock(m_m);
    // autorizado() compares with >=, so a request in this same millisecond is already refused.
    m_fimToken = QDateTime::currentDateTimeUtc();
}

int FakeCheckout::tokensEmitidos() const
{
    std::lock_guard lock(m_m);
    return m_tokens;
}

QString FakeCheckout::tokenAtual() const
{
    std::lock_guard lock(m_m);
    return m_token;
}

// Holds only orders whose capture succeeded: a missing key means no capture.
QMap<QString, qint64> FakeCheckout::capturado() const
{
    std::lock_guard lock(m_m);
    QMap<QString, qint64> r;
    for (auto it = m_ordens.begin(); it != m_ordens.end(); ++it)
        if (it->capturou)
            r[it.key()] = it->capturado;
    return r;
}

QMap<QString, qint64> FakeCheckout::cancelado() const
{
    std::lock_guard lock(m_m);
    QMap<QString, qint64> r;
    for (auto it = m_ordens.begin(); it != m_ordens.end(); ++it)
        if (it->cancelou)
            r[it.key()] = it->cancelado;
    return r;
}

QStringList FakeCheckout::recusas() const
{
    std::lock_guard lock(m_m);
    return m_recusas;
}

// A deleted link stays in the result with an empty body, which tells it apart from an id that
// never existed.
QMap<QString, QByteArray> FakeCheckout::links() const
{
    std::lock_guard lock(m_m);
    QMap<QString, QByteArray> r;
    for (auto it = m_links.begin(); it != m_links.end(); ++it)
        r[it.key()] = it->excluido ? QByteArray() : it->corpo;
    return r;
}

// An empty body sets no content at all, so the 204 of a deletion and the 404 of an expired link
// also go without a Content-Type.
void FakeCheckout::responde(httplib::Response& res, int status, const QByteArray& corpo)
{
    res.status = status;
    if (!corpo.isEmpty())
        res.set_content(corpo.toStdString(), "application/json");
}

// The caller must hold m_m, because m_recusas is appended to without locking. The body is an array
// with one object, for example [{"Code":400,"Message":"amount inválido"}].
void FakeCheckout::recusa(httplib::Response& res, int status, const QString& motivo)
{
    m_recusas << motivo;
    Json j = Json::array({{{"Code", status}, {"Message", motivo.toStdString()}}});
    responde(res, status, QByteArray::fromStdString(j.dump()));
}

// On false the refusal is already in res, so the caller has only to return. The caller must hold
// m_m.
bool FakeCheckout::autorizado(const httplib::Request& req, httplib::Response& res)
{
    const std::string a = req.get_header_value("Authorization");
    // The test for an empty m_token matters before the first token is issued: a header with the
    // scheme and nothing after it would otherwise compare equal.
    if (m_token.isEmpty() || a != "Bearer " + m_token.toStdString()) {
        recusa(res, 401, QStringLiteral("bearer recusado"));
        return false;
    }
    if (QDateTime::currentDateTimeUtc() >= m_fimToken) {
        recusa(res, 401, QStringLiteral("bearer expirado"));
        return false;
    }
    return true;
}

// Returns the reason for refusing the body, or an empty string when it is accepted.
QString FakeCheckout::checaCorpo(const QByteArray& corpo, bool criar) const
{
    // Parsing without exceptions turns broken JSON into a discarded value. Json is the ordered
    // variant, which keeps members as sent; the plain one sorts them and could not show their
    // order.
    const Json j = Json::parse(corpo.toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return QStringLiteral("corpo não é um objeto JSON");
    QStringList esperado{QStringLiteral("Type"), QStringLiteral("name"), QStringLiteral("description")};
    // The lists are compared whole, so showDescription is required when creating and refused when
    // updating.
    if (criar)
        esperado << QStringLiteral("showDescription");
    esperado << QStringLiteral("price") << QStringLiteral("weight") << QStringLiteral("shipping")
             << QStringLiteral("SoftDescriptor");
    QStringList membros;
    for (auto it = j.begin(); it != j.end(); ++it)
        membros << texto(it.key());
    // Has to come before the lookups below: operator[] on a const object needs the member to
    // exist.
    if (membros != esperado)
        return QStringLiteral("membros fora da ordem: ") + membros.join(QLatin1Char(','));
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    for (const char* m : {"Type", "name", "description", "price", "weight", "SoftDescriptor"})
        if (!j[m].is_string())
            return QStringLiteral("membro não é texto: ") + QLatin1String(m);
    // The value must be the string "true"; a JSON boolean does not compare equal to it.
    if (criar && j["showDescription"] != "true")
        return QStringLiteral("showDescription");
    // Digits only: "2500" passes, while "25.00", "-1" and an empty string are refused.
    if (!digitos.match(texto(j["price"].get<std::string>())).hasMatch() ||
        !digitos.match(texto(j["weight"].get<std::string>())).hasMatch())
        return QStringLiteral("price e weight em centavos e gramas inteiros");
    if (j["shipping"] != Json{{"type", "Free"}})
        return QStringLiteral("shipping");
    return QString();
}

} // namespace korva::test
