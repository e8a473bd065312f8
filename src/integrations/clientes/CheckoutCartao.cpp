/*
 * Chooses the card checkout client: the factory set in clientesIntegracao() when there is one,
 * otherwise a TCieloCheckout. Field reading is handed to net::getCamposJsonString.
 */
#include "integrations/clientes/ClientesIntegracao.h"

#include "integrations/clientes/Cielo_API_Checkout.h"
#include "net/CamposJson.h"

namespace korva {

QString CheckoutCartao::getCamposJsonString(const QString& json, const QString& campo)
{
    return net::getCamposJsonString(json, campo);
}

std::unique_ptr<CheckoutCartao> criaCheckoutCartao()
{
    if (clientesIntegracao().checkout)
        return clientesIntegracao().checkout();
    return std::make_unique<TCieloCheckout>();
}

} // namespace korva
