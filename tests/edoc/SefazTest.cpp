/*
 * Exercises TF_SEFAZ, which asks a document manager for a company's registry record, reads the
 * reply into XMLCadastro and keeps it in a database cache for a day. A fake manager plays the
 * registry, with replies queued before each query and its requests counted, so a test can tell a
 * cached answer from a fetched one. The session's company selects the connection settings, and a
 * fixed server clock makes the cache's age limits exact. One test also drives the query screen
 * together with a fake postal-code service.
 */
#include "edoc/actions/U_SEFAZ.h"

#include "support/ConfiguracaoTeste.h"
#include "support/FakeCepService.h"
#include "support/FakeDocumentManager.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::FakeDocumentManager;
using Cadastro = FakeDocumentManager::Cadastro;

// Must equal the row written by parametros(). The tests look for the part before the colon,
// s3gr3do, when they check that error texts do not reveal the password.
const FakeDocumentManager::Credentials kManagerSefaz{u"grupo 1"_s, u"11.222.333/0001-81"_s, u"manager"_s,
                                               u"s3gr3do:manager"_s};
// Well below the 3000 ms delay of the slow reply, so that case has to end by time-out.
constexpr int kTempoLimiteSefazMs = 500;

// The current company's manager settings point at a fake manager; the
// server's clock is fixed; the request time-out is short.
class SefazTest : public test::DbTest {
protected:
    // The manager is started before parametros() is called, because its port goes into the
    // settings row. Company 1 becomes the session's company after its row exists.
    void SetUp() override
    {
        DbTest::SetUp();
        m_config = std::make_unique<test::ConfiguracaoTeste>("[sefaz]\ntempo_limite_ms=" +
                                                             QByteArray::number(kTempoLimiteSefazMs) + "\n");
        ASSERT_TRUE(m_config->valida());

        m_manager = std::make_unique<FakeDocumentManager>(kManagerSefaz);
        m_manager->start();
        exec(u"DELETE FROM korva.cache_cadastro"_s);
        // The settings rows name a company, so they are removed before the companies are.
        exec(u"DELETE FROM korva_nfe.parametros"_s);
        exec(u"DELETE FROM korva_fin.cliente"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa IN (1, 2)"_s);
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'UM'), (2, 'DOIS')"_s);
        parametros(u"http://127.0.0.1"_s, m_manager->port());
        exec(u"SELECT korva.pkg_korva__set_empresa(1)"_s);
        // The cache tests count back from this moment. The final false makes the setting last for
        // the session instead of just the current transaction.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
    }

    void TearDown() override
    {
        m_manager.reset();
        m_config.reset();
        DbTest::TearDown();
    }

    // Replaces the settings instead of adding to them, and writes a row for company 1 alone. A
    // query that used company 2 would therefore find no parameters. The values go straight into
    // the SQL text, so the host must not contain a quote.
    void parametros(const QString& host, int porta)
    {
        exec(u"DELETE FROM korva_nfe.parametros"_s);
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, cgc, edoc_host, edoc_porta, edoc_grupo, "
             "edoc_usuario, edoc_senha) VALUES (1, '11.222.333/0001-81', '%1', %2, 'grupo 1', 'manager', "
             "'s3gr3do:manager')"_s.arg(host)
                 .arg(porta));
    }

    // Counts by the number as it was typed: a query with 12.345.678/0001-95 is cached under that
    // text, punctuation included.
    int cacheRows(const QString& cnpj) { return scalar(u"SELECT count(*) FROM korva.cache_cadastro WHERE cnpj = '%1'"_s.arg(cnpj)).toInt(); }

    std::unique_ptr<test::ConfiguracaoTeste> m_config;
    std::unique_ptr<FakeDocumentManager> m_manager;
};

