#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/RowAsRead.h"
#include "db/RowCheck.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace korva;
using db::Query;
using db::RowConflict;

namespace {

// Two workstations on one table: this test's session (A, the dataset under
// test) and a second connection (B) that saves meanwhile. A trigger keeps a
// total, a sequence gives the key.
class RowCheckTest : public test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        ownerExec(QString::fromUtf8(R"sql(
            CREATE TABLE korva.rc_titulo (
              id serial PRIMARY KEY, cliente varchar(30) NOT NULL, valor numeric(15,2),
              vencimento timestamp(0), multa numeric(15,2), obs varchar(60), total numeric(15,2));
            CREATE FUNCTION korva.rc_total() RETURNS trigger LANGUAGE plpgsql AS $$
            BEGIN
              NEW.total := coalesce(NEW.valor, 0) + coalesce(NEW.multa, 0);
              RETURN NEW;
            END $$;
            CREATE TRIGGER rc_total BEFORE INSERT OR UPDATE ON korva.rc_titulo
              FOR EACH ROW EXECUTE FUNCTION korva.rc_total();
            GRANT SELECT, INSERT, UPDATE, DELETE ON korva.rc_titulo TO korva_user, korva_carga_teste;
            GRANT USAGE, UPDATE ON SEQUENCE korva.rc_titulo_id_seq TO korva_user, korva_carga_teste;
        )sql"));
    }

    void SetUp() override
    {
        DbTest::SetUp();
        other = database().connect2();
        // The texts name the old key only, as the screens' texts do.
        q.setSql(QStringLiteral("SELECT t.id, t.cliente, t.valor, t.vencimento, t.multa, t.obs, t.total,"
                                " t.valor * 2 AS dobro FROM korva.rc_titulo t ORDER BY t.id"));
        db::UpdateSql& u = q.updateSql();
        u.modifySQL = QStringList{QStringLiteral("UPDATE /*PRG# 77*/ korva.rc_titulo"),
                                  QStringLiteral("   SET cliente = :CLIENTE, valor = :VALOR, vencimento = :VENCIMENTO,"),
                                  QStringLiteral("       multa = :MULTA -- the rest is kept"),
                                  QStringLiteral(" WHERE id = :OLD_ID;")};
        u.insertSQL = QStringList{QStringLiteral("INSERT INTO korva.rc_titulo (cliente, valor, multa)"
                                                 " VALUES (:CLIENTE, :VALOR, :MULTA)")};
        u.deleteSQL = QStringList{QStringLiteral("DELETE FROM korva.rc_titulo WHERE id = :OLD_ID")};
        q.setCachedUpdates(true);
        reload();
    }

    void reload()
    {
        q.close();
        exec(QStringLiteral("DELETE FROM korva.rc_titulo; SELECT setval('korva.rc_titulo_id_seq', 1, false);"
                            "INSERT INTO korva.rc_titulo (cliente, valor, vencimento) VALUES"
                            " ('Ana', 100, '2027-01-20'), ('Bruno', 200, '2027-02-20'), ('Carla', 300, NULL)"));
        q.open();
    }

    void TearDown() override
    {
        q.close();
        other.reset();
        DbTest::TearDown();
    }

