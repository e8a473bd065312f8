#pragma once

namespace korva {

class TRepasseImpressao;

// CuxamBresto's outbound invoice on continuous forms of 66 x 160 at 6 lines
// per inch: one job per invoice selected under key 0, its instalments on one
// line and the freight statement below the items.
void ImpressaoNotaSaidaCuxamBresto(TRepasseImpressao** Form);

} // namespace korva
