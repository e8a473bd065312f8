#pragma once

#include "framework/RelatorioFrame.h"

namespace korva {

// The newer report frame: printed also when empty, titled "Visualização",
// a second footer line, the page number right-aligned.
class TF_Relatorio_Default5 : public RelatorioFrame {
public:
    TF_Relatorio_Default5();

    print::ReportElement* ShapeRodape;

    // Before printing and before each page header: the logo (read once).
    void QuickRepBeforePrint();
    void QRBand2BeforePrint();
};

} // namespace korva
