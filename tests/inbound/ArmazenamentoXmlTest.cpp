/*
 * Exercises the SOAP client for the XML storage service end to end, mostly against an in-process
 * fake. The fixture starts the fake and writes its address into test settings; GetIQVR builds the
 * client from those settings, and each look-up travels over HTTP to the fake, which records the
 * query so that both the answer and the outgoing parameters can be checked. The remaining tests
 * need no server: they check the address rules, the message table, the reply reader and the
 * decision taken from the rows of an answer. Documents must be added to the fake before the
 * look-up that should find them.
 */
#include "inbound/sefaz/WS_MDE.h"

#include "net/HttpClient.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeXmlStorage.h"
#include "support/NFe.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva::test {
namespace {

using Doc = FakeXmlStorage::Documento;

const QString kGrupoXml = u"grupo-sc-07"_s;
// The recipient (our company) and the issuer of its received NF-e.
const QString kCnpjDestino = cnpjDe(u"112223330001"_s);
// The twelve digits passed are a CNPJ without its two check digits.
const QString kCnpjEmitente = cnpjDe(u"445556660001"_s);

// The key embeds the emission date and the issuer, so the same number with another month is
// another key. The random-code field is derived from the number: 501 gives 10000501, which lets a
// test predict codnf.
QString chaveRecebida(qint64 numero, const QDate& emissao = QDate(2026, 12, 10))
{
    return chaveAcesso(42, emissao, kCnpjEmitente, 55, 1, numero, 1, 10000000 + numero);
}

// The client against the storage fake, its endpoint in the installation's
// settings.
class ArmazenamentoXmlTest : public ::testing::Test {
protected:
    // The service has to be running before the settings are written, because its address goes into
    // them.
    void SetUp() override
    {
        servico.start();
        configura(servico.endereco(), 1500);
    }
    // May be called again within a test to change the address or the time limit. Clients obtained
    // earlier are not touched here, which is why the tests call GetIQVR again for each use.
    void configura(const QString& endereco, int tempo)
    {
        // Drops the old settings before the new ones are built. With the assignment alone,
        // make_unique would build the new object while the old one is alive, and the old
        // destructor would run last.
        config.reset();
        config = std::make_unique<ConfiguracaoTeste>(
            u"[armazenamento_xml]\nendereco=%1\ntempo_limite_ms=%2\n"_s.arg(endereco).arg(tempo).toUtf8());
    }
    // The defaults look from 10 to 20 December 2026, and the documents meant to be found are dated
    // inside that span. An invalid QDate passed as emissao stands for a missing emission date.
    NFeStructArray consulta(const QString& chave, const QDate& emissao = QDate(2026, 12, 10),
                            const QDate& entrada = QDate(2026, 12, 20))
    {
        return ConsultaChaveDestinada(*GetIQVR(), kGrupoXml, kCnpjDestino, chave, emissao, entrada);
    }

    // Declared before config, so it is destroyed after it: the settings never outlive the service
    // they point to.
    FakeXmlStorage servico;
    std::unique_ptr<ConfiguracaoTeste> config;
};

TEST(ArmazenamentoXmlEnderecoTest, ABareHostIsHttpsWithTheEndpointPath)
{
    struct Caso {
        const char* nome;
        QByteArray ini;
        QString endereco; // empty: refused
    };
    const QString caminho = QString::fromLatin1(kCaminhoSoapIQVR);
    const QList<Caso> casos = {
        {"host only", "[armazenamento_xml]\nendereco=xml.example.com.br\n", u"https://xml.example.com.br"_s + caminho},
        {"host and port", "[armazenamento_xml]\nendereco=xml.example.com.br:8443/\n", u"https://xml.example.com.br:8443"_s + caminho},
        {"a scheme of its own", "[armazenamento_xml]\nendereco=http://127.0.0.1:18111\n", u"http://127.0.0.1:18111"_s + caminho},
        {"a path of its own", "[armazenamento_xml]\nendereco=https://h.example/ws/iqvr\n", u"https://h.example/ws/iqvr"_s},
        {"no setting", "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Lives for one iteration, so the settings of one case do not reach the next.
        ConfiguracaoTeste config(c.ini);
        if (c.endereco.isEmpty()) {
            try {
                GetIQVR();
                ADD_FAILURE() << "no refusal";
            } catch (const std::runtime_error& e) {
                // The message must name section and key, so that whoever installs the program can
                // tell which setting is absent.
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"armazenamento_xml/endereco"_s)) << e.what();
            }
        } else {
            EXPECT_EQ(EnderecoArmazenamentoXml(), c.endereco);
        }
    }
    EXPECT_EQ(QString::fromLatin1(kCaminhoWsdlIQVR), u"/XmlDbWS.dll/wsdl/IQVR"_s);
}

