#pragma once

#include <QString>
#include <QtGlobal>

namespace korva::net {

// Where the largest reply body a peer may send comes from: the module's
// configuration registers the installation's setting; 64 MiB without one.
using FonteLimiteResposta = qint64 (*)();
void setReplyLimitSource(FonteLimiteResposta fonte);
qint64 replyLimit();

// The limit as the messages give it ("64 MiB").
QString replyLimitText(qint64 bytes);

} // namespace korva::net
