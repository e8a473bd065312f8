#include "integrations/clientes/ClientesIntegracao.h"

#include "framework/NotAvailable.h"

namespace korva {

ClientesIntegracao& clientesIntegracao()
{
    static ClientesIntegracao c;
    return c;
}

std::unique_ptr<CheckoutCartao> criaCheckoutCartao()
{
    if (!clientesIntegracao().checkout)
        throw NotAvailableYet(QStringLiteral("Vendas Cartão"));
    return clientesIntegracao().checkout();
}

} // namespace korva
