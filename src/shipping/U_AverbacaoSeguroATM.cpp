/*
 * Works out where the insurer's SOAP service is and calls it. ObtemServicoATM resolves the
 * endpoint through EnderecoServicoATM, replaces it on request with the address found in the WSDL,
 * and returns an ATMWebSvrSoap bound to the result. A call on that object pairs its values with
 * the parameter names of the operations table and goes out through the SOAP client, which is built
 * with the same interface description that is registered in the catalogue.
 */
#include "shipping/U_AverbacaoSeguroATM.h"

#include "core/Configuracao.h"
#include "net/HttpClient.h"
#include "net/Soap.h"

#include <QUrl>

#include <pugixml.hpp>

#include <cstring>
#include <stdexcept>

namespace korva {

const char* const kNamespaceATM = "urn:ATMWebSvr";
const char* const kCaminhoPadraoATM = "/index.soap";
const char* const kConsultaWsdlATM = "wsdl/averbaCTeRequest";

namespace {

// Skipping empty parts keeps a doubled blank in a list from adding a nameless parameter, which
// would shift the names after it against their values.
QStringList nomes(const char* lista)
{
    return QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts);
}

const char kChaveEndereco[] = "averbacao/endereco";

net::soap::Interface interfaceATM()
{
    return {QStringLiteral("ATMWebSvrPortType"), QString::fromLatin1(kNamespaceATM),
            QStringLiteral("urn:ATMWebSvr#%operationName%"), net::soap::Estilo::Rpc, QStringLiteral("ISO-8859-1")};
}

class ATMWebSvrSoap : public ATMWebSvrPortType {
public:
    // Either http or proprio must be non-null, since one of them is dereferenced here; http wins
    // when both are given.
    ATMWebSvrSoap(const QString& endereco, net::HttpClient* http, std::unique_ptr<net::HttpClient> proprio, int tempoLimiteMs)
        : m_proprio(std::move(proprio)), m_cliente(http ? *http : *m_proprio, endereco, interfaceATM())
    {
        m_cliente.tempoLimiteMs = tempoLimiteMs;
    }

    QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm,
                        const QString& xmlCTe) override
    {
        return chama(QStringLiteral("averbaCTe20"), {usuario, senha, codatm, xmlCTe}, {senha});
    }

private:
    // Values meet their names by position, so valores must follow the table's order: for
    // averbaCTe20, senha is second in both. The shorter list ends the pairing, and an operation
    // absent from the table would be called with no parameters.
    QString chama(const QString& operacao, const QStringList& valores, const QStringList& segredos)
    {
        QList<net::soap::Parametro> parametros;
        for (const OperacaoATM& op : OperacoesATMWebSvrPortType())
            if (op.nome == operacao)
                for (int i = 0; i < op.parametros.size() && i < valores.size(); ++i)
                    parametros.append({op.parametros[i], QStringLiteral("string"), valores[i]});
        // Replaced on each call, before sending, so the list holds this call's password and not an
        // earlier one.
        m_cliente.segredos = segredos;
        return m_cliente.chama(operacao, parametros).texto;
    }

    // Must stay declared before m_cliente: members are initialised in declaration order, and the
    // initialiser of m_cliente may dereference this one. Null when the caller lent its own client.
    std::unique_ptr<net::HttpClient> m_proprio;
    net::soap::Cliente m_cliente;
};

// Drops the namespace prefix, which each XML document chooses for itself: "wsdl:port" and "port"
// both give "port".
QString local(const char* nome)
{
    const char* p = std::strrchr(nome, ':');
    return QString::fromUtf8(p ? p + 1 : nome);
}

// First child element with this local name and, when atributo is given, that value in its "name"
// attribute. No match gives a null node, which pugixml lets callers search further, so lookups can
// be nested without a check at each level.
pugi::xml_node filho(pugi::xml_node pai, const char* nome, const char* atributo = nullptr)
{
    for (pugi::xml_node n : pai.children())
        if (n.type() == pugi::node_element && local(n.name()) == QLatin1String(nome)
            && (!atributo || QLatin1String(n.attribute("name").value()) == QLatin1String(atributo)))
            return n;
    return {};
}

// An absent port counts as the scheme's default, so an https address without a port matches the
// same host with 443 written out, while http and https on one host differ.
bool mesmaOrigem(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == QLatin1String("https") ? 443 : 80) == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

