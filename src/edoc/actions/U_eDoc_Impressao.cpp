#include "edoc/U_eDoc.h"

#include "framework/NotAvailable.h"

#include <QPushButton>

namespace korva {

void TF_eDoc::btnImprimeClick(QObject*)
{
    throw NotAvailableYet(btnImprime->text());
}

void TF_eDoc::btnPreviewClick(QObject*)
{
    throw NotAvailableYet(btnPreview->text());
}

} // namespace korva
