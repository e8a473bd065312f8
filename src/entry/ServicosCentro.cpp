#include "entry/ServicosCentro.h"

#include "banking/U_EdocImpressaoBoleto_Centro.h"
#include "edoc/actions/U_eDoc_Servicos.h"
#include "inbound/xml_import/ImportacaoMultiCTe.h"
#include "integrations/clientes/Cielo_API_Checkout.h"
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "shipping/U_AverbacaoSeguro.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "shipping/WS_PamCard.h"
#include "ui/Dialogs.h"

#include <memory>

namespace korva {

void InstalaServicosCentro()
{
    InstalaBoletosCentro();
    InstalaAverbacaoSeguro();
    // The centre's REST trip step runs the trip-monitoring screen.
    InstalaIntegracaoViagens();
    expedicao::InstalaExportacaoProdutosExpedidos();
    // The freight-payment-card messages, for a caller to come.
    RegistraWS_PamCard();
    // "Resolve"'s CT-e become inbound invoices through the mapping screens.
    InstalaImportacaoCTeEntrada();
    clientesIntegracao().checkout = [] { return std::make_unique<TCieloCheckout>(); };
    servicosCentro().certificado = [](const CertificadoNota& nota) {
        const DocumentoCertificado documento{nota.SequencialNotaSaida, nota.NotaSaida, nota.CodigoEmpresa,
                                             nota.NomeEmpresa, nota.Cidade};
        auto tela = std::make_unique<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(documento);
        ui::Dialogs::instance().showModal(tela.get());
    };
}

} // namespace korva
