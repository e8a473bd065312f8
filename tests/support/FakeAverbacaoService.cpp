#include "support/FakeAverbacaoService.h"

#include "support/FakeSoap.h"

#include <pugixml.hpp>

#include <QMap>
#include <QRegularExpression>

namespace korva::test {

namespace {

const char kNs[] = "urn:ATMWebSvr";

// The service writes ISO-8859-1, other characters as references.
QByteArray latin1(const QString& s)
{
    QByteArray r;
    for (char32_t c : s.toUcs4())
        r += c <= 0xFF ? QByteArray(1, char(c)) : "&#" + QByteArray::number(uint(c)) + ';';
    return r;
}

QByteArray fault(const QString& codigo, const QString& texto)
{
    return latin1(soap::fault("ISO-8859-1", codigo, texto));
}

// The CT-e's key: infCte's Id, else the cancellation's chCTe.
QString chaveDoXml(const QString& xml)
{
    static const QRegularExpression id(QStringLiteral("Id=\"CTe([0-9]{44})\""));
    static const QRegularExpression ch(QStringLiteral("<chCTe>([0-9]{44})</chCTe>"));
    QRegularExpressionMatch m = id.match(xml);
    if (!m.hasMatch())
        m = ch.match(xml);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString semZeros(const QString& s)
{
    QString r = s;
    while (r.size() > 1 && r.startsWith(u'0'))
        r.remove(0, 1);
    return r;
}

} // namespace

FakeAverbacaoService::FakeAverbacaoService(Acesso acesso) : m_acesso(std::move(acesso))
{
    const auto post = [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        Modo modo;
        int atraso;
        {
            std::lock_guard lock(m_lock);
            modo = m_modo;
            atraso = m_atrasoMs;
        }
        if (soap::falha(modo, atraso, res, [this](std::chrono::milliseconds d) { pause(d); }))
            return;
        const Resposta r = modo == Modo::Fault
                               ? Resposta{500, fault(QStringLiteral("SOAP-ENV:Server"), QStringLiteral("Serviço indisponível"))}
                               : responde(QString::fromStdString(req.path),
                                          QString::fromStdString(req.get_header_value("SOAPAction")),
                                          QByteArray::fromStdString(req.body));
        res.status = r.status;
        res.set_content(r.corpo.toStdString(), "text/xml; charset=ISO-8859-1");
    };
    server().Post(kCaminho, post);
    server().Post(kCaminhoWsdl, post);
    server().Get(kCaminho, [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        if (!req.has_param("wsdl/averbaCTeRequest")) {
            res.status = 404;
            return;
        }
        res.set_content(wsdl().toStdString(), "text/xml; charset=utf-8");
    });
}

void FakeAverbacaoService::setModo(Modo modo, int atrasoMs)
{
    std::lock_guard lock(m_lock);
    m_modo = modo;
    m_atrasoMs = atrasoMs;
}

void FakeAverbacaoService::setMomento(const QDateTime& momento)
{
    std::lock_guard lock(m_lock);
    m_momento = momento;
}

QList<FakeAverbacaoService::Averbacao> FakeAverbacaoService::averbacoes() const
{
    std::lock_guard lock(m_lock);
    return m_averbacoes;
}

QString FakeAverbacaoService::protocolo(const QString& chave)
{
    return QStringLiteral("0625") + chave.mid(6, 8) + chave.mid(25, 9);
}

FakeAverbacaoService::Acesso FakeAverbacaoService::acessoDemo()
{
    return {QStringLiteral("korva.demo"), QStringLiteral("atm-demo-senha"), QStringLiteral("00052281")};
}

QByteArray FakeAverbacaoService::wsdl() const
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
               "<definitions name=\"ATMWebSvr\" targetNamespace=\"urn:ATMWebSvr\" xmlns:tns=\"urn:ATMWebSvr\" "
               "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns=\"http://schemas.xmlsoap.org/wsdl/\">"
               "<portType name=\"ATMWebSvrPortType\"><operation name=\"averbaCTe20\"/></portType>"
               "<service name=\"OutroServico\"><port name=\"ATMWebSvrPort\" binding=\"tns:X\">"
               "<soap:address location=\"%1/outro.soap\"/></port></service>"
               "<service name=\"ATMWebSvr\"><port name=\"OutraPorta\" binding=\"tns:Y\">"
               "<soap:address location=\"%1/outra-porta.soap\"/></port>"
               "<port name=\"ATMWebSvrPort\" binding=\"tns:ATMWebSvrBinding\">"
               "<soap:address location=\"%1%2\"/></port></service></definitions>")
        .arg(baseUrl(), QString::fromLatin1(kCaminhoWsdl))
        .toUtf8();
}

QByteArray FakeAverbacaoService::resposta(const QString& xml) const
{
    return latin1(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                 "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                 "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                 "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                                 "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                                 "<NS1:averbaCTe20Response xmlns:NS1=\"urn:ATMWebSvr\">"
                                 "<return xsi:type=\"xsd:string\">%1</return>"
                                 "</NS1:averbaCTe20Response></SOAP-ENV:Body></SOAP-ENV:Envelope>")
                      .arg(soap::escapa(xml)));
}

