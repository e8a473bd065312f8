/*
 * Runs a db::Session against a live PostgreSQL server and checks what the server reports back: the
 * settings made by attach, the transaction state, savepoints, error fields, lock waits and routine
 * calls. The tests share the table korva.sessao_teste, created once for the suite and emptied
 * before each test, so a test can count on key 1 being free and then insert it twice to provoke an
 * error. Transaction tests compare the session's flags after a call and then read the table to see
 * which rows survived.
 */
#include "db/DbError.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace korva;
using korva::db::DbError;

namespace {

class SessionTest : public test::DbTest {
protected:
    // This static method hides the base one, so the base version has to be called by name, and
    // first, because database() is used right after it.
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        test::ConnPtr c = database().connectOwner();
        // The unnamed primary key gets PostgreSQL's default name, sessao_teste_pkey, which the
        // test of the error texts expects word for word.
        PQclear(PQexec(c.get(), "CREATE TABLE korva.sessao_teste (id numeric PRIMARY KEY, nome varchar(30))"));
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // The table outlives the single test, so rows committed by an earlier one would otherwise
        // clash with the fixed ids used here.
        exec(QStringLiteral("DELETE FROM korva.sessao_teste"));
    }

    int rows() { return scalar(QStringLiteral("SELECT count(*) FROM korva.sessao_teste")).toInt(); }
};

} // namespace

TEST_F(SessionTest, AttachSetsTheDialectAndKeepsTheSessionId)
{
    // pg_catalog has to be listed after oracle: left out of the path, PostgreSQL would search it
    // first. The substr check below shows the difference, since the built-in substr('abc', 0, 2)
    // gives 'a' and not 'ab'.
    EXPECT_EQ(scalar(QStringLiteral("SHOW search_path")), QStringLiteral("oracle, pg_catalog, public"));
    EXPECT_EQ(scalar(QStringLiteral("SHOW datestyle")), QStringLiteral("ISO, DMY"));
    EXPECT_EQ(session().sessionId().size(), 36);
    // current_setting raises an error for a setting that was never made, so this also shows that
    // attach stored the id at the server.
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_setting('korva.sessao')")), session().sessionId());

    // A second attach (the module after the host) keeps the id, so the host's
    // hand-over rows stay this session's; its stale selection rows go.
    exec(QStringLiteral("INSERT INTO korva.korva_session (name, c_value) VALUES ('IDIOMA', 'P')"));
    exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, 1)"));
    // Taken before the second attach, so the comparison is with the id as it was.
    const QString id = session().sessionId();
    db::Session again;
    again.attach(conn());
    EXPECT_EQ(again.sessionId(), id);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva.korva_session")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva.clausula_in")), QStringLiteral("0"));
    // Oracle's functions come first.
    EXPECT_EQ(scalar(QStringLiteral("SELECT substr('abc', 0, 2) FROM dual")), QStringLiteral("ab"));
}

