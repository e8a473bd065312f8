#pragma once

#include "framework/C_Form.h"

class QAction;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
}

// The prescriptions of the invoices under key 1 of the selection table; the
// chosen ones go to key 0 and are printed by the invoiced-documents list.
class TF_Receituarios : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Receituarios(QWidget* parent = nullptr);
    ~TF_Receituarios() override;

    db::Query* Q_ReceituarioB;
    ui::DataSource* DS_ReceituarioB;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* btSelecionaTodos;
    ui::SpeedButton* b_imprimir;
    QAction* Imprimir1;
    QAction* SelecionarTodos1;

    void btSelecionaTodosClick(QObject* Sender);
    void b_imprimirClick(QObject* Sender);
};
extern TF_Receituarios* F_Receituarios;

// The prescription rows: those issued under key 0 (the print) or, with
// daNota, those of the invoices under key 1 with the columns the dialog adds.
QString receituarioSql(bool daNota);

} // namespace korva
