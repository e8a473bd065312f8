/*
 * Gives tests their databases, connections and SQL helpers, with settings taken from the
 * environment. A TestDatabase is a copy of a template, dropped when the object ends; DbTest shares
 * one per suite and opens a fresh connection and default session for each test. demoDatabase
 * builds a loaded template once under a name derived from its contents, and further copies are
 * made from it. A failed connection or statement is thrown as std::runtime_error, except where a
 * destructor or an error path must stay quiet.
 */
#include "support/TestDatabase.h"

#include "support/Golden.h"

#include "host/LoadPlan.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace korva::test {

// A variable set to the empty string counts as missing.
QString env(const char* name)
{
    const QByteArray v = qgetenv(name);
    if (v.isEmpty())
        throw std::runtime_error(std::string("test setting missing (run through scripts/test): ") + name);
    return QString::fromUtf8(v);
}

QString testHost() { return env("KORVA_TEST_PGHOST"); }
QString testUser() { return env("KORVA_TEST_USER"); }
QString testPassword() { return env("KORVA_TEST_PASSWORD"); }
QString testUser2() { return env("KORVA_TEST_USER2"); }
QString testPassword2() { return env("KORVA_TEST_PASSWORD2"); }
QString testUser3() { return env("KORVA_TEST_USER3"); }
QString testPassword3() { return env("KORVA_TEST_PASSWORD3"); }

ConnPtr connectAs(const QString& db, const QString& user, const QString& password)
{
    // The byte arrays are named locals because vals only points into them, and they must live
    // until the connection is made.
    const QByteArray host = testHost().toUtf8();
    const QByteArray port = qgetenv("KORVA_PGPORT");
    const QByteArray dbname = db.toUtf8();
    const QByteArray u = user.toUtf8();
    const QByteArray p = password.toUtf8();
    // Keys and values pair by position and end together in nullptr. The passfile /dev/null keeps a
    // personal password file from filling in when the given password is empty.
    const char* keys[] = {"host", "port", "dbname", "user", "password", "passfile", "connect_timeout", nullptr};
    // A loaded machine (a run on two cores, its memory short) may take the
    // server longer than the module's own ten seconds to answer a login.
    const char* vals[] = {host.constData(), port.isEmpty() ? "5433" : port.constData(), dbname.constData(),
                          u.constData(), p.constData(), "/dev/null", "60", nullptr};
    ConnPtr c(PQconnectdbParams(keys, vals, 0));
    if (PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("connection failed: ") + PQerrorMessage(c.get()));
    return c;
}

