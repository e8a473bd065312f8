#pragma once

class QObject;

namespace korva {

class TRDprint;

// The newer Tolvereda return form: each item line with its IPI rate and value.
void ImpressaoNotaDevolucaoTolveredaNovo(QObject* Owner, TRDprint* RD);

} // namespace korva
