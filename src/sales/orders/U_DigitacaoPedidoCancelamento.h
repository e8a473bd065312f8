#pragma once

#include "db/Query.h"
#include "framework/C_Form5.h"

class QComboBox;

namespace korva {

namespace ui {
class SpeedButton;
}

// The reason of an order's cancellation: "&Confirmar" voids its card payment
// at the checkout and lets the package cancel it.
class TF_DigitacaoPedidoCancelamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoCancelamento(QWidget* parent = nullptr);
    ~TF_DigitacaoPedidoCancelamento() override;

    // The order to cancel, set by the caller.
    double pedido = 0;

    QComboBox* cmbMotivo;
    ui::SpeedButton* btnConfirmar;
    db::Query Q_Motivo;
    db::Query Q_Pedido;

    void FormShow(QObject* Sender) override;
    void btnConfirmarClick();
    // The card side: False leaves the order as it is (a card species outside
    // the checkout). A checkout call that raises stops it with its prefix.
    bool CancelaTransacaoCartao(const QString& pedido);
    // A warning with the checkout's text when the void or the link's deletion
    // was refused: the order is cancelled, its card may still be held.
    QString recusaCartao;
};

extern TF_DigitacaoPedidoCancelamento* F_DigitacaoPedidoCancelamento;

} // namespace korva
