/*
 * Prints invoices through three continuous-form layouts and checks the recorded pages, the
 * numbering left in the database and what happens on preview, reprint, cancel and hand-over.
 * ContinuoBase prepares companies, products and load list, and its nota and notaLonga create the
 * invoices. Tests then queue the set-up answers, select invoices and run an export, either through
 * imprimeTudo or step by step. Printed jobs collect in sink and are read back as texts keyed by
 * row and column. Hooks on the list's queries let a test act in the middle of a run, for instance
 * to probe the numbering lock or press cancel.
 */
#include "TravaNumeracao.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Dataset.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/CadastroNota.h"
#include "layouts/RespostaSetup.h"
#include "print/PreviewWindow.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "print/Transcript.h"
#include "support/Faturamento.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QPushButton>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <map>
#include <thread>
#include <tuple>

using namespace korva;
using namespace korva::test;

namespace {

// The export names choose the layout that runs. The case tables below hold references to these
// constants, which outlive the tests' local tables.
const QString kContinuo = QStringLiteral("ex_impressao_nota_saida_quenvar_continuo");
const QString kLacurova = QStringLiteral("ex_impressao_nota_saida_lacurova");
const QString kTevoluma = QStringLiteral("ex_impressao_nota_saida_quenvar_tevoluma");

// Tries the numbering lock from another connection without waiting.
using korva::test::TravaLivre;

// Companies 4 (Caxeru), 5 (Suvedo), 7 (a Quenvar plant in SP) and 9, each
// with its sequence row at 699; load list 100 whose invoices the tests make:
// a customer in SP, products 101 to 160 of one ICMS group at 10,00 a kilo
// (rate 12), each with a reference price of 12,00 in table 5, the first five
// in classifications A to E.
class ContinuoBase : public LayoutSequenciaTest {
protected:
    // Company 7 is the fixture's own: an invoice gets it unless nota is given another one.
    ContinuoBase() : LayoutSequenciaTest(7) {}

    void SetUp() override
    {
        LayoutSequenciaTest::SetUp();
        faturistaEMotorista();
        for (const auto& [codigo, razao] : std::vector<std::pair<int, const char*>>{{4, "QUENVAR CAXERU LTDA"},
                                                                                   {5, "QUENVAR SUVEDO LTDA"},
                                                                                   {7, "QUENVAR ALIMENTOS LTDA"},
                                                                                   {9, "QUENVAR TEVOLUMA LTDA"}})
            empresaNumerada(codigo, razao, {{"sif", "1234"}, {"uf", "SP"}});
        // Price table 5 and 60 products, 101 to 160. ContinuoCorridaTest relies on the table
        // number when it switches the configuration to table 6.
        CadastraProdutosELista(session(), empresa, romaneio, 5, 60);
        criaLista(empresa, romaneio);
    }

    // Invoice chave of company emp: number numero, order chave - 300, the
    // given number of items (products 101 on, 2 pieces of 25 kg each),
    // titles ("<order>-k", 100,00 each due a month apart) and one ICMS
    // summary line.
    void nota(double chave, int numero, int itens, int titulos, int emp = 0, const QVariant& valor = 500)
    {
        // Chave 500 gives order 200, so its titles start as 200-1, 200-2 and so on. Printing with
        // a new number renames them after it, as 700-1; a title still named 200-1 therefore shows
        // that the invoice was not numbered.
        NotaLayout n;
        n.chave = chave;
        n.numero = numero;
        n.itens = itens;
        n.titulos = titulos;
        // Zero stands for "no company given" and falls back to the fixture's company, so 0 cannot
        // be used as a company code here.
        n.empresa = emp ? emp : empresa;
        n.romaneio = romaneio;
        n.valor = valor;
        n.marca = QStringLiteral("QV");
        n.maisCampos = {{"aliquota_frete", 12}};
        // Keeps the summary ids of different invoices apart: 500 gives 5000, 501 gives 5010. They
        // also stay below 8000, which lets the edge cases delete their extra rows with "id > 8000"
        // and leave this one in place.
        n.idTributacao = chave * 10;
        n.fatorTitulo = 100;
        CadastraNotaLayout(session(), n);
    }

