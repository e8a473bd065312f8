// The centre's "Inutiliza": the voiding screen of the tab shown.
#include "edoc/U_eDoc.h"

#include "edoc/actions/U_Inutilizacao_eDoc.h"
#include "edoc/cte/U_Inutilizacao_CTe.h"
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
    // The MDF-e tab is tested first and ends here with a warning, so no screen is created for it.
    if (abaMDFeAtiva()) {
        ui::Dialogs::instance().warning(QStringLiteral("Falta Desenvolver!"));
        return;
    }
    if (abaCTeAtiva()) {
        auto tela = std::make_unique<TF_Inutilizacao_CTe>(this);
        ui::Dialogs::instance().showModal(tela.get());
        return;
    }
    auto tela = std::make_unique<TF_Inutilizacao_eDoc>(this);
    // The type must be set before showModal blocks: 1 when the NFS-e tab is current, 0 for the
    // other tabs that get this far.
    tela->setarTipoInutilizacao(PageControl1->currentWidget() == tsNFSe ? 1 : 0);
    ui::Dialogs::instance().showModal(tela.get());
}

} // namespace korva
