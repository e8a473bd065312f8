#pragma once

#include "framework/Form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QTableWidget;
class QWidget;

namespace korva {

struct TMnota;

// The invoices for which no NF-e text was made, and the hint of what to check.
class TF_NFe_Msg : public Form {
    Q_OBJECT
public:
    explicit TF_NFe_Msg(QWidget* parent = nullptr);
    ~TF_NFe_Msg() override;

    QLabel* Label1;
    QTableWidget* StringGrid1;
    QPushButton* BitBtn_Ok;
    QPushButton* BitBtn_Dica;
    QWidget* Panel_Dica;
    QPlainTextEdit* Memo_Dica;

    // mtx_linha rows: number, series and recipient of each failure row.
    void preencher_grid(const TMnota& mtx_nota, int mtx_linha);

    void FormShow(QObject* Sender);
    void BitBtn_OkClick(QObject* Sender);
    void BitBtn_DicaClick(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
};
extern TF_NFe_Msg* F_NFe_Msg;

} // namespace korva