// The message table: interface, action, encoding, operations' parameters in order.
TEST(ArmazenamentoXmlEnderecoTest, TheMessageTableIsRegistered)
{
    // Registers the table here instead of relying on another test having done so, which keeps this
    // test valid when run alone.
    RegistraWS_MDE();
    const net::soap::Catalogo& c = net::soap::Catalogo::instancia();
    const net::soap::Interface* i = c.interface(u"IQVR"_s);
    // ASSERT rather than EXPECT, since the pointer is dereferenced right below.
    ASSERT_TRUE(i);
    EXPECT_EQ(i->ns, u"urn:U_QVR-IQVR"_s);
    EXPECT_EQ(i->acao, u"urn:U_QVR-IQVR#%operationName%"_s);
    EXPECT_EQ(i->encoding, u"utf-8"_s);
    EXPECT_EQ(i->estilo, net::soap::Estilo::Rpc);
    const net::soap::Metodo* m = c.metodo(u"IQVR"_s, u"ConsultaNotasDestinadas"_s);
    ASSERT_TRUE(m);
    // The list comparison is sensitive to order, so swapping two parameters fails even if all the
    // names are present.
    EXPECT_EQ(m->parametros, (QStringList{u"grupo"_s, u"cnpj"_s, u"datainicial"_s, u"datafinal"_s, u"limit"_s, u"customwhere"_s}));
    ASSERT_TRUE(c.metodo(u"IQVR"_s, u"XmlArmazenado"_s));
    EXPECT_FALSE(c.metodo(u"IQVR"_s, u"AS_Execute"_s));
    // The types live in "urn:U_QVR", not in the interface's own namespace "urn:U_QVR-IQVR"; the
    // two must not be merged.
    for (const QString& t : {u"NFeStruct"_s, u"NFeStructArray"_s}) {
        ASSERT_TRUE(c.tipo(t)) << t.toStdString();
        EXPECT_EQ(c.tipo(t)->ns, u"urn:U_QVR"_s);
    }
}

