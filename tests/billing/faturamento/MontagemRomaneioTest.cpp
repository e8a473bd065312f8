/*
 * Drives the billing form's load-list tab as a user would, through its buttons, exit handlers and
 * dialogs, and checks the outcome in the form's memory tables and in the database rows. A test
 * first creates a company and its orders, then opens the tab, ticks orders and adds them to the
 * list in memory, whose header sits in one table and whose orders sit in another. Saving writes
 * that list to the database or refuses it. Dialogs are scripted before the press that raises them
 * and verified after it. The rows must exist before the tab opens, because the tests pick their
 * orders from the list it shows.
 */
#include "billing/Fixture.h"
#include "billing/faturamento/Aperta.h"

#include "billing/execucao/U_FaturamentoConsultaClienteSefaz.h"
#include "db/MemTable.h"
#include "forms/U_Login_Confirmacao.h"
#include "framework/C_PesquisaGlobal.h"
#include "support/FakeDocumentManager.h"
#include "support/LoginConfirmacao.h"
#include "support/RegistroFalso.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Edit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>

#include <libpq-fe.h>
#include <thread>
#include <unistd.h>

using namespace korva;
using namespace Qt::StringLiterals;
using test::Campos;
using test::operator+;

namespace {

using test::aperta;


// The load-list tab on a real database, with a fake registry for the
// customers' tax status.
class MontagemRomaneioTest : public test::FaturamentoFixture {
protected:
    void SetUp() override
    {
        // The registry starts after the base fixture and stops before it, so it runs wholly within
        // the fixture's lifetime. Keep the two orders mirrored.
        FaturamentoFixture::SetUp();
        registro.inicia();
        // A borrowed pointer: registro keeps the ownership, so it must not be deleted here or used
        // once the registry has been stopped.
        manager = registro.manager.get();
    }
    void TearDown() override
    {
        registro.encerra();
        FaturamentoFixture::TearDown();
    }

    // The caller's fields stand to the right of the default, so a test can turn delivery order on,
    // as company 42 does. The company's row comes first, then the registry's statement for that
    // code, and last the session moves to the company.
    void empresa(double codigo, const Campos& parametros = {})
    {
        dados->empresa(codigo, u"FRIG"_s, Campos{{"utiliza_ordem_entrega", 0}} + parametros);
        exec(registro.sqlEmpresa(codigo));
        empresaDaSessao(codigo);
    }

    // An approved order with every item shipped, on no load list.
    double expedido(double emp, const Campos& c = {})
    {
        // The defaults are built before c is added to them, so dados->cliente() runs on every
        // call, even when c names a customer of its own.
        const double p = dados->pedido(emp, QVariant(),
                                       Campos{{"situacao", "A"}, {"expedido", 1}, {"id_equipe_venda", 7},
                                              {"data_emissao", hoje()}, {"codigo_cliente", dados->cliente()}}
                                           + c);
        dados->item(p, {{"expedido", 1}, {"quantidade_faturar", 1}});
        return p;
    }

    // A marchant order: its representative is its customer's own entity.
    double marchant(double emp)
    {
        // One entity id goes into both the customer and the representative, and the order then
        // names both. That shared id is what sets this order apart from those of expedido().
        const double entidade = dados->novoId();
        const double cliente = dados->cliente({{"id_entidade", entidade}});
        const double tc = dados->novoId();
        test::insereLinha(session(), u"korva_fin.tipo_comissao"_s, {{"id_tipo_comissao", tc}, {"composicao", "R"}});
        const double rep = dados->novoId();
        test::insereLinha(session(), u"korva_fin.representante"_s,
                          {{"codigo_representante", rep}, {"id_entidade", entidade}, {"id_tipo_comissao", tc}});
        return expedido(emp, {{"codigo_cliente", cliente}, {"codigo_representante", rep}});
    }

    // Call it after the test's orders are created. It returns void because a failed ASSERT leaves
    // a function by a plain return; such a failure ends this helper, not the test that called it.
    void abaRomaneio(double emp)
    {
        abre(emp);
        tela->show();
        tela->pgcPrincipal->setCurrentWidget(tela->tbsRomaneio);
        ASSERT_TRUE(tela->Q_PedidosExpedidos->active());
    }

    // Ticks the orders one by one, each with its own edit and post. The cursor ends on the last
    // order ticked, not on one chosen by the test.
    void marca(const std::vector<double>& pedidos)
    {
        db::Query& q = *tela->Q_PedidosExpedidos;
        for (double p : pedidos) {
            ASSERT_TRUE(q.locate(u"SEQUENCIAL_PEDIDO"_s, p)) << p;
            q.edit();
            q.fieldByName(u"SELECIONA"_s).setAsInteger(1);
            q.post();
        }
    }

    // The focus is set after the ticking, since ticking moves the cursor, and the header of a new
    // load list is taken from the record in focus when the button is pressed. The focused order
    // need not be the last one ticked.
    void adiciona(const std::vector<double>& pedidos, double foco)
    {
        marca(pedidos);
        ASSERT_TRUE(tela->Q_PedidosExpedidos->locate(u"SEQUENCIAL_PEDIDO"_s, foco));
        aperta(tela->btnAdicionar);
    }

