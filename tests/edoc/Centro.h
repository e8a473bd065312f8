#pragma once

#include "core/U_KORVA.h"
#include "edoc/U_eDoc.h"
#include "support/ScriptedDialogs.h"

#include <functional>

namespace korva::test {

// The centre on load list romaneio, as the billing screen opens it; passos
// runs while it is shown, and every dialog scripted must have come.
inline void abreCentroNoRomaneio(ScriptedDialogs& dialogos, int romaneio, const std::function<void(TF_eDoc&)>& passos)
{
    TF_eDoc centro;
    InsereClausulaIn(14, romaneio);
    dialogos.expectModal([&](QWidget*) {
        passos(centro);
        return 0;
    });
    centro.gerenciarRomaneio();
    dialogos.verify();
}

} // namespace korva::test
