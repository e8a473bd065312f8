/*
 * Calls the postal-code service over SOAP and turns its replies into CepStruct lists. GetIQVRCep
 * takes address and time limit from the configuration and returns a client behind the IQVRCep
 * interface. Each operation gives the client the access values, sends its named parameters and
 * passes the reply element to LeCepStructArray, which both operations share.
 */
#include "sales/WS_CEP.h"

#include "core/Configuracao.h"
#include "net/HttpClient.h"

#include <QUrl>

#include <stdexcept>

namespace korva {

// Used only when the configured address has no path of its own. It starts with a slash, which
// EnderecoServicoCep relies on when joining.
const char* const kCaminhoPadraoIQVRCep = "/WS/ConsultaCepWS.dll/soap/IQVRCep";

namespace {

// These field names are the ones LeCepStructArray asks for; a name changed here must change there
// too.
const net::soap::DescricaoClasse kCepStruct{
    QStringLiteral("CepStruct"),
    QStringLiteral("urn:ActionWebService"),
    {QStringLiteral("cod_munic"), QStringLiteral("cep"), QStringLiteral("endereco"), QStringLiteral("uf"),
     QStringLiteral("nome_munic"), QStringLiteral("bairro")}};

net::soap::Parametro texto(const char* nome, const QString& valor)
{
    return {QString::fromLatin1(nome), QStringLiteral("string"), valor};
}

class QVRCepSoap : public IQVRCep {
public:
    QVRCepSoap(const QString& endereco, int tempoLimiteMs)
        : m_cliente(m_http, endereco, QStringLiteral("urn:U_QVR-IQVRCep"), QStringLiteral("urn:U_QVR-IQVRCep#"))
    {
        m_cliente.tempoLimiteMs = tempoLimiteMs;
    }

    CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) override
    {
        m_cliente.segredos = {pHashAut, pInfo};
        return LeCepStructArray(
            m_cliente.chama(QStringLiteral("ConsultaCep"), {texto("pHashAut", pHashAut), texto("cep", cep), texto("pInfo", pInfo)}));
    }

    CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                    const QString& nome_munic, const QString& uf, int limit, const QString& pInfo) override
    {
        m_cliente.segredos = {pHashAut, pInfo};
        return LeCepStructArray(m_cliente.chama(
            QStringLiteral("ConsultaEndereco"),
            {texto("pHashAut", pHashAut), texto("endereco", endereco), texto("bairro", bairro),
             texto("nome_munic", nome_munic), texto("uf", uf), {QStringLiteral("limit"), QStringLiteral("int"), QString::number(limit)},
             texto("pInfo", pInfo)}));
    }

private:
    // Declared before m_cliente, which is constructed from it. Members are built in this order and
    // destroyed in reverse, so the HTTP client outlives its user.
    net::HttpClient m_http;
    net::soap::Cliente m_cliente;
};

} // namespace

CepStructArray LeCepStructArray(const net::soap::Elemento& retorno)
{
    CepStructArray r;
    // The values fill CepStruct by position, so their order must follow its members; two swapped
    // strings would still compile and end up in each other's field.
    for (const net::soap::Registro& reg : net::soap::leArray(retorno, kCepStruct))
        r.append({reg.value(QStringLiteral("cod_munic")), reg.value(QStringLiteral("cep")),
                  reg.value(QStringLiteral("endereco")), reg.value(QStringLiteral("uf")),
                  reg.value(QStringLiteral("nome_munic")), reg.value(QStringLiteral("bairro"))});
    return r;
}

QString EnderecoServicoCep()
{
    QString endereco = LeConfiguracao(QStringLiteral("cep/endereco")).toString().trimmed();
    // The message is the name of the missing setting. Consulta turns the exception into its result
    // 9, while an address search lets it through.
    if (endereco.isEmpty())
        throw std::runtime_error("cep/endereco");
    // A bare host is reached over TLS, never in the clear.
    if (!endereco.contains(QLatin1String("://")))
        endereco.prepend(QStringLiteral("https://"));
    const QUrl url(endereco);
    // A host alone, with or without a trailing slash, gets the default path. Trailing slashes go
    // first, since the path brings its own and the join would otherwise double it. An address that
    // already has a path is returned unchanged.
    if (url.path().isEmpty() || url.path() == QLatin1String("/")) {
        while (endereco.endsWith(u'/'))
            endereco.chop(1);
        endereco += QString::fromLatin1(kCaminhoPadraoIQVRCep);
    }
    return endereco;
}

std::unique_ptr<IQVRCep> GetIQVRCep()
{
    // Each call builds a new client from the settings, with 30000 ms given as the default time
    // limit.
    return std::make_unique<QVRCepSoap>(EnderecoServicoCep(),
                                        TempoConfiguracao(QStringLiteral("cep/tempo_limite_ms"), 30000));
}

} // namespace korva
