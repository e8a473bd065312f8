/*
 * Runs one print layout against a seeded database and checks both the pages it produces and what
 * the run wrote back. The highest company number in the selection picks the form: 7 gives VexDora,
 * 3 gives Nubrio, and 1 or 5 Paquimbeira. A test usually builds invoices with notaDa(), selects
 * them with seleciona(), prints with roda(), then reads the captured job through confere(), em()
 * or a golden transcript. estadoDa() joins status, invoice number, title numbers and the company's
 * counter, so one string shows whether numbering happened. Rows must be in place before roda(),
 * and the table-driven tests begin each case with limpa().
 */
#include "core/RelogioLocal.h"
#include "layouts/AreaFixa.h"
#include "layouts/TravaNumeracao.h"
#include "support/ConfiguracaoTeste.h"
#include "support/Golden.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace korva;
using namespace korva::test;

namespace {

// The tests print under this one name only; the VexDora and Nubrio forms are reached through the
// company of the selected invoices.
const QString kPaquimbeira = QStringLiteral("ex_impressao_nota_avulsa_paquimbeira");
// The value is quoted because it contains commas, which Qt's INI format would otherwise read as
// list separators.
const QByteArray kIni = "[paquimbeira]\nendereco_devolucao_embalagem=\"AV. DAS INDUSTRIAS 900, DISTRITO INDUSTRIAL, "
                        "RIO VERDE-GO, AGENDAR PELO (64) 3622-9000.\"\n";

// Companies 3 and 7 beside the fixed-area ones (counters at 900); product
// 101 of material 55, managed by batch and validity.
class NumeradaTest : public AreaFixaTest {
protected:
    // The base set-up must run first: the UPDATE at the end needs product 101 to exist already,
    // and an UPDATE that matches no row passes silently.
    void SetUp() override
    {
        AreaFixaTest::SetUp();
        // With the counter at 900 the first invoice numbered for either company gets 901, well
        // apart from company 1, whose next number is 4567.
        for (int c : {3, 7}) {
            linha("korva_fis.empresa", {{"codigo_empresa", c}, {"razao_social", QStringLiteral("EMPRESA %1").arg(c)}});
            linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", c}, {"sequencia_nota", 900}});
        }
        // The 'S' makes product 101 a batch item. Together with an observation on the product,
        // this brings up the packaging declaration on Paquimbeira's form and suppresses the
        // additional observations on VexDora's.
        linha("korva_mat.material", {{"codigo_material", 55}, {"utiliza_lote_validade", "S"}});
        exec(QStringLiteral("UPDATE korva_ven.produto SET codigo_material = 55 WHERE codigo_produto = '101'"));
    }

    // Writes to the product, not to the invoice, so the text shows under the item that carries
    // product 101, the first one of an invoice. It outlives the invoice, which is why the loops
    // set it back to NULL. texto goes into the SQL literal as it stands and must hold no
    // apostrophe.
    void observacao(const QString& texto)
    {
        exec(QStringLiteral("UPDATE korva_ven.produto SET observacao = '%1' WHERE codigo_produto = '101'").arg(texto));
    }

    ConfiguracaoTeste ini{kIni};
};

// 14 counted lines (an observation of the batch item) over two pages: the
// carry at row 35, the stub and the continued header with the form number,
// the carried line on row 22; the packaging declaration in seven pieces.
class NumeradaGoldenTest : public NumeradaTest {};

// Covers the company that prints without a hand-over, so roda() answers false. The five titles
// take the new invoice number with suffixes from 2 on: 4567-2 to 4567-6.
TEST_F(NumeradaGoldenTest, PaquimbeiraGoldenOverTwoPagesWithTheDeclaration)
{
    notaDa(800, 1, 14);
    titulos(800, 5);
    observacao(QStringLiteral("LOTE 4471 VALIDADE 12/2026"));
    // The second text must not appear on the page: the batch item has an observation, so the
    // declaration takes the place of the additional observations.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA CAMARA FRIA 2', "
                        "observacoes_adicionais = 'NAO IMPRESSA COM A DECLARACAO'"));
    seleciona({800});
    EXPECT_FALSE(roda(kPaquimbeira));
    // A wrong page count ends the test here, before the transcript is compared.
    ASSERT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_paquimbeira.txt"), transcricao().toUtf8());
    EXPECT_EQ(estadoDa(800, 1), "I/4567/4567-2,4567-3,4567-4,4567-5,4567-6/4567");
    // After the run the counter table must not be left locked.
    EXPECT_TRUE(tabelaLivre());
}

