#pragma once

#include "framework/C_Filter.h"

class QShowEvent;

namespace korva {

namespace ui {
class Memo;
class RadioGroup;
}

// Replaces or extends the body observation of the invoices chosen in
// billing's invoiced-documents list, only those still generated.
class TF_AtualizaObservacaoNota : public TFilter {
    Q_OBJECT
public:
    explicit TF_AtualizaObservacaoNota(QWidget* parent = nullptr);

    ui::Memo* Memo1;
    // "Sobrepor" (0) or "Acrescentar" (1).
    ui::RadioGroup* RadioGroup1;

    void FormShow(QObject* Sender);
    void B_OKClick(QObject* Sender) override;

protected:
    void showEvent(QShowEvent* event) override;
};
extern TF_AtualizaObservacaoNota* F_AtualizaObservacaoNota;

} // namespace korva
