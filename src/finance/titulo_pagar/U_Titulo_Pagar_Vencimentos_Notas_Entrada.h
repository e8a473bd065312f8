#pragma once

#include "framework/C_Form5.h"

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBGrid;
class DataSource;
}

// The payable titles of one inbound invoice: those that carry its key and
// those its due-date rows name. The caller sets the invoice and shows it.
class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent = nullptr);

    int pb_Sequencial_Nota_Entrada = 0;
    db::Query* Q_VencimentosNotaEntrada;
    ui::DataSource* DS_VencimentosNotaEntrada;
    ui::DBGrid* DBGrid1;

    void FormShow(QObject* Sender) override;
};
extern TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada;

} // namespace korva
