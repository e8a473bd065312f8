#pragma once

namespace korva {

class TRepasseImpressao;
namespace paginas_proprias {
struct PaginaTeboRuvi;
}

// The TeboRuvi outbound invoice: each invoice selected under key 0 under its
// stored number, a job of its own to its billing type's port, its set-up
// asked and its pages shown in the preview, 11 item rows a page.
void impressao_nota_saida_teboruvi(TRepasseImpressao** Form);

// Its page.
const paginas_proprias::PaginaTeboRuvi& PaginaTeboRuvi();

} // namespace korva
