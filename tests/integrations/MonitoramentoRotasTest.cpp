/*
 * Runs the sending and cancelling of route-monitoring trips against a test database and a fake
 * SOAP service in the same process, then checks the returned texts, the load list's columns and
 * the bytes that reached the service. The fixture builds one company with a load list, its child,
 * orders and invoices. A test calls servico() first, which starts the fake and writes its address
 * into the company's parameters, and after that envia() or cancela(). The row in
 * korva_ven.romaneio is the state these calls share, so later steps in a test build on what
 * earlier ones recorded. Two tests at the end need no database: one covers the log control, the
 * other the reading of a reply.
 */
#include "db/Session.h"
#include "integrations/clientes/ClientesIntegracao.h"
#include "integrations/monitoramento/U_IntegracaoMonitoramento.h"
#include "integrations/monitoramento/WSIntegracaoRavex.h"
#include "net/Soap.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeMonitoramentoRotas.h"
#include "support/FaturamentoRun.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QLocale>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstring>

using namespace korva;
using namespace Qt::StringLiterals;

// Named: the test sources of a batch share one unit.
namespace rotas_teste {

// Both ends use this pair: servico() hands it to the fake as the accepted login and writes the
// user into the parameters, while SetUp stores the password in its own table.
const QString kLogin = u"korva.rotas"_s;
const QString kSenha = u"s3nh4-rotas"_s;

// Writes a key without decimals or exponent, for SQL text and expected messages. Qt's default
// format would turn 7100000 into 7.1e+06, which matches neither.
QString n(double v) { return QString::number(v, 'f', 0); }

// Drops the namespace prefix, so the checks don't depend on the prefixes the writer picks:
// "soap:Body" gives "Body". The result points into the argument and lives no longer than it.
const char* nomeLocal(const char* nome)
{
    const char* dois = std::strrchr(nome, ':');
    return dois ? dois + 1 : nome;
}

// Finds the first element child by local name. When there is none it returns the null node, on
// which pugixml calls yield null again, so lookups can be chained without a test at each level.
pugi::xml_node filho(pugi::xml_node pai, const char* nome)
{
    // Text nodes are passed over; viagemEnviada() keeps whitespace when it parses, so they can
    // occur among the children.
    for (pugi::xml_node f = pai.first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element && std::strcmp(nomeLocal(f.name()), nome) == 0)
            return f;
    return {};
}

// Local names of the element children in document order. A null node also gives an empty list, so
// isEmpty() does not tell an absent element from one without children.
QStringList nomes(pugi::xml_node pai)
{
    QStringList l;
    for (pugi::xml_node f = pai.first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element)
            l.append(QString::fromUtf8(nomeLocal(f.name())));
    return l;
}

// Text of a named child. An absent element and an empty one both read as an empty string; tests
// that must tell them apart look at the node or its i:nil attribute.
QString t(pugi::xml_node pai, const char* nome) { return QString::fromUtf8(filho(pai, nome).text().get()); }

// A company of layout "R" with the route-monitoring service, a load list of
// two deliveries (one order at its delivery location, one without a
// representative at the customer's address) and a transshipment child.
class MonitoramentoRotasTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Counts the fixture's tests in this process, to give each its own company and key seed:
        // the first gets company 401 and seed 7100000, the second 402 and 7200000.
        static int seq = 0;
        ++seq;
        m_c = std::make_unique<test::CenarioFaturamento>(session(), seq * 100000.0 + 7000000);
        m_empresa = 400 + seq;
        m_c->empresa(m_empresa);
        // Links the database user to the new company. The name is stored in upper case, the form
        // in which the tests later expect the sender and canceller columns.
        exec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1) "
             u"ON CONFLICT DO NOTHING"_s.arg(n(m_empresa)));
        const double cidade = chave();
        m_c->insere(u"korva_fin.cidade"_s, {{u"codigo_cidade"_s, cidade}, {u"descricao"_s, u"RIO VERDE"_s},
                                            {u"codigo_municipio_ibge"_s, u"5218805"_s}});
        // Pads to eight characters, so the first test gets 75000001. The company points at this
        // row, and the row at the city whose IBGE code the trip sends as CodigoOrigem; a postal
        // code without a row leaves the trip without its header.
        m_cep = u"75%1"_s.arg(seq, 6, 10, QLatin1Char('0'));
        m_c->insere(u"korva_fin.cep"_s, {{u"cep"_s, m_cep}, {u"codigo_cidade"_s, cidade}});
        exec(u"UPDATE korva_fis.empresa SET cgc = '11222333000181', cep = '%1' WHERE codigo_empresa = %2"_s.arg(
            m_cep, n(m_empresa)));
        // The password sits in a table apart from the other settings, so servico() does not write
        // it and a test that changes it must put it back itself.
        exec(u"INSERT INTO korva_ven.parametros_monitoramento (codigo_empresa, web_service_senha) VALUES (%1, '%2')"_s
                 .arg(n(m_empresa), kSenha));

        // The region's name goes out as the trip's Destino.
        const double regiao = chave();
        m_c->insere(u"korva_fin.regiao_venda"_s, {{u"sequencial_regiao_venda"_s, regiao}, {u"nome"_s, u"SUDOESTE"_s}});
        // The driver's phone hangs on the entity, not on the employee, so the employee row below
        // needs this key.
        const double entidade = chave();
        m_c->insere(u"korva_ven.entidade"_s, {{u"id_entidade"_s, entidade}, {u"fone"_s, u"64999990000"_s}});
        const double motorista = chave();
        m_c->insere(u"korva_rh.funcionario"_s, {{u"username"_s, u"MOTORISTA%1"_s.arg(seq)},
                                                {u"codigo_funcionario"_s, motorista}, {u"nome"_s, u"JOÃO CARGA"_s},
                                                {u"id_entidade"_s, entidade}});
        // The trip's Peso comes from this weighing, 15230.5, and not from the invoice weights,
        // which add up to far less.
        const double pesagem = chave();
        m_c->insere(u"korva_pec.pesagem"_s, {{u"id_pesagem"_s, pesagem}, {u"peso_bruto"_s, 15230.5}});
        const double transportadora = chave();
        m_c->insere(u"korva_ven.transportadora"_s, {{u"sequencial_transportadora"_s, transportadora},
                                                    {u"utiliza_sistema_monitoramento"_s, 1}});
        m_romaneio = m_c->romaneio(m_empresa, {},
                                   {{u"sequencial_regiao_venda"_s, regiao}, {u"placa_veiculo"_s, u"ABC1D23"_s},
                                    {u"codigo_motorista"_s, motorista}, {u"id_pesagem"_s, pesagem},
                                    {u"possui_romaneio_transbordo"_s, 0}, {u"sequencial_transportadora"_s, transportadora}});
        // The second argument makes this list a child of the first. Its order and invoice are
        // expected inside the master's trip.
        m_filho = m_c->romaneio(m_empresa, m_romaneio, {{u"transbordo_carga"_s, 1}});

        m_representante = chave();
        m_c->insere(u"korva_fin.representante"_s, {{u"codigo_representante"_s, m_representante},
                                                   {u"razao_social"_s, u"VENDEDOR UM"_s}, {u"fone"_s, u"6433330000"_s},
                                                   {u"e_mail"_s, u"vendas@exemplo.com.br"_s}});
        // The key is drawn before the order because the order refers to the location, while the
        // location's row is inserted after it because that row needs the customer the order was
        // given.
        const double local = chave();
        m_categoria = m_c->categoria();
        // Loading order 2, although this order is created first: the delivery test can then tell
        // sorting by loading order from sorting by creation. The delivery date set here is the
        // expected EstimativaInicio.
        m_pedidoLocal = m_c->pedido(m_empresa, m_romaneio, m_categoria, {},
                                    {{u"codigo_representante"_s, m_representante},
                                     {u"sequencial_local_entrega"_s, local}, {u"ordem_carregamento"_s, 2},
                                     {u"data_entrega"_s, QDateTime(QDate(2026, 12, 18), QTime(7, 30))}});
        m_c->insere(u"korva_fin.local_entrega"_s,
                    {{u"id_local_entrega"_s, local}, {u"sequencial_local_entrega"_s, local},
                     {u"codigo_cliente"_s, cliente(m_pedidoLocal)}, {u"codigo_local"_s, u"LE-9"_s},
                     {u"endereco"_s, u"RUA DAS FLORES"_s}, {u"numero"_s, u"12"_s}, {u"bairro"_s, u"CENTRO"_s},
                     {u"cidade"_s, u"JATAÍ"_s}, {u"latitude"_s, -17.8812345}, {u"longitude"_s, -51.7212345}});
        m_pedidoSemRepresentante = m_c->pedido(m_empresa, m_romaneio, m_categoria, {}, {{u"ordem_carregamento"_s, 1}});
        // Without a delivery location, the customer's own tax number and address are what the
        // delivery shows, as "12345678000195" and "AV BRASIL 100".
        exec(u"UPDATE korva_fin.cliente SET cgc = '12345678000195', endereco = 'AV BRASIL', numero = '100' "
             u"WHERE codigo_cliente = %1"_s.arg(n(cliente(m_pedidoSemRepresentante))));
        m_pedidoFilho = m_c->pedido(m_empresa, m_filho, m_categoria, {},
                                    {{u"codigo_representante"_s, m_representante},
                                     {u"sequencial_local_entrega"_s, local}, {u"ordem_carregamento"_s, 2}});
        // Gives the child's order the same customer as the master's, besides the same location and
        // loading order; the trip test expects both invoices under one delivery. It has to run
        // before the child's invoice is made, since nota() reads the customer from the order.
        exec(u"UPDATE korva_ven.pedido SET codigo_cliente = %1 WHERE sequencial_pedido = %2"_s.arg(
            n(cliente(m_pedidoLocal)), n(m_pedidoFilho)));
        // The cents are picked so that the order of rounding shows: 1000.04 + 200.02 = 1200.06
        // goes out as 1200.1, whereas rounding each value first would give 1200.0.
        m_notaLocal = nota(m_pedidoLocal, m_romaneio, 5001, u"1000.04"_s, u"500.25"_s, 2);
        nota(m_pedidoSemRepresentante, m_romaneio, 5002, u"300.00"_s, u"100.00"_s, 1);
        nota(m_pedidoFilho, m_filho, 5003, u"200.02"_s, u"50.20"_s, 1);
    }

    void TearDown() override
    {
        m_servico.reset();
        DbTest::TearDown();
    }

    // Takes a new key from the scenario, so it can be used only once SetUp has created m_c.
    double chave() { return m_c->novaChave(); }
    // Reads the customer back from the order's row, so a change made by a later UPDATE is seen.
    double cliente(double pedido)
    {
        return scalar(u"SELECT codigo_cliente FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(n(pedido)))
            .toDouble();
    }

    // Inserts an invoice in state "I", the state that brings it into a trip; with "C" the delivery
    // disappears. Value and weight are passed as text so the decimals reach the database as
    // written. Gross and net weight are equal, so the sums don't show which of the two is used.
    double nota(double pedido, double romaneio, int numero, const QString& valor, const QString& peso, int linhas)
    {
        const double id = chave();
        m_c->insere(u"korva_mat.nota_saida"_s,
                    {{u"sequencial_nota_saida"_s, id}, {u"codigo_empresa"_s, m_empresa},
                     {u"sequencial_pedido"_s, pedido}, {u"sequencial_romaneio"_s, romaneio},
                     {u"codigo_cliente"_s, cliente(pedido)}, {u"situacao"_s, u"I"_s}, {u"nota_saida"_s, numero},
                     {u"serie"_s, u"1"_s}, {u"valor_total"_s, valor}, {u"peso_bruto"_s, peso},
                     {u"peso_liquido"_s, peso}, {u"observacoes_corpo"_s, u"OBS"_s},
                     {u"data_saida"_s, QDateTime(QDate(2026, 12, 17), QTime(6, 0))}});
        linhasNota(id, linhas);
        return id;
    }

    // Adds lines to an invoice and may be called again for the same one, as the 300-line test
    // does. All lines of a call share one new product.
    void linhasNota(double nota, int linhas)
    {
        const double produto = chave();
        m_c->insere(u"korva_ven.produto"_s, {{u"sequencial_produto"_s, produto}, {u"codigo_produto"_s, u"P%1"_s.arg(n(produto))},
                                             {u"descricao"_s, u"PICANHA"_s}});
        // The key is multiplied by 1000 to leave a block of numbers for the series: key 7100020
        // gives 7100020001, 7100020002 and so on. Blocks of different keys stay apart up to 999
        // lines a call. The first arg() fills the three keys, the second the line count.
        exec(u"INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, "
             u"sequencial_produto, quantidade, peso_liquido, valor_unitario) "
             u"SELECT %1 + g, %2, %3, 2, 10.5, 39.9 FROM generate_series(1, %4) g"_s.arg(n(chave() * 1000), n(nota),
                                                                                       n(produto))
                 .arg(linhas));
    }

    // The namespace is the address, as without the installation setting.
    void servico(const QString& url = {})
    {
        // A further call replaces the running fake, so its record of calls and trips starts empty.
        m_servico = std::make_unique<test::FakeMonitoramentoRotas>(QString(), kLogin, kSenha);
        m_servico->start();
        // Writes the whole set of parameters, which also undoes what a test changed in these
        // columns. With a url given, the code under test is sent elsewhere while the fake still
        // runs and can show that it was not called.
        parametros(u"utiliza_monitoramento_viagem = 1, layout_integracao = 'R', web_service_url = '%1', "
                   u"web_service_usuario = '%2', codigo_cancelamento = '9', tipo_monitoramento = 'RESFRIADO', "
                   u"temperatura_minima = -2, temperatura_maxima = 4"_s.arg(url.isEmpty() ? m_servico->endereco() : url,
                                                                            kLogin));
    }
    void parametros(const QString& sets)
    {
        // The assignments go into the statement as they are, so the caller writes the quotes.
        exec(u"UPDATE korva_ven.parametros SET %1 WHERE codigo_empresa = %2"_s.arg(sets, n(m_empresa)));
    }

    // What one call handed back. As the tests use it, codigo is the service's number when it
    // accepted, 0 when it refused, and -1 when nothing was sent or no usable answer came. The
    // message has to be read too: a failed recording keeps the service's code. A cancel leaves
    // envio empty.
    struct Envio {
        QString envio, retorno, mensagem;
        int codigo = 0;
    };
    // Sends the master list unless another key is given; 0 stands for the master.
    Envio envia(double romaneio = 0, bool grava = true)
    {
        Envio e;
        EnviaViagemMonitoramento(e.envio, e.retorno, e.codigo, m_empresa, romaneio ? romaneio : m_romaneio, grava,
                                 e.mensagem);
        return e;
    }
    // The service's number and the load list are passed separately, and the latter as text, so a
    // test can hand in an identifier that is no number.
    Envio cancela(int id, const QString& identificador)
    {
        Envio e;
        CancelaViagemMonitoramento(id, identificador, QString(), m_empresa, e.retorno, e.codigo, true, e.mensagem);
        return e;
    }
    // Reads one column of the load list from the database, the master's by default. A comparison
    // with QString() holds for a null and for an empty string alike, since Qt treats them as
    // equal.
    QString romaneio(const QString& coluna, double r = 0)
    {
        return scalar(u"SELECT %1 FROM korva_ven.romaneio WHERE sequencial_romaneio = %2"_s.arg(coluna,
                                                                                             n(r ? r : m_romaneio)));
    }
    // The trip as it went on the wire.
    pugi::xml_node viagemEnviada(pugi::xml_document& doc, int chamada = 0)
    {
        // The index counts the calls made to the current fake, from 0. The returned node belongs
        // to doc, so the caller must keep doc alive; the local bytes may go, because load_buffer
        // copies them.
        const QByteArray b = m_servico->chamadas().at(chamada).corpo;
        // Without parse_ws_pcdata a text of blanks alone is dropped, and fields sent as a single
        // blank, such as Origem, would read as empty.
        EXPECT_TRUE(doc.load_buffer(b.constData(), size_t(b.size()), pugi::parse_default | pugi::parse_ws_pcdata));
        return filho(filho(filho(doc.document_element(), "Body"), "ImportarViagem"), "Viagem");
    }

    std::unique_ptr<test::CenarioFaturamento> m_c;
    std::unique_ptr<test::FakeMonitoramentoRotas> m_servico;
    double m_empresa = 0, m_romaneio = 0, m_filho = 0, m_representante = 0, m_categoria = 0;
    double m_pedidoLocal = 0, m_pedidoSemRepresentante = 0, m_pedidoFilho = 0, m_notaLocal = 0;
    QString m_cep;
};

