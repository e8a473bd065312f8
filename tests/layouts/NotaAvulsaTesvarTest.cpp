/*
 * Checks the Tesvar form, which lays out products and services in fixed areas and belongs to
 * company 3. Unlike the forms that draw a new number, it prints the invoice's own number and sets
 * the counter to it. Most tests go through rodaTesvar, which scripts the print dialog, a possible
 * refusal message and the preview whose button sends the forms. Its result tells whether the run
 * ended in the silent abort; pages, texts and stored state are then read through the base fixture.
 */
#include "layouts/AreaFixa.h"
#include "support/Golden.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

// Company 3, Tesvar's, with its counter at 900; services with their
// withheld income tax and service tax.
class TesvarTest : public AreaFixaTest {
protected:
    // The base version has to be called by hand because the override replaces it; the rows for
    // company 3 are then added to what it set up.
    void SetUp() override
    {
        AreaFixaTest::SetUp();
        linha("korva_fis.empresa", {{"codigo_empresa", 3}, {"razao_social", "FRIGORIFICO TESVAR"}, {"sif", "1003"}});
        linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 3}, {"sequencia_nota", 900}});
    }

    // The key is built as chave * 100 + 50 + k, so service 1 of invoice 800 is 80051 and stays
    // clear of the products, which count from 80001. With a quantity of 1, unit value and total
    // are the same.
    void servico(double chave, int k, const QString& descricao, double valor, double irrf = 0)
    {
        linha("korva_mat.item_nota_servico", {{"sequencial_item_nota_servico", chave * 100 + 50 + k},
                                              {"sequencial_nota_saida", chave},
                                              {"tipo", "S"},
                                              {"descricao", descricao},
                                              {"quantidade", 1},
                                              {"valor_unitario", valor},
                                              {"valor_total", valor},
                                              {"irrf", irrf},
                                              {"iss", 5},
                                              {"codigo_unidade_medida", "UN"}});
    }

    // Tesvar's print dialog, then its preview, whose print button sends the
    // forms (after the limit's message when recusa). Answers whether the run
    // ended in the silent abort.
    bool rodaTesvar(const QString& exportacao, bool confirma = true, bool recusa = false, bool previa = true)
    {
        // A cancelled dialog leads to no preview, and an empty selection passes previa as false
        // for the same reason. After a refusal the preview is still expected, since pages already
        // composed can be sent from it.
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(confirma);
        if (recusa)
            dialogs.expectMessage(QStringLiteral("A nota possui mais itens que o permitido!"), ui::Ok,
                                  ui::MsgType::Information);
        if (confirma && previa)
            dialogs.expectModal([](QWidget* w) {
                auto* p = qobject_cast<print::PreviewWindow*>(w);
                EXPECT_NE(p, nullptr);
                // EXPECT_NE only records the failure and goes on, so the null pointer has to be
                // kept away from the click.
                if (p)
                    p->printButton()->click();
                return int(QDialog::Accepted);
            });
        return rodaCom(dialogs, exportacao);
    }
};

// Eleven products (the third of 100 characters), three services (the first
// of 120 characters with IRRF 1 on 1000, the second with IRRF 1.5 on 200):
// ten product lines (eight products) and two services on the first form, both
// carried; on the second the last three products and the last service, then
// the observations, the service-tax column, totals, carrier, additional
// observations, the ICMS summary and the legend.
class TesvarGoldenTest : public TesvarTest {};

TEST_F(TesvarGoldenTest, TwoFormsWithProductsServicesAndTwoWithheldTaxLines)
{
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
    notaDa(800, 3, 11);
    titulos(800, 2);
    // 100 characters need three lines. With the seven one-line products on the first form that
    // makes its ten product lines, which is why only eight of the eleven products fit there.
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET descricao = rpad('PICANHA BOVINA RESFRIADA ', 100, 'x') "
                        "WHERE sequencial_item_nota_servico = 80003"));
    // 26 characters of text and 94 letters make the 120 characters that spread this service over
    // several lines.
    servico(800, 1, QStringLiteral("MANUTENCAO DA CAMARA FRIA ") + QString(94, u'm'), 1000, 1);
    servico(800, 2, QStringLiteral("FRETE DE RETORNO DAS CAIXAS"), 200, 1.5);
    servico(800, 3, QStringLiteral("ARMAZENAGEM"), 50);
    linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", 8011},
                                         {"sequencial_nota_saida", 800},
                                         {"codigo_tipo_imposto", 11},
                                         {"codigo_tipo_tributacao", 1},
                                         {"imposto_debitado", 62.5}});
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA CAMARA FRIA 2', "
                        "observacoes_adicionais = rpad('PEDIDO DO CLIENTE 5530 ', 100, '.') WHERE sequencial_nota_saida = 800"));
    seleciona({800});
    EXPECT_FALSE(rodaTesvar(kAvulsaTesvar));
    ASSERT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_tesvar.txt"), transcricao().toUtf8());
    // The invoice keeps its number 123, both titles carry it, and the counter goes from 900 to
    // 123: it is set to the number printed, not raised by one.
    EXPECT_EQ(estadoDa(800, 3), "I/123/123-2,123-3/123");
}

