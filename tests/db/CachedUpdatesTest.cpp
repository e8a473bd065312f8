/*
 * Runs a PostgreSQL query whose edits are held in memory until they are applied. The fixture seeds
 * three orders, gives order 2 an item and opens q with its update texts; change() then queues one
 * modify, one insert and one delete. The tests compare stored(), what the database holds, with
 * shown(), what the dataset holds. applyUpdates() writes the queue but leaves it pending;
 * commitUpdates() ends it and must follow a successful apply, while cancelUpdates() drops it.
 */
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva;
using db::DbError;
using db::Query;
using db::UpdateKind;

namespace {

// Orders with items; an order with items cannot be deleted.
class CachedUpdatesTest : public test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        // The reference has no ON DELETE action, so PostgreSQL refuses to delete an order that an
        // item points at.
        ownerExec(QString::fromUtf8(R"sql(
            CREATE TABLE korva.c_pedido (id numeric PRIMARY KEY, cliente varchar(30) NOT NULL, foto bytea);
            CREATE TABLE korva.c_item (pedido numeric REFERENCES korva.c_pedido, seq integer,
                                       PRIMARY KEY (pedido, seq));
        )sql"));
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // The tables outlive each test, so the rows are reset here. Items are deleted before
        // orders, or the foreign key would stop the second DELETE.
        exec(QStringLiteral("DELETE FROM korva.c_item; DELETE FROM korva.c_pedido;"
                            "INSERT INTO korva.c_pedido (id, cliente) VALUES (1, 'Ana'), (2, 'Bruno'), (3, 'Carla');"
                            "INSERT INTO korva.c_item VALUES (2, 1)"));
        q.setSql(QStringLiteral("/*PRG# 4405*/ SELECT id, cliente, foto FROM korva.c_pedido ORDER BY id"));
        db::UpdateSql& u = q.updateSql();
        // :OLD_ID carries the key as it was read and :ID the edited one, so the key itself can
        // change: turning 1 into 11 runs SET id = 11 WHERE id = 1.
        u.modifySQL = QStringList{QStringLiteral("/*PRG# 4405*/ UPDATE korva.c_pedido"),
                                  QStringLiteral("   SET id = :ID, cliente = :CLIENTE, foto = :FOTO"),
                                  QStringLiteral(" WHERE id = :OLD_ID")};
        // foto is not in the insert text, so a photo set on a new row would not reach the table.
        u.insertSQL = QStringList{QStringLiteral("INSERT INTO korva.c_pedido (id, cliente) VALUES (:ID, :CLIENTE)")};
        u.deleteSQL = QStringList{QStringLiteral("/*PRG# 4405*/ DELETE FROM korva.c_pedido WHERE id = :OLD_ID")};
        q.setCachedUpdates(true);
        q.open();
    }

    void TearDown() override
    {
        q.close();
        DbTest::TearDown();
    }

    QString stored() { return scalar(QStringLiteral("SELECT string_agg(id || '=' || cliente, ',' ORDER BY id) FROM korva.c_pedido")); }

    // Rows come in dataset order, not sorted. The result can be compared with stored() because
    // order 10 is appended and also has the highest id.
    QString shown()
    {
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r)
            out << q.fieldByName(QStringLiteral("id")).displayTextAt(r) + u'='
                       + q.fieldByName(QStringLiteral("cliente")).displayTextAt(r);
        return out.join(u',');
    }

    // Renames order 1, adds order 10 and deletes order 2 (which has an item).
    void change()
    {
        q.first();
        q.edit();
        q.fieldByName(QStringLiteral("cliente")).setAsString(QStringLiteral("Ana Paula"));
        q.post();
        q.append();
        q.fieldByName(QStringLiteral("id")).setAsFloat(10);
        q.fieldByName(QStringLiteral("cliente")).setAsString(QStringLiteral("Davi"));
        q.post();
        // The cursor stands on the new row after the post, and remove() takes the current row, so
        // order 2 has to be found first.
        q.locate(QStringLiteral("id"), 2);
        q.remove();
    }

    Query q;
};

} // namespace

TEST_F(CachedUpdatesTest, ApplyFailsOnAConstraintRollsBackAndAppliesAgain)
{
    const QString before = stored();
    change();
    EXPECT_EQ(stored(), before); // nothing written while cached
    EXPECT_EQ(shown(), QStringLiteral("1=Ana Paula,3=Carla,10=Davi"));

    // With a transaction already open, ending it is left to the caller: the rollback below undoes
    // the rename and the insert that ran before the delete failed.
    session().startTransaction();
    try {
        q.applyUpdates();
        FAIL() << "applied";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23503")); // the item still points at order 2
        // The comment at the head of the failing statement, here the delete text, travels with the
        // error.
        EXPECT_EQ(e.programComment(), QStringLiteral("/*PRG# 4405*/"));
    }
    session().rollback();
    EXPECT_EQ(stored(), before);
    // A rollback touches only the database. The three changes stay queued, so the next apply can
    // write them again.
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(shown(), QStringLiteral("1=Ana Paula,3=Carla,10=Davi"));

    exec(QStringLiteral("DELETE FROM korva.c_item")); // the cause is gone
    session().startTransaction();
    q.applyUpdates();
    session().commit();
    // Called only after the session's commit: once the queue is dropped, a failed commit would
    // leave nothing to apply again.
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(stored(), QStringLiteral("1=Ana Paula,3=Carla,10=Davi"));

    // The values written are now the old values of the next change.
    q.first();
    EXPECT_EQ(q.fieldByName(QStringLiteral("cliente")).oldValue(), QVariant(QStringLiteral("Ana Paula")));
    q.edit();
    // Changes the key of an applied row. The update finds it by its old id 1, and stored() then
    // lists it last as 11.
    q.fieldByName(QStringLiteral("id")).setAsFloat(11);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("3=Carla,10=Davi,11=Ana Paula"));
}

