#pragma once

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <mutex>

namespace korva::test {

// Pathfind's loading and route service as a local fake. It takes the login
// ("operationCode", "userCode", "uuid") and answers a token; every other call
// needs that token as a bearer. It keeps each route's trip: loading
// confirmed, liberation requested, liberated, reverted; and refuses, as the
// service does, a wrong login (401), a call without the token (401), an
// unknown route (404), a point not on the route (422), a body it cannot read
// (400) and a step out of order (409: loading confirmed twice, a liberation
// before the loading, a revert of a trip not liberated).
class FakePathfind : public FakeHttpServer {
public:
    // The service's paths, as the integration console names them (":idRoute"
    // is one path segment).
    static constexpr const char* kLogin = "/api/v1/auth/login";
    static constexpr const char* kConfirmar = "/api/v1/loading/confirm";
    static constexpr const char* kLiberar = "/api/v1/routes/:idRoute/release";
    static constexpr const char* kReverter = "/api/v1/routes/:idRoute/release/revert";

    enum class Etapa { Nova, Carregada, EmLiberacao, Liberada };

    struct Chamada {
        QString metodo;
        QString caminho; // as sent, escapes kept
        QString rota;    // the route id, decoded
        QByteArray corpo;
        QString autorizacao;
        QString tipo;
    };

    FakePathfind(QString operador, QString usuario, QString uuid);
    ~FakePathfind() override { stop(); }

    void adicionaRota(const QString& id, const QStringList& pois);
    Etapa etapa(const QString& rota) const;
    // The liberation query answers "PENDING" this many times before "DONE".
    void setConsultasPendentes(int n);
    // The liberation request answered with this status (202 when 0).
    void setStatusLiberacao(int status);
    // Every answer waits this long (cut short when the server stops).
    void setAtrasoMs(int ms);
    // The login answers 200 without a token.
    void setLoginSemToken(bool on);
    // The next call of this raw path gets this answer, whatever the state
    // (recorded as the others are).
    void roteiro(const QString& caminho, int status, const QByteArray& corpo);
    // A token given by an earlier login (a console row's stored token).
    void emiteToken(const QString& token);

    QList<Chamada> chamadas() const;
    int logins() const;
    // The tokens the login gave.
    QStringList tokens() const;

    // The demo's routes and credentials.
    void carregaDemo();

private:
    struct Resposta {
        int status;
        QByteArray corpo;
    };
    Resposta responde(const Chamada& c);

    QString m_operador, m_usuario, m_uuid;
    mutable std::mutex m_lock;
    QMap<QString, QStringList> m_pois;
    QMap<QString, Etapa> m_etapas;
    QMap<QString, int> m_consultas;
    QList<Chamada> m_chamadas;
    QList<std::pair<QString, Resposta>> m_roteiro;
    QStringList m_tokens;
    int m_emitidos = 0;
    int m_pendentes = 0;
    int m_statusLiberacao = 0;
    int m_atrasoMs = 0;
    bool m_semToken = false;
};

} // namespace korva::test
