/*
 * Presses the invoicing button of the billing screen on load lists built for each test and checks
 * what reaches the database: invoices, titles, order states, boletos and log rows. The fixture's
 * steps go in a fixed order: create the company, which also sets the order category, then the load
 * list and its orders, then open the screen, tick the rows and press the button. Dialogs are
 * scripted beforehand, and an exception that ends a run comes back as text from fatura(). The
 * later fixtures add a bank for boletos, a local webhook server, and a second process that
 * competes for the same load list. Tests keep apart by company code, since the counts are made per
 * company.
 */
#include "billing/Fixture.h"

#include "billing/execucao/U_FaturamentoConsultaClienteSefaz.h"
#include "billing/faturamento/U_Faturamento_Consulta_Pedidos.h"
#include "billing/gera_nota_saida/U_Gera_Nota_Saida.h"
#include "db/Session.h"
#include "integrations/api/WebhookFaturamento.h"
#include "support/UiDriver.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeHttpServer.h"
#include "support/NFe.h"
#include "support/SegundoProcesso.h"
#include "ui/Abort.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QScopeGuard>
#include <csignal>
#include <cstring>
#include <functional>
#include <libpq-fe.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>


using namespace korva;
using test::Campos;
using test::operator+;

namespace {

using test::kTransporte;
// Asked before a run writes anything. Where a test does not script it, the run is expected to stop
// earlier.
const QString kConfirma = QStringLiteral("Confirma a geração do Faturamento ?");
using test::kConcluido;
// Expected in two situations: when the grid already shows a load list that is not ready, and when
// a stale grid row looks ready but the state read after locking is not.
const QString kNaoApto = QStringLiteral("Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".");

using test::n;

// The invoicing run from the screen: a closed FRIG load list of two orders
// with a child load list of one order, each order with one item worth 20.
class ExecucaoFaturamentoTest : public test::FaturamentoFixture {
protected:
    void TearDown() override
    {
        // fatura() installs a handler that refers to its own local variable. It has to go before
        // the rest of the teardown, or a later exception would write to a variable that no longer
        // exists.
        ui::setExceptionHandler(nullptr);
        FaturamentoFixture::TearDown();
    }

    // The company's CNPJ: its code is the branch.
    static QString cnpjDaEmpresa(double codigo)
    {
        // Puts the company code, padded to four digits, after a fixed root: 401 gives
        // 112223330401, which cnpjDe turns into the CNPJ. A carrier created with the same call
        // therefore matches the company.
        return test::cnpjDe(QStringLiteral("11222333%1").arg(int(codigo), 4, 10, QLatin1Char('0')));
    }

    void empresa(double codigo, const Campos& parametros = {})
    {
        dados->empresa(codigo, QStringLiteral("FRIG"), Campos{{"identificacao_ambiente_nfe", 1}} + parametros,
                       {{"cnpj", cnpjDaEmpresa(codigo)}});
        // Replaces the category at each call, and pedido() uses the latest one, so empresa() must
        // run before any order is created. The check flag is 0, which keeps the customer check
        // screen out of the ordinary runs.
        m_categoria = dados->categoria({{"especie", "NFE"}, {"serie", "1"}, {"consulta_sit_cliente_sefaz", 0}});
    }

    double pedido(double empresa, double romaneio, const Campos& campos = {})
    {
        // The caller's fields come after the defaults, which lets a test replace one of them, for
        // example the state "A" by "F" for an order invoiced earlier.
        const double p = dados->pedidoContado(empresa, romaneio,
                                              Campos{{"situacao", "A"},
                                                     {"sequencial_categoria_pedido", m_categoria},
                                                     {"codigo_cliente", dados->cliente()}} +
                                                  campos);
        // Sets what the run invoices: a quantity of 2 at a unit price of 10 makes the item's 20.
        exec(QStringLiteral("UPDATE korva_ven.item_pedido SET quantidade_faturar = 2, valor_unitario = 10 "
                            "WHERE sequencial_pedido = %1")
                 .arg(n(p)));
        return p;
    }

    // Master with two orders and a child with one; answers the master.
    double romaneioComFilho(double empresa, const Campos& campos = {})
    {
        // The extra fields go to the master alone. The child keeps the plain setup, which some
        // tests rely on when they expect it to be invoiced differently.
        m_mestre = dados->romaneio(empresa, hoje(), Campos{{"situacao", "A"}} + kTransporte + campos);
        m_filho = dados->romaneio(empresa, hoje(), {{"situacao", "A"}, {"sequencial_romaneio_mestre", m_mestre}});
        // The positions have a meaning for the tests: 0 and 1 are the master's orders and 2 is the
        // child's. The braces evaluate from left to right, so the orders are also created in that
        // sequence.
        m_pedidos = {pedido(empresa, m_mestre), pedido(empresa, m_mestre), pedido(empresa, m_filho)};
        return m_mestre;
    }

    // Opens the screen on the company with every state listed and ticks the load lists.
    void abreEMarca(double codigo, const std::vector<double>& romaneios)
    {
        abre(codigo);
        test::mostra(*tela);
        for (QCheckBox* c : {tela->cbPendentes, tela->cbAptosFaturar, tela->cbFaturados, tela->cbAutorizados}) {
            // Keeps the boxes' signals from reaching the screen while they are ticked, so the list
            // is searched once, by the button below, with all four states on. The blocker ends
            // with each turn of the loop.
            const QSignalBlocker b(c);
            c->setChecked(true);
        }
        // The company chosen in the box brings its invoicing date.
        tela->FparametroControleDataFaturamento =
            q(QStringLiteral("SELECT NVL(ativar_controle_dt_faturamento, 0) FROM korva_ven.parametros "
                             "WHERE codigo_empresa = %1")
                  .arg(n(codigo)))
                .toInt();
        tela->combo_empresasCloseUp(tela->combo_empresas);
        test::UiDriver::pressButton(tela->B_Localiza);
        for (double r : romaneios) {
            // The row must be the current one before it is edited, or the tick would land on
            // another load list. On failure the assertion leaves this helper, while the calling
            // test goes on.
            ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r)) << r;
            // The tick is an ordinary field of the grid's row, so it has to be edited and posted
            // to be seen by the run.
            tela->Q_Romaneio->edit();
            tela->Q_Romaneio->fieldByName(QStringLiteral("SELECAO_EDOC")).setAsInteger(1);
            tela->Q_Romaneio->post();
        }
    }

    // Presses "&Faturar" as the button does; answers the error text, if any.
    QString fatura()
    {
        // Empty when no exception reached the handler. A refusal shown as a message also gives an
        // empty text, so the tests check the scripted dialogs as well as this result. The handler
        // writes to this local and is of use only during the call.
        QString erro;
        ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
        ui::guard([&] { test::UiDriver::pressButton(tela->b_faturar); });
        return erro;
    }

    // The order's item becomes an exported product shipped in mode modo,
    // peso to invoice and exportada exported.
    void exporta(double pedido, const char* modo, double peso, double exportada)
    {
        const double produto = dados->novoId();
        test::insereLinha(session(), QStringLiteral("korva_ven.produto"),
                          {{"sequencial_produto", produto}, {"codigo_produto", "EXP"},
                           {"descricao", "Produto exportado"}});
        // Points every item of the order at the new product, so that the messages name "Produto
        // exportado" and the shipping mode and weight are those of the case.
        exec(QStringLiteral("UPDATE korva_ven.item_pedido SET sequencial_produto = %1, modo_embarque = '%2', "
                            "quantidade_peso = %3 WHERE sequencial_pedido = %4")
                 .arg(n(produto), QLatin1String(modo), QString::number(peso), n(pedido)));
        // Copies the item's key from the order. The new id is fixed before the statement runs, so
        // this suits an order with one item; a second item would get the same id.
        exec(QStringLiteral("INSERT INTO korva_ven.item_pedido_exportacao (id_item_pedido_exportacao, "
                            "sequencial_item_pedido, quantidade_exportada) SELECT %1, sequencial_item_pedido, %2 "
                            "FROM korva_ven.item_pedido WHERE sequencial_pedido = %3")
                 .arg(n(dados->novoId()), QString::number(exportada), n(pedido)));
    }

