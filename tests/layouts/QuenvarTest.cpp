/*
 * Runs three invoice forms of the Quenvar plants against a test database and a recording print
 * sink, then checks both the page and the rows left behind. A test creates invoices with nota,
 * scripts the set-up dialog answers, selects keys with seleciona and calls imprime with an export
 * name. The answers must be in place before imprime runs, and a fixture for another company must
 * set empresa before the base SetUp. Afterwards the sink gives the page, while estado, titulos and
 * sequencia give the stored result. The loops over numbering, line limit and edge cases share one
 * database, so they restore state or take fresh keys.
 */
#include "TravaNumeracao.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/Excecao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/CadastroNota.h"
#include "layouts/RespostaSetup.h"
#include "print/PreviewWindow.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "print/Transcript.h"
#include "support/Faturamento.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QPushButton>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <thread>
#include <tuple>

using namespace korva;
using namespace korva::test;
using print::RecordingSink;

namespace {

// Export names handed to imprime and the confere helpers; the name picks the form, while the
// company of an invoice comes from its own row.
const QString kCaxeru = QStringLiteral("ex_impressao_nota_saida_quenvar_caxeru");
const QString kSuvedo = QStringLiteral("ex_impressao_nota_saida_quenvar_suvedo");
const QString kQuenvar = QStringLiteral("ex_impressao_nota_saida_quenvar");

// Tries the numbering lock from another connection without waiting.
using korva::test::TravaLivre;

// Companies 4 (Caxeru), 5 (Suvedo) and 7 (other Quenvar plants), each with
// its sequence row at 699; one load list 100 whose invoices the tests make:
// a customer in SP, products 101 to 118 of one ICMS group at 10,00 a kilo,
// each with a reference price of 12,00 in table 5, the first nine of them in
// a fiscal classification of their own.
class QuenvarBase : public LayoutSequenciaTest {
protected:
    QuenvarBase() : LayoutSequenciaTest(4) {}

    // All three companies are registered whatever empresa is, so a test can mix plants by passing
    // emp to nota. The products and the load list are created for empresa alone, which must
    // therefore hold its final value on entry.
    void SetUp() override
    {
        LayoutSequenciaTest::SetUp();
        faturistaEMotorista();
        for (const auto& [codigo, razao] : std::vector<std::pair<int, const char*>>{
                 {4, "QUENVAR CAXERU LTDA"}, {5, "QUENVAR SUVEDO LTDA"}, {7, "QUENVAR ALIMENTOS LTDA"}})
            empresaNumerada(codigo, razao, {{"sif", "1234"}});
        CadastraProdutosELista(session(), empresa, romaneio, 9, 18);
        criaLista(empresa, romaneio);
    }

    // Invoice chave of company emp: number numero, order chave - 300, the
    // given number of items (products 101 on, 2 pieces of 25 kg each) and
    // titles ("<order>-k", 100,00 each due a month apart).
    void nota(double chave, int numero, int itens, int titulos, int emp = 0, const QVariant& valor = 500)
    {
        // For example, nota(500, 7, 13, 6) makes invoice 500 with number 7, order 200, items on
        // products 101 to 113 and titles 200-1 to 200-6. Numbering later renames those titles
        // after the new invoice number.
        NotaLayout n;
        n.chave = chave;
        n.numero = numero;
        n.itens = itens;
        n.titulos = titulos;
        // Zero stands for the fixture's own company, so 0 can be passed to reach the valor
        // argument behind it.
        n.empresa = emp ? emp : empresa;
        n.romaneio = romaneio;
        n.valor = valor;
        n.marca = QStringLiteral("QV");
        CadastraNotaLayout(session(), n);
    }
};

// ---- Golden pages ----

class CaxeruGoldenTest : public QuenvarBase {};

// Thirteen items go past the nine products with a classification of their own, so the page has to
// cope with both kinds. The invoice starts as number 7 and ends as 700, the value after the
// sequence row's 699.
TEST_F(CaxeruGoldenTest, SixTitlesNineNcmCodesThirteenReferencePricesAndTheStub)
{
    nota(500, 7, 13, 6);
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true));
    seleciona({500}, 500);
    imprime(kCaxeru);
    dialogs.verify();
    // Fatal on purpose: the transcript compared below means nothing unless exactly one job was
    // recorded.
    ASSERT_EQ(sink.jobs.size(), 1);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("quenvar_caxeru.txt"),
                   sink.transcript().toUtf8());
    EXPECT_EQ(estado(500), "I/NFF/U/700");
    // The titles were created as 200-1 to 200-6 from the order; numbering replaces the prefix and
    // keeps the suffix.
    EXPECT_EQ(titulos(500), "700-1,700-2,700-3,700-4,700-5,700-6");
    EXPECT_EQ(sequencia(), "700");
    // Numbering has to end its own transaction, whether or not the page comparison above
    // succeeded.
    EXPECT_FALSE(session().inTransaction());
}

