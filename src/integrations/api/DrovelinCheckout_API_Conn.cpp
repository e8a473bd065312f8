/*
 * Performs the REST calls of the card checkout with the address and credentials held in the
 * integration tables, and records them in the integration log. RequestJson reads the API row,
 * builds and sends the request, turns failures into an error object, writes the log and finally
 * masks the secrets in what it hands back. The resource lookups, the clock, the API row and the
 * log all use the one session that sessao() opens on first need.
 */
#include "integrations/api/DrovelinCheckout_API_Conn.h"

#include "integrations/console/LogIntegracao.h"

#include "core/Configuracao.h"
#include "db/Params.h"
#include "db/Session.h"
#include "net/HttpClient.h"
#include "net/Segredos.h"

#include <QByteArray>
#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

namespace korva {

namespace {

// Only the first letter counts, in either case, so "Insert" and "i" both give POST. An empty or
// unknown operation falls through to PATCH.
QByteArray metodo(const QString& letra)
{
    const QString l = letra.left(1).toUpper();
    if (l == QLatin1String("I"))
        return "POST";
    if (l == QLatin1String("U"))
        return "PUT";
    if (l == QLatin1String("G"))
        return "GET";
    if (l == QLatin1String("D"))
        return "DELETE";
    return "PATCH";
}

// Accepts surrounding blanks but throws on anything that is not a whole number. RequestJson calls
// it inside its try blocks, so there a bad id becomes an error reply instead of an exception.
double idApi(const QString& AIdAPI)
{
    bool ok = false;
    const qlonglong id = AIdAPI.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::runtime_error(
            (QLatin1Char('\'') + AIdAPI + QStringLiteral("' não é um valor inteiro válido.")).toStdString());
    return double(id);
}

struct DadosApi {
    bool encontrado = false;
    QString url, usuario, senha, token;
};

} // namespace

// The session received is only handed on to TConexao and is not owned here; the connection object
// is owned and is released with this one.
struct TDrovelinCheckoutConn::Private {
    db::Session* origem = nullptr;
    std::unique_ptr<TConexao> conexao;
};

TDrovelinCheckoutConn::TDrovelinCheckoutConn(db::Session* sessao) : d(std::make_unique<Private>())
{
    d->origem = sessao;
}

TDrovelinCheckoutConn::~TDrovelinCheckoutConn() = default;

db::Session& TDrovelinCheckoutConn::sessao()
{
    if (!d->conexao)
        d->conexao = std::make_unique<TConexao>(d->origem);
    return d->conexao->sessaoPropria();
}

// The SQL text has the ISO "T" and no zone, so Qt reads it as local time with the database's clock
// digits unchanged.
QDateTime TDrovelinCheckoutConn::Agora()
{
    const db::Result r = sessao().exec(QStringLiteral("SELECT to_char(korva.sysdate(), 'YYYY-MM-DD\"T\"HH24:MI:SS')"));
    return QDateTime::fromString(r.text(0, 0), Qt::ISODate);
}

int TDrovelinCheckoutConn::TempoLimiteMs()
{
    return TempoConfiguracao(QStringLiteral("checkout/tempo_limite_ms"), 30000);
}

// The resource's service path under the API, when the API has an address and the resource.
std::optional<QString> TDrovelinCheckoutConn::servico(double idApi, const QString& ANomeRecurso)
{
    db::Params p;
    p.add(QStringLiteral("api")).setValue(idApi);
    p.add(QStringLiteral("recurso"), db::DataType::String).setAsString(ANomeRecurso);
    const db::Result r = sessao().exec(QStringLiteral(
        "SELECT ir.stored_procedure FROM korva_mat.integracao_api ia JOIN korva_mat.integracao_recurso ir "
        "ON ir.id_integracao_api = ia.id_integracao_api WHERE ia.id_integracao_api = :api "
        "AND upper(ir.nome_recurso) = upper(:recurso) AND ia.url IS NOT NULL "
        "ORDER BY ir.id_integracao_recurso LIMIT 1"),
        p);
    // No row means that the API id is unknown, its url is null or it lacks the resource. The name
    // is matched without regard to case, and among duplicates the lowest id_integracao_recurso
    // wins.
    if (r.rows() == 0)
        return std::nullopt;
    return r.text(0, 0);
}

bool TDrovelinCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso)
{
    // A species without its API has no resource.
    bool numero = false;
    const qlonglong id = AIdAPI.trimmed().toLongLong(&numero);
    return numero && servico(double(id), ANomeRecurso).has_value();
}

