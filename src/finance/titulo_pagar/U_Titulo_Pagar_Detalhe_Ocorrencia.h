#pragma once

#include "framework/C_DetailGrid2.h"
#include "framework/Form.h"

class QLabel;

namespace korva {

namespace ui {
class DBDateEdit;
class DBEdit;
class DBMemo;
class DataSource;
class Edit;
class Memo;
class SpeedButton;
}
class TF_Titulo_Pagar_Detalhe;

// "Detalhes Ocorrências": a new occurrence of the payable title shown by the
// detail, on the detail's Q_HistoricoOcorrencia.
class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Ocorrencia(TF_Titulo_Pagar_Detalhe* Detalhe, ui::DataSource* Ocorrencias);

    ui::DBDateEdit* DBDateEdit1;
    ui::DBEdit *DBEdit1, *DBText1;
    ui::SpeedButton* b_ocorrencia;
    ui::Edit* edtComplemento;
    ui::DBMemo* DBMemo1;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void DBEdit1Exit();
    void b_ocorrenciaClick();
    void edtComplementoChange();

private:
    TF_Titulo_Pagar_Detalhe* m_detalhe;
    bool m_data = false; // the complement is a date: its digits are stored
};
extern TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia;

// "Observação": the long observation of an occurrence, read only.
class TF_Titulo_Pagar_Ocorrencia : public Form {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget* parent = nullptr);
    ui::Memo* mObservacao;
};

} // namespace korva
