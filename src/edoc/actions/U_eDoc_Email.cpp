#include "edoc/U_eDoc.h"

#include "framework/NotAvailable.h"

#include <QPushButton>

namespace korva {

void TF_eDoc::btnReenviaClick(QObject*)
{
    throw NotAvailableYet(btnReenviaEmail->text());
}

} // namespace korva
