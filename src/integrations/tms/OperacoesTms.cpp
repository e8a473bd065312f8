/*
 * Gives each service operation a typed function. Each one packs its parameters into Valor objects
 * with argumentos, hands them to chama under the operation's name, and wraps the object that comes
 * back in the typed reply. chama finds the operation's description in the catalogue and invokes it
 * on the interface passed in. Nothing is kept here between calls.
 */
#include "integrations/tms/OperacoesTms.h"

#include "integrations/tms/contratos/CatalogoTms.h"

#include <stdexcept>

namespace korva::tms {

namespace {

using net::soap::Valor;

std::unique_ptr<net::soap::Objeto> chama(InterfaceTms& i, const char* operacao, std::vector<Valor>&& args)
{
    // The lookup uses the interface's own name together with the operation's, so the names written
    // as literals below must match the catalogue exactly.
    const net::soap::DescricaoOperacao* op =
        CatalogoTms::instancia().operacao(i.interface().nome, QString::fromLatin1(operacao));
    // A miss is a mismatch between this code and the catalogue, not a service failure, so it is
    // raised as a logic_error before the interface is called.
    if (!op)
        throw std::logic_error(std::string("operação fora do catálogo: ") + operacao);
    return i.chama(*op, args);
}

// The comma fold pushes from left to right, so the values stand in the order written at the call.
// Forwarding lets temporaries be moved in, where a braced list would have to copy them.
template <class... V>
std::vector<Valor> argumentos(V&&... v)
{
    std::vector<Valor> a;
    (a.push_back(std::forward<V>(v)), ...);
    return a;
}

} // namespace

// The load is taken by rvalue reference: a caller passes a temporary or gives its object up with
// std::move, and should not count on its content afterwards.
contratos::Retorno<contratos::Protocolos> AdicionarCarga(ICargas& i, contratos::CargaIntegracao&& cargaIntegracao)
{
    return contratos::Retorno<contratos::Protocolos>(
        chama(i, "AdicionarCarga", argumentos(Valor::objeto(cargaIntegracao.solta()))));
}

RetornoLista<contratos::CargaSituacao> BuscarSituacaoCarga(ICargas& i, contratos::Protocolos&& protocolo)
{
    return RetornoLista<contratos::CargaSituacao>(
        chama(i, "BuscarSituacaoCarga", argumentos(Valor::objeto(protocolo.solta()))));
}

// The reason and the user are both QString, so swapping them still compiles; keep the order
// reason, then user, here and at the callers.
contratos::Retorno<QString> SolicitarCancelamentoDaCarga(ICargas& i, qint32 protocoloIntegracaoCarga,
                                                         const QString& motivoDoCancelamento,
                                                         const QString& usuarioERPSolicitouCancelamento)
{
    return contratos::Retorno<QString>(chama(i, "SolicitarCancelamentoDaCarga",
                                             argumentos(Valor::inteiro(protocoloIntegracaoCarga),
                                                        Valor::texto(motivoDoCancelamento),
                                                        Valor::texto(usuarioERPSolicitouCancelamento))));
}

contratos::Retorno<contratos::CargaCancelamento> ConsultarDetalhesCancelamentoDaCarga(ICargas& i,
                                                                                      qint32 protocoloIntegracaoCarga)
{
    return contratos::Retorno<contratos::CargaCancelamento>(
        chama(i, "ConsultarDetalhesCancelamentoDaCarga", argumentos(Valor::inteiro(protocoloIntegracaoCarga))));
}

contratos::Retorno<QString> EnviarArquivoXMLNFe(INFe& i, const QByteArray& arquivo)
{
    // The file goes as raw bytes through Valor::fluxo, without a conversion to QString.
    return contratos::Retorno<QString>(chama(i, "EnviarArquivoXMLNFe", argumentos(Valor::fluxo(arquivo))));
}

contratos::Retorno<bool> IntegrarNotasFiscais(INFe& i, contratos::Protocolos&& protocolo,
                                              std::vector<contratos::TokenNF>&& TokensXMLNotasFiscais)
{
    // Tokens keep the vector's order. An empty vector still sends an empty list as the second
    // argument, so the argument count stays at two.
    net::soap::Lista tokens;
    for (contratos::TokenNF& t : TokensXMLNotasFiscais)
        tokens.push_back(Valor::objeto(t.solta()));
    return contratos::Retorno<bool>(chama(
        i, "IntegrarNotasFiscais", argumentos(Valor::objeto(protocolo.solta()), Valor::lista(std::move(tokens)))));
}

contratos::Retorno<contratos::Paginacao<contratos::CTe>> BuscarCTesPorCarga(ICTe& i, qint32 protocoloIntegracaoCarga,
                                                                           const QString& tipoDocumentoRetorno,
                                                                           qint32 inicio, qint32 limite)
{
    // The document type arrives as a QString but is sent as an enumeration value, not as text. One
    // call fetches one page, described by inicio and limite; there is no loop here, so further
    // pages are up to the caller.
    return contratos::Retorno<contratos::Paginacao<contratos::CTe>>(
        chama(i, "BuscarCTesPorCarga",
              argumentos(Valor::inteiro(protocoloIntegracaoCarga), Valor::enumerado(tipoDocumentoRetorno),
                         Valor::inteiro(inicio), Valor::inteiro(limite))));
}

contratos::Retorno<contratos::Paginacao<contratos::MDFe>> BuscarMDFesPorCarga(IMDFe& i, qint32 protocoloIntegracaoCarga,
                                                                             const QString& tipoDocumentoRetorno,
                                                                             qint32 inicio, qint32 limite)
{
    // Same four arguments in the same order as BuscarCTesPorCarga; inicio and limite share a type,
    // so a swap would go unnoticed by the compiler.
    return contratos::Retorno<contratos::Paginacao<contratos::MDFe>>(
        chama(i, "BuscarMDFesPorCarga",
              argumentos(Valor::inteiro(protocoloIntegracaoCarga), Valor::enumerado(tipoDocumentoRetorno),
                         Valor::inteiro(inicio), Valor::inteiro(limite))));
}

} // namespace korva::tms
