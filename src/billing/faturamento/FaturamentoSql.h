#pragma once

#include <QString>

namespace korva::faturamento_sql {

// The SQL texts of the invoicing screen and its listing.
QString empresa();
QString parametros();
QString dataFaturamento();
QString controleDataFaturamento();
QString painel();
QString romaneio();
QString observacaoFaturamento();
QString mdfe();
QString pedidosExpedidos();
QString romaneiosNaoFaturados();
QString buscaRomaneio();
QString buscaPedidosRomaneio();
// The header of a load list being released, and its delivery order.
QString atualizaRomaneio();
QString inverteOrdem();
QString modalidadePadrao();
QString uf();
QString verificaPermissao();
QString pedido();
QString itemPedido();
QString updItemPedido();
QString clienteInadimplente();
QString documentosInconsistentes();
// The columns Upd_Romaneio writes.
QString updRomaneio();
// The boleto query of the dot-matrix boleto layouts, for this screen and the
// invoice detail's print: it ends inside its WHERE clause, the caller adds the
// invoices and the order.
QString impressaoBoleto();

} // namespace korva::faturamento_sql
