/*
 * Runs the export registered under kDusmera against a prepared database and checks both the text
 * on the captured pages and what the run leaves in the tables. A test writes invoices, counters
 * and parameters, marks the invoices with seleciona, then calls imprimeDusmera, which answers the
 * dialogs and prints through the preview. The job in the sink is compared whole with a golden file
 * or cell by cell through pagina, and estado gives state, number, title and counter as one string.
 * Tests that print again clear the sink first, because the checks read its first job.
 */
#include "core/Excecao.h"
#include "layouts/NotaAvulsa.h"
#include "layouts/TravaNumeracao.h"
#include "print/PreviewWindow.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QPushButton>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace korva;
using namespace korva::test;

namespace {

// Key under which the export table holds the form. The lookup also names the routine type, here
// the one called with an owner object and a TRDprint.
const QString kDusmera = QStringLiteral("ex_impressao_nota_avulsa_dusmera");

// The host's page for the form: 72 x 165 at 20 cpi.
class DusmeraAvulsaTest : public NotaAvulsaTest {
protected:
    void SetUp() override
    {
        NotaAvulsaTest::SetUp();
        // The upsert brings the three companies to FRIG whether or not the base set-up has
        // inserted them already. The substitution cases depend on this value: under FRIG the own
        // ICMS base prints as 0,00, under SOAP as 10,50.
        for (int empresa : {1, 6, 60})
            exec(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, ramo_atividade) VALUES (%1, 'FRIG') "
                                "ON CONFLICT (codigo_empresa) DO UPDATE SET ramo_atividade = 'FRIG'")
                     .arg(empresa));
    }

    // Writes the company's row whether it exists or not, so a test can call it again to get back
    // to known values. QString::arg replaces every occurrence of the lowest marker, so the one
    // call for tipo fills %2 in both the insert and the update half.
    void parametros(double empresa, int tipo, int ipi, double percentual, int frete)
    {
        exec(QStringLiteral("INSERT INTO korva_ven.parametros (codigo_empresa, imprime_tipo_nota, imprime_ipi_nota, "
                            "percentual_base, imprime_frete_nota) VALUES (%1, %2, %3, %4, %5) "
                            "ON CONFLICT (codigo_empresa) DO UPDATE SET imprime_tipo_nota = %2, imprime_ipi_nota = %3, "
                            "percentual_base = %4, imprime_frete_nota = %5")
                 .arg(empresa)
                 .arg(tipo)
                 .arg(ipi)
                 .arg(percentual)
                 .arg(frete));
    }

    // The export as the host calls it on its page; the preview's print button
    // sends the forms to the sink. Answers whether the preview was shown.
    bool imprimeDusmera(bool confirma = true)
    {
        // The dialogs are scripted before the routine starts because the export opens them during
        // its own call. With confirma false just the set-up is scripted and no preview is
        // expected.
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(confirma);
        bool mostrou = false;
        if (confirma)
            dialogs.expectModal([&](QWidget* w) {
                // A modal of another type leaves mostrou false, so the caller's check fails
                // instead of the click going through a null pointer.
                auto* p = qobject_cast<print::PreviewWindow*>(w);
                mostrou = p != nullptr;
                if (p)
                    p->printButton()->click();
                return int(QDialog::Accepted);
            });
        QObject dono;
        // rd is a member and not a local, so the printer object outlives this call and a test can
        // still ask it aberto(). A new one for each run keeps the settings of one print from
        // reaching the next.
        rd = std::make_unique<TRDprint>();
        rd->TamanhoQteLinhas = 72;
        rd->TamanhoQteColunas = 165;
        rd->FonteTamanhoPadrao = S20cpp;
        TabelaExportacoes::Procura<RotinaDonoImpressora>(kDusmera)(&dono, rd.get());
        dialogs.verify();
        return mostrou;
    }

    // Reads one cell of the first job. Pages count from 1, and row and column must match the
    // text's position exactly. A missing page gives "<no page>" while a cell with no text gives an
    // empty string, so an expectation of nothing cannot pass just because the page is absent.
    QString pagina(int p, int linha, int coluna)
    {
        if (sink.jobs.isEmpty() || p > int(sink.jobs[0].job.pages.size()))
            return QStringLiteral("<no page>");
        const auto textos = TextosDaPagina(sink.jobs[0].job, p);
        const auto it = textos.find({linha, coluna});
        return it == textos.end() ? QString() : it->second;
    }
};

