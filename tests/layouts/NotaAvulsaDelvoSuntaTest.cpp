/*
 * Prints manual invoices on the DelvoSunta, Vurta and Pervuna forms and checks both the page and
 * what the run leaves in the database. One golden test per form compares the transcript of a
 * crowded invoice with a stored text, a table of cases runs against all three forms, and a last
 * test follows the marking over successive runs. The data has to be complete before seleciona and
 * roda; the pages and estadoDa are read afterwards. estadoDa joins situation, invoice number,
 * title numbers and the company's counter with slashes, as in "I/4567/4567-2/900".
 */
#include "layouts/AreaFixa.h"
#include "support/Golden.h"

#include <functional>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

// The rows a case looks at, per form.
struct Membro {
    QString exportacao;
    int item;      // the first item's row
    int natureza;  // the nature of operation's row
    int cliente;   // client name and document
    int inscricao; // city, state registration
    int titulo;    // the titles' number row
    int totais2;   // the second totals row
    int transportadora;
    int legenda;   // 0: none
};
// Vurta's rows are DelvoSunta's less 3 throughout (35 and 32, 85 and 82). Pervuna's are one less,
// except the titles' row, which is one more (27 against 26), so it can't be derived from the
// others by a single offset.
const Membro kMembros[] = {
    {kAvulsaDelvoSunta, 35, 14, 18, 23, 26, 64, 68, 85},
    {kAvulsaVurta, 32, 11, 15, 20, 23, 61, 65, 82},
    {kAvulsaPervuna, 34, 13, 17, 22, 27, 63, 67, 0},
};

// ---- Golden pages ----

// Company 1, sixteen items (the second of 100 characters, three lines), a
// body text of two pieces: 20 counted lines; five titles (four printed),
// the additional observations over two pieces, two tax rows, nine
// classification pairs (eight printed).
class AvulsaDelvoSuntaGoldenTest : public AreaFixaTest {
protected:
    // The exact fill matters: 15 items of one line, one of three and two lines of body text give
    // 15 + 3 + 2 = 20, the most the list takes before a run is refused. One more line anywhere
    // here turns the golden runs into refusals.
    void notaCheia()
    {
        notaDa(800, 1, 16);
        titulos(800, 5);
        // Item keys are the invoice's key times 100 plus the position, so 80002 is the second item
        // of invoice 800.
        exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET descricao = rpad('PICANHA BOVINA ', 100, 'p') "
                            "WHERE sequencial_item_nota_servico = 80002"));
        // Gives the sixteen items the product codes 101 to 116, one each, so that the
        // classification legend has more pairs than it can print.
        exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET codigo_produto = 100 + sequencial_item_nota_servico - 80000"));
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = rpad('ENTREGA NA CAMARA FRIA 2 ', 140, '-'), "
                            "observacoes_adicionais = rpad('PEDIDO DO CLIENTE 5530 ', 100, '.') WHERE sequencial_nota_saida = 800"));
        // A second ICMS row at another rate; the amounts agree with each other, 7 percent of 500
        // being 35.
        linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", 8002},
                                             {"sequencial_nota_saida", 800},
                                             {"codigo_tipo_imposto", 1},
                                             {"codigo_tipo_tributacao", 1},
                                             {"codigo_natureza_operacao", 5102},
                                             {"base_calculo", 500},
                                             {"aliquota", 7},
                                             {"imposto_debitado", 35},
                                             {"observacoes", "REDUCAO DE BASE DE CALCULO"}});
        seleciona({800});
    }
};

