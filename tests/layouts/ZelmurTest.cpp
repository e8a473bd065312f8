/*
 * Prints invoices through the layouts named by kZelmur and kZelmurCP against a test database and
 * compares what the recording sink received with golden transcripts and with texts expected at
 * given rows and columns. The shared fixture stores companies, ports, products and rules; a test
 * then adds invoices with nota(), bends the data with plain SQL, picks the invoices with
 * seleciona() and calls imprime(). Expected dialogs have to be scripted before imprime() and are
 * verified after it. The tests also read the invoice back, because a successful print writes its
 * status, series and print time. The two table-driven tests reuse one database for all their
 * cases, so each case depends on the resets and undo steps in its loop.
 */
#include "core/U_KORVA.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/U_KORVA.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/CadastroNota.h"
#include "layouts/RespostaSetup.h"
#include "print/PrintError.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/ConfiguracaoTeste.h"
#include "support/Faturamento.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <tuple>

using namespace korva;
using namespace korva::test;

namespace {

// Both company forms are reached through this one name: with the list on an invoice of company 6
// the same call prints the company-6 form and ends in SilentAbort.
const QString kZelmur = QStringLiteral("ex_impressao_nota_saida_zelmur");
const QString kZelmurCP = QStringLiteral("ex_impressao_nota_saida_zelmurcp");
// Expected when the billing type of an invoice has no row in tipo_faturamento, which the first
// failure case brings about by deleting type 5.
const QString kSemPorta = QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento.");

// Companies 1 (series "1") and 6 (series "6"), each with base percentage 0
// and freight printed; billing types 3, 4 and 5 on ports LPT1 to LPT3;
// load list 100 of company 1 with products 101 to 120 (rate 12, reference
// price 12,00 in table 5, the first nine in classifications A to I);
// category 99 ("NS") beside the builder's 150; the list on the load list.
class ZelmurBase : public LayoutNotaSaidaTest {
protected:
    // The rows go in from the general to the particular: companies and their sales parameters,
    // billing types, products with their load list, categories and ICMS rules. The list is created
    // last, when the data it shows is already stored.
    void SetUp() override
    {
        LayoutNotaSaidaTest::SetUp();
        // The list shows a load list's invoices to a user of the staff, by company and country.
        configura(1);
        faturista();
        // Both companies start with percentual_base 0, the setting under which the ICMS summary is
        // printed. The edge cases raise it to 30 to make the summary disappear. The series differ
        // so that a written-back "1" or "6" tells whose parameters were used.
        for (const auto& [codigo, razao, serie] :
             std::vector<std::tuple<int, const char*, const char*>>{{1, "ZELMUR ALIMENTOS S/A", "1"},
                                                                    {6, "ZELMUR QUIMICA LTDA", "6"}}) {
            linha("korva_fis.empresa",
                  {{"codigo_empresa", codigo}, {"razao_social", razao}, {"ramo_atividade", "FRIG"}, {"id_pais", 1}});
            linha("korva_ven.parametros", {{"codigo_empresa", codigo},
                                           {"imprime_frete_nota", 1},
                                           {"percentual_base", 0},
                                           {"utiliza_selo_fiscal", 0},
                                           {"serie", serie}});
        }
        tiposFaturamento();
        // Nine classified products out of twenty: an invoice with more than nine products still
        // lists nine NCM codes, and the largest invoice here, of 16 products, stays within the
        // twenty.
        CadastraProdutosELista(session(), 1, romaneio, 9, 20);
        categoriaRemessa();
        // Gives category 99 an ICMS rule of its own under id 81. Id 80 is the rule of category
        // 150, which one edge case deletes and inserts again.
        CadastraRegraIcms(session(), {{"id_item_grupo_icms", 81}, {"sequencial_categoria_pedido", 99}});
        // Stands apart from 150 and 99 so that a test can tell the brand's rule from the billing
        // type's: an NF of category 160 goes to the same port as category 150 but prints the
        // brand.
        linha("korva_ven.categoria_pedido",
              {{"sequencial_categoria_pedido", 160}, {"descricao", "VENDA MERCADO"}, {"especie", "NF"}, {"serie", "1"}});
        criaLista(1, romaneio);
    }

    // Invoice chave of company emp, number numero, order chave - 300, the
    // given products (2 pieces of 25 kg at 10,00: 250,00 each), brand "ZL".
    void nota(double chave, int numero, int itens, int titulos = 0, int emp = 1, const Campos& mais = {})
    {
        // The other keys derive from chave: invoice 500 belongs to order 200 and invoice 501 to
        // order 201, which is why the SQL elsewhere names those orders. The tax ids start at 5000
        // and 5010, so the 5009 inserted by hand in the ZelmurCP test lies between them.
        NotaLayout n;
        n.chave = chave;
        n.numero = numero;
        n.itens = itens;
        n.titulos = titulos;
        n.empresa = emp;
        n.romaneio = romaneio;
        // Has to agree with the fixed line value of 250,00, since the carried totals are checked
        // against it: 15 products make 3.750,00.
        n.valor = 250 * itens;
        n.marca = QStringLiteral("ZL");
        // Extra invoice columns for one test, such as the observations or another order category.
        n.maisCampos = mais;
        n.idTributacao = chave * 10;
        n.fatorTitulo = 100;
        CadastraNotaLayout(session(), n);
    }

    // Reads back status, series, number and print time joined by slashes. "G/2/7001/" is an
    // invoice as the builder stored it, and "I/1/7001/11/03/2026 10:07" is the same one after a
    // print that replaced the series with that of the company's parameters.
    QString estado(double chave) { return estadoEImpressao(chave); }

