#include "db/DbError.h"
#include "db/Query.h"
#include "db/Session.h"
#include "db/StatementCache.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva;
using korva::db::DbError;
using korva::db::StatementCache;

TEST(StatementCacheKind, OnlyOnePlainStatementIsCached)
{
    using K = StatementCache::Kind;
    struct Row {
        const char* text;
        K kind;
    };
    const Row rows[] = {
        {"SELECT 1", K::Cacheable},
        {"  /*PRG# 4405*/\n-- a note\n select $1::numeric + 1", K::Cacheable},
        {"((SELECT 1) UNION (SELECT 2))", K::Cacheable},
        {"WITH t AS (SELECT 1) SELECT * FROM t", K::Cacheable},
        {"INSERT INTO t VALUES ($1, 'a;b', E'it\\'s; ok', \"x;y\") -- ; in a comment", K::Cacheable},
        {"UPDATE t SET a = $1 /* ; /* nested ; */ still ; */ WHERE b = $2", K::Cacheable},
        {"DELETE FROM t WHERE a = $10", K::Cacheable},
        {"VALUES (1)", K::Cacheable},
        {"SELECT korva.rotina$x($1)", K::Cacheable},
        {"SELECT 1; SELECT 2", K::Plain},
        {"SELECT 1;", K::Plain},
        {"SELECT $$a;b$$", K::Plain},
        {"SELECT $q$x$q$", K::Plain},
        {"SELECT 'unterminated", K::Plain},
        {"SELECT E'\\' ; '", K::Cacheable},
        {"SELECT 'a\\' ; '", K::Plain}, // no escapes in a plain string: the ';' stands outside
        {"BEGIN", K::Plain},
        {"COMMIT", K::Plain},
        {"SAVEPOINT a", K::Plain},
        {"SET ROLE korva_carga_teste", K::Plain},
        {"DO $$BEGIN PERFORM 1; END$$", K::Plain},
        {"SELECTED", K::Plain},
        {"", K::Plain},
        {"/* only a comment */", K::Plain},
        {"CREATE TABLE t (a int)", K::Schema},
        {"alter table t add b int", K::Schema},
        {"DROP VIEW v", K::Schema},
        {"DISCARD ALL", K::Forgets},
        {"DEALLOCATE ALL", K::Forgets},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(StatementCache::kindOf(QByteArray(r.text)), r.kind);
    }
}