    // The three-page invoice: 48 products, a discount line, a three-row
    // body text, two slices of the rule's observation and the freight line
    // (55 body lines: 25, 24 and 6).
    void notaLonga(double chave, int titulos, const QVariant& valor = 1234567.89)
    {
        // The lines add up as 48 products + 1 discount + 3 body rows + 2 observation slices + 1
        // freight line = 55. The default value of 1234567.89 is there for its length in words,
        // which needs two rows on the Continuo form; it is not the sum of the items.
        nota(chave, int(chave), 48, titulos, 0, valor);
        // The negative value lowers the running total: the carry line of page 2 shows 48 x 250,00
        // - 300,00 = 11.700,00.
        linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", chave},
                                                {"sequencial_nota_saida", chave},
                                                {"tipo", "PR"},
                                                {"percentual", 2.5},
                                                {"valor", -300}});
        db::Params p;
        p.add(QStringLiteral("n")).setAsFloat(chave);
        test::asData(session(), [&] {
            // Each CR LF pair starts a new printed row, so the three pieces take three body lines.
            session().exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = "
                                          "concat('ENTREGAR NA DOCA 3', chr(13), chr(10), 'MANTER RESFRIADO', chr(13), "
                                          "chr(10), 'CONFERIR LACRES'), frete = 150 WHERE sequencial_nota_saida = :n"),
                           p);
            // The text is 40 + 15 x 11 = 205 characters long, more than one body line holds, and
            // is cut into two slices. The update has no WHERE clause and so changes the whole
            // group table of the suite's database.
            session().exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = "
                                          "concat('ICMS RECOLHIDO CONFORME REGIME ESPECIAL ', repeat('OBSERVACAO ', 15))"));
        });
    }

    // Prints the selection with one confirmed set-up per invoice.
    void imprimeTudo(const QString& exportacao, std::initializer_list<double> notas, double atual)
    {
        ScriptedDialogs dialogs;
        // The answers must be queued before the run starts, because the set-up dialog is modal and
        // is answered from this queue. One is queued for each invoice selected.
        for (size_t k = 0; k < notas.size(); ++k)
            dialogs.expectModal(respostaSetup(true));
        seleciona(notas, atual);
        // If the export throws, the exception passes straight through and verify() below is not
        // reached; a caller that expects a hand-over has to catch it.
        imprime(exportacao);
        dialogs.verify();
    }
};

// ---- Golden pages: three pages each ----

struct Lugar {
    // Row and column, in the order of the key of a page's text map.
    int linha, coluna;
};

// Where a layout's page map puts what tells its pages apart.
struct MapaPaginas {
    Lugar xx;     // on every page
    Lugar carga;  // carry line, on every page but the last
    Lugar vinda;  // brought-forward line, on every page but the first
    Lugar totais; // a total: voided on every page but the last
    Lugar marca;  // a void mark, every page but the last
    Lugar rodape; // "Cliente: ", last page only
};

// Holds the checks shared by the three golden tests. The golden file pins the whole transcript,
// while confere spells out which parts must differ between the first, middle and last page, so a
// wrongly regenerated golden file still fails.
class ContinuoGoldenTest : public ContinuoBase {
protected:
    void confere(const MapaPaginas& m)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_EQ(sink.jobs.size(), 1);
        const auto& job = sink.jobs[0].job;
        ASSERT_EQ(job.pages.size(), 3);
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(p);
            const auto t = pagina(0, p);
            EXPECT_EQ(t.count({m.xx.linha, m.xx.coluna}), 1u);
            // True when a text stands exactly at that place and begins with the given words. A
            // missing text gives false instead of an error, so the comparisons below cover both
            // presence and absence.
            const auto comeca = [&](Lugar l, const char* texto) {
                const auto it = t.find({l.linha, l.coluna});
                return it != t.end() && it->second.startsWith(QLatin1String(texto));
            };
            // Over the three pages the carry line is expected as yes, yes, no and the
            // brought-forward line as no, yes, yes.
            EXPECT_EQ(comeca(m.carga, "A TRANSPORTAR....           "), p < 3);
            EXPECT_EQ(comeca(m.vinda, "DE TRANSPORTE....           "), p > 1);
            EXPECT_EQ(t.count({m.totais.linha, m.totais.coluna}), 1u);
            // The place is filled on all three pages: asterisks on pages 1 and 2, the real amount
            // on page 3.
            EXPECT_EQ(t.at({m.totais.linha, m.totais.coluna}).startsWith(u'*'), p < 3);
            EXPECT_EQ(t.count({m.rodape.linha, m.rodape.coluna}), p == 3 ? 1u : 0u);
            if (p < 3) {
                EXPECT_EQ(t.at({m.marca.linha, m.marca.coluna}), "********");
            }
        }
        EXPECT_EQ(estado(500), "I/NFF/U/700");
        EXPECT_EQ(sequencia(), "700");
        // An open transaction here would mean the run ended without committing or rolling back its
        // numbering.
        EXPECT_FALSE(session().inTransaction());
    }
};
// One suite each: a suite shares its database.
class LacurovaGoldenTest : public ContinuoGoldenTest {};
class TevolumaGoldenTest : public ContinuoGoldenTest {};

TEST_F(ContinuoGoldenTest, ThreePagesWordsOnTwoRowsFourOfFiveTitles)
{
    // Five titles against the four places of this form, so the last one must be dropped.
    notaLonga(500, 5);
    imprimeTudo(kContinuo, {500}, 500);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("quenvar_continuo.txt"),
                   sink.transcript().toUtf8());
    // The places follow the field order of MapaPaginas: the common text, carry, brought-forward,
    // total, void mark, footer.
    confere({{3, 102}, {53, 10}, {28, 10}, {57, 19}, {67, 151}, {85, 40}});
    const auto t = pagina(0, 1);
    // Words of more than 80 characters take rows 20 and 21; the first title shares row 21.
    EXPECT_EQ(t.count({20, 17}), 1u);
    EXPECT_EQ(t.count({21, 17}), 1u);
    EXPECT_EQ(t.count({22, 17}), 0u);
    // Titles fill rows 21 to 24 with 700-1 to 700-4; row 25 stays empty and 700-5 is not printed.
    EXPECT_EQ(t.at({21, 107}), "700-1");
    EXPECT_EQ(t.at({24, 107}), "700-4");
    EXPECT_EQ(t.count({25, 107}), 0u);
    // Page 1 holds 25 products of 2 x 25 kg at 10,00 a kilo, thus 25 x 500,00 / 2 in terms of the
    // 250,00 each line carries: 25 x 250,00 = 6.250,00. Page 2 must open with the same amount.
    EXPECT_EQ(t.at({53, 10}), "A TRANSPORTAR....           6.250,00");
    EXPECT_EQ(pagina(0, 2).at({28, 10}), "DE TRANSPORTE....           6.250,00");
    // The discount line lowers the total: 48 products of 250,00 less 300,00.
    EXPECT_EQ(pagina(0, 2).at({53, 10}), "A TRANSPORTAR....           11.700,00");
    // The screen's text for the amount in words must be blank again once the run is over, so
    // nothing is left for the next invoice.
    EXPECT_TRUE(lista->extenso.trimmed().isEmpty());
}

