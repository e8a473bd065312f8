/*
 * Converts between contract objects and SOAP XML in both directions. For a request, envelope lays
 * out the header and the operation's element, and Escritor writes the arguments recursively,
 * guided by the member descriptions. For a reply, leResultado finds the envelope, turns a fault
 * into an exception and has Leitor build the result object from the same kind of descriptions.
 * Wrong input from the calling program raises std::invalid_argument, an unusable reply
 * FormatError.
 */
#include "net/soap/Codec.h"

#include "net/Soap.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <cmath>
#include <stdexcept>

namespace korva::net::soap {

namespace {

const char* const kXsi = "http://www.w3.org/2001/XMLSchema-instance";
// Deeper contract nesting than any service sends: refused, not recursed.
constexpr int kProfundidadeMaxima = 64;

QByteArray u8(const QString& s) { return s.toUtf8(); }

// Writes values below a node that already exists; it holds no state. objeto and valor call each
// other down the tree, and the namespace argument tells which default is in force at that point,
// so that it is declared again only where it changes.
class Escritor {
public:
    // An element of that name in ns, declaring ns as the default wherever it
    // changes from nsPai.
    static pugi::xml_node elemento(pugi::xml_node pai, const QString& nome, const QString& ns, const QString& nsPai)
    {
        pugi::xml_node n = pai.append_child(u8(nome).constData());
        // A child in its parent's namespace inherits the default and needs no attribute. One in
        // another namespace gets its own xmlns, which then holds for everything below it.
        if (ns != nsPai)
            n.append_attribute("xmlns").set_value(u8(ns).constData());
        return n;
    }

    // The prefix i is bound on the Envelope element, so these nodes are valid only inside a
    // document made by envelope.
    static void nil(pugi::xml_node n) { n.append_attribute("i:nil").set_value("true"); }

    static void texto(pugi::xml_node n, const QString& s)
    {
        // An empty string leaves an element without content, which is different on the wire from
        // one marked nil.
        if (!s.isEmpty())
            n.append_child(pugi::node_pcdata).set_value(u8(s).constData());
    }

    static void objeto(pugi::xml_node n, const Objeto& o, const QString& nsN)
    {
        const DescricaoContrato& d = o.descricao();
        for (size_t i = 0; i < d.membros.size(); ++i) {
            // A member never assigned is left out altogether, while one assigned an empty value
            // still gets its element. The elements follow the order of the description.
            if (!o.atribuido(int(i)))
                continue;
            const DescricaoMembro& m = d.membros[i];
            const Valor& v = o.valor(int(i));
            pugi::xml_node f = elemento(n, m.nome, d.ns, nsN);
            valor(f, m, v, d.ns);
        }
    }

    // n's own namespace is nsN (the default in force inside it).
    static void valor(pugi::xml_node n, const DescricaoMembro& m, const Valor& v, const QString& nsN)
    {
        // No value gives a nil element where the member permits it and otherwise an element
        // without content.
        if (v.vazio()) {
            if (m.nillable)
                nil(n);
            return;
        }
        if (const Objeto* o = v.objeto()) {
            objeto(n, *o, nsN);
            return;
        }
        if (const Lista* l = v.lista()) {
            if (!m.lista)
                throw std::invalid_argument("lista sem descrição: " + m.nome.toStdString());
            const DescricaoLista& dl = *m.lista;
            for (const Valor& item : *l) {
                // Each item opens from n, so nsN is passed every time: if dl.ns differs from it,
                // each item declares the namespace itself. Inside the item dl.ns is the default.
                pugi::xml_node e = elemento(n, dl.item, dl.ns, nsN);
                DescricaoMembro mi;
                mi.nome = dl.item;
                mi.especie = dl.especieItem;
                mi.contrato = dl.contrato;
                mi.enumeracao = dl.enumeracao;
                // An empty item is written as nil instead of being dropped, so the positions of
                // the other items are kept.
                mi.nillable = true;
                valor(e, mi, item, dl.ns);
            }
            return;
        }
        // Only simple values get this far, as empty ones, objects and lists have returned above. A
        // double may be NaN or infinite and is then spelled as XML Schema wants, whereas a Decimal
        // goes straight to textoDecimal, which throws on those. Milliseconds are written only when
        // they are not zero: 10:20:30 stays as it is, and a quarter second more gives
        // 10:20:30.250.
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, QString>)
                    texto(n, x);
                else if constexpr (std::is_same_v<T, qint32> || std::is_same_v<T, qint64>)
                    texto(n, QString::number(x));
                else if constexpr (std::is_same_v<T, double>)
                    texto(n, std::isnan(x) ? QStringLiteral("NaN")
                             : std::isinf(x) ? (x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"))
                                             : textoDecimal(x));
                else if constexpr (std::is_same_v<T, bool>)
                    texto(n, x ? QStringLiteral("true") : QStringLiteral("false"));
                else if constexpr (std::is_same_v<T, Decimal>)
                    texto(n, textoDecimal(x.v));
                else if constexpr (std::is_same_v<T, QDateTime>)
                    texto(n, x.toString(x.time().msec() ? Qt::ISODateWithMs : Qt::ISODate));
                else if constexpr (std::is_same_v<T, Qualquer>)
                    texto(n, x.texto);
                else if constexpr (std::is_same_v<T, Fluxo>) {
                    // A stream without bytes is nothing to send.
                    if (x.bytes.isEmpty() && m.nillable)
                        nil(n);
                    else
                        texto(n, QString::fromLatin1(x.bytes.toBase64()));
                } else if constexpr (std::is_same_v<T, Enumerado>)
                    texto(n, x.nome);
            },
            v.c);
    }
};

