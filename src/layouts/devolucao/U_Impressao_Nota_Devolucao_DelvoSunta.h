#pragma once

class QObject;

namespace korva {

class TRDprint;

// Prints the returns selected under key 0 on DelvoSunta's 86-line form, one
// page each under its inbound invoice's number.
void impressao_nota_devolucao_delvosunta(QObject* Owner, TRDprint* RD);

} // namespace korva
