/*
 * Checks the SOAP code from both ends: the request envelopes it writes, in RPC and document style,
 * and the replies it turns into records, faults or format errors. One test sends requests through
 * a Cliente to a local fake server; the others call the functions directly on byte arrays.
 * Requests are parsed with pugixml or compared as bytes, while replies are written by hand, so
 * reader and writer are not merely checked against each other. Reading an array takes two steps:
 * leResposta yields the operation's return element, then leArray maps its items to records with a
 * class description.
 */
#include "net/HttpClient.h"
#include "net/Soap.h"

#include "support/FakeHttpServer.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva::net::soap {
namespace {

// Uses the prefix S where envelopeRpc writes SOAP-ENV, so a reply is recognised only if the reader
// goes by the namespace and not by the prefix.
QByteArray envelope(const QByteArray& corpo)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:E=\"http://schemas.xmlsoap.org/soap/encoding/\"><S:Body>"
           + corpo + "</S:Body></S:Envelope>";
}

// Describes the records the array tests expect: members a and b. An item holding any other member,
// such as c, must be refused.
const DescricaoClasse kPar{u"Par"_s, u"urn:t"_s, {u"a"_s, u"b"_s}};

// The request: an RPC envelope in the operation's namespace, each argument
// typed, texts escaped.
TEST(SoapTest, TheRpcEnvelopeCarriesTheOperationAndItsTypedArguments)
{
    const QByteArray xml = envelopeRpc(u"urn:U_QVR-IQVRCep"_s, u"ConsultaEndereco"_s,
                                       {{u"endereco"_s, u"string"_s, u"RUA <A> & B"_s}, {u"limit"_s, u"int"_s, u"30"_s}});
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(xml.constData(), size_t(xml.size())));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>")) << xml.constData();
    // pugixml does not resolve namespaces, so the prefixes are part of the names looked up here. A
    // missing step in the chain gives a null node instead of failing, which is why one check of op
    // covers the whole path.
    pugi::xml_node op = doc.child("SOAP-ENV:Envelope").child("SOAP-ENV:Body").child("NS1:ConsultaEndereco");
    ASSERT_TRUE(op);
    EXPECT_STREQ(op.attribute("xmlns:NS1").value(), "urn:U_QVR-IQVRCep");
    EXPECT_STREQ(op.child("endereco").child_value(), "RUA <A> & B");
    EXPECT_STREQ(op.child("endereco").attribute("xsi:type").value(), "xsd:string");
    EXPECT_STREQ(op.child("limit").attribute("xsi:type").value(), "xsd:int");
}

