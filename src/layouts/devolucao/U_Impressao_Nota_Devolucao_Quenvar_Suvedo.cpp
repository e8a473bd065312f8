#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Suvedo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Caxeru.h"

namespace korva {

// A copy of the Caxeru form: its row is kept beside Caxeru's.
void impressao_nota_devolucao_quenvar_suvedo(QObject* Owner, TRDprint* RD) { ImprimeCaxeruOuSuvedo(Owner, RD, true); }

} // namespace korva

// The export's name swaps two letters, as the host calls it.
KORVA_EXPORTACAO_PARA(C, ex_impressao_nota_devolucao_quenvar_sevudo, impressao_nota_devolucao_quenvar_suvedo);