// Adds no behaviour. GoogleTest names the suite after the fixture class, so this gives the golden
// test a suite that can be filtered on its own.
class DusmeraAvulsaGoldenTest : public DusmeraAvulsaTest {};

TEST_F(DusmeraAvulsaGoldenTest, FifteenItemsWithIpiAndTheTransportService)
{
    // Type 1, IPI, base percentage 20 and freight are switched on together here; the edge cases
    // further down run with the last three at 0.
    parametros(1, 1, 1, 20, 1);
    nota(700, 15);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET aliquota_frete = 12, valor_ipi = 4.75, "
                        "observacoes_corpo = 'MERCADORIA ENTREGUE NA CAMARA FRIA', "
                        "observacoes_adicionais = rpad('PEDIDO DO CLIENTE 4471 ', 90, '.') WHERE sequencial_nota_saida = 700"));
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET ipi = 5, ipi_valor = 0.53 WHERE sequencial_nota_saida = 700"));
    // Item ids are the invoice key times 100 plus the item number, so 70003 is the third item of
    // invoice 700. Its description is padded to 60 characters to bring a long name into the golden
    // page.
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET descricao = rpad('TRASEIRO BOVINO ESPECIAL ', 60, 'Z') "
                        "WHERE sequencial_item_nota_servico = 70003"));
    seleciona({700});
    EXPECT_TRUE(imprimeDusmera());
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_dusmera_15_itens_ipi.txt"),
                   transcricao().toUtf8());
    // The parts are state, invoice number, title number and counter. The counter stood at 4566, so
    // the first print takes 4567, renames title 123-2 to 4567-2 and leaves the counter at 4567.
    EXPECT_EQ(estado(700), "I/4567/4567-2/4567");
}

class DusmeraAvulsaNaturezasTest : public DusmeraAvulsaTest {};

TEST_F(DusmeraAvulsaNaturezasTest, OnePageWithoutIpiThreeNaturesForCompanies6And60)
{
    nota(700, 3);
    nota(701, 3);
    // Both invoices leave company 1, so each draws its number from the counter of its new company.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET codigo_empresa = 6, sequencial_pedido = 9911 WHERE sequencial_nota_saida = 700"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET codigo_empresa = 60, sequencial_pedido = 9912 WHERE sequencial_nota_saida = 701"));
    linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 6}, {"sequencia_nota", 811}});
    linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 60}, {"sequencia_nota", 6001}});
    // Adds two tax rows per invoice under distinct ids: 700 gives 7001 and 7002, 701 gives 7011
    // and 7012. The amounts agree with their rates: 100 at 18 percent is 18, and 200 at 7 percent
    // is 14.
    for (double chave : {700.0, 701.0})
        for (int k = 1; k <= 2; ++k)
            linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", chave * 10 + k},
                                                 {"sequencial_nota_saida", chave},
                                                 {"codigo_tipo_imposto", 1},
                                                 {"codigo_tipo_tributacao", 1},
                                                 {"codigo_natureza_operacao", k == 1 ? 5102 : 6101},
                                                 {"base_calculo", 100 * k},
                                                 {"aliquota", k == 1 ? 18 : 7},
                                                 {"imposto_debitado", k == 1 ? 18 : 14},
                                                 {"observacoes", "SAIDA TRIBUTADA NORMAL CONFORME"}});
    seleciona({700, 701});
    EXPECT_TRUE(imprimeDusmera());
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_dusmera_naturezas.txt"),
                   transcricao().toUtf8());
    // Each counter used moves on by one, 811 to 812 and 6001 to 6002. Company 1 stays at 4566
    // because neither printed invoice belongs to it any more.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(codigo_empresa, ':', sequencia_nota), ' ' ORDER BY codigo_empresa) "
                                    "FROM korva_mat.nota_saida_sequencia")),
              "1:4566 6:812 60:6002");
}

class DusmeraAvulsaCasosTest : public DusmeraAvulsaTest {};

