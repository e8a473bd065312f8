/*
 * Prints invoices through two export layouts and checks what reached the recording sink and what
 * was written back to the database. The base fixture seeds companies, parameters, products and a
 * numbering row; a test then adds invoices with nota, selects them with seleciona and prints with
 * imprimeMembro, which scripts the dialog answers beforehand. Results are read from sink.jobs, by
 * golden transcript or by row and column, and from estado and sequencia. Looped tests clear
 * sink.jobs before each print, because pagina reads the first job. The last two suites work as a
 * pair, two processes numbering invoices of one company.
 */
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/CadastroNota.h"
#include "layouts/DuasCorridas.h"
#include "layouts/RespostaSetup.h"
#include "support/ConfiguracaoTeste.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QScopeGuard>
#include <QStringList>
#include <memory>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

// These names are passed to the print call as they stand. Case tables hold pointers to the two
// constants, so a test can also tell the layouts apart by address.
const QString kNorte = QStringLiteral("ex_impressao_nota_saida_lumovasknorte");
const QString kLerno = QStringLiteral("ex_impressao_nota_saida_lernodunvalquisa");

// Companies 1 to 3 (meatpacking plants), the parameters of company 1
// (freight printed, base percentage 0), its sequence row at 41, load list 100
// with fifteen products of one ICMS group (rate 12), the list on it, the
// plants' tax numbers as installation settings.
class MembroLumoVaskBase : public LayoutNotaSaidaTest {
protected:
    // The base SetUp runs first, and the rows added here build on it. The sequence row holds the
    // last number used, so 41 makes 42 the first number a test draws.
    void SetUp() override
    {
        LayoutNotaSaidaTest::SetUp();
        configuracao = std::make_unique<ConfiguracaoTeste>(
            "[lumovask]\ncnpj_planta_1=11222333000181\ncnpj_planta_2=44555666000181\n");
        // A fatal failure in SetUp keeps the test body from running, so no test prints with an
        // unusable configuration.
        ASSERT_TRUE(configuracao->valida());
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(1)"));
        // Existing rows go first, which leaves the inserted row as the whole configuration: audit
        // log on, form control off.
        exec(QStringLiteral("DELETE FROM korva.config_korva"));
        exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria, controla_formulario) VALUES (1, 0)"));
        for (int e = 1; e <= 3; ++e)
            linha("korva_fis.empresa", {{"codigo_empresa", e}, {"razao_social", "LUMO VASK"}, {"ramo_atividade", "FRIG"}});
        linha("korva_ven.parametros", {{"codigo_empresa", 1},
                                       {"utiliza_selo_fiscal", 0},
                                       {"imprime_frete_nota", 1},
                                       {"percentual_base", 0}});
        linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 1}, {"sequencia_nota", 41}});
        CadastraProdutosELista(session(), 1, romaneio, 0, 15);
        criaLista(1, romaneio);
    }

    // Invoice chave (number chave - 490, order chave - 300) of company 1.
    void nota(double chave, int itens, int titulos, double frete = 0, const Campos& mais = {})
    {
        // With chave 500 the invoice gets number 10, which estado shows as G/2/10 until printing
        // replaces it. Fields in mais let a test set further columns, such as the freight rate or
        // the body text.
        NotaLayout n;
        n.chave = chave;
        n.numero = int(chave) - 490;
        n.itens = itens;
        n.titulos = titulos;
        n.empresa = 1;
        n.romaneio = romaneio;
        n.frete = frete;
        n.maisCampos = mais;
        CadastraNotaLayout(session(), n);
    }

    // The ICMS rule's observation, longer than a wrapped line.
    void regra()
    {
        exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = 'ICMS CONFORME DECRETO 45.490/00 "
                            "ART. 52, BASE DE CALCULO REDUZIDA NAS SAIDAS INTERNAS DE CARNE BOVINA'"));
    }

    // Replaces the selection held in slot 0 by the given invoice keys. It is emptied first because
    // looped tests select again in the same process, and keys of an earlier case must not be
    // printed with the new ones.
    void seleciona(std::initializer_list<double> notas)
    {
        LimpaClausulaIn(0);
        for (double n : notas)
            InsereClausulaIn(0, n);
    }

    // Joins situation, series and number, so one comparison covers the whole write-back: G/2/10
    // before printing becomes I/1/42 after it when 42 is drawn.
    QString estado(double chave)
    {
        return scalar(QStringLiteral("SELECT concat(situacao, '/', serie, '/', nota_saida) FROM korva_mat.nota_saida "
                                     "WHERE sequencial_nota_saida = %1")
                          .arg(chave));
    }
    // Reads company 1's row whatever company a test prints for. The value is the last number used,
    // not the next one.
    QString sequencia() { return scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1"); }

    // Prints the selection through a member, answering its confirmation.
    void imprimeMembro(const QString& nome, bool confirma = true)
    {
        // Answers are queued before imprime, since the dialogs come up during that call. The two
        // layouts ask differently: kNorte through a modal answered by respostaSetup, the other
        // through the print set-up. If imprime throws, verify is not reached and the exception
        // goes on to the test.
        ScriptedDialogs dialogs;
        if (nome == kNorte)
            dialogs.expectModal(respostaSetup(confirma));
        else
            dialogs.expectPrintSetup(confirma);
        imprime(nome);
        dialogs.verify();
    }

    // Maps (row, column) to text for a page of the first job, with pages counted from 1. There
    // must be a job, so tests assert the job count before calling this.
    std::map<std::pair<int, int>, QString> pagina(int p = 1) const { return TextosDaPagina(sink.jobs.first().job, p); }

    const double romaneio = 100;
    // Created in SetUp and held by the fixture, so the settings object outlives the test body that
    // prints with it.
    std::unique_ptr<ConfiguracaoTeste> configuracao;
};

