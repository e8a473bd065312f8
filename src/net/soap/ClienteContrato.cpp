/*
 * Carries out one data-contract call over HTTP: it checks the configuration, builds the envelope,
 * posts it and decodes the reply. The encoding and decoding are left to envelope and leResultado,
 * while this code chooses the HTTP headers for the SOAP version, runs the two hooks around the
 * send and decides which error the caller sees.
 */
#include "net/soap/ClienteContrato.h"

#include "net/HttpClient.h"
#include "net/Segredos.h"
#include "net/Soap.h"
#include "net/soap/Codec.h"

#include <algorithm>

namespace korva::net::soap {

ClienteContrato::ClienteContrato()
    : m_http(std::make_unique<HttpClient>())
{}

ClienteContrato::~ClienteContrato() = default;

std::unique_ptr<Objeto> ClienteContrato::chama(const DescricaoInterface& i, const DescricaoOperacao& op,
                                               const std::vector<Valor>& args)
{
    // maskSecrets also covers the encoded forms of a secret, such as percent-encoding and base64,
    // and not just its plain text.
    const auto masca = [this](const QString& s) { return maskSecrets(s, segredos, QStringLiteral("***")); };
    if (!wsdl.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Chamada pela descrição do serviço (WSDL) não suportada: %1").arg(masca(wsdl)).toStdString());
    if (endereco.isEmpty())
        throw std::runtime_error(QStringLiteral("Endereço do serviço não informado: %1").arg(op.nome).toStdString());
    const QString a = acao(i, op);
    HttpRequest req;
    req.method = "POST";
    req.url = endereco;
    req.body = envelope(versao, op, args, cabecalhos, i.ns);
    // SOAP 1.2 carries the action as a parameter of the content type, SOAP 1.1 in a header of its
    // own.
    if (versao == VersaoSoap::Soap12) {
        req.contentType = "application/soap+xml; charset=utf-8; action=\"" + a.toUtf8() + "\"";
    } else {
        req.contentType = "text/xml; charset=utf-8";
        req.headers.append({"SOAPAction", "\"" + a.toUtf8() + "\""});
    }
    req.timeoutMs = tempoLimiteMs;
    req.connectTimeoutMs = std::min(tempoConexaoMs, tempoLimiteMs);
    req.secrets = segredos;
    req.api = nome;
    // A fault may come with any status: read the body before the status.
    req.failOnErrorStatus = false;
    // The hook runs once the request is complete and gets it as const, so it can look at it but
    // not alter it.
    if (antesDeEnviar)
        antesDeEnviar(req);
    const HttpResponse resp = m_http->send(req);
    if (depoisDeReceber)
        depoisDeReceber(resp);
    std::unique_ptr<Objeto> r;
    try {
        r = leResultado(resp.body, op, i.ns);
    } catch (const Fault& f) {
        throw Fault(masca(f.code()), masca(f.text()));
    } catch (const FormatError& e) {
        if (resp.status >= 400)
            throw HttpError(QStringLiteral("HTTP %1").arg(resp.status), resp.status);
        throw FormatError(masca(e.text()));
    }
    // A reply that decodes well under an error status is still a failure. The check comes after
    // decoding so that a Fault, which says more, takes precedence.
    if (resp.status >= 400)
        throw HttpError(QStringLiteral("HTTP %1").arg(resp.status), resp.status);
    return r;
}

} // namespace korva::net::soap
