/*
 * Checks the text that the print layouts get for numbers, dates, times and amounts in words. Each
 * test is a table of inputs and exact expected strings in Brazilian form, with a point between
 * thousands and a comma before decimals. The formatting functions are called directly, while
 * TExtenso is an object that is given a Value and then asked for its Text. A trace in the loops
 * names the failing row.
 */
#include "print/PrintFormat.h"
#include "print/TExtenso.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// Every mask the layouts quote, with values that show its rules: "0" always
// printed, "#" only when significant (a zero under a mask without "0" prints
// no digit), "," grouping, "." the point, literals as they stand, the
// leftmost "0" fixing the fewest integer digits, digits beyond the mask
// printed, sections, and halves away from zero on the decimal value.
TEST(FormatTest, FormatFloatMasksOfTheLayouts)
{
    struct Row {
        // A comma anywhere in the integer part turns on grouping by thousands, wherever it stands:
        // 1234567.5 under "###,###0.000" gives 1.234.567,500. After the point, "0" keeps a place
        // and "#" drops trailing zeros, so 1.5 under "##0.000#" gives 1,500 and 1.23456 gives
        // 1,2346.
        const char* mask;
        // Some values have no exact binary form. 2.675 is stored slightly below itself, yet must
        // give 2,68, so rounding the raw double would fail. In the other direction, 0.1 + 0.2
        // carries a tiny excess that must not appear under "#.00########", which gives ,30.
        double value;
        // With two sections, a negative value takes the second one, which must supply its own
        // sign: -1234.5 under "#,0.00;0" gives 1235, while -1234 under "#,0;-#,0" gives -1.234.
        // Zero stays with the first section. With a single section the minus is added, but not
        // when the value rounds to zero: -0.004 gives 0,00.
        const char* expected;
    };
    const Row rows[] = {
        {"###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"###,###,##0.00", 0, "0,00"},
        {"###,###,##0.00", -1234.5, "-1.234,50"},
        {"###,###,##0.00", 2.675, "2,68"},
        {"###,###,##0.00", 1e9, "1.000.000.000,00"},
        {"000000", 42, "000042"},
        {"000000", 1234567, "1234567"},
        {"000000", 0, "000000"},
        {"#,###,##0.00", 1234.5, "1.234,50"},
        {"##,###,##0.00", 0.005, "0,01"},
        {"00#.###", 5, "005"},
        {"00#.###", 1.2345, "001,235"},
        {"00#.###", 12.5, "012,5"},
        {"00#.###", 1234, "1234"},
        {"000#.###", 5, "0005"},
        {"00#", 5, "005"},
        {",0.00", 1234.5, "1.234,50"},
        {",0.00", 0.5, "0,50"},
        {"###.00", 0.5, ",50"},
        {"###.00", 1234.567, "1234,57"},
        {"#0.0", 0, "0,0"},
        {"#0.0", 12.34, "12,3"},
        {"##0.00", 12.5, "12,50"},
        {"###.000", 1.5, "1,500"},
        {"###.000", 0, ",000"},
        {"###,##0.00", 1234567.8, "1.234.567,80"},
        {",0.000", 1234.5678, "1.234,568"},
        {"#,##0.000", 0, "0,000"},
        {"#####.00", 12345.678, "12345,68"},
        {"#######", 42, "42"},
        {"#######", 0, ""},
        {"#0", 12.5, "13"},
        {"#0", 0, "0"},
        {"#,###,###.000", 1234.5, "1.234,500"},
        {"#,###,###.000", 0.25, ",250"},
        {"0.00", 3.14159, "3,14"},
        {"0.00", -0.004, "0,00"},
        {"0%", 12, "12%"},
        {"0%", 0, "0%"},   // a null rate reads as 0
        {"###%", 0, "%"},  // ... and prints the sign alone under "###%"
        {"###%", 12, "12%"},
        {"##%", 0, "%"},
        {"##%", 7, "7%"},
        {"##0.00%", 12.5, "12,50%"}, // not scaled
        {"#####", 0, ""},
        {"#####", 123, "123"},
        {"###,###,##0.0000", 1.23456, "1,2346"},
        {"###,###,##0.000", 1234.0005, "1.234,001"},
        {"###,##0.0000", 0.00005, "0,0001"},
        {"#,0.00;0", 1234.5, "1.234,50"},
        {"#,0.00;0", -1234.5, "1235"},
        {"#,0.00;0", 0, "0,00"},
        {"#,###,###,##0.00", 12345678901.23, "12.345.678.901,23"},
        {"##,###.000", 12345.6789, "12.345,679"},
        {"###,##0.000", 0.0005, "0,001"},
        {",0", 1234567, "1.234.567"},
        {",0", 0.5, "1"},
        {"##0.000#", 1.5, "1,500"},
        {"##0.000#", 1.23456, "1,2346"},
        {"##0.000#", 0, "0,000"},
        {"###,###0.000", 1234567.5, "1.234.567,500"},
        {"#0.00", 5, "5,00"},
        {"0.000", 1.0005, "1,001"},
        {"#,##0.00####", 1.5, "1,50"},
        {"#,##0.00####", 1.123456789, "1,123457"},
        {"#,##0.00####", 1234.5, "1.234,50"},
        {"##,###,##0.0000", 12.34567, "12,3457"},
        {"###,##0", 1234.5, "1.235"},
        {"######", 0, ""},
        {"000", 7, "007"},
        {"0.0000", 0.12345, "0,1235"},
        {",0.0000", 1.5, "1,5000"},
        {",0.00#", 1.5, "1,50"},
        {",0.00#", 1.2345, "1,235"},
        {",0.00#", 1234.5, "1.234,50"},
        {"#,0;-#,0", -1234, "-1.234"},
        {"#,0;-#,0", 1234, "1.234"},
        {"##,##0.00", 1234.5, "1.234,50"},
        {"##,###,##0.00#", 1.2345, "1,235"},
        {"##,###,###,##0.00", 1.5, "1,50"},
        {"###,##0.#", 1.25, "1,3"},
        {"###,##0.#", 2, "2"},
        {"#", 0, ""},
        {"#", 5.5, "6"},
        {"00000000000000", 123, "00000000000123"},
        {"00000000000", 123, "00000000123"},
        {"00000000", 123, "00000123"},
        {"00000", 12, "00012"},
        {"0.0", 0.25, "0,3"},
        {",0.0000000", 1.5, "1,5000000"},
        {",0.000000", 0.1234567, "0,123457"},
        {",0.0000#", 1.123456, "1,12346"},
        {",0.00####", 1.5, "1,50"},
        {",0.00####", 1234.123456789, "1.234,123457"},
        {",##0", 1234, "1.234"},
        {"#0.0000", 0.5, "0,5000"},
        {"#.00########", 1234.5, "1234,50"},
        {"#.00########", 0.1 + 0.2, ",30"},
        {"#,0.00;-#,0.00", -1.5, "-1,50"},
        {"#,0.0000", 1234.5, "1.234,5000"},
        {"#,0.00", 0, "0,00"},
        {"#,##0.000000", 1.5, "1,500000"},
        {"#,###,##0", 1234567.5, "1.234.568"},
        {"#,###,###,##0.0000", 1.5, "1,5000"},
        {"#,###,###,##0.000", 1.5, "1,500"},
        {"##,###,##0.0", 1.25, "1,3"},
        {"###,##0.0000000", 1.5, "1,5000000"},
        {"###,##0.000000", 1.5, "1,500000"},
        {"###,###0.00", 1234.5, "1.234,50"},
        {"#####.0", 0, ",0"},
        {"#####.0", 12.34, "12,3"},
        {"#######0", 1234, "1234"},
        {"####", 42, "42"},
        {"###", 0, ""},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"00", 5, "05"},
    };
    for (const Row& row : rows) {
        // std::to_string writes six decimals, so the label can be rounded: 1.123456789 is shown as
        // 1.123457. The comparison itself uses the full value.
        SCOPED_TRACE(std::string(row.mask) + " of " + std::to_string(row.value));
        EXPECT_EQ(FormatFloat(QString::fromLatin1(row.mask), row.value), QString::fromUtf8(row.expected));
    }
}

