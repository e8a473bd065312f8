#pragma once

#include <functional>

class QObject;

namespace korva {

class TRDprint;
namespace familia_nota_devolucao {
struct DevolucaoEmCurso;
} // namespace familia_nota_devolucao

// The pages of one return on the Lacurova plant's form, or on Tevoluma's
// copy of it (its items open, QTD_ITENS on every row): the header on every
// page, the rows carried over the pages with a look-ahead for the last row's
// observation block, then the totals, carrier and volumes and the returned
// invoices' block (none: nothing there).
void ImprimeDevolucaoLacurovaOuTevoluma(familia_nota_devolucao::DevolucaoEmCurso& d, bool tevoluma,
                                        const std::function<void()>& notas = {});

// The returns selected under key 0 on either form, after the selected
// return's company: 4 to Caxeru's form, 5 to Suvedo's, each then the silent
// cancel; a failed lookup warns and goes on with this form.
void ImprimeLacurovaOuTevoluma(QObject* Owner, TRDprint* RD, bool tevoluma);

// Prints the returns selected under key 0 on the Lacurova plant's 88-line
// form, as many pages each as its rows need, under its inbound invoice's
// number.
void impressao_nota_devolucao_quenvar_lacurova(QObject* Owner, TRDprint* RD);

} // namespace korva
