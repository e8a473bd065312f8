// The centre's "Inutiliza": the voiding screen of the tab shown.
#include "edoc/U_eDoc.h"

#include "edoc/actions/U_Inutilizacao_eDoc.h"
#include "framework/NotAvailable.h"
#include "ui/Dialogs.h"

#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace korva {

void TF_eDoc::btnInutilizaClick(QObject*)
{
    limparLog();
    inutilizarFacade();
}

void TF_eDoc::inutilizarFacade()
{
    if (abaMDFeAtiva()) {
        ui::Dialogs::instance().warning(QStringLiteral("Falta Desenvolver!"));
        return;
    }
    // The CT-e screen (TF_Inutilizacao_CTe) comes with the CT-e.
    if (abaCTeAtiva())
        throw NotAvailableYet(btnInutiliza->text());
    auto tela = std::make_unique<TF_Inutilizacao_eDoc>(this);
    tela->setarTipoInutilizacao(PageControl1->currentWidget() == tsNFSe ? 1 : 0);
    ui::Dialogs::instance().showModal(tela.get());
}

} // namespace korva