TEST_F(LacurovaGoldenTest, ThreePagesNineOfTenTitlesInTwoColumns)
{
    // In the query's order: 700-10 comes second, 700-9 is the tenth.
    notaLonga(500, 10);
    imprimeTudo(kLacurova, {500}, 500);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("quenvar_lacurova.txt"),
                   sink.transcript().toUtf8());
    confere({{3, 104}, {52, 10}, {28, 10}, {53, 18}, {65, 145}, {84, 2}});
    const auto t = pagina(0, 1);
    // The left column takes four titles on rows 22 to 25 (700-1, 700-10, 700-2, 700-3) and the
    // right one five on rows 22 to 26 (700-4 to 700-8). That makes nine; 700-9 comes last in text
    // order and finds no place. An empty text means that nothing may stand there.
    const std::vector<std::tuple<int, int, QString>> lugares = {
        {22, 22, "700-1"}, {23, 22, "700-10"}, {25, 22, "700-3"}, {26, 22, ""},
        {22, 60, "700-4"}, {26, 60, "700-8"},  {27, 60, ""},      {22, 85, "    100,00"}};
    ConfereTextos(t, lugares);
    // Its page holds no words of the amount.
    for (int l = 19; l <= 22; ++l)
        EXPECT_EQ(t.count({l, 17}), 0u) << l;
}

TEST_F(TevolumaGoldenTest, ThreePagesSixOfSevenTitlesAndTheThirdNumber)
{
    notaLonga(500, 7);
    imprimeTudo(kTevoluma, {500}, 500);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("quenvar_tevoluma.txt"),
                   sink.transcript().toUtf8());
    // The total watched is the one at column 50 of row 52. The one at column 19 would not do,
    // because the carry line starts at column 10 of the same row and covers it on the first two
    // pages.
    confere({{2, 102}, {52, 10}, {27, 10}, {52, 50}, {62, 149}, {84, 40}});
    const auto t = pagina(0, 1);
    // Six titles on rows 19 to 24; the seventh, 700-7, is left out.
    ConfereTextos(t, {{19, 107, "700-1"}, {24, 107, "700-6"}, {25, 107, ""}});
    // The words share rows with the titles from 19 on.
    EXPECT_EQ(t.count({19, 17}), 1u);
    EXPECT_EQ(t.count({18, 17}), 0u);
    // The carry line covers the void mark at 19 of its row.
    EXPECT_EQ(t.count({52, 19}), 0u);
    EXPECT_EQ(pagina(0, 3).at({69, 108}), "000700");
    // On the last page there is no carry line, so the total at column 19 shows again.
    EXPECT_EQ(pagina(0, 3).at({52, 19}), "1.234.567,89");
}

// ---- Edge cases on the page ----

class ContinuoEdgeTest : public ContinuoBase {};