TEST(FormatTest, OtherFormatsOfTheLayouts)
{
    // Day, month, hour, minute and second are all different, so a format that mixes up two fields
    // gives a wrong text.
    const QDateTime at(QDate(2024, 3, 5), QTime(14, 7, 9));
    // DateTimeToStr leaves the time out at exactly midnight, whereas TimeToStr still writes
    // 00:00:00.
    const QDateTime midnight(QDate(2024, 3, 5), QTime(0, 0));
    struct Row {
        const char* what;
        // Holds the finished text, so every call runs while the table is built, before the first
        // comparison.
        QString actual;
        const char* expected;
    };
    // MM depends on its neighbours: after HH it means minutes, so "HH:MM:SS" gives 14:07:09 and
    // not 14:03:09, while in "dd/mm/yyyy hh:nn:ss" mm is the month and nn the minutes. UltimosSeis
    // cuts from the left and does not pad, so 42 stays 42. For negative currency the minus goes
    // before the symbol.
    const Row rows[] = {
        {"grouped, 2 decimals", FormatNumber(1234.56, 2), "1.234,56"},
        {"grouped, 2 decimals, negative", FormatNumber(-1234.5, 2), "-1.234,50"},
        {"grouped, 0 decimals", FormatNumber(1234567, 0), "1.234.567"},
        {"grouped, 0 decimals, rounded", FormatNumber(2.5, 0), "3"},
        {"currency", FormatCurrency(1234.56), "R$ 1.234,56"},
        {"currency, negative", FormatCurrency(-0.5), "-R$ 0,50"},
        {"currency, zero", FormatCurrency(0), "R$ 0,00"},
        {"FloatToStr", FloatToStr(1234567), "1234567"},
        {"FloatToStr, decimals", FloatToStr(1234.5), "1234,5"},
        {"last six, long", UltimosSeis(FloatToStr(1234567)), "234567"},
        {"last six, short", UltimosSeis(FloatToStr(42)), "42"},
        {"last six, exactly six", UltimosSeis(FloatToStr(999999)), "999999"},
        {"TimeToStr", TimeToStr(QTime(9, 5, 3)), "09:05:03"},
        {"TimeToStr, midnight", TimeToStr(QTime(0, 0)), "00:00:00"},
        {"DD", FormatDateTime("DD", at), "05"},
        {"YYYY", FormatDateTime("YYYY", at), "2024"},
        {"YY", FormatDateTime("YY", at), "24"},
        {"HH:MM:SS", FormatDateTime("HH:MM:SS", at), "14:07:09"},
        {"dd/mm/yyyy hh:nn:ss", FormatDateTime("dd/mm/yyyy hh:nn:ss", at), "05/03/2024 14:07:09"},
        {"date field with time", DateTimeToStr(at), "05/03/2024 14:07:09"},
        {"date field at midnight", DateTimeToStr(midnight), "05/03/2024"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.actual, QString::fromUtf8(row.expected));
    }
}

