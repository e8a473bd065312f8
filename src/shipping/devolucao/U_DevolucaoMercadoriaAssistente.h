#pragma once

#include "framework/Form.h"

#include <QString>

class QLabel;
class QStackedWidget;
class QCloseEvent;
class QShowEvent;

namespace korva {

namespace db {
class Dataset;
class Query;
}
namespace ui {
class DataSource;
class RadioGroup;
class SpeedButton;
}

class TNumEdit;
struct TContextoDevolucao;

// The goods-return wizard: twelve pages that lead the user through what a
// return settles (reason, the returned order, instructions or settlement of
// the open titles, a receivable or payable title). Whoever shows it fills the
// return context first; the wizard writes AssistenteConcluido,
// IdDevolucaoPedido and AssistenteAtivo back into it.
class TF_DevolucaoMercadoriaAssistente : public Form {
    Q_OBJECT
public:
    explicit TF_DevolucaoMercadoriaAssistente(QWidget* parent = nullptr);
    ~TF_DevolucaoMercadoriaAssistente() override;

    TContextoDevolucao* Contexto = nullptr;

    double pedido = 0;
    double sequencial_pedido_abatimento = 0;
    bool titulo_devolucao = false;
    bool atualiza_item = false;
    double gerou_titulo = 0;
    QString tipo_devolucao;

    QStackedWidget* Notebook1;
    // The return's order, and the new order that re-invoices the goods: the
    // return order entry's header (cached, written by the entry's save).
    db::Query* Q_Pedido;
    ui::DataSource* DS_Pedido;
    int v_controla_numeracao_pedido = 0;
    db::Query* Q_ValidaPedido;
    db::Query* Q_PedidoAgrupado;
    db::Query* Q_Verifica_Categoria;

    // Page 0: update of the returned order.
    ui::SpeedButton *B_GerarPedido, *SpeedButton1, *SpeedButton2, *SpeedButton25;
    // Page 1: instruction (abatement).
    ui::SpeedButton *B_Instrucao, *SpeedButton3, *SpeedButton5, *SpeedButton26;
    // Page 2: instruction of an integral return.
    ui::SpeedButton *SpeedButton6, *SpeedButton7, *SpeedButton9, *SpeedButton28;
    // Page 3: settlement of the titles.
    ui::SpeedButton *B_BaixaTitulo, *SpeedButton10, *SpeedButton12, *SpeedButton29;
    // Page 4: new order.
    ui::SpeedButton *b_Pedido, *SpeedButton15, *SpeedButton16, *SpeedButton27;
    // Page 5: instruction.
    ui::SpeedButton *SpeedButton4, *SpeedButton8, *SpeedButton11, *SpeedButton30;
    // Page 6: reason.
    TNumEdit* CurrencyEdit1;
    ui::SpeedButton *SpeedButton17, *SpeedButton21, *SpeedButton14, *SpeedButton13;
    QLabel* Label16;
    // Page 7: receivable title.
    ui::SpeedButton *SpeedButton20, *SpeedButton18, *SpeedButton19, *SpeedButton31;
    // Page 8: export of shipped boxes.
    ui::SpeedButton *SpeedButton22, *b_ExpManual, *SpeedButton23, *SpeedButton24, *SpeedButton32;
    // Page 9: instruction or payable title.
    ui::SpeedButton *SpeedButton33, *SpeedButton37, *SpeedButton34, *SpeedButton35, *SpeedButton36;
    // Page 10: abatement order.
    TNumEdit* CurrencyEdit2;
    ui::SpeedButton *SpeedButton38, *SpeedButton39, *SpeedButton40, *SpeedButton41;
    // Page 11: instruction or payable title of a re-invoicing.
    ui::RadioGroup* cxRadioGroup1;
    ui::SpeedButton *SpeedButton42, *SpeedButton43, *SpeedButton44;

    void FormShow(QObject* Sender);
    int Pagina() const;

    // Navigation.
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void SpeedButton7Click(QObject* Sender);
    void SpeedButton9Click(QObject* Sender);
    void SpeedButton12Click(QObject* Sender);
    void SpeedButton14Click(QObject* Sender);
    void SpeedButton15Click(QObject* Sender);
    void SpeedButton16Click(QObject* Sender);
    void SpeedButton19Click(QObject* Sender);
    void SpeedButton23Click(QObject* Sender);
    void SpeedButton24Click(QObject* Sender);
    void SpeedButton39Click(QObject* Sender);
    void SpeedButton40Click(QObject* Sender);
    void SpeedButton42Click(QObject* Sender);
    void SpeedButton43Click(QObject* Sender);
    void SpeedButton25Click(QObject* Sender);
    void SpeedButton13Click(QObject* Sender);
    void Conclui();

    // Reason and abatement order.
    void CurrencyEdit1Exit(QObject* Sender);
    void SpeedButton17Click(QObject* Sender);
    void SpeedButton21Click(QObject* Sender);
    void CurrencyEdit2Exit(QObject* Sender);
    void SpeedButton38Click(QObject* Sender);

    // Actions.
    void B_GerarPedidoClick(QObject* Sender);
    void B_InstrucaoClick(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    void B_BaixaTituloClick(QObject* Sender);
    void SpeedButton20Click(QObject* Sender);
    // Page 4: the return order entry on a new row of Q_Pedido.
    void b_PedidoClick(QObject* Sender);
    // The returned order's boxes to the generated order.
    void SpeedButton22Click(QObject* Sender);
    // The order dataset: key and defaults of a new order, the checks before
    // a header row is written.
    void Q_PedidoAfterInsert(db::Dataset& DataSet);
    void Q_PedidoBeforePost(db::Dataset& DataSet);
    // The key the header's check put under selection key 0 inside a save
    // that was then undone: written again on its own.
    double chavePendente = 0;
    void GravaChavePendente();
    // Q_Pedido on one order.
    void AbrePedido(double SequencialPedido);
    // The payable-title step; Pagina is the caller's page (0, 9 or 11).
    void TituloPagar(int Pagina);

    // The one-letter type the return is registered with.
    QString TipoDevolucao() const;
    // The grouped order's first row (order, invoice), or none.
    bool PedidoAgrupado(double& Pedido, double& NotaSaida);
    // The order whose open titles the instruction screen shows.
    double PedidoTitulos();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void montaTela();
    void criaPedido();
    void I_OcorrenciaPedido(double Id, double SequencialPedido, double CodigoEmpresa, const QString& Usuario);
    void vaiPara(int Pagina);
    void fecha(bool Concluido);
    void cancela(bool Pergunta);
    int tipo() const;
    bool integral() const;
    double motivo() const;
    double representante() const;

    bool m_fechando = false;
};
extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;

// The abatement order's check (Q_ValidaPedido): the order :sequencial_pedido
// when it has an open title of :codigo_cliente and :codigo_representante.
QString SqlValidaPedido();

// Makes the wizard into F_DevolucaoMercadoriaAssistente when none exists (the
// receivable detail's creation calls it); registered at load.
QWidget* CriaDevolucaoMercadoriaAssistente(QWidget* Dono);

} // namespace korva
