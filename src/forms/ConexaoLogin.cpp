#include "forms/ConexaoLogin.h"

#include "db/DbError.h"
#include "db/Params.h"
#include "db/Session.h"

#include <QByteArray>
#include <QList>
#include <libpq-fe.h>
#include <vector>

namespace korva {

namespace {

// What the second connection takes from the attached one.
const char* const kCopiados[] = {"host", "hostaddr", "port", "dbname", "sslmode"};

} // namespace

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

    QList<QByteArray> chaves;
    QList<QByteArray> valores;
    if (PQconninfoOption* info = PQconninfo(base)) {
        for (PQconninfoOption* o = info; o->keyword; ++o) {
            for (const char* copiado : kCopiados) {
                if (qstrcmp(o->keyword, copiado) == 0 && o->val && *o->val) {
                    chaves.append(o->keyword);
                    valores.append(o->val);
                }
            }
        }
        PQconninfoFree(info);
    }
    chaves << "user" << "password" << "passfile" << "connect_timeout";
    valores << usuario.toLower().toUtf8() << senha.toUtf8() << "/dev/null" << "5";

    std::vector<const char*> k;
    std::vector<const char*> v;
    for (int i = 0; i < chaves.size(); ++i) {
        k.push_back(chaves[i].constData());
        v.push_back(valores[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);

    m_conn.reset(PQconnectdbParams(k.data(), v.data(), 0));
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
