#pragma once

#include "framework/C_DetailGrid2.h"

class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBCheckBox;
class DBEdit;
class DBLookupComboBox;
class DataSource;
}

class TF_MotivoDevolucao;

// One return reason: description, weight loss (locked once saved), the
// confirmation at the physical reception, the sector and whether it is active.
class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao* lista);

    TF_MotivoDevolucao* const Lista;
    db::Query* qrySetorOcorrenciaDevolucao;
    ui::DataSource* DS_SetorOcorrenciaDevolucao;
    ui::DBEdit* DBText1;
    ui::DBEdit* DBEdit1;
    ui::DBCheckBox* ckbQuebraPeso;
    ui::DBCheckBox* ckbConfirmar;
    ui::DBLookupComboBox* cmbSetorOcorrenciaDevolucao;
    ui::DBCheckBox* ckbAtivo;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
};
extern TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe;

} // namespace korva
