/*
 * Prints invoices through the shared Quenvar routine, on a form that ContinuoQuenvar builds for
 * the member Continuo once, on the first call.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Quenvar_Continuo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/ContinuoQuenvar.h"

void korva::impressao_nota_avulsa_quenvar_continuo(QObject* Owner, TRDprint* RD)
{
    static const area_fixa::FormularioAreaFixa f = area_fixa::ContinuoQuenvar(area_fixa::MembroContinuo::Continuo);
    area_fixa::ImprimeQuenvar(Owner, RD, f);
}

KORVA_EXPORTACAO(C, impressao_nota_avulsa_quenvar_continuo);
