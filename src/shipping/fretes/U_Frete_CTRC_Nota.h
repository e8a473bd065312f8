#pragma once

#include "framework/C_DetailGrid2.h"

class QLabel;

namespace korva {

namespace ui {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBRadioGroup;
class SpeedButton;
}

class TF_Fretes_CTRC_Detalhe;

// One invoice a freight bill carries: an own NF-e found by its number, an
// NF-e of others by its access key, or a paper invoice of model 1A typed in full.
class TF_Frete_CTRC_Nota : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe* detalhe);

    TF_Fretes_CTRC_Detalhe* const Detalhe;
    ui::DBRadioGroup* RG_Especie;
    QWidget* Panel_1A;
    QWidget* Panel_NFe;
    QWidget* Panel_Propria;
    QWidget* Panel_Terceiros;
    ui::DBCheckBox* CB_Propria;
    ui::DBEdit* DBEdit1; // own number
    ui::SpeedButton* b_nota_saida;
    QLabel* L_Chave;
    ui::DBEdit* DBEdit_Chave;
    ui::DBDateEdit* DBDateEdit1;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void AplicaEspecie();
    void AplicaPropria();
    void LimparCampos();
    void b_nota_saidaClick(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
};

} // namespace korva
