#pragma once

#include <QString>

namespace korva::nota_entrada {

// The header's supplier by code or tax number (:CODIGO_FORNECEDOR, :CGC_FORNECEDOR).
QString SqlFornecedorCabecalho();
// A reception the header may take (:ID_RECEPCAO_PRODUTO, :FORNECEDOR, :CODIGO_EMPRESA, :MANTIDA).
QString SqlRecepcaoCabecalho();

} // namespace korva::nota_entrada
