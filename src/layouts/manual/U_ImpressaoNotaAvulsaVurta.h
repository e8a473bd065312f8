/*
 * Declares one print routine that takes its printer by pointer.
 */
#pragma once

class QObject;

namespace korva {

class TRDprint;

void ImpressaoNotaAvulsaVurta(QObject* Owner, TRDprint* RD);

} // namespace korva
