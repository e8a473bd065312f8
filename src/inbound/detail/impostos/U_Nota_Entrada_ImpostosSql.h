#pragma once

#include <QString>

namespace korva::impostos_entrada {

// Q_Grid_Tributacao and the texts of UpdateSQL1.
QString SqlGridTributacao();
QString SqlModificaTributacao();
QString SqlInsereTributacao();
QString SqlExcluiTributacao();
// Q_Outra_Tributacao and the texts of Upd_Outra_Tributacao (its delete is UpdateSQL1's).
QString SqlOutraTributacao();
QString SqlModificaOutraTributacao();
QString SqlInsereOutraTributacao();
// The checks of an other-tax line and of a reopening.
QString SqlTipoImpostoPermitido();
QString SqlRetencaoPermitida();
QString SqlApuracaoFechada();

} // namespace korva::impostos_entrada
