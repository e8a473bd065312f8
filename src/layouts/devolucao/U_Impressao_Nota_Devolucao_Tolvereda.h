#pragma once

class QObject;

namespace korva {

class TRDprint;
struct LayoutTolvereda;
namespace familia_nota_devolucao {
struct DevolucaoEmCurso;
} // namespace familia_nota_devolucao

// The pages of one return (its items open, its number drawn).
void ImprimeDevolucaoTolvereda(familia_nota_devolucao::DevolucaoEmCurso& d, const LayoutTolvereda& layout);

// Prints the returns selected under key 0 on Tolvereda's 68-line invoice
// form (its outbound form's item cells as the row gives them): 20 counted
// lines a page, the total carried, the closing fields of every page but the
// last filled with stars.
void ImprimeDevolucoesTolvereda(QObject* Owner, TRDprint* RD, const LayoutTolvereda& layout);

void impressao_nota_devolucao_tolvereda(QObject* Owner, TRDprint* RD);

} // namespace korva
