#pragma once

#include <QString>

namespace korva::itens_entrada {

// Q_Item_Entrada and the texts of Upd_Item_Entrada.
QString SqlItemEntrada();
QString SqlModificaItemEntrada();
QString SqlInsereItemEntrada();
QString SqlExcluiItemEntrada();

} // namespace korva::itens_entrada
