/*
 * Checks the conversions between values and the text the user reads or types: numbers and dates by
 * mask, numbers and dates parsed back, and text to and from Windows-1252. The rows of a table are
 * independent of each other, and SCOPED_TRACE names the one that failed. Masks use a point for
 * decimals and a comma for thousands, while the results carry the Brazilian signs.
 */
#include "db/Format.h"

#include <gtest/gtest.h>

using namespace korva::db;

TEST(FormatFloat, MasksOfTheSystem)
{
    struct Row {
        const char* mask;
        double value;
        const char* expected;
    };
    // A 0 in the mask forces a digit and a # does not: 42 under 000000 gives 000042, 0 under #
    // gives nothing. A short mask does not cut the integer part, as 123456 under #0 shows. After
    // semicolons come the sections for negatives and for zero; 0.001 rounds to zero in the first
    // section and so takes the third. An empty negative section falls back to the first, with a
    // minus sign.
    const Row rows[] = {
        {"#,##0.00", 1234.5, "1.234,50"},
        {"#,##0.00", 1.005, "1,01"}, // halves away from zero on the value as written
        {"0.00", 2.675, "2,68"},
        {"0", 0.285 * 100, "29"}, // 28.499999999999996 is 28.5 at 15 digits
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"#,##0.00", -1234.567, "-1.234,57"},
        {"#,##0.00", 0, "0,00"},
        {"#,0.00", -0.001, "0,00"}, // no "-0,00"
        {"0.000", 2.5, "2,500"},
        {",0.00", 1234567.891, "1.234.567,89"},
        {"###,###,##0.00", 1234567890.12, "1.234.567.890,12"},
        {"##,###,##0.00", 0.5, "0,50"},
        {"000000", 42, "000042"},
        {"00", 7, "07"},
        {"00#.###", 12.5, "012,5"},
        {"#", 0, ""},
        {"#.##", 0.5, ",5"},
        {"#0", 123456, "123456"},
        {"##0.000#", 1.23456, "1,2346"},
        {"##0.000#", 1.2, "1,200"},
        {"#,##0.00####", 1.5, "1,50"},
        {"0.0", 0.05, "0,1"},
        {"0.00", 999.995, "1000,00"},
        {"#,##0", 999999.5, "1.000.000"},
        {"R$ #,##0.00", -5, "-R$ 5,00"},
        {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
        {"#,##0.00;(#,##0.00);Zero", 0, "Zero"},
        {"#,##0.00;(#,##0.00);Zero", 0.001, "Zero"},
        {"#,##0.00;;Zero", -5, "-5,00"},
        {"#,0.00;0", -5.4, "5"}, // a negative section shows no sign of its own
        {"0.00 'kg'", 3, "3,00 kg"},
        {"", 1.5, "1,5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.mask) + " " + std::to_string(r.value));
        EXPECT_EQ(formatFloat(QString::fromUtf8(r.mask), r.value), QString::fromUtf8(r.expected));
    }
}

TEST(FormatDateTime, DelphiMasks)
{
    // Day, month, hour, minute and second are all below ten, so a lost leading zero shows. The
    // date is a Tuesday, hence "ter".
    const QDateTime dt(QDate(2024, 3, 5), QTime(9, 7, 4));
    struct Row {
        const char* mask;
        const char* expected;
    };
    // The quotes around de keep its d from being read as the day.
    const Row rows[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"dd/mm/yyyy hh:nn:ss", "05/03/2024 09:07:04"},
        {"hh:mm", "09:07"}, // "m" after the hour is the minute
        {"d/m/yy", "5/3/24"},
        {"dd 'de' mmmm 'de' yyyy", "05 de março de 2024"},
        {"ddd", "ter"},
        {"mmm/yyyy", "mar/2024"},
        {"yyyymmdd", "20240305"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mask);
        EXPECT_EQ(formatDateTime(QString::fromUtf8(r.mask), dt), QString::fromUtf8(r.expected));
    }
    // An invalid date gives an empty text.
    EXPECT_EQ(formatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime()), QString());
}