// The namespace n's prefix stands for, from n up.
QString nsDe(pugi::xml_node n)
{
    // "a:Item" is resolved through "xmlns:a" and "Item" through "xmlns". The nearest declaration
    // ends the search even if its value is empty, which is how XML switches a default namespace
    // off.
    const std::string nome = n.name();
    const size_t dois = nome.find(':');
    const std::string attr = dois == std::string::npos ? std::string("xmlns") : "xmlns:" + nome.substr(0, dois);
    for (pugi::xml_node p = n; p; p = p.parent())
        if (pugi::xml_attribute a = p.attribute(attr.c_str()))
            return QString::fromUtf8(a.value());
    return {};
}

QString local(const char* nome)
{
    const char* dois = std::strrchr(nome, ':');
    return QString::fromUtf8(dois ? dois + 1 : nome);
}

// Compares the local name and the resolved namespace, so the prefixes the peer picks have no
// influence.
bool e(pugi::xml_node n, const QString& nome, const QString& ns)
{
    return n.type() == pugi::node_element && local(n.name()) == nome && nsDe(n) == ns;
}

// A null parent has no children and gives a null node, so calls can be nested without a check in
// between.
pugi::xml_node filho(pugi::xml_node pai, const QString& nome, const QString& ns)
{
    for (pugi::xml_node f = pai.first_child(); f; f = f.next_sibling())
        if (e(f, nome, ns))
            return f;
    return {};
}

bool ehNil(pugi::xml_node n)
{
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        // An attribute counts only if it has a prefix, its local name is nil and the prefix stands
        // for the schema instance namespace. An attribute of that name from another namespace is
        // ignored.
        const char* nome = a.name();
        const char* dois = std::strchr(nome, ':');
        if (!dois || std::strcmp(dois + 1, "nil") != 0)
            continue;
        const std::string attr = "xmlns:" + std::string(nome, size_t(dois - nome));
        for (pugi::xml_node p = n; p; p = p.parent())
            if (pugi::xml_attribute d = p.attribute(attr.c_str())) {
                if (std::strcmp(d.value(), kXsi) == 0)
                    return std::strcmp(a.value(), "true") == 0 || std::strcmp(a.value(), "1") == 0;
                // The nearest declaration of the prefix decides. If it names another namespace,
                // the outer ones are hidden and the next attribute is tried.
                break;
            }
    }
    return false;
}

// Decodes reply nodes by their descriptions. Its only state is the error text with the operation's
// name, so every decoding failure raises the same FormatError and nothing of the reply's content
// gets into the message.
class Leitor {
public:
    explicit Leitor(const QString& operacao)
        : m_erro(QStringLiteral("Resposta inválida do serviço: ") + operacao)
    {}

    [[noreturn]] void invalida() const { throw FormatError(m_erro); }

    std::unique_ptr<Objeto> objeto(pugi::xml_node n, const DescricaoContrato& d, int prof) const
    {
        // prof is 0 for the result object. A contract member adds one level and a list another, so
        // a contract inside a list costs two. Level 64 is still read and 65 is refused.
        if (prof > kProfundidadeMaxima)
            invalida();
        auto o = std::make_unique<Objeto>(d);
        for (pugi::xml_node f = n.first_child(); f; f = f.next_sibling()) {
            // Elements outside the contract's namespace are skipped, as are comments and text.
            if (f.type() != pugi::node_element || nsDe(f) != d.ns)
                continue;
            // An element no member matches is skipped.
            const int i = d.indice(local(f.name()));
            if (i >= 0)
                o->atribui(i, valor(f, d.membros[size_t(i)], prof));
        }
        return o;
    }

