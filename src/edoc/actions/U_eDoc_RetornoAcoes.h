#pragma once

#include <QString>

namespace korva {

// What the manager's acceptance of a voided range carries.
struct TRetornoInutilizacao {
    QString protocolo;
    QString mensagem;
};

// The readers of the manager's replies to voiding, e-mail and XML export:
// outside input, without database or network, for the fuzzers.

// A voiding reply is an acceptance when it holds no "EXCEPTION", no
// "REJEICAO" in any case and "|102|".
bool inutilizacaoAceita(const QString& Retorno);
// Raises the reply's text from its third comma-separated part on (the whole
// reply when nothing is left) unless it is an acceptance.
void validaExceptionInutilizacao(const QString& Retorno);
// The protocol (first word) and the message (after the code's comma) of an
// accepted reply; raises when the acceptance carries no protocol.
TRetornoInutilizacao lerRetornoInutilizacao(const QString& Retorno);

// The e-mail reply as the log shows it: every "OK," taken out.
QString textoRetornoEmail(const QString& Retorno);

// The file of a document fetched from the manager: folder + "/" + key + "."
// + extensao ("xml", "pdf"). Only a 44-digit access key names a file, so
// nothing lands outside the folder.
QString arquivoDaChave(const QString& pasta, const QString& chave, const QString& extensao);

} // namespace korva
