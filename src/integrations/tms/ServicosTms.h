#pragma once

// The transport-management system's services: the access routines that hand
// a caller a service interface bound to a shared client object.

#include "net/soap/ClienteContrato.h"

#include <memory>

namespace korva::tms {

// A row per service: interface, file of its default path, service name and
// port of its description.
struct ServicoTms {
    QString interface;
    QString arquivo;
    QString nome;
    QString porta;
};

const ServicoTms& ServicoCargas();
const ServicoTms& ServicoNFe();
const ServicoTms& ServicoCTe();
const ServicoTms& ServicoMDFe();

// A service interface: its operations go through the shared client object.
class InterfaceTms {
public:
    InterfaceTms(std::shared_ptr<net::soap::ClienteContrato> cliente, net::soap::DescricaoInterface interface)
        : m_cliente(std::move(cliente))
        , m_interface(std::move(interface))
    {}
    std::unique_ptr<net::soap::Objeto> chama(const net::soap::DescricaoOperacao& op, const std::vector<net::soap::Valor>& args)
    {
        return m_cliente->chama(m_interface, op, args);
    }
    const std::shared_ptr<net::soap::ClienteContrato>& cliente() const { return m_cliente; }
    const net::soap::DescricaoInterface& interface() const { return m_interface; }

private:
    std::shared_ptr<net::soap::ClienteContrato> m_cliente;
    net::soap::DescricaoInterface m_interface;
};

using ICargas = InterfaceTms;
using INFe = InterfaceTms;
using ICTe = InterfaceTms;
using IMDFe = InterfaceTms;

// A client object with the installation's settings: "tms/versao_soap" ("1.2",
// the default, or "1.1"), "tms/tempo_conexao_ms" (10 s), "tms/tempo_limite_ms"
// (120 s); anything else raises an error naming the setting.
std::shared_ptr<net::soap::ClienteContrato> NovoClienteTms();

// The access routine: an empty address is the default endpoint on the host
// "tms/host" (no built-in host: refused naming the setting), "?wsdl" added
// in description mode; any other address is used unchanged. The client
// given (else a new one) is shared by the interface, never released here.
InterfaceTms ObtemInterfaceTms(const ServicoTms& servico, bool usaWsdl, const QString& endereco,
                               std::shared_ptr<net::soap::ClienteContrato> cliente = nullptr);

ICargas GetICargas(bool usaWsdl, const QString& endereco, std::shared_ptr<net::soap::ClienteContrato> cliente = nullptr);
INFe GetINFe(bool usaWsdl, const QString& endereco, std::shared_ptr<net::soap::ClienteContrato> cliente = nullptr);
ICTe GetICTe(bool usaWsdl, const QString& endereco, std::shared_ptr<net::soap::ClienteContrato> cliente = nullptr);
IMDFe GetIMDFe(bool usaWsdl, const QString& endereco, std::shared_ptr<net::soap::ClienteContrato> cliente = nullptr);

} // namespace korva::tms
