/*
 * Prints this layout by passing owner and printer to a shared routine, with an enum member
 * selecting the variant.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_DelvoSunta.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/UmaPaginaDelvoSunta.h"

namespace korva {

void impressao_nota_avulsa_delvosunta(QObject* Owner, TRDprint* RD) { area_fixa::ImprimeDelvoSunta(Owner, RD, area_fixa::MembroDelvoSunta::DelvoSunta); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_delvosunta);
