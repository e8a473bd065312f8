#pragma once

#include "framework/C_DetailGrid2.h"

namespace korva {

class TF_Config_Boleto;
namespace db {
class Query;
}
namespace ui {
class DBEdit;
class DBGrid;
class DataSource;
class SpeedButton;
}

// A bar-code type of a bank and its fields: which piece of the code or of
// the line goes to which column of the payment modality.
class TF_TipoCodBar : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_TipoCodBar(QWidget* parent, ui::DataSource* dsTipo);
    ~TF_TipoCodBar() override;

    ui::DBEdit* DBEdit1; // DESCRICAO
    db::Query* Q_Config_Boleto;
    ui::DataSource* DS_Config_Boleto;
    ui::DBGrid* GridCampos;
    ui::SpeedButton* btnAdiciona;
    ui::SpeedButton* btnModifica;
    ui::SpeedButton* btnExclui;

    void FormShow(QObject* Sender) override;
    void ChamaCadastroConfigBoleto(QObject* Sender);
    void AbreCampos();

private:
    ui::DataSource* m_dsTipo;
};
extern TF_TipoCodBar* F_TipoCodBar;

// Whether Nome is a column of the payment-modality record.
bool CampoDaModalidade(const QString& Nome);

// One field of a bar-code type.
class TF_Config_Boleto : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Config_Boleto(QWidget* parent, ui::DataSource* ds);

    ui::DBEdit* DBEdit2; // NOME_CAMPO
    ui::SpeedButton* btnPesquisaCampo;

    void FormShow(QObject* Sender) override;
    void DBEdit2Exit();
    void btnPesquisaCampoClick();
};
extern TF_Config_Boleto* F_Config_Boleto;

} // namespace korva
