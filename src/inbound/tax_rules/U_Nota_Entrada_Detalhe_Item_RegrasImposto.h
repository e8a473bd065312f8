#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QWidget;

namespace korva::db {
class Query;
}
namespace korva::ui {
class DataSource;
class DBVerticalGrid;
} // namespace korva::ui

namespace korva {

// The rules applied to one inbound item, side by side and read-only: ICMS,
// IPI and PIS/COFINS. Every caller shows it through ChamaTela on the module's
// one instance.
class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public QDialog {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(QWidget* parent = nullptr);
    ~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() override;

    // Shows the three rules modally; an id of 0 gives that tax an empty grid.
    void ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI, double ID_ParametroPISCOFINS);

    double vID_ParametroICMS = 0;
    double vID_ParametroIPI = 0;
    double vID_ParametroPISCOFINS = 0;

    db::Query* Q_ICMS;
    db::Query* Q_IPI;
    db::Query* Q_PISCOFINS;
    ui::DataSource* DS_ICMS;
    ui::DataSource* DS_IPI;
    ui::DataSource* DS_PISCOFINS;
    QWidget* ToolBar;
    QPushButton* B_Sair;
    QGroupBox* GB_ICMS;
    QGroupBox* GB_IPI;
    QGroupBox* GB_PISCOFINS;
    ui::DBVerticalGrid* Grid_ICMS;
    ui::DBVerticalGrid* Grid_IPI;
    ui::DBVerticalGrid* Grid_PISCOFINS;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void FormShow();
    void FormResize();
    void montaTela();
    void abre(db::Query* q, const char* parametro, double id);
};

// The module's instance, created on first use and released at LibExit.
extern TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto;
TF_Nota_Entrada_Detalhe_Item_RegrasImposto& RegrasImpostoEntrada();
void LiberaRegrasImpostoEntrada();

} // namespace korva