    Valor valor(pugi::xml_node n, const DescricaoMembro& m, int prof) const
    {
        if (ehNil(n)) {
            // The schema's own check: a value kind never travels nil.
            if (!m.nillable)
                invalida();
            return {};
        }
        // Text and Qualquer values keep their outer blanks; the other simple kinds are trimmed
        // first, so line breaks around a number do no harm.
        const QString t = QString::fromUtf8(n.text().get());
        bool ok = true;
        switch (m.especie) {
        case Especie::Texto: return Valor::texto(t);
        case Especie::Qualquer: return Valor::qualquer(t);
        case Especie::Enumeracao: return Valor::enumerado(t.trimmed());
        case Especie::Int: {
            const qint32 i = t.trimmed().toInt(&ok);
            // invalida() does not return; the Valor() after the comma only gives both branches the
            // same type. Overflow counts as failure too: "2147483648" is refused here but is valid
            // for a Long.
            return ok ? Valor::inteiro(i) : (invalida(), Valor());
        }
        case Especie::Long: {
            const qint64 i = t.trimmed().toLongLong(&ok);
            return ok ? Valor::longo(i) : (invalida(), Valor());
        }
        // The flag lets a double be INF, -INF or NaN; the decimal type of XML Schema has no such
        // values.
        case Especie::Double: return Valor::real(real(t.trimmed(), true));
        case Especie::Decimal: return Valor::decimal(real(t.trimmed(), false));
        case Especie::Booleano: {
            const QString b = t.trimmed();
            if (b == QLatin1String("true") || b == QLatin1String("1"))
                return Valor::booleano(true);
            if (b == QLatin1String("false") || b == QLatin1String("0"))
                return Valor::booleano(false);
            invalida();
        }
        case Especie::DataHora: {
            // This format reads times with or without milliseconds, the two shapes the writer
            // produces.
            const QDateTime d = QDateTime::fromString(t.trimmed(), Qt::ISODateWithMs);
            if (!d.isValid())
                invalida();
            return Valor::dataHora(d);
        }
        case Especie::Fluxo: {
            // By default Qt skips characters that are not base64; with this option they make the
            // decoding fail, so damaged data is refused instead of being shortened unnoticed.
            const auto r = QByteArray::fromBase64Encoding(t.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!r)
                invalida();
            return Valor::fluxo(*r);
        }
        case Especie::Contrato:
            if (!m.contrato)
                invalida();
            return Valor::objeto(objeto(n, *m.contrato, prof + 1));
        case Especie::Lista: return Valor::lista(lista(n, m, prof));
        }
        invalida();
    }

private:
    Lista lista(pugi::xml_node n, const DescricaoMembro& m, int prof) const
    {
        if (!m.lista)
            invalida();
        const DescricaoLista& dl = *m.lista;
        // valor works from a member description, so one is put together here from the item fields
        // of the list, much as the writer does.
        DescricaoMembro mi;
        mi.nome = dl.item;
        mi.especie = dl.especieItem;
        mi.contrato = dl.contrato;
        mi.enumeracao = dl.enumeracao;
        Lista l;
        // Items are taken in document order and other elements are passed over. A list element
        // without items gives an empty list.
        for (pugi::xml_node f = n.first_child(); f; f = f.next_sibling())
            if (e(f, dl.item, dl.ns))
                l.push_back(valor(f, mi, prof + 1));
        return l;
    }

    double real(const QString& t, bool especiais) const
    {
        if (especiais) {
            if (t == QLatin1String("INF"))
                return HUGE_VAL;
            if (t == QLatin1String("-INF"))
                return -HUGE_VAL;
            if (t == QLatin1String("NaN"))
                return std::nan("");
        }
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            invalida();
        return d;
    }

    QString m_erro;
};

} // namespace

// Writing and reading both take the namespace from here, so the two sides agree on it.
QString nsEnvelope(VersaoSoap v)
{
    return v == VersaoSoap::Soap12 ? QStringLiteral("http://www.w3.org/2003/05/soap-envelope")
                                   : QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
}

