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
// The manual freight grid and its write of a row (the closing screen's own texts).
QString pedidoFrete();
QString pedidoFreteModifica();

} // namespace korva::detalhe_romaneio_sql
