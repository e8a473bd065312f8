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
    // Until the client is built they refuse as it does (the order, its
    // species, the operation's own data) and then answer "OK" with nothing
    // sent when the API's resource of the operation is off; on, they answer
    // the stand-in's text for "Checkout".
    virtual QString CriarLinkPagamento(const QString& pedido, QString& resposta);
    virtual QString ExcluirLinkPagamento(const QString& pedido, QString& resposta);
    virtual QString ConsultarPagamentoIDLink(const QString& pedido, QString& resposta);
    virtual QString CancelarTransacao(const QString& pedido, QString& resposta);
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

// The outside clients the centre's integration steps use. The clients are
// built with the integrations; until one is installed, a step that needs it
// shows the stand-in's information box.
struct ClientesIntegracao {
    std::function<std::unique_ptr<CheckoutCartao>()> checkout;
    std::function<std::unique_ptr<ViagemMonitoramento>()> viagem;
    std::function<std::unique_ptr<IntegracaoViagens>()> viagensRest;
    std::function<std::unique_ptr<RastreabilidadeSafeTrace>()> safeTrace;
};

ClientesIntegracao& clientesIntegracao();
// The installed checkout; throws NotAvailableYet("Vendas Cartão") when none.
std::unique_ptr<CheckoutCartao> criaCheckoutCartao();
// The checkout of the order screens' payment link: the installed one, or the
// link operations' stand-in (whose centre steps have no client yet).
std::unique_ptr<CheckoutCartao> criaCheckoutLinkPagamento();
// The same for "Monitoramento" (SOAP and REST trips).
std::unique_ptr<ViagemMonitoramento> criaViagemMonitoramento();
std::unique_ptr<IntegracaoViagens> criaIntegracaoViagens();
// The installed traceability export, else the module's over the outside library.
std::unique_ptr<RastreabilidadeSafeTrace> criaSafeTrace();

} // namespace korva
