/*
 * Tests the step that turns named marks such as :a into PostgreSQL's $1, $2 and the step that puts
 * the values in that order. scan() returns the rewritten text and the distinct names, and bind()
 * looks those names up in a Params list and raises DbError when one has no value.
 */
#include "db/ParamScanner.h"

#include "db/DbError.h"

#include <gtest/gtest.h>

using namespace korva::db;

TEST(ParamScanner, FindsParametersAndSkipsEverythingElse)
{
    struct Row {
        const char* sql;
        const char* text;
        QStringList names;
    };
    // Names match without regard to case and keep their first spelling: :a, :B and :A become $1,
    // $2 and $1 with the names a and B. Casts, :=, string literals, quoted names, nested comments
    // and dollar quotes pass through untouched.
    const Row rows[] = {
        {"SELECT * FROM t WHERE a = :a AND b = :B AND c = :A", "SELECT * FROM t WHERE a = $1 AND b = $2 AND c = $1",
         {"a", "B"}},
        {"SELECT :1, :2", "SELECT $1, $2", {"1", "2"}},
        {"SELECT x::numeric, :v::date", "SELECT x::numeric, $1::date", {"v"}},
        {"v := :x", "v := $1", {"x"}},
        {"'a :b' || :c", "'a :b' || $1", {"c"}},
        {"'it''s :x' = :y", "'it''s :x' = $1", {"y"}},
        {"E'\\' :x' || :y", "E'\\' :x' || $1", {"y"}},
        {"\"col:x\" = :y", "\"col:x\" = $1", {"y"}},
        {"-- :x\n:y", "-- :x\n$1", {"y"}},
        {"/* :x /* nested :z */ :w */ :y", "/* :x /* nested :z */ :w */ $1", {"y"}},
        {"$$ :x $$ || $tag$ :z $tag$ || :y", "$$ :x $$ || $tag$ :z $tag$ || $1", {"y"}},
        {"/*BLOCO(R) AND d = ::::x::::date BLOCO(R)*/", "/*BLOCO(R) AND d = ::::x::::date BLOCO(R)*/", {}},
        {"/*PRG# 4405*/ SELECT :Código", "/*PRG# 4405*/ SELECT $1", {"Código"}},
        {"a = : b", "a = : b", {}},
        // As the server reads the text sent: after a mark named E the quote
        // opens a plain string; a mark never joins a '$' or a name before it.
        {"x = :E'\\' || :y", "x = $1'\\' || $2", {"E", "y"}},
        {"x = :e'a' || E'\\' :z'", "x = $1'a' || E'\\' :z'", {"e"}},
        {"SELECT $:x, $:y$", "SELECT $ $1, $ $2$", {"x", "y"}},
        {"SELECT a:x", "SELECT a $1", {"x"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sql);
        const ParamScanner::Scanned s = ParamScanner::scan(QString::fromUtf8(r.sql));
        EXPECT_EQ(QString::fromUtf8(s.text), QString::fromUtf8(r.text));
        EXPECT_EQ(s.names, r.names);
    }
}

TEST(ParamScanner, BindNamesAnUnsetParameter)
{
    Params p;
    // "A" has a value, while "b" is present but was never set. bind() treats the second like a
    // missing parameter.
    p.add(QStringLiteral("A")).setAsInteger(1);
    p.add(QStringLiteral("b"));
    const Params ordered = ParamScanner::bind({QStringLiteral("a")}, p, {});
    ASSERT_EQ(ordered.count(), 1);
    EXPECT_EQ(ordered[0].value(), QVariant(qint64(1)));
    try {
        // The error names the parameter as the list spells it, 'B', although Params holds "b", and
        // carries the leading program comment of the SQL text.
        ParamScanner::bind({QStringLiteral("a"), QStringLiteral("B")}, p, QStringLiteral("/*PRG# 12*/ x"));
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No value for parameter 'B'"));
        EXPECT_EQ(e.programComment(), QStringLiteral("/*PRG# 12*/"));
    }
    // A name absent from Params altogether raises the same kind of error.
    EXPECT_THROW(ParamScanner::bind({QStringLiteral("c")}, p, {}), DbError);
}
