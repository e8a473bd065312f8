#include "billing/U_Faturamento.h"

#include <QVBoxLayout>

namespace korva {

TF_Faturamento* F_Faturamento = nullptr;

TF_Faturamento::TF_Faturamento(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Faturamento"));
    setWindowTitle(QStringLiteral("Faturamento de Saída"));
    // Its panels come later: the tool bar stays at the top meanwhile.
    mainLayout()->addStretch();
    resize(1000, 680);
}

TF_Faturamento::~TF_Faturamento()
{
    if (F_Faturamento == this)
        F_Faturamento = nullptr;
}

} // namespace korva
