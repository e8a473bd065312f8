#pragma once

#include "framework/C_Form.h"

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace ui

class TF_Faturamento;

// The orders of a load list and of its children, from which the invoicing
// screen's run is started where the installation invoices through it.
class TF_Faturamento_Consulta_Pedidos : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Faturamento_Consulta_Pedidos(TF_Faturamento* faturamento);

    // Parameter SEQUENCIAL_ROMANEIO: the load list.
    db::Query* Q_Pedidos;
    ui::DataSource* DS_Pedidos;
    ui::DBGrid* cxGrid1;
    ui::SpeedButton* b_faturar;

    void b_faturarClick(QObject* Sender);

private:
    TF_Faturamento* m_faturamento;
};

} // namespace korva
