#pragma once

#include "framework/U_Relatorio_Default5.h"

namespace korva {

namespace ui {
class DBBandedTableView;
class DBGrid;
class DBTableView;
}

// The listing of a DB grid or a grid view on the newer frame, aligned by the
// fields' types.
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    print::ReportBand& ColumnHeaderBand1;
    print::ReportBand& DetailBand1;

    // Every column of the grid, visible or not.
    void CriaRelatorio(ui::DBGrid* Grid);
    // Every column of the view.
    void CriaRelatorio(ui::DBTableView* cxGridTV);
    // The visible columns of the view.
    void CriaRelatorio(ui::DBBandedTableView* cxGridBDTV);
};

} // namespace korva
