/*
 * Builds SOAP 1.1 requests, posts them and turns the replies into trees of Elemento. Cliente makes
 * an envelope with envelopeRpc or envelopeDocumento, and envia sends it and hands the body to
 * leResposta, which raises Fault or FormatError or returns the return element with its references
 * resolved. leArray can then flatten such a tree into records. Catalogo stands apart from this
 * path: it is a process-wide list of registered interfaces, methods and types, looked up by name.
 */
#include "net/Soap.h"

#include "net/HttpClient.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <pugixml.hpp>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace korva::net::soap {

namespace {

const char kEnvelope[] = "http://schemas.xmlsoap.org/soap/envelope/";
const char kEncoding[] = "http://schemas.xmlsoap.org/soap/encoding/";

QString texto(const char* s) { return QString::fromUtf8(s); }

QString local(const char* nome)
{
    // Cuts at the last colon: "SOAP-ENV:Body" gives "Body", and a name without a prefix comes back
    // whole.
    const char* p = std::strrchr(nome, ':');
    return texto(p ? p + 1 : nome);
}

// The namespace URI a prefixed name stands for, looked up the ancestors.
QString uriDoPrefixo(pugi::xml_node no, const char* nome)
{
    // "ns1:item" searches for the attribute "xmlns:ns1" and "item" for "xmlns". The search starts
    // at the node itself, so the nearest declaration wins, as XML scoping demands.
    const char* p = std::strchr(nome, ':');
    const std::string atributo = p ? "xmlns:" + std::string(nome, p) : std::string("xmlns");
    for (; no; no = no.parent())
        if (pugi::xml_attribute a = no.attribute(atributo.c_str()))
            return texto(a.value());
    return {};
}

// The first child with this local name in the SOAP 1.1 envelope namespace, whatever prefix the
// peer chose. A null result tests as false.
pugi::xml_node filhoSoap(pugi::xml_node pai, const char* nome)
{
    for (pugi::xml_node n : pai.children())
        if (n.type() == pugi::node_element && local(n.name()) == QLatin1String(nome)
            && uriDoPrefixo(n, n.name()) == QLatin1String(kEnvelope))
            return n;
    return {};
}

QString masca(QString s, const QStringList& segredos)
{
    // An empty secret is skipped because an empty search string matches at every position and
    // would fill the text with masks.
    for (const QString& x : segredos)
        if (!x.isEmpty())
            s.replace(x, QStringLiteral("***"));
    return s;
}

} // namespace

FormatError::FormatError(const QString& text) : std::runtime_error(text.toStdString()) {}

QString FormatError::text() const { return QString::fromStdString(what()); }

// The base class is initialised before the members, so it converts text while that still holds its
// value; only then is it moved into m_text.
Fault::Fault(QString code, QString text)
    : std::runtime_error(text.toStdString()), m_code(std::move(code)), m_text(std::move(text))
{
}

// The pointer leads into this element's own list, so it holds only while the element lives and
// filhos is not changed.
const Elemento* Elemento::filho(const QString& n) const
{
    for (const Elemento& f : filhos)
        if (f.nome == n)
            return &f;
    return nullptr;
}

namespace {

bool latin1(const QString& encoding) { return encoding.compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0; }

// The envelope's text in its declared encoding: UTF-8 as pugixml writes it,
// or Latin-1 with every other character as a reference (names are ASCII).
QByteArray codifica(const QByteArray& utf8, const QString& encoding)
{
    if (encoding.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0)
        return utf8;
    // This is where an unsupported encoding is refused, after the whole document has been built
    // and written as UTF-8.
    if (!latin1(encoding))
        throw FormatError(QStringLiteral("Codificação não suportada: %1.").arg(encoding));
    QByteArray r;
    r.reserve(utf8.size());
    // Going through UCS-4 makes a character outside the basic plane one reference instead of two
    // surrogate halves. U+00E7 becomes the single byte E7, while U+20AC becomes "&#8364;".
    for (char32_t c : QString::fromUtf8(utf8).toUcs4()) {
        if (c <= 0xFF)
            r.append(char(c));
        else
            r.append("&#" + QByteArray::number(uint(c)) + ';');
    }
    return r;
}

// Starts the document and returns the empty Body for the caller to fill. The encoding is only
// declared here; fecha later makes the bytes agree with it, so both must get the same value. The
// returned node belongs to doc and is valid only as long as doc is.
pugi::xml_node abreEnvelope(pugi::xml_document& doc, const QString& encoding)
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = encoding.toUtf8().constData();
    pugi::xml_node env = doc.append_child("SOAP-ENV:Envelope");
    env.append_attribute("xmlns:SOAP-ENV") = kEnvelope;
    env.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    env.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    env.append_attribute("xmlns:SOAP-ENC") = kEncoding;
    return env.append_child("SOAP-ENV:Body");
}

