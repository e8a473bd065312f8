/*
 * Prints customer returns through the two Tolvereda exports and checks the pages, the carried
 * totals, the number on the form and the rows written back. Most suites go through the database:
 * devolucao() lays a return, the selection names it, imprime() runs the export and the sink keeps
 * the job. PaginasDevolucaoTest skips the database and hands in-memory tables straight to the page
 * composer, so page breaks can be checked cell by cell. Two further pairs of suites run a second
 * process against the same company counter, once with returns on both sides and once with a manual
 * invoice on the other.
 */
#include "CadastroDevolucao.h"
#include "DevolucaoNumerada.h"
#include "DevolucaoPaginas.h"
#include "DuasCorridas.h"
#include "LayoutTest.h"
#include "NotaAvulsa.h"
#include "TravaNumeracao.h"
#include "core/Excecao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/MemTable.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Tolvereda.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Tolvereda.h"
#include "print/JobSink.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QObject>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <array>
#include <memory>
#include <tuple>

using namespace korva;
using namespace korva::test;

namespace {

const QString kDevolucaoTolvereda = QStringLiteral("ex_impressao_nota_devolucao_tolvereda");
const QString kDevolucaoNovo = QStringLiteral("ex_ImpressaoNotaDevolucaoTolveredaNovo");

// Returns of customer 500 (SP) of company 1, each over outbound invoice 900
// of that customer: products of ICMS group 70 (12%, no remark) or 71 (a
// remark, which takes a line of its own); the sequence at 700.
class DevolucaoTest : public DevolucaoNumeradaTest {
protected:
    // The defaults give a return still to be printed (P) over an inbound invoice in state N, the
    // combination that draws a number. Another empresa serves to reach a company that has no
    // counter row.
    double devolucao(int simples, int comObservacao, const char* situacao = "P", const char* entrada = "N",
                     double empresa = 1)
    {
        return cadastro.devolucao({simples, comObservacao, situacao, entrada, empresa});
    }

