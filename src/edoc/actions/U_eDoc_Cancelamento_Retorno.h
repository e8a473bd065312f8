#pragma once

#include <QString>

namespace korva {

// The manager's cancellation replies, read without database or network.

// The message of a cancellation reply: what follows its first two fields
// (by the delimiter); empty when it has fewer.
QString MensagemRetornoCancelamento(const QString& retorno, const QString& delimitador);
// The cancellation XML of a consultation of xmlcancdestinatario: its first 9
// characters (the CDATA mark) dropped, kept whole through the first
// "</procCancNFe>", of any length; empty without that tag.
QString XmlCancelamento(const QString& resposta);

} // namespace korva
