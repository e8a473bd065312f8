#pragma once

#include "layouts/PaginadorTransporte.h"

namespace korva {

class TRepasseImpressao;
class TRDprint;
namespace db {
class Dataset;
}

// What the newer Tolvereda form changes: the spooler, the rural property's
// CNPJ in the customer's mask, and the product columns after "PC".
struct LayoutTolvereda {
    bool novo = false;
    int situacao = 89, unidade = 93, peso = 95, unitario = 107, total = 122, aliquota = 133;
    int larguraAliquota = 5;
    const char* mascaraAliquotaNula = "###%";
    // The IPI rate and value (0: not printed).
    int aliquotaIpi = 0, valorIpi = 0;
};

// Prints the invoices of clausula_in on RDprint1 over as many pages as they
// need: 20 counted lines a page, the total carried, the closing fields of
// every page but the last filled with stars. Numbers and write-backs of the
// run stand in one transaction committed when its last page is composed.
void ImprimeNotasTolvereda(TRepasseImpressao& f, const LayoutTolvereda& layout);

// The break of the Tolvereda form (its return form overrides some cells).
paginador::RegraQuebra RegraTolvereda();

// An item line's amounts from its unit value on, in the layout's columns:
// the unit value, the total, the ICMS rate ("0%", the layout's mask when
// null) and, where the layout has them, the IPI rate and value.
void ValoresItemTolvereda(TRDprint& rd, int linha, db::Dataset& item, const LayoutTolvereda& l);

void impressao_nota_saida_tolvereda(TRepasseImpressao** Form);

} // namespace korva
