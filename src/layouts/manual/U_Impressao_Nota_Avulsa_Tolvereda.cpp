/*
 * Prints invoices by handing the shared Tolvereda drawing a member with default values throughout,
 * built once and reused.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Tolvereda.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/DesenhoTolvereda.h"

namespace korva {

void impressao_nota_avulsa_tolvereda(QObject* Owner, TRDprint* RD)
{
    static const desenho_tolvereda::Membro m{};
    desenho_tolvereda::Imprime(Owner, *RD, m);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_tolvereda);