TEST_F(MonitoramentoRotasTest, AnAcceptedTripStoresItsNumberStateAndBothCopiesWithoutThePassword)
{
    servico();
    // The default locale belongs to the whole process. It is noted before the send to prove that
    // the call leaves it as it found it, decimal point included.
    const QLocale antes;
    const Envio e = envia();
    EXPECT_EQ(QLocale().decimalPoint(), antes.decimalPoint());
    EXPECT_EQ(QLocale().name(), antes.name());
    EXPECT_EQ(e.codigo, 77);
    // The message joins the number and the text of the service's answer with " - "; refusals have
    // the same form with 0 in front.
    EXPECT_EQ(e.mensagem, u"77 - Viagem importada com sucesso."_s);
    EXPECT_EQ(romaneio(u"status_monitoramento"_s), u"A"_s);
    EXPECT_EQ(romaneio(u"protocolo_envio_moni"_s), u"77"_s);
    EXPECT_EQ(romaneio(u"usuario_envio_monitoramento"_s), scalar(u"SELECT upper(session_user)"_s));
    EXPECT_FALSE(romaneio(u"data_envio_monitoramento"_s).isEmpty());
    EXPECT_EQ(romaneio(u"xml_envio_monitoramento"_s), e.envio);
    EXPECT_EQ(romaneio(u"xml_retorno_monitoramento"_s), e.retorno);

    const QList<test::FakeMonitoramentoRotas::Chamada> chamadas = m_servico->chamadas();
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].acao, m_servico->endereco() + u"/ImportarViagem"_s);
    // The password must be in the request itself, or the service would refuse it; only the copy
    // handed back and stored goes without.
    EXPECT_TRUE(chamadas[0].corpo.contains("<Senha>" + kSenha.toUtf8() + "</Senha>"));

    // The copy: the operation in the address's namespace, Login and Senha in none, the password never.
    EXPECT_FALSE(e.envio.contains(kSenha));
    EXPECT_TRUE(e.envio.startsWith(u"<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "_s));
    // The copy is not the text that went out: it writes the date with a blank and no offset, where
    // the request has 2026-12-18T07:30:00+00:00, and below it "False" and an empty element where
    // the request has "false" and i:nil.
    EXPECT_TRUE(e.envio.contains(u"<soap:Body><ImportarViagem xmlns=\"%1\"><Login xmlns=\"\">%2</Login><Senha "
                                 u"xmlns=\"\"/><Viagem><Identificador>%3</Identificador>"
                                 u"<EstimativaInicio>2026-12-18 07:30:00</EstimativaInicio>"_s.arg(
                                     m_servico->endereco(), kLogin, n(m_romaneio))))
        << qPrintable(e.envio);
    EXPECT_TRUE(e.envio.contains(u"<PossuiOrdemEspecial>False</PossuiOrdemEspecial><InicioCarregamento/>"_s));
    // In the copy the result element carries the response's own name, so ImportarViagemResponse
    // appears nested in itself.
    EXPECT_TRUE(e.retorno.contains(u"<ImportarViagemResponse xmlns=\"%1\"><ImportarViagemResponse><Id>77</Id>"
                                   u"<Mensagem>Viagem importada com sucesso.</Mensagem>"_s.arg(m_servico->endereco())))
        << qPrintable(e.retorno);
}

