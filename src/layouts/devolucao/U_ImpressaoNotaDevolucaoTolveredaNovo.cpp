#include "layouts/devolucao/U_ImpressaoNotaDevolucaoTolveredaNovo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Tolvereda.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Tolvereda.h"

namespace korva {

void ImpressaoNotaDevolucaoTolveredaNovo(QObject* Owner, TRDprint* RD)
{
    // The outbound newer form's item cells; the quantity stands where its unit does.
    LayoutTolvereda l;
    l.situacao = 80;
    l.peso = 88;
    l.unitario = 96;
    l.total = 111;
    l.aliquota = 123;
    l.larguraAliquota = 3;
    l.mascaraAliquotaNula = "##%";
    l.aliquotaIpi = 127;
    l.valorIpi = 129;
    ImprimeDevolucoesTolvereda(Owner, RD, l);
}

} // namespace korva

KORVA_EXPORTACAO(C, ImpressaoNotaDevolucaoTolveredaNovo);
