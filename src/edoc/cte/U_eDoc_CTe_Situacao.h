#pragma once

#include <QString>

namespace korva {

struct TRetornoManager;

// The state setters of a CT-e. Each commits its own change at once and
// raises its message followed by the database's text.

// Processing ('P') by this database user.
void setarSituacaoCTeProcessamento(double id);
// The send's own step: takes the CT-e only while it is still in typing ('D');
// false when another user took it meanwhile (nothing changes then).
bool reservarCTeProcessamento(double id);
// Only for an answer 'A': the authorisation's date and protocol.
void setarSituacaoCTeAutorizado(const TRetornoManager& retorno);
// Denied ('G') under replication mode, then the database's cancellation.
void setarSituacaoCTeDenegado(double id);
// Typing ('D') and emission form 1.
void setarSituacaoCTeDigitacao(double id);
// Cancelled ('C') with the event's XML and date under replication mode; with
// executarPacote also the database's cancellation.
void gravarCTeCancelado(double id, const QString& xml, const QString& data, bool executarPacote);
// The emission form; the contingency's date and reason only for FS-DA (5).
void gravarFormaEmissaoCTe(double id, int forma, const QString& justificativa);
// The authorised XML.
void gravarXmlArquivoCTe(double id, const QString& xml);
// The cancellation's protocol, justification and user, and 'C'.
void gravarRetornoCancelamentoCTe(double id, const QString& protocolo, const QString& justificativa);

} // namespace korva