TEST_F(ArmazenamentoXmlTest, AKeyIsLookedUpInTheCompanysGroupAndPeriod)
{
    const QString autorizada = chaveRecebida(501);
    const QString cancelada = chaveRecebida(502);
    // The fields are group, recipient, key, situation, date, series, number and recipient's name;
    // the shorter entries below leave out the last three.
    servico.adiciona({kGrupoXml, kCnpjDestino, autorizada, u"AUTORIZADA"_s, QDate(2026, 12, 10), u"1"_s, 501, u"KORVA SC"_s});
    servico.adiciona({kGrupoXml, kCnpjDestino, cancelada, u"CANCELADA"_s, QDate(2026, 12, 10), u"1"_s, 502, u"KORVA SC"_s});
    // The same key in another group, for another recipient, out of the period.
    servico.adiciona({u"outro"_s, kCnpjDestino, chaveRecebida(503), u"AUTORIZADA"_s, QDate(2026, 12, 10)});
    servico.adiciona({kGrupoXml, cnpjDe(u"998887770001"_s), chaveRecebida(504), u"AUTORIZADA"_s, QDate(2026, 12, 10)});
    // Right group and recipient, but dated 2 November, before the period that consulta asks for by
    // default.
    servico.adiciona({kGrupoXml, kCnpjDestino, chaveRecebida(505, QDate(2026, 11, 2)), u"AUTORIZADA"_s, QDate(2026, 11, 2)});

    const NFeStructArray a = consulta(autorizada);
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].chave, autorizada);
    EXPECT_EQ(a[0].situacao, u"AUTORIZADA"_s);
    EXPECT_EQ(a[0].serie, u"1"_s);
    EXPECT_EQ(a[0].dtemissao, u"10/12/2026"_s);
    EXPECT_EQ(a[0].dtcancelamento, QString());
    EXPECT_EQ(a[0].docdestinatario, kCnpjDestino);
    EXPECT_EQ(a[0].nomedestinatario, u"KORVA SC"_s);
    // No field of the stored document names the issuer; the key, built with it, does. The expected
    // codnf below is likewise the key's, 10000000 + 501.
    EXPECT_EQ(a[0].cnpj, kCnpjEmitente);
    EXPECT_EQ(a[0].nnf, 501);
    EXPECT_EQ(a[0].codnf, 10000501);
    EXPECT_EQ(a[0].eventos, 0);
    const NFeStructArray c = consulta(cancelada);
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].situacao, u"CANCELADA"_s);
    EXPECT_EQ(c[0].dtcancelamento, u"10/12/2026"_s);
    for (qint64 n : {503, 504})
        EXPECT_TRUE(consulta(chaveRecebida(n)).isEmpty()) << n;
    // The key is rebuilt with the November date, as the default date would give a different key
    // and the look-up would miss for the wrong reason.
    EXPECT_TRUE(consulta(chaveRecebida(505, QDate(2026, 11, 2))).isEmpty());

    const QList<FakeXmlStorage::Consulta> feitas = servico.consultas();
    // One query per look-up: the authorised key, the cancelled one, then 503, 504 and 505. Index 0
    // is therefore the authorised key's query.
    ASSERT_EQ(feitas.size(), 5);
    EXPECT_EQ(feitas[0].grupo, kGrupoXml);
    EXPECT_EQ(feitas[0].cnpj, kCnpjDestino);
    EXPECT_EQ(feitas[0].datainicial, u"10/12/2026"_s);
    EXPECT_EQ(feitas[0].datafinal, u"20/12/2026"_s);
    EXPECT_EQ(feitas[0].limit, u"50"_s);
    // The condition is matched to the character, including its leading space. The key is placed
    // between quotes, which is why the digits-only guard in the next test matters.
    EXPECT_EQ(feitas[0].customwhere, u" chave like '"_s + autorizada + u"'"_s);
}

