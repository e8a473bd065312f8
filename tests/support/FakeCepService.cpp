/*
 * Answers postal-code lookups over SOAP from a list of addresses held in memory. The POST handler
 * copies the scripted mode and delay, ends there if soap::falha takes the request, and otherwise
 * sends a fixed fault or what responde() makes of the body. responde() needs no HTTP and can be
 * called directly: it checks envelope, namespace, operation, SOAP action and access values in that
 * order, then searches the list. Test code and server threads share the list, mode and delay under
 * m_lock.
 */
#include "support/FakeCepService.h"

#include "support/FakeSoap.h"

#include <pugixml.hpp>

#include <QRegularExpression>

namespace korva::test {

namespace {

const char kNs[] = "urn:U_QVR-IQVRCep";

// A blank filter matches every address, so a parameter left out of the request does not narrow the
// search. Case is folded but accents are not: "joinville" finds JOINVILLE, "florianopolis" does
// not find FLORIANÓPOLIS.
bool contem(const QString& valor, const QString& procurado)
{
    return procurado.trimmed().isEmpty() || valor.contains(procurado.trimmed(), Qt::CaseInsensitive);
}

} // namespace

FakeCepService::FakeCepService(QString hashAut, QString info) : m_hash(std::move(hashAut)), m_info(std::move(info))
{
    server().Post(kCaminho, [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        Modo modo;
        int atraso;
        {
            // Held only for the copy: the pause must not block setModo() or adiciona(), and
            // responde() locks this same non-recursive mutex later in the handler.
            std::lock_guard lock(m_lock);
            modo = m_modo;
            atraso = m_atrasoMs;
        }
        if (soap::falha(modo, atraso, res, [this](std::chrono::milliseconds d) { pause(d); }))
            return;
        const Resposta r = modo == Modo::Fault
                               ? Resposta{500, fault(QStringLiteral("SOAP-ENV:Server"), QStringLiteral("Serviço indisponível"))}
                               : responde(QString::fromStdString(req.get_header_value("SOAPAction")),
                                          QByteArray::fromStdString(req.body));
        res.status = r.status;
        res.set_content(r.corpo.toStdString(), "text/xml; charset=utf-8");
    });
}

// Duplicates are kept. Two entries with the same cep make ConsultaCep answer two items, in the
// order they were added.
void FakeCepService::adiciona(const Endereco& e)
{
    std::lock_guard lock(m_lock);
    m_enderecos.append(e);
}

void FakeCepService::setModo(Modo modo, int atrasoMs)
{
    // Mode and delay change under one lock, so a request cannot pair the new mode with the old
    // delay.
    std::lock_guard lock(m_lock);
    m_modo = modo;
    m_atrasoMs = atrasoMs;
}

QString FakeCepService::endereco() const { return baseUrl() + QString::fromLatin1(kCaminho); }

// Two of these addresses share a municipality, so a search for it by name gives two items. Calling
// this twice doubles the list.
void FakeCepService::carregaDemo()
{
    // Codes of Florianópolis and Joinville (SC), as the service writes them.
    adiciona({QStringLiteral("4205407"), QStringLiteral("88015100"), QStringLiteral("RUA FELIPE SCHMIDT"), QStringLiteral("SC"),
              QStringLiteral("FLORIANÓPOLIS"), QStringLiteral("CENTRO")});
    adiciona({QStringLiteral("4205407"), QStringLiteral("88010001"), QStringLiteral("PRAÇA XV DE NOVEMBRO"), QStringLiteral("SC"),
              QStringLiteral("FLORIANÓPOLIS"), QStringLiteral("CENTRO")});
    adiciona({QStringLiteral("4209102"), QStringLiteral("89201100"), QStringLiteral("RUA DO PRÍNCIPE"), QStringLiteral("SC"),
              QStringLiteral("JOINVILLE"), QStringLiteral("CENTRO")});
    adiciona({QStringLiteral("3526902"), QStringLiteral("13480000"), QStringLiteral("AVENIDA CAMPINAS"), QStringLiteral("SP"),
              QStringLiteral("LIMEIRA"), QStringLiteral("CENTRO")});
}

QByteArray FakeCepService::fault(const QString& codigo, const QString& texto)
{
    return soap::fault("utf-8", codigo, texto).toUtf8();
}

// An empty list is a normal answer: arrayType says CepStruct[0] and no item follows.
QByteArray FakeCepService::resposta(const QString& operacao, const QList<Endereco>& itens) const
{
    QString xml = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>"
                      "<NS1:%1Response xmlns:NS1=\"urn:U_QVR-IQVRCep\" xmlns:NS2=\"urn:ActionWebService\">"
                      "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:CepStruct[%2]\">")
                      .arg(operacao)
                      .arg(itens.size());
    // The six texts go into a single arg() call, which fills the places in one pass, so a "%1"
    // inside an address is not taken for a place marker. The closing tag is formatted apart for
    // the same reason.
    for (const Endereco& e : itens)
        xml += QStringLiteral("<item xsi:type=\"NS2:CepStruct\"><cod_munic xsi:type=\"xsd:string\">%1</cod_munic>"
                              "<cep xsi:type=\"xsd:string\">%2</cep><endereco xsi:type=\"xsd:string\">%3</endereco>"
                              "<uf xsi:type=\"xsd:string\">%4</uf><nome_munic xsi:type=\"xsd:string\">%5</nome_munic>"
                              "<bairro xsi:type=\"xsd:string\">%6</bairro></item>")
                   .arg(soap::escapa(e.cod_munic), soap::escapa(e.cep), soap::escapa(e.endereco), soap::escapa(e.uf),
                        soap::escapa(e.nome_munic), soap::escapa(e.bairro));
    xml += QStringLiteral("</return></NS1:%1Response></SOAP-ENV:Body></SOAP-ENV:Envelope>").arg(operacao);
    return xml.toUtf8();
}

