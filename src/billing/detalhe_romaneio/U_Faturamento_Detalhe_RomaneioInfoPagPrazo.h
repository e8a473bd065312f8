#pragma once

#include "framework/C_DetailGrid5.h"

namespace korva {

namespace ui {
class DBEdit;
class DataSource;
} // namespace ui

// "Detalhes Informações do Pagamento a Prazo": one term installment.
class TF_Faturamento_Detalhe_RomaneioInfoPagPrazo : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(ui::DataSource* fonte, QWidget* parent = nullptr);
    ~TF_Faturamento_Detalhe_RomaneioInfoPagPrazo() override;

    ui::DBEdit *edtVencimento, *edtValorParcela;
};
extern TF_Faturamento_Detalhe_RomaneioInfoPagPrazo* F_Faturamento_Detalhe_RomaneioInfoPagPrazo;

} // namespace korva
