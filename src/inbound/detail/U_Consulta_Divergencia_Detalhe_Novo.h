#pragma once

#include "framework/C_Form.h"

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBTableView;
} // namespace ui

// The open divergences of an inbound invoice, read-only, the mandatory ones
// in red; shown by the detail's validation when some remain.
class TF_Consulta_Divergencia_Detalhe_Novo : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Consulta_Divergencia_Detalhe_Novo(QWidget* parent = nullptr);
    ~TF_Consulta_Divergencia_Detalhe_Novo() override;

    db::Query* Q_Compra;
    ui::DataSource* DS_Compra;
    ui::DBTableView* grdDivergencias;

    void FormShow(QObject* Sender) override;
};

// The divergence grids' colours: a mandatory ("O") row in red, others black;
// the chosen row white on dark blue, only while the grid has the focus when
// comFoco.
void pintaDivergencias(ui::DBTableView* grade, db::Query* q, bool comFoco);

} // namespace korva
