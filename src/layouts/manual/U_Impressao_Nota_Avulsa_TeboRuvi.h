#pragma once

class QObject;

namespace korva {

namespace duas_areas {
struct Constantes;
}

// The form's row of the two-area routine.
const duas_areas::Constantes& ConstantesTeboRuvi();

class TRDprint;
void impressao_nota_avulsa_teboruvi(QObject* Owner, TRDprint* RD);

} // namespace korva
