// The lot-formation remittances of a load list of an indirect export: the
// quantities of its order items sent beforehand on remittance invoices.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "billing/detalhe_romaneio/U_FaturamentoRemessaFormacaoLote.h"
#include "db/Query.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace korva {

using namespace detalhe_romaneio;

// Manages the tab that links a load list's order items to the remittance invoices their quantities
// were sent on. criaControlesRemessa builds the query, buttons and grid inside
// tabRemessaFormacaoLote, so that page must already exist. ConfiguraRemessaFormacaoLote then
// decides from the order categories whether the tab is shown, and loads it through
// AbreRemessasFormacaoLote. Inserting goes through a modal dialog followed by a reload, while
// deleting works on the current row of the cached query. The load list is read from campoRomaneio
// each time, so the tab follows the record that is current there.
void TF_Faturamento_Detalhe_Romaneio::criaControlesRemessa()
{
    // QUANTIDADE_ENVIADA is the invoice's total for the material less what other order items have
    // already exported from the same invoice and material. The row's own item is left out of the
    // subtraction: with 1000 on the invoice, 300 exported by other items and 200 by this one, it
    // shows 700 next to a QUANTIDADE_EXPORTADA of 200. Both sums are wrapped in NVL because a sum
    // over no rows is null and would make the whole difference null.
    Q_ItemPedidoExportacao = consulta("Q_ItemPedidoExportacao", QStringLiteral(R"sql(SELECT /*PRG#4407*/ P.SEQUENCIAL_PEDIDO,
       CP.RAZAO_SOCIAL CLIENTE_PEDIDO,
       NS.NOTA_SAIDA,
       NS.SERIE,
       NS.DATA_EMISSAO,
       CN.RAZAO_SOCIAL CLIENTE_NFE,
       PR.CODIGO_PRODUTO,
       PR.DESCRICAO DESCRICAO_PRODUTO,
       NVL((SELECT SUM(IT.QUANTIDADE) FROM KORVA_NFE.ITEM_NOTA IT
             WHERE IT.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND IT.CODIGO_MATERIAL = IPE.CODIGO_MATERIAL), 0)
       - NVL((SELECT SUM(O.QUANTIDADE_EXPORTADA) FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO O
               WHERE O.SEQUENCIAL_NOTA_SAIDA = IPE.SEQUENCIAL_NOTA_SAIDA AND O.CODIGO_MATERIAL = IPE.CODIGO_MATERIAL
                 AND O.SEQUENCIAL_ITEM_PEDIDO <> IPE.SEQUENCIAL_ITEM_PEDIDO), 0) QUANTIDADE_ENVIADA,
       IPE.QUANTIDADE_EXPORTADA,
       CONCAT(P.NUMERO_PEDIDO, ' - ', CP.RAZAO_SOCIAL) QUEBRA_1_PEDIDO,
       CONCAT('Formação Lote ', ' - ', NS.NOTA_SAIDA, ' - Série: ', NS.SERIE, ' - Emissão: ',
              TO_CHAR(NS.DATA_EMISSAO, 'DD/MM/YYYY'), ' -  Cliente:', CN.RAZAO_SOCIAL) GRUPO_2_NOTA,
       IPE.ID_ITEM_PEDIDO_EXPORTACAO
  FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO IPE
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = IPE.SEQUENCIAL_ITEM_PEDIDO
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
  LEFT JOIN KORVA_FIN.CLIENTE CP ON CP.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = IPE.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KORVA_FIN.CLIENTE CN ON CN.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA, PR.CODIGO_PRODUTO, IPE.ID_ITEM_PEDIDO_EXPORTACAO)sql"));
    // A removed row is held in the cache until applyUpdates sends it, which lets the delete
    // handler take it back on failure. Delete is the one statement supplied here; new rows come
    // from the dialog.
    Q_ItemPedidoExportacao->setCachedUpdates(true);
    // The OLD_ parameter carries the key as it was loaded, so the statement hits the row that was
    // read.
    Q_ItemPedidoExportacao->updateSql().deleteSQL = QStringList{QStringLiteral(
        "DELETE /*PRG#4407*/ FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO")};
    Q_ItemPedidoExportacao->afterOpen = [](db::Dataset& d) {
        for (const char* c : {"QUANTIDADE_ENVIADA", "QUANTIDADE_EXPORTADA"})
            d.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.000"));
    };
    DS_ItemPedidoExportacao = new ui::DataSource(Q_ItemPedidoExportacao, this);

    auto* v = new QVBoxLayout(tabRemessaFormacaoLote);
    auto* barra = new QHBoxLayout;
    btnInserirRemessaFormacaoLote = new ui::SpeedButton({}, tabRemessaFormacaoLote);
    btnInserirRemessaFormacaoLote->setObjectName(QStringLiteral("btnInserirRemessaFormacaoLote"));
    btnInserirRemessaFormacaoLote->setText(QStringLiteral("Incluir"));
    btnInserirRemessaFormacaoLote->setToolTip(QStringLiteral("Inclui Remessa Formação Lote"));
    btnExcluirRemessaFormacaoLote = new ui::SpeedButton({}, tabRemessaFormacaoLote);
    btnExcluirRemessaFormacaoLote->setObjectName(QStringLiteral("btnExcluirRemessaFormacaoLote"));
    btnExcluirRemessaFormacaoLote->setText(QStringLiteral("Excluir"));
    btnExcluirRemessaFormacaoLote->setToolTip(QStringLiteral("Exclui Remessa Formação Lote"));
    barra->addWidget(btnInserirRemessaFormacaoLote);
    barra->addWidget(btnExcluirRemessaFormacaoLote);
    barra->addStretch(1);
    v->addLayout(barra);
    // The grid has no group rows: the order and invoice breaks lead each row,
    // and the rows come sorted by them.
    grdRemessaFormacao = new ui::DBGrid(tabRemessaFormacaoLote);
    grdRemessaFormacao->setObjectName(QStringLiteral("grdRemessaFormacao"));
    grdRemessaFormacao->setDataSource(DS_ItemPedidoExportacao);
    grdRemessaFormacao->setReadOnly(true);
    grdRemessaFormacao->setColumns({{QStringLiteral("QUEBRA_1_PEDIDO"), QStringLiteral("Pedido:"), true},
                                    {QStringLiteral("GRUPO_2_NOTA"), QStringLiteral("NFe"), true},
                                    {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), true},
                                    {QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("Descrição"), true},
                                    {QStringLiteral("QUANTIDADE_ENVIADA"), QStringLiteral("Qtde Lote"), true},
                                    {QStringLiteral("QUANTIDADE_EXPORTADA"), QStringLiteral("Quantidade Exportado"), true}});
    v->addWidget(grdRemessaFormacao, 1);

    ui::on(btnInserirRemessaFormacaoLote, &QAbstractButton::clicked, this,
           [this] { btnInserirRemessaFormacaoLoteClick(btnInserirRemessaFormacaoLote); });
    ui::on(btnExcluirRemessaFormacaoLote, &QAbstractButton::clicked, this,
           [this] { btnExcluirRemessaFormacaoLoteClick(btnExcluirRemessaFormacaoLote); });
}

