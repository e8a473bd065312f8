#pragma once

#include "framework/C_DetailGrid5.h"

namespace korva {

namespace ui {
class DBEdit;
class DataSource;
class SpeedButton;
}
class TF_DigitacaoPedidoDetalheProduto;

// "Detalhe Itens Exportação": one inbound invoice an order line exports for
// an indirect export, with its export registration (R.E.) and the quantity.
// Made with the item screen, on its export rows.
class TF_DigitacaoPedidoDetalheProdutoExportacao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_DigitacaoPedidoDetalheProdutoExportacao(TF_DigitacaoPedidoDetalheProduto* item, ui::DataSource* ds);

    ui::DBEdit* edtNumeroRE;
    ui::DBEdit* edtNotaEntrada;
    ui::SpeedButton* B_NotaEntrada;
    ui::DBEdit* edtQuantidadeExportada;

    void B_NotaEntradaClick();
    void edtNotaEntradaExit();

private:
    TF_DigitacaoPedidoDetalheProduto* m_item;
};

} // namespace korva