QString textoDecimal(double d)
{
    if (!std::isfinite(d))
        throw std::invalid_argument("decimal não finito");
    // This also catches negative zero, which to_chars would write as "-0".
    if (d == 0)
        return QStringLiteral("0");
    // Fixed notation can be long: the largest double has 309 digits before the point and 5e-324
    // takes 326 characters, so 400 are enough.
    char buf[400];
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // and the fixed format avoids an exponent, which the decimal type of XML Schema forbids: 1e-7
    // becomes 0.0000001.
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    if (r.ec != std::errc())
        throw std::invalid_argument("decimal sem texto");
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

QByteArray envelope(VersaoSoap versao, const DescricaoOperacao& op, const std::vector<Valor>& args,
                    const QList<QByteArray>& cabecalhos, const QString& ns)
{
    // Arguments are matched to parameters by position, so the counts must agree before the loop
    // below indexes both.
    if (args.size() != op.parametros.size())
        throw std::invalid_argument("argumentos em número diferente dos parâmetros de " + op.nome.toStdString());
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    pugi::xml_node env = doc.append_child("s:Envelope");
    env.append_attribute("xmlns:s").set_value(u8(nsEnvelope(versao)).constData());
    env.append_attribute("xmlns:i").set_value(kXsi);
    if (!cabecalhos.isEmpty()) {
        pugi::xml_node h = env.append_child("s:Header");
        for (const QByteArray& c : cabecalhos) {
            // Each header is parsed in a document of its own, so one that is not well formed is
            // refused before it can break the envelope. The nodes are then copied, because frag is
            // gone after each turn of the loop.
            pugi::xml_document frag;
            if (!frag.load_buffer(c.constData(), size_t(c.size())))
                throw std::invalid_argument("cabeçalho SOAP que não é XML");
            for (pugi::xml_node f = frag.first_child(); f; f = f.next_sibling())
                h.append_copy(f);
        }
    }
    pugi::xml_node corpo = env.append_child("s:Body");
    // The envelope has no default namespace, hence the empty parent namespace here, and the
    // operation's element declares ns. The parameters below pass ns for both and inherit it.
    pugi::xml_node o = Escritor::elemento(corpo, op.nome, ns, QString());
    for (size_t i = 0; i < args.size(); ++i) {
        const DescricaoParametro& p = op.parametros[i];
        const Valor& v = args[i];
        // Contracts are compared by the address of their description, so an equal copy would be
        // refused. A parameter without a contract takes any object.
        if (!v.vazio() && v.objeto() && p.contrato && &v.objeto()->descricao() != p.contrato)
            throw std::invalid_argument("objeto de outro contrato no parâmetro " + p.nome.toStdString());
        pugi::xml_node n = Escritor::elemento(o, p.nome, ns, ns);
        Escritor::valor(n, p, v, ns);
    }
    struct Saida : pugi::xml_writer {
        QByteArray b;
        void write(const void* data, size_t size) override { b.append(static_cast<const char*>(data), qsizetype(size)); }
    } saida;
    doc.save(saida, "", pugi::format_raw, pugi::encoding_utf8);
    return saida.b;
}

std::unique_ptr<Objeto> leResultado(const QByteArray& xml, const DescricaoOperacao& op, const QString& ns)
{
    const Leitor leitor(op.nome);
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.constData(), size_t(xml.size())))
        leitor.invalida();
    pugi::xml_node env = doc.document_element();
    QString nsEnv;
    // Both SOAP versions are tried, so a reply is accepted in either one, whatever version the
    // request used. The namespace found is then required of the Body and the Fault as well.
    for (VersaoSoap v : {VersaoSoap::Soap12, VersaoSoap::Soap11})
        if (e(env, QStringLiteral("Envelope"), nsEnvelope(v)))
            nsEnv = nsEnvelope(v);
    if (nsEnv.isEmpty())
        leitor.invalida();
    pugi::xml_node corpo = filho(env, QStringLiteral("Body"), nsEnv);
    if (!corpo)
        leitor.invalida();
    // A fault takes the place of the response element, so it has to be handled before that element
    // is required.
    if (pugi::xml_node f = filho(corpo, QStringLiteral("Fault"), nsEnv)) {
        if (nsEnv == nsEnvelope(VersaoSoap::Soap12)) {
            // If Code or Value is missing, the nested lookups give a null node and the text is
            // empty; the fault is still raised. When Reason holds several Text elements, the first
            // is used.
            const pugi::xml_node codigo = filho(filho(f, QStringLiteral("Code"), nsEnv), QStringLiteral("Value"), nsEnv);
            const pugi::xml_node texto = filho(filho(f, QStringLiteral("Reason"), nsEnv), QStringLiteral("Text"), nsEnv);
            throw Fault(QString::fromUtf8(codigo.text().get()).trimmed(), QString::fromUtf8(texto.text().get()).trimmed());
        }
        // SOAP 1.1's fault children are unqualified.
        throw Fault(QString::fromUtf8(f.child("faultcode").text().get()).trimmed(),
                    QString::fromUtf8(f.child("faultstring").text().get()).trimmed());
    }
    // For an operation Somar the reply must hold SomarResponse, with SomarResult inside it, both
    // in the interface's namespace.
    const pugi::xml_node resposta = filho(corpo, op.nome + QStringLiteral("Response"), ns);
    if (!resposta)
        leitor.invalida();
    const pugi::xml_node resultado = filho(resposta, op.nome + QStringLiteral("Result"), ns);
    // A missing or nil result, or an operation that describes none, is a valid reply without a
    // value, unlike a missing response element.
    if (!resultado || ehNil(resultado) || !op.resultado)
        return nullptr;
    return leitor.objeto(resultado, *op.resultado, 0);
}

} // namespace korva::net::soap
