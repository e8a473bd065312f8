#pragma once

// The typed calls of the transport-management services that the load
// integration screen makes; every other operation stays data (the catalogue).
// Include folder: the generated wrappers' (see CMakeLists.txt).

#include "ContratosTms.h"
#include "integrations/tms/ServicosTms.h"
#include "integrations/tms/contratos/ContratoTipado.h"

#include <vector>

namespace korva::tms {

// A reply whose payload is a list of contracts: the envelope's fields and
// views of the items (nil items left out).
template <class T>
class RetornoLista {
public:
    explicit RetornoLista(std::unique_ptr<net::soap::Objeto> o)
        : m_r(std::move(o))
    {}
    qint32 CodigoMensagem() const { return m_r.CodigoMensagem(); }
    QString Mensagem() const { return m_r.Mensagem(); }
    std::vector<T> Objeto() const
    {
        std::vector<T> itens;
        if (const net::soap::Lista* l = m_r.objeto().valor(QStringLiteral("Objeto")).lista())
            for (const net::soap::Valor& v : *l)
                if (v.objeto())
                    itens.emplace_back(*v.objeto());
        return itens;
    }

private:
    contratos::Retorno<bool> m_r;
};

contratos::Retorno<contratos::Protocolos> AdicionarCarga(ICargas& i, contratos::CargaIntegracao&& cargaIntegracao);
RetornoLista<contratos::CargaSituacao> BuscarSituacaoCarga(ICargas& i, contratos::Protocolos&& protocolo);
// The payload is the enumeration's name.
contratos::Retorno<QString> SolicitarCancelamentoDaCarga(ICargas& i, qint32 protocoloIntegracaoCarga,
                                                         const QString& motivoDoCancelamento,
                                                         const QString& usuarioERPSolicitouCancelamento);
contratos::Retorno<contratos::CargaCancelamento> ConsultarDetalhesCancelamentoDaCarga(ICargas& i,
                                                                                      qint32 protocoloIntegracaoCarga);
// The uploaded file's token.
contratos::Retorno<QString> EnviarArquivoXMLNFe(INFe& i, const QByteArray& arquivo);
contratos::Retorno<bool> IntegrarNotasFiscais(INFe& i, contratos::Protocolos&& protocolo,
                                              std::vector<contratos::TokenNF>&& TokensXMLNotasFiscais);
// tipoDocumentoRetorno: a name of `TipoDocumentoRetorno`.
contratos::Retorno<contratos::Paginacao<contratos::CTe>> BuscarCTesPorCarga(ICTe& i, qint32 protocoloIntegracaoCarga,
                                                                           const QString& tipoDocumentoRetorno,
                                                                           qint32 inicio, qint32 limite);
contratos::Retorno<contratos::Paginacao<contratos::MDFe>> BuscarMDFesPorCarga(IMDFe& i, qint32 protocoloIntegracaoCarga,
                                                                             const QString& tipoDocumentoRetorno,
                                                                             qint32 inicio, qint32 limite);

} // namespace korva::tms
