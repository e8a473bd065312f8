#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

namespace korva {

// The card-sales checkout: the e-document centre's payment steps and the
// order screens' payment link.
class CheckoutCartao {
public:
    virtual ~CheckoutCartao() = default;
    // "OK" when the order's payment is found; otherwise the checkout's text.
    virtual QString ConsultarPagamentoCheckoutOrderNumber(double sequencial_pedido) = 0;
    // "OK" when the order's transaction took the invoiced value.
    virtual QString CapturarTransacao(double sequencial_pedido) = 0;

    // The link operations take the order's key as text, leave the checkout's
    // reply in resposta and answer "OK" or the failure's text; none raises.
    virtual QString CriarLinkPagamento(const QString& pedido, QString& resposta) = 0;
    virtual QString ExcluirLinkPagamento(const QString& pedido, QString& resposta) = 0;
    virtual QString ConsultarPagamentoIDLink(const QString& pedido, QString& resposta) = 0;
    virtual QString CancelarTransacao(const QString& pedido, QString& resposta) = 0;
    // The text of a member of a JSON reply; empty on any failure.
    static QString getCamposJsonString(const QString& json, const QString& campo);
};

// A trip monitoring answer: status below 1 is a refusal.
struct RetornoViagem {
    int status = 0;
    QString mensagem;
};

// The trip monitoring system's SOAP trip of a load list.
class ViagemMonitoramento {
public:
    virtual ~ViagemMonitoramento() = default;
    virtual RetornoViagem EnviaViagemMonitoramento(double sequencial_romaneio, double codigo_empresa) = 0;
    virtual RetornoViagem CancelaViagemMonitoramento(const QString& protocolo, double sequencial_romaneio,
                                                     const QString& cnpj, bool gravaStatus, double codigo_empresa) = 0;
};

// The REST trip integration (the monitoring screen run without showing it):
// true when the trip was invoiced; retorno is the screen's reply text.
class IntegracaoViagens {
public:
    virtual ~IntegracaoViagens() = default;
    virtual bool enviar(double codigo_empresa, double sequencial_romaneio, QString& retorno) = 0;
    // A line of the visible centre's log (text, colour): the screen's lines go there.
    using LinhaCentro = std::function<void(const QString&, const QColor&)>;
    virtual void setLogCentro(LinhaCentro) {}
};

// The traceability service's load list.
class RastreabilidadeSafeTrace {
public:
    virtual ~RastreabilidadeSafeTrace() = default;
    virtual void EnviaRomaneioSafeTrace(double sequencial_romaneio, double codigo_empresa) = 0;
};

// The outside clients the centre's integration steps use. Until one is
// installed, a step that needs it shows the stand-in's information box (the
// checkout and the traceability export have the module's own).
struct ClientesIntegracao {
    std::function<std::unique_ptr<CheckoutCartao>()> checkout;
    std::function<std::unique_ptr<ViagemMonitoramento>()> viagem;
    std::function<std::unique_ptr<IntegracaoViagens>()> viagensRest;
    std::function<std::unique_ptr<RastreabilidadeSafeTrace>()> safeTrace;
};

ClientesIntegracao& clientesIntegracao();
// The installed checkout (tests install theirs), else the card checkout.
std::unique_ptr<CheckoutCartao> criaCheckoutCartao();
// The installed SOAP trip, else the module's route-monitoring export.
std::unique_ptr<ViagemMonitoramento> criaViagemMonitoramento();
// The installed REST trip; throws NotAvailableYet("Monitoramento") when none.
std::unique_ptr<IntegracaoViagens> criaIntegracaoViagens();
// The installed traceability export, else the module's over the outside library.
std::unique_ptr<RastreabilidadeSafeTrace> criaSafeTrace();

} // namespace korva