    // The load list's orders in memory: order -> loading order.
    std::map<double, int> memoria()
    {
        // Reads by row number and leaves the cursor where it is; the tests that move orders call
        // this between two presses and count on the same record staying current. A closed table
        // and an empty one both give an empty map, so a test that must tell them apart asks
        // active() itself.
        std::map<double, int> m;
        db::MemTable& t = *tela->Q_Pedido_RomaneioTMP;
        if (!t.active())
            return m;
        for (int r = 0; r < t.recordCount(); ++r)
            m[t.fieldByName(u"SEQUENCIAL_PEDIDO"_s).valueAt(r).toDouble()] =
                t.fieldByName(u"ORDEM_CARREGAMENTO"_s).valueAt(r).toInt();
        return m;
    }

    // concat_ws leaves null columns out together with their separator. An order on no load list
    // therefore gives an empty text even when two columns are asked for, which is what the
    // comparisons with QString() rely on. A null between two filled columns would shift the later
    // ones to the left.
    QString pedido(double p, const char* colunas)
    {
        return scalar(u"SELECT concat_ws('|', %1) FROM korva_ven.pedido WHERE sequencial_pedido = %2"_s.arg(
            QLatin1String(colunas))
                          .arg(p));
    }

    // The number exists as soon as orders are added, before any row is written. Tests that need it
    // after a save read it beforehand, because a successful save resets the tab.
    double cabecalho() { return tela->Q_RomaneioTMP->fieldByName(u"SEQUENCIAL_ROMANEIO"_s).asFloat(); }

    // Queue this before the other expectations of a save: the question comes ahead of the checks
    // and of the messages they raise.
    static void liberar(test::ScriptedDialogs& dialogs)
    {
        dialogs.expectMessage(u"Deseja liberar o Romaneio para o Faturamento?"_s, ui::Yes, ui::MsgType::Confirmation);
    }
    // A refused save leaves the button's handler by SilentAbort, so this one helper serves both
    // accepted and refused saves; the caller tells them apart by the dialogs and the rows. No
    // other exception is caught here.
    void grava()
    {
        try {
            aperta(tela->btnGravaRomaneio);
        } catch (const ui::SilentAbort&) {
        }
    }

    test::RegistroFalso registro;
    test::FakeDocumentManager* manager = nullptr;
};

// The blocks are steps of one session, not separate cases: the moves need the list built by the
// second block, and the cancelling must empty it before the marchant order can start a list of its
// own.
TEST_F(MontagemRomaneioTest, AddingTakesTheHeaderFromTheFocusedOrderAndLeavesMarchantOrdersOut)
{
    empresa(41);
    const double categoria = dados->categoria({{"codigo_objeto_custo", "OC-7"}});
    const double m = marchant(41);
    // a1 and a2 differ in freight, region, category and date, so each header value checked below
    // shows which order it came from. The date two days back also puts a1 at the end of the list,
    // where the focus has to be moved on purpose.
    const double a1 = expedido(41, {{"codigo_modalidade_frete", 1}, {"sequencial_regiao_venda", 71},
                                    {"sequencial_categoria_pedido", categoria},
                                    {"data_emissao", hoje().addDays(-2)}});
    const double a2 = expedido(41, {{"codigo_modalidade_frete", 0}, {"sequencial_regiao_venda", 72}});
    abaRomaneio(41);

    {
        SCOPED_TRACE("nothing ticked");
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"Não foi selecionado nenhum pedido para adicionar o Romaneio."_s);
        aperta(tela->btnAdicionar);
        dialogs.verify();
        // The header table may be either closed or open without records; both mean that no load
        // list was begun.
        EXPECT_FALSE(tela->Q_RomaneioTMP->active() && !tela->Q_RomaneioTMP->isEmpty());
    }
    {
        SCOPED_TRACE("a marchant order ticked with ordinary ones");
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant. "
                              "Ao continuar, os pedidos %1 não serão incluidos no romaneio. Deseja Continuar?"_s.arg(m),
                              ui::Yes, ui::MsgType::Confirmation);
        // a1 is listed last (newest first) and holds the focus.
        adiciona({m, a2, a1}, a1);
        dialogs.verify();
        // The loading order follows the list, not the ticking or the focus: the orders were ticked
        // as m, a2, a1 with the focus on a1, yet a2 gets 1 and a1 gets 2. The marchant order takes
        // no number.
        EXPECT_EQ(memoria(), (std::map<double, int>{{a2, 1}, {a1, 2}}));
        db::MemTable& cab = *tela->Q_RomaneioTMP;
        ASSERT_EQ(cab.recordCount(), 1);
        EXPECT_EQ(cab.fieldByName(u"CODIGO_EMPRESA"_s).asFloat(), 41);
        EXPECT_EQ(cab.fieldByName(u"SEQUENCIAL_REGIAO_VENDA"_s).asFloat(), 71);
        EXPECT_EQ(cab.fieldByName(u"DATA_SAIDA"_s).asDateTime(), hoje().addDays(-2));
        EXPECT_EQ(cab.fieldByName(u"FRETE"_s).asString(), u"1"_s);
        EXPECT_EQ(cab.fieldByName(u"CODIGO_OBJETO_CUSTO"_s).asString(), u"OC-7"_s);
        EXPECT_EQ(tela->lblNumeroRomaneio->text(), u"&Romaneio  - %1"_s.arg(cabecalho()));
        // Nothing of a new load list is in the database yet; the list leaves the added orders out.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(cabecalho())),
                  u"0"_s);
        EXPECT_EQ(pedido(a1, "sequencial_romaneio"), QString());
        EXPECT_FALSE(tela->Q_PedidosExpedidos->locate(u"SEQUENCIAL_PEDIDO"_s, a1));
        EXPECT_TRUE(tela->Q_PedidosExpedidos->locate(u"SEQUENCIAL_PEDIDO"_s, m));
        EXPECT_TRUE(tela->btnGravaRomaneio->isEnabled());
    }
    {
        SCOPED_TRACE("up on the first and down on the last change nothing");
        const auto antes = memoria();
        tela->Q_Pedido_RomaneioTMP->locate(u"SEQUENCIAL_PEDIDO"_s, a2);
        aperta(tela->btnOrdemUp);
        tela->Q_Pedido_RomaneioTMP->locate(u"SEQUENCIAL_PEDIDO"_s, a1);
        aperta(tela->btnOrdemDown);
        EXPECT_EQ(memoria(), antes);
        // The cursor is still on a1, at position 2. Moving it up swaps the two numbers, so a1 goes
        // to 1 and a2 to 2, and the cursor stays with the moved order, so that repeated presses
        // carry the same one.
        aperta(tela->btnOrdemUp);
        EXPECT_EQ(memoria(), (std::map<double, int>{{a2, 2}, {a1, 1}}));
        EXPECT_EQ(tela->Q_Pedido_RomaneioTMP->fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat(), a1);
    }
    {
        SCOPED_TRACE("cancelling drops it all");
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"Deseja cancelar a liberação do Romaneio?"_s, ui::Yes, ui::MsgType::Confirmation);
        aperta(tela->btnCancelaRomaneio);
        dialogs.verify();
        EXPECT_TRUE(memoria().empty());
        EXPECT_EQ(tela->edtRomaneio->text(), u"Novo"_s);
        EXPECT_FALSE(tela->btnGravaRomaneio->isEnabled());
        EXPECT_TRUE(tela->Q_PedidosExpedidos->locate(u"SEQUENCIAL_PEDIDO"_s, a1));
    }
    {
        SCOPED_TRACE("a lone marchant order forms its own load list");
        test::ScriptedDialogs dialogs; // no question
        // Ticks from the earlier blocks must not count here: with an ordinary order ticked beside
        // m, the marchant question would come up, and this block scripts no dialog.
        tela->MarcaPedidosExpedidos(0);
        adiciona({m}, m);
        dialogs.verify();
        EXPECT_EQ(memoria(), (std::map<double, int>{{m, 1}}));
    }
}

