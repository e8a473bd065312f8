#pragma once

#include "framework/C_Form.h"

#include <QVariant>

class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBTableView;
class DataSource;
} // namespace ui

// "Notas de Entrada vinculadas ao Item da Ordem de Compra": one purchase
// order item (the caller's row) and the inbound invoices that delivered its
// order, highest number first.
class TF_Nota_Entrada_Detalhe_OC_Novo : public TF_Single_Form {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_OC_Novo(QWidget* parent, ui::DataSource* item);
    ~TF_Nota_Entrada_Detalhe_OC_Novo() override;

    db::Query* Q_Notas;
    ui::DataSource* DS_Notas;
    ui::DBTableView* view_Item;
    ui::DBTableView* view_Notas;
    QLabel* DBText3; // the material

    void abre(const QVariant& ano, const QVariant& numero, const QVariant& material);
};

} // namespace korva
