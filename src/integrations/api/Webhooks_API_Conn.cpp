/*
 * Sends JSON documents to an outbound webhook and turns the reply into a verdict, an error body or
 * an exception. The constructor opens a second database connection and puts it on the caller's
 * company. RequestJson reads the address and credentials over that connection, sends the request,
 * checks the reply through RespostaWebhook and writes the log row there too. The credentials of
 * the latest call stay in the object, where masking and logging pick them up, so they must be
 * loaded before either runs.
 */
#include "integrations/api/Webhooks_API_Conn.h"

#include "integrations/api/RespostaWebhook.h"
#include "integrations/console/LogIntegracao.h"

#include "core/Configuracao.h"
#include "core/Global_Library.h"
#include "core/U_KORVA.h"
#include "db/Params.h"
#include "db/Session.h"
#include "net/HttpClient.h"
#include "net/Segredos.h"

#include <QByteArray>
#include <algorithm>
#include <QList>
#include <libpq-fe.h>
#include <stdexcept>
#include <vector>

namespace korva {

namespace {

const char* const kForaDoPadrao = "Atenção Json fora do padrão esperado pelo Drovelin ERP! Campos esperados: "
                                  "status e message, por favor verifique!";

// The original read the socket error number 10061 out of its transport's message.
bool conexaoRecusada(const std::exception& e)
{
    // Any other exception type makes the cast null, which answers false.
    const auto* http = dynamic_cast<const net::HttpError*>(&e);
    return http && http->kind() == net::HttpError::Kind::Refused;
}

// Guards the row only: a missing row gives a null QString, while the column must exist.
QString texto(const db::Result& r, int linha, int coluna) { return r.rows() > linha ? r.text(linha, coluna) : QString(); }

} // namespace

// One call's API row; the password and token are also the texts that mascarado and the log are
// told to hide.
struct TConexao::DadosApi {
    bool encontrado = false;
    QString url, usuario, senha, token;
};

// Members are destroyed in reverse order, so conn, declared before propria, is closed after the
// session that uses it.
struct TConexao::Private {
    struct Closer {
        void operator()(PGconn* c) const { PQfinish(c); }
    };
    db::Session* sessao = nullptr;
    std::unique_ptr<PGconn, Closer> conn;
    db::Session propria;
    DadosApi api;
};

TConexao::TConexao(db::Session* sessao) : d(std::make_unique<Private>())
{
    // A null argument falls back to the default session; without an attached session the
    // constructor raises and no object exists.
    d->sessao = sessao ? sessao : db::Session::defaultSession();
    if (!d->sessao || !d->sessao->attached())
        throw std::runtime_error("Não foi possível conectar ao banco de dados.");

    // conn owns the handle and closes it with PQfinish; propria only works through it.
    d->conn.reset(AbreConexaoPropria(*d->sessao));
    d->propria.attach(d->conn.get());
    // The service's secrets answer for the session's company: the own connection works in the same.
    const db::Result empresa = d->sessao->exec(QStringLiteral("SELECT korva.pkg_korva__get_empresa()"));
    if (empresa.rows() > 0 && !empresa.isNull(0, 0)) {
        db::Params p;
        p.add(QStringLiteral("empresa"), db::DataType::String).setAsString(empresa.text(0, 0));
        d->propria.exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(:empresa)"), p);
    }
}

TConexao::~TConexao()
{
    // The session lets go of the handle before the destruction of Private closes it.
    if (d->propria.attached())
        d->propria.detach();
}

PGconn* TConexao::conexao() const { return d->conn.get(); }

db::Session& TConexao::sessaoPropria() { return d->propria; }

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso)
{
    return RecursoIntegracaoAtivo(ANomeApi, ANomeRecurso);
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso)
{
    db::Params p;
    p.add(QStringLiteral("api"), db::DataType::String).setAsString(ANomeApi);
    p.add(QStringLiteral("recurso"), db::DataType::String).setAsString(ANomeRecurso);
    // The API name matches as a part and in any case, so "webhooks" finds "DrovelinWebhooks". Rows
    // without a URL are left out and the lowest id_integracao_recurso wins. With no match the
    // resource's own name serves as the service path.
    const db::Result r = d->sessao->exec(QStringLiteral(
        "SELECT ir.stored_procedure FROM korva_mat.integracao_api ia, korva_mat.integracao_recurso ir "
        "WHERE upper(ir.nome_recurso) = upper(:recurso) AND ir.id_integracao_api = ia.id_integracao_api "
        "AND upper(ia.nome) LIKE concat('%', upper(:api), '%') AND ia.url IS NOT NULL "
        "ORDER BY ir.id_integracao_recurso LIMIT 1"),
        p);
    return r.rows() > 0 ? r.text(0, 0) : ANomeRecurso;
}

