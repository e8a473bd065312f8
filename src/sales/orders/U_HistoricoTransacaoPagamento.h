#pragma once

#include "db/Query.h"
#include "framework/C_Form5.h"

namespace korva {

namespace ui {
class DataSource;
class DBGrid;
} // namespace ui

// "Histórico Transação Pagamento": every card event the checkout recorded
// for one order, read-only, in the order they were recorded.
class TF_HistoricoTransacaoPagamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_HistoricoTransacaoPagamento(QWidget* owner = nullptr);
    ~TF_HistoricoTransacaoPagamento() override;

    db::Query Q_HistoricoTransacaoPagamento;
    ui::DataSource* DS_HistoricoTransacaoPagamento;
    ui::DBGrid* cxGridTransacao;

    // The history's query (one parameter, SEQUENCIAL_PEDIDO).
    static QString Sql();

    void SetSequencialPedido(double ASequencialPedido) { VSequencialPedido = ASequencialPedido; }
    void FormShow(QObject* Sender) override;

private:
    double VSequencialPedido = 0;
};

extern TF_HistoricoTransacaoPagamento* F_HistoricoTransacaoPagamento;

} // namespace korva
