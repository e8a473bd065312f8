/*
 * Checks that a field flagged with setMark behaves as a screen tick: posting it runs the events
 * and keeps the value on show, but puts nothing in the update log and writes nothing. The fixture
 * opens a query over three stored rows, tick() and otherConnectionSets() create the situations,
 * and stored() reads what the table really holds. The cases cover cached updates and immediate
 * writing.
 */
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva;
using db::Query;

namespace {

// Rows with a tick column read as 0: the tick is a mark, never data.
class MarkFieldTest : public test::DbTest {
protected:
    // The table is made once for the suite, after the base class has prepared the database. Its
    // rows are reloaded before each test.
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        ownerExec(QStringLiteral("CREATE TABLE korva.m_romaneio (id numeric PRIMARY KEY, placa varchar(10))"));
    }

    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("DELETE FROM korva.m_romaneio;"
                            "INSERT INTO korva.m_romaneio VALUES (1, 'AAA1111'), (2, 'BBB2222'), (3, 'CCC3333')"));
        q.setSql(QStringLiteral("SELECT 0 AS selecao, id, placa FROM korva.m_romaneio ORDER BY id"));
        // The old placa is part of the WHERE clause, so an UPDATE for a row changed elsewhere
        // matches nothing. That is how a tick written by mistake would come to light.
        q.updateSql().modifySQL = QStringList{QStringLiteral("UPDATE korva.m_romaneio SET placa = :PLACA"),
                                              QStringLiteral(" WHERE id = :OLD_ID AND placa = :OLD_PLACA")};
    }

    void TearDown() override
    {
        q.close();
        DbTest::TearDown();
    }

    // The mark is set after open(), when the fields exist. Reopening keeps the field objects, so
    // it need not be set again.
    void open(bool cached)
    {
        q.setCachedUpdates(cached);
        q.open();
        q.fieldByName(QStringLiteral("selecao")).setMark(true);
        q.afterPost = [this](db::Dataset&) { ++posts; };
    }

    // An ASSERT in a helper leaves the helper and not the calling test: if the row is not found,
    // the failure is recorded and the test goes on.
    void tick(double id, int valor = 1)
    {
        ASSERT_TRUE(q.locate(QStringLiteral("id"), id));
        q.edit();
        q.fieldByName(QStringLiteral("selecao")).setAsInteger(valor);
        q.post();
    }

    // Runs on a separate connection outside any transaction block, so the change is committed at
    // once. The status is saved before PQclear frees the result.
    void otherConnectionSets(double id, const QString& placa)
    {
        test::ConnPtr c = database().connect2();
        const QByteArray sql = QStringLiteral("UPDATE korva.m_romaneio SET placa = '%1' WHERE id = %2")
                                   .arg(placa)
                                   .arg(id)
                                   .toUtf8();
        PGresult* r = PQexec(c.get(), sql.constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        ASSERT_TRUE(ok) << PQerrorMessage(c.get());
    }

    QString stored() { return scalar(QStringLiteral("SELECT string_agg(id || '=' || placa, ',' ORDER BY id) FROM korva.m_romaneio")); }

    Query q;
    int posts = 0;
};

TEST_F(MarkFieldTest, TickedRowsStayOutOfTheLogAndOnlyEditedRowsAreWritten)
{
    open(true);
    tick(1);
    tick(2);
    EXPECT_EQ(posts, 2); // the post events run for a tick
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.fieldByName(QStringLiteral("selecao")).asInteger(), 1);

    // Row 1 is ticked and now differs from what the query read. Had the tick been logged,
    // applyUpdates would send OLD_PLACA 'AAA1111' and match no row.
    otherConnectionSets(1, QStringLiteral("XYZ9999"));
    ASSERT_TRUE(q.locate(QStringLiteral("id"), 2));
    q.edit();
    q.fieldByName(QStringLiteral("placa")).setAsString(QStringLiteral("DDD4444"));
    q.post();
    q.applyUpdates();
    q.commitUpdates();

    EXPECT_EQ(stored(), QStringLiteral("1=XYZ9999,2=DDD4444,3=CCC3333"));
    // The ticks are still shown, and are gone after a reopen.
    ASSERT_TRUE(q.locate(QStringLiteral("id"), 1));
    EXPECT_EQ(q.fieldByName(QStringLiteral("selecao")).asInteger(), 1);
    q.close();
    q.open();
    // The column is the constant 0 in the SELECT, so a fresh read has no tick to show.
    EXPECT_EQ(q.fieldByName(QStringLiteral("selecao")).asInteger(), 0);
}

TEST_F(MarkFieldTest, ATickWithDataOrOnAnEditedRowIsOneLoggedChange)
{
    open(true);
    // Tick and data in one post.
    ASSERT_TRUE(q.locate(QStringLiteral("id"), 1));
    q.edit();
    q.fieldByName(QStringLiteral("selecao")).setAsInteger(1);
    q.fieldByName(QStringLiteral("placa")).setAsString(QStringLiteral("EEE5555"));
    q.post();
    // An edited row ticked afterwards, then unticked.
    ASSERT_TRUE(q.locate(QStringLiteral("id"), 3));
    q.edit();
    q.fieldByName(QStringLiteral("placa")).setAsString(QStringLiteral("FFF6666"));
    q.post();
    // Ticking an edited row must neither add a second change nor drop the first: row 3 still goes
    // from CCC3333 to FFF6666 in a single update.
    tick(3);
    tick(3, 0);
    EXPECT_TRUE(q.updatesPending());
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1=EEE5555,2=BBB2222,3=FFF6666"));
    EXPECT_FALSE(q.updatesPending());
}

TEST_F(MarkFieldTest, WithoutCachedUpdatesATickWritesNothing)
{
    open(false);
    // The row changed elsewhere: writing it would fail with "Update failed".
    otherConnectionSets(2, QStringLiteral("GGG7777"));
    // Posting writes at once in this mode, so a tick sent as an UPDATE would fail here on the old
    // placa 'CCC3333' style check, row 2 having changed to GGG7777.
    tick(2);
    EXPECT_EQ(q.fieldByName(QStringLiteral("selecao")).asInteger(), 1);
    EXPECT_EQ(stored(), QStringLiteral("1=AAA1111,2=GGG7777,3=CCC3333"));
    // A real edit is still written at once.
    ASSERT_TRUE(q.locate(QStringLiteral("id"), 3));
    q.edit();
    q.fieldByName(QStringLiteral("placa")).setAsString(QStringLiteral("HHH8888"));
    q.post();
    EXPECT_EQ(stored(), QStringLiteral("1=AAA1111,2=GGG7777,3=HHH8888"));
}

} // namespace
