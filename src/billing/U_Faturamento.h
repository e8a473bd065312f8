#pragma once

#include "framework/C_Form.h"

namespace korva {

// The outbound invoicing screen of load lists.
class TF_Faturamento : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Faturamento(QWidget* parent = nullptr);
    ~TF_Faturamento() override;
};

// The screen of the last executa_faturamento (null when none is open).
extern TF_Faturamento* F_Faturamento;

} // namespace korva