// Unlike a new load list, which stays in memory until it is saved, one already in the database
// gets an added order written at once. The test follows the loading order through both places and
// then through the save.
TEST_F(MontagemRomaneioTest, AnExistingLoadListTakesOrdersAtOnceAfterItsLastAndSavesInDeliveryOrder)
{
    empresa(42, {{"utiliza_ordem_entrega", 1}});
    const double r = dados->romaneio(42, hoje(), {{"situacao", "A"}});
    const double x = dados->pedidoContado(42, r, {{"ordem_carregamento", 1}, {"situacao", "A"}, {"expedido", 1}});
    const double y = dados->pedidoContado(42, r, {{"ordem_carregamento", 2}, {"situacao", "A"}, {"expedido", 1}});
    const double z = expedido(42);
    abaRomaneio(42);
    ASSERT_TRUE(tela->Q_RomaneiosNaoFaturados->locate(u"SEQUENCIAL_ROMANEIO"_s, QString::number(r)));
    // Stands in for the user's choice in the combo: the handler reads the load list just located
    // and fills the memory tables with its two orders.
    tela->ComboRomaneioCloseUp(tela->ComboRomaneio);
    EXPECT_EQ(memoria(), (std::map<double, int>{{x, 1}, {y, 2}}));

    // A move in memory, then an add: the database continues after 2, the list renumbers by record order.
    tela->Q_Pedido_RomaneioTMP->locate(u"SEQUENCIAL_PEDIDO"_s, y);
    aperta(tela->btnOrdemUp);
    EXPECT_EQ(memoria(), (std::map<double, int>{{x, 2}, {y, 1}}));
    {
        test::ScriptedDialogs dialogs;
        adiciona({z}, z);
        dialogs.verify();
    }
    // z gets 3 because the database still holds 1 and 2 for x and y; the swap made above was only
    // in memory. The inclusion time is a literal, so this check needs the fixture's clock to stand
    // still.
    EXPECT_EQ(pedido(z, "sequencial_romaneio, ordem_carregamento, usuario_inclusao_romaneio, data_inclusao_romaneio"),
              u"%1|3|%2|2026-03-11 10:00:00"_s.arg(r).arg(test::testUser().toUpper()));
    // The add also undoes the unsaved move: x goes back from 2 to 1 and y from 1 to 2, as their
    // records stand.
    EXPECT_EQ(memoria(), (std::map<double, int>{{x, 1}, {y, 2}, {z, 3}}));

    tela->Q_RomaneioTMP->edit();
    tela->Q_RomaneioTMP->fieldByName(u"NUMERO_LACRE"_s).setAsString(u"L-42"_s);
    tela->Q_RomaneioTMP->fieldByName(u"PLACA_VEICULO"_s).setAsString(u"ABC1D23"_s);
    tela->Q_RomaneioTMP->fieldByName(u"OBSERVACOES"_s).setAsString(QString());
    tela->Q_RomaneioTMP->post();
    test::ScriptedDialogs dialogs;
    liberar(dialogs);
    grava();
    dialogs.verify();
    // Loaded x, y, z: delivered z first.
    for (const auto& [p, ordem] : std::vector<std::pair<double, int>>{{z, 1}, {y, 2}, {x, 3}}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pedido(p, "sequencial_romaneio, ordem_carregamento"), u"%1|%2"_s.arg(r).arg(ordem));
    }
    // The coalesce makes a null note appear as a word. Without it concat_ws would drop the column,
    // and the text would not show that the note was stored as null.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', expedido, numero_lacre, placa_veiculo, coalesce(observacoes, 'nulo')) "
                     "FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(r)),
              u"1|L-42|ABC1D23|nulo"_s);
    EXPECT_EQ(tela->edtRomaneio->text(), u"Novo"_s);
    EXPECT_EQ(tela->lblNumeroRomaneio->text(), u"&Romaneio"_s);
    EXPECT_FALSE(tela->Q_Pedido_RomaneioTMP->active());
}