TEST_F(SefazTest, EachReplyGivesItsResultAndRecord)
{
    // Both cities carry the same IBGE code in different states, so the lookup by code must also
    // use the UF to arrive at CAMPINAS.
    exec(u"INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) VALUES "
         "(1, 'CAMPINAS', 'SP', '3509502'), (2, 'CAMPINAS DO SUL', 'RS', '3509502')"_s);
    // The registration is stored with dots while the registry sends plain digits, so the two match
    // just when the punctuation is ignored.
    exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, cgc, inscricao_estadual) VALUES "
         "(10, '12.345.678/0001-95', '222.333.444.555')"_s);

    Cadastro habilitado;
    // Mixes named, decimal and hexadecimal references: &#199; is Ç, &Atilde; is Ã and &#x4C; is L,
    // which makes the name "A & B ALIMENTAÇÃO LTDA".
    habilitado.xNome = u"A &amp; B ALIMENTA&#199;&Atilde;O &#x4C;TDA"_s;
    habilitado.xCpl = u"SALA 2"_s;
    Cadastro inativo = habilitado;
    inativo.cSit = u"0"_s;
    Cadastro semMunicipio;
    // With no city name in the reply, the city has to be found through its code.
    semMunicipio.xMun = QString();
    semMunicipio.cMun = u"3509502"_s;
    // Three registries for the reply with status 112. The second has the customer's registration,
    // so reading must stop there: the name is SEGUNDA and its cSit of 0 gives result 1. Going on
    // to the third would show TERCEIRA instead.
    Cadastro outraIE;
    outraIE.ie = u"999999999999"_s;
    outraIE.cSit = u"0"_s;
    outraIE.xNome = u"PRIMEIRA"_s;
    Cadastro mesmaIE;
    mesmaIE.ie = u"222333444555"_s;
    mesmaIE.cSit = u"0"_s;
    mesmaIE.xNome = u"SEGUNDA"_s;
    mesmaIE.ender = false;
    Cadastro terceira;
    terceira.xNome = u"TERCEIRA"_s;

    QByteArray longa = FakeDocumentManager::consCad(u"111"_s, u"Consulta cadastro com uma ocorrência"_s, {habilitado});
    // Pads the reply past 4,000 characters without touching any value. It must still be read in
    // full, but not cached.
    longa.insert(longa.indexOf("</infCons>"), QByteArray(4001, ' '));
    // Has an unclosed xMotivo, a bare ampersand and a tag cut off at the end. A strict XML parser
    // would refuse it, yet the fields that are complete must still be found.
    const QByteArray malFormada =
        "<retConsCad><infCons><cStat>111</cStat><xMotivo>ok<infCad><cSit>1</cSit><xNome>R & S</xNome>"
        "<xMun>LIMEIRA</xMun><CEP>13480-000</CEP></infCad><fim";

    // The reply is an HTTP status, a body and a delay in milliseconds. An empty motivo accepts any
    // reason, because every string contains the empty one.
    struct Caso {
        const char* nome;
        FakeDocumentManager::Reply resposta;
        int resultado;
        QString situacaoRetorno;
        QString motivo; // part of MotivoRetorno
        QString nomeCadastro;
        QString cidade;
        QString cep;
        bool guardado;
    };
    // The results expected are 0 for an enabled registry, 1 for one that is not, -1 for a manager
    // exception or a reply without cStat, and 9 when the exchange itself failed by HTTP error or
    // time-out. No reply that gives -1 or 9 may be cached, or the failure would be repeated for a
    // day.
    const Caso casos[] = {
        {"111 habilitado",
         {200, FakeDocumentManager::consCad(u"111"_s, u"Consulta cadastro com uma ocorrência"_s, {habilitado}), 0},
         0, u"111"_s, u"uma ocorrência"_s, u"A & B ALIMENTAÇÃO LTDA"_s, u"SAO PAULO"_s, u"01001-000"_s, true},
        {"111 não habilitado", {200, FakeDocumentManager::consCad(u"111"_s, u"x"_s, {inativo}), 0}, 1, u"111"_s,
         u"x"_s, u"A & B ALIMENTAÇÃO LTDA"_s, u"SAO PAULO"_s, u"01001-000"_s, true},
        {"município pelo código", {200, FakeDocumentManager::consCad(u"111"_s, u"x"_s, {semMunicipio}), 0}, 0,
         u"111"_s, {}, u"FRIGORIFICO EXEMPLO LTDA"_s, u"CAMPINAS"_s, u"01001-000"_s, true},
        {"112 para na inscrição do cliente",
         {200, FakeDocumentManager::consCad(u"112"_s, u"várias"_s, {outraIE, mesmaIE, terceira}), 0}, 1, u"112"_s,
         u"várias"_s, u"SEGUNDA"_s, u"SAO PAULO"_s, u"01001-000"_s, true},
        {"exceção do manager", {200, FakeDocumentManager::exception(u"CNPJ inválido"_s), 0}, -1, {},
         u"br.com.espd.manager.: CNPJ inválido"_s, {}, {}, {}, false},
        {"sem cStat", {200, "<retConsCad><infCons><xMotivo>sem status</xMotivo></infCons></retConsCad>", 0}, -1, {},
         u"sem status"_s, {}, {}, {}, false},
        {"mais de 4.000 caracteres", {200, longa, 0}, 0, u"111"_s, {}, u"A & B ALIMENTAÇÃO LTDA"_s, u"SAO PAULO"_s,
         u"01001-000"_s, false},
        {"mal formada", {200, malFormada, 0}, 0, u"111"_s, {}, u"R & S"_s, u"LIMEIRA"_s, u"13480-000"_s, true},
        {"HTTP 500", {500, "erro", 0}, 9, {}, u"500"_s, {}, {}, {}, false},
        {"lenta demais", {200, FakeDocumentManager::consCad(u"111"_s, u"x"_s, {habilitado}), 3000}, 9, {},
         u"timed out"_s, {}, {}, {}, false},
    };
    // One form serves all the cases on purpose, so values left over from an earlier query would
    // show up in a later one.
    TF_SEFAZ sefaz;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases ask for the same number, so a row left in place would answer instead of the
        // queued reply.
        exec(u"DELETE FROM korva.cache_cadastro"_s);
        m_manager->enqueue(c.resposta);
        const auto inicio = std::chrono::steady_clock::now();
        // The company argument is not used: the session's company is.
        const int r = sefaz.ConsultaCNPJ(2, u"12.345.678/0001-95"_s, u"SP"_s);
        // The bound is 500 + 1500 = 2000 ms, which leaves room for a slow machine and is still
        // below the slow reply's 3000 ms.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(kTempoLimiteSefazMs + 1500));
        EXPECT_EQ(r, c.resultado);
        const TXMLCadastro& x = sefaz.XMLCadastro;
        EXPECT_EQ(x.SituacaoRetorno, c.situacaoRetorno);
        EXPECT_TRUE(x.MotivoRetorno.contains(c.motivo)) << x.MotivoRetorno.toStdString();
        EXPECT_FALSE(x.MotivoRetorno.contains(u"s3gr3do"_s));
        EXPECT_EQ(x.Nome, c.nomeCadastro);
        EXPECT_EQ(x.Cidade, c.cidade);
        EXPECT_EQ(x.CEP, c.cep);
        EXPECT_EQ(cacheRows(u"12.345.678/0001-95"_s), c.guardado ? 1 : 0);
        // The HTTP 500 case comes right after one that filled the name with R & S, so an empty
        // name shows that the record was cleared.
        if (c.resultado == 9 || c.resultado == -1) {
            EXPECT_TRUE(x.Nome.isEmpty());
        }
    }
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();

    // The first registry's other fields, and the address with its complement.
    exec(u"DELETE FROM korva.cache_cadastro"_s);
    m_manager->enqueue(FakeDocumentManager::consCad(u"111"_s, u"x"_s, {habilitado}));
    ASSERT_EQ(sefaz.ConsultaCNPJ(1, u"12.345.678/0001-95"_s, u"SP"_s), 0);
    const TXMLCadastro& x = sefaz.XMLCadastro;
    EXPECT_EQ(x.SituacaoCadastro, u"1"_s);
    EXPECT_EQ(x.Fantasia, u"EXEMPLO"_s);
    // The record holds bare digits, although the query was made with a punctuated number.
    EXPECT_EQ(x.CNPJ, u"12345678000195"_s);
    EXPECT_EQ(x.IE, u"110042490114"_s);
    // The complement is joined to the street, while the house number stays in its own field.
    EXPECT_EQ(x.Endereco, u"RUA DAS FLORES, SALA 2"_s);
    EXPECT_EQ(x.Numero, u"100"_s);
    EXPECT_EQ(x.Bairro, u"CENTRO"_s);
    EXPECT_EQ(x.UF, u"SP"_s);
    EXPECT_EQ(x.RegimeApuracao, u"NORMAL - REGIME PERIÓDICO DE APURAÇÃO"_s);
    EXPECT_EQ(x.CNAE, u"1011201"_s);
    EXPECT_TRUE(x.XML.startsWith(u"<?xml"_s));
    EXPECT_EQ(sefaz.L_cep->text(), u"01001-000"_s);
}

