#pragma once

class QObject;

namespace korva {

class TRDprint;

// Prints the returns selected under key 0 on Vurta's 86-line form, one page
// each under its inbound invoice's number, eleven returned invoices at most.
void ImpressaoNotaDevolucaoVurta(QObject* Owner, TRDprint* RD);

} // namespace korva
