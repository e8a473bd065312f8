/*
 * Binds a service interface to a SOAP client: a fixed row per service gives the names, the
 * configuration gives host, SOAP version and timeouts. ObtemInterfaceTms writes the endpoint into
 * the client and wraps it. The endpoint lives in the shared client, not in the interface, so when
 * one client is passed to several access routines the last binding decides the address.
 */
#include "integrations/tms/ServicosTms.h"

#include "core/Configuracao.h"

#include <stdexcept>

namespace korva::tms {

namespace {

// Derives the whole row from the short name, in the field order of ServicoTms: "Cargas" gives
// "ICargas", "Cargas.svc", "Cargas" and "BasicHttpBinding_ICargas".
ServicoTms linha(const QString& nome)
{
    return {QLatin1Char('I') + nome, nome + QStringLiteral(".svc"), nome, QStringLiteral("BasicHttpBinding_I") + nome};
}

QString enderecoPadrao(const ServicoTms& s)
{
    const QString chave = QStringLiteral("tms/host");
    // Trimmed before the check, so blanks around the host are tolerated and only inner ones are
    // refused.
    const QString host = LeConfiguracaoObrigatoria(chave).trimmed();
    // A host (and port), nothing that would change the path or the scheme.
    if (host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('@')) || host.contains(QLatin1Char(' ')))
        throw std::runtime_error(QStringLiteral("Configuração da instalação inválida: %1 (%2)")
                                     .arg(chave, ArquivoConfiguracao())
                                     .toStdString());
    return QStringLiteral("https://") + host + QStringLiteral("/RUD.WebService/") + s.arquivo;
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const ServicoTms& ServicoCargas()
{
    static const ServicoTms s = linha(QStringLiteral("Cargas"));
    return s;
}
const ServicoTms& ServicoNFe()
{
    static const ServicoTms s = linha(QStringLiteral("NFe"));
    return s;
}
const ServicoTms& ServicoCTe()
{
    static const ServicoTms s = linha(QStringLiteral("CTe"));
    return s;
}
const ServicoTms& ServicoMDFe()
{
    static const ServicoTms s = linha(QStringLiteral("MDFe"));
    return s;
}

std::shared_ptr<net::soap::ClienteContrato> NovoClienteTms()
{
    auto c = std::make_shared<net::soap::ClienteContrato>();
    const QString chave = QStringLiteral("tms/versao_soap");
    // A missing or blank setting ends up empty here and selects 1.2; an unknown version is refused
    // rather than replaced by the default.
    const QString versao = LeConfiguracao(chave).toString().trimmed();
    if (versao == QLatin1String("1.1"))
        c->versao = net::soap::VersaoSoap::Soap11;
    else if (versao.isEmpty() || versao == QLatin1String("1.2"))
        c->versao = net::soap::VersaoSoap::Soap12;
    else
        throw std::runtime_error(QStringLiteral("Configuração da instalação inválida: %1 (%2)")
                                     .arg(chave, ArquivoConfiguracao())
                                     .toStdString());
    c->tempoConexaoMs = TempoConfiguracao(QStringLiteral("tms/tempo_conexao_ms"), 10000);
    c->tempoLimiteMs = TempoConfiguracao(QStringLiteral("tms/tempo_limite_ms"), 120000);
    c->nome = QStringLiteral("Multi CT-e");
    return c;
}

InterfaceTms ObtemInterfaceTms(const ServicoTms& servico, bool usaWsdl, const QString& endereco,
                               std::shared_ptr<net::soap::ClienteContrato> cliente)
{
    // Everything that can fail comes before the client is touched.
    QString local = endereco;
    // With the Cargas row in description mode the default ends in "Cargas.svc?wsdl".
    if (local.isEmpty())
        local = enderecoPadrao(servico) + (usaWsdl ? QStringLiteral("?wsdl") : QString());
    if (!cliente)
        cliente = NovoClienteTms();
    // Each mode clears the other's address, so a client that is used again does not keep the
    // endpoint of its earlier mode.
    if (usaWsdl) {
        cliente->wsdl = local;
        cliente->servico = servico.nome;
        cliente->porta = servico.porta;
        cliente->endereco.clear();
    } else {
        cliente->endereco = local;
        cliente->wsdl.clear();
    }
    return InterfaceTms(std::move(cliente), net::soap::DescricaoInterface{servico.interface});
}

// The four interface types are aliases of one class: the compiler does not notice a wrong row
// here, only the row ties the routine to its service.
ICargas GetICargas(bool usaWsdl, const QString& endereco, std::shared_ptr<net::soap::ClienteContrato> cliente)
{
    return ObtemInterfaceTms(ServicoCargas(), usaWsdl, endereco, std::move(cliente));
}
INFe GetINFe(bool usaWsdl, const QString& endereco, std::shared_ptr<net::soap::ClienteContrato> cliente)
{
    return ObtemInterfaceTms(ServicoNFe(), usaWsdl, endereco, std::move(cliente));
}
ICTe GetICTe(bool usaWsdl, const QString& endereco, std::shared_ptr<net::soap::ClienteContrato> cliente)
{
    return ObtemInterfaceTms(ServicoCTe(), usaWsdl, endereco, std::move(cliente));
}
IMDFe GetIMDFe(bool usaWsdl, const QString& endereco, std::shared_ptr<net::soap::ClienteContrato> cliente)
{
    return ObtemInterfaceTms(ServicoMDFe(), usaWsdl, endereco, std::move(cliente));
}

} // namespace korva::tms
