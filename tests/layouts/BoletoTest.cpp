/*
 * Prints bank boletos through the export table into a recording sink and checks the pages, the
 * bank numbers given to the titles and the state a failed run leaves behind. BoletoBase fills the
 * database with one invoice and its titles and prepares the query, and imprime hands that query
 * and a new printer to the export named. Dialogs are answered from a script that has to be set up
 * before imprime is called. The tests read the outcome from two places, the transcript of the sink
 * and the title rows that titulos sums up. Loops that print several times on the same rows clear
 * the recorded jobs before each print, because the sink lives as long as the fixture.
 */
#include "LayoutTest.h"
#include "RespostaSetup.h"
#include "billing/faturamento/FaturamentoSql.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "print/CurrentPrinter.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/Faturamento.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

using namespace korva;
using namespace korva::test;
using print::RecordingSink;

namespace {

// The five boleto exports: the golden of each, the row and end column of the
// amount, and where the bank number prints (row 0: not printed).
struct Layout {
    const char* exportacao;
    const char* golden;
    int linhaValor;
    // Last column of the amount, while the transcript gives the first one, so the test subtracts
    // the text's length less one.
    int fimValor;
    int linhaNumero;
    int colunaNumero;
};
// The expected positions in order: amount row, amount end column, number row, number start column.
// A new layout needs its golden file as well as a row here.
const Layout kLayouts[] = {
    {"ex_imprime_boletos_nota_saida_banco_do_brasil", "boleto_banco_do_brasil.txt", 6, 80, 8, 2},
    {"ex_imprime_boletos_nota_saida_bradesco", "boleto_bradesco.txt", 6, 77, 10, 1},
    {"ex_imprime_boletos_nota_saida_credinosp", "boleto_credinosp.txt", 9, 69, 0, 0},
    {"ex_imprime_boletos_nota_saida_real", "boleto_real.txt", 7, 77, 0, 0},
    {"ex_impressao_boleto_dusmera", "boleto_dusmera.txt", 7, 71, 0, 0},
};

// One invoice of company 1 with three open boleto titles of bank 237, in
// title-number order 1500-1 (1.234,50), 1500-2 (1.000,00), 1500-3 (1.500,00);
// the collection kind's minimum boleto is 1.500,00 with a fee of 2,50; the
// customer pays 0,33% a day; the cooperative's code is 1.
class BoletoBase : public LayoutTest {
protected:
    // The base is constructed before the member sink, so at this point its constructor may bind to
    // the sink but must not call it.
    BoletoBase() : LayoutTest(sink, "codigo_cooperativa", "1") {}

    // Leaves the query with its full text and parameters but still closed, so a test can change
    // rows or call primeiro again before it prints.
    void SetUp() override
    {
        LayoutTest::SetUp();
        cria();
        consulta = std::make_unique<db::Query>();
        consulta->setSql(faturamento_sql::impressaoBoleto());
        // The invoices are picked through the helper table rows of key 0, so a test could choose
        // others without touching the SQL.
        consulta->addSql(QStringLiteral(
            "and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0) "));
        // The order decides which title gets which number: the first one typed goes to 1500-1, the
        // next to 1500-2. The expected texts in the tests rest on it.
        consulta->addSql(QStringLiteral(" order by titulo_receber.numero_titulo "));
        // Rows of key 0 are cleared before invoice 500 goes in, so that the print covers this
        // invoice alone.
        LimpaClausulaIn(0);
        InsereClausulaIn(0, 500);
        primeiro(1234567);
    }

    void TearDown() override
    {
        // The query is released before the base class takes down what the test ran on.
        consulta.reset();
        LayoutTest::TearDown();
    }

    // Sets the first bank number of the next print together with the bank and base date. It closes
    // the query first, so rows fetched under the former parameters cannot be printed again.
    void primeiro(double numero)
    {
        consulta->close();
        consulta->paramByName(QStringLiteral("numero_primeiro_boleto")).setAsFloat(numero);
        consulta->paramByName(QStringLiteral("banco")).setAsFloat(237);
        consulta->paramByName(QStringLiteral("data_base")).setAsDateTime(QDateTime(QDate(2026, 3, 11), QTime()));
    }