FakeAverbacaoService::Resposta FakeAverbacaoService::responde(const QString& caminho, const QString& acao,
                                                              const QByteArray& corpo)
{
    const auto recusa = [](const QString& texto) {
        return Resposta{500, fault(QStringLiteral("SOAP-ENV:Client"), texto)};
    };
    pugi::xml_document doc;
    const pugi::xml_parse_result lido = doc.load_buffer(corpo.constData(), size_t(corpo.size()));
    if (!lido)
        return recusa(QStringLiteral("XML inválido"));
    if (lido.encoding != pugi::encoding_latin1)
        return recusa(QStringLiteral("Codificação deve ser ISO-8859-1"));
    const std::optional<pugi::xml_node> op = soap::operacao(doc);
    if (!op)
        return recusa(QStringLiteral("Envelope SOAP ausente"));
    if (!*op || soap::uri(*op, op->name()) != QLatin1String(kNs) || soap::local(op->name()) != QLatin1String("averbaCTe20"))
        return recusa(QStringLiteral("Operação desconhecida"));
    if (soap::semAspas(acao) != QStringLiteral("urn:ATMWebSvr#averbaCTe20"))
        return recusa(QStringLiteral("SOAPAction inválida"));
    const QMap<QString, QString> p = soap::parametros(*op);
    for (const char* nome : {"usuario", "senha", "codatm", "xmlCTe"})
        if (!p.contains(QLatin1String(nome)))
            return recusa(QStringLiteral("Parâmetro ausente: %1").arg(QLatin1String(nome)));
    Modo modo;
    QDateTime momento;
    {
        std::lock_guard lock(m_lock);
        m_averbacoes.append({caminho, p.value(QStringLiteral("usuario")), p.value(QStringLiteral("senha")),
                             p.value(QStringLiteral("codatm")), p.value(QStringLiteral("xmlCTe"))});
        modo = m_modo;
        momento = m_momento.isValid() ? m_momento : QDateTime::currentDateTime();
    }
    if (modo == Modo::NaoXml)
        return {200, resposta(QStringLiteral("Serviço em manutenção"))};
    if (modo == Modo::SemElementos)
        return {200, resposta(QStringLiteral("<RETORNO><AVISO>Sem retorno</AVISO></RETORNO>"))};
    const QString chave = chaveDoXml(p.value(QStringLiteral("xmlCTe")));
    const QString doc_ = QStringLiteral("<NUMDOC>%1</NUMDOC><SERIEDOC>%2</SERIEDOC><FILIALDOC>%3</FILIALDOC>"
                                        "<CNPJEMISSOR>%4</CNPJEMISSOR>")
                             .arg(semZeros(chave.mid(25, 9)), semZeros(chave.mid(22, 3)), chave.mid(14, 4),
                                  chave.mid(6, 14));
    const QString prot = QStringLiteral("<PROTOCOLO><DATA>%1</DATA><HORA>%2</HORA><PROTOCOLONUMERO>%3</PROTOCOLONUMERO>"
                                        "</PROTOCOLO>")
                             .arg(momento.toString(QStringLiteral("dd/MM/yyyy")),
                                  momento.toString(QStringLiteral("HH:mm:ss")), protocolo(chave));
    const auto erro = [&](const QString& codigo, const QString& detalhe) {
        return Resposta{200, resposta(QStringLiteral("<RETORNO><ERRO>%1<ERRODETALHE><CODIGO>%2</CODIGO>%3"
                                                     "</ERRODETALHE></ERRO></RETORNO>")
                                          .arg(doc_, codigo, detalhe))};
    };
    if (p.value(QStringLiteral("usuario")) != m_acesso.usuario || p.value(QStringLiteral("senha")) != m_acesso.senha
        || p.value(QStringLiteral("codatm")) != m_acesso.codAtm)
        return erro(QStringLiteral("900"), QStringLiteral("<DESCCOMPLETA>Usuário, senha ou código ATM inválidos."
                                                          "</DESCCOMPLETA>"));
    if (chave.isEmpty())
        return erro(QStringLiteral("002"), QStringLiteral("<DESCCOMPLETA>XML do CT-e sem chave de acesso.</DESCCOMPLETA>"));
    switch (modo) {
    case Modo::Teste:
        return {200, resposta(QStringLiteral("<RETORNO><TESTE>%1%2</TESTE></RETORNO>").arg(doc_, prot))};
    case Modo::Erro001:
        return erro(QStringLiteral("001"), QStringLiteral("<DESCCOMPLETA>Documento já averbado.</DESCCOMPLETA>") + prot);
    case Modo::Erro005:
        return erro(QStringLiteral("005"),
                    QStringLiteral("<VALORENVIADO>2400,00</VALORENVIADO><VALORESPERADO>2000,00</VALORESPERADO>"
                                   "<LIMITE>2000,00</LIMITE><DESCCOMPLETA>Valor da mercadoria acima do limite da "
                                   "apólice.</DESCCOMPLETA>"));
    default:
        return {200, resposta(QStringLiteral("<RETORNO><AVERBADO>%1%2</AVERBADO></RETORNO>").arg(doc_, prot))};
    }
}

} // namespace korva::test