// Texts whose best plan depends on their values: ranges, optional criteria,
// lists and patterns; equality on a column keeps its one plan.
TEST(StatementCacheKind, PlansThatDependOnTheValuesAreMadeForEachRun)
{
    using K = StatementCache::Kind;
    struct Row {
        const char* text;
        K kind;
    };
    const Row rows[] = {
        {"SELECT * FROM r WHERE r.data BETWEEN $1 AND $2", K::ByValue},
        {"SELECT * FROM r WHERE r.data >= $1::timestamp", K::ByValue},
        {"SELECT * FROM r WHERE $1 < r.valor", K::ByValue},
        {"SELECT * FROM r WHERE ($1::numeric = 0 OR r.codigo_empresa = $1::numeric)", K::ByValue},
        {"SELECT * FROM x WHERE ($2 = 1 AND x.tipo = 'P')", K::ByValue},
        {"SELECT * FROM x WHERE 'S' = $1 AND x.ativo = 1", K::ByValue},
        {"SELECT * FROM x WHERE ($1 IS NULL OR x.cliente = $1)", K::ByValue},
        {"SELECT * FROM x WHERE x.cliente = NVL($1, x.cliente)", K::ByValue},
        {"SELECT * FROM x WHERE x.cliente = coalesce($1::numeric, x.cliente)", K::ByValue},
        {"SELECT * FROM x WHERE x.cliente IN (1, $1, $2)", K::ByValue},
        {"SELECT * FROM x WHERE x.cliente IN (SELECT c FROM y WHERE y.k = f($1))", K::Cacheable},
        {"SELECT * FROM x WHERE x.cliente = ANY ($1::numeric[])", K::ByValue},
        {"SELECT * FROM x WHERE x.nome LIKE $1", K::ByValue},
        {"SELECT * FROM x WHERE x.codigo = $1 AND x.empresa = $2", K::Cacheable},
        {"UPDATE x SET valor = $1, data = $2 WHERE codigo = $3", K::Cacheable},
        {"INSERT INTO x (a, b) VALUES ($1, $2)", K::Cacheable},
        {"SELECT nvl(x.a, 0) + $1 FROM x WHERE x.codigo IN (1, 2) AND x.b = $2", K::Cacheable},
        {"SELECT * FROM x WHERE x.data >= '2026-01-01' AND x.k = $1 -- a >= $2", K::Cacheable},
        {"SELECT '$1 < 2' FROM x WHERE x.k = $1", K::Cacheable},
        // In the select list a value changes what is shown, not which rows.
        {"SELECT CASE WHEN $1 = 2 OR x.a > $2 THEN nvl($3, 0) END FROM x WHERE x.k = $4", K::Cacheable},
        {"SELECT (SELECT max(y.v) FROM y WHERE y.d <= $1) FROM x WHERE x.k = $2", K::ByValue},
        {"SELECT * FROM x JOIN y ON y.k = x.k AND y.d >= $1", K::ByValue},
        {"SELECT g, count(*) FROM x GROUP BY g HAVING count(*) > $1", K::ByValue},
        // A group closed before the parameter leaves it to the outer clause.
        {"SELECT * FROM x WHERE x.a IN (SELECT b FROM y WHERE y.c = 1) AND x.d >= $1", K::ByValue},
        {"SELECT * FROM x WHERE x.a IN (SELECT b FROM y ORDER BY 1) AND x.k = $1", K::Cacheable},
        {"SELECT * FROM x WHERE (x.a = 1 AND (x.b IN (2, $1)))", K::ByValue},
        {"SELECT * FROM x WHERE (x.a = 1 AND x.b IN (2, 3) AND x.k = $1)", K::Cacheable},
        {"SELECT (SELECT y.v FROM y ORDER BY y.d LIMIT $1) FROM x", K::Cacheable},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(StatementCache::kindOf(QByteArray(r.text)), r.kind);
    }
}

TEST(StatementCacheBooks, LeastRecentlyUsedGoesFirst)
{
    StatementCache c(2);
    const QByteArray a = c.add("a"), b = c.add("b");
    EXPECT_NE(a, b);
    EXPECT_TRUE(c.full());
    EXPECT_EQ(c.find("a"), a); // a is now the newest
    EXPECT_EQ(c.takeOldest(), b);
    EXPECT_TRUE(c.find("b").isEmpty());
    const QByteArray d = c.add("d");
    EXPECT_EQ(c.setCapacity(1), QByteArrayList{a});
    EXPECT_EQ(c.remove("d"), d);
    EXPECT_EQ(c.size(), 0);
}

class PreparedStatementTest : public test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        ownerExec(QStringLiteral("CREATE TABLE korva.preparo_teste (id numeric PRIMARY KEY, nome varchar(30));"
                                 "GRANT SELECT, INSERT, UPDATE, DELETE ON korva.preparo_teste TO korva_user"));
    }

    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("DELETE FROM korva.preparo_teste"));
    }

    // The server's own list of this connection's prepared statements.
    int onServer(const QString& like = QStringLiteral("%"))
    {
        return scalar(QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE name LIKE 'korva\\_st\\_%' "
                                     "AND statement LIKE '%1'")
                          .arg(QString(like).replace(u'\'', QStringLiteral("''"))))
            .toInt();
    }

    db::Result run(const QString& sql, const QVariant& v = {})
    {
        db::Params p;
        if (sql.contains(QStringLiteral(":v")))
            p.add(QStringLiteral("v")).setValue(v);
        return session().exec(sql, p);
    }
};

TEST_F(PreparedStatementTest, SameTextIsPreparedOnceAndCountedPerRun)
{
    db::Session& s = session();
    const int before = onServer();
    const quint64 sent = s.statementsSent();
    struct Row {
        QVariant value;
        const char* expected;
    };
    // Casts and NULL binds go as before, through the one statement.
    const Row rows[] = {{QVariant(1.5), "2.5"}, {QVariant(), ""}, {QVariant(QStringLiteral("")), ""}, {QVariant(7), "8"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expected);
        const db::Result res = run(QStringLiteral("SELECT :v::numeric + 1 AS soma"), r.value);
        EXPECT_EQ(res.isNull(0, 0) ? QString() : res.text(0, 0), QString::fromLatin1(r.expected));
    }
    EXPECT_EQ(s.statementsSent() - sent, 4u);
    EXPECT_EQ(onServer(QStringLiteral("SELECT $1::numeric + 1 AS soma")), 1);
    EXPECT_EQ(onServer(), before + 1);

}

