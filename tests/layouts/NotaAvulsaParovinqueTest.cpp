/*
 * Prints invoices through the Parovinque layout and checks the placed texts and the rows written
 * back. Here an invoice keeps the number it already has: a first real print marks it as printed
 * and leaves the company's counter at that number. A test builds invoices with nota() or
 * notaParovinque(), selects them and calls rodaParovinque(), which plays the user's part in the
 * dialogs and reports whether the run raised. The captured job is then read through paginas(),
 * em() and confere(), and estadoDa() shows the status, number, titles and counter.
 */
#include "layouts/AreaFixa.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

// The name under which imprime() finds the layout.
const QString kAvulsaParovinque = QStringLiteral("ex_impressao_nota_avulsa_parovinque");

// The spaces belong to the expected text, as confere() is given whole strings. total comes ready
// formatted: 17 items of 10.50 give "178,50".
QString PTransportar(const char* total) { return QStringLiteral("A TRANSPORTAR....    ") + QLatin1String(total); }
QString PTransporte(const char* total) { return QStringLiteral("DE TRANSPORTE .....  ") + QLatin1String(total); }

// The carrier's entity: a company with a valid CNPJ.
class AvulsaParovinqueTest : public AreaFixaTest {
protected:
    // The entity is inserted before the carriers are pointed at it. Type 'J' makes the number
    // print as a CNPJ, 98.765.432/0001-98; the UPDATE has no WHERE and covers all carriers
    // present.
    void SetUp() override
    {
        AreaFixaTest::SetUp();
        linha("korva_ven.entidade", {{"id_entidade", 12}, {"codigo_entidade", 40}, {"nome", "TRANSPORTES RAPIDO LTDA"},
                                     {"tipo_entidade", "J"}});
        exec(QStringLiteral("UPDATE korva_ven.transportadora SET id_entidade = 12, cgc = '98765432000198'"));
    }

    // Invoice chave of n items, every one with its product.
    void notaParovinque(double chave, int n)
    {
        nota(chave, n);
        // Fills in only the missing product codes, because an item without one prints as an empty
        // row. The code comes from the item's key: 80015 gives 100 + 15 = 115.
        exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET codigo_produto = "
                            "(100 + sequencial_item_nota_servico % 100)::text WHERE codigo_produto IS NULL"));
    }

    // The host's call: the screen's print dialog, then the printer set-up
    // (a preview when asked there). Answers whether the run raised.
    bool rodaParovinque(bool confirma = true, bool setup = true, bool preview = false)
    {
        // The dialogs are scripted in the order in which they open. Each one is expected only if
        // the one before was accepted, since a cancelled run opens no further window.
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(confirma);
        if (confirma)
            dialogs.expectModal(respostaSetup(setup, preview));
        if (confirma && setup && preview)
            dialogs.expectModal([](QWidget* w) {
                // Checks that the window really is the preview, then closes it as accepted so that
                // the run can end.
                EXPECT_NE(qobject_cast<print::PreviewWindow*>(w), nullptr);
                return int(QDialog::Accepted);
            });
        // Leaves only this run's jobs in the sink, so an empty sink afterwards means that nothing
        // was sent.
        sink.jobs.clear();
        bool falhou = false;
        try {
            imprime(kAvulsaParovinque);
        } catch (const std::exception&) {
            // The exception is turned into the answer, so that the script is still verified after
            // a failed run.
            falhou = true;
        }
        dialogs.verify();
        return falhou;
    }
};

// ---- Golden pages ----

class AvulsaParovinqueGoldenTest : public AvulsaParovinqueTest {};

