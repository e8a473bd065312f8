#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace korva::xml_import {

// The elements of a document outside its own namespace (its signature's),
// found once when it is read.
using ElementosAlheios = std::unordered_set<const pugi::xml_node_struct*>;

enum class EspecieXml { Nenhuma, NFe, CTe };

// One element of an authorised NF-e or CT-e, found by local name in the
// document's namespace. A missing element is an empty node whose texts are
// empty, so a chain of lookups never fails half-way.
class NoXml {
public:
    NoXml() = default;

    bool existe() const { return m_no != nullptr; }
    // The first child element named so ("a/b/c" goes down a path).
    NoXml no(const char* caminho) const;
    // The text of that element; empty when it is missing.
    QString texto(const char* caminho) const;
    // The element's own text.
    QString texto() const;
    QString atributo(const char* nome) const;
    // Every child element of that name, in document order.
    std::vector<NoXml> filhos(const char* nome) const;
    // The first child element of that name and every element that follows it
    // under the same parent, whatever their names.
    std::vector<NoXml> primeiroEIrmaos(const char* nome) const;
    // The element's local name.
    QString nome() const;

private:
    friend class FiscalXmlDocument;
    NoXml(pugi::xml_node_struct* no, const ElementosAlheios* alheios) : m_no(no), m_alheios(alheios) {}
    bool doDocumento(const pugi::xml_node_struct* no) const { return m_alheios->empty() || !m_alheios->count(no); }

    pugi::xml_node_struct* m_no = nullptr;
    const ElementosAlheios* m_alheios = nullptr;
};

// The parsed XML of an authorised document: nfeProc or cteProc. Any other
// root is refused, so an unauthorised document never binds with empty fields.
class FiscalXmlDocument {
public:
    static constexpr const char* kNamespaceNFe = "http://www.portalfiscal.inf.br/nfe";
    static constexpr const char* kNamespaceCTe = "http://www.portalfiscal.inf.br/cte";

    FiscalXmlDocument();
    ~FiscalXmlDocument();
    FiscalXmlDocument(const FiscalXmlDocument&) = delete;
    FiscalXmlDocument& operator=(const FiscalXmlDocument&) = delete;

    // False, with erro(), when the text is not well-formed XML or its root
    // is not an NF-e or CT-e process document.
    bool carrega(const QByteArray& xml);
    QString erro() const { return m_erro; }

    EspecieXml especie() const { return m_especie; }
    // nfeProc or cteProc.
    NoXml raiz() const;
    // NFe/infNFe or CTe/infCte.
    NoXml inf() const;

private:
    std::unique_ptr<pugi::xml_document> m_doc;
    ElementosAlheios m_alheios;
    EspecieXml m_especie = EspecieXml::Nenhuma;
    QString m_erro;
};

// Messages of the readers.
QString MensagemRaizInvalida();

// An XML decimal (TDec: digits, a point, digits) read with the point, never
// through the session's format; empty or malformed text gives nothing.
std::optional<double> NumeroXml(const QString& texto);
// A date or date-time of the document ("2026-03-10T08:00:00-03:00") as
// "dd/mm/yyyy" from its characters 9-10, 6-7 and 1-4; "//" for an empty text.
QString DataXml(const QString& texto);

} // namespace korva::xml_import
