#include "layouts/manual/U_ImpressaoNotaAvulsaTolveredaNovo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/DesenhoTolvereda.h"

namespace korva {

// The newer form: the item's IPI rate and value after the ICMS rate.
void ImpressaoNotaAvulsaTolveredaNovo(QObject* Owner, TRDprint* RD)
{
    static const desenho_tolvereda::Membro m{.situacao = 80, .unidade = 88, .quantidade = 88, .unitario = 96,
                                             .total = 111, .icms = 123, .larguraAliquota = 3,
                                             .mascaraNula = QStringLiteral("##%"), .ipi = 127, .valorIpi = 129};
    desenho_tolvereda::Imprime(Owner, *RD, m);
}

} // namespace korva

KORVA_EXPORTACAO(C, ImpressaoNotaAvulsaTolveredaNovo);
