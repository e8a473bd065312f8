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

// Whether a secret may go over plain http: the module's configuration
// registers the installation's setting; refused without one. Kept here, beside
// the other setting the net layer reads, so the setting's registration needs
// no HTTP client.
using FontePermiteHttp = bool (*)();
void setPlainHttpSource(FontePermiteHttp fonte);
bool plainHttpAllowed();

} // namespace korva::net
