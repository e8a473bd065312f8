#pragma once

#include "framework/C_Consult_Form.h"

class QAction;
class QMenu;
class QTabWidget;
class QWidget;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBEdit;
class DBGrid;
class DataSource;
}

// What a return did to one receivable title and to the order behind it: the
// title's collection instructions, the returned items with their discounts
// and reasons, and the agent's commission account. Read-only.
class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
    Q_OBJECT
public:
    explicit TF_AprovacaoTituloPagarDetalhe(QWidget* parent = nullptr);
    ~TF_AprovacaoTituloPagarDetalhe() override;

    // History mode (from the return order entry) or approval mode.
    bool titulo_historico = false;
    // The receivable title the caller hands over, in either mode.
    double SequencialTituloReceber = 0;
    // History mode: the return order entry's order.
    double SequencialPedidoHistorico = 0;

    db::Query *Q_Detalhes, *Q_Instrucao, *Q_Comissao, *Q_ContaCorrente;
    ui::DataSource *DS_Detalhes, *DS_Instrucao, *DS_Comissao, *DS_ContaCorrente;
    QTabWidget* PageControl1;
    QWidget *Tab_Instrucoes, *Tab_Itens, *Tab_ContaCorrente;
    ui::DBGrid *DBGrid1, *DBGrid2, *DBGrid3;
    QMenu* PopupMenu1;
    QAction *TituloReceber1, *Pedido1;

    void FormShow(QObject* Sender) override;
    // The four queries, for the title and order of the mode.
    void AbreConsultas();
    void b_detalheClick(QObject* Sender);
    void b_imprimeClick(QObject* Sender);

private:
    void montaTela();
};
extern TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe;

} // namespace korva