    void cria()
    {
        linha("korva_fis.empresa", {{"codigo_empresa", 1}, {"razao_social", "Dusmera"}, {"cgc", "11222333000181"}});
        linha("korva_fin.cidade", {{"codigo_cidade", 9}, {"descricao", "MIRQUELHO"}, {"uf", "SP"}});
        linha("korva_fin.cep", {{"cep", "13500-100"}, {"codigo_cidade", 9}});
        linha("korva_ven.entidade", {{"id_entidade", 10}, {"codigo_entidade", 310}, {"nome", "ACOUGUE BOI GORDO LTDA"}});
        // The main and collection addresses differ in each part, so a printed page shows which one
        // was used. Of the two postal codes, 13500-100 is the one with a row in the cep table,
        // which leads to city 9.
        linha("korva_fin.cliente", {{"codigo_cliente", 310},
                                    {"id_entidade", 10},
                                    {"razao_social", "ACOUGUE BOI GORDO LTDA"},
                                    {"endereco", "RUA DAS PALMEIRAS"},
                                    {"numero", "120"},
                                    {"bairro", "CENTRO"},
                                    {"cep", "13500-000"},
                                    {"endereco_cobranca", "CAIXA POSTAL"},
                                    {"numero_cobranca", "77"},
                                    {"bairro_cobranca", "JARDIM"},
                                    {"cep_cobranca", "13500-100"},
                                    {"cgc", "12345678000195"},
                                    {"tipo_pessoa", "J"},
                                    {"utiliza_mora_diaria", 1},
                                    {"percentual_mora_diaria", 0.33}});
        linha("korva_fin.banco", {{"codigo_banco", 237}, {"nome", "BRADESCO"}});
        // The daily rate 0.1 here differs from the customer's 0.33. Keep them different, or the
        // printed amounts no longer tell which rate was applied.
        linha("korva_fin.especie_cobranca", {{"id_especie_cobranca", 30},
                                             {"tipo", "CO"},
                                             {"codigo_banco", 237},
                                             {"valor_minimo_boleto", 1500},
                                             {"taxa_adicional", 2.5},
                                             {"percentual_mora_diaria", 0.1}});
        linha("korva_ven.categoria_pedido", {{"sequencial_categoria_pedido", 150}, {"descricao", "VENDA"}});
        linha("korva_ven.romaneio", {{"sequencial_romaneio", 100}, {"codigo_empresa", 1}});
        linha("korva_ven.pedido", {{"sequencial_pedido", 200},
                                   {"codigo_empresa", 1},
                                   {"numero_pedido", 9000},
                                   {"sequencial_romaneio", 100},
                                   {"codigo_cliente", 310},
                                   {"codigo_representante", 20},
                                   {"id_especie_cobranca", 30},
                                   {"sequencial_categoria_pedido", 150},
                                   {"situacao", "F"}});
        linha("korva_mat.nota_saida", {{"sequencial_nota_saida", 500},
                                       {"codigo_empresa", 1},
                                       {"sequencial_pedido", 200},
                                       {"sequencial_romaneio", 100},
                                       {"origem", "A"},
                                       {"situacao", "I"},
                                       {"nota_saida", 1500},
                                       {"codigo_cliente", 310},
                                       {"sequencial_categoria_pedido", 150}});
        // Title 1 has a discount of 2. Titles 1 and 2 lie below the minimum of 1500 and title 3
        // exactly on it, which covers the edge of the fee rule.
        titulo(1, 1234.5, 2);
        titulo(2, 1000, 0);
        titulo(3, 1500, 0);
        // Two remarks on title 1, which print joined by a slash as "Nota Fiscal: 123/456".
        observacao(1, 1, "123");
        observacao(2, 1, "456");
        // Joined, 200 characters.
        observacao(3, 2, QString(93, u'x'));
        // The count includes the label: 13 characters of "Nota Fiscal: ", 93 of x, the slash and
        // 93 of y make 200.
        observacao(4, 2, QString(93, u'y'));
    }