QString TConexao::PalavraOperacao(const QString& letra)
{
    const QString l = letra.left(1).toUpper();
    // An empty text is read as a space and falls to PATCH, since at(0) must not be called on an
    // empty string.
    switch (l.isEmpty() ? u' ' : l.at(0).unicode()) {
    case 'I':
        return QStringLiteral("INCLUSÃO");
    case 'U':
        return QStringLiteral("ALTERAÇÃO");
    case 'G':
        return QStringLiteral("CONSULTA");
    case 'D':
        return QStringLiteral("EXCLUSÃO");
    default:
        return QStringLiteral("PATCH");
    }
}

QString TConexao::RetornaOperacao(const QString& AOperacao)
{
    // Only the first letter counts, in either case: "D" and "delete" both give "delete", and an
    // empty text gives "update".
    const QString letra = AOperacao.left(1).toUpper();
    if (letra == QLatin1String("D"))
        return QStringLiteral("delete");
    if (letra == QLatin1String("I"))
        return QStringLiteral("insert");
    return QStringLiteral("update");
}

JsonDocumento TConexao::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao,
                                        const QString& Aid_integracao)
{
    JsonDocumento j;
    j["documento"] = ADocumento.toStdString();
    j["operacao"] = AOperacao.toStdString();
    // A number as the text has it; a text that is no number goes as 0.
    JsonDocumento id = JsonDocumento::parse(Aid_integracao.trimmed().toStdString(), nullptr, false);
    // Parsing runs with exceptions off, so a bad text gives a discarded value that fails is_number
    // instead of raising: " 42 " goes as 42, "4x" as 0.
    j["id_integracao"] = id.is_number() ? id : JsonDocumento(0);
    return j;
}

QString TConexao::RetornaErroJson(const QString& AMensagem)
{
    JsonDocumento j;
    j["errorCode"] = "404";
    j["status"] = "Erro";
    j["message"] = AMensagem.toStdString();
    return QString::fromStdString(j.dump());
}

int TConexao::TempoLimiteMs()
{
    // EsperaNumeracaoMs builds the numbering lock's wait on this value, so a change here also
    // changes how long other runs wait.
    return TempoConfiguracao(QStringLiteral("webhook/tempo_limite_ms"), 30000);
}