QByteArray fecha(const pugi::xml_document& doc, const QString& encoding)
{
    struct Escritor : pugi::xml_writer {
        QByteArray saida;
        void write(const void* data, size_t size) override { saida.append(static_cast<const char*>(data), qsizetype(size)); }
    } w;
    // Raw format adds no indentation, so no extra blanks get into the elements. The output is
    // UTF-8 whatever the declaration says, because codifica expects that as its input.
    doc.save(w, "", pugi::format_raw, pugi::encoding_utf8);
    return codifica(w.saida, encoding);
}

// Writes e and its descendants depth first, text before children. The names get no prefix, and
// since the envelope declares no default namespace they stay unqualified.
void escreve(pugi::xml_node pai, const Elemento& e)
{
    pugi::xml_node n = pai.append_child(e.nome.toUtf8().constData());
    // A null element carries only the nil mark; its text and children are left out.
    if (e.nulo) {
        n.append_attribute("xsi:nil") = "true";
        return;
    }
    if (!e.texto.isEmpty())
        n.text().set(e.texto.toUtf8().constData());
    for (const Elemento& f : e.filhos)
        escreve(n, f);
}

} // namespace

QByteArray envelopeRpc(const QString& ns, const QString& operacao, const QList<Parametro>& parametros,
                       const QString& encoding)
{
    pugi::xml_document doc;
    pugi::xml_node body = abreEnvelope(doc, encoding);
    body.append_attribute("SOAP-ENV:encodingStyle") = kEncoding;
    // Only the operation's element is qualified: "soma" becomes NS1:soma with NS1 bound to ns on
    // that same element, while the arguments inside it have no prefix.
    pugi::xml_node op = body.append_child(("NS1:" + operacao.toStdString()).c_str());
    op.append_attribute("xmlns:NS1") = ns.toUtf8().constData();
    for (const Parametro& p : parametros) {
        pugi::xml_node n = op.append_child(p.nome.toUtf8().constData());
        // A tipo of "int" is sent as "xsd:int"; the xsd prefix is bound on the Envelope by
        // abreEnvelope.
        n.append_attribute("xsi:type") = ("xsd:" + p.tipo.toStdString()).c_str();
        n.text().set(p.valor.toUtf8().constData());
    }
    return fecha(doc, encoding);
}

QByteArray envelopeDocumento(const QString& ns, const QString& operacao, const QList<Elemento>& partes,
                             const QString& encoding)
{
    pugi::xml_document doc;
    pugi::xml_node body = abreEnvelope(doc, encoding);
    pugi::xml_node op = body.append_child(("NS1:" + operacao.toStdString()).c_str());
    op.append_attribute("xmlns:NS1") = ns.toUtf8().constData();
    for (const Elemento& p : partes)
        escreve(op, p);
    return fecha(doc, encoding);
}

