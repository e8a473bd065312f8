#pragma once

#include <QString>

namespace korva {

class TRepasseImpressao;

// The Paquimbeira packaging declaration: its fixed texts and the firm's
// packaging-return address (an installation setting), joined.
QString DeclaracaoEmbalagemPaquimbeira();

// The Paquimbeira outbound invoice: the invoices of clausula_in on RDprint3,
// over as many pages as their lines need; an invoice not yet printed is
// numbered and committed before its page, and marked after it.
void impressao_nota_saida_paquimbeira(TRepasseImpressao** Form);

} // namespace korva