    QString q(const QString& sql) { return scalar(sql); }
    // Counts all of the company's invoices, earlier ones included. That is why nearly each run
    // here has a company of its own.
    int notas(double codigo)
    {
        return q(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE codigo_empresa = %1").arg(n(codigo)))
            .toInt();
    }
    // Returns one letter per order in m_pedidos, sorted by order key: three invoiced orders give
    // "FFF". The list must not be empty, because "IN ()" is not valid SQL.
    QString situacoes()
    {
        QStringList ids;
        for (double p : m_pedidos)
            ids << n(p);
        return q(QStringLiteral("SELECT string_agg(situacao, '' ORDER BY sequencial_pedido) FROM korva_ven.pedido "
                                "WHERE sequencial_pedido IN (%1)")
                     .arg(ids.join(QLatin1Char(','))));
    }

    // Set by empresa() and romaneioComFilho() and read by the other helpers. A test that builds
    // its load list by hand has to fill m_pedidos itself before it calls situacoes().
    double m_categoria = 0, m_mestre = 0, m_filho = 0;
    std::vector<double> m_pedidos;
};

// Follows a successful run from the question to the refreshed grid. It also shows that numbering
// continues after the highest number of the series and that titles of an order invoiced earlier
// are renumbered with that order's own invoice.
TEST_F(ExecucaoFaturamentoTest, InvoicesTheLoadListAndItsChildWithRenumberedTitles)
{
    empresa(401);
    const double r = romaneioComFilho(401);
    // An order of the master invoiced earlier (not printed): the series' highest number is 41, and its
    // titles are renumbered too, one without '-' and one of the ICMS-ST paid in advance.
    const double antigo = pedido(401, r, {{"situacao", "F"}});
    const double nota = dados->notaSaida(antigo, "D", 1,
                                         {{"nota_saida", 41}, {"especie", "NFE"}, {"serie", "1"}, {"situacao", "G"},
                                          {"sequencial_categoria_pedido", m_categoria}});
    // With the old invoice at 41, "777" has no '-' and is kept whole, giving "41777". "88-2" keeps
    // "-2" and, because of its advance ICMS-ST value, gets a text in front: "ICMS Antecipado /
    // 41-2".
    for (const auto& [numero, icmsst] : {std::pair{"777", 0}, std::pair{"88-2", 3}}) {
        const double t = dados->novoId();
        test::insereLinha(session(), QStringLiteral("korva_fin.titulo_receber"),
                          {{"sequencial_titulo_receber", t}, {"codigo_empresa_local", 401}, {"numero_titulo", numero},
                           {"valor", 3}, {"valor_icmsst_antecipado", icmsst}});
        test::insereLinha(session(), QStringLiteral("korva_fin.relacionamento_titulo_receber"),
                          {{"id_relacionamento_titulo_receber", dados->novoId()}, {"sequencial_titulo_receber", t},
                           {"sequencial_pedido", antigo}, {"sequencial_nota_saida", nota}});
    }
    abreEMarca(401, {r});

    test::ScriptedDialogs dialogs;
    // The dialogs must come in exactly this order: the question is answered with yes, and the
    // closing message appears once the run is through.
    dialogs.expectMessage(kConfirma, ui::Yes).expectMessage(kConcluido);
    EXPECT_EQ(fatura(), QString());
    dialogs.verify();

    // One invoice per order, with its own load list's number, the date and consecutive numbers.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(concat_ws('|', sequencial_pedido, sequencial_romaneio, nota_saida, "
                               "to_char(data_saida, 'YYYY-MM-DD'), situacao, origem), ';' ORDER BY sequencial_pedido) "
                               "FROM korva_mat.nota_saida WHERE codigo_empresa = 401 AND nota_saida > 41")),
              QStringLiteral("%1|%2|42|2026-03-11|G|A;%3|%2|43|2026-03-11|G|A;%4|%5|44|2026-03-11|G|A")
                  .arg(n(m_pedidos[0]), n(r), n(m_pedidos[1]), n(m_pedidos[2]), n(m_filho)));
    // Titles now carry the invoice's number before the part from the first '-' (the whole old number without one).
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(t.numero_titulo, ',' ORDER BY n.nota_saida, t.sequencial_titulo_receber) "
                               "FROM korva_mat.nota_saida n "
                               "JOIN korva_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = n.sequencial_nota_saida "
                               "JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
                               "WHERE n.codigo_empresa = 401")),
              QStringLiteral("41777,ICMS Antecipado / 41-2,42-1,43-1,44-1"));
    // Covers the three orders in m_pedidos. The order invoiced earlier is not among them, so it
    // does not add a fourth letter.
    EXPECT_EQ(situacoes(), QStringLiteral("FFF"));
    EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
    // The test does not search again, so finding the load list with type "F" shows that the run
    // refreshed the grid itself.
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r));
    EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString(), QStringLiteral("F"));
}

// The marchant question comes before the numbering; answered yes, the
// manual invoices' screen opens after the invoicing routine, with the run's
// work so far made permanent (the master's orders invoiced without invoices
// of their own, the child's invoice) and no transaction of the run open, so
// no lock of the run waits for the user.
TEST_F(ExecucaoFaturamentoTest, YesToTheMarchantQuestionOpensTheManualInvoicesOnTheCommittedRun)
{
    empresa(409, {{"distribuicao_marchant", "M"}});
    // Only the master is marked for distribution. The child has no such mark, so it goes through
    // the normal branch and gets its invoice.
    const double r = romaneioComFilho(409, {{"distribuir", "C"}});
    abreEMarca(409, {r});
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kConfirma, ui::Yes)
        .expectMessage(QStringLiteral("Deseja distribuir?"), ui::Yes)
        .expectModal([&](QWidget* w) {
            // These checks run while the manual screen would be open. At that moment there is one
            // invoice, the child's, although all three orders are already at "F".
            EXPECT_NE(qobject_cast<TF_Gera_Nota_Saida*>(w), nullptr);
            EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
            EXPECT_EQ(notas(409), 1);
            EXPECT_EQ(situacoes(), QStringLiteral("FFF"));
            return 0;
        })
        .expectMessage(kConcluido);
    EXPECT_EQ(fatura(), QString());
    dialogs.verify();
    // Closing the manual screen without doing anything must add no invoice, so the child's load
    // list is the single one in the result.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(sequencial_romaneio::text, ',') FROM korva_mat.nota_saida "
                               "WHERE codigo_empresa = 409")),
              n(m_filho));
    EXPECT_EQ(situacoes(), QStringLiteral("FFF"));
    EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
}

