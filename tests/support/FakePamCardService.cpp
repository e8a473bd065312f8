#include "support/FakePamCardService.h"

#include "support/FakeSoap.h"

#include <pugixml.hpp>

namespace korva::test {

namespace {

QByteArray fault(const QString& texto)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><S:Fault>"
                          "<faultcode>S:Client</faultcode><faultstring>%1</faultstring></S:Fault></S:Body></S:Envelope>")
        .arg(soap::escapa(texto))
        .toUtf8();
}

} // namespace

FakePamCardService::FakePamCardService(QString ns) : m_ns(std::move(ns))
{
    server().Post(kCaminho, [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        const Resposta r = req.has_header("SOAPAction")
                               ? atende(QString::fromStdString(req.get_header_value("SOAPAction")),
                                        QByteArray::fromStdString(req.body))
                               : Resposta{500, fault(QStringLiteral("SOAPAction ausente"))};
        res.status = r.status;
        res.set_content(r.corpo.toStdString(), "text/xml; charset=utf-8");
    });
}

void FakePamCardService::responde(const QString& context, const Campos& campos)
{
    std::lock_guard lock(m_lock);
    m_respostas.insert(context, campos);
}

QList<QPair<QString, FakePamCardService::Campos>> FakePamCardService::pedidos() const
{
    std::lock_guard lock(m_lock);
    return m_pedidos;
}

FakePamCardService::Resposta FakePamCardService::atende(const QString& acao, const QByteArray& corpo)
{
    if (acao != QLatin1String("\"\"") && !acao.isEmpty())
        return {500, fault(QStringLiteral("SOAPAction deve ser vazia"))};
    pugi::xml_document doc;
    if (!doc.load_buffer(corpo.constData(), size_t(corpo.size())))
        return {500, fault(QStringLiteral("XML inválido"))};
    const std::optional<pugi::xml_node> op = soap::operacao(doc);
    if (!op)
        return {500, fault(QStringLiteral("Envelope SOAP ausente"))};
    if (!*op || soap::local(op->name()) != QLatin1String("execute") || soap::uri(*op, op->name()) != m_ns)
        return {500, fault(QStringLiteral("Operação desconhecida"))};
    // Document/literal: the parts are unqualified.
    pugi::xml_node arg0 = op->child("arg0");
    if (!arg0)
        return {500, fault(QStringLiteral("arg0 ausente"))};
    Campos campos;
    for (pugi::xml_node f : arg0.children("fields"))
        campos.append({QString::fromUtf8(f.child_value("key")), QString::fromUtf8(f.child_value("value"))});
    const QString context = QString::fromUtf8(arg0.child_value("context"));
    Campos resposta;
    {
        std::lock_guard lock(m_lock);
        m_pedidos.append({context, campos});
        if (!arg0.child("context") || !m_respostas.contains(context))
            return {500, fault(QStringLiteral("Contexto desconhecido: %1").arg(context))};
        resposta = m_respostas.value(context);
    }
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                 "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
                                 "<ns2:executeResponse xmlns:ns2=\"%1\"><return>")
                      .arg(soap::escapa(m_ns));
    for (const auto& [chave, valor] : resposta)
        xml += QStringLiteral("<fields><key>%1</key><value>%2</value></fields>").arg(soap::escapa(chave), soap::escapa(valor));
    xml += QStringLiteral("</return></ns2:executeResponse></S:Body></S:Envelope>");
    return {200, xml.toUtf8()};
}

} // namespace korva::test
