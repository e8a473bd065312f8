#pragma once

#include "framework/C_Form5.h"

#include <functional>

class QLabel;

namespace korva {

namespace db {
class Session;
}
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

// Runs work on the session in replication mode, switched off again on every
// path.
void EmModoReplicacao(db::Session& s, const std::function<void()>& trabalho);

// The header's lines, weight and credit read again when it goes, whatever
// happened in between.
class ReleLinhasPedido {
public:
    explicit ReleLinhasPedido(TF_DigitacaoPedidoDetalhe& cabecalho) : m_cabecalho(cabecalho) {}
    ~ReleLinhasPedido();
    ReleLinhasPedido(const ReleLinhasPedido&) = delete;
    ReleLinhasPedido& operator=(const ReleLinhasPedido&) = delete;

private:
    TF_DigitacaoPedidoDetalhe& m_cabecalho;
};

// The header's "Cortar Produto": the line's check, the dialog, and the lines,
// weight and credit read again afterwards whatever happened.
void CortarProdutoPedido(TF_DigitacaoPedidoDetalhe& cabecalho);

} // namespace korva
