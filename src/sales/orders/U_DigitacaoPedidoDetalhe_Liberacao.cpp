// The order negotiated by total quantity: its planned quantity, what is
// still missing, repricing the lines to the achieved total's minimum, and
// the price release of one line through the release screens.
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/RowAsRead.h"
#include "db/Session.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/pricing/U_LiberacaoPreco.h"
#include "sales/pricing/U_LiberacaoPrecoDetalhe.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBTableView.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>

#include <algorithm>

namespace korva {

namespace {

// Handles an order whose price is negotiated by its total quantity. The header row holds a planned
// quantity and a remainder, and the remainder is recomputed from the lines' total when the planned
// quantity field is left. Calculating saves the order, moves the lines to the table's minimum
// price in one transaction and reads them again. Releasing a price demands a remainder of zero,
// then fills the hand-over record of the release screens and opens them on an existing release or
// on a new one. Once past their checks, both button handlers finish through AbreItensPedido.
const char kConfirmaCalculo[] =
    "ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista e "
    "prosseguir?\r\n(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista).";
const char kRestante[] = "Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero";

} // namespace

// Looks for an earlier release with the same customer, agent, price table, product, company, date
// and quantity. Date and quantity are matched by equality, so the caller must bind them in exactly
// the stored form. A release tied to another order line is left out; one tied to this line or to
// no line qualifies. The caller reads just the first row, so the ORDER BY decides which one is
// taken.
QString SqlLiberacaoPrecoItem()
{
    return QStringLiteral(R"sql(SELECT /*PRG#270*/ ID_LIBERACAO_PRECO FROM KORVA_VEN.LIBERACAO_PRECO
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND DATA_VENCIMENTO = :DATA_VENCIMENTO
   AND PESO_MINIMO_LIBERACAO = :QUANTIDADE
   AND (SEQUENCIAL_ITEM_PEDIDO IS NULL OR SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)
 ORDER BY SEQUENCIAL_ITEM_PEDIDO)sql");
}

// Builds the box for the negotiated quantity inside the given row and wires its events.
// btnLiberarPrecoVenda is connected here but not created, so that button and Tab_Produto must
// exist before this runs. The box starts hidden.
void TF_DigitacaoPedidoDetalhe::setupLiberacao(QBoxLayout* linha)
{
    Q_LiberacaoPreco.setParent(this);
    Q_LiberacaoPreco.setObjectName(QStringLiteral("Q_LiberacaoPreco"));
    Q_LiberacaoPreco.setSql(SqlLiberacaoPrecoItem());

    gbQtdeNegociadaMixProduto = new QGroupBox(S("Quantidade Negociada Por Pedido (Mix de Produtos)"), Tab_Produto);
    gbQtdeNegociadaMixProduto->setObjectName(QStringLiteral("gbQtdeNegociadaMixProduto"));
    auto* h = new QHBoxLayout(gbQtdeNegociadaMixProduto);
    h->setContentsMargins(6, 2, 6, 2);
    // Both edits bind to the header's data source, so the planned quantity is typed straight into
    // the order row. Without the order form they are created unbound.
    const auto edita = [this](const char* nome, const char* campoPedido) {
        auto* e = new ui::DBEdit(gbQtdeNegociadaMixProduto);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(F_DigitacaoPedido ? &F_DigitacaoPedido->DS_MainTable : nullptr);
        e->setDataField(QLatin1String(campoPedido));
        e->setFixedWidth(80);
        return e;
    };
    edtQuantidadePrevista = edita("edtQuantidadePrevista", "QUANTIDADE_PREVISTA");
    edtRestante = edita("edtRestante", "RESTANTE_MIX_PRODUTO");
    // The remainder is a computed value, so the user can neither type over it nor reach it with
    // the keyboard.
    edtRestante->setReadOnly(true);
    edtRestante->setFocusPolicy(Qt::NoFocus);
    btnCalcular = new ui::SpeedButton(S("&Calcular"), gbQtdeNegociadaMixProduto);
    btnCalcular->setObjectName(QStringLiteral("btnCalcular"));
    btnCalcular->setToolTip(S("Calcula Preço Mínimo para os itens do pedido"));
    h->addWidget(new QLabel(S("Quantidade Prevista"), gbQtdeNegociadaMixProduto));
    h->addWidget(edtQuantidadePrevista);
    h->addWidget(new QLabel(S("Restante"), gbQtdeNegociadaMixProduto));
    h->addWidget(edtRestante);
    h->addWidget(btnCalcular);
    gbQtdeNegociadaMixProduto->setVisible(false);
    linha->addWidget(gbQtdeNegociadaMixProduto);

    edtQuantidadePrevista->onExit = [this](QObject*) { edtQuantidadePrevistaExit(); };
    ui::on(btnCalcular, &QAbstractButton::clicked, this, [this] { btnCalcularClick(); });
    ui::on(btnLiberarPrecoVenda, &QAbstractButton::clicked, this, [this] { btnLiberarPrecoVendaClick(); });
}

// The remainder is the planned quantity less the lines' total, held at zero from below. Nothing is
// summed here: TOTAL_QUANTIDADE_ITEM comes from the current row, so the items query must already
// carry the total there. With 1000 planned and 640.4 entered, the total rounds to 640 and 360
// remain; with 1200 entered the result is 0, not -200. An order without lines has the whole
// planned quantity remaining.
void TF_DigitacaoPedidoDetalhe::AtualizaRestante()
{
    const double total = Q_Item_Pedido.active() && !Q_Item_Pedido.isEmpty()
                             ? Q_Item_Pedido.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).asFloat()
                             : 0;
    // Quantities, not money: the system's ties-to-even Arredonda.
    const double restante = std::max(0.0, campo("QUANTIDADE_PREVISTA").asFloat() - Arredonda(total, 0));
    refazLinha({{QStringLiteral("RESTANTE_MIX_PRODUTO"), restante}});
}

