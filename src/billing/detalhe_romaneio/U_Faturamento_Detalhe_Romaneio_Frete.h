#pragma once

#include "framework/C_DetailGrid2.h"

class QLabel;

namespace korva {

namespace ui {
class DBEdit;
class DBMemo;
} // namespace ui

// "Valor Frete": the freight rate and expenses of a load list altered after
// a second user's confirmation, with the justification the save demands.
// Its main table is the invoicing screen's Q_Romaneio.
class TF_Faturamento_Detalhe_Romaneio_Frete : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_Romaneio_Frete(QWidget* parent = nullptr);
    ~TF_Faturamento_Detalhe_Romaneio_Frete() override;

    QLabel* LbValorFrete;
    ui::DBEdit *edtValorFrete, *edtValorDescarga, *edtValorPedagio, *edtValorSeguro, *edtDespesaAdicional;
    ui::DBMemo* mmJustificativa;

    void FormShow(QObject* Sender) override;
    void edtValorFreteExit(QObject* Sender);
};
extern TF_Faturamento_Detalhe_Romaneio_Frete* F_Faturamento_Detalhe_Romaneio_Frete;

} // namespace korva
