#include "edoc/U_eDoc.h"

#include "framework/NotAvailable.h"

#include <QPushButton>

namespace korva {

void TF_eDoc::btnExportaClick(QObject*)
{
    throw NotAvailableYet(btnExportaXML->text());
}

} // namespace korva
