#pragma once

namespace korva {

class TRepasseImpressao;

// The Quenvar Suvedo plant's outbound invoice on continuous forms: one job
// per invoice selected under key 0.
void impressao_nota_saida_quenvar_suvedo(TRepasseImpressao** Form);

} // namespace korva
