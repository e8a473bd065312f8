/*
 * Prints the form named by kAvulsaMirvossas and checks its page breaks, its text blocks and what a
 * run writes to the database. notaMirvossas prepares an invoice of known length, then seleciona
 * and roda print the chosen invoices to the sink. The pages are compared with a golden file or
 * cell by cell, and estadoDa gives state, number, titles and counter. Changes of a test's own go
 * after notaMirvossas, because its updates reach every invoice and item in the tables.
 */
#include "layouts/AreaFixa.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

const QString kAvulsaMirvossas = QStringLiteral("ex_ImpressaoNotaAvulsaMirvossasQuelidorenga");


class AvulsaMirvossasTest : public AreaFixaTest {
protected:
    // Invoice chave of company 1 with n items, a body text of one piece and
    // one ICMS observation: n + 3 counted lines with the CIF line.
    void notaMirvossas(double chave, int n)
    {
        notaDa(chave, 1, n);
        // Neither update has a WHERE, so a second call rewrites the rows of the first with the
        // same values. The remainder by 5 gives product codes 101 to 105: item 80001 gets 102 and
        // item 80030 gets 101.
        exec(QStringLiteral("UPDATE korva_mat.item_nota_servico "
                            "SET codigo_produto = (101 + sequencial_item_nota_servico % 5)::text; "
                            "UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA CAMARA FRIA 2'"));
    }
};

// ---- Golden pages ----

// 30 items, the body text, the observation and the CIF line: 33 lines, the
// CIF line on page 2's row 25; eight titles, seven printed; the words over
// two rows; additional observations of two rows.
class AvulsaMirvossasGoldenTest : public AvulsaMirvossasTest {};

TEST_F(AvulsaMirvossasGoldenTest, TwoPagesEightTitlesAndWordsOverTwoRows)
{
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
    notaMirvossas(800, 30);
    titulos(800, 8);
    // The 90 characters of additional observations fill one row of 70 and leave 20 for the next.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET valor_total = 1777777.77, "
                        "observacoes_adicionais = rpad('PEDIDO 5530 ', 90, 'o')"));
    seleciona({800});
    EXPECT_FALSE(roda(kAvulsaMirvossas));
    ASSERT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_mirvossas.txt"), transcricao().toUtf8());
    // The state lists all eight titles, 123-2 to 123-9, although the page has room for seven.
    EXPECT_EQ(estadoDa(800, 1), "I/123/123-2,123-3,123-4,123-5,123-6,123-7,123-8,123-9/123");
}

// ---- Page breaks and blocks ----

class AvulsaMirvossasCasosTest : public AvulsaMirvossasTest {};

