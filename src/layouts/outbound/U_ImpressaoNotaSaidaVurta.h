#pragma once

namespace korva {

class TRepasseImpressao;

// Vurta's outbound invoice: DelvoSunta's program on a form whose boxes sit
// higher.
void ImpressaoNotaSaidaVurta(TRepasseImpressao** Form);

} // namespace korva