// A search whose plan depends on its values is planned for each run's values
// (never kept prepared, so the server never swaps in one plan for all); an
// equality lookup beside it is prepared once. Custom asks the same of any text.
TEST_F(PreparedStatementTest, SearchesByValueArePlannedForEachRun)
{
    db::Session& s = session();
    exec(QStringLiteral("INSERT INTO korva.preparo_teste SELECT g, 'n' || g FROM generate_series(1, 20) g"));
    const int before = onServer();
    db::Query faixa, chave, custom;
    faixa.setSql(QStringLiteral("SELECT count(*) AS n FROM korva.preparo_teste WHERE id BETWEEN :de AND :ate"));
    chave.setSql(QStringLiteral("SELECT nome FROM korva.preparo_teste WHERE id = :id"));
    custom.setSql(QStringLiteral("SELECT nome FROM korva.preparo_teste WHERE id = :id"));
    custom.setPlanMode(db::PlanMode::Custom);
    for (db::Query* q : {&faixa, &chave, &custom})
        q->setSession(&s);
    for (int run = 1; run <= 7; ++run) {
        SCOPED_TRACE(run);
        faixa.paramByName(QStringLiteral("de")).setAsFloat(run);
        faixa.paramByName(QStringLiteral("ate")).setAsFloat(run + 9);
        faixa.open();
        EXPECT_EQ(faixa.fieldByName(QStringLiteral("N")).asInteger(), 10);
        faixa.close();
        for (db::Query* q : {&chave, &custom}) {
            q->paramByName(QStringLiteral("id")).setAsFloat(run);
            q->open();
            EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("n%1").arg(run));
            q->close();
        }
    }
    EXPECT_EQ(onServer(QStringLiteral("%BETWEEN%")), 0);
    EXPECT_EQ(onServer(), before + 1);
}

TEST_F(PreparedStatementTest, TextsThatCannotBePreparedRunAsBefore)
{
    db::Session& s = session();
    const int before = onServer();
    const int kept = s.preparedStatements();
    s.exec(QStringLiteral("SET application_name = 'korva_teste'"));
    EXPECT_EQ(scalar(QStringLiteral("SHOW application_name")), QStringLiteral("korva_teste"));
    s.exec(QStringLiteral("DO $$BEGIN PERFORM 1; END$$"));
    s.exec(QStringLiteral("BEGIN"));
    EXPECT_TRUE(s.inTransaction());
    s.exec(QStringLiteral("COMMIT"));
    EXPECT_FALSE(s.inTransaction());
    // Two statements in one text fail as they always did.
    EXPECT_THROW(s.exec(QStringLiteral("SELECT 1; SELECT 2")), DbError);
    EXPECT_EQ(onServer(), before);
    EXPECT_EQ(s.preparedStatements(), kept);
}

TEST_F(PreparedStatementTest, LeastRecentlyUsedIsDeallocated)
{
    db::Session& s = session();
    s.setStatementCacheSize(2);
    EXPECT_LE(onServer(), 2);
    run(QStringLiteral("SELECT 'a' AS lru"));
    run(QStringLiteral("SELECT 'b' AS lru"));
    run(QStringLiteral("SELECT 'a' AS lru"));
    run(QStringLiteral("SELECT 'c' AS lru")); // b is the least recently used
    EXPECT_EQ(onServer(QStringLiteral("SELECT 'a' AS lru")), 1);
    EXPECT_EQ(onServer(QStringLiteral("SELECT 'b' AS lru")), 0);
    EXPECT_EQ(onServer(QStringLiteral("SELECT 'c' AS lru")), 1);
    EXPECT_EQ(onServer(), 2);

    // Inside a transaction nothing is deallocated: a new text runs unnamed
    // and the cache stays as it was until the transaction ends.
    s.startTransaction();
    EXPECT_EQ(run(QStringLiteral("SELECT 'd' AS lru")).text(0, 0), QStringLiteral("d"));
    EXPECT_EQ(onServer(QStringLiteral("SELECT 'd' AS lru")), 0);
    EXPECT_EQ(onServer(), 2);
    s.commit();
    run(QStringLiteral("SELECT 'd' AS lru"));
    EXPECT_EQ(onServer(QStringLiteral("SELECT 'd' AS lru")), 1);
    EXPECT_EQ(onServer(), 2);
}

