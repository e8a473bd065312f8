#pragma once

class QObject;

namespace korva {

class TRDprint;

// Dusmera's return routine on LumoVaskNorte's 66-line form: no preview, the
// substitution boxes at zero, a cancelled inbound invoice not written back.
void impressao_nota_devolucao_lumovasknorte(QObject* Owner, TRDprint* RD);

} // namespace korva