class SuvedoGoldenTest : public QuenvarBase {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which creates the products and the load list for
        // whatever company empresa holds at that moment.
        empresa = 5;
        QuenvarBase::SetUp();
    }
};

TEST_F(SuvedoGoldenTest, FourOfFiveTitlesAndADiscountTotalBelowTheProducts)
{
    nota(500, 7, 3, 5);
    // The discount is tied to the invoice by sequencial_nota_saida, so 500 here has to match the
    // key given to nota.
    linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", 1}, {"sequencial_nota_saida", 500},
                                            {"tipo", "PR"}, {"percentual", 2.5}, {"valor", 37.5}});
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true));
    seleciona({500}, 500);
    imprime(kSuvedo);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("quenvar_suvedo.txt"),
                   sink.transcript().toUtf8());
    const auto t = pagina();
    // Positions are row, then column. 250,00 is 25 kg at 10,00 a kilo, and the 37,50 below is the
    // discount row inserted above. These two checks name the failing field directly, where the
    // golden file only shows a differing page.
    EXPECT_EQ(t.at({21, 118}), "    250,00");
    EXPECT_EQ(t.at({24, 122}), "     37,50");
    EXPECT_EQ(estado(500), "I/NFF/U/700");
}

class QuenvarGoldenTest : public QuenvarBase {
protected:
    void SetUp() override
    {
        empresa = 7;
        QuenvarBase::SetUp();
    }
};

TEST_F(QuenvarGoldenTest, AmountInWordsMovesTheTitlesDown)
{
    // Words of 80 or less, of more than 80, of more than 160 characters.
    nota(500, 7, 2, 6, 0, 500);
    // The emp argument stays 0, the fixture's company; only the value changes, to lengthen the
    // amount in words.
    nota(501, 8, 2, 2, 0, 1234567.89);
    nota(502, 9, 2, 2, 0, 987654321987.65);
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true)).expectModal(respostaSetup(true)).expectModal(respostaSetup(true));
    seleciona({500, 501, 502}, 500);
    imprime(kQuenvar);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 3);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("quenvar.txt"),
                   sink.transcript().toUtf8());
    // Each further line of words pushes the first title down by one row: 25, 26, then 27.
    struct Caso {
        int job, primeiraLinha;
    } casos[] = {{0, 25}, {1, 26}, {2, 27}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.job);
        const auto t = pagina(c.job);
        EXPECT_EQ(t.count({c.primeiraLinha, 101}), 1u);
        // Text in the expected row and none in the row above together pin the exact start of the
        // titles; the first check alone would also pass if they began too early.
        EXPECT_EQ(t.count({c.primeiraLinha - 1, 101}), 0u);
    }
    // Five of six titles, one a row.
    EXPECT_EQ(pagina(0).count({29, 101}), 1u);
    // Titles of the first invoice fill rows 25 to 29, so a sixth would land on row 30.
    EXPECT_EQ(pagina(0).count({30, 101}), 0u);
    // The list keeps the words of the last invoice printed, 502, whose value begins with 987
    // thousand million; the first twenty characters end right after OITENTA.
    EXPECT_EQ(lista->extenso.left(20), "NOVECENTOS E OITENTA");
    EXPECT_EQ(estado(502), "I/NFF/U/702");
}