TEST_F(SessionTest, TransactionStateComesFromTheServer)
{
    db::Session& s = session();
    struct Step {
        const char* what;
        std::function<void()> act;
        // An aborted transaction still counts as open until it is rolled back, hence true for both
        // after the failing insert.
        bool inTransaction, aborted;
    };
    // The order matters, as each step starts from the state left by the one before: the failing
    // insert needs key 1 from the insert above it, and the second rollback needs the first to have
    // closed the transaction.
    const Step steps[] = {
        {"start", [&] { s.startTransaction(); }, true, false},
        {"insert", [&] { s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (1, 'a')")); }, true, false},
        {"failing insert",
         [&] { EXPECT_THROW(s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (1, 'b')")), DbError); },
         true, true},
        {"rollback", [&] { s.rollback(); }, false, false},
        {"rollback again (nothing open)", [&] { s.rollback(); }, false, false},
        {"begin sent as SQL", [&] { s.exec(QStringLiteral("BEGIN")); }, true, false},
        {"commit", [&] { s.commit(); }, false, false},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        st.act();
        EXPECT_EQ(s.inTransaction(), st.inTransaction);
        EXPECT_EQ(s.transactionAborted(), st.aborted);
    }
    // Row 1 went with the rollback, and the later BEGIN and commit wrote nothing.
    EXPECT_EQ(rows(), 0);
}

TEST_F(SessionTest, CommitOfAnAbortedTransactionFails)
{
    db::Session& s = session();
    s.startTransaction();
    s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (1, 'a')"));
    // The failing SELECT writes nothing, yet it aborts the transaction and so dooms the insert
    // before it.
    EXPECT_THROW(s.exec(QStringLiteral("SELECT 1/0")), DbError);
    // The server would answer ROLLBACK without an error.
    EXPECT_THROW(s.commit(), DbError);
    // The failed commit also closes the transaction, so the caller has no rollback left to do.
    EXPECT_FALSE(s.inTransaction());
    EXPECT_EQ(rows(), 0);
}

TEST_F(SessionTest, SavepointCallLeavesTheTransactionUsable)
{
    db::Session& s = session();
    s.startTransaction();
    s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (1, 'a')"));
    // Row 2 goes in before the duplicate of 1 fails, so the return to the savepoint must undo it
    // too, while row 1 from before the call stays.
    EXPECT_THROW(s.savepointCall([&] {
        s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (2, 'b')"));
        s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (1, 'dup')"));
    }),
                 DbError);
    EXPECT_TRUE(s.inTransaction());
    EXPECT_FALSE(s.transactionAborted());
    s.savepointCall([&] { s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (3, 'c')")); });
    s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (4, 'd')"));
    s.commit();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(id::text, ',' ORDER BY id) FROM korva.sessao_teste")),
              QStringLiteral("1,3,4"));

    // With no transaction open it runs plainly: a failure opens none.
    EXPECT_THROW(s.savepointCall([&] { s.exec(QStringLiteral("SELECT 1/0")); }), DbError);
    EXPECT_FALSE(s.inTransaction());
}

TEST_F(SessionTest, TransactCommitsAllOrNothing)
{
    db::Session& s = session();
    s.transact([&] {
        EXPECT_TRUE(s.inTransaction());
        s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (1, 'a')"));
    });
    EXPECT_FALSE(s.inTransaction());

    // A failure after some work keeps none of it, also of a work that is no
    // database error.
    EXPECT_THROW(s.transact([&] {
        s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (2, 'b')"));
        s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (1, 'dup')"));
    }),
                 DbError);
    // The exception must reach the caller with its own type, not turned into a DbError, and row 3
    // must still be undone.
    EXPECT_THROW(s.transact([&] {
        s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (3, 'c')"));
        throw std::runtime_error("falhou");
    }),
                 std::runtime_error);
    EXPECT_FALSE(s.inTransaction());

    // Work begun before it (the caller's open transaction) is committed with it.
    s.startTransaction();
    s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (4, 'd')"));
    // This commits the outer transaction as well, so the caller must not count on it still being
    // open afterwards.
    s.transact([&] { s.exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (5, 'e')")); });
    EXPECT_FALSE(s.inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(id::text, ',' ORDER BY id) FROM korva.sessao_teste")),
              QStringLiteral("1,4,5"));
}

TEST_F(SessionTest, ErrorsCarryTheServersWords)
{
    session().exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (1, 'a')"));
    try {
        // The leading comment is sent with the statement and comes back through programComment(),
        // delimiters included, apart from the message.
        session().exec(QStringLiteral("/*PRG# 4405*/ INSERT INTO korva.sessao_teste VALUES (1, 'b')"));
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("duplicate key value violates unique constraint \"sessao_teste_pkey\""));
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
        EXPECT_EQ(e.detail(), QStringLiteral("Key (id)=(1) already exists."));
        EXPECT_EQ(e.programComment(), QStringLiteral("/*PRG# 4405*/"));
        EXPECT_STREQ(e.what(), e.message().toStdString().c_str());
    }
}

// A row held by another workstation's open transaction is waited for a
// bounded time, then refused in the system's words; nothing is written.
TEST_F(SessionTest, ARowHeldElsewhereIsWaitedForThenRefusedInPortuguese)
{
    EXPECT_EQ(scalar(QStringLiteral("SHOW lock_timeout")), QStringLiteral("30s"));
    // Sent with no transaction open, so it is committed at once; otherwise the other connection's
    // UPDATE would not find the row to lock.
    session().exec(QStringLiteral("INSERT INTO korva.sessao_teste VALUES (1, 'a')"));
    const test::ConnPtr outra = database().connect2();
    PQclear(PQexec(outra.get(), "BEGIN"));
    PQclear(PQexec(outra.get(), "UPDATE korva.sessao_teste SET nome = 'outra' WHERE id = 1"));
    // The wait shortened for the test; the session's own setting is the 30 s above.
    session().exec(QStringLiteral("SET lock_timeout = '200ms'"));
    struct Caso {
        const char* caso;
        QString sql;
    };
    // Both cases end in state 55P03, the first after waiting 200 ms, the second at once because of
    // NOWAIT, and both must give the same message.
    const Caso casos[] = {
        {"an update waiting", QStringLiteral("UPDATE korva.sessao_teste SET nome = 'b' WHERE id = 1")},
        {"a lock without waiting", QStringLiteral("SELECT id FROM korva.sessao_teste WHERE id = 1 FOR UPDATE NOWAIT")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            session().exec(c.sql);
            // Unlike FAIL(), this does not leave the test, so the second case still runs and the
            // other connection is still rolled back.
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), DbError::emUso());
            EXPECT_EQ(e.sqlState(), QStringLiteral("55P03"));
            EXPECT_FALSE(e.detail().isEmpty());
        }
    }
    PQclear(PQexec(outra.get(), "ROLLBACK"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT nome FROM korva.sessao_teste WHERE id = 1")), QStringLiteral("a"));
    // A routine's own message of the same state is its own.
    try {
        // Same state as the lock failures but raised by a routine, so the state alone must not
        // decide that the message is replaced.
        session().exec(QStringLiteral("DO $$ BEGIN RAISE EXCEPTION 'Numeração em uso.' USING ERRCODE = '55P03'; END $$"));
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Numeração em uso."));
    }
}

TEST_F(SessionTest, CallAndNextval)
{
    db::Session& s = session();
    EXPECT_EQ(s.call(QStringLiteral("korva.pkg_erro__mensagem_pkg"), {QStringLiteral("Olá")}),
              QVariant(QStringLiteral("Olá")));
    EXPECT_EQ(s.call(QStringLiteral("korva.uid")).typeId(), QMetaType::Double);
    // The session's company is one of the user's.
    ownerExec(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (7, 'Empresa 7') "
                             "ON CONFLICT DO NOTHING"));
    EXPECT_TRUE(s.call(QStringLiteral("korva.pkg_korva__set_empresa"), {7}).isNull());
    // The integer 7 passed in comes back as the double 7.0, as numeric results are read as
    // doubles.
    EXPECT_EQ(s.call(QStringLiteral("korva.pkg_korva__get_empresa")), QVariant(7.0));
    EXPECT_THROW(s.call(QStringLiteral("korva.uid(); DROP TABLE x; --")), DbError);

    // Only the step between two calls is compared, since the sequence's current value is not
    // fixed.
    const double a = s.nextval(QStringLiteral("korva.sq_preferencia_usuario"));
    EXPECT_DOUBLE_EQ(s.nextval(QStringLiteral("korva.sq_preferencia_usuario")), a + 1);
    try {
        s.nextval(QStringLiteral("korva.nao_existe"));
        FAIL() << "no error";
    } catch (const DbError& e) {
        // PostgreSQL reports a missing sequence as an undefined table, because both are relations.
        EXPECT_EQ(e.sqlState(), QStringLiteral("42P01"));
    }

    db::Params p;
    p.add(QStringLiteral("1")).setAsInteger(7);
    p.add(QStringLiteral("2")).setAsString(QStringLiteral("x"));
    const db::Result r = s.exec(QStringLiteral("SELECT $1::int + 1, $2::text"), p); // positional
    EXPECT_EQ(r.text(0, 0), QStringLiteral("8"));
    EXPECT_EQ(r.text(0, 1), QStringLiteral("x"));
}