// The query screen as a user works it: the UF chosen, "&Prosseguir" asks the
// registry and then the postal-code service for the registry's code; the
// service's address offered beside the registry's and, chosen, kept on
// "Confirmar"; a code the service does not know, and a service that fails.
TEST_F(SefazTest, ProsseguirChecksTheRegistrysPostalCodeAndOffersItsAddress)
{
    // The two values must match hash_aut and info in the settings written below.
    test::FakeCepService servico(u"hash-sefaz-5b1e"_s, u"info-sefaz-c07d"_s);
    servico.adiciona({u"3550308"_s, u"01001000"_s, u"PRACA DA SE"_s, u"SP"_s, u"SAO PAULO"_s, u"SE"_s});
    servico.start();
    // Assigning the new settings directly would construct them first and destroy the old ones
    // afterwards. The explicit reset puts the clean-up of the old ones before the new ones take
    // effect.
    m_config.reset();
    // Written after the service has started, since its address is needed. The [sefaz] limit is
    // given again because these settings replace the ones from SetUp.
    m_config = std::make_unique<test::ConfiguracaoTeste>(
        "[sefaz]\ntempo_limite_ms=" + QByteArray::number(kTempoLimiteSefazMs) + "\n[cep]\nendereco=" +
        servico.endereco().toUtf8() + "\ntempo_limite_ms=2000\nhash_aut=hash-sefaz-5b1e\ninfo=info-sefaz-c07d\n");
    Cadastro desconhecido;
    // The service was given just 01001000, so this code leads to its "not found" answer.
    desconhecido.cep = u"01009000"_s;
    // Result 0 means the service knew the code, 3 that it did not, and 9 that it failed. In the
    // middle case the registry's own street must survive "Confirmar"; in the first, the address
    // picked from the service replaces it.
    struct Caso {
        const char* nome;
        Cadastro cadastro;
        test::FakeCepService::Modo modo;
        int resultado;
        QString progresso;
        QString oferecido; // the second address's text; empty: none offered
        QString endereco;  // the record's address after "Confirmar"
    } casos[] = {
        {"found", Cadastro{}, test::FakeCepService::Modo::Normal, 0,
         u"Escolha o endereço e clique em \"Confirmar\"."_s, u"PRACA DA SE SE SAO PAULO-SP"_s, u"PRACA DA SE"_s},
        {"not found", desconhecido, test::FakeCepService::Modo::Normal, 3, u"CEP não encontrado!"_s, {},
         u"RUA DAS FLORES"_s},
        {"service fails", Cadastro{}, test::FakeCepService::Modo::Fault, 9, {}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva.cache_cadastro"_s);
        m_manager->enqueue(FakeDocumentManager::consCad(u"111"_s, u"x"_s, {c.cadastro}));
        servico.setModo(c.modo);
        // A new form for each case, so the labels and buttons start from their initial state.
        TF_SEFAZ sefaz;
        test::ScriptedDialogs dialogs;
        QString progresso, oferecido;
        bool oferecidoHabilitado = false;
        // Registered before the query, because the screen is modal: ConsultaNovoCNPJ does not
        // return until it closes, and these steps run meanwhile. An ASSERT in here leaves just the
        // lambda, so the checks after the call still run.
        dialogs.expectModalDriven([&](QWidget* tela) {
            auto* uf = tela->findChild<QComboBox*>(u"cmbUF"_s);
            ASSERT_NE(uf, nullptr);
            uf->setCurrentIndex(uf->findText(u"SP"_s));
            auto* prosseguir = tela->findChild<QPushButton*>(u"btnProsseguir"_s);
            ASSERT_TRUE(prosseguir && prosseguir->isVisible() && prosseguir->isEnabled());
            // The question appears during the click, so its answer has to be prepared beforehand.
            // Answering No ends the query with result 9.
            if (c.resultado == 9)
                dialogs.expectMessage(u"Deseja efetuar nova consulta?"_s, ui::No);
            QTest::mouseClick(prosseguir, Qt::LeftButton);
            if (c.resultado == 9)
                return;
            // Copied while the screen is still open, so the checks after it do not depend on what
            // closing does to the widgets.
            progresso = sefaz.LProgresso->text();
            oferecido = sefaz.R_endereco2->text();
            oferecidoHabilitado = sefaz.R_endereco2->isEnabled();
            // The second address is enabled just when the service supplied one. Otherwise the
            // registry's stays chosen.
            if (oferecidoHabilitado)
                QTest::mouseClick(sefaz.R_endereco2, Qt::LeftButton);
            ASSERT_TRUE(sefaz.btnConfirmar->isVisible() && sefaz.btnConfirmar->isEnabled());
            QTest::mouseClick(sefaz.btnConfirmar, Qt::LeftButton);
        });
        EXPECT_EQ(sefaz.ConsultaNovoCNPJ(1, u"12.345.678/0001-95"_s), c.resultado);
        if (c.resultado == 9) {
            // The start of the text is enough, as the rest depends on the failure reported.
            EXPECT_TRUE(sefaz.LProgresso->text().startsWith(u"Problema de comunicação com WebService CEP"_s))
                << sefaz.LProgresso->text().toStdString();
            continue;
        }
        EXPECT_EQ(progresso, c.progresso);
        EXPECT_EQ(oferecidoHabilitado, !c.oferecido.isEmpty());
        if (!c.oferecido.isEmpty()) {
            EXPECT_EQ(oferecido, c.oferecido);
        }
        EXPECT_EQ(sefaz.XMLCadastro.Endereco, c.endereco);
    }
    // One request for each case, the failing one included: the service is neither skipped nor
    // asked again.
    EXPECT_EQ(servico.requestCount(), 3);
}

TEST_F(SefazTest, RefusedConnectionIsNotConsulted)
{
    // Nothing listens on this port, so the connection itself fails, unlike the HTTP error and the
    // late reply tested above.
    parametros(u"127.0.0.1"_s, test::FakeHttpServer::closedPort());
    TF_SEFAZ sefaz;
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, u"12345678000195"_s, u"SP"_s), 9);
    // No status was received, so it stays empty, while the reason must still tell the user
    // something.
    EXPECT_TRUE(sefaz.XMLCadastro.SituacaoRetorno.isEmpty());
    EXPECT_FALSE(sefaz.XMLCadastro.MotivoRetorno.isEmpty());
    EXPECT_FALSE(sefaz.XMLCadastro.MotivoRetorno.contains(u"s3gr3do"_s));
}

