#pragma once

#include "framework/C_Filter5.h"

namespace korva {

namespace ui {
class RadioGroup;
}

// The freight options of an invoiced load list whose invoices have bills:
// edit the load list's bills in the bill list, or generate more.
class TF_Nota_Faturada_CTRC : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_CTRC(QWidget* parent = nullptr);

    ui::RadioGroup* RadioGroup1;

    void SpeedButton2Click(QObject* Sender) override;
    // The bill list on the load list's bills only.
    void EditarCTRC();
};

// The generation screen over billing's chosen invoices, shown modally.
void AbreGerarFrete(QWidget* Owner);

} // namespace korva