// Adds nothing to the base; the empty classes derived from it give the tests suite names of their
// own over the same seeded data.
class LumoVaskNorteTest : public MembroLumoVaskBase {};

// Company 1, an order billed by a collection kind 'CO' in three instalments:
// the due dates on row 55 above the slaughter statement.
TEST_F(LumoVaskNorteTest, PrintsTheInvoiceWithItsDueDatesAndWritesBack)
{
    exec(QStringLiteral("UPDATE korva_fin.especie_cobranca SET tipo = 'CO' WHERE id_especie_cobranca = 30"));
    regra();
    nota(500, 3, 3, 12.5,
         {{"observacoes_corpo", "ENTREGAR NA DOCA 3 ANTES DAS 6 HORAS."}, {"observacoes", "CONFERIR O LACRE"}});
    seleciona({500});
    imprimeMembro(kNorte);
    ASSERT_EQ(sink.jobs.size(), 1);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("lumovasknorte.txt"),
                   sink.transcript().toUtf8());
    // The sequence stood at 41, so the invoice takes 42. The same number must appear in the
    // sequence row and as the prefix of its three receivable titles, 42-1 to 42-3.
    EXPECT_EQ(estado(500), "I/1/42");
    EXPECT_EQ(sequencia(), "42");
    EXPECT_EQ(scalar("SELECT string_agg(numero_titulo, ' ' ORDER BY numero_titulo) FROM korva_fin.titulo_receber"),
              "42-1 42-2 42-3");
    // An open transaction here would mean that the numbering and the write-back had not been
    // finished by the print itself.
    EXPECT_FALSE(session().inTransaction());
}

class LumoVaskNorteVencimentosTest : public MembroLumoVaskBase {};