// Each case gives the save one reason to refuse. Whatever the reason, the outcome must be the
// same: no load list row, no change to either order, no request to the registry, and the list
// still in memory.
TEST_F(MontagemRomaneioTest, ARefusedSaveWritesNothing)
{
    struct Caso {
        const char* caso;
        Campos parametros;
        bool semParametros;
        int modalidade2; // the second order's freight modality
        bool bloqueado;  // the second order's customer is blocked in its history
        // Left unset for the blocked customer, whose message holds the load list's number and the
        // customer's code; both are known only inside the loop, where the text is put together.
        QString mensagem;
        ui::MsgType tipo;
    };
    const Caso casos[] = {
        {"mixed freight modalities", {{"validar_tipo_frete_romaneio", 1}}, false, 1, false,
         u"Atenção!\r\nNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. "
         "Verifique!"_s,
         ui::MsgType::Warning},
        {"no sales parameters", {}, true, 0, false,
         u"É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. "_s,
         ui::MsgType::Custom},
        {"a customer blocked in its history", {}, false, 0, true, {}, ui::MsgType::Error},
    };
    // Raised before each use, so the cases run in companies 51, 52 and 53, and the orders left
    // over by one case don't show up in the list of the next.
    double codigo = 50;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        empresa(++codigo, c.parametros);
        // Only the blocked case gets a category that asks for the customer check, so only that
        // case has to script the result window.
        const QVariant categoria =
            c.bloqueado ? QVariant(dados->categoria({{"consulta_sit_cliente_sefaz", 1}})) : QVariant();
        const double cliente2 = dados->cliente({{"tipo_pessoa", "J"}, {"cgc", "11222333000181"}, {"uf", "SP"}});
        if (c.bloqueado)
            test::insereLinha(session(), u"korva_fin.historico_bloqueio_cliente"_s,
                              {{"id_historico_bloqueio", dados->novoId()}, {"codigo_cliente", cliente2},
                               {"data", hoje()}, {"tipo", u"B"_s}});
        const double p1 = expedido(codigo, {{"codigo_modalidade_frete", 0}});
        // The first order always has modality 0. The second has 1 in the first case alone, so the
        // other two cannot be refused for mixed freight.
        const double p2 = expedido(codigo, {{"codigo_modalidade_frete", c.modalidade2}, {"codigo_cliente", cliente2},
                                            {"sequencial_categoria_pedido", categoria}});
        abaRomaneio(codigo);
        adiciona({p1, p2}, p1);
        // The parameters go only after the list is assembled, so opening the tab and adding orders
        // still find them and the save is the step that meets their absence.
        if (c.semParametros)
            exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = %1"_s.arg(codigo));
        const double r = cabecalho();
        test::ScriptedDialogs dialogs;
        liberar(dialogs);
        if (c.bloqueado)
            dialogs.expectModalDriven([](QWidget* w) { // the result table, once written
                auto* t = static_cast<TF_FaturamentoConsultaClienteSefaz*>(w);
                // The window fills its table while events are processed, so the loop runs them
                // until the closing border has been written. It gives up after 200 rounds and
                // closes the window anyway, so an unfinished table cannot hang the test.
                for (int i = 0; i < 200 && !t->redtResultado->toPlainText().endsWith(u"+------------+"_s); ++i)
                    QCoreApplication::processEvents();
                w->close();
            });
        dialogs.expectMessage(c.bloqueado ? u"OPERAÇÃO NÃO PERMITIDA! O Romaneio (%1) possui Cliente(s) Bloqueado(s). "
                                            "\r%2\r"_s.arg(r)
                                                .arg(cliente2)
                                          : c.mensagem,
                              ui::Ok, c.tipo);
        grava();
        dialogs.verify();
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(r)), u"0"_s);
        EXPECT_EQ(pedido(p1, "sequencial_romaneio, usuario_inclusao_romaneio"), QString());
        EXPECT_EQ(pedido(p2, "sequencial_romaneio, situacao_sefaz_expedicao"), QString());
        // A customer blocked in the history is refused on the database's own data: the result
        // window opens, but the registry is not asked.
        EXPECT_EQ(manager->requestCount(), 0);
        // The list stays for another attempt.
        EXPECT_EQ(memoria().size(), 2u);
        EXPECT_TRUE(tela->btnGravaRomaneio->isEnabled());
    }
}

