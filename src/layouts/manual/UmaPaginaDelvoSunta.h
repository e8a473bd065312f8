#pragma once

#include "layouts/manual/FormularioAreaFixa.h"

namespace korva::area_fixa {

// DelvoSunta's one-page form and the two that differ from it in a few rows,
// told side by side as one table.
enum class MembroDelvoSunta { DelvoSunta, Vurta, Pervuna };

// The member's row: 100 x 165 at 8 lpi, 20 cpi, RD's set-up after Abrir;
// titles in four columns, at most 20 counted lines of items (45 characters
// a piece at column 20) and observations, the ICMS summary and the legend
// (not on Pervuna's form), six pieces of additional observations.
FormularioAreaFixa DelvoSunta(MembroDelvoSunta m);
// The run: a selection whose highest company is 3 goes to the Tesvar form
// and ends with the silent abort; any other prints on the member's form.
void ImprimeDelvoSunta(QObject* owner, TRDprint* rd, MembroDelvoSunta m);

} // namespace korva::area_fixa