TEST_F(ContinuoEdgeTest, FreightSuframaStateSummaryCodesPersonKindsAndBodyText)
{
    // Returns an action instead of running the statement, since the table is built before any case
    // runs. The text is copied into the lambda because it is called later.
    const auto sql = [this](const QString& s) { return [this, s] { exec(s); }; };
    const auto juntos = [this](std::initializer_list<QString> l) {
        // The list is copied into a QStringList: the array behind an initializer_list ends with
        // the call, while the returned action runs much later.
        const QStringList todos(l);
        return [this, todos] {
            for (const QString& t : todos)
                exec(t);
        };
    };
    // With the freight rate of 12 set by nota, a freight of 150,00 gives 150 x 12 / 100 = 18,00 of
    // ICMS. Continuo prints that split for a company in MS and the CIF sentence for one in SP.
    const QString frete150 = QStringLiteral("UPDATE korva_mat.nota_saida SET frete = 150");
    const QString semFrete = QStringLiteral("UPDATE korva_mat.nota_saida SET frete = 0");
    const QString ms = QStringLiteral("UPDATE korva_fis.empresa SET uf = 'MS'");
    const QString sp = QStringLiteral("UPDATE korva_fis.empresa SET uf = 'SP'");
    const QString suframa = QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '2026-03-12'");
    // This is also the undo of the case with a valid registration. The expired case that follows
    // changes nothing itself and depends on this date being in place.
    const QString vencida = QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '2026-03-10'");
    const QString cif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 150,00");
    const QString sufLinha = QStringLiteral("CADASTRO SUFRAMA Nº SF998877");
    // The series adds codes 5102 to 5105 with ids 9001 to 9004. Together with the invoice's own
    // 5101 that makes five summary rows. On Continuo they fill rows 72 to 76, so the
    // classification codes start at 77 instead of 76; on Lacurova they fill 71 to 75 and the codes
    // start at 76 instead of 73.
    const QString cincoResumos = QStringLiteral(
        "INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes) "
        "SELECT 9000 + g, 500, 1, 1, 5101 + g, 100, 12, 12, 'VENDA' FROM generate_series(1, 4) g");
    const QString umResumo = QStringLiteral("DELETE FROM korva_fis.tributacao_saida WHERE id_tributacao_saida > 8000");
    struct Caso {
        const char* caso;
        const QString& exportacao;
        int itens;
        // desfaz has to put back whatever aplica changed, because all cases share one invoice,
        // customer and company.
        std::function<void()> aplica, desfaz;
        std::vector<std::tuple<int, int, QString>> esperado; // an empty text: nothing there
    };
    // Body texts start on row 28 (27 on Tevoluma), so with two items the freight line falls on row
    // 30 (29). Reference prices fill three columns of four rows: 101 to 104, 105 to 108 and 109 to
    // 112, and a thirteenth product finds no place. They are listed because 10,00 a kilo is below
    // the reference of 12,00. Classification codes on Continuo go four to a row at columns 88,
    // 104, 120 and 136, then on to the next row.
    const std::vector<Caso> casos = {
        {"Continuo, company in MS, freight 150: base, ICMS at the rate", kContinuo, 2, juntos({frete150, ms}),
         juntos({semFrete, sp}),
         {{30, 11, "Base Cálculo FRETE:"}, {30, 30, "   150,00"}, {30, 42, "Valor ICMS Frete:"},
          {30, 58, "    18,00"}, {30, 67, " Aliq:"}, {30, 74, "12,00"}, {59, 19, "150,00"}}},
        {"Continuo, company in SP: the CIF text", kContinuo, 2, sql(frete150), sql(semFrete),
         {{30, 11, cif}, {30, 30, ""}}},
        {"Continuo, no freight: no freight line", kContinuo, 2, [] {}, [] {}, {{30, 11, ""}, {59, 19, "0,00"}}},
        {"Tevoluma in MS: the CIF text", kTevoluma, 2, juntos({frete150, ms}), juntos({semFrete, sp}),
         {{29, 11, cif}, {29, 30, ""}}},
        {"Lacurova: no freight line, freight in the totals", kLacurova, 2, sql(frete150), sql(semFrete),
         {{30, 11, ""}, {56, 19, "150,00"}}},
        {"Continuo, SUFRAMA in force", kContinuo, 2, sql(suframa), sql(vencida),
         {{28, 153, ""}, {73, 3, sufLinha}, {72, 87, ""}, {72, 3, ""}, {74, 3, ""}}},
        {"Continuo, SUFRAMA expired the day before", kContinuo, 2, [] {}, [] {},
         {{28, 153, "12,0"}, {73, 3, "Produto   Valor Pauta"}, {72, 87, "   5101"}, {72, 3, "Pauta Fiscal:"}}},
        {"Lacurova, SUFRAMA in force", kLacurova, 2, sql(suframa), sql(vencida),
         {{28, 132, ""}, {69, 3, sufLinha}, {71, 3, ""}}},
        {"Tevoluma, SUFRAMA in force", kTevoluma, 2, sql(suframa), sql(vencida),
         {{27, 153, ""}, {67, 3, sufLinha}, {69, 3, ""}}},
        {"Continuo, a customer without a state: no summary, no reference prices", kContinuo, 2,
         sql(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'EX'")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'SP'")), {{72, 87, ""}, {72, 3, ""}, {74, 3, ""}}},
        {"Continuo, thirteen products below their reference: twelve", kContinuo, 13, [] {}, [] {},
         {{72, 3, "Pauta Fiscal:"}, {73, 3, "Produto   Valor Pauta"}, {74, 3, "    101"}, {74, 11, "       12,00"},
          {77, 3, "    104"}, {73, 27, "Produto   Valor Pauta"}, {74, 27, "    105"}, {77, 51, "    112"},
          {78, 51, ""}, {71, 3, "MERCADORIA PRODUZIDA POR QUENVAR ALIMENTOS LTDA SIF 1234"}}},
        {"Continuo, five classification codes: four on row 76, the fifth on 77", kContinuo, 5, [] {}, [] {},
         {{76, 88, "A-0201.30.10"}, {76, 104, "B-0201.30.11"}, {76, 120, "C-0201.30.12"},
          {76, 136, "D-0201.30.13"}, {77, 88, "E-0201.30.14"}, {77, 104, ""}}},
        {"Continuo, a five-row summary pushes the codes below it", kContinuo, 5, sql(cincoResumos), sql(umResumo),
         {{76, 87, "   5105"}, {76, 88, ""}, {77, 88, "A-0201.30.10"}, {78, 88, "E-0201.30.14"}}},
        {"Lacurova, three summary rows push the codes below them", kLacurova, 3, sql(cincoResumos), sql(umResumo),
         {{75, 3, "   5105"}, {76, 3, "A-0201.30.10"}, {78, 3, "C-0201.30.12"}}},
        {"Lacurova, three codes at 73 to 75; no reference prices", kLacurova, 3, [] {}, [] {},
         {{71, 3, "   5101"}, {73, 3, "A-0201.30.10"}, {75, 3, "C-0201.30.12"}, {72, 3, ""}}},
        {"Tevoluma, codes from 70; no reference prices", kTevoluma, 3, [] {}, [] {},
         {{69, 3, "   5101"}, {70, 3, "A-0201.30.10"}, {72, 3, "C-0201.30.12"}, {73, 3, ""}}},
        {"a foreign customer", kContinuo, 1, sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'E'")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'J'")),
         {{13, 104, "00.000.000/0000-00"}, {17, 103, "ISENTO"}}},
        {"a company", kContinuo, 1, [] {}, [] {}, {{13, 104, "12.345.678/0001-95"}, {17, 103, "123456789012"}}},
        {"a person", kContinuo, 1,
         sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678901'")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'J', cgc = '12345678000195'")),
         {{13, 104, "123.456.789-01"}, {17, 103, "123456789012"}}},
        {"a three-piece body text on three rows", kContinuo, 1,
         sql(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = "
                            "concat('A', chr(13), chr(10), 'B', chr(13), chr(10), 'C')")),
         sql(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = NULL")),
         {{28, 14, "CORTE BOVINO RESFRIADO 1"}, {29, 11, "A"}, {30, 11, "B"}, {31, 11, "C"}, {32, 11, ""}}},
        {"Tevoluma, company 9 on the list: its producer's name", kTevoluma, 1,
         sql(QStringLiteral("UPDATE korva_mat.nota_saida SET codigo_empresa = 9")),
         sql(QStringLiteral("UPDATE korva_mat.nota_saida SET codigo_empresa = 7")),
         {{66, 3, "MERCADORIA PRODUZIDA POR TIBRE IND. COM. ALIM. LTDA. SIF 1234"}}},
    };
    // Created without items; each case sets its own count through ItensDaNota before printing.
    nota(500, 7, 0, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ItensDaNota(session(), 500, c.itens);
        c.aplica();
        // Emptied for each case, so that job 0 is the one just printed.
        sink.jobs.clear();
        imprimeTudo(c.exportacao, {500}, 500);
        ASSERT_EQ(sink.jobs.size(), 1);
        // One page guarantees that the last-page parts, such as summary and codes, are on the page
        // examined.
        ASSERT_EQ(sink.jobs[0].job.pages.size(), 1);
        ConfereTextos(pagina(), c.esperado);
        c.desfaz();
        // Printing has set the invoice to I, which would make the next case a reprint. G makes it
        // a new invoice again.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G'"));
    }

    // Lacurova's and Tevoluma's reference-price blocks can print nothing: no price is looked up (the
    // invoice has the one item of the last case).
    int consultas = 0;
    // Counts how often the price query is opened, which shows a needless lookup that the printed
    // page could not reveal.
    lista->Q_VerificaPauta->afterOpen = [&](db::Dataset&) { ++consultas; };
    for (const auto& [exportacao, esperadas] :
         std::vector<std::pair<QString, int>>{{kContinuo, 1}, {kLacurova, 0}, {kTevoluma, 0}}) {
        SCOPED_TRACE(exportacao.toStdString());
        // The counter is reset per layout, since the hook stays installed over all three runs.
        consultas = 0;
        imprimeTudo(exportacao, {500}, 500);
        EXPECT_EQ(consultas, esperadas);
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G'"));
    }
}