    void imprime(const QString& exportacao)
    {
        // No dialog is scripted here, unlike in the manual invoice run at the end of the file.
        QObject dono;
        TRDprint rd;
        TabelaExportacoes::Procura<RotinaDonoImpressora>(exportacao)(&dono, &rd);
    }
};

// Each suite has a database of its own.
class DevolucaoMapaTest : public DevolucaoTest {};
class DevolucaoPaginasTest : public DevolucaoTest {};
class DevolucaoNumeroTest : public DevolucaoTest {};
class DevolucaoFalhaTest : public DevolucaoTest {};
class DevolucaoContadorTest : public DevolucaoTest {};

// Texts placed that begin so (the transcript's grid not counted).
int ContaTrechos(const QString& texto, const QString& trecho) { return int(texto.count(QStringLiteral("{} \"") + trecho)); }

TEST_F(DevolucaoMapaTest, TheFormsPrintAsTheirFieldMapsPlaceThem)
{
    // An item with a remark counts as two lines: 30 plain items and 5 with a remark make 30 + 10 =
    // 40.
    struct Caso {
        const char* golden;
        QString exportacao;
        int simples, comObservacao;
    } casos[] = {
        // 40 item lines: 19 and the carry, the brought-forward line and 18, then 3.
        {"devolucao_tolvereda_40_linhas.txt", kDevolucaoTolvereda, 30, 5},
        {"devolucao_tolvereda_novo.txt", kDevolucaoNovo, 2, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        // The sink collects jobs over the whole test, so without this the second case would find
        // two jobs and a transcript of both forms.
        sink.jobs.clear();
        // The rows go from the items up to the returns, so at no point does an item or a link
        // refer to a return already gone.
        exec(QStringLiteral("DELETE FROM korva_ven.devolucao_cliente_item; DELETE FROM korva_ven.devolucao_cliente_nota; "
                            "DELETE FROM korva_ven.devolucao_cliente"));
        seleciona({devolucao(c.simples, c.comObservacao)});
        imprime(c.exportacao);
        ASSERT_EQ(sink.jobs.size(), 1);
        expectGoldenIn(goldenDir(QStringLiteral("layouts")), QString::fromLatin1(c.golden), sink.transcript().toUtf8());
    }
}

// Pages and carried lines by the count of item lines (an item's remark is
// one more); several returns of a run each have their own total.
TEST_F(DevolucaoPaginasTest, ItemLinesBreakIntoPagesOnlyPastTwenty)
{
    // A return of up to 20 lines fits on one page. Past that, a page that continues gives one of
    // its 20 lines to the carry and, from the second on, another to the brought-forward line: 19
    // item lines on the first page and 18 on the next. So 37 lines end exactly with page two, and
    // the third page has neither items nor a brought-forward line, which is why that case counts
    // two carries and one line brought forward.
    struct Caso {
        std::vector<std::pair<int, int>> devolucoes; // items without and with remark
        int paginas, transportar, transporte;
    } casos[] = {
        {{{16, 2}}, 1, 0, 0},      // 20 lines: one page, rows 36 to 38 shared with the remark
        {{{33, 2}}, 3, 2, 1},      // 37: the last page without item lines
        {{{30, 5}}, 3, 2, 2},      // 40
        {{{21, 0}, {1, 0}}, 3, 1, 1}, // two returns, the second on its own page
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.paginas);
        sink.jobs.clear();
        exec(QStringLiteral("DELETE FROM korva_ven.devolucao_cliente_item; DELETE FROM korva_ven.devolucao_cliente_nota; "
                            "DELETE FROM korva_ven.devolucao_cliente"));
        // The ids are added one at a time below, so the selection must start empty or the returns
        // deleted above would still be named in it.
        LimpaClausulaIn(0);
        for (const auto& [simples, com] : c.devolucoes)
            InsereClausulaIn(0, devolucao(simples, com));
        imprime(kDevolucaoTolvereda);
        ASSERT_EQ(sink.jobs.size(), 1);
        const QString t = sink.transcript();
        EXPECT_EQ(int(sink.jobs[0].job.pages.size()), c.paginas);
        EXPECT_EQ(ContaTrechos(t, QStringLiteral("A TRANSPORTAR")), c.transportar);
        EXPECT_EQ(ContaTrechos(t, QStringLiteral("DE TRANSPORTE")), c.transporte);
        // DIVERSAS stands on the pages that are continued, so its count has to equal that of the
        // carried lines.
        EXPECT_EQ(ContaTrechos(t, QStringLiteral("DIVERSAS")), c.transportar);
    }
}

// The form number and what the run writes, the database read after each.
TEST_F(DevolucaoNumeroTest, EachUnprintedReturnTakesTheNextNumberInTheRunsTransaction)
{
    struct Caso {
        const char* nome;
        double contador;      // < 0: the company has no counter row
        const char* situacao; // of the return
        const char* entrada;  // of its inbound invoice
        QString impresso, depois, sequenciaDepois;
    } casos[] = {
        {"six zeros skipped", 999999, "P", "N", "000001", "I/1000001", "1000001"},
        {"last six digits", 1234566, "P", "N", "234567", "I/1234567", "1234567"},
        {"a reprint", 700, "I", "N", "5001", "I/5001", "700"},
        {"inbound cancelled", 700, "P", "C", "5001", "P/", "700"},
        {"inbound printed", 700, "P", "I", "5001", "P/", "700"},
        {"no counter row", -1, "P", "N", "", "P/", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sink.jobs.clear();
        cadastro.reinicia();
        // The counter row goes too, because the INSERT below adds it anew with the value of the
        // case, and the last case needs the table without it.
        exec(QStringLiteral("DELETE FROM korva_ven.devolucao_cliente_item; DELETE FROM korva_ven.devolucao_cliente_nota; "
                            "DELETE FROM korva_ven.devolucao_cliente; DELETE FROM korva_mat.tributacao_entrada; "
                            "DELETE FROM korva_mat.item_entrada; DELETE FROM korva_mat.nota_entrada; "
                            "DELETE FROM korva_mat.nota_saida_sequencia"));
        if (c.contador >= 0)
            linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 1}, {"sequencia_nota", c.contador}});
        const double id = devolucao(1, 0, c.situacao, c.entrada);
        seleciona({id});
        // A missing counter is an error and not a start from zero: the run throws, no job reaches
        // the sink, and the checks below the branches still apply to it.
        if (c.contador < 0) {
            EXPECT_THROW(imprime(kDevolucaoTolvereda), Exception);
            EXPECT_TRUE(sink.jobs.isEmpty());
        } else {
            imprime(kDevolucaoTolvereda);
            ASSERT_EQ(sink.jobs.size(), 1);
            const QString t = sink.transcript();
            // Row 3, column 130 holds the number. The quotes are part of the pattern, so 000001
            // does not match a longer text such as 1000001. On a failure the start of the
            // transcript is shown.
            EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("r3 c130 left \\{\\} \"%1\"").arg(c.impresso)))) << t.left(400).toStdString();
        }
        EXPECT_EQ(estado(id), c.depois);
        EXPECT_EQ(sequencia(), c.sequenciaDepois);
        // Checked on both paths, since a lock kept after the exception would block the next print
        // of the company.
        EXPECT_TRUE(travaLivre());
    }
}

