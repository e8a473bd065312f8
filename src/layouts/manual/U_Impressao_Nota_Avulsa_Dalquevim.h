#pragma once

#include "layouts/PaginadorTransporte.h"

class QObject;

namespace korva {

class TRDprint;

void impressao_nota_avulsa_dalquevim(QObject* Owner, TRDprint* RD);
// The layout's page break.
paginador::RegraQuebra RegraQuebraDalquevim();

} // namespace korva