    // Inserts title n under key 5000 + n, due on day 10 + n of April 2026, so title 2 is row 5002
    // due on 12/04. A discount of 0 leaves the discount date null. The second row ties the title
    // to order 200 and invoice 500; without it the title does not belong to the invoice being
    // printed.
    void titulo(int n, double valor, double desconto)
    {
        linha("korva_fin.titulo_receber", {{"sequencial_titulo_receber", 5000 + n},
                                           {"codigo_cliente", 310},
                                           {"numero_titulo", QStringLiteral("1500-%1").arg(n)},
                                           {"data_emissao", QDateTime(QDate(2026, 3, 11), QTime())},
                                           {"data_vencimento", QDateTime(QDate(2026, 4, 10 + n), QTime())},
                                           {"valor", valor},
                                           {"mora_diaria", 1.23},
                                           {"desconto", desconto},
                                           {"data_desconto", desconto > 0 ? QVariant(QDateTime(QDate(2026, 4, 5), QTime()))
                                                                          : QVariant()}});
        linha("korva_fin.relacionamento_titulo_receber", {{"id_relacionamento_titulo_receber", 5000 + n},
                                                          {"sequencial_titulo_receber", 5000 + n},
                                                          {"sequencial_pedido", 200},
                                                          {"sequencial_nota_saida", 500}});
    }

    // Here titulo is the title's short number, 1 to 3, and not its key; 5000 is added below.
    void observacao(int id, int titulo, const QString& texto)
    {
        linha("korva_fin.titulo_receber_observacao", {{"id_titulo_receber_observacao", id},
                                                      {"sequencial_titulo_receber", 5000 + titulo},
                                                      {"observacao2", texto}});
    }

    void imprime(const char* exportacao)
    {
        // Each print gets a new printer, so nothing set by an earlier run carries over. It is kept
        // in a member because the tests look at its state after the print, even when the print
        // threw.
        rd = std::make_unique<TRDprint>(TRDprintDesign::Boleto_RDprint());
        // The routine takes the addresses of these pointers, so they have to be named variables
        // that live through the call.
        db::Query* q = consulta.get();
        TRDprint* r = rd.get();
        TabelaExportacoes::Imprime<RotinaBoleto>(QString::fromLatin1(exportacao), FalhasImpressao::BoletoBanco, &q,
                                                 &r);
    }

    // Static so that the captureless lambdas in the case tables can call it without a fixture
    // object.
    static std::function<int(QWidget*)> setup(bool confirma, bool preview = false)
    {
        return respostaSetup(confirma, preview);
    }

    // Bank number and state of each title, in title order.
    QString titulos()
    {
        // concat turns a null into an empty text, so an untouched title still shows as "/" and is
        // not dropped by string_agg. Three untouched titles give "/ / /".
        return scalar(QStringLiteral("SELECT string_agg(concat(numero_titulo_banco, '/', situacao), ' ' "
                                     "ORDER BY numero_titulo) FROM korva_fin.titulo_receber"));
    }

    // Declared before the query and the printer, so it is destroyed after both of them.
    RecordingSink sink;
    std::unique_ptr<db::Query> consulta;
    std::unique_ptr<TRDprint> rd;
};

class BoletoGoldenTest : public BoletoBase {};

TEST_F(BoletoGoldenTest, EachLayoutPrintsThreeTitlesNumberedFromTheFirstAndMarksThem)
{
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.exportacao);
        // The layouts share the same rows, so the numbers and states left by the previous print
        // are wiped; otherwise the check on titulos could pass on old values.
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET numero_titulo_banco = NULL, situacao = NULL"));
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        // One set-up dialog is expected for the whole run of three boletos, not one for each.
        dialogs.expectModal(setup(true));
        imprime(l.exportacao);
        dialogs.verify();
        // An assertion that ends the test here, since the next lines index the first job.
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(sink.jobs[0].job.pages.size(), 3);
        expectGoldenIn(goldenDir(QStringLiteral("layouts")), QString::fromLatin1(l.golden), sink.transcript().toUtf8());
        EXPECT_EQ(titulos(), "1234567/I 1234568/I 1234569/I");
        EXPECT_FALSE(session().inTransaction());

        // The amount's last character on the layout's end column.
        const QString valor = QStringLiteral("r%1 c%2 left {} \"1.234,50\"").arg(l.linhaValor).arg(l.fimValor - 7);
        // For Banco do Brasil the amount ends on column 80 and "1.234,50" has 8 characters, so the
        // text looked for starts at column 80 - 7 = 73 of row 6.
        EXPECT_TRUE(sink.transcript().contains(valor)) << valor.toStdString();
        // The number looked for is that of the second title, 1234567 + 1, which also shows that
        // the count moves on from page to page. Layouts with row 0 skip this.
        if (l.linhaNumero > 0) {
            const QString numero = QStringLiteral("r%1 c%2 left {} \"1.234.568\"").arg(l.linhaNumero).arg(l.colunaNumero);
            EXPECT_TRUE(sink.transcript().contains(numero)) << numero.toStdString();
        }
    }
}

