#pragma once

#include <QString>

namespace korva::impressao_pedido_sql {

// The items of one order (:SEQUENCIAL_PEDIDO) as the print shows them: the
// base value, weights, freight share, ICMS and IPI rates and values, the
// register problem mark and the order's price decimals.
QString ItemPedido();

// What replaces /*FILTRO*/ of the print's orders: the orders of key 2.
QString FiltroClausula();

// Marks the orders of key 2 printed.
QString MarcaImpressos();

} // namespace korva::impressao_pedido_sql
