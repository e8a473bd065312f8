#pragma once

class QObject;

namespace korva {

class TRDprint;
namespace duas_areas {
struct Constantes;
}

void impressao_nota_avulsa_vunotreb(QObject* Owner, TRDprint* RD);
// The form's row of the two-area routine.
const duas_areas::Constantes& ConstantesVunoTreb();

} // namespace korva