TEST(FormatTest, AmountInWords)
{
    struct Row {
        double value;
        const char* expected;
    };
    // The rows fix where "e" and "de" appear. "e" comes before a last group that is small or a
    // round hundred (1001, 1200), but not before 234 in 1234. "de" appears only when the integer
    // part ends in whole millions: 2000000.01 has it, 1100000 does not. One thousand is "mil",
    // without "um". 2.675 rounds to 68 centavos, and 0.5 names no reais at all.
    const Row rows[] = {
        {0, "zero reais"},
        {1, "um real"},
        {1.01, "um real e um centavo"},
        {0.5, "cinquenta centavos"},
        {2.675, "dois reais e sessenta e oito centavos"},
        {15.1, "quinze reais e dez centavos"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {1000, "mil reais"},
        {1001, "mil e um reais"},
        {1200, "mil e duzentos reais"},
        {1234, "mil duzentos e trinta e quatro reais"},
        {1000000, "um milhão de reais"},
        {2000000.01, "dois milhões de reais e um centavo"},
        {1100000, "um milhão e cem mil reais"},
        {1234567.89, "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e nove "
                     "centavos"},
        {3003003, "três milhões três mil e três reais"},
    };
    // One object serves all rows, so Text must depend on the current Value alone and keep nothing
    // from the row before.
    TExtenso Extenso1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        Extenso1.Value = row.value;
        EXPECT_EQ(Extenso1.Text(), QString::fromUtf8(row.expected));
    }

    // Blank currency words: the bare number, as a day or a year is written.
    const Row semMoeda[] = {
        {1, "um"}, {20, "vinte"}, {31, "trinta e um"}, {2026, "dois mil e vinte e seis"}, {1000000, "um milhão"},
        {0, "zero"},
    };
    // All four words are cleared, singular and plural, because the rows use both numbers. Without
    // a currency the "de" after millions goes too: 1000000 gives "um milhão", and zero is still
    // written as "zero".
    TExtenso Extenso2;
    Extenso2.MoedaSingular.clear();
    Extenso2.MoedaPlural.clear();
    Extenso2.CentavoSingular.clear();
    Extenso2.CentavoPlural.clear();
    for (const Row& row : semMoeda) {
        SCOPED_TRACE(row.value);
        Extenso2.Value = row.value;
        EXPECT_EQ(Extenso2.Text(), QString::fromUtf8(row.expected));
    }
}

} // namespace