// Throws on a non-numeric id, unlike RecursoHabilitado, which answers false for it.
QString TDrovelinCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso)
{
    return servico(idApi(AIdAPI), ANomeRecurso).value_or(ANomeRecurso);
}

QString TDrovelinCheckoutConn::RetornaCheckoutExpirado(const QDateTime& agora)
{
    // The local time written as if it were UTC, as the checkout's own dates come.
    const std::string data = agora.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")).toStdString();
    // Built from the inside out, payment, then order, then root, so that each part is complete
    // when it is put into its parent. All three carry the same date text; 14:05 local time appears
    // as T14:05:00.000Z.
    JsonDocumento pagamento;
    pagamento["$id"] = "3";
    pagamento["price"] = "0";
    pagamento["numberOfPayments"] = "1";
    pagamento["createdDate"] = data;
    pagamento["status"] = "EXPIRED";
    JsonDocumento pedido;
    pedido["$id"] = "2";
    pedido["orderNumber"] = "";
    pedido["createdDate"] = data;
    pedido["payment"] = pagamento;
    JsonDocumento j;
    j["$id"] = "1";
    j["productId"] = "";
    j["createdDate"] = data;
    j["orders"] = JsonDocumento::array({pedido});
    return QString::fromStdString(j.dump());
}

// AStatusCode is written only when a response arrives or the API has no url; on other failures,
// such as a network error, it keeps the caller's value, so the caller should initialise it. The
// return value tells success from failure, while AJsonRetorno may hold the raw reply in both
// cases.
QString TDrovelinCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                                           const QString& ARecurso, const QString& Aid_integracao,
                                           const JsonDocumento& AJson, const QString& AParametro, int& AStatusCode,
                                           QString& AJsonRetorno, const QString& AMetodoLog,
                                           TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente)
{
    AJsonRetorno.clear();
    QString resultado = QStringLiteral("OK");
    const QByteArray corpo = QByteArray::fromStdString(AJson.dump());
    // Declared outside the try, so the log and the masking can still use the credentials after a
    // failure.
    DadosApi api;
    QString conteudo;
    bool falhou = false;
    QString tecnico;
    try {
        db::Params p;
        p.add(QStringLiteral("api")).setValue(idApi(AIdAPI));
        const db::Result r = sessao().exec(QStringLiteral(
            "SELECT url, btrim(usuario), btrim(korva.segredo('API_SENHA', id_integracao_api)), "
            "btrim(korva.segredo('API_TOKEN', id_integracao_api)) FROM korva_mat.integracao_api "
            "WHERE id_integracao_api = :api"),
            p);
        if (r.rows() > 0 && !r.isNull(0, 0)) {
            api.encontrado = true;
            api.url = r.text(0, 0);
            // Trailing slashes are dropped because the join below adds its own: "base//" with
            // service "pay" and parameter "7" gives "base/pay/7".
            while (api.url.endsWith(QLatin1Char('/')))
                api.url.chop(1);
            api.usuario = r.text(0, 1);
            api.senha = r.text(0, 2);
            api.token = r.text(0, 3);
        }
        if (!api.encontrado) {
            AStatusCode = 500;
            AJsonRetorno = TConexao::RetornaErroJson(QStringLiteral("URL API não informado."));
            throw std::runtime_error("URL API não informado.");
        }
        net::HttpRequest req;
        req.timeoutMs = TempoLimiteMs();
        req.connectTimeoutMs = std::min(req.connectTimeoutMs, req.timeoutMs);
        req.method = metodo(AOperacao);
        req.url = api.url + QLatin1Char('/') + AServico +
                  (AParametro.isEmpty() ? QString() : QLatin1Char('/') + AParametro);
        req.headers = {{"Accept", "application/json, text/plain; q=0.9, text/html;q=0.8,"},
                       {"Accept-Charset", "UTF-8, *;q=0.8"}};
        // GET and DELETE go out without a body, yet the log below still stores the JSON that was
        // passed in.
        if (req.method != "GET" && req.method != "DELETE") {
            req.body = corpo;
            req.contentType = "application/json";
        }
        if (AAutenticacao == TAutenticacao::BASIC) {
            req.user = api.usuario;
            req.password = api.senha;
        } else {
            req.bearer = api.token;
        }
        req.followSameHost = true;
        // Lets a 404 come back as a response, since the expiry test below needs its status and its
        // body.
        req.failOnErrorStatus = false;
        req.failOnServerError = true;
        req.api = QStringLiteral("Checkout");
        // An empty reply or an HTML page is no answer of the checkout.
        req.espera = net::HttpRequest::Conteudo::Json;
        try {
            net::HttpClient cliente;
            const net::HttpResponse res = cliente.send(req);
            // Stored before the status is judged, so the caller gets the reply and its status even
            // when the call is then treated as failed.
            conteudo = QString::fromUtf8(res.body);
            AJsonRetorno = conteudo;
            AStatusCode = int(res.status);
            if (res.status > 299) {
                // A blank 404 counts as an expired link only if the caller asked for the check and
                // says the date is no longer valid. The result then stays "OK" with the made-up
                // reply, AStatusCode remains 404, and the log keeps the blank reply actually
                // received.
                if (AVerificaVigencia && conteudo.trimmed().isEmpty() && res.status == 404 && !ADataVigente)
                    AJsonRetorno = RetornaCheckoutExpirado(Agora());
                else
                    throw std::runtime_error("falha");
            }
        } catch (const net::HttpError& e) {
            // The user reads the service and the cause; the log keeps libcurl's text.
            tecnico = e.text();
            throw std::runtime_error((QStringLiteral("Erro ao executar ") + e.mensagem(req.api)).toStdString());
        } catch (const std::exception&) {
            // The text "falha" thrown above is dropped here: the message carries the reply itself
            // or, when that is blank, one worked out from the status.
            const QString falha = conteudo.trimmed().isEmpty()
                                      ? net::HttpError(QString(), AStatusCode).mensagem(req.api)
                                      : conteudo;
            throw std::runtime_error((QStringLiteral("Erro ao executar ") + falha).toStdString());
        }
    } catch (const std::exception& e) {
        falhou = true;
        resultado = TConexao::RetornaErroJson(QString::fromUtf8(e.what()));
    }
    const QStringList segredos{api.senha, api.token};
    try {
        // Filled inside its own try because idApi throws again on a bad id; the call then goes
        // unlogged and the result stands.
        ChamadaIntegracao c;
        c.recurso = ARecurso;
        c.idApi = qint64(idApi(AIdAPI));
        c.identificador = TConexao::PalavraOperacao(AMetodoLog);
        c.chave = Aid_integracao;
        c.requisicao = QString::fromUtf8(corpo);
        c.resposta = falhou ? (tecnico.isEmpty() ? resultado : TConexao::RetornaErroJson(tecnico)) : conteudo;
        c.status = AStatusCode;
        c.segredos = segredos;
        if (!ARecurso.isEmpty())
            LogIntegracao(sessao(), LogIntegracao::politicaCheckout()).Grava(c);
    } catch (const std::exception&) {
        // The log is the checkout's record of the call, never its outcome.
    }
    // Masked last, after the log has taken its values, because a reply or error text may echo the
    // password or token.
    AJsonRetorno = net::maskSecrets(AJsonRetorno, segredos, QStringLiteral("********"));
    return net::maskSecrets(resultado, segredos, QStringLiteral("********"));
}

} // namespace korva
