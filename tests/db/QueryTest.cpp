/*
 * Runs db::Query against a PostgreSQL database from parameter to field: values are bound by name,
 * sent, stored and read back with their types. Further tests cover changing the SQL text, master
 * and detail, refreshing a record, bookmarks and the lifetime of field objects. They share the q_
 * tables made once for the suite, and the single row of q_tipos is rebuilt before each test. The
 * last test compares the program's rounding of money with the server's.
 */
#include "core/Utilitarios.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva;
using db::DataType;
using db::DbError;
using db::Param;
using db::Query;

namespace {

class QueryTest : public test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        // q_idx_num and q_idx_int differ in the type of their key, for the index test. They hold
        // 2000 rows and are analysed so that the planner has statistics. In q_item, order 1 has
        // two lines, order 2 has one and order 3 has none, which the master and detail steps count
        // on.
        ownerExec(QString::fromUtf8(R"sql(
            CREATE TABLE korva.q_tipos (
              id numeric PRIMARY KEY, i integer, s smallint, n numeric(15,2), f float8, big bigint,
              t varchar(50), c char(3), txt text, d date, ts timestamp(0), b bytea, l boolean);
            CREATE TABLE korva.q_idx_num (id numeric PRIMARY KEY, x varchar(10));
            CREATE TABLE korva.q_idx_int (id integer PRIMARY KEY, x varchar(10));
            INSERT INTO korva.q_idx_num SELECT g, 'x' FROM generate_series(1, 2000) g;
            INSERT INTO korva.q_idx_int SELECT g, 'x' FROM generate_series(1, 2000) g;
            ANALYZE korva.q_idx_num; ANALYZE korva.q_idx_int;
            CREATE TABLE korva.q_pedido (id numeric PRIMARY KEY, cliente varchar(30));
            CREATE TABLE korva.q_item (pedido numeric REFERENCES korva.q_pedido, seq integer,
                                       produto varchar(30), PRIMARY KEY (pedido, seq));
            INSERT INTO korva.q_pedido VALUES (1, 'Ana'), (2, 'Bruno'), (3, 'Carla');
            INSERT INTO korva.q_item VALUES (1, 1, 'boi'), (1, 2, 'vaca'), (2, 1, 'porco');
        )sql"));
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // Leaves one row, id 1, with the remaining columns NULL, so a test that needs a value must
        // set it first.
        exec(QStringLiteral("DELETE FROM korva.q_tipos; INSERT INTO korva.q_tipos (id) VALUES (1)"));
    }

    // Uses a Query of its own, so the value really comes from the table and not from the query
    // that wrote it. The column name goes straight into the SQL text, and type may be left out
    // when just the value matters.
    QVariant read(const QString& column, DataType* type = nullptr)
    {
        Query q;
        q.setSql(QStringLiteral("SELECT %1 FROM korva.q_tipos WHERE id = 1").arg(column));
        q.open();
        if (type)
            *type = q.field(0).dataType();
        return q.field(0).value();
    }
};

} // namespace

