#pragma once

// The remote-interface object of data-contract services: one endpoint, its
// options and hooks, every operation of any interface posted to it.

#include "net/soap/Contrato.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace korva::net {

class HttpClient;
struct HttpRequest;
struct HttpResponse;

namespace soap {

class ClienteContrato {
public:
    ClienteContrato();
    ~ClienteContrato();
    ClienteContrato(const ClienteContrato&) = delete;
    ClienteContrato& operator=(const ClienteContrato&) = delete;

    QString endereco;
    // Description mode (wsdl set): recorded, never fetched; a call in it is
    // refused.
    QString wsdl;
    QString servico;
    QString porta;
    // The service as users know it: named by the wait's dialog and by the
    // failure messages (the address's host when empty).
    QString nome;

    VersaoSoap versao = VersaoSoap::Soap12;
    // Header children (XML fragments) of every request.
    QList<QByteArray> cabecalhos;
    // See the final request and the raw reply.
    std::function<void(const HttpRequest&)> antesDeEnviar;
    std::function<void(const HttpResponse&)> depoisDeReceber;
    int tempoConexaoMs = 10000;
    int tempoLimiteMs = 120000;
    // Masked in every error text.
    QStringList segredos;

    // The call on the wire: the result, or nullptr when the reply has none.
    // A fault raises Fault, an HTTP error without one HttpError, a reply
    // that is not the operation's FormatError.
    std::unique_ptr<Objeto> chama(const DescricaoInterface& i, const DescricaoOperacao& op, const std::vector<Valor>& args);

private:
    std::unique_ptr<HttpClient> m_http;
};

} // namespace soap
} // namespace korva::net
