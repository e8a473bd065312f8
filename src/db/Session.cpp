#include "db/Session.h"

#include "db/DbError.h"
#include "db/ParamScanner.h"
#include "db/PgValue.h"

#include <QRegularExpression>
#include <QVarLengthArray>
#include <cstring>
#include <libpq-fe.h>

namespace korva::db {

namespace {

Session* s_defaultSession = nullptr;

QString errorField(const PGresult* r, int field)
{
    const char* v = r ? PQresultErrorField(r, field) : nullptr;
    return v ? QString::fromUtf8(v) : QString();
}

[[noreturn]] void throwError(PGconn* conn, const PGresult* r, const QString& sql)
{
    QString message = errorField(r, PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty()) // no server answer: the connection's own message
        message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    throw DbError(message, errorField(r, PG_DIAG_SQLSTATE), errorField(r, PG_DIAG_MESSAGE_DETAIL),
                  programCommentOf(sql));
}

bool succeeded(const PGresult* r)
{
    switch (PQresultStatus(r)) {
    case PGRES_COMMAND_OK:
    case PGRES_TUPLES_OK:
    case PGRES_EMPTY_QUERY: // a text of comments only, as some update texts are
        return true;
    default:
        return false;
    }
}

} // namespace

Result& Result::operator=(Result&& o) noexcept
{
    if (this != &o) {
        if (m_res)
            PQclear(m_res);
        m_res = o.m_res;
        o.m_res = nullptr;
    }
    return *this;
}

Result::~Result()
{
    if (m_res)
        PQclear(m_res);
}

int Result::rows() const { return m_res ? PQntuples(m_res) : 0; }
int Result::columns() const { return m_res ? PQnfields(m_res) : 0; }
bool Result::isNull(int row, int col) const { return PQgetisnull(m_res, row, col) != 0; }

QString Result::text(int row, int col) const
{
    return QString::fromUtf8(PQgetvalue(m_res, row, col), PQgetlength(m_res, row, col));
}

int Result::affected() const
{
    const char* n = m_res ? PQcmdTuples(m_res) : "";
    return *n ? std::atoi(n) : 0;
}

unsigned int Result::columnType(int col) const { return PQftype(m_res, col); }
QString Result::columnName(int col) const { return QString::fromUtf8(PQfname(m_res, col)); }

Session::Session() = default;
Session::~Session() = default;

void Session::attach(PGconn* conn)
{
    m_conn = conn;
    m_sessionId.clear();
    if (std::strcmp(pg_encoding_to_char(PQclientEncoding(conn)), "UTF8") != 0
        && PQsetClientEncoding(conn, "UTF8") != 0)
        throwError(conn, nullptr, {});
    run("SET search_path = oracle, pg_catalog, public");
    run("SET datestyle = 'ISO, DMY'");
    // Keeps the id the host's hand-over rows were written with, or makes one.
    m_sessionId = exec(QStringLiteral("SELECT korva.sessao_atual()::text")).text(0, 0);
    clearSessionRows();
}

void Session::detach()
{
    m_conn = nullptr;
    m_sessionId.clear();
}

bool Session::attached() const { return m_conn != nullptr; }
PGconn* Session::handle() const { return m_conn; }
QString Session::sessionId() const { return m_sessionId; }

void Session::clearSessionRows() { exec(QStringLiteral("SELECT korva.limpa_sessao()")); }

void Session::checkAttached() const
{
    if (!m_conn)
        throw DbError(QStringLiteral("No database connection"));
}

void Session::run(const QByteArray& command)
{
    checkAttached();
    ++m_statements;
    Result r(PQexec(m_conn, command.constData()));
    if (!succeeded(r.get()))
        throwError(m_conn, r.get(), QString::fromLatin1(command));
}

// Outside a transaction the server only warns on these; sending nothing keeps
// the same effect without the warning.
void Session::startTransaction()
{
    if (!inTransaction())
        run("BEGIN");
}

void Session::commit()
{
    if (!inTransaction())
        return;
    const bool aborted = transactionAborted();
    ++m_statements;
    Result r(PQexec(m_conn, "COMMIT"));
    if (!succeeded(r.get()))
        throwError(m_conn, r.get(), QStringLiteral("COMMIT"));
    // The server answers COMMIT of a failed transaction with a rollback and no
    // error; the caller must not believe its work was written.
    if (aborted || std::strcmp(PQcmdStatus(r.get()), "ROLLBACK") == 0)
        throw DbError(QStringLiteral("current transaction is aborted, commit rolled back"),
                      QStringLiteral("25P02"));
}

void Session::rollback()
{
    if (inTransaction())
        run("ROLLBACK");
}

bool Session::inTransaction() const
{
    if (!m_conn)
        return false;
    const PGTransactionStatusType s = PQtransactionStatus(m_conn);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR;
}

bool Session::transactionAborted() const { return m_conn && PQtransactionStatus(m_conn) == PQTRANS_INERROR; }

Result Session::exec(const QString& sql, const Params& params)
{
    const ParamScanner::Scanned scanned = ParamScanner::scan(sql);
    if (scanned.names.isEmpty())
        return execPositional(scanned.text, params, sql);
    return execPositional(scanned.text, ParamScanner::bind(scanned.names, params, sql), sql);
}

Result Session::execPositional(const QByteArray& text, const Params& values, const QString& sql)
{
    QVarLengthArray<QVariant, 16> v;
    QVarLengthArray<DataType, 16> t;
    for (const Param& p : values) {
        v.append(p.value());
        t.append(p.dataType());
    }
    return execValues(text, v.data(), t.data(), int(v.size()), sql);
}

Result Session::execValues(const QByteArray& text, const QVariant* values, const DataType* types, int n,
                           const QString& sql)
{
    checkAttached();
    QVarLengthArray<PgValue::Wire, 16> wires(n);
    QVarLengthArray<const char*, 16> ptrs(n);
    QVarLengthArray<int, 16> lengths(n), formats(n);
    QVarLengthArray<Oid, 16> oids(n);
    bool typed = false;
    for (int i = 0; i < n; ++i) {
        wires[i] = PgValue::encode(values[i], types[i]);
        const PgValue::Wire& w = wires[i];
        ptrs[i] = w.null ? nullptr : w.bytes.constData();
        lengths[i] = int(w.bytes.size());
        formats[i] = w.binary ? 1 : 0;
        // Only a blob is typed: binary data needs its type; the rest is left
        // for the server to infer.
        oids[i] = w.binary ? PgValue::ByteaOid : 0;
        typed = typed || w.binary;
    }
    ++m_statements;
    Result r(PQexecParams(m_conn, text.constData(), n, typed ? oids.data() : nullptr, ptrs.data(), lengths.data(),
                          formats.data(), 0));
    if (!succeeded(r.get()))
        throwError(m_conn, r.get(), sql);
    return r;
}

QVariant Session::call(const QString& routine, const QVariantList& args)
{
    // The routine's name is pasted: only a plain (schema-qualified) name passes.
    static const QRegularExpression plainName(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_$]*(\.[A-Za-z_][A-Za-z0-9_$]*)*$)"));
    if (!plainName.match(routine).hasMatch())
        throw DbError(QStringLiteral("Invalid routine name '%1'").arg(routine));
    QString sql = QStringLiteral("SELECT ") + routine + u'(';
    Params params;
    for (int i = 0; i < args.size(); ++i) {
        sql += (i ? QStringLiteral(", $") : QStringLiteral("$")) + QString::number(i + 1);
        params.add(QString::number(i + 1)).setValue(args[i]);
    }
    sql += u')';
    const Result r = execPositional(sql.toUtf8(), params, sql);
    constexpr unsigned int voidOid = 2278; // a procedure's answer is no value
    if (r.rows() == 0 || r.columns() == 0 || r.isNull(0, 0) || r.columnType(0) == voidOid)
        return {};
    return PgValue::decode(PgValue::typeOfOid(r.columnType(0)), PQgetvalue(r.get(), 0, 0), PQgetlength(r.get(), 0, 0));
}

