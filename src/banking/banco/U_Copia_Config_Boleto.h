#pragma once

#include "framework/C_Filter.h"

class QLabel;

namespace korva {

namespace ui {
class Edit;
class SpeedButton;
}

// Copies a bar-code type with its fields to another bank, in one transaction.
class TF_Copia_Config_Boleto : public TFilter {
    Q_OBJECT
public:
    explicit TF_Copia_Config_Boleto(QWidget* parent = nullptr);

    double codigoBancoOrigem = 0;
    double idTipoCodBarOrigem = 0;
    QLabel* L_BancoOrigem;
    QLabel* L_TipoCodBarOrigem;
    ui::Edit* edtBanco;
    QLabel* L_NomeBanco;
    ui::SpeedButton* btnPesquisaBanco;

    void B_OKClick(QObject* Sender) override;
    void edtBancoExit();
    void btnPesquisaBancoClick();
    // The copy itself: false (nothing kept) when the database refused it.
    bool CopiaTipo(double CodigoBancoDestino);
};

} // namespace korva
