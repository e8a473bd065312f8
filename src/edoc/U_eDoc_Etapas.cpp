/*
 * Runs the steps around an NF-e send by passing each one to a helper object built on the centre it
 * receives. The helpers live only for the call and nothing is kept between steps, so what they
 * share is the centre itself. Callers get the implementation through the factory at the end and
 * see only the interface.
 */
#include "edoc/U_eDoc_Etapas.h"

#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc.h"
#include "edoc/actions/U_eDoc_Documentos.h"
#include "edoc/actions/U_eDoc_Expedicao.h"
#include "edoc/actions/U_eDoc_Integracoes.h"
#include "framework/NotAvailable.h"

namespace korva {

namespace {

class EtapasVersao : public EtapasEnvioNFe {
public:
    // Supplier Pay and the card checkout around the lot.
    void antesDoEnvio(TF_eDoc& centro) override
    {
        IntegracoesCentro integracoes(centro);
        integracoes.revalidarSupplierPay();
        integracoes.verificarPreAutorizacaoCartao();
    }
    void depoisDoEnvio(TF_eDoc& centro) override
    {
        IntegracoesCentro integracoes(centro);
        // The invoicing goes out before the boletos are requested, and the card capture comes
        // last; keep this order.
        integracoes.enviarFaturamentoSupplierPay();
        integracoes.solicitarBoletosSupplierPay();
        integracoes.capturarVendasCartao();
    }
    void cancelarSupplierPay(TF_eDoc& centro, double id) override { IntegracoesCentro(centro).cancelarSupplierPay(id); }
    // The carrier's e-mail, then the customers' files, each on a fresh
    // selection of the ticked NF-e.
    void expedicao(TF_eDoc& centro) override
    {
        ExpedicaoCentro expedicao(centro);
        expedicao.EnviarEmailTransportadora(*centro.selecionarNFe());
        expedicao.enviarArquivosExpedicao(*centro.selecionarNFe());
    }

    void iniciarGeracaoBoletos(TF_eDoc& centro, db::Query& notas) override
    {
        DocumentosCentro(centro).iniciarGeracaoBoletos(notas);
    }

    void reenviarBoletos(TF_eDoc& centro, db::Query& notas) override
    {
        DocumentosCentro(centro).gerarBoletosNotas(notas, BoletosCentro::Reenviar);
    }

    // The SOAP trip, the traceability and the REST trip, each under its switch.
    void integracoesRomaneio(TF_eDoc& centro) override
    {
        IntegracoesCentro integracoes(centro);
        // The monitoring switch is tested twice because the traceability step, which has its own
        // switch, runs between the two trips.
        if (centro.utilizaSistemaMonitoramento)
            integracoes.enviarXmlViagemMonitoramento();
        if (centro.utilizaIntegracaoSafeTrace)
            integracoes.enviarSafeTrace();
        if (centro.utilizaSistemaMonitoramento)
            integracoes.enviarViagemMonitoramento();
    }
};

} // namespace

// Fallback for an implementation that does not override it; EtapasVersao does, so its callers
// never reach this exception.
void EtapasEnvioNFe::reenviarBoletos(TF_eDoc&, db::Query&)
{
    throw NotAvailableYet(QStringLiteral("Boletos"));
}

// EtapasVersao inherits this body. No switch is tested here, so the caller must do it.
void EtapasEnvioNFe::monitoramentoCancelamento(TF_eDoc& centro)
{
    IntegracoesCentro(centro).cancelarViagemMonitoramento();
}

// Each call makes a new object, owned by the caller.
std::unique_ptr<EtapasEnvioNFe> EtapasEnvioNFeVersao()
{
    return std::make_unique<EtapasVersao>();
}

} // namespace korva
