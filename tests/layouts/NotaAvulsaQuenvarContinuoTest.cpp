/*
 * Prints invoices on the three continuous nota avulsa layouts and checks the result as whole
 * golden pages or as texts at a given page, row and column. Each test makes invoices with notaDa()
 * or notaContinua(), changes them by SQL, selects them and starts the export with roda(), then
 * reads the pages in the sink and the stored state. The order matters, because the SQL changes
 * rows that must exist and roda() prints the current selection. The page-break cases all turn on
 * how many body lines an invoice takes on the form.
 */
#include "layouts/AreaFixa.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

// Export names handed to roda(). The name alone does not settle the form: when the highest company
// selected is 4 or 5, the dispatch test below expects another form to print.
const QString kAvulsaContinuo = QStringLiteral("ex_impressao_nota_avulsa_quenvar_continuo");
const QString kAvulsaLacurova = QStringLiteral("ex_impressao_nota_avulsa_quenvar_lacurova");
const QString kAvulsaTevoluma = QStringLiteral("ex_impressao_nota_avulsa_quenvar_tevoluma");


// Beside the fixed-area companies, 7 and 9 with a SIF.
class AvulsaContinuoTest : public AreaFixaTest {
protected:
    // The two companies are added to what the base set-up made. Their SIF is 1000 plus the
    // company, so company 9's producer line ends in SIF 1009.
    void SetUp() override
    {
        AreaFixaTest::SetUp();
        for (int c : {7, 9})
            linha("korva_fis.empresa", {{"codigo_empresa", c},
                                        {"razao_social", QStringLiteral("FRIGORIFICO QUENVAR UNIDADE %1").arg(c)},
                                        {"sif", QString::number(1000 + c)}});
    }

    // Invoice 800 of company 1 with n items of five classifications, a body
    // text of one piece and one ICMS observation (n + 2 body lines, the CIF
    // line besides where the form has it).
    void notaContinua(int n)
    {
        observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
        notaDa(800, 1, n);
        // There is no WHERE, so items of other invoices already in the table change too. Item keys
        // are the invoice key times 100 plus the position: 80001 % 5 is 1 and gives product 102,
        // 80005 % 5 is 0 and gives 101, so five items in a row go through 101 to 105.
        exec(QStringLiteral("UPDATE korva_mat.item_nota_servico "
                            "SET codigo_produto = (101 + sequencial_item_nota_servico % 5)::text"));
        // Also without WHERE: an invoice made before this call gets the body text too, which takes
        // invoice 801 past one page in the two-invoice part of the cases.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA CAMARA FRIA 2'"));
    }

    // Prints invoice 800 alone and compares the whole transcript with the stored file. A failed
    // page count returns from this helper at once, so neither the golden comparison nor the state
    // check runs after it.
    void golden(const QString& exportacao, const char* arquivo)
    {
        seleciona({800});
        EXPECT_FALSE(roda(exportacao));
        ASSERT_EQ(paginas(), 2);
        expectGoldenIn(goldenDir(QStringLiteral("layouts")), QString::fromLatin1(arquivo), transcricao().toUtf8());
        EXPECT_EQ(estadoDa(800, 1).left(5), "I/123");
    }
};

// ---- Golden pages ----

// 23 items, the second in three pieces, the body text, the observation and
// the CIF line: 28 body lines, the 26th (the body text) on page 2's row 29;
// five legend entries, the fifth on row 77.
class AvulsaContinuoGoldenTest : public AvulsaContinuoTest {};

TEST_F(AvulsaContinuoGoldenTest, TwoPagesAndFiveLegendEntries)
{
    notaContinua(23);
    titulos(800, 5);
    // The description is 15 + 115 = 130 characters, cut into pieces of 45, 45 and 40, so this one
    // item takes two lines more than the others.
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET descricao = 'PICANHA BOVINA ' || rpad('RESFRIADA ', 115, 'x') "
                        "WHERE sequencial_item_nota_servico = 80002"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = 'PEDIDO 5530' WHERE sequencial_nota_saida = 800"));
    golden(kAvulsaContinuo, "avulsa_quenvar_continuo.txt");
}

// 23 items, the body text and the observation: 25 lines, the 25th on page 2.
class AvulsaLacurovaGoldenTest : public AvulsaContinuoTest {};

TEST_F(AvulsaLacurovaGoldenTest, TwoPages)
{
    // The freight stays as notaDa() made it, yet no CIF line is counted on this form: 23 items and
    // two texts make 25 lines, one more than the 24 that fit.
    notaContinua(23);
    titulos(800, 3);
    golden(kAvulsaLacurova, "avulsa_quenvar_lacurova.txt");
}