TEST_F(MonitoramentoRotasTest, TheTripCarriesItsDeliveriesTheChildsInvoicesAndSumsOfOneDecimal)
{
    servico();
    ASSERT_EQ(envia().codigo, 77);
    pugi::xml_document doc;
    const pugi::xml_node v = viagemEnviada(doc);
    EXPECT_EQ(t(v, "CNPJUnidade"), u"11222333000181"_s);
    EXPECT_EQ(t(v, "CodigoOrigem"), u"5218805"_s);
    EXPECT_EQ(t(v, "Origem"), u" "_s);
    EXPECT_EQ(t(v, "Destino"), u"SUDOESTE"_s);
    EXPECT_EQ(t(v, "Motorista"), u"JOÃO CARGA"_s);
    EXPECT_EQ(t(v, "FoneMotorista"), u"64999990000"_s);
    EXPECT_EQ(t(v, "TemperaturaMinima"), u"-2"_s);
    // Compared as numbers, so the way the key is written in the XML does not matter.
    EXPECT_EQ(t(v, "IdTransportadora").toDouble(), scalar(u"SELECT sequencial_transportadora FROM korva_ven.romaneio "
                                                           u"WHERE sequencial_romaneio = %1"_s.arg(n(m_romaneio))).toDouble());
    EXPECT_EQ(t(v, "Peso"), u"15230.5"_s);
    // 1000.04 + 200.02 (the order without a representative has no invoice
    // in the trip), rounded to one decimal.
    EXPECT_EQ(t(v, "Valor"), u"1200.1"_s);
    // The wall-clock value as UTC, unconverted.
    EXPECT_EQ(t(v, "EstimativaInicio"), u"2026-12-18T07:30:00+00:00"_s);
    // The attribute is looked up with its prefix, as filho() strips prefixes from elements only;
    // another prefix for the nil attribute would break this check.
    EXPECT_TRUE(filho(v, "InicioCarregamento").attribute("i:nil").as_bool());

    const pugi::xml_node entregas = filho(v, "Entregas");
    ASSERT_EQ(nomes(entregas), (QStringList{u"Entrega"_s, u"Entrega"_s}));
    // Ordered by the loading order: the customer's own address first.
    const pugi::xml_node semRep = entregas.first_child();
    EXPECT_EQ(t(semRep, "Codigo"), u"12345678000195"_s);
    EXPECT_EQ(t(semRep, "Endereco"), u"AV BRASIL 100"_s);
    // Invoice 5002 exists in state "I", yet its order has no representative, so the delivery goes
    // out without it and with both sums at 0.
    EXPECT_TRUE(nomes(filho(semRep, "NotasFiscais")).isEmpty());
    EXPECT_EQ(t(semRep, "Peso"), u"0"_s);
    EXPECT_EQ(t(semRep, "Valor"), u"0"_s);
    // next_sibling() takes the next node of any kind, so this relies on the request having no
    // whitespace between deliveries.
    const pugi::xml_node local = semRep.next_sibling();
    EXPECT_EQ(t(local, "Codigo"), u"LE-9"_s);
    EXPECT_EQ(t(local, "Latitude"), u"-17.8812345"_s);
    // The master's invoice and the transshipment child's: 500.25 + 50.20.
    ASSERT_EQ(nomes(filho(local, "NotasFiscais")).size(), 2);
    // 550.45 becomes 550.5, so a half is rounded up.
    EXPECT_EQ(t(local, "Peso"), u"550.5"_s);
    EXPECT_EQ(t(local, "Valor"), u"1200.1"_s);
    const pugi::xml_node nf = filho(filho(local, "NotasFiscais"), "NotaFiscal");
    EXPECT_EQ(t(nf, "Numero"), u"5001"_s);
    EXPECT_EQ(t(nf, "TipoOperacao"), u"E"_s);
    EXPECT_EQ(t(nf, "NomeVendedor"), u"VENDEDOR UM"_s);
    EXPECT_EQ(t(nf, "CodigoGerente"), u" "_s);
    // The element is absent altogether, unlike ValidoAte below, which is present and marked nil.
    EXPECT_TRUE(filho(nf, "IdVendedor").empty());
    EXPECT_EQ(t(nf, "DivisaoEmpresarial"), u"1"_s);
    EXPECT_EQ(nomes(filho(nf, "Itens")).size(), 2);
    const pugi::xml_node item = filho(filho(nf, "Itens"), "Item");
    EXPECT_EQ(t(item, "Sequencia"), u"1"_s);
    EXPECT_EQ(t(item, "ValorUnitario"), u"39.9"_s);
    EXPECT_TRUE(filho(item, "ValidoAte").attribute("i:nil").as_bool());
}