// Overdue customers are decided order by order within one save. Of three orders, one is declined,
// one is accepted under a second user's login and one has nothing due; the save must go through
// with the last two.
TEST_F(MontagemRomaneioTest, AnOverdueCustomerDeclinedStaysOffAndOneAcceptedNamesTheSecondUser)
{
    empresa(61, {{"valida_cliente_dev_romaneio", 1}});
    const double devedor = dados->cliente({{"razao_social", "Açougue Boi Bom"}});
    const double outro = dados->cliente({{"razao_social", "Casa de Carnes"}});
    // Both customers get the same title, due on 27/02/2026. The fixture's day is 11/03/2026, so it
    // is 12 days overdue. The third order's customer gets no title and so raises no question.
    for (double c : {devedor, outro})
        test::insereLinha(session(), u"korva_fin.titulo_receber"_s,
                          {{"sequencial_titulo_receber", dados->novoId()}, {"codigo_empresa_local", 61},
                           {"codigo_cliente", c}, {"id_especie_cobranca", dados->especieCobranca("CO")},
                           {"numero_titulo", "T-1"}, {"data_vencimento", QDateTime(QDate(2026, 2, 27), QTime(0, 0))},
                           {"valor", 100}});
    test::insereLinha(session(), u"korva_rh.funcionario"_s,
                      {{"username", test::testUser2().toUpper()}, {"permite_cliente_dev_romaneio", 1}});
    const double recusado = expedido(61, {{"codigo_cliente", devedor}});
    const double aceito = expedido(61, {{"codigo_cliente", outro}});
    const double limpo = expedido(61);
    abaRomaneio(61);
    adiciona({recusado, aceito, limpo}, limpo);
    const double r = cabecalho();
    const auto pergunta = [](double cliente, const char* nome) {
        return u"O cliente \"%1 - %2\" possui título vencido desde 27/02/2026. Confirma a inclusão deste pedido no "
               "Romaneio?"_s.arg(cliente)
            .arg(QString::fromUtf8(nome));
    };
    // The load list holds them newest first: limpo, aceito, recusado.
    test::ScriptedDialogs dialogs;
    liberar(dialogs);
    dialogs.expectMessage(pergunta(outro, "Casa de Carnes"), ui::Yes);
    // The right-holder logs in for real: the inclusion in that name is taken
    // by the database only under the confirmation that login wrote.
    dialogs.expectModalDriven(test::confirmaComoSegundoUsuario());
    // A No drops this one order and does not stop the save: the load list is still released with
    // the other two.
    dialogs.expectMessage(pergunta(devedor, "Açougue Boi Bom"), ui::No);
    grava();
    dialogs.verify();
    EXPECT_EQ(pedido(recusado, "sequencial_romaneio"), QString());
    EXPECT_EQ(pedido(aceito, "sequencial_romaneio, usuario_inclusao_romaneio"),
              u"%1|%2"_s.arg(r).arg(test::testUser2().toUpper()));
    // The confirmation is used up by that order (read as the data role: users
    // have no rights on the confirmations).
    QString confirmacoes;
    test::asData(session(), [&] {
        confirmacoes = scalar(u"SELECT string_agg(concat(usuario, '/', sequencial_pedido), ',') FROM "
                              "korva_ven.confirmacao_inclusao_romaneio"_s);
    });
    EXPECT_EQ(confirmacoes, u"%1/%2"_s.arg(test::testUser2().toUpper()).arg(aceito));
    // The user is recorded per order, not per save: this order keeps the session's user although
    // the same save stored another one under the second user's name.
    EXPECT_EQ(pedido(limpo, "sequencial_romaneio, usuario_inclusao_romaneio"),
              u"%1|%2"_s.arg(r).arg(test::testUser().toUpper()));
    EXPECT_EQ(scalar(u"SELECT expedido FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(r)), u"1"_s);
}

TEST_F(MontagemRomaneioTest, AnUncheckedCustomerNeedsTheReleaseRightAndARefusalTakesTheCheckRowsBack)
{
    empresa(63);
    const double categoria = dados->categoria({{"consulta_sit_cliente_sefaz", 1}});
    const double cliente = dados->cliente({{"tipo_pessoa", "J"}, {"cgc", "11222333000181"}, {"uf", "SP"}});
    const double p = expedido(63, {{"codigo_cliente", cliente}, {"sequencial_categoria_pedido", categoria}});
    abaRomaneio(63);
    adiciona({p}, p);
    const double r = cabecalho();
    // The user's employee row goes just before the save, so there is nothing left to grant the
    // release right when the save looks for it.
    exec(u"DELETE FROM korva_rh.funcionario WHERE username = '%1'"_s.arg(test::testUser().toUpper()));
    // The registry does not answer in time: the customer is not checked.
    test::FakeDocumentManager::Cadastro ativo;
    // The reply itself is well formed and lists an active registration, so its lateness alone
    // leaves the customer unchecked. It is queued before the save because the request is made
    // during the save.
    manager->enqueue(
        test::FakeDocumentManager::Reply{200, test::FakeDocumentManager::consCad(u"111"_s, u"ok"_s, {ativo}), 1500});

    test::ScriptedDialogs dialogs;
    liberar(dialogs);
    dialogs.expectModalDriven([](QWidget* w) {
        auto* t = static_cast<TF_FaturamentoConsultaClienteSefaz*>(w);
        for (int i = 0; i < 200 && !t->redtResultado->toPlainText().endsWith(u"+------------+"_s); ++i)
            QCoreApplication::processEvents();
        w->close();
    });
    // The Yes given here is not enough: the right to release is looked at after the answer, and
    // its absence ends the save.
    dialogs.expectMessage(u"Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para "
                          "Expedição?"_s,
                          ui::Yes, ui::MsgType::Confirmation);
    dialogs.expectMessage(u"Usuário sem permissão para Liberar Romaneio"_s, ui::Ok, ui::MsgType::Warning);
    grava();
    dialogs.verify();
    EXPECT_EQ(manager->requestCount(), 1);
    // The check ran inside the save: its rows went with the rollback.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.ocorrencia_cliente WHERE codigo_cliente = %1"_s.arg(cliente)),
              u"0"_s);
    EXPECT_EQ(pedido(p, "sequencial_romaneio, situacao_sefaz_expedicao"), QString());
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(r)), u"0"_s);
}

