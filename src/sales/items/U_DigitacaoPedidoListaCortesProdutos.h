#pragma once

#include "db/Query.h"
#include "framework/C_Form5.h"
#include "ui/DataSource.h"

class QTabWidget;
class QWidget;

namespace korva {

namespace ui {
class DBBandedTableView;
class RadioGroup;
class SpeedButton;
}
class TF_DigitacaoPedidoDetalhe;

// The cuts of the order's customer still to be reclaimed, with the stock
// there is of each product: ticked ones are reclaimed into the order or
// discarded; the discarded ones on their own page.
class TF_DigitacaoPedidoListaCortesProdutos : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoListaCortesProdutos(TF_DigitacaoPedidoDetalhe* cabecalho);

    db::Query Q_Pendentes;
    db::Query Q_Descartados;
    ui::DataSource DS_Pendentes;
    ui::DataSource DS_Descartados;
    ui::RadioGroup* rdgTipoFiltro;
    QTabWidget* pgcCortes;
    ui::DBBandedTableView* grdPendentes;
    ui::DBBandedTableView* grdDescartados;
    QWidget* pnlBotoes;
    ui::SpeedButton* btnSelecionarTodos;
    ui::SpeedButton* btnDesmarcarTodos;
    ui::SpeedButton* btnInverterSelecao;
    ui::SpeedButton* btnRecuperar;
    ui::SpeedButton* btnDescartar;

    void FormShow(QObject* Sender) override;
    void btnSelecionarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterSelecaoClick();
    void btnRecuperarClick();
    void btnDescartarClick();

private:
    // Both lists read again for the order's customer and the filter.
    void AbreCortes();
    // FLAG of each row in the grid's order: to 1, to 0, or flipped (-1).
    void MarcaCortes(int valor);
    TF_DigitacaoPedidoDetalhe* m_cabecalho;
};

// The header's "Lista de Cortes de Produtos": the dialog, and the lines,
// weight and credit read again afterwards whatever happened.
void ListaCortesProdutos(TF_DigitacaoPedidoDetalhe& cabecalho);

} // namespace korva
