#include "sales/U_CEP.h"

#include "framework/NotAvailable.h"

namespace korva {

TF_CEP::TF_CEP(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_CEP"));
}

int TF_CEP::Consulta(const QString& /*pCEP*/)
{
    throw NotAvailableYet(QStringLiteral("Consulta CEP"));
}

} // namespace korva