TEST_F(MontagemRomaneioTest, TransportCodesAreLookedUpOnExitAndF3OpensTheFieldsOwnSearch)
{
    empresa(64);
    const double p = expedido(64);
    // Whether a carrier or an employee is active is kept on the linked entity, so each of them
    // gets an entity of its own. Vehicles carry their own flag, A or I, in the equipment row.
    const auto entidade = [&](int ativa) {
        const double e = dados->novoId();
        test::insereLinha(session(), u"korva_ven.entidade"_s, {{"id_entidade", e}, {"ativa", ativa}});
        return e;
    };
    const double transportadora = dados->transportadora({{"id_entidade", entidade(1)}});
    const double inativa = dados->transportadora({{"id_entidade", entidade(0)}});
    const auto funcionario = [&](const char* nome, int ativa) {
        const double c = dados->novoId();
        test::insereLinha(session(), u"korva_rh.funcionario"_s,
                          {{"codigo_funcionario", c}, {"nome", QString::fromLatin1(nome)}, {"id_entidade", entidade(ativa)},
                           {"username", QString::fromLatin1(nome)}});
        return c;
    };
    const double motorista = funcionario("JOAO", 1);
    const double afastado = funcionario("PEDRO", 0);
    const auto veiculo = [&](const char* ativo) {
        const double c = dados->novoId();
        test::insereLinha(session(), u"korva_fro.equipamento"_s,
                          {{"codigo_equipamento", c}, {"descricao_equipamento", u"Caminhão baú refrigerado de três eixos"_s},
                           {"capacidade_carga", 14000}, {"ativo_inativo", QString::fromLatin1(ativo)}});
        return c;
    };
    const double caminhao = veiculo("A");
    const double parado = veiculo("I");
    abaRomaneio(64);
    adiciona({p}, p);
    db::MemTable& cab = *tela->Q_RomaneioTMP;
    cab.edit();
    // Writes the code into the header and calls the exit handler directly, with no sender, so the
    // handlers used here must not depend on one. False means that the handler ended in a
    // SilentAbort.
    const auto sai = [&](const char* campo, const QVariant& valor, void (TF_Faturamento::*saida)(QObject*)) {
        cab.fieldByName(QString::fromLatin1(campo)).setValue(valor);
        try {
            (tela.get()->*saida)(nullptr);
        } catch (const ui::SilentAbort&) {
            return false;
        }
        return true;
    };
    struct Caso {
        const char* caso;
        const char* campo;
        QVariant valor;
        void (TF_Faturamento::*saida)(QObject*);
        QString mensagem; // empty: none
        const char* nome;
        QString esperado;
    };
    const QString veiculoInativo = u"Atenção! Veículo encontra-se Inativo no sistema. Verifique!"_s;
    // All cases write to the same header, so their order matters. The unknown carrier follows an
    // active one to show that the old name is cleared, and the inactive vehicle comes twice to
    // show that the warning is repeated. An inactive carrier or driver is refused with its name
    // still filled in, while an inactive vehicle leaves the description empty. The active
    // vehicle's description has 38 characters, of which the header takes the first 30.
    const Caso casos[] = {
        {"active carrier", "SEQUENCIAL_TRANSPORTADORA", transportadora, &TF_Faturamento::DBEdit2Exit, {}, "RAZAO_SOCIAL",
         u"Transportes %1"_s.arg(transportadora)},
        {"unknown carrier", "SEQUENCIAL_TRANSPORTADORA", 999999, &TF_Faturamento::DBEdit2Exit, {}, "RAZAO_SOCIAL", {}},
        {"inactive carrier", "SEQUENCIAL_TRANSPORTADORA", inativa, &TF_Faturamento::DBEdit2Exit,
         u"Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "_s,
         "RAZAO_SOCIAL", u"Transportes %1"_s.arg(inativa)},
        {"inactive driver", "CODIGO_MOTORISTA", afastado, &TF_Faturamento::DBEdit8Exit,
         u"Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "_s,
         "MOTORISTA_NOME", u"PEDRO"_s},
        {"unknown deliverer", "CODIGO_ENTREGADOR", 999999, &TF_Faturamento::DBEdit9Exit, {}, "ENTREGADOR_NOME", {}},
        {"unknown vehicle", "CODIGO_VEICULO", 999999, &TF_Faturamento::DBEdit7Exit,
         u"Atenção! Veículo não localizado. Verifique!"_s, "VEICULO_DESCRICAO", {}},
        {"inactive vehicle", "CODIGO_VEICULO", parado, &TF_Faturamento::DBEdit7Exit, veiculoInativo,
         "VEICULO_DESCRICAO", {}},
        {"the same inactive vehicle again", "CODIGO_VEICULO", parado, &TF_Faturamento::DBEdit7Exit, veiculoInativo,
         "VEICULO_DESCRICAO", {}},
        {"active vehicle", "CODIGO_VEICULO", caminhao, &TF_Faturamento::DBEdit7Exit, {}, "VEICULO_DESCRICAO",
         u"Caminhão baú refrigerado de tr"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        test::ScriptedDialogs dialogs;
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem, ui::Ok,
                                  QString::fromLatin1(c.campo) == u"CODIGO_VEICULO"_s ? ui::MsgType::Warning
                                                                                    : ui::MsgType::Error);
        EXPECT_EQ(sai(c.campo, c.valor, c.saida), c.mensagem.isEmpty());
        dialogs.verify();
        EXPECT_EQ(cab.fieldByName(QString::fromLatin1(c.nome)).asString(), c.esperado);
    }
    // Holds the capacity of the last case's vehicle, so the active vehicle has to stay at the end
    // of the table.
    EXPECT_EQ(cab.fieldByName(u"CAPACIDADE_CARGA"_s).asFloat(), 14000);

    // F3 in the driver's edit opens the employees' search; the chosen one is looked up.
    TF_PesquisaGlobal busca;
    F_PesquisaGlobal = &busca;
    // The global points to a local object. Declared after busca, the guard runs before busca is
    // destroyed, so the pointer is cleared even if the test leaves early.
    const auto sem = qScopeGuard([] { F_PesquisaGlobal = nullptr; });
    test::ScriptedDialogs dialogs;
    dialogs.expectModalDriven([&](QWidget*) {
        ASSERT_TRUE(busca.Query->locate(u"Código"_s, motorista));
        busca.accept();
    });
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    // sendEvent returns only after the key has been handled, so the search, the choice and the
    // lookup are all done by the next line. It does not take ownership of the event, which may
    // therefore live on the stack.
    QCoreApplication::sendEvent(tela->DBEdit8, &f3);
    dialogs.verify();
    EXPECT_EQ(cab.fieldByName(u"CODIGO_MOTORISTA"_s).asFloat(), motorista);
    EXPECT_EQ(cab.fieldByName(u"MOTORISTA_NOME"_s).asString(), u"JOAO"_s);
    EXPECT_EQ(tela->DBText6->text(), u"JOAO"_s);
}

