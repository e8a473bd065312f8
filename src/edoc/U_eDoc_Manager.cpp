/*
 * Speaks HTTP with the document manager and turns its failures into messages for the user.
 * configura sets the address, the cookie and the password to be masked, and has to run before any
 * request. GET and both kinds of POST pass through envia, which adds the cookie and rewrites
 * errors. Downloads take a separate path with a client of their own, once the address has been
 * checked against ServerURL.
 */
#include "edoc/U_eDoc_Manager.h"

#include "core/Configuracao.h"
#include "core/Excecao.h"
#include "db/Query.h"
#include "net/HttpClient.h"

#include <QUrl>

namespace korva {

namespace {

const QString kSqlDescricaoSituacao =
    QStringLiteral("SELECT SUBSTR(korva_nfe.descricao_situacao(:situacao::varchar), 1, 100) DESCRICAO FROM DUAL");

int milissegundos(const QString& chave, int padrao)
{
    return TempoConfiguracao(chave, padrao);
}

} // namespace

// The reader base class has no database access; this plugs in the lookup it calls for state
// descriptions.
ManagerEDoc::ManagerEDoc() : m_http(std::make_unique<net::HttpClient>())
{
    descricaoSituacao = &ManagerEDoc::obterDescricaoSituacao;
}

// Defined here because the header only declares HttpClient, and the unique_ptr needs the complete
// type to delete it.
ManagerEDoc::~ManagerEDoc() = default;

int ManagerEDoc::TempoConexao()
{
    return milissegundos(QStringLiteral("edoc/tempo_conexao_ms"), 10000);
}

int ManagerEDoc::TempoLimite()
{
    return milissegundos(QStringLiteral("edoc/tempo_limite_ms"), 120000);
}

bool ManagerEDoc::mesmaOrigem(const QString& endereco, const QString& base)
{
    const QUrl url(endereco, QUrl::StrictMode), servidor(base, QUrl::StrictMode);
    // Fills in the port left out of an address, so https without a port equals https with 443. Any
    // other scheme falls back to 80.
    const auto porta = [](const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    // An address with user information before the host is refused even when the host matches, and
    // so is one that strict parsing rejects.
    return url.isValid() && servidor.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() &&
           url.scheme() == servidor.scheme() && url.host().compare(servidor.host(), Qt::CaseInsensitive) == 0 &&
           porta(url) == porta(servidor);
}

// Sends neither the cookie nor the headers of envia, and transport errors reach the caller as they
// are.
QByteArray ManagerEDoc::baixaDocumento(const QString& endereco, const QString& documento) const
{
    if (!mesmaOrigem(endereco, ServerURL))
        throw Exception(QStringLiteral("O gerenciador indicou um endereço fora do servidor configurado para o ") + documento +
                        u'.');
    net::HttpRequest pedido;
    pedido.url = endereco;
    pedido.connectTimeoutMs = TempoConexao();
    pedido.timeoutMs = TempoLimite();
    net::HttpClient http;
    return http.get(pedido).body;
}

void ManagerEDoc::configura(const TConfiguracaoManager& c)
{
    ServerURL = urlServidor(c.host, c.porta);
    m_cookie = cookie(c);
    delimitador = c.delimitador;
    // Replaces the list instead of adding to it, so only the current company's password is masked.
    m_segredos = {c.senha};
}

QString ManagerEDoc::get(const QString& caminho, const QList<QPair<QString, QString>>& consulta)
{
    return envia("GET", caminho, consulta, {});
}

QString ManagerEDoc::post(const QString& caminho, const QList<QPair<QString, QString>>& campos)
{
    // Names and values are encoded one by one, so separators inside them stay data: a = 1 and b =
    // x&y give a=1&b=x%26y.
    QByteArray corpo;
    for (const auto& [nome, valor] : campos) {
        if (!corpo.isEmpty())
            corpo += '&';
        corpo += CodificaURL(nome) + '=' + CodificaURL(valor);
    }
    return envia("POST", caminho, {}, corpo);
}

QString ManagerEDoc::postTexto(const QString& caminho, const QString& texto)
{
    return envia("POST", caminho, {}, CodificaURL(texto));
}

// The common path of all three request methods; it reads the time-outs anew for each request.
QString ManagerEDoc::envia(const QByteArray& metodo, const QString& caminho,
                           const QList<QPair<QString, QString>>& consulta, const QByteArray& corpo)
{
    net::HttpRequest pedido;
    pedido.method = metodo;
    pedido.url = ServerURL + caminho;
    pedido.query = consulta;
    pedido.headers = {{"Cookie", m_cookie}, {"Accept", "*/*"}, {"Accept-Language", "pt-br"}};
    pedido.secrets = m_segredos;
    pedido.connectTimeoutMs = TempoConexao();
    pedido.timeoutMs = TempoLimite();
    if (metodo == "POST") {
        pedido.body = corpo;
        pedido.contentType = "application/x-www-form-urlencoded";
    }
    try {
        return QString::fromUtf8(m_http->send(pedido).body);
    } catch (const net::HttpError& e) {
        // The user is told which manager is silent, not the transport's own words.
        if (e.semResposta())
            throw net::HttpError(QStringLiteral("O Manager eDoc em %1 não responde.").arg(ServerURL), 0, true);
        // A status of 0 means there is no HTTP answer to quote, so such an error falls through to
        // the masked transport text.
        if (e.status() != 0)
            throw net::HttpError(
                QStringLiteral("O Manager eDoc em %1 respondeu com o erro HTTP %2.").arg(ServerURL).arg(e.status()),
                e.status());
        // The transport's text may quote the request, hence the masking before it is shown.
        throw net::HttpError(mascara(e.text()), e.status());
    }
}

QString ManagerEDoc::obterDescricaoSituacao(const QString& situacao)
{
    db::Query q;
    q.setSql(kSqlDescricaoSituacao);
    q.paramByName(QStringLiteral("situacao")).setAsString(situacao);
    q.open();
    return q.fieldByName(QStringLiteral("DESCRICAO")).asString();
}

} // namespace korva
