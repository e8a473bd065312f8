#include "Pedidos.h"

#include "ui/DBEdit.h"
#include "ui/DBMemo.h"

#include <QGroupBox>

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;
using namespace Qt::StringLiterals;

namespace {

// The order header as "&Altera" on the list shows it.
class DetalhePedidoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        static int empresa = 870;
        mundo(empresa++);
    }

    // A new list (it reads the parameters when created), the order found
    // and "&Altera"; look inspects the header shown.
    void mostra(double p, test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& look,
                const QString& aviso = {}, ui::MsgType tipo = ui::MsgType::Information)
    {
        tela.reset();
        abre();
        localiza();
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        dialogs.expectModal([look](QWidget* w) {
            look(*static_cast<TF_DigitacaoPedidoDetalhe*>(w));
            return int(ui::Cancel);
        });
        // Said while the header shows.
        if (!aviso.isEmpty())
            dialogs.expectMessage(aviso, ui::Ok, tipo);
        tela->B_Altera->click();
        dialogs.verify();
    }

    static bool mostrado(QWidget* w) { return w->isVisibleTo(w->window()); }
};

// What the company's parameters show on the header: the observation boxes
// and their widths, the cut buttons, the sales-team panel, the credit
// request and the delivery check of the export layout.
TEST_F(DetalhePedidoTest, TheParametersShapeTheHeader)
{
    struct Caso {
        const char* caso;
        Campos parametros;
        bool corpo, faturamento;
        int largura; // of each observation box
        bool cortes, equipe, credito;
        bool dataEntregaOk;
    };
    const Caso casos[] = {
        {"none", {}, false, false, 1296 / 2, false, false, false, true},
        {"body and invoicing observations, cuts",
         {{"ped_exibir_obs_corpo", 1}, {"ped_exibir_obs_faturamento", 1}, {"corte_automatico_pedido", 1}},
         true, true, 1296 / 4, true, false, false, true},
        {"body only, team typing, credit control, export layout 3",
         {{"ped_exibir_obs_corpo", 1}, {"filtro_digitacao_pedido", "E"}, {"ativar_controle_anali_credito", 1},
          {"layout_exportacao_dados", 3}},
         true, false, 1296 / 3, false, true, true, false},
    };
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    item(p);
    // The user's row, without the right to ask (no row: no button).
    insereLinha(session(), u"korva_ven.permissao_analise_credito"_s,
                {{"codigo_empresa", m_empresa}, {"usuario", test::testUser().toUpper()}, {"solicitar_credito", 0}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(u"UPDATE korva_ven.parametros SET ped_exibir_obs_corpo = 0, ped_exibir_obs_faturamento = 0, "
             "corte_automatico_pedido = 0, filtro_digitacao_pedido = NULL, ativar_controle_anali_credito = 0, "
             "layout_exportacao_dados = NULL WHERE codigo_empresa = %1"_s.arg(m_empresa));
        for (const auto& [coluna, valor] : c.parametros)
            exec(u"UPDATE korva_ven.parametros SET %1 = '%2' WHERE codigo_empresa = %3"_s
                     .arg(coluna, valor.toString())
                     .arg(m_empresa));
        test::ScriptedDialogs dialogs;
        mostra(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            EXPECT_TRUE(mostrado(h.gbObservacaoPedido));
            EXPECT_TRUE(mostrado(h.gbObservacaoExpedicao));
            EXPECT_EQ(mostrado(h.gbObservacaoCorpoNota), c.corpo);
            EXPECT_EQ(mostrado(h.gbObservacaoFaturamento), c.faturamento);
            EXPECT_EQ(h.gbObservacaoPedido->width(), c.largura);
            EXPECT_EQ(mostrado(h.btnListaCortesProdutos), c.cortes);
            EXPECT_EQ(mostrado(h.Panel_EquipeVenda), c.equipe);
            EXPECT_EQ(mostrado(h.B_SolicitaCredito), c.credito);
            EXPECT_EQ(h.DataEntrega_OK, c.dataEntregaOk);
            if (c.credito) {
                EXPECT_FALSE(h.B_SolicitaCredito->isEnabled());
                EXPECT_EQ(h.B_SolicitaCredito->toolTip(), u"Você não possui permissão para Solicitar Crédito!"_s);
            }
            EXPECT_LE(h.width(), 1366);
            EXPECT_LE(h.height(), 768);
        });
    }
}