TEST_F(DusmeraAvulsaCasosTest, TheFormsEdgeCases)
{
    // City, postal code and property are written once, before the loop, since the clean-up of each
    // case leaves these tables alone. The property is used by the case that sets
    // id_propriedade_rural to 3.
    linha("korva_fin.cidade", {{"codigo_cidade", 9}, {"descricao", "TULIMBESA"}, {"uf", "SP"}});
    linha("korva_fin.cep", {{"cep", "14800-000"}, {"codigo_cidade", 9}});
    linha("korva_pec.propriedade_rural", {{"id_propriedade_rural", 3},
                                          {"endereco", "ESTRADA MUNICIPAL"},
                                          {"numero", "KM 12"},
                                          {"cep", "14800-000"},
                                          {"inscricao_produtor", "PR-5544"}});
    // Each entry is one print of invoice 700. Items start on row 28 and a page takes fourteen, so
    // item 14 stands on row 41. A fifteenth goes to page 2, below a carried line of 14 x 10,50 =
    // 147,00, and the total on row 47 is then stars on page 1 and 7,25 on page 2.
    struct Caso {
        // Label for the trace and also a switch: a name that starts with "substitution" makes the
        // loop add the tax rows, so renaming such a case changes its data.
        const char* caso;
        int itens;
        double valor;              // of each item
        const char* preparo;       // SQL run before, on invoice 700 and the company's parameters
        int paginas;
        // Cells that are not listed go unchecked. Body text breaks after 150 characters, so of 151
        // the last one lands on row 42. With a zero total at the break, item 15 takes row 27 of
        // page 2 and item 16 row 28; its 5,00 makes the total positive and the carried line
        // follows on row 29.
        std::vector<std::tuple<int, int, int, QString>> textos;  // page, row, column, text ("" nothing)
    } casos[] = {
        {"14 items", 14, 10.5, "", 1,
         {{1, 41, 15, QStringLiteral("TRASEIRO BOVINO RESFRIADO 14")}, {1, 42, 28, QString()}}},
        {"15 items", 15, 10.5, "", 2,
         {{1, 42, 28, QStringLiteral("A TRANSPORTAR....    147,00")},
          {2, 27, 10, QStringLiteral("DE TRANSPORTE .....  147,00")},
          {2, 28, 15, QStringLiteral("TRASEIRO BOVINO RESFRIADO 15")},
          {1, 47, 26, QStringLiteral("******")},
          {2, 47, 26, QStringLiteral("7,25")}}},
        // The carried line waits for a positive total, on the row then current.
        {"zero total at the break", 16, 0,
         "UPDATE korva_mat.item_nota_servico SET valor_total = 5 WHERE sequencial_item_nota_servico = 70016", 2,
         {{1, 42, 28, QStringLiteral("A TRANSPORTAR....    0,00")},
          {2, 27, 10, QString()},
          {2, 27, 15, QStringLiteral("TRASEIRO BOVINO RESFRIADO 15")},
          {2, 28, 15, QStringLiteral("TRASEIRO BOVINO RESFRIADO 16")},
          {2, 29, 10, QStringLiteral("DE TRANSPORTE .....  5,00")}}},
        {"body of 120", 1, 10.5, "UPDATE korva_mat.nota_saida SET observacoes_corpo = repeat('a', 120)", 1,
         {{1, 41, 9, QString(120, u'a')}, {1, 42, 9, QString()}}},
        {"body of 121", 1, 10.5, "UPDATE korva_mat.nota_saida SET observacoes_corpo = repeat('a', 121)", 1,
         {{1, 41, 9, QString(121, u'a')}, {1, 42, 9, QString()}}},
        {"body of 150", 1, 10.5, "UPDATE korva_mat.nota_saida SET observacoes_corpo = repeat('a', 150)", 1,
         {{1, 41, 9, QString(150, u'a')}, {1, 42, 9, QString()}}},
        {"body of 151", 1, 10.5, "UPDATE korva_mat.nota_saida SET observacoes_corpo = repeat('a', 150) || 'b'", 1,
         {{1, 41, 9, QString(150, u'a')}, {1, 42, 9, QStringLiteral("b")}}},
        {"type 2", 15, 10.5, "UPDATE korva_ven.parametros SET imprime_tipo_nota = 2", 2,
         {{1, 8, 105, QString()}, {2, 8, 105, QString()}}},
        {"type 3", 15, 10.5, "UPDATE korva_ven.parametros SET imprime_tipo_nota = 3", 2,
         {{1, 8, 105, QStringLiteral("XX")}, {2, 8, 105, QStringLiteral("XX")}}},
        {"no parameters row", 1, 10.5, "DELETE FROM korva_ven.parametros", 1,
         {{1, 8, 105, QString()},
          {1, 28, 147, QStringLiteral("     10,50")},
          {1, 28, 148, QString()},
          {1, 57, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota")}}},
        {"substitution, SOAP", 1, 10.5, "UPDATE korva_fis.empresa SET ramo_atividade = 'SOAP'", 1,
         {{1, 45, 26, QStringLiteral("10,50")}, {1, 45, 85, QStringLiteral("30,00")}}},
        {"substitution, FRIG", 1, 10.5, "", 1,
         {{1, 45, 26, QStringLiteral("0,00")}, {1, 45, 60, QStringLiteral("0,00")}, {1, 45, 85, QStringLiteral("30,00")}}},
        {"F without a property", 1, 10.5, "UPDATE korva_fin.cliente SET tipo_pessoa = 'F'", 1,
         {{1, 21, 120, QStringLiteral("ISENTO")}}},
        {"F with a property", 1, 10.5,
         "UPDATE korva_fin.cliente SET tipo_pessoa = 'F'; UPDATE korva_mat.nota_saida SET id_propriedade_rural = 3", 1,
         {{1, 21, 120, QStringLiteral("PR-5544")}, {1, 19, 5, QStringLiteral("ESTRADA MUNICIPAL KM 12")}}},
        {"J without a property", 1, 10.5, "", 1, {{1, 21, 120, QStringLiteral("123456789012")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases reuse the same ids, so the rows of the previous case must go first. Client
        // type and line of business are put back too, because a case that changes them would
        // otherwise alter the ones after it.
        exec(QStringLiteral("DELETE FROM korva_mat.item_nota_servico; DELETE FROM korva_fin.relacionamento_titulo_receber; "
                            "DELETE FROM korva_fin.titulo_receber; DELETE FROM korva_fis.tributacao_saida; "
                            "DELETE FROM korva_mat.nota_saida; UPDATE korva_fin.cliente SET tipo_pessoa = 'J'; "
                            "UPDATE korva_fis.empresa SET ramo_atividade = 'FRIG'"));
        // Also restores the parameters row, which the type 2, type 3 and "no parameters row" cases
        // change or delete.
        parametros(1, 1, 0, 0, 0);
        // Created without items so that the loop below decides their number, text and value. The
        // number in the text lets a case tell which item landed on a row.
        nota(700, 0);
        for (int k = 1; k <= c.itens; ++k)
            item(700, k, QStringLiteral("TRASEIRO BOVINO RESFRIADO %1").arg(k), c.valor);
        // An own ICMS line of 10,50 and a substitution base of 30,00.
        if (QByteArray(c.caso).startsWith("substitution")) {
            // This update has no WHERE and must come before the insert; run afterwards it would
            // turn the substitution base of 30 into 10,50 as well. Both taxes follow from 12
            // percent: 1,26 on 10,50 and 3,60 on 30.
            exec(QStringLiteral("UPDATE korva_fis.tributacao_saida SET base_calculo = 10.5, imposto_debitado = 1.26"));
            linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", 7009},
                                                 {"sequencial_nota_saida", 700},
                                                 {"codigo_tipo_imposto", 1},
                                                 {"codigo_tipo_tributacao", 5},
                                                 {"base_calculo", 30},
                                                 {"aliquota", 12},
                                                 {"imposto_debitado", 3.6}});
        }
        // Tests the first character, so an empty text runs nothing. It comes after the defaults,
        // otherwise they would overwrite the change the case is about.
        if (*c.preparo)
            exec(QString::fromLatin1(c.preparo));
        // Makes the run a reprint with a stored number. No number is drawn from the counter, so a
        // case does not depend on how many ran before it.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I', nota_saida = 123"));
        sink.jobs.clear();
        seleciona({700});
        EXPECT_TRUE(imprimeDusmera());
        // A failure here ends the whole test and not just this case, since the lines below index
        // jobs[0].
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(sink.jobs[0].job.pages.size(), c.paginas);
        // Inside this loop linha is a row number and hides the fixture's helper of the same name,
        // which cannot be called here.
        for (const auto& [p, linha, coluna, texto] : c.textos)
            EXPECT_EQ(pagina(p, linha, coluna), texto) << "page " << p << " r" << linha << " c" << coluna;
    }
}

class DusmeraAvulsaNumeracaoTest : public DusmeraAvulsaTest {};

TEST_F(DusmeraAvulsaNumeracaoTest, CounterUnderControl0StoredNumbersOtherwiseCancelAndNoCounter)
{
    nota(700, 1);
    nota(701, 1);
    // The title suffixes differ, -2 for invoice 700 and -1 for 701. The later states show that a
    // print replaces the part before the hyphen and keeps the suffix.
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET numero_titulo = '124-1' WHERE sequencial_titulo_receber = 7011"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 124 WHERE sequencial_nota_saida = 701"));
    seleciona({700, 701});

    // A cancelled confirmation: no job, nothing written.
    EXPECT_FALSE(imprimeDusmera(false));
    EXPECT_FALSE(rd->aberto());
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estado(700), "G/123/123-2/4566");

    // Control 0: consecutive numbers from the counter, titles renamed, the counter at the second.
    EXPECT_TRUE(imprimeDusmera());
    // Both invoices share company 1's counter, so the state of 700 already ends in 4568, the
    // number given to the second one.
    EXPECT_EQ(estado(700), "I/4567/4567-2/4568");
    EXPECT_EQ(estado(701), "I/4568/4568-1/4568");
    // The number is printed with six digits, padded with zeros. It is looked up on row 7 for the
    // first invoice and on row 68 for the second, whose page is 2.
    EXPECT_EQ(pagina(1, 7, 148), "004567");
    EXPECT_EQ(pagina(2, 68, 107), "004568");
    EXPECT_FALSE(session().inTransaction());
    // A lock left on the counter table would keep the next workstation waiting for its number.
    EXPECT_TRUE(tabelaLivre());

    // Printed again: their stored numbers, nothing written.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 5000"));
    sink.jobs.clear();
    EXPECT_TRUE(imprimeDusmera());
    EXPECT_EQ(pagina(1, 7, 148), "004567");
    EXPECT_EQ(estado(701), "I/4568/4568-1/5000");

    // Control on: the stored numbers, and a first print still sets the counter to it.
    exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = 1"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G', nota_saida = 321 WHERE sequencial_nota_saida = 700"));
    seleciona({700});
    sink.jobs.clear();
    EXPECT_TRUE(imprimeDusmera());
    EXPECT_EQ(pagina(1, 7, 148), "000321");
    // The counter goes down from 5000 to 321, so it takes the printed number even when that is
    // lower than its own.
    EXPECT_EQ(estado(700), "I/321/321-2/321");

    // Without a counter row under control 0: refused, nothing written.
    exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = 0"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 700"));
    exec(QStringLiteral("DELETE FROM korva_mat.nota_saida_sequencia"));
    // The script is set up here and not through imprimeDusmera, because an exception would leave
    // that helper before it reaches verify. No modal is expected: the refusal comes after the
    // set-up is confirmed and before a preview opens.
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    QObject dono;
    rd = std::make_unique<TRDprint>();
    try {
        TabelaExportacoes::Procura<RotinaDonoImpressora>(kDusmera)(&dono, rd.get());
        // Reached when the routine returns normally. An exception of a type other than
        // korva::Exception is not caught below and fails the test as well.
        ADD_FAILURE() << "printed without a counter";
    } catch (const korva::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A empresa 1 não tem sequência de notas fiscais")));
    }
    dialogs.verify();
    // Nothing follows the last slash because the counter row is gone. State, number and title are
    // the same as before the attempt.
    EXPECT_EQ(estado(700), "G/321/321-2/");
    EXPECT_FALSE(session().inTransaction());
}

class DusmeraAvulsaConcorrenciaTest : public DusmeraAvulsaTest {};

TEST_F(DusmeraAvulsaConcorrenciaTest, AnotherWorkstationsNumberIsWaitedForAndNotTakenAgain)
{
    nota(700, 1);
    // The other workstation has read 4567 under the lock and stores it 400 ms later.
    auto conexao = database().connect2();
    EstacaoQueGrava outra(conexao.get(), 1, 4567, std::chrono::milliseconds(400));
    // Printing may start once the lock is known to be held. Without this the print could read 4566
    // first and take 4567 itself.
    ASSERT_TRUE(outra.travou());
    seleciona({700});
    EXPECT_TRUE(imprimeDusmera());
    outra.espera();
    EXPECT_GE(std::chrono::steady_clock::now() - outra.inicio, std::chrono::milliseconds(400));
    // 4568 follows the 4567 stored by the other station, which shows that the counter was read
    // after the wait and not before it.
    EXPECT_EQ(estado(700), "I/4568/4568-2/4568");
    EXPECT_FALSE(session().inTransaction());
    EXPECT_TRUE(tabelaLivre());
}

} // namespace
