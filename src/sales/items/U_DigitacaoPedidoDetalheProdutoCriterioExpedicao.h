#pragma once

#include "framework/C_DetailGrid5.h"

class QFrame;

namespace korva {

namespace ui {
class DBDateEdit;
class DBEdit;
class DataSource;
}
class TF_DigitacaoPedidoDetalheProduto;

// "Detalhes Critério Expedição": one shipping criterion of an order line, a
// date range (production or validity dates) or a batch, with its quantity.
// Made for each use by the item screen, on its criteria query.
class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TF_DigitacaoPedidoDetalheProduto* item, ui::DataSource* ds);

    QFrame* pnlData;
    ui::DBDateEdit* edtDataInicial;
    ui::DBDateEdit* edtDataFinal;
    QFrame* pnlNumeroLote;
    ui::DBEdit* edtNumeroLote;
    ui::DBEdit* edtQuantidade;

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;

private:
    TF_DigitacaoPedidoDetalheProduto* m_item;
};

} // namespace korva