// Without an emission date (or an entry date) the look spans the 15 days up
// to the entry; a key with any other character than a digit asks nothing.
TEST_F(ArmazenamentoXmlTest, PeriodAndKeyGuard)
{
    struct Caso {
        const char* nome;
        QString chave;
        QDate emissao;
        QString inicio; // empty: nothing sent
        QString fim;
    };
    const QString chave = chaveRecebida(511);
    // With no emission date the start is counted back from the entry: 20 December less 15 days is
    // 5 December. The letter case keeps the full 44 characters, so a check of length alone would
    // let it through.
    const QList<Caso> casos = {
        {"both dates", chave, QDate(2026, 12, 1), u"01/12/2026"_s, u"20/12/2026"_s},
        {"no emission date", chave, QDate(), u"05/12/2026"_s, u"20/12/2026"_s},
        {"a letter", chave.left(43) + u'A', QDate(2026, 12, 1), {}, {}},
        {"a quote", chave.left(20) + u"' or '1'='1"_s, QDate(2026, 12, 1), {}, {}},
        {"a space", u" "_s + chave, QDate(2026, 12, 1), {}, {}},
        {"empty", QString(), QDate(2026, 12, 1), {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int antes = servico.requestCount();
        // The fake holds no documents in this test, so the result is empty in all cases; what
        // tells a refused key from a sent one is the request count.
        EXPECT_TRUE(consulta(c.chave, c.emissao).isEmpty());
        if (c.inicio.isEmpty()) {
            EXPECT_EQ(servico.requestCount(), antes);
            continue;
        }
        // Must stop the case here if nothing was sent, because last() below needs a non-empty
        // list.
        ASSERT_EQ(servico.requestCount(), antes + 1);
        EXPECT_EQ(servico.consultas().last().datainicial, c.inicio);
        EXPECT_EQ(servico.consultas().last().datafinal, c.fim);
    }
}

// A document held back shows only after the manager's synchronisation.
TEST_F(ArmazenamentoXmlTest, APendingDocumentAppearsAfterTheSynchronisation)
{
    const QString chave = chaveRecebida(521);
    // Held back, the document is absent both from the query and from the count that XmlArmazenado
    // returns.
    servico.adicionaPendente({kGrupoXml, kCnpjDestino, chave, u"AUTORIZADA"_s, QDate(2026, 12, 10)});
    EXPECT_TRUE(consulta(chave).isEmpty());
    EXPECT_EQ(GetIQVR()->XmlArmazenado(kGrupoXml, chave), 0);
    servico.sincroniza(kCnpjDestino);
    ASSERT_EQ(consulta(chave).size(), 1);
    EXPECT_EQ(GetIQVR()->XmlArmazenado(kGrupoXml, chave), 1);
    // The count is per group: the same key stays at 0 in another group even after the
    // synchronisation.
    EXPECT_EQ(GetIQVR()->XmlArmazenado(u"outro"_s, chave), 0);
}

// The fake refuses what the service refuses: a fault the client raises.
TEST_F(ArmazenamentoXmlTest, TheServiceRefusesWhatItDoesNotTake)
{
    struct Caso {
        const char* nome;
        std::function<void()> chamada;
        QString texto;
    };
    net::HttpClient http;
    // Builds a bare SOAP client so that the namespace, action and parameter types can be set to
    // values the regular client would not send. It holds http by reference, so http must outlive
    // the calls.
    auto cliente = [&](const QString& ns, const QString& acao) {
        return net::soap::Cliente(http, servico.endereco(), net::soap::Interface{u"x"_s, ns, acao});
    };
    const QString ns = u"urn:U_QVR-IQVR"_s;
    // A valid parameter set; the cases that use it alter one thing at a time, so the fault text
    // points to that one cause. An empty condition is part of the valid set.
    const QList<net::soap::Parametro> certos = {
        {u"grupo"_s, u"string"_s, kGrupoXml},        {u"cnpj"_s, u"string"_s, kCnpjDestino},
        {u"datainicial"_s, u"string"_s, u"01/12/2026"_s}, {u"datafinal"_s, u"string"_s, u"20/12/2026"_s},
        {u"limit"_s, u"int"_s, u"50"_s},              {u"customwhere"_s, u"string"_s, QString()}};
    // Copies the valid set and replaces one value by position, leaving name and type alone; index
    // 5 is customwhere.
    auto com = [&](int i, const QString& valor) {
        QList<net::soap::Parametro> p = certos;
        p[i].valor = valor;
        return p;
    };
    const QList<Caso> casos = {
        {"another action", [&] { cliente(ns, u"urn:U_QVR-IQVR#Outra"_s).chama(u"ConsultaNotasDestinadas"_s, certos); },
         u"SOAPAction inválida"_s},
        {"another namespace", [&] { cliente(u"urn:U_QVR"_s, u"urn:U_QVR-IQVR#"_s).chama(u"ConsultaNotasDestinadas"_s, certos); },
         u"Operação desconhecida"_s},
        {"an AS_ operation", [&] { cliente(ns, u"urn:U_QVR-IQVR#"_s).chama(u"AS_Execute"_s, {}); }, u"Operação desconhecida"_s},
        {"another condition", [&] { GetIQVR()->ConsultaNotasDestinadas(kGrupoXml, kCnpjDestino, u"01/12/2026"_s, u"20/12/2026"_s, 50, u"1=1"_s); },
         u"Condição não aceita"_s},
        {"a date of another form", [&] { GetIQVR()->ConsultaNotasDestinadas(kGrupoXml, kCnpjDestino, u"2026-12-01"_s, u"20/12/2026"_s, 50, {}); },
         u"Data inválida"_s},
        {"dates out of order", [&] { GetIQVR()->ConsultaNotasDestinadas(kGrupoXml, kCnpjDestino, u"21/12/2026"_s, u"20/12/2026"_s, 50, {}); },
         u"Período inválido"_s},
        {"no limit", [&] { GetIQVR()->ConsultaNotasDestinadas(kGrupoXml, kCnpjDestino, u"01/12/2026"_s, u"20/12/2026"_s, 0, {}); },
         u"Limite inválido"_s},
        {"limit as text", [&] {
             QList<net::soap::Parametro> p = certos;
             // Index 4 is limit. Its value stays "50" and just the declared type changes, so the
             // refusal rests on the type.
             p[4].tipo = u"string"_s;
             cliente(ns, u"urn:U_QVR-IQVR#"_s).chama(u"ConsultaNotasDestinadas"_s, p);
         },
         u"Parâmetro limit ausente ou de outro tipo"_s},
        {"a quote in the condition", [&] { cliente(ns, u"urn:U_QVR-IQVR#"_s).chama(u"ConsultaNotasDestinadas"_s, com(5, u" chave like '1' or '1'='1'"_s)); },
         u"Condição não aceita"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            c.chamada();
            ADD_FAILURE() << "no fault";
        } catch (const net::soap::Fault& f) {
            // Compared in full, so a case refused for some other reason does not pass.
            EXPECT_EQ(f.text(), c.texto);
        }
    }
    servico.setModo(FakeXmlStorage::Modo::Fault);
    // The key must be well formed, since a refused key sends nothing and would raise no fault.
    EXPECT_THROW(consulta(chaveRecebida(531)), net::soap::Fault);
}

// A stopped service, a late answer, an HTTP 500 page and a dropped connection
// each end within the time-out and a second.
TEST_F(ArmazenamentoXmlTest, TransportFailuresEndWithinTheTimeOut)
{
    struct Caso {
        const char* nome;
        FakeXmlStorage::Modo modo;
        bool parado;
    };
    // In the stopped case the fake itself keeps running; the client is pointed at a closed port
    // instead.
    const QList<Caso> casos = {
        {"stopped", FakeXmlStorage::Modo::Normal, true},
        {"late", FakeXmlStorage::Modo::Atraso, false},
        {"HTTP 500", FakeXmlStorage::Modo::Http500, false},
        {"dropped", FakeXmlStorage::Modo::Queda, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        servico.setModo(c.modo, 5000);
        configura(c.parado ? u"http://127.0.0.1:%1"_s.arg(FakeHttpServer::closedPort()) : servico.endereco(), 800);
        QElapsedTimer relogio;
        // Started after the settings are rewritten, so the measured time covers the look-up and
        // not the preparation.
        relogio.start();
        try {
            consulta(chaveRecebida(541));
            ADD_FAILURE() << "no failure";
        } catch (const net::HttpError& e) {
            EXPECT_FALSE(e.text().isEmpty());
        }
        // The 800 ms limit plus one second of slack gives 1800 ms.
        EXPECT_LT(relogio.elapsed(), 1800);
    }
}

TEST_F(ArmazenamentoXmlTest, TheWsdlFormSendsNothing)
{
    // The refusal comes before any traffic, as the request count confirms.
    EXPECT_THROW(GetIQVR(true), std::runtime_error);
    EXPECT_EQ(servico.requestCount(), 0);
}

// The reply reader: the service's array, items by reference or in place; a
// member not of the class or a number that is not one is refused.
TEST(ArmazenamentoXmlRespostaTest, TheReaderTakesOnlyTheServicesClass)
{
    // Wraps the given items in a complete response envelope, so the cases vary nothing but the
    // content of the return element.
    auto resposta = [](const QString& itens) {
        return (u"<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
                "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                "<NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:U_QVR-IQVR\"><return>"_s
                + itens + u"</return></NS1:ConsultaNotasDestinadasResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>"_s)
            .toUtf8();
    };
    auto le = [&](const QString& itens) {
        return LeNFeStructArray(net::soap::leResposta(resposta(itens), u"ConsultaNotasDestinadas"_s));
    };
    // Blanks around a number are tolerated, and an empty item still counts as a row, with its
    // number left at 0.
    const NFeStructArray r = le(u"<item><chave>1</chave><nnf> 7 </nnf></item><item/>"_s);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].chave, u"1"_s);
    EXPECT_EQ(r[0].nnf, 7);
    EXPECT_EQ(r[1].nnf, 0);
    EXPECT_TRUE(le(QString()).isEmpty());
    // In turn: a word for a number, a fraction for an integer, an unknown member, an element
    // inside a simple value, and bare text in an item. Each must raise an error instead of
    // yielding a partly filled row.
    for (const QString& ruim : {u"<item><nnf>sete</nnf></item>"_s, u"<item><eventos>1.5</eventos></item>"_s,
                                u"<item><sql>x</sql></item>"_s, u"<item><chave><a/></chave></item>"_s, u"<item>texto</item>"_s})
        EXPECT_THROW(le(ruim), net::soap::FormatError) << ruim.toStdString();
    // 256 is one above the largest eight-bit value; it must be refused, not wrapped round to 0.
    EXPECT_THROW(LeByte({u"return"_s, u"256"_s, {}}), net::soap::FormatError);
    EXPECT_EQ(LeByte({u"return"_s, u"1"_s, {}}), 1);
}

// What a look leaves: the key's own row decides (the last one when listed
// twice), rows of other keys change nothing, an empty answer synchronises
// once and then caches the key as not found.
TEST(ArmazenamentoXmlRespostaTest, TheKeysRowDecidesItsState)
{
    using Acao = ResultadoChaveSefaz::Acao;
    const QString chave = chaveRecebida(551);
    // Fills in just the key and the situation, so the expected outcomes can depend on nothing else
    // in the row.
    auto linha = [](const QString& k, const QString& situacao) {
        NFeStruct n;
        n.chave = k;
        n.situacao = situacao;
        return n;
    };
    struct Caso {
        const char* nome;
        NFeStructArray resposta;
        bool sincronizado;
        Acao acao;
        QString erro;
        QString rotulo;
        QString mensagem;
    };
    // Compared character for character, including the carriage returns between the lines and the
    // trailing space.
    const QString naoLocalizada =
        u"Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\r"
        "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\r"
        "\"Sincronizar com SEFAZ\" e repita a operação! "_s;
    // Any situation other than the exact text "AUTORIZADA" refuses the note, and that text is
    // repeated unchanged in erro and in the message, while the label stays the same. Rows for
    // other keys alone give Nenhuma: the answer is not empty, so no synchronisation is asked for
    // either. The flag matters when the answer is empty: false asks for a synchronisation, true
    // settles on not found, which prevents an endless repeat.
    const QList<Caso> casos = {
        {"authorised", {linha(chave, u"AUTORIZADA"_s)}, false, Acao::Autorizada, u"N"_s, {}, {}},
        {"authorised, key padded", {linha(u" "_s + chave + u" "_s, u"AUTORIZADA"_s)}, true, Acao::Autorizada, u"N"_s, {}, {}},
        {"cancelled", {linha(chave, u"CANCELADA"_s)}, false, Acao::Recusada, u"CANCELADA"_s, u"Nota Cancelada na SEFAZ!"_s,
         u"Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!"_s},
        {"denied, any wording", {linha(chave, u"DENEGADA"_s)}, false, Acao::Recusada, u"DENEGADA"_s,
         u"Nota Cancelada na SEFAZ!"_s,
         u"Não é permitido gravar essa Nota pois ela se encontra DENEGADA na SEFAZ! Por favor, verifique!"_s},
        {"lower case is not authorised", {linha(chave, u"autorizada"_s)}, false, Acao::Recusada, u"autorizada"_s,
         u"Nota Cancelada na SEFAZ!"_s,
         u"Não é permitido gravar essa Nota pois ela se encontra autorizada na SEFAZ! Por favor, verifique!"_s},
        {"the last row of the key", {linha(chave, u"AUTORIZADA"_s), linha(chave, u"CANCELADA"_s)}, false, Acao::Recusada,
         u"CANCELADA"_s, u"Nota Cancelada na SEFAZ!"_s,
         u"Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!"_s},
        {"other keys only", {linha(chaveRecebida(552), u"CANCELADA"_s)}, false, Acao::Nenhuma, {}, {}, {}},
        {"empty, first look", {}, false, Acao::Sincroniza, {}, {}, {}},
        {"empty after the synchronisation", {}, true, Acao::NaoLocalizada, u"NÃO LOCALIZADA"_s,
         u"Nota não localizada na SEFAZ! Tente a opção Sincronizar!"_s, naoLocalizada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoChaveSefaz r = AvaliaChaveSefaz(c.resposta, chave, c.sincronizado);
        EXPECT_EQ(r.acao, c.acao);
        EXPECT_EQ(r.erroChave, c.erro);
        EXPECT_EQ(r.rotulo, c.rotulo);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
}

} // namespace
} // namespace korva::test
