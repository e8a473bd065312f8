/*
 * Runs the reclassification webhook client against an HTTP server inside the test process and a
 * real PostgreSQL database. The fixture seeds one API row, one resource row and one load list; a
 * test then sets the server's reply, or changes the rows by SQL, and calls the module. Results are
 * checked on three sides: the text returned or raised, the requests the server recorded, and the
 * rows in integracao_log and integracao_recurso. The log is read without a filter, so it has to be
 * empty when a test, or a case within a looping test, starts. Module calls take no session
 * argument, which is why SetUp registers the fixture's session as the default one.
 */
#include "core/Excecao.h"
#include "db/Params.h"
#include "db/Session.h"
#include "integrations/api/Reclassificacao.h"
#include "integrations/api/WebhookFaturamento.h"
#include "integrations/api/Webhooks_API_Conn.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeHttpServer.h"
#include "support/FaturamentoRun.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QUrl>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace korva;

namespace {

// The webhook service: answers every POST with the status and body set.
class FakeWebhook : public test::FakeHttpServer {
public:
    // Both routes share one handler and are registered before start(), so the server has them from
    // its first request.
    FakeWebhook()
    {
        // Runs on a thread of the HTTP server while the test thread may be in responde(), hence
        // the lock around status and body. Both are read when a request arrives, not when the
        // route is registered, so one server can give a different reply to each post.
        const auto responde = [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            std::lock_guard lock(m_m);
            res.status = m_status;
            res.set_content(m_corpo, "application/json");
        };
        server().Post(".*", responde);
        server().Put(".*", responde);
        start();
    }
    // Sets the reply for the requests that follow and holds until the next call. Status and body
    // change under one lock, so a request can't see the new status with the old body.
    void responde(int status, const std::string& corpo)
    {
        std::lock_guard lock(m_m);
        m_status = status;
        m_corpo = corpo;
    }

private:
    std::mutex m_m;
    // The starting reply is a success, so a test that never calls responde() gets "OK" back from
    // post().
    int m_status = 200;
    std::string m_corpo = R"({"status":"OK","message":"recebido"})";
};

// Stored in the API row by api(), expected as the request's password, and echoed by the server in
// the masking test. It must stay within Latin-1 because it is converted with fromLatin1.
const char* const kSenha = "s3gr3d0-da-api";

// The session runs on a connection whose password comes from a password file,
// as the host's does, so that the module's own log connection finds it too.
class WebhookTest : public test::DbTest {
protected:
    // The order matters: the session needs the connection, the scenario needs the session, and
    // m_empresa must be set before api() and romaneioComConta() store it in their rows.
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_conn = test::connectWithPassFile(database().name(), m_dir.path());
        m_sessao.attach(m_conn.get());
        db::Session::setDefaultSession(&m_sessao);

