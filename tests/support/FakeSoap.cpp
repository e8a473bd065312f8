#include "support/FakeSoap.h"

#include <cstring>

namespace korva::test::soap {

namespace {

const char kEnvelope[] = "http://schemas.xmlsoap.org/soap/envelope/";

} // namespace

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

std::optional<pugi::xml_node> operacao(const pugi::xml_document& doc)
{
    pugi::xml_node env = doc.document_element();
    if (local(env.name()) != QLatin1String("Envelope") || uri(env, env.name()) != QLatin1String(kEnvelope))
        return std::nullopt;
    pugi::xml_node body;
    for (pugi::xml_node n : env.children())
        if (local(n.name()) == QLatin1String("Body"))
            body = n;
    return body.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
}

QMap<QString, QString> parametros(pugi::xml_node op)
{
    QMap<QString, QString> p;
    for (pugi::xml_node n : op.children())
        if (n.type() == pugi::node_element)
            p[local(n.name())] = QString::fromUtf8(n.child_value());
    return p;
}

QString semAspas(const QString& acao)
{
    if (acao.size() >= 2 && acao.startsWith(u'"') && acao.endsWith(u'"'))
        return acao.mid(1, acao.size() - 2);
    return acao;
}

QString fault(const char* codificacao, const QString& codigo, const QString& texto)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>"
                          "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>%2</faultcode><faultstring>%3</faultstring>"
                          "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>")
        .arg(QLatin1String(codificacao), escapa(codigo), escapa(texto));
}

} // namespace korva::test::soap
