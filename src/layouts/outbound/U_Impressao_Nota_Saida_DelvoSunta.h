#pragma once

namespace korva {

class TRepasseImpressao;
namespace familia_nota_saida {
struct PaginaFrigorifico;
}

// DelvoSunta's outbound invoice on continuous forms of 100 x 165: one job per
// invoice selected under key 0, four titles, the ICMS summary, the pauta
// list and the fiscal classifications at the foot.
void impressao_nota_saida_delvosunta(TRepasseImpressao** Form);

// Its page, which Vurta's form takes with its own rows.
const familia_nota_saida::PaginaFrigorifico& PaginaDelvoSunta();

} // namespace korva