// An error in the run leaves nothing marked, the counter as it was, the lock
// free and nothing on paper.
TEST_F(DevolucaoFalhaTest, AFailureAtTheThirdReturnUndoesTheWholeRun)
{
    // The returns a and b belong to company 1 and come first in the run, so they have already been
    // through numbering when c fails. Finding both at P and the counter at 700 shows that the run
    // is one transaction and not one for each return.
    const double a = devolucao(2, 0);
    const double b = devolucao(1, 1);
    const double c = devolucao(1, 0, "P", "N", 9); // a company without a counter
    seleciona({a, b, c});
    EXPECT_THROW(imprime(kDevolucaoTolvereda), Exception);
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estado(a), QStringLiteral("P/"));
    EXPECT_EQ(estado(b), QStringLiteral("P/"));
    EXPECT_EQ(sequencia(), QStringLiteral("700"));
    EXPECT_TRUE(travaLivre());
}

// The write-back never moves the counter back.
TEST_F(DevolucaoContadorTest, TheWriteBackKeepsTheGreaterCounter)
{
    // With the counter at 800, writing back 500 leaves 800 and writing back 900 raises it to 900:
    // the greater of the two stays. The return itself takes the number given in both cases.
    struct Caso {
        int numero;
        QString sequenciaDepois;
    } casos[] = {{500, QStringLiteral("800")}, {900, QStringLiteral("900")}};
    const double id = devolucao(1, 0);
    for (const Caso& c : casos) {
        // Set again in each round, so the second case does not depend on what the first one left.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 800"));
        // The function is called directly, without a print, because a run draws its number from
        // the counter and could not offer one below it. Its result 1 is checked along with the
        // rows.
        EXPECT_EQ(scalar(QStringLiteral("SELECT korva_ven.pkg_devolucao__marca_impressa(%1, %2, 1)").arg(id).arg(c.numero)),
                  QStringLiteral("1"));
        EXPECT_EQ(sequencia(), c.sequenciaDepois);
        EXPECT_EQ(estado(id), QStringLiteral("I/%1").arg(c.numero));
    }
}

// This process prints returns 1 and 2 while a second one, this program run
// again (SegundoProcessoDevolucaoTest), prints 3 and 4 of the same company; a
// third connection holds the numbering lock until both wait for it.
class DevolucaoDoisProcessosTest : public DevolucaoTest {};

TEST_F(DevolucaoDoisProcessosTest, OneCompanysTwoProcessesNeverShareANumber)
{
    // The rows are in place before either process prints; the other one selects 3 and 4 and makes
    // no returns itself.
    for (int k = 0; k < 4; ++k)
        devolucao(1, 0);
    // The filter picks the test the second process runs, and the variable is the one
    // SegundaCorrida looks for there; both names have to agree with that test. The lambda is this
    // process's share of the work.
    DuasCorridas(database(), "SegundoProcessoDevolucaoTest.*", "KORVA_SEGUNDA_DEVOLUCAO", [&] {
        seleciona({1, 2});
        imprime(kDevolucaoTolvereda);
    });
    // Which process draws first is left open, so the sorted list is compared: four returns from
    // 700 must give 701 to 704 without a gap or a repeat.
    QStringList numeros;
    for (double k : {1, 2, 3, 4})
        numeros << estado(k);
    numeros.sort();
    EXPECT_EQ(numeros.join(u' '), QStringLiteral("I/701 I/702 I/703 I/704"));
    EXPECT_EQ(sequencia(), QStringLiteral("704"));
}

// The second process of the test above; skipped unless that test starts it.
class SegundoProcessoDevolucaoTest : public ::testing::Test {};

TEST_F(SegundoProcessoDevolucaoTest, PrintsTheOtherReturns)
{
    // The lambda holds the checks as well, since the sink it is given belongs to this process and
    // the first one cannot see it. Two returns of one item make two pages, one for each.
    const bool filho = SegundaCorrida("KORVA_SEGUNDA_DEVOLUCAO", [](print::RecordingSink& sink) {
        ChamaNoDono(kDevolucaoTolvereda, {3, 4});
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    });
    if (!filho)
        GTEST_SKIP() << "run by DevolucaoDoisProcessosTest";
}

