#pragma once

#include <QString>

namespace korva {

// The pending cuts of the customer :CODIGO_CLIENTE (0: any) in every order
// (:LISTA_PEDIDOS 0) or only in :SEQUENCIAL_PEDIDO (1), with the stock of
// each product there is today in the company of the cut's order.
QString SqlCortesPendentes();
// The discarded cuts under the same restriction, latest first.
QString SqlCortesDescartados();
// The cuts of key 19 still pending, as the pending list computes them.
QString SqlCortesResgate();

} // namespace korva