// Prints one invoice four times, changing the order's company and the collection kind in between.
// The plant settings exist for companies 1 and 2; company 3 has none and gets no statement, and
// its due dates move from row 55 to 57.
TEST_F(LumoVaskNorteVencimentosTest, DueDatesAndStatementByCompanyAndCollectionKind)
{
    nota(500, 1, 3);
    struct Caso {
        const char* caso;
        const char* empresa;
        const char* tipo;
        // Each entry is row, column and text. A null QString stands for a position where nothing
        // is printed.
        std::vector<std::tuple<int, int, QString>> esperado;
    };
    // Two blanks follow every date, the last one included, and they belong to the expected text.
    const QString vencimentos = QStringLiteral("Venc. 11/04/2026  11/05/2026  11/06/2026  ");
    const Caso casos[] = {
        {"company 1, 'CO': dates on 55, the statement on 56 and 57", "1", "CO",
         {{55, 1, vencimentos},
          {56, 1, QStringLiteral("GADO ABATIDO NO FRIGORIFICO LUMO VASK LTDA ")},
          {57, 1, QStringLiteral("MIRQUELHO/SP - CNPJ 11.222.333/0001-81")}}},
        {"company 2: the second plant", "2", "CO",
         {{55, 1, vencimentos},
          {56, 1, QStringLiteral("GADO ABATIDO NO FRIGORIFICO SORVEN PILO LTDA ")},
          {57, 1, QStringLiteral("TULIMBESA/SP - CNPJ 44.555.666/0001-81")}}},
        {"company 3: no statement, the dates on 57", "3", "CO", {{55, 1, QString()}, {56, 1, QString()}, {57, 1, vencimentos}}},
        {"an order not 'CO': no dates", "1", "CA", {{55, 1, QString()}, {57, 1, QStringLiteral("MIRQUELHO/SP - CNPJ 11.222.333/0001-81")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QStringLiteral("UPDATE korva_ven.pedido SET codigo_empresa = %1").arg(QLatin1String(c.empresa)));
        // Printing fails for a company without a sequence row, so companies 2 and 3 get one at 41.
        // The conflict clause leaves a row that is already there, such as company 1's, as it is.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (%1, 41) "
                            "ON CONFLICT DO NOTHING")
                 .arg(QLatin1String(c.empresa)));
        exec(QStringLiteral("UPDATE korva_fin.especie_cobranca SET tipo = '%1'").arg(QLatin1String(c.tipo)));
        sink.jobs.clear();
        seleciona({500});
        imprimeMembro(kNorte);
        ASSERT_EQ(sink.jobs.size(), 1);
        ConfereTextos(pagina(), c.esperado);
    }
}

// Refused, the set-up leaves the run before any reading: nothing is sent,
// numbered or written, and Q_Imprime_Nota is not opened.
class LumoVaskNorteSetupTest : public MembroLumoVaskBase {};

// The refusal comes out of the print as an exception. The invoice must still have its number 10
// (500 - 490) and series 2, the sequence must still be at 41, and no order may carry a print date.
TEST_F(LumoVaskNorteSetupTest, ARefusedSetupReadsWritesAndSendsNothing)
{
    nota(500, 2, 2);
    seleciona({500});
    EXPECT_ANY_THROW(imprimeMembro(kNorte, false));
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_FALSE(lista->Q_Imprime_Nota->active());
    EXPECT_EQ(estado(500), "G/2/10");
    EXPECT_EQ(sequencia(), "41");
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_ven.pedido WHERE data_impressao_nota IS NOT NULL"), "0");
}

class LernoDunValquisaTest : public MembroLumoVaskBase {};

// Base percentage 0, freight printed apart: F 100 at the invoice's freight
// rate 12, each summary line less its share.
TEST_F(LernoDunValquisaTest, PrintsTheSummaryLessTheFreightAndWritesBack)
{
    regra();
    nota(500, 2, 2, 100,
         {{"aliquota_frete", 12}, {"observacoes_corpo", "MERCADORIA ENTREGUE NA PLATAFORMA DO CLIENTE."}});
    seleciona({500});
    imprimeMembro(kLerno);
    ASSERT_EQ(sink.jobs.size(), 1);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("lernodunvalquisa.txt"),
                   sink.transcript().toUtf8());
    // The layout with the other set-up dialog numbers in the same way: 41 goes to 42, and the
    // invoice and the sequence row agree.
    EXPECT_EQ(estado(500), "I/1/42");
    EXPECT_EQ(sequencia(), "42");
    EXPECT_FALSE(session().inTransaction());
}