        // Counts the tests run in this process, giving each its own key base and company: the
        // first gets 100000 and 201, the second 200000 and 202.
        static int n = 0;
        ++n;
        m_cenario = std::make_unique<test::CenarioFaturamento>(m_sessao, n * 100000.0);
        m_empresa = 200 + n;
        c().empresa(m_empresa);
        m_sessao.exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(m_empresa));
        // Clears what earlier tests may have left, since the tests query and update these tables
        // without a WHERE. The resource rows go before the API rows whose id they carry.
        test::asData(m_sessao, [&] { m_sessao.exec(QStringLiteral("DELETE FROM korva_mat.integracao_log")); });
        test::asData(m_sessao, [&] { m_sessao.exec(QStringLiteral("DELETE FROM korva_mat.integracao_recurso")); });
        test::asData(m_sessao, [&] { m_sessao.exec(QStringLiteral("DELETE FROM korva_mat.integracao_api")); });
        api(m_servidor.baseUrl() + QStringLiteral("/api/"));
        m_romaneio = romaneioComConta(QStringLiteral("ORIG"), QStringLiteral("DEST"));
    }

    // Undoes SetUp from the outside in: the default pointer is cleared first so that nothing
    // reaches a detached session, and the session lets go of the connection before that is closed.
    void TearDown() override
    {
        db::Session::setDefaultSession(nullptr);
        m_sessao.detach();
        m_conn.reset();
        DbTest::TearDown();
    }

    test::CenarioFaturamento& c() { return *m_cenario; }
    // First column of the first row. No rows gives an empty string, and so does the NULL an
    // aggregate returns over no rows, so callers can't tell the two apart.
    QString sql(const QString& texto)
    {
        const db::Result r = m_sessao.exec(texto);
        return r.rows() > 0 ? r.text(0, 0) : QString();
    }
    // Fixed notation with no decimals keeps all digits of the key. The default format has six
    // significant digits and would turn 1000001 into "1e+06".
    QString id() const { return QString::number(m_romaneio, 'f', 0); }

    // Inserts the API row and the resource row that points to it, bound to the test's company. The
    // user is stored with blanks around it on purpose: the request is expected to carry it
    // trimmed. The resource path is appended to url, so the address has to end with a slash to
    // give /api/webhook/reclassificacao.
    void api(const QVariant& url)
    {
        const double a = c().novaChave();
        c().insere(QStringLiteral("korva_mat.integracao_api"), {{QStringLiteral("id_integracao_api"), a},
                                                                {QStringLiteral("nome"), QStringLiteral("DrovelinWebhooks")},
                                                                {QStringLiteral("url"), url},
                                                                {QStringLiteral("usuario"), QStringLiteral(" korva ")},
                                                                {QStringLiteral("senha"), QString::fromLatin1(kSenha)}});
        c().insere(QStringLiteral("korva_mat.integracao_recurso"),
                   {{QStringLiteral("id_integracao_recurso"), c().novaChave()},
                    {QStringLiteral("id_integracao_api"), a},
                    {QStringLiteral("nome_recurso"), QStringLiteral("Reclassificacao")},
                    {QStringLiteral("stored_procedure"), QStringLiteral("webhook/reclassificacao")},
                    {QStringLiteral("codigo_empresa"), m_empresa}});
    }

    // Without a material the column receives an invalid QVariant; the origin product is created
    // that way, the destination product with one.
    double produto(const QString& codigo, const QVariant& material = {})
    {
        const double p = c().novaChave();
        c().insere(QStringLiteral("korva_ven.produto"), {{QStringLiteral("sequencial_produto"), p},
                                                         {QStringLiteral("codigo_produto"), codigo},
                                                         {QStringLiteral("codigo_material"), material}});
        return p;
    }

    // A load list with one order item drawn from the account of product
    // destino, with two lots of product origem in warehouse 3.
    double romaneioComConta(const QString& origem, const QString& destino)
    {
        // Rows are inserted parents first: item type, material, product, then the account that
        // names the destination product.
        const double tipo = c().novaChave(), material = c().novaChave(), conta = c().novaChave();
        c().insere(QStringLiteral("korva_fis.tipo_item_efd"), {{QStringLiteral("id_tipo_item_efd"), tipo}});
        c().insere(QStringLiteral("korva_mat.material"), {{QStringLiteral("codigo_material"), material},
                                                          {QStringLiteral("id_tipo_item_efd"), tipo}});
        const double pDestino = produto(destino, material), pOrigem = produto(origem);
        c().insere(QStringLiteral("korva_ven.conta_corrente_produto"), {{QStringLiteral("seq_conta_corrente"), conta},
                                                                        {QStringLiteral("sequencial_produto"), pDestino}});
        const double r = c().romaneio(m_empresa);
        // Hour, minute and second have one digit each, so the expected "09:05:07" also proves the
        // zero padding.
        const double pedido = c().pedido(m_empresa, r, c().categoria(), {},
                                         {{QStringLiteral("data_emissao"), QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7))}});
        const double item = c().item(pedido, 2, 10);
        // Ties the order item to the destination product's account. This link is what makes it a
        // reclassification, as the lots below come from another product.
        test::asData(m_sessao, [&] {
            m_sessao.exec(QStringLiteral("UPDATE korva_ven.item_pedido SET seq_conta_corrente_entrada = %1 "
                                         "WHERE sequencial_item_pedido = %2")
                              .arg(QString::number(conta, 'f', 0), QString::number(item, 'f', 0)));
        });
        // The document carries one item for both lots, with their weights summed: 12.5 + 7.25 =
        // 19.75. Both values are exact in binary, so the sum prints without rounding noise.
        for (double peso : {12.5, 7.25}) {
            const double l = c().lote(item, QStringLiteral("L"), 1, peso);
            test::asData(m_sessao, [&] {
                m_sessao.exec(QStringLiteral("UPDATE korva_ven.item_pedido_lote SET sequencial_produto = %1, "
                                             "codigo_almoxarifado = 3 WHERE id_item_pedido_lote = %2")
                                  .arg(QString::number(pOrigem, 'f', 0), QString::number(l, 'f', 0)));
            });
        }
        return r;
    }

    // Calls the module for the fixture's load list. With retorno "N" the result is "OK" or the
    // error text, with "S" the whole reply as received. Operation "I" is logged as INCLUSÃO and
    // "U" as ALTERAÇÃO.
    QString post(const QString& retorno = QStringLiteral("N"), const QString& operacao = QStringLiteral("I"))
    {
        TReclassificacao r;
        return r.Post_Reclassificacao(id(), operacao, QStringLiteral("FAT"), retorno);
    }

    // The log rows as "situacao|identificador|chave|pendente", oldest first.
    QString log()
    {
        // concat_ws leaves out a NULL field together with its bar, so a row with a missing value
        // shows fewer parts. An empty table gives an empty string through sql().
        return sql(QStringLiteral("SELECT string_agg(concat_ws('|', situacao, identificador, chave, resolve_integracao), "
                                  "';' ORDER BY id_integracao_log) FROM korva_mat.integracao_log"));
    }

    // Members are destroyed in reverse order, so the scenario goes before the session it was built
    // on, and the directory with the password file goes last.
    QTemporaryDir m_dir;
    test::ConnPtr m_conn;
    db::Session m_sessao;
    FakeWebhook m_servidor;
    std::unique_ptr<test::CenarioFaturamento> m_cenario;
    double m_empresa = 0;
    double m_romaneio = 0;
};

