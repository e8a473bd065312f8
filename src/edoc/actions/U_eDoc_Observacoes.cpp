#include "edoc/U_eDoc.h"

#include "framework/NotAvailable.h"

#include <QPushButton>

namespace korva {

void TF_eDoc::btnObservacoesRomaneioClick(QObject*)
{
    throw NotAvailableYet(btnObservacoesRomaneio->text());
}

void TF_eDoc::btnObservacoesCompraGadoClick(QObject*)
{
    throw NotAvailableYet(btnObservacoesOrdemCompra->text());
}

} // namespace korva