// Replies: an inline array and one by multi-reference read alike; a fault is
// the peer's, anything else unreadable is a format error.
TEST(SoapTest, RepliesReadOrRefused)
{
    // QByteArray::replace works in place, so the rows each fill in %1 on a copy of this constant.
    const QByteArray resposta = "<N:OpResponse xmlns:N=\"urn:t\"><return>%1</return></N:OpResponse>";
    struct Caso {
        const char* caso;
        QByteArray xml;
        const char* esperado; // "a/b;..." of the items, "fault", "formato"
    } casos[] = {
        {"inline", envelope(QByteArray(resposta).replace("%1", "<item><a>1</a><b>x</b></item><item><a>2</a></item>")), "1/x;2/"},
        {"empty array", envelope(QByteArray(resposta).replace("%1", "")), ""},
        {"multi-reference",
         envelope("<N:OpResponse xmlns:N=\"urn:t\"><return href=\"#1\"/></N:OpResponse>"
                  "<arr id=\"1\"><item href=\"#2\"/></arr><it id=\"2\"><a>7</a><b>y</b></it>"),
         "7/y"},
        {"fault", envelope("<S:Fault><faultcode>S:Server</faultcode><faultstring>caiu</faultstring></S:Fault>"), "fault"},
        {"not XML", "<html>erro", "formato"},
        {"no envelope", "<a/>", "formato"},
        {"envelope of another namespace",
         "<S:Envelope xmlns:S=\"urn:outro\"><S:Body><N:OpResponse xmlns:N=\"urn:t\"><return/></N:OpResponse></S:Body></S:Envelope>",
         "formato"},
        {"another operation's response", envelope("<N:XResponse xmlns:N=\"urn:t\"><return/></N:XResponse>"), "formato"},
        {"no return value", envelope("<N:OpResponse xmlns:N=\"urn:t\"/>"), "formato"},
        {"dangling reference", envelope("<N:OpResponse xmlns:N=\"urn:t\"><return href=\"#9\"/></N:OpResponse>"), "formato"},
        {"reference cycle",
         envelope("<N:OpResponse xmlns:N=\"urn:t\"><return href=\"#1\"/></N:OpResponse><r id=\"1\"><item href=\"#1\"/></r>"),
         "formato"},
        {"unknown member", envelope(QByteArray(resposta).replace("%1", "<item><c>1</c></item>")), "formato"},
        {"item with text only", envelope(QByteArray(resposta).replace("%1", "<item>solto</item>")), "formato"},
        {"nested too deep",
         envelope(QByteArray(resposta).replace("%1", QByteArray("<x>").repeated(40) + QByteArray("</x>").repeated(40))),
         "formato"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Both steps sit inside the try because a row may be refused while the reply is resolved
        // or while its items are mapped to the class.
        try {
            QStringList itens;
            // In the first row the items are (1, x) and (2, no b). The absent member reads as
            // empty text, which gives 1/x and 2/, joined as 1/x;2/.
            for (const Registro& r : leArray(leResposta(c.xml, u"Op"_s), kPar))
                itens << r.value(u"a"_s) + u'/' + r.value(u"b"_s);
            // Also catches a row that should have raised: its joined text then differs from
            // "fault" or "formato" and the check fails.
            EXPECT_EQ(itens.join(u';'), QString::fromLatin1(c.esperado));
        } catch (const Fault& f) {
            EXPECT_STREQ(c.esperado, "fault");
            EXPECT_EQ(f.text(), u"caiu"_s);
        } catch (const FormatError&) {
            EXPECT_STREQ(c.esperado, "formato");
        }
    }
}

// Over HTTP: the SOAP action in quotes, a fault with status 500 read as the
// fault, a 500 page as the status, and the secrets masked in what is raised.
TEST(SoapTest, TheClientPostsWithItsActionAndMasksSecrets)
{
    // The using declaration makes record public here, so that the route's lambda, which is outside
    // the class, can call it.
    struct Servidor : test::FakeHttpServer {
        using FakeHttpServer::record;
    } servidor;
    // The handler captures status and corpo by reference, so assigning them between calls changes
    // the next answer without registering another route.
    int status = 500;
    QByteArray corpo = envelope("<S:Fault><faultcode>S:Client</faultcode><faultstring>chave segredo-1 negada</faultstring></S:Fault>");
    servidor.server().Post("/ws", [&](const httplib::Request& req, httplib::Response& res) {
        servidor.record(req);
        res.status = status;
        res.set_content(corpo.toStdString(), "text/xml");
    });
    servidor.start();
    HttpClient http;
    // The last argument is a prefix for the action: urn:t# followed by Op gives urn:t#Op, which
    // must arrive in the header with its quotes.
    Cliente cliente(http, servidor.baseUrl() + u"/ws"_s, u"urn:t"_s, u"urn:t#"_s);
    // The server's fault text repeats this value, so the masking has to act on text that came back
    // from the peer, not just on the request.
    cliente.segredos = {u"segredo-1"_s};
    cliente.tempoLimiteMs = 5000;
    try {
        cliente.chama(u"Op"_s, {{u"k"_s, u"string"_s, u"segredo-1"_s}});
        ADD_FAILURE() << "a fault must raise";
    } catch (const Fault& f) {
        EXPECT_EQ(f.text(), u"chave *** negada"_s);
    }
    // A count of exactly one also shows that the fault with status 500 was not followed by a
    // second attempt. It is an ASSERT because the next lines index the first request.
    ASSERT_EQ(servidor.requests().size(), 1);
    EXPECT_EQ(servidor.requests()[0].headers.value(u"soapaction"_s), u"\"urn:t#Op\""_s);
    EXPECT_TRUE(servidor.requests()[0].headers.value(u"content-type"_s).startsWith(u"text/xml"_s));
    // The status is still 500, but the body is no longer an envelope. There is no fault to read,
    // so the error raised must be the HTTP one.
    corpo = "<html>Internal Server Error</html>";
    EXPECT_THROW(cliente.chama(u"Op"_s, {}), HttpError);
    status = 200;
    corpo = envelope("<N:OpResponse xmlns:N=\"urn:t\"><return><item><a>1</a></item></return></N:OpResponse>");
    EXPECT_EQ(leArray(cliente.chama(u"Op"_s, {}), kPar).size(), 1);
}

// ISO-8859-1: the declaration says so, Latin-1 characters go as their bytes,
// others as references; the reply is read by its own declaration.
TEST(SoapTest, Latin1RequestsAndRepliesKeepEveryCharacter)
{
    // The text mixes both cases: ã and é lie within Latin-1, which ends at U+00FF, while the dash
    // (U+2014) and the euro sign (U+20AC) lie beyond it and need references.
    const QByteArray xml = envelopeRpc(u"urn:ATMWebSvr"_s, u"averbaCTe20"_s,
                                       {{u"xmlCTe"_s, u"string"_s, u"<São José — 10 €>"_s}}, u"ISO-8859-1"_s);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << xml.constData();
    // The bytes E3 and E9 stand for ã and é; 8212 and 8364 are the decimal code points of the dash
    // and the euro sign.
    EXPECT_TRUE(xml.contains("S\xe3o Jos\xe9 &#8212; 10 &#8364;"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(xml.constData(), size_t(xml.size())));
    // pugixml converts to UTF-8 while loading, whatever the document declares, hence fromUtf8 on a
    // Latin-1 request.
    EXPECT_EQ(QString::fromUtf8(doc.child("SOAP-ENV:Envelope").child("SOAP-ENV:Body").child("NS1:averbaCTe20")
                                    .child_value("xmlCTe")),
              u"<São José — 10 €>"_s);
    // An encoding the writer does not support is refused even though this call has no arguments to
    // convert.
    EXPECT_THROW(envelopeRpc(u"urn:t"_s, u"Op"_s, {}, u"KOI8-R"_s), FormatError);

    const QByteArray resposta = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
                                "<N:OpResponse xmlns:N=\"urn:t\"><return>Jos\xe9 &#8364;</return></N:OpResponse>"
                                "</S:Body></S:Envelope>";
    EXPECT_EQ(leResposta(resposta, u"Op"_s).texto, u"José €"_s);
}

// Document style: the operation's element wraps unqualified parts; a nil part
// says so; the reply's return element must have the method's name.
TEST(SoapTest, DocumentStyleWrapsUnqualifiedParts)
{
    Elemento arg0;
    arg0.nome = u"arg0"_s;
    Elemento campo;
    campo.nome = u"fields"_s;
    campo.filhos.append(Elemento{u"key"_s, u"a&b"_s, {}});
    arg0.filhos.append(campo);
    Elemento nulo;
    // A nil element still needs its name: it is written empty, with xsi:nil, in its place after
    // the filled sibling of the same name.
    nulo.nome = u"fields"_s;
    nulo.nulo = true;
    arg0.filhos.append(nulo);
    const QByteArray xml = envelopeDocumento(u"urn:d"_s, u"execute"_s, {arg0});
    // Only the operation's element carries the prefix. Its descendants stay unqualified, and the
    // ampersand in the key's text is escaped.
    EXPECT_TRUE(xml.contains("<NS1:execute xmlns:NS1=\"urn:d\"><arg0><fields><key>a&amp;b</key></fields>"
                             "<fields xsi:nil=\"true\"/></arg0></NS1:execute>"))
        << xml.constData();
    EXPECT_FALSE(xml.contains("encodingStyle"));
    const QByteArray resposta = envelope("<N:executeResponse xmlns:N=\"urn:d\"><return><fields><key>k</key></fields>"
                                         "</return></N:executeResponse>");
    EXPECT_EQ(leResposta(resposta, u"execute"_s, u"return"_s).filhos.size(), 1);
    // The reply is the one just read successfully; only the expected name differs, so the refusal
    // can come from nothing else.
    EXPECT_THROW(leResposta(resposta, u"execute"_s, u"resultado"_s), FormatError);
}

} // namespace
} // namespace korva::net::soap
