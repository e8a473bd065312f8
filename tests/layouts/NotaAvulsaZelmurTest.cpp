/*
 * Prints this client's invoice through two exports and checks the page texts, the choice of form
 * and what a run writes. Company 6 is handled by a third form, reached through the first export,
 * which prints and then ends in a SilentAbort. rodaZelmur() scripts the dialogs in the order they
 * appear, prints, and returns whether that abort came, so a test checks its result first and the
 * pages and database state after. The invoices keep the number they already have; a first real
 * print only marks them and brings the company's sequence up to it.
 */
#include "layouts/AreaFixa.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

const QString kAvulsaZelmur = QStringLiteral("ex_impressao_nota_avulsa_zelmur");
const QString kAvulsaZelmurCP = QStringLiteral("ex_impressao_nota_avulsa_zelmurcp");

// The amount follows 21 characters of label. The two lines start at different columns on this
// form: the carry at 28, so its amount is at 49, and the brought-forward line at 10, with its
// amount at 31.
QString ZTransportar(const char* total) { return QStringLiteral("A TRANSPORTAR....    ") + QLatin1String(total); }
QString ZTransporte(const char* total) { return QStringLiteral("DE TRANSPORTE .....  ") + QLatin1String(total); }

class AvulsaZelmurTest : public AreaFixaTest {
protected:
    // The invoice of company empresa with n items of 10,50 and the sales'
    // observation, the carrier's tax number and the body text.
    void notaZelmur(double chave, double empresa, int n)
    {
        notaDa(chave, empresa, n);
        // The updates have no WHERE and so touch every invoice present. That does no harm when a
        // test makes two, as the same values are written again. They must follow notaDa(), and
        // 0.53 is 5% of 10,50 rounded.
        exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET ipi = 5, ipi_valor = 0.53; "
                            "UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA CAMARA FRIA 2', "
                            "observacoes_adicionais = 'PEDIDO 5530'"));
    }

    // The host's call: the screen's print dialog answered, then (Zelmur's
    // own form) the text printer's set-up, a preview shown when asked in it.
    // With previewDoHost the host had switched the preview on (no set-up).
    // Answers whether the run ended in the silent abort.
    bool rodaZelmur(const QString& exportacao, bool comSetup, bool confirma = true, bool setup = true,
                    bool preview = false, bool previewDoHost = false)
    {
        ScriptedDialogs dialogs;
        // The answers are queued before the print because the dialogs open inside imprime(). A
        // cancelled print dialog ends the run, so nothing more is queued after it.
        dialogs.expectPrintSetup(confirma);
        // Pass comSetup only for the first export when company 6 is not the highest selected. The
        // CP form and the one for company 6 never open the text printer's set-up.
        if (confirma && comSetup)
            dialogs.expectModal(respostaSetup(setup, preview));
        // The preview can be asked for in the set-up or by the host, but a refused set-up leads to
        // no preview, whichever way it was asked.
        if (confirma && setup && (preview || previewDoHost))
            dialogs.expectModal([](QWidget* w) {
                EXPECT_NE(qobject_cast<print::PreviewWindow*>(w), nullptr);
                return int(QDialog::Accepted);
            });
        sink.jobs.clear();
        bool abortou = false;
        // Only SilentAbort is an expected ending. Another exception leaves this method and fails
        // the test.
        try {
            imprime(exportacao, previewDoHost);
        } catch (const ui::SilentAbort&) {
            abortou = true;
        }
        // Outside the try block, so the dialogs are also checked for a run that ended in the
        // abort.
        dialogs.verify();
        return abortou;
    }
};

// ---- Golden pages ----

class AvulsaZelmurGoldenTest : public AvulsaZelmurTest {};
class AvulsaQuimicaGoldenTest : public AvulsaZelmurTest {};
class AvulsaZelmurCPGoldenTest : public AvulsaZelmurTest {};

// 13 products and a text line of 450: the carry on 32, page 2 brings it
// forward on 21, the 13th on 22 and the text in lines of 140 from 23.
TEST_F(AvulsaZelmurGoldenTest, ZelmurThirteenItemsAndATextLine)
{
    // The observation is set up before the invoice, the same order the table of cases follows.
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
    notaZelmur(800, 1, 13);
    // The text has 18 + 432 = 450 characters. In the cases below a description of 200 still prints
    // as a product in lines of 40, and one of 201 as text in lines of 140.
    item(800, 14, QStringLiteral("CONFORME CONTRATO ") + QString(432, u't'), 0);
    seleciona({800});
    EXPECT_FALSE(rodaZelmur(kAvulsaZelmur, true));
    ASSERT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_zelmur_13_itens.txt"),
                   transcricao().toUtf8());
    EXPECT_EQ(estadoDa(800, 1), "I/123/123-2/123");
}

