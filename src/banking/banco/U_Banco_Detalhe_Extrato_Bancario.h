#pragma once

#include "framework/C_DetailGrid2.h"

namespace korva {

namespace ui {
class DBEdit;
class DataSource;
class SpeedButton;
}

// A statement text of a bank and the credit and debit histories it stands for.
class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Banco_Detalhe_Extrato_Bancario(QWidget* parent, ui::DataSource* ds);

    ui::DBEdit* edtDescricao;
    ui::DBEdit* edtHistoricoCredito;
    ui::DBEdit* edtHistoricoDebito;
    ui::SpeedButton* btnHistoricoCredito;
    ui::SpeedButton* btnHistoricoDebito;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    // Credit ("C") or debit ("D") history left or chosen.
    void HistoricoExit(bool Credito);
    void HistoricoPesquisa(bool Credito);
};
extern TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario;

} // namespace korva
