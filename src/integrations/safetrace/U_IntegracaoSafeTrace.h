#pragma once

#include "integrations/clientes/ClientesIntegracao.h"
#include "integrations/safetrace/EnvioSafeTrace.h"
#include "integrations/safetrace/WSIntegracaoSafeTrace.h"

#include <QString>

#include <memory>

namespace korva {

// The traceability export of a load list: each qualifying order built from
// the database, stored as its document, handed to the service, and the load
// list's sending state kept; a failure queues an e-mail notice.
class U_IntegracaoSafeTrace : public RastreabilidadeSafeTrace {
public:
    explicit U_IntegracaoSafeTrace(std::unique_ptr<EnvioSafeTrace> envio);

    // Raises "Falha no envio do XML. Erro: ..." after the state and the
    // notice are written; does nothing for a company that does not report.
    void EnviaRomaneioSafeTrace(double sequencial_romaneio, double codigo_empresa) override;

    // The report of the load list's orders (or of one, pedido not 0).
    romaneio GeraRomaneioSafeTrace(double sequencial_romaneio, double sequencial_pedido);

    // The boxes query of one order (:SEQUENCIAL_PEDIDO) and the entries query
    // of a batch list (:LISTA, an array's text), for the benchmarks' plans.
    static QString SqlCaixas();
    static QString SqlEntradas(const QString& servidor = {});

private:
    void MontaRomaneioSafeTrace(romaneio& r, double sequencial_romaneio, double sequencial_pedido);
    void GravaXMLSafeTrace(const romaneio& r, double sequencial_romaneio);
    QString EnviaXMLArmazenadoSafeTrace(const QString& url, const QString& usuario, const QString& senha,
                                        double sequencial_pedido, double sequencial_romaneio);
    void MarcaEnvioSafeTrace(const QString& situacao, double sequencial_romaneio);
    void AtualizaSituacaoSafeTrace(const QString& situacao, double sequencial_romaneio);
    void NotificaFalhaSafeTrace(const QString& destinatario, const QString& resposta, double codigo_empresa,
                                double id_auto_texto, double sequencial_romaneio);

    std::unique_ptr<EnvioSafeTrace> m_envio;
};

} // namespace korva