TEST_F(PreparedStatementTest, ReattachAndSwitchingOffForgetThem)
{
    db::Session& s = session();
    run(QStringLiteral("SELECT 1 AS reanexo"));
    ASSERT_EQ(onServer(QStringLiteral("SELECT 1 AS reanexo")), 1);
    s.attach(conn());
    EXPECT_EQ(onServer(QStringLiteral("SELECT 1 AS reanexo")), 0);
    EXPECT_EQ(onServer(), s.preparedStatements()); // only the attach's own queries
    run(QStringLiteral("SELECT 1 AS reanexo"));
    EXPECT_EQ(onServer(QStringLiteral("SELECT 1 AS reanexo")), 1);

    // A DEALLOCATE sent by a caller drops them at the server: the session knows.
    s.exec(QStringLiteral("DEALLOCATE ALL"));
    EXPECT_EQ(s.preparedStatements(), 0);
    EXPECT_EQ(run(QStringLiteral("SELECT 1 AS reanexo")).text(0, 0), QStringLiteral("1"));

    s.setPreparing(false);
    EXPECT_EQ(onServer(), 0);
    const quint64 sent = s.statementsSent();
    EXPECT_EQ(run(QStringLiteral("SELECT 2 AS desligado")).text(0, 0), QStringLiteral("2"));
    EXPECT_EQ(s.statementsSent() - sent, 1u);
    EXPECT_EQ(onServer(), 0);
    EXPECT_EQ(s.preparedStatements(), 0);
}

TEST_F(PreparedStatementTest, ChangedTableIsPreparedAgainOnce)
{
    db::Session& s = session();
    exec(QStringLiteral("INSERT INTO korva.preparo_teste VALUES (1, 'um')"));
    const QString select = QStringLiteral("SELECT * FROM korva.preparo_teste ORDER BY id");
    EXPECT_EQ(run(select).columns(), 2);
    EXPECT_EQ(run(select).columns(), 2);

    // Changed by another connection: outside a transaction the statement is
    // prepared again and answers with the new column.
    ownerExec(QStringLiteral("ALTER TABLE korva.preparo_teste ADD COLUMN extra1 int DEFAULT 5"));
    const quint64 sent = s.statementsSent();
    const db::Result r = run(select);
    EXPECT_EQ(r.columns(), 3);
    EXPECT_EQ(r.text(0, 2), QStringLiteral("5"));
    EXPECT_EQ(s.statementsSent() - sent, 1u);
    EXPECT_EQ(onServer(QStringLiteral("SELECT * FROM korva.preparo_teste ORDER BY id")), 1);

    // Changed through the session itself, inside a transaction: its prepared
    // statements go, so the transaction reads the new shape.
    const QString temp = QStringLiteral("SELECT * FROM preparo_temporaria");
    s.exec(QStringLiteral("CREATE TEMP TABLE preparo_temporaria (a int)"));
    EXPECT_EQ(run(temp).columns(), 1);
    EXPECT_EQ(run(temp).columns(), 1);
    s.startTransaction();
    s.exec(QStringLiteral("ALTER TABLE preparo_temporaria ADD COLUMN b int"));
    EXPECT_EQ(run(temp).columns(), 2);
    EXPECT_FALSE(s.transactionAborted());
    s.commit();
    ownerExec(QStringLiteral("ALTER TABLE korva.preparo_teste DROP COLUMN extra1"));

    // Changed by another connection while a transaction is open: the failure
    // aborts that transaction, like any failed statement; the next run after
    // the rollback prepares again.
    EXPECT_EQ(run(select).columns(), 2);
    ownerExec(QStringLiteral("ALTER TABLE korva.preparo_teste ADD COLUMN extra2 int"));
    s.startTransaction();
    try {
        run(select);
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("0A000"));
    }
    EXPECT_TRUE(s.transactionAborted());
    s.rollback();
    EXPECT_EQ(run(select).columns(), 3);
    ownerExec(QStringLiteral("ALTER TABLE korva.preparo_teste DROP COLUMN extra2"));
}

