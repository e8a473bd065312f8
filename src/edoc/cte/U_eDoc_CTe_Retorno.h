#pragma once

#include <QString>

namespace korva {

// The manager's CT-e cancellation replies, read without database or network.

struct RetornoCancelamentoCTe {
    QString protocolo;
    QString status; // trimmed
    QString motivo; // the rest, delimiters included
};

// Protocol, status and message of a cancellation reply, split at the first
// two delimiters; fields missing are empty.
RetornoCancelamentoCTe LerRetornoCancelamentoCTe(const QString& retorno, const QString& delimitador);
// The cancellation event XML of a consultation of xmlctecancelamento: its
// first 9 characters dropped, kept through the first "</procEventoCTe>";
// empty without that tag.
QString XmlCancelamentoCTe(const QString& resposta);
// Whether the manager's reply says the authority's service is paralysed
// (108: for the moment, 109: with no forecast); its log text, else empty.
QString ServicoParalisadoCTe(const QString& retorno);

// An accepted CT-e voiding reply: every "|" and ";" a blank, the protocol
// its first word, the status its second, the message the rest. The protocol
// is empty when the reply has none.
struct TRetornoInutilizacaoCTe {
    QString protocolo;
    QString mensagem;
};
TRetornoInutilizacaoCTe LerRetornoInutilizacaoCTe(const QString& retorno);

} // namespace korva
