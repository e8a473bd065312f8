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
    throw NotAvailableYet("The freight letters of the e-document centre (TF_eDoc) are not available yet");
}

void TF_eDoc::previewAbastecimentoViagem(bool)
{
    throw NotAvailableYet("The trip fuelling report of the e-document centre (TF_eDoc) is not available yet");
}

void TF_eDoc::gerenciarRomaneio()
{
    throw NotAvailableYet("The load lists of the e-document centre (TF_eDoc.gerenciarRomaneio) are not available yet");
}

void TF_eDoc::gerenciarMDFe()
{
    throw NotAvailableYet("The manifests of the e-document centre (TF_eDoc.gerenciarMDFe) are not available yet");
}

} // namespace korva
