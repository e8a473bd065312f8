#pragma once

#include "framework/C_Filter.h"

class QAction;

namespace korva {

namespace ui {
class Memo;
}

// The justification of a divergence write-off: at most 250 characters; OK
// with an empty text is refused and the dialog stays.
class TF_Consulta_Divergencia_Baixar : public TFilter {
    Q_OBJECT
public:
    explicit TF_Consulta_Divergencia_Baixar(QWidget* parent = nullptr);
    ~TF_Consulta_Divergencia_Baixar() override;

    static constexpr int kTamanhoJustificativa = 250;
    ui::Memo* Memo1;
    QAction* Cancela1;
    // Left with OK.
    bool ok = false;

    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;
};

extern TF_Consulta_Divergencia_Baixar* F_Consulta_Divergencia_Baixar;

} // namespace korva