// The continuous forms hold the SUFRAMA validity to the emission's date and
// time; the Caxeru form (company 4, handed over) to its day.
class ContinuoSuframaHoraTest : public ContinuoBase {};

TEST_F(ContinuoSuframaHoraTest, TheContinuousFormsCompareTheValidityWithTheTimeCaxeruWithTheDay)
{
    const QString sufLinha = QStringLiteral("CADASTRO SUFRAMA Nº SF998877");
    struct Caso {
        const char* caso;
        const QString& exportacao;
        int empresa;
        const char* validade;
        std::vector<std::tuple<int, int, QString>> esperado; // an empty text: nothing there
    };
    // The emission is on 2026-03-12 at 15:00. For the continuous forms a validity of 00:00 that
    // day is already past, while one of exactly 15:00 still counts, so the limit is inclusive.
    // Caxeru compares days: 00:00 of the same day is in force, 23:00 of the day before is not. In
    // force means no rate on the item line and the registration line printed. The Caxeru cases
    // start from the Continuo export, but their places belong to the form it hands over to.
    const std::vector<Caso> casos = {
        {"Continuo, valid until the day's start", kContinuo, 7, "2026-03-12 00:00", {{28, 153, "12,0"}, {73, 3, "Produto   Valor Pauta"}}},
        {"Continuo, valid until the emission's time", kContinuo, 7, "2026-03-12 15:00", {{28, 153, ""}, {73, 3, sufLinha}}},
        {"Lacurova, valid until the day's start", kLacurova, 7, "2026-03-12 00:00", {{28, 132, "12,0"}, {69, 3, ""}}},
        {"Lacurova, valid until the emission's time", kLacurova, 7, "2026-03-12 15:00", {{28, 132, ""}, {69, 3, sufLinha}}},
        {"Tevoluma, valid until the day's start", kTevoluma, 7, "2026-03-12 00:00", {{27, 153, "12,0"}, {67, 3, ""}}},
        {"Tevoluma, valid until the emission's time", kTevoluma, 7, "2026-03-12 15:00", {{27, 153, ""}, {67, 3, sufLinha}}},
        {"Caxeru, valid until the day's start", kContinuo, 4, "2026-03-12 00:00", {{22, 134, ""}, {57, 5, sufLinha}}},
        {"Caxeru, valid until the day before", kContinuo, 4, "2026-03-11 23:00", {{22, 134, "12,0"}, {57, 5, "Produto   Valor Pauta"}}},
    };
    nota(500, 7, 0, 1);
    ItensDaNota(session(), 500, 2);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET data_emissao = '2026-03-12 15:00'"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Sets the company for this case, which decides whether Continuo prints itself or hands
        // over, and makes the invoice new again after the previous print.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G', codigo_empresa = %1").arg(c.empresa));
        exec(QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '%1'").arg(QLatin1String(c.validade)));
        sink.jobs.clear();
        // The abort comes after the other form has printed, so the job can be examined all the
        // same.
        try {
            imprimeTudo(c.exportacao, {500}, 500);
        } catch (const ui::SilentAbort&) {
            // The hand-over ends the calling layout silently.
        }
        ASSERT_EQ(sink.jobs.size(), 1);
        ConfereTextos(pagina(), c.esperado);
    }
}

