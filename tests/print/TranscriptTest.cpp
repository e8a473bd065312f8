#include "Golden.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "print/Transcript.h"

#include <gtest/gtest.h>

using namespace korva;
using korva::print::RecordingSink;

namespace {

// Captures what Fechar sends, for the life of the test.
class TranscriptTest : public ::testing::Test {
protected:
    void SetUp() override { print::JobSink::setInstance(&sink); }
    void TearDown() override { print::JobSink::setInstance(nullptr); }

    QString sent() const
    {
        return sink.transcript();
    }

    RecordingSink sink;
};

TEST_F(TranscriptTest, TwoPagesWithMixedPitchesExpandedAndOverlaps)
{
    TRDprint rd;
    rd.TamanhoQteLinhas = 10;
    rd.TamanhoQteColunas = 40;
    rd.FonteTamanhoPadrao = S10cpp;
    rd.Abrir();
    rd.Imp(1, 1, "NOTA FISCAL");
    rd.ImpF(1, 30, "000123", {TFonte::expandido}); // 12 cells from column 30: past the edge, kept
    rd.ImpF(3, 1, "CONDENSADO 20", {TFonte::comp20});
    rd.ImpF(3, 15, "doze", {TFonte::comp12});
    rd.Imp(5, 2, "5102-VENDA PRODUCAO DO ESTAB");
    rd.Imp(5, 10, "5102"); // the later over the earlier, columns 10 to 13
    rd.Imp(7, 1, "0123456789");
    rd.ImpF(7, 3, "W", {TFonte::expandido}); // its two cells take "2" and "3"
    rd.ImpF(9, 1, "Negrito e italico", {TFonte::negrito, TFonte::italico}, clNone);
    // Set while page 1 is open: it applies from page 2 on.
    rd.TamanhoQteColunas = 20;
    rd.FonteTamanhoPadrao = S12cpp;
    rd.Imp(9, 25, "fica");
    rd.Novapagina();
    rd.Imp(1, 1, "PAGINA 2");
    rd.ImpF(2, 1, "dez", {TFonte::normal}); // 10 cpi on 12: 3.6 cells, footprint 4
    rd.Imp(2, 5, "X");
    rd.Imp(3, 25, "fora");
    rd.Fechar();

    ASSERT_EQ(sink.jobs.size(), 1);
    korva::test::expectGolden("two_pages.txt", sent());
}

TEST_F(TranscriptTest, OutOfBoundsSkippedUnlessWideTextsAreAllowed)
{
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide texts allowed" : "plain");
        QStringList errors;
        TRDprint rd;
        rd.TamanhoQteLinhas = 5;
        rd.TamanhoQteColunas = 20;
        rd.AceitaTextoLargo = wide;
        rd.OnErro = [&](const QString& e) { errors << e; };
        rd.Abrir();
        rd.Imp(1, 21, "past");
        rd.Imp(1, 33, "far");
        rd.Imp(2, 16, "runs past the edge");
        rd.Imp(0, 5, "zero");
        rd.Imp(6, 5, "below");
        rd.Imp(4, 0, "col0");
        rd.Imp(3, 1, "tab\there\r\nnext");
        rd.Fechar();

        QStringList expected;
        if (!wide)
            expected << "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 1, Coluna 21"
                     << "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 1, Coluna 33";
        expected << "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 0, Coluna 5";
        // A wide text may also lie below the form's last line.
        if (!wide)
            expected << "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 6, Coluna 5";
        expected << "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 4, Coluna 0";
        EXPECT_EQ(errors, expected);
    }
    ASSERT_EQ(sink.jobs.size(), 2);
    korva::test::expectGolden("out_of_bounds.txt", sent());
}

TEST_F(TranscriptTest, RightAlignedAtColumn80AndSevenRowsAtEightLpi)
{
    TRDprint rd;
    rd.TamanhoQteLinhas = 12;
    rd.TamanhoQteColunas = 80;
    rd.FonteTamanhoPadrao = S10cpp;
    rd.TamanhoQteLPP = Seis;
    rd.Abrir();
    rd.ImpD(1, 80, "DATA 01/02/2024");
    rd.Imp(2, 1, "TOTAL");
    rd.ImpD(2, 80, "1.234,56", {TFonte::comp17});
    rd.ImpD(3, 10, "longer than ten"); // no room to its left: from column 1, whole
    rd.EspacamentoLinhas(4, 10, Oito);
    for (int r = 4; r <= 10; ++r)
        rd.Imp(r, 3, QStringLiteral("linha %1 a 8 lpi").arg(r));
    rd.Imp(11, 3, "linha 11 a 6 lpi");
    const print::PrintPage page = rd.job()->pages.first();
    rd.Fechar();

    ASSERT_EQ(sink.jobs.size(), 1);
    korva::test::expectGolden("right_aligned_8lpi.txt", sent());
    // The rows below move by the real heights; the page keeps its length.
    EXPECT_DOUBLE_EQ(page.rowTop(4), 3.0 / 6);
    EXPECT_DOUBLE_EQ(page.rowTop(11), 3.0 / 6 + 7.0 / 8);
    EXPECT_DOUBLE_EQ(page.rowTop(13), 3.0 / 6 + 7.0 / 8 + 2.0 / 6);
    EXPECT_EQ(page.geometry().linhas, 12);
}

} // namespace