Elemento leResposta(const QByteArray& xml, const QString& operacao, const QString& nomeRetorno)
{
    pugi::xml_document doc;
    // With encoding_auto the parser takes the encoding from the byte order mark or the XML
    // declaration, so a Latin-1 reply reaches the code below as UTF-8.
    if (!doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default, pugi::encoding_auto))
        throw FormatError(QStringLiteral("Resposta do serviço não é um XML válido."));
    pugi::xml_node env = filhoSoap(doc, "Envelope");
    pugi::xml_node body = env ? filhoSoap(env, "Body") : pugi::xml_node();
    if (!body)
        throw FormatError(QStringLiteral("Resposta do serviço sem envelope SOAP."));
    // The fault is looked for before the response element, since a faulted reply has none and
    // would otherwise end as a FormatError. Its children are read by their bare names; a missing
    // one gives an empty text.
    if (pugi::xml_node fault = filhoSoap(body, "Fault"))
        throw Fault(texto(fault.child_value("faultcode")).trimmed(), texto(fault.child_value("faultstring")).trimmed());
    // Multi-reference accessors of the body, by id.
    std::map<std::string, pugi::xml_node> refs;
    // Only direct children of the Body are indexed. If an id occurs twice, the later node replaces
    // the earlier one.
    for (pugi::xml_node n : body.children())
        if (pugi::xml_attribute id = n.attribute("id"))
            refs[id.value()] = n;
    pugi::xml_node resposta;
    // The match is on the local name alone, so the namespace of the response element does not
    // matter. If several match, the last one is taken.
    for (pugi::xml_node n : body.children())
        if (n.type() == pugi::node_element && local(n.name()) == operacao + QStringLiteral("Response"))
            resposta = n;
    if (!resposta)
        throw FormatError(QStringLiteral("Resposta do serviço sem %1Response.").arg(operacao));
    // Comments and text before the return element are passed over. With an empty nomeRetorno any
    // element name is accepted, which is how RPC calls use it.
    pugi::xml_node retorno = resposta.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    if (!retorno || (!nomeRetorno.isEmpty() && local(retorno.name()) != nomeRetorno))
        throw FormatError(QStringLiteral("Resposta do serviço sem valor de retorno."));
    std::set<std::string> caminho; // references being followed: a cycle is malformed
    // A reply nested deeper than any message class is refused, not followed down.
    int profundidade = 0;
    std::function<Elemento(pugi::xml_node, const QString&)> le = [&](pugi::xml_node n, const QString& nome) {
        // Nested elements and followed references both count. The return element is level 1, level
        // 32 is still read and level 33 is refused.
        if (++profundidade > 32)
            throw FormatError(QStringLiteral("Resposta do serviço aninhada demais."));
        // Lowers the count on every way out, so siblings do not add up and only real depth is
        // measured.
        const auto sobe = qScopeGuard([&] { --profundidade; });
        // An accessor with href is replaced by its target: href="#id1" leads to the Body child
        // with id="id1". The result keeps the name of the referring element, and that element's
        // own content is ignored.
        if (pugi::xml_attribute href = n.attribute("href")) {
            std::string id = href.value();
            if (id.empty() || id[0] != '#')
                throw FormatError(QStringLiteral("Referência inválida na resposta do serviço."));
            id.erase(0, 1);
            auto it = refs.find(id);
            if (it == refs.end() || caminho.count(id))
                throw FormatError(QStringLiteral("Referência inválida na resposta do serviço."));
            // The id is kept only while its target is being read. Two siblings may therefore share
            // one target, while a target that leads back to itself is refused above.
            caminho.insert(id);
            Elemento e = le(it->second, nome);
            caminho.erase(id);
            return e;
        }
        Elemento e;
        e.nome = nome;
        // Text and CDATA pieces are joined in document order. The default parse options drop text
        // made only of blanks, so the indentation between child elements does not end up in
        // e.texto.
        for (pugi::xml_node c : n.children()) {
            if (c.type() == pugi::node_element)
                e.filhos.append(le(c, local(c.name())));
            else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
                e.texto += texto(c.value());
        }
        return e;
    };
    return le(retorno, local(retorno.name()));
}

QList<Registro> leArray(const Elemento& array, const DescricaoClasse& classe)
{
    QList<Registro> r;
    for (const Elemento& item : array.filhos) {
        Registro reg;
        // Every declared member gets an entry before reading, so a member the peer left out is
        // found as empty. The same entries serve below as the list of permitted names.
        for (const QString& m : classe.membros)
            reg.insert(m, QString());
        for (const Elemento& membro : item.filhos) {
            if (!membro.filhos.isEmpty() || !reg.contains(membro.nome))
                throw FormatError(QStringLiteral("Item de %1 inválido na resposta do serviço.").arg(classe.tipo));
            reg[membro.nome] = membro.texto;
        }
        // An item holding bare text is not an object of the class and is refused. An item with
        // neither text nor children passes and gives a record whose members are all empty.
        if (item.filhos.isEmpty() && !item.texto.trimmed().isEmpty())
            throw FormatError(QStringLiteral("Item de %1 inválido na resposta do serviço.").arg(classe.tipo));
        r.append(reg);
    }
    return r;
}

// The one instance is created at the first call, so registrations that run during static
// initialisation find it ready whatever their order.
Catalogo& Catalogo::instancia()
{
    static Catalogo c;
    return c;
}

namespace {

template <typename T, typename Igual>
void substitui(QList<T>& lista, const T& novo, Igual igual)
{
    // A match is overwritten in place and keeps its position in the list; only a new entry goes to
    // the end.
    for (T& x : lista)
        if (igual(x)) {
            x = novo;
            return;
        }
    lista.append(novo);
}

} // namespace

void Catalogo::registraInterface(const Interface& i)
{
    substitui(m_interfaces, i, [&](const Interface& x) { return x.nome == i.nome; });
    // The log gets a line for each registration, replacements included, so a name registered twice
    // appears twice here but once in m_interfaces.
    m_ordem.append(QStringLiteral("interface ") + i.nome);
}

