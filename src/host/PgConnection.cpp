/*
 * Opens libpq connections and runs statements on them, turning failures into exceptions. Both open
 * overloads end in checked, which takes ownership of the connection before testing its status, and
 * exec goes through scalar and drops the value. Results are held by a smart pointer, while strings
 * that libpq allocates are copied and then freed by hand.
 */
#include "host/PgConnection.h"

#include "entry/FalhaConexao.h"

#include <libpq-fe.h>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korva::host {

namespace {

struct ResultCloser {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultCloser>;

std::string errorOf(PGconn* conn)
{
    return QString::fromUtf8(PQerrorMessage(conn)).trimmed().toStdString();
}

} // namespace

PgConnection::PgConnection(PgConnection&& other) noexcept : m_conn(std::exchange(other.m_conn, nullptr)) {}

// The connection already held is finished first; without the self-move test an object moved onto
// itself would lose its connection.
PgConnection& PgConnection::operator=(PgConnection&& other) noexcept
{
    if (this != &other) {
        if (m_conn)
            PQfinish(m_conn);
        m_conn = std::exchange(other.m_conn, nullptr);
    }
    return *this;
}

PgConnection::~PgConnection()
{
    if (m_conn)
        PQfinish(m_conn);
}

PgConnection PgConnection::checked(PGconn* conn)
{
    // Owns conn from here on, because libpq wants PQfinish even for a failed connection; the
    // throws below then close it.
    PgConnection c(conn);
    if (!conn)
        throw std::runtime_error("out of memory");
    if (PQstatus(conn) != CONNECTION_OK) {
        // libpq's own words for whoever reads the terminal; the user reads ours.
        std::fprintf(stderr, "korva: %s\n", errorOf(conn).c_str());
        throw std::runtime_error(db::DescreveFalhaConexao(QString::fromStdString(errorOf(conn))).toStdString());
    }
    return c;
}

PgConnection PgConnection::open(const QString& conninfo)
{
    return checked(PQconnectdb(conninfo.toUtf8().constData()));
}

PgConnection PgConnection::open(const Parameters& parameters)
{
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [key, value] : parameters) {
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    // libpq reads the arrays up to a null keyword, so two pairs make three entries. The strings
    // themselves stay owned by parameters.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    return checked(PQconnectdbParams(keys.data(), values.data(), 0));
}

void PgConnection::exec(const QString& sql, const QStringList& values) const
{
    scalar(sql, values);
}

QString PgConnection::scalar(const QString& sql, const QStringList& values) const
{
    // bytes keeps alive the UTF-8 text that params points into until the call returns.
    std::vector<QByteArray> bytes;
    std::vector<const char*> params;
    for (const QString& v : values)
        bytes.push_back(v.toUtf8());
    for (const QByteArray& b : bytes)
        params.push_back(b.constData());
    const QByteArray text = sql.toUtf8();
    // Without values the simple protocol runs scripts of several commands.
    Result r(values.isEmpty() ? PQexec(m_conn, text.constData())
                              : PQexecParams(m_conn, text.constData(), int(params.size()), nullptr, params.data(),
                                             nullptr, nullptr, 0));
    // PQexec hands back the result of the last command, so a script's value is that of its last
    // one.
    const ExecStatusType status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(errorOf(m_conn));
    if (status == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 && !PQgetisnull(r.get(), 0, 0))
        return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    return {};
}

QByteArray PgConnection::encryptedPassword(const QByteArray& role, const QByteArray& password) const
{
    // Naming the algorithm spares libpq from asking the server for its password_encryption
    // setting.
    char* encrypted = PQencryptPasswordConn(m_conn, password.constData(), role.constData(), "scram-sha-256");
    if (!encrypted)
        throw std::runtime_error(errorOf(m_conn));
    QByteArray out(encrypted);
    PQfreemem(encrypted);
    return out;
}

// The result carries its own quotes: a'b comes back as 'a''b', so callers add none.
QByteArray PgConnection::literal(const QByteArray& text) const
{
    char* quoted = PQescapeLiteral(m_conn, text.constData(), size_t(text.size()));
    if (!quoted)
        throw std::runtime_error(errorOf(m_conn));
    QByteArray out(quoted);
    PQfreemem(quoted);
    return out;
}

} // namespace korva::host
