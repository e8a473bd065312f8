/*
 * Checks the PamCard SOAP client against a fake service: how its messages are registered, how a
 * request goes out and how an answer or a fault comes back. The fixture registers the messages in
 * the shared catalogue under kNs, then starts the fake service under the same namespace. Requests
 * run through GetWSTransacional with the fixture's HTTP client, and the fake keeps what it
 * received for the assertions. Other tests look at the catalogue or at the written element
 * directly, without an exchange.
 */
#include "net/HttpClient.h"
#include "net/Soap.h"
#include "shipping/WS_PamCard.h"

#include "support/FakePamCardService.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva {
namespace pamcard {

const QString kNs = u"http://webservice.pamcard.example/"_s;

fieldTO campo(const QString& chave, const QString& valor)
{
    fieldTO f;
    f.setKey(chave);
    f.setValue(valor);
    return f;
}

class PamCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The catalogue outlives the fixture, so registering before each test also replaces the
        // empty namespace that one of the tests leaves behind.
        RegistraWS_PamCard(kNs);
        servico.start();
    }
    test::FakePamCardService servico{kNs};
    net::HttpClient http;
};

TEST_F(PamCardTest, TheMessagesAreRegisteredInOrderUnderOneNamespace)
{
    const net::soap::Catalogo& c = net::soap::Catalogo::instancia();
    QStringList ordem = c.ordem();
    // SetUp registers again for each test in the process; cutting at the last interface entry
    // keeps the check on the latest registration alone.
    ordem = ordem.mid(ordem.lastIndexOf(u"interface WSTransacional"_s));
    EXPECT_EQ(ordem.join(u", "_s), u"interface WSTransacional, metodo WSTransacional.execute, tipo responseTO, "
                                   "tipo requestTO, tipo fieldTO"_s);
    const net::soap::Interface* i = c.interface(u"WSTransacional"_s);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->estilo, net::soap::Estilo::Documento);
    EXPECT_TRUE(i->acao.isEmpty());
    const net::soap::Metodo* m = c.metodo(u"WSTransacional"_s, u"execute"_s);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->retorno, u"return"_s);
    EXPECT_EQ(m->parametros, QStringList{u"arg0"_s});
    EXPECT_EQ(net::soap::nomeItemArray(m->opcoes), u"fields"_s);
    for (const char* t : {"responseTO", "requestTO", "fieldTO"}) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(c.tipo(QString::fromLatin1(t)));
        EXPECT_EQ(c.tipo(QString::fromLatin1(t))->ns, kNs);
    }
    EXPECT_TRUE(c.tipo(u"responseTO"_s)->array);
}

// Two fields, no context: the envelope as it goes (no context element, the
// part "arg0", each field an item "fields", only specified members), and the
// service's fault for the context it does not know.
TEST_F(PamCardTest, ARequestWithoutContextGoesAsTheGoldenEnvelope)
{
    requestTO r;
    // A key without a value covers the unspecified member, and the "&" in the other field covers
    // XML escaping.
    fieldTO soChave;
    soChave.setKey(u"viagem.documento.numero"_s);
    r.setFields(QList<fieldTO>{campo(u"viagem.cartao.numero"_s, u"4000 1234 & 5678"_s), soChave});
    EXPECT_FALSE(r.context_Specified());
    const auto ws = GetWSTransacional(servico.endereco(), 5000, &http);
    try {
        ws->execute(r);
        // Reached only when execute returns normally; without it a missing fault would go
        // unnoticed here.
        ADD_FAILURE() << "an unknown context must raise the service's fault";
    } catch (const net::soap::Fault& f) {
        EXPECT_TRUE(f.text().startsWith(u"Contexto desconhecido"_s)) << f.text().toStdString();
    }
    ASSERT_EQ(servico.requests().size(), 1);
    const test::FakeHttpServer::Request req = servico.requests().first();
    // The header value is two quote characters, the quoted form of the interface's empty action.
    EXPECT_EQ(req.headers.value(u"soapaction"_s), u"\"\""_s);
    test::expectGoldenIn(test::sourceDir() + u"/tests/shipping/golden"_s, u"pamcard_execute.xml"_s, req.body + '\n');
}

TEST_F(PamCardTest, AThreeFieldAnswerIsReadBack)
{
    servico.responde(u"FindCard"_s, {{u"viagem.cartao.numero"_s, u"4000123456789012"_s},
                                     {u"viagem.cartao.situacao"_s, u"ATIVO"_s},
                                     {u"mensagem"_s, u"Operação realizada"_s}});
    requestTO r;
    r.setContext(u"FindCard"_s);
    r.setFields(QList<fieldTO>{campo(u"viagem.contratado.documento.numero"_s, u"12345678909"_s)});
    const responseTO resposta = GetWSTransacional(servico.endereco(), 5000, &http)->execute(r);
    QStringList lidos;
    // A field with either member unspecified gets a trailing "?", so an absent value cannot pass
    // for an empty one.
    for (const fieldTO& f : resposta)
        lidos << f.key() + u'=' + f.value() + (f.key_Specified() && f.value_Specified() ? u""_s : u"?"_s);
    EXPECT_EQ(lidos.join(u';'), u"viagem.cartao.numero=4000123456789012;viagem.cartao.situacao=ATIVO;"
                                "mensagem=Operação realizada"_s);
    ASSERT_EQ(servico.pedidos().size(), 1);
    // Each recorded call is a pair: the context first, then the list of fields.
    EXPECT_EQ(servico.pedidos().first().first, u"FindCard"_s);
    EXPECT_EQ(servico.pedidos().first().second.size(), 1);
}

// Nil fields: specified and nil is written as such; never set, not at all.
TEST_F(PamCardTest, NilFieldsAreWrittenOnlyWhenSpecified)
{
    requestTO semCampos;
    semCampos.setContext(u"X"_s);
    // The one child is the context; fields that were never set add nothing.
    EXPECT_EQ(EscreveRequestTO(semCampos).filhos.size(), 1);
    requestTO nulos;
    nulos.setFields(std::nullopt);
    const net::soap::Elemento e = EscreveRequestTO(nulos);
    ASSERT_EQ(e.filhos.size(), 1);
    EXPECT_EQ(e.filhos.first().nome, u"fields"_s);
    EXPECT_TRUE(e.filhos.first().nulo);
}

TEST_F(PamCardTest, WithoutANamespaceTheServiceIsRefused)
{
    // Replaces the registration made by SetUp. The refusal comes before any traffic, hence the
    // request count of zero at the end.
    RegistraWS_PamCard(QString());
    try {
        GetWSTransacional(servico.endereco(), 5000, &http);
        ADD_FAILURE() << "no namespace, no service";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"pamcard/namespace"_s)) << e.what();
    }
    EXPECT_EQ(servico.requestCount(), 0);
}

} // namespace pamcard
} // namespace korva
