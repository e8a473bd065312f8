#pragma once

#include "framework/C_Form5.h"

class QLabel;

namespace korva {

namespace ui {
class Memo;
class SpeedButton;
}
class TNumEdit;
class TF_DigitacaoPedidoDetalhe;

// Cuts the current line of the order header by a quantity with a
// justification.
class TF_DigitacaoPedidoCorteProduto : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoCorteProduto(TF_DigitacaoPedidoDetalhe* cabecalho);

    QLabel* lblProduto;
    QLabel* lblQuantidade;
    QLabel* lblValorUnitario;
    QLabel* lblQuantidadeOriginal;
    QLabel* lblQuantidadeCortada;
    TNumEdit* nedtQtdeCortar;
    ui::Memo* mmJustificativa;
    ui::SpeedButton* btnCortarProduto;

    void FormShow(QObject* Sender) override;
    void btnCortarProdutoClick();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    TF_DigitacaoPedidoDetalhe* m_cabecalho;
};

// The header's "Cortar Produto": the line's check, the dialog, and the lines,
// weight and credit read again afterwards whatever happened.
void CortarProdutoPedido(TF_DigitacaoPedidoDetalhe& cabecalho);

} // namespace korva