    void byB(const QString& sql)
    {
        PGresult* r = PQexec(other.get(), sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        ASSERT_TRUE(ok) << PQerrorMessage(other.get());
    }

    void set(int id, const char* name, const QVariant& v)
    {
        ASSERT_TRUE(q.locate(QStringLiteral("id"), id));
        q.edit();
        q.fieldByName(QString::fromLatin1(name)).setValue(v);
        q.post();
    }

    QString stored()
    {
        return scalar(QStringLiteral(
            "SELECT string_agg(concat(id, '|', cliente, '|', valor, '|', to_char(vencimento, 'DD/MM/YYYY'), '|', multa,"
            " '|', obs, '|', total),"
            " ' ' ORDER BY id) FROM korva.rc_titulo"));
    }

    test::ConnPtr other;
    Query q;
};

enum class A { Modify, Delete, ModifyTwoRows };

struct Case {
    const char* what;
    const char* byB; // B's save, committed before A applies
    A a;
    bool refused;
    const char* after; // the table after A's apply
};

const Case kCases[] = {
    {"modify after another session's modify", "UPDATE korva.rc_titulo SET valor = 150, vencimento = '2027-02-20' WHERE id = 1",
     A::Modify, true, "1|Ana|150.00|20/02/2027|||150.00 2|Bruno|200.00|20/02/2027|||200.00 3|Carla|300.00||||300.00"},
    {"delete after another session's modify", "UPDATE korva.rc_titulo SET obs = 'ligar' WHERE id = 1", A::Delete, true,
     "1|Ana|100.00|20/01/2027||ligar|100.00 2|Bruno|200.00|20/02/2027|||200.00 3|Carla|300.00||||300.00"},
    {"modify after another session's delete", "DELETE FROM korva.rc_titulo WHERE id = 1", A::Modify, true,
     "2|Bruno|200.00|20/02/2027|||200.00 3|Carla|300.00||||300.00"},
    {"modifies of different rows", "UPDATE korva.rc_titulo SET valor = 250 WHERE id = 2", A::Modify, false,
     "1|Ana|100.00|20/01/2027|5.00||105.00 2|Bruno|250.00|20/02/2027|||250.00 3|Carla|300.00||||300.00"},
    {"another column of the same row, one the text does not write", "UPDATE korva.rc_titulo SET obs = 'ligar' WHERE id = 1",
     A::Modify, false, "1|Ana|100.00|20/01/2027|5.00|ligar|105.00 2|Bruno|200.00|20/02/2027|||200.00 3|Carla|300.00||||300.00"},
    {"the second of two rows changed: the first goes back too", "UPDATE korva.rc_titulo SET cliente = 'Bruna' WHERE id = 2",
     A::ModifyTwoRows, true, "1|Ana|100.00|20/01/2027|||100.00 2|Bruna|200.00|20/02/2027|||200.00 3|Carla|300.00||||300.00"},
};

} // namespace

TEST_F(RowCheckTest, ASaveOfARowAnotherSessionChangedIsRefused)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        reload();
        byB(QString::fromUtf8(c.byB));
        if (c.a == A::Delete) {
            ASSERT_TRUE(q.locate(QStringLiteral("id"), 1));
            q.remove();
        } else {
            set(1, "multa", 5.0);
            if (c.a == A::ModifyTwoRows)
                set(2, "multa", 7.0);
        }
        try {
            q.applyUpdates();
            EXPECT_FALSE(c.refused) << "applied";
            q.commitUpdates();
        } catch (const RowConflict& e) {
            EXPECT_TRUE(c.refused) << "refused";
            EXPECT_EQ(e.message(), QStringLiteral("O registro foi alterado por outro usuário depois que esta tela foi"
                                                  " aberta. Feche e abra novamente para ver a alteração.\n"
                                                  "Registro: korva.rc_titulo, id = %1.")
                                       .arg(c.a == A::ModifyTwoRows ? 2 : 1));
            EXPECT_FALSE(session().inTransaction()); // the apply's own transaction went back
            EXPECT_TRUE(q.updatesPending());          // the log is kept
            if (c.a != A::Delete) {
                ASSERT_TRUE(q.locate(QStringLiteral("id"), 1));
                EXPECT_EQ(q.fieldByName(QStringLiteral("multa")).asFloat(), 5.0); // and what was typed
            }
        }
        EXPECT_EQ(stored(), QString::fromUtf8(c.after));
    }
}

