#include "support/FakeCepService.h"

#include <pugixml.hpp>

#include <QRegularExpression>

#include <cstring>

namespace korva::test {

namespace {

const char kNs[] = "urn:U_QVR-IQVRCep";
const char kEnvelope[] = "http://schemas.xmlsoap.org/soap/envelope/";

QString local(const char* nome)
{
    const char* p = std::strrchr(nome, ':');
    return QString::fromUtf8(p ? p + 1 : nome);
}

QString uri(pugi::xml_node no, const char* nome)
{
    const char* p = std::strchr(nome, ':');
    const std::string atributo = p ? "xmlns:" + std::string(nome, p) : std::string("xmlns");
    for (; no; no = no.parent())
        if (pugi::xml_attribute a = no.attribute(atributo.c_str()))
            return QString::fromUtf8(a.value());
    return {};
}

QString escapa(QString s)
{
    return s.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
}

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
            std::lock_guard lock(m_lock);
            modo = m_modo;
            atraso = m_atrasoMs;
        }
        if (modo == Modo::Atraso)
            pause(std::chrono::milliseconds(atraso));
        if (modo == Modo::Queda) {
            res.status = 200;
            res.set_content_provider(1000, "text/xml", [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (modo == Modo::Http500) {
            res.status = 500;
            res.set_content("<html><body>Internal Server Error</body></html>", "text/html");
            return;
        }
        const Resposta r = modo == Modo::Fault
                               ? Resposta{500, fault(QStringLiteral("SOAP-ENV:Server"), QStringLiteral("Serviço indisponível"))}
                               : responde(QString::fromStdString(req.get_header_value("SOAPAction")),
                                          QByteArray::fromStdString(req.body));
        res.status = r.status;
        res.set_content(r.corpo.toStdString(), "text/xml; charset=utf-8");
    });
}

void FakeCepService::adiciona(const Endereco& e)
{
    std::lock_guard lock(m_lock);
    m_enderecos.append(e);
}

void FakeCepService::setModo(Modo modo, int atrasoMs)
{
    std::lock_guard lock(m_lock);
    m_modo = modo;
    m_atrasoMs = atrasoMs;
}

QString FakeCepService::endereco() const { return baseUrl() + QString::fromLatin1(kCaminho); }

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
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>%1</faultcode><faultstring>%2</faultstring>"
                          "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>")
        .arg(escapa(codigo), escapa(texto))
        .toUtf8();
}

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
    for (const Endereco& e : itens)
        xml += QStringLiteral("<item xsi:type=\"NS2:CepStruct\"><cod_munic xsi:type=\"xsd:string\">%1</cod_munic>"
                              "<cep xsi:type=\"xsd:string\">%2</cep><endereco xsi:type=\"xsd:string\">%3</endereco>"
                              "<uf xsi:type=\"xsd:string\">%4</uf><nome_munic xsi:type=\"xsd:string\">%5</nome_munic>"
                              "<bairro xsi:type=\"xsd:string\">%6</bairro></item>")
                   .arg(escapa(e.cod_munic), escapa(e.cep), escapa(e.endereco), escapa(e.uf), escapa(e.nome_munic),
                        escapa(e.bairro));
    xml += QStringLiteral("</return></NS1:%1Response></SOAP-ENV:Body></SOAP-ENV:Envelope>").arg(operacao);
    return xml.toUtf8();
}

FakeCepService::Resposta FakeCepService::responde(const QString& acao, const QByteArray& corpo)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(corpo.constData(), size_t(corpo.size())))
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("XML inválido"))};
    pugi::xml_node env = doc.document_element();
    if (local(env.name()) != QLatin1String("Envelope") || uri(env, env.name()) != QLatin1String(kEnvelope))
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Envelope SOAP ausente"))};
    pugi::xml_node body;
    for (pugi::xml_node n : env.children())
        if (local(n.name()) == QLatin1String("Body"))
            body = n;
    pugi::xml_node op = body.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    if (!op || uri(op, op.name()) != QLatin1String(kNs))
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Operação desconhecida"))};
    const QString operacao = local(op.name());
    if (operacao != QLatin1String("ConsultaCep") && operacao != QLatin1String("ConsultaEndereco"))
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Operação desconhecida"))};
    QString a = acao;
    if (a.size() >= 2 && a.startsWith(u'"') && a.endsWith(u'"'))
        a = a.mid(1, a.size() - 2);
    if (a != QString::fromLatin1(kNs) + u'#' + operacao)
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("SOAPAction inválida"))};
    QMap<QString, QString> p;
    for (pugi::xml_node n : op.children())
        if (n.type() == pugi::node_element)
            p[local(n.name())] = QString::fromUtf8(n.child_value());
    if (p.value(QStringLiteral("pHashAut")) != m_hash || p.value(QStringLiteral("pInfo")) != m_info)
        return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Acesso não autorizado"))};
    std::lock_guard lock(m_lock);
    QList<Endereco> achados;
    if (operacao == QLatin1String("ConsultaCep")) {
        const QString cep = p.value(QStringLiteral("cep"));
        static const QRegularExpression oitoDigitos(QStringLiteral("^[0-9]{8}$"));
        if (!oitoDigitos.match(cep).hasMatch())
            return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("CEP inválido"))};
        for (const Endereco& e : m_enderecos)
            if (e.cep == cep)
                achados.append(e);
    } else {
        bool ok = false;
        const int limite = p.value(QStringLiteral("limit")).toInt(&ok);
        if (!ok || limite <= 0)
            return {500, fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Limite inválido"))};
        for (const Endereco& e : m_enderecos)
            if (achados.size() < limite && contem(e.endereco, p.value(QStringLiteral("endereco")))
                && contem(e.bairro, p.value(QStringLiteral("bairro")))
                && contem(e.nome_munic, p.value(QStringLiteral("nome_munic"))) && contem(e.uf, p.value(QStringLiteral("uf"))))
                achados.append(e);
    }
    return {200, resposta(operacao, achados)};
}

} // namespace korva::test