TEST_F(SefazTest, MissingParametersAnswerMinusOneWithoutRequest)
{
    exec(u"DELETE FROM korva_nfe.parametros"_s);
    TF_SEFAZ sefaz;
    // Missing settings give -1 and not 9, because no communication was attempted.
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, u"12345678000195"_s, u"SP"_s), -1);
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, u"Parametros NFE não configurado para a empresa"_s);
    EXPECT_EQ(m_manager->requestCount(), 0);
}

TEST_F(SefazTest, CacheOfOneDayAndItsPurge)
{
    const QByteArray guardada = FakeDocumentManager::consCad(u"111"_s, u"guardada"_s, {Cadastro{}});
    struct Caso {
        const char* nome;
        const char* data; // of the cached row
        bool usada;
    };
    // Counting back from 2026-12-17 10:00:00, a row exactly 24 hours old is still used and one a
    // second older is not.
    const Caso casos[] = {
        {"ontem à mesma hora", "2026-12-16 10:00:00", true},
        {"ontem um segundo antes", "2026-12-16 09:59:59", false},
        {"anteontem", "2026-12-15 10:00:00", false},
    };
    TF_SEFAZ sefaz;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva.cache_cadastro"_s);
        // Written with the test's own rights; a user's direct insert is refused, as a later test
        // shows. Both values are filled in by one arg() call, so a % inside the XML is not taken
        // for a placeholder.
        exec(u"INSERT INTO korva.cache_cadastro (cnpj, uf, xml, data) VALUES ('123', 'SP', '%1', '%2')"_s.arg(
            QString::fromUtf8(guardada), QLatin1String(c.data)));
        const int antes = m_manager->requestCount();
        // Queued just when a request is expected, since an unused reply would be handed to the
        // next case.
        if (!c.usada)
            m_manager->enqueue(FakeDocumentManager::consCad(u"111"_s, u"nova"_s, {Cadastro{}}));
        EXPECT_EQ(sefaz.ConsultaCNPJ(1, u"123"_s, u"SP"_s), 0);
        // Compares the difference, because the manager goes on counting across cases.
        EXPECT_EQ(m_manager->requestCount() - antes, c.usada ? 0 : 1);
        EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, c.usada ? u"guardada"_s : u"nova"_s);
        // An expired row is replaced, not joined by a second one.
        EXPECT_EQ(cacheRows(u"123"_s), 1);
    }

    // A store purges the rows dated up to the start of the day before yesterday.
    exec(u"DELETE FROM korva.cache_cadastro"_s);
    // With the clock on the 17th the limit is 2026-12-15 00:00:00, inclusive. A and B go, C
    // survives by one second, and D stays as a row of the 16th.
    exec(u"INSERT INTO korva.cache_cadastro (cnpj, uf, xml, data) VALUES "
         "('A', 'SP', 'x', '2026-12-14 23:00:00'), ('B', 'SP', 'x', '2026-12-15 00:00:00'), "
         "('C', 'SP', 'x', '2026-12-15 00:00:01'), ('D', 'RS', 'x', '2026-12-16 08:00:00')"_s);
    m_manager->enqueue(FakeDocumentManager::consCad(u"111"_s, u"nova"_s, {Cadastro{}}));
    sefaz.ConsultaCNPJ(1, u"E"_s, u"SP"_s);
    EXPECT_EQ(scalar(u"SELECT string_agg(cnpj, ',' ORDER BY cnpj) FROM korva.cache_cadastro"_s), u"C,D,E"_s);
    EXPECT_EQ(scalar(u"SELECT data FROM korva.cache_cadastro WHERE cnpj = 'E'"_s), u"2026-12-17 10:00:00"_s);

    // Inside the caller's transaction the store keeps it usable.
    session().startTransaction();
    m_manager->enqueue(FakeDocumentManager::consCad(u"111"_s, u"nova"_s, {Cadastro{}}));
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, u"F"_s, u"SP"_s), 0);
    EXPECT_FALSE(session().transactionAborted());
    session().rollback();
    // The row vanishes with the rollback, which shows that the store did not commit the caller's
    // transaction by itself.
    EXPECT_EQ(cacheRows(u"F"_s), 0);
}

