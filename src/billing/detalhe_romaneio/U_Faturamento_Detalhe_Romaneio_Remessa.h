#pragma once

#include "framework/C_Form5.h"

class QLabel;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class DBGrid;
class DataSource;
} // namespace ui

// "Detalhes Pedidos Remessa Armazenagem": the lots (boxes) tied to the load
// list's order items, read only.
class TF_Faturamento_Detalhe_Romaneio_Remessa : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_Romaneio_Remessa(QWidget* parent = nullptr);
    ~TF_Faturamento_Detalhe_Romaneio_Remessa() override;

    db::Query* Q_Item_Pedido_Lote;
    ui::DataSource* DS_Item_Pedido_Lote;
    ui::DBGrid* cxGrid1DBTableView1;
    // The footer: total quantity and weight.
    QLabel *lblTotalQuantidade, *lblTotalPeso;

    void FormShow(QObject* Sender) override;
    void Q_Item_Pedido_LoteAfterOpen(db::Dataset& DataSet);
};

} // namespace korva
