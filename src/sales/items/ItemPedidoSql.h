#pragma once

#include <QString>

namespace korva {

// The SQL of an order's lines: the header's item query with its computed
// columns, its update statements and the order's weight.
QString SqlItemPedido();
QString SqlItemPedidoInsert();
QString SqlItemPedidoModify();
QString SqlItemPedidoDelete();
QString SqlPesoPedido();
// The value of a line by the six rules; Q is the quantity column to use
// (rounded first by the foreign-currency variant). Also read by the order's
// situation and credit queries.
QString SqlValorTotalItem(const QString& quantidade);
// The stock of a product free for a line's reservation (:SEQUENCIAL_PRODUTO),
// one row a box or a pallet; the marker /*FILTRO*/ takes the search.
QString SqlSelecaoCaixas();
QString SqlSelecaoPallets();

} // namespace korva
