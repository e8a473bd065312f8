#pragma once

#include "framework/C_DetailGrid2.h"

namespace korva {

namespace ui {
class DBGrid;
}

// Changes the volume counts of the invoiced-documents list's invoices in a
// grid over the list's own rows.
class TF_Nota_Faturada_Volumes : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_Volumes(QWidget* parent = nullptr);
    ~TF_Nota_Faturada_Volumes() override;

    ui::DBGrid* DBGrid1;

    void FormShow(QObject* Sender) override;
};

} // namespace korva