// An order that may no longer change (closed, or made by a transfer
// order) is only shown: its fields disabled, "&Sair" left.
TEST_F(DetalhePedidoTest, ClosedAndTransferOrdersAreOnlyShown)
{
    const double aberto = pedido({{"situacao", "E"}, {"fechado", 0}});
    const double fechado = pedido({{"situacao", "E"}, {"fechado", 1}});
    const double transferencia = pedido({{"situacao", "E"}, {"fechado", 0}});
    for (double p : {aberto, fechado, transferencia})
        item(p);
    insereLinha(session(), u"korva_pcp.ordem_transferencia"_s,
                {{"id_ordem_transferencia", id()}, {"transf_sequencial_pedido", transferencia}});
    struct Caso {
        const char* caso;
        double pedido;
        bool editavel;
        QString aviso;
    };
    const Caso casos[] = {
        {"open", aberto, true, {}},
        {"closed", fechado, false, {}},
        {"by a transfer order", transferencia, false,
         u"Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido "
         "visualizar os dados"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        test::ScriptedDialogs dialogs;
        mostra(
            c.pedido, dialogs,
            [&](TF_DigitacaoPedidoDetalhe& h) {
                EXPECT_EQ(h.DBMemo5->isEnabled(), c.editavel);
                EXPECT_EQ(h.B_Grava->isEnabled(), c.editavel);
                EXPECT_TRUE(h.B_Sair->isEnabled());
            },
            c.aviso);
    }
}

// A charge species neither the customer's list nor the agent's allows is
// said once when the header shows, and its field is opened to change it.
TEST_F(DetalhePedidoTest, AChargeSpeciesNotAllowedIsSaidOnce)
{
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    item(p);
    const double outra = id();
    insereLinha(session(), u"korva_fin.especie_cobranca"_s,
                {{"id_especie_cobranca", outra}, {"descricao", "Cheque"}, {"tipo", "CH"}});
    // The customer's own list wins over the agent's.
    insereLinha(session(), u"korva_fin.especie_cobranca_cliente"_s,
                {{"codigo_cliente", cliente}, {"id_especie_cobranca", outra}});
    test::ScriptedDialogs dialogs;
    mostra(
        p, dialogs,
        [&](TF_DigitacaoPedidoDetalhe& h) {
            // Active again after the message: not said twice.
            h.activateWindow();
            QCoreApplication::processEvents();
            EXPECT_TRUE(h.DBEdit11->isEnabled());
        },
        u"Essa Espécie Cobrança não é autorizada para este Cliente!"_s, ui::MsgType::Error);
    exec(u"INSERT INTO korva_fin.especie_cobranca_cliente VALUES (%1, %2, 0)"_s
             .arg(QString::number(cliente, 'f', 0), QString::number(especie, 'f', 0)));
    test::ScriptedDialogs permitida;
    mostra(p, permitida, [](TF_DigitacaoPedidoDetalhe&) {});
}

// The configuration's several price tables show the item grid's table
// columns.
TEST_F(DetalhePedidoTest, SeveralPriceTablesShowTheirItemColumns)
{
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    item(p);
    ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "
              "korva.config_korva)"_s);
    for (int multi : {0, 1}) {
        SCOPED_TRACE(multi);
        ownerExec(u"UPDATE korva.config_korva SET multi_tabela_app_pedido = %1"_s.arg(multi));
        test::ScriptedDialogs dialogs;
        mostra(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            EXPECT_EQ(!h.cxGridItens->isColumnHidden(12), multi == 1);
            EXPECT_EQ(!h.cxGridItens->isColumnHidden(13), multi == 1);
        });
    }
    ownerExec(u"UPDATE korva.config_korva SET multi_tabela_app_pedido = 0"_s);
}

// Leaving a re-invoicing order with an item of no value asks; Yes deletes
// the order, its items and its bulletin link at once, No keeps the screen.
TEST_F(DetalhePedidoTest, LeavingAReinvoicingOrderWithAnItemOfNoValue)
{
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    const double comValor = item(p);
    const double semValor = item(p, {{"valor_unitario", 0}});
    insereLinha(session(), u"korva_ven.boletim_pedido_refaturado"_s,
                {{"sequencial_pedido", p}, {"sequencial_item_pedido", semValor}});
    (void)comValor;
    const QString pergunta = u"Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                             "Deseja continuar?"_s;
    const QString chave = QString::number(p, 'f', 0);
    const auto resta = [&] {
        return scalar(u"SELECT concat((SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = %1), '/', "
                      "(SELECT count(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1), '/', (SELECT "
                      "count(*) FROM korva_ven.boletim_pedido_refaturado WHERE sequencial_pedido = %1))"_s.arg(chave));
    };
    tela.reset();
    abre();
    tela->origem = u"BO"_s;
    localiza();
    ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
    test::ScriptedDialogs dialogs;
    bool aberta = false;
    dialogs.expectModal([&](QWidget* w) {
        auto& h = *static_cast<TF_DigitacaoPedidoDetalhe*>(w);
        dialogs.expectMessage(pergunta, ui::No, ui::MsgType::Confirmation);
        h.B_Sair->click();
        aberta = h.isVisible();
        dialogs.expectMessage(pergunta, ui::Yes, ui::MsgType::Confirmation);
        h.B_Sair->click();
        aberta = aberta && !h.isVisible();
        return int(ui::Cancel);
    });
    tela->B_Altera->click();
    dialogs.verify();
    EXPECT_TRUE(aberta);
    EXPECT_EQ(resta(), u"0/0/0"_s);
}

} // namespace
