#include "inbound/xml_import/FiscalXmlDocument.h"

#include <QRegularExpression>

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace korva::xml_import {

namespace {

const char* localName(const char* nome)
{
    const char* dois = std::strchr(nome, ':');
    return dois ? dois + 1 : nome;
}

// The namespaces in scope at an element: its prefix ("" for none) and what it
// stands for, the innermost last.
using Escopo = std::vector<std::pair<std::string_view, std::string_view>>;

std::string_view namespaceDe(std::string_view nome, const Escopo& escopo)
{
    const size_t dois = nome.find(':');
    const std::string_view prefixo = dois == std::string_view::npos ? std::string_view() : nome.substr(0, dois);
    for (auto i = escopo.rbegin(); i != escopo.rend(); ++i)
        if (i->first == prefixo)
            return i->second;
    return {};
}

// The declarations an element makes, pushed on the scope.
void declara(pugi::xml_node no, Escopo& escopo)
{
    for (pugi::xml_attribute a = no.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view nome = a.name();
        if (nome == "xmlns")
            escopo.emplace_back(std::string_view(), a.value());
        else if (nome.substr(0, 6) == "xmlns:")
            escopo.emplace_back(nome.substr(6), a.value());
    }
}

pugi::xml_node elementoDesde(pugi::xml_node n)
{
    while (n && n.type() != pugi::node_element)
        n = n.next_sibling();
    return n;
}

// A value field of the layouts (vProd, qCom, pICMS ...): its text must be a
// decimal with a point, never "1.320,00" or "1,320.00".
bool campoDecimal(std::string_view local)
{
    return local.size() >= 2 && (local[0] == 'v' || local[0] == 'q' || local[0] == 'p') && local[1] >= 'A'
           && local[1] <= 'Z';
}

bool decimalXml(std::string_view t)
{
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    if (t.empty())
        return true;
    size_t i = t[0] == '-' ? 1 : 0;
    const size_t inteiros = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i;
    if (i == inteiros)
        return false;
    if (i < t.size() && t[i] == '.') {
        const size_t decimais = ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i;
        if (i == decimais)
            return false;
    }
    return i == t.size();
}

// Where a refused value sits, in the user's words.
QString ondeEsta(pugi::xml_node no)
{
    for (pugi::xml_node n = no.parent(); n && n.type() == pugi::node_element; n = n.parent()) {
        const std::string_view local = localName(n.name());
        if (local == "det")
            return QStringLiteral("do item %1").arg(QString::fromUtf8(n.attribute("nItem").value()));
        if (local == "Comp")
            for (pugi::xml_node f = n.first_child(); f; f = f.next_sibling())
                if (f.type() == pugi::node_element && std::string_view(localName(f.name())) == "xNome")
                    return QStringLiteral("do componente \"%1\"").arg(QString::fromUtf8(f.text().get()));
    }
    return QStringLiteral("do documento");
}

// One walk of the tree at reading, so that the lookups compare pointers
// instead of climbing to the root for every element they match; it also
// refuses a value field that is no decimal. Without recursion: a deep
// document must not exhaust the stack.
QString marcaAlheios(pugi::xml_node raiz, std::string_view ns, ElementosAlheios& alheios)
{
    Escopo escopo;
    std::vector<size_t> antes;
    pugi::xml_node no = raiz;
    while (no) {
        antes.push_back(escopo.size());
        declara(no, escopo);
        const pugi::xml_node filho = elementoDesde(no.first_child());
        if (namespaceDe(no.name(), escopo) != ns)
            alheios.insert(no.internal_object());
        else if (!filho && campoDecimal(localName(no.name())) && !decimalXml(no.text().get()))
            return QString::fromUtf8("XML inválido: o campo %1 %2 tem o valor \"%3\", que não é um número do documento "
                                     "(ponto antes dos decimais, sem separador de milhar).")
                .arg(QString::fromUtf8(localName(no.name())), ondeEsta(no), QString::fromUtf8(no.text().get()));
        if (filho) {
            no = filho;
            continue;
        }
        while (no) {
            escopo.resize(antes.back());
            antes.pop_back();
            if (no == raiz) {
                no = pugi::xml_node();
                break;
            }
            if (pugi::xml_node irmao = elementoDesde(no.next_sibling())) {
                no = irmao;
                break;
            }
            no = no.parent();
        }
    }
    return {};
}

// The offset of the first "&" that opens no reference (a name or a number up
// to its ";"), outside comments, CDATA and instructions; the authority's
// parser refuses such a text, pugixml takes it as it stands.
std::optional<size_t> ampersandSolto(std::string_view x)
{
    auto pula = [&x](size_t i, std::string_view abre, std::string_view fecha) -> std::optional<size_t> {
        if (x.compare(i, abre.size(), abre) != 0)
            return std::nullopt;
        const size_t f = x.find(fecha, i + abre.size());
        return f == std::string_view::npos ? x.size() : f + fecha.size();
    };
    for (size_t i = 0; i < x.size();) {
        if (x[i] == '<') {
            if (auto f = pula(i, "<!--", "-->"))
                i = *f;
            else if (auto f = pula(i, "<![CDATA[", "]]>"))
                i = *f;
            else if (auto f = pula(i, "<?", "?>"))
                i = *f;
            else
                ++i;
            continue;
        }
        if (x[i] != '&') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        if (j < x.size() && x[j] == '#') {
            ++j;
            const bool hexa = j < x.size() && x[j] == 'x';
            j += hexa ? 1 : 0;
            const size_t inicio = j;
            while (j < x.size() && (hexa ? std::isxdigit(static_cast<unsigned char>(x[j])) != 0
                                         : std::isdigit(static_cast<unsigned char>(x[j])) != 0))
                ++j;
            if (j == inicio)
                return i;
        } else {
            const size_t inicio = j;
            while (j < x.size() && (std::isalnum(static_cast<unsigned char>(x[j])) != 0 || x[j] == '_'))
                ++j;
            if (j == inicio)
                return i;
        }
        if (j >= x.size() || x[j] != ';')
            return i;
        i = j + 1;
    }
    return std::nullopt;
}

} // namespace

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
            if (std::strlen(local) == tamanho && std::strncmp(local, inicio, tamanho) == 0
                && doDocumento(f.internal_object())) {
                achado = f;
                break;
            }
        }
        atual = achado;
        inicio = fim ? fim + 1 : inicio + tamanho;
    }
    return atual ? NoXml(atual.internal_object(), m_alheios) : NoXml();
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
            lista.push_back(NoXml(f.internal_object(), m_alheios));
    return lista;
}

