#pragma once

#include "framework/C_Print_Form5.h"

class QCheckBox;

namespace korva {

// The receipts' options before the centre prints them: the delivery receipt
// and the stub list, printed or previewed. It only collects the choice.
class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_eDoc_Impressao_Comprovantes(QWidget* parent = nullptr);

    QCheckBox* cbxComprovanteEntrega;
    QCheckBox* cbxRelacaoCanhotos;
    // True when the preview was chosen.
    bool vVisualiza = false;

    void FormShow(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;

private:
    void escolhe(bool visualiza);
};

} // namespace korva
