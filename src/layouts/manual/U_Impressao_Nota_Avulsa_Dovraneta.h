/*
 * Declares one print entry point, using forward declarations to avoid further includes.
 */
#pragma once

class QObject;

namespace korva {

class TRDprint;

void impressao_nota_avulsa_dovraneta(QObject* Owner, TRDprint* RD);

} // namespace korva
