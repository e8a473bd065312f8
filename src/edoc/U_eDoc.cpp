#include "edoc/U_eDoc.h"

#include "framework/NotAvailable.h"

namespace korva {

TF_eDoc* F_eDoc = nullptr;

TF_eDoc::TF_eDoc(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_eDoc"));
    setWindowTitle(QStringLiteral("Gerenciador e-Doc"));
}

void TF_eDoc::imprimeCartaFrete(bool)
{
    throw NotAvailableYet(QStringLiteral("Carta Frete"));
}

void TF_eDoc::previewAbastecimentoViagem(bool)
{
    throw NotAvailableYet(QStringLiteral("Abastecimento da Viagem"));
}

void TF_eDoc::gerenciarRomaneio()
{
    throw NotAvailableYet(QStringLiteral("eDoc"));
}

void TF_eDoc::gerenciarMDFe()
{
    throw NotAvailableYet(QStringLiteral("eDoc"));
}

} // namespace korva
