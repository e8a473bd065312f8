#pragma once

#include "framework/C_Filter.h"

namespace korva {

namespace ui {
class DBDateEdit;
class DBEdit;
class DBMemo;
class DataSource;
}

// Date, complement and observation of the instruction being added, on the
// current row of the screen's instruction list.
class TF_Instrucao_Titulo_Detalhe : public TFilter {
    Q_OBJECT
public:
    explicit TF_Instrucao_Titulo_Detalhe(ui::DataSource* Instrucao, QWidget* parent = nullptr);

    ui::DBDateEdit* AdrockDBDateTimeEdit1; // "Data"
    ui::DBEdit* DBEdit1;                   // "Complemento"
    ui::DBMemo* DBMemo1;                   // "Observação"

    // The edit mask of the complement ("99/99/0000" for dates).
    void setMascaraComplemento(const QString& Mascara);

    void FormShow(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;

protected:
    void showEvent(QShowEvent* event) override;
};
extern TF_Instrucao_Titulo_Detalhe* F_Instrucao_Titulo_Detalhe;

} // namespace korva