TEST_F(CachedUpdatesTest, WithoutATransactionTheApplyIsAllOrNothing)
{
    const QString before = stored();
    change();
    EXPECT_THROW(q.applyUpdates(), DbError);
    // The failed apply leaves no transaction open behind it.
    EXPECT_FALSE(session().inTransaction());
    EXPECT_EQ(stored(), before); // the rename and the insert went back too
    exec(QStringLiteral("DELETE FROM korva.c_item"));
    // Had the first attempt left its insert behind, order 10 would now break the primary key.
    q.applyUpdates(); // once, not twice
    q.commitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1=Ana Paula,3=Carla,10=Davi"));
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresTheRowsAsRead)
{
    change();
    q.cancelUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(shown(), QStringLiteral("1=Ana,2=Bruno,3=Carla"));
    // A delete of order 2 still in the queue would throw here, since its item is still there.
    q.applyUpdates(); // nothing left to write
    EXPECT_EQ(stored(), QStringLiteral("1=Ana,2=Bruno,3=Carla"));
}

TEST_F(CachedUpdatesTest, AChangeThatReachesNoRowFails)
{
    q.first();
    q.edit();
    q.fieldByName(QStringLiteral("cliente")).setAsString(QStringLiteral("Ana Paula"));
    q.post();
    // Written past q, which still holds id 1. The UPDATE then matches no row, which PostgreSQL
    // does not report as an error; the apply has to notice it from the row count.
    exec(QStringLiteral("UPDATE korva.c_pedido SET id = 100 WHERE id = 1")); // someone else moved it
    try {
        q.applyUpdates();
        FAIL() << "applied";
    } catch (const db::RowConflict& e) {
        EXPECT_EQ(e.message(), db::RowConflict::text(QStringLiteral("korva.c_pedido, id = 1")));
        EXPECT_EQ(e.detail(), QStringLiteral("The modify statement changed no row"));
    }
    // The refused change is kept, so it can be applied again or cancelled.
    EXPECT_TRUE(q.updatesPending());
}

TEST_F(CachedUpdatesTest, OnUpdateRecordReplacesTheUpdateTexts)
{
    QStringList seen;
    // Each entry reads kind:old id:current cliente. The kinds come out as 0 for the modify, 1 for
    // the insert and 2 for the delete; the inserted row has no old id, hence the gap in "1::Davi".
    q.onUpdateRecord = [&seen](db::Dataset& d, UpdateKind k) {
        seen << QStringLiteral("%1:%2:%3")
                    .arg(int(k))
                    .arg(d.fieldByName(QStringLiteral("id")).oldValue().toString(),
                         d.fieldByName(QStringLiteral("cliente")).asString());
    };
    change();
    q.applyUpdates();
    // In the order of the changes; the delete carries the row as it was read.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("0:1:Ana Paula"), QStringLiteral("1::Davi"),
                                 QStringLiteral("2:2:Bruno")}));
    // The handler writes nothing and the update texts are not run, so the table is unchanged and
    // the item on order 2 causes no error.
    EXPECT_EQ(stored(), QStringLiteral("1=Ana,2=Bruno,3=Carla"));
}

TEST_F(CachedUpdatesTest, WithoutCachedUpdatesAPostIsWrittenAtOnce)
{
    // The mode is switched while the query is closed, since SetUp opened it with the cache on.
    q.close();
    q.setCachedUpdates(false);
    q.open();
    q.first();
    q.edit();
    q.fieldByName(QStringLiteral("cliente")).setAsString(QStringLiteral("Ana Paula"));
    q.fieldByName(QStringLiteral("foto")).setValue(QByteArray("\x01\x02", 2));
    EXPECT_TRUE(q.fieldByName(QStringLiteral("foto")).modified());
    q.post();
    EXPECT_EQ(stored(), QStringLiteral("1=Ana Paula,2=Bruno,3=Carla"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT encode(foto, 'hex') FROM korva.c_pedido WHERE id = 1")),
              QStringLiteral("0102"));
    // The post has written the photo, so the flag falls at once, with no commitUpdates().
    EXPECT_FALSE(q.fieldByName(QStringLiteral("foto")).modified());

    q.edit();
    q.fieldByName(QStringLiteral("cliente")).clear(); // NOT NULL
    EXPECT_THROW(q.post(), DbError);
    EXPECT_EQ(q.state(), db::DatasetState::Edit); // the user can correct the row
    q.cancel();

    q.locate(QStringLiteral("id"), 3);
    q.remove();
    EXPECT_EQ(stored(), QStringLiteral("1=Ana Paula,2=Bruno"));
    q.locate(QStringLiteral("id"), 2);
    EXPECT_THROW(q.remove(), DbError); // has an item
    // A refused delete keeps the row in the dataset: orders 1 and 2 remain.
    EXPECT_EQ(q.recordCount(), 2);

    Query plain; // no update texts, no cache: read-only
    plain.setSql(QStringLiteral("SELECT id FROM korva.c_pedido"));
    plain.open();
    EXPECT_THROW(plain.edit(), DbError);
}
