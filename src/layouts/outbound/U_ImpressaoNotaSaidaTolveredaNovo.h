#pragma once

namespace korva {

class TRepasseImpressao;

// The newer Tolvereda form: the first one's run with its own columns.
void ImpressaoNotaSaidaTolveredaNovo(TRepasseImpressao** Form);

} // namespace korva