TEST_F(RowCheckTest, ARetryAfterReloadingSucceeds)
{
    byB(QStringLiteral("UPDATE korva.rc_titulo SET valor = 150, vencimento = '2027-02-20' WHERE id = 1"));
    set(1, "multa", 5.0);
    EXPECT_THROW(q.applyUpdates(), RowConflict);
    EXPECT_THROW(q.applyUpdates(), RowConflict); // the same log, the same answer
    q.cancelUpdates();
    q.close();
    q.open();
    set(1, "multa", 5.0);
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(stored().section(u' ', 0, 0), QStringLiteral("1|Ana|150.00|20/02/2027|5.00||155.00"));
}

TEST_F(RowCheckTest, ItsOwnEarlierSavesAndTheTriggersColumnsMakeNoConflict)
{
    // The trigger sets the total at each save; the sequence the key of the
    // new row. Neither stops the next save, and the row shows both.
    set(1, "multa", 5.0);
    q.append();
    q.fieldByName(QStringLiteral("cliente")).setAsString(QStringLiteral("Davi"));
    q.fieldByName(QStringLiteral("valor")).setAsFloat(40.004); // the column keeps cents
    q.post();
    q.edit(); // a row inserted and modified in the same apply
    q.fieldByName(QStringLiteral("multa")).setAsFloat(1);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(q.fieldByName(QStringLiteral("id")).asInteger(), 4);
    EXPECT_EQ(q.fieldByName(QStringLiteral("valor")).asFloat(), 40.0);
    EXPECT_EQ(q.fieldByName(QStringLiteral("total")).asFloat(), 41.0);
    ASSERT_TRUE(q.locate(QStringLiteral("id"), 1));
    EXPECT_EQ(q.fieldByName(QStringLiteral("total")).asFloat(), 105.0);

    set(1, "valor", 110.0);
    set(4, "multa", 2.0);
    ASSERT_TRUE(q.locate(QStringLiteral("id"), 1));
    q.remove(); // the delete compares every column read, the total included
    q.applyUpdates();
    q.commitUpdates();
    set(4, "cliente", QStringLiteral("Davi Lima"));
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("2|Bruno|200.00|20/02/2027|||200.00 3|Carla|300.00||||300.00 "
                                       "4|Davi Lima|40.00||2.00||42.00"));
}

TEST_F(RowCheckTest, WithoutCachedUpdatesAPostIsCheckedToo)
{
    q.close();
    q.setCachedUpdates(false);
    q.open();
    set(1, "multa", 5.0);
    set(1, "multa", 6.0); // its own save is no conflict
    byB(QStringLiteral("UPDATE korva.rc_titulo SET valor = 150 WHERE id = 1"));
    ASSERT_TRUE(q.locate(QStringLiteral("id"), 1));
    q.edit();
    q.fieldByName(QStringLiteral("multa")).setAsFloat(7);
    EXPECT_THROW(q.post(), RowConflict);
    EXPECT_EQ(q.state(), db::DatasetState::Edit); // the typed value stays for a retry
    q.cancel();
    EXPECT_EQ(stored().section(u' ', 0, 0), QStringLiteral("1|Ana|150.00|20/01/2027|6.00||156.00"));
}

