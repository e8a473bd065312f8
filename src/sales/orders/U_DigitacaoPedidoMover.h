#pragma once

#include "db/Query.h"
#include "framework/C_Form5.h"

class QComboBox;
class QLabel;

namespace korva {

namespace ui {
class SpeedButton;
}

// Moves the list's current order to another permitted company: the package
// cancels it where it is and makes it again in the destination.
class TF_DigitacaoPedidoMover : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoMover(QWidget* parent = nullptr);
    ~TF_DigitacaoPedidoMover() override;

    QLabel* txtEmpresa;
    QLabel* txtPedido;
    QLabel* txtAgente;
    QLabel* txtCliente;
    QLabel* txtCategoria;
    QLabel* txtTotalPedido;
    QComboBox* ComboEmpresa;
    ui::SpeedButton* B_Confirmar;
    db::Query Q_Empresa;

    void FormShow(QObject* Sender) override;
    void MostraPedidoOrigem();
    void B_ConfirmarClick();
};

extern TF_DigitacaoPedidoMover* F_DigitacaoPedidoMover;

} // namespace korva