TEST_F(MontagemRomaneioTest, AVehicleBringsItsDefaultCrewAndPlateWhenNoneIsTyped)
{
    empresa(65);
    const double p = expedido(65);
    const auto funcionario = [&](const char* nome) {
        const double e = dados->novoId();
        test::insereLinha(session(), u"korva_ven.entidade"_s, {{"id_entidade", e}, {"ativa", 1}});
        const double c = dados->novoId();
        test::insereLinha(session(), u"korva_rh.funcionario"_s,
                          {{"codigo_funcionario", c}, {"nome", QString::fromLatin1(nome)}, {"id_entidade", e},
                           {"username", QString::fromLatin1(nome)}});
        return c;
    };
    // Names other than the other tests' (the user names are unique in the suite's database).
    const double joao = funcionario("JOSE"), ana = funcionario("ANA");
    // The default crew is in a separate table, and its row is written only when there is someone
    // to name. The vehicle without a crew has no such row at all, rather than one with nulls.
    const auto veiculo = [&](const QVariant& motorista, const QVariant& entregador, const QVariant& carreta) {
        const double c = dados->novoId();
        test::insereLinha(session(), u"korva_fro.equipamento"_s,
                          {{"codigo_equipamento", c}, {"descricao_equipamento", u"Truck"_s}, {"ativo_inativo", "A"},
                           {"numero_placa", "CAV1A23"}, {"placa_carreta", carreta}, {"uf_placa", "MS"}});
        if (!motorista.isNull() || !entregador.isNull())
            test::insereLinha(session(), u"korva_ven.parametro_equipamento"_s,
                              {{"codigo_equipamento", c}, {"codigo_motorista", motorista}, {"codigo_entregador", entregador}});
        return c;
    };
    struct Caso {
        const char* caso;
        double veiculo;
        QString placaTipada;
        QString esperado; // driver|deliverer|plate|UF
    };
    // The trailer's plate wins over the vehicle's: CAR9B87 is expected in the first case, while
    // the second has no trailer plate and falls back to CAV1A23. In the third the typed TIP0A00
    // stays, and the state is left blank although the vehicle has MS, since the two are filled in
    // together.
    const Caso casos[] = {
        {"driver and deliverer", veiculo(joao, ana, u"CAR9B87"_s), {}, u"%1 JOSE|%2 ANA|CAR9B87|MS"_s.arg(joao).arg(ana)},
        {"a driver alone", veiculo(joao, {}, {}), {}, u"%1 JOSE||CAV1A23|MS"_s.arg(joao)},
        {"no crew, a plate typed before", veiculo({}, {}, {}), u"TIP0A00"_s, u"||TIP0A00|"_s},
    };
    abaRomaneio(65);
    adiciona({p}, p);
    db::MemTable& cab = *tela->Q_RomaneioTMP;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        cab.edit();
        // The header is shared by the cases. Without the clearing, the crew and plate of the
        // previous vehicle would count as already typed or pass for the new vehicle's.
        for (const char* f : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME",
                              "PLACA_VEICULO", "UF_PLACA"})
            cab.fieldByName(QString::fromLatin1(f)).clear();
        if (!c.placaTipada.isEmpty())
            cab.fieldByName(u"PLACA_VEICULO"_s).setAsString(c.placaTipada);
        cab.fieldByName(u"CODIGO_VEICULO"_s).setAsFloat(c.veiculo);
        test::ScriptedDialogs dialogs;
        tela->DBEdit7Exit(tela->DBEdit7);
        dialogs.verify();
        // Without a code the part is empty, whatever the name field holds. The join keeps empty
        // parts, so a missing deliverer shows as two bars side by side, as in the second case.
        const auto junta = [&](const char* codigo, const char* nome) {
            const QString cod = cab.fieldByName(QString::fromLatin1(codigo)).asString();
            return cod.isEmpty() ? QString() : cod + u" "_s + cab.fieldByName(QString::fromLatin1(nome)).asString();
        };
        EXPECT_EQ(QStringList({junta("CODIGO_MOTORISTA", "MOTORISTA_NOME"), junta("CODIGO_ENTREGADOR", "ENTREGADOR_NOME"),
                               cab.fieldByName(u"PLACA_VEICULO"_s).asString(), cab.fieldByName(u"UF_PLACA"_s).asString()})
                      .join(u'|'),
                  c.esperado);
    }
}

