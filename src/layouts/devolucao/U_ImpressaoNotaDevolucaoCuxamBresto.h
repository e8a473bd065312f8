#pragma once

class QObject;

namespace korva {

class TRDprint;

// Prints the returns selected under key 0 on CuxamBresto's 66-line form
// through the print manager, one page each, 13 counted lines at most.
void ImpressaoNotaDevolucaoCuxamBresto(QObject* Owner, TRDprint* RD);

} // namespace korva
