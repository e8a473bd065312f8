#pragma once

namespace korva {

class TF_Nota_Faturada;

// The Quenvar Suvedo plant's outbound invoice on continuous forms: one job
// per invoice selected under key 0.
void impressao_nota_saida_quenvar_suvedo(TF_Nota_Faturada** Form);

} // namespace korva
