// The insurer's endorsement service (ATM) as it publishes it: RPC over SOAP
// in ISO-8859-1, namespace "urn:ATMWebSvr".
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace korva {

namespace net {
class HttpClient;
}

extern const char* const kNamespaceATM;
// The service's SOAP endpoint on its host, and the query of its WSDL there.
extern const char* const kCaminhoPadraoATM;
extern const char* const kConsultaWsdlATM;

// One operation of ATMWebSvrPortType: its name and its parameters (all
// strings), as the service publishes them.
struct OperacaoATM {
    QString nome;
    QStringList parametros;
};
// The seven operations, in the service's order; only averbaCTe20 is called.
const QList<OperacaoATM>& OperacoesATMWebSvrPortType();

// Each operation answers the service's XML as text. A transport failure, an
// error status, a fault or an unreadable reply raises.
class ATMWebSvrPortType {
public:
    virtual ~ATMWebSvrPortType() = default;
    virtual QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm,
                                const QString& xmlCTe) = 0;
};

// The interface's namespace, SOAP action, style and encoding in the SOAP
// catalogue (module start).
void RegistraATMWebSvrPortType();

// The installation's endpoint: addr, else the setting "averbacao/endereco" (a
// host with or without scheme; without one, https; the default path when it
// names none). No setting: raises naming it, nothing is sent.
QString EnderecoServicoATM(const QString& addr = {});

// The service over HTTP at the endpoint above; with useWSDL the endpoint's
// WSDL is fetched and the address of service "ATMWebSvr", port
// "ATMWebSvrPort" taken (only on the endpoint's own scheme, host and port).
// http, when given, serves the calls and must outlive the service; otherwise
// the service owns one. Time-out "averbacao/tempo_limite_ms".
std::unique_ptr<ATMWebSvrPortType> ObtemServicoATM(bool useWSDL = false, const QString& addr = {},
                                                   net::HttpClient* http = nullptr);

// The address of port "ATMWebSvrPort" of service "ATMWebSvr" in a WSDL; empty
// when the text has none (or is not XML).
QString LeEnderecoWsdlATM(const QByteArray& wsdl);

} // namespace korva
