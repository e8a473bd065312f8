#pragma once

#include <functional>

class QObject;

namespace korva {

class TRDprint;
namespace familia_nota_devolucao {
struct DevolucaoEmCurso;
} // namespace familia_nota_devolucao

// The pages of one return on the Parovinque form (its items open): the
// break checked before each row on the outbound Parovinque form's rule, its
// continuation block and page counter on every page but the last, then the
// observation, totals, carrier and volumes, the returned invoices' block
// (none: nothing there) and the footer.
void ImprimeDevolucaoParovinque(familia_nota_devolucao::DevolucaoEmCurso& d, const std::function<void()>& notas = {});

// Prints the returns selected under key 0 on Parovinque's 66-line form
// after the return screen's print dialog, each under its inbound invoice's
// number.
void impressao_nota_devolucao_parovinque(QObject* Owner, TRDprint* RD);

} // namespace korva