TEST_F(QueryTest, EachParameterTypeRoundTrips)
{
    // The length is given because the first byte is zero and would end a plain C string. The last
    // three bytes are a backslash, an x and a quote, characters that would be altered if the bytes
    // were taken for text.
    const QByteArray bytes("\x00\xFF\x01\\x'", 6);
    const QDateTime ts(QDate(2024, 2, 29), QTime(13, 14, 15));
    struct Row {
        const char* column;
        std::function<void(Param&)> set;
        QVariant expected;
        DataType type;
    };
    // expected is what comes back, which is not always what went in. "AB" returns as "AB " from
    // char(3), an empty string returns as NULL, and a bigint returns as a double; 1234567890123 is
    // below 2^53, so it stays exact. The float 42 bound to an integer column returns as an
    // integer.
    const Row rows[] = {
        {"n", [](Param& p) { p.setAsFloat(1234.56); }, 1234.56, DataType::Float},
        {"f", [](Param& p) { p.setAsFloat(0.1); }, 0.1, DataType::Float}, // shortest text reads back the same
        {"f", [](Param& p) { p.setAsFloat(-1.0 / 3); }, -1.0 / 3, DataType::Float},
        {"big", [](Param& p) { p.setAsInteger(1234567890123); }, 1234567890123.0, DataType::Float},
        {"i", [](Param& p) { p.setAsInteger(42); }, 42, DataType::Integer},
        {"s", [](Param& p) { p.setAsInteger(-7); }, -7, DataType::Integer},
        {"i", [](Param& p) { p.setAsFloat(42); }, 42, DataType::Integer},
        {"t", [](Param& p) { p.setAsString(QStringLiteral("Olá 'mundo' :x")); }, QStringLiteral("Olá 'mundo' :x"),
         DataType::String},
        {"t", [](Param& p) { p.setAsString(QString()); }, QVariant(), DataType::String}, // '' is NULL
        // A character beyond the basic plane: a surrogate pair in the string.
        {"t", [](Param& p) { p.setAsString(QStringLiteral("Pão \U0001F35E")); }, QStringLiteral("Pão \U0001F35E"),
         DataType::String},
        {"c", [](Param& p) { p.setAsString(QStringLiteral("AB")); }, QStringLiteral("AB "), DataType::String},
        {"txt", [](Param& p) { p.setValue(QStringLiteral("longo")); }, QStringLiteral("longo"), DataType::String},
        {"d", [](Param& p) { p.setAsDate(QDate(2024, 2, 29)); }, QDate(2024, 2, 29), DataType::Date},
        {"ts", [&](Param& p) { p.setAsDateTime(ts); }, ts, DataType::DateTime},
        {"d", [&](Param& p) { p.setAsDateTime(QDateTime(QDate(2024, 3, 1), QTime(0, 0))); }, QDate(2024, 3, 1),
         DataType::Date},
        {"b", [&](Param& p) { p.setAsBlob(bytes); }, bytes, DataType::Blob},
        {"l", [](Param& p) { p.setValue(true); }, true, DataType::Boolean},
        {"n", [](Param& p) { p.clear(); }, QVariant(), DataType::Float},
    };
    for (const Row& r : rows) {
        const QString column = QString::fromLatin1(r.column);
        SCOPED_TRACE(std::string(r.column).append(" ").append(r.expected.toString().toStdString()));
        Query q;
        q.setSql(QStringLiteral("UPDATE korva.q_tipos SET %1 = :valor WHERE id = :id").arg(column));
        // The text says :id and the lookup says "ID": parameter names ignore case.
        q.paramByName(QStringLiteral("ID")).setAsInteger(1);
        r.set(q.paramByName(QStringLiteral("valor")));
        // execSQL returns the number of rows touched, so 1 shows that the WHERE clause found the
        // row even when the new value is NULL.
        EXPECT_EQ(q.execSQL(), 1);
        DataType type = DataType::Unknown;
        const QVariant v = read(column, &type);
        EXPECT_EQ(type, r.type);
        EXPECT_EQ(v, r.expected);
    }
}

