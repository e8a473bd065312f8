#pragma once

#include <QString>
#include <functional>
#include <memory>

struct pg_conn;
typedef struct pg_conn PGconn;

namespace korva {

namespace db {
class Params;
class Session;
} // namespace db

// The second connection that proves a typed password: the attached
// connection's options (hosts, TLS and client certificate,
// target_session_attrs ...), and only the given user and password. No libpq fallback fills in a password (password file off, an
// empty password refused before trying), and the attempt times out.
class ConexaoLogin {
public:
    ConexaoLogin();
    ~ConexaoLogin();
    ConexaoLogin(const ConexaoLogin&) = delete;
    ConexaoLogin& operator=(const ConexaoLogin&) = delete;

    // Connects as usuario (lower-cased); false on any failure, whose cause is
    // not kept. The password goes into the connect call only.
    bool Conecta(PGconn* base, const QString& usuario, const QString& senha);
    // The logins' step: check the session with teste (under a savepoint),
    // then connect beside the module's session; false on any failure.
    bool ConectaNaSessao(const QString& usuario, const QString& senha, const std::function<void()>& teste = {});
    void Desconecta();
    bool Conectado() const;
    // Runs a statement as the typed user, on this connection alone (what that
    // user confirms is written by that user); throws as the module's session does.
    void Executa(const QString& sql, const db::Params& params);

private:
    std::unique_ptr<db::Session> m_sessao;
    QString m_relogio;
    struct Closer {
        void operator()(PGconn* c) const;
    };
    std::unique_ptr<PGconn, Closer> m_conn;
};

} // namespace korva