FakeCepService::Resposta FakeCepService::responde(const QString& acao, const QByteArray& corpo)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(corpo.constData(), size_t(corpo.size())))
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("XML inválido"))};
    // No value and an empty node are different results: the first is reported as a missing
    // envelope, the second as an unknown operation.
    const std::optional<pugi::xml_node> op = soap::operacao(doc);
    if (!op)
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Envelope SOAP ausente"))};
    if (!*op || soap::uri(*op, op->name()) != QLatin1String(kNs))
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Operação desconhecida"))};
    const QString operacao = soap::local(op->name());
    if (operacao != QLatin1String("ConsultaCep") && operacao != QLatin1String("ConsultaEndereco"))
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Operação desconhecida"))};
    // The action has to name the operation found in the body, as in
    // "urn:U_QVR-IQVRCep#ConsultaCep"; the action of the other operation is refused.
    if (soap::semAspas(acao) != QString::fromLatin1(kNs) + u'#' + operacao)
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("SOAPAction inválida"))};
    const QMap<QString, QString> p = soap::parametros(*op);
    if (p.value(QStringLiteral("pHashAut")) != m_hash || p.value(QStringLiteral("pInfo")) != m_info)
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Acesso não autorizado"))};
    // Taken only now because the checks above read nothing that changes: m_hash and m_info are set
    // once, in the constructor.
    std::lock_guard lock(m_lock);
    QList<Endereco> achados;
    if (operacao == QLatin1String("ConsultaCep")) {
        const QString cep = p.value(QStringLiteral("cep"));
        // "88015-100" is refused here. The comparison below is exact, so stored codes must be
        // plain digits too.
        static const QRegularExpression oitoDigitos(QStringLiteral("^[0-9]{8}$"));
        if (!oitoDigitos.match(cep).hasMatch())
            return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("CEP inválido"))};
        for (const Endereco& e : m_enderecos)
            if (e.cep == cep)
                achados.append(e);
    } else {
        bool ok = false;
        // A missing limit reads as empty text, which toInt() reports as not ok, so it is refused
        // like zero or a negative number.
        const int limite = p.value(QStringLiteral("limit")).toInt(&ok);
        if (!ok || limite <= 0)
            return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Limite inválido"))};
        // The filters are joined by "and", and matches are taken in stored order until the limit
        // is reached. With the demo list, uf "SC" and limit 1 give only RUA FELIPE SCHMIDT.
        for (const Endereco& e : m_enderecos)
            if (achados.size() < limite && contem(e.endereco, p.value(QStringLiteral("endereco")))
                && contem(e.bairro, p.value(QStringLiteral("bairro")))
                && contem(e.nome_munic, p.value(QStringLiteral("nome_munic"))) && contem(e.uf, p.value(QStringLiteral("uf"))))
                achados.append(e);
    }
    return {200, resposta(operacao, achados)};
}

} // namespace korva::test
