/*
 * Asks for one number in a modal-style filter window and exchanges it with F_Nota_Faturada.
 * FormShow loads v_numero_aux into the edit, and both buttons write the edit's value to v_aux as
 * text before the base class handles the click. The caller tells the two outcomes apart by ok, not
 * by v_aux.
 */
#include "billing/impressao/U_Numero_Nota.h"

#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "db/Format.h"
#include "framework/NumEdit.h"
#include "ui/Abort.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace korva {

TF_Numero_Nota* F_Numero_Nota = nullptr;

TF_Numero_Nota::TF_Numero_Nota(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Numero_Nota"));
    setWindowTitle(QStringLiteral("Formulário Inicial"));

    auto* linha = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Número do formulário Inicial:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CurrencyEdit1 = new TNumEdit(this);
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->SetDecimals(0);
    CurrencyEdit1->SetShowSeparator(false);
    linha->addWidget(Label1);
    linha->addWidget(CurrencyEdit1);
    mainLayout()->addLayout(linha);
}

TF_Numero_Nota::~TF_Numero_Nota()
{
    // Clears the global only while it points to this instance, so destroying an older window does
    // not lose a newer one.
    if (F_Numero_Nota == this)
        F_Numero_Nota = nullptr;
}

void TF_Numero_Nota::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window. Skipping them keeps a number already typed from being overwritten by the suggestion.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

void TF_Numero_Nota::FormShow(QObject*)
{
    if (F_Nota_Faturada)
        CurrencyEdit1->SetValue(F_Nota_Faturada->v_numero_aux);
    // Reset on each show, so a window reused after an OK does not start with the old answer.
    ok = false;
}

void TF_Numero_Nota::B_OKClick(QObject* Sender)
{
    if (F_Nota_Faturada)
        F_Nota_Faturada->v_aux = db::floatToStr(CurrencyEdit1->Value());
    ok = true;
    TFilter::B_OKClick(Sender);
}

void TF_Numero_Nota::B_CancelaClick(QObject* Sender)
{
    if (F_Nota_Faturada)
        F_Nota_Faturada->v_aux = db::floatToStr(CurrencyEdit1->Value());
    ok = false;
    TFilter::B_CancelaClick(Sender);
}

} // namespace korva
