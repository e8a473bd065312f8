/*
 * Prompts for the reason a load is cancelled and holds the answer in the form. Each FormShow
 * starts with an empty memo and ok false; confirming sets ok and accepts the dialog once the text
 * is long enough, while B_SairClick puts ok back to false.
 */
#include "integrations/reduvizo/U_ReduvIZoMotivoCancelamento.h"

#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korva {

TF_ReduvIZoMotivoCancelamento* F_ReduvIZoMotivoCancelamento = nullptr;

TF_ReduvIZoMotivoCancelamento::TF_ReduvIZoMotivoCancelamento(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(u"F_ReduvIZoMotivoCancelamento"_s);
    setWindowTitle(u"Motivo Cancelamento Carga ReduvIZo"_s);
    B_Confirmar = Band.addButton(u"B_Confirmar"_s, u"&Confirmar"_s, u"Fechar a tela"_s);
    ui::on(B_Confirmar, &QAbstractButton::clicked, this, [this] { ui::guard([this] { B_ConfirmarClick(); }); });
    auto* rotulo = new QLabel(u"Motivo Cancelamento"_s, this);
    mainLayout()->addWidget(rotulo);
    edtMotivo = new ui::Memo(this);
    edtMotivo->setObjectName(u"edtMotivo"_s);
    rotulo->setBuddy(edtMotivo);
    mainLayout()->addWidget(edtMotivo, 1);
    resize(480, 240);
}

TF_ReduvIZoMotivoCancelamento::~TF_ReduvIZoMotivoCancelamento()
{
    // The global is cleared only when it points here, so destroying one instance leaves another's
    // pointer intact.
    if (F_ReduvIZoMotivoCancelamento == this)
        F_ReduvIZoMotivoCancelamento = nullptr;
}

QString TF_ReduvIZoMotivoCancelamento::Motivo() const
{
    QString t;
    // An empty memo still splits into one empty line, giving just CR LF, size 2.
    for (const QString& linha : edtMotivo->toPlainText().split(u'\n'))
        t += linha + u"\r\n"_s;
    return t;
}

void TF_ReduvIZoMotivoCancelamento::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    edtMotivo->clear();
    ok = false;
}

void TF_ReduvIZoMotivoCancelamento::B_ConfirmarClick()
{
    // Line ends count: 18 typed characters on one line reach 20 and pass, 17 do not.
    if (Motivo().size() < 20) {
        ui::Dialogs::instance().error(u"O Motivo cancelamento da Carga ReduvIZo deverá possir ao menos 20 caracteres."_s);
        return;
    }
    ok = true;
    setModalResult(QDialog::Accepted);
}

void TF_ReduvIZoMotivoCancelamento::B_SairClick(QObject* Sender)
{
    ok = false;
    TF_Single_Form5::B_SairClick(Sender);
}

} // namespace korva
