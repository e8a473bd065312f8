#pragma once

#include "framework/C_Form.h"

#include <vector>

namespace korva {

namespace ui {
class DBEdit;
class DataSource;
}

// One printed element of the cheque drawing: its button, its dialog and the
// columns of the bank row that hold its place.
struct PosicaoCheque {
    const char* nome;      // the dialog's name (F_Detalhe_Banco_Cheque_...)
    const char* legenda;   // the dialog's caption
    const char* botao;     // the button's caption on the drawing
    const char* nomeBotao;
    const char* linha;     // LINHA_ column
    const char* coluna;    // COLUNA_ column
    int linhaDesenho, colunaDesenho, larguraDesenho;
};
const std::vector<PosicaoCheque>& PosicoesCheque();

// The position of one element of the cheque, edited in the bank row.
class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque(QWidget* parent, const PosicaoCheque& Posicao, ui::DataSource* DS_Banco);

    ui::DBEdit* edtLinha;
    ui::DBEdit* edtColuna;

    void FormShow(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;

private:
    const PosicaoCheque& m_posicao;
};

} // namespace korva
