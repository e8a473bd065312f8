// The lots of a load list's order items shipped from the warehouse.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio_Remessa.h"

#include "db/Query.h"
#include "print/PrintFormat.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korva {

// Builds a window that lists the lots tied to the order items of one load list and shows their
// total count and weight in a footer. The constructor wires the query through a data source to a
// read-only grid and adds the two footer labels. It leaves the query closed and its
// SEQUENCIAL_ROMANEIO parameter unset, so the parameter has to be given before the query is
// opened. Opening it runs Q_Item_Pedido_LoteAfterOpen, which sets the number formats and copies
// the totals from the rows into the labels.
TF_Faturamento_Detalhe_Romaneio_Remessa::TF_Faturamento_Detalhe_Romaneio_Remessa(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_Romaneio_Remessa"));
    setWindowTitle(QStringLiteral("Detalhes Pedidos Remessa Armazenagem"));
    Q_Item_Pedido_Lote = new db::Query(this);
    Q_Item_Pedido_Lote->setObjectName(QStringLiteral("Q_Item_Pedido_Lote"));
    // The OVER () columns repeat the totals of the whole result on each row, so no second query is
    // needed for the footer. Lots of 10, 12.5 and 7.5 give PESO_TOTAL 30, QUANTIDADE_TOTAL 3 and
    // MEDIA_PESO_UNIDADE 10 on all three rows. The product join is a left join, so a lot whose
    // item has no matching product is still listed and counted.
    Q_Item_Pedido_Lote->setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ P.SEQUENCIAL_PEDIDO, L.ID_LOTE, L.PESO, L.NUMERO_CAIXA, L.DATA_PRODUCAO,
       1 QUANTIDADE_UNIDADE,
       PR.CODIGO_PRODUTO,
       CONCAT(PR.CODIGO_PRODUTO, ' - ', PR.DESCRICAO) DESC_PRODUTO,
       SUM(L.PESO) OVER () PESO_TOTAL,
       COUNT(*) OVER () QUANTIDADE_TOTAL,
       CASE WHEN COUNT(*) OVER () = 0 THEN 0 ELSE SUM(L.PESO) OVER () / COUNT(*) OVER () END MEDIA_PESO_UNIDADE,
       L.ID_ITEM_PEDIDO_LOTE
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
  LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, L.ID_ITEM_PEDIDO_LOTE DESC)sql"));
    Q_Item_Pedido_Lote->setReadOnly(true);
    // The handler has to be in place before the first open, otherwise the labels stay blank.
    Q_Item_Pedido_Lote->afterOpen = [this](db::Dataset& d) { Q_Item_Pedido_LoteAfterOpen(d); };
    DS_Item_Pedido_Lote = new ui::DataSource(Q_Item_Pedido_Lote, this);

    // No group rows in the grid: the order and the product lead each row.
    cxGrid1DBTableView1 = new ui::DBGrid(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(DS_Item_Pedido_Lote);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setColumns({{QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"), true},
                                     {QStringLiteral("DESC_PRODUTO"), QStringLiteral("Produto"), true},
                                     {QStringLiteral("ID_LOTE"), QStringLiteral("Código Barra"), true},
                                     {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("Número Caixa"), true},
                                     {QStringLiteral("DATA_PRODUCAO"), QStringLiteral("Data Produção"), true},
                                     {QStringLiteral("QUANTIDADE_UNIDADE"), QStringLiteral("Quantidade"), true},
                                     {QStringLiteral("PESO"), QStringLiteral("Peso"), true}});
    mainLayout()->addWidget(cxGrid1DBTableView1, 1);
    auto* rodape = new QHBoxLayout;
    lblTotalQuantidade = new QLabel(this);
    lblTotalQuantidade->setObjectName(QStringLiteral("lblTotalQuantidade"));
    lblTotalPeso = new QLabel(this);
    lblTotalPeso->setObjectName(QStringLiteral("lblTotalPeso"));
    rodape->addStretch(1);
    rodape->addWidget(lblTotalQuantidade);
    rodape->addWidget(lblTotalPeso);
    mainLayout()->addLayout(rodape);
}

TF_Faturamento_Detalhe_Romaneio_Remessa::~TF_Faturamento_Detalhe_Romaneio_Remessa() = default;

void TF_Faturamento_Detalhe_Romaneio_Remessa::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
}

// Runs after each open, so a reopen for another load list refreshes both labels. Any row will do
// as the source, since the totals are the same on all of them.
void TF_Faturamento_Detalhe_Romaneio_Remessa::Q_Item_Pedido_LoteAfterOpen(db::Dataset& DataSet)
{
    const auto formato = [&DataSet](const char* c, const char* f) {
        DataSet.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QString::fromLatin1(f));
    };
    formato("PESO", "0.000");
    formato("QUANTIDADE_UNIDADE", "0");
    formato("PESO_TOTAL", ",0.000");
    formato("MEDIA_PESO_UNIDADE", ",0.000");
    // With no lots there is no row to read the totals from, so the labels are filled from a plain
    // 0 instead of a field.
    const bool vazio = DataSet.isEmpty();
    lblTotalQuantidade->setText(
        FormatFloat(QStringLiteral("0"), vazio ? 0 : DataSet.fieldByName(QStringLiteral("QUANTIDADE_TOTAL")).asFloat()));
    lblTotalPeso->setText(
        FormatFloat(QStringLiteral(",0.000"), vazio ? 0 : DataSet.fieldByName(QStringLiteral("PESO_TOTAL")).asFloat()));
}

} // namespace korva