TEST_F(PreparedStatementTest, FailuresInsideATransactionBehaveAsBefore)
{
    db::Session& s = session();
    const QString insert = QStringLiteral("INSERT INTO korva.preparo_teste VALUES (:v, 'x')");
    const int kept = s.preparedStatements();
    s.startTransaction();
    run(insert, 1);
    EXPECT_THROW(run(insert, 1), DbError); // prepared, fails at its execution
    EXPECT_TRUE(s.transactionAborted());
    s.rollback();

    // A text the server refuses to parse leaves nothing half-kept: it fails
    // the same way each time, inside a transaction and out.
    const QString bad = QStringLiteral("SELECT nome FROM korva.preparo_teste WHERE");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        s.startTransaction();
        try {
            run(bad);
            FAIL() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("42601"));
            EXPECT_EQ(e.message(), QStringLiteral("syntax error at end of input"));
        }
        EXPECT_TRUE(s.transactionAborted());
        // An aborted transaction refuses a prepared text the same as before.
        try {
            run(insert, 2);
            FAIL() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("25P02"));
        }
        s.rollback();
        EXPECT_THROW(run(bad), DbError);
        EXPECT_FALSE(s.inTransaction());
    }
    EXPECT_EQ(s.preparedStatements(), kept + 1); // only the insert

    // A failure swallowed under a savepoint leaves the prepared statement
    // usable in the same transaction.
    s.startTransaction();
    run(insert, 3);
    EXPECT_THROW(s.savepointCall([&] { run(insert, 3); }), DbError);
    EXPECT_FALSE(s.transactionAborted());
    run(insert, 4);
    s.commit();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(id::text, ',' ORDER BY id) FROM korva.preparo_teste")),
              QStringLiteral("3,4"));
}

// A generic plan computes what no value can leave out: a "1/0" in a CASE
// branch fails at planning where the plan for the value skips it. Only the
// statement that asks gets one, and the session's setting stays as it was
// after it, failed or not, inside a transaction and out.
TEST_F(PreparedStatementTest, GenericPlanOnlyForTheStatementThatAsks)
{
    db::Session& s = session();
    db::Query generico, escolhido;
    for (db::Query* q : {&generico, &escolhido}) {
        q->setSession(&s);
        q->setSql(QStringLiteral("SELECT CASE WHEN :v::numeric = 1 THEN 1 ELSE 1 / 0 END AS plano"));
        q->paramByName(QStringLiteral("v")).setAsFloat(1);
    }
    generico.setPlanMode(db::PlanMode::Generic);
    const QString modo = QStringLiteral("SHOW plan_cache_mode");
    const QString padrao = scalar(modo);
    struct Row {
        const char* caso;
        bool transacao;
    };
    for (const Row& r : {Row{"fora de transação", false}, Row{"em transação", true}}) {
        SCOPED_TRACE(r.caso);
        // Planned for its value, as prepared before (four runs in all: from
        // the sixth the server weighs a generic plan by itself).
        escolhido.open();
        EXPECT_EQ(escolhido.fieldByName(QStringLiteral("PLANO")).asInteger(), 1);
        escolhido.close();
        if (r.transacao)
            s.startTransaction();
        try {
            generico.open();
            FAIL() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
        }
        if (r.transacao) {
            EXPECT_TRUE(s.transactionAborted());
            s.rollback();
        }
        EXPECT_EQ(scalar(modo), padrao);
        escolhido.open();
        EXPECT_EQ(escolhido.fieldByName(QStringLiteral("PLANO")).asInteger(), 1);
        escolhido.close();
    }

    // One that plans well for every value runs and leaves the setting too.
    db::Query soma;
    soma.setSession(&s);
    soma.setPlanMode(db::PlanMode::Generic);
    soma.setSql(QStringLiteral("SELECT :v::numeric + 1 AS soma"));
    soma.paramByName(QStringLiteral("v")).setAsFloat(2);
    s.startTransaction();
    soma.open();
    EXPECT_EQ(soma.fieldByName(QStringLiteral("SOMA")).asInteger(), 3);
    EXPECT_EQ(scalar(modo), padrao);
    s.commit();
}
