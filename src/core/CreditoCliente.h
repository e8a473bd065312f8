#pragma once

#include <QVariant>

#include <functional>

namespace korva {

// Refreshes the customer's credit history replicated from the head office:
// up to three attempts until one says it refreshed, a failed one waiting
// esperaMs through espera (its error not shown). Each attempt runs under a
// savepoint; a transaction it starts is committed after the attempt, one the
// caller holds is neither committed nor aborted. True when one refreshed.
bool AtualizaHistoricoCreditoCliente(const QVariant& cliente, const QVariant& empresa,
                                     const std::function<void(int ms)>& espera, int esperaMs = 1000);

} // namespace korva
