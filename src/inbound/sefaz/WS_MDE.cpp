/*
 * Asks the XML-storage service over SOAP which documents addressed to a company match an NF-e key,
 * and turns the answer into a verdict. GetIQVR resolves the endpoint and hands out a QVRSoap,
 * which registers the service in the shared Catalogo if needed, sends the call and parses the
 * reply strictly. ConsultaChaveDestinada builds the filter and date window on top of that
 * interface. AvaliaChaveSefaz then judges the list without touching network or screen, so acting
 * on the result is left to the caller.
 */
#include "inbound/sefaz/WS_MDE.h"

#include "core/Configuracao.h"
#include "net/HttpClient.h"

#include <QUrl>

#include <stdexcept>

namespace korva {

const char* const kCaminhoWsdlIQVR = "/XmlDbWS.dll/wsdl/IQVR";
const char* const kCaminhoSoapIQVR = "/XmlDbWS.dll/soap/IQVR";
const char* const kServicoIQVR = "IQVRservice";
const char* const kPortaIQVR = "IQVRPort";

namespace {

using net::soap::Catalogo;
using net::soap::Elemento;
using net::soap::FormatError;

const QString kInterface = QStringLiteral("IQVR");
const QString kNsInterface = QStringLiteral("urn:U_QVR-IQVR");
const QString kNsTipos = QStringLiteral("urn:U_QVR");
const char kSetting[] = "armazenamento_xml/endereco";

// LeNFeStructArray looks the members up by these names, so a name must be changed in both places.
const net::soap::DescricaoClasse kNFeStruct{
    QStringLiteral("NFeStruct"),
    kNsTipos,
    {QStringLiteral("chave"), QStringLiteral("situacao"), QStringLiteral("serie"), QStringLiteral("dtautorizacao"),
     QStringLiteral("dtemissao"), QStringLiteral("dtcancelamento"), QStringLiteral("docdestinatario"),
     QStringLiteral("nomedestinatario"), QStringLiteral("cnpj"), QStringLiteral("nnf"), QStringLiteral("codnf"),
     QStringLiteral("xmldestinatario"), QStringLiteral("eventos"), QStringLiteral("email")}};

net::soap::Parametro texto(const char* nome, const QString& valor)
{
    return {QString::fromLatin1(nome), QStringLiteral("string"), valor};
}

// An Integer member: empty (not sent) is 0, anything but a whole number is
// not the service's.
int inteiro(const QString& valor)
{
    if (valor.trimmed().isEmpty())
        return 0;
    bool ok = false;
    // toInt also fails outside the int range, so 3000000000 is refused rather than cut down.
    const int n = valor.trimmed().toInt(&ok);
    if (!ok)
        throw FormatError(QStringLiteral("Número inválido na resposta do serviço de armazenamento de XML."));
    return n;
}

// Registers on first use, so a client can be built whether or not RegistraWS_MDE was called
// earlier.
const net::soap::Interface& interfaceRegistrada()
{
    if (!Catalogo::instancia().metodo(kInterface, QStringLiteral("ConsultaNotasDestinadas")))
        RegistraWS_MDE();
    return *Catalogo::instancia().interface(kInterface);
}

// Each operation names its parameters, sends them through chama and gives the returned element to
// the matching reader. An HTTP client passed in stays the caller's and must live as long as this
// object; with null, the object creates and owns one.
class QVRSoap : public IQVR {
public:
    QVRSoap(const QString& endereco, int tempoLimiteMs, net::HttpClient* http)
        : m_endereco(endereco), m_proprio(http ? nullptr : std::make_unique<net::HttpClient>()),
          m_cliente(http ? *http : *m_proprio, endereco, interfaceRegistrada())
    {
        m_cliente.tempoLimiteMs = tempoLimiteMs;
    }

    quint8 XmlArmazenado(const QString& grupo, const QString& chave) override
    {
        return LeByte(chama(QStringLiteral("XmlArmazenado"), {texto("grupo", grupo), texto("chave", chave)}));
    }