class LernoDunValquisaBlocoTest : public MembroLumoVaskBase {};

// One invoice with freight 1000 at rate 12 goes through the four parameter pairs. With base
// percentage 20 and freight printed, the base is 1000 * 20 / 100 = 200 and the tax 200 * 12 / 100
// = 24. With 0 and no freight printed, the plain summary shows 500 and its 12 per cent, 60.
TEST_F(LernoDunValquisaBlocoTest, TheRow52BlockByBasePercentageAndFreightParameter)
{
    nota(500, 1, 0, 1000, {{"aliquota_frete", 12}});
    struct Caso {
        const char* caso;
        int percentual, imprimeFrete;
        std::vector<std::tuple<int, int, QString>> esperado;
    };
    const Caso casos[] = {
        {"20 with freight printed: the transport service", 20, 1,
         {{52, 2, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)")},
          {53, 5, QStringLiteral("VALOR DA PRESTACAO R$            1.000,00")},
          {54, 5, QStringLiteral("BASE DE CALCULO    R$              200,00")},
          {55, 5, QStringLiteral("ICMS A SER RETIDO  R$               24,00")}}},
        {"20 without: nothing from 52", 20, 0, {{52, 2, QString()}, {53, 5, QString()}, {53, 2, QString()}}},
        {"0 without: the plain summary", 0, 0,
         {{52, 2, QStringLiteral("Nat Op Base Calc ICMS  Valor do ICMS Aliq")},
          {53, 2, QStringLiteral("   5101")},
          {53, 10, QStringLiteral("      500,00")},
          {53, 25, QStringLiteral("       60,00")},
          {53, 39, QStringLiteral("12,00")},
          {54, 2, QString()}}},
        {"below 0: nothing", -1, 1, {{52, 2, QString()}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QStringLiteral("UPDATE korva_ven.parametros SET percentual_base = %1, imprime_frete_nota = %2")
                 .arg(c.percentual)
                 .arg(c.imprimeFrete));
        // Printing leaves the invoice at 'I', so it is put back to 'G' before each case. Number
        // and series keep what the previous case wrote, and this test does not look at them.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G'"));
        sink.jobs.clear();
        seleciona({500});
        imprimeMembro(kLerno);
        ASSERT_EQ(sink.jobs.size(), 1);
        ConfereTextos(pagina(), c.esperado);
    }
}

// Three rule observations of two wrapped lines each follow a one-line body
// text at column 11, seven rows from the body text's row.
class LernoDunValquisaObservacoesTest : public MembroLumoVaskBase {};

TEST_F(LernoDunValquisaObservacoesTest, ObservationsFollowTheBodyTextWithNoLimit)
{
    const QString corpo = QStringLiteral("TEXTO DO CORPO");
    nota(500, 3, 0, 0, {{"observacoes_corpo", corpo}});
    const QString obs[3] = {QStringLiteral("PRIMEIRA OBSERVACAO DA REGRA DE ICMS, QUE QUEBRA EM DUAS LINHAS NO FORMULARIO"),
                            QStringLiteral("SEGUNDA OBSERVACAO DA REGRA DE ICMS, QUE QUEBRA EM DUAS LINHAS NO FORMULARIO"),
                            QStringLiteral("TERCEIRA OBSERVACAO DA REGRA DE ICMS, QUE QUEBRA EM DUAS LINHAS NO FORMULARIO")};
    // Three products, each of its own ICMS group and rule.
    for (int k = 0; k < 3; ++k) {
        // Groups 71 to 73 get one rule each and products 60 to 62 are moved into them one by one.
        // Separate groups are what brings three different observations onto one invoice.
        linha("korva_ven.item_grupo_icms", {{"id_item_grupo_icms", 90 + k},
                                            {"sequencial_grupo_icms", 71 + k},
                                            {"sequencial_categoria_pedido", 150},
                                            {"destino", "SE"},
                                            {"codigo_situacao_tributaria", "000"},
                                            {"aliquota_icms", 12},
                                            {"observacao", obs[k]}});
        exec(QStringLiteral("UPDATE korva_ven.produto SET sequencial_grupo_icms = %1 WHERE sequencial_produto = %2")
                 .arg(71 + k)
                 .arg(60 + k));
    }
    seleciona({500});
    imprimeMembro(kLerno);
    ASSERT_EQ(sink.jobs.size(), 1);
    const auto p = pagina();
    QStringList coluna11;
    // Reads eight rows, one more than the text should fill. A missing row is kept as a null
    // string, so index r always means row 34 + r: 0 is the body text, 1 to 6 the observations, 7
    // must be empty.
    for (int r = 34; r <= 41; ++r) {
        const auto it = p.find({r, 11});
        coluna11 << (it == p.end() ? QString() : it->second);
    }
    EXPECT_EQ(coluna11.first(), corpo);
    EXPECT_EQ(coluna11.last(), QString()) << "seven rows: the body text and six observation lines";
    for (int r = 1; r <= 6; ++r)
        EXPECT_FALSE(coluna11[r].isEmpty()) << "row " << 34 + r;
    // Joining two lines with a blank must give back the whole observation, which shows that the
    // wrap falls between words and loses nothing. The first and last observations are compared in
    // full, the middle one just for not being empty.
    EXPECT_EQ(coluna11[1] + u' ' + coluna11[2], obs[0]);
    EXPECT_EQ(coluna11[5] + u' ' + coluna11[6], obs[2]);
}

// The body text's row by the item lines, on each member.
class MembrosCorpoTest : public MembroLumoVaskBase {};

// The row does not simply grow with the item count: 9 items give 34, 10 give 33, 11 give 35 and 15
// give 36. The cases therefore sit on both sides of 10, and both layouts must agree.
TEST_F(MembrosCorpoTest, TheBodyTextRowByTheItemLines)
{
    struct Caso {
        const QString* nome;
        int itens, linha;
    };
    const Caso casos[] = {{&kNorte, 9, 34}, {&kNorte, 10, 33}, {&kNorte, 11, 35}, {&kNorte, 15, 36},
                          {&kLerno, 9, 34}, {&kLerno, 10, 33}, {&kLerno, 11, 35}, {&kLerno, 15, 36}};
    // The item count is set when an invoice is created, so each case adds one of its own, with
    // keys 500 to 507.
    double chave = 500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome->toStdString() + " " + std::to_string(c.itens));
        nota(chave, c.itens, 0, 0, {{"observacoes_corpo", "TEXTO DO CORPO"}});
        sink.jobs.clear();
        seleciona({chave});
        imprimeMembro(*c.nome);
        ASSERT_EQ(sink.jobs.size(), 1);
        const auto p = pagina();
        // Item lines end on row 22 + itens, so 9 items reach row 31 and 15 reach row 37.
        EXPECT_EQ(p.count({22 + c.itens, 1}), 1u) << "the last item line";
        const auto it = p.find({c.linha, 11});
        // Fatal on purpose, because the next line reads through the iterator.
        ASSERT_NE(it, p.end());
        EXPECT_EQ(it->second, QStringLiteral("TEXTO DO CORPO"));
        chave += 1;
    }
}

