// The closing screen's items: shipped quantities and weights, "Em Falta",
// the customer's credit and its three limits, "Obter Peso", and the
// simplified grid of items without reader.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "core/CreditoCliente.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace korva {

using namespace detalhe_romaneio;

namespace {

// Recalculates, checks and writes the items of a load list as its rows are posted. In the main
// grid Q_Item_PedidoBeforePost renews the order total and can stop the post at a customer limit;
// Q_Item_PedidoAfterPost then writes the row and rereads totals and credit. The credit methods
// share Q_Credito_Cliente, where a closed dataset means that no credit is loaded. The simplified
// grid takes another path: its BeforePost updates the item by direct SQL, and its AfterPost sets
// the order's shipped flag and reopens the grid.
db::Session& sessao() { return *db::Session::defaultSession(); }

[[noreturn]] void advertencia(const QString& texto)
{
    ui::Dialogs::instance().message(texto, ui::MsgType::Warning, ui::Ok, QStringLiteral(".:: Advertência ::."));
    ui::Abort();
}

} // namespace

// Ties to the even neighbour (Arredonda): the rule the system states for the
// freight screen's own amounts.
double TF_Faturamento_Detalhe_Romaneio::ArredondaCasas(int Casas, double Valor) { return Arredonda(Valor, Casas); }