// 15 items (kilograms and boxes) and a body observation of 300 with
// carriage returns: 18 lines, the carry on 36, page 2 from the carried line
// on 19; the stub on both pages.
TEST_F(AvulsaParovinqueGoldenTest, EighteenLinesKilogramsAndOtherUnitsAndABodyText)
{
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
    notaParovinque(800, 15);
    // Every third item, five of the 15, changes to boxes with a quantity of 4 and an IPI of 5% on
    // 10.50, rounded to 0.53; the others stay in kilograms. rpad() fills the last line of the body
    // text up to 300 characters in all.
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET codigo_unidade_medida = 'CX', quantidade = 4, ipi = 5, "
                        "ipi_valor = 0.53 WHERE sequencial_item_nota_servico % 3 = 0; "
                        "UPDATE korva_mat.nota_saida SET observacoes_corpo = rpad('ENTREGA NA CAMARA 2' || chr(13) || chr(10) || "
                        "'DESCARGA PELO CLIENTE' || chr(13) || chr(10) || 'PEDIDO ', 300, 'p'), "
                        "observacoes_adicionais = 'PAGAMENTO EM 30 DIAS'"));
    seleciona({800});
    EXPECT_FALSE(rodaParovinque());
    ASSERT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_parovinque_18_linhas.txt"),
                   transcricao().toUtf8());
    // The number stays 123, and the counter now holds it too.
    EXPECT_EQ(estadoDa(800, 1), "I/123/123-2/123");
}

// ---- Items, text lines and blocks ----

class AvulsaParovinqueCasosTest : public AvulsaParovinqueTest {};