TEST_F(QueryTest, FieldTypesFollowTheColumns)
{
    Query q;
    // One column per server type. count(*) and nextval return int8, so they follow the bigint rule
    // and are read as Float.
    q.setSql(QStringLiteral(
        "SELECT count(*) c, nextval('korva.sq_preferencia_usuario') nv, 1::int2 i2, 1::int4 i4, 1::int8 i8, "
        "1.5::numeric n, 1.5::float4 f4, 1.5::float8 f8, 'x'::text tx, 'x'::varchar(10) vc, 'x'::char(2) ch, "
        "current_date dt, localtimestamp(0) ts, '\\x00'::bytea by, true bo FROM dual"));
    q.open();
    struct Row {
        const char* field;
        DataType type;
        int size;
    };
    // The size is the declared length for varchar(10) and char(2) and 0 for the rest, unlimited
    // text included. "C" finds the column c because field names ignore case as well.
    const Row rows[] = {
        {"C", DataType::Float, 0},    {"nv", DataType::Float, 0},     {"i2", DataType::Integer, 0},
        {"i4", DataType::Integer, 0}, {"i8", DataType::Float, 0},     {"n", DataType::Float, 0},
        {"f4", DataType::Float, 0},   {"f8", DataType::Float, 0},     {"tx", DataType::String, 0},
        {"vc", DataType::String, 10}, {"ch", DataType::String, 2},    {"dt", DataType::Date, 0},
        {"ts", DataType::DateTime, 0}, {"by", DataType::Blob, 0},     {"bo", DataType::Boolean, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        const db::Field& f = q.fieldByName(QString::fromLatin1(r.field));
        EXPECT_EQ(f.dataType(), r.type);
        EXPECT_EQ(f.size(), r.size);
        EXPECT_FALSE(f.isNull());
    }
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("c")).asFloat(), 1);
    // The alias is c in the SQL, yet the label comes out in upper case.
    EXPECT_EQ(q.fieldByName(QStringLiteral("C")).displayLabel(), QStringLiteral("C"));
}

TEST_F(QueryTest, ANameUsedTwiceBindsOnceAndCastsSurvive)
{
    // Gives i the same value as id, so the one parameter satisfies both sides of the OR and the
    // row is still counted once.
    exec(QStringLiteral("UPDATE korva.q_tipos SET i = 1"));
    Query q;
    q.setSql(QStringLiteral("SELECT count(*) FROM korva.q_tipos WHERE id = :ID OR i = :id"));
    ASSERT_EQ(q.params().count(), 1);
    q.paramByName(QStringLiteral("Id")).setAsFloat(1);
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 1);

    // The double colon of a cast must not be taken for the start of a parameter. :v is used twice,
    // once as a number and once as text: "1.5" gives 3 and "1.5z".
    q.setSql(QStringLiteral("SELECT :v::numeric * 2 AS x, '2024-01-02'::date AS d, :v::text || 'z' AS t"));
    q.paramByName(QStringLiteral("v")).setAsString(QStringLiteral("1.5"));
    q.open();
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("x")).asFloat(), 3);
    // With oracle first in the path, "date" is orafce's Oracle DATE (a timestamp).
    EXPECT_EQ(q.fieldByName(QStringLiteral("d")).value(), QVariant(QDate(2024, 1, 2).startOfDay()));
    EXPECT_EQ(q.fieldByName(QStringLiteral("t")).asString(), QStringLiteral("1.5z"));
}

