#pragma once

#include "framework/C_Form.h"

namespace korva {

// Base of the older consultation screens: the consultation buttons, whose
// handlers the derived screens give. Their print dialog is the dialogs
// service's (printSetup).
class TF_Consult_Form : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Consult_Form(QWidget* parent = nullptr);

    ui::SpeedButton* b_legenda;
    ui::SpeedButton* b_grafico;
    ui::SpeedButton* b_detalhe;
    ui::SpeedButton* b_imprime;
};

} // namespace korva
