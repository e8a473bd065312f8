#include "edoc/U_NFe.h"

#include "framework/NotAvailable.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korva {

TF_NFe* F_NFe = nullptr;

TF_NFe::TF_NFe(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_NFe"));
    setWindowTitle(QStringLiteral("NF-e"));
    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    mainLayout()->addWidget(L_Status);
}

TF_NFe::~TF_NFe()
{
    if (F_NFe == this)
        F_NFe = nullptr;
}

void TF_NFe::gerarNFe(const TNronf&, int count, const QString&, double, int)
{
    if (count <= 0)
        return;
    throw NotAvailableYet(QStringLiteral("Gerar NF-e"));
}

} // namespace korva