    // The one load list shared by SetUp() and nota(). It is a default member initializer, so it
    // has its value before SetUp() runs.
    const double romaneio = 100;
};

// ---- Golden transcripts ----

class ZelmurDomesticaTest : public ZelmurBase {};

// Page 1 holds 14 products, on rows 20 to 33, so the fifteenth forces a second page. The carried
// amount is 14 x 250,00 = 3.500,00, printed on row 34 of page 1 and repeated on row 20 of page 2.
TEST_F(ZelmurDomesticaTest, FifteenRowsOverTwoPagesUnderTheStoredNumber)
{
    nota(500, 7001, 15, 2, 1, {{"observacoes", "CARGA PALETIZADA"}});
    // The total is 15 x 250 = 3750. Together with the tax base of 3000 set below it puts the
    // products above the ICMS base, the condition under which this form prints the rule's
    // observation.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET total_produtos = 3750, valor_total = 3750"));
    exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = "
                        "concat('ICMS DIFERIDO CONFORME ARTIGO 7 DO REGULAMENTO ', repeat('OBSERVACAO ', 12))"));
    exec(QStringLiteral("UPDATE korva_ven.pedido SET observacao_corpo_nota = 'ENTREGAR NA DOCA 3 ATE AS 8 HORAS'"));
    exec(QStringLiteral("UPDATE korva_fis.tributacao_saida SET base_calculo = 3000"));
    seleciona({500}, 500);
    imprime(kZelmur);
    // The transcript covers the whole output. The position checks after it name the places that
    // matter, so a failure there says which rule broke instead of merely showing a difference.
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("zelmur_domestica.txt"),
                   sink.transcript().toUtf8());

    // ASSERT and not EXPECT, because the lines below index into the jobs and pages and would read
    // past the end if one were missing.
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_FALSE(sink.jobs[0].destination.spooler);
    EXPECT_EQ(sink.jobs[0].destination.porta, "LPT1");
    ASSERT_EQ(sink.jobs[0].job.pages.size(), 2);
    // The first argument counts jobs from 0, the second counts pages from 1.
    const auto p1 = pagina(0, 1), p2 = pagina(0, 2);
    // Each entry is row, column and text, and an empty text means that nothing may be printed
    // there. The first page has no totals yet: the place that shows 3.750,00 on the last page
    // holds asterisks here.
    ConfereTextos(p1, {{4, 144, "007001"}, {20, 2, "    101"}, {33, 2, "    114"}, {34, 28, "A TRANSPORTAR....    3.500,00"},
                       {36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"}, {39, 138, "******"},
                       {56, 2, "Folha 01 / 02 - Continua..."}, {61, 30, "Cliente: 310 - ACOUGUE BOI GORDO LTDA"},
                       {62, 144, "007001"}, {35, 2, ""}});
    // The rows depend on each other. One summary row on 51 puts the reference price title on 52
    // and its lines on 53 to 55, because row 56 is taken by the page count. The classification
    // block ends with H, the eighth entry, although the NCM line names nine codes. The place at
    // 48, 50 stays empty for this category, while the category 160 case of the last test finds the
    // brand there.
    ConfereTextos(p2, {{4, 144, "007001"}, {20, 10, "DE TRANSPORTE .....  3.500,00"}, {21, 2, "    115"},
                       {22, 2, "NCM: 0201.30.10 / 0201.30.11 / 0201.30.12 / 0201.30.13 / 0201.30.14 / 0201.30.15 / "
                               "0201.30.16 / 0201.30.17 / 0201.30.18"},
                       {36, 88, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
                       {38, 40, "CARGA PALETIZADA"}, {39, 12, "3.000,00"}, {39, 138, "3.750,00"},
                       {50, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
                       {51, 2, "   5101"}, {52, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS"},
                       {53, 16, "    101"}, {55, 16, "    103"}, {56, 16, ""}, {56, 2, "Folha 02 / 02"},
                       {57, 2, "A-0201.30.10"}, {57, 50, "D-0201.30.13"}, {58, 50, "H-0201.30.17"},
                       {59, 2, ""}, {48, 50, ""}});
    // The series 1 comes from the parameters of company 1 and the time from the print. Finding no
    // open transaction afterwards shows that the write-back was completed and not left pending.
    EXPECT_EQ(estado(500), "I/1/7001/11/03/2026 10:07");
    EXPECT_EQ(lista->numero_nota_inicial, 7001);
    EXPECT_FALSE(session().inTransaction());
}

// An export invoice of three products whose order's container is quoted
// at 5,1234 in the currency of code 2, described as moeda says.
class ZelmurExportacaoTest : public ZelmurBase {
protected:
    // Builds the chain that leads from the invoice to its currency: order 200 has a container, the
    // container an export invoice, that one a sales order, and the sales order currency code 2,
    // whose description is moeda. The rate itself stands on the container. A null moeda stores a
    // currency without description.
    void exportacao(const QVariant& moeda)
    {
        linha("korva_mat.estado", {{"uf", "EX"}, {"codigo_regiao_uf", "EX"}});
        // The two columns have different effects. Person type 'E' is enough to print the zeroed
        // tax number and "ISENTO", as an edge case shows by setting it alone, while the ZelmurCP
        // cases with a long note set the state alone.
        exec(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'EX', tipo_pessoa = 'E'"));
        exec(QStringLiteral("UPDATE korva_ven.produto SET descricao_exportacao = concat('FROZEN BEEF CUT ', codigo_produto)"));
        nota(500, 7002, 3);
        linha("korva_fin.indice", {{"codigo_indice", 2}, {"descricao", moeda}});
        linha("korva_ven.ordem_venda", {{"id_ordem_venda", 1}, {"codigo_moeda", 2}});
        linha("korva_ven.invoice", {{"id_invoice", 1}, {"id_ordem_venda", 1}});
        // Sequence 200 is the order that nota(500, ...) has created above. The rate has four
        // decimals and the page shows three, 5,123.
        linha("korva_ven.container",
              {{"id_container", 1}, {"sequencial_pedido", 200}, {"id_invoice", 1}, {"valor_taxa_cambio", 5.1234}});
        // Product 60 is the one printed with code 101, the first product of the invoice.
        linha("korva_ven.container_produto",
              {{"id_container_produto", 1}, {"id_container", 1}, {"sequencial_produto", 60}});
    }
};

TEST_F(ZelmurExportacaoTest, ContractNoteOfOneHundredFiftyAndTheQuotation)
{
    exportacao(QStringLiteral("DOLAR"));
    linha("korva_pcp.contrato", {{"id_contrato", 1}, {"numero_contrato", "CT-2026/015"}});
    // The note is padded to exactly 150 characters, two full rows of 73 and a rest of 4, so the
    // cut between rows is tested as well as the short last row.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET id_contrato = 1, observacao_nota = "
                        "rpad('EMBARQUE NO PORTO DE SANTOS, NAVIO MSC ', 150, 'X')"));
    seleciona({500}, 500);
    imprime(kZelmur);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("zelmur_exportacao.txt"),
                   sink.transcript().toUtf8());
    const auto p = pagina();
    // The same text as rpad() builds in the database, so left(73) and mid(73, 73) give the
    // expected rows without writing them out.
    const QString nota = QStringLiteral("EMBARQUE NO PORTO DE SANTOS, NAVIO MSC ").leftJustified(150, u'X');
    // The note fills rows 50, 51 and 52 and the quotation follows on 53. The empty text expected
    // at 50, 11 lies under the note's first row, so a position means where a text starts and not a
    // column that it covers.
    ConfereTextos(p, {{12, 104, "00.000.000/0000-00"}, {16, 106, "ISENTO"}, {49, 60, "CT-2026/015"},
                      {50, 2, nota.left(73)}, {51, 2, nota.mid(73, 73)}, {52, 2, "XXXX"},
                      {53, 2, "COTACAO DOLAR R$5,123"}, {50, 11, ""}, {59, 2, "A-0201.30.10"}, {58, 2, ""}});
    EXPECT_EQ(estado(500), "I/1/7002/11/03/2026 10:07");
}

class ZelmurCotacaoTest : public ZelmurExportacaoTest {};

TEST_F(ZelmurCotacaoTest, ACurrencyWithoutDescriptionKeepsTheQuotationsLabel)
{
    // A null description leaves nothing between the label and the amount, hence the two spaces in
    // the expected "COTACAO  R$5,123".
    exportacao(QVariant());
    seleciona({500}, 500);
    imprime(kZelmur);
    ConfereTextos(pagina(), {{53, 2, "COTACAO  R$5,123"}});
}

// The list on an invoice of company 6: the whole selection on the company-6
// form after its print dialog, then the silent cancel.
class ZelmurQuimicaTest : public ZelmurBase {};

// This form has room for 15 item rows, 20 to 34, one more than the form of company 1. The
// sixteenth product therefore opens page 2, and the carried amount is 15 x 250,00 = 3.750,00 on
// row 35.
TEST_F(ZelmurQuimicaTest, TheCompanySixFormPrintsTheSelectionSixteenProductsAndTheDotSeal)
{
    // A seal of a single dot counts as no seal, so its line is left out. A numbered seal would
    // take an item row of its own, as an edge case checks.
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = '.'"));
    nota(500, 8001, 16, 3, 6);
    // An invoice of company 1 in the same selection. It shows that the form follows the invoice on
    // which the list stands, while the series written back follows each invoice's own company.
    nota(501, 8002, 1, 0, 1);
    // Two titles on the first due date: every date follows " / ".
    linha("korva_fin.titulo_receber", {{"sequencial_titulo_receber", 50090},
                                       {"numero_titulo", "200-9"},
                                       {"valor", 100},
                                       {"data_vencimento", QDateTime(QDate(2026, 4, 11), QTime())}});
    linha("korva_fin.relacionamento_titulo_receber", {{"id_relacionamento_titulo_receber", 50090},
                                                      {"sequencial_titulo_receber", 50090},
                                                      {"sequencial_pedido", 200},
                                                      {"sequencial_nota_saida", 500},
                                                      {"titulo_adiantamento", 0}});
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({500, 501}, 500);
    // SilentAbort is the regular end of this route and not a failure: the dialog was confirmed,
    // and both jobs are in the sink when the exception arrives.
    EXPECT_THROW(imprime(kZelmur), ui::SilentAbort);
    dialogs.verify();
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("zelmur_quimica.txt"),
                   sink.transcript().toUtf8());
    // Each selected invoice becomes a job of its own, in the order of the selection.
    ASSERT_EQ(sink.jobs.size(), 2);
    EXPECT_TRUE(sink.jobs[0].destination.spooler);
    ASSERT_EQ(sink.jobs[0].job.pages.size(), 2);
    ConfereTextos(pagina(0, 1), {{20, 6, "    101"}, {34, 6, "    115"}, {35, 28, "A TRANSPORTAR....    3.750,00"},
                                 {34, 142, "0"}, {56, 3, "Folha 01 / 02 - Continua..."}, {36, 12, ""}});
    // Four titles fall on three dates, and 11/04/2026 is printed once. The label is followed
    // directly by " / " because the first date is a repeated one.
    ConfereTextos(pagina(0, 2), {{20, 10, "DE TRANSPORTE .....  3.750,00"}, {21, 6, "    116"}, {22, 2, "NCM: "
                                 "0201.30.10 / 0201.30.11 / 0201.30.12 / 0201.30.13 / 0201.30.14 / 0201.30.15 / "
                                 "0201.30.16 / 0201.30.17 / 0201.30.18"}, {23, 12, ""},
                                 {51, 3, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
                                 {56, 5, "Data Vencimento:  / 11/04/2026 / 11/05/2026 / 11/06/2026"},
                                 {56, 45, "Folha 02 / 02"}, {57, 3, "A-0201.30.10"}, {62, 142, "008001"}});
    // Company 1's invoice of the selection goes on the company-6 form too, one page.
    ASSERT_EQ(sink.jobs[1].job.pages.size(), 1);
    // Without titles the due date label stands alone, and a single page carries no page count at
    // 56, 45.
    ConfereTextos(pagina(1), {{20, 6, "    101"}, {56, 5, "Data Vencimento: "}, {56, 45, ""}});
    // The same form wrote two different series, 6 and 1, each from the parameters of the invoice's
    // company.
    EXPECT_EQ(estado(500), "I/6/8001/11/03/2026 10:07");
    EXPECT_EQ(estado(501), "I/1/8002/11/03/2026 10:07");
}

// ZelmurCP: "NS" of category 99 with two summary rows, the three lines of
// the installation settings after them, its own stub.
class ZelmurCPTest : public ZelmurBase {};

// Items start on row 25 in this layout, not on 20. The two summary rows take 54 and 55, and the
// three installation lines follow directly on 56 to 58.
TEST_F(ZelmurCPTest, SpeciesNsCategory99TwoSummaryRowsAndTheInstallationLines)
{
    // The object has to live until imprime() has read the settings, so it is a local of the test
    // and not a temporary. The assertion below stops the test early if the settings could not be
    // set up, instead of letting it fail later on missing lines.
    ConfiguracaoTeste configuracao("[zelmurcp]\nns99_inscricao=NOVA INSCRICAO ESTADUAL 123.456.789.110\n"
                                   "ns99_endereco=RODOVIA SP 310 KM 12\n"
                                   "ns99_cidade=DISTRITO INDUSTRIAL - MIRQUELHO - SP - 13500-000\n");
    ASSERT_TRUE(configuracao.valida());
    nota(500, 7003, 2, 0, 1, {{"sequencial_categoria_pedido", 99}});
    // Species and category together select the billing type: NS with category 99 is type 4, whose
    // port is LPT2, as checked below.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET especie = 'NS'"));
    // A second operation, 5949, beside the 5101 that nota() stored, so that the summary gets two
    // rows.
    linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", 5009},
                                         {"sequencial_nota_saida", 500},
                                         {"codigo_tipo_imposto", 1},
                                         {"codigo_tipo_tributacao", 1},
                                         {"codigo_natureza_operacao", 5949},
                                         {"base_calculo", 100},
                                         {"aliquota", 12},
                                         {"imposto_debitado", 12},
                                         {"observacoes", "REMESSA"}});
    ScriptedDialogs dialogs;
    // This layout opens the text printer's setup dialog instead of the print dialog of company 6.
    // respostaSetup(true) confirms it and clears the preview box.
    dialogs.expectModal(respostaSetup(true));
    seleciona({500}, 500);
    imprime(kZelmurCP);
    dialogs.verify();
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("zelmurcp.txt"), sink.transcript().toUtf8());
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].destination.porta, "LPT2");
    ConfereTextos(pagina(), {{25, 2, "    101"}, {27, 2, "NCM: 0201.30.10 / 0201.30.11"},
                             {53, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
                             {54, 2, "   5101"}, {55, 2, "   5949"},
                             {56, 2, "NOVA INSCRICAO ESTADUAL 123.456.789.110"}, {57, 2, "RODOVIA SP 310 KM 12"},
                             {58, 2, "DISTRITO INDUSTRIAL - MIRQUELHO - SP - 13500-000"}, {56, 16, ""},
                             {60, 2, "A-0201.30.10"}, {63, 115, "Total: 500,00"}, {51, 50, ""}});
    EXPECT_EQ(estado(500), "I/1/7003/11/03/2026 10:07");
}

