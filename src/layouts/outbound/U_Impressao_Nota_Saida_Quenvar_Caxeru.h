#pragma once

namespace korva {

class TRepasseImpressao;

// The Quenvar Caxeru plant's outbound invoice on continuous forms: one job
// per invoice selected under key 0, with the stub's item list at the foot.
void impressao_nota_saida_quenvar_caxeru(TRepasseImpressao** Form);

} // namespace korva
