#pragma once

namespace korva {

class TRepasseImpressao;
namespace paginador {
struct RegraTransporte;
}
namespace familia_nota_saida {
struct PaginaContinua;
}

// The Quenvar firm's outbound invoice on continuous forms of as many pages as
// it needs, its running total carried from page to page. The list's current
// invoice of company 4 hands the whole selection to the Caxeru layout, of
// company 5 to the Suvedo one, and the call then ends with the silent cancel.
void impressao_nota_saida_quenvar_continuo(TRepasseImpressao** Form);

// Its body rows and page break.
const paginador::RegraTransporte& RegraTransporteContinuo();

// The item columns of its form, which the Tevoluma plant's form shares.
void ColunasItensQuenvar(familia_nota_saida::PaginaContinua& p);

} // namespace korva
