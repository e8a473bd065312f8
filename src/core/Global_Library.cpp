/*
 * Supplies the second database session: the one handed in by the caller if there is one, otherwise
 * a connection opened on first use from the default session and kept until libera. Both live in
 * file-wide pointers without a lock. A session handed in takes precedence but does not close an
 * own connection already open.
 */
#include "core/Global_Library.h"

#include "db/FalhaConexao.h"
#include "db/OpcoesConexao.h"
#include "db/Params.h"
#include "db/Session.h"

#include <QString>
#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace korva {

namespace {

// The destructor body runs before the members are destroyed, so the session lets go of the
// connection before PQfinish frees it.
struct Propria {
    struct Closer {
        void operator()(PGconn* c) const { PQfinish(c); }
    };
    std::unique_ptr<PGconn, Closer> conn;
    db::Session sessao;
    ~Propria()
    {
        if (sessao.attached())
            sessao.detach();
    }
};

db::Session* s_dada = nullptr;
std::unique_ptr<Propria> s_propria;

} // namespace

// The caller owns the connection returned and must end it with PQfinish.
PGconn* AbreConexaoPropria(db::Session& sessao)
{
    if (!sessao.attached())
        throw std::runtime_error("Não foi possível conectar ao banco de dados.");
    // Every option of the attached connection (its hosts, TLS and client
    // certificate, target_session_attrs), the password from libpq's own sources.
    PGconn* conn = db::OpcoesConexao::de(sessao.handle()).conecta();
    if (PQstatus(conn) != CONNECTION_OK) {
        // The error text belongs to the connection, so it is copied before PQfinish frees it.
        const QString erro = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw std::runtime_error(db::DescreveFalhaConexao(erro).toStdString());
    }
    return conn;
}

void Global_Library::defineConexao(db::Session* sessao)
{
    s_dada = sessao;
}

db::Session& Global_Library::DBXConnection()
{
    if (s_dada)
        return *s_dada;
    if (!s_propria) {
        db::Session* principal = db::Session::defaultSession();
        if (!principal)
            throw std::runtime_error("Não foi possível conectar ao banco de dados.");
        auto p = std::make_unique<Propria>();
        p->conn.reset(AbreConexaoPropria(*principal));
        p->sessao.attach(p->conn.get());
        // The secrets answer for the session's company: the own connection works in the same.
        const db::Result empresa = principal->exec(QStringLiteral("SELECT korva.pkg_korva__get_empresa()"));
        if (empresa.rows() > 0 && !empresa.isNull(0, 0)) {
            db::Params par;
            par.add(QStringLiteral("empresa"), db::DataType::String).setAsString(empresa.text(0, 0));
            p->sessao.exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(:empresa)"), par);
        }
        // Kept only once every step has succeeded: a throw above frees the half-made connection,
        // and the next call starts afresh.
        s_propria = std::move(p);
    }
    return s_propria->sessao;
}

// References obtained from DBXConnection to the own session are dead after this.
void Global_Library::libera()
{
    s_dada = nullptr;
    s_propria.reset();
}

} // namespace korva
