#pragma once

namespace korva {

class TRepasseImpressao;
namespace paginador {
struct RegraTransporte;
}

// The Quenvar Tevoluma plant's outbound invoice on continuous forms of as
// many pages as it needs, with the Quenvar plants' hand-over (company 4 to
// Caxeru, 5 to Suvedo, then the silent cancel).
void impressao_nota_saida_quenvar_tevoluma(TRepasseImpressao** Form);

// Its body rows and page break.
const paginador::RegraTransporte& RegraTransporteTevoluma();

} // namespace korva