// ---- The line limit, on the three forms ----

class LimiteLinhasTest : public QuenvarBase {};

// Each form is tried on both sides of the limit. 18 items plus 2 slices of a 200-character note
// make 20 lines and pass; 18 plus 3 slices, or plus a three-line body, make 21 and stop the run.
TEST_F(LimiteLinhasTest, TwentyLinesPrintTwentyOneStopTheRunAfterTheEarlierInvoice)
{
    const QString duzentos = QString(200, u'x');
    const QString trezentos = QString(300, u'y');
    struct Caso {
        const char* caso;
        // A reference is enough because the three names are namespace constants that outlive the
        // table.
        const QString& exportacao;
        int empresa;
        int itens;
        QString observacaoRegra, corpo;
        bool imprime;
    } casos[] = {
        {"Caxeru, 18 items and 2 slices", kCaxeru, 4, 18, duzentos, {}, true},
        {"Caxeru, 18 items and 3 slices", kCaxeru, 4, 18, trezentos, {}, false},
        {"Caxeru, 18 products and a three-line body", kCaxeru, 4, 18, {}, "UM\r\nDOIS\r\nTRES", false},
        {"Suvedo, 18 items and 2 slices", kSuvedo, 5, 18, duzentos, {}, true},
        {"Suvedo, 18 items and 3 slices", kSuvedo, 5, 18, trezentos, {}, false},
        {"Suvedo, 18 products and a three-line body", kSuvedo, 5, 18, {}, "UM\r\nDOIS\r\nTRES", false},
        {"Quenvar, 18 items and 2 slices", kQuenvar, 7, 18, duzentos, {}, true},
        {"Quenvar, 18 items and 3 slices", kQuenvar, 7, 18, trezentos, {}, false},
        {"Quenvar, 18 products and a three-line body", kQuenvar, 7, 18, {}, "UM\r\nDOIS\r\nTRES", false},
    };
    double chave = 500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Every case takes two new keys, 500 and 501, then 502 and 503, so invoices already marked
        // by an earlier case cannot influence the next one.
        const double anterior = chave++, longa = chave++;
        nota(anterior, int(anterior), 1, 1, c.empresa);
        nota(longa, int(longa), c.itens, 2, c.empresa);
        textos(c.observacaoRegra, c.corpo, longa);
        // Quenvar on its own company prints here; the silent cancel is the limit's.
        confereLimite(c.exportacao, anterior, longa, !c.imprime, ui::MsgType::Information, c.empresa, anterior);
        // Two jobs are expected in either outcome; whether the long invoice was stopped is told to
        // confereLimite through !c.imprime.
        EXPECT_EQ(sink.jobs.size(), 2);
    }
}

// ---- Numbering, preview and reprint ----

class NumeracaoTest : public QuenvarBase {
protected:
    // Keys 500 to 502 give orders 200 to 202, so a title still called 200-1 shows that its invoice
    // was not renumbered.
    void SetUp() override
    {
        QuenvarBase::SetUp();
        nota(500, 7, 1, 2);
        nota(501, 8, 1, 2);
        nota(502, 9, 1, 2);
        anotaFatura();
    }
};

