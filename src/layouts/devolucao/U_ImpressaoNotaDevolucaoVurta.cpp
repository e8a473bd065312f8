#include "layouts/devolucao/U_ImpressaoNotaDevolucaoVurta.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_DelvoSunta.h"

namespace korva {

// A copy of DelvoSunta's form: its row is kept beside DelvoSunta's.
void ImpressaoNotaDevolucaoVurta(QObject* Owner, TRDprint* RD) { ImprimeDelvoSuntaOuVurta(Owner, RD, true); }

} // namespace korva

KORVA_EXPORTACAO(C, ImpressaoNotaDevolucaoVurta);
