/*
 * Serves one SOAP endpoint out of documents held in memory. The POST handler logs the request and
 * copies the mode; soap::falha() may then end it, a forced fault may answer it, or responde()
 * does. responde() checks the envelope step by step and passes a document query to
 * consultaNotas(), which filters the list and has resposta() write the XML. The test fills the
 * lists from its own thread while requests arrive on the server's, so the lists and the mode are
 * read and written under m_lock.
 */
#include "support/FakeXmlStorage.h"

#include "support/FakeSoap.h"

#include <pugixml.hpp>

#include <QRegularExpression>

namespace korva::test {

namespace {

const char kNs[] = "urn:U_QVR-IQVR";
const char kEncoding[] = "http://schemas.xmlsoap.org/soap/encoding/";

// Marks the request as the cause (SOAP-ENV:Client); the forced fault of Modo::Fault uses
// SOAP-ENV:Server instead.
QByteArray falhaCliente(const QString& texto)
{
    return soap::fault("utf-8", QStringLiteral("SOAP-ENV:Client"), texto).toUtf8();
}

// The xsi:type the RPC request gives each parameter.
bool tipado(pugi::xml_node op, const char* nome, const char* tipo)
{
    // The first child element with the name decides, and a missing one gives false. The type's
    // prefix is resolved too: "xsd:int" passes for "int" only where xsd is bound to the XML Schema
    // namespace.
    for (pugi::xml_node n : op.children())
        if (n.type() == pugi::node_element && soap::local(n.name()) == QLatin1String(nome)) {
            // Without the attribute pugixml yields an empty string, not null, so an untyped
            // parameter simply fails the comparison.
            const char* t = n.attribute("xsi:type").value();
            return soap::local(t) == QLatin1String(tipo)
                   && soap::uri(n, t) == QLatin1String("http://www.w3.org/2001/XMLSchema");
        }
    return false;
}

} // namespace

FakeXmlStorage::FakeXmlStorage()
{
    server().Post(kCaminho, [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        Modo modo;
        int atraso;
        {
            // The lock covers just the copy. The wait of a late answer would otherwise block
            // setModo(), and responde() takes the same non-recursive mutex further on.
            std::lock_guard lock(m_lock);
            modo = m_modo;
            atraso = m_atrasoMs;
        }
        if (soap::falha(modo, atraso, res, [this](std::chrono::milliseconds d) { pause(d); }))
            return;
        // Modo::Fault answers without calling responde(), so such a request is recorded by
        // record() but adds nothing to consultas().
        const Resposta r = modo == Modo::Fault
                               ? Resposta{500, soap::fault("utf-8", QStringLiteral("SOAP-ENV:Server"),
                                                           QStringLiteral("Banco de dados indisponível"))
                                                   .toUtf8()}
                               : responde(QString::fromStdString(req.get_header_value("SOAPAction")),
                                          QByteArray::fromStdString(req.body));
        res.status = r.status;
        res.set_content(r.corpo.toStdString(), "text/xml; charset=utf-8");
    });
}

void FakeXmlStorage::adiciona(const Documento& d)
{
    std::lock_guard lock(m_lock);
    m_documentos.append(d);
}

void FakeXmlStorage::adicionaPendente(const Documento& d)
{
    std::lock_guard lock(m_lock);
    m_pendentes.append(d);
}

void FakeXmlStorage::sincroniza(const QString& cnpj)
{
    std::lock_guard lock(m_lock);
    // takeAt() moves the next document into position i, so i advances only past a document that
    // stays. With pending A, A, B and the CNPJ of A, i stays at 0 twice and then steps over B.
    for (qsizetype i = 0; i < m_pendentes.size();)
        if (m_pendentes[i].cnpj == cnpj)
            m_documentos.append(m_pendentes.takeAt(i));
        else
            ++i;
}

void FakeXmlStorage::setModo(Modo modo, int atrasoMs)
{
    std::lock_guard lock(m_lock);
    m_modo = modo;
    m_atrasoMs = atrasoMs;
}

QString FakeXmlStorage::endereco() const { return baseUrl() + QString::fromLatin1(kCaminho); }

QList<FakeXmlStorage::Consulta> FakeXmlStorage::consultas() const
{
    std::lock_guard lock(m_lock);
    return m_consultas;
}

// Called with m_lock held by consultaNotas(): taking the mutex here would deadlock. It works on
// its argument alone. An empty list still gives a complete answer, with an array of size 0.
QByteArray FakeXmlStorage::resposta(const QList<Documento>& itens) const
{
    QString xml = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body "
                      "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                      "<NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:U_QVR-IQVR\" xmlns:NS2=\"urn:U_QVR\">"
                      "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:NFeStruct[%1]\">")
                      .arg(itens.size());
    // Multi-reference items, as the service writes its class instances.
    for (qsizetype i = 0; i < itens.size(); ++i)
        xml += QStringLiteral("<item href=\"#%1\"/>").arg(i + 1);
    xml += QStringLiteral("</return></NS1:ConsultaNotasDestinadasResponse>");
    // The ids must repeat the numbering of the hrefs above: two documents give "#1" and "#2"
    // there, and id "1" and "2" here.
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const Documento& d = itens[i];
        // Both values go into a single arg() call, so a "%1" inside a document's text is not taken
        // for a placeholder.
        auto s = [](const char* n, const QString& v) {
            return QStringLiteral("<%1 xsi:type=\"xsd:string\">%2</%1>").arg(QLatin1String(n), soap::escapa(v));
        };
        auto n = [](const char* nome, int v) {
            return QStringLiteral("<%1 xsi:type=\"xsd:int\">%2</%1>").arg(QLatin1String(nome)).arg(v);
        };
        const QString emissao = d.emissao.toString(QStringLiteral("dd/MM/yyyy"));
        // The element cnpj is cut from the key (14 characters from offset 6, the issuer's in an
        // NF-e key), while docdestinatario has the recipient's. codnf is the 8 digits from offset
        // 35; a shorter key gives 0.
        xml += QStringLiteral("<NS2:NFeStruct id=\"%1\" xsi:type=\"NS2:NFeStruct\">").arg(i + 1) + s("chave", d.chave)
               + s("situacao", d.situacao) + s("serie", d.serie) + s("dtautorizacao", emissao) + s("dtemissao", emissao)
               + s("dtcancelamento", d.situacao == QLatin1String("CANCELADA") ? emissao : QString())
               + s("docdestinatario", d.cnpj) + s("nomedestinatario", d.nomedestinatario) + s("cnpj", d.chave.mid(6, 14))
               + n("nnf", d.nnf) + n("codnf", d.chave.mid(35, 8).toInt()) + s("xmldestinatario", QString()) + n("eventos", 0)
               + s("email", QString()) + QStringLiteral("</NS2:NFeStruct>");
    }
    xml += QStringLiteral("</SOAP-ENV:Body></SOAP-ENV:Envelope>");
    return xml.toUtf8();
}