// 20 items, an observation of 56 characters, a type-11 row; no number, no titles.
class NumeradaVexDoraGoldenTest : public NumeradaTest {};

// Company 7 sends the print on to VexDora. That path ends in a silent abort, so a true answer from
// roda() is the expected result and not a failure.
TEST_F(NumeradaVexDoraGoldenTest, VexDoraGoldenOverTwoPages)
{
    // The header reads the clock, so the time has to be fixed for the transcript to match the
    // golden text.
    RelogioLocal::Define([] { return QDateTime(QDate(2026, 3, 11), QTime(14, 5, 9)); });
    notaDa(800, 7, 20);
    // 55 characters and one more; the distinct last letter shows where the text is cut.
    observacao(QString(55, u'O') + u'X');
    // The base is the sum of the items, 20 x 10.50 = 210, and the tax is 5% of it, 10.50. Without
    // a type-11 row the form prints 0,00 in these places.
    linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", 9001}, {"sequencial_nota_saida", 800},
                                         {"codigo_tipo_imposto", 11}, {"codigo_tipo_tributacao", 1}, {"base_calculo", 210}, {"imposto_debitado", 10.5}});
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = 'ENTREGA AGENDADA'"));
    // The product has an observation, so as a batch item it would suppress the additional
    // observations set just above. Switching the flag off lets them print.
    exec(QStringLiteral("UPDATE korva_mat.material SET utiliza_lote_validade = 'N'"));
    seleciona({800});
    EXPECT_TRUE(roda(kPaquimbeira));
    // The real clock comes back before the first ASSERT, because a failing ASSERT leaves the
    // function and the fixed time would stay for later tests.
    RelogioLocal::Define({});
    ASSERT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_vexdora.txt"), transcricao().toUtf8());
    EXPECT_EQ(estadoDa(800, 7), "I/901/901-2/901");
}

// The empty subclasses add no state; each one gives its tests a suite name of their own, which a
// test filter can select.
class NumeradaNubrioGoldenTest : public NumeradaTest {};

// Nine products (the first with an observation of 60 characters) and five
// services: the services area passes row 38 on the continued page and
// breaks it again; the service tax from the items, the other taxes below.
TEST_F(NumeradaNubrioGoldenTest, NubrioGoldenWithProductsAndServices)
{
    RelogioLocal::Define([] { return QDateTime(QDate(2026, 3, 11), QTime(16, 45, 1)); });
    // Nine products already overrun the first page of this form; the services then have to follow
    // on the continued page.
    notaDa(800, 3, 9);
    // Longer than the 55 characters of one observation line, so it runs on to a second.
    observacao(QStringLiteral("MANTER RESFRIADO ENTRE 0 E 4 GRAUS. LOTE 4471 VALIDADE 12/2026 SIF"));
    // The keys 80091 to 80095 stay clear of the products' 80001 to 80009. The second description
    // is longer than the 68 characters of a service line and wraps. The values 100 to 500 add up
    // to 1500, the base behind the tax amounts below.
    for (int k = 1; k <= 5; ++k)
        linha("korva_mat.item_nota_servico", {{"sequencial_item_nota_servico", 80090 + k},
                                              {"sequencial_nota_saida", 800},
                                              {"tipo", "S"},
                                              {"descricao", k == 2 ? QStringLiteral("DESOSSA E EMBALAGEM A VACUO DE CORTES ESPECIAIS "
                                                                                    "DO TRASEIRO COM ETIQUETAGEM POR PECA")
                                                                   : QStringLiteral("FRETE REFRIGERADO %1").arg(k)},
                                              {"valor_total", 100 * k},
                                              {"iss", 5}});
    // Each amount is its rate on the 1500 of services: 0.65% gives 9.75, 3% gives 45 and 5% gives
    // 75.
    for (const auto& [codigo, descricao, aliquota, valor] :
         {std::tuple{5, "PIS", 0.65, 9.75}, std::tuple{6, "COFINS", 3.0, 45.0}, std::tuple{11, "ISS", 5.0, 75.0}}) {
        linha("korva_fis.tipo_imposto", {{"codigo_tipo_imposto", codigo}, {"descricao", descricao}});
        // Adding the type's code to 9000 keeps the keys distinct: 9005, 9006 and 9011.
        linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", 9000 + codigo}, {"sequencial_nota_saida", 800},
                                             {"codigo_tipo_imposto", codigo}, {"codigo_tipo_tributacao", 1},
                                             {"aliquota", aliquota}, {"imposto_debitado", valor}});
    }
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'SERVIÇOS PRESTADOS NA UNIDADE 3'"));
    seleciona({800});
    EXPECT_TRUE(roda(kPaquimbeira));
    RelogioLocal::Define({});
    ASSERT_EQ(paginas(), 3);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_nubrio.txt"), transcricao().toUtf8());
    EXPECT_EQ(estadoDa(800, 3), "I/901/901-2/901");
}

