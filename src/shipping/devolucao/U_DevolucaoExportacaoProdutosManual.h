#pragma once

#include "framework/C_Form.h"

class QLabel;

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

// The shipped quantity and weight of the order generated for a return, typed
// item by item instead of moving boxes; each edited row is saved when posted
// and the quantity to invoice follows the shipped one.
class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_DevolucaoExportacaoProdutosManual(QWidget* parent = nullptr);

    TNumEdit* EditPedido;
    ui::SpeedButton* b_pedido;
    QLabel* Label4;
    ui::DBGrid* DBGrid1;
    db::Query* Q_Item_Pedido;
    ui::DataSource* DS_Item;

    void FormShow(QObject* Sender) override;
    void EditPedidoExit(QObject* Sender);
    void b_pedidoClick(QObject* Sender);
    void B_SairClick(QObject* Sender) override;

private:
    void postaEdicao();
};

} // namespace korva