// The checks run from the outside in, and the first that fails decides the fault text. It locks
// m_lock itself, so a caller must not hold it.
FakeXmlStorage::Resposta FakeXmlStorage::responde(const QString& acao, const QByteArray& corpo)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(corpo.constData(), size_t(corpo.size())))
        return {500, falhaCliente(QStringLiteral("XML inválido"))};
    // Two different absences: no value is answered as a missing envelope, a null node inside the
    // value as an unknown operation. Both are tested before the operation's name is used.
    const std::optional<pugi::xml_node> op = soap::operacao(doc);
    if (!op)
        return {500, falhaCliente(QStringLiteral("Envelope SOAP ausente"))};
    if (!*op || soap::uri(*op, op->name()) != QLatin1String(kNs))
        return {500, falhaCliente(QStringLiteral("Operação desconhecida"))};
    const QString operacao = soap::local(op->name());
    if (operacao != QLatin1String("ConsultaNotasDestinadas") && operacao != QLatin1String("XmlArmazenado"))
        return {500, falhaCliente(QStringLiteral("Operação desconhecida"))};
    // The action must name the same operation as the body: for XmlArmazenado it is
    // "urn:U_QVR-IQVR#XmlArmazenado".
    if (soap::semAspas(acao) != QString::fromLatin1(kNs) + u'#' + operacao)
        return {500, falhaCliente(QStringLiteral("SOAPAction inválida"))};
    // RPC/encoded: the Body (or the operation) names the SOAP encoding.
    bool codificado = false;
    for (pugi::xml_node n : {op->parent(), *op})
        for (pugi::xml_attribute a : n.attributes())
            if (soap::local(a.name()) == QLatin1String("encodingStyle") && QLatin1String(a.value()) == QLatin1String(kEncoding))
                codificado = true;
    if (!codificado)
        return {500, falhaCliente(QStringLiteral("Codificação SOAP ausente"))};
    const QMap<QString, QString> p = soap::parametros(*op);
    // Answered before the type checks below, which apply to the other operation only. Pending
    // documents count as not stored until sincroniza() moves them.
    if (operacao == QLatin1String("XmlArmazenado")) {
        std::lock_guard lock(m_lock);
        int achado = 0;
        for (const Documento& d : m_documentos)
            if (d.grupo == p.value(QStringLiteral("grupo")) && d.chave == p.value(QStringLiteral("chave")))
                achado = 1;
        return {200, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                                    "<SOAP-ENV:Body><NS1:XmlArmazenadoResponse xmlns:NS1=\"urn:U_QVR-IQVR\">"
                                    "<return xsi:type=\"xsd:unsignedByte\">%1</return>"
                                    "</NS1:XmlArmazenadoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>")
                         .arg(achado)
                         .toUtf8()};
    }
    // The elements must be present even when empty: an empty customwhere passes, a missing one
    // does not. A call refused here never reaches consultas().
    for (const char* nome : {"grupo", "cnpj", "datainicial", "datafinal", "customwhere"})
        if (!tipado(*op, nome, "string"))
            return {500, falhaCliente(QStringLiteral("Parâmetro %1 ausente ou de outro tipo").arg(QLatin1String(nome)))};
    if (!tipado(*op, "limit", "int"))
        return {500, falhaCliente(QStringLiteral("Parâmetro limit ausente ou de outro tipo"))};
    return consultaNotas(p);
}

