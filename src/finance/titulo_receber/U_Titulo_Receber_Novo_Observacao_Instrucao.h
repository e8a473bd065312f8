#pragma once

#include "framework/C_Filter.h"

namespace korva {

namespace ui {
class DBMemo;
class DataSource;
}

// "Observação Instrução": the whole observation of the title's current
// instruction, read-only.
class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Observacao_Instrucao(ui::DataSource* Instrucoes, QWidget* parent);

    ui::DBMemo* DBMemo1;

    void FormShow(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
};
extern TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao;

} // namespace korva
