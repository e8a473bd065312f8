#pragma once

#include <QString>

namespace korva {

namespace db {
class Session;
}

// The invoicing run's webhook step for a load list: when it holds order
// items drawn from a product current account and the webhook resource is
// active, posts its "FAT" document; an answer other than "OK", or any
// failure, raises "Erro ao comunicar com o WebHooks " + carriage return + text.
void EnviaWebhookFaturamento(const QString& romaneio, const QString& operacao);

// How long a run waits for the company's numbering lock, in ms: the lock is
// held while the run calls the webhook, so the wait covers the webhook's
// time-out (TConexao::TempoLimiteMs) plus a margin for the rest of the run.
int EsperaNumeracaoMs();
// Sets that wait for the session's next numbering (korva.espera_numeracao).
void AjustaEsperaNumeracao(db::Session& sessao);

} // namespace korva
