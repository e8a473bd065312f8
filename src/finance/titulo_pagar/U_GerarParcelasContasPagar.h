#pragma once

#include "framework/C_Form.h"

#include <QString>

class QLabel;

namespace korva {

namespace ui {
class Edit;
class RadioGroup;
class SpeedButton;
}

class TF_Titulo_Pagar_Detalhe;

namespace titulo_pagar {

// A title number split for its installments: "123/2-1" is prefix 123,
// installment 2, suffix 1; "500" has neither prefix nor suffix.
struct NumeroParcela {
    QString prefixo, parcela, sufixo;
};
NumeroParcela SeparaNumero(const QString& Numero);
// The number of installment Contador: prefix "-" counter, "/" suffix when there is one.
QString NumeroDaParcela(const NumeroParcela& Partes, int Contador);

} // namespace titulo_pagar

// "Gerar Parcelas Contas Pagar": the title being edited written again as
// further installments, each with its number, due date, value and the
// title's cost rows.
class TF_GerarParcelasContasPagar : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe* Detalhe);

    ui::SpeedButton* B_OK;
    ui::Edit *Edit1, *Edit2, *edtDiaFixo, *cxDateEdit1, *EditEmpresaLocal, *cxDateEdit2;
    ui::RadioGroup *AdrockRadioGroup1, *cxRadioGroup1;
    ui::SpeedButton* B_Local;
    QWidget* Panel2;
    QLabel *Label4, *Label7, *Label10, *Label5, *Label6, *Label8, *DBText1;
    QLabel *lblInicio, *lblPrazo, *lblDia;

    QString v_numero_titulo;
    // The last installment written; 0 when none was, or the last write failed.
    double v_new_sequencial = 0;

    void FormShow(QObject* Sender) override;
    void AdrockRadioGroup1Click();
    void Edit1Exit();
    void cxRadioGroup1Click();
    void B_LocalClick();
    void EditEmpresaLocalExit();
    void B_OKClick();

private:
    // Copies the source's cost rows to installment Novo, the last absorbing the difference to its value
    // (an owner routine: a user without the distribution right still gets the copy).
    void CopiaCustoParcela(double Origem, double Novo);
    TF_Titulo_Pagar_Detalhe* m_detalhe;
};
extern TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar;

} // namespace korva