TEST_F(WebhookTest, PostsTheLoadListsDocumentAndLogsTheCall)
{
    EXPECT_EQ(post(), QStringLiteral("OK"));

    ASSERT_EQ(m_servidor.requestCount(), 1);
    const auto req = m_servidor.requests().at(0);
    EXPECT_EQ(req.method, QStringLiteral("POST"));
    EXPECT_EQ(req.path, QStringLiteral("/api/webhook/reclassificacao"));
    EXPECT_EQ(req.user, QStringLiteral("korva"));
    EXPECT_EQ(req.password, QString::fromLatin1(kSenha));
    EXPECT_TRUE(req.headers.value(QStringLiteral("content-type")).startsWith(QStringLiteral("application/json")));
    // %1 stands twice, as id_integracao and after "ROM", and one arg() call fills both. The text
    // is compared as a string, so member order and spacing count as well as the values.
    const QString esperado = QStringLiteral(
        R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":%1,"dados":{"codigo_empresa":%2,)"
        R"("data":"2026-12-15 09:05:07","documento":"ROM%1","itens":[{"codigo_produto_origem":"ORIG",)"
        R"("codigo_almoxarifado_origem":3,"id_endereco_origem":" ","codigo_produto_destino":"DEST",)"
        R"("codigo_almoxarifado_destino":3,"id_endereco_destino":" ","quantidade":2,"peso":19.75}]}})")
                                .arg(id(), QString::number(m_empresa, 'f', 0));
    EXPECT_EQ(QString::fromUtf8(req.body), esperado);

    EXPECT_EQ(log(), QStringLiteral("Integração Concluida|INCLUSÃO|%1|0").arg(id()));
    EXPECT_EQ(sql(QStringLiteral("SELECT json_envio FROM korva_mat.integracao_log")), esperado);
    // The boolean is rendered as "t", so the check asks for a pointer to be set without depending
    // on its value.
    EXPECT_EQ(sql(QStringLiteral("SELECT concat_ws('|', ultima_mensagem, ponteiro_integracao IS NOT NULL) "
                                 "FROM korva_mat.integracao_recurso")),
              QStringLiteral("Integração OK|t"));
}

