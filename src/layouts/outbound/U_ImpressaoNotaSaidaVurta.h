#pragma once

namespace korva {

class TF_Nota_Faturada;

// Vurta's outbound invoice: DelvoSunta's program on a form whose boxes sit
// higher.
void ImpressaoNotaSaidaVurta(TF_Nota_Faturada** Form);

} // namespace korva
