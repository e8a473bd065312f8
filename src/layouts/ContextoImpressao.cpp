/*
 * Holds the single print context shared by the layouts and asks for print confirmation, preferring
 * the calling screen's own dialog.
 */
#include "layouts/ContextoImpressao.h"

#include "ui/Dialogs.h"

namespace korva::layouts {

ContextoImpressao& Contexto()
{
    static ContextoImpressao contexto;
    return contexto;
}

bool ConfirmaImpressao()
{
    if (Contexto().confirma)
        return Contexto().confirma();
    int copias = 1;
    return ui::Dialogs::instance().printSetup(QStringLiteral("Imprimir"), copias);
}

} // namespace korva::layouts
