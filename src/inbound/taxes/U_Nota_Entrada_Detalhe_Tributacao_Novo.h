#pragma once

#include "framework/C_DetailGrid2.h"

namespace korva {

namespace ui {
class DBEdit;
class DBRadioGroup;
class DataSource;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

// "Nota Entrada Tributação Detalhe ": one line of the ICMS/IPI grid of the
// inbound detail. A line typed by hand is ICMS or IPI, exempt or other; a
// generated line and any line of a freight invoice are only shown.
class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Tributacao_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe, ui::DataSource* linhas);
    ~TF_Nota_Entrada_Detalhe_Tributacao_Novo() override;

    QWidget* PnlTributacao;
    ui::DBEdit* DBEdit1; // BASE_CALCULO
    ui::DBRadioGroup* rtipoimposto;
    ui::DBRadioGroup* cx;
    ui::DBEdit* DBEdit2; // ALIQUOTA
    ui::DBEdit* DBEdit3; // IMPOSTO_CREDITADO
    ui::DBEdit* DBEdit4; // ALIQUOTA_ICMS_CORRESP
    ui::DBEdit* DBEdit5; // OBSERVACOES

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void HabilitaDesabilita();
    void DBEdit2Exit(QObject* Sender);
    void cxExit(QObject* Sender);

protected:
    // Tab past the panel's last control (or Shift+Tab before its first) leaves
    // the panel, the only place the focus goes: its exit saves and closes.
    bool focusNextPrevChild(bool next) override;

private:
    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};
extern TF_Nota_Entrada_Detalhe_Tributacao_Novo* F_Nota_Entrada_Detalhe_Tributacao_Novo;

} // namespace korva
