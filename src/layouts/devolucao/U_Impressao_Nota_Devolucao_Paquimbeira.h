#pragma once

class QObject;

namespace korva {

class TRDprint;

// The returns selected under key 0 on Paquimbeira's 66 x 140 form, after the
// setup dialog: the products with their batches, the ICMS remarks and the
// returned invoices, carried over pages of 15 item lines; the returns not
// yet printed marked and their batches stamped with the form number.
void impressao_nota_devolucao_paquimbeira(QObject* Owner, TRDprint* RD);

} // namespace korva