// ---- Numbering, preview and reprint, on two-page invoices ----

class ContinuoNumeracaoTest : public ContinuoBase {
protected:
    void SetUp() override
    {
        ContinuoBase::SetUp();
        // Thirty items exceed the 25 body lines of the first page, so each invoice takes two pages
        // and the number can be checked on the second.
        nota(500, 7, 30, 2);
        nota(501, 8, 30, 2);
        nota(502, 9, 30, 2);
        anotaFatura();
    }
};
// A suite of its own because a suite shares its database: the test counts on the sequence row
// starting at 699.
class ContinuoConcorrenciaTest : public ContinuoNumeracaoTest {};

TEST_F(ContinuoNumeracaoTest, SequenceFormNumbersPreviewAndReprint)
{
    // Each case starts from three new invoices, 500 to 502, and states what the run must leave
    // behind: the invoices, the sequence row, the titles seen and the screen's number.
    struct Caso {
        const char* caso;
        std::function<void()> prepara;
        bool preview;
        QStringList estados;
        QString sequencia;
        QStringList fatura;
        double proximo; // numero_nota_inicial after the run
        QStringList impressos; // the number on each job's second page
    } casos[] = {
        {"database numbering from 700", [] {}, false, {"I/NFF/U/700", "I/NFF/U/701", "I/NFF/U/702"}, "702",
         {"700-1,700-2", "701-1,701-2", "702-1,702-2"}, 702, {"000700", "000701", "000702"}},
        {"form numbering from 500",
         [this] {
             lista->controla_formulario = 1;
             lista->numero_nota_inicial = 500;
         },
         false, {"I/NFF/U/500", "I/NFF/U/501", "I/NFF/U/502"}, "502", {"500-1,500-2", "501-1,501-2", "502-1,502-2"},
         503, {"000500", "000501", "000502"}},
        {"preview: one number, nothing kept", [] {}, true, {"G/NF/2/7", "G/NF/2/8", "G/NF/2/9"}, "699",
         {"700-1,700-2", "700-1,700-2", "700-1,700-2"}, 700, {}},
        {"a reprint between two new invoices",
         [this] {
             exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 501"));
         },
         false, {"I/NFF/U/700", "I/NF/2/8", "I/NFF/U/701"}, "701", {"700-1,700-2", "201-1,201-2", "701-1,701-2"},
         701, {"000700", "000008", "000701"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        confereNumeracao(kContinuo, 500, c.preview, c.estados, c.sequencia, c.fatura, c.proximo);
        // A preview goes to its window and sends no job to the sink, so the list of printed
        // numbers stays empty too.
        EXPECT_EQ(sink.jobs.size(), c.preview ? 0 : 3);
        QStringList impressos;
        for (const auto& j : sink.jobs) {
            EXPECT_EQ(j.job.pages.size(), 2);
            impressos << TextosDaPagina(j.job, 2).at({4, 147});
        }
        EXPECT_EQ(impressos, c.impressos);
        if (c.preview) {
            // The preview showed titles named after 700, but those in the database must still
            // carry their order numbers.
            EXPECT_EQ((QStringList{titulos(500), titulos(501), titulos(502)}),
                      (QStringList{"200-1,200-2", "201-1,201-2", "202-1,202-2"}));
        }
        EXPECT_FALSE(session().inTransaction());
        // Back to three new invoices, numbered by the sequence from 700.
        reiniciaNumeracao(100, 300);
    }

    // A company without a sequence row: the message, nothing marked.
    confereSemSequencia(kContinuo);
}

TEST_F(ContinuoConcorrenciaTest, TwoConnectionsNeverPrintOneNumberAndTheLockHoldsOverThePages)
{
    // Two further connections: one only probes the lock, the other numbers an invoice in a second
    // thread. They are separate because a libpq connection must not be used by two threads at the
    // same time.
    auto sonda = database().connect2();
    auto outra = database().connect2();
    std::vector<bool> livreNaQuebra;
    QString numeroOutra;
    std::thread estacao;
    // Probed when the item query opens, before the page breaks.
    lista->Q_Item_Nota->afterOpen = [&](db::Dataset&) {
        livreNaQuebra.push_back(TravaLivre(sonda.get()));
        // The thread is started at the first opening only; at the second invoice it is still
        // joinable and the hook returns after its probe.
        if (estacao.joinable())
            return;
        // The other workstation numbers one invoice of the company meanwhile: it waits for the lock.
        estacao = std::thread([&] { numeroOutra = NumeraOutraNota(outra.get(), empresa); });
    };
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true)).expectModal(respostaSetup(true));
    seleciona({500, 501}, 500);
    // An escaping exception would skip the join below, and destroying a thread that is still
    // joinable ends the whole program.
    EXPECT_NO_THROW(imprime(kContinuo));
    // The other workstation can finish only once the run has released the lock. Its number is
    // written in the thread and may be read after this join.
    if (estacao.joinable())
        estacao.join();
    dialogs.verify();
    // One probe per invoice, and both found the lock taken while the pages were still being
    // composed.
    EXPECT_EQ(livreNaQuebra, (std::vector<bool>{false, false}));
    ASSERT_EQ(sink.jobs.size(), 2);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    const QStringList numeros = {estado(500).section(u'/', 3), estado(501).section(u'/', 3), numeroOutra};
    // Which side gets which number depends on who obtains the lock first, so the test asks for
    // three different numbers and not for a fixed order. Three taken from 699 leave the row at
    // 702.
    EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), 3) << numeros.join(u' ').toStdString();
    EXPECT_EQ(sequencia(), "702");
}