TEST_F(QueryTest, TextMatchesANumericKeyAndFillsADateColumn)
{
    exec(QStringLiteral("INSERT INTO korva.q_tipos (id, t) VALUES (42, 'quarenta e dois')"));
    Query q;
    q.setSql(QStringLiteral("SELECT t FROM korva.q_tipos WHERE id = :id"));
    // A string is bound to a numeric key without a cast in the SQL. The comparison has to happen
    // as numbers for "42" to find the row.
    q.paramByName(QStringLiteral("id")).setAsString(QStringLiteral("42"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("quarenta e dois"));

    struct Row {
        const char* text;
        QDate date;
    };
    // The slashed form is read with the day first: 05/03/2024 is 5 March, not 3 May. The ISO form
    // is accepted beside it, and in the timestamp column both land on midnight.
    const Row rows[] = {{"05/03/2024", QDate(2024, 3, 5)}, {"2024-03-06", QDate(2024, 3, 6)}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Query u;
        u.setSql(QStringLiteral("UPDATE korva.q_tipos SET d = :d, ts = :ts WHERE id = 1"));
        u.paramByName(QStringLiteral("d")).setAsString(QString::fromLatin1(r.text));
        u.paramByName(QStringLiteral("ts")).setAsString(QString::fromLatin1(r.text));
        u.execSQL();
        EXPECT_EQ(read(QStringLiteral("d")), QVariant(r.date));
        EXPECT_EQ(read(QStringLiteral("ts")), QVariant(r.date.startOfDay()));
    }
}

TEST_F(QueryTest, AFloatBoundKeyUsesTheIndex)
{
    // With sequential scans discouraged the planner takes the index whenever it can be used. If
    // the value reached the server as float8 or, for the integer key, as numeric, the column
    // itself would be cast and the primary key index could not serve.
    exec(QStringLiteral("SET enable_seqscan = off"));
    for (const char* table : {"q_idx_num", "q_idx_int"}) {
        SCOPED_TRACE(table);
        Query q;
        q.setSql(QStringLiteral("EXPLAIN SELECT x FROM korva.%1 WHERE id = :id").arg(QLatin1String(table)));
        q.paramByName(QStringLiteral("id")).setAsFloat(42);
        q.open();
        QString plan;
        // EXPLAIN returns one row per line of the plan. The name looked for is the one PostgreSQL
        // gives a primary key by default, table name plus _pkey.
        for (q.first(); !q.eof(); q.next())
            plan += q.field(0).asString() + u'\n';
        EXPECT_TRUE(plan.contains(QStringLiteral("Index Scan using %1_pkey").arg(QLatin1String(table))))
            << plan.toStdString();
    }
}

TEST_F(QueryTest, AParameterNeverSetIsNamed)
{
    Query q;
    q.setSql(QStringLiteral("/*PRG# 77*/ SELECT 1 FROM dual WHERE :a = 1 AND :Falta = 2"));
    // The first parameter is set so that the error can be about the second alone. Its name is
    // reported as the SQL spells it, 'Falta'.
    q.paramByName(QStringLiteral("a")).setAsInteger(1);
    try {
        q.open();
        FAIL() << "opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No value for parameter 'Falta'"));
        EXPECT_EQ(e.programComment(), QStringLiteral("/*PRG# 77*/"));
    }
    // The failed open leaves the query closed. Asking for a name that the text does not contain
    // raises as well, instead of creating a parameter.
    EXPECT_FALSE(q.active());
    EXPECT_THROW(q.paramByName(QStringLiteral("outro")), DbError);
}

