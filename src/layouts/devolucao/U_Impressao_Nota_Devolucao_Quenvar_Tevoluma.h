#pragma once

class QObject;

namespace korva {

class TRDprint;

// Prints the returns selected under key 0 on the Tevoluma plant's copy of
// the Lacurova form: 25 rows a page, thirteen returned invoices, the number
// once more beside the volumes.
void impressao_nota_devolucao_quenvar_tevoluma(QObject* Owner, TRDprint* RD);

} // namespace korva