// Each case breaks one condition for invoicing and expects a warning in place of the confirmation
// question. The run then returns normally, with no invoice, all orders still at "A" and no
// transaction open.
TEST_F(ExecucaoFaturamentoTest, RefusalsStopWithTheirMessageAndChangeNothing)
{
    // One refusal: parametros goes to the company and romaneio to the master. prepara may be
    // empty; it gets the company code and can change data once the orders exist.
    struct Caso {
        const char* nome;
        Campos parametros;
        Campos romaneio;
        std::function<void(test::DadosFaturamento&, double)> prepara;
        QString mensagem;
        bool doisMarcados = false;
    };
    // Most texts are compared as they stand. The one for freight that was not closed contains
    // "%1", which the loop replaces by the load list's number. The ten cases use the companies 411
    // to 420.
    const std::vector<Caso> casos = {
        {"two load lists ticked", {}, {}, nullptr,
         QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."), true},
        {"pending state (no seal)", {}, {{"numero_lacre", QVariant()}}, nullptr, kNaoApto},
        {"exit time '0'", {{"hora_saida_faturamento", 1}}, {{"horario_saida", "0"}}, nullptr,
         QStringLiteral("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\".")},
        {"export without the remittance's exit time", {{"hora_saida_faturamento", 1}},
         {{"horario_saida", "08:00"}, {"exportacao", 1}}, nullptr,
         QStringLiteral("O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio antes "
                        "de faturar\".")},
        {"billing day closed", {{"ativar_controle_dt_faturamento", 1}}, {},
         [](test::DadosFaturamento& d, double e) { d.controleData(e, QDate(2026, 3, 11), "F"); },
         QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada!")},
        {"billing day never opened", {{"ativar_controle_dt_faturamento", 1}}, {}, nullptr,
         QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta!")},
        {"freight not closed", {{"fechamento_frete_faturamento", 1}}, {{"codigo_modalidade_frete", 0}}, nullptr,
         QStringLiteral("ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o "
                        "faturamento do Romaneio: %1")},
        {"freight by the plant without its value", {{"fechamento_frete_faturamento", 1}},
         {{"codigo_modalidade_frete", 0}, {"frete", "E"}, {"valor_frete", 0}}, nullptr,
         QStringLiteral("ATENÇÃO! Valor do Frete não informado no Romaneio.")},
        {"an exported product shipped only by reader", {}, {},
         [this](test::DadosFaturamento&, double) { exporta(m_pedidos[0], "L", 5, 5); },
         QStringLiteral("ATENÇÃO! Produto : Produto exportado, não encontrato para o Faturamento!")},
        {"an exported quantity other than the one to invoice", {}, {},
         [this](test::DadosFaturamento&, double) { exporta(m_pedidos[0], "B", 5, 3); },
         QStringLiteral("ATENÇÃO! O produto: Produto exportado, possui a quantidade a faturar de ( 5 ) e a "
                        "quantidade exportada de ( 3 ) !")},
    };
    double codigo = 410;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++codigo;
        empresa(codigo, c.parametros);
        const double r = romaneioComFilho(codigo, c.romaneio);
        std::vector<double> marcados = {r};
        if (c.doisMarcados) {
            // The second load list gets an order too, so that it is a complete candidate and the
            // refusal is due to the number of ticks. Its order is left out of m_pedidos, which
            // keeps the expected "AAA" at three letters.
            const double outro = dados->romaneio(codigo, hoje(), Campos{{"situacao", "A"}} + kTransporte);
            pedido(codigo, outro);
            marcados.push_back(outro);
        }
        // Has to run after the load list is built, because two of the cases read m_pedidos[0], and
        // before the screen opens, so that the grid is loaded with the changed data.
        if (c.prepara)
            c.prepara(*dados, codigo);
        abreEMarca(codigo, marcados);
        test::ScriptedDialogs dialogs;
        // The number is inserted only where the text has a place for it, since arg() on a text
        // without a placeholder would give a runtime warning.
        dialogs.expectMessage(c.mensagem.contains(QLatin1String("%1")) ? c.mensagem.arg(n(r)) : c.mensagem, ui::Ok,
                              ui::MsgType::Warning);
        EXPECT_EQ(fatura(), QString());
        dialogs.verify();
        EXPECT_EQ(notas(codigo), 0);
        EXPECT_EQ(situacoes(), QStringLiteral("AAA"));
        EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
    }
}

TEST_F(ExecucaoFaturamentoTest, AllOrdersPendingWarnsWithoutQuestionAndClearsUnsentExports)
{
    empresa(421);
    const double r = romaneioComFilho(421);
    // Sets the orders of both load lists to "E". One order left at "A" would be enough for the run
    // to go on to its question.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET situacao = 'E' WHERE sequencial_romaneio IN (%1, %2)")
             .arg(n(r), n(m_filho)));
    // Two export rows for the child's order, one with situacao_envio 0 and one with 1. Only the
    // first may be removed by the refused run.
    for (int situacao : {0, 1})
        test::insereLinha(session(), QStringLiteral("korva_ven.envio_arquivo_faturamento"),
                          {{"id_envio_arquivo_faturamento", dados->novoId()},
                           {"sequencial_pedido", m_pedidos[2]},
                           {"situacao_envio", situacao}});
    abreEMarca(421, {r});
    test::ScriptedDialogs dialogs;
    // This is the sole scripted dialog, so a confirmation question in front of it would make the
    // test fail.
    dialogs.expectMessage(QStringLiteral("Todos os pedidos deste romaneio estão com a situação Pendente. \r\n"
                                         "Para faturar é necessário que haja pelo menos um pedido Aprovado."));
    EXPECT_EQ(fatura(), QString());
    dialogs.verify();
    EXPECT_EQ(notas(421), 0);
    // The row with 1 is left. The removal of the other one therefore stays in the database
    // although the run invoices nothing.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(situacao_envio::text, ',') FROM korva_ven.envio_arquivo_faturamento "
                               "WHERE sequencial_pedido = %1")
                    .arg(n(m_pedidos[2]))),
              QStringLiteral("1"));
}

TEST_F(ExecucaoFaturamentoTest, AFailureMidwayLeavesNothingAndTheNextRunTakesTheSameNumbers)
{
    empresa(431);
    const double r = romaneioComFilho(431);
    // The plant's own carrier issues manifests, and the child already has one: the manifest step fails
    // after the invoices and titles are written.
    test::insereLinha(session(), QStringLiteral("korva_ven.transportadora"),
                      {{"sequencial_transportadora", dados->novoId()},
                       {"cnpj", cnpjDaEmpresa(431)},
                       {"gera_mdfe_automatico", 1}});
    const double mdfe = dados->novoId();
    test::insereLinha(session(), QStringLiteral("korva_fis.mdfe"),
                      {{"id_mdfe", mdfe}, {"sequencial_romaneio", m_filho}, {"codigo_empresa", 431},
                       {"situacao_mdfe", "D"}});
    abreEMarca(431, {r});
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(kConfirma, ui::Yes);
        // The failure is an exception and not a refusal, so its text comes back from fatura() and
        // no message or closing dialog is scripted for it.
        EXPECT_EQ(fatura(), QStringLiteral("O Romaneio %1 já possui MDFe.").arg(n(m_filho)));
        dialogs.verify();
    }
    // Invoices, titles and order states are all back as they were, although they had been written
    // before the manifest step failed.
    EXPECT_EQ(notas(431), 0);
    EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE codigo_empresa_local = 431")),
              QStringLiteral("0"));
    EXPECT_EQ(situacoes(), QStringLiteral("AAA"));
    EXPECT_FALSE(db::Session::defaultSession()->inTransaction());

    // With the state "C" the existing manifest no longer stands in the way, so the same load list
    // can be run again.
    exec(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'C' WHERE id_mdfe = %1").arg(n(mdfe)));
    abreEMarca(431, {r});
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kConfirma, ui::Yes).expectMessage(kConcluido);
    EXPECT_EQ(fatura(), QString());
    // The numbers start at 1 as if the first run had not happened, which proves that the undone
    // run used none up.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(nota_saida::text, ',' ORDER BY nota_saida) FROM korva_mat.nota_saida "
                               "WHERE codigo_empresa = 431")),
              QStringLiteral("1,2,3"));
}

TEST_F(ExecucaoFaturamentoTest, ALoadListLockedElsewhereIsRefusedAndAStaleRowGetsTheStateText)
{
    empresa(441);
    const double r = romaneioComFilho(441);
    abreEMarca(441, {r});
    // Another workstation holds the child's row.
    test::ConnPtr outra = database().connect();
    // The transaction stays open on this second connection, so the row lock below lasts until its
    // COMMIT.
    PQclear(PQexec(outra.get(), "BEGIN"));
    PQclear(PQexec(outra.get(),
                   QStringLiteral("SELECT 1 FROM korva_ven.romaneio WHERE sequencial_romaneio = %1 FOR UPDATE")
                       .arg(n(m_filho))
                       .toUtf8()
                       .constData()));
    {
        test::ScriptedDialogs dialogs;
        // The lock is tried after the question, so the user confirms first and then gets the
        // refusal. The text names the master, although the locked row is the child's.
        dialogs.expectMessage(kConfirma, ui::Yes)
            .expectMessage(QStringLiteral("O Romaneio %1 está sendo faturado por outro usuário.").arg(n(r)), ui::Ok,
                           ui::MsgType::Warning);
        EXPECT_EQ(fatura(), QString());
        dialogs.verify();
    }
    EXPECT_EQ(notas(441), 0);
    EXPECT_FALSE(db::Session::defaultSession()->inTransaction());

    // The other workstation invoices it meanwhile; the grid's row is stale.
    for (double romaneio : {r, m_filho})
        PQclear(PQexec(outra.get(), QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento(%1, '2026-03-11')")
                                         .arg(n(romaneio))
                                         .toUtf8()
                                         .constData()));
    // Makes the other workstation's invoices visible and releases the row, so the next attempt
    // gets the lock and finds the changed state.
    PQclear(PQexec(outra.get(), "COMMIT"));
    // Counted after the other connection has committed. The grid is not reloaded: its row is still
    // ticked and looks ready, so the refusal has to come from the state read from the database.
    const int antes = notas(441);
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kConfirma, ui::Yes)
        .expectMessage(kNaoApto, ui::Ok, ui::MsgType::Warning);
    EXPECT_EQ(fatura(), QString());
    dialogs.verify();
    EXPECT_EQ(notas(441), antes);
}

