#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace korva {

// The card-sales checkout as the e-document centre calls it.
class CheckoutCartao {
public:
    virtual ~CheckoutCartao() = default;
    // "OK" when the order's payment is found; otherwise the checkout's text.
    virtual QString ConsultarPagamentoCheckoutOrderNumber(double sequencial_pedido) = 0;
    // "OK" when the order's transaction took the invoiced value.
    virtual QString CapturarTransacao(double sequencial_pedido) = 0;
};

// The outside clients the centre's integration steps use. The clients are
// built with the integrations; until one is installed, a step that needs it
// says it is not available yet.
struct ClientesIntegracao {
    std::function<std::unique_ptr<CheckoutCartao>()> checkout;
};

ClientesIntegracao& clientesIntegracao();
// The installed checkout; throws NotAvailableYet("Vendas Cartão") when none.
std::unique_ptr<CheckoutCartao> criaCheckoutCartao();

} // namespace korva