// The page logic on its own (no database): a return and its items as the
// queries give them, composed on one job.
class PaginasDevolucaoTest : public ::testing::Test {
protected:
    // Sends the jobs of TRDprint to the sink of this test.
    void SetUp() override { print::JobSink::setInstance(&sink); }
    // The sink is a member and dies with the fixture, so the global pointer is taken back before
    // that; a later test would otherwise print into a destroyed object.
    void TearDown() override { print::JobSink::setInstance(nullptr); }

    static void campos(db::MemTable& t, std::initializer_list<const char*> textos, std::initializer_list<const char*> numeros)
    {
        CamposDaTabela(t, textos, numeros);
    }

    // Composes returns of (items with a remark, items without; the first
    // without rate; each item of valor) on one job, each return on a new page.
    void compoe(const std::vector<std::pair<int, int>>& devolucoes, bool semAliquota = false, double valor = 10)
    {
        // One TRDprint from Abrir to Fechar makes the whole list a single job, as in a run over
        // several returns.
        TRDprint rd;
        rd.Abrir();
        bool primeira = true;
        for (const auto& [com, sem] : devolucoes) {
            db::MemTable d, i;
            campos(d, {"DESCRICAO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE",
                       "CGC_CLIENTE", "DATA_EMISSAO", "ENDERECO_CLIENTE", "BAIRRO_CLIENTE", "CEP_CLIENTE", "DATA_ENTRADA",
                       "CIDADE_CLIENTE", "FONE_CLIENTE", "UF_CLIENTE", "INSCRICAO_ESTADUAL_CLIENTE", "OBSERVACAO",
                       "RAZAO_SOCIAL_TRANSPORTADORA", "TIPO_FRETE", "UF_TRANSPORTADORA", "CGC_TRANSPORTADORA",
                       "ENDERECO_TRANSPORTADORA", "CIDADE_TRANSPORTADORA", "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES"},
                   {"BASE_ICMS", "IMPOSTO_ICMS", "TOTAL_PRODUTOS", "FRETE", "VALOR_TOTAL", "PESO_BRUTO", "PESO_LIQUIDO"});
            d.append();
            // Eight bare digits, to tell the page that prints them as they are from the one that
            // puts in the hyphen.
            d.fieldByName(QStringLiteral("CEP_CLIENTE")).setValue(QStringLiteral("13500000"));
            // 200 characters split into slices of 80, 80 and 40, enough to reach the third remark
            // row, 38.
            d.fieldByName(QStringLiteral("OBSERVACAO")).setValue(QString(200, u'O'));
            d.post();
            campos(i, {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "CODIGO_SITUACAO_TRIBUTARIA", "OBSERVACAO"},
                   {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL_PRODUTO", "ALIQUOTA_ICMS"});
            for (int k = 0; k < com + sem; ++k) {
                i.append();
                // The codes run from 100 up, so with fewer than 100 items they all start with 1;
                // the count of item lines in the test below relies on that.
                i.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QString::number(100 + k));
                i.fieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).setValue(valor);
                // With semAliquota the field of the first item is left unset, which is not the
                // same as a rate of 0.
                if (!(semAliquota && k == 0))
                    i.fieldByName(QStringLiteral("ALIQUOTA_ICMS")).setValue(12.0);
                // Items with a remark come first, so the two-line items fall on the first page.
                // With 5 of them and 30 plain ones, its 19 lines hold 5 + 9 = 14 items, worth
                // 140,00.
                if (k < com)
                    i.fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("ICMS DIFERIDO"));
                i.post();
            }
            // Appending leaves the table at its last item, and the composer has to start from the
            // first.
            i.first();
            // Abrir has already begun the first page, so a break before the first return would
            // leave a blank sheet in front.
            if (!primeira)
                rd.Novapagina();
            primeira = false;
            // Seven digits on purpose: the form must show the last six, 000001.
            familia_nota_devolucao::DevolucaoEmCurso em{rd, d, i, 1000001};
            ImprimeDevolucaoTolvereda(em, LayoutTolvereda{});
        }
        rd.Fechar();
    }

    // The texts of a page placed at (row, column).
    QString em(int pagina, int linha, int coluna)
    {
        // Pages count from 1 here and from 0 in the vector. The first text placed at the cell is
        // returned, and "(nada)" stands for a cell without a placement, which differs from one
        // where a blank was printed.
        for (const print::Placement& p : sink.jobs[0].job.pages[pagina - 1].placements())
            if (p.linha == linha && p.coluna == coluna)
                return p.texto;
        return QStringLiteral("(nada)");
    }
    // Counts the texts by their beginning, so a caller can pass the bare words or the words with
    // the amount.
    int conta(int pagina, const QString& inicio)
    {
        int n = 0;
        for (const print::Placement& p : sink.jobs[0].job.pages[pagina - 1].placements())
            n += p.texto.startsWith(inicio);
        return n;
    }

    print::RecordingSink sink;
};

