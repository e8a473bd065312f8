#pragma once

#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

struct pg_conn;
typedef struct pg_conn PGconn;

namespace korva {

namespace db {
class Session;
}

// Documents go out with their members in the order they were written.
using JsonDocumento = nlohmann::ordered_json;

// The outbound webhooks' connection: the integration console's API row, the
// request over HTTP with basic authentication, the check of the reply and
// its log row (through LogIntegracao). The log is written on a database connection of its own,
// committed one statement at a time, so it survives the caller's rollback.
class TConexao {
public:
    // Opens the own connection from the attached session's connection
    // (host, port, database and user; the password from libpq's own sources).
    explicit TConexao(db::Session* sessao = nullptr);
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    static QString RetornaOperacao(const QString& AOperacao);
    // The log's word of an operation letter ("INCLUSÃO" ... "PATCH").
    static QString PalavraOperacao(const QString& letra);
    // The whole exchange with the service, connection included, in ms: the
    // installation setting "webhook/tempo_limite_ms" (default 30000).
    static int TempoLimiteMs();
    static JsonDocumento RetornaHeadJson(const QString& ADocumento, const QString& AOperacao,
                                         const QString& Aid_integracao);
    // The error reply object: "errorCode" "404", "status" "Erro", "message".
    static QString RetornaErroJson(const QString& AMensagem);
    // Sends AJson to the service and logs the call; answers the reply, "OK"
    // (AJsonRetorno "N" and status "OK") or an error body. Raises on failure.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const JsonDocumento& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);

    // The module's own connection (tests look at it).
    PGconn* conexao() const;
    // The same, as the session every integration log writer writes on.
    db::Session& sessaoPropria();

private:
    struct DadosApi;
    void GravaLogIntegracao(const QString& AServico, const QString& AMetodoLog, const QString& AMensagem,
                            const QString& ANomeApi, const QString& APrefixo, const QString& AResposta,
                            const QString& ARequisicao, const QString& AChave, int AStatusCode);
    QString mascarado(QString texto) const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace korva
