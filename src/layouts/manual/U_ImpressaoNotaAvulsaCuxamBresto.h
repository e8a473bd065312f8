/*
 * Declares one print routine; forward declarations spare its users the printer's header.
 */
#pragma once

class QObject;

namespace korva {

class TRDprint;

void ImpressaoNotaAvulsaCuxamBresto(QObject* Owner, TRDprint* RD);

} // namespace korva