TEST_F(MonitoramentoRotasTest, ItemsOfAnInvoiceOf300LinesAreNumberedAsOneByte)
{
    servico();
    // SetUp gave this invoice two lines, so 298 more make 300.
    linhasNota(m_notaLocal, 298);
    ASSERT_EQ(envia().codigo, 77);
    pugi::xml_document doc;
    const pugi::xml_node v = viagemEnviada(doc);
    // The delivery at the location has loading order 2 and is therefore the last; its first
    // invoice is the master's, the one that got the extra lines.
    const pugi::xml_node nf = filho(filho(filho(v, "Entregas").last_child(), "NotasFiscais"), "NotaFiscal");
    QStringList seq;
    for (pugi::xml_node i = filho(nf, "Itens").first_child(); i; i = i.next_sibling())
        seq.append(t(i, "Sequencia"));
    ASSERT_EQ(seq.size(), 300);
    EXPECT_EQ(seq[0], u"1"_s);
    EXPECT_EQ(seq[254], u"255"_s);
    EXPECT_EQ(seq[255], u"0"_s);
    EXPECT_EQ(seq[299], u"44"_s);
}

// An empty trip goes as the load list gives it; the service refuses it, and
// the load list stays pending with the refusal.
TEST_F(MonitoramentoRotasTest, ATripWithoutHeaderRowOrInvoicesGoesAsItIsAndIsRefused)
{
    servico();
    // No invoice in "I": no delivery, "0.0", both estimates at the zero date.
    exec(u"UPDATE korva_mat.nota_saida SET situacao = 'C' WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    const Envio semEntregas = envia();
    EXPECT_EQ(semEntregas.codigo, 0);
    EXPECT_EQ(semEntregas.mensagem, u"0 - Viagem %1 sem entregas."_s.arg(n(m_romaneio)));
    // A refusal is recorded as "P" without a number, unlike a transport failure, which leaves the
    // columns untouched.
    EXPECT_EQ(romaneio(u"status_monitoramento"_s), u"P"_s);
    EXPECT_EQ(romaneio(u"protocolo_envio_moni"_s), QString());
    pugi::xml_document doc;
    pugi::xml_node v = viagemEnviada(doc);
    EXPECT_EQ(t(v, "Valor"), u"0"_s);
    EXPECT_EQ(t(v, "EstimativaInicio"), u"1899-12-30T00:00:00+00:00"_s);
    EXPECT_EQ(t(v, "EstimativaFim"), u"1899-12-30T00:00:00+00:00"_s);
    EXPECT_TRUE(nomes(filho(v, "Entregas")).isEmpty());

    // The company's postal code has no row: a trip with no field set, its
    // numbers and booleans written, its dates and decimals nil.
    exec(u"UPDATE korva_fis.empresa SET cep = '00000000' WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    EXPECT_EQ(envia(m_filho).mensagem, u"0 - Viagem sem identificador."_s);
    // Neither of the two sends has left a trip in the service.
    EXPECT_TRUE(m_servico->viagens().isEmpty());
    pugi::xml_document doc2;
    // Call 1 is the second send. It gets a document of its own, since loading into the first would
    // invalidate the nodes taken from it.
    v = viagemEnviada(doc2, 1);
    // The whole list is compared, names and order. Text fields that were never set, such as
    // Identificador, are left out instead of being sent empty.
    EXPECT_EQ(nomes(v), (QStringList{u"IdCliente"_s, u"IdEmbarcador"_s, u"IdUnidade"_s, u"IdCooperativa"_s,
                                     u"IdTransportadora"_s, u"TemperaturaMinima"_s, u"TemperaturaMaxima"_s, u"Peso"_s,
                                     u"Valor"_s, u"Cubagem"_s, u"ViagemPrioritaria"_s, u"QtdCaixas"_s,
                                     u"PossuiOrdemEspecial"_s, u"InicioCarregamento"_s, u"FimCarregamento"_s,
                                     u"InicioPreFrio"_s}));
    EXPECT_TRUE(filho(v, "Peso").attribute("i:nil").as_bool());
    EXPECT_EQ(t(v, "PossuiOrdemEspecial"), u"false"_s);
}

TEST_F(MonitoramentoRotasTest, RefusalsOfTheServiceLeaveThePendingStateWithTheCopies)
{
    servico();
    // This accepted send fills state, number and date, so the checks below prove that the refusal
    // clears them and not merely that they were never set.
    ASSERT_EQ(envia().codigo, 77);
    // The same trip again: the service refuses it.
    const Envio e = envia();
    EXPECT_EQ(e.codigo, 0);
    EXPECT_EQ(e.mensagem, u"0 - A viagem %1 já foi importada."_s.arg(n(m_romaneio)));
    EXPECT_EQ(romaneio(u"status_monitoramento"_s), u"P"_s);
    EXPECT_EQ(romaneio(u"protocolo_envio_moni"_s), QString());
    EXPECT_EQ(romaneio(u"data_envio_monitoramento"_s), QString());
    EXPECT_EQ(romaneio(u"xml_retorno_monitoramento"_s), e.retorno);

    // A wrong password.
    exec(u"UPDATE korva_ven.parametros_monitoramento SET web_service_senha = 'outra' WHERE codigo_empresa = %1"_s.arg(
        n(m_empresa)));
    // The fake still expects the first password, so the login is refused before the trip itself
    // counts.
    EXPECT_EQ(envia(m_filho).mensagem, u"0 - Login ou senha inválidos."_s);
}

TEST_F(MonitoramentoRotasTest, AFaultOrAFailedRecordingIsReportedAsAFailure)
{
    servico();
    test::FakeHttpServer::Reply falha;
    falha.status = 500;
    falha.contentType = "text/xml; charset=utf-8";
    falha.body = m_servico->fault(u"Erro interno do serviço"_s);
    // The scripted reply serves one call; the next send gets the fake's normal answer.
    m_servico->roteiro({falha});
    Envio e = envia();
    EXPECT_EQ(e.codigo, -1);
    EXPECT_TRUE(e.mensagem.startsWith(u"Falha no envio do XML. Erro: "_s)) << qPrintable(e.mensagem);
    EXPECT_TRUE(e.mensagem.contains(u"Erro interno do serviço"_s));
    EXPECT_FALSE(e.envio.isEmpty());
    // With no answer from the service to record, the state stays empty instead of becoming "P",
    // and no copy is stored.
    EXPECT_EQ(romaneio(u"status_monitoramento"_s), QString());
    EXPECT_EQ(romaneio(u"xml_envio_monitoramento"_s), QString());

    // Accepted, then the recording fails: the service's number is kept.
    test::DbTest::ownerExec(u"ALTER TABLE korva_ven.romaneio ADD CONSTRAINT sem_copia_teste "
                            u"CHECK (xml_envio_monitoramento IS NULL) NOT VALID"_s);
    // NOT VALID spares the rows already there, but PostgreSQL still checks every new write, so the
    // update that stores the copy fails after the service has accepted.
    e = envia();
    // Dropped straight after the send, since no load list can store a copy while it stands.
    test::DbTest::ownerExec(u"ALTER TABLE korva_ven.romaneio DROP CONSTRAINT sem_copia_teste"_s);
    // Code and message disagree on purpose: the trip exists at the service under 77, though the
    // load list shows nothing of it. A caller that looks at the code alone would miss the failure.
    EXPECT_EQ(e.codigo, 77);
    EXPECT_TRUE(e.mensagem.startsWith(u"Falha no envio do XML. Erro: "_s)) << qPrintable(e.mensagem);
    EXPECT_EQ(romaneio(u"status_monitoramento"_s), QString());
}

TEST_F(MonitoramentoRotasTest, TransportFailuresNameTheServiceAndTheCauseInPortuguese)
{
    // Its own time-out setting: the library's two minutes no longer hold the centre.
    test::ConfiguracaoTeste config("[monitoramento_rotas]\ntempo_limite_ms=500\n");
    ASSERT_TRUE(config.valida());
    using R = test::FakeHttpServer::Reply;
    // A plain HTTP server that knows no SOAP, for replies the fake service would not give.
    test::FakeHttpServer bruto;
    const QString caminho = test::FakeMonitoramentoRotas::caminho();
    // The reply comes after 5000 ms, ten times the limit of 500 ms set above.
    bruto.route("POST", caminho + u"/lento"_s, {R{200, {}, "<x/>", "text/xml", std::chrono::milliseconds(5000)}});
    bruto.route("POST", caminho + u"/500"_s, {R{500, {}, {}, "text/plain"}});
    bruto.route("POST", caminho + u"/html"_s, {R{200, {}, "<!DOCTYPE html><html><body>Login</body></html>", "text/html"}});
    bruto.route("POST", caminho + u"/vazio"_s, {R{200, {}, {}, "text/xml"}});
    bruto.start();
    const QString servicoRotas = u"Falha no envio do XML. Erro: Falha na comunicação com o serviço Ravex "
                                 "(monitoramento de rotas): "_s;
    struct Caso {
        const char* caso;
        QString url;
        QString causa;
    };
    // Each address fails at a different step: waiting, connecting, the TLS handshake, the status,
    // the content. The TLS case speaks https to the plain HTTP port and is expected to be reported
    // as a bad certificate. A page of HTML and an empty body both come with status 200, so they
    // must be recognised by their content.
    const Caso casos[] = {
        {"time-out", bruto.baseUrl() + caminho + u"/lento"_s, u"sem resposta no tempo"_s},
        {"refused", u"http://127.0.0.1:%1/x"_s.arg(test::FakeHttpServer::closedPort()), u"conexão recusada"_s},
        {"TLS", u"https://127.0.0.1:%1/x"_s.arg(bruto.port()), u"certificado inválido"_s},
        {"HTTP 500 without a body", bruto.baseUrl() + caminho + u"/500"_s, u"erro do serviço 500"_s},
        {"HTML page", bruto.baseUrl() + caminho + u"/html"_s, u"resposta inválida"_s},
        {"empty body", bruto.baseUrl() + caminho + u"/vazio"_s, u"resposta inválida"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        servico(c.url);
        const Envio e = envia();
        // Compared in full, so no library text in another language may be added after the cause.
        EXPECT_EQ(e.mensagem, servicoRotas + c.causa);
        EXPECT_EQ(romaneio(u"status_monitoramento"_s), QString());
        EXPECT_EQ(romaneio(u"xml_envio_monitoramento"_s), QString());
        // A cancel goes through the same transport and reports with the same words, "Falha no
        // envio do XML" included.
        const Envio k = cancela(77, n(m_romaneio));
        EXPECT_EQ(k.mensagem, servicoRotas + c.causa);
    }
}

// A reply cut after its head, and one that comes late: the first is a
// failure with nothing recorded; the late one is read as it stands.
TEST_F(MonitoramentoRotasTest, AReplyDroppedMidwayIsAFailureAndALateOneIsStillRead)
{
    servico();
    test::FakeHttpServer::Reply cortada;
    cortada.contentType = "text/xml; charset=utf-8";
    // 91 differs from the 77 the fake gives by itself, so the number checked at the end must come
    // from the scripted reply.
    cortada.body = m_servico->retorno(u"ImportarViagem"_s, 91, u"Viagem importada com sucesso."_s);
    cortada.drop = true;
    // Copied once the body is set, so both replies have the same content and differ only in how
    // they are delivered.
    test::FakeHttpServer::Reply tardia = cortada;
    tardia.drop = false;
    tardia.delay = std::chrono::milliseconds(300);
    // Replies are used in this order: the first send gets the cut one, the second the late one.
    m_servico->roteiro({cortada, tardia});
    const Envio e = envia();
    EXPECT_EQ(e.codigo, -1);
    EXPECT_TRUE(e.mensagem.startsWith(u"Falha no envio do XML. Erro: "_s)) << qPrintable(e.mensagem);
    EXPECT_EQ(romaneio(u"status_monitoramento"_s), QString());
    EXPECT_EQ(romaneio(u"xml_retorno_monitoramento"_s), QString());
    EXPECT_EQ(envia().codigo, 91);
    EXPECT_EQ(romaneio(u"status_monitoramento"_s), u"A"_s);
}

TEST_F(MonitoramentoRotasTest, AServiceNotConfiguredIsNeverCalled)
{
    servico();
    struct Caso {
        QString sets;
        QString senha;
        QString mensagem;
    };
    // The first two cases mean that the company does not use this service, which ends the call
    // with code -1 and no message. The others name the missing setting; a user of one blank counts
    // as missing. In the last case the layout stays "R" and only the password is taken away.
    const QList<Caso> casos{
        {u"utiliza_monitoramento_viagem = 0"_s, kSenha, QString()},
        {u"layout_integracao = 'T'"_s, kSenha, QString()},
        {u"web_service_url = NULL"_s, kSenha, u"URL do webservice não está parametrizado!"_s},
        {u"web_service_usuario = ' '"_s, kSenha, u"O Usuário do webservice não está parametrizado!"_s},
        {u"layout_integracao = 'R'"_s, QString(), u"A Senha do webservice não está parametrizado!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sets.toStdString());
        // Restores the parameters the previous case changed and starts a fake without calls, so
        // isEmpty() below speaks for this case alone. It must come before parametros(), or it
        // would overwrite the case's setting.
        servico();
        parametros(c.sets);
        // Written in every round, because servico() does not touch the password's table. An empty
        // password is stored as NULL.
        exec(u"UPDATE korva_ven.parametros_monitoramento SET web_service_senha = %1 WHERE codigo_empresa = %2"_s.arg(
            c.senha.isEmpty() ? u"NULL"_s : u"'%1'"_s.arg(c.senha), n(m_empresa)));
        const Envio e = envia();
        EXPECT_EQ(e.codigo, -1);
        EXPECT_EQ(e.mensagem, c.mensagem);
        EXPECT_TRUE(e.envio.isEmpty());
        // The cancel must stop at the same checks and with the same message as the send.
        const Envio k = cancela(77, n(m_romaneio));
        EXPECT_EQ(k.codigo, -1);
        EXPECT_EQ(k.mensagem, c.mensagem);
        EXPECT_TRUE(m_servico->chamadas().isEmpty());
        EXPECT_EQ(romaneio(u"status_monitoramento"_s), QString());
        EXPECT_EQ(romaneio(u"xml_envio_monitoramento"_s), QString());
    }
}

TEST_F(MonitoramentoRotasTest, ACancelOfTheTripMarksItCancelledAndAnUnknownOneClearsTheState)
{
    servico();
    ASSERT_EQ(envia().codigo, 77);
    Envio e = cancela(77, n(m_romaneio));
    EXPECT_EQ(e.codigo, 77);
    EXPECT_EQ(e.mensagem, u"77 - Viagem cancelada."_s);
    EXPECT_EQ(m_servico->chamadas().last().acao, m_servico->endereco() + u"/CancelarViagem"_s);
    // The anomaly is the company's codigo_cancelamento, which servico() sets to 9.
    EXPECT_TRUE(m_servico->chamadas().last().corpo.contains("<Anomalia>9</Anomalia>"));
    EXPECT_EQ(romaneio(u"status_monitoramento"_s), u"C"_s);
    EXPECT_FALSE(romaneio(u"data_cancelamento_moni"_s).isEmpty());
    EXPECT_EQ(romaneio(u"usuario_cancelamento_moni"_s), scalar(u"SELECT upper(session_user)"_s));
    EXPECT_TRUE(e.retorno.contains(u"<CancelarViagemResponse xmlns=\"%1\"><CancelarViagemResponse><Id>77</Id>"_s.arg(
        m_servico->endereco())));

    // Cancelled already: the service no longer knows it.
    e = cancela(77, n(m_romaneio));
    EXPECT_EQ(e.codigo, 0);
    EXPECT_EQ(e.mensagem, u"0 - Viagem 77 não encontrada."_s);
    // A refused cancel empties the state together with the cancel's date and user, whereas a
    // refused send sets "P".
    EXPECT_EQ(romaneio(u"status_monitoramento"_s), QString());
    EXPECT_EQ(romaneio(u"data_cancelamento_moni"_s), QString());
    EXPECT_EQ(romaneio(u"usuario_cancelamento_moni"_s), QString());

    // An identifier that is no number reaches the service, then fails recording.
    const int antes = int(m_servico->chamadas().size());
    e = cancela(78, u"R-12"_s);
    EXPECT_EQ(m_servico->chamadas().size(), antes + 1);
    // The code is 0 and not -1 because the service did answer, refusing the unknown trip 78; the
    // failure comes afterwards and shows only in the message.
    EXPECT_EQ(e.codigo, 0);
    EXPECT_TRUE(e.mensagem.startsWith(u"Falha no envio do XML. Erro: "_s)) << qPrintable(e.mensagem);
}

// Goes through the client object instead of the free functions and expects the same result. The
// argument order differs: here the load list comes before the company.
TEST_F(MonitoramentoRotasTest, TheCentresClientIsTheExport)
{
    servico();
    const std::unique_ptr<ViagemMonitoramento> cliente = criaViagemMonitoramento();
    const RetornoViagem r = cliente->EnviaViagemMonitoramento(m_romaneio, m_empresa);
    EXPECT_EQ(r.status, 77);
    // The number is passed as the text the send has just stored, so this step depends on the
    // recording above.
    const RetornoViagem c = cliente->CancelaViagemMonitoramento(romaneio(u"protocolo_envio_moni"_s), m_romaneio,
                                                                QString(), true, m_empresa);
    EXPECT_EQ(c.status, 77);
    EXPECT_EQ(romaneio(u"status_monitoramento"_s), u"C"_s);
}

// The reply's Retorno under another name than "<op>Result": the response's single child.
TEST(MonitoramentoRotasLog, EachLineGoesAtTheEndInItsColourBoldUnlessBlackAndTakesTheFocus)
{
    // Owns the controls created below, which are therefore not deleted one by one.
    QWidget janela;
    auto* l = new QVBoxLayout(&janela);
    auto* outro = new QLineEdit(&janela);
    auto* log = new QTextEdit(&janela);
    l->addWidget(outro);
    l->addWidget(log);
    janela.show();
    outro->setFocus();
    AdicionaLogMonitoramento(log, u"Enviando viagem"_s, Qt::black);
    AdicionaLogMonitoramento(log, u"Falha no envio do XML. Erro: recusado"_s, Qt::red);
    QStringList linhas;
    QList<bool> negritos;
    QList<QColor> cores;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next()) {
        linhas << b.text();
        // The first fragment stands for the whole line, as each line is added in one format.
        const QTextCharFormat f = b.begin().fragment().charFormat();
        negritos << (f.fontWeight() == QFont::Bold);
        cores << f.foreground().color();
    }
    // Two blocks exactly: the first line uses the block an empty document already has, so no blank
    // line stands before it.
    EXPECT_EQ(linhas, (QStringList{u"Enviando viagem"_s, u"Falha no envio do XML. Erro: recusado"_s}));
    EXPECT_EQ(negritos, (QList<bool>{false, true}));
    EXPECT_EQ(cores, (QList<QColor>{QColor(Qt::black), QColor(Qt::red)}));
    // characterCount() includes the mark that ends the last block, so the end is one less. Here 15
    // + 1 + 37 + 1 = 54 characters put the cursor at 53.
    EXPECT_EQ(log->textCursor().position(), log->document()->characterCount() - 1);
    // The window's own focusWidget() names the child that has the focus or will get it on
    // activation, so the check holds even when the window is not the active one.
    EXPECT_EQ(janela.focusWidget(), log);
    // A control that cannot take the focus still gets its line.
    log->setEnabled(false);
    outro->setFocus();
    AdicionaLogMonitoramento(log, u"fim"_s, Qt::darkGreen);
    EXPECT_EQ(log->document()->lastBlock().text(), u"fim"_s);
    // The focus stays where it was, as Qt gives none to a disabled control.
    EXPECT_EQ(janela.focusWidget(), outro);
}

TEST(MonitoramentoRotasResposta, AResultUnderAnotherNameIsTheResponsesSingleChild)
{
    // The namespace must be the one in the replies below.
    const DescritoresRavex d(u"http://rotas.exemplo/ws"_s);
    const QByteArray outro = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                             "<ImportarViagemResponse xmlns=\"http://rotas.exemplo/ws\"><Retorno><Id>5</Id>"
                             "<Mensagem>ok</Mensagem></Retorno></ImportarViagemResponse></s:Body></s:Envelope>";
    const std::unique_ptr<net::soap::Objeto> r = leRetornoRavex(outro, d, d.ImportarViagem);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->valor(u"Id"_s), net::soap::Valor::inteiro(5));
    // A field missing from the reply stays unset, which can be told from one that came empty.
    EXPECT_FALSE(r->atribuido(u"Identificador"_s));

    // With two children, neither named as the result, there is no single one to take, so the reply
    // is rejected instead of one being guessed.
    const QByteArray dois = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                            "<ImportarViagemResponse xmlns=\"http://rotas.exemplo/ws\"><A/><B/>"
                            "</ImportarViagemResponse></s:Body></s:Envelope>";
    EXPECT_THROW(leRetornoRavex(dois, d, d.ImportarViagem), net::soap::FormatError);
}

} // namespace rotas_teste