// Company 6 through Zelmur's export: its own dialog, no set-up, 14 items,
// three titles listed by due date, then the silent abort.
TEST_F(AvulsaQuimicaGoldenTest, QuimicaFourteenItemsAndThreeTitles)
{
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
    notaZelmur(800, 6, 14);
    titulos(800, 3);
    seleciona({800});
    // True means the run ended by exception, yet both pages had already reached the sink, as the
    // next check shows.
    EXPECT_TRUE(rodaZelmur(kAvulsaZelmur, false));
    ASSERT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_zelmur_quimica.txt"),
                   transcricao().toUtf8());
    // The state lists all three titles, numbered 123-2 to 123-4, and none is renamed by the print.
    EXPECT_EQ(estadoDa(800, 6), "I/123/123-2,123-3,123-4/123");
}

TEST_F(AvulsaZelmurCPGoldenTest, ZelmurCPElevenItems)
{
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
    // Eleven items already need a second page on this form, while the other one fits twelve on a
    // single page.
    notaZelmur(800, 1, 11);
    seleciona({800});
    EXPECT_FALSE(rodaZelmur(kAvulsaZelmurCP, false));
    ASSERT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_zelmurcp_11_itens.txt"),
                   transcricao().toUtf8());
}

// ---- Blocks and breaks ----

class AvulsaZelmurCasosTest : public AvulsaZelmurTest {};
class AvulsaQuimicaVencimentosTest : public AvulsaZelmurTest {};