void Catalogo::registraMetodo(const Metodo& m)
{
    // A method is identified by interface and operation together, so two interfaces may each have
    // an operation of the same name.
    substitui(m_metodos, m, [&](const Metodo& x) { return x.interface == m.interface && x.operacao == m.operacao; });
    m_ordem.append(QStringLiteral("metodo ") + m.interface + u'.' + m.operacao);
}

void Catalogo::registraTipo(const Tipo& t)
{
    substitui(m_tipos, t, [&](const Tipo& x) { return x.nome == t.nome; });
    m_ordem.append(QStringLiteral("tipo ") + t.nome);
}

// The pointer leads into the list, and a later registration may move or overwrite the entry. Look
// it up again after registering instead of keeping it.
const Interface* Catalogo::interface(const QString& nome) const
{
    for (const Interface& i : m_interfaces)
        if (i.nome == nome)
            return &i;
    return nullptr;
}

const Metodo* Catalogo::metodo(const QString& interface, const QString& operacao) const
{
    for (const Metodo& m : m_metodos)
        if (m.interface == interface && m.operacao == operacao)
            return &m;
    return nullptr;
}

const Tipo* Catalogo::tipo(const QString& nome) const
{
    for (const Tipo& t : m_tipos)
        if (t.nome == nome)
            return &t;
    return nullptr;
}

QString nomeItemArray(const QString& opcoes)
{
    // Takes what stands between the quotes, blanks around '=' allowed: [ArrayItemName = "fields"]
    // gives "fields". The expression is compiled once and kept for later calls.
    static const QRegularExpression re(QStringLiteral("ArrayItemName\\s*=\\s*\"([^\"]*)\""));
    const QRegularExpressionMatch m = re.match(opcoes);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Makes an unnamed RPC interface in UTF-8 from the loose values, so that envia works from
// m_interface in either case. The client keeps a reference to http, which must outlive it.
Cliente::Cliente(HttpClient& http, QString endereco, QString ns, QString acaoPrefixo)
    : m_http(http), m_endereco(std::move(endereco)),
      m_interface{QString(), std::move(ns), std::move(acaoPrefixo), Estilo::Rpc, QStringLiteral("utf-8")}
{
}

Cliente::Cliente(HttpClient& http, QString endereco, const Interface& interface)
    : m_http(http), m_endereco(std::move(endereco)), m_interface(interface)
{
}

Elemento Cliente::chama(const QString& operacao, const QList<Parametro>& parametros)
{
    // The empty return name makes leResposta accept the first child of the response under any
    // name.
    return envia(operacao, envelopeRpc(m_interface.ns, operacao, parametros, m_interface.encoding), QString());
}

Elemento Cliente::chamaDocumento(const QString& operacao, const QList<Elemento>& partes, const QString& retorno)
{
    return envia(operacao, envelopeDocumento(m_interface.ns, operacao, partes, m_interface.encoding), retorno);
}

Elemento Cliente::envia(const QString& operacao, const QByteArray& envelope, const QString& retorno)
{
    // The action "urn:calc/%operationName%/v1" with operation soma gives "urn:calc/soma/v1", and
    // "urn:calc#" gives "urn:calc#soma". An empty action stays empty and goes out as a pair of
    // quotes.
    QString acao = m_interface.acao;
    if (acao.contains(QLatin1String("%operationName%")))
        acao.replace(QLatin1String("%operationName%"), operacao);
    else if (!acao.isEmpty())
        acao += operacao;
    HttpRequest req;
    req.method = "POST";
    req.url = m_endereco;
    req.body = envelope;
    req.contentType = "text/xml; charset=" + m_interface.encoding.toLatin1();
    req.headers.append({"SOAPAction", (QStringLiteral("\"") + acao + QStringLiteral("\"")).toUtf8()});
    req.timeoutMs = tempoLimiteMs;
    // Connecting may not take longer than the whole call is allowed to.
    req.connectTimeoutMs = std::min(tempoLimiteMs, req.connectTimeoutMs);
    req.secrets = segredos;
    // A fault comes with status 500: read the body before the status.
    req.failOnErrorStatus = false;
    // The send stands outside the try block, so its own exceptions pass through unchanged.
    const HttpResponse resp = m_http.send(req);
    try {
        return leResposta(resp.body, operacao, retorno);
    } catch (const Fault& f) {
        throw Fault(masca(f.code(), segredos), masca(f.text(), segredos));
    } catch (const FormatError& e) {
        // An unreadable body with an error status is reported by that status, as it may be just a
        // server's error page. With a lower status the format problem itself is reported.
        if (resp.status >= 400)
            throw HttpError(QStringLiteral("HTTP %1").arg(resp.status), resp.status);
        throw FormatError(masca(e.text(), segredos));
    }
}

} // namespace korva::net::soap
