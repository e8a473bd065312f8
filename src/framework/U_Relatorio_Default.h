#pragma once

#include "framework/RelatorioFrame.h"

namespace korva {

// The older report frame: nothing is printed when the report has no rows.
class TF_Relatorio_Default : public RelatorioFrame {
public:
    TF_Relatorio_Default();

    // Before printing: the logo.
    void F_Relatorio_DefaultBeforePrint();
};

} // namespace korva