TEST_F(ExecucaoFaturamentoTest, AChildOfAnotherTimeCountsAfterTheLockAsTheGridCountedIt)
{
    // The child's order came later in the day than the group was made; the
    // grid's period holds both, the master's own time does not hold the child.
    struct Caso {
        const char* caso;
        int pedidosDoMestre;
    };
    const Caso casos[] = {{"the master without orders of its own", 0}, {"the master with two orders", 2}};
    double codigo = 460;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The code is raised before it is used, so the cases run on the companies 461 and 462.
        empresa(++codigo);
        // The master is made at 8 and the child at 15 of the same day. A search with the master's
        // own time instead of the grid's period would not find the child's order.
        m_mestre = dados->romaneio(codigo, hoje(8), Campos{{"situacao", "A"}} + kTransporte);
        m_filho = dados->romaneio(codigo, hoje(15), {{"situacao", "A"}, {"sequencial_romaneio_mestre", m_mestre}});
        // Drops the orders of the previous case, which situacoes() would otherwise add to the
        // result.
        m_pedidos.clear();
        for (int i = 0; i < c.pedidosDoMestre; ++i)
            m_pedidos.push_back(pedido(codigo, m_mestre));
        m_pedidos.push_back(pedido(codigo, m_filho));
        abreEMarca(codigo, {m_mestre});
        // The grid offers the load list as ready even when the master has no order of its own,
        // because the child's order is counted.
        ASSERT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString(), QStringLiteral("A"));

        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(kConfirma, ui::Yes).expectMessage(kConcluido);
        EXPECT_EQ(fatura(), QString());
        dialogs.verify();
        // The child adds one order to the master's: with none there is 1 invoice and "F", with two
        // there are 3 invoices and "FFF".
        EXPECT_EQ(notas(codigo), c.pedidosDoMestre + 1);
        EXPECT_EQ(situacoes(), QString(c.pedidosDoMestre + 1, QLatin1Char('F')));
    }
}

TEST_F(ExecucaoFaturamentoTest, TheMarchantBranchFromTheScreenChecksTheDistributionAndRenumbersThePayableTitles)
{
    // One scripted dialog: its text, the answer given to it and the kind of message expected.
    struct Mensagem {
        QString texto;
        int resposta;
        ui::MsgType tipo;
    };
    // Combines the company's distribution mode with whether the order is already distributed, and
    // lists the dialogs and the database state each pair must lead to.
    struct Caso {
        const char* caso;
        const char* distribuicao;
        bool distribuido;
        std::vector<Mensagem> mensagens;
        int notas;
        QString titulosPagar; // of the order, in key order, after the run
    };
    const QString distribuir = QStringLiteral("Deseja distribuir?");
    // In the distributed case the first invoice has number 1. "MC88-5" keeps "-5" and becomes
    // "MC1-5"; "MC77" has no '-' and, as row 2, becomes "MC1MC77-2". The third title, "MC1-1", is
    // added by the run and comes first by key. The other two cases create no invoice and leave
    // both titles alone.
    const Caso casos[] = {
        {"automatic, not distributed", "A", false,
         {{QStringLiteral("É necessário fazer a distribuição! "), ui::Ok, ui::MsgType::Custom}}, 0,
         QStringLiteral("MC77,MC88-5")},
        // Letters + the first invoice's number + the old number from its first '-', which is the whole
        // old number without one, and then "-" and the row number.
        {"automatic, distributed", "A", true,
         {{kConfirma, ui::Yes, ui::MsgType::Information},
          {kConcluido, ui::Ok, ui::MsgType::Information}},
         2, QStringLiteral("MC1-1,MC1MC77-2,MC1-5")},
        // Distributed by hand: the orders are invoiced without invoices, which the manual screen makes.
        {"by hand, not now", "M", false,
         {{kConfirma, ui::Yes, ui::MsgType::Information},
          {distribuir, ui::No, ui::MsgType::Confirmation},
          {kConcluido, ui::Ok, ui::MsgType::Information}},
         0, QStringLiteral("MC77,MC88-5")},
    };
    double codigo = 470;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        empresa(++codigo, {{"distribuicao_marchant", c.distribuicao}});
        const double r = dados->romaneio(codigo, hoje(), Campos{{"situacao", "A"}, {"distribuir", "C"}} + kTransporte);
        m_pedidos = {pedido(codigo, r)};
        // Two payable titles of the order already there, one without '-'.
        for (const char* numero : {"MC77", "MC88-5"}) {
            // The titles are created with and without '-' in every case, so the cases without an
            // invoice also prove that nothing is renumbered there.
            const double t = dados->novoId();
            test::insereLinha(session(), QStringLiteral("korva_fin.titulo_pagar"),
                              {{"sequencial_titulo_pagar", t}, {"codigo_empresa", codigo}, {"numero_titulo", numero},
                               {"valor", 1}});
            test::insereLinha(session(), QStringLiteral("korva_fin.relacionamento_titulo_pagar"),
                              {{"id_relacionamento_titulo_pagar", dados->novoId()}, {"sequencial_titulo_pagar", t},
                               {"sequencial_pedido", m_pedidos[0]}});
        }
        if (c.distribuido) {
            // The distribution gives the order to another customer with one item of 2 at 2.5, in
            // all 5. Its header must be there first, because the item row refers to it.
            const double d = dados->novoId();
            test::insereLinha(session(), QStringLiteral("korva_ven.distribuicao_marchant"),
                              {{"id_distribuicao_marchant", d}, {"codigo_cliente", dados->cliente()},
                               {"sequencial_pedido", m_pedidos[0]}});
            test::insereLinha(session(), QStringLiteral("korva_ven.distribuicao_marchant_item"),
                              {{"id_distribuicao_marchant_item", dados->novoId()}, {"id_distribuicao_marchant", d},
                               {"sequencial_produto", 1}, {"quantidade", 2}, {"valor_unitario", 2.5}});
        }
        abreEMarca(codigo, {r});
        test::ScriptedDialogs dialogs;
        // Scripts the dialogs in the order of the list, so a question that comes too early or too
        // late fails the case.
        for (const Mensagem& m : c.mensagens)
            dialogs.expectMessage(m.texto, m.resposta, m.tipo);
        EXPECT_EQ(fatura(), QString());
        dialogs.verify();
        EXPECT_EQ(notas(codigo), c.notas);
        EXPECT_EQ(q(QStringLiteral("SELECT string_agg(t.numero_titulo, ',' ORDER BY t.sequencial_titulo_pagar) "
                                   "FROM korva_fin.relacionamento_titulo_pagar x "
                                   "JOIN korva_fin.titulo_pagar t USING (sequencial_titulo_pagar) "
                                   "WHERE x.sequencial_pedido = %1")
                        .arg(n(m_pedidos[0]))),
                  c.titulosPagar);
        EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
    }
}

