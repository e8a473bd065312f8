/*
 * Declares one print routine, with its two parameter classes only forward declared.
 */
#pragma once

class QObject;

namespace korva {

class TRDprint;

void ImpressaoNotaAvulsaTolveredaNovo(QObject* Owner, TRDprint* RD);

} // namespace korva