// Which texts the check reads, and where it puts the condition.
TEST(UpdateShapeTest, ReadsTheTableAndTheConditionOrLeavesTheTextAlone)
{
    struct Shape {
        const char* text;
        db::UpdateShape::Kind kind;
        const char* table;
        const char* rewritten; // with "c" as check and "r" as returning
    };
    using K = db::UpdateShape::Kind;
    const Shape shapes[] = {
        {"UPDATE /*PRG#1*/ KORVA.T SET A = $1 WHERE B = $2 OR C = $3 -- note", K::Update, "KORVA.T",
         "UPDATE /*PRG#1*/ KORVA.T SET A = $1 WHERE ( B = $2 OR C = $3) AND c RETURNING r"},
        {"update korva.t x set a = (select 1 from korva.u where u.k = x.k) where x.k = $1;", K::Update, "korva.t",
         "update korva.t x set a = (select 1 from korva.u where u.k = x.k) where ( x.k = $1) AND c RETURNING r"},
        {"DELETE FROM ONLY korva.t AS y WHERE y.k = $1", K::Delete, "korva.t",
         "DELETE FROM ONLY korva.t AS y WHERE ( y.k = $1) AND c RETURNING r"},
        {"INSERT INTO korva.t (a) VALUES ($1)", K::Insert, "korva.t", "INSERT INTO korva.t (a) VALUES ($1) RETURNING r"},
        {"UPDATE korva.t SET a = 1", K::None, "", ""},                         // no row to check against
        {"UPDATE korva.t SET a = 1 WHERE k = $1 RETURNING a", K::None, "", ""}, // its own RETURNING
        {"UPDATE korva.t SET a = 1 WHERE k = $1; UPDATE korva.u SET b = 2", K::None, "", ""},
        {"SELECT korva.pkg__grava($1)", K::None, "", ""},
        {"/* UPD_MDFe */", K::None, "", ""},
        {"DO $$ BEGIN UPDATE korva.t SET a = 1 WHERE k = 2; END $$", K::None, "", ""},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.text);
        const db::UpdateShape shape = db::UpdateShape::of(s.text);
        EXPECT_EQ(shape.kind, s.kind);
        if (s.kind == K::None)
            continue;
        EXPECT_EQ(shape.table, QByteArray(s.table));
        EXPECT_EQ(shape.rewrite(s.text, "c", "r"), QByteArray(s.rewritten));
    }
}

// Fields the result tells no table of stand for their columns when the
// modify text writes them back as they are (COL = :COL): through a UNION,
// or read as the column with a stand-in for its NULL. Compared where the
// column holds a value: a blank row read before the row existed, or the
// stand-in shown for a NULL, is no conflict; another session's value is.
TEST_F(RowCheckTest, FieldsOfAUnionOrWithAStandInForNullAreComparedWhereTheColumnHoldsAValue)
{
    struct Leitura {
        const char* what;
        const char* select;
    };
    const Leitura leituras[] = {
        {"through a UNION, the blank row read before the row existed",
         "SELECT t.id, t.cliente, t.obs FROM korva.rc_titulo t WHERE t.id = 1 AND t.obs IS NOT NULL"
         " UNION ALL SELECT 1, 'Ana', ' ' WHERE NOT EXISTS (SELECT 1 FROM korva.rc_titulo WHERE id = 1 AND obs IS NOT NULL)"},
        {"with a stand-in for a NULL",
         "SELECT t.id, t.cliente, COALESCE(t.obs, 'sem observação') obs FROM korva.rc_titulo t WHERE t.id = 1"},
    };
    for (const Leitura& l : leituras) {
        SCOPED_TRACE(l.what);
        reload();
        Query u;
        u.setSql(QString::fromUtf8(l.select));
        u.updateSql().modifySQL = QStringList{QStringLiteral("UPDATE korva.rc_titulo SET cliente = :CLIENTE, obs = :OBS"
                                                             " WHERE id = :OLD_ID")};
        u.setCachedUpdates(true);
        u.open();
        const auto muda = [&u](const char* campo, const QString& v) {
            u.edit();
            u.fieldByName(QString::fromLatin1(campo)).setAsString(v);
            u.post();
        };
        // The column is NULL: what the field shows for it stops nothing.
        muda("cliente", QStringLiteral("Ana Maria"));
        u.applyUpdates();
        u.commitUpdates();
        // Another session's value is a conflict, also over the row's own save.
        byB(QStringLiteral("UPDATE korva.rc_titulo SET obs = 'ligar' WHERE id = 1"));
        muda("cliente", QStringLiteral("Ana Lúcia"));
        EXPECT_THROW(u.applyUpdates(), RowConflict);
        EXPECT_EQ(scalar(QStringLiteral("SELECT concat(cliente, '|', obs) FROM korva.rc_titulo WHERE id = 1")),
                  QStringLiteral("Ana Maria|ligar"));
        u.close();
    }
}

