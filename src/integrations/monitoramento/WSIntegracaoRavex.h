#pragma once

// The route-monitoring service's contract (SiviraFullWebServiceSoap): the
// descriptors of the trip export's classes and its two operations over the
// data-contract codec, in one namespace, SOAP 1.1, document/literal wrapped.

#include "net/soap/Contrato.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace korva {

namespace net::soap {
class ClienteContrato;
}

// The descriptor set of one namespace. Its members point at each other: it
// is neither copied nor moved.
struct DescritoresRavex {
    explicit DescritoresRavex(const QString& ns);
    DescritoresRavex(const DescritoresRavex&) = delete;
    DescritoresRavex& operator=(const DescritoresRavex&) = delete;

    QString ns;
    net::soap::DescricaoContrato Item;
    net::soap::DescricaoLista ArrayOfItem;
    net::soap::DescricaoContrato NotaFiscal;
    net::soap::DescricaoLista ArrayOfNotaFiscal;
    net::soap::DescricaoContrato Entrega;
    net::soap::DescricaoLista ArrayOfEntrega;
    net::soap::DescricaoContrato Viagem;
    // XML "Retorno".
    net::soap::DescricaoContrato Retorno2;
    net::soap::DescricaoInterface SiviraFullWebServiceSoap;
    net::soap::DescricaoOperacao ImportarViagem;
    net::soap::DescricaoOperacao CancelarViagem;
};

// An object of d with its numbers at 0 and its booleans false: the members
// the service always receives with a value.
std::unique_ptr<net::soap::Objeto> novoObjetoRavex(const net::soap::DescricaoContrato& d);

// The Retorno of op's reply: the element "<op>Result", else the response
// element's single child. A fault raises Fault; a reply without either
// FormatError "Resposta inválida do serviço: " + op.
std::unique_ptr<net::soap::Objeto> leRetornoRavex(const QByteArray& xml, const DescritoresRavex& d,
                                                  const net::soap::DescricaoOperacao& op);

// The two operations the trip export calls; the others of the service are
// never called and not declared.
class SiviraFullWebServiceSoap {
public:
    SiviraFullWebServiceSoap(std::unique_ptr<net::soap::ClienteContrato> proprio, net::soap::ClienteContrato* cliente,
                             const QString& ns);
    ~SiviraFullWebServiceSoap();

    const DescritoresRavex& descritores() const { return *m_d; }
    std::unique_ptr<net::soap::Objeto> ImportarViagem(const QString& Login, const QString& Senha,
                                                      std::unique_ptr<net::soap::Objeto>& Viagem);
    std::unique_ptr<net::soap::Objeto> CancelarViagem(const QString& Login, const QString& Senha, qint32 IdViagem,
                                                      const QString& Identificador, const QString& Cnpj,
                                                      const QString& Anomalia);

private:
    std::unique_ptr<net::soap::Objeto> chama(const net::soap::DescricaoOperacao& op, const std::vector<net::soap::Valor>& args,
                                             const QString& senha);

    std::unique_ptr<net::soap::ClienteContrato> m_proprio;
    net::soap::ClienteContrato* m_cliente;
    std::unique_ptr<DescritoresRavex> m_d;
};

// The interface at an address (never fetched from the description: with
// useWsdl the address is recorded as the WSDL and a call is refused). The
// namespace is the installation setting "monitoramento_rotas/namespace",
// else the address itself. Without a client one is made and owned.
// The route-monitoring service as its failure messages name it.
inline const QString kServicoRotas = QStringLiteral("Ravex (monitoramento de rotas)");

std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool useWsdl, const QString& addr,
                                                                      net::soap::ClienteContrato* cliente = nullptr);

} // namespace korva
