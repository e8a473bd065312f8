#pragma once

#include "framework/C_Form.h"

#include <QString>

class QGroupBox;
class QLabel;

namespace korva {

class TNumEdit;
namespace ui {
class Edit;
class Memo;
class RadioGroup;
class SpeedButton;
}

// Freight bills for the invoices chosen in billing's invoiced-documents list:
// the sender, the price or the automatic freight of the orders, the weights,
// the carrier and the observation go to the database, which makes the bills.
class TF_GerarFrete : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarFrete(QWidget* parent = nullptr);

    QGroupBox* GB_Remetente;
    QGroupBox* GB_Manual;
    QGroupBox* GB_Automatico;
    TNumEdit* NumEdit1;
    QLabel* L_Remetente;
    QLabel* L_UF;
    ui::SpeedButton* b_remetente;
    ui::RadioGroup* AdrockRadioGroup1;
    TNumEdit* NumEdit2;
    QLabel* L_Preco;
    QLabel* L_TipoFrete;
    ui::SpeedButton* b_preco;
    TNumEdit* NumEdit6;
    TNumEdit* NumEdit3;
    QLabel* L_Natureza;
    ui::SpeedButton* b_natureza;
    TNumEdit* NumEdit4;
    TNumEdit* NumEdit7;
    TNumEdit* NumEdit5;
    ui::Edit* Edit1;
    QLabel* L_Transportadora;
    ui::SpeedButton* b_transportadora;
    ui::RadioGroup* cxRadioGroup1;
    TNumEdit* NumEdit9;
    QLabel* L_Natureza2;
    ui::SpeedButton* b_natureza2;
    ui::Memo* Memo1;
    ui::SpeedButton* b_obs_padrao;
    ui::SpeedButton* b_obs_transporte;
    ui::SpeedButton* SpeedButton1;

    // The billing company's calcula_frete_automatico, read on show.
    int frete_automatico = 0;
    // The chosen carrier's aceita_obs_subcontrato.
    int aceita_obs_subcontrato = 0;

    void FormShow(QObject* Sender) override;
    void RemetenteExit(QObject* Sender);
    void PrecoExit(QObject* Sender);
    void NaturezaExit(QObject* Sender);
    void TransportadoraExit(QObject* Sender);
    void InsereObservacaoPadrao(QObject* Sender);
    void InsereObservacaoTransporte(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);

private:
    void pesquisa(TNumEdit* Edit, const QString& Sql, bool PorPalavra);
    double empresa() const;
    double romaneio() const;
};
extern TF_GerarFrete* F_GerarFrete;

} // namespace korva
