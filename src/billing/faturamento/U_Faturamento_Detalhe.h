#pragma once

#include "framework/C_Form.h"

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace ui

// The orders of a load list and of the load lists grouped under it; where
// the company invoices order by order, an order marked shipped can be sent
// back to shipping.
class TF_Faturamento_Detalhe : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe(QWidget* parent = nullptr);
    ~TF_Faturamento_Detalhe() override;

    db::Query* Q_Pedido;
    db::Query* Q_ContinuarExpedicao;
    ui::DataSource* DS_Pedido;
    ui::DBGrid* cxGrid1;
    ui::SpeedButton* b_volta_expedicao;
    QString v_forma_faturamento;

    void FormShow(QObject* Sender) override;
    void Q_PedidoAfterScroll();
    virtual void b_volta_expedicaoClick(QObject* Sender);

private:
    bool m_voltaVisivel = false;
};

extern TF_Faturamento_Detalhe* F_Faturamento_Detalhe;

} // namespace korva