class BoletoUmTituloTest : public BoletoBase {};

TEST_F(BoletoUmTituloTest, OneTitleIsOnePageWithTheTypedNumber)
{
    // Giving titles 5001 and 5003 a settlement date takes them out of the print, which leaves
    // title 5002 alone.
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET data_baixa = '2026-03-12' "
                        "WHERE sequencial_titulo_receber <> 5002"));
    primeiro(77);
    ScriptedDialogs dialogs;
    dialogs.expectModal(setup(true));
    imprime("ex_imprime_boletos_nota_saida_banco_do_brasil");
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 1);
    EXPECT_TRUE(sink.transcript().contains(QStringLiteral("r8 c2 left {} \"77\"")));
    // The remaining title takes the typed number itself although it is second on the invoice:
    // titles left out use up no number.
    EXPECT_EQ(titulos(), "/ 77/I /");
}

class BoletoSemGravacaoTest : public BoletoBase {};

TEST_F(BoletoSemGravacaoTest, ARefusedSetupAPreviewAndAnErrorAtTheSecondBoletoLeaveEveryTitleAsItWas)
{
    // One way for a print to end without writing: the dialogs it meets and whether it throws.
    struct Caso {
        const char* caso;
        std::function<void(ScriptedDialogs&)> roteiro;
        bool erro;
    };
    // The trigger raises an error when title 5002 is marked "I" and the session setting
    // teste.falha is "1". With the setting absent or "0" the update goes through, so the trigger
    // can stay in place for all the cases. Failing at the second title matters because the first
    // has its turn before it, and its mark must be undone too.
    ownerExec(QStringLiteral(
        "CREATE FUNCTION korva_fin.falha_segundo_boleto() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.sequencial_titulo_receber = 5002 AND NEW.situacao = 'I' AND current_setting('teste.falha', true) = '1' "
        "THEN RAISE EXCEPTION 'falha de teste'; END IF; RETURN NEW; END $$; "
        "CREATE TRIGGER falha_segundo_boleto BEFORE UPDATE ON korva_fin.titulo_receber "
        "FOR EACH ROW EXECUTE FUNCTION korva_fin.falha_segundo_boleto()"));
    // The error case scripts no dialog: the failure is expected before the set-up is even shown.
    const Caso casos[] = {
        {"refused setup", [](ScriptedDialogs& d) { d.expectModal(setup(false)); }, false},
        {"preview",
         [](ScriptedDialogs& d) {
             d.expectModal(setup(true, true));
             d.expectModal([](QWidget* w) {
                 // Nothing is numbered, so nothing may be printed from here.
                 auto* imprimir = w->findChild<QPushButton*>(QStringLiteral("imprimir"));
                 // The pointer is tested first, so a missing button fails the check instead of
                 // crashing the test.
                 EXPECT_TRUE(imprimir && !imprimir->isEnabled());
                 return int(QDialog::Accepted);
             });
         },
         false},
        {"error at the second boleto", [](ScriptedDialogs&) {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        sink.jobs.clear();
        // The last argument false makes the setting last for the session and not just the current
        // transaction, so it still holds when the print opens its own. Each case writes it, so
        // none inherits the failure.
        session().exec(QStringLiteral("SELECT set_config('teste.falha', '%1', false)").arg(c.erro ? 1 : 0));
        ScriptedDialogs dialogs;
        c.roteiro(dialogs);
        if (c.erro)
            EXPECT_ANY_THROW(imprime("ex_imprime_boletos_nota_saida_bradesco"));
        else
            imprime("ex_imprime_boletos_nota_saida_bradesco");
        dialogs.verify();
        EXPECT_TRUE(sink.jobs.isEmpty());
        // The same result for all three endings: no number and no state on any title, the first
        // one included.
        EXPECT_EQ(titulos(), "/ / /");
        EXPECT_FALSE(session().inTransaction());
        EXPECT_FALSE(rd->aberto());
        // The preview runs with its print button off, and that option has to be back on
        // afterwards, whichever way the run ended.
        EXPECT_EQ(rd->OpcoesPreview.BotaoImprimir, Ativo);
    }
}

class BoletoNumeroRepetidoTest : public BoletoBase {};

// Typed numbers that reach one another title of the bank and account holds:
// the print stops with a message asking for an unused first number and no
// title keeps a number; in another account the same numbers print.
TEST_F(BoletoNumeroRepetidoTest, ATypedNumberAnotherTitleOfTheAccountHoldsIsRefused)
{
    linha("korva_fin.conta_corrente", {{"sequencial_conta_corrente", 2370}});
    linha("korva_fin.conta_corrente", {{"sequencial_conta_corrente", 2371}});
    // This title has no link to invoice 500, so it is never printed itself; it just holds number
    // 1234568. Counting from 1234567, the second boleto runs into it. Its own number 1499-1 sorts
    // before the others, so it comes first in titulos.
    linha("korva_fin.titulo_receber", {{"sequencial_titulo_receber", 5009},
                                       {"codigo_banco", 237},
                                       {"sequencial_conta_corrente", 2370},
                                       {"numero_titulo", QStringLiteral("1499-1")},
                                       {"numero_titulo_banco", QStringLiteral("1234568")}});
    // The refused case comes first on purpose of order: it must leave the titles without numbers,
    // which is also the starting point the second case needs.
    struct Caso {
        int conta;
        QString erro; // empty: printed
        QString titulos;
    } casos[] = {
        {2370,
         QStringLiteral("O nosso número 1234568 já é de outro título deste banco nesta conta: informe um primeiro "
                        "número de boleto ainda não usado."),
         QStringLiteral("1234568/ / / /")},
        {2371, {}, QStringLiteral("1234568/ 1234567/I 1234568/I 1234569/I")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conta);
        // Moves the three printed titles to the account of the case, while title 5009 stays in
        // account 2370. The clash therefore exists in the first case and not in the second.
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_banco = 237, sequencial_conta_corrente = %1 "
                            "WHERE sequencial_titulo_receber <> 5009")
                 .arg(c.conta));
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        // The refusal is expected before the set-up dialog, so a dialog is scripted for the
        // printed case alone.
        if (c.erro.isEmpty())
            dialogs.expectModal(setup(true));
        QString erro;
        // The message is kept and compared afterwards, so a refusal that fails to come is caught
        // as well as an unexpected one.
        try {
            imprime("ex_imprime_boletos_nota_saida_bradesco");
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        dialogs.verify();
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(titulos(), c.titulos);
        EXPECT_FALSE(session().inTransaction());
    }
}

class BoletoObservacaoTest : public BoletoBase {};

TEST_F(BoletoObservacaoTest, TheRemarksPrintOnlyUnderACooperativeCode)
{
    // The case without a configuration row has to stay last, since the updates of the others would
    // find no row to change after the delete.
    struct Caso {
        const char* caso;
        const char* sql;
        bool imprime;
    } casos[] = {
        {"code 1", "UPDATE korva.config_korva SET codigo_cooperativa = 1", true},
        {"code 0", "UPDATE korva.config_korva SET codigo_cooperativa = 0", false},
        {"no code", "UPDATE korva.config_korva SET codigo_cooperativa = NULL", false},
        {"no configuration row", "DELETE FROM korva.config_korva", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QString::fromLatin1(c.sql));
        // The titles are not reset between passes, so later prints meet titles that are already
        // numbered; the checks here concern just the remarks.
        for (const char* exportacao : {"ex_imprime_boletos_nota_saida_credinosp", "ex_imprime_boletos_nota_saida_real"}) {
            SCOPED_TRACE(exportacao);
            sink.jobs.clear();
            ScriptedDialogs dialogs;
            dialogs.expectModal(setup(true));
            imprime(exportacao);
            dialogs.verify();
            ASSERT_EQ(sink.jobs.size(), 1);
            // Both checks compare with the flag of the case, so a remark that prints when it
            // should not fails too.
            EXPECT_EQ(sink.transcript().contains(QStringLiteral("\"Nota Fiscal: 123/456\"")), c.imprime);
            // The remark of title 2, in compressed type. The text looked for has no closing quote
            // because it matches the beginning of the long line, not all of it.
            EXPECT_EQ(sink.transcript().contains(QStringLiteral("{comp20} \"Nota Fiscal: xxx")), c.imprime);
        }
    }
}

} // namespace
