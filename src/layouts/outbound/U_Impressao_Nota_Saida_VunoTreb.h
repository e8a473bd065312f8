#pragma once

namespace korva {

class TRepasseImpressao;
namespace paginas_proprias {
struct PaginaTeboRuvi;
}

// The VunoTreb outbound invoice: the TeboRuvi routine on its own form,
// through the spooler, 20 item rows a page, no tax line or observations.
void impressao_nota_saida_vunotreb(TRepasseImpressao** Form);

// Its page.
const paginas_proprias::PaginaTeboRuvi& PaginaVunoTreb();

} // namespace korva
