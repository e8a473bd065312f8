#include "edoc/U_eDoc.h"

#include "framework/NotAvailable.h"

#include <QPushButton>

namespace korva {

void TF_eDoc::btnInutilizaClick(QObject*)
{
    throw NotAvailableYet(btnInutiliza->text());
}

} // namespace korva