// Does nothing unless the price table is negotiated by order total, which propoeTabelaPreco
// records in vExibirQtdeNegociadaMixProduto.
void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit()
{
    TF_DigitacaoPedido* l = lista();
    if (!l || !l->vExibirQtdeNegociadaMixProduto)
        return;
    if (!editando() && !inserindo())
        MainTable->edit();
    AtualizaRestante();
    QuantidadePrevista_OK = campo("QUANTIDADE_PREVISTA").asFloat() > 0;
    // On a new order the planned quantity may be the last thing missing. Item entry then opens
    // from here, provided the other flags tested are already set; a planned quantity of 0 keeps it
    // closed.
    if (inserindo() && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK
        && CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok && campo("QUANTIDADE_PREVISTA").asFloat() > 0)
        B_Adiciona->click();
    AtualizaPrecoMinimoGrade();
}

void TF_DigitacaoPedidoDetalhe::btnCalcularClick()
{
    if (!btnCalcular->isEnabled())
        return;
    // Stores the pending edits, or drops them when the order may not be altered. Either way the
    // row goes back into edit state, which the assignments and the second save further down depend
    // on.
    const auto gravaSePermitido = [this] {
        if (alterarPedido())
            gravaComAviso([this] { Grava(); });
        else
            MainTable->cancel();
        MainTable->edit();
    };
    if (campo("RESTANTE_MIX_PRODUTO").asFloat() > 0) {
        // Refusing leaves the handler through Abort, before anything is saved or repriced.
        if (!ui::Dialogs::instance().question(S(kConfirmaCalculo)))
            ui::Abort();
        if (editando() || inserindo()) {
            modifica_item = true;
            gravaSePermitido();
            // The planned quantity comes down to what the lines really reach: with 1000 planned
            // and 640.4 entered it becomes 640, and the remainder 0.
            const double total = Q_Item_Pedido.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).asFloat();
            campo("QUANTIDADE_PREVISTA").setAsFloat(Arredonda(total, 0));
            campo("RESTANTE_MIX_PRODUTO").setAsFloat(0);
        }
    }
    // This save stores the new planned quantity.
    if (editando() || inserindo()) {
        modifica_item = false;
        gravaSePermitido();
    }
    cxGridItens->setFocus();
    // Pending line edits are dropped so that the loop works on the lines as read. The guard
    // follows disableControls at once, so the grid is released and the lines are reread even when
    // the transaction raises.
    Q_Item_Pedido.cancelUpdates();
    Q_Item_Pedido.disableControls();
    const auto volta = qScopeGuard([this] {
        Q_Item_Pedido.enableControls();
        AbreItensPedido();
    });
    TF_DigitacaoPedido* l = lista();
    // The company chosen on the order list comes first; the order's own is the fallback when that
    // query is closed or empty.
    const double empresa = l && l->Q_Empresa.active() && !l->Q_Empresa.isEmpty()
                               ? l->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                               : campo("CODIGO_EMPRESA").asFloat();
    // Every line repriced or none: a failure halfway leaves them as they were.
    db::Session::defaultSession()->transact([&] {
        for (int r = 0; r < Q_Item_Pedido.recordCount(); ++r) {
            // Values are fetched by row number, so the loop needs no cursor movement.
            const auto linha = [&](const char* f) { return Q_Item_Pedido.fieldByName(QLatin1String(f)).valueAt(r); };
            AbrePrecoTabelaItem(campo("DATA_EMISSAO").asDateTime(), linha("ID_CAMPANHA_FIFO").toDouble(),
                                linha("SEQUENCIAL_ITEM_PEDIDO").toDouble(), linha("TOTAL_QUANTIDADE_ITEM").toDouble(), 0,
                                campo("ID_SECAO_COMERCIAL").asFloat(), campo("ID_ESPECIE_COBRANCA").asFloat(),
                                campo("CODIGO_REPRESENTANTE").asFloat(), campo("SEQUENCIAL_REGIAO_VENDA").asFloat(),
                                sequencial_linha, campo("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat(),
                                campo("CODIGO_CLIENTE").asFloat(), empresa, linha("SEQUENCIAL_PRODUTO").toDouble(),
                                campo("SEQUENCIAL_TABELA_PRECO").asFloat());
            // A line without a price row, or with a minimum not above zero, is skipped and keeps
            // its price while the other lines still get theirs.
            if (Q_PPL_TABELA_PRECO.isEmpty())
                continue;
            const auto preco = [this](const char* f) { return Q_PPL_TABELA_PRECO.fieldByName(QLatin1String(f)).value(); };
            if (preco("PRECO_MINIMO").toDouble() <= 0)
                continue;
            db::Params p;
            p.add(QStringLiteral("PRECO_MINIMO")).setValue(preco("PRECO_MINIMO"));
            p.add(QStringLiteral("PESO_MINIMO_NEGOCIADO")).setValue(preco("PESO_MINIMO_NEGOCIADO"));
            p.add(QStringLiteral("PRECO_MINIMO_TABELA")).setValue(preco("PRECO_MINIMO_TABELA"));
            p.add(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(linha("SEQUENCIAL_ITEM_PEDIDO"));
            // Unit price and minimum unit price both receive PRECO_MINIMO, so a higher price typed
            // on the line earlier is overwritten. The price as the grid read it goes along in
            // RowAsRead.
            db::Session::defaultSession()->exec(
                QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = :PRECO_MINIMO, "
                               "PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_TABELA = "
                               ":PRECO_MINIMO_TABELA, VALOR_UNITARIO_MINIMO = :PRECO_MINIMO "
                               "WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"),
                p, db::RowAsRead().add(QStringLiteral("VALOR_UNITARIO"), linha("VALOR_UNITARIO")));
        }
    });
}

void TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick()
{
    if (!Q_Item_Pedido.active() || Q_Item_Pedido.isEmpty() || !F_LiberacaoPreco)
        return;
    if (campo("RESTANTE_MIX_PRODUTO").asFloat() > 0) {
        ui::Dialogs::instance().error(S(kRestante));
        return;
    }
    TF_LiberacaoPreco& liberacoes = *F_LiberacaoPreco;
    TF_LiberacaoPrecoDetalhe* detalhe = F_LiberacaoPrecoDetalhe;
    if (!detalhe)
        return;
    // The hand-over is emptied and the lines read again, whatever happens.
    const auto fim = qScopeGuard([this, detalhe] {
        detalhe->vLiberacaoTelaPedido.clear();
        AbreItensPedido();
    });
    const auto linha = [this](const char* f) { return Q_Item_Pedido.fieldByName(QLatin1String(f)).value(); };
    db::Query& q = Q_LiberacaoPreco;
    q.close();
    const auto p = [&q](const char* nome, const QVariant& v) { q.paramByName(QLatin1String(nome)).setValue(v); };
    p("CODIGO_CLIENTE", campo("CODIGO_CLIENTE").value());
    p("CODIGO_REPRESENTANTE", campo("CODIGO_REPRESENTANTE").value());
    p("SEQUENCIAL_TABELA_PRECO", campo("SEQUENCIAL_TABELA_PRECO").value());
    p("SEQUENCIAL_PRODUTO", linha("SEQUENCIAL_PRODUTO"));
    p("CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value());
    // The time is cut off because the query compares for equality: an order issued at 14:30 is
    // searched with 00:00.
    p("DATA_VENCIMENTO", QDateTime(campo("DATA_EMISSAO").asDateTime().date(), QTime(0, 0)));
    p("QUANTIDADE", campo("QUANTIDADE_PREVISTA").value());
    p("SEQUENCIAL_ITEM_PEDIDO", linha("SEQUENCIAL_ITEM_PEDIDO"));
    q.open();
    liberacoes.DBLookupComboBox1->setKeyValue(campo("CODIGO_EMPRESA").value());
    liberacoes.Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").value());
    // One blank record has to be in place before element 0 is referenced. The list must not be
    // resized while r is in use, or the reference would dangle.
    detalhe->vLiberacaoTelaPedido = {TLiberacaoTelaPedido{}};
    liberacoes.B_LocalizaClick(liberacoes.B_Localiza);
    TLiberacaoTelaPedido& r = detalhe->vLiberacaoTelaPedido[0];
    // For a release already there, just the line's price is handed over. The button passed to
    // B_NovoClick tells the two cases apart: B_Altera here, B_Novo at the end.
    if (!q.isEmpty()) {
        liberacoes.MainTable.locate(QStringLiteral("ID_LIBERACAO_PRECO"), q.fieldByName(QStringLiteral("ID_LIBERACAO_PRECO")).value());
        r.PRECO_LIBERADO = linha("VALOR_UNITARIO").toDouble();
        liberacoes.B_NovoClick(liberacoes.B_Altera);
        return;
    }
    // Customer and agent are handed over by their entity codes, unlike the search above, which
    // binds CODIGO_CLIENTE and CODIGO_REPRESENTANTE.
    r.CODIGO_CLIENTE = campo("CODIGO_ENTIDADE_CLIENTE").asFloat();
    r.CODIGO_EMPRESA = campo("CODIGO_EMPRESA").asFloat();
    r.CODIGO_REPRESENTANTE = campo("CODIGO_ENTIDADE_REPRESENTANTE").asFloat();
    r.SEQUENCIAL_TABELA_PRECO = campo("SEQUENCIAL_TABELA_PRECO").asFloat();
    r.NUMERO_TABELA = campo("NUMERO_TABELA").asFloat();
    r.CODIGO_PRODUTO = linha("CODIGO_PRODUTO").toDouble();
    r.PRECO_LIBERADO = linha("VALOR_UNITARIO").toDouble();
    r.DATA = campo("DATA_EMISSAO").asDateTime();
    r.SEQUENCIAL_ITEM_PEDIDO = linha("SEQUENCIAL_ITEM_PEDIDO").toDouble();
    const QString tipo = campo("TIPO_QTDE_NEGOCIADA").asString();
    r.PESO_MINIMO_LIBERACAO = tipo == QLatin1String("P")   ? campo("QUANTIDADE_PREVISTA").asFloat()
                              : tipo == QLatin1String("I") ? linha("QUANTIDADE_ITEM_FATOR").toDouble()
                                                           : 0;
    r.SEQUENCIAL_CONDICAO_PAGAMENTO = campo("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat();
    r.CODIGO_CONDICAO_PAGAMENTO = campo("CODIGO_CONDICAO_PAGAMENTO").asString();
    liberacoes.B_NovoClick(liberacoes.B_Novo);
}

} // namespace korva
