/*
 * Prints invoices on the three fixed-area nota avulsa forms and checks golden pages, single texts
 * by row and column, the choice of form by company, and what a run stores. The edge cases share
 * rodaCasos(), which rebuilds invoice 800 for each case, applies the case's SQL and compares texts
 * and status. A form takes at most 20 body lines; one more is refused, but only after a page has
 * been laid out. The last two tests follow status, number, titles and counter through dispatch,
 * reprint, preview and refusal.
 */
#include "layouts/AreaFixa.h"
#include "print/TExtenso.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

// Asked for by name, the Caxeru and Suvedo exports end with roda() giving false. Reached through
// kAvulsaQuenvar, which hands companies 4 and 5 over to them, the same forms end with true.
const QString kAvulsaCaxeru = QStringLiteral("ex_impressao_nota_avulsa_quenvar_caxeru");
const QString kAvulsaSuvedo = QStringLiteral("ex_impressao_nota_avulsa_quenvar_suvedo");
const QString kAvulsaQuenvar = QStringLiteral("ex_impressao_nota_avulsa_quenvar");



// ---- Golden pages ----

// Company 4: fourteen items, the second of 130 characters (three lines), a
// body text of two pieces, one ICMS observation and the CIF line: 20 lines,
// the 19 before the CIF line leaving no empty row; six titles; the producer
// and 100 characters of additional observations in the left box; ten
// classification pairs, eight printed; the lower list.
class AvulsaCaxeruGoldenTest : public AreaFixaTest {};