TEST_F(WebhookTest, RepliesAndTheirLogRows)
{
    const QString fora = QStringLiteral("Atenção Json fora do padrão esperado pelo Drovelin ERP! Campos esperados: "
                                        "status e message, por favor verifique!");
    struct Caso {
        const char* nome;
        int status;
        std::string corpo;
        QString retorno, resultado, log;
    };
    const QString k = id();
    // A well-formed reply whose status isn't OK leaves two rows with "N": the finished call, then
    // a pending row for the refusal. The same reply with "S" leaves one row, because it is handed
    // back without being judged. A 403 without a body gets a made-up JSON reply whose errorCode is
    // 404 although its message says 403.
    const Caso casos[] = {
        {"status not OK", 200, R"({"status":"ERRO","message":"Produto bloqueado"})", "N", "Produto bloqueado",
         "Integração Concluida|INCLUSÃO|" + k + "|0;Integração Pendente (Cliente)|INCLUSÃO|" + k + "|1"},
        {"mensagem for message", 200, R"({"status":"OK","mensagem":"ok"})", "N", "OK",
         "Integração Concluida|INCLUSÃO|" + k + "|0"},
        {"whole reply", 200, R"({"status":"ERRO","message":"x"})", "S", R"({"status":"ERRO","message":"x"})",
         "Integração Concluida|INCLUSÃO|" + k + "|0"},
        {"no status member", 200, "<html>nada</html>", "N", fora, "Integração Pendente (Cliente)|INCLUSÃO|" + k + "|1"},
        {"server error", 500, "falhou", "N", "falhou", "Integração Pendente (Servidor)|INCLUSÃO|" + k + "|1"},
        {"empty 403", 403, "", "N", R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
         "Integração Pendente (Cliente)|INCLUSÃO|" + k + "|1"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Emptied for each case, since a pending row left by one would be superseded by the next
        // and would also show up in its log text.
        test::asData(m_sessao, [&] { m_sessao.exec(QStringLiteral("DELETE FROM korva_mat.integracao_log")); });
        m_servidor.responde(caso.status, caso.corpo);
        EXPECT_EQ(post(caso.retorno), caso.resultado);
        EXPECT_EQ(log(), caso.log);
    }
}

TEST_F(WebhookTest, AReplyOutsideTheFormIsKeptWithItsReason)
{
    // The body isn't JSON although the status is 200. The raw reply and the reason it was rejected
    // go to separate columns, so neither overwrites the other.
    m_servidor.responde(200, "<html>nada</html>");
    post();
    EXPECT_EQ(sql(QStringLiteral("SELECT concat_ws('|', json_retorno, mensagem_retorno) FROM korva_mat.integracao_log")),
              QStringLiteral("<html>nada</html>|Atenção Json fora do padrão esperado pelo Drovelin ERP! Campos "
                             "esperados: status e message, por favor verifique!"));
}

TEST_F(WebhookTest, ARefusedConnectionIsLoggedAsSuch)
{
    // Points the API at a port where nothing listens; the fixture's own server keeps running but
    // isn't addressed.
    test::asData(m_sessao, [&] {
        m_sessao.exec(QStringLiteral("UPDATE korva_mat.integracao_api SET url = 'http://127.0.0.1:%1'")
                          .arg(test::FakeHttpServer::closedPort()));
    });
    EXPECT_FALSE(post().isEmpty());
    EXPECT_EQ(log(), QStringLiteral("Conexão Recusada (Servidor não está online)|INCLUSÃO|%1|1").arg(id()));
    EXPECT_EQ(sql(QStringLiteral("SELECT ultima_mensagem FROM korva_mat.integracao_recurso")),
              QStringLiteral("Não Houve Integração"));
}

TEST_F(WebhookTest, TransportFailuresNameTheServiceAndTheCauseInPortuguese)
{
    using namespace Qt::StringLiterals;
    // The limit of 500 ms lies well below the 3000 ms the slow route waits, so that case ends in a
    // time-out and not in the late "OK".
    test::ConfiguracaoTeste config("[webhook]\ntempo_limite_ms=500\n");
    ASSERT_TRUE(config.valida());
    using R = test::FakeHttpServer::Reply;
    test::FakeHttpServer bruto;
    // The two placeholders match the resource path "webhook/reclassificacao", which the module
    // appends to the address.
    bruto.route("POST", u"/lento/:r/:o"_s, {R{200, {}, R"({"status":"OK","message":"tarde"})", "application/json",
                                               std::chrono::milliseconds(3000)}});
    // The body is left empty on purpose: a 500 with a body returns that body as the message and
    // would never reach the text checked here.
    bruto.route("POST", u"/500/:r/:o"_s, {R{500, {}, {}, "text/plain"}});
    bruto.start();
    struct Caso {
        const char* caso;
        QString url;
        QString causa;
    };
    // The TLS case speaks https to a port that serves plain HTTP, so the handshake fails; the
    // expected text still speaks of the certificate.
    const Caso casos[] = {
        {"time-out", bruto.baseUrl() + u"/lento/"_s, u"sem resposta no tempo"_s},
        {"refused", u"http://127.0.0.1:%1/"_s.arg(test::FakeHttpServer::closedPort()), u"conexão recusada"_s},
        {"TLS", u"https://127.0.0.1:%1/"_s.arg(bruto.port()), u"certificado inválido"_s},
        {"HTTP 500 without a body", bruto.baseUrl() + u"/500/"_s, u"erro do serviço 500"_s},
    };
    // The loop variable hides the fixture's c() inside this loop.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        test::asData(m_sessao, [&] {
            m_sessao.exec(QStringLiteral("UPDATE korva_mat.integracao_api SET url = '%1'").arg(c.url));
        });
        const QString r = post();
        EXPECT_TRUE(r.contains(u"Falha na comunicação com o serviço "_s)) << r.toStdString();
        EXPECT_TRUE(r.contains(c.causa)) << r.toStdString();
        test::asData(m_sessao, [&] { m_sessao.exec(QStringLiteral("DELETE FROM korva_mat.integracao_log")); });
    }
}