// Neither new member skips six zeros: the drawn number is used and printed
// whole; the list's first number goes on by one.
class MembrosNumeracaoTest : public MembroLumoVaskBase {};

// Prints the same two invoices under four numbering set-ups and compares the database, the printed
// header and footer, and the counter that supplied the numbers.
TEST_F(MembrosNumeracaoTest, NumbersAsDrawnOrGivenAndTheDatabaseAfterEach)
{
    struct Caso {
        const QString* nome;
        int proxima;          // the sequence's next, 0: the list's numbers from 500
        const char* estados;  // of invoices 500 and 501
        const char* impressos;
    };
    const Caso casos[] = {
        {&kNorte, 1000000, "I/1/1000000 I/1/1000001", "1000000 1000001"},
        {&kLerno, 1000000, "I/1/1000000 I/1/1000001", "1000000 1000001"},
        {&kNorte, 42, "I/1/42 I/1/43", "000042 000043"},
        {&kLerno, 0, "I/1/500 I/1/501", "000500 000501"},
    };
    nota(500, 1, 1);
    nota(501, 1, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome->toStdString() + " " + std::to_string(c.proxima));
        // Undoes the previous case: key 500 gets number 10 again and 501 gets 11, both waiting to
        // be printed.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G', nota_saida = sequencial_nota_saida - 490"));
        // The row stores the last number used, hence one less than the wanted next: 1000000 needs
        // 999999. For proxima 0 this writes -1, and the 501 expected afterwards shows that numbers
        // given by the list are recorded in the row too.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = %1").arg(c.proxima - 1));
        // Form control 1 makes the list supply the numbers, starting at numero_nota_inicial; 0
        // draws them from the sequence row.
        lista->controla_formulario = c.proxima == 0 ? 1 : 0;
        lista->numero_nota_inicial = 500;
        sink.jobs.clear();
        seleciona({500, 501});
        imprimeMembro(*c.nome);
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(estado(500) + u' ' + estado(501), QString::fromLatin1(c.estados));
        // The header number is in column 86 on one layout and 88 on the other, while the footer is
        // at row 61, column 86 on both. Numbers are padded to six digits, so 42 prints as 000042
        // and 1000000 keeps its seven.
        const int coluna = c.nome == &kNorte ? 86 : 88;
        // Copies, not const, because operator[] is used on them below. A position with no text
        // yields an empty string and fails the comparison.
        auto primeira = pagina(1), segunda = pagina(2);
        const std::pair<int, int> cabecalho{2, coluna}, rodape{61, 86};
        EXPECT_EQ(primeira[cabecalho] + u' ' + segunda[cabecalho], QString::fromLatin1(c.impressos));
        EXPECT_EQ(primeira[rodape], primeira[cabecalho]);
        if (c.proxima == 0) {
            // Two invoices from 500 use 500 and 501, which leaves 502 as the next start and 501 as
            // the last number recorded.
            EXPECT_EQ(lista->numero_nota_inicial, 502);
            EXPECT_EQ(sequencia(), "501");
        } else {
            // Two numbers are drawn, proxima and proxima + 1, and the row ends on the second: 42
            // leaves 43.
            EXPECT_EQ(sequencia(), QString::number(c.proxima + 1));
        }
        EXPECT_FALSE(session().inTransaction());
    }
}