double Session::nextval(const QString& sequence)
{
    Params p;
    p.add(QStringLiteral("seq")).setAsString(sequence);
    const Result r = exec(QStringLiteral("SELECT nextval(:seq::regclass)"), p);
    return r.text(0, 0).toDouble();
}

void Session::transact(const std::function<void()>& work)
{
    if (!inTransaction())
        startTransaction();
    try {
        work();
        if (inTransaction())
            commit();
    } catch (...) {
        if (inTransaction()) {
            try {
                rollback();
            } catch (...) {
                // The work's own failure is the one to report.
            }
        }
        throw;
    }
}

void Session::savepointCall(const std::function<void()>& work)
{
    if (!inTransaction()) {
        work();
        return;
    }
    const QByteArray name = "korva_sp_" + QByteArray::number(++m_savepoints);
    try {
        run("SAVEPOINT " + name);
    } catch (...) {
        --m_savepoints;
        throw;
    }
    try {
        work();
    } catch (...) {
        --m_savepoints;
        if (inTransaction()) {
            try {
                run("ROLLBACK TO SAVEPOINT " + name);
                run("RELEASE SAVEPOINT " + name);
            } catch (...) {
                // The work's own failure is the one to report.
            }
        }
        throw;
    }
    --m_savepoints;
    if (inTransaction())
        run("RELEASE SAVEPOINT " + name);
}

Session* Session::defaultSession() { return s_defaultSession; }
void Session::setDefaultSession(Session* s) { s_defaultSession = s; }

} // namespace korva::db
