/*
 * Sets up the older report frame and loads the logo from the report's beforePrint hook.
 */
#include "framework/U_Relatorio_Default.h"

namespace korva {

TF_Relatorio_Default::TF_Relatorio_Default()
    : RelatorioFrame({false, {}, QStringLiteral("KORVA - Sistemas Corporativos"), false})
{
    Report.beforePrint = [this] { F_Relatorio_DefaultBeforePrint(); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint() { CarregaLogotipo(); }

} // namespace korva