// Three calls leave three rows. The third, again INCLUSÃO, closes the first: its pending flag
// turns 0 and its id_resolve_integracao holds the third row's id, which is 2 above the smallest.
// The ALTERAÇÃO row stays pending, and its NULL link drops out of the text.
TEST_F(WebhookTest, ALaterCallSupersedesThePendingRow)
{
    m_servidor.responde(500, "falhou");
    post();
    post(QStringLiteral("N"), QStringLiteral("U"));  // another operation word: not superseded
    // Plants a marker that the last call would overwrite if it moved the message.
    test::asData(m_sessao, [&] { m_sessao.exec(QStringLiteral("UPDATE korva_mat.integracao_recurso SET ultima_mensagem = 'marcada'")); });
    post();
    EXPECT_EQ(sql(QStringLiteral(
                  "SELECT string_agg(concat_ws('|', identificador, resolve_integracao, "
                  "id_resolve_integracao - (SELECT min(id_integracao_log) FROM korva_mat.integracao_log)), ';' "
                  "ORDER BY id_integracao_log) FROM korva_mat.integracao_log")),
              QStringLiteral("INCLUSÃO|0|2;ALTERAÇÃO|1;INCLUSÃO|1"));
    // Only a call that superseded nothing moves the resource's message.
    EXPECT_EQ(sql(QStringLiteral("SELECT ultima_mensagem FROM korva_mat.integracao_recurso")),
              QStringLiteral("marcada"));
}