TEST_F(PaginasDevolucaoTest, LinesPagesAndCarriedTotals)
{
    // The outer list of paginas has one entry per page, in order, and its length is the expected
    // page count. The amounts add up within a return and start again with the next: in the 37-line
    // case 17 items carry 170,00, and 18 more make 350,00.
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, int>> devolucoes;
        // Per page: item lines (codes), "A TRANSPORTAR", "DE TRANSPORTE" texts.
        std::vector<std::array<QString, 3>> paginas;
        // A default member value, so just the case with negative items has to name it: 19 items of
        // -10 carry -190,00.
        double valor = 10; // each item's
    } casos[] = {
        // Rows 36 to 38 hold item lines and the remark's slices alike.
        {"20 lines on one page", {{2, 16}}, {{"18", "", ""}}},
        {"37: a last page without item lines",
         {{2, 33}},
         {{"17", "A TRANSPORTAR....    170,00", ""}, {"18", "A TRANSPORTAR....    350,00", "DE TRANSPORTE .....  170,00"}, {"0", "", ""}}},
        {"40 lines",
         {{5, 30}},
         {{"14", "A TRANSPORTAR....    140,00", ""},
          {"18", "A TRANSPORTAR....    320,00", "DE TRANSPORTE .....  140,00"},
          {"3", "", "DE TRANSPORTE .....  320,00"}}},
        {"two returns, each its own total",
         {{0, 21}, {0, 21}},
         {{"19", "A TRANSPORTAR....    190,00", ""},
          {"2", "", "DE TRANSPORTE .....  190,00"},
          {"19", "A TRANSPORTAR....    190,00", ""},
          {"2", "", "DE TRANSPORTE .....  190,00"}}},
        // A total not 0 is carried whatever its sign.
        {"a return of negative values",
         {{0, 21}},
         {{"19", "A TRANSPORTAR....    -190,00", ""}, {"2", "", "DE TRANSPORTE .....  -190,00"}},
         -10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sink.jobs.clear();
        compoe(c.devolucoes, false, c.valor);
        ASSERT_EQ(sink.jobs.size(), 1);
        ASSERT_EQ(sink.jobs[0].job.pages.size(), qsizetype(c.paginas.size()));
        for (int p = 1; p <= int(c.paginas.size()); ++p) {
            SCOPED_TRACE(p);
            const auto& [itens, transportar, transporte] = c.paginas[p - 1];
            // Each item line has its code in seven columns at 24.
            int linhas = 0;
            // The comparison adds 0 or 1. A code of three digits is set to the right in seven
            // columns, hence the four blanks before the 1. Remark lines have no code and are not
            // counted, so 20 lines with two remarks give 18.
            for (const print::Placement& x : sink.jobs[0].job.pages[p - 1].placements())
                linhas += x.coluna == 24 && x.texto.startsWith(QStringLiteral("    1"));
            EXPECT_EQ(QString::number(linhas), itens);
            // First the words alone, so that a second carried line with another amount would be
            // noticed, then the words with the amount.
            EXPECT_EQ(conta(p, QStringLiteral("A TRANSPORTAR")), transportar.isEmpty() ? 0 : 1);
            if (!transportar.isEmpty()) {
                EXPECT_EQ(conta(p, transportar), 1);
            }
            EXPECT_EQ(conta(p, QStringLiteral("DE TRANSPORTE")), transporte.isEmpty() ? 0 : 1);
            if (!transporte.isEmpty()) {
                EXPECT_EQ(conta(p, transporte), 1);
            }
            // The last page of a return is the one with nothing to carry, so in a run of two
            // returns there are two such pages.
            const bool ultima = transportar.isEmpty();
            EXPECT_EQ(em(p, 50, 64), ultima ? QStringLiteral("(nada)") : QStringLiteral("DIVERSAS"));
            // The totals of the return were never set in compoe(), so its last page shows 0,00;
            // pages before it have asterisks in that place.
            EXPECT_EQ(em(p, 41, 72), ultima ? QStringLiteral("0,00") : QStringLiteral("******"));
            // Both places of the number are checked on each page, continued or not.
            EXPECT_EQ(em(p, 64, 124), QStringLiteral("000001"));
            EXPECT_EQ(em(p, 3, 130), QStringLiteral("000001"));
        }
    }
}

