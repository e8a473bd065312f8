#include "edoc/U_eDoc.h"

#include "framework/NotAvailable.h"

#include <QPushButton>

namespace korva {

void TF_eDoc::btnCancelaClick(QObject*)
{
    throw NotAvailableYet(btnCancela->text());
}

} // namespace korva