TEST(FloatText, ToAndFromTheModulesSettings)
{
    EXPECT_EQ(floatToStr(1234.5), QStringLiteral("1234,5"));
    // The sum is stored as 0.30000000000000004, so the text must not show all the digits of the
    // double.
    EXPECT_EQ(floatToStr(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(floatToStr(-0.5), QStringLiteral("-0,5"));
    EXPECT_EQ(floatToStr(100), QStringLiteral("100"));
    EXPECT_EQ(floatToStr(1e-7), QStringLiteral("1E-7"));

    struct Row {
        const char* text;
        bool ok;
        double value;
    };
    // Thousands groups need three digits: 1.234,5 is read as 1234.5, but 12.34,5 is refused. Outer
    // spaces and a missing digit before the comma are accepted. An empty text is an error and not
    // 0.
    const Row rows[] = {
        {"1.234,5", true, 1234.5}, {"1234,5", true, 1234.5}, {" -,5 ", true, -0.5}, {"12", true, 12},
        {"1.234.567", true, 1234567}, {"1,5E3", true, 1500},
        {"1.5", false, 0}, // a point is a thousands separator here, never a decimal
        {"1,2,3", false, 0}, {"abc", false, 0}, {"", false, 0}, {"12.34,5", false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // Starts as the opposite of what is expected, so a call that left ok untouched would fail.
        bool ok = !r.ok;
        const double v = strToFloat(QString::fromUtf8(r.text), &ok);
        EXPECT_EQ(ok, r.ok);
        if (r.ok) {
            EXPECT_DOUBLE_EQ(v, r.value);
        }
    }
}

TEST(DateText, ParsesTheShortDateFormat)
{
    struct Row {
        const char* text;
        QDateTime expected;
    };
    // A time left out means midnight, and seconds left out mean 0. QDateTime() is invalid and
    // equals other invalid ones, so 31/02/2024 has to be refused and not carried over into March.
    const Row rows[] = {
        {"05/03/2024", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"5/3/2024 10:20", QDateTime(QDate(2024, 3, 5), QTime(10, 20))},
        {"05/03/2024 10:20:30", QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))},
        {"31/02/2024", QDateTime()},
        {"2024-03-05", QDateTime()},
        {"", QDateTime()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(strToDateTime(QString::fromUtf8(r.text)), r.expected);
    }
    // At midnight the date stands alone, without 00:00:00.
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), QStringLiteral("05/03/2024"));
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(1, 2, 3))), QStringLiteral("05/03/2024 01:02:03"));
}

TEST(Windows1252, RoundTripAndCharactersOutside)
{
    const QString text = QStringLiteral("Ação à vista: € 10 – “ok”");
    const QByteArray bytes = toWindows1252(text);
    // Each character of this text is one UTF-16 unit and one byte, so sizes match and the euro
    // sign keeps its index below.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(bytes.at(1), char(0xE7)); // ç
    EXPECT_EQ(bytes.indexOf(char(0x80)), text.indexOf(u'€')); // the euro sign, one byte
    EXPECT_EQ(fromWindows1252(bytes), text);

    EXPECT_EQ(toWindows1252(QStringLiteral("a日本b")), QByteArray("a??b"));
    EXPECT_EQ(toWindows1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y")); // one "?" per character
    // Bytes without a character in the code page keep their value both ways.
    EXPECT_EQ(toWindows1252(fromWindows1252(QByteArray("\x81\x8D", 2))), QByteArray("\x81\x8D", 2));
}

TEST(Windows1252, CharactersOutsideAsciiAtEveryPositionOfLongTexts)
{
    // Plain ASCII goes in blocks: a character that is not, wherever it falls
    // in a block or across two, is converted alone and the rest stays in place.
    struct Caso {
        QString caractere;
        QByteArray esperado;
    };
    const Caso casos[] = {
        {QStringLiteral("é"), QByteArray("\xE9")},
        {QStringLiteral("€"), QByteArray("\x80")},
        {QStringLiteral("日"), QByteArray("?")},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), QByteArray("?")}, // a surrogate pair, one "?"
    };
    // Lengths 1 to 40 with each position make 820 texts per character.
    for (const Caso& c : casos)
        for (int tamanho = 1; tamanho <= 40; ++tamanho)
            for (int onde = 0; onde < tamanho; ++onde) {
                SCOPED_TRACE(QStringLiteral("%1 at %2 of %3").arg(c.caractere).arg(onde).arg(tamanho).toStdString());
                QString texto;
                QByteArray esperado;
                for (int i = 0; i < tamanho; ++i) {
                    // Changing letters expose a byte that was lost, repeated or moved, which equal
                    // letters could hide.
                    const char a = char('A' + i % 26);
                    // The surrogate pair adds two units to texto but one byte to esperado, so from
                    // there on the input and output positions differ.
                    texto += i == onde ? c.caractere : QString(QChar(a));
                    esperado += i == onde ? c.esperado : QByteArray(1, a);
                }
                EXPECT_EQ(toWindows1252(texto), esperado);
            }
}
