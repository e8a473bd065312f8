#pragma once

#include "framework/U_Relatorio_Default.h"

namespace korva {

namespace ui {
class DBGrid;
}

// The listing of a DB grid on the older frame: its visible columns with the
// grid's alignments.
class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();

    print::ReportBand& ColumnHeaderBand1;
    print::ReportBand& DetailBand1;

    void CriaRelatorio(ui::DBGrid* Grid);
};

} // namespace korva
