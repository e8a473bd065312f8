#pragma once

#include <QString>

namespace korva {

// The invoicing run's webhook step for a load list: when it holds order
// items drawn from a product current account and the webhook resource is
// active, posts its "FAT" document; an answer other than "OK", or any
// failure, raises "Erro ao comunicar com o WebHooks " + carriage return + text.
void EnviaWebhookFaturamento(const QString& romaneio, const QString& operacao);

} // namespace korva
