#pragma once

namespace korva {

class TRepasseImpressao;

// The Dalquevim outbound invoice: the invoices of clausula_in on RDprint2,
// over as many pages as their items need, marked printed one by one.
void impressao_nota_saida_dalquevim(TRepasseImpressao** Form);

} // namespace korva
