#pragma once

class QObject;

namespace korva {

class TRDprint;

// Prints the returns selected under key 0 on the Suvedo plant's 96-line
// form: one page each under its inbound invoice's number, nine returned
// invoices at most, the number at the foot.
void impressao_nota_devolucao_quenvar_suvedo(QObject* Owner, TRDprint* RD);

} // namespace korva
