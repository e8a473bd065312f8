#include "layouts/devolucao/U_Impressao_Nota_Devolucao_VunoTreb.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/DevolucaoTeboRuvi.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_VunoTreb.h"

namespace korva {

namespace {

using namespace devolucao_teboruvi;
using P = paginas_proprias::PaginaTeboRuvi;

// The outbound form's cells: the entry box's mark further right, no time,
// only the number at the foot; no print dialog, the preview on.
MembroTeboRuvi Membro()
{
    MembroTeboRuvi m;
    m.pagina = PaginaVunoTreb();
    m.pagina.cabecalho[P::Xx].p = {4, 125};
    m.pagina.cabecalho[P::Hora] = {};
    m.pagina.stubCliente = {};
    m.pagina.stubPlaca = {};
    m.pagina.stubValor = {};
    m.confirma = false;
    m.preview = true;
    m.ordena = false;
    m.antes = 31;
    m.limite = 15;
    m.notas = {.cabecalho = 50, .coluna = 2, .maximo = 6};
    m.observacoes = false;
    return m;
}

} // namespace

const MembroTeboRuvi& FormularioDevolucaoVunoTreb()
{
    static const MembroTeboRuvi m = Membro();
    return m;
}

void impressao_nota_devolucao_vunotreb(QObject* Owner, TRDprint* RD) { ImprimeTeboRuvi(Owner, RD, FormularioDevolucaoVunoTreb()); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_vunotreb);