// Built once, on the first call. The order of names within an operation matters, because
// ATMWebSvrSoap::chama assigns values by position.
const QList<OperacaoATM>& OperacoesATMWebSvrPortType()
{
    static const QList<OperacaoATM> ops = {
        {QStringLiteral("averbaCTe"), nomes("usuario senha codatm xmlCTe")},
        {QStringLiteral("averbaCTe20"), nomes("usuario senha codatm xmlCTe")},
        {QStringLiteral("averbaNFe"), nomes("usuario senha codatm xmlNFe")},
        {QStringLiteral("averbaNFe20"), nomes("usuario senha codatm xmlNFe")},
        {QStringLiteral("averbaATM"),
         nomes("usuario senha codatm Serie Numero UFOrigem UFDestino Urbano TipoMercadoria ValorMercadoria Placa "
               "CodigoLiberacao CPFMotorista CNPJEmissor OCD IC RI TranspProprio DataEmissao TipoDocto TipoTransporte "
               "TipoMovimento TaxaRCFDC PercursoComplementar PercursoComplementarTransporte "
               "PercursoComplementarUFOrigem PercursoComplementarUFDestino RGMotorista Ramo Filial Rastreado Escolta "
               "Observacoes ValorContainner ValorAcessorios MeiosProprios DataEmbarque ValorFrete ValorDespesas "
               "ValorImpostos ValorLucrosEsperados ValorAvarias CodigoDaMercadoria HoraEmbarque CEPOrigem CEPDestino "
               "CNPJDDR MercadoriaNova TipoDeViagem")},
        {QStringLiteral("listaErros"), nomes("usuario senha codatm")},
        {QStringLiteral("AddBackMail"),
         nomes("usuario senha codatm aplicacao assunto remetentes destinatarios corpo chave chaveresp")},
    };
    return ops;
}

void RegistraATMWebSvrPortType() { net::soap::Catalogo::instancia().registraInterface(interfaceATM()); }

// A non-blank addr wins over the setting. For example "srv/" gains the https scheme, loses its
// slash and ends as "srv/index.soap", while an address that already names a path keeps it.
QString EnderecoServicoATM(const QString& addr)
{
    QString endereco = addr.trimmed();
    if (endereco.isEmpty())
        endereco = LeConfiguracao(QString::fromLatin1(kChaveEndereco)).toString().trimmed();
    if (endereco.isEmpty())
        throw std::runtime_error(QStringLiteral("Configuração da instalação ausente: %1 (%2): o serviço de averbação "
                                                "do seguro não tem endereço.")
                                     .arg(QString::fromLatin1(kChaveEndereco), ArquivoConfiguracao())
                                     .toStdString());
    // The scheme must be there before QUrl parses the text: a bare "srv" would be read as a path,
    // and the default path would then not be added.
    if (!endereco.contains(QLatin1String("://")))
        endereco.prepend(QStringLiteral("https://"));
    const QUrl url(endereco);
    if (url.path().isEmpty() || url.path() == QLatin1String("/")) {
        // Without this, "srv/" would become "srv//index.soap", as the default path brings its own
        // slash.
        while (endereco.endsWith(u'/'))
            endereco.chop(1);
        endereco += QString::fromLatin1(kCaminhoPadraoATM);
    }
    return endereco;
}

// Descends from definitions through service and port to the address element. A missing step yields
// a null node and in the end an empty string, which ObtemServicoATM turns into an exception.
QString LeEnderecoWsdlATM(const QByteArray& wsdl)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(wsdl.constData(), size_t(wsdl.size())))
        return {};
    pugi::xml_node definicoes = doc.document_element();
    if (local(definicoes.name()) != QLatin1String("definitions"))
        return {};
    pugi::xml_node porta = filho(filho(definicoes, "service", "ATMWebSvr"), "port", "ATMWebSvrPort");
    return QString::fromUtf8(filho(porta, "address").attribute("location").value()).trimmed();
}

std::unique_ptr<ATMWebSvrPortType> ObtemServicoATM(bool useWSDL, const QString& addr, net::HttpClient* http)
{
    QString endereco = EnderecoServicoATM(addr);
    const int tempo = TempoConfiguracao(QStringLiteral("averbacao/tempo_limite_ms"), 30000);
    std::unique_ptr<net::HttpClient> proprio;
    // Created only when the caller lends no client. It fetches the WSDL here, if asked for, and is
    // then moved into the service, which keeps it alive for the later calls.
    if (!http)
        proprio = std::make_unique<net::HttpClient>();
    net::HttpClient& cliente = http ? *http : *proprio;
    if (useWSDL) {
        net::HttpRequest req;
        req.url = endereco + u'?' + QString::fromLatin1(kConsultaWsdlATM);
        req.timeoutMs = tempo;
        // Connecting may not take longer than the whole request: with a limit of 5000 ms a longer
        // connect time-out is cut to 5000, and a shorter one is kept.
        req.connectTimeoutMs = std::min(tempo, req.connectTimeoutMs);
        const QString porta = LeEnderecoWsdlATM(cliente.get(req).body);
        if (porta.isEmpty())
            throw std::runtime_error("O WSDL do serviço de averbação não traz o endereço do serviço ATMWebSvr "
                                     "(porta ATMWebSvrPort).");
        // The insurer's password goes only where the installation points.
        if (!mesmaOrigem(QUrl(porta), QUrl(endereco)))
            throw std::runtime_error(QStringLiteral("O WSDL do serviço de averbação aponta para outro servidor (%1): "
                                                    "a averbação não é enviada.")
                                         .arg(QUrl(porta).host())
                                         .toStdString());
        // The path may differ from the configured one, since mesmaOrigem compares only scheme,
        // host and port.
        endereco = porta;
    }
    return std::make_unique<ATMWebSvrSoap>(endereco, http, std::move(proprio), tempo);
}

} // namespace korva
