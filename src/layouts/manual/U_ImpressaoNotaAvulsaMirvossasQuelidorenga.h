/*
 * Declares one print routine; Owner and printer come from the caller.
 */
#pragma once

class QObject;

namespace korva {

class TRDprint;

void ImpressaoNotaAvulsaMirvossasQuelidorenga(QObject* Owner, TRDprint* RD);

} // namespace korva
