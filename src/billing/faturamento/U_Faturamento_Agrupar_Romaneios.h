#pragma once

#include "framework/C_DetailGrid5.h"

namespace korva {

class TF_Faturamento;

// The invoiced load lists chosen on the invoicing screen, merged into the
// one with the lowest number: their orders, then their invoices.
class TF_Faturamento_Agrupar_Romaneios : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Agrupar_Romaneios(TF_Faturamento& faturamento, QWidget* parent = nullptr);
    ~TF_Faturamento_Agrupar_Romaneios() override;

    ui::DBGrid* cxGrid1;

    void B_GravaClick(QObject* Sender) override;
    // The merge in one transaction; the target is the lowest number under key 14.
    void AgrupaRomaneios();

private:
    TF_Faturamento& m_faturamento;
};

extern TF_Faturamento_Agrupar_Romaneios* F_Faturamento_Agrupar_Romaneios;

} // namespace korva