// The check runs before the confirmation question. A blocked customer on a single order of the
// master is enough to stop the whole load list, including the orders whose category does not ask
// for the check.
TEST_F(ExecucaoFaturamentoTest, ACustomerBlockedByTheTaxStatusCheckStopsTheRunWithItsError)
{
    empresa(481);
    const double r = romaneioComFilho(481);
    // One order asks for the check; its customer was blocked before, so it is not consulted.
    const double cliente = dados->cliente({{"cgc", "11222333000939"}, {"uf", "SP"}, {"tipo_pessoa", "J"}});
    test::insereLinha(session(), QStringLiteral("korva_fin.historico_bloqueio_cliente"),
                      {{"id_historico_bloqueio", dados->novoId()}, {"codigo_cliente", cliente},
                       {"data", QDateTime(QDate(2026, 3, 1), QTime(8, 0))}, {"tipo", "B"}});
    // Moves the first order to the blocked customer and to a category with the flag at 1. The
    // other two keep the flag at 0 and stay out of the check.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET codigo_cliente = %1, sequencial_categoria_pedido = %2 "
                        "WHERE sequencial_pedido = %3")
             .arg(n(cliente), n(dados->categoria({{"consulta_sit_cliente_sefaz", 1}})), n(m_pedidos[0])));
    abreEMarca(481, {r});
    test::ScriptedDialogs dialogs;
    dialogs.expectModalDriven([&](QWidget* w) {
        auto* c = qobject_cast<TF_FaturamentoConsultaClienteSefaz*>(w);
        // A failed assertion leaves this callback only; the expectations after fatura() still run.
        ASSERT_NE(c, nullptr);
        // Waits for the closing border of the result table, for at most 50 rounds of events, so
        // the window is closed only after the check has had its chance to finish.
        for (int i = 0; i < 50 && !c->redtResultado->toPlainText().endsWith(QStringLiteral("+------------+")); ++i)
            QCoreApplication::processEvents();
        c->close();
    });
    // The part after the sentence is the check's list of blocked customers, one code followed by
    // '\r' for each line. With load list 30 and customer 12 it ends in "\r12\r".
    dialogs.expectMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (%1) possui Cliente(s) Bloqueado(s). "
                                         "\r%2\r")
                              .arg(n(r), n(cliente)),
                          ui::Ok, ui::MsgType::Error);
    EXPECT_EQ(fatura(), QString());
    dialogs.verify();
    EXPECT_EQ(notas(481), 0);
    EXPECT_EQ(situacoes(), QStringLiteral("AAA"));
    EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
}

TEST_F(ExecucaoFaturamentoTest, WhereTheRunGoesThroughTheOrdersDialogOnlyItsButtonInvoices)
{
    empresa(447);
    const double r = romaneioComFilho(447);
    // The settings row goes back as it was for the cases that run after this one.
    exec(QStringLiteral("CREATE TEMP TABLE config_antes AS SELECT * FROM korva.config_korva"));
    // Also runs when an assertion leaves the test early. It needs the copy in config_antes, so the
    // temporary table has to be created before this guard.
    const auto restaura = qScopeGuard([this] {
        exec(QStringLiteral("DELETE FROM korva.config_korva; INSERT INTO korva.config_korva SELECT * FROM config_antes;"
                            " DROP TABLE config_antes"));
    });
    // The old row is deleted first so that the one inserted next is the only one. Its value 'P'
    // sends the run through the orders dialog.
    exec(QStringLiteral("DELETE FROM korva.config_korva"));
    exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria, forma_faturamento) VALUES (0, 'P')"));
    // One of the master's two orders is set to "E", to show that it is listed in the dialog but
    // not invoiced.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET situacao = 'E' WHERE sequencial_pedido = %1").arg(n(m_pedidos[1])));
    abreEMarca(447, {r});

    // Closed without invoicing: the orders of both load lists were listed and nothing changed.
    {
        QStringList listados;
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Faturamento_Consulta_Pedidos*>(w);
            EXPECT_NE(d, nullptr);
            // Gives up on this dialog when it has another type, because the lines below would use
            // a null pointer.
            if (!d)
                return int(ui::Cancel);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Pedidos"));
            db::Query& p = *d->Q_Pedidos;
            // Goes through the rows by index, so the query's current row is not moved while the
            // dialog is open.
            for (int i = 0; i < p.recordCount(); ++i)
                listados << p.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).displayTextAt(i) + QLatin1Char(' ') +
                                p.fieldByName(QStringLiteral("SITUACAO")).displayTextAt(i);
            d->B_Sair->click();
            return int(ui::Cancel);
        });
        EXPECT_EQ(fatura(), QString());
        dialogs.verify();
        // The state's display text is "Aprovado" for "A" and empty for "E". The child's order
        // stands last in the same list.
        EXPECT_EQ(listados, (QStringList{n(m_pedidos[0]) + QStringLiteral(" Aprovado"),
                                         n(m_pedidos[1]) + QStringLiteral(" "),
                                         n(m_pedidos[2]) + QStringLiteral(" Aprovado")}));
    }
    EXPECT_EQ(notas(447), 0);
    EXPECT_EQ(situacoes(), QStringLiteral("AEA"));

    // Its button runs the run on the load list and closes the dialog.
    abreEMarca(447, {r});
    test::ScriptedDialogs dialogs;
    // Read right after the click, while the callback is still running. It tells whether the dialog
    // closed by itself as part of its own button's work.
    bool fechou = false;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Faturamento_Consulta_Pedidos*>(w);
        EXPECT_NE(d, nullptr);
        if (d) {
            d->b_faturar->click();
            fechou = !d->isVisible();
        }
        return int(ui::Cancel);
    });
    // Scripted after the modal dialog because both messages appear once its button has been
    // clicked.
    dialogs.expectMessage(kConfirma, ui::Yes).expectMessage(kConcluido);
    EXPECT_EQ(fatura(), QString());
    dialogs.verify();
    EXPECT_TRUE(fechou);
    // Two of three orders are invoiced: the one at "E" is passed over and keeps its state.
    EXPECT_EQ(notas(447), 2);
    EXPECT_EQ(situacoes(), QStringLiteral("FEF"));
}

// The run with digitable lines on the invoices: each of the three titles
// gets a boleto of the collection species' bank (Bradesco, numbered by its
// account, still in homologation: a warning per boleto). A suite of its own: the bank and the range's constraint stay in
// its database.
class BoletosExecucaoTest : public ExecucaoFaturamentoTest {
protected:
    void SetUp() override
    {
        // The base class connects to the database first; everything below adds to the company's
        // data through that connection.
        ExecucaoFaturamentoTest::SetUp();
        empresa(461, {{"incluir_linha_digitavel_danfe", 1}});
        // The rows build on each other: bank, branch, account, then the card type. The bank is
        // updated last to name its account, because the account can only be created after the
        // bank. The account's counter starts at 0, so the first boleto gets number 1.
        exec(QStringLiteral(R"sql(
INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto) VALUES (237, 'BRADESCO', 'C');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome)
VALUES (2370, 237, '1234', '5', 'Agência Centro');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, numero_boleto)
VALUES (23700, 2370, '0012345', '6', 'Cobrança Bradesco', 461, '0012345', '6', 0);
UPDATE korva_fin.banco SET sequencial_conta_corrente = 23700 WHERE codigo_banco = 237;
INSERT INTO korva_fin.carteira (codigo_banco, codigo_carteira, carteira_impressao, especie_boleto)
VALUES (237, '09', '09', 'DM');
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (461);
)sql"));
        // The orders must exist before the next step, which reads the collection species from the
        // first of them.
        m_romaneio = romaneioComFilho(461);
        const QString especie =
            q(QStringLiteral("SELECT id_especie_cobranca FROM korva_ven.pedido WHERE sequencial_pedido = %1")
                  .arg(n(m_pedidos[0])));
        // Connects that species to the bank and puts the account into homologation for it. This is
        // what makes the run show kHomologacao for each boleto.
        exec(QStringLiteral("UPDATE korva_fin.especie_cobranca SET codigo_banco = 237, codigo_carteira = '09' "
                            "WHERE id_especie_cobranca = %1; "
                            "INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente) "
                            "VALUES (%1, 23700)")
                 .arg(especie));
    }

    // Titles of the company: nosso número|digitable line present, in order.
    QString titulos()
    {
        // Shows for each title the bank's number and whether it has a digitable line, so a title
        // without a boleto line would appear with "f".
        return q(QStringLiteral("SELECT string_agg(concat(t.numero_titulo_banco, '|', "
                                "t.linha_digitavel_boleto IS NOT NULL), ',' ORDER BY t.numero_titulo_banco) "
                                "FROM korva_fin.titulo_receber t WHERE t.codigo_empresa_local = 461"));
    }
    // The last number given out by the account, which has to go back when a run is undone.
    QString contador() { return q(QStringLiteral("SELECT numero_boleto FROM korva_fin.conta_corrente "
                                                 "WHERE sequencial_conta_corrente = 23700")); }
    // Counts stored boletos through their titles, since the company code is on the title.
    QString boletos()
    {
        return q(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto b "
                                "JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = b.sequencial_titulo_receber "
                                "WHERE t.codigo_empresa_local = 461"));
    }

    // The boleto's stored key is ciphered with the installation's key.
    test::ConfiguracaoTeste m_config{"[cipher]\nchave=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstu\n"};
    double m_romaneio = 0;
    const QString kHomologacao = QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!");
};

