/*
 * Keeps two process-wide function pointers and asks them anew on each read, so no setting is
 * cached here; registering null brings back the built-in answer.
 */
#include "net/LimiteResposta.h"

namespace korva::net {

namespace {

constinit FonteLimiteResposta s_fonte = nullptr;
constinit FontePermiteHttp s_permiteHttp = nullptr;

constexpr qint64 kLimitePadrao = qint64(64) * 1024 * 1024;

} // namespace

void setReplyLimitSource(FonteLimiteResposta fonte) { s_fonte = fonte; }

qint64 replyLimit() { return s_fonte ? s_fonte() : kLimitePadrao; }

void setPlainHttpSource(FontePermiteHttp fonte) { s_permiteHttp = fonte; }

bool plainHttpAllowed() { return s_permiteHttp && s_permiteHttp(); }

// Integer division rounds down: 1.5 MiB reads as "1 MiB".
QString replyLimitText(qint64 bytes) { return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024)); }

} // namespace korva::net
