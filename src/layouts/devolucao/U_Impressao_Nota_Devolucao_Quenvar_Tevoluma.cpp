/*
 * Exports the Tevoluma entry point, which is the Lacurova printer with its flag set; the positions
 * and the page rule are kept there.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Tevoluma.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Lacurova.h"

namespace korva {

void impressao_nota_devolucao_quenvar_tevoluma(QObject* Owner, TRDprint* RD) { ImprimeLacurovaOuTevoluma(Owner, RD, true); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_quenvar_tevoluma);
