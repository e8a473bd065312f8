#pragma once

#include "framework/C_DetailGrid5.h"

#include <QString>

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class DBMemo;
}

// The recipient-manifest events of one access key, newest first, with the
// manager's reply of the current one. "&Sincronizar" reads them again.
class TF_HistoricoManifesto : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_HistoricoManifesto(QWidget* parent = nullptr);
    ~TF_HistoricoManifesto() override;

    QString chave, sEspecie, empresa;
    db::Query* Q_Historico;
    ui::DataSource* DS_Historico;
    ui::DBGrid* grdHistorico;
    ui::DBMemo* mmRetorno;

    // Opens the history of chave.
    void abre();
    void B_GravaClick(QObject* Sender) override;
};
extern TF_HistoricoManifesto* F_HistoricoManifesto;

} // namespace korva