TEST_F(AvulsaCaxeruGoldenTest, CaxeruSixTitlesTwentyLinesAndTheLowerList)
{
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
    notaDa(800, 4, 14);
    titulos(800, 6);
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET descricao = 'PICANHA BOVINA ' || rpad('RESFRIADA ', 115, 'x') "
                        "WHERE sequencial_item_nota_servico = 80002"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = rpad('ENTREGA NA CAMARA FRIA 2 ', 130, '-'), "
                        "observacoes_adicionais = rpad('PEDIDO DO CLIENTE 5530 ', 100, '.') WHERE sequencial_nota_saida = 800"));
    seleciona({800});
    EXPECT_FALSE(roda(kAvulsaCaxeru));
    ASSERT_EQ(paginas(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_quenvar_caxeru.txt"), transcricao().toUtf8());
    // The titles are numbered from 2 after the dash and listed with commas. The invoice is already
    // number 123, so the renaming cannot be seen here; the test with number 4567 below shows it.
    EXPECT_EQ(estadoDa(800, 4), "I/123/123-2,123-3,123-4,123-5,123-6,123-7/123");
}

// Company 5 with no SIF, a foreign client and five titles (the fifth not
// printed): the additional observations begin at the left box's first row.
class AvulsaSuvedoGoldenTest : public AreaFixaTest {};

TEST_F(AvulsaSuvedoGoldenTest, SuvedoForeignClientNoSifFiveTitles)
{
    notaDa(800, 5, 3);
    titulos(800, 5);
    exec(QStringLiteral("UPDATE korva_fis.empresa SET sif = NULL WHERE codigo_empresa = 5"));
    // Type E with uf EX makes the client foreign. The document number is NULL here and in the
    // entity row below, so the form has to print without one.
    exec(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'E', uf = 'EX', cgc = NULL"));
    exec(QStringLiteral("UPDATE korva_ven.entidade SET uf = 'EX', cep = NULL, cpf_cnpj = NULL, cidade = 'MONTEVIDEO' "
                        "WHERE id_entidade = 10"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = 'EXPORTACAO DIRETA' "
                        "WHERE sequencial_nota_saida = 800"));
    seleciona({800});
    EXPECT_FALSE(roda(kAvulsaSuvedo));
    ASSERT_EQ(paginas(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_quenvar_suvedo.txt"), transcricao().toUtf8());
}

// Company 1 on the Quenvar form: a total whose words pass 160 characters
// (the first title on row 27), three tax rows and nine classification
// pairs (eight printed), a producer line and additional observations after
// the tax rows.
class AvulsaQuenvarGoldenTest : public AreaFixaTest {};

TEST_F(AvulsaQuenvarGoldenTest, QuenvarWordsOfThreeLinesThreeTaxRowsNineLegendPairs)
{
    notaDa(800, 1, 10);
    titulos(800, 3);
    const double total = 777777777777.77;
    TExtenso extenso;
    extenso.Value = total;
    // Checks the premise of the golden page. A total with short words has its first title on row
    // 25, and only long words push it down to row 27.
    EXPECT_GT(extenso.Text().size(), 160);
    // The 'f' format with two decimals is needed: by default arg() would write a number this large
    // with an exponent and six digits, 7.77778e+11, and lose the cents.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET valor_total = %1, observacoes_adicionais = 'PEDIDO 5530' "
                        "WHERE sequencial_nota_saida = 800").arg(total, 0, 'f', 2));
    // Adds two rows to the one the invoice already has, 5101. For k = 2 that is 5102 with base
    // 2000 and tax 140, for k = 3 it is 5103 with 3000 and 210, both matching the 7 percent rate.
    for (int k = 2; k <= 3; ++k)
        linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", 8000 + k},
                                             {"sequencial_nota_saida", 800},
                                             {"codigo_tipo_imposto", 1},
                                             {"codigo_tipo_tributacao", 1},
                                             {"codigo_natureza_operacao", 5100 + k},
                                             {"base_calculo", 1000 * k},
                                             {"aliquota", 7},
                                             {"imposto_debitado", 70 * k},
                                             {"observacoes", "REDUCAO DE BASE DE CALCULO"}});
    seleciona({800});
    EXPECT_FALSE(roda(kAvulsaQuenvar));
    ASSERT_EQ(paginas(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_quenvar.txt"), transcricao().toUtf8());
}

} // namespace

namespace {

// ---- Edge cases on the page ----

struct CasoPagina {
    const char* caso;
    // With the body text, the observation and the CIF line the invoice takes this plus three
    // lines, so 17 items reach the limit of 20 and 18 pass it. Without freight there is no CIF
    // line and 18 still fit.
    int itens;
    const char* sql;  // after the invoice is made ("" none)
    // Serves three times: as the second argument of roda(), as the result expected from it, and to
    // choose between status G (left as it was) and I (printed).
    bool recusa;
    // Row and column texts to look for; a null QString means the place must be empty.
    AreaFixaTest::Textos textos;
};

class AvulsaCasosTest : public AreaFixaTest {
protected:
    // Invoice 800 of the company with the items, a body text of one piece and
    // one ICMS observation, then the case's changes.
    void rodaCasos(const QString& exportacao, double empresa, const std::vector<CasoPagina>& casos)
    {
        for (const CasoPagina& c : casos) {
            SCOPED_TRACE(c.caso);
            limpa();
            observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
            notaDa(800, empresa, c.itens);
            exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA CAMARA FRIA 2'"));
            // Gives each company 10 followed by its number, so company 5 has SIF 105. Running it
            // for each case also puts back a SIF that an earlier case set to NULL.
            exec(QStringLiteral("UPDATE korva_fis.empresa SET sif = '10' || codigo_empresa"));
            // The case's own SQL comes last so that it can override the texts and the SIF set
            // above.
            if (*c.sql)
                exec(QString::fromLatin1(c.sql));
            seleciona({800});
            EXPECT_EQ(roda(exportacao, c.recusa), c.recusa);
            // Holds for refused cases too: the page laid out before the refusal still reaches the
            // sink. A failure here returns from rodaCasos() and skips the remaining cases.
            ASSERT_EQ(paginas(), 1);
            confere(c.textos);
            EXPECT_EQ(estadoDa(800, empresa).left(1), c.recusa ? "G" : "I");
        }
    }
};

class AvulsaCaxeruCasosTest : public AvulsaCasosTest {};

TEST_F(AvulsaCaxeruCasosTest, LimitCifProducerCarrierAndLegend)
{
    const QString cif = kAvulsaCif;
    // Items from row 22, the body text and the observation below them.
    rodaCasos(kAvulsaCaxeru, 4,
              {{"17 items, 20 lines: no empty row before the CIF line", 17, "", false,
                {{1, 40, 16, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")}, {1, 41, 16, cif}, {1, 42, 16, QString()}}},
               {"18 items, 21 lines: refused after the area is laid out", 18, "", true,
                {{1, 42, 16, cif}, {1, 43, 21, QString()}, {1, 66, 36, QString()}}},
               {"18 items without freight: 20 lines", 18, "UPDATE korva_mat.nota_saida SET frete = 0", false,
                {{1, 41, 16, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")}, {1, 42, 16, QString()},
                 {1, 45, 21, QStringLiteral("0,00")}}},
               {"one item, CIF: an empty row, then the line; freight total 0,00", 1, "", false,
                {{1, 25, 16, QString()}, {1, 26, 16, cif}, {1, 45, 21, QStringLiteral("0,00")}, {1, 48, 89, "1"}}},
               {"TIPO_FRETE 2: no CIF line, the freight in the total", 1,
                "UPDATE korva_mat.nota_saida SET tipo_frete = 'F'", false,
                {{1, 26, 16, QString()}, {1, 45, 21, QStringLiteral("7,25")}, {1, 48, 89, "2"}}},
               {"company 2 with a SIF", 1, "UPDATE korva_mat.nota_saida SET codigo_empresa = 2", false,
                {{1, 55, 5, QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO SERU DALMO ")},
                 {1, 56, 5, QStringLiteral("S/A SIF 102")}}},
               {"company 6 with a SIF", 1, "UPDATE korva_mat.nota_saida SET codigo_empresa = 6", false,
                {{1, 55, 5, QStringLiteral("MERCADORIA PRODUZIDA POR IND. COM. ALIM. NOVA LU")},
                 {1, 56, 5, QStringLiteral("VEM LTDA SIF 106")}}},
               {"no carrier", 1, "UPDATE korva_mat.nota_saida SET sequencial_transportadora = NULL", false,
                {{1, 48, 5, QStringLiteral("O PROPRIO")}, {1, 48, 120, QString()}, {1, 50, 5, QStringLiteral(" ")}}},
               {"an item without classification", 1,
                "UPDATE korva_mat.item_nota_servico SET codigo_produto = NULL", false,
                {{1, 62, 54, QStringLiteral("-")}, {1, 62, 70, QString()}}}});
}

class AvulsaSuvedoCasosTest : public AvulsaCasosTest {};

// Here 17 items end on row 37 and the CIF line on row 40. The producer text takes rows 51 and 52,
// cut after 48 characters, and the additional observations follow on 53. Without a SIF there is no
// producer text and they move up to row 51.
TEST_F(AvulsaSuvedoCasosTest, LimitAndTheLeftBox)
{
    // Items from row 21; the left box from row 51.
    rodaCasos(kAvulsaSuvedo, 5,
              {{"17 items, 20 lines", 17, "", false,
                {{1, 39, 16, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")}, {1, 40, 16, kAvulsaCif}}},
               {"18 items, 21 lines: refused", 18, "", true, {{1, 41, 16, kAvulsaCif}, {1, 39, 21, QString()}}},
               {"a SIF: the producer, then the additional observations", 1,
                "UPDATE korva_mat.nota_saida SET observacoes_adicionais = 'EXPORTACAO'", false,
                {{1, 51, 5, QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO QUENVAR UNI")},
                 {1, 52, 5, QStringLiteral("DADE 5 SIF 105")}, {1, 53, 5, QStringLiteral("EXPORTACAO")}}},
               {"no SIF: the observations from the box's first row", 1,
                "UPDATE korva_fis.empresa SET sif = NULL; "
                "UPDATE korva_mat.nota_saida SET observacoes_adicionais = 'EXPORTACAO'",
                false, {{1, 51, 5, QStringLiteral("EXPORTACAO")}, {1, 52, 5, QString()}}}});
}

class AvulsaQuenvarCasosTest : public AvulsaCasosTest {};

// Here 17 items end on row 49 and the CIF line on row 52. The producer line has row 71 to itself:
// with company 15 or no SIF the row stays empty and the tax rows still begin on 72.
TEST_F(AvulsaQuenvarCasosTest, LimitProducerTaxRowsAndObservations)
{
    const QString cif = kAvulsaCif;
    // Only two slices of 70 are printed, on rows 73 and 74 after the single tax row. The ten c's
    // are dropped, so row 75 is empty.
    const QString adicional = QString(70, u'a') + QString(70, u'b') + QString(10, u'c');
    // CasoPagina keeps a bare pointer to its SQL, so these bytes must live until rodaCasos()
    // returns. The total of 10 keeps the words to one line.
    const QByteArray adicionais =
        QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = '%1', valor_total = 10").arg(adicional).toLatin1();
    // Items from row 33; words of one line, so the first title on row 25.
    rodaCasos(kAvulsaQuenvar, 1,
              {{"17 items, 20 lines", 17, "", false, {{1, 51, 11, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")},
                                                      {1, 52, 11, cif}}},
               {"18 items, 21 lines: refused", 18, "", true, {{1, 53, 11, cif}, {1, 56, 19, QString()}}},
               {"company 15: no producer line, the tax rows from 72", 1,
                "UPDATE korva_mat.nota_saida SET codigo_empresa = 15", false,
                {{1, 71, 2, QString()}, {1, 72, 81, QStringLiteral("   5101")}}},
               {"no SIF", 1, "UPDATE korva_fis.empresa SET sif = NULL", false,
                {{1, 71, 2, QString()}, {1, 72, 81, QStringLiteral("   5101")}}},
               {"company 2 with a SIF", 1, "UPDATE korva_mat.nota_saida SET codigo_empresa = 2", false,
                {{1, 71, 2, QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO SERU DALMO S/A SIF 102")}}},
               {"additional observations of 150 characters: 70 and 70 after the tax row", 1, adicionais.constData(),
                false,
                {{1, 73, 2, QString(70, u'a')}, {1, 74, 2, QString(70, u'b')}, {1, 75, 2, QString()},
                 {1, 25, 14, QStringLiteral("DEZ REAIS")}, {1, 25, 101, QStringLiteral("123-2")}}},
               {"an item without classification", 1,
                "UPDATE korva_mat.item_nota_servico SET codigo_produto = NULL", false,
                {{1, 33, 70, QString()}, {1, 77, 84, QStringLiteral("-")}}}});
}

// ---- Company dispatch ----

class AvulsaDespachoTest : public AreaFixaTest {};

// The form follows the highest company in the whole selection, invoices that will not be printed
// included. An automatic invoice of company 4 therefore sends two manual ones of company 1 to
// Caxeru.
TEST_F(AvulsaDespachoTest, TheHighestCompanyOfTheSelectionPicksTheForm)
{
    struct Caso {
        const char* caso;
        std::vector<std::pair<double, double>> notas;  // key, company
        const char* automatica;                         // an automatic invoice's key and company, "" none
        // The value expected from roda(). True does not mean that nothing came out: in those cases
        // the pages are printed and the manual invoices marked.
        bool aborta;
        int paginas;
        std::pair<int, int> xx;  // where the first page has its "XX"
    } casos[] = {
        {"company 4: Caxeru, then the silent abort", {{800, 4}}, "", true, 1, {3, 87}},
        {"companies 1 and 5: Suvedo prints both", {{800, 1}, {801, 5}}, "", true, 2, {2, 85}},
        {"manual invoices of 1, an automatic one of 4: Caxeru prints the manual ones", {{800, 1}, {801, 1}},
         "802 4", true, 2, {3, 87}},
        {"company 1: the Quenvar form", {{800, 1}}, "", false, 1, {6, 98}},
        {"empty: the Quenvar run on an empty job", {}, "", false, 0, {0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        std::vector<double> chaves;
        for (const auto& [chave, empresa] : c.notas) {
            notaDa(chave, empresa, 1);
            chaves.push_back(chave);
        }
        // The list is filled by hand because the automatic invoice joins it later, and because the
        // last case needs it to stay empty.
        LimpaClausulaIn(0);
        for (double chave : chaves)
            InsereClausulaIn(0, chave);
        if (*c.automatica) {
            const QStringList a = QString::fromLatin1(c.automatica).split(u' ');
            notaDa(a[0].toDouble(), a[1].toDouble(), 1);
            // Origin A makes the invoice automatic. It still counts for the choice of form but
            // gets no page, hence two pages from three selected invoices.
            exec(QStringLiteral("UPDATE korva_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = %1").arg(a[0]));
            InsereClausulaIn(0, a[0].toDouble());
        }
        EXPECT_EQ(roda(kAvulsaQuenvar), c.aborta);
        // A job without pages reaches no printer.
        ASSERT_EQ(sink.jobs.size(), c.paginas > 0 ? 1 : 0);
        // With no job in the sink there is no first job to index, so the page checks are left out
        // for the empty selection.
        if (c.paginas > 0) {
            EXPECT_EQ(paginas(), c.paginas);
        }
        if (c.paginas > 0) {
            EXPECT_EQ(TextosDaPagina(sink.jobs[0].job).count({c.xx.first, c.xx.second}), 1u);
        }
        // Company 1 is asked for even where the invoice belongs to 4 or 5; only the status letter
        // is compared, so the counter at the end of the text plays no part.
        for (double chave : chaves)
            EXPECT_EQ(estadoDa(chave, 1).left(1), "I");
        if (*c.automatica) {
            // The automatic invoice must keep status, number and title as they were made. The
            // section leaves out the fourth field, the counter.
            EXPECT_EQ(estadoDa(802, 4).section(u'/', 0, 2), "G/125/123-2");
        }
    }
}

// ---- What each run writes ----

class AvulsaGravacaoTest : public AreaFixaTest {};

TEST_F(AvulsaGravacaoTest, FirstPrintReprintPreviewRefusedSetupAndARefusalAtTheSecond)
{
    notaDa(800, 4, 1);
    // A number other than 123 makes the renaming of title 123-2 visible.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 4567"));
    seleciona({800});
    EXPECT_FALSE(roda(kAvulsaCaxeru));
    // Its own number kept; the title and the counter take it.
    EXPECT_EQ(estadoDa(800, 4), "I/4567/4567-2/4567");
    EXPECT_EQ(TextosDaPagina(sink.jobs[0].job).at({3, 120}), "004567");

    // A value that no invoice here has: if the reprint wrote, the counter would go back to 4567.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 900 WHERE codigo_empresa = 4"));
    EXPECT_FALSE(roda(kAvulsaCaxeru));
    EXPECT_EQ(paginas(), 1);
    EXPECT_EQ(estadoDa(800, 4), "I/4567/4567-2/900") << "a reprint writes nothing";

    notaDa(801, 4, 1);
    seleciona({801});
    EXPECT_FALSE(roda(kAvulsaCaxeru, false, true, true));
    EXPECT_EQ(estadoDa(801, 4), "G/124/123-2/900") << "a preview writes nothing";
    EXPECT_TRUE(sink.jobs.isEmpty());

    EXPECT_FALSE(roda(kAvulsaCaxeru, false, false));
    EXPECT_EQ(estadoDa(801, 4), "G/124/123-2/900") << "a refused set-up writes nothing";
    EXPECT_TRUE(sink.jobs.isEmpty());

    // 802 takes 21 lines: 801 is marked, 802 and its title stay, both pages go out.
    notaDa(802, 4, 21);
    // The second invoice is refused after the first has gone through, which shows whether each
    // invoice is stored on its own.
    seleciona({801, 802});
    EXPECT_TRUE(roda(kAvulsaCaxeru, true));
    // The counter takes the number of the invoice just printed even when that is lower, here from
    // 900 down to 124.
    EXPECT_EQ(estadoDa(801, 4), "I/124/124-2/124");
    // Number and title are unchanged and the counter stays at 124, so the refusal of 802 neither
    // stored anything for it nor undid what was written for 801.
    EXPECT_EQ(estadoDa(802, 4), "G/125/123-2/124");
    EXPECT_EQ(paginas(), 2);
    // A refusal in mid-run must still end the transaction and leave the table free for others.
    EXPECT_FALSE(session().inTransaction());
    EXPECT_TRUE(tabelaLivre());
}

} // namespace
