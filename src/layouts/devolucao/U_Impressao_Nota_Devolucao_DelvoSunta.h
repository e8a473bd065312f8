#pragma once

class QObject;

namespace korva {

class TRDprint;

// The returns selected under key 0 on DelvoSunta's 86-line form, or on
// Vurta's copy of it (its own positions, eleven returned invoices), one page
// each under its inbound invoice's number.
void ImprimeDelvoSuntaOuVurta(QObject* Owner, TRDprint* RD, bool vurta);

// Prints the returns selected under key 0 on DelvoSunta's 86-line form, one
// page each under its inbound invoice's number.
void impressao_nota_devolucao_delvosunta(QObject* Owner, TRDprint* RD);

} // namespace korva
