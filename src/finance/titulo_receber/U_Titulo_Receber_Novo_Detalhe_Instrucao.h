#pragma once

#include "framework/C_DetailGrid2.h"

namespace korva {

namespace ui {
class DBDateEdit;
class DBEdit;
class DBMemo;
class DataSource;
class SpeedButton;
}

// "Detalhes Instrução": one collection instruction of the title shown by
// the detail, edited on its DSQ_Instrucao_Titulo.
class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe_Instrucao(ui::DataSource* Instrucoes, db::Query* Titulo, QWidget* parent);

    ui::DBDateEdit* AdrockDBDateTimeEdit1;
    ui::DBEdit *DBEdit1, *DBText3, *DBEdit2;
    ui::SpeedButton* b_instrucao;
    ui::DBMemo* DBMemo1;

    void Novo() override;
    void B_NovoClick(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void DBEdit1Exit(QObject* Sender);
    void b_instrucaoClick(QObject* Sender);

private:
    db::Query* m_titulo;
};
extern TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao;

} // namespace korva
