/*
 * Fills a LayoutTolvereda with novo switched on and its own columns for the item and tax fields,
 * then hands it to ImprimeNotasTolvereda; fields not assigned here keep the struct's defaults.
 */
#include "layouts/outbound/U_ImpressaoNotaSaidaTolveredaNovo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Tolvereda.h"

namespace korva {

void ImpressaoNotaSaidaTolveredaNovo(TRepasseImpressao** Form)
{
    LayoutTolvereda l;
    l.novo = true;
    l.situacao = 80;
    l.unidade = 88;
    l.peso = 89;
    l.unitario = 96;
    l.total = 111;
    l.aliquota = 123;
    l.larguraAliquota = 3;
    l.mascaraAliquotaNula = "##%";
    l.aliquotaIpi = 127;
    l.valorIpi = 129;
    ImprimeNotasTolvereda(**Form, l);
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, ImpressaoNotaSaidaTolveredaNovo);
