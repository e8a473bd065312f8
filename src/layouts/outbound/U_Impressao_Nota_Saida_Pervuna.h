#pragma once

namespace korva {

class TRepasseImpressao;

// Pervuna's outbound invoice on continuous forms of 100 x 165: one job per
// invoice selected under key 0, four titles, the load list's driver in the
// carrier block and the pauta list at the foot.
void impressao_nota_saida_pervuna(TRepasseImpressao** Form);

} // namespace korva
