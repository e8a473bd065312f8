#pragma once

#include "framework/C_DetailGrid2.h"

namespace korva {

namespace ui {
class DBCheckBox;
class DBEdit;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

// "Detalhes Imposto": one other tax or withholding of the inbound invoice
// (Q_Outra_Tributacao of the detail), with its withholding code when the
// type is declared in the withholding return. A saved line keeps its type
// and code; a closed or cancelled invoice's lines are only shown.
class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe, ui::DataSource* linhas);
    ~TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo() override;

    ui::DBEdit* DBEdit4; // CODIGO_TIPO_IMPOSTO
    ui::SpeedButton* b_imposto;
    ui::DBEdit* DBText3; // NOME_IMPOSTO
    QWidget* PanelCodigoRetencao;
    ui::DBEdit* DBEdit5; // CODIGO_RETENCAO
    ui::SpeedButton* b_CodigoRetencao;
    ui::DBEdit* DBText1; // DESCRICAO_CODIGO_RETENCAO
    ui::DBEdit* DBEdit1; // BASE_CALCULO
    ui::DBEdit* DBEdit2; // ALIQUOTA
    ui::DBEdit* DBEdit3; // IMPOSTO_CREDITADO
    ui::DBCheckBox* chkLiberadoImposto;

    double baseCalculo_Old = 0, baseCalculo_New = 0, aliquota_Old = 0, aliquota_New = 0;

    void FormShow(QObject* Sender) override;
    void b_impostoClick(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void b_CodigoRetencaoClick(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void chkLiberadoImpostoClick(QObject* Sender);

private:
    // Brazil's main taxes are never typed here; outside freight neither PIS,
    // COFINS, type 8 nor ISS.
    QString exclusaoFrete() const;
    // The base's and the rate's exits (twins).
    void recalcula(const char* campo, double& antigo, double& novo);
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};
extern TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

} // namespace korva
