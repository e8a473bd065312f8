/*
 * Prints through ImprimeDelvoSunta, which several forms share; the enumerator Vurta selects this
 * form's variant.
 */
#include "layouts/manual/U_ImpressaoNotaAvulsaVurta.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/UmaPaginaDelvoSunta.h"

namespace korva {

void ImpressaoNotaAvulsaVurta(QObject* Owner, TRDprint* RD) { area_fixa::ImprimeDelvoSunta(Owner, RD, area_fixa::MembroDelvoSunta::Vurta); }

} // namespace korva

KORVA_EXPORTACAO(C, ImpressaoNotaAvulsaVurta);