class MembrosSemSequenciaTest : public MembroLumoVaskBase {};

// Both layouts must stop with the message that names the company. Since a failed run leaves the
// invoice at G/2/10, the second layout can start from the same invoice without a reset.
TEST_F(MembrosSemSequenciaTest, WithoutASequenceRowNothingIsWritten)
{
    exec(QStringLiteral("DELETE FROM korva_mat.nota_saida_sequencia"));
    nota(500, 1, 1);
    for (const QString* nome : {&kNorte, &kLerno}) {
        SCOPED_TRACE(nome->toStdString());
        sink.jobs.clear();
        seleciona({500});
        try {
            imprimeMembro(*nome);
            // Not fatal, so the database checks after the catch still run and show what a wrong
            // print wrote.
            ADD_FAILURE() << "printed without a sequence";
        } catch (const korva::Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A empresa 1 não tem sequência de notas fiscais")));
        }
        EXPECT_TRUE(sink.jobs.isEmpty());
        EXPECT_EQ(estado(500), "G/2/10");
        EXPECT_EQ(scalar("SELECT count(*) FROM korva_ven.pedido WHERE data_impressao_nota IS NOT NULL"), "0");
        EXPECT_FALSE(session().inTransaction());
    }
}

// This process prints invoices 500 and 501 through LumoVaskNorte while a
// second one, this program run again (SegundoProcessoMembroTest), prints 502
// and 503 of the same company through LernoDunValquisa. A third connection
// holds the numbering lock until both wait for it.
class MembrosDoisProcessosTest : public MembroLumoVaskBase {};