TEST_F(NumeracaoTest, SequenceFormNumbersPreviewAndReprint)
{
    // estados and fatura hold one entry per invoice in key order. The cases differ in proximo:
    // numbering from the database leaves the last number used, 702, while form numbering from 500
    // leaves the next free one, 503.
    struct Caso {
        const char* caso;
        std::function<void()> prepara;
        bool preview;
        QStringList estados;
        QString sequencia;
        QStringList fatura;
        double proximo; // numero_nota_inicial after the run
    } casos[] = {
        {"database numbering from 700", [] {}, false, {"I/NFF/U/700", "I/NFF/U/701", "I/NFF/U/702"}, "702",
         {"700-1,700-2", "701-1,701-2", "702-1,702-2"}, 702},
        {"form numbering from 500",
         [this] {
             lista->controla_formulario = 1;
             lista->numero_nota_inicial = 500;
         },
         false, {"I/NFF/U/500", "I/NFF/U/501", "I/NFF/U/502"}, "502", {"500-1,500-2", "501-1,501-2", "502-1,502-2"}, 503},
        {"preview: one number, nothing kept", [] {}, true, {"G/NF/2/7", "G/NF/2/8", "G/NF/2/9"}, "699",
         {"700-1,700-2", "700-1,700-2", "700-1,700-2"}, 700},
        {"a reprint between two new invoices",
         [this] {
             exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 501"));
         },
         false, {"I/NFF/U/700", "I/NF/2/8", "I/NFF/U/701"}, "701", {"700-1,700-2", "201-1,201-2", "701-1,701-2"},
         701},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        confereNumeracao(kCaxeru, 500, c.preview, c.estados, c.sequencia, c.fatura, c.proximo);
        // A preview records no print job, while a real run records one for each of the three
        // invoices.
        EXPECT_EQ(sink.jobs.size(), c.preview ? 0 : 3);
        if (c.preview) {
            // The previewed pages showed 700-1 and 700-2 for all three invoices, since no number
            // was kept between them; the stored titles must still carry the order numbers.
            EXPECT_EQ((QStringList{titulos(500), titulos(501), titulos(502)}),
                      (QStringList{"200-1,200-2", "201-1,201-2", "202-1,202-2"}));
        }
        EXPECT_FALSE(session().inTransaction());
        // Back to three new invoices, numbered by the sequence from 700.
        reiniciaNumeracao(10, 300);
    }

    // A company without a sequence row: the message, nothing marked.
    confereSemSequencia(kCaxeru);
}

// A refused set-up sends nothing: that invoice is neither numbered nor
// marked, and the next one takes the number.
class SetupRecusadoTest : public QuenvarBase {};

TEST_F(SetupRecusadoTest, ARefusedSetupSkipsItsInvoice)
{
    nota(500, 7, 1, 2);
    nota(501, 8, 1, 2);
    ScriptedDialogs dialogs;
    // The answers are consumed in order, so the refusal meets invoice 500 and the acceptance meets
    // 501.
    dialogs.expectModal([](QWidget*) { return int(QDialog::Rejected); }).expectModal(respostaSetup(true));
    seleciona({500, 501}, 500);
    imprime(kCaxeru);
    dialogs.verify();
    EXPECT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(estado(500), "G/NF/2/7");
    EXPECT_EQ(titulos(500), "200-1,200-2");
    EXPECT_EQ(estado(501), "I/NFF/U/700");
    // The sequence moved by one, from 699 to 700, although two invoices were selected: the refusal
    // cost no number.
    EXPECT_EQ(sequencia(), "700");
}

// ---- Two workstations ----

class ConcorrenciaTest : public QuenvarBase {};

TEST_F(ConcorrenciaTest, TwoConnectionsNeverPrintOneNumberAndTheLockHoldsThroughTheFaturaBlock)
{
    nota(500, 7, 1, 2);
    nota(501, 8, 1, 2);
    // Two extra connections, because the probe runs on the printing thread while the other station
    // may be blocked on its own; one libpq connection must not be used by two threads at once.
    auto sonda = database().connect2();
    auto outra = database().connect2();
    std::vector<bool> livreNaFatura;
    QString numeroOutra;
    std::thread estacao;
    // Runs inside imprime each time the Q_Fatura dataset opens, which is the moment at which the
    // lock has to be still held. It captures locals by reference, so they must outlive the print
    // run.
    lista->Q_Fatura->afterOpen = [&](db::Dataset&) {
        livreNaFatura.push_back(TravaLivre(sonda.get()));
        // Starts the station only at the first opening. Assigning to a std::thread that is still
        // joinable would terminate the program.
        if (estacao.joinable())
            return;
        // The other workstation numbers one invoice of the company meanwhile: it waits for the lock.
        estacao = std::thread([&] { numeroOutra = NumeraOutraNota(outra.get(), empresa); });
    };
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true)).expectModal(respostaSetup(true));
    seleciona({500, 501}, 500);
    // An exception is turned into a test failure here so that control still reaches the join;
    // destroying a joinable thread would terminate the program.
    EXPECT_NO_THROW(imprime(kCaxeru));
    // After the join numeroOutra is complete and may be read without a race.
    if (estacao.joinable())
        estacao.join();
    dialogs.verify();
    // One false per invoice: the lock was taken at both openings, and there were exactly two of
    // them.
    EXPECT_EQ(livreNaFatura, (std::vector<bool>{false, false}));
    // Section 3 is the number, so "I/NFF/U/700" gives "700".
    const QStringList numeros = {estado(500).section(u'/', 3), estado(501).section(u'/', 3), numeroOutra};
    // The set drops duplicates, so size 3 means three different numbers. Which station gets which
    // is left open, as it depends on who obtains the lock first.
    EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), 3) << numeros.join(u' ').toStdString();
    // Three numbers from 699 end at 702, so no increment was lost and none skipped.
    EXPECT_EQ(sequencia(), "702");
}

