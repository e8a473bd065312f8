/*
 * Builds the warning window on top of a base form: a centred message label that starts without
 * text, for the opener to fill, above a fixed note telling how to switch the warning off. The
 * constructor does not set the global pointer.
 */
#include "banking/U_MensagemNossoNumero.h"

#include "ui/SpeedButton.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korva {

TF_MensagemNossoNumero* F_MensagemNossoNumero = nullptr;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(u"F_MensagemNossoNumero"_s);
    setWindowTitle(u"Limite da Faixa de Nosso Número atingido ..."_s);
    B_Sair->setText(u"&Ok"_s);

    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(u"lblMensagem"_s);
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    lblObservacao = new QLabel(this);
    lblObservacao->setObjectName(u"lblObservacao"_s);
    lblObservacao->setText(u"Observação: Caso não deseje visualizar esta mensagem até que se atualize \n"
                           "a Faixa de números válidos, acesse o cadastro de Contas Correntes \n"
                           "e desmarque a opção de \"Exibir aviso de término da faixa\"."_s);
    auto* corpo = new QVBoxLayout;
    corpo->addWidget(lblMensagem, 1);
    corpo->addWidget(lblObservacao);
    if (auto* l = qobject_cast<QBoxLayout*>(layout()))
        l->addLayout(corpo, 1);
    resize(520, 240);
}

TF_MensagemNossoNumero::~TF_MensagemNossoNumero()
{
    // Cleared only when it points at this window, so destroying a second instance leaves the
    // pointer to the first intact.
    if (F_MensagemNossoNumero == this)
        F_MensagemNossoNumero = nullptr;
}

} // namespace korva
