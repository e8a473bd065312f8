#pragma once

class QObject;

namespace korva {

class TRDprint;

// The returns selected under key 0 on the Caxeru plant's form, or on the
// Suvedo plant's copy of it (its own positions, nine returned invoices, no
// lower list, its program comment).
void ImprimeCaxeruOuSuvedo(QObject* Owner, TRDprint* RD, bool suvedo);

// Prints the returns selected under key 0 on the Caxeru plant's 96-line
// form: one page each under its inbound invoice's number, the returned
// invoices, the number at the foot and the items again in the lower list.
void impressao_nota_devolucao_quenvar_caxeru(QObject* Owner, TRDprint* RD);

} // namespace korva
