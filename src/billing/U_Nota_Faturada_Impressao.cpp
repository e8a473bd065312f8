/*
 * The print button's click raises NotAvailableYet, so nothing is printed.
 */
#include "billing/U_Nota_Faturada.h"

#include "framework/NotAvailable.h"

namespace korva {

void TF_Nota_Faturada::b_imprime_notaClick()
{
    throw NotAvailableYet("Impressão das notas selecionadas");
}

} // namespace korva