std::vector<NoXml> NoXml::primeiroEIrmaos(const char* nome) const
{
    std::vector<NoXml> lista;
    NoXml primeiro = no(nome);
    if (!primeiro.existe())
        return lista;
    for (pugi::xml_node f(primeiro.m_no); f; f = f.next_sibling())
        if (f.type() == pugi::node_element)
            lista.push_back(NoXml(f.internal_object(), m_alheios));
    return lista;
}

FiscalXmlDocument::FiscalXmlDocument() : m_doc(std::make_unique<pugi::xml_document>()) {}

FiscalXmlDocument::~FiscalXmlDocument() = default;

bool FiscalXmlDocument::carrega(const QByteArray& xml)
{
    m_doc->reset();
    m_alheios.clear();
    m_especie = EspecieXml::Nenhuma;
    m_erro.clear();
    if (const std::optional<size_t> solto = ampersandSolto(std::string_view(xml.constData(), size_t(xml.size())))) {
        m_erro = QString::fromUtf8("XML inválido: um \"&\" sem referência na posição %1 (num texto ele se escreve "
                                   "\"&amp;\").")
                     .arg(qulonglong(*solto));
        return false;
    }
    const pugi::xml_parse_result lido = m_doc->load_buffer(xml.constData(), size_t(xml.size()));
    if (!lido) {
        m_erro = QStringLiteral("XML inválido: o documento não é um XML bem formado (posição %1).").arg(lido.offset);
        return false;
    }
    const pugi::xml_node raiz = m_doc->document_element();
    const char* local = localName(raiz.name());
    Escopo escopo;
    declara(raiz, escopo);
    const std::string_view ns = namespaceDe(raiz.name(), escopo);
    if (std::strcmp(local, "nfeProc") == 0 && ns == kNamespaceNFe)
        m_especie = EspecieXml::NFe;
    else if (std::strcmp(local, "cteProc") == 0 && ns == kNamespaceCTe)
        m_especie = EspecieXml::CTe;
    else {
        m_erro = MensagemRaizInvalida();
        return false;
    }
    m_erro = marcaAlheios(raiz, ns, m_alheios);
    if (!m_erro.isEmpty()) {
        m_especie = EspecieXml::Nenhuma;
        m_alheios.clear();
        return false;
    }
    return true;
}

NoXml FiscalXmlDocument::raiz() const
{
    if (m_especie == EspecieXml::Nenhuma)
        return {};
    return NoXml(m_doc->document_element().internal_object(), &m_alheios);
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
    return texto.mid(8, 2) + u'/' + texto.mid(5, 2) + u'/' + texto.left(4);
}

} // namespace korva::xml_import
