#pragma once

namespace korva {

class TRepasseImpressao;

// The Quenvar firm's general outbound invoice on continuous forms. The list's
// current invoice of company 4 hands the whole selection to the Caxeru
// layout, of company 5 to the Suvedo one, and the call then ends with the
// silent cancel; any other company prints here, one job per invoice.
void impressao_nota_saida_quenvar(TRepasseImpressao** Form);

} // namespace korva