    NFeStructArray ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                           const QString& datafinal, int limit, const QString& customwhere) override
    {
        return LeNFeStructArray(chama(
            QStringLiteral("ConsultaNotasDestinadas"),
            {texto("grupo", grupo), texto("cnpj", cnpj), texto("datainicial", datainicial), texto("datafinal", datafinal),
             {QStringLiteral("limit"), QStringLiteral("int"), QString::number(limit)}, texto("customwhere", customwhere)}));
    }

private:
    // The user is told which service failed, not the transport's own words.
    Elemento chama(const QString& operacao, const QList<net::soap::Parametro>& parametros)
    {
        try {
            return m_cliente.chama(operacao, parametros);
        } catch (const net::HttpError& e) {
            // Status 0 stands for a request that got no HTTP answer, hence the second message
            // without a code; another status is passed on for the caller to read.
            if (e.status() != 0)
                throw net::HttpError(QStringLiteral("O serviço de armazenamento de XML em %1 respondeu com o erro HTTP %2.")
                                         .arg(m_endereco)
                                         .arg(e.status()),
                                     e.status());
            throw net::HttpError(QStringLiteral("O serviço de armazenamento de XML em %1 não responde.").arg(m_endereco),
                                 0, true);
        }
    }

    QString m_endereco;
    // Must stay declared before m_cliente: members are built in this order and destroyed in
    // reverse, and m_cliente may be constructed on *m_proprio.
    std::unique_ptr<net::HttpClient> m_proprio;
    net::soap::Cliente m_cliente;
};

} // namespace

void RegistraWS_MDE()
{
    Catalogo& c = Catalogo::instancia();
    c.registraInterface({kInterface, kNsInterface, QStringLiteral("urn:U_QVR-IQVR#%operationName%"),
                         net::soap::Estilo::Rpc, QStringLiteral("utf-8")});
    c.registraMetodo({kInterface, QStringLiteral("XmlArmazenado"), QString(), {QStringLiteral("grupo"), QStringLiteral("chave")}, {}});
    c.registraMetodo({kInterface, QStringLiteral("ConsultaNotasDestinadas"), QString(),
                      {QStringLiteral("grupo"), QStringLiteral("cnpj"), QStringLiteral("datainicial"),
                       QStringLiteral("datafinal"), QStringLiteral("limit"), QStringLiteral("customwhere")},
                      {}});
    c.registraTipo({QStringLiteral("NFeStruct"), QStringLiteral("NFeStruct"), kNsTipos, false, {}});
    c.registraTipo({QStringLiteral("NFeStructArray"), QStringLiteral("NFeStructArray"), kNsTipos, true, {}});
}

// Completes the configured address: a bare host gets a scheme and then the SOAP or WSDL path,
// while an address that already has a path keeps it. A blank setting throws, naming the key and
// the configuration file.
QString EnderecoArmazenamentoXml(bool wsdl)
{
    QString endereco = LeConfiguracao(QString::fromLatin1(kSetting)).toString().trimmed();
    if (endereco.isEmpty())
        throw std::runtime_error(QStringLiteral("Configuração da instalação ausente: %1 (%2)")
                                     .arg(QString::fromLatin1(kSetting), ArquivoConfiguracao())
                                     .toStdString());
    // A bare host is reached over TLS, never in the clear.
    if (!endereco.contains(QLatin1String("://")))
        endereco.prepend(QStringLiteral("https://"));
    // The scheme has to be in place by now: without it QUrl would read a bare host name as the
    // path, and the service path would not be added.
    const QUrl url(endereco);
    if (url.path().isEmpty() || url.path() == QLatin1String("/")) {
        while (endereco.endsWith(u'/'))
            endereco.chop(1);
        endereco += QString::fromLatin1(wsdl ? kCaminhoWsdlIQVR : kCaminhoSoapIQVR);
    }
    return endereco;
}

std::unique_ptr<IQVR> GetIQVR(bool UseWSDL, const QString& Addr, net::HttpClient* HTTPRIO)
{
    // The client binds endpoints only; no caller asks for the WSDL.
    if (UseWSDL)
        throw std::runtime_error("Consulta ao serviço de armazenamento de XML pelo WSDL não suportada.");
    // A given Addr is used exactly as passed, without the scheme or path that
    // EnderecoArmazenamentoXml adds.
    const QString endereco = Addr.isEmpty() ? EnderecoArmazenamentoXml() : Addr;
    return std::make_unique<QVRSoap>(endereco, TempoConfiguracao(QStringLiteral("armazenamento_xml/tempo_limite_ms"), 30000),
                                     HTTPRIO);
}

