/*
 * Asks for a reason in a memo and reports the outcome in ok. Both buttons set ok and then close
 * the dialog; the close passes through done, which decides whether it may go ahead. The caller
 * reads ok and Memo1 afterwards.
 */
#include "sales/orders/U_MotivoSintegra.h"

#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QVBoxLayout>

namespace korva {

TF_MotivoSintegra* F_MotivoSintegra = nullptr;

TF_MotivoSintegra::TF_MotivoSintegra(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_MotivoSintegra"));
    setWindowTitle(QString::fromUtf8("Motivo para Liberação do Pedido"));
    B_Sair->setText(QStringLiteral("&Ok"));
    B_Sair->setToolTip(QStringLiteral("Ok e Fechar a tela"));
    SpeedButton1 = Band.addButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"));
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    Memo1 = new ui::Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    mainLayout()->addWidget(Memo1, 1);
    resize(480, 240);
}

TF_MotivoSintegra::~TF_MotivoSintegra()
{
    if (F_MotivoSintegra == this)
        F_MotivoSintegra = nullptr;
}

void TF_MotivoSintegra::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Forgets the answer of an earlier showing, so closing by the window frame counts as a cancel.
    ok = false;
}

void TF_MotivoSintegra::B_SairClick(QObject*)
{
    // Must be set before close(), since done reads it during the close.
    ok = true;
    close();
}

void TF_MotivoSintegra::SpeedButton1Click()
{
    ok = false;
    close();
}

void TF_MotivoSintegra::done(int r)
{
    // A reason of blanks is a reason; an empty memo is not.
    if (ok && Memo1->toPlainText().isEmpty()) {
        ui::Dialogs::instance().warning(QStringLiteral("Informe um Motivo!"));
        // Without this reset, a later close by the window frame would still count as OK and warn
        // again.
        ok = false;
        return;
    }
    TF_Single_Form5::done(r);
}

} // namespace korva