// A user cannot write the cache but through its routine, which dates the row
// itself: a reply planted with the session's clock set years ahead is dated
// no later than now, and two days on it is asked again.
TEST_F(SefazTest, APlantedCacheRowDoesNotOutliveItsDay)
{
    for (const QString& sql :
         {u"INSERT INTO korva.cache_cadastro (cnpj, uf, xml, data) VALUES ('123', 'SP', 'x', '2099-01-01')"_s,
          u"UPDATE korva.cache_cadastro SET data = '2099-01-01'"_s, u"DELETE FROM korva.cache_cadastro"_s}) {
        SCOPED_TRACE(sql.toStdString());
        // Sent directly through libpq so that the error code can be read from the result.
        PGresult* r = PQexec(conn(), sql.toUtf8().constData());
        // 42501 is PostgreSQL's code for insufficient privilege, which tells a refused right apart
        // from, say, a syntax error.
        EXPECT_EQ(QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE)), u"42501"_s);
        PQclear(r);
    }

    // Moves the session's clock far ahead. If the routine trusted it, the row would stay fresh
    // until 2099.
    exec(u"SELECT set_config('korva.data_servidor', '2099-01-01 00:00:00', false)"_s);
    db::Params p;
    p.add(u"XML"_s, db::DataType::String)
        .setAsString(QString::fromUtf8(FakeDocumentManager::consCad(u"111"_s, u"plantada"_s, {Cadastro{}})));
    session().exec(u"SELECT korva.grava_cache_cadastro('123', 'SP', :XML)"_s, p);
    EXPECT_EQ(scalar(u"SELECT data <= localtimestamp FROM korva.cache_cadastro WHERE cnpj = '123'"_s), u"t"_s);

    // Counted from the database's real time, which is the latest the row can be dated, so two days
    // on it is past the one-day limit.
    exec(u"SELECT set_config('korva.data_servidor', (localtimestamp + interval '2 day')::text, false)"_s);
    m_manager->enqueue(FakeDocumentManager::consCad(u"111"_s, u"nova"_s, {Cadastro{}}));
    TF_SEFAZ sefaz;
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, u"123"_s, u"SP"_s), 0);
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, u"nova"_s);
    // The planted reply was not served: the manager was asked, and once.
    EXPECT_EQ(m_manager->requestCount(), 1);
}

