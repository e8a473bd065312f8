#pragma once

#include "framework/C_DetailGrid2.h"

class QGroupBox;
class QLabel;

namespace korva {

namespace ui {
class DBEdit;
class DBMemo;
class DataSource;
class SpeedButton;
}
class TF_Titulo_Pagar_Detalhe;

// "Distribuição Financeira": one cost row of the payable title shown by the
// detail, edited on the detail's Q_Custo_Titulo_Pagar.
class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe* Detalhe, ui::DataSource* Custos);

    int plano_contas_unificado = 0;
    ui::DBEdit *DBEdit1, *DBEdit2, *DBText1, *DBEdit3, *DBText2, *DBEdit4, *DBText3;
    ui::SpeedButton *b_objeto, *b_empenho, *btn_historico;
    QGroupBox* GroupBox1;
    QWidget* Panelhistorico;
    ui::DBMemo* DBMemo1;
    QLabel *lblEmpenho, *L_Conta_Contabil, *lblDistribuido, *lblADistribuir;

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;

    // The account facts of the row's commitment in the title's company: a
    // single linked object is forced, an account without objects clears it.
    void verifica_conta_contabil();
    void DBEdit3Exit();
    void DBEdit2Exit();
    void DBEdit4Exit();
    void b_empenhoClick();
    void b_objetoClick();
    void btn_historicoClick();
    // The account of commitment, company and object, or nothing.
    void MostraConta();

private:
    void ativaObjeto(bool Ativo);
    TF_Titulo_Pagar_Detalhe* m_detalhe;
};
extern TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo;

} // namespace korva
