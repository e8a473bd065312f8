/*
 * Turns a load list or a single order into the XML text of the traceability report. Both
 * GeraXMLSafeTrace overloads go through gera, which builds a pugixml tree inside a temporary
 * Envelope and Body, lets the matching serializa overload fill it from the top record downwards,
 * then cuts the wrappers out of the saved text. Elements come out in the order of the append
 * calls, so moving a line in a serializa moves its element in the document.
 */
#include "integrations/safetrace/WSIntegracaoSafeTrace.h"

#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace korva {

namespace {

// XML 1.0 cannot carry control characters: a stored text holding one (a
// pasted tab, a line break) goes as a blank.
std::string textoXml(const QString& t)
{
    // Works on a copy and swaps one character for one blank, so the text keeps its length.
    QString limpo = t;
    for (QChar& c : limpo)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return limpo.toStdString();
}

void texto(pugi::xml_node pai, const char* nome, const QString& valor)
{
    // The element is appended before the value is looked at, so an empty or null text still leaves
    // its tags in place. Characters such as & and < are escaped by pugixml on saving and need no
    // treatment here.
    pugi::xml_node n = pai.append_child(nome);
    if (!valor.isEmpty())
        n.append_child(pugi::node_pcdata).set_value(textoXml(valor).c_str());
}

void numero(pugi::xml_node pai, const char* nome, qint64 valor)
{
    // Unlike in texto, a zero is written out: a cnpjDestino left at its default gives 0, not an
    // empty element.
    pai.append_child(nome).append_child(pugi::node_pcdata).set_value(std::to_string(valor).c_str());
}

void serializa(pugi::xml_node pai, const loteDesossa& l)
{
    pugi::xml_node n = pai.append_child("loteDesossa");
    texto(n, "inter", l.inter);
}

void serializa(pugi::xml_node pai, const caixa& c)
{
    pugi::xml_node n = pai.append_child("caixa");
    numero(n, "codigoArquivo", c.codigoArquivo);
    texto(n, "numeroPedido", c.numeroPedido);
    numero(n, "codigoProduto", c.codigoProduto);
    texto(n, "nomeProduto", c.nomeProduto);
    texto(n, "pesoLiquidoProduto", c.pesoLiquidoProduto);
    texto(n, "idCaixa", c.idCaixa);
    texto(n, "dataDesossa", c.dataDesossa);
    // Here loteDesossa is a nested element holding inter; in an entrada the element of the same
    // name is plain text.
    serializa(n, c.loteDesossa);
    texto(n, "sifFrigorifico", c.sifFrigorifico);
    texto(n, "numeroNota", c.numeroNota);
    texto(n, "palete", c.palete);
    numero(n, "cnpjDestino", c.cnpjDestino);
}

void serializa(pugi::xml_node pai, const entrada& e)
{
    pugi::xml_node n = pai.append_child("entrada");
    numero(n, "codigoArquivo", e.codigoArquivo);
    texto(n, "numeroPedido", e.numeroPedido);
    texto(n, "dataAbate", e.dataAbate);
    texto(n, "loteAbate", e.loteAbate);
    texto(n, "sequencialAbateLote", e.sequencialAbateLote);
    texto(n, "sexo", e.sexo);
    texto(n, "idBanda", e.idBanda);
    numero(n, "qtdeDentes", e.qtdeDentes);
    texto(n, "acabamento", e.acabamento);
    texto(n, "pesoCarcacaQuente", e.pesoCarcacaQuente);
    texto(n, "dataDesossa", e.dataDesossa);
    texto(n, "loteDesossa", e.loteDesossa);
    texto(n, "nomeQuarto", e.nomeQuarto);
    texto(n, "sifFrigorifico", e.sifFrigorifico);
    texto(n, "razaosocialFrigorifico", e.razaosocialFrigorifico);
    numero(n, "cnpjFrigorifico", e.cnpjFrigorifico);
    texto(n, "ufFrigorifico", e.ufFrigorifico);
    texto(n, "municipioFrigorifico", e.municipioFrigorifico);
    texto(n, "nomePropriedade", e.nomePropriedade);
    texto(n, "razaoSocialPropriedade", e.razaoSocialPropriedade);
    numero(n, "cnpjPropriedade", e.cnpjPropriedade);
    texto(n, "ufPropriedade", e.ufPropriedade);
    texto(n, "nirfPropriedade", e.nirfPropriedade);
    texto(n, "municipioPropriedade", e.municipioPropriedade);
    texto(n, "latitudePropriedade", e.latitudePropriedade);
    texto(n, "longitudePropriedade", e.longitudePropriedade);
    texto(n, "CAR", e.CAR);
    texto(n, "codPropriedade", e.codPropriedade);
    texto(n, "nfPropriedade", e.nfPropriedade);
    texto(n, "GTA", e.GTA);
    texto(n, "sifDesossa", e.sifDesossa);
}

void serializa(pugi::xml_node pai, const pedido& p)
{
    pugi::xml_node n = pai.append_child("pedido");
    texto(n, "tipoProteina", p.tipoProteina);
    texto(n, "numeroPedido", p.numeroPedido);
    texto(n, "emailRetorno", p.emailRetorno);
    texto(n, "sifFrigorifico", p.sifFrigorifico);
    texto(n, "siglaWebService", p.siglaWebService);
    // Both list elements are created outside their loops, so an order without entries or boxes
    // still carries them, empty.
    pugi::xml_node entradas = n.append_child("entradas");
    for (const entrada& e : p.entradas)
        serializa(entradas, e);
    pugi::xml_node caixas = n.append_child("caixas");
    for (const caixa& c : p.caixas)
        serializa(caixas, c);
}

void serializa(pugi::xml_node pai, const romaneio& r)
{
    pugi::xml_node n = pai.append_child("romaneio");
    pugi::xml_node pedidos = n.append_child("pedidos");
    for (const pedido& p : r.pedidos)
        serializa(pedidos, p);
}

// The envelope the document is written in, then its wrappers taken off, so
// that the text is the declaration and the object's content.
template <typename T>
QString gera(const T& objeto)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    serializa(doc.append_child("Envelope").append_child("Body"), objeto);
    std::ostringstream out;
    // format_raw keeps line breaks and indentation out; with them the joined tags searched for
    // below would not be found. The other flag writes an empty element as a start and an end tag
    // instead of a self-closing one.
    doc.save(out, "", pugi::format_raw | pugi::format_no_empty_element_tags);
    QString xml = QString::fromStdString(out.str());
    // The longer pair has to come first. For a romaneio it matches and leaves the declaration and
    // the pedidos element; for a pedido it is not found, and the shorter pair leaves the pedido
    // element. With the shorter pair first, a romaneio would keep its own tags.
    for (const char* invol :
         {"<Envelope><Body><romaneio>", "</romaneio></Body></Envelope>", "<Envelope><Body>", "</Body></Envelope>"}) {
        const QString w = QString::fromUtf8(invol);
        const qsizetype i = xml.indexOf(w);
        if (i >= 0)
            xml.remove(i, w.size());
    }
    return xml;
}

} // namespace

QString GeraXMLSafeTrace(const romaneio& r)
{
    return gera(r);
}
QString GeraXMLSafeTrace(const pedido& p)
{
    return gera(p);
}

} // namespace korva
