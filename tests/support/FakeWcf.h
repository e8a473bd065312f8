#pragma once

#include "support/FakeHttpServer.h"

#include "net/soap/Contrato.h"

#include <QStringList>

namespace korva::test {

// A WCF endpoint of one binding and contract: before the router's scripted
// replies, a request of another content type gets 415 and one whose action is
// not the prefix and one of the operations gets an ActionNotSupported fault,
// as WCF answers them (it dispatches on the action, before the body is read).
class FakeWcf : public FakeHttpServer {
public:
    FakeWcf(net::soap::VersaoSoap versao, QString prefixoAcao, QStringList operacoes)
        : m_versao(versao)
        , m_prefixo(std::move(prefixoAcao))
        , m_operacoes(std::move(operacoes))
    {
        server().set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            const std::string tipo = req.get_header_value("Content-Type");
            std::string acao;
            if (m_versao == net::soap::VersaoSoap::Soap12) {
                if (tipo.rfind("application/soap+xml", 0) != 0)
                    return recusa(res, 415, {});
                const size_t p = tipo.find("action=\"");
                if (p != std::string::npos)
                    acao = tipo.substr(p + 8, tipo.find('"', p + 8) - p - 8);
            } else {
                if (tipo.rfind("text/xml", 0) != 0)
                    return recusa(res, 415, {});
                acao = req.get_header_value("SOAPAction");
                if (acao.size() >= 2 && acao.front() == '"' && acao.back() == '"')
                    acao = acao.substr(1, acao.size() - 2);
            }
            const QString a = QString::fromStdString(acao);
            if (!a.startsWith(m_prefixo) || !m_operacoes.contains(a.mid(m_prefixo.size())))
                return recusa(res, 500, a);
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }

    // A fault envelope of the binding's version.
    QByteArray fault(const QString& texto) const
    {
        const QByteArray t = texto.toUtf8();
        if (m_versao == net::soap::VersaoSoap::Soap12)
            return "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><s:Fault><s:Code><s:Value>"
                   "s:Sender</s:Value></s:Code><s:Reason><s:Text xml:lang=\"en-US\">"
                   + t + "</s:Text></s:Reason></s:Fault></s:Body></s:Envelope>";
        return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Client"
               "</faultcode><faultstring xml:lang=\"en-US\">"
               + t + "</faultstring></s:Fault></s:Body></s:Envelope>";
    }

    QByteArray tipoResposta() const
    {
        return m_versao == net::soap::VersaoSoap::Soap12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8";
    }

private:
    httplib::Server::HandlerResponse recusa(httplib::Response& res, int status, const QString& acao)
    {
        res.status = status;
        if (status == 500)
            res.set_content(fault(QStringLiteral("The message with Action '%1' cannot be processed at the receiver.").arg(acao))
                                .toStdString(),
                            tipoResposta().toStdString());
        return httplib::Server::HandlerResponse::Handled;
    }

    net::soap::VersaoSoap m_versao;
    QString m_prefixo;
    QStringList m_operacoes;
};

} // namespace korva::test