// ---- Write-back and failures, the database after each ----

class ZelmurFalhasTest : public ZelmurBase {};

// Runs one table of cases over two invoices printed in one call and checks how far the call came:
// the number of jobs the sink received and the state of each invoice. The expected pattern is that
// an invoice is marked after its own pages went out, so a failure on the second leaves the first
// marked.
TEST_F(ZelmurFalhasTest, EachFailureLeavesTheInvoicesItDidNotPrintUnmarked)
{
    const QString semSerie = QStringLiteral(
        "É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa 1.");
    // prepara runs after the data is rebuilt and before the selection, so it can change rows,
    // script dialogs or arm the sink. chama makes the print call and states how it must end.
    // trabalhos is the number of jobs in the sink afterwards, and the last two strings are the
    // beginnings of the expected states.
    struct Caso {
        const char* caso;
        QString exportacao;
        std::function<void(ScriptedDialogs&)> prepara;
        std::function<void()> chama; // expects what the call raises
        int trabalhos;
        QString nota500, nota501;
    };
    // Returns a callable instead of printing at once, since the table is built before any case has
    // its data. The layout name is captured by value because the parameter is gone when the loop
    // makes the call.
    const auto silenciosa = [this](const QString& e) { return [this, e] { EXPECT_THROW(imprime(e), ui::SilentAbort); }; };
    const auto normal = [this](const QString& e) { return [this, e] { imprime(e); }; };
    const QString marcada = QStringLiteral("I/1/7001/11/03/2026 10:07");
    const QString marcada501 = QStringLiteral("I/1/7002/11/03/2026 10:07");
    // Series 2 is what the invoice has before printing. As the company's series is 1, an unmarked
    // invoice cannot be mistaken for a marked one.
    const QString gerada = QStringLiteral("G/2/7001/"), gerada501 = QStringLiteral("G/2/7002/");
    // Declared outside the table because two nested lambdas keep a reference to it while the cases
    // run.
    int aberturas = 0;
    // The second invoice's order refuses its print date while the test asks.
    ownerExec(QStringLiteral(
        "CREATE FUNCTION korva_ven.falha_segunda_marca() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.sequencial_pedido = 201 AND current_setting('teste.falha', true) = '1' "
        "THEN RAISE EXCEPTION 'falha de teste'; END IF; RETURN NEW; END $$; "
        "CREATE TRIGGER falha_segunda_marca BEFORE UPDATE ON korva_ven.pedido "
        "FOR EACH ROW EXECUTE FUNCTION korva_ven.falha_segunda_marca()"));
    // The bodies below are stored here and executed later, one per turn of the loop, so a change
    // made in one case acts on that case until the loop undoes it.
    const std::vector<Caso> casos = {
        {"no port for the second invoice's type: the first printed and marked", kZelmur,
         [this](ScriptedDialogs& d) {
             // Type 5 is the type of the second invoice, an NA of category 150. The first is of
             // type 3 and still finds its port, which gives one job before the warning stops the
             // call.
             exec(QStringLiteral("DELETE FROM korva_ven.tipo_faturamento WHERE id_tipo_faturamento = 5"));
             d.expectMessage(kSemPorta, ui::Ok, ui::MsgType::Warning);
         },
         silenciosa(kZelmur), 1, marcada, gerada501},
        {"an unmapped port: the printer's refusal, nothing marked", kZelmur,
         [this](ScriptedDialogs&) { sink.refusal = QStringLiteral("Porta de impressão não configurada: LPT1"); },
         [this] { EXPECT_THROW(imprime(kZelmur), print::PrintError); }, 0, gerada, gerada501},
        {"no series: the pages go out unmarked", kZelmur,
         [this, semSerie](ScriptedDialogs& d) {
             // The series is needed for the write-back and not for the pages. One job therefore
             // reaches the sink, the first invoice stays unmarked, and the second is never
             // started.
             exec(QStringLiteral("UPDATE korva_ven.parametros SET serie = NULL WHERE codigo_empresa = 1"));
             d.expectMessage(semSerie, ui::Ok, ui::MsgType::Warning);
         },
         silenciosa(kZelmur), 1, gerada, gerada501},
        {"an invoice printed before is marked again with the series", kZelmur,
         [this](ScriptedDialogs&) {
             // The old series 9 makes the rewrite visible: the expected state has series 1, so a
             // reprint does not keep what an earlier print stored.
             exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I', serie = '9' WHERE sequencial_nota_saida = 500"));
         },
         normal(kZelmur), 2, marcada, marcada501},
        {"a number another printed invoice holds in the series is refused", kZelmur,
         [this](ScriptedDialogs&) {
             // Invoice 502 takes the number of 501 and is set as printed with the same species and
             // series, the combination that 501 would get. The refusal comes at the write-back,
             // after the pages, hence two jobs with 501 unmarked.
             nota(502, 7002, 1);
             exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I', serie = '1', especie = 'NA' "
                                 "WHERE sequencial_nota_saida = 502"));
         },
         [this] {
             // Caught by hand because the message text is checked as well, with its number,
             // company, species and series.
             try {
                 imprime(kZelmur);
                 ADD_FAILURE() << "no refusal";
             } catch (const std::exception& e) {
                 EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("Já existe uma nota fiscal impressa com o "
                                                                              "número 7002 (empresa 1, espécie NA, série 1).")),
                           -1)
                     << e.what();
             }
         },
         2, marcada, gerada501},
        {"the second write-back fails: the first stays marked, the second not at all", kZelmur,
         [this](ScriptedDialogs&) { exec(QStringLiteral("SELECT set_config('teste.falha', '1', false)")); },
         [this] { EXPECT_ANY_THROW(imprime(kZelmur)); }, 2, marcada, gerada501},
        {"ZelmurCP, the second set-up refused: that invoice discarded and unmarked", kZelmurCP,
         [](ScriptedDialogs& d) {
             // One dialog per invoice, answered in this order. Refusing the second discards that
             // invoice without raising anything, so the call returns normally with one job.
             d.expectModal(respostaSetup(true));
             d.expectModal(respostaSetup(false));
         },
         normal(kZelmurCP), 1, marcada, gerada501},
        {"a cancel in the progress on the second invoice's second page: that job discarded", kZelmur,
         [this, &aberturas](ScriptedDialogs&) {
             // Set back here because the counter is shared with the enclosing test and the hook
             // below relies on counting from the first invoice.
             aberturas = 0;
             // The user presses cancel while the second invoice's first page is composed.
             lista->Q_Item_Nota->afterOpen = [this, &aberturas](db::Dataset&) {
                 // The item query opens once for each invoice up to this point, so the second
                 // opening belongs to the second invoice. Other openings pass through untouched.
                 if (++aberturas != 2)
                     return;
                 // The progress window is looked up inside the hook, at a moment when printing is
                 // under way. The click is made while page 1 is composed and takes effect at page
                 // 2, which is why this invoice needs more than one page.
                 QWidget* progresso = lista->RDprint->progressWindow();
                 ASSERT_NE(progresso, nullptr);
                 progresso->findChild<QPushButton*>(QStringLiteral("cancelar"))->click();
             };
         },
         silenciosa(kZelmur), 1, marcada, gerada501},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Items and tax rows go before the invoices they belong to, and the orders go last.
        // Clearing everything lets nota() create keys 500 and 501 again and also removes the 502
        // of the duplicate number case.
        exec(QStringLiteral("DELETE FROM korva_mat.item_saida_produto"));
        exec(QStringLiteral("DELETE FROM korva_fis.tributacao_saida"));
        exec(QStringLiteral("DELETE FROM korva_mat.nota_saida"));
        exec(QStringLiteral("DELETE FROM korva_ven.pedido"));
        nota(500, 7001, 2);
        // The second invoice "NA" of category 150: billing type 5, and two pages.
        nota(501, 7002, 16);
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET especie = 'NA' WHERE sequencial_nota_saida = 501"));
        sink.jobs.clear();
        // A refusal set by an earlier case would otherwise stop every later print.
        sink.refusal.reset();
        {
            // Fresh dialogs for each case, in a scope of their own, so that no scripted answer is
            // carried over. verify() comes after the call, when the expected dialogs must have
            // been shown.
            ScriptedDialogs dialogs;
            c.prepara(dialogs);
            seleciona({500, 501}, 500);
            c.chama();
            dialogs.verify();
        }
        EXPECT_EQ(sink.jobs.size(), c.trabalhos);
        EXPECT_TRUE(estado(500).startsWith(c.nota500)) << estado(500).toStdString();
        EXPECT_TRUE(estado(501).startsWith(c.nota501)) << estado(501).toStdString();
        // Has to hold after the exceptions too: a failed write-back must not leave its transaction
        // open for the next case.
        EXPECT_FALSE(session().inTransaction());
        // What a case set up is undone for the next.
        exec(QStringLiteral("INSERT INTO korva_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) "
                            "VALUES (5, 'LPT3') ON CONFLICT DO NOTHING"));
        exec(QStringLiteral("UPDATE korva_ven.parametros SET serie = '1' WHERE codigo_empresa = 1"));
        // set_config() with false as its last argument lasts for the whole session, not for one
        // transaction, so the trigger would go on refusing order 201 until the setting is turned
        // off here.
        exec(QStringLiteral("SELECT set_config('teste.falha', '0', false)"));
        // Without this the hook would press cancel again in a later case.
        lista->Q_Item_Nota->afterOpen = nullptr;
    }
}

