#pragma once

#include "framework/C_Filter.h"

class QLabel;
class QShowEvent;

namespace korva {

class TNumEdit;

// Asks the first form number of a continuous-form print run. It reads the
// suggestion from the invoiced-documents list and hands the typed number
// back to it as text.
class TF_Numero_Nota : public TFilter {
    Q_OBJECT
public:
    explicit TF_Numero_Nota(QWidget* parent = nullptr);
    ~TF_Numero_Nota() override;

    QLabel* Label1;
    TNumEdit* CurrencyEdit1;
    // OK was pressed.
    bool ok = false;

    void FormShow(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;

protected:
    void showEvent(QShowEvent* event) override;
};
extern TF_Numero_Nota* F_Numero_Nota;

} // namespace korva
