#pragma once

#include "framework/Form.h"

class QLabel;
class QPushButton;

namespace korva {

// The borderless box of the invoice-value check: two centred lines, a yes
// and a no (or leave) button, and the answer in confirma.
class TF_Faturamento_Mensagem : public Form {
    Q_OBJECT
public:
    explicit TF_Faturamento_Mensagem(QWidget* parent = nullptr);
    ~TF_Faturamento_Mensagem() override;

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* BitBtn3; // "&Sim"
    QPushButton* BitBtn2; // "&Não" or "&Sair"
    bool confirma = false;

    void BitBtn3Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);

protected:
    void FormKeyPress(QObject* Sender, QChar& Key) override;
};
extern TF_Faturamento_Mensagem* F_Faturamento_Mensagem;

} // namespace korva
