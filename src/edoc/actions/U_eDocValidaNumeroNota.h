#pragma once

#include "framework/C_Filter5.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace korva {

// Before printing on a pre-printed form the user types the number of the
// invoice about to print; only the expected number closes the dialog with OK.
class TF_eDocValidaNumeroNota : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_eDocValidaNumeroNota(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLineEdit* Edit1;
    // The number expected.
    double v_numero_nota = 0;

    void SpeedButton2Click(QObject* Sender) override;
};

} // namespace korva