// A screen that applies and keeps its changes cached (no commit of the log)
// may apply the same log again: the row its own apply wrote is no conflict,
// a row it inserted is not inserted twice, another session's save after it
// still is a conflict.
TEST_F(RowCheckTest, ASecondApplyOfALogAlreadyAppliedComparesWithWhatItWrote)
{
    set(1, "multa", 5.0);
    q.applyUpdates();
    EXPECT_TRUE(q.updatesPending());
    set(1, "multa", 6.0); // still one change of the row
    q.applyUpdates();
    EXPECT_EQ(stored().section(u' ', 0, 0), QStringLiteral("1|Ana|100.00|20/01/2027|6.00||106.00"));
    // A row inserted by the first apply is there: the second modifies it.
    q.append();
    q.fieldByName(QStringLiteral("cliente")).setAsString(QStringLiteral("Davi"));
    q.fieldByName(QStringLiteral("valor")).setAsFloat(40);
    q.post();
    q.applyUpdates();
    EXPECT_EQ(q.fieldByName(QStringLiteral("id")).asInteger(), 4);
    set(4, "multa", 2.0);
    q.applyUpdates();
    EXPECT_EQ(stored().section(u' ', 3), QStringLiteral("4|Davi|40.00||2.00||42.00"));
    byB(QStringLiteral("UPDATE korva.rc_titulo SET valor = 150 WHERE id = 1"));
    set(1, "multa", 7.0);
    EXPECT_THROW(q.applyUpdates(), RowConflict);
    EXPECT_EQ(stored().section(u' ', 0, 0), QStringLiteral("1|Ana|150.00|20/01/2027|6.00||156.00"));
    q.cancelUpdates(); // what the applies wrote stays shown, as it is stored
    EXPECT_TRUE(q.locate(QStringLiteral("id"), 4));
}

