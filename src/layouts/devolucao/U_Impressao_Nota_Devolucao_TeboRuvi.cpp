#include "layouts/devolucao/U_Impressao_Nota_Devolucao_TeboRuvi.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/DevolucaoTeboRuvi.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_TeboRuvi.h"

namespace korva {

namespace {

using namespace devolucao_teboruvi;
using P = paginas_proprias::PaginaTeboRuvi;

// The outbound form's cells: the entry box's mark further right, no time,
// the authorisation in the default font.
MembroTeboRuvi Membro()
{
    MembroTeboRuvi m;
    m.pagina = PaginaTeboRuvi();
    m.pagina.cabecalho[P::Xx].p = {6, 61};
    m.pagina.cabecalho[P::Hora] = {};
    m.pagina.autorizada.fontes = {};
    m.notas = {.cabecalho = 59, .coluna = 2, .maximo = 3};
    return m;
}

} // namespace

const MembroTeboRuvi& FormularioDevolucaoTeboRuvi()
{
    static const MembroTeboRuvi m = Membro();
    return m;
}

void impressao_nota_devolucao_teboruvi(QObject* Owner, TRDprint* RD) { ImprimeTeboRuvi(Owner, RD, FormularioDevolucaoTeboRuvi()); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_teboruvi);