NFeStructArray LeNFeStructArray(const Elemento& retorno)
{
    NFeStructArray r;
    for (const net::soap::Registro& reg : net::soap::leArray(retorno, kNFeStruct)) {
        auto v = [&](const char* n) { return reg.value(QString::fromLatin1(n)); };
        // Values go in by position, so they must follow the order of NFeStruct's members. nnf,
        // codnf and eventos pass through inteiro, so one malformed number rejects the whole list.
        r.append({v("chave"), v("situacao"), v("serie"), v("dtautorizacao"), v("dtemissao"), v("dtcancelamento"),
                  v("docdestinatario"), v("nomedestinatario"), v("cnpj"), inteiro(v("nnf")), inteiro(v("codnf")),
                  v("xmldestinatario"), inteiro(v("eventos")), v("email")});
    }
    return r;
}

quint8 LeByte(const Elemento& retorno)
{
    if (!retorno.filhos.isEmpty())
        throw FormatError(QStringLiteral("Resposta inválida do serviço de armazenamento de XML."));
    const int n = inteiro(retorno.texto);
    // Checked before the cast, which would wrap 256 to 0. An empty element has already become 0 in
    // inteiro.
    if (n < 0 || n > 255)
        throw FormatError(QStringLiteral("Número inválido na resposta do serviço de armazenamento de XML."));
    return quint8(n);
}

// Gives the service's customwhere condition, or an empty text when the key is empty or holds
// anything but 0 to 9; callers take that emptiness as nothing to ask. Digits alone leave no quote
// or % in the literal, so like acts as an equality.
QString FiltroChave(const QString& chave)
{
    if (chave.isEmpty())
        return {};
    for (QChar c : chave)
        if (c < u'0' || c > u'9')
            return {};
    return QStringLiteral(" chave like '") + chave + u'\'';
}

NFeStructArray ConsultaChaveDestinada(IQVR& servico, const QString& grupo, const QString& cnpj, const QString& chave,
                                      const QDate& emissao, const QDate& entrada)
{
    const QString filtro = FiltroChave(chave);
    // The empty list returned here looks the same as a key not found, so VerificaChaveSefaz tests
    // FiltroChave itself first.
    if (filtro.isEmpty())
        return {};
    QDate inicio = emissao;
    QDate fim = entrada;
    // With the issue date missing, an entry on the 20th is searched from the 5th to the 20th; with
    // both dates present the window runs from issue to entry.
    if (!inicio.isValid() || !fim.isValid()) {
        inicio = entrada.addDays(-15);
        fim = entrada;
    }
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return servico.ConsultaNotasDestinadas(grupo, cnpj, inicio.toString(formato), fim.toString(formato), 50, filtro);
}

ResultadoChaveSefaz AvaliaChaveSefaz(const NFeStructArray& resposta, const QString& chave, bool sincronizado)
{
    using Acao = ResultadoChaveSefaz::Acao;
    if (resposta.isEmpty()) {
        // An empty list is a reason to synchronise only the first time; once sincronizado is true
        // it means the key was not found.
        if (!sincronizado)
            return {Acao::Sincroniza, {}, {}, {}};
        return {Acao::NaoLocalizada, QStringLiteral("NÃO LOCALIZADA"),
                QStringLiteral("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"),
                QStringLiteral("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram "
                               "sincronizados!\rPor favor, informe a Data de Entrada e Emissão da nota, verifique "
                               "clicando no botão\r\"Sincronizar com SEFAZ\" e repita a operação! ")};
    }
    // Entries with another key are skipped, and if the same key comes twice the last one decides.
    // A situacao of CANCELADA gives Recusada with CANCELADA as erroChave; the match with
    // AUTORIZADA is exact, so case matters.
    ResultadoChaveSefaz r;
    for (const NFeStruct& n : resposta) {
        if (n.chave.trimmed() != chave)
            continue;
        if (n.situacao == QLatin1String("AUTORIZADA"))
            r = {Acao::Autorizada, QStringLiteral("N"), {}, {}};
        else
            r = {Acao::Recusada, n.situacao, QStringLiteral("Nota Cancelada na SEFAZ!"),
                 QStringLiteral("Não é permitido gravar essa Nota pois ela se encontra ") + n.situacao
                     + QStringLiteral(" na SEFAZ! Por favor, verifique!")};
    }
    return r;
}

} // namespace korva
