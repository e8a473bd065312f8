#pragma once

#include <QString>
#include <functional>

class QObject;

namespace korva {

class TRDprint;
namespace familia_nota_devolucao {
struct DevolucaoEmCurso;
} // namespace familia_nota_devolucao

// The pages of one return on the Dalquevime form (its items open): the
// items carried over as many pages as they need on the outbound Dalquevim
// form's break, every page but the last with its totals and carrier in
// stars; volumes as the closing block prints them, and the returned
// invoices' block (none: nothing there).
void ImprimeDevolucaoDalquevime(familia_nota_devolucao::DevolucaoEmCurso& d, const QString& volumes,
                                const std::function<void()>& notas = {});

// Prints the returns selected under key 0 on Dalquevime's 66-line invoice
// form under their inbound invoice's number and marks each printed unless
// its inbound invoice is cancelled.
void impressao_nota_devolucao_dalquevime(QObject* Owner, TRDprint* RD);

} // namespace korva
