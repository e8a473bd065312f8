#pragma once

#include "framework/C_Form5.h"

#include <QVariant>

class QLabel;

namespace korva {

// The warning that an account's nosso-número range is ending or has ended.
class TF_MensagemNossoNumero : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MensagemNossoNumero(QWidget* parent = nullptr);
    ~TF_MensagemNossoNumero() override;

    QLabel* lblMensagem;
    QLabel* lblObservacao;
    // The bank account shown.
    QVariant SeqNumeroConta;
};

extern TF_MensagemNossoNumero* F_MensagemNossoNumero;

} // namespace korva
