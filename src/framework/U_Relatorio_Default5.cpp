/*
 * Configures the newer report frame, adds a line to the footer band and loads the logo from two
 * report hooks.
 */
#include "framework/U_Relatorio_Default5.h"

namespace korva {

TF_Relatorio_Default5::TF_Relatorio_Default5()
    : RelatorioFrame({true, QStringLiteral("Visualização"), QStringLiteral(" KORVA - Sistemas Corporativos"), true})
{
    // The rectangle's height of 0 makes it a horizontal line, 24 pixels down and as wide as the
    // band.
    ShapeRodape = QRBand4.line(QStringLiteral("ShapeRodape"),
                               QRectF(0, print::pixelsToMm(24), Report.bandWidth(), 0));
    Report.beforePrint = [this] { QuickRepBeforePrint(); };
    Report.beforePageHeader = [this](print::ReportBand&) { QRBand2BeforePrint(); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint() { CarregaLogotipo(); }

void TF_Relatorio_Default5::QRBand2BeforePrint() { CarregaLogotipo(); }

} // namespace korva