// Which columns of the items grid take typing: quantity, weight and "Em
// Falta" only while the load list is open; quantity and weight not for a
// missing item nor for an indirect export already allocated.
void TF_Faturamento_Detalhe_Romaneio::AplicaEdicaoItens()
{
    // The button's caption serves as the state: "&Reabrir Romaneio" means the load list is closed,
    // so changing that text also changes what can be typed.
    const bool aberto = btnEncerrar->text() != QLatin1String("&Reabrir Romaneio");
    bool quantidades = aberto, pesoBruto = false;
    if (Q_Item_Pedido->active() && !Q_Item_Pedido->isEmpty()) {
        if (campo(*Q_Item_Pedido, "CANCELADO").asFloat() == 1)
            quantidades = false;
        // The lookup runs only for indirect export rows; a null result means the item has no row
        // in ITEM_PEDIDO_EXPORTACAO and may still be typed.
        if (campo(*Q_Item_Pedido, "VENDA_EXPORTACAO_INDIRETA").asFloat() == 1
            && !BuscaValor(QStringLiteral("KORVA_VEN.ITEM_PEDIDO_EXPORTACAO"), QStringLiteral("sequencial_item_pedido"),
                           QStringLiteral("sequencial_item_pedido"), {},
                           campo(*Q_Item_Pedido, "SEQUENCIAL_ITEM_PEDIDO").value())
                 .isNull())
            quantidades = false;
        // The same flag makes Q_Item_PedidoBeforePost keep the gross weight as typed instead of
        // recalculating it.
        pesoBruto = campo(*Q_Item_Pedido, "INF_PESO_BRUTO_FECHA_ROMANEIO").asFloat() != 0;
    }
    const bool lote = !Q_Parametros->active() || Q_Parametros->isEmpty()
                          ? false
                          : Q_Parametros->fieldByName(QStringLiteral("INF_NUMERO_LOTE_PRODUTO")).asFloat() == 1;
    // The third member of each column is its read-only state, hence the negations. The whole set
    // is rebuilt because the answer depends on the current row.
    grdFamiliaGrupoDBTableView1->setColumns({
        {QStringLiteral("DESCRICAO_PEDIDO"), QStringLiteral("Pedido"), true, {}, Qt::AlignLeft, 0, false},
        {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), true},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), true},
        {QStringLiteral("CANCELADO"), QStringLiteral("Em Falta"), !aberto},
        {QStringLiteral("NUMERO_LOTE_PRODUTO"), QStringLiteral("Nr. Lote"), !m_loteEditavel, {}, Qt::AlignLeft, 0, lote},
        {QStringLiteral("QUANTIDADE_EXPEDIDO"), QStringLiteral("Quantidade"), !quantidades},
        {QStringLiteral("QUANTIDADE_PESO"), QStringLiteral("Peso"), !quantidades},
        {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("Und"), true},
        {QStringLiteral("QUANTIDADE_PESO_BRUTO"), QStringLiteral("Peso Bruto"), !pesoBruto},
    });
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterOpen(db::Dataset& ds)
{
    campo(ds, "QUANTIDADE_EXPEDIDO").setDisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
        campo(ds, c).setDisplayFormat(QStringLiteral(",0.000"));
    AbreTotalItem();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterInsert(db::Dataset& ds)
{
    // No item can be added here.
    ds.cancel();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost(db::Dataset& ds)
{
    if (!v_pedido_exportacao && campo(ds, "INF_PESO_BRUTO_FECHA_ROMANEIO").asFloat() == 0)
        RecalculaPesoBruto();
    // Must run before the arithmetic below: it puts the sum of the lines as stored in the database
    // into the total, and this row's pending change is not among them yet.
    RecalculaTotalPedido();
    const bool porUnidade = campo(ds, "TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("U")
                            && campo(ds, "CODIGO_UNIDADE_MEDIDA").asString() != QLatin1String("KG");
    // Price times pieces or price times weight: 10 units at 5.00 give 50.00, and a weight of 12.5
    // at 4.00 also gives 50.00. A unit item measured in KG goes by weight.
    const double v = campo(ds, "VALOR_UNITARIO").asFloat()
                     * (porUnidade ? campo(ds, "QUANTIDADE_EXPEDIDO").asFloat() : campo(ds, "QUANTIDADE_PESO").asFloat());
    db::Field& item = campo(ds, "VALOR_ITEM_PEDIDO_FECHAMENTO");
    db::Field& total = campo(ds, "VALOR_TOTAL_PEDIDO_FECHAMENTO");
    if (v > 0)
        item.setAsFloat(ArredondaCasas(2, v));
    // Swaps the item's former value for the new one: a stored total of 1000 with an item going
    // from 200 to 250 gives 1000 + 250 - 200 = 1050.
    total.setAsFloat(total.asFloat() + v - item.oldValue().toDouble());
    // The order's increase since the row was read, rounded to cents so that floating-point residue
    // does not pass for an increase. From 1000 to 1050 it is 50.
    const double p = ArredondaCasas(2, total.asFloat() - total.oldValue().toDouble());
    // An edit that keeps or lowers the total skips the limits, so quantities can still be reduced
    // for a customer already over them.
    if (!(ds.state() == db::DatasetState::Insert || (ds.state() == db::DatasetState::Edit && p > 0)))
        return;
    // Closing it makes the limit checks load the credit again for this item's customer instead of
    // using figures from an earlier row.
    Q_Credito_Cliente->close();
    Q_Cliente->close();
    Q_Cliente->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    Q_Cliente->open();
    const QString tipo = TipoLimiteCliente();
    LegendaLimite(tipo);
    if (UltrapassouLimiteCredito(p))
        advertencia(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
    // The day limit applies only to type D; any other type, including the empty one returned when
    // the customer is not found, is checked per order.
    if (tipo != QLatin1String("D")) {
        if (UltrapassouLimitePedido(p))
            advertencia(QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"));
    } else if (UltrapassouLimiteDia(p)) {
        advertencia(QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !"));
    }
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(db::Dataset&)
{
    // A line marked missing or unmarked (the box, the closing, the reopening)
    // has its quantity cut or given back by the database, from the line.
    db::Field& quantidade = campo(*Q_Item_Pedido, "QUANTIDADE");
    const bool corte = quantidade.value().toDouble() != quantidade.oldValue().toDouble()
                       || quantidade.value().isNull() != quantidade.oldValue().isNull();
    const QVariant item = campo(*Q_Item_Pedido, "SEQUENCIAL_ITEM_PEDIDO").value();
    QVariant cortada;
    try {
        // The row is written first because the database function works from the stored line; both
        // steps share one gravaItensSobTrava call.
        gravaItensSobTrava([&] {
            Q_Item_Pedido->applyUpdates();
            if (corte)
                cortada = sessao().call(QStringLiteral("korva_ven.pkg_romaneio__corte_item"), {item});
        });
    } catch (...) {
        // Refused on its own (a closing puts the rows back itself): the row
        // shows again what was read.
        if (!sessao().inTransaction())
            Q_Item_Pedido->cancelUpdates();
        throw;
    }
    Q_Item_Pedido->commitUpdates();
    // Shows the quantity the database returned, which can differ from the one the row was posted
    // with.
    if (corte)
        Q_Item_Pedido->refreshField(quantidade.index(), cortada);
    AbreTotalItem();
    // Lets AbreCreditoCliente bring the credit history up to date once more, as this post may have
    // changed what the customer owes.
    vExecutouAtualizacaoLimiteCredCliente = false;
    AbreCreditoCliente();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterScroll(db::Dataset& ds)
{
    if (m_criandoTela)
        return;
    if (!ds.isEmpty())
        ExibeLimitesRede();
    AplicaEdicaoItens();
}

// The limit type of the current item's customer (the box and the checks
// belong to that customer).
QString TF_Faturamento_Detalhe_Romaneio::TipoLimiteCliente()
{
    if (!Q_Cliente->active() || Q_Cliente->isEmpty() || Q_Item_Pedido->isEmpty())
        return {};
    const QVariant cliente = campo(*Q_Item_Pedido, "CODIGO_CLIENTE").value();
    // Reads by row number, so the cursor of Q_Cliente does not move while the item's customer is
    // searched among the load list's customers.
    for (int r = 0; r < Q_Cliente->recordCount(); ++r)
        if (campo(*Q_Cliente, "CODIGO_CLIENTE").valueAt(r).toDouble() == cliente.toDouble())
            return campo(*Q_Cliente, "TIPO_LIMITE_PEDIDO").valueAt(r).toString();
    return {};
}

void TF_Faturamento_Detalhe_Romaneio::LegendaLimite(const QString& Tipo)
{
    if (Tipo == QLatin1String("P"))
        lblLimitePedido->setText(QStringLiteral("Limite p/ Pedido"));
    else if (Tipo == QLatin1String("D"))
        lblLimitePedido->setText(QStringLiteral("Limite p/ Dia"));
}

// The row must be in edit state, because the result goes straight into QUANTIDADE_PESO_BRUTO. The
// database function receives the current weight and the shipped quantity as boxes, with pieces
// fixed at 0.
void TF_Faturamento_Detalhe_Romaneio::RecalculaPesoBruto()
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG#4407*/ KORVA_VEN.PESO_BRUTO_PRODUTO(:sequencial_produto::numeric, :peso::numeric, "
                            ":quantidade_peca::numeric, :quantidade_caixa::numeric) PESO FROM DUAL"));
    q.paramByName(QStringLiteral("sequencial_produto")).setValue(campo(*Q_Item_Pedido, "SEQUENCIAL_PRODUTO").value());
    q.paramByName(QStringLiteral("peso")).setAsFloat(campo(*Q_Item_Pedido, "QUANTIDADE_PESO").asFloat());
    q.paramByName(QStringLiteral("quantidade_peca")).setAsFloat(0);
    q.paramByName(QStringLiteral("quantidade_caixa")).setAsFloat(campo(*Q_Item_Pedido, "QUANTIDADE_EXPEDIDO").asFloat());
    q.open();
    campo(*Q_Item_Pedido, "QUANTIDADE_PESO_BRUTO").setValue(q.fieldByName(QStringLiteral("PESO")).value());
}

void TF_Faturamento_Detalhe_Romaneio::RecalculaTotalPedido()
{
    db::Query q;
    // Each line is priced by weight or quantity and rounded to cents before the sum. NULLIF makes
    // 0 count as not filled in: a line sold by unit with 0 shipped, 10 ordered and a price of 5.00
    // still contributes 50.00. A unit product weighed in KG falls back to the ordered quantity
    // times PESO_LIQUIDO. An order without lines gives 0.
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ NVL(SUM(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
            THEN NVL(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE * PR.PESO_LIQUIDO) * I.VALOR_UNITARIO
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
            THEN NVL(NULLIF(I.QUANTIDADE_EXPEDIDO, 0), I.QUANTIDADE) * I.VALOR_UNITARIO
            ELSE NVL(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE) * I.VALOR_UNITARIO END, 2)), 0) TOTAL
  FROM KORVA_VEN.ITEM_PEDIDO I
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido)sql"));
    q.paramByName(QStringLiteral("sequencial_pedido")).setValue(campo(*Q_Item_Pedido, "SEQUENCIAL_PEDIDO").value());
    q.open();
    campo(*Q_Item_Pedido, "VALOR_TOTAL_PEDIDO_FECHAMENTO").setValue(q.fieldByName(QStringLiteral("TOTAL")).value());
}

void TF_Faturamento_Detalhe_Romaneio::AbreTotalItem()
{
    // Closed before the parameter changes, so that open runs the query for the current load list
    // even when it was already open.
    Q_TotalItem->close();
    Q_TotalItem->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    Q_TotalItem->open();
}

void TF_Faturamento_Detalhe_Romaneio::Q_TotalItemAfterOpen(db::Dataset& ds)
{
    campo(ds, "VALOR_TOTAL").setDisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : {"QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
        campo(ds, c).setDisplayFormat(QStringLiteral(",0.000"));
    // Uses displayText, so the format must have been set above.
    lblValorTotal->setText(QStringLiteral("Valor Total ") + campo(ds, "VALOR_TOTAL").displayText());
}

void TF_Faturamento_Detalhe_Romaneio::ExibeLimitesRede()
{
    // Only one of the two label sets is shown: the customer's own when CGC_MATRIZ is null or the
    // item says to ignore the head office's limit, otherwise the network's.
    const bool soCliente = campo(*Q_Item_Pedido, "CGC_MATRIZ").isNull()
                           || campo(*Q_Item_Pedido, "IGNORAR_LIMITE_CREDITO_MATRIZ").asFloat() == 1;
    for (int i = 0; i < 6; ++i) {
        lblCreditoCliente[i]->setVisible(soCliente);
        lblCreditoRede[i]->setVisible(!soCliente);
    }
}

void TF_Faturamento_Detalhe_Romaneio::AbreCreditoCliente()
{
    // Closing first means each early return leaves the dataset closed, which callers test with
    // active() to learn that there is no credit data.
    Q_Credito_Cliente->close();
    if (!Q_Item_Pedido->active() || Q_Item_Pedido->isEmpty())
        return;
    const QVariant cliente = campo(*Q_Item_Pedido, "CODIGO_CLIENTE").value();
    if (BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("codigo_cliente"), QStringLiteral("codigo_cliente"),
                   {}, cliente)
            .isNull())
        return;
    if (vUtilizaLimiteCreditoRpl.toDouble() != 1) {
        Q_Credito_Cliente->setSql(Q_CreditoCliente->sql());
    } else {
        Q_Credito_Cliente->setSql(Q_CreditoClienteRPL->sql());
        // The history update runs once and the flag then holds it back; Q_Item_PedidoAfterPost
        // clears the flag after each successful write.
        if (!vExecutouAtualizacaoLimiteCredCliente && !cliente.toString().trimmed().isEmpty()) {
            AtualizaHistoricoCreditoCliente(cliente, campo(*Q_Item_Pedido, "CODIGO_EMPRESA").value(), Espera);
            vExecutouAtualizacaoLimiteCredCliente = true;
        }
    }
    Q_Credito_Cliente->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
    // Looked up instead of assumed, because the SQL text in use may not contain sequencial_pedido.
    if (db::Param* p = Q_Credito_Cliente->params().findParam(QStringLiteral("sequencial_pedido")))
        p->setAsFloat(campo(*Q_Item_Pedido, "SEQUENCIAL_PEDIDO").asFloat());
    Q_Credito_Cliente->paramByName(QStringLiteral("sequencial_categoria_pedido"))
        .setValue(campo(*Q_Item_Pedido, "SEQUENCIAL_CATEGORIA_PEDIDO").value());
    Q_Credito_Cliente->open();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Credito_ClienteAfterOpen(db::Dataset& ds)
{
    // The position pairs each field with its label, so this order must match the order of the
    // label arrays.
    const char* const cliente[] = {"VALOR_CREDITO_TOTAL", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_FINANCEIRO",
                                   "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_LIMITE_PEDIDO"};
    for (int i = 0; i < 6; ++i) {
        campo(ds, cliente[i]).setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
        lblCreditoCliente[i]->setText(ds.isEmpty() ? QString() : campo(ds, cliente[i]).displayText());
    }
    campo(ds, "VALOR_LIMITE_PEDIDO_REDE").setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    // The network labels repeat the same fields except the last, index 5, which shows
    // VALOR_LIMITE_PEDIDO_REDE.
    for (int i = 0; i < 6; ++i)
        lblCreditoRede[i]->setText(ds.isEmpty() ? QString()
                                                : (i == 5 ? campo(ds, "VALOR_LIMITE_PEDIDO_REDE") : campo(ds, cliente[i]))
                                                      .displayText());
    GroupBox4->setToolTip(ds.isEmpty() ? QString() : campo(ds, "OBSERVACAO_ATUALIZACAO").asString());
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteCredito(double valorPendente)
{
    // With the option at 0 the credit is read again for each check; otherwise an open dataset is
    // reused.
    if (vUtilizaLimiteCreditoRpl.toDouble() == 0 || !Q_Credito_Cliente->active())
        AbreCreditoCliente();
    if (!Q_Credito_Cliente->active() || Q_Credito_Cliente->isEmpty())
        return false;
    const double disponivel = campo(*Q_Credito_Cliente, "VALOR_DISPONIVEL").asFloat();
    Q_Categoria->close();
    Q_Categoria->paramByName(QStringLiteral("sequencial_categoria_pedido"))
        .setValue(campo(*Q_Item_Pedido, "SEQUENCIAL_CATEGORIA_PEDIDO").value());
    Q_Categoria->open();
    // Blocks only when the order category and the customer both ask for it. With 100.00 available,
    // an increase of 100.00 passes and 100.01 does not.
    return !Q_Categoria->isEmpty() && campo(*Q_Categoria, "BLOQUEIO_POR_LIMITE").asFloat() == 1
           && campo(*Q_Credito_Cliente, "BLOQUEIO_LIMITE_CLIENTE").asFloat() == 1 && valorPendente > disponivel;
}

// The customer's order limit; any failure reads as no limit.
double TF_Faturamento_Detalhe_Romaneio::LimitePedido()
{
    try {
        // The savepoint confines a failed query, so that returning 0 below does not leave the
        // surrounding transaction broken.
        if (!Q_Credito_Cliente->active())
            sessao().savepointCall([this] { AbreCreditoCliente(); });
        if (!Q_Credito_Cliente->active() || Q_Credito_Cliente->isEmpty())
            return 0;
        return campo(*Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO").asFloat();
    } catch (const std::exception&) {
        return 0;
    }
}

// The increase is ignored because Q_Item_PedidoBeforePost has already added it to
// VALOR_TOTAL_PEDIDO_FECHAMENTO; calling this before that assignment would compare the old total.
// A limit of 0 or less means no limit.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimitePedido(double)
{
    const double limite = LimitePedido();
    if (limite <= 0)
        return false;
    return campo(*Q_Item_Pedido, "VALOR_TOTAL_PEDIDO_FECHAMENTO").asFloat() > limite;
}

// LimitePedido supplies the day's limit too, as both types use the same field. The order counts as
// its value when read plus the increase, because the current value already contains the increase.
// With a limit of 1000 and 700 in the day's other orders, 300 is left: an order read at 200 and
// raised by 150 comes to 350 and exceeds it.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteDia(double valorPendente)
{
    db::Query& itens = *Q_Item_Pedido;
    const double cliente = campo(itens, "CODIGO_CLIENTE").asFloat();
    Q_Pedidos_Dia->close();
    Q_Pedidos_Dia->paramByName(QStringLiteral("codigo_cliente")).setAsFloat(cliente);
    Q_Pedidos_Dia->paramByName(QStringLiteral("sequencial_pedido")).setValue(campo(itens, "SEQUENCIAL_PEDIDO").value());
    Q_Pedidos_Dia->paramByName(QStringLiteral("data_emissao")).setValue(campo(itens, "DATA_EMISSAO").value());
    Q_Pedidos_Dia->open();
    const double dia = campo(*Q_Pedidos_Dia, "VALOR_TOTAL").asFloat();
    const double limite = LimitePedido();
    if (limite - dia <= 0)
        return false;
    // The day's other orders of this customer (those of this load list among
    // them) and this order with the increase; no other customer's rows.
    return limite - dia < campo(itens, "VALOR_TOTAL_PEDIDO_FECHAMENTO").oldValue().toDouble() + valorPendente;
}

void TF_Faturamento_Detalhe_Romaneio::grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(const QVariant& NovoValor)
{
    db::Query& ds = *Q_Item_Pedido;
    // Marking an item as missing empties its quantities; Q_Item_PedidoAfterPost then sees
    // QUANTIDADE change and calls the database's cut.
    if (NovoValor.toInt() == 1 && NovoValor.isValid()) {
        if (!editando(ds))
            ds.edit();
        campo(ds, "CANCELADO").setAsFloat(1);
        for (const char* c : {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
            campo(ds, c).setAsFloat(0);
        campo(ds, "EXPEDIDO").setAsFloat(1);
        campo(ds, "ROTULO").setAsString(QStringLiteral("CANCELADO"));
    } else if (NovoValor.isValid() && NovoValor.toInt() == 0) {
        if (!editando(ds))
            ds.edit();
        campo(ds, "CANCELADO").setAsFloat(0);
        campo(ds, "ROTULO").clear();
        campo(ds, "EXPEDIDO").setAsFloat(0);
        // Unmarking returns the ordered quantity and the quantity to invoice from
        // QUANTIDADE_ORIGINAL; the shipped quantity and weight are not touched.
        campo(ds, "QUANTIDADE_FATURAR").setValue(campo(ds, "QUANTIDADE_ORIGINAL").value());
        campo(ds, "QUANTIDADE").setValue(campo(ds, "QUANTIDADE_ORIGINAL").value());
    } else {
        // A value that is neither 0 nor 1, or no value, changes nothing and posts nothing.
        AplicaEdicaoItens();
        return;
    }
    // The check box posts at once.
    ds.post();
}

void TF_Faturamento_Detalhe_Romaneio::btnObterPesoClick(QObject*) { ObtemPesoPesagem(); }

void TF_Faturamento_Detalhe_Romaneio::ObtemPesoPesagem()
{
    if (!Q_Item_Pedido->active() || Q_Item_Pedido->isEmpty())
        return;
    // Unlike advertencia this only warns and moves the focus, so the method has to return by
    // itself after each call.
    const auto recusa = [this](const QString& texto) {
        ui::Dialogs::instance().warning(texto);
        if (DBEdit13->isVisible() && DBEdit13->isEnabled())
            DBEdit13->setFocus();
    };
    if (campoRomaneio("ID_PESAGEM").isNull()) {
        recusa(QStringLiteral("Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. Por "
                              "favor verifique!"));
        return;
    }
    const QVariant peso = BuscaValor(QStringLiteral("KORVA_PEC.PESAGEM"), QStringLiteral("PESO_LIQUIDO"),
                                     QStringLiteral("ID_PESAGEM"), {}, campoRomaneio("ID_PESAGEM").value());
    if (peso.isNull()) {
        recusa(QStringLiteral("Atenção: A Pesagem informada não foi localizada. Por favor verifique!"));
        return;
    }
    if (!editando(*Q_Item_Pedido))
        Q_Item_Pedido->edit();
    // Set before RecalculaPesoBruto, which reads this field. The row stays in edit state, and its
    // later post runs the limit checks and the write.
    campo(*Q_Item_Pedido, "QUANTIDADE_PESO").setValue(peso);
    RecalculaPesoBruto();
}

// ---- the simplified grid ----

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorTolveredaAfterOpen(db::Dataset& ds)
{
    for (const char* c : {"PESO_BRUTO", "PESO_EXPEDIDO", "PESO_EMBALAGEM"})
        campo(ds, c).setDisplayFormat(QStringLiteral(",0.000"));
    campo(ds, "QUANTIDADE_EXPEDIDA").setDisplayFormat(QStringLiteral(",0"));
    for (const char* c : {"PESO_BRUTO", "QUANTIDADE_EXPEDIDA"})
        campo(ds, c).setMinValue(0);
    FormataQuantidadePedido();
}

void TF_Faturamento_Detalhe_Romaneio::FormataQuantidadePedido()
{
    // One format per query: the rows sold by weight are the usual case of this grid.
    db::Query& ds = *Q_ItensSemLeitorTolvereda;
    const bool peso = !ds.isEmpty() && campo(ds, "TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("P");
    campo(ds, "QUANTIDADE_PEDIDO").setDisplayFormat(peso ? QStringLiteral(",0.000") : QStringLiteral(",0"));
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorTolveredaBeforeInsert(db::Dataset&) { ui::Abort(); }

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorTolveredaBeforePost(db::Dataset& ds)
{
    campo(ds, "PESO_EXPEDIDO").setValue(campo(ds, "PESO_BRUTO").value());
    const double quantidade = campo(ds, "QUANTIDADE_EXPEDIDA").asFloat();
    if (quantidade <= 0) {
        ui::Dialogs::instance().warning(
            QStringLiteral("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"));
        ui::Abort();
    }
    // Net weight is gross less packaging: gross 102, quantity 4 and packaging of 0.5 each give 102
    // - 4 * 0.5 = 100. With a gross weight of 0 both weights take the quantity itself, and a
    // product without packaging deducts 0.
    db::Params p;
    p.add(QStringLiteral("quantidade")).setAsFloat(quantidade);
    p.add(QStringLiteral("peso_bruto")).setAsFloat(campo(ds, "PESO_BRUTO").asFloat());
    p.add(QStringLiteral("sequencial_item_pedido")).setValue(campo(ds, "SEQUENCIAL_ITEM_PEDIDO").value());
    // The item also becomes shipped, so that its order's flag follows what is typed.
    const QString grava = QStringLiteral(R"sql(UPDATE /*PRG#4407*/ KORVA_VEN.ITEM_PEDIDO I
   SET QUANTIDADE_PESO = CASE WHEN :peso_bruto::numeric = 0 THEN :quantidade::numeric
                              ELSE :peso_bruto::numeric - :quantidade::numeric * NVL((SELECT E.PESO FROM KORVA_VEN.PRODUTO PR
                                                                JOIN KORVA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM
                                                               WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) END,
       QUANTIDADE_EXPEDIDO = :quantidade::numeric,
       QUANTIDADE_FATURAR = :quantidade::numeric,
       QUANTIDADE_PESO_BRUTO = CASE WHEN :peso_bruto::numeric = 0 THEN :quantidade::numeric ELSE :peso_bruto::numeric END,
       EXPEDIDO = 1
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido::numeric)sql");
    // Written before the dataset accepts the row, so a failed update stops the post as well.
    gravaItensSobTrava([&] { sessao().exec(grava, p); });
    Q_TotalItensTolvereda->close();
    Q_TotalItensTolvereda->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    Q_TotalItensTolvereda->open();
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorTolveredaAfterPost(db::Dataset& ds)
{
    const QVariant pedido = campo(ds, "SEQUENCIAL_PEDIDO").value();
    Q_VerificaItensSemLeitorTolvereda->close();
    Q_VerificaItensSemLeitorTolvereda->paramByName(QStringLiteral("sequencial_romaneio"))
        .setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    Q_VerificaItensSemLeitorTolvereda->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(pedido.toDouble());
    Q_VerificaItensSemLeitorTolvereda->open();
    Q_Pedido->close();
    Q_Pedido->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    Q_Pedido->open();
    Q_Pedido->edit();
    // The order counts as shipped once TOTAL_EXPEDIDO reaches TOTAL: 5 against 5 gives 1, 4
    // against 5 gives 0.
    campo(*Q_Pedido, "EXPEDIDO")
        .setAsFloat(campo(*Q_VerificaItensSemLeitorTolvereda, "TOTAL").asFloat()
                            <= campo(*Q_VerificaItensSemLeitorTolvereda, "TOTAL_EXPEDIDO").asFloat()
                        ? 1
                        : 0);
    Q_Pedido->post();
    // On failure the pending edit is dropped, so the refused flag does not stay in Q_Pedido, and
    // the error still reaches the caller.
    try {
        gravaItensSobTrava([&] { Q_Pedido->applyUpdates(); });
    } catch (...) {
        Q_Pedido->cancelUpdates();
        throw;
    }
    Q_Pedido->commitUpdates();
    ReabreItensSemLeitorTolvereda();
}

void TF_Faturamento_Detalhe_Romaneio::Q_TotalItensTolveredaAfterOpen(db::Dataset& ds)
{
    campo(ds, "QUANTIDADE_PEDIDO_UND").setDisplayFormat(QStringLiteral(",0"));
    campo(ds, "QUANTIDADE_EXPEDIDO_UND").setDisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : {"QUANTIDADE_PEDIDO_PESO", "QUANTIDADE_EXPEDIDO_PESO"})
        campo(ds, c).setDisplayFormat(QStringLiteral(",0.000"));
}

void TF_Faturamento_Detalhe_Romaneio::ReabreItensSemLeitorTolvereda()
{
    db::Query& ds = *Q_ItensSemLeitorTolvereda;
    // The key is kept before closing so the cursor can return to the same item; without a current
    // row it stays where open leaves it.
    const QVariant item = ds.active() && !ds.isEmpty() ? campo(ds, "SEQUENCIAL_ITEM_PEDIDO").value() : QVariant();
    ds.close();
    ds.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    ds.open();
    if (item.isValid())
        ds.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item);
}

void TF_Faturamento_Detalhe_Romaneio::RepostaItensSemLeitorTolvereda()
{
    if (PageControl1->currentWidget() != TabPedidoSemLeitorTolvereda
        || !PageControl1->isTabVisible(PageControl1->indexOf(TabPedidoSemLeitorTolvereda)))
        return;
    db::Query& ds = *Q_ItensSemLeitorTolvereda;
    ds.close();
    ds.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    ds.open();
    Q_TotalItensTolvereda->close();
    Q_TotalItensTolvereda->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    Q_TotalItensTolvereda->open();
    // Every item validated and written again; each post reopens the grid, so
    // the walk goes by position.
    const int total = ds.recordCount();
    // Positions start at 1 and hold only while each reopening returns the rows in the same order.
    // A row refused by its BeforePost aborts the walk there, leaving the following ones unposted.
    for (int i = 1; i <= total; ++i) {
        ds.setRecNo(i);
        ds.edit();
        ds.post();
    }
    Q_TotalItensTolvereda->first();
}

} // namespace korva