TEST_F(SefazTest, RequestValuesEncodedAndHostWithScheme)
{
    struct Caso {
        const char* nome;
        QString host;
        QString cnpj;
    };
    // The first number holds characters with a meaning of their own in a URL, such as &, =, +, ?
    // and #, and must come out of the query string unchanged. The second case has spaces around
    // the host, which must not end up in the address.
    const Caso casos[] = {
        {"CNPJ que pede codificação", u"http://127.0.0.1"_s, u"12.345/678 01&9=+?#é"_s},
        {"host com esquema", u"  http://127.0.0.1 "_s, u"12345678000195"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        parametros(c.host, m_manager->port());
        const int antes = m_manager->requestCount();
        m_manager->enqueue(FakeDocumentManager::consCad(u"111"_s, u"x"_s, {Cadastro{}}));
        TF_SEFAZ sefaz;
        EXPECT_EQ(sefaz.ConsultaCNPJ(1, c.cnpj, u"SP"_s), 0);
        // Fatal, because last() needs at least one request.
        ASSERT_EQ(m_manager->requestCount(), antes + 1);
        const auto pedido = m_manager->requests().last();
        EXPECT_EQ(pedido.path, u"/ManagerAPIWeb/nfe/conscad"_s);
        EXPECT_EQ(pedido.query.value(u"CNPJConsCad"_s), c.cnpj);
        EXPECT_EQ(pedido.query.value(u"UF"_s), u"SP"_s);
    }
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

// Without a scheme the registry is asked over https: the plain fake never
// gets a request carrying the password.
TEST_F(SefazTest, AHostWithoutSchemeNeverSendsThePasswordInClear)
{
    parametros(u"127.0.0.1"_s, m_manager->port());
    const int antes = m_manager->requestCount();
    TF_SEFAZ sefaz;
    // The fake speaks plain HTTP, so the attempt over https fails and counts as a communication
    // error.
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, u"12345678000195"_s, u"SP"_s), 9);
    EXPECT_EQ(m_manager->requestCount(), antes);
    EXPECT_FALSE(sefaz.XMLCadastro.MotivoRetorno.contains(u"s3gr3do"_s));
}

TEST(SefazTextTest, GetValueTagAndCharacterReferences)
{
    // The first match wins. Without a closing tag, or with the closing tag before the opening one,
    // the result is empty rather than the rest of the text.
    EXPECT_EQ(TF_SEFAZ::GetValueTag(u"a"_s, u"<a>1</a><a>2</a>"_s), u"1"_s);
    EXPECT_EQ(TF_SEFAZ::GetValueTag(u"a"_s, u"<a>1"_s), QString());
    EXPECT_EQ(TF_SEFAZ::GetValueTag(u"a"_s, u"</a><a>"_s), QString());
    // Decodes in turn to &, <, >, a double quote, an apostrophe and ç twice, by number and by
    // name. An unknown name, the reference to character zero and a lone ampersand are kept as
    // written, so no text is lost.
    EXPECT_EQ(TF_SEFAZ::DecodificaHTML(u"&amp;&lt;&gt;&quot;&#39;&#xE7;&ccedil;&desconhecido;&#0;& x"_s),
              u"&<>\"'çç&desconhecido;&#0;& x"_s);
}

} // namespace
} // namespace korva
