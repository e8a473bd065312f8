/*
 * Checks how filter text typed by a user becomes SQL with bound parameters, and how single values
 * are read. MemoCriterion::parse takes the memo, the known fields and a parameter prefix, and
 * gives either SQL with its parameters or an error with both left empty. The tests run tables of
 * memos against the shared field list, first accepted ones, then refused ones, then nesting at its
 * limit. The last test covers the FilterValues helpers for numbers, dates, quoting and parameter
 * prefixes.
 */
#include "framework/FilterValues.h"
#include "framework/MemoCriterion.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
namespace db = korva::db;
using korva::FilterFields;
using korva::FilterValues;
using korva::MemoCriterion;

namespace {

// The types decide how a comparison is written, and the mixed case of Data Cadastro shows that a
// name matches in any case while the SQL takes the spelling given here.
const FilterFields fields{{u"codigo"_s, db::DataType::Float},
                          {u"nome"_s, db::DataType::String},
                          {u"Data Cadastro"_s, db::DataType::DateTime},
                          {u"qtd"_s, db::DataType::Integer}};

// What the dialog's buttons write (and hand-typed variants of it) becomes
// the same token sequence with the server's names and bound literals.
TEST(MemoCriterion, AcceptedMemosKeepTheirTokensWithLiteralsBound)
{
    struct Row {
        const char16_t* memo;
        const char16_t* sql;
        // Expected values in parameter order: the first belongs to f_1. A null entry stands for an
        // empty text literal.
        QVariantList values;
    };
    // Spacing and keyword case are normalised, and each literal leaves the SQL for a parameter:
    // 'O''Brien' is bound as O'Brien, and -2,5 with its decimal comma as -2.5. LIKE needs text, so
    // a number field is cast and a date field goes through to_char. The literal '1=1 OR' shows
    // that SQL words inside quotes stay a value.
    const Row rows[] = {
        {u"", u"", {}},
        {u"   \n ", u"", {}},
        {u" \"NOME\" = 'O''Brien'", u"\"nome\" = :f_1", {u"O'Brien"_s}},
        {u"\"codigo\" >= 10", u"\"codigo\" >= :f_1", {10.0}},
        {u"\"CODIGO\"<>-2,5", u"\"codigo\" <> :f_1", {-2.5}},
        {u"\"codigo\" < 1.25 and \"qtd\" <= 3", u"\"codigo\" < :f_1 AND \"qtd\" <= :f_2", {1.25, 3.0}},
        {u"\"nome\" like '%a''b%'", u"\"nome\" LIKE :f_1", {u"%a'b%"_s}},
        {u"\"codigo\" LIKE '1%'", u"\"codigo\"::text LIKE :f_1", {u"1%"_s}},
        {u"\"data cadastro\" like '%/2024'", u"to_char(\"Data Cadastro\", 'DD/MM/YYYY') LIKE :f_1", {u"%/2024"_s}},
        {u"\"Data Cadastro\" BETWEEN TO_DATE('01/02/2024', 'DD-MM-YYYY') and to_date('5/2/2024','dd-mm-yyyy')",
         u"\"Data Cadastro\" BETWEEN :f_1 AND :f_2",
         {QDate(2024, 2, 1), QDate(2024, 2, 5)}},
        {u"\"nome\" BETWEEN 'a' AND 'c' OR \"codigo\" = 1 AND ( \"qtd\" > 2 OR \"qtd\" < 0 )",
         u"\"nome\" BETWEEN :f_1 AND :f_2 OR \"codigo\" = :f_3 AND ( \"qtd\" > :f_4 OR \"qtd\" < :f_5 )",
         {u"a"_s, u"c"_s, 1.0, 2.0, 0.0}},
        {u"((\"nome\" = '1=1 OR'))", u"( ( \"nome\" = :f_1 ) )", {u"1=1 OR"_s}},
        {u"\"nome\" = ''", u"\"nome\" = :f_1", {QVariant()}},
    };
    for (const Row& row : rows) {
        const QString memo = QString::fromUtf16(row.memo);
        SCOPED_TRACE(memo.toStdString());
        const MemoCriterion c = MemoCriterion::parse(memo, fields, u"f_"_s);
        ASSERT_TRUE(c.ok()) << c.error().toStdString();
        EXPECT_EQ(c.sql(), QString::fromUtf16(row.sql));
        // The counts must match before the loop, which uses the same index on both lists.
        ASSERT_EQ(c.params().count(), row.values.size());
        for (int i = 0; i < c.params().count(); ++i) {
            EXPECT_EQ(c.params()[i].name(), u"f_"_s + QString::number(i + 1));
            const QVariant v = c.params()[i].value();
            // An empty literal may be bound as null or as an empty string; the test accepts both.
            if (row.values[i].isNull()) {
                EXPECT_TRUE(v.isNull() || v.toString().isEmpty()) << i;
            } else {
                EXPECT_EQ(v, row.values[i]) << i;
            }
        }
        // Blank memos have no values, so the emptiness test must come first or first() would read
        // an empty list. The field is a DateTime, yet its literals are bound as Date.
        if (!c.params().isEmpty() && row.values.first().typeId() == QMetaType::QDate) {
            EXPECT_EQ(c.params()[0].dataType(), db::DataType::Date) << "dates go as dates";
        }
    }
}

// Anything the buttons do not write is refused with what and where.
TEST(MemoCriterion, EverythingElseIsRefusedWithWhatAndWhere)
{
    struct Row {
        const char16_t* memo;
        const char16_t* error;
    };
    // Positions count from 1 and point at the start of the refused token. When something is
    // missing at the end, they point one past the text: the memo ending in AND has 16 characters
    // and reports 17. An unclosed parenthesis or quote is reported where it opens.
    const Row rows[] = {
        {u"NOT \"nome\" = 'a'", u"Não permitido: NOT (posição 1)"},
        {u"\"nome\" = 'a' AND NOT \"qtd\" = 1", u"Não permitido: NOT (posição 18)"},
        {u"upper(\"nome\") = 'A'", u"Não permitido: upper (posição 1)"},
        {u"\"nome\" = upper('a')", u"Não permitido: upper (posição 10)"},
        {u"\"codigo\" = (SELECT 1)", u"Não permitido: ( (posição 12)"},
        {u"\"codigo\" IN (1, 2)", u"Não permitido: IN (posição 10)"},
        {u"\"nome\" = 'a' -- x", u"Comentário não permitido (posição 14)"},
        {u"\"nome\" = 'a' /* x */", u"Comentário não permitido (posição 14)"},
        {u"\"nome\" = 'a'; DELETE FROM t", u"Não permitido: ; (posição 13)"},
        {u"\"senha\" = 'a'", u"Campo desconhecido: \"senha\" (posição 1)"},
        {u"nome = 'a'", u"Não permitido: nome (posição 1)"},
        {u"( \"nome\" = 'a'", u"Parêntese aberto sem fechamento (posição 1)"},
        {u"\"nome\" = 'a' )", u"Parêntese fechado sem abertura (posição 14)"},
        {u"\"nome\" = 'a", u"Texto sem aspas de fechamento (posição 10)"},
        {u"\"nome = 'a'", u"Nome de campo sem aspas de fechamento (posição 1)"},
        {u"\"nome\" = ", u"Critério incompleto (posição 10)"},
        {u"\"nome\" = 'a' AND", u"Critério incompleto (posição 17)"},
        {u"\"nome\" = 'a' 'b'", u"Não permitido: 'b' (posição 14)"},
        {u"\"nome\" = \"qtd\"", u"Não permitido: \"qtd\" (posição 10)"},
        {u"\"nome\" like 5", u"Não permitido: 5 (posição 13)"},
        {u"\"qtd\" BETWEEN 1 OR 2", u"Não permitido: OR (posição 17)"},
        {u"\"qtd\" IS NULL", u"Não permitido: IS (posição 7)"},
        {u"\"codigo\" = 1 || 2", u"Não permitido: | (posição 14)"},
        {u"\"Data Cadastro\" = TO_DATE('32/01/2024', 'DD-MM-YYYY')", u"Data inválida: '32/01/2024' (posição 19)"},
        {u"\"Data Cadastro\" = TO_DATE('01/01/2024', 'YYYY')", u"Não permitido: 'YYYY' (posição 41)"},
        {u"\"Data Cadastro\" = TO_DATE('01/01/2024')", u"Não permitido: ) (posição 39)"},
    };
    for (const Row& row : rows) {
        const QString memo = QString::fromUtf16(row.memo);
        SCOPED_TRACE(memo.toStdString());
        const MemoCriterion c = MemoCriterion::parse(memo, fields, u"f_"_s);
        EXPECT_FALSE(c.ok());
        EXPECT_EQ(c.error(), QString::fromUtf16(row.error));
        // An error leaves no partial result, even when the memo began with a valid comparison, as
        // in the row that fails only at NOT in position 18.
        EXPECT_TRUE(c.sql().isEmpty());
        EXPECT_TRUE(c.params().isEmpty());
    }
}

// A hostile memo of deep nesting is refused with the depth; 100 levels still read.
TEST(MemoCriterion, NestingDeeperThanTheBoundIsRefused)
{
    // Wraps one valid comparison in the given number of parentheses, so depth is the only thing
    // that can be refused.
    const auto aninhado = [](int niveis) {
        return QString(niveis, u'(') + u"\"qtd\" = 1"_s + QString(niveis, u')');
    };
    const MemoCriterion cem = MemoCriterion::parse(aninhado(100), fields, u"f_"_s);
    EXPECT_TRUE(cem.ok()) << cem.error().toStdString();
    // 101 is the first depth over the bound. The huge memo must give the same error at position
    // 101, which shows that reading stops at the first parenthesis too many, however many follow.
    for (const int niveis : {101, 100000}) {
        SCOPED_TRACE(niveis);
        const MemoCriterion c = MemoCriterion::parse(aninhado(niveis), fields, u"f_"_s);
        EXPECT_EQ(c.error(), u"Parênteses aninhados demais (mais de 100 níveis) (posição 101)"_s);
        EXPECT_TRUE(c.sql().isEmpty());
        EXPECT_TRUE(c.params().isEmpty());
    }
}

TEST(FilterValues, NumbersDatesLiteralsAndParameterNames)
{
    struct Number {
        const char* text;
        bool ok;
        double value;
    };
    // Comma and dot both serve as the decimal sign, with an optional leading sign. Thousands
    // grouping, a separator without digits after it, spaces, exponents and empty text are refused.
    const Number numbers[] = {{"12", true, 12},    {"-3,5", true, -3.5}, {"+0.25", true, 0.25},
                              {"1.234,5", false, 0}, {"1,", false, 0},  {"abc", false, 0},
                              {"", false, 0},      {" 5", false, 0},     {"1e5", false, 0}};
    for (const Number& n : numbers) {
        SCOPED_TRACE(n.text);
        double v = 0;
        EXPECT_EQ(FilterValues::isNumber(QString::fromLatin1(n.text), &v), n.ok);
        // The output value is compared only on success; nothing is expected of it after a refusal.
        if (n.ok) {
            EXPECT_DOUBLE_EQ(v, n.value);
        }
    }
    // Dates are read day first, so this is 5 February, and leading zeros are optional. Another
    // order, a day that does not exist or a trailing time gives no date.
    EXPECT_EQ(FilterValues::dateOf(u"5/2/2024"_s), QDate(2024, 2, 5));
    EXPECT_EQ(FilterValues::dateOf(u"31/12/2023"_s), QDate(2023, 12, 31));
    EXPECT_FALSE(FilterValues::dateOf(u"2024-02-05"_s));
    EXPECT_FALSE(FilterValues::dateOf(u"30/02/2024"_s));
    EXPECT_FALSE(FilterValues::dateOf(u"05/02/2024 10:00"_s));
    EXPECT_EQ(FilterValues::stringLiteral(u"O'Brien"_s), u"'O''Brien'"_s);

    // The prefix must not begin any name already in use, ignoring case. FILTRO_1 rules out
    // filtro_, so the next is filtro1_; with filtro_x and Filtro1_a both are taken and filtro2_ is
    // chosen.
    EXPECT_EQ(FilterValues::parameterPrefix({u"minimo"_s}), u"filtro_"_s);
    EXPECT_EQ(FilterValues::parameterPrefix({u"FILTRO_1"_s}), u"filtro1_"_s);
    EXPECT_EQ(FilterValues::parameterPrefix({u"filtro_x"_s, u"Filtro1_a"_s}), u"filtro2_"_s);
}

} // namespace
