#pragma once

#include <QString>

namespace korva::impostos_entrada {

// Q_Grid_Tributacao and the texts of UpdateSQL1.
QString SqlGridTributacao();
QString SqlModificaTributacao();
QString SqlInsereTributacao();
QString SqlExcluiTributacao();

} // namespace korva::impostos_entrada
