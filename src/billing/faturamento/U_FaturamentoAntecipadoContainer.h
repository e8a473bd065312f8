#pragma once

#include "framework/C_Form5.h"

#include <QDate>

class QCheckBox;
class QLabel;

namespace korva {

namespace ui {
class Edit;
class SpeedButton;
} // namespace ui

class TF_Faturamento;

// The choice of the outbound invoice issued in advance for a load list whose
// container is invoiced before loading.
class TF_FaturamentoAntecipadoContainer : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_FaturamentoAntecipadoContainer(TF_Faturamento& faturamento);
    ~TF_FaturamentoAntecipadoContainer() override;

    // The chosen invoice; 0 when none.
    double SequencialNotaFiscalAntecipada = 0;

    QLabel* txtEmpresa;
    ui::Edit* edtNotaFiscal;
    ui::SpeedButton* btnNotaFiscal;
    QLabel* txtNotaFiscal;
    QCheckBox* ckbPeriodo;
    ui::Edit* edtDataInicial;
    ui::Edit* edtDataFinal;
    ui::SpeedButton* B_Confirma;

    void FormShow(QObject* Sender) override;
    void btnNotaFiscalClick(QObject* Sender);
    void edtNotaFiscalKeyDown(QObject* Sender, int Key);
    void edtNotaFiscalExit(QObject* Sender);
    void ckbPeriodoClick(QObject* Sender);
    void B_ConfirmaClick(QObject* Sender);
    void B_SairClick(QObject* Sender) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupUi();
    double romaneio() const;
    // A date edit's value; null when empty or not a date.
    static QDate data(const ui::Edit* edit);

    TF_Faturamento& m_faturamento;
    // The next load takes the invoice of the search, not the number typed.
    bool m_escolhida = false;
};

} // namespace korva