// ---- Hand-over by the list's current invoice ----

class RepasseTest : public QuenvarBase {};

// The export asked for is kQuenvar in each case; the company of the list's current invoice decides
// the form. The printed length tells them apart, 96 lines for the plant forms and 86 for its own,
// and a hand-over also ends the original run as cancelled.
TEST_F(RepasseTest, CompaniesFourAndFiveGoToTheirPlantsOthersPrintHere)
{
    nota(500, 7, 1, 1, 4);
    nota(501, 8, 1, 1, 5);
    nota(502, 9, 1, 1, 7);
    struct Caso {
        const char* caso;
        double atual;
        bool listaAberta;
        int linhas; // of the form printed
        bool cancelado;
    } casos[] = {
        {"company 4: Caxeru", 500, true, 96, true},
        {"company 5: Suvedo", 501, true, 96, true},
        {"company 7: its own form", 502, true, 86, false},
        {"no current invoice: its own form", 0, false, 86, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        confereRepasse(kQuenvar, c.atual, c.listaAberta, c.linhas, c.cancelado);
    }
}


// ---- Edge cases on the page ----

class RamosTest : public QuenvarBase {};

TEST_F(RamosTest, SuframaPersonKindsStateParameterStatementAndBillingUnit)
{
    nota(500, 7, 2, 1, 4);
    nota(501, 8, 2, 1, 7);
    // The text is copied into the returned function, because that function runs in the loop below,
    // long after the parameter s is gone.
    const auto sql = [this](const QString& s) { return [this, s] { exec(s); }; };
    const auto validade = [&](const char* data) {
        return sql(QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '%1'").arg(QLatin1String(data)));
    };
    const QString semSif = QStringLiteral("UPDATE korva_fis.empresa SET sif = NULL");
    const QString comSif = QStringLiteral("UPDATE korva_fis.empresa SET sif = '1234'");
    const auto juntos = [&](std::initializer_list<QString> l) {
        // The list is copied because the array behind an initializer_list does not survive the
        // call, while the returned function runs later.
        const QStringList todos(l);
        return [this, todos] {
            for (const QString& t : todos)
                exec(t);
        };
    };
    // The starting state of the customer, put back by the SUFRAMA cases. The cases place the issue
    // date on 2026-03-11: the 10th has expired, the 11th itself still counts as valid.
    const QString vencida = QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '2026-03-10'");
    struct Caso {
        const char* caso;
        double nota;
        // desfaz must undo all that aplica changed, since later cases read the same customer,
        // company and items.
        std::function<void()> aplica, desfaz;
        std::vector<std::tuple<int, int, QString>> esperado; // an empty text: nothing there
    };
    const QString sufLinha = QStringLiteral("CADASTRO SUFRAMA Nº SF998877");
    // The texts at the foot move up when one is missing. With sif set, the producer statement
    // takes rows 55 and 56 and the SUFRAMA line follows on 57; with sif null the SUFRAMA line
    // itself starts on 55. Changing a case therefore means checking the rows of everything below
    // it.
    const std::vector<Caso> casos = {
        {"SUFRAMA expired the day before", 500, [] {}, [] {},
         {{22, 134, "12,0"}, {57, 5, "Produto   Valor Pauta"}, {55, 54, "   5101"}, {56, 5, "Pauta Fiscal:"}, {58, 5, "    101"},
          {58, 14, "       12,00"}, {59, 5, "    102"}, {55, 5, "MERCADORIA PRODUZIDA POR QUENVAR CAXERU LTDA SIF"},
          {56, 5, "Pauta Fiscal:"}}},
        {"SUFRAMA valid", 500, juntos({semSif, QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '2026-03-12'")}),
         juntos({comSif, vencida}), {{22, 134, ""}, {55, 5, sufLinha}, {55, 54, ""}, {56, 5, ""}}},
        {"SUFRAMA valid on the issue date", 500, juntos({semSif, QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '2026-03-11'")}),
         juntos({comSif, vencida}), {{22, 134, ""}, {55, 5, sufLinha}}},
        {"the producer statement with the SUFRAMA line", 500, validade("2026-03-11"), sql(vencida),
         {{55, 5, "MERCADORIA PRODUZIDA POR QUENVAR CAXERU LTDA SIF"}, {56, 5, " 1234"}, {57, 5, sufLinha}}},
        {"a foreign customer", 500, sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'E'")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'J'")),
         {{11, 92, "00.000.000/0000-00"}, {15, 92, "ISENTO"}}},
        {"a company", 500, [] {}, [] {}, {{11, 92, "12.345.678/0001-95"}, {15, 92, "123456789012"}}},
        {"a person", 500, sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678901'")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'J', cgc = '12345678000195'")),
         {{11, 92, "123.456.789-01"}, {15, 92, "123456789012"}}},
        {"a customer abroad: no summary, no reference prices", 500,
         sql(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'EX'")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'SP'")),
         {{55, 54, ""}, {56, 5, " 1234"}, {57, 5, ""}, {58, 5, ""}}},
        {"a base percentage: no summary", 500,
         [this] {
             exec(QStringLiteral("UPDATE korva_ven.parametros SET percentual_base = 10"));
         },
         sql(QStringLiteral("UPDATE korva_ven.parametros SET percentual_base = 0")),
         {{55, 54, ""}, {56, 5, "Pauta Fiscal:"}}},
        {"a billing unit: the quantity in the weight column", 500,
         sql(QStringLiteral("UPDATE korva_mat.item_saida_produto SET codigo_unidade_medida = 'CX'")),
         sql(QStringLiteral("UPDATE korva_mat.item_saida_produto SET codigo_unidade_medida = NULL")),
         {{22, 68, "    002"}, {22, 91, "    002"}}},
        {"a billing unit on the Quenvar form", 501,
         sql(QStringLiteral("UPDATE korva_mat.item_saida_produto SET codigo_unidade_medida = 'CX'")),
         sql(QStringLiteral("UPDATE korva_mat.item_saida_produto SET codigo_unidade_medida = NULL")),
         {{33, 60, "    002"}, {33, 97, "    002"}, {33, 69, "A"}}},
        {"the weight without a billing unit", 501, [] {}, [] {}, {{33, 60, "    002"}, {33, 97, "  25,00"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        c.aplica();
        // Drops the previous case's page, so the count of one and pagina() refer to this run.
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        dialogs.expectModal(respostaSetup(true));
        seleciona({c.nota}, c.nota);
        // Invoice 500 belongs to company 4 and 501 to company 7, so each is printed on the form of
        // its own company.
        imprime(c.nota == 500 ? kCaxeru : kQuenvar);
        dialogs.verify();
        ASSERT_EQ(sink.jobs.size(), 1);
        ConfereTextos(pagina(), c.esperado);
        c.desfaz();
        // Printing left the invoice in situation I, and the next case would then be a reprint; G
        // makes both invoices new again.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G'"));
    }
}

} // namespace