class NumeradaNubrioCasosTest : public NumeradaTest {};

// Nubrio's rows are one up from the form's: product row 22 prints on 21.
TEST_F(NumeradaNubrioCasosTest, ServicesObservationsAndTaxes)
{
    // 67 S and then XY make 69 characters. The first line takes 68 and ends in X; the second
    // starts at character 68 again, so it reads XY and not Y alone.
    const QString servico69 = QString(67, u'S') + QStringLiteral("XY");
    // Each entry of textos is page, row, column and expected text; a null QString says that
    // nothing is printed there. The totals follow from 10.50 per product and 100 per service: one
    // product and five services carry 510,50, eight products carry 84,00.
    struct Caso {
        const char* caso;
        int produtos, servicos;
        QString obs, servico;
        int paginas;
        Textos textos;
    } casos[] = {
        {"a product observation of 60: three lines", 1, 0, QString(55, u'O') + QStringLiteral("12345"), {}, 1,
         {{1, 21, 7, QStringLiteral("TRASEIRO BOVINO RESFRIADO 1")}, {1, 22, 7, QString(55, u'O')}, {1, 23, 7, QStringLiteral("12345")}}},
        {"a service of 69: pieces 1-68, 68-69", 1, 1, {}, servico69, 1,
         {{1, 33, 2, servico69.left(68)}, {1, 34, 2, QStringLiteral("XY")}, {1, 35, 2, QString()}}},
        {"the fifth service fills the area: a new page", 1, 5, {}, {}, 2,
         {{1, 37, 2, QStringLiteral("SERVICO 5")}, {1, 22, 28, QStringLiteral("A TRANSPORTAR....    510,50")},
          {2, 21, 1, QStringLiteral("DE TRANSPORTE ..... 510,50")}, {2, 61, 5, QString()}}},
        {"nine products: carry on row 30, the ninth on 23", 9, 0, {}, {}, 2,
         {{1, 29, 28, QStringLiteral("A TRANSPORTAR....    84,00")}, {2, 21, 1, QStringLiteral("DE TRANSPORTE ..... 84,00")},
          {2, 22, 7, QStringLiteral("TRASEIRO BOVINO RESFRIADO 9")}, {2, 53, 2, QString()}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        // The observation sits on the product, so the one set by an earlier case is cleared
        // explicitly.
        exec(QStringLiteral("UPDATE korva_ven.produto SET observacao = NULL"));
        notaDa(800, 3, c.produtos);
        // A case without an observation keeps the NULL instead of storing an empty text.
        if (!c.obs.isEmpty())
            observacao(c.obs);
        for (int k = 1; k <= c.servicos; ++k)
            linha("korva_mat.item_nota_servico", {{"sequencial_item_nota_servico", 80090 + k},
                                                  {"sequencial_nota_saida", 800},
                                                  {"tipo", "S"},
                                                  {"descricao", c.servico.isEmpty() ? QStringLiteral("SERVICO %1").arg(k) : c.servico},
                                                  {"valor_total", 100}});
        seleciona({800});
        // True because company 3 is handed over to Nubrio, whose run ends in the silent abort.
        EXPECT_TRUE(roda(kPaquimbeira));
        EXPECT_EQ(paginas(), c.paginas);
        confere(c.textos);
    }
}

class NumeradaVexDoraCasosTest : public NumeradaTest {};

// The item area holds 19 rows, 18 to 36. Additional observations have 42 characters a line: 41 fit
// in the standard font, 42 need comp12, and 43 leave one character for the next row.
TEST_F(NumeradaVexDoraCasosTest, ItemAreaAdditionalObservationsAndTaxRow)
{
    struct Caso {
        const char* caso;
        int itens;
        // Held as text because it is pasted into the repeat() call; an empty string leaves the
        // additional observations alone.
        const char* adicionais; // length of the additional observations, or a text
        QString obs;
        // The cases of 41 to 43 also print a batch item, but one without an observation. Only the
        // last case has both, and only there does row 52 stay empty.
        Textos textos;
    } casos[] = {
        {"19 items: one page, no carry, no type-11 row: zeros", 19, "", {},
         {{1, 36, 14, QStringLiteral("TRASEIRO BOVINO RESFRIADO 19")}, {1, 37, 28, QString()},
          {1, 43, 6, QStringLiteral("0,00")}, {1, 43, 21, QStringLiteral("0,00")}}},
        {"additional observations of 41: one line, standard", 1, "41", {},
         {{1, 52, 2, QString(41, u'A')}, {1, 53, 2, QString()}}},
        {"42: one line in comp12", 1, "42", {}, {{1, 52, 2, QString(42, u'A')}, {1, 53, 2, QString()}}},
        {"43: two lines", 1, "43", {}, {{1, 52, 2, QString(42, u'A')}, {1, 53, 2, QStringLiteral("A")}}},
        {"a batch item with an observation: none", 1, "43", QStringLiteral("LOTE 9"),
         {{1, 52, 2, QString()}, {1, 19, 5, QStringLiteral("LOTE 9")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        exec(QStringLiteral("UPDATE korva_ven.produto SET observacao = NULL"));
        notaDa(800, 7, c.itens);
        if (!c.obs.isEmpty())
            observacao(c.obs);
        if (*c.adicionais)
            exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = repeat('A', %1)")
                     .arg(QLatin1String(c.adicionais)));
        seleciona({800});
        EXPECT_TRUE(roda(kPaquimbeira));
        EXPECT_EQ(paginas(), 1);
        confere(c.textos);
    }
    // The fonts of 41 and 42 characters.
    const auto fonte = [&](int tamanho) {
        // Prints a one-item invoice with tamanho characters and answers whether row 52 is set in
        // comp12. The transcript names the font; the texts that confere() compares do not show it.
        limpa();
        exec(QStringLiteral("UPDATE korva_ven.produto SET observacao = NULL"));
        notaDa(800, 7, 1);
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = repeat('A', %1)").arg(tamanho));
        roda(kPaquimbeira);
        return transcricao().contains(QStringLiteral("r52 c2 left {comp12}"));
    };
    // The pair pins the switch between the fonts to exactly 42 characters.
    EXPECT_FALSE(fonte(41));
    EXPECT_TRUE(fonte(42));
}

class NumeradaNumerosTest : public NumeradaTest {};

// Numbering takes the counter plus one but passes over exact millions: after 999999 comes 1000001,
// after 1999999 comes 2000001. The stub shows at most the last six digits (1234567 prints as
// 234567, 1000001 as 000001). The continued header shows the full number, and Nubrio fills a short
// one up to six digits there: 4521 becomes 004521.
TEST_F(NumeradaNumerosTest, NextNumbersAndTheFormNumberOnlyWhenAnInvoiceRunsOver)
{
    // Paquimbeira (company 1) and Nubrio (company 3, one row up); an invoice
    // over two pages, or a one-page invoice, which shows no number.
    struct Caso {
        double empresa;
        // The last number used before the run.
        double contador;
        // Whether the invoice runs over to a second page; only then is a form number expected.
        bool duas;
        const char* numero;
        // The number on the stub of the first page and the one in the header of the second; both
        // stay null for a one-page invoice.
        QString rodape, topo;
    } casos[] = {
        {1, 999998, true, "999999", QStringLiteral("999999"), QStringLiteral("999999")},
        {1, 999999, true, "1000001", QStringLiteral("000001"), QStringLiteral("1000001")},
        {1, 1999999, false, "2000001", QString(), QString()},
        {1, 1234566, true, "1234567", QStringLiteral("234567"), QStringLiteral("1234567")},
        {3, 1234566, true, "1234567", QStringLiteral("234567"), QStringLiteral("1234567")},
        {3, 4520, true, "4521", QStringLiteral("4521"), QStringLiteral("004521")},
        {3, 999999, false, "1000001", QString(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 of company %2").arg(QLatin1String(c.numero)).arg(c.empresa).toStdString());
        limpa();
        const bool nubrio = c.empresa == 3;
        // Nubrio prints one row higher, so this is taken off each row checked below.
        const int d = nubrio ? 1 : 0;
        // Nine items overrun Nubrio's first page and 14 Paquimbeira's; a single item stays on one
        // page for both.
        notaDa(800, c.empresa, c.duas ? (nubrio ? 9 : 14) : 1);
        // Format 'f' without decimals matters: the default for a double would turn 1234566 into
        // 1.23457e+06.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = %1 WHERE codigo_empresa = %2")
                 .arg(c.contador, 0, 'f', 0)
                 .arg(c.empresa));
        seleciona({800});
        EXPECT_EQ(roda(kPaquimbeira), nubrio);
        ASSERT_EQ(paginas(), c.duas ? 2 : 1);
        const QString n = QLatin1String(c.numero);
        // One arg() fills all three places, so the invoice, its title and the counter must all
        // hold the same new number.
        EXPECT_EQ(estadoDa(800, c.empresa), QStringLiteral("I/%1/%1-2/%1").arg(n));
        // The header of the first page never shows the number. For a one-page invoice rodape is
        // null, which makes the first entry check that the stub is empty.
        confere({{1, 63 - d, 5, c.rodape}, {1, 2 - d, 86, QString()}, {1, 2 - d, 63, QStringLiteral("XX")}});
        // The second page carries the number in its header and leaves the stub and the two header
        // fields checked here blank.
        if (c.duas) {
            confere({{2, 2 - d, 86, c.topo}, {2, 63 - d, 5, QString()}, {2, 14 - d, 63, QString()},
                     {2, 17 - d, 2, QString()}});
        }
    }
}

class NumeradaAreaItensTest : public NumeradaTest {};

// Pins the limits of Paquimbeira's form: 13 item rows, 22 to 34, with the carry on 35;
// descriptions in at most five lines of 36; an observation in one line of 55 and one of 100, with
// the rest dropped.
TEST_F(NumeradaAreaItensTest, PaquimbeiraItemAreaEdges)
{
    // 200 characters, one letter for each line of 36. The 20 F would need a sixth line and do not
    // print, so row 27 stays empty.
    const QString longa = QString(36, u'A') + QString(36, u'B') + QString(36, u'C') + QString(36, u'D') +
                          QString(36, u'E') + QString(20, u'F');
    struct Caso {
        const char* caso;
        int itens;
        // Runs after the invoice is built and may hold two statements. An empty string means no
        // change.
        const char* sql;
        QString obs;
        // In the case of 160 characters the first item takes three rows, so 11 items fit and 11 x
        // 10.50 = 115,50 is carried. Additional observations start in column 1 of row 54 and the
        // declaration in column 2, so the column tells which of them was printed.
        Textos textos;
    } casos[] = {
        {"13 lines: one page, no carry", 13, "", {}, {{1, 34, 7, QStringLiteral("TRASEIRO BOVINO RESFRIADO 13")}, {1, 35, 28, QString()}}},
        {"a description of 200: five lines of 36", 1,
         "UPDATE korva_mat.item_nota_servico SET descricao = '$LONGA'", {},
         {{1, 22, 7, QString(36, u'A')}, {1, 26, 7, QString(36, u'E')}, {1, 27, 7, QString()}}},
        {"an observation of 160: 55 and 100 in comp17, a second page", 13, "", QString(55, u'X') + QString(105, u'Y'),
         {{1, 23, 7, QString(55, u'X')}, {1, 24, 7, QString(100, u'Y')}, {1, 35, 28, QStringLiteral("A TRANSPORTAR....    115,50")},
          {2, 22, 1, QStringLiteral("DE TRANSPORTE ..... 115,50")}, {2, 23, 7, QStringLiteral("TRASEIRO BOVINO RESFRIADO 12")}}},
        {"a zero running total at the break: the carried line waits", 14,
         "UPDATE korva_mat.item_nota_servico SET valor_total = 0 WHERE sequencial_item_nota_servico <= 80013", {},
         {{1, 35, 28, QStringLiteral("A TRANSPORTAR....    0,00")}, {2, 22, 1, QStringLiteral("  114")},
          {2, 22, 7, QStringLiteral("TRASEIRO BOVINO RESFRIADO 14")}, {2, 23, 1, QStringLiteral("DE TRANSPORTE ..... 10,50")}}},
        {"additional observations of 42: one line", 1,
         "UPDATE korva_mat.nota_saida SET observacoes_adicionais = rpad('A', 42, 'B')", {},
         {{1, 54, 1, QStringLiteral("A") + QString(41, u'B')}, {1, 55, 1, QString()}}},
        {"additional observations of 43: two lines", 1,
         "UPDATE korva_mat.nota_saida SET observacoes_adicionais = rpad('A', 43, 'B')", {},
         {{1, 54, 1, QStringLiteral("A") + QString(41, u'B')}, {1, 55, 1, QStringLiteral("B")}}},
        {"a batch item without observation: no declaration", 1,
         "UPDATE korva_mat.nota_saida SET observacoes_adicionais = 'ADICIONAL'", {},
         {{1, 54, 1, QStringLiteral("ADICIONAL")}, {1, 54, 2, QString()}}},
        {"a batch item with an observation: the declaration", 1,
         "UPDATE korva_mat.nota_saida SET observacoes_adicionais = 'ADICIONAL'", QStringLiteral("LOTE 1"),
         {{1, 54, 1, QString()}, {1, 54, 2, QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embala")}}},
        {"a foreign client: the mask alone, its state empty", 1,
         "UPDATE korva_fin.cliente SET uf = 'EX'; UPDATE korva_ven.entidade SET uf = 'EX' WHERE id_entidade = 10", {},
         {{1, 10, 63, QStringLiteral("../-")}, {1, 14, 45, QString()}, {1, 14, 59, QString()}}},
    };
    // Besides limpa(), the loop resets only the product's observation. The foreign-client case
    // changes client rows and therefore stands last.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        exec(QStringLiteral("UPDATE korva_ven.produto SET observacao = NULL"));
        notaDa(800, 1, c.itens);
        if (!c.obs.isEmpty())
            observacao(c.obs);
        // The long description is put in place of $LONGA here, which keeps the table readable.
        if (*c.sql)
            exec(QString::fromLatin1(c.sql).replace(QLatin1String("$LONGA"), longa));
        seleciona({800});
        EXPECT_FALSE(roda(kPaquimbeira));
        confere(c.textos);
    }
}

class NumeradaOrcamentoTest : public NumeradaTest {};

// Observations print a line each but count none: the budget (24 counted
// lines, two breaks) is used up on the third page, where the carry and the
// carried line share a row and the items go on below.
TEST_F(NumeradaOrcamentoTest, TheBudgetUsedUpPrintsBothLinesOnOneRow)
{
    // Without a WHERE, every product gets an observation, so each item takes more room than the
    // line count allows for.
    exec(QStringLiteral("UPDATE korva_ven.produto SET observacao = 'CONSERVAR RESFRIADO'"));
    notaDa(800, 1, 24);
    seleciona({800});
    EXPECT_FALSE(roda(kPaquimbeira));
    ASSERT_EQ(paginas(), 3);
    // The texts of page 3, keyed by row and column.
    const auto textos = TextosDaPagina(sink.jobs[0].job, 3);
    int linhas = 0;
    for (const auto& [lugar, texto] : textos)
        if (lugar.second == 28 && texto.startsWith(QLatin1String("A TRANSPORTAR"))) {
            // Looks up column 1 of the same row. The ASSERT has to come before the iterator is
            // read.
            const auto par = textos.find({lugar.first, 1});
            ASSERT_NE(par, textos.end());
            EXPECT_TRUE(par->second.startsWith(QLatin1String("DE TRANSPORTE")));
            ++linhas;
        }
    // Without this the loop would also pass if page 3 had no carry line at all.
    EXPECT_GE(linhas, 1);
    EXPECT_EQ(em(3, 35, 7), QStringLiteral("TRASEIRO BOVINO RESFRIADO 22")) << "the items go on below row 34";
}

// The highest company decides; a non-manual invoice counts, unprinted.
class NumeradaDespachoTest : public NumeradaTest {};

// Each selection is run twice: first with the set-up refused, then accepted. The refused run has
// to leave the invoices as built, or the state check between the two fails.
TEST_F(NumeradaDespachoTest, CompanyDispatchAndRefusedSetup)
{
    struct Caso {
        const char* caso;
        std::vector<std::pair<double, double>> notas; // key, company
        // The origin given to company 7's invoices; 'M' prints, 'A' still counts for the choice of
        // form but yields no page.
        const char* origem7;
        int paginas;
        // The row of the client's name on page 1 differs between the forms and so tells which one
        // printed; 9 is Nubrio, 0 means no page.
        int linhaNome; // 10 Paquimbeira, 11 VexDora
    } casos[] = {
        {"3 and 5: Paquimbeira prints both", {{800, 3}, {801, 5}}, "M", 2, 10},
        {"3 and 7: VexDora prints both", {{800, 3}, {801, 7}}, "M", 2, 11},
        {"a non-manual 7 hands 3 to VexDora, which prints only 3", {{800, 3}, {801, 7}}, "A", 1, 11},
        {"3 alone: Nubrio, one row up", {{800, 3}}, "M", 1, 9},
        {"an empty selection: an empty job", {}, "M", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        // Numbering refuses a company without a counter row. Deleting first leaves exactly one row
        // for company 5, whatever the case before left.
        exec(QStringLiteral("DELETE FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 5"));
        linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 5}, {"sequencia_nota", 900}});
        QList<double> chaves;
        for (const auto& [chave, empresa] : c.notas) {
            notaDa(chave, empresa, 1);
            chaves << chave;
        }
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET origem = '%1' WHERE codigo_empresa = 7").arg(QLatin1String(c.origem7)));
        // Emptied first, so that keys of the case before are not printed again; the last case
        // leaves the selection empty.
        LimpaClausulaIn(0);
        for (double k : chaves)
            InsereClausulaIn(0, k);
        // Refused: nothing at the sink, nothing written.
        EXPECT_TRUE(roda(kPaquimbeira, false, false));
        EXPECT_TRUE(sink.jobs.isEmpty());
        // The invoice number is still the one it was built with, the key less 677: 123 for 800 and
        // 124 for 801.
        for (const auto& [chave, empresa] : c.notas)
            EXPECT_EQ(estadoDa(chave, empresa).section(u'/', 0, 1), QStringLiteral("G/%1").arg(chave - 677));
        EXPECT_EQ(roda(kPaquimbeira), c.linhaNome == 11 || c.linhaNome == 9) << "the hand-over ends in the silent abort";
        // With no job there is no page to look at, so the checks below are skipped.
        if (c.paginas == 0) {
            EXPECT_TRUE(sink.jobs.isEmpty()) << "nothing reaches the printer";
            continue;
        }
        // Two invoices still go out as one job.
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(paginas(), c.paginas);
        EXPECT_EQ(em(1, c.linhaNome, 2), QStringLiteral("ACOUGUE BOI GORDO LTDA"));
    }
}

class NumeradaGravacaoTest : public NumeradaTest {};

// The steps build on each other: the counter of 4566 survives the first part because form control
// keeps company 1 from drawing a number, so invoice 802 gets 4567 later on.
TEST_F(NumeradaGravacaoTest, WhatEachRunWrites)
{
    // Form control on: Paquimbeira keeps the own number and marks after
    // printing; VexDora numbers anyway.
    notaDa(800, 1, 1);
    notaDa(801, 7, 1);
    exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = 1"));
    seleciona({800});
    EXPECT_FALSE(roda(kPaquimbeira));
    // Marked as printed, yet with its own number 123 and the counter still at 4566.
    EXPECT_EQ(estadoDa(800, 1), "I/123/123-2/4566");
    seleciona({801});
    EXPECT_TRUE(roda(kPaquimbeira));
    EXPECT_EQ(estadoDa(801, 7), "I/901/901-2/901");
    notaDa(804, 3, 1);
    seleciona({804});
    EXPECT_TRUE(roda(kPaquimbeira));
    EXPECT_EQ(estadoDa(804, 3), "I/901/901-2/901") << "Nubrio numbers whatever controla_formulario says";
    seleciona({801});
    // A reprint, and a preview run chosen in the set-up, write nothing.
    exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = 0"));
    EXPECT_TRUE(roda(kPaquimbeira));
    // Had the reprint numbered again, the invoice and the counter would stand at 902.
    EXPECT_EQ(estadoDa(801, 7), "I/901/901-2/901");
    notaDa(802, 1, 1);
    seleciona({802});
    EXPECT_FALSE(roda(kPaquimbeira, false, true, true));
    // Status, number and counter are as built; 125 is the key 802 less 677.
    EXPECT_EQ(estadoDa(802, 1), "G/125/123-2/4566");
    // The client's state goes with the number, empty for a foreign client.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET uf = 'XX'"));
    // 802 is still selected, and this time it prints for real. The 'XX' written before makes it
    // visible that the run replaces the state.
    EXPECT_FALSE(roda(kPaquimbeira));
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(uf, '/', nota_saida) FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 802")),
              "SP/4567");
    // Removes the earlier invoices, because the last query has no WHERE and expects 803 to be the
    // only one.
    limpa();
    exec(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'EX'; UPDATE korva_ven.entidade SET uf = 'EX' WHERE id_entidade = 10"));
    notaDa(803, 7, 1);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET uf = 'XX'"));
    seleciona({803});
    EXPECT_TRUE(roda(kPaquimbeira));
    // concat() skips nulls in PostgreSQL, so coalesce() is needed to tell a null state from an
    // empty text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(coalesce(uf, '<null>'), '/', situacao) FROM korva_mat.nota_saida")), "<null>/I");
}

// A company without a counter row is refused inside numbering: its invoice
// is rolled back, the one before keeps its number and its page goes out.
class NumeradaFalhaTest : public NumeradaTest {};

// Calls imprime() directly, because roda() would answer only true or false and the exception
// itself is checked here.
TEST_F(NumeradaFalhaTest, AFailureInNumberingKeepsTheEarlierInvoices)
{
    notaDa(800, 1, 1);
    notaDa(801, 2, 1);
    // Invoice 801 belongs to company 2, so its numbering has no counter to draw from.
    exec(QStringLiteral("DELETE FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 2"));
    seleciona({800, 801});
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true));
    sink.jobs.clear();
    EXPECT_THROW(imprime(kPaquimbeira), std::exception);
    dialogs.verify();
    EXPECT_EQ(estadoDa(800, 1), "I/4567/4567-2/4567");
    // Asked with company 1, since company 2 no longer has a counter; only the status is compared.
    EXPECT_EQ(estadoDa(801, 1).left(2), "G/");
    ASSERT_EQ(sink.jobs.size(), 1);
    // The first invoice's page, and the next form opened for the refused one.
    EXPECT_EQ(paginas(), 2);
    EXPECT_EQ(em(1, 10, 2), QStringLiteral("ACOUGUE BOI GORDO LTDA"));
    // The form was opened, but the refused invoice never printed its client's name on it.
    EXPECT_EQ(em(2, 10, 2), QString());
    // The rollback must leave neither an open transaction nor the lock behind.
    EXPECT_FALSE(session().inTransaction());
    EXPECT_TRUE(tabelaLivre());
}

// The lock lasts only while an invoice is numbered: VexDora's header reads
// the clock while composing, where another connection takes the lock and
// numbers an invoice of its own; the numbers stay distinct and consecutive.
class NumeradaTravaTest : public NumeradaTest {};

// The clock serves as a hook into the composing of a page. 800 is numbered 901 before its header
// reads the time; 802 then gets 902 through the second connection, and 801 gets 903.
TEST_F(NumeradaTravaTest, TheLockIsFreeWhileAPageIsComposed)
{
    notaDa(800, 7, 1);
    notaDa(801, 7, 1);
    notaDa(802, 7, 1);
    // A connection of its own is needed, since a session never conflicts with its own table lock.
    auto outra = database().connect2();
    int livres = 0;
    // The callback captures local variables by reference, so it has to be taken out before the
    // test returns.
    RelogioLocal::Define([&] {
        livres += TravaLivre(outra.get()) ? 1 : 0;
        // Another workstation numbers 802 meanwhile, as the frame does.
        if (livres == 1) {
            // NOWAIT makes a held lock fail at once; waiting would hang the test, as the print run
            // cannot go on until this callback returns. PQexec stops at the first failing
            // statement, so the status checked below stands for the whole sequence.
            PGresult* r = PQexec(outra.get(),
                                 "BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE NOWAIT; "
                                 "SELECT korva_mat.pkg_nota_saida__marca_avulsa((SELECT max(sequencia_nota) + 1 "
                                 "FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 7), 7, 802, true, true, 'SP'); "
                                 "COMMIT");
            EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(outra.get());
            // A libpq result belongs to the caller and has to be freed.
            PQclear(r);
        }
        return QDateTime(QDate(2026, 3, 11), QTime(9, 0));
    });
    seleciona({800, 801});
    EXPECT_TRUE(roda(kPaquimbeira));
    RelogioLocal::Define({});
    // One clock reading for each printed invoice, and the lock was free both times.
    EXPECT_EQ(livres, 2);
    // The last field is the counter they share, so it reads 903 for all three invoices.
    EXPECT_EQ(estadoDa(800, 7), "I/901/901-2/903");
    EXPECT_EQ(estadoDa(802, 7), "I/902/902-2/903");
    EXPECT_EQ(estadoDa(801, 7), "I/903/903-2/903");
    EXPECT_TRUE(TravaLivre(outra.get()));
}

} // namespace