// ---- What a run reads once ----

class ContinuoCorridaTest : public ContinuoBase {
protected:
    // Looks for a text anywhere on the page, for contents whose row depends on what is printed
    // above them. A code is searched with its leading blanks, as "   5101", to match the padded
    // field.
    bool naPagina(int job, const QString& texto) const
    {
        for (const auto& [lugar, t] : pagina(job))
            if (t.contains(texto))
                return true;
        return false;
    }
};

// The driver, the reference-price table and the company's parameters are read
// once a run; the next run on the same screen reads them again.
TEST_F(ContinuoCorridaTest, TheNextRunReadsTheDriverPricesAndParametersAgain)
{
    nota(500, 7, 3, 1);
    nota(501, 8, 3, 1);
    // A second load list with another driver: the two invoices of one run must each show the
    // driver of their own list.
    linha("korva_ven.romaneio", {{"sequencial_romaneio", 101}, {"codigo_empresa", empresa}, {"codigo_motorista", 1}});
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_romaneio = 101 WHERE sequencial_nota_saida = 501"));
    imprimeTudo(kContinuo, {500, 501}, 500);
    ASSERT_EQ(sink.jobs.size(), 2);
    EXPECT_TRUE(naPagina(0, QStringLiteral("Motorista: JOAO DAS NEVES MOTORISTA")));
    EXPECT_TRUE(naPagina(1, QStringLiteral("Motorista: FATURISTA")));
    EXPECT_TRUE(naPagina(0, QStringLiteral("Pauta Fiscal:")));
    EXPECT_EQ(estado(501), "I/NFF/U/701");

    // From here on the driver's name, the price table and the sequence row change behind the open
    // screen. Anything kept from the first run would show up in the second.
    test::asData(session(), [&] {
        session().exec(QStringLiteral("UPDATE korva_rh.funcionario SET nome = 'PEDRO MOTORISTA' WHERE codigo_funcionario = 900"));
    });
    // The reference prices were entered in table 5. With table 6 configured none is found, and the
    // whole block must vanish from the page.
    exec(QStringLiteral("UPDATE korva.config_korva SET tabela_pauta = 6"));
    exec(QStringLiteral("DELETE FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = %1").arg(empresa));
    // The new row at 899 makes the next numbers 900 and 901; a remembered sequence would continue
    // with 702.
    exec(QStringLiteral("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (%1, 899)")
             .arg(empresa));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida IN (500, 501)"));
    sink.jobs.clear();
    imprimeTudo(kContinuo, {500, 501}, 500);
    ASSERT_EQ(sink.jobs.size(), 2);
    EXPECT_TRUE(naPagina(0, QStringLiteral("Motorista: PEDRO MOTORISTA")));
    EXPECT_TRUE(naPagina(1, QStringLiteral("Motorista: FATURISTA")));
    EXPECT_FALSE(naPagina(0, QStringLiteral("Pauta Fiscal:")));
    EXPECT_EQ(estado(500), "I/NFF/U/900");
    EXPECT_EQ(estado(501), "I/NFF/U/901");
    EXPECT_FALSE(session().inTransaction());
}

