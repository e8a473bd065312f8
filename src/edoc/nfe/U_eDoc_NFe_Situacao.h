#pragma once

#include <QString>

namespace korva {

struct TRetornoManager;

// The state setters of an NF-e. Each commits its own change at once and
// raises its message followed by the database's text.

// Sends the NF-e to processing ('P') by this database user.
void setarSituacaoNFeProcessamento(double id);
// The send's own step: takes the NF-e only while it is still in typing ('D');
// false when another user took it meanwhile (nothing changes then).
bool reservarNFeProcessamento(double id);
// Only for a record in 'A': the authorisation's date and protocol.
void setarSituacaoNFeAutorizada(const TRetornoManager& retorno);
void setarSituacaoNFeDenegada(double id);
// An invoice printed on its paper form ('A').
void setarSituacaoNotaImpressa(double id);
// The cancellation's protocol, date and XML, in the open transaction (no
// commit of its own); replication mode is on only for the update.
void gravarNFeCancelada(const QString& chave, const QString& protocolo, const QString& data, double id,
                        const QString& xml);
// The database's carrier rules of the document (no commit of its own).
void validarRegraTransportadora(double id);
// The emission form and its justification of one NF-e.
void setarFormaEmissaoNFe(int id_nota, int forma_emissao, const QString& justificativa);
// The authorised XML (no commit of its own).
void gravarArquivoNFe(double id, const QString& xml);

} // namespace korva
