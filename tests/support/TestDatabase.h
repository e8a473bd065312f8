#pragma once

#include "db/Session.h"
#include "support/QtPrinters.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <functional>
#include <memory>

namespace korva::test {

struct ConnCloser {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using ConnPtr = std::unique_ptr<PGconn, ConnCloser>;

// Values scripts/test hands to the tests (test cluster, roles, passwords).
QString env(const char* name);
QString testHost();
QString testUser();
QString testPassword();
QString testUser2();
QString testPassword2();
// A plain module user: no fixed clock, no data role, no company rows.
QString testUser3();
QString testPassword3();

// Opens a connection with exactly these credentials; throws on failure.
ConnPtr connectAs(const QString& db, const QString& user, const QString& password);

// A connection as the ordinary test role whose password comes from a password
// file written into folder, as the host's connection gets it (so a second
// connection the module opens from its parameters finds it too); throws on failure.
ConnPtr connectWithPassFile(const QString& db, const QString& folder);

// Test data is written as the test-only role korva_carga_teste, which may
// write every table; the module's own statements keep the login's rights
// (korva_user's). runAsData runs SQL so (plainly when it controls the
// transaction or the role); asData runs work on the session so.
void runAsData(PGconn* c, const QString& sql);
// First column of the first row as text (empty when no row); throws on failure.
QString firstValue(PGconn* c, const QString& sql);
void asData(db::Session& s, const std::function<void()>& work);

// A fresh copy of the template database, dropped when this object ends.
class TestDatabase {
public:
    TestDatabase();
    // A copy of another database of the run (a template made once and
    // copied for each test is much cheaper than loading it again).
    explicit TestDatabase(const QString& templateName);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QString name() const { return m_name; }
    // A connection as the ordinary test role (or the second one).
    ConnPtr connect() const { return connectAs(m_name, testUser(), testPassword()); }
    ConnPtr connect2() const { return connectAs(m_name, testUser2(), testPassword2()); }
    ConnPtr connect3() const { return connectAs(m_name, testUser3(), testPassword3()); }
    // A connection as the schema owner, for fixtures that need DDL.
    ConnPtr connectOwner() const;

private:
    QString m_name;
};

// A second database of the run as the master of a test database: the
// foreign server "master", its mapping and the foreign tables of
// master_korva_* made by the install step's routine, the master's login being
// the second test role (korva_user's rights there). The settings line that
// names it is ini(); the server stays after the object, pointing nowhere.
class MasterTeste {
public:
    explicit MasterTeste(const TestDatabase& local);
    MasterTeste(const MasterTeste&) = delete;
    MasterTeste& operator=(const MasterTeste&) = delete;

    QString name() const { return m_banco.name(); }
    // replicacao/master for a settings file.
    QByteArray ini() const;
    // SQL on the master as its owner (fixtures); throws on failure.
    void ownerExec(const QString& sql) const;
    // First column of the first row, read on the master as its owner.
    QString scalar(const QString& sql) const;

private:
    TestDatabase m_banco;
};

// The run's database of the demo at the server's clock relogio (empty: the
// real day): a copy of the template with db/plan's demo files loaded as scripts/run loads
// it, made once for every test program of the run that asks for that clock
// (the programs share the cluster) and never connected to afterwards, so that
// suites copy it as they copy the template. For the real day it first waits
// out a midnight less than a minute away (the server's or the program's).
QString demoDatabase(const QString& relogio = {});

// Base of test suites on the database: one database per suite, and per test a
// connection as the ordinary test role attached to a Session, which is also
// the module's default session while the test runs.
class DbTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static TestDatabase& database() { return *s_db; }
    db::Session& session() { return *m_session; }
    PGconn* conn() { return m_conn.get(); }
    // Runs SQL as the owner (DDL for a test's own tables, also from a suite's
    // set-up); throws on failure.
    static void ownerExec(const QString& sql);
    // Loads db/plan's demo files as scripts/run does, each as the owner with the
    // server's clock at relogio (empty: the real day). Before a test's
    // connection is open (a suite's set-up, or a SetUp before DbTest's) the
    // suite's database is replaced by a fresh copy of demoDatabase(relogio),
    // the same rows without loading them again.
    static void loadDemo(const QString& relogio = {});
    // Inside a test: its connection closes, the suite's database is replaced
    // by a fresh copy of demoDatabase(relogio) and the test's session is
    // attached to a new connection to it (what was set on the old one, the
    // server's clock say, is to be set again).
    void reopenOnDemo(const QString& relogio = {});
    // Runs SQL on the test's connection as test data (runAsData); throws on failure.
    void exec(const QString& sql);
    // First column of the first row as text (empty when null or no row).
    QString scalar(const QString& sql);
    // The day the loaded demo's dates and keys stand on, by the server's
    // clock and time zone (a test's own date may be another).
    QDate diaDemo();

private:
    static std::unique_ptr<TestDatabase> s_db;
    // Tests of the suite with their connection open (loadDemo's choice).
    static int s_openTests;
    bool m_counted = false;
    ConnPtr m_conn;
    std::unique_ptr<db::Session> m_session;
};

} // namespace korva::test
