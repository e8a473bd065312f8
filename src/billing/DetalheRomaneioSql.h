/*
 * Declares parameterless functions that each return one SQL text of the load-list detail as a
 * QString.
 */
#pragma once

#include <QString>

namespace korva::detalhe_romaneio_sql {

QString itemPedido();
QString totalItem();
QString cliente();
QString pesagem();
QString pesoBruto();
QString container();
QString creditoCliente();
QString creditoClienteRPL();
QString pedidosDia();

} // namespace korva::detalhe_romaneio_sql
