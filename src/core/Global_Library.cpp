#include "core/Global_Library.h"

#include "db/Params.h"
#include "db/Session.h"

#include <QByteArrayList>
#include <QString>
#include <libpq-fe.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace korva {

namespace {

// What the own connection takes from the attached one; never a password.
const char* const kCopiados[] = {"host", "hostaddr", "port", "dbname", "user", "sslmode", "sslrootcert",
                                 "passfile", "service", "connect_timeout"};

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

PGconn* AbreConexaoPropria(db::Session& sessao)
{
    if (!sessao.attached())
        throw std::runtime_error("Não foi possível conectar ao banco de dados.");
    QByteArrayList chaves, valores;
    if (PQconninfoOption* info = PQconninfo(sessao.handle())) {
        for (PQconninfoOption* o = info; o->keyword; ++o)
            for (const char* copiado : kCopiados)
                if (qstrcmp(o->keyword, copiado) == 0 && o->val && *o->val) {
                    chaves.append(o->keyword);
                    valores.append(o->val);
                }
        PQconninfoFree(info);
    }
    std::vector<const char*> k, v;
    for (int i = 0; i < chaves.size(); ++i) {
        k.push_back(chaves[i].constData());
        v.push_back(valores[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(k.data(), v.data(), 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString erro = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw std::runtime_error(
            QStringLiteral("Não foi possível conectar ao banco de dados: %1").arg(erro).toStdString());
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
        s_propria = std::move(p);
    }
    return s_propria->sessao;
}

void Global_Library::libera()
{
    s_dada = nullptr;
    s_propria.reset();
}

} // namespace korva
