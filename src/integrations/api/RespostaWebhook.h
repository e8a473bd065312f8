#pragma once

#include <QString>

namespace korva::RespostaWebhook {

// The reading of a webhook service's reply (outside input).

// The reply with its first "mensagem" key named "message".
QString Normaliza(QString resposta);
// Whether the reply is in the service's form: it names "status" and "message".
bool NoPadrao(const QString& resposta);
// The verdict of a reply in the form: "OK" when its status is "OK"; the reply
// itself when it is no object with a status; otherwise raises
// std::runtime_error with its message (an unreadable reply raises too).
QString Status(const QString& resposta);

} // namespace korva::RespostaWebhook
