#pragma once

#include "framework/C_DetailGrid5.h"

namespace korva {

namespace ui {
class DBEdit;
class DBLookupComboBox;
class DataSource;
} // namespace ui

// "Detalhes Componentes do Pagamento do Frete": one component of a freight
// payment; its description is typed only for the type "99".
class TF_Faturamento_Detalhe_RomaneioCompPagFrete : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // tipos: the component types (CODIGO, DESCRITIVO); fonte: the payment
    // dialog's components.
    TF_Faturamento_Detalhe_RomaneioCompPagFrete(ui::DataSource* fonte, ui::DataSource* tipos, QWidget* parent = nullptr);
    ~TF_Faturamento_Detalhe_RomaneioCompPagFrete() override;

    ui::DBLookupComboBox* cmbTipo;
    ui::DBEdit *edtValor, *edtDescricao;

    void FormShow(QObject* Sender) override;
    // The description follows the chosen type.
    void cmbTipoChange();
};
extern TF_Faturamento_Detalhe_RomaneioCompPagFrete* F_Faturamento_Detalhe_RomaneioCompPagFrete;

} // namespace korva