TEST_F(WebhookTest, NothingIsSentWithoutAnActiveResourceOrReclassifiedItems)
{
    struct Caso {
        const char* nome;
        QString preparo, resultado;
    };
    // Without a usable address or a matching resource the call answers "OK" and does nothing.
    // Giving all products the code DEST makes origin and destination equal, so no item is left to
    // reclassify and the message says so.
    const Caso casos[] = {
        {"API without address", QStringLiteral("UPDATE korva_mat.integracao_api SET url = NULL"), QStringLiteral("OK")},
        {"other resource", QStringLiteral("UPDATE korva_mat.integracao_recurso SET nome_recurso = 'Outro'"),
         QStringLiteral("OK")},
        {"lots of the account's own product",
         QStringLiteral("UPDATE korva_ven.produto SET codigo_produto = 'DEST'"),
         QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") + id()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each preparation is undone by the rollback, so the cases don't build on one another.
        m_sessao.startTransaction();
        test::asData(m_sessao, [&] { m_sessao.exec(caso.preparo); });
        EXPECT_EQ(post(), caso.resultado);
        m_sessao.rollback();
    }
    EXPECT_EQ(m_servidor.requestCount(), 0);
    // The log has its own connection, so a row written during the cases would have survived the
    // rollbacks; an empty log shows that none was written.
    EXPECT_EQ(log(), QString());
}

TEST_F(WebhookTest, TheRunsStepRaisesTheWebhooksErrorAndTheLogSurvivesTheRollback)
{
    m_sessao.startTransaction();
    test::asData(m_sessao, [&] { m_sessao.exec(QStringLiteral("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_romaneio = %1").arg(id())); });
    EnviaWebhookFaturamento(id(), QStringLiteral("I"));
    EXPECT_EQ(m_servidor.requestCount(), 1);

    // The second call gets a refusal with HTTP status 200, so the exception comes from the status
    // in the body and not from a transport failure.
    m_servidor.responde(200, R"({"status":"ERRO","message":"Estoque insuficiente"})");
    try {
        EnviaWebhookFaturamento(id(), QStringLiteral("I"));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao comunicar com o WebHooks \rEstoque insuficiente"));
    }
    m_sessao.rollback();
    // The order's change is gone after the rollback, while the log rows below remain.
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM korva_ven.pedido WHERE situacao = 'F' "
                                 "AND sequencial_romaneio = %1")
                      .arg(id())),
              QStringLiteral("0"));
    // One row from the accepted call and two from the refused one, the finished call and its
    // pending row.
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM korva_mat.integracao_log")), QStringLiteral("3"));

    // A load list without items of a product account sends nothing.
    const double outro = c().romaneio(m_empresa);
    c().item(c().pedido(m_empresa, outro, c().categoria(), {}), 1, 1);
    EnviaWebhookFaturamento(QString::number(outro, 'f', 0), QStringLiteral("I"));
    // Still the two requests made before; the second load list added none.
    EXPECT_EQ(m_servidor.requestCount(), 2);
}

TEST_F(WebhookTest, NoSecretReachesTheLog)
{
    test::asData(m_sessao, [&] { m_sessao.exec(QStringLiteral("UPDATE korva_mat.integracao_api SET token = 'tok-123456'")); });
    // With status 500 the body is stored both as the raw reply and as the message, so both columns
    // must be masked. The mask has eight asterisks whatever the length: the password has 14
    // characters and the token 10.
    m_servidor.responde(500, std::string("senha ") + kSenha + " e token tok-123456 recusados");
    post();
    EXPECT_EQ(sql(QStringLiteral("SELECT concat_ws('|', json_retorno, mensagem_retorno) FROM korva_mat.integracao_log")),
              QStringLiteral("senha ******** e token ******** recusados|senha ******** e token ******** recusados"));
}

