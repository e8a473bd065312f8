/*
 * Prints small reports through TRDprint into a recording sink, encodes the recorded job as ESC/P
 * and checks the bytes, either against golden files or directly. The sink is installed as the
 * global instance before Abrir and removed after Fechar. The PC850 character conversion is checked
 * separately.
 */
#include "Golden.h"
#include "print/EscpEncoder.h"
#include "print/Pc850.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// The bytes made readable: ESC and the other control bytes by name, bytes
// above 127 in hex, one printed row per line.
QString readable(const QByteArray& bytes)
{
    static const QHash<int, QString> names = {{0x1b, "ESC"}, {0x0d, "CR"}, {0x0c, "FF"}, {0x0e, "SO"},
                                              {0x0f, "SI"},  {0x12, "DC2"}, {0x14, "DC4"}};
    QString out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Made unsigned because a plain char may be signed, and bytes above 127 would then be
        // negative and fail the comparisons below.
        const auto b = static_cast<unsigned char>(bytes.at(i));
        // The numeric parameters of ESC $ (two bytes) and ESC C (one).
        const int params = b != 0x1b || i + 1 >= bytes.size() ? 0 : bytes.at(i + 1) == '$' ? 2 : bytes.at(i + 1) == 'C' ? 1 : 0;
        // Parameter bytes can have any value, so they are shown as numbers. A form length of 12
        // would otherwise read as a form feed.
        if (params) {
            out += QStringLiteral("<ESC>") + QChar(bytes.at(i + 1)) + u'[';
            for (int k = 0; k < params && i + 2 + k < bytes.size(); ++k)
                out += (k ? QStringLiteral(",") : QString()) + QString::number(static_cast<unsigned char>(bytes.at(i + 2 + k)));
            out += u']';
            // Skips the command letter and its parameters; the loop's own increment passes the
            // ESC. For ESC $ that makes 3 + 1 = 4 bytes.
            i += 1 + params;
        } else if (b == 0x0a)
            out += QStringLiteral("<LF>\n");
        else if (names.contains(b))
            out += u'<' + names.value(b) + u'>';
        else if (b < 0x20 || b >= 0x7f || b == '<')
            out += QStringLiteral("<%1>").arg(b, 2, 16, QChar(u'0'));
        else
            out += QChar(b);
    }
    return out;
}

TEST(EscpTest, OnePageJobUnderEachAccentRule)
{
    struct Row {
        TAcentuacao acentuacao;
        const char* golden;
    };
    const Row rows[] = {{Transliterate, "escp_transliterate.txt"}, {SemAcento, "escp_semacento.txt"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.golden);
        print::RecordingSink sink;
        print::JobSink::setInstance(&sink);
        TRDprint rd;
        rd.TamanhoQteLinhas = 6;
        rd.TamanhoQteColunas = 40;
        rd.FonteTamanhoPadrao = S12cpp;
        rd.Acentuacao = row.acentuacao;
        rd.Abrir();
        rd.Imp(1, 1, "NOTA");
        rd.ImpF(1, 21, "BOLD 17", {TFonte::negrito, TFonte::comp17});
        rd.EspacamentoLinhas(2, 3, Oito);
        // This is the third text placed, hence at(2) below: the spacing call before it adds no
        // placement.
        rd.ImpF(3, 1, QStringLiteral("Ação São João"), {TFonte::normal});
        rd.ImpF(4, 5, "EXP", {TFonte::expandido});
        rd.ImpD(5, 40, "12,50", {TFonte::comp20});
        rd.Fechar();
        print::JobSink::setInstance(nullptr);
        ASSERT_EQ(sink.jobs.size(), 1);
        korva::test::expectGolden(row.golden, readable(print::EscpEncoder::encode(sink.jobs.first().job)));
        // The transcript keeps the exact text under either rule.
        EXPECT_EQ(sink.jobs.first().job.pages.first().placements().at(2).texto, QStringLiteral("Ação São João"));
    }
}

TEST(EscpTest, APageOfOtherGeometrySetsItsFormAgain)
{
    print::RecordingSink sink;
    print::JobSink::setInstance(&sink);
    TRDprint rd;
    rd.TamanhoQteLinhas = 66;
    rd.Abrir();
    rd.Imp(1, 1, "A");
    // Changed while page 1 is open, so these settings apply from the next Novapagina; page 1 must
    // still announce 66 lines.
    rd.TamanhoQteLinhas = 33;
    rd.TamanhoQteLPP = Oito;
    rd.FonteTamanhoPadrao = S17cpp;
    rd.Novapagina();
    rd.Imp(1, 1, "B");
    rd.Fechar();
    // Cleared before the ASSERT, which returns from the test on failure and would leave the global
    // instance pointing at a destroyed local.
    print::JobSink::setInstance(nullptr);
    ASSERT_EQ(sink.jobs.size(), 1);
    const QByteArray bytes = print::EscpEncoder::encode(sink.jobs.first().job);
    // Page 2 starts after the first form feed. The search works because no earlier byte is 0x0c; a
    // form of 12 lines on page 1 would break it.
    const QByteArray page2 = bytes.mid(bytes.indexOf('\x0c') + 1);
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x1b@\x1b\x32\x1b\x43\x42\x12\x1bP", 10)));
    // Line spacing precedes the form length because ESC C counts lines at the current spacing.
    // Here 0x21 is 33 lines, as 0x42 was 66 on page 1.
    EXPECT_TRUE(page2.startsWith(QByteArray("\x1b\x30\x1b\x43\x21\x1bP\x1b\x0f", 9)));
}

TEST(EscpTest, Pc850HoldsThePortugueseLettersAndMarksTheRest)
{
    struct Row {
        const char* text;
        QByteArray bytes;
    };
    // A character without a PC850 code becomes one question mark, so the length is kept: the euro
    // sign, both curly quotes and the dash each give one.
    const Row rows[] = {
        {"ÁÉÍÓÚáéíóú", "\xb5\x90\xd6\xe0\xe9\xa0\x82\xa1\xa2\xa3"},
        {"ÂÊÔâêôÀà", "\xb6\xd2\xe2\x83\x88\x93\xb7\x85"},
        {"ÃÕãõÇçÜü", "\xc7\xe5\xc6\xe4\x80\x87\x9a\x81"},
        {"ºª°§", "\xa7\xa6\xf8\xf5"},
        {"€ “x” —", "? ?x? ?"},
        {"plain ASCII 123", "plain ASCII 123"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(print::Pc850::encode(QString::fromUtf8(row.text)), row.bytes);
    }
}

} // namespace