// Reloads the tab for the current load list. The query is closed first so that the new parameter
// value takes effect with a fresh execution, even when it was already open.
void TF_Faturamento_Detalhe_Romaneio::AbreRemessasFormacaoLote()
{
    Q_ItemPedidoExportacao->close();
    Q_ItemPedidoExportacao->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    Q_ItemPedidoExportacao->open();
}

// Shows the tab if at least one order of the load list has a category with VENDA_EXPORTACAO_LOTE
// set to 1. Flags 0, null and 1 give a MAX of 1 and the tab appears.
void TF_Faturamento_Detalhe_Romaneio::ConfiguraRemessaFormacaoLote()
{
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ NVL(MAX(NVL(C.VENDA_EXPORTACAO_LOTE, 0)), 0) LOTE
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)sql"));
    q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    q.open();
    // An aggregate without GROUP BY returns one row even when nothing matches, and the outer NVL
    // turns its null into 0. A load list without orders therefore hides the tab, and field(0) can
    // be read without an empty check.
    const bool visivel = q.field(0).asFloat() == 1;
    PageControl1->setTabVisible(PageControl1->indexOf(tabRemessaFormacaoLote), visivel);
    // When the tab is hidden, the remittance query is left as it was and the current page is not
    // changed by this method.
    if (!visivel)
        return;
    AbreRemessasFormacaoLote();
    PageControl1->setVisible(true);
    PageControl1->setCurrentWidget(tabRemessaFormacaoLote);
}

void TF_Faturamento_Detalhe_Romaneio::btnInserirRemessaFormacaoLoteClick(QObject*)
{
    // The guard is declared before the dialog, so it runs last: the dialog is destroyed first and
    // the list is then reloaded. This happens however the dialog was closed, and also when an
    // exception leaves the method.
    const auto reabre = qScopeGuard([this] { AbreRemessasFormacaoLote(); });
    auto dialogo = std::make_unique<TF_FaturamentoRemessaFormacaoLote>(this);
    // The dialog needs to know the load list before it is shown, because showModal does not return
    // until the user is done.
    dialogo->FSequencialRomaneio = campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat();
    ui::Dialogs::instance().showModal(dialogo.get());
}

// Deletes the current row after confirmation. A closed or empty query, or a negative answer, ends
// the method with nothing changed.
void TF_Faturamento_Detalhe_Romaneio::btnExcluirRemessaFormacaoLoteClick(QObject*)
{
    db::Query& q = *Q_ItemPedidoExportacao;
    if (!q.active() || q.isEmpty())
        return;
    if (!ui::Dialogs::instance().question(QStringLiteral("Deseja excluir o registro?")))
        return;
    // This marks the row as deleted in the cache; the DELETE statement goes out with applyUpdates.
    q.remove();
    try {
        q.applyUpdates();
    } catch (...) {
        // Dropping the pending delete brings the row back to the grid, so the screen agrees with
        // the table again. The exception is passed on so that the user still learns of the
        // failure.
        q.cancelUpdates();
        throw;
    }
    // Clears the applied change from the cache; left there, it would still count as pending at the
    // next applyUpdates.
    q.commitUpdates();
}

} // namespace korva