// ---- Edge cases on the page ----

class ZelmurBordasTest : public ZelmurBase {};

// One invoice goes through the whole table. Each case changes the data, prints, checks a few
// positions on one page and takes its change back, so the expected rows show how the parts of the
// form push each other down.
TEST_F(ZelmurBordasTest, BillingTypesBrandTotalsReferencePricesCodesDueDatesAndNotes)
{
    // Zelmur and Quimica print through the same layout name and differ by the company of the
    // invoice, 1 or 6. CP uses the other layout with company 1.
    enum class Forma { Zelmur, Quimica, CP };
    const auto sql = [this](const QString& t) { return [this, t] { exec(t); }; };
    // The statements are copied into a QStringList first. The array behind an initializer_list
    // ends with the call that built it, and the returned lambda runs much later.
    const auto juntos = [this](std::initializer_list<QString> l) {
        const QStringList todos(l);
        return [this, todos] {
            for (const QString& t : todos)
                exec(t);
        };
    };
    const QString nada;
    const QString pauta = QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS");
    const QString observacao = QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = 'ICMS CONFORME DECRETO'");
    // Also sets the decree flag of the rules to 0, the value outside the decree.
    const QString semObservacao = QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = NULL, "
                                                 "regime_ricms_decreto_49113 = 0");
    // With two products the total is 500, so a base of 400 puts the products above it and brings
    // out the observation.
    const QString baseMenor = QStringLiteral("UPDATE korva_fis.tributacao_saida SET base_calculo = 400");
    // Makes the tax base equal to the products' total, the neutral state of each case. The
    // subquery has no condition and relies on there being a single invoice.
    const QString baseIgual = QStringLiteral("UPDATE korva_fis.tributacao_saida SET base_calculo = total.v FROM "
                                             "(SELECT total_produtos v FROM korva_mat.nota_saida) total");
    // A reduced base suppresses the summary on rows 50 and 51. The reference price title stays on
    // row 52, and with five products on one page the lines run from 53 to 56, which is four of the
    // five.
    const QString reduzida = QStringLiteral("UPDATE korva_ven.parametros SET percentual_base = 30");
    const QString cheia = QStringLiteral("UPDATE korva_ven.parametros SET percentual_base = 0");
    // The fixed id 9001 lets umResumo remove exactly this row. The second summary row moves the
    // reference price title from 52 to 53.
    const QString segundoResumo = QStringLiteral(
        "INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes) "
        "VALUES (9001, 500, 1, 1, 5949, 100, 12, 12, 'REMESSA')");
    const QString umResumo = QStringLiteral("DELETE FROM korva_fis.tributacao_saida WHERE id_tributacao_saida = 9001");
    const QString exporta = QStringLiteral("UPDATE korva_fin.cliente SET uf = 'EX'");
    const QString nacional = QStringLiteral("UPDATE korva_fin.cliente SET uf = 'SP'");
    // Sets species and category in one statement because the billing type depends on the pair: NS
    // is type 4 with category 99 but type 3 with category 150.
    const auto especie = [](const char* e, int categoria) {
        return QStringLiteral("UPDATE korva_mat.nota_saida SET especie = '%1', sequencial_categoria_pedido = %2")
            .arg(QLatin1String(e))
            .arg(categoria);
    };
    const QString volta = especie("NF", 150);
    // The letter changes after each 73 characters through the integer division, so a row cut in
    // the wrong place shows a mixture of letters. A length of 439 is 6 x 73 + 1, one G on the
    // seventh row, and 500 is 6 x 73 + 62, which leaves 62 of them.
    const auto notaPedido = [](int tamanho) {
        return QStringLiteral("UPDATE korva_ven.pedido SET observacao_nota = "
                              "(SELECT string_agg(chr(65 + (g - 1) / 73), '' ORDER BY g) FROM generate_series(1, %1) g)")
            .arg(tamanho);
    };
    const QString semNota = QStringLiteral("UPDATE korva_ven.pedido SET observacao_nota = NULL");
    // The observation is held back in one combination: the rule is under the decree and the
    // customer is not. The three cases that use this cover (1, 0), (1, 1) and (0, 1).
    const auto regimes = [this](int grupo, int cliente) {
        return [this, grupo, cliente] {
            exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = 'ICMS CONFORME DECRETO', "
                                "regime_ricms_decreto_49113 = %1")
                     .arg(grupo));
            test::asData(session(), [&] {
                session().exec(QStringLiteral("UPDATE korva_fin.cliente SET regime_ricms_decreto_49113 = %1").arg(cliente));
            });
        };
    };
    // A title of the invoice due on the date given.
    const auto titulo = [this](int id, const char* vencimento) {
        // The id serves for both the title and its link to the invoice, so each call within the
        // test needs a new one. Undoing deletes the links and leaves the titles, which are then no
        // longer tied to the invoice.
        linha("korva_fin.titulo_receber", {{"sequencial_titulo_receber", id},
                                           {"numero_titulo", QStringLiteral("200-%1").arg(id)},
                                           {"valor", 100},
                                           {"data_vencimento", QDateTime::fromString(QLatin1String(vencimento), Qt::ISODate)}});
        linha("korva_fin.relacionamento_titulo_receber", {{"id_relacionamento_titulo_receber", id},
                                                          {"sequencial_titulo_receber", id},
                                                          {"sequencial_pedido", 200},
                                                          {"sequencial_nota_saida", 500},
                                                          {"titulo_adiantamento", 0}});
    };
    const QString semTitulos = QStringLiteral("DELETE FROM korva_fin.relacionamento_titulo_receber");
    // The body text has a carriage return and line feed between its two lines, and each line takes
    // one item row. With 14 rows on a page, 12 products and the text just fit, while 13 products
    // move both lines to page 2.
    const QString corpoDuasLinhas = QStringLiteral(
        "UPDATE korva_mat.nota_saida SET observacoes_corpo = concat('CORPO UM', chr(13), chr(10), 'CORPO DOIS')");
    const QString semCorpo = QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = NULL");
    const QString ncmNove = QStringLiteral("NCM: 0201.30.10 / 0201.30.11 / 0201.30.12 / 0201.30.13 / 0201.30.14 / "
                                           "0201.30.15 / 0201.30.16 / 0201.30.17 / 0201.30.18");
    // aplica and desfaz form a pair: what the loop does not reset by itself has to be restored by
    // desfaz, or the following cases print with altered data. pagina counts from 1 and selects the
    // page on which esperado is checked.
    struct Caso {
        const char* caso;
        Forma forma;
        int itens;
        std::function<void()> aplica, desfaz;
        QString porta; // empty: not checked
        int pagina;
        std::vector<std::tuple<int, int, QString>> esperado; // an empty text: nothing there
    };
    // Two cases worth tracing by hand. A reduction of 20 takes the base from 50,00 to 40,00, and
    // 12 percent of that is 4,80. The seal line of company 6 counts as an item row: with 15
    // products on 15 rows a seal numbered L-7 becomes the sixteenth and opens page 2, while the
    // dot seal leaves everything on one page.
    const std::vector<Caso> casos = {
        {"NS of category 99: type 4, no brand", Forma::Zelmur, 2, sql(especie("NS", 99)), sql(volta), "LPT2", 1,
         {{48, 50, nada}}},
        {"NA of category 150: type 5", Forma::Zelmur, 2, sql(especie("NA", 150)), sql(volta), "LPT3", 1,
         {{48, 50, nada}}},
        {"NS of category 150: type 3", Forma::Zelmur, 2, sql(especie("NS", 150)), sql(volta), "LPT1", 1,
         {{48, 50, nada}}},
        {"NF of category 160: type 3 and the brand", Forma::Zelmur, 2, sql(especie("NF", 160)), sql(volta), "LPT1", 1,
         {{48, 50, "ZL"}}},
        {"a foreign person", Forma::Zelmur, 2, sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'E'")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'J'")), nada, 1,
         {{12, 104, "00.000.000/0000-00"}, {16, 106, "ISENTO"}}},
        {"products equal to the ICMS base: no observation", Forma::Zelmur, 2, sql(observacao), sql(semObservacao),
         nada, 1, {{34, 2, nada}}},
        {"products above the base: the observation from 34", Forma::Zelmur, 2, juntos({observacao, baseMenor}),
         juntos({semObservacao, baseIgual}), nada, 1, {{34, 2, "ICMS CONFORME DECRETO"}}},
        {"no items: the NCM line alone on row 20", Forma::Zelmur, 0, [] {}, [] {}, nada, 1,
         {{20, 2, "NCM: "}, {56, 2, nada}}},
        {"nine NCM codes: nine in the line, eight in the block", Forma::Zelmur, 9, [] {}, [] {}, nada, 1,
         {{29, 2, "NCM: 0201.30.10 / 0201.30.11 / 0201.30.12 / 0201.30.13 / 0201.30.14 / 0201.30.15 / 0201.30.16 / "
                  "0201.30.17 / 0201.30.18"},
          {57, 2, "A-0201.30.10"}, {58, 50, "H-0201.30.17"}, {59, 2, nada}}},
        {"base reduced: no summary, reference prices 53 to 56 on one page", Forma::Zelmur, 5, sql(reduzida),
         sql(cheia), nada, 1,
         {{50, 2, nada}, {51, 2, nada}, {52, 2, pauta}, {53, 16, "    101"}, {56, 16, "    104"}, {57, 16, nada}}},
        {"base reduced over two pages: 53 to 55", Forma::Zelmur, 15, sql(reduzida), sql(cheia), nada, 2,
         {{52, 2, pauta}, {55, 16, "    103"}, {56, 16, nada}, {56, 2, "Folha 02 / 02"}}},
        {"one summary row: the reference prices' title on 52", Forma::Zelmur, 2, [] {}, [] {}, nada, 1,
         {{51, 2, "   5101"}, {52, 2, pauta}, {53, 16, "    101"}}},
        {"two summary rows: the title on 53, lines from 54", Forma::Zelmur, 2, sql(segundoResumo), sql(umResumo),
         nada, 1, {{52, 2, "   5949"}, {53, 2, pauta}, {54, 16, "    101"}, {55, 16, "    102"}}},
        {"a reference price equal to the unit value: no line", Forma::Zelmur, 2,
         sql(QStringLiteral("UPDATE korva_ven.item_preco SET preco = 10 WHERE sequencial_produto = 60")),
         sql(QStringLiteral("UPDATE korva_ven.item_preco SET preco = 12")), nada, 1,
         {{52, 2, pauta}, {53, 16, "    102"}, {54, 16, nada}}},
        {"a reduction of 20 at 12: base 40,00, ICMS 4,80", Forma::Zelmur, 1,
         sql(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET reducao = 20")),
         sql(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET reducao = NULL")), nada, 1,
         {{53, 28, "       40,00"}, {53, 35, "        4,80"}}},
        {"no reduction row: base 50,00, ICMS 0", Forma::Zelmur, 1,
         sql(QStringLiteral("DELETE FROM korva_ven.item_grupo_icms WHERE id_item_grupo_icms = 80")),
         sql(QStringLiteral("INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, "
                            "sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota_icms) "
                            "VALUES (80, 70, 150, 'SE', '000', 12)")),
         nada, 1, {{53, 28, "       50,00"}, {53, 35, "        0,00"}}},
        // Each line of a body text takes a row of the item area; its lines stand on one page.
        {"12 products and a body text of two lines: both on page 1, rows 32 and 33", Forma::Zelmur, 12,
         sql(corpoDuasLinhas), sql(semCorpo), nada, 1,
         {{32, 2, "CORPO UM"}, {33, 2, "CORPO DOIS"}, {34, 2, ncmNove},
          {56, 2, nada}}},
        {"13 products and a body text of two lines: page 1 carries on row 33", Forma::Zelmur, 13, sql(corpoDuasLinhas),
         sql(semCorpo), nada, 1,
         {{32, 2, "    113"}, {33, 2, nada}, {33, 28, "A TRANSPORTAR....    3.250,00"}, {34, 28, nada},
          {56, 2, "Folha 01 / 02 - Continua..."}}},
        {"13 products and a body text of two lines: both lines on page 2", Forma::Zelmur, 13, sql(corpoDuasLinhas),
         sql(semCorpo), nada, 2,
         {{20, 10, "DE TRANSPORTE .....  3.250,00"}, {21, 2, "CORPO UM"}, {22, 2, "CORPO DOIS"}, {23, 2, ncmNove}}},
        {"company 6, base reduced on one page: the fourth price line on 56 beside the due dates", Forma::Quimica, 5,
         sql(reduzida), sql(cheia), nada, 1,
         {{51, 3, nada}, {52, 2, pauta}, {56, 16, "    104"}, {56, 5, "Data Vencimento: "}}},
        {"company 6, 15 products and the seal \".\": its line left out, one page", Forma::Quimica, 15,
         sql(QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = '.'")),
         sql(QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = NULL")), nada, 1, {{35, 28, nada}}},
        {"company 6, 15 products and a numbered seal: its line the 16th, on the second page", Forma::Quimica, 15,
         sql(QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = 'L-7'")),
         sql(QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = NULL")), nada, 2,
         {{21, 12, "NUMERO DO LACRE..........:  L-7"}}},
        {"company 6, num 1: the first due date alone", Forma::Quimica, 1,
         [&] {
             // Two titles with different dates on an invoice of one product: the later date must
             // not appear.
             titulo(7001, "2026-04-11T00:00:00");
             titulo(7002, "2026-05-11T00:00:00");
         },
         sql(semTitulos), nada, 1, {{56, 5, "Data Vencimento: 11/04/2026"}}},
        {"company 6, a rule under decree 49113, the customer not: no observation", Forma::Quimica, 1, regimes(1, 0),
         regimes(0, 0), nada, 1, {{36, 3, nada}}},
        {"company 6, rule and customer under decree 49113: the observation", Forma::Quimica, 1, regimes(1, 1),
         regimes(0, 0), nada, 1, {{36, 3, "ICMS CONFORME DECRETO"}}},
        {"company 6, a rule outside the decree: the observation, totals equal or not", Forma::Quimica, 1,
         regimes(0, 1), regimes(0, 0), nada, 1, {{36, 3, "ICMS CONFORME DECRETO"}}},
        {"ZelmurCP, a note of 500: 73 a row on 53 to 58, 62 on 59, the quotation over row 55", Forma::CP, 1,
         juntos({exporta, notaPedido(500)}), juntos({nacional, semNota}), nada, 1,
         {{53, 2, QString(73, u'A')}, {58, 2, QString(73, u'F')}, {59, 2, QString(62, u'G')}, {52, 60, nada}}},
        {"ZelmurCP, a note of 439: its last character alone on 59", Forma::CP, 1, juntos({exporta, notaPedido(439)}),
         juntos({nacional, semNota}), nada, 1, {{58, 2, QString(73, u'F')}, {59, 2, "G"}}},
        {"ZelmurCP, observations whatever the totals, from 37 at column 3", Forma::CP, 1, sql(observacao),
         sql(semObservacao), nada, 1, {{37, 3, "ICMS CONFORME DECRETO"}}},
    };
    // The customer cases that switch to state EX need this row, so it is stored once before the
    // loop.
    linha("korva_mat.estado", {{"uf", "EX"}, {"codigo_regiao_uf", "EX"}});
    // Created without items, since the loop gives the invoice the number of products each case
    // asks for.
    nota(500, 7001, 0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ItensDaNota(session(), 500, c.itens);
        // The previous case has printed and marked the invoice, so the status goes back to 'G'.
        // The total follows the number of items, for example 9 x 250 = 2250, and the company
        // selects the form.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G', total_produtos = %1, codigo_empresa = %2")
                 .arg(250 * c.itens)
                 .arg(c.forma == Forma::Quimica ? 6 : 1));
        // The order must name the same company as its invoice.
        exec(QStringLiteral("UPDATE korva_ven.pedido SET codigo_empresa = %1").arg(c.forma == Forma::Quimica ? 6 : 1));
        // Has to come after the new total is stored, because it copies that total, and before
        // aplica(), because some cases lower the base on purpose.
        exec(baseIgual);
        c.aplica();
        sink.jobs.clear();
        {
            ScriptedDialogs dialogs;
            // The three forms differ in their dialogs: company 6 asks for the print dialog,
            // ZelmurCP for its own setup, and the plain form for none. An unused expectation would
            // fail in verify().
            if (c.forma == Forma::Quimica)
                dialogs.expectPrintSetup(true);
            if (c.forma == Forma::CP)
                dialogs.expectModal(respostaSetup(true));
            seleciona({500}, 500);
            // Printing on the company-6 form ends with the silent cancel even when it succeeds, so
            // the exception is expected here.
            if (c.forma == Forma::Quimica)
                EXPECT_THROW(imprime(kZelmur), ui::SilentAbort);
            else
                imprime(c.forma == Forma::CP ? kZelmurCP : kZelmur);
            dialogs.verify();
        }
        // A missing job ends the whole test at this point, since the checks below read job 0.
        ASSERT_EQ(sink.jobs.size(), 1);
        // The port is given in the billing type cases, where it shows which type was chosen.
        if (!c.porta.isEmpty()) {
            EXPECT_EQ(sink.jobs[0].destination.porta, c.porta);
        }
        ConfereTextos(pagina(0, c.pagina), c.esperado);
        // Runs after the checks, so the page is judged with the case's data still in place and the
        // next case starts from the common state.
        c.desfaz();
    }
}

} // namespace
