#pragma once

#include <QString>

namespace korva {

// What the SAT service's replies carry, as TSAT keeps it.
struct TRetornoSAT {
    QString protocolo;
    QString chave;
    QString stat;
    QString descricao;
    QString dataEmissao; // "dd/mm/yyyy"
    QString horaEmissao;
    QString numeroCupom;
};

// The readers of the SAT service's replies: outside input, without database
// or network, for the fuzzer.

// Raises " " + the text after the second delimiter of an error reply.
void validaExceptionSAT(const QString& retorno, const QString& delimitador);
// Sale: protocol, key, status, and the rest from the delimiter that ends the
// status on. Each reader raises the delimiter message when the reply has none.
TRetornoSAT lerRetornoEnvioSAT(const QString& retorno, const QString& delimitador);
// Consultation: key (1), status (3), date (5), time (6), number (7), description (10).
TRetornoSAT lerRetornoConsultaSAT(const QString& retorno, const QString& delimitador);
// Cancellation: protocol, status, and the rest from the delimiter that ends the status on.
TRetornoSAT lerRetornoCancelamentoSAT(const QString& retorno, const QString& delimitador);

} // namespace korva
