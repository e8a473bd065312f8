#pragma once

#include "db/Params.h"

#include <QByteArrayList>
#include <QList>
#include <QPair>
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <QVariantList>
#include <functional>
#include <memory>

struct pg_conn;
typedef struct pg_conn PGconn;
struct pg_result;
typedef struct pg_result PGresult;

namespace korva::db {

class RowAsRead;
class StatementCache;

// How the server plans a statement. Chosen leaves it to the statement cache:
// a text whose best plan depends on its values (StatementCache::plansByValue)
// runs unnamed, planned for each run's values, any other is prepared and left
// to the server (values folded into a plan of their own until one plan for
// all looks cheaper, which at another size of the tables it may not be).
// Custom plans every run for its values (runs unnamed). Generic asks for the
// one plan for every value at once: for a statement whose planning costs more
// than its run and whose plan does not depend on the values. Only a text with
// nothing that fails when computed ahead (a "1/0" in a CASE branch its values
// would leave out) may ask for it.
enum class PlanMode { Chosen, Custom, Generic };

// Said when attaching finds the backend changing between statements.
extern const QString kPoolerPorTransacao;

// Owns a PGresult and clears it.
class Result {
public:
    Result() = default;
    explicit Result(PGresult* r) : m_res(r) {}
    Result(Result&& o) noexcept : m_res(o.m_res) { o.m_res = nullptr; }
    Result& operator=(Result&& o) noexcept;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    ~Result();

    PGresult* get() const { return m_res; }
    int rows() const;
    int columns() const;
    bool isNull(int row, int col) const;
    QString text(int row, int col) const;
    // Rows affected by a command.
    int affected() const;
    // Type OID of a column.
    unsigned int columnType(int col) const;
    QString columnName(int col) const;

private:
    PGresult* m_res = nullptr;
};

// The module's database object over a borrowed libpq connection (not owned).
// Outside an explicit transaction each statement commits by itself.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Attaching sets "search_path = oracle, pg_catalog, public" and
    // "datestyle = 'ISO, DMY'" and keeps (or makes) the connection's session id.
    // A connection whose backend changes between statements (a pooler in
    // transaction or statement mode) is refused with kPoolerPorTransacao and
    // left unattached.
    // A statement that finds the connection broken resets it (PQreset), sets
    // again what attaching set, the same session id and every setting of
    // setSetting, and raises ConnectionLost: the next statement works.
    void attach(PGconn* conn);
    void detach();
    bool attached() const;
    PGconn* handle() const;
    // The per-connection id (setting korva.sessao) that per-session rows carry.
    QString sessionId() const;
    // Clears this session's stale rows of the per-session tables, except the
    // hand-over rows.
    void clearSessionRows();
    // A setting of the server session (set_config, not local), kept so that a
    // reconnect sets it again.
    void setSetting(const QString& name, const QString& value);

    void startTransaction();
    // Opens a transaction and runs a first plain statement (no parameters) in
    // the same round trip; inside an open transaction only the statement runs.
    void startTransactionWith(const QByteArray& statement);
    void commit();
    void rollback();
    // True while a transaction is open, aborted or not (from the server's state).
    bool inTransaction() const;
    // True when the open transaction failed and only accepts a rollback.
    bool transactionAborted() const;

    // Runs a statement with named parameters (":name", bound by name without
    // regard to case), untyped. A text without ":name" marks takes params in
    // order as $1, $2 ... A parameter the text uses and params lacks, or one
    // never set, is an error naming it.
    Result exec(const QString& sql, const Params& params = {});
    // The same for an UPDATE or DELETE of a row a screen read and showed: it
    // writes only where each column of asRead still holds what the screen
    // read (compared in the statement's own condition, so the row is locked
    // and checked at once); a statement that then reaches no row throws
    // RowConflict naming the record, and writes nothing.
    Result exec(const QString& sql, const Params& params, const RowAsRead& asRead);
    // Runs a text already in the server's form ($1, $2 ..., UTF-8) with the
    // values of params in order; sql is the original text, for errors.
    Result execPositional(const QByteArray& text, const Params& values, const QString& sql,
                          PlanMode plan = PlanMode::Chosen);
    // The same with bare values and their declared types (the dataset's
    // update path, which runs once per changed row).
    Result execValues(const QByteArray& text, const QVariant* values, const DataType* types, int count,
                      const QString& sql, PlanMode plan = PlanMode::Chosen);
    // Runs "SELECT routine(args...)" and answers the first column of the first row.
    QVariant call(const QString& routine, const QVariantList& args = {});
    // nextval('sequence') as a float, like the original's NUMBER.
    double nextval(const QString& sequence);

