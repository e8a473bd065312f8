#pragma once

#include "edoc/actions/U_ExportacaoProdutosExpedidos.h"
#include "framework/C_Form.h"

class QGroupBox;
class QLabel;
class QFrame;

namespace korva {

class TNumEdit;

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace ui

namespace expedicao {

// Moves shipped boxes (rows of ITEM_PEDIDO_LOTE) from the items of one order
// to the matching items of another. Opened by a user, by the goods-return
// wizard (executandoDevolucao) or by the invoice cancellation through the
// e-document centre's interface.
class TF_ExportacaoProdutosExpedidos : public TF_Single_Form, public korva::TF_ExportacaoProdutosExpedidos {
    Q_OBJECT
public:
    explicit TF_ExportacaoProdutosExpedidos(QWidget* parent = nullptr);
    ~TF_ExportacaoProdutosExpedidos() override;

    QGroupBox* GroupOrigem;
    TNumEdit* nedtPedOrigem;
    ui::SpeedButton* btnPsqPedOrigem;
    QLabel* lblPedidoOrigem;
    TNumEdit* Edt_ItemOrigem;
    ui::SpeedButton* b_item_origem;
    QLabel* lb_ItemOrigem;
    ui::DBGrid* cxGridOrigem;

    QGroupBox* GroupDestino;
    TNumEdit* nedtPedDestino;
    ui::SpeedButton* btnPsqPedDestino;
    QLabel* lblPedidoDestino;
    TNumEdit* Edt_ItemDestino;
    ui::SpeedButton* b_item_destino;
    QLabel* Lb_ItemDestino;
    ui::DBGrid* cxGridDestino;

    QFrame* PanelBotoes;
    ui::SpeedButton* btnOrigemDestino;
    ui::SpeedButton* btnOrigemDestinoTodos;
    ui::SpeedButton* btnDestinoOrigem;
    ui::SpeedButton* btnDestinoOrigemTodos;

    db::Query* Q_Origem;
    db::Query* Q_Destino;
    ui::DataSource* DS_Origem;
    ui::DataSource* DS_Destino;

    double pedidoOrigemAntigo = 0;
    double pedidoDestinoAntigo = 0;
    double nSeqItemPedidoOrigem = 0;
    double nSeqItemPedidoDestino = 0;
    // 0 the chosen boxes, 1 all from origin to destination, 2 all back.
    double nTodos = 0;
    QString link_PedidoOrigem;
    QString link_PedidoDestino;
    bool vSimilarComposicao = true;
    bool vDesfazerTransferenciaPedido = false;
    bool executandoDevolucao = false;
    bool executandoCancelamentoNFe = false;

    void SetarPedidoOrigemDestino(double AOrigem, double ADestino) override;
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) override;

    void FormShow(QObject* Sender) override;
    // What the cancellation reads after the screen closes.
    void FormClose();
    void HabilitaBotoesTransferencia();

    void nedtPedOrigemExit(QObject* Sender);
    void nedtPedDestinoExit(QObject* Sender);
    void Edt_ItemOrigemExit(QObject* Sender);
    void Edt_ItemDestinoExit(QObject* Sender);
    void btnPsqPedOrigemClick(QObject* Sender);
    void btnPsqPedDestinoClick(QObject* Sender);
    void b_item_origemClick(QObject* Sender);
    void b_item_destinoClick(QObject* Sender);
    void btnOrigemDestinoClick(QObject* Sender);
    void btnOrigemDestinoTodosClick(QObject* Sender);
    void btnDestinoOrigemClick(QObject* Sender);
    void btnDestinoOrigemTodosClick(QObject* Sender);

    void TransferirCaixas(ui::DBGrid* SourceView, ui::DBGrid* TargetView, double SourceOrder, double TargetOrder,
                          double TargetItem, const QString& SourceLink, const QString& TargetLink, bool All);
    bool DesfazControleEtiqueta(const QString& NumeroCaixa, double PedidoA, double PedidoB);

private:
    // Both order checks: the customer's name, or a refusal with the text.
    void verificaPedido(TNumEdit* campo, QLabel* rotulo, QString& link, bool destino);
    // Both item checks: the item, its label and the box list.
    void verificaItem(bool origem);
    // Composed or similar products among the order's items.
    bool temCompostoOuSimilar(double pedido, bool avisa, bool remoto = false);
    void abreLista(db::Query* lista, double pedido, double codigo, bool remoto = false);
    QVariant pesquisa(const QString& sql, double pedido);
    // One box to the target item, by the databases the two orders live in.
    void moveCaixa(double caixa, const QString& numero, double itemOrigem, double itemDestino, bool origemRemota,
                   bool alvoRemoto);
    // One of the master's routines, in the foreign server's session.
    void chamaMaster(const QString& rotina, double argumento = 0);
    // Both lists again after a move, the source's controls back on.
    void reabre(db::Query& origem, db::Query& alvo);
};

// Puts this screen into the e-document centre's factory.
void InstalaExportacaoProdutosExpedidos();

// The local statements of an order's box list and of the target order's item
// that takes a box (for the measurements of bench/).
QString SqlCaixasPedido();
QString SqlItemPedidoDestino();

} // namespace expedicao

} // namespace korva