// A peer may echo the credentials in any form it got or keeps them in: none
// of them reaches the log or the message the run raises.
TEST_F(WebhookTest, EncodedFormsOfTheSecretsAreMaskedInTheLogAndTheRaisedMessage)
{
    // The slash, quotes, spaces, ampersand and plus sign make the percent-encoded, Base64 and
    // JSON-escaped forms differ from the plain text, so masking the plain text alone would miss
    // them.
    const QString senha = QStringLiteral("s3/gr3d0 \"da\" api&x=1");
    const QString token = QStringLiteral("tok+123/456");
    test::asData(m_sessao, [&] {
        // Bound as parameters, so the quotes and signs reach the columns unchanged.
        db::Params p;
        p.add(QStringLiteral("s"), db::DataType::String).setAsString(senha);
        p.add(QStringLiteral("t"), db::DataType::String).setAsString(token);
        m_sessao.exec(QStringLiteral("UPDATE korva_mat.integracao_api SET senha = :s, token = :t"), p);
    });
    struct Caso {
        const char* caso;
        int status;
        std::string corpo;
    };
    const std::string url = QUrl::toPercentEncoding(senha).toStdString();
    const std::string b64 = senha.toUtf8().toBase64().toStdString();
    const std::string b64t = token.toUtf8().toBase64().toStdString();
    // The password as a JSON string may hold it, with the slash and both quotes escaped. In the
    // second case the raw reply keeps this form, while the parsed message holds the plain
    // password; both have to be masked.
    const std::string json = R"(s3\/gr3d0 \"da\" api&x=1)";
    const Caso casos[] = {
        {"recusa 401 com o corpo", 401, "senha " + url + " e " + b64 + " e token " + b64t},
        {"ERRO com a mensagem em JSON", 200,
         R"({"status":"ERRO","message":"senha )" + json + " url " + url + " token " + b64t + R"("})"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        m_servidor.responde(c.status, c.corpo);
        m_sessao.startTransaction();
        test::asData(m_sessao, [&] {
            m_sessao.exec(QStringLiteral("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_romaneio = %1").arg(id()));
        });
        QString mensagem;
        // A missing exception needs no check here: mensagem stays empty and the prefix assertion
        // after the rollback fails.
        try {
            EnviaWebhookFaturamento(id(), QStringLiteral("I"));
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
        m_sessao.rollback();
        ASSERT_TRUE(mensagem.startsWith(QStringLiteral("Erro ao comunicar com o WebHooks \r"))) << mensagem.toStdString();
        const QString registro = sql(QStringLiteral("SELECT string_agg(concat_ws('|', json_retorno, mensagem_retorno), "
                                                    "';') FROM korva_mat.integracao_log"));
        for (const QString& texto : {mensagem, registro}) {
            EXPECT_TRUE(texto.contains(QStringLiteral("********"))) << texto.toStdString();
            // The last two entries are fragments of the password and the token. They catch a mask
            // that covers just part of a secret, and forms not listed in full.
            for (const std::string& forma : {url, b64, b64t, json, std::string("gr3d0"), std::string("123/456")})
                EXPECT_FALSE(texto.contains(QString::fromStdString(forma))) << texto.toStdString();
        }
        test::asData(m_sessao, [&] { m_sessao.exec(QStringLiteral("DELETE FROM korva_mat.integracao_log")); });
    }
}

TEST_F(WebhookTest, OperationsAndTheirMethods)
{
    struct Caso {
        QString letra, operacao;
    };
    // "X" shows that an unknown letter falls back to update, and "d" that case doesn't matter for
    // delete.
    const Caso casos[] = {{"I", "insert"}, {"D", "delete"}, {"U", "update"}, {"X", "update"}, {"d", "delete"}};
    for (const Caso& caso : casos)
        EXPECT_EQ(TConexao::RetornaOperacao(caso.letra), caso.operacao) << caso.letra.toStdString();

    // A query letter sends nothing: the empty reply is outside the form.
    TConexao conexao;
    // Passed to the call and changed by it: it ends at 404 although no server answered. The
    // attempt is still logged, as a pending CONSULTA row.
    int status = 0;
    try {
        conexao.RequestJson(QStringLiteral("DrovelinWebhooks"), QStringLiteral("G"),
                            QStringLiteral("webhook/reclassificacao"), id(),
                            TConexao::RetornaHeadJson(QStringLiteral("d"), QStringLiteral("o"), QStringLiteral("7")),
                            status, QStringLiteral("G"), QStringLiteral("N"));
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Atenção Json fora do padrão")));
    }
    EXPECT_EQ(status, 404);
    EXPECT_EQ(m_servidor.requestCount(), 0);
    EXPECT_EQ(log(), QStringLiteral("Integração Pendente (Cliente)|CONSULTA|%1|1").arg(id()));
}

} // namespace