TEST_F(PaginasDevolucaoTest, TheRateTheRemarkAndThePostalCodeOfContinuedPages)
{
    // 21 items make two pages, 19 lines and 2. The first item has no rate: its row 19 keeps the
    // percent sign after blanks, while the next row shows 12%.
    compoe({{0, 21}}, true);
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(em(1, 19, 133), QStringLiteral("    %"));
    EXPECT_EQ(em(1, 20, 133), QStringLiteral("  12%"));
    // The same postal code is printed in two forms: as stored on the first page, with the hyphen
    // on the continued one.
    EXPECT_EQ(em(1, 13, 109), QStringLiteral("13500000"));
    EXPECT_EQ(em(2, 13, 109), QStringLiteral("13500-000"));
    // The return's remark only on its last page.
    EXPECT_EQ(conta(1, QStringLiteral("OOOO")), 0);
    // Rows 36 and 37 take 80 characters of the remark each, and row 38 the remaining 40.
    for (int linha : {36, 37, 38})
        EXPECT_EQ(em(2, linha, 33), QString(linha == 38 ? 40 : 80, u'O'));
}

// The customer's and carrier's cells as the return query gives them.
class DevolucaoClienteTest : public DevolucaoTest {};

TEST_F(DevolucaoClienteTest, CustomerPropertyAndCarrierCells)
{
    // The property and the carrier are laid once for the three cases but matter in the last, whose
    // UPDATE ties the inbound invoice to 61 and 40. Before that the form shows the customer's own
    // address and O PROPRIO as carrier.
    linha("korva_coop.propriedade_rural", {{"id_propriedade_rural", 61},
                                           {"endereco", "FAZENDA SANTA LUZIA, KM 12"},
                                           {"bairro", "ZONA RURAL"},
                                           {"cidade", "TAQUARAL"},
                                           {"cep", "14765000"},
                                           {"uf", "SP"},
                                           {"cnpj", "11222333000181"},
                                           {"inscricao_estadual", "987654321098"},
                                           {"telefone", "(16) 3242-1000"}});
    linha("korva_ven.transportadora", {{"sequencial_transportadora", 40},
                                       {"razao_social", "TRANSPORTES RAPIDO LTDA"},
                                       {"cgc", "98765432000198"},
                                       {"endereco", "AV. BRASIL"},
                                       {"numero", "900"},
                                       {"cidade", "SAO JOSE DO RIO PRETO"},
                                       {"uf", "SP"}});
    // The texts in celulas differ from case to case on purpose: for a customer abroad (EX) the
    // postal code, state and registration cells are blank while the telephone stays, and with the
    // property its address and tax numbers replace the customer's.
    struct Caso {
        const char* nome;
        const char* ajuste; // run on the return's inbound invoice %1 before the print
        std::vector<std::tuple<int, int, QString>> celulas;
    } casos[] = {
        {"the customer, no carrier", "SELECT 1",
         {{11, 101, "12345678000195"}, {13, 24, "RUA DAS FLORES 120"}, {13, 109, "13500000"}, {15, 92, "SP"},
          {15, 102, "123456789012"}, {46, 24, "O PROPRIO"}, {46, 91, "1"}, {48, 24, " "}}},
        {"a customer abroad", "UPDATE korva_fin.cliente SET uf = 'EX' WHERE codigo_cliente = 500",
         {{13, 109, ""}, {15, 92, ""}, {15, 102, ""}, {15, 75, "(19) 3333-4444"}}},
        {"the rural property and a carrier",
         "UPDATE korva_mat.nota_entrada SET id_propriedade_rural = 61, sequencial_transportadora = 40, tipo_frete = 'F' "
         "WHERE sequencial_nota_entrada = %1",
         {{11, 101, "11222333000181"}, {13, 24, "FAZENDA SANTA LUZIA, KM 12"}, {13, 81, "ZONA RURAL"},
          {13, 109, "14765000"}, {15, 24, "TAQUARAL"}, {15, 102, "987654321098"}, {46, 24, "TRANSPORTES RAPIDO LTDA"},
          {46, 91, "2"}, {46, 114, "98765432000198"}, {48, 24, "AV. BRASIL 900"}, {48, 81, "SAO JOSE DO RIO PRETO"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sink.jobs.clear();
        // Takes back the EX of the second case, which would otherwise blank the same cells in the
        // third.
        exec(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'SP' WHERE codigo_cliente = 500"));
        // A return without items is enough, because the cells read here come from the return and
        // not from its products.
        const double id = devolucao(0, 0);
        // 300 + id is the key of the return's inbound invoice. The statements without a place
        // marker pass through arg() unchanged.
        exec(QString::fromLatin1(c.ajuste).arg(300 + id));
        seleciona({id});
        imprime(kDevolucaoTolvereda);
        ASSERT_EQ(sink.jobs.size(), 1);
        for (const auto& [linhaCelula, coluna, texto] : c.celulas) {
            // Reads the first page and keeps the last text placed at the cell, where em() above
            // returns the first.
            QString achado = QStringLiteral("(nada)");
            for (const print::Placement& p : sink.jobs[0].job.pages[0].placements())
                if (p.linha == linhaCelula && p.coluna == coluna)
                    achado = p.texto;
            EXPECT_EQ(achado, texto) << linhaCelula << ":" << coluna;
        }
    }
}

// This process prints returns 1 and 2 of company 1 while a second one prints
// its manual invoice 600 through LumoVask, numbered from the same counter; a
// third connection holds the lock until both wait for it.
class DevolucaoENotaDoisProcessosTest : public NotaAvulsaTest {
protected:
    void SetUp() override
    {
        // The rows of the manual invoice fixture go in first and those for the returns are added
        // to them, as both kinds of document are needed on one database.
        NotaAvulsaTest::SetUp();
        cadastro.base(false);
    }
    CadastroDevolucao cadastro;
};

TEST_F(DevolucaoENotaDoisProcessosTest, AReturnAndAnInvoiceOfOneCompanyNeverShareANumber)
{
    // Invoice 600 and the returns 1 and 2 are made by this process; the other prints 600 and adds
    // nothing.
    nota(600, 2);
    for (int k = 0; k < 2; ++k)
        cadastro.devolucao({});
    DuasCorridas(database(), "SegundoProcessoNotaDevolucaoTest.*", "KORVA_NOTA_E_DEVOLUCAO",
                 [] { ChamaNoDono(kDevolucaoTolvereda, {1, 2}); });
    // The numbers lie in two tables: the invoice keeps its own in nota_saida, the returns theirs
    // in numero_nota_entrada. They are put in one list because the rule to prove is that the two
    // kinds do not share a number.
    QStringList numeros{scalar(QStringLiteral("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 600"))};
    for (int k : {1, 2})
        numeros << scalar(QStringLiteral("SELECT numero_nota_entrada FROM korva_ven.devolucao_cliente "
                                         "WHERE id_devolucao_cliente = %1")
                              .arg(k));
    numeros.sort();
    // Three documents, three numbers in a row, ending where the counter now stands. Sorted, since
    // either process may have been first.
    EXPECT_EQ(numeros.join(u' '), QStringLiteral("4567 4568 4569"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1")),
              QStringLiteral("4569"));
}

// The second process of the test above; skipped unless that test starts it.
class SegundoProcessoNotaDevolucaoTest : public ::testing::Test {};

TEST_F(SegundoProcessoNotaDevolucaoTest, PrintsTheManualInvoice)
{
    const bool filho = SegundaCorrida("KORVA_NOTA_E_DEVOLUCAO", [](print::RecordingSink& sink) {
        ScriptedDialogs dialogs;
        // The invoice export opens the print setup, so the answer has to be waiting before the
        // call; verify() then makes sure that it was asked for.
        dialogs.expectPrintSetup(true);
        ChamaNoDono(QStringLiteral("ex_impressao_nota_avulsa_lumovask"), {600});
        dialogs.verify();
        ASSERT_EQ(sink.jobs.size(), 1);
    });
    if (!filho)
        GTEST_SKIP() << "run by DevolucaoENotaDoisProcessosTest";
}

} // namespace
