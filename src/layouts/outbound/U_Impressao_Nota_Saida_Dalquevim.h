#pragma once

#include "layouts/PaginadorTransporte.h"

namespace korva {

class TRepasseImpressao;

// The Dalquevim outbound invoice: the invoices of clausula_in on RDprint2,
// over as many pages as their items need, marked printed one by one.
void impressao_nota_saida_dalquevim(TRepasseImpressao** Form);

// The form's break: 18 lines, 17 after the brought-forward line, only above
// 17 rows, and the star fill of the totals and carrier of a page that
// continues (its return's form too).
paginador::RegraQuebra RegraDalquevim();

} // namespace korva