TEST_F(AvulsaZelmurCasosTest, BreaksObservationsAndDueDates)
{
    const QString quinhentos = QStringLiteral("OBS ") + QString(496, u'o');
    const QString adicionais = QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = '%1'").arg(quinhentos);
    struct Caso {
        const char* caso;
        QString exportacao;
        // Each row prints one invoice, so its company is also the highest selected: 6 leads to the
        // other form, 1 does not.
        double empresa;
        int itens;
        // Runs after notaZelmur(), so it can replace what that method wrote, such as the
        // additional observations. The ICMS observation of 500 is cut at 139, 139 + 159 = 298 and
        // 298 + 152 = 450; the last 50 characters are not printed.
        QString sql;
        int paginas;
        Textos textos;
    } casos[] = {
        {"Zelmur, 12 items: one page, no carry", kAvulsaZelmur, 1, 12, "", 1,
         {{1, 31, 12, QStringLiteral("TRASEIRO BOVINO RESFRIADO 12")}, {1, 32, 28, QString()}}},
        {"Zelmur, 13 items: carry on 32, brought forward on 21", kAvulsaZelmur, 1, 13, "", 2,
         {{1, 32, 28, ZTransportar("126,00")}, {1, 39, 12, QStringLiteral("******")},
          {1, 44, 2, QStringLiteral("****************")}, {1, 62, 142, QStringLiteral("000123")},
          {1, 61, 30, QString()}, {2, 21, 10, ZTransporte("126,00")},
          {2, 22, 12, QStringLiteral("TRASEIRO BOVINO RESFRIADO 13")}, {2, 61, 30, QStringLiteral("Cliente: 310 - ACOUGUE BOI GORDO LTDA")}}},
        {"Zelmur, quantity 0: a text line, no value", kAvulsaZelmur, 1, 1,
         "UPDATE korva_mat.item_nota_servico SET codigo_unidade_medida = '0'", 1,
         {{1, 20, 12, QStringLiteral("TRASEIRO BOVINO RESFRIADO 1")}, {1, 20, 120, QString()}, {1, 20, 2, QStringLiteral("    101")}}},
        {"Zelmur, TIPO 'S': a text line", kAvulsaZelmur, 1, 1, "UPDATE korva_mat.item_nota_servico SET tipo = 'S'", 1,
         {{1, 20, 120, QString()}, {1, 20, 87, QString()}}},
        {"Zelmur, text lines only: the carry of 0, no brought-forward line", kAvulsaZelmur, 1, 13,
         "UPDATE korva_mat.item_nota_servico SET tipo = 'S'", 2,
         {{1, 32, 28, ZTransportar("0,00")}, {2, 21, 10, QString()}, {2, 21, 12, QStringLiteral("TRASEIRO BOVINO RESFRIADO 13")}}},
        {"Zelmur, 201 characters: lines of 140", kAvulsaZelmur, 1, 1,
         "UPDATE korva_mat.item_nota_servico SET descricao = rpad('A', 201, 'b')", 1,
         {{1, 20, 12, QStringLiteral("A") + QString(139, u'b')}, {1, 21, 12, QString(61, u'b')}, {1, 20, 120, QString()}}},
        {"Zelmur, 200 characters: a product of five lines of 40", kAvulsaZelmur, 1, 1,
         "UPDATE korva_mat.item_nota_servico SET descricao = rpad('A', 200, 'b')", 1,
         {{1, 20, 12, QStringLiteral("A") + QString(39, u'b')}, {1, 24, 12, QString(40, u'b')},
          {1, 20, 120, QStringLiteral("     10,50")}}},
        {"ZelmurCP, 230 characters: five lines, the rest lost", kAvulsaZelmurCP, 1, 1,
         "UPDATE korva_mat.item_nota_servico SET descricao = rpad('A', 230, 'b')", 1,
         {{1, 28, 12, QString(40, u'b')}, {1, 29, 12, QString()}}},
        {"Zelmur, additional observations of 500 with tax rows: five pieces from 53", kAvulsaZelmur, 1, 1, adicionais, 1,
         {{1, 50, 2, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota")},
          {1, 53, 2, quinhentos.left(70)}, {1, 56, 2, quinhentos.mid(210, 70)}, {1, 58, 2, QString()}}},
        {"Zelmur, additional observations of 500 without tax rows: seven from 50", kAvulsaZelmur, 1, 1,
         adicionais + QStringLiteral("; DELETE FROM korva_fis.tributacao_saida"), 1,
         {{1, 50, 2, quinhentos.left(70)}, {1, 56, 2, quinhentos.mid(420, 70)}}},
        {"ZelmurCP, additional observations of 500 with tax rows: four from 59", kAvulsaZelmurCP, 1, 1, adicionais, 1,
         {{1, 59, 2, quinhentos.left(70)}, {1, 62, 2, quinhentos.mid(210, 70)}, {1, 63, 2, QString()}}},
        {"Zelmur, an ICMS observation of 500: 139, 159, 152 from 32", kAvulsaZelmur, 1, 1,
         QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = '%1'").arg(quinhentos), 1,
         {{1, 32, 6, quinhentos.left(139)}, {1, 33, 6, quinhentos.mid(139, 159)}, {1, 34, 6, quinhentos.mid(298, 152)},
          {1, 35, 6, QString()}}},
        {"ZelmurCP, an ICMS observation from 35", kAvulsaZelmurCP, 1, 1, "", 1,
         {{1, 35, 6, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")}}},
        {"Quimica, one item: the ICMS observations from 22", kAvulsaZelmur, 6, 1, "", 1,
         {{1, 22, 6, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")}}},
        {"Quimica, three items: from 35", kAvulsaZelmur, 6, 3, "", 1,
         {{1, 35, 6, QStringLiteral("ICMS DIFERIDO CONFORME RICMS")}, {1, 35, 4, QStringLiteral("ENTREGA NA CAMARA FRIA 2")}}},
        {"Quimica, the client outside the RICMS regime: not its observation", kAvulsaZelmur, 6, 1,
         "UPDATE korva_ven.item_grupo_icms SET regime_ricms_decreto_49113 = 1", 1, {{1, 22, 6, QString()}}},
        {"Quimica, one title: its date alone", kAvulsaZelmur, 6, 1,
         "UPDATE korva_fin.titulo_receber SET data_vencimento = date '2026-04-10'", 1,
         {{1, 56, 5, QStringLiteral("Data Vencimento: 10/04/2026")}}},
        {"Quimica, no title: the label alone", kAvulsaZelmur, 6, 1, "DELETE FROM korva_fin.relacionamento_titulo_receber",
         1, {{1, 56, 5, QStringLiteral("Data Vencimento: ")}}},
        {"a foreign client", kAvulsaZelmur, 1, 1,
         "UPDATE korva_fin.cliente SET tipo_pessoa = 'E', uf = 'EX'; "
         "UPDATE korva_ven.entidade SET uf = 'EX' WHERE id_entidade = 10",
         1, {{1, 12, 104, QStringLiteral("00.000.000/0000-00")}, {1, 16, 106, QStringLiteral("ISENTO")}}},
        {"no carrier", kAvulsaZelmurCP, 1, 1, "UPDATE korva_mat.nota_saida SET sequencial_transportadora = NULL", 1,
         {{1, 47, 2, QStringLiteral("O PROPRIO")}, {1, 49, 82, QString()}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        // Made anew for each row, because some rows overwrite the observation or its regime flag.
        observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
        notaZelmur(800, c.empresa, c.itens);
        if (!c.sql.isEmpty())
            exec(c.sql);
        seleciona({800});
        const bool quimica = c.empresa == 6;
        // Company 6 must end in the abort and show no set-up; the other rows must end normally.
        // Only the first export with another company is given a set-up to answer.
        EXPECT_EQ(rodaZelmur(c.exportacao, c.exportacao == kAvulsaZelmur && !quimica), quimica);
        // Stops the whole test on a wrong count, before confere() looks for text on a missing
        // page.
        ASSERT_EQ(paginas(), c.paginas);
        confere(c.textos);
    }
}

// Quimica's titles numbered from the latest due date down: several titles
// list every date from the earliest.
TEST_F(AvulsaQuimicaVencimentosTest, QuimicaListsSeveralDueDates)
{
    notaZelmur(800, 6, 1);
    titulos(800, 3);
    seleciona({800});
    EXPECT_TRUE(rodaZelmur(kAvulsaZelmur, false));
    // With several titles each date is written after its own separator, so the first follows the
    // label with two blanks and a slash. A single title prints its date with no separator, as the
    // table of cases shows.
    EXPECT_EQ(em(1, 56, 5), QStringLiteral("Data Vencimento:  / 10/04/2026 / 10/05/2026 / 10/06/2026"));
}

// ---- Dispatch and what a run writes ----

class AvulsaZelmurDespachoTest : public AvulsaZelmurTest {};
class AvulsaZelmurEscritaTest : public AvulsaZelmurTest {};

TEST_F(AvulsaZelmurDespachoTest, CompanySixGoesToQuimicaOnlyWhenItIsTheHighest)
{
    notaZelmur(800, 1, 1);
    notaZelmur(801, 6, 1);
    seleciona({800, 801});
    EXPECT_TRUE(rodaZelmur(kAvulsaZelmur, false)) << "1 and 6: Quimica prints both, then the abort";
    ASSERT_EQ(paginas(), 2);
    // The two forms print this mark in different columns, 108 here and 106 on the other, so its
    // column tells which form made the page. Both pages agree because the form is chosen once for
    // the run and not for each invoice.
    EXPECT_EQ(em(1, 4, 108), QStringLiteral("XX"));
    EXPECT_EQ(em(2, 4, 108), QStringLiteral("XX"));

    limpa();
    notaZelmur(800, 6, 1);
    // Company 7 is now the highest, so company 6 no longer decides and even its own invoice comes
    // out on the general form, with the set-up and without the abort.
    notaZelmur(801, 7, 1);
    seleciona({800, 801});
    EXPECT_FALSE(rodaZelmur(kAvulsaZelmur, true)) << "6 and 7: Zelmur prints both";
    ASSERT_EQ(paginas(), 2);
    EXPECT_EQ(em(1, 4, 106), QStringLiteral("XX"));
    EXPECT_EQ(em(2, 4, 106), QStringLiteral("XX"));
}

TEST_F(AvulsaZelmurEscritaTest, FirstPrintMarksTheRestWritesNothing)
{
    notaZelmur(800, 1, 13);
    // Put below the invoice's number 123, so that a write to the sequence would be seen; if it
    // already stood at 123 the checks could not tell.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 100 WHERE codigo_empresa = 1"));
    seleciona({800});
    const QString antes = QStringLiteral("G/123/123-2/100");

    EXPECT_FALSE(rodaZelmur(kAvulsaZelmur, true, false));
    EXPECT_TRUE(sink.jobs.isEmpty()) << "a cancelled dialog opens nothing";
    EXPECT_EQ(estadoDa(800, 1), antes);
    // The print dialog is accepted this time and the refusal comes one step later, in the set-up.
    // Neither may send a page or mark the invoice.
    EXPECT_FALSE(rodaZelmur(kAvulsaZelmur, true, true, false));
    EXPECT_TRUE(sink.jobs.isEmpty()) << "a refused set-up sends nothing";
    EXPECT_EQ(estadoDa(800, 1), antes);
    EXPECT_FALSE(rodaZelmur(kAvulsaZelmur, true, true, true, true));
    EXPECT_EQ(estadoDa(800, 1), antes) << "a preview writes nothing";
    // The CP form has no set-up in which to ask for a preview, so here the host switches it on.
    EXPECT_FALSE(rodaZelmur(kAvulsaZelmurCP, false, true, true, false, true));
    EXPECT_EQ(estadoDa(800, 1), antes) << "nor ZelmurCP's";

    EXPECT_FALSE(rodaZelmur(kAvulsaZelmur, true));
    EXPECT_EQ(paginas(), 2);
    EXPECT_EQ(estadoDa(800, 1), "I/123/123-2/123");
    // Set back to 100 so that the reprint would show if it raised the sequence again.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 100 WHERE codigo_empresa = 1"));
    // The reprint goes through the other export, which shows that the mark left by one form also
    // counts for the other.
    EXPECT_FALSE(rodaZelmur(kAvulsaZelmurCP, false));
    EXPECT_EQ(paginas(), 2);
    EXPECT_EQ(estadoDa(800, 1), "I/123/123-2/100") << "a reprint writes nothing";
    EXPECT_FALSE(session().inTransaction());
}

} // namespace