// What the run reads for all its invoices at once lands on each invoice's
// own page: the second invoice has one product and no extra summary rows.
class ContinuoLoteTest : public ContinuoCorridaTest {};

TEST_F(ContinuoLoteTest, EachInvoiceOfTheRunPrintsItsOwnCodesAndSummary)
{
    // Five products give invoice 500 the codes A to E, one product gives invoice 501 only A. The
    // extra summary row 5102 belongs to 500 alone, so E or 5102 on the second page set would mean
    // that the rows of the two invoices were mixed.
    nota(500, 7, 5, 1);
    nota(501, 8, 1, 1);
    exec(QStringLiteral("INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, "
                        "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
                        "imposto_debitado, observacoes) VALUES (9001, 500, 1, 1, 5102, 100, 12, 12, 'VENDA')"));
    imprimeTudo(kContinuo, {500, 501}, 500);
    ASSERT_EQ(sink.jobs.size(), 2);
    EXPECT_TRUE(naPagina(0, QStringLiteral("E-0201.30.14")));
    EXPECT_TRUE(naPagina(0, QStringLiteral("   5102")));
    EXPECT_TRUE(naPagina(1, QStringLiteral("A-0201.30.10")));
    // The absences matter most here: rows read for the whole run must be filtered down to the
    // invoice being printed.
    EXPECT_FALSE(naPagina(1, QStringLiteral("B-0201.30.11")));
    EXPECT_TRUE(naPagina(1, QStringLiteral("   5101")));
    EXPECT_FALSE(naPagina(1, QStringLiteral("   5102")));
}

// ---- A cancel from the print progress ----

class ContinuoCancelamentoTest : public ContinuoBase {};

TEST_F(ContinuoCancelamentoTest, TheSecondInvoicesSecondPageDiscardsItAndKeepsTheFirst)
{
    nota(500, 7, 30, 2);
    nota(501, 8, 30, 2);
    auto sonda = database().connect2();
    int aberturas = 0;
    // The user presses cancel while the second invoice's first page is composed.
    lista->Q_Item_Nota->afterOpen = [&](db::Dataset&) {
        if (++aberturas != 2)
            return;
        QWidget* progresso = lista->RDprint->progressWindow();
        ASSERT_NE(progresso, nullptr);
        // click() runs the button's handler at once, so the cancel is already registered when
        // composing goes on and the run can stop at the page break.
        progresso->findChild<QPushButton*>(QStringLiteral("cancelar"))->click();
    };
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true)).expectModal(respostaSetup(true));
    seleciona({500, 501}, 500);
    // The cancel ends the run with the silent abort, which the test has to expect instead of a
    // normal return.
    EXPECT_THROW(imprime(kContinuo), ui::SilentAbort);
    dialogs.verify();
    // The first invoice was finished before the cancel and keeps its job, number 700 and sequence.
    // The second is undone completely: it is new again with number 8 and its order's titles, and
    // 701 goes back to the sequence.
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    EXPECT_EQ(pagina(0, 1).at({4, 147}), "000700");
    EXPECT_EQ(estado(500), "I/NFF/U/700");
    EXPECT_EQ(estado(501), "G/NF/2/8");
    EXPECT_EQ(titulos(501), "201-1,201-2");
    EXPECT_EQ(sequencia(), "700");
    EXPECT_FALSE(lista->RDprint->aberto());
    EXPECT_FALSE(session().inTransaction());
    // Asked from another connection, since the lock has to be free for other workstations after an
    // aborted run as well.
    EXPECT_TRUE(TravaLivre(sonda.get()));
}

// ---- Hand-over by the list's current invoice ----

class ContinuoRepasseTest : public ContinuoBase {};

TEST_F(ContinuoRepasseTest, CompaniesFourAndFiveGoToTheirPlantsFromEachLayout)
{
    // One list with invoices of companies 4, 5 and 7. The invoice that is current, not the export
    // chosen, decides which form is printed.
    nota(500, 7, 1, 1, 4);
    nota(501, 8, 1, 1, 5);
    nota(502, 9, 1, 1, 7);
    struct Caso {
        const QString& exportacao;
        double atual;
        // The row count tells the forms apart: 96 for those of companies 4 and 5, 88 for the
        // continuous ones.
        int linhas; // of the form printed
        bool cancelado;
    } casos[] = {
        {kContinuo, 500, 96, true},  {kContinuo, 501, 96, true},  {kContinuo, 502, 88, false},
        {kLacurova, 500, 96, true},  {kLacurova, 501, 96, true},  {kLacurova, 502, 88, false},
        {kTevoluma, 500, 96, true},  {kTevoluma, 501, 96, true},  {kTevoluma, 502, 88, false},
    };
    // All three exports run with each of the three invoices as the current one, nine runs in all.
    // In the six for companies 4 and 5 the calling layout ends by aborting after the hand-over;
    // for company 7 it prints and returns normally.
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.exportacao + u' ' + QString::number(c.atual)).toStdString());
        confereRepasse(c.exportacao, c.atual, true, c.linhas, c.cancelado);
    }
}

} // namespace
