/*
 * Asks the database up to three times to refresh a customer's credit history, stopping at the
 * first success.
 */
#include "core/CreditoCliente.h"

#include "db/Session.h"

#include <exception>

namespace korva {

bool AtualizaHistoricoCreditoCliente(const QVariant& cliente, const QVariant& empresa,
                                     const std::function<void(int ms)>& espera, int esperaMs)
{
    db::Session& s = *db::Session::defaultSession();
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        // Worked out anew for each attempt, because the commit below ends a transaction started
        // here.
        const bool minha = !s.inTransaction();
        if (minha)
            s.startTransaction();
        bool atualizou = false;
        try {
            s.savepointCall([&] {
                // Only a result of 1 counts as refreshed; another value leads to the next attempt
                // without the wait, which follows errors only.
                atualizou = s.call(QStringLiteral("korva_ven.atualiza_hist_credito_cliente"), {cliente, 0, empresa})
                                .toDouble()
                            == 1;
            });
        } catch (const std::exception&) {
            if (espera)
                espera(esperaMs);
        }
        if (minha && s.inTransaction())
            s.commit();
        if (atualizou)
            return true;
    }
    return false;
}

} // namespace korva