// The one way to read one value: typed as a query reads it, no row told
// apart from a Null column, a parameter left out named.
TEST_F(QueryTest, FirstValueReadsTheFirstColumnOfTheFirstRow)
{
    // The text asks for ids from :de upwards, so 2 matches Bruno and Carla and the order makes
    // Bruno first. With 9 no row matches, which gives an invalid value and found = false.
    const QString sql = QStringLiteral("SELECT x.cliente, x.id FROM korva.q_pedido x WHERE x.id >= :de ORDER BY x.id");
    bool found = false;
    EXPECT_EQ(db::firstValue(sql, {{"de", 2}}, &found), QVariant(QStringLiteral("Bruno")));
    EXPECT_TRUE(found);
    const QVariant nenhum = db::firstValue(sql, {{"DE", 9}}, &found);
    EXPECT_FALSE(nenhum.isValid());
    EXPECT_FALSE(found);
    // Here the row exists and its column is NULL: found is true while the value is null. Without
    // the flag the two outcomes could be confused.
    const QVariant nulo =
        db::firstValue(session(), QStringLiteral("SELECT n FROM korva.q_tipos WHERE id = :id"), {{"id", 1}}, &found);
    EXPECT_TRUE(found);
    EXPECT_TRUE(nulo.isNull());
    // The lines of order 1 have seq 1 and 2, so the sum is 3, and a numeric column comes back as a
    // double just as through a Query. The found argument may be left out.
    const QVariant soma =
        db::firstValue(QStringLiteral("SELECT sum(seq)::numeric(15,2) FROM korva.q_item WHERE pedido = :p"), {{"p", 1}});
    EXPECT_EQ(soma.typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(soma.toDouble(), 3);
    try {
        db::firstValue(QStringLiteral("SELECT 1 FROM korva.q_pedido WHERE id = :id AND cliente = :falta"), {{"id", 1}});
        FAIL() << "read";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No value for parameter 'falta'"));
    }
}

TEST_F(QueryTest, ChangingTheTextClosesAndKeepsValuesByName)
{
    exec(QStringLiteral("UPDATE korva.q_tipos SET i = 5"));
    Query q;
    q.setSql(QStringList{QStringLiteral("SELECT id FROM korva.q_tipos"), QStringLiteral("WHERE id = :ID")});
    q.paramByName(QStringLiteral("id")).setAsString(QStringLiteral("1"));
    q.open();
    EXPECT_EQ(q.recordCount(), 1);

    // Changing the text closes the query and rebuilds its parameters by name: ID keeps both its
    // value "1" and its String type, while the new i starts unbound and has to be set before the
    // next open.
    q.addSql(QStringLiteral("AND i = :i"));
    EXPECT_FALSE(q.active());
    EXPECT_EQ(q.params().count(), 2);
    EXPECT_EQ(q.paramByName(QStringLiteral("ID")).value(), QVariant(QStringLiteral("1")));
    EXPECT_EQ(q.paramByName(QStringLiteral("ID")).dataType(), DataType::String);
    EXPECT_FALSE(q.paramByName(QStringLiteral("i")).isBound());
    q.paramByName(QStringLiteral("i")).setAsInteger(5);
    q.open();
    EXPECT_EQ(q.recordCount(), 1);

    // Replacing a fragment in place (as the screens do) is a change too.
    QStringList lines = q.sql();
    // lines[2] is the piece added above. Since i keeps its value 5, the query can be opened again
    // straight away, and "i <> 5" now excludes the single row.
    lines[2].replace(QStringLiteral("= :i"), QStringLiteral("<> :i"));
    q.setSql(lines);
    EXPECT_FALSE(q.active());
    q.open();
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_EQ(q.sqlText(), QStringLiteral("SELECT id FROM korva.q_tipos\nWHERE id = :ID\nAND i <> :i"));
}

// A screen switches its text among a few forms on every open: each form is
// bound as itself when it comes back, also after more forms than are kept.
TEST_F(QueryTest, ATextSwitchedBackIsBoundAsItself)
{
    exec(QStringLiteral("UPDATE korva.q_tipos SET i = 5"));
    Query q;
    const QString a = QStringLiteral("SELECT id FROM korva.q_tipos WHERE id = :ID");
    // The forms differ in the name of one parameter and share ID, so bindings left over from
    // another form would show up as a wrong name or count.
    const auto outra = [](int k) {
        return QStringLiteral("SELECT id FROM korva.q_tipos WHERE i = :I%1 AND id > :ID").arg(k);
    };
    // Runs with 1, 3 and 7 other forms between two uses of the first text, so returning to it is
    // tried after few and after many switches.
    for (int voltas : {1, 3, 7}) {
        SCOPED_TRACE(voltas);
        q.setSql(a);
        for (int k = 0; k < voltas; ++k)
            q.setSql(outra(k));
        // The loop ends on form voltas - 1, hence the name: with voltas = 3 the current text holds
        // :I2. ID is set to 0 for "id > :ID" and must be set to 1 again for the first text, as
        // values follow the name.
        q.paramByName(QStringLiteral("I%1").arg(voltas - 1)).setAsInteger(5);
        q.paramByName(QStringLiteral("ID")).setAsInteger(0);
        q.open();
        EXPECT_EQ(q.params().count(), 2);
        EXPECT_GE(q.recordCount(), 1);
        q.setSql(a);
        EXPECT_EQ(q.params().count(), 1);
        q.paramByName(QStringLiteral("ID")).setAsInteger(1);
        q.open();
        EXPECT_EQ(q.recordCount(), 1);
    }
}

TEST_F(QueryTest, MasterDetailFollowsTheMastersRow)
{
    Query master;
    master.setSql(QStringLiteral("SELECT id, cliente FROM korva.q_pedido ORDER BY id"));
    Query detail;
    detail.setSql(QStringLiteral("SELECT seq, produto FROM korva.q_item WHERE pedido = :ID ORDER BY seq"));
    // No value is ever assigned to :ID by hand; it comes from the master's field of the same name.
    // The detail has to be read again whenever the master changes row.
    detail.setMaster(&master);
    master.open();
    detail.open();
    struct Step {
        std::function<void()> move;
        QStringList produtos;
    };
    // The moves build on one another. The master starts on order 1, goes to 2 and then 3, where
    // the detail is empty, returns to the first and finally jumps to Bruno through locate.
    const Step steps[] = {
        {[] {}, {QStringLiteral("boi"), QStringLiteral("vaca")}},
        {[&] { master.next(); }, {QStringLiteral("porco")}},
        {[&] { master.next(); }, {}},
        {[&] { master.first(); }, {QStringLiteral("boi"), QStringLiteral("vaca")}},
        {[&] { master.locate(QStringLiteral("cliente"), QStringLiteral("Bruno")); }, {QStringLiteral("porco")}},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        s.move();
        QStringList seen;
        for (detail.first(); !detail.eof(); detail.next())
            seen << detail.fieldByName(QStringLiteral("produto")).asString();
        EXPECT_EQ(seen, s.produtos);
    }
    // The parameter took over the type of the master's field: id is numeric, hence Float.
    EXPECT_EQ(detail.paramByName(QStringLiteral("id")).dataType(), DataType::Float);
}

TEST_F(QueryTest, RefreshRecordReadsTheRowAgain)
{
    exec(QStringLiteral("INSERT INTO korva.q_tipos (id, t) VALUES (2, 'dois')"));
    Query q;
    q.setSql(QStringLiteral("SELECT id, t, i FROM korva.q_tipos ORDER BY id"));
    // The refresh text reads two of the three columns and finds the row through :OLD_ID, the id as
    // it was read.
    q.updateSql().refreshSQL = QStringList{QStringLiteral("SELECT t, i FROM korva.q_tipos WHERE id = :OLD_ID")};
    q.open();
    q.last();
    exec(QStringLiteral("UPDATE korva.q_tipos SET t = 'novo', i = 9 WHERE id = 2"));
    // A change made behind the query's back stays unseen until refreshRecord(), which reads the
    // one row and leaves the cursor on it.
    EXPECT_EQ(q.fieldByName(QStringLiteral("t")).asString(), QStringLiteral("dois"));
    q.refreshRecord();
    EXPECT_EQ(q.fieldByName(QStringLiteral("t")).asString(), QStringLiteral("novo"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("i")).value(), QVariant(9));
    EXPECT_EQ(q.recNo(), 2);

    exec(QStringLiteral("DELETE FROM korva.q_tipos WHERE id = 2"));
    q.refreshRecord(); // a row gone leaves the values as they were
    EXPECT_EQ(q.fieldByName(QStringLiteral("t")).asString(), QStringLiteral("novo"));
}

TEST_F(QueryTest, BookmarkSurvivesAReopen)
{
    Query q;
    q.setSql(QStringLiteral("SELECT id FROM korva.q_pedido ORDER BY id"));
    q.open();
    q.next();
    // Taken on the second row and used after close and open, so it must not depend on the rows
    // held in memory at that time.
    const db::Bookmark b = q.bookmark();
    q.close();
    q.open();
    ASSERT_TRUE(q.bookmarkValid(b));
    q.gotoBookmark(b);
    EXPECT_EQ(q.field(0).asInteger(), 2);
}

TEST_F(QueryTest, FieldObjectsStayAcrossReopens)
{
    exec(QStringLiteral("UPDATE korva.q_tipos SET t = 'um', n = 1.5"));
    Query q;
    q.setSql(QStringLiteral("SELECT id, t, n FROM korva.q_tipos"));
    q.open();
    // Pointers are kept on purpose: the test compares addresses, since code holding a Field* must
    // be able to go on using it after a refresh. The display format set here has to survive too,
    // and 1.5 is shown with a decimal comma as "1,50".
    db::Field* n = &q.fieldByName(QStringLiteral("n"));
    n->setDisplayFormat(QStringLiteral("0.00"));
    db::Field* t = &q.fieldByName(QStringLiteral("t"));
    q.refresh();
    EXPECT_EQ(&q.fieldByName(QStringLiteral("n")), n); // controls keep their field
    EXPECT_EQ(n->displayText(), QStringLiteral("1,50"));

    // Column n moves from third to first place and keeps its object, so fields are matched by name
    // and not by position. Column t has gone: it can no longer be found or written.
    q.setSql(QStringLiteral("SELECT n, id FROM korva.q_tipos"));
    q.open();
    EXPECT_EQ(q.findField(QStringLiteral("t")), nullptr);
    EXPECT_EQ(&q.field(0), n);
    EXPECT_TRUE(t->value().isNull()); // a field of a vanished column is detached, not freed
    EXPECT_THROW(t->setAsString(QStringLiteral("x")), DbError);
}

// Money rounds once, on its written value, halves away from zero, alike in
// the program (ArredondaDecimal) and in SQL (round over the bound value, and
// a numeric(15,2) column storing it): the cents shown are the cents stored.
TEST_F(QueryTest, MoneyRoundsAlikeInTheProgramAndInSql)
{
    // Many of these values have no exact binary form: 1.005 is stored slightly below itself and
    // would round to 1.00 if its binary value were used. Rounding the written decimal gives 1.01.
    // The product 1234.55 * 30 / 100 checks a calculated amount, with 370.37 expected.
    struct Caso {
        double valor;
        const char* centavos;
    } casos[] = {
        {0.125, "0.13"},     {1.005, "1.01"},      {370.365, "370.37"}, {2.675, "2.68"},   {1.015, "1.02"},
        {-0.125, "-0.13"},   {-1.005, "-1.01"},    {-370.365, "-370.37"}, {-2.675, "-2.68"}, {-0.005, "-0.01"},
        {9.995, "10.00"},    {0.004, "0.00"},      {1234.55 * 30 / 100, "370.37"}, {864.175, "864.18"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor);
        const double programa = ArredondaDecimal(c.valor, 2);
        EXPECT_EQ(QString::number(programa, 'f', 2), QLatin1String(c.centavos));
        Query q;
        // The same bound value goes through an explicit round() and through a cast to
        // numeric(15,2). The results are read as text, so the comparison with centavos involves no
        // further conversion to double.
        q.setSql(QStringLiteral("SELECT round(:valor::numeric, 2)::text, :valor::numeric(15,2)::text"));
        q.paramByName(QStringLiteral("valor")).setAsFloat(c.valor);
        q.open();
        EXPECT_EQ(q.field(0).asString(), QLatin1String(c.centavos));
        EXPECT_EQ(q.field(1).asString(), QLatin1String(c.centavos));
        // What the program rounded, bound again, is what SQL holds.
        q.close();
        // The query is closed and reopened with the already rounded amount. A second rounding must
        // change nothing, or amounts passed back and forth would drift by a cent.
        q.paramByName(QStringLiteral("valor")).setAsFloat(programa);
        q.open();
        EXPECT_EQ(q.field(1).asString(), QLatin1String(c.centavos));
    }
}