FakeXmlStorage::Resposta FakeXmlStorage::consultaNotas(const QMap<QString, QString>& p)
{
    const Consulta c{p.value(QStringLiteral("grupo")),       p.value(QStringLiteral("cnpj")),
                     p.value(QStringLiteral("datainicial")), p.value(QStringLiteral("datafinal")),
                     p.value(QStringLiteral("limit")),       p.value(QStringLiteral("customwhere"))};
    {
        // Logged before the values are checked, so consultas() also shows queries refused for
        // their dates, limit or condition. The block frees the mutex, which is locked again below.
        std::lock_guard lock(m_lock);
        m_consultas.append(c);
    }
    static const QRegularExpression data(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
    const QDate inicio = QDate::fromString(c.datainicial, QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(c.datafinal, QStringLiteral("dd/MM/yyyy"));
    // The pattern checks the shape and QDate the calendar: 31/02/2026 matches the pattern but is
    // no valid date.
    if (!data.match(c.datainicial).hasMatch() || !data.match(c.datafinal).hasMatch() || !inicio.isValid() || !fim.isValid())
        return {500, falhaCliente(QStringLiteral("Data inválida"))};
    if (inicio > fim)
        return {500, falhaCliente(QStringLiteral("Período inválido"))};
    bool ok = false;
    const int limite = c.limit.toInt(&ok);
    if (!ok || limite <= 0)
        return {500, falhaCliente(QStringLiteral("Limite inválido"))};
    // The one condition the service takes from a client: a key of digits.
    static const QRegularExpression filtro(QStringLiteral("^ chave like '([0-9]+)'$"));
    // " chave like '123'" captures 123. With an empty customwhere nothing matches, and the loop
    // below then skips the key condition.
    const QRegularExpressionMatch m = filtro.match(c.customwhere);
    if (!c.customwhere.isEmpty() && !m.hasMatch())
        return {500, falhaCliente(QStringLiteral("Condição não aceita"))};
    QList<Documento> achados;
    std::lock_guard lock(m_lock);
    // Documents are taken in the order they were added, both end dates included. With a limit of 2
    // and three matches, the first two are returned.
    for (const Documento& d : m_documentos)
        if (achados.size() < limite && d.grupo == c.grupo && d.cnpj == c.cnpj && d.emissao >= inicio && d.emissao <= fim
            && (!m.hasMatch() || d.chave == m.captured(1)))
            achados.append(d);
    return {200, resposta(achados)};
}

} // namespace korva::test