// Waits until some statement on the orders' table waits for a row lock.
bool esperaTrava(PGconn* c)
{
    // The query is not tied to one table: it counts any session of this database that is waiting
    // for any kind of lock. With 6000 tries 10 ms apart it gives up after about a minute and
    // returns false.
    for (int i = 0; i < 6000; ++i) {
        PGresult* r = PQexec(c, "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                "AND wait_event_type = 'Lock'");
        // The number is read before PQclear, because the text from PQgetvalue belongs to the
        // result. A failed query gives -1, which counts as no wait yet and is tried again.
        const int n = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
        PQclear(r);
        if (n >= 1)
            return true;
        usleep(10000);
    }
    return false;
}

TEST_F(MontagemRomaneioTest, TwoWorkstationsSavingOneOrderAtOnceGiveItToOne)
{
    empresa(62);
    const double p = expedido(62);
    const double outroRomaneio = dados->romaneio(62, hoje(), {{"situacao", "A"}});
    abaRomaneio(62);
    adiciona({p}, p);
    const double r = cabecalho();

    // The other workstation has written the order in its own open save.
    test::ConnPtr outra = database().connect();
    // The polling needs a connection outside the open transaction: within a transaction PostgreSQL
    // keeps showing the session activity as it was first read, so a wait that began later would
    // not be seen there.
    test::ConnPtr observa = database().connect();
    const auto roda = [](PGconn* c, const QString& sql) {
        PGresult* res = PQexec(c, sql.toUtf8().constData());
        const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK || PQresultStatus(res) == PGRES_TUPLES_OK;
        PQclear(res);
        return ok;
    };
    // A plain connection gets its search path by hand. With the oracle schema named ahead of
    // pg_catalog, its functions win over built-in ones with the same name and arguments.
    ASSERT_TRUE(roda(outra.get(), u"SET search_path = oracle, pg_catalog, public"_s));
    ASSERT_TRUE(roda(outra.get(), u"BEGIN"_s));
    // The update keeps the order's row locked until the COMMIT. The save must stop at that row,
    // and once it is let through it finds the order already on the other load list.
    ASSERT_TRUE(roda(outra.get(), u"UPDATE korva_ven.pedido SET sequencial_romaneio = %1, ordem_carregamento = 1 "
                                  "WHERE sequencial_pedido = %2 AND sequencial_romaneio IS NULL"_s.arg(outroRomaneio)
                                      .arg(p)));
    bool esperou = false;
    // The press of the save button blocks this thread while it waits for the row, so the commit
    // that frees it has to come from another thread. It is sent even when no wait was seen, so the
    // save is not left hanging.
    std::thread commit([&] {
        esperou = esperaTrava(observa.get());
        roda(outra.get(), u"COMMIT"_s);
    });
    // Destroying a thread that is still joinable ends the whole program. The guard joins it if the
    // save throws, and, being declared last, it does so while the connections and esperou still
    // exist.
    const auto fim = qScopeGuard([&] {
        if (commit.joinable())
            commit.join();
    });

    test::ScriptedDialogs dialogs;
    liberar(dialogs);
    dialogs.expectMessage(u"O pedido %1 já está em outro romaneio. O Romaneio não foi liberado; retire o pedido e "
                          "grave novamente."_s.arg(p),
                          ui::Ok, ui::MsgType::Error);
    grava();
    // The thread writes esperou, so it must have ended before the value is read below.
    commit.join();
    dialogs.verify();
    // Shows that the two saves really overlapped. Without it the other checks could also pass if
    // the commit had come before the save reached the order.
    EXPECT_TRUE(esperou) << "the save waited for the other workstation";
    EXPECT_EQ(pedido(p, "sequencial_romaneio"), QString::number(outroRomaneio));
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(r)), u"0"_s);
}

} // namespace