TEST_F(AvulsaMirvossasCasosTest, BreaksTitlesProducerObservationsAndClient)
{
    // The item area runs from row 24 to row 55, which is 32 lines. Items, body text, observation
    // and CIF line count alike: 29 + 3 just fills the page, while 30 + 3 sends the CIF line to
    // page 2, below a transport of 30 x 10,50 = 315,00.
    struct Caso {
        const char* caso;
        int itens;
        QString sql;
        // An item counts towards the carried amount once its first line is on the page. Of 33
        // items, 32 are carried, 336,00, and the last waits for page 2. An item that starts on row
        // 55 with 130 characters is counted, though its pieces of 45 and 40 follow overleaf.
        int paginas;
        // An empty QString expects no text at that cell. Descriptions break after 45 characters,
        // so 46 leave a single "y" on the second line. Titles take rows 18 to 24, which puts 123-8
        // beside the first item and leaves 123-9 out.
        Textos textos;
    } casos[] = {
        {"32 lines: one page", 29, "", 1,
         {{1, 55, 11, kAvulsaCif}, {1, 56, 10, QString()}, {1, 59, 150, QStringLiteral("304,50")},
          {1, 61, 17, QStringLiteral("0,00")}}},
        {"33 lines: the carry on 56, the transport on 24, the 33rd on 25", 30, "", 2,
         {{1, 56, 10, Transportar("315,00")}, {1, 59, 17, QStringLiteral("********")},
          {1, 64, 101, QStringLiteral("*")}, {1, 66, 129, QStringLiteral("**")}, {1, 68, 125, QStringLiteral("********")},
          {1, 71, 3, QString()}, {1, 83, 35, QString()}, {2, 3, 147, QStringLiteral("000123")},
          {2, 18, 107, QString()}, {2, 19, 17, QString()}, {2, 24, 10, Transporte("315,00")},
          {2, 25, 11, kAvulsaCif}, {2, 59, 150, QStringLiteral("315,00")}, {2, 83, 147, QStringLiteral("000123")}}},
        {"an item due at the break is not carried", 33, "UPDATE korva_mat.nota_saida SET frete = 0", 2,
         {{1, 56, 10, Transportar("336,00")}, {2, 25, 10, QStringLiteral("TRASEIRO BOVINO RESFRIADO 33")},
          {2, 27, 11, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")}}},
        {"a description of three pieces across the break is carried", 32,
         "UPDATE korva_mat.nota_saida SET frete = 0; UPDATE korva_mat.item_nota_servico "
         "SET descricao = rpad('ACEM ', 130, 'y') WHERE sequencial_item_nota_servico = 80032",
         2,
         {{1, 55, 10, QStringLiteral("ACEM ") + QString(40, u'y')}, {1, 56, 10, Transportar("336,00")},
          {2, 24, 10, Transporte("336,00")}, {2, 25, 10, QString(45, u'y')}, {2, 26, 10, QString(40, u'y')}}},
        {"a description of 46 takes a second line", 1,
         "UPDATE korva_mat.item_nota_servico SET descricao = rpad('ACEM ', 46, 'y')", 1,
         {{1, 24, 10, QStringLiteral("ACEM ") + QString(40, u'y')}, {1, 25, 10, QStringLiteral("y")},
          {1, 26, 7, QStringLiteral("ENTREGA NA CAMARA FRIA 2")}}},
        {"eight titles: seven, the seventh on the first item row", 1, "", 1,
         {{1, 18, 107, QStringLiteral("123-2")}, {1, 24, 107, QStringLiteral("123-8")}, {1, 24, 10,
                                                                                      QStringLiteral("TRASEIRO BOVINO RESFRIADO 1")},
          {1, 25, 107, QString()}}},
        {"FOB: the freight in the totals, no CIF line", 1, "UPDATE korva_mat.nota_saida SET tipo_frete = 'F'", 1,
         {{1, 61, 17, QStringLiteral("7,25")}, {1, 64, 101, QStringLiteral("2")}, {1, 27, 11, QString()}}},
        {"company 2: its own name", 1, "UPDATE korva_mat.nota_saida SET codigo_empresa = 2", 1,
         {{1, 71, 3, QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO QUENVAR UNIDADE 2 SIF 1002")}}},
        {"no SIF: the line all the same", 1, "UPDATE korva_fis.empresa SET sif = NULL WHERE codigo_empresa = 1", 1,
         {{1, 71, 3, QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO QUENVAR UNIDADE 1 SIF ")}}},
        {"no additional observations", 1, "UPDATE korva_mat.nota_saida SET observacoes_adicionais = NULL", 1,
         {{1, 72, 3, QString()}, {1, 73, 3, QString()}}},
        {"additional observations of 71", 1,
         QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = '%1'").arg(QString(71, u'a')), 1,
         {{1, 72, 3, QString(70, u'a')}, {1, 73, 3, QStringLiteral("a")}}},
        {"no carrier", 1, "UPDATE korva_mat.nota_saida SET sequencial_transportadora = NULL", 1,
         {{1, 64, 3, QStringLiteral("O PROPRIO")}, {1, 64, 135, QString()}}},
        {"a person", 1, "UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678909'", 1,
         {{1, 12, 112, QStringLiteral("123.456.789-09")}}},
        {"a foreign client", 1,
         "UPDATE korva_fin.cliente SET tipo_pessoa = 'E', uf = 'EX'; "
         "UPDATE korva_ven.entidade SET uf = 'EX' WHERE id_entidade = 10",
         1, {{1, 12, 112, QStringLiteral("00.000.000/0000-00")}, {1, 16, 107, QStringLiteral("ISENTO")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
        notaMirvossas(800, c.itens);
        titulos(800, 8);
        // Runs after the invoice and titles are built, so the case's own values are the ones
        // printed.
        if (!c.sql.isEmpty())
            exec(c.sql);
        seleciona({800});
        EXPECT_FALSE(roda(kAvulsaMirvossas));
        // A wrong page count ends the test here, before confere looks for cells on a page that may
        // not exist.
        ASSERT_EQ(paginas(), c.paginas);
        confere(c.textos);
    }
}

// ---- What a run writes ----

class AvulsaMirvossasEscritaTest : public AvulsaMirvossasTest {};

TEST_F(AvulsaMirvossasEscritaTest, FirstPrintMarksTheRestWritesNothing)
{
    // Companies 4 and 5 stay on this form: no hand-over.
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
    notaMirvossas(800, 30);
    notaMirvossas(801, 30);
    // Number 4567, title 123-2 and counter 4566 disagree on purpose, so a first print has to
    // change the state, the title and the counter visibly. Invoice 801 moves to company 4
    // afterwards because notaMirvossas builds for company 1.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 4567 WHERE sequencial_nota_saida = 800; "
                        "UPDATE korva_mat.nota_saida SET codigo_empresa = 4 WHERE sequencial_nota_saida = 801"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 4566 WHERE codigo_empresa = 1"));
    seleciona({800, 801});
    EXPECT_FALSE(roda(kAvulsaMirvossas, false, true, true));
    EXPECT_EQ(estadoDa(800, 1), "G/4567/123-2/4566") << "a preview writes nothing";
    EXPECT_FALSE(roda(kAvulsaMirvossas, false, false));
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estadoDa(800, 1), "G/4567/123-2/4566") << "a refused set-up writes nothing";

    EXPECT_FALSE(roda(kAvulsaMirvossas));
    // Two pages per invoice in one job. If the running total went on from the first invoice, page
    // 4 would show 630,00 and not 315,00.
    ASSERT_EQ(paginas(), 4);
    // The second invoice starts with nothing carried.
    for (int p : {2, 4})
        EXPECT_EQ(TextosDaPagina(sink.jobs[0].job, p).at({24, 10}), Transporte("315,00")) << p;
    EXPECT_EQ(TextosDaPagina(sink.jobs[0].job, 3).at({3, 147}), QStringLiteral("000124"));
    EXPECT_EQ(estadoDa(800, 1), "I/4567/4567-2/4567");
    // Each company's counter takes the number printed on its own invoice, 4567 for company 1 and
    // 124 for company 4.
    EXPECT_EQ(estadoDa(801, 4), "I/124/124-2/124");

    // Set to one below the printed number, so a reprint that wrote the counter again would show
    // 4567.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 4566 WHERE codigo_empresa = 1"));
    seleciona({800});
    EXPECT_FALSE(roda(kAvulsaMirvossas));
    EXPECT_EQ(paginas(), 2);
    EXPECT_EQ(estadoDa(800, 1), "I/4567/4567-2/4566") << "a reprint writes nothing";
    EXPECT_FALSE(session().inTransaction());
}

} // namespace