// The bank's range of the account ends after two numbers (a rule of the
// database here): the third boleto fails and takes the whole run back, its
// two numbers included; with a new range the same run succeeds.
TEST_F(BoletosExecucaoTest, AFailureAtTheThirdBoletoUndoesTheWholeRunAndASecondRunSucceeds)
{
    // The counter goes 1, 2 and then 3, and the third step breaks the rule. The error thus comes
    // from the database in the middle of the run, after two boletos are done.
    ownerExec(QStringLiteral("ALTER TABLE korva_fin.conta_corrente ADD CONSTRAINT faixa_da_conta "
                             "CHECK (numero_boleto <= 2)"));
    // Covers an early exit from the test. The test itself drops the constraint halfway, hence the
    // IF EXISTS here.
    const auto semFaixa = qScopeGuard([] {
        ownerExec(QStringLiteral("ALTER TABLE korva_fin.conta_corrente DROP CONSTRAINT IF EXISTS faixa_da_conta"));
    });
    abreEMarca(461, {m_romaneio});
    {
        test::ScriptedDialogs dialogs;
        // Two warnings for three titles: the third boleto fails before its own warning is shown.
        dialogs.expectMessage(kConfirma, ui::Yes).expectMessage(kHomologacao).expectMessage(kHomologacao);
        const QString erro = fatura();
        // The database's error names the violated constraint, so this tells the planned failure
        // from any other.
        EXPECT_TRUE(erro.contains(QStringLiteral("faixa_da_conta"))) << erro.toStdString();
        dialogs.verify();
    }
    EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
    EXPECT_EQ(notas(461), 0);
    EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE codigo_empresa_local = 461")),
              QStringLiteral("0"));
    EXPECT_EQ(boletos(), QStringLiteral("0"));
    // The two numbers already taken are given back together with the invoices and titles.
    EXPECT_EQ(contador(), QStringLiteral("0"));
    EXPECT_EQ(situacoes(), QStringLiteral("AAA"));

    ownerExec(QStringLiteral("ALTER TABLE korva_fin.conta_corrente DROP CONSTRAINT faixa_da_conta"));
    // Opened again for a second attempt; the load list must be offered as ready, which the next
    // line checks.
    abreEMarca(461, {m_romaneio});
    EXPECT_EQ(tipos()[m_romaneio], QStringLiteral("A"));
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kConfirma, ui::Yes)
        .expectMessage(kHomologacao)
        .expectMessage(kHomologacao)
        .expectMessage(kHomologacao)
        .expectMessage(kConcluido);
    EXPECT_EQ(fatura(), QString());
    dialogs.verify();
    EXPECT_EQ(notas(461), 3);
    EXPECT_EQ(situacoes(), QStringLiteral("FFF"));
    EXPECT_EQ(boletos(), QStringLiteral("3"));
    EXPECT_EQ(contador(), QStringLiteral("3"));
    // The numbers start at 1 again, padded to 11 digits, and each title has its line.
    EXPECT_EQ(titulos(), QStringLiteral("00000000001|t,00000000002|t,00000000003|t"));
}

// The webhook service: answers every POST with the body set.
class FakeWebhook : public test::FakeHttpServer {
public:
    FakeWebhook()
    {
        // The handler is registered before the server starts, so no request can arrive without
        // one.
        server().Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            // Recorded before the callback runs, so the request is already counted while the
            // answer is being held back.
            record(req);
            if (antesDeResponder)
                antesDeResponder();
            // Taken only after the callback, which may wait for many seconds. Holding it earlier
            // would block responde() for that time. It protects the body, which the test's thread
            // writes and the server's thread reads.
            std::lock_guard lock(m_m);
            res.set_content(m_corpo, "application/json");
        });
        start();
    }
    void responde(const std::string& corpo)
    {
        std::lock_guard lock(m_m);
        m_corpo = corpo;
    }

    // Runs on the server's thread while the run waits for the answer.
    std::function<void()> antesDeResponder;

private:
    // Guards m_corpo between the two threads.
    std::mutex m_m;
    std::string m_corpo = R"({"status":"OK","message":"recebido"})";
};

// The run with the webhook resource on: the session is on a connection whose
// password comes from a password file, as the host's is, so the integration
// log's own connection finds it too.
class WebhookExecucaoTest : public ExecucaoFaturamentoTest {
protected:
    void SetUp() override
    {
        ExecucaoFaturamentoTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // A connection separate from the fixture's. The test data still goes in through the
        // fixture's session, while the screen works on this one.
        m_conn = test::connectWithPassFile(database().name(), m_dir.path());
        m_sessao.attach(m_conn.get());
        // Must be set before the screen is opened at the end of this method, because the screen
        // works on the default session.
        db::Session::setDefaultSession(&m_sessao);
        // The setting belongs to a connection, so the new one needs it too; otherwise the run
        // would work with another date than the test data.
        m_sessao.exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-03-11 10:00:00', false)"));

        // Counts the tests of this fixture within the process, so the first gets company 451, the
        // next 452 and so on, and earlier invoices do not disturb the counts.
        static int vez = 0;
        m_empresa = 450 + ++vez;
        // The tests of this fixture share one database and look at these tables without a company
        // filter. The log and the resources go before the API that the resources refer to.
        exec(QStringLiteral("DELETE FROM korva_mat.integracao_log"));
        exec(QStringLiteral("DELETE FROM korva_mat.integracao_recurso"));
        exec(QStringLiteral("DELETE FROM korva_mat.integracao_api"));
        empresa(m_empresa);
        m_romaneio = romaneioComFilho(m_empresa);
        // The first order's item is drawn from a product account, with lots of another product.
        const double tipo = dados->novoId(), material = dados->novoId(), conta = dados->novoId();
        const double destino = dados->novoId(), origem = dados->novoId();
        test::insereLinha(session(), QStringLiteral("korva_fis.tipo_item_efd"), {{"id_tipo_item_efd", tipo}});
        test::insereLinha(session(), QStringLiteral("korva_mat.material"),
                          {{"codigo_material", material}, {"id_tipo_item_efd", tipo}});
        test::insereLinha(session(), QStringLiteral("korva_ven.produto"),
                          {{"sequencial_produto", destino}, {"codigo_produto", "DEST"}, {"codigo_material", material}});
        test::insereLinha(session(), QStringLiteral("korva_ven.produto"),
                          {{"sequencial_produto", origem}, {"codigo_produto", "ORIG"}});
        test::insereLinha(session(), QStringLiteral("korva_ven.conta_corrente_produto"),
                          {{"seq_conta_corrente", conta}, {"sequencial_produto", destino}});
        exec(QStringLiteral("UPDATE korva_ven.pedido SET data_emissao = '2026-03-10 09:00:00' WHERE sequencial_pedido = %1")
                 .arg(n(m_pedidos[0])));
        // Ties the first order's item to the account of product DEST. Together with the lot of
        // product ORIG added below, this gives the run something to report to the webhook.
        exec(QStringLiteral("UPDATE korva_ven.item_pedido SET seq_conta_corrente_entrada = %1 WHERE sequencial_pedido = %2")
                 .arg(n(conta), n(m_pedidos[0])));
        const double item = q(QStringLiteral("SELECT sequencial_item_pedido FROM korva_ven.item_pedido "
                                             "WHERE sequencial_pedido = %1")
                                  .arg(n(m_pedidos[0])))
                                .toDouble();
        test::insereLinha(session(), QStringLiteral("korva_ven.item_pedido_lote"),
                          {{"id_item_pedido_lote", dados->novoId()}, {"sequencial_item_pedido", item},
                           {"numero_lote", "L"}, {"quantidade", 2}, {"peso", 20},
                           {"sequencial_produto", origem}, {"codigo_almoxarifado", 3}});
        const double api = dados->novoId();
        // The address joins the fake server's base, "/api/" and the resource's path
        // "webhook/reclassificacao"; the tests expect the request at exactly that path.
        test::insereLinha(session(), QStringLiteral("korva_mat.integracao_api"),
                          {{"id_integracao_api", api}, {"nome", "DrovelinWebhooks"},
                           {"url", m_servidor.baseUrl() + QStringLiteral("/api/")}, {"usuario", "korva"},
                           {"senha", "s3nha"}});
        // The row's name and company are what switch the webhook on for this run; another test
        // changes the name to switch it off.
        test::insereLinha(session(), QStringLiteral("korva_mat.integracao_recurso"),
                          {{"id_integracao_recurso", dados->novoId()}, {"id_integracao_api", api},
                           {"nome_recurso", "Reclassificacao"}, {"stored_procedure", "webhook/reclassificacao"},
                           {"codigo_empresa", m_empresa}});
        // Comes last, when all the data is in place, so each test starts with the load list ticked
        // and only has to press the button.
        abreEMarca(m_empresa, {m_romaneio});
    }

