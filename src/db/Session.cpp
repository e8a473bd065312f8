#include "db/Session.h"

#include "db/DbError.h"
#include "db/ParamScanner.h"
#include "db/PgValue.h"
#include "db/RowAsRead.h"
#include "db/RowCheck.h"
#include "db/StatementCache.h"

#include <QRegularExpression>
#include <QVarLengthArray>
#include <charconv>
#include <cstring>
#include <libpq-fe.h>

namespace korva::db {

const QString kPoolerPorTransacao = QStringLiteral(
    "A conexão com o banco de dados passa por um agregador de conexões que troca de sessão entre as transações "
    "(modo de transação ou de instrução). O módulo precisa de uma sessão própria do servidor: use o agregador em "
    "modo de sessão (pool_mode = session) ou conecte-se diretamente ao servidor.");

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
    const QString state = errorField(r, PG_DIAG_SQLSTATE);
    QString detail = errorField(r, PG_DIAG_MESSAGE_DETAIL);
    // The server's own words for a row another workstation holds; a routine's
    // message of its own is kept.
    if (state == QLatin1String("55P03")
        && (message.startsWith(QLatin1String("canceling statement due to lock timeout"))
            || message.startsWith(QLatin1String("could not obtain lock")))) {
        detail = message;
        message = DbError::emUso();
    }
    throw DbError(message, state, detail, programCommentOf(sql));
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

Session::Session() : m_cache(std::make_unique<StatementCache>()) {}
Session::~Session() = default;

void Session::attach(PGconn* conn)
{
    // Another connection knows none of this session's names; the same one
    // drops them.
    if (conn == m_conn) {
        forgetStatements(true);
    } else {
        m_cache->clear();
        m_stale.clear();
    }
    m_conn = conn;
    m_sessionId.clear();
    m_settings.clear();
    const QByteArray backend = backendPid();
    applySettings();
    refuseBackendChange(backend);
    // Keeps the id the host's hand-over rows were written with, or makes one.
    m_sessionId = exec(QStringLiteral("SELECT korva.sessao_atual()::text")).text(0, 0);
    clearSessionRows();
}

void Session::applySettings()
{
    if (std::strcmp(pg_encoding_to_char(PQclientEncoding(m_conn)), "UTF8") != 0
        && PQsetClientEncoding(m_conn, "UTF8") != 0)
        throwError(m_conn, nullptr, {});
    run("SET search_path = oracle, pg_catalog, public");
    run("SET datestyle = 'ISO, DMY'");
    // Compiling a plan costs a screen's search more than it saves (300 ms of
    // the receivable list's 1,000 rows): the module's statements run as planned.
    run("SET jit = off");
    // A row another workstation holds (a screen open inside its transaction)
    // is waited for this long, then refused with a message, never forever.
    run("SET lock_timeout = '30s'");
}

void Session::setSetting(const QString& name, const QString& value)
{
    Params p;
    p.add(QStringLiteral("nome"), DataType::String).setAsString(name);
    p.add(QStringLiteral("valor"), DataType::String).setAsString(value);
    exec(QStringLiteral("SELECT set_config(:nome, :valor, false)"), p);
    for (auto& s : m_settings)
        if (s.first == name) {
            s.second = value;
            return;
        }
    m_settings.append({name, value});
}

bool Session::reconnect()
{
    PQreset(m_conn);
    // The server knows no prepared statement of this session any more.
    m_cache->clear();
    m_stale.clear();
    if (PQstatus(m_conn) != CONNECTION_OK)
        return false;
    try {
        applySettings();
        // The same per-session id: the rows this session wrote stay its own.
        Params p;
        p.add(QStringLiteral("id"), DataType::String).setAsString(m_sessionId);
        exec(QStringLiteral("SELECT korva.retoma_sessao(CAST(:id AS uuid))"), p);
        for (const auto& [nome, valor] : m_settings) {
            Params s;
            s.add(QStringLiteral("nome"), DataType::String).setAsString(nome);
            s.add(QStringLiteral("valor"), DataType::String).setAsString(valor);
            exec(QStringLiteral("SELECT set_config(:nome, :valor, false)"), s);
        }
    } catch (const DbError&) {
        return false;
    }
    return true;
}

void Session::fail(const PGresult* r, const QString& sql)
{
    if (m_conn && PQstatus(m_conn) == CONNECTION_BAD) {
        const QString detail = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
        const QString comment = programCommentOf(sql);
        throw ConnectionLost(reconnect(), detail, comment);
    }
    throwError(m_conn, r, sql);
}

// The session keeps state on its backend (the settings above, prepared
// statements, the per-connection id, advisory locks): a pooler that gives
// each transaction another backend loses it. Seen from here, the backend's
// id changes between statements.
void Session::refuseBackendChange(const QByteArray& backend)
{
    for (int i = 0; i < 2; ++i)
        if (backendPid() != backend) {
            m_conn = nullptr;
            m_sessionId.clear();
            throw DbError(kPoolerPorTransacao, QStringLiteral("08000"));
        }
}

// Unprepared: through such a pooler a statement prepared on one backend is
// executed on another.
QByteArray Session::backendPid()
{
    checkAttached();
    ++m_statements;
    Result r(PQexec(m_conn, "SELECT pg_backend_pid()"));
    if (!succeeded(r.get()))
        throwError(m_conn, r.get(), QStringLiteral("SELECT pg_backend_pid()"));
    return QByteArray(PQgetvalue(r.get(), 0, 0));
}

void Session::detach()
{
    // The host may close the connection next: nothing more is sent on it.
    m_cache->clear();
    m_stale.clear();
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
        fail(r.get(), QString::fromLatin1(command));
}

// Outside a transaction the server only warns on these; sending nothing keeps
// the same effect without the warning.
void Session::startTransaction()
{
    if (!inTransaction())
        run("BEGIN");
}

void Session::startTransactionWith(const QByteArray& statement)
{
    run(inTransaction() ? statement : QByteArrayLiteral("BEGIN; ") + statement);
}

void Session::commit()
{
    if (!inTransaction())
        return;
    const bool aborted = transactionAborted();
    ++m_statements;
    Result r(PQexec(m_conn, "COMMIT"));
    if (!succeeded(r.get()))
        fail(r.get(), QStringLiteral("COMMIT"));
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

Result Session::exec(const QString& sql, const Params& params, const RowAsRead& asRead)
{
    const ParamScanner::Scanned scanned = ParamScanner::scan(sql);
    const UpdateShape shape = UpdateShape::of(scanned.text);
    if ((shape.kind != UpdateShape::Update && shape.kind != UpdateShape::Delete) || asRead.isEmpty())
        throw DbError(QStringLiteral("Row check: the statement is no update or delete of one condition"), {}, {},
                      programCommentOf(sql));
    const Params bound = scanned.names.isEmpty() ? params : ParamScanner::bind(scanned.names, params, sql);
    QVarLengthArray<QVariant, 16> v;
    QVarLengthArray<DataType, 16> t;
    for (const Param& p : bound) {
        v.append(p.value());
        t.append(p.dataType());
    }
    QByteArray check;
    for (const RowAsRead::Column& c : asRead.columns()) {
        v.append(c.value.null ? QVariant() : QVariant(c.value.text));
        t.append(DataType::String);
        check += (check.isEmpty() ? "" : " AND ") + shape.qualifier + '.' + c.name + " IS NOT DISTINCT FROM $" +
                 QByteArray::number(v.size());
    }
    Result r = execValues(shape.rewrite(scanned.text, check, {}), v.data(), t.data(), int(v.size()), sql);
    if (r.affected() == 0)
        throw RowConflict(QStringLiteral("The statement changed no row"), programCommentOf(sql),
                          shape.record(scanned.text, [&v](int n) { return n >= 1 && n <= v.size() ? v[n - 1] : QVariant(); }));
    return r;
}

Result Session::execPositional(const QByteArray& text, const Params& values, const QString& sql, PlanMode plan)
{
    QVarLengthArray<QVariant, 16> v;
    QVarLengthArray<DataType, 16> t;
    for (const Param& p : values) {
        v.append(p.value());
        t.append(p.dataType());
    }
    return execValues(text, v.data(), t.data(), int(v.size()), sql, plan);
}

Result Session::execValues(const QByteArray& text, const QVariant* values, const DataType* types, int n,
                           const QString& sql, PlanMode plan)
{
    checkAttached();
    // The values' texts go into one buffer the session keeps, and the key
    // into another: no allocation per value or per run once they have grown.
    QVarLengthArray<PgValue::WireRef, 16> wires(n);
    QVarLengthArray<const char*, 16> ptrs(n);
    QVarLengthArray<int, 16> lengths(n), formats(n);
    QVarLengthArray<Oid, 16> oids(n);
    bool typed = false;
    if (m_wire.capacity() > (1 << 20)) // a long text once is not kept for every run
        m_wire = QByteArray();
    m_wire.resize(0);
    for (int i = 0; i < n; ++i) {
        const PgValue::WireRef& w = wires[i] = PgValue::encodeInto(values[i], types[i], m_wire);
        lengths[i] = w.length;
        formats[i] = w.binary ? 1 : 0;
        // Only a blob is typed: binary data needs its type; the rest is left
        // for the server to infer.
        oids[i] = w.binary ? PgValue::ByteaOid : 0;
        typed = typed || w.binary;
    }
    for (int i = 0; i < n; ++i) // the buffer has stopped moving
        ptrs[i] = wires[i].null ? nullptr : wires[i].direct ? wires[i].direct : m_wire.constData() + wires[i].offset;
    ++m_statements;
    const unsigned int* declared = typed ? oids.data() : nullptr;
    // A text in the cache was judged when it came: it runs by its name, with
    // no scan of the text again. Any other is judged now.
    QByteArray key;
    PGresult* cached = nullptr;
    if (m_preparing && plan != PlanMode::Custom) {
        keyOf(m_key, text, n, declared, plan);
        cached = runCached(m_key, text, n, declared, ptrs.data(), lengths.data(), formats.data(), plan);
        if (!cached)
            key = m_key;
    }
    StatementCache::Kind kind = StatementCache::Kind::Cacheable;
    Result r(cached);
    if (!cached) {
        const auto known = m_kinds.constFind(text);
        if (known != m_kinds.constEnd()) {
            kind = StatementCache::Kind(*known);
        } else {
            kind = StatementCache::kindOf(text);
            if (m_kinds.size() >= 1024)
                m_kinds.clear();
            m_kinds.insert(text, int(kind));
        }
        // Planned for the values: asked so, or a text whose best plan depends on them.
        const bool prepared = plan == PlanMode::Generic
                                  ? kind == StatementCache::Kind::Cacheable || kind == StatementCache::Kind::ByValue
                                  : plan == PlanMode::Chosen && kind == StatementCache::Kind::Cacheable;
        r = Result(m_preparing && prepared
                       ? runPrepared(key, text, n, declared, ptrs.data(), lengths.data(), formats.data(), plan)
                       : runUnnamed(text, n, declared, ptrs.data(), lengths.data(), formats.data()));
    }
    if (!succeeded(r.get()))
        fail(r.get(), sql);
    if (kind == StatementCache::Kind::Schema)
        forgetStatements(true); // a changed table may change a prepared statement's result
    else if (kind == StatementCache::Kind::Forgets)
        forgetStatements(false); // the server already dropped them
    return r;
}

void Session::keyOf(QByteArray& key, const QByteArray& text, int n, const unsigned int* types, PlanMode plan)
{
    key.resize(0);
    key.reserve(text.size() + 8 + n);
    key += text;
    key += '\0';
    // A generic plan asked for is a statement of its own: the text judged to
    // plan by value is prepared only for it.
    key += plan == PlanMode::Generic ? 'g' : 'c';
    char count[12];
    key.append(count, std::to_chars(count, count + sizeof count, n).ptr - count);
    if (types) // a blob's parameter is declared, so the plan differs
        for (int i = 0; i < n; ++i)
            key += types[i] ? 'b' : '.';
}

PGresult* Session::runUnnamed(const QByteArray& text, int n, const unsigned int* types, const char* const* values,
                              const int* lengths, const int* formats)
{
    return PQexecParams(m_conn, text.constData(), n, types, values, lengths, formats, 0);
}

// A prepared statement fails at its execution exactly where the unnamed one
// would: parsing errors come from PQprepare with the same words and state, and
// leave no entry behind.
PGresult* Session::runPrepared(const QByteArray& key, const QByteArray& text, int n, const unsigned int* types,
                               const char* const* values, const int* lengths, const int* formats, PlanMode plan)
{
    const bool idle = PQtransactionStatus(m_conn) == PQTRANS_IDLE;
    if (idle && !m_stale.isEmpty())
        deallocateStale();
    if (m_cache->full()) {
        // DEALLOCATE inside the caller's transaction could only add a way
        // to fail; until it ends new texts run unnamed, as before.
        if (!idle)
            return runUnnamed(text, n, types, values, lengths, formats);
        m_stale.append(m_cache->takeOldest());
        deallocateStale();
    }
    return prepareAndRun(key, text, n, types, values, lengths, formats, plan);
}

// A prepared statement fails at its execution exactly where the unnamed one
// would: parsing errors come from PQprepare with the same words and state, and
// leave no entry behind. Null when the text is not in the cache.
PGresult* Session::runCached(const QByteArray& key, const QByteArray& text, int n, const unsigned int* types,
                             const char* const* values, const int* lengths, const int* formats, PlanMode plan)
{
    const QByteArray name = m_cache->find(key);
    if (name.isEmpty())
        return nullptr;
    const bool idle = PQtransactionStatus(m_conn) == PQTRANS_IDLE;
    if (idle && !m_stale.isEmpty())
        deallocateStale();
    PGresult* r = runNamed(name, n, values, lengths, formats, plan);
    // A table changed under the plan ("cached plan must not change result
    // type"), or the server lost the statement: prepare again, once. Inside
    // a transaction the failure has aborted it, as any failed statement does.
    const char* state = succeeded(r) ? nullptr : PQresultErrorField(r, PG_DIAG_SQLSTATE);
    if (!state)
        return r;
    if (std::strcmp(state, "26000") == 0) {
        m_cache->clear();
    } else if (std::strcmp(state, "0A000") == 0) {
        m_stale.append(m_cache->remove(key));
    } else {
        return r;
    }
    if (!idle)
        return r;
    PQclear(r);
    deallocateStale();
    return prepareAndRun(key, text, n, types, values, lengths, formats, plan);
}

PGresult* Session::prepareAndRun(const QByteArray& key, const QByteArray& text, int n, const unsigned int* types,
                                 const char* const* values, const int* lengths, const int* formats, PlanMode plan)
{
    const QByteArray name = m_cache->add(key);
    PGresult* p = PQprepare(m_conn, name.constData(), text.constData(), n, types);
    if (!succeeded(p)) {
        m_cache->remove(key);
        return p;
    }
    PQclear(p);
    return runNamed(name, n, values, lengths, formats, plan);
}

// The server reads its plan setting when it binds the values, so the generic
// plan is asked for around that one run and the connection's own setting
// comes back after it. In a failed transaction the run fails anyway, and the rollback
// takes back a setting made inside a transaction.
PGresult* Session::runNamed(const QByteArray& name, int n, const char* const* values, const int* lengths,
                            const int* formats, PlanMode plan)
{
    const bool generic = plan == PlanMode::Generic && PQtransactionStatus(m_conn) != PQTRANS_INERROR;
    if (generic)
        PQclear(PQexec(m_conn, "SET plan_cache_mode = force_generic_plan"));
    PGresult* r = PQexecPrepared(m_conn, name.constData(), n, values, lengths, formats, 0);
    if (generic)
        PQclear(PQexec(m_conn, "RESET plan_cache_mode"));
    return r;
}

void Session::forgetStatements(bool deallocate)
{
    const QByteArrayList names = m_cache->clear();
    if (!deallocate || !m_conn) {
        m_stale.clear();
        return;
    }
    m_stale += names;
    if (PQtransactionStatus(m_conn) == PQTRANS_IDLE)
        deallocateStale();
}

// Only with no transaction open: a DEALLOCATE that failed there would abort
// the caller's work. Outside one, a failure (a name the server already lost)
// changes nothing.
void Session::deallocateStale()
{
    for (const QByteArray& name : std::as_const(m_stale))
        PQclear(PQexec(m_conn, ("DEALLOCATE " + name).constData()));
    m_stale.clear();
}

void Session::setPreparing(bool on)
{
    if (!on)
        forgetStatements(m_conn != nullptr);
    m_preparing = on;
}

void Session::setStatementCacheSize(int size)
{
    m_stale += m_cache->setCapacity(size);
    if (m_conn && PQtransactionStatus(m_conn) == PQTRANS_IDLE)
        deallocateStale();
}

int Session::statementCacheSize() const { return m_cache->capacity(); }
int Session::preparedStatements() const { return m_cache->size(); }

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