// 23 items, the body text, the observation and the CIF line: 26 lines, the
// carry line on row 52 over the first totals row, the CIF line on page 2's
// row 28.
class AvulsaTevolumaGoldenTest : public AvulsaContinuoTest {};

TEST_F(AvulsaTevolumaGoldenTest, TwoPagesTheCarryLineOverTheTotals)
{
    notaContinua(23);
    titulos(800, 7);
    // The company changes only after the invoice and its titles exist, so the items, number and
    // titles stay those made for company 1.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET codigo_empresa = 9 WHERE sequencial_nota_saida = 800"));
    golden(kAvulsaTevoluma, "avulsa_quenvar_tevoluma.txt");
}

// ---- Page breaks and blocks ----

class AvulsaContinuoCasosTest : public AvulsaContinuoTest {};

// Continuo has its body on rows 28 to 52, so 25 lines fit. A 26th forces a break: page 1 shows the
// carried total on row 53, page 2 repeats it on row 28 and goes on from row 29. An item is worth
// 10,50, so 23 items carry 241,50, 24 carry 252,00 and 25 carry 262,50.
TEST_F(AvulsaContinuoCasosTest, BreaksTitlesProducerObservationsAndClient)
{
    // Three letters show which slice of 70 is printed. Lacurova shows the a's on row 70 and no b's
    // below them, since row 71 holds the tax row. Continuo gives the text a second row: of 71
    // characters the last lands on row 73.
    const QString adicional = QString(70, u'a') + QString(70, u'b') + QString(10, u'c');
    struct Caso {
        const char* caso;
        QString exportacao;
        // The line count is this plus two, plus one for the CIF line on Continuo and Tevoluma,
        // plus the further pieces of a long text. On Continuo a freight of 0 takes the CIF line
        // away.
        int itens;
        // Runs after notaContinua(), so it overrides what that wrote. An empty string means no
        // change, and one string may hold several statements.
        QString sql;
        int paginas;
        // Entries are page, row, column and text; a null QString means nothing may stand there. In
        // the case of 24 items, page 1 has asterisks for the total and page 2 the 252,00. An item
        // cut by the break is carried in full: 262,50 already holds the 25th item.
        Textos textos;
    } casos[] = {
        {"Continuo, 25 lines: one page", kAvulsaContinuo, 23, "UPDATE korva_mat.nota_saida SET frete = 0", 1,
         {{1, 52, 14, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")}, {1, 53, 10, QString()},
          {1, 57, 19, QStringLiteral("241,50")}}},
        {"Continuo, 26 lines: the carry on 53, page 2 from 29", kAvulsaContinuo, 24,
         "UPDATE korva_mat.nota_saida SET frete = 0", 2,
         {{1, 53, 10, Transportar("252,00")}, {1, 57, 19, QStringLiteral("********")},
          {1, 63, 99, QStringLiteral("*")}, {2, 13, 3, QStringLiteral("310 - ACOUGUE BOI GORDO LTDA")},
          {2, 28, 10, Transporte("252,00")}, {2, 29, 14, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")},
          {2, 21, 107, QString()}, {2, 57, 19, QStringLiteral("252,00")}}},
        // The 25th item's first piece on row 52, its two more after the brought-forward line.
        {"Continuo, a break inside a description of three pieces", kAvulsaContinuo, 25,
         "UPDATE korva_mat.item_nota_servico SET descricao = rpad('ACEM ', 130, 'y') "
         "WHERE sequencial_item_nota_servico = 80025",
         2,
         {{1, 52, 14, QStringLiteral("ACEM ") + QString(40, u'y')}, {1, 53, 10, Transportar("262,50")},
          {2, 28, 10, Transporte("262,50")}, {2, 29, 14, QString(45, u'y')}, {2, 30, 14, QString(40, u'y')}}},
        {"Continuo, 26 lines: a break on the CIF line", kAvulsaContinuo, 23, "", 2,
         {{1, 52, 14, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")}, {1, 53, 10, Transportar("241,50")},
          {2, 28, 10, Transporte("241,50")},
          {2, 29, 11, QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 7,25")}}},
        {"Continuo, a break inside an observation of two pieces", kAvulsaContinuo, 23,
         "UPDATE korva_mat.nota_saida SET frete = 0; UPDATE korva_ven.item_grupo_icms SET observacao = rpad('ICMS ', 160, 'z')",
         2,
         {{1, 52, 14, QStringLiteral("ICMS ") + QString(140, u'z')}, {1, 53, 10, Transportar("241,50")},
          {2, 28, 10, Transporte("241,50")}, {2, 29, 14, QString(15, u'z')}}},
        {"Lacurova, 24 lines: one page", kAvulsaLacurova, 22, "", 1,
         {{1, 50, 7, QStringLiteral("ENTREGA NA CAMARA FRIA 2")}, {1, 51, 10, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")}}},
        {"Lacurova, 25 lines: the carry on 52", kAvulsaLacurova, 23, "", 2,
         {{1, 52, 10, Transportar("241,50")}, {2, 28, 10, Transporte("241,50")}, {2, 29, 10,
                                                                                   QStringLiteral("ICMS DIFERIDO CONFORME RICMS")}}},
        // The carried total covers row 52 to column 45: the marks at 19 stay out, those from 50 on are printed.
        {"Tevoluma, 26 lines: the carry on 52 over the totals", kAvulsaTevoluma, 23, "", 2,
         {{1, 52, 10, Transportar("241,50")}, {1, 52, 19, QString()}, {1, 52, 50, QStringLiteral("********")},
          {1, 54, 19, QStringLiteral("********")}, {2, 27, 10, Transporte("241,50")},
          {2, 28, 11, QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 7,25")}}},
        {"Continuo: five titles, four printed", kAvulsaContinuo, 1,
         "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, data_vencimento) "
         "SELECT 9000 + k, '123-' || (k + 2), 10, date '2026-04-01' + k FROM generate_series(1, 4) k; "
         "INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, "
         "sequencial_titulo_receber, sequencial_nota_saida) SELECT 9000 + k, 9000 + k, 800 FROM generate_series(1, 4) k",
         1,
         {{1, 21, 107, QStringLiteral("123-3")}, {1, 24, 107, QStringLiteral("123-6")}, {1, 25, 107, QString()}}},
        {"Continuo, company 15: no producer line", kAvulsaContinuo, 1,
         "UPDATE korva_mat.nota_saida SET codigo_empresa = 15", 1,
         {{1, 71, 3, QString()}, {1, 72, 87, QStringLiteral("   5101")}}},
        {"Continuo, company 2", kAvulsaContinuo, 1, "UPDATE korva_mat.nota_saida SET codigo_empresa = 2", 1,
         {{1, 71, 3, QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO SERU DALMO S/A SIF 1002")}}},
        {"Continuo, company 9: its own name", kAvulsaContinuo, 1, "UPDATE korva_mat.nota_saida SET codigo_empresa = 9", 1,
         {{1, 71, 3, QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO QUENVAR UNIDADE 9 SIF 1009")}}},
        {"Tevoluma, company 6", kAvulsaTevoluma, 1, "UPDATE korva_mat.nota_saida SET codigo_empresa = 6", 1,
         {{1, 64, 3, QStringLiteral("MERCADORIA PRODUZIDA POR IND. COM. ALIM. NOVA LUVEM LTDA SIF 1006")},
          {1, 69, 108, QStringLiteral("000123")}}},
        {"Lacurova, no SIF", kAvulsaLacurova, 1, "UPDATE korva_fis.empresa SET sif = NULL WHERE codigo_empresa = 1", 1,
         {{1, 68, 3, QString()}}},
        {"Continuo, additional observations of 70", kAvulsaContinuo, 1,
         QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = '%1'").arg(QString(70, u'a')), 1,
         {{1, 72, 3, QString(70, u'a')}, {1, 73, 3, QString()}}},
        {"Continuo, additional observations of 71", kAvulsaContinuo, 1,
         QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = '%1'").arg(QString(71, u'a')), 1,
         {{1, 72, 3, QString(70, u'a')}, {1, 73, 3, QStringLiteral("a")}}},
        {"Lacurova, additional observations of 150", kAvulsaLacurova, 1,
         QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = '%1'").arg(adicional), 1,
         {{1, 70, 3, QString(70, u'a')}, {1, 71, 3, QStringLiteral("   5101")}, {1, 72, 3, QString()}}},
        {"Continuo, no carrier", kAvulsaContinuo, 1,
         "UPDATE korva_mat.nota_saida SET sequencial_transportadora = NULL", 1,
         {{1, 63, 3, QStringLiteral("O PROPRIO")}, {1, 63, 133, QString()}}},
        {"Continuo, a person", kAvulsaContinuo, 1, "UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678909'", 1,
         {{1, 13, 104, QStringLiteral("123.456.789-09")}}},
        {"Continuo, a foreign client", kAvulsaContinuo, 1,
         "UPDATE korva_fin.cliente SET tipo_pessoa = 'E', uf = 'EX'; "
         "UPDATE korva_ven.entidade SET uf = 'EX' WHERE id_entidade = 10",
         1, {{1, 13, 104, QStringLiteral("00.000.000/0000-00")}, {1, 17, 103, QStringLiteral("ISENTO")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        notaContinua(c.itens);
        if (!c.sql.isEmpty())
            exec(c.sql);
        seleciona({800});
        EXPECT_FALSE(roda(c.exportacao));
        // A wrong page count ends the whole test, the remaining cases and the two-invoice part
        // included.
        ASSERT_EQ(paginas(), c.paginas);
        confere(c.textos);
    }

    // Two invoices of two pages each (the client is foreign now: no ICMS
    // observation): the second starts with nothing carried.
    limpa();
    // Invoice 801 is made first so that the updates without WHERE in notaContinua() reach it. Each
    // invoice then has 25 items and the body text, 26 lines, one past the page.
    notaDa(801, 1, 25);
    notaContinua(25);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET frete = 0"));
    seleciona({800, 801});
    EXPECT_FALSE(roda(kAvulsaContinuo));
    ASSERT_EQ(paginas(), 4);
    for (int p : {2, 4})
        EXPECT_EQ(TextosDaPagina(sink.jobs[0].job, p).at({28, 10}), Transporte("262,50")) << p;
    // A running total kept from the first invoice would make this 525,00, twice 262,50.
    EXPECT_EQ(TextosDaPagina(sink.jobs[0].job, 3).at({53, 10}), Transportar("262,50"));
    EXPECT_FALSE(TextosDaPagina(sink.jobs[0].job, 3).contains({28, 10}));
}

// ---- Dispatch and what a run writes ----

class AvulsaContinuoDespachoTest : public AvulsaContinuoTest {};

TEST_F(AvulsaContinuoDespachoTest, PlantsByTheHighestCompanyAndTheWrites)
{
    struct Caso {
        const char* caso;
        QString exportacao;
        // Companies of invoices 800 and 801; the higher one picks the form. So 2 with 4 leaves
        // this layout, while 4 with 7 stays on it.
        double empresa1, empresa2;
        // What roda() must return. It is true when the run went to another form, even though both
        // pages are printed and both invoices marked.
        bool aborta;
        // Row and column of a text that stands at a different place in each of the four cases. It
        // is looked up on page 2, so the second invoice must use the chosen form as well.
        std::pair<int, int> xx;
    } casos[] = {
        {"2 and 4: Caxeru", kAvulsaContinuo, 2, 4, true, {3, 87}},
        {"4 and 7: this layout", kAvulsaContinuo, 4, 7, false, {3, 103}},
        {"5: Suvedo", kAvulsaLacurova, 5, 5, true, {2, 85}},
        {"1 and 9: this layout", kAvulsaTevoluma, 1, 9, false, {2, 102}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        notaDa(800, c.empresa1, 1);
        notaDa(801, c.empresa2, 1);
        seleciona({800, 801});
        EXPECT_EQ(roda(c.exportacao), c.aborta);
        ASSERT_EQ(paginas(), 2);
        EXPECT_EQ(TextosDaPagina(sink.jobs[0].job, 2).count({c.xx.first, c.xx.second}), 1u);
        EXPECT_EQ(estadoDa(800, 1).left(1), "I");
        EXPECT_EQ(estadoDa(801, 1).left(1), "I");
    }

    limpa();
    notaDa(800, 1, 1);
    // A number of 4567, a title still 123-2 and a counter one behind make each write visible in
    // estadoDa(), which gives status, number, titles and counter with slashes between them.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 4567"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 4566 WHERE codigo_empresa = 1"));
    seleciona({800});
    EXPECT_FALSE(roda(kAvulsaContinuo, false, true, true));
    EXPECT_EQ(estadoDa(800, 1), "G/4567/123-2/4566") << "a preview writes nothing";
    EXPECT_FALSE(roda(kAvulsaContinuo, false, false));
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estadoDa(800, 1), "G/4567/123-2/4566") << "a refused set-up writes nothing";
    // The first real print turns G into I, renames the title from 123-2 to 4567-2 and raises the
    // counter from 4566 to 4567. The invoice keeps its number.
    EXPECT_FALSE(roda(kAvulsaTevoluma));
    EXPECT_EQ(estadoDa(800, 1), "I/4567/4567-2/4567");
    // The counter is set back so that a second write would show as 4567. Without this step the
    // reprint would give the same state whether it wrote or not.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 4566 WHERE codigo_empresa = 1"));
    EXPECT_FALSE(roda(kAvulsaLacurova));
    EXPECT_EQ(paginas(), 1);
    EXPECT_EQ(estadoDa(800, 1), "I/4567/4567-2/4566") << "a reprint writes nothing";
    EXPECT_FALSE(session().inTransaction());
}

} // namespace