// The plain statements of the screens (Session::exec with the row as read):
// the columns the screen read go into the statement's condition.
TEST_F(RowCheckTest, APlainStatementWritesOnlyARowStillAsTheScreenReadIt)
{
    struct Caso {
        const char* what;
        const char* byB; // committed after the screen read, before its statement
        const char* sql;
        int id;          // the row the screen shows
        bool byHand;     // the values given one by one instead of from the dataset
        bool refused;
        const char* after; // rows 1 and 3
    };
    const Caso casos[] = {
        {"another session changed a column the screen read", "UPDATE korva.rc_titulo SET valor = 150 WHERE id = 1",
         "UPDATE /*PRG# 78*/ korva.rc_titulo SET multa = :MULTA WHERE id = :ID", 1, false, true,
         "1|Ana|150.00|20/01/2027|||150.00 3|Carla|300.00||||300.00"},
        {"and its due date", "UPDATE korva.rc_titulo SET vencimento = '2027-02-20' WHERE id = 1",
         "UPDATE korva.rc_titulo t SET multa = :MULTA WHERE t.id = :ID", 1, true, true,
         "1|Ana|100.00|20/02/2027|||100.00 3|Carla|300.00||||300.00"},
        {"another session deleted the row", "DELETE FROM korva.rc_titulo WHERE id = 1",
         "UPDATE korva.rc_titulo SET multa = :MULTA WHERE id = :ID", 1, false, true, "3|Carla|300.00||||300.00"},
        {"a delete after another session's change", "UPDATE korva.rc_titulo SET cliente = 'Ana Maria' WHERE id = 1",
         "DELETE FROM korva.rc_titulo WHERE id = :ID", 1, false, true,
         "1|Ana Maria|100.00|20/01/2027|||100.00 3|Carla|300.00||||300.00"},
        {"a column the screen did not read", "UPDATE korva.rc_titulo SET obs = 'ligar' WHERE id = 1",
         "UPDATE korva.rc_titulo SET multa = :MULTA WHERE id = :ID", 1, false, false,
         "1|Ana|100.00|20/01/2027|5.00|ligar|105.00 3|Carla|300.00||||300.00"},
        {"nothing changed, a NULL due date read as NULL", "UPDATE korva.rc_titulo SET obs = 'x' WHERE id = 2",
         "UPDATE korva.rc_titulo t SET multa = :MULTA WHERE t.id = :ID", 3, true, false,
         "1|Ana|100.00|20/01/2027|||100.00 3|Carla|300.00||5.00||305.00"},
        {"a change elsewhere is no conflict for a delete", "UPDATE korva.rc_titulo SET obs = 'x' WHERE id = 2",
         "DELETE FROM korva.rc_titulo WHERE id = :ID", 3, false, false, "1|Ana|100.00|20/01/2027|||100.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.what);
        reload();
        ASSERT_TRUE(q.locate(QStringLiteral("id"), c.id));
        byB(QString::fromUtf8(c.byB));
        db::RowAsRead lido = c.byHand ? db::RowAsRead()
                                            .add(QStringLiteral("cliente"), q.fieldByName(QStringLiteral("cliente")).value())
                                            .add(QStringLiteral("valor"), q.fieldByName(QStringLiteral("valor")).value())
                                            .add(QStringLiteral("vencimento"), q.fieldByName(QStringLiteral("vencimento")).value())
                                      : db::RowAsRead(q, {QStringLiteral("cliente"), QStringLiteral("valor"),
                                                          QStringLiteral("vencimento")});
        db::Params p;
        p.add(QStringLiteral("MULTA")).setAsFloat(5);
        p.add(QStringLiteral("ID")).setAsFloat(c.id);
        // In the screen's transaction, as a save runs it.
        session().startTransaction();
        try {
            session().exec(QString::fromUtf8(c.sql), p, lido);
            session().commit();
            EXPECT_FALSE(c.refused) << "written";
        } catch (const RowConflict& e) {
            session().rollback();
            EXPECT_TRUE(c.refused) << "refused";
            EXPECT_EQ(e.message(), RowConflict::text(QStringLiteral("korva.rc_titulo, id = %1").arg(c.id)));
        }
        const QString s = stored();
        QStringList linhas;
        for (const QString& l : s.split(u' '))
            if (!l.startsWith(u"2|"))
                linhas << l;
        EXPECT_EQ(linhas.join(u' '), QString::fromUtf8(c.after));
    }
    // A text the check cannot read is refused before anything runs.
    EXPECT_THROW(session().exec(QStringLiteral("UPDATE korva.rc_titulo SET multa = 1"), {},
                                db::RowAsRead().add(QStringLiteral("valor"), 100)),
                 db::DbError);
    EXPECT_THROW(db::RowAsRead().add(QStringLiteral("valor = valor OR true"), 1), db::DbError);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva.rc_titulo WHERE multa = 1")), QStringLiteral("0"));
}

// A column a routine of the screen rewrote, given to a row just read
// (refreshField): the row keeps its other values as read, its key among
// them, and its next save compares with the rewritten value.
TEST_F(RowCheckTest, AColumnRefreshedOnARowJustReadKeepsTheRestAsRead)
{
    ASSERT_TRUE(q.locate(QStringLiteral("id"), 2));
    exec(QStringLiteral("UPDATE korva.rc_titulo SET valor = 210 WHERE id = 2")); // the screen's own routine
    q.refreshField(q.fieldByName(QStringLiteral("valor")).index(), 210.0);
    EXPECT_EQ(q.fieldByName(QStringLiteral("id")).oldValue().toInt(), 2);
    EXPECT_EQ(q.fieldByName(QStringLiteral("cliente")).oldValue().toString(), QStringLiteral("Bruno"));
    set(2, "multa", 3.0);
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(stored().section(u' ', 1, 1), QStringLiteral("2|Bruno|210.00|20/02/2027|3.00||213.00"));
}