TEST_F(AvulsaDelvoSuntaGoldenTest, DelvoSuntaTwentyLinesFiveTitlesTwoTaxRowsNineLegendPairs)
{
    notaCheia();
    EXPECT_FALSE(roda(kAvulsaDelvoSunta));
    ASSERT_EQ(paginas(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_delvosunta.txt"), transcricao().toUtf8());
    // Five titles are renumbered, 123-2 to 123-6, although the form prints four: the marking
    // doesn't depend on what found room on the page.
    EXPECT_EQ(estadoDa(800, 1), "I/123/123-2,123-3,123-4,123-5,123-6/123");
}

// Derives from the DelvoSunta fixture only to reuse notaCheia, so that a difference between the
// golden texts comes from the form and not from the data.
class AvulsaVurtaGoldenTest : public AvulsaDelvoSuntaGoldenTest {};

TEST_F(AvulsaVurtaGoldenTest, VurtaTheSameInvoiceThreeRowsHigher)
{
    notaCheia();
    EXPECT_FALSE(roda(kAvulsaVurta));
    ASSERT_EQ(paginas(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_vurta.txt"), transcricao().toUtf8());
}

class AvulsaPervunaGoldenTest : public AvulsaDelvoSuntaGoldenTest {};

TEST_F(AvulsaPervunaGoldenTest, PervunaFiveTitlesNoSummaryNoLegend)
{
    notaCheia();
    EXPECT_FALSE(roda(kAvulsaPervuna));
    ASSERT_EQ(paginas(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_pervuna.txt"), transcricao().toUtf8());
}

// ---- Edge cases on the page ----

struct Caso {
    const char* caso;
    int itens;
    const char* sql;  // after the invoice is made ("" none)
    // Whether the run is expected to be refused; it is both handed to roda and compared with its
    // answer.
    bool recusa;
    // A function and not a fixed list, because the rows depend on the form. An entry holds page,
    // row, column and expected text, "" standing for nothing printed there.
    std::function<AreaFixaTest::Textos(const Membro&)> textos;
};

class AvulsaDelvoSuntaCasosTest : public AreaFixaTest {};

// Runs the whole table on all three forms. The items start at m.item and the body and the ICMS
// observation follow them: with 18 items the last item is at m.item + 17, the body at + 18 and the
// observation at + 19. With 19 items the observation lands at + 20, the 21st line, and the totals
// stay empty.
TEST_F(AvulsaDelvoSuntaCasosTest, LimitDescriptionsServicesNatureClientsFreightTitlesLegendCarrier)
{
    const QString icms = QStringLiteral("ICMS DIFERIDO CONFORME RICMS");
    const Caso casos[] = {
        {"18 items, a body line and an observation: 20 lines", 18, "", false,
         [&](const Membro& m) { return Textos{{1, m.item + 17, 20, "TRASEIRO BOVINO RESFRIADO 18"}, {1, m.item + 19, 20, icms}}; }},
        {"19 items: 21 lines, refused once laid out", 19, "", true,
         [&](const Membro& m) { return Textos{{1, m.item + 20, 20, icms}, {1, m.totais2, 141, ""}}; }},
        {"a description of 100 characters takes three lines", 3,
         "UPDATE korva_mat.item_nota_servico SET descricao = rpad('A', 100, 'b') WHERE sequencial_item_nota_servico = 80001",
         false,
         [&](const Membro& m) {
             // The first two lines hold 90 of the 100 characters, which leaves 10 for the third;
             // the next item then moves down to the fourth line.
             return Textos{{1, m.item + 2, 20, QString(10, u'b')}, {1, m.item + 3, 20, "TRASEIRO BOVINO RESFRIADO 2"}};
         }},
        {"a service in the list", 2, "UPDATE korva_mat.item_nota_servico SET tipo = 'S' WHERE sequencial_item_nota_servico = 80002",
         false,
         [&](const Membro& m) { return Textos{{1, m.item + 1, 11, "    102"}, {1, m.item + 1, 20, "TRASEIRO BOVINO RESFRIADO 2"}}; }},
        {"CFOP 5101 as 5.101, freight C as 0,00", 1, "", false,
         [&](const Membro& m) { return Textos{{1, m.natureza, 58, "5.101"}, {1, m.totais2, 23, "0,00"}}; }},
        {"a one-character CFOP, freight F", 1,
         "UPDATE korva_fis.tributacao_saida SET codigo_natureza_operacao = 5; "
         "UPDATE korva_mat.nota_saida SET tipo_frete = 'F'",
         false, [&](const Membro& m) { return Textos{{1, m.natureza, 58, "5."}, {1, m.totais2, 23, "7,25"}}; }},
        {"a client of person type E", 1, "UPDATE korva_fin.cliente SET tipo_pessoa = 'E'", false,
         [&](const Membro& m) {
             return Textos{{1, m.cliente, 110, "00.000.000/0000-00"}, {1, m.inscricao, 104, "ISENTO"}};
         }},
        {"five titles: four printed", 1, "", false,
         [&](const Membro& m) { return Textos{{1, m.titulo, 139, "               123-5"}, {1, m.titulo, 165, ""}}; }},
        {"nine classification pairs: eight printed", 9,
         "UPDATE korva_mat.item_nota_servico SET codigo_produto = 100 + sequencial_item_nota_servico - 80000", false,
         [&](const Membro& m) {
             // Pervuna has no legend, so the places where the other two forms start theirs, rows
             // 85 and 82, have to be empty.
             if (m.legenda == 0)
                 return Textos{{1, 85, 91, ""}, {1, 82, 91, ""}};
             // H is the eighth pair, the last on the legend's second row; a ninth would open a
             // third row at column 91.
             return Textos{{1, m.legenda + 1, 139, "H-02011008"}, {1, m.legenda + 2, 91, ""}};
         }},
        {"no carrier, no ICMS", 1,
         "UPDATE korva_mat.nota_saida SET sequencial_transportadora = NULL; "
         "UPDATE korva_fis.tributacao_saida SET imposto_debitado = 0",
         false,
         [&](const Membro& m) {
             // Pervuna differs twice: it leaves a blank for a missing carrier instead of "O
             // PROPRIO", and shows the zeroed tax as 0,00 where the others still print 10,50.
             const bool pervuna = m.exportacao == kAvulsaPervuna;
             return Textos{{1, m.transportadora, 12, pervuna ? " " : "O PROPRIO"},
                           {1, m.totais2 - 3, 23, pervuna ? "0,00" : "10,50"}};
         }},
    };
    for (const Membro& m : kMembros)
        for (const Caso& c : casos) {
            SCOPED_TRACE(m.exportacao.toStdString() + ": " + c.caso);
            // The cases reuse invoice 800, so the data of the previous one has to go first.
            limpa();
            observacoes({icms});
            notaDa(800, 1, c.itens);
            titulos(800, 5);
            exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA CAMARA FRIA 2'"));
            // Runs after the common data so that a case can override it; an empty string means the
            // common data is enough.
            if (*c.sql)
                exec(QString::fromLatin1(c.sql));
            seleciona({800});
            EXPECT_EQ(roda(m.exportacao, c.recusa), c.recusa);
            // A refused invoice still leaves its page, since the line count is known only once it
            // is laid out. A failure here ends the whole test, not just this case.
            ASSERT_EQ(paginas(), 1);
            confere(c.textos(m));
            EXPECT_EQ(estadoDa(800, 1).left(1), c.recusa ? "G" : "I");
        }
}

// ---- What each run writes ----

class AvulsaDelvoSuntaGravacaoTest : public AreaFixaTest {};

TEST_F(AvulsaDelvoSuntaGravacaoTest, FirstPrintReprintPreviewRefusedSetupAndARefusalAtTheSecond)
{
    for (const QString& exportacao : {kAvulsaDelvoSunta, kAvulsaPervuna}) {
        SCOPED_TRACE(exportacao.toStdString());
        limpa();
        // The counter is put at 900, away from the invoice's number, so that a write to it shows.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 900 WHERE codigo_empresa = 2"));
        notaDa(800, 2, 1);
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 4567"));
        seleciona({800});
        EXPECT_FALSE(roda(exportacao));
        EXPECT_EQ(estadoDa(800, 2), "I/4567/4567-2/4567") << "its own number: the title and the counter take it";

        // Set back to 900 because the first print moved it to 4567; a reprint that wrote the
        // counter again would otherwise go unnoticed.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 900 WHERE codigo_empresa = 2"));
        EXPECT_FALSE(roda(exportacao));
        EXPECT_EQ(paginas(), 1);
        EXPECT_EQ(estadoDa(800, 2), "I/4567/4567-2/900") << "a reprint writes nothing";

        notaDa(801, 2, 1);
        seleciona({801});
        // The title still reads 123-2 while the invoice is 124: titles take the invoice's number
        // only when it is marked.
        EXPECT_FALSE(roda(exportacao, false, true, true));
        EXPECT_EQ(estadoDa(801, 2), "G/124/123-2/900") << "a preview writes nothing";
        EXPECT_TRUE(sink.jobs.isEmpty());

        EXPECT_FALSE(roda(exportacao, false, false));
        EXPECT_EQ(estadoDa(801, 2), "G/124/123-2/900") << "a refused set-up writes nothing";
        EXPECT_TRUE(sink.jobs.isEmpty());

        // 124 is below the counter: the counter goes back to it. 802 takes
        // 21 lines: 801 is marked, 802 and its title stay, both pages go out.
        notaDa(802, 2, 21);
        seleciona({801, 802});
        // The refusal of 802 does not undo 801, which is already marked.
        EXPECT_TRUE(roda(exportacao, true));
        EXPECT_EQ(estadoDa(801, 2), "I/124/124-2/124");
        EXPECT_EQ(estadoDa(802, 2), "G/125/123-2/124");
        EXPECT_EQ(paginas(), 2);
        // The refusal must not leave a transaction open or the table locked, or the next run would
        // be held up.
        EXPECT_FALSE(session().inTransaction());
        EXPECT_TRUE(tabelaLivre());
    }
}

} // namespace
