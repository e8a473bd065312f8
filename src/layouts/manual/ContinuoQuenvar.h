#pragma once

#include "layouts/manual/FormularioAreaFixa.h"

namespace korva::area_fixa {

// The Quenvar continuous forms, told side by side as one table.
enum class MembroContinuo { Continuo, Lacurova, Tevoluma };

// The member's row: 88 x 165 at 8 lpi through the spooler, the body over
// continued pages from its first row (the carried total at column 10 on the
// row after the last body line, the brought-forward line on the first), the
// total in words (Continuo, Tevoluma), the titles, the item columns, the
// CIF line (Continuo, Tevoluma), the totals, the carrier and their void
// marks, the producer line (none for company 15; Tevoluma names company 9),
// additional observations, tax rows, every legend entry, the stub.
FormularioAreaFixa ContinuoQuenvar(MembroContinuo m);

} // namespace korva::area_fixa
