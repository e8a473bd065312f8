#pragma once

#include "framework/C_Form.h"

#include <QString>
#include <QVariant>

class QLabel;

namespace korva {

namespace ui {
class Edit;
class RadioGroup;
class SpeedButton;
}

class TF_Titulo_Receber_Novo_Detalhe;

// Turns the title on the detail screen into installments: each copy gets
// its own key, the next parcel number and its due date.
class TF_GerarParcelasContasReceber : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe* detalhe);

    ui::SpeedButton* B_OK;
    ui::Edit* Edit1;
    ui::RadioGroup* AdrockRadioGroup1;
    ui::Edit* Edit2;
    QLabel *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *DBText1;

    // Contract mode when set: the contract's value, which the count times
    // the installment value must match (the model is its first installment).
    QVariant ValorContrato;
    QString v_numero_titulo;
    double v_new_sequencial = 0;

    // Title mode (count 1, "Projeção Dias") or contract mode ("Fixo").
    void Prepara();
    void FormShow(QObject* Sender) override;
    void AdrockRadioGroup1Click(QObject* Sender);
    void Edit1Exit(QObject* Sender);
    void B_OKClick(QObject* Sender);

private:
    bool modoContrato() const { return !ValorContrato.isNull(); }
    double valorParcela() const;
    [[noreturn]] void recusaQuantidade(const QString& Texto);

    TF_Titulo_Receber_Novo_Detalhe* m_detalhe;
};

} // namespace korva