    void TearDown() override
    {
        // Takes things down in order of use: the global pointer and the screen go first, then the
        // default session returns to the fixture's, and the own session is detached before its
        // connection closes. The base teardown comes last.
        F_Faturamento = nullptr;
        tela.reset();
        db::Session::setDefaultSession(&session());
        m_sessao.detach();
        m_conn.reset();
        ExecucaoFaturamentoTest::TearDown();
    }

    QTemporaryDir m_dir;
    test::ConnPtr m_conn;
    db::Session m_sessao;
    FakeWebhook m_servidor;
    double m_romaneio = 0;
    double m_empresa = 0;
};

TEST_F(WebhookExecucaoTest, AnOkAnswerCommitsTheRunWithItsLogRow)
{
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kConfirma, ui::Yes).expectMessage(kConcluido);
    EXPECT_EQ(fatura(), QString());
    dialogs.verify();
    // Asserted before the first request is read, because an empty list has no element 0.
    ASSERT_EQ(m_servidor.requestCount(), 1);
    EXPECT_EQ(m_servidor.requests().at(0).path, QStringLiteral("/api/webhook/reclassificacao"));
    EXPECT_EQ(notas(m_empresa), 3);
    // Joins all log rows, so a second row would show up as another text after ';'.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(situacao, ';') FROM korva_mat.integracao_log")),
              QStringLiteral("Integração Concluida"));
}

// The run holds the company's numbering lock while the webhook answers. An
// answer later than the numbering's former wait (10 s) must not stop another
// workstation's run of the company: it waits for the first and numbers after it.
TEST_F(WebhookExecucaoTest, ASlowWebhookHoldsAnotherRunOfTheCompanyUntilTheFirstCommits)
{
    const double outro = dados->romaneio(m_empresa, hoje(), Campos{{"situacao", "A"}} + kTransporte);
    pedido(m_empresa, outro);
    test::ConnPtr segunda = database().connect2();
    // Used just to set the numbering wait on the second connection. It is then detached, so the
    // connection can be driven directly through libpq.
    db::Session s2;
    s2.attach(segunda.get());
    AjustaEsperaNumeracao(s2);
    s2.detach();
    // A third connection to look at the locks, since the first is busy with the run and the second
    // is blocked in its query.
    test::ConnPtr olho = database().connect();
    // True when exactly one advisory lock request is waiting. A failed query counts as not
    // waiting, and the result is freed either way.
    const auto esperando = [&] {
        PGresult* r = PQexec(olho.get(), "SELECT count(*) FROM pg_catalog.pg_locks WHERE locktype = 'advisory' "
                                         "AND NOT granted");
        const bool sim = PQresultStatus(r) == PGRES_TUPLES_OK && std::strcmp(PQgetvalue(r, 0, 0), "1") == 0;
        PQclear(r);
        return sim;
    };
    bool segundaEsperou = false;
    m_servidor.antesDeResponder = [&] {
        const QByteArray sql = QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento(%1::numeric)").arg(n(outro)).toUtf8();
        // Sends the query without waiting for its result. A blocking call here would wait for a
        // lock that the first run gives up only after this callback has returned.
        if (PQsendQuery(segunda.get(), sql.constData()) != 1)
            return;
        // Looks up to 200 times at intervals of 50 ms, about 10 seconds, for the second run to
        // reach the lock.
        for (int i = 0; i < 200 && !segundaEsperou; ++i) {
            segundaEsperou = esperando();
            if (!segundaEsperou)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Past the former wait, and still blocked.
        std::this_thread::sleep_for(std::chrono::milliseconds(10500));
        // Checked again after the long pause: having waited at first is not enough, the second run
        // must still be waiting and not have given up.
        segundaEsperou = segundaEsperou && esperando();
    };
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kConfirma, ui::Yes).expectMessage(kConcluido);
    EXPECT_EQ(fatura(), QString());
    dialogs.verify();
    EXPECT_TRUE(segundaEsperou);

    // Blocks until the second run's query has finished, which can happen now that the first has
    // committed.
    PGresult* r = PQgetResult(segunda.get());
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    PQclear(r);
    // libpq wants results fetched until null before the connection counts as idle again.
    while ((r = PQgetResult(segunda.get())))
        PQclear(r);
    // The second run's lowest number must lie above the highest of the company's other invoices,
    // so the two runs neither share nor mix numbers.
    EXPECT_EQ(q(QStringLiteral("SELECT min(nota_saida) > (SELECT max(nota_saida) FROM korva_mat.nota_saida "
                               "WHERE codigo_empresa = %1 AND sequencial_romaneio <> %2) FROM korva_mat.nota_saida "
                               "WHERE sequencial_romaneio = %2")
                  .arg(n(m_empresa), n(outro))),
              QStringLiteral("t"));
}

TEST_F(WebhookExecucaoTest, AnErrorAnswerUndoesTheRunButKeepsTheLog)
{
    // The transfer itself works; the status in the body is what makes the run fail, and its
    // message becomes part of the error text.
    m_servidor.responde(R"({"status":"ERRO","message":"estoque bloqueado"})");
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kConfirma, ui::Yes);
    EXPECT_EQ(fatura(), QStringLiteral("Erro ao comunicar com o WebHooks \restoque bloqueado"));
    dialogs.verify();
    EXPECT_EQ(m_servidor.requestCount(), 1);
    EXPECT_EQ(notas(m_empresa), 0);
    EXPECT_EQ(situacoes(), QStringLiteral("AAA"));
    // The log rows outlive the undone run because they are written over a connection of their own.
    EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_mat.integracao_log")), QStringLiteral("2"));
    // Looks at m_sessao, the session this fixture's runs work on, and not at the one of the base
    // fixture.
    EXPECT_FALSE(m_sessao.inTransaction());
}

TEST_F(WebhookExecucaoTest, AnInactiveResourceSendsNothing)
{
    // The resource is looked up by name, so with another name the run finds nothing to send and
    // invoices as usual.
    exec(QStringLiteral("UPDATE korva_mat.integracao_recurso SET nome_recurso = 'Outro'"));
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kConfirma, ui::Yes).expectMessage(kConcluido);
    EXPECT_EQ(fatura(), QString());
    EXPECT_EQ(m_servidor.requestCount(), 0);
    EXPECT_EQ(notas(m_empresa), 3);
}

