#pragma once

class QObject;

namespace korva {

class TRDprint;
struct LayoutTolvereda;

// Prints the returns selected under key 0 on Tolvereda's 68-line invoice
// form (its outbound form's item cells as the row gives them): 20 counted
// lines a page, the total carried, the closing fields of every page but the
// last filled with stars.
void ImprimeDevolucoesTolvereda(QObject* Owner, TRDprint* RD, const LayoutTolvereda& layout);

void impressao_nota_devolucao_tolvereda(QObject* Owner, TRDprint* RD);

} // namespace korva