// Gives libpq no password directly, only the file. The folder must stay in place as long as other
// connections are to be opened with the same file, since libpq reads it at each login.
ConnPtr connectWithPassFile(const QString& db, const QString& folder)
{
    const QString arquivo = QDir(folder).filePath(QStringLiteral("pgpass"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the password file");
    // The three stars match any host, port and database, so the one line serves every connection
    // of this user.
    f.write(QStringLiteral("*:*:*:%1:%2\n").arg(testUser(), testPassword()).toUtf8());
    f.close();
    // On Unix libpq ignores a password file that group or others can access, so the mode must be
    // narrowed before connecting.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray host = testHost().toUtf8(), port = qgetenv("KORVA_PGPORT"), dbname = db.toUtf8(),
                     u = testUser().toUtf8(), passfile = QFile::encodeName(arquivo);
    const char* keys[] = {"host", "port", "dbname", "user", "passfile", nullptr};
    const char* vals[] = {host.constData(), port.isEmpty() ? "5433" : port.constData(), dbname.constData(),
                          u.constData(), passfile.constData(), nullptr};
    ConnPtr c(PQconnectdbParams(keys, vals, 0));
    if (PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("connection failed: ") + PQerrorMessage(c.get()));
    return c;
}

// Accepts statements with or without rows. The text may hold several statements, which the server
// runs as one transaction unless they control it themselves. Status and message are copied before
// PQclear frees them.
static void run(PGconn* c, const QString& sql)
{
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    const std::string err = PQresultErrorMessage(r);
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error("SQL failed: " + err + " in " + sql.toStdString());
}

TestDatabase::TestDatabase() : TestDatabase(env("KORVA_TEST_TEMPLATE")) {}

TestDatabase::TestDatabase(const QString& templateName)
{
    static std::atomic<int> counter{0};
    // The process id separates programs running at once and the counter separates copies within
    // one: process 4321 makes t_4321_0, then t_4321_1.
    m_name = QStringLiteral("t_%1_%2").arg(getpid()).arg(counter++);
    // Connected to postgres and not to the template, because CREATE DATABASE refuses a template
    // that has other sessions.
    ConnPtr admin = connectAs(QStringLiteral("postgres"), env("KORVA_TEST_OWNER"), env("KORVA_TEST_OWNER_PASSWORD"));
    // A file copy of the small template is about half the time of the default
    // block-by-block copy through the WAL, once for every suite of the run.
    run(admin.get(), QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(m_name, templateName));
}

TestDatabase::~TestDatabase()
{
    // An exception leaving a destructor would end the program, so a failed drop is swallowed.
    try {
        ConnPtr admin =
            connectAs(QStringLiteral("postgres"), env("KORVA_TEST_OWNER"), env("KORVA_TEST_OWNER_PASSWORD"));
        // FORCE ends sessions still open on the copy, and IF EXISTS lets the drop pass when
        // demoDatabase has renamed it.
        run(admin.get(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (...) {
    }
}

ConnPtr TestDatabase::connectOwner() const
{
    return connectAs(m_name, env("KORVA_TEST_OWNER"), env("KORVA_TEST_OWNER_PASSWORD"));
}

static QByteArray port()
{
    const QByteArray p = qgetenv("KORVA_PGPORT");
    return p.isEmpty() ? QByteArrayLiteral("5433") : p;
}

// Registers a second database as the master of the local one by calling configura_master there as
// the owner. The values array must keep the order $1 to $5: host, port, database, user, password.
MasterTeste::MasterTeste(const TestDatabase& local)
{
    const QByteArray host = testHost().toUtf8(), porta = port(), banco = m_banco.name().toUtf8(),
                     usuario = testUser2().toUtf8(), senha = testPassword2().toUtf8();
    const char* valores[] = {host.constData(), porta.constData(), banco.constData(), usuario.constData(),
                             senha.constData()};
    ConnPtr c = local.connectOwner();
    PGresult* r = PQexecParams(c.get(), "SELECT korva.configura_master($1, $2, $3, $4, $5)", 5, nullptr, valores,
                               nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string erro = PQresultErrorMessage(r);
    PQclear(r);
    if (!ok)
        throw std::runtime_error("the master could not be configured: " + erro);
}

QByteArray MasterTeste::ini() const
{
    // With host h, port 5433 and database t_4321_1 the setting reads master=h:5433/t_4321_1.
    return "[replicacao]\nmaster=" + testHost().toUtf8() + ':' + port() + '/' + m_banco.name().toUtf8() + '\n';
}

void MasterTeste::ownerExec(const QString& sql) const
{
    ConnPtr c = m_banco.connectOwner();
    run(c.get(), sql);
}

// No row and an SQL null both give a null QString; a failed statement throws.
QString MasterTeste::scalar(const QString& sql) const
{
    ConnPtr c = m_banco.connectOwner();
    PGresult* r = PQexec(c.get(), sql.toUtf8().constData());
    QString out;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        out = QString::fromUtf8(PQgetvalue(r, 0, 0));
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string err = PQresultErrorMessage(r);
    PQclear(r);
    if (!ok)
        throw std::runtime_error("SQL failed on the master: " + err);
    return out;
}

namespace {

// Each demo file of db/plan, in its order, as the owner on its own connection, the server's clock
// at relogio, as scripts/run loads them.
void loadDemoFiles(const std::function<ConnPtr()>& owner, const QString& relogio)
{
    // The false makes the setting last for the session rather than the transaction. Each file has
    // a new connection, so the setting is sent again ahead of every file.
    const QString acerta = QStringLiteral("SELECT set_config('korva.data_servidor', '%1', false);\n").arg(relogio);
    for (const QString& nome : host::loadPlanFiles(sourceDir() + QStringLiteral("/db"), u"demo")) {
        QFile f(nome);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the demo file " + nome.toStdString());
        // Closed at the end of each turn, so session settings made by one file do not reach the
        // next and no session is left on the database afterwards.
        ConnPtr c = owner();
        run(c.get(), acerta + QString::fromUtf8(f.readAll()));
    }
}

} // namespace

// Unlike the scalar methods it does not test for an SQL null, which comes back as an empty string.
QString firstValue(PGconn* c, const QString& sql)
{
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string err = PQresultErrorMessage(r);
    const QString out = ok && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    if (!ok)
        throw std::runtime_error("SQL failed: " + err + " in " + sql.toStdString());
    return out;
}

namespace {

// A test on the real day's demo lasts seconds; one begun just before midnight
// would find the day before's rows under the new day's filters. Within a
// minute of the server's or the program's midnight this waits for it to pass.
void esperaPassarMeiaNoite(PGconn* admin)
{
    constexpr double margem = 60.0;
    // Seconds left until midnight by the server's clock; the program's own is measured next, as
    // the two may differ in time or zone.
    const double servidor = firstValue(admin, QStringLiteral("SELECT extract(epoch FROM date_trunc('day', "
                                                             "clock_timestamp()) + interval '1 day' - "
                                                             "clock_timestamp())"))
                                .toDouble();
    const QDateTime agora = QDateTime::currentDateTime();
    const double local = agora.msecsTo(QDateTime(agora.date().addDays(1), QTime(0, 0))) / 1000.0;
    // The nearer midnight decides. At 23:59:30 on one clock, 30 seconds remain and the sleep lasts
    // 31, the extra second making sure the day has changed; at noon there is no sleep.
    const double falta = std::min(servidor, local);
    if (falta < margem)
        QThread::msleep(static_cast<unsigned long>((falta + 1.0) * 1000.0));
}

} // namespace

// Returns the name of a loaded database meant as a template: callers copy it through TestDatabase
// and do not work in it. An empty relogio means the real day.
QString demoDatabase(const QString& relogio)
{
    ConnPtr admin = connectAs(QStringLiteral("postgres"), env("KORVA_TEST_OWNER"), env("KORVA_TEST_OWNER_PASSWORD"));
    // Must come before the hash, so that the date hashed below is also the day on which the files
    // are loaded.
    if (relogio.isEmpty())
        esperaPassarMeiaNoite(admin.get());
    // Named by what makes its rows: the template, the files, the clock, and
    // for the real day the server's date (a run past midnight makes another).
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(env("KORVA_TEST_TEMPLATE").toUtf8());
    hash.addData(relogio.toUtf8());
    if (relogio.isEmpty())
        hash.addData(firstValue(admin.get(), QStringLiteral("SELECT current_date::text")).toUtf8());
    const QString pastaDb = sourceDir() + QStringLiteral("/db");
    for (const QString& nome : host::loadPlanFiles(pastaDb, u"demo")) {
        QFile f(nome);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the demo file " + nome.toStdString());
        // The path is taken relative to the db folder, so the same files in another place give the
        // same name, while a renamed or changed file gives a new one.
        hash.addData(nome.mid(pastaDb.size()).toUtf8());
        hash.addData(f.readAll());
    }
    // Twenty hex digits after "demo_" make 25 characters, well within PostgreSQL's limit of 63
    // bytes for a name.
    const QString nome = QStringLiteral("demo_") + QString::fromLatin1(hash.result().toHex().left(20));
    // Programs of the run asking at once: one makes it, the others wait for it.
    const QString chave = QStringLiteral("hashtext('%1')").arg(nome);
    // The lock belongs to this session and is also released if the connection ends. Two names with
    // the same hashtext would only wait for each other.
    run(admin.get(), QStringLiteral("SELECT pg_advisory_lock(%1)").arg(chave));
    try {
        // Asked only under the lock, so a program that waited sees the database its predecessor
        // finished.
        if (firstValue(admin.get(), QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = '%1'").arg(nome))
            == QStringLiteral("0")) {
            TestDatabase feita;
            // The rename that follows needs a database without sessions, which holds because each
            // owner connection closes with its file.
            loadDemoFiles([&] { return feita.connectOwner(); }, relogio);
            // Kept under its name only once whole; the copy's own object
            // then drops nothing (the name it would drop is gone).
            run(admin.get(), QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(feita.name(), nome));
        }
    } catch (...) {
        // By now feita's destructor has dropped an unfinished copy, still under the lock. The
        // unlock bypasses run() so that a second error cannot replace the one being passed on.
        PQclear(PQexec(admin.get(), QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(chave).toUtf8().constData()));
        throw;
    }
    run(admin.get(), QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(chave));
    return nome;
}

// One database for the whole suite: rows a test commits are still there for the tests after it.
std::unique_ptr<TestDatabase> DbTest::s_db;
// Counts the tests between SetUp and TearDown; loadDemo uses it to tell whether a test is
// connected to s_db.
int DbTest::s_openTests = 0;

void DbTest::SetUpTestSuite() { s_db = std::make_unique<TestDatabase>(); }

void DbTest::TearDownTestSuite() { s_db.reset(); }

void DbTest::SetUp()
{
    m_conn = s_db->connect();
    m_session = std::make_unique<db::Session>();
    m_session->attach(m_conn.get());
    db::Session::setDefaultSession(m_session.get());
    // Counted last, once nothing more can throw. GoogleTest calls TearDown even after a failed
    // SetUp, and m_counted then keeps the number from going below its true value.
    ++s_openTests;
    m_counted = true;
}

void DbTest::TearDown()
{
    if (m_counted)
        --s_openTests;
    m_counted = false;
    // Taken down in reverse order: the default pointer first, then the session, then the
    // connection the session uses.
    db::Session::setDefaultSession(nullptr);
    m_session.reset();
    m_conn.reset();
}

// Moves a running test onto a copy of the demo database. The session object stays the same, so the
// default session and references to it remain valid. The suite's later tests also run on the new
// copy.
void DbTest::reopenOnDemo(const QString& relogio)
{
    // Done first, so that a failure here leaves the test on its old connection.
    const QString demo = demoDatabase(relogio);
    m_session->detach();
    // Closed before s_db is replaced, because dropping the old database would cut the connection.
    m_conn.reset();
    s_db = std::make_unique<TestDatabase>(demo);
    m_conn = s_db->connect();
    m_session->attach(m_conn.get());
}

// Works on a separate connection, so it does not see what the test's own connection has yet to
// commit, and its work is committed at once.
void DbTest::ownerExec(const QString& sql)
{
    ConnPtr c = s_db->connectOwner();
    run(c.get(), sql);
}

void DbTest::loadDemo(const QString& relogio)
{
    // Before any test is open, as in a suite's set-up, the database can simply be exchanged for a
    // ready copy. During a test m_conn is connected to it, so the files are loaded into it in
    // place.
    if (s_openTests == 0) {
        s_db = std::make_unique<TestDatabase>(demoDatabase(relogio));
        return;
    }
    loadDemoFiles([] { return s_db->connectOwner(); }, relogio);
}

void DbTest::exec(const QString& sql) { runAsData(m_conn.get(), sql); }

namespace {
// Looks for whole words anywhere in the text, in either case. A DO block with BEGIN matches too
// and runs under the connection's current role; current_role does not, since the underscore joins
// it into one word.
bool controlsTransaction(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral(R"(\b(BEGIN|COMMIT|ROLLBACK|START\s+TRANSACTION|SAVEPOINT|RELEASE|ROLE)\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}
} // namespace

// Runs the statement under the data-loading role and then returns to the login role. Transaction
// statements go unwrapped: a ROLLBACK after an error must be sent alone, because the server would
// refuse SET ROLE in the failed transaction.
void runAsData(PGconn* c, const QString& sql)
{
    if (controlsTransaction(sql)) {
        run(c, sql);
        return;
    }
    run(c, QStringLiteral("SET ROLE korva_carga_teste"));
    try {
        run(c, sql);
    } catch (...) {
        // Sent without a check, so the statement's own error is the one that reaches the caller.
        // In a failed transaction the server refuses it, and the rollback then undoes a SET ROLE
        // made inside that transaction.
        PQclear(PQexec(c, "RESET ROLE"));
        throw;
    }
    run(c, QStringLiteral("RESET ROLE"));
}

// The same change of role around any work on a session. The work must leave the session able to
// run RESET ROLE, so it should not end in a failed transaction without throwing.
void asData(db::Session& s, const std::function<void()>& work)
{
    s.exec(QStringLiteral("SET ROLE korva_carga_teste"));
    try {
        work();
    } catch (...) {
        // A failed transaction accepts nothing but its end, and another error here would hide the
        // first.
        if (!s.transactionAborted())
            s.exec(QStringLiteral("RESET ROLE"));
        throw;
    }
    s.exec(QStringLiteral("RESET ROLE"));
}

QDate DbTest::diaDemo()
{
    // With no row the text is empty, which gives an invalid date and the error below.
    const QDate dia = QDate::fromString(scalar(QStringLiteral("SELECT dia::text FROM korva.demo_carga")), Qt::ISODate);
    if (!dia.isValid())
        throw std::runtime_error("the test's database holds no demo");
    return dia;
}

// Runs on the test's own connection, so it sees rows the test has not committed. No row and an SQL
// null both give a null QString.
QString DbTest::scalar(const QString& sql)
{
    PGresult* r = PQexec(m_conn.get(), sql.toUtf8().constData());
    QString out;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        out = QString::fromUtf8(PQgetvalue(r, 0, 0));
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string err = PQresultErrorMessage(r);
    PQclear(r);
    if (!ok)
        throw std::runtime_error("SQL failed: " + err);
    return out;
}

} // namespace korva::test
