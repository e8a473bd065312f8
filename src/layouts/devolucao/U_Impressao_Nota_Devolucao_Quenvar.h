#pragma once

class QObject;

namespace korva {

class TRDprint;

// The Quenvar returns by the company of the return selected on the calling
// screen: 4 on the Caxeru form, 5 on the Suvedo form (then the silent
// cancel), any other on the firm's own 86-line form.
void impressao_nota_devolucao_quenvar(QObject* Owner, TRDprint* RD);

} // namespace korva
