/*
 * Parses an authorised NF-e or CT-e with pugixml and looks its elements up by local name within
 * the document's own namespace. carrega must succeed first: it sets the kind from which raiz() and
 * inf() choose namespace and path, and until then both give an empty node. The nodes handed out
 * point into the tree the document owns, so none may be used after another carrega or after the
 * document is destroyed.
 */
#include "inbound/xml_import/FiscalXmlDocument.h"

#include <QRegularExpression>

#include <pugixml.hpp>

#include <cmath>
#include <cstring>

namespace korva::xml_import {

namespace {

// The result points into nome, not to a copy: "ds:Signature" gives "Signature".
const char* localName(const char* nome)
{
    const char* dois = std::strchr(nome, ':');
    return dois ? dois + 1 : nome;
}

// The namespace an element's prefix stands for, declared on it or above it.
const char* namespaceOf(pugi::xml_node no)
{
    const char* nome = no.name();
    const char* dois = std::strchr(nome, ':');
    std::string atributo = "xmlns";
    if (dois)
        atributo.append(1, ':').append(nome, dois - nome);
    // The nearest declaration wins, as XML scoping requires: "nfe:infNFe" looks for xmlns:nfe on
    // itself, then on its ancestors. The document node above the root is not an element and ends
    // the walk.
    for (pugi::xml_node n = no; n && n.type() == pugi::node_element; n = n.parent()) {
        pugi::xml_attribute a = n.attribute(atributo.c_str());
        // Tests that the attribute exists, not that it has a value: xmlns="" ends the search with
        // no namespace instead of inheriting one.
        if (a)
            return a.value();
    }
    return "";
}

} // namespace

bool NoXml::doDocumento(pugi::xml_node_struct* no) const
{
    return std::strcmp(namespaceOf(pugi::xml_node(no)), m_ns) == 0;
}

// Keeps the first match at each level and never backtracks: if the first "a" has no "b", "a/b" is
// missing even when a second "a" has one. An empty path gives the node itself.
NoXml NoXml::no(const char* caminho) const
{
    pugi::xml_node atual(m_no);
    const char* inicio = caminho;
    while (atual && *inicio) {
        const char* fim = std::strchr(inicio, '/');
        const size_t tamanho = fim ? size_t(fim - inicio) : std::strlen(inicio);
        pugi::xml_node achado;
        for (pugi::xml_node f = atual.first_child(); f; f = f.next_sibling()) {
            if (f.type() != pugi::node_element)
                continue;
            const char* local = localName(f.name());
            // The segment is not null-terminated inside the path, so the length is compared too;
            // otherwise "NFe" would also match a longer name starting with it.
            if (std::strlen(local) == tamanho && std::strncmp(local, inicio, tamanho) == 0
                && doDocumento(f.internal_object())) {
                achado = f;
                break;
            }
        }
        atual = achado;
        inicio = fim ? fim + 1 : inicio + tamanho;
    }
    return atual ? NoXml(atual.internal_object(), m_ns) : NoXml();
}

QString NoXml::texto() const
{
    return m_no ? QString::fromUtf8(pugi::xml_node(m_no).text().get()) : QString();
}

QString NoXml::texto(const char* caminho) const
{
    return no(caminho).texto();
}

QString NoXml::atributo(const char* nome) const
{
    // Unlike elements, an attribute is matched by its full name as written, prefix included.
    return m_no ? QString::fromUtf8(pugi::xml_node(m_no).attribute(nome).value()) : QString();
}

QString NoXml::nome() const
{
    return m_no ? QString::fromUtf8(localName(pugi::xml_node(m_no).name())) : QString();
}

std::vector<NoXml> NoXml::filhos(const char* nome) const
{
    std::vector<NoXml> lista;
    if (!m_no)
        return lista;
    for (pugi::xml_node f = pugi::xml_node(m_no).first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element && std::strcmp(localName(f.name()), nome) == 0
            && doDocumento(f.internal_object()))
            lista.push_back(NoXml(f.internal_object(), m_ns));
    return lista;
}

std::vector<NoXml> NoXml::primeiroEIrmaos(const char* nome) const
{
    std::vector<NoXml> lista;
    NoXml primeiro = no(nome);
    if (!primeiro.existe())
        return lista;
    // The namespace was checked for the first element only; those after it are taken from any
    // namespace.
    for (pugi::xml_node f(primeiro.m_no); f; f = f.next_sibling())
        if (f.type() == pugi::node_element)
            lista.push_back(NoXml(f.internal_object(), m_ns));
    return lista;
}

FiscalXmlDocument::FiscalXmlDocument() : m_doc(std::make_unique<pugi::xml_document>()) {}

// Defined here because the header only forward-declares pugi::xml_document, and unique_ptr needs
// the complete type to delete it.
FiscalXmlDocument::~FiscalXmlDocument() = default;

bool FiscalXmlDocument::carrega(const QByteArray& xml)
{
    // Cleared before parsing, so a failed load cannot leave the previous document's kind readable.
    m_doc->reset();
    m_especie = EspecieXml::Nenhuma;
    m_erro.clear();
    const pugi::xml_parse_result lido = m_doc->load_buffer(xml.constData(), size_t(xml.size()));
    if (!lido) {
        m_erro = QStringLiteral("XML inválido: o documento não é um XML bem formado (posição %1).").arg(lido.offset);
        return false;
    }
    const pugi::xml_node raiz = m_doc->document_element();
    const char* local = localName(raiz.name());
    const char* ns = namespaceOf(raiz);
    // Name and namespace must both match: an nfeProc in the CT-e namespace is refused, and so is a
    // bare NFe root.
    if (std::strcmp(local, "nfeProc") == 0 && std::strcmp(ns, kNamespaceNFe) == 0)
        m_especie = EspecieXml::NFe;
    else if (std::strcmp(local, "cteProc") == 0 && std::strcmp(ns, kNamespaceCTe) == 0)
        m_especie = EspecieXml::CTe;
    else {
        m_erro = MensagemRaizInvalida();
        return false;
    }
    return true;
}

NoXml FiscalXmlDocument::raiz() const
{
    if (m_especie == EspecieXml::Nenhuma)
        return {};
    return NoXml(m_doc->document_element().internal_object(),
                 m_especie == EspecieXml::NFe ? kNamespaceNFe : kNamespaceCTe);
}

NoXml FiscalXmlDocument::inf() const
{
    return raiz().no(m_especie == EspecieXml::NFe ? "NFe/infNFe" : "CTe/infCte");
}

QString MensagemRaizInvalida()
{
    return QStringLiteral("XML inválido: o documento deve ser uma NF-e (nfeProc) ou um CT-e (cteProc) autorizado.");
}

std::optional<double> NumeroXml(const QString& texto)
{
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QString t = texto.trimmed();
    if (!decimal.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double valor = t.toDouble(&ok);
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

QString DataXml(const QString& texto)
{
    // Characters are only moved, with no validation or time zone conversion: "2026-03" gives
    // "/03/2026".
    return texto.mid(8, 2) + u'/' + texto.mid(5, 2) + u'/' + texto.left(4);
}

} // namespace korva::xml_import
