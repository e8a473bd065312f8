#pragma once

#include <QString>

namespace korva::nota_entrada {

// The list's browse query as designed (its blocks CHAVE and DATA active).
QString SqlNotaEntrada();
QString SqlEmpresa();
QString SqlNotaEntradaParametro();
QString SqlConfigKorva();
QString SqlFluxoEntrada();

} // namespace korva::nota_entrada
