#pragma once

class QObject;

namespace korva {

class TRDprint;

// The continuous-form dispatcher: the selected return's company 4 prints on
// the Caxeru form, any other (or none found, after the warning) on the
// Suvedo form.
void impressao_nota_devolucao_quenvar_continuo(QObject* Owner, TRDprint* RD);

} // namespace korva
