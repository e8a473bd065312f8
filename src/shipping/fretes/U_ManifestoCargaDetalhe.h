#pragma once

#include "framework/C_DetailGrid2.h"

#include <QString>

class QLabel;

namespace korva {

class TF_ManifestoCarga;
namespace db {
class Query;
}
namespace ui {
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class DataSource;
class SpeedButton;
}

// One cargo manifest: its number, date, observation and freight bill, and
// the bill's invoices it carries.
class TF_ManifestoCargaDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_ManifestoCargaDetalhe(TF_ManifestoCarga* lista);

    TF_ManifestoCarga* Lista;
    db::Query* Q_ManifestoCargaItem;
    db::Query* Q_Pesquisa;
    ui::DataSource* DS_ManifestoCargaItem;
    ui::DBEdit* DBEdit1;
    ui::DBDateEdit* DBDateEdit1;
    ui::DBMemo* DBMemo1;
    ui::DBEdit* DBNumEdit2;
    ui::SpeedButton* SpeedButton1;
    ui::SpeedButton* SpeedButton2;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* b_Exclui;
    // The bill's invoice numbers, separated by commas.
    QString notas;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void Grava() override;
    void SpeedButton1Click(QObject* Sender);
    void DBNumEdit2Exit(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void b_ExcluiClick(QObject* Sender);
    void AbreItens();

private:
    // Reads the bill of the number typed: its invoices and its key.
    void leFrete();
};
extern TF_ManifestoCargaDetalhe* F_ManifestoCargaDetalhe;

} // namespace korva