// Two workstations on one load list: this process invoices it and is held at
// the webhook's answer while a second process, this test program run again
// (SegundoProcessoTest), tries the same load list from its own screen.
TEST_F(WebhookExecucaoTest, ASecondProcessIsRefusedWhileTheFirstInvoicesAndThenGetsTheStateText)
{
    // A second process that ended early must not end this one through a write.
    const auto sinal = signal(SIGPIPE, SIG_IGN);
    // Puts the previous handling back at the end, also when an assertion leaves the test early.
    const auto restaura = qScopeGuard([sinal] { signal(SIGPIPE, sinal); });
    // Two one-way pipes: paraFilho carries commands to the second process and doFilho brings back
    // its answers. In each pair, index 0 is for reading and index 1 for writing.
    int paraFilho[2], doFilho[2];
    ASSERT_EQ(pipe(paraFilho), 0);
    ASSERT_EQ(pipe(doFilho), 0);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // The second process finds its ends at the fixed descriptors 3 for reading and 4 for writing,
    // the numbers it uses in linha() and diz(). The original descriptors are closed there
    // afterwards.
    posix_spawn_file_actions_adddup2(&acoes, paraFilho[0], 3);
    posix_spawn_file_actions_adddup2(&acoes, doFilho[1], 4);
    for (int fd : {paraFilho[0], paraFilho[1], doFilho[0], doFilho[1]})
        posix_spawn_file_actions_addclose(&acoes, fd);
    // The variable holds database, company and load list separated by ':', for example
    // "base:455:30". The second process takes it apart again, and skips its test when there are
    // not three parts.
    const pid_t filho = test::iniciaSegundoProcesso("SegundoProcessoTest.*", "KORVA_SEGUNDO_PROCESSO",
                                                   database().name().toStdString() + ":" + n(m_empresa).toStdString() +
                                                       ":" + n(m_romaneio).toStdString(),
                                                   &acoes);
    ASSERT_NE(filho, 0);
    posix_spawn_file_actions_destroy(&acoes);
    // This process gives up the second process's ends. Without closing the writing end, reading
    // from doFilho would not see the end of the pipe when the second process exits.
    close(paraFilho[0]);
    close(doFilho[1]);
    const auto envia = [&](const char* linha) { return write(paraFilho[1], linha, std::strlen(linha)) > 0; };
    // A line from the second process, or empty after the wait.
    const auto recebe = [&](int segundos) {
        std::string linha;
        char c = 0;
        pollfd p{doFilho[0], POLLIN, 0};
        // Reads byte by byte up to the end of the line. The waiting time counts anew for each
        // byte; a timeout, a closed pipe or an error ends the reading with what has arrived so
        // far.
        while (poll(&p, 1, segundos * 1000) > 0 && read(doFilho[0], &c, 1) == 1 && c != '\n')
            linha += c;
        return linha;
    };

    std::string primeira;
    // Runs while the first run has written its work but not committed it. The second process is
    // let go now, and the answer to the webhook is held until it reports or 25 seconds pass.
    m_servidor.antesDeResponder = [&] {
        envia("VAI\n");
        primeira = recebe(25);
    };
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(kConfirma, ui::Yes).expectMessage(kConcluido);
        EXPECT_EQ(fatura(), QString());
        dialogs.verify();
    }
    // The callback refers to local variables of this test, so it is taken off the server once the
    // run is over.
    m_servidor.antesDeResponder = nullptr;
    EXPECT_EQ(primeira, "RECUSADO");
    EXPECT_EQ(notas(m_empresa), 3);

    // Sent after the first run has committed, so the second process now meets an invoiced load
    // list.
    envia("SEGUE\n");
    EXPECT_EQ(recebe(60), "FIM");
    int estado = -1;
    // Waits for the end of the process, which leaves no zombie behind and gives its exit status.
    waitpid(filho, &estado, 0);
    close(paraFilho[1]);
    close(doFilho[0]);
    // The two lines over the pipe only show progress. A failed expectation in the second process
    // shows in its exit status.
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the second process's checks failed";
    EXPECT_EQ(notas(m_empresa), 3) << "the second process invoiced nothing";
}

// The second process of the test above; skipped unless that test starts it.
class SegundoProcessoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the variable, the split gives a single empty part and the test is skipped, as in
        // a normal run of the whole program.
        const QStringList partes = qEnvironmentVariable("KORVA_SEGUNDO_PROCESSO").split(QLatin1Char(':'));
        if (partes.size() != 3)
            GTEST_SKIP() << "run by ASecondProcessIsRefusedWhileTheFirstInvoicesAndThenGetsTheStateText";
        m_empresa = partes[1].toDouble();
        m_romaneio = partes[2].toDouble();
        // This process has its own connection and session, as another workstation would, so it
        // sees the first run's work only once that is committed.
        m_conn = test::connectAs(partes[0], test::testUser(), test::testPassword());
        m_sessao.attach(m_conn.get());
        db::Session::setDefaultSession(&m_sessao);
        m_sessao.exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-03-11 10:00:00', false)"));
    }

    void TearDown() override
    {
        // Also called after a skipped SetUp, so each step must cope with there being no screen and
        // no connection; the session is detached only if it was attached.
        ui::setExceptionHandler(nullptr);
        F_Faturamento = nullptr;
        m_tela.reset();
        db::Session::setDefaultSession(nullptr);
        if (m_sessao.attached())
            m_sessao.detach();
        m_conn.reset();
    }

    // Waits without a time limit for the first process. If that process ends, the pipe closes and
    // the text comes back short or empty, which fails the comparison in the test.
    static std::string linha(int fd)
    {
        std::string s;
        char c = 0;
        while (read(fd, &c, 1) == 1 && c != '\n')
            s += c;
        return s;
    }
    // Descriptor 4 is the writing end set up by the first process. The text must bring its own
    // line end, since the reader waits for it.
    static void diz(const char* s) { ASSERT_GT(write(4, s, std::strlen(s)), 0); }

    QString fatura()
    {
        QString erro;
        ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
        ui::guard([&] { test::UiDriver::pressButton(m_tela->b_faturar); });
        return erro;
    }
    int notas()
    {
        // Counts through this process's own session, so uncommitted invoices of the first process
        // are not included.
        return m_sessao
            .exec(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE codigo_empresa = %1").arg(n(m_empresa)))
            .text(0, 0)
            .toInt();
    }

    double m_empresa = 0, m_romaneio = 0;
    test::ConnPtr m_conn;
    db::Session m_sessao;
    std::unique_ptr<TF_Faturamento> m_tela;
};

TEST_F(SegundoProcessoTest, TriesTheLoadListTheFirstProcessInvoices)
{
    m_tela = std::make_unique<TF_Faturamento>();
    F_Faturamento = m_tela.get();
    TF_Faturamento& t = *m_tela;
    ASSERT_TRUE(t.Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), m_empresa));
    // recNo() counts from 1 and the combo's index from 0.
    t.combo_empresas->setCurrentIndex(t.Q_Empresa->recNo() - 1);
    test::mostra(t);
    test::listaTodosOsEstados(t);
    ASSERT_TRUE(t.Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), m_romaneio));
    // The load list must look ready when it is loaded. The row is then not loaded again, which
    // makes it stale for the second attempt.
    ASSERT_EQ(t.Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString(), QStringLiteral("A"));
    t.Q_Romaneio->edit();
    t.Q_Romaneio->fieldByName(QStringLiteral("SELECAO_EDOC")).setAsInteger(1);
    t.Q_Romaneio->post();

    // Everything slow is done before this point. The command arrives while the first run is held
    // at the webhook, so the button is pressed at a time when the load list is certainly locked.
    ASSERT_EQ(linha(3), "VAI");
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(kConfirma, ui::Yes)
            .expectMessage(QStringLiteral("O Romaneio %1 está sendo faturado por outro usuário.").arg(n(m_romaneio)),
                           ui::Ok, ui::MsgType::Warning);
        EXPECT_EQ(fatura(), QString());
        dialogs.verify();
        EXPECT_FALSE(m_sessao.inTransaction());
        // The first run's invoices are written but not committed, so this session counts none.
        EXPECT_EQ(notas(), 0);
    }
    // Releases the first process, whose webhook answer has been waiting for this line.
    diz("RECUSADO\n");

    // Once the first has committed, the same stale row.
    ASSERT_EQ(linha(3), "SEGUE");
    EXPECT_EQ(t.Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString(), QStringLiteral("A"));
    // Taken after the first run's commit, so it includes that run's three invoices, one per order.
    const int antes = notas();
    {
        test::ScriptedDialogs dialogs;
        // The same click as before, but the lock is now free. The refusal comes from the state in
        // the database, although the grid still shows "A".
        dialogs.expectMessage(kConfirma, ui::Yes)
            .expectMessage(kNaoApto, ui::Ok, ui::MsgType::Warning);
        EXPECT_EQ(fatura(), QString());
        dialogs.verify();
    }
    EXPECT_EQ(antes, 3);
    EXPECT_EQ(notas(), antes);
    // Sent as the last step; the first process then waits for this one to exit.
    diz("FIM\n");
}

} // namespace
