#pragma once

#include "framework/C_Filter.h"

#include <QString>

class QDateTimeEdit;
class QGroupBox;
class QLabel;

namespace korva {

namespace ui {
class Edit;
class Memo;
class SpeedButton;
}

class TF_Fretes_CTRC;

// The title data of a freight bill's note generation: the payable side
// (inbound freight invoice and its title) and the receivable side, written
// into the list screen's title fields on OK.
class TF_Fretes_CTRC_Titulo : public TFilter {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC* lista);

    TF_Fretes_CTRC* const Lista;
    bool Confirmado = false;
    int plano_contas_unificado = 0;
    // The cargo nature's fixed values (empty: the field is free).
    QString natureza_empenho_pagar, natureza_objeto_pagar, natureza_empenho_receber, natureza_objeto_receber;
    double inclui_titulo_pagar = 0;

    QGroupBox* Panel1;
    QGroupBox* Panel2;
    ui::Edit* Edit1;
    ui::Edit* Edit2;
    ui::Edit* Edit3;
    ui::Edit* Edit4;
    ui::Edit* Edit5;
    ui::SpeedButton* b_edit1;
    ui::SpeedButton* b_edit2;
    ui::SpeedButton* b_edit3;
    ui::SpeedButton* b_edit4;
    ui::SpeedButton* b_edit5;
    QLabel* L_Edit1;
    QLabel* L_Edit2;
    QLabel* L_Edit3;
    QLabel* L_Edit4;
    QLabel* L_Edit5;
    QLabel* Label_Empenho;
    QLabel* Label_VencimentoPagar;
    ui::Memo* Memo1;
    ui::Memo* Memo2;
    QDateTimeEdit* Vencimento_Pagar;
    QDateTimeEdit* Vencimento_Receber;

    void FormShow(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;
    void Edit1Exit(QObject* Sender);
    void Edit2Exit(QObject* Sender);
    void Edit3Exit(QObject* Sender);
    void Edit4Exit(QObject* Sender);
    void Edit5Exit(QObject* Sender);
    void Vencimento_PagarExit(QObject* Sender);
    void Vencimento_ReceberExit(QObject* Sender);
    void verifica_conta_contabil(const QString& tipo, const QString& codigo_empenho);
    void PesquisaObjetoCusto(QObject* Sender);
    void PesquisaEspecie(QObject* Sender);
    void PesquisaConta(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void objetoCustoExit(ui::Edit* Edit, QLabel* Rotulo);
    void contaExit(ui::Edit* Edit, QLabel* Rotulo, const QString& tipo);
    bool m_mostrado = false;
};
extern TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo;

} // namespace korva