    // Runs work under a savepoint when a transaction is open (plainly when
    // none is), so that a failure the caller swallows leaves the transaction
    // usable: on failure it rolls back to the savepoint and rethrows.
    void savepointCall(const std::function<void()>& work);

    // Runs work in a transaction (the open one, or one started here) and
    // commits it; on failure rolls back and rethrows, so nothing half-done stays.
    void transact(const std::function<void()>& work);

    // Statements this session has sent to the server since it was made
    // (benchmarks read it to bound a routine's round trips). Preparing one
    // is not counted: its executions are.
    quint64 statementsSent() const { return m_statements; }

    // Each cacheable text (StatementCache::kindOf) is prepared once and then
    // run by name; on by default. Turning it off forgets the statements
    // prepared so far (benchmarks compare both ways in one run).
    void setPreparing(bool on);
    bool preparing() const { return m_preparing; }
    // How many prepared statements the session keeps at most (least recently
    // used out); statements over a smaller size go when no transaction is open.
    void setStatementCacheSize(int size);
    int statementCacheSize() const;
    // Prepared statements the session keeps now.
    int preparedStatements() const;

    // The module's session ("Data_Base"); queries without a session use it.
    static Session* defaultSession();
    static void setDefaultSession(Session* s);

private:
    void checkAttached() const;
    void refuseBackendChange(const QByteArray& backend);
    QByteArray backendPid();
    // The settings every connection of the session carries (attach, reconnect).
    void applySettings();
    // A failed statement's error: ConnectionLost after a reset when the
    // connection broke, else the server's error.
    [[noreturn]] void fail(const PGresult* r, const QString& sql);
    bool reconnect();
    void run(const QByteArray& command);
    PGresult* runUnnamed(const QByteArray& text, int n, const unsigned int* types, const char* const* values,
                         const int* lengths, const int* formats);
    static void keyOf(QByteArray& key, const QByteArray& text, int n, const unsigned int* types, PlanMode plan);
    PGresult* runCached(const QByteArray& key, const QByteArray& text, int n, const unsigned int* types,
                        const char* const* values, const int* lengths, const int* formats, PlanMode plan);
    PGresult* runPrepared(const QByteArray& key, const QByteArray& text, int n, const unsigned int* types,
                          const char* const* values, const int* lengths, const int* formats, PlanMode plan);
    PGresult* prepareAndRun(const QByteArray& key, const QByteArray& text, int n, const unsigned int* types,
                            const char* const* values, const int* lengths, const int* formats, PlanMode plan);
    PGresult* runNamed(const QByteArray& name, int n, const char* const* values, const int* lengths,
                       const int* formats, PlanMode plan);
    // Forgets every prepared statement; deallocate sends DEALLOCATE for them
    // (when no transaction is open, else later).
    void forgetStatements(bool deallocate);
    void deallocateStale();

    PGconn* m_conn = nullptr;
    std::unique_ptr<StatementCache> m_cache;
    QByteArrayList m_stale; // prepared names still to deallocate
    bool m_preparing = true;
    int m_savepoints = 0;
    quint64 m_statements = 0;
    // How each text sent unprepared was judged (StatementCache::Kind): a
    // screen sends the same few texts again on every open.
    QHash<QByteArray, int> m_kinds;
    // Reused by execValues: the values' texts and the statement's key.
    QByteArray m_wire, m_key;
    QString m_sessionId;
    QList<QPair<QString, QString>> m_settings;
};

} // namespace korva::db
