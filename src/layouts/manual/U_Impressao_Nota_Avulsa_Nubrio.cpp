#include "layouts/manual/U_Impressao_Nota_Avulsa_Nubrio.h"

#include "framework/NotAvailable.h"

namespace korva {

// Company 3's form is not built yet: nothing printed, nothing numbered.
void impressao_nota_avulsa_nubrio(QObject*, TRDprint*)
{
    throw NotAvailableYet(QStringLiteral("Nubrio"));
}

} // namespace korva
