/*
 * Gives the outbound invoice's edit form its object name and title, and clears the global pointer
 * when the form it points to is destroyed.
 */
#include "billing/U_Faturamento_Nota_Saida.h"

namespace korva {

TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida = nullptr;

TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Nota_Saida"));
    setWindowTitle(QStringLiteral("Detalhes Nota Fiscal"));
}

TF_Faturamento_Nota_Saida::~TF_Faturamento_Nota_Saida()
{
    if (F_Faturamento_Nota_Saida == this)
        F_Faturamento_Nota_Saida = nullptr;
}

} // namespace korva
