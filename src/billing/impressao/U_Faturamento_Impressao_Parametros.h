#pragma once

#include "framework/C_Filter.h"

#include <QString>

class QDateEdit;
class QLabel;
class QShowEvent;

namespace korva {

class TNumEdit;
namespace ui {
class RadioGroup;
class SpeedButton;
} // namespace ui

// The range dialog of the invoicing screen's prints: the load lists, the
// first boleto number typed twice, the bank and the print type for boletos,
// and the base date of indexed prices. The prints hide what they do not ask.
class TF_Faturamento_Impressao_Parametros : public TFilter {
    Q_OBJECT
public:
    explicit TF_Faturamento_Impressao_Parametros(QWidget* parent = nullptr);
    ~TF_Faturamento_Impressao_Parametros() override;

    TNumEdit *Romaneio_Inicial, *Romaneio_Final, *boleto_1, *boleto_2, *CurrencyEdit1;
    QLabel *lblRomaneioInicial, *lblRomaneioFinal, *lblBoleto1, *lblBoleto2, *lblBanco, *Label5, *lblDataBase;
    ui::SpeedButton* b_banco;
    ui::RadioGroup* rgTipoImpressao;
    QDateEdit* AdrockDateTimeEdit1;

    // "M" dot matrix, "L" laser; the bank confirmed with OK.
    QString Metodo_Impressao = QStringLiteral("M");
    double Banco = 0;
    // Set by a successful OK, cleared at every show.
    bool Confirmado = false;

    // The boleto print shows every field; the other prints only the range
    // and the base date.
    void MostraCamposBoleto(bool Mostra);
    bool CamposBoletoVisiveis() const;

    void FormShow(QObject* Sender);
    void rgTipoImpressaoClick(QObject* Sender);
    void CurrencyEdit1Exit(QObject* Sender);
    void b_bancoClick(QObject* Sender);
    void Romaneio_FinalExit(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_camposBoleto = true;
};
extern TF_Faturamento_Impressao_Parametros* F_Faturamento_Impressao_Parametros;

} // namespace korva