// ---- Edge cases ----

class TesvarCasosTest : public TesvarTest {};

TEST_F(TesvarCasosTest, ObservationLinesClientsFreightTitlesAndLegend)
{
    // A body of two lines and six ICMS observations of three: 20 lines; a
    // seventh of one: 21.
    QStringList observacao;
    // A line holds 133 characters, so 399 fill exactly three. The letters start at C because the
    // body uses A and B, so each printed line shows which text it came from.
    for (int k = 0; k < 6; ++k)
        observacao << QString(399, QChar(u'C' + k));
    observacao << QString(10, u'I');
    struct Caso {
        const char* caso;
        int observacoes;
        const char* sql;
        bool recusa;
        Textos textos;
    } casos[] = {
        {"20 observation lines", 6, "", false,
         {{1, 32, 16, QString(133, u'A')}, {1, 33, 16, QString(133, u'B')}, {1, 52, 16, ""},
          {1, 66, 141, QStringLiteral("10,50")}}},
        {"21 observation lines: refused once laid out", 7, "", true, {{1, 53, 16, ""}, {1, 66, 141, ""}}},
        {"a foreign client", 0, "UPDATE korva_fin.cliente SET tipo_pessoa = 'E'", false,
         {{1, 15, 110, QStringLiteral("00.000.000/0000-00")}, {1, 19, 104, QStringLiteral("ISENTO")}}},
        {"freight type C: 0,00; the CFOP 5101 as 5.101", 0, "", false,
         {{1, 68, 23, QStringLiteral("0,00")}, {1, 71, 93, "1"}, {1, 12, 58, QStringLiteral("5.101")}}},
        {"freight type F: FRETE; a one-character CFOP", 0,
         "UPDATE korva_mat.nota_saida SET tipo_frete = 'F'; UPDATE korva_fis.tributacao_saida SET codigo_natureza_operacao = 5",
         false, {{1, 68, 23, QStringLiteral("7,25")}, {1, 71, 93, "2"}, {1, 12, 58, QStringLiteral("5.")}}},
        {"five titles: four side by side", 0, "", false,
         {{1, 26, 139, QStringLiteral("               123-5")}, {1, 29, 59, QStringLiteral("            1.001,00")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases share one database, and some change clients or taxes, so each starts from
        // cleared tables.
        limpa();
        observacoes(observacao.mid(0, c.observacoes));
        notaDa(800, 3, 1);
        titulos(800, 5);
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = '%1' WHERE sequencial_nota_saida = 800")
                 .arg(QString(133, u'A') + QString(133, u'B')));
        if (*c.sql)
            exec(QString::fromLatin1(c.sql));
        seleciona({800});
        // The flag serves twice: it scripts the limit's message and is also the expected result,
        // since a refusal ends in the silent abort. The page is counted in both cases, but only an
        // accepted invoice is marked I.
        EXPECT_EQ(rodaTesvar(kAvulsaTesvar, true, c.recusa), c.recusa);
        ASSERT_EQ(paginas(), 1);
        confere(c.textos);
        EXPECT_EQ(estadoDa(800, 3).left(1), c.recusa ? "G" : "I");
    }
}

class TesvarLegendaTest : public TesvarTest {};

TEST_F(TesvarLegendaTest, NineLegendEntriesPrintEightAndNeitherKindOnePage)
{
    notaDa(800, 3, 9);
    // Gives the nine items the product codes 101 to 109, so that each needs a legend entry of its
    // own.
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET codigo_produto = 100 + sequencial_item_nota_servico - 80000"));
    // An invoice with no items at all, moved to company 3 with number 124. It still gets a form
    // with its number and totals, while its first item line stays empty.
    nota(801, 0);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET codigo_empresa = 3, nota_saida = 124 WHERE sequencial_nota_saida = 801"));
    seleciona({800, 801});
    EXPECT_FALSE(rodaTesvar(kAvulsaTesvar));
    ASSERT_EQ(paginas(), 2);
    // The eight entries end with H on row 86, and the empty row 87 shows that the ninth is left
    // out.
    confere({{1, 85, 91, QStringLiteral("A-02011001")}, {1, 86, 139, QStringLiteral("H-02011008")}, {1, 87, 91, ""},
             {2, 5, 100, QStringLiteral("000124")}, {2, 30, 16, ""}, {2, 68, 141, QStringLiteral("7,25")}});
    // The second invoice starts afresh: no carried line on its form.
    for (const auto& [lugar, texto] : TextosDaPagina(sink.jobs[0].job, 2))
        EXPECT_FALSE(texto.startsWith(QLatin1String("A TRANSPORTAR")) || texto.startsWith(QLatin1String("DE TRANSPORTE")))
            << texto.toStdString();
}

// ---- What each run writes ----

class TesvarGravacaoTest : public TesvarTest {};

TEST_F(TesvarGravacaoTest, ThePreviewRunMarksACancelWritesNothingARefusalAtTheSecond)
{
    notaDa(800, 3, 1);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 4567"));
    seleciona({800});
    EXPECT_FALSE(rodaTesvar(kAvulsaTesvar, false));
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_FALSE(rd->aberto()) << "a cancel opens nothing";
    EXPECT_EQ(estadoDa(800, 3), "G/4567/123-2/900");

    EXPECT_FALSE(rodaTesvar(kAvulsaTesvar));
    EXPECT_EQ(estadoDa(800, 3), "I/4567/4567-2/4567") << "its own number: 'I', the title, the counter";
    EXPECT_EQ(em(1, 5, 100), "004567");

    // Putting the counter back to 900 makes a write visible: had the reprint stored anything, it
    // would read 4567 again.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 900 WHERE codigo_empresa = 3"));
    EXPECT_FALSE(rodaTesvar(kAvulsaTesvar));
    EXPECT_EQ(estadoDa(800, 3), "I/4567/4567-2/900") << "a reprint writes nothing";

    // The second invoice's 21 observation lines: the first marked, both pages out.
    notaDa(801, 3, 1);
    notaDa(802, 3, 1);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = '%1' WHERE sequencial_nota_saida = 802")
             .arg(QString(266, u'x')));
    QStringList textos;
    for (int k = 0; k < 7; ++k)
        textos << QString(399, QChar(u'A' + k));
    observacoes(textos);
    // Without items, invoice 801 stays within the observation limit that 802 exceeds, so the
    // refusal falls on the second invoice, after the first has been committed.
    exec(QStringLiteral("DELETE FROM korva_mat.item_nota_servico WHERE sequencial_nota_saida = 801"));
    seleciona({801, 802});
    EXPECT_TRUE(rodaTesvar(kAvulsaTesvar, true, true));
    EXPECT_EQ(estadoDa(801, 3), "I/124/124-2/124");
    // 802 keeps its title at 123-2, and the counter stays at the 124 that the first invoice
    // stored.
    EXPECT_EQ(estadoDa(802, 3), "G/125/123-2/124");
    EXPECT_EQ(paginas(), 2);
    EXPECT_FALSE(session().inTransaction());
    EXPECT_TRUE(tabelaLivre());
}

class TesvarVaziaTest : public TesvarTest {};

TEST_F(TesvarVaziaTest, AnEmptySelectionStillAsksTheDialog)
{
    seleciona({});
    // The print dialog is scripted but no preview, since there is no page to show.
    EXPECT_FALSE(rodaTesvar(kAvulsaTesvar, true, false, false));
    EXPECT_TRUE(sink.jobs.isEmpty()) << "a job without pages reaches no printer";
}

// ---- The one-page forms hand company 3 to Tesvar ----

class TesvarDespachoTest : public TesvarTest {};

TEST_F(TesvarDespachoTest, TheHighestCompanyOfTheSelectionPicksTheForm)
{
    for (const QString& exportacao : {kAvulsaDelvoSunta, kAvulsaVurta, kAvulsaPervuna}) {
        SCOPED_TRACE(exportacao.toStdString());
        limpa();
        notaDa(800, 1, 1);
        notaDa(801, 3, 1);
        seleciona({800, 801});
        // Company 3 the highest: Tesvar prints both after its dialog.
        EXPECT_TRUE(rodaTesvar(exportacao));
        EXPECT_EQ(paginas(), 2);
        EXPECT_EQ(em(1, 7, 102), "XX") << "Tesvar's mark";
        EXPECT_EQ(estadoDa(800, 1).left(1), "I");
        EXPECT_EQ(estadoDa(801, 3).left(1), "I");

        // Its dialog cancelled: the silent abort all the same, nothing written.
        limpa();
        notaDa(801, 3, 1);
        seleciona({801});
        EXPECT_TRUE(rodaTesvar(exportacao, false));
        EXPECT_TRUE(sink.jobs.isEmpty());
        EXPECT_EQ(estadoDa(801, 3).left(1), "G");

        // Company 4 the highest: this form prints company 3's invoice too.
        notaDa(802, 4, 1);
        // 801 is still at G after the cancelled run, so it can be printed here without being built
        // again. Company 4 now being the highest, the empty place of Tesvar's mark shows that the
        // form did its own printing.
        seleciona({801, 802});
        EXPECT_FALSE(roda(exportacao));
        EXPECT_EQ(paginas(), 2);
        EXPECT_EQ(em(1, 7, 102), "");
        EXPECT_EQ(estadoDa(801, 3).left(1), "I");
    }
}

} // namespace