QString TConexao::mascarado(QString texto) const
{
    // Works on the credentials of the latest RequestJson; before a row is loaded both are empty.
    return net::maskSecrets(std::move(texto), {d->api.senha, d->api.token}, QStringLiteral("********"));
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const JsonDocumento& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno)
{
    const QByteArray corpo = QByteArray::fromStdString(AJson.dump());
    // The document is serialised once, so the log row holds the same text as the request body.
    const QString requisicao = QString::fromUtf8(corpo);

    {
        db::Params p;
        p.add(QStringLiteral("nome_api"), db::DataType::String).setAsString(ANomeApi.toUpper());
        // The secrets are resolved on the own connection, whose company the constructor set. The
        // name must match in full here, unlike the partial match of RetornaNomeServico.
        const db::Result r = d->propria.exec(QStringLiteral(
            "SELECT url, btrim(usuario), btrim(korva.segredo('API_SENHA', id_integracao_api)), "
            "btrim(korva.segredo('API_TOKEN', id_integracao_api)) FROM korva_mat.integracao_api "
            "WHERE upper(nome) = :nome_api ORDER BY id_integracao_api LIMIT 1"),
            p);
        // Cleared first, so a call that finds no row cannot go on with the previous call's address
        // and credentials.
        d->api = DadosApi();
        if (r.rows() > 0 && !r.isNull(0, 0)) {
            d->api.encontrado = true;
            d->api.url = r.text(0, 0);
            // A slash is added before the service name, so trailing ones go: a base ending in
            // "api//" and the service "x" give "api/x".
            while (d->api.url.endsWith(QLatin1Char('/')))
                d->api.url.chop(1);
            d->api.usuario = texto(r, 0, 1);
            d->api.senha = texto(r, 0, 2);
            d->api.token = texto(r, 0, 3);
        }
    }
    // A missing row or a null URL is answered with an error body, without an exception or a log
    // row, and AStatusCode keeps the caller's value.
    if (!d->api.encontrado)
        return RetornaErroJson(QStringLiteral("URL API não informado."));

    QString resposta;
    QString foraDoPadrao;
    bool guardada = false;
    try {
        net::HttpRequest req;
        req.timeoutMs = TempoLimiteMs();
        // Connecting may not take longer than the whole exchange: with a total of 5000 ms, a
        // larger connect limit drops to 5000.
        req.connectTimeoutMs = std::min(req.connectTimeoutMs, req.timeoutMs);
        req.url = d->api.url + QLatin1Char('/') + AServico;
        req.user = d->api.usuario;
        req.password = d->api.senha;
        req.contentType = "application/json; charset=UTF-8";
        req.headers = {{"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                       {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
        // An error status must come back as a response, because the branch below reads its body
        // and logs it.
        req.failOnErrorStatus = false;
        req.api = ANomeApi;
        const QString letra = AOperacao.left(1).toUpper();
        req.method = letra == QLatin1String("I")   ? "POST"
                     : letra == QLatin1String("U") ? "PUT"
                     : letra == QLatin1String("D") ? "DELETE"
                                                   : QByteArray();
        if (!req.method.isEmpty()) {
            req.body = corpo;
            net::HttpClient cliente;
            const net::HttpResponse res = cliente.send(req);
            AStatusCode = int(res.status);
            if (res.status < 200 || res.status > 299) {
                // The server's refusal is the answer, logged under its status.
                const QString corpoErro = QString::fromUtf8(res.body);
                // A refusal without a body still says what happened, in Portuguese.
                resposta = res.status == 403 && corpoErro.trimmed().isEmpty()
                               ? RetornaErroJson(QStringLiteral("403 : Permissão negada"))
                           : corpoErro.trimmed().isEmpty()
                               ? RetornaErroJson(net::HttpError(QString(), res.status).mensagem(ANomeApi))
                               : corpoErro;
                // The log writer gets the reply together with the secrets to hide; the caller gets
                // the masked text.
                GravaLogIntegracao(AServico, AMetodoLog, QString(), ANomeApi, QString(), resposta, requisicao,
                                   Aid_integracao, AStatusCode);
                return mascarado(resposta);
            }
            resposta = QString::fromUtf8(res.body);
        }
        // Must run before NoPadrao, or a reply that says "mensagem" would be rejected as out of
        // form.
        resposta = RespostaWebhook::Normaliza(resposta);
        if (RespostaWebhook::NoPadrao(resposta)) {
            GravaLogIntegracao(AServico, AMetodoLog, QString(), ANomeApi, QString(), resposta, requisicao,
                               Aid_integracao, AStatusCode);
            // Any flag but "N" returns the normalised reply without judging its status. With "N",
            // a status other than "OK" raises inside this try and goes through the catch below.
            if (AJsonRetorno != QLatin1String("N"))
                return resposta;
            return RespostaWebhook::Status(resposta);
        }
        foraDoPadrao = resposta;
        // Lets the catch tell a reply out of form, logged as it came, from a failed call, logged
        // as an error body.
        guardada = true;
        throw std::runtime_error(kForaDoPadrao);
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        const QString resultado = guardada ? foraDoPadrao : RetornaErroJson(mensagem);
        // Replaces any HTTP status stored earlier: 10061 for a refused connection, 404 for every
        // other failure.
        AStatusCode = conexaoRecusada(e) ? 10061 : 404;
        GravaLogIntegracao(AServico, AMetodoLog, guardada ? mensagem : QString(), ANomeApi, QString(), resultado,
                           requisicao, Aid_integracao, AStatusCode);
        // A failed call reads as the service and its cause; the log above keeps
        // libcurl's words. The peer's own text goes on to the error form: it
        // may echo the credentials.
        const auto* http = dynamic_cast<const net::HttpError*>(&e);
        // The exception's text is masked here because callers may show it.
        throw std::runtime_error(mascarado(http ? http->mensagem(ANomeApi) : mensagem).toStdString());
    }
}

void TConexao::GravaLogIntegracao(const QString& AServico, const QString& AMetodoLog, const QString& AMensagem,
                                  const QString& ANomeApi, const QString& APrefixo, const QString& AResposta,
                                  const QString& ARequisicao, const QString& AChave, int AStatusCode)
{
    const QString palavra = PalavraOperacao(AMetodoLog);
    ChamadaIntegracao c;
    c.recurso = AServico;
    c.nomeApi = ANomeApi;
    // Without a prefix the identifier is the operation's word alone, with no leading space.
    c.identificador = APrefixo.isEmpty() ? palavra : APrefixo + QLatin1Char(' ') + palavra;
    c.chave = AChave;
    c.requisicao = ARequisicao;
    c.resposta = AResposta;
    c.mensagem = AMensagem;
    c.status = AStatusCode;
    // Passed along so that the writer knows which texts are secret in the request and the reply.
    c.segredos = {d->api.senha, d->api.token};
    LogIntegracao(d->propria, LogIntegracao::politicaWebhook()).Grava(c);
}

} // namespace korva