// Items start on row 19, and 17 lines fit before the carry on row 36. Descriptions wrap at 40
// characters and end after 200, ICMS observations wrap at 152, and additional observations at 79.
TEST_F(AvulsaParovinqueCasosTest, ItemsTextsObservationsAndCarrier)
{
    // The short prefix marks the start of the text, so a line that begins at the wrong character
    // shows up.
    const QString duzentos = QStringLiteral("OBS ") + QString(196, u'o');
    // Longer than the room on the form in either place. As additional observations below the tax
    // rows it gets rows 56 to 58, three pieces of 79, and the legend on 59 cuts off the rest.
    const QString quinhentos = QStringLiteral("ADI ") + QString(496, u'a');
    // One invoice for each case, with the changes in sql applied after it is built.
    struct Caso {
        const char* caso;
        int itens;
        // May hold several statements. In the case with two ICMS observations the first has 456
        // characters, exactly three lines of 152 on rows 37 to 39; the second gets only 40 and 41,
        // because the totals begin on 42.
        QString sql;
        int paginas;
        // A null QString demands an empty place. This shows how the unit moves the quantity: 'KG'
        // prints it in column 58 and the weight in 91, while any other unit, 'kg' included, uses
        // column 94.
        Textos textos;
    } casos[] = {
        {"KG: the quantity at 58, the weight at 91", 1, "", 1,
         {{1, 19, 58, QStringLiteral("  002,5")}, {1, 19, 91, QStringLiteral("       2,500")}, {1, 19, 94, QString()}}},
        {"another unit: the quantity at 94; none when 0", 2,
         "UPDATE korva_mat.item_nota_servico SET codigo_unidade_medida = 'CX'; "
         "UPDATE korva_mat.item_nota_servico SET quantidade = 0 WHERE sequencial_item_nota_servico = 80002",
         1,
         {{1, 19, 94, QStringLiteral("  002,5")}, {1, 19, 58, QString()}, {1, 19, 91, QString()}, {1, 20, 94, QString()}}},
        {"'kg' is not KG", 1, "UPDATE korva_mat.item_nota_servico SET codigo_unidade_medida = 'kg'", 1,
         {{1, 19, 94, QStringLiteral("  002,5")}}},
        {"a description of 95: three lines", 1, "UPDATE korva_mat.item_nota_servico SET descricao = rpad('A', 95, 'b')", 1,
         {{1, 19, 14, QStringLiteral("A") + QString(39, u'b')}, {1, 20, 14, QString(40, u'b')}, {1, 21, 14, QString(15, u'b')}}},
        {"a description over 200 is cut", 1, "UPDATE korva_mat.item_nota_servico SET descricao = rpad('A', 230, 'b')", 1,
         {{1, 23, 14, QString(40, u'b')}, {1, 24, 14, QString()}}},
        {"a null product code: an empty row, nothing carried", 5,
         "UPDATE korva_mat.item_nota_servico SET codigo_produto = NULL WHERE sequencial_item_nota_servico = 80005", 1,
         {{1, 23, 14, QString()}, {1, 23, 126, QString()}, {1, 42, 138, QStringLiteral("52,50")}}},
        {"two carriage returns in a row leave an empty line", 1,
         "UPDATE korva_mat.nota_saida SET observacoes_corpo = 'LINHA 1' || chr(13) || chr(13) || 'LINHA 3'", 1,
         {{1, 20, 1, QStringLiteral("LINHA 1")}, {1, 21, 1, QString()}, {1, 22, 1, QStringLiteral("LINHA 3")}}},
        {"18 lines: carry on 36, brought forward on 19", 18, "", 2,
         {{1, 35, 14, QStringLiteral("TRASEIRO BOVINO RESFRIADO 17")}, {1, 36, 28, PTransportar("178,50")},
          {1, 42, 12, QStringLiteral("******")}, {1, 47, 2, QStringLiteral("****************")},
          {1, 63, 40, QStringLiteral("310 - ACOUGUE BOI GORDO LTDA")}, {2, 19, 10, PTransporte("178,50")},
          {2, 20, 14, QStringLiteral("TRASEIRO BOVINO RESFRIADO 18")}, {2, 63, 144, QStringLiteral("000123")}}},
        {"an ICMS observation of 200: 152 and 48", 1,
         QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = '%1'").arg(duzentos), 1,
         {{1, 37, 1, duzentos.left(152)}, {1, 38, 1, duzentos.mid(152)}, {1, 39, 1, QString()}}},
        {"ICMS observations stop above the totals", 1,
         QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = '%1'; "
                        "INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, "
                        "sequencial_categoria_pedido, destino, codigo_situacao_tributaria, observacao) "
                        "VALUES (2, 1, 150, 'SE', '000', 'SEGUNDA %1')")
             .arg(quinhentos.left(456)),
         1,
         {{1, 39, 1, quinhentos.mid(304, 152)}, {1, 40, 1, QStringLiteral("SEGUNDA ") + quinhentos.left(144)},
          {1, 41, 1, QString(152, u'a')}, {1, 42, 1, QString()}}},
        {"no tax rows: additional observations from 54", 1,
         "DELETE FROM korva_fis.tributacao_saida; UPDATE korva_mat.nota_saida SET observacoes_adicionais = 'PAGAR EM 30 DIAS'", 1,
         {{1, 54, 1, QStringLiteral("PAGAR EM 30 DIAS")}, {1, 54, 2, QString()}}},
        {"tax rows: the heading on 54, additional observations stop above the legend", 1,
         QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_adicionais = '%1'").arg(quinhentos), 1,
         {{1, 54, 2, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota")},
          {1, 55, 2, QStringLiteral("   5101")}, {1, 56, 1, quinhentos.left(79)}, {1, 58, 1, quinhentos.mid(158, 79)},
          {1, 59, 1, QStringLiteral("A-02011001")}}},
        {"carrier J: its CNPJ formatted", 1, "", 1, {{1, 47, 128, QStringLiteral("98.765.432/0001-98")}}},
        {"carrier F: a CPF", 1,
         "UPDATE korva_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = 12; "
         "UPDATE korva_ven.transportadora SET cgc = '12345678909'",
         1, {{1, 47, 128, QStringLiteral("123.456.789-09")}}},
        {"carrier '.': as it stands", 1, "UPDATE korva_ven.transportadora SET cgc = '.'", 1,
         {{1, 47, 128, QStringLiteral(".")}}},
        {"no carrier: O PROPRIO", 1, "UPDATE korva_mat.nota_saida SET sequencial_transportadora = NULL", 1,
         {{1, 47, 1, QStringLiteral("O PROPRIO")}, {1, 49, 82, QString()}}},
        {"a foreign client", 1,
         "UPDATE korva_fin.cliente SET tipo_pessoa = 'E', uf = 'EX'; "
         "UPDATE korva_ven.entidade SET uf = 'EX' WHERE id_entidade = 10",
         1, {{1, 11, 104, QStringLiteral("00.000.000/0000-00")}, {1, 15, 106, QStringLiteral("ISENTO")}}},
        {"a person", 1, "UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678909'", 1,
         {{1, 11, 104, QStringLiteral("123.456.789-09")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        // Cases change the carrier, its entity and the client, which are not part of the invoice.
        // They are put back here before each case, so the order of the cases does not matter.
        exec(QStringLiteral("UPDATE korva_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 12; "
                            "UPDATE korva_ven.transportadora SET cgc = '98765432000198'; "
                            "UPDATE korva_fin.cliente SET uf = 'SP', tipo_pessoa = 'J', cgc = '12345678000195'; "
                            "UPDATE korva_ven.entidade SET uf = 'SP' WHERE id_entidade = 10"));
        observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
        notaParovinque(800, c.itens);
        // Only now do the invoice rows exist that most of these statements change.
        if (!c.sql.isEmpty())
            exec(c.sql);
        seleciona({800});
        EXPECT_FALSE(rodaParovinque());
        // Leaves the whole test on a wrong page count, so the cases after it do not run.
        ASSERT_EQ(paginas(), c.paginas);
        confere(c.textos);
    }
}

// ---- What a run writes ----

class AvulsaParovinqueEscritaTest : public AvulsaParovinqueTest {};

// Goes from the runs that must write nothing to the one that writes, comparing the same state
// string each time; any early write would show in the next comparison.
TEST_F(AvulsaParovinqueEscritaTest, FirstPrintMarksTheRestWritesNothing)
{
    notaParovinque(800, 1);
    // Set apart from the invoice number 123, so that a write to the counter can be seen.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 100 WHERE codigo_empresa = 1"));
    seleciona({800});
    const QString antes = QStringLiteral("G/123/123-2/100");
    // Only the print dialog is scripted here; a set-up opening after it would not be expected.
    EXPECT_FALSE(rodaParovinque(false));
    EXPECT_TRUE(sink.jobs.isEmpty()) << "a cancelled dialog opens nothing";
    EXPECT_FALSE(rodaParovinque(true, false));
    EXPECT_TRUE(sink.jobs.isEmpty()) << "a refused set-up sends nothing";
    EXPECT_EQ(estadoDa(800, 1), antes);
    EXPECT_FALSE(rodaParovinque(true, true, true));
    EXPECT_EQ(estadoDa(800, 1), antes) << "a preview writes nothing";
    EXPECT_FALSE(rodaParovinque());
    EXPECT_EQ(estadoDa(800, 1), "I/123/123-2/123");
    // Back to 100, because after the first print the counter already equals the invoice number and
    // a second write would go unnoticed.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 100 WHERE codigo_empresa = 1"));
    EXPECT_FALSE(rodaParovinque());
    EXPECT_EQ(paginas(), 1);
    EXPECT_EQ(estadoDa(800, 1), "I/123/123-2/100") << "a reprint writes nothing";
}

// A "J" carrier without a digit in its number: the run ends with the error,
// the first invoice marked, the pages composed sent, the second unmarked.
class AvulsaParovinqueFalhaTest : public AvulsaParovinqueTest {};

// The layout formats the number of a 'J' carrier as a CNPJ, and without digits this raises an
// error. By then the items of the second invoice are on the page, but its marking has not
// happened.
TEST_F(AvulsaParovinqueFalhaTest, ACarrierWithoutDigitsEndsTheRunUnmarked)
{
    nota(800, 1);
    nota(801, 1);
    // Shares entity 12 with the other carrier and so is of type 'J' as well.
    linha("korva_ven.transportadora", {{"sequencial_transportadora", 41}, {"razao_social", "SEM DOCUMENTO"},
                                       {"id_entidade", 12}, {"cgc", ""}});
    // Only 801 gets this carrier. Its own number 124 keeps the two invoices apart in the state
    // strings.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_transportadora = 41, nota_saida = 124 "
                        "WHERE sequencial_nota_saida = 801"));
    seleciona({800, 801});
    EXPECT_TRUE(rodaParovinque());
    EXPECT_EQ(estadoDa(800, 1), "I/123/123-2/123");
    // Still unmarked, and the counter stands at 123 from the first invoice, not at 124.
    EXPECT_EQ(estadoDa(801, 1), "G/124/123-2/123");
    ASSERT_EQ(paginas(), 2);
    // The second page went out with its item, although the run broke off further down.
    EXPECT_EQ(em(2, 19, 14), QStringLiteral("TRASEIRO BOVINO RESFRIADO 1"));
    // The error must not leave a transaction open in the session.
    EXPECT_FALSE(session().inTransaction());
}

} // namespace