// Both processes draw from company 1's sequence row, and four invoices must end with four
// different numbers without a gap.
TEST_F(MembrosDoisProcessosTest, OneCompanysTwoProcessesNeverShareANumber)
{
    // All four invoices are created here before the runs start; the second process just selects
    // 502 and 503.
    for (double k : {500, 501, 502, 503})
        nota(k, 1, 1);
    DuasCorridas(database(), "SegundoProcessoMembroTest.*", "KORVA_SEGUNDO_MEMBRO", [&] {
        seleciona({500, 501});
        imprimeMembro(kNorte);
    });

    QStringList numeros;
    for (double k : {500, 501, 502, 503})
        numeros << estado(k);
    // Which process gets the lock first is not fixed, so the states are sorted before comparing.
    // From 41 the numbers must be 42 to 45 in whatever order the invoices took them.
    numeros.sort();
    EXPECT_EQ(numeros.join(u' '), "I/1/42 I/1/43 I/1/44 I/1/45");
    EXPECT_EQ(sequencia(), "45");
    // This sink holds the job of this process alone. Page 1 belongs to invoice 500 and page 2 to
    // 501, hence 499 + p, and toInt drops the padding zeros of the printed number.
    ASSERT_EQ(sink.jobs.size(), 1);
    for (int p : {1, 2})
        EXPECT_EQ(QStringLiteral("I/1/") + QString::number(pagina(p)[{2, 86}].toInt()), estado(499 + p)) << "page " << p;
}

// The second process of the test above; skipped unless that test starts it.
class SegundoProcessoMembroTest : public ::testing::Test {};

// There is no seeding fixture here: the first process has prepared the database, and this body
// builds the list form and its queries by itself before printing.
TEST_F(SegundoProcessoMembroTest, PrintsTheOtherInvoices)
{
    const bool filho = SegundaCorrida("KORVA_SEGUNDO_MEMBRO", [](print::RecordingSink& sink) {
        db::Session& sessao = *db::Session::defaultSession();
        // The false makes the setting last for the session, not just the current transaction. It
        // belongs to one connection, so this process has to set it for itself.
        sessao.exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-03-11 10:07:00', false)"));
        TF_Nota_Faturada lista;
        F_Nota_Faturada = &lista;
        // The global points to a local object. The guard is declared after lista and so runs
        // before lista is destroyed, also when a check returns early or an exception passes.
        const auto fim = qScopeGuard([] { F_Nota_Faturada = nullptr; });
        lista.controla_formulario = 0;
        const auto abre = [](db::Query& q, const char* parametro, double valor) {
            q.paramByName(QString::fromLatin1(parametro)).setAsFloat(valor);
            q.open();
        };
        // Opened by hand with the company and load list that the first process seeded. A parameter
        // is set before its query is opened, since the open runs with the value it has then.
        abre(*lista.Q_Parametros, "codigo_empresa", 1);
        abre(*lista.Q_VerificaMarchant, "SEQUENCIAL_ROMANEIO", 100);
        abre(*lista.Q_VerificaDistribuicao, "SEQUENCIAL_ROMANEIO", 100);
        LimpaClausulaIn(0);
        InsereClausulaIn(0, 502.0);
        InsereClausulaIn(0, 503.0);
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(true);
        // The call takes the address of a pointer to the base type, so the conversion from the
        // list form is done first, in a variable of its own.
        TRepasseImpressao* repasse = &lista;
        TabelaExportacoes::Imprime<RotinaNotaFaturada>(kLerno, FalhasImpressao::NotaSaida, &repasse);
        dialogs.verify();
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    });
    // False means that this program was not started as the second process, as in a normal run of
    // the suite, and the test is reported as skipped.
    if (!filho)
        GTEST_SKIP() << "run by MembrosDoisProcessosTest";
}

} // namespace
