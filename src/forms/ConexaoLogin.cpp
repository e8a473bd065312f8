#include "forms/ConexaoLogin.h"

#include "db/DbError.h"
#include "db/OpcoesConexao.h"
#include "db/Params.h"
#include "db/Session.h"

#include <libpq-fe.h>

namespace korva {

void ConexaoLogin::Closer::operator()(PGconn* c) const
{
    PQfinish(c);
}

ConexaoLogin::ConexaoLogin() = default;
ConexaoLogin::~ConexaoLogin() { Desconecta(); }

void ConexaoLogin::Executa(const QString& sql, const db::Params& params)
{
    if (!Conectado())
        throw db::DbError(QStringLiteral("Usuário de confirmação não conectado"));
    if (!m_sessao) {
        m_sessao = std::make_unique<db::Session>();
        m_sessao->attach(m_conn.get());
        // The module session's fixed clock, which the server honours only
        // for the roles allowed one (the tests'): both logins see one time.
        if (!m_relogio.isEmpty())
            m_sessao->setSetting(QStringLiteral("korva.data_servidor"), m_relogio);
    }
    m_sessao->exec(sql, params);
}

bool ConexaoLogin::ConectaNaSessao(const QString& usuario, const QString& senha, const std::function<void()>& teste)
{
    // Whatever fails, the answer is the same and its cause stays unsaid.
    try {
        db::Session* s = db::Session::defaultSession();
        if (!s)
            return false;
        if (teste)
            s->savepointCall(teste);
        m_relogio = s->exec(QStringLiteral("SELECT current_setting('korva.data_servidor', true)")).text(0, 0);
        return Conecta(s->handle(), usuario, senha);
    } catch (...) {
        return false;
    }
}

bool ConexaoLogin::Conecta(PGconn* base, const QString& usuario, const QString& senha)
{
    Desconecta();
    // An empty user or password would let libpq take one from the
    // environment or a file.
    if (!base || usuario.trimmed().isEmpty() || senha.isEmpty())
        return false;

    // The attached connection's way to the server (hosts, TLS, client
    // certificate, target_session_attrs), with the typed user and password
    // only: neither the module's user nor a password file or service goes along.
    db::OpcoesConexao opcoes = db::OpcoesConexao::de(base, {"user", "passfile", "service", "connect_timeout"});
    opcoes.define("user", usuario.toLower().toUtf8());
    opcoes.define("password", senha.toUtf8());
    opcoes.define("passfile", "/dev/null");
    opcoes.define("connect_timeout", "5");

    m_conn.reset(opcoes.conecta());
    if (PQstatus(m_conn.get()) != CONNECTION_OK) {
        m_conn.reset();
        return false;
    }
    return true;
}

void ConexaoLogin::Desconecta()
{
    if (m_sessao)
        m_sessao->detach();
    m_sessao.reset();
    m_conn.reset();
}

bool ConexaoLogin::Conectado() const
{
    return m_conn && PQstatus(m_conn.get()) == CONNECTION_OK;
}

} // namespace korva
