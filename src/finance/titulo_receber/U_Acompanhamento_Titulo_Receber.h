#pragma once

#include "framework/C_DetailGrid5.h"

namespace korva {

namespace ui {
class CheckBox;
class DBDateEdit;
class DBMemo;
class DataSource;
}

// "Acompanhamento de Cobrança": one follow-up comment of a receivable title
// and the date of the next follow-up, edited on the detail's Ds_Comentario.
class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Acompanhamento_Titulo_Receber(ui::DataSource* Ds_Comentario, QWidget* parent);

    ui::DBMemo* DBRichEdit1;
    ui::CheckBox* cbProxAcompanhamento;
    ui::DBDateEdit* DBEDATA_PROX_OCORRENCIA;

    void FormShow(QObject* Sender) override;
    void cbProxAcompanhamentoClick(QObject* Sender);
};
extern TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber;

} // namespace korva
