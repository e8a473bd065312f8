#pragma once

#include "db/Query.h"
#include "framework/C_Form5.h"
#include "ui/DataSource.h"

namespace korva {

namespace ui {
class DBTableView;
class SpeedButton;
}

// The stores of the chain of the order's customer: the user ticks those the
// order is distributed to; "&Confirmar" gives each ticked store a column.
class TF_DigitacaoPedidoDetalhesRedeLojas : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalhesRedeLojas(QWidget* parent = nullptr);
    ~TF_DigitacaoPedidoDetalhesRedeLojas() override;

    db::Query Q_RedesLojas;
    ui::DataSource DS_RedesLojas;
    db::Query Q_LocalizaColuna;
    ui::DBTableView* cxGridRedesLojasDBTV;
    ui::SpeedButton* B_Adicionar;
    int qtdeAdicionada = 0;

    void FormShow(QObject* Sender) override;
    void cxGridRedesLojasDBTVSELECIONADOPropertiesChange();
    void B_AdicionarClick();
    // The selection into the order's distribution rows, in one transaction.
    void GravaLojasSelecionadas();

private:
    bool m_desmarcando = false;
};

extern TF_DigitacaoPedidoDetalhesRedeLojas* F_DigitacaoPedidoDetalhesRedeLojas;

} // namespace korva
