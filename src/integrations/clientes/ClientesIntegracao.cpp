#include "integrations/clientes/ClientesIntegracao.h"

#include "framework/NotAvailable.h"
#include "integrations/monitoramento/U_IntegracaoMonitoramento.h"
#include "integrations/safetrace/U_IntegracaoSafeTrace.h"

namespace korva {

ClientesIntegracao& clientesIntegracao()
{
    static ClientesIntegracao c;
    return c;
}

std::unique_ptr<ViagemMonitoramento> criaViagemMonitoramento()
{
    if (clientesIntegracao().viagem)
        return clientesIntegracao().viagem();
    return std::make_unique<ViagemMonitoramentoSoap>();
}

std::unique_ptr<IntegracaoViagens> criaIntegracaoViagens()
{
    if (!clientesIntegracao().viagensRest)
        throw NotAvailableYet(QStringLiteral("Monitoramento"));
    return clientesIntegracao().viagensRest();
}

std::unique_ptr<RastreabilidadeSafeTrace> criaSafeTrace()
{
    if (clientesIntegracao().safeTrace)
        return clientesIntegracao().safeTrace();
    return std::make_unique<U_IntegracaoSafeTrace>(std::make_unique<BibliotecaSafeTrace>());
}

} // namespace korva
