/*
 * Runs HttpClient over real local sockets and checks both ends of a call: what the server
 * recorded, and the HttpResponse or HttpError the caller ends up with. Each test starts its own
 * server before it builds a URL, since the base URL carries the port. Expected failures follow one
 * pattern: the call sits in a try block, ADD_FAILURE marks a call that returned, and the catch
 * compares the error. One test needs a Qt event loop and scripted dialogs, and the size limit test
 * points the process-wide KORVA_CONFIG variable at a temporary file and puts it back at the end.
 */
#include "net/HttpClient.h"

#include "support/FakeHttpServer.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace korva::net {
namespace {

using test::FakeHttpServer;

// A server that echoes what it got and answers by path.
class EchoServer : public FakeHttpServer {
public:
    // The routes are registered before start(), so a request can't arrive ahead of its handler.
    // Each handler calls record() first, which is what lets a test read the request back through
    // requests().
    EchoServer()
    {
        server().Get("/eco", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_header("X-Eco", "sim");
            res.set_content("corpo", "text/plain");
        });
        server().Post("/eco", [this](const httplib::Request& req, httplib::Response& res) {
            // 201 differs from the usual 200, so the POST test can tell that the status really
            // came from this handler.
            record(req);
            res.status = 201;
            res.set_content(req.body, "text/plain");
        });
        server().Get("/falha", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.status = 500;
            res.set_content("erro interno", "text/plain");
        });
        // The request is recorded before the pause, so it counts even when the client has long
        // since given up. The 15 s pause is longer than the 10 s ceiling the failure test allows:
        // a client that sat through it would break that check.
        server().Get("/lento", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            pause(std::chrono::milliseconds(15000));
            res.set_content("tarde", "text/plain");
        });
        start();
    }
};

// One request covers three encodings at once: query values, custom headers and Basic credentials.
// The server decodes them and the test compares with the original text, so it doesn't depend on
// how the escapes are spelled.
TEST(HttpClientTest, GetCarriesEncodedValuesHeadersAndBasicAuth)
{
    EchoServer server;
    HttpClient client;
    HttpRequest r;
    r.url = server.baseUrl() + u"/eco"_s;
    // Each special character would damage a query sent raw: & starts a new parameter, + reads back
    // as a space, % opens an escape, and é needs UTF-8 bytes.
    const QString tricky = u"12.345/678 0001-95&x=1+2%é"_s;
    r.query = {{u"cnpj"_s, tricky}, {u"UF"_s, u"SP"_s}};
    r.headers = {{"encode", "true"}, {"grupo", "g 1"}};
    r.user = u"usuário"_s;
    // Basic auth joins user and password with a colon, and only the first colon separates them.
    // The one inside this password must survive the split.
    r.password = u"s3nh@:com dois-pontos"_s;
    const HttpResponse resp = client.get(r);

    EXPECT_EQ(resp.status, 200);
    EXPECT_EQ(resp.body, "corpo");
    // The server set X-Eco and the lookup uses lower case, so header() has to find a name whatever
    // its case.
    EXPECT_EQ(resp.header("x-eco"), "sim");
    // ASSERT rather than EXPECT: first() on an empty list is not allowed, so the test has to stop
    // here if nothing arrived.
    ASSERT_EQ(server.requestCount(), 1);
    const auto got = server.requests().first();
    EXPECT_EQ(got.query.value(u"cnpj"_s), tricky);
    EXPECT_EQ(got.query.value(u"UF"_s), u"SP"_s);
    EXPECT_EQ(got.headers.value(u"encode"_s), u"true"_s);
    EXPECT_EQ(got.headers.value(u"grupo"_s), u"g 1"_s);
    EXPECT_EQ(got.user, u"usuário"_s);
    EXPECT_EQ(got.password, u"s3nh@:com dois-pontos"_s);
    // The credentials belong in a header; the built URL must not carry them, as URLs end up in
    // logs and messages.
    EXPECT_FALSE(HttpClient::buildUrl(r).contains("s3nh"));
}

TEST(HttpClientTest, PostSendsBodyAndContentType)
{
    EchoServer server;
    HttpClient client;
    HttpRequest r;
    r.url = server.baseUrl() + u"/eco"_s;
    r.body = "{\"a\":1}";
    r.contentType = "application/json";
    const HttpResponse resp = client.post(r);
    EXPECT_EQ(resp.status, 201);
    EXPECT_EQ(resp.body, "{\"a\":1}");
    EXPECT_EQ(server.requests().first().headers.value(u"content-type"_s), u"application/json"_s);
}

// Each row causes one kind of failure and is checked for status, kind, text and elapsed time. The
// same client runs them all, so a failed call must not spoil the next one.
TEST(HttpClientTest, FailuresRaiseWithinTheTimeOutAndNeverShowThePassword)
{
    EchoServer server;
    struct Caso {
        const char* nome;
        QString url;
        // 0 when the call failed before any HTTP status was received.
        long status;
        // "onnect" leaves out the first letter so that both "Connect" and "connect" match.
        const char* texto; // part of the error text
        HttpError::Kind tipo;
    };
    const Caso casos[] = {
        {"status 500", server.baseUrl() + u"/falha"_s, 500, "500", HttpError::Kind::Status},
        {"conexão recusada", u"http://127.0.0.1:%1/eco"_s.arg(FakeHttpServer::closedPort()), 0, "onnect",
         HttpError::Kind::Refused},
        {"tempo esgotado", server.baseUrl() + u"/lento"_s, 0, "timed out", HttpError::Kind::Timeout},
        {"TLS com servidor sem TLS", u"https://127.0.0.1:%1/eco"_s.arg(server.port()), 0, "", HttpError::Kind::Tls},
    };
    HttpClient client;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        HttpRequest r;
        r.url = c.url;
        r.user = u"manager"_s;
        r.password = u"segredo-do-manager"_s;
        // Only the slow answer waits out its time-out; the others fail at
        // once, with room for a loaded machine's handshake.
        r.timeoutMs = c.tipo == HttpError::Kind::Timeout ? 400 : 5000;
        const auto inicio = std::chrono::steady_clock::now();
        try {
            client.get(r);
            // Not fatal and throws nothing by default, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const HttpError& e) {
            EXPECT_EQ(e.status(), c.status);
            EXPECT_EQ(e.kind(), c.tipo) << e.what();
            EXPECT_TRUE(e.text().contains(QLatin1String(c.texto))) << e.what();
            EXPECT_FALSE(e.text().contains(u"segredo"_s)) << e.what();
        }
        // Well under the slow answer: the client gave up at its time-out
        // and no failure waits for the server.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(10000));
    }
}

// Checks the pair each error carries: a kind for the code and a sentence for the user, built from
// the service name and the cause. The replies cover a late answer, bare error statuses, HTML where
// JSON was asked for, an empty body and a cut connection.
TEST(HttpClientTest, EveryFailureNamesTheServiceAndTheCauseInPortuguese)
{
    using R = FakeHttpServer::Reply;
    FakeHttpServer server;
    server.route("GET", u"/lento"_s, {R{200, {}, "{}", "application/json", std::chrono::milliseconds(5000)}});
    server.route("GET", u"/500"_s, {R{500, {}, {}, "text/plain"}});
    server.route("GET", u"/html"_s, {R{200, {}, "<!DOCTYPE html><html><body>Bem-vindo</body></html>", "text/html"}});
    server.route("GET", u"/html502"_s, {R{502, {}, "<html><body>Bad Gateway</body></html>", "text/html"}});
    server.route("GET", u"/vazio"_s, {R{200, {}, {}, "application/json"}});
    // The final true cuts the connection after the head. The client must report that as
    // Interrupted, not as an empty or invalid body.
    server.route("GET", u"/cortado"_s, {R{200, {}, "{\"a\":1}", "application/json", {}, true}});
    server.start();
    struct Caso {
        const char* nome;
        QString url;
        bool falhaNoServidor;       // failOnServerError, as the REST clients ask
        QString mensagem;           // what the user reads
        HttpError::Kind tipo;
    };
    const QString base = server.baseUrl();
    // Status is judged before content: the 502 page is HTML too, but it must be reported as
    // service error 502, while the same sort of page with a 200 is an invalid reply. The /500
    // route appears twice because failOnServerError must not change the message.
    const Caso casos[] = {
        {"time-out", base + u"/lento"_s, false, u"Falha na comunicação com o serviço Checkout: sem resposta no tempo"_s,
         HttpError::Kind::Timeout},
        {"refused", u"http://127.0.0.1:%1/x"_s.arg(FakeHttpServer::closedPort()), false,
         u"Falha na comunicação com o serviço Checkout: conexão recusada"_s, HttpError::Kind::Refused},
        {"TLS", u"https://127.0.0.1:%1/vazio"_s.arg(server.port()), false,
         u"Falha na comunicação com o serviço Checkout: certificado inválido"_s, HttpError::Kind::Tls},
        {"HTTP 500 without a body", base + u"/500"_s, false,
         u"Falha na comunicação com o serviço Checkout: erro do serviço 500"_s, HttpError::Kind::Status},
        {"HTTP 500 without a body, head only", base + u"/500"_s, true,
         u"Falha na comunicação com o serviço Checkout: erro do serviço 500"_s, HttpError::Kind::Status},
        {"HTML page", base + u"/html"_s, false, u"Falha na comunicação com o serviço Checkout: resposta inválida"_s,
         HttpError::Kind::Invalid},
        {"HTML page of a proxy's 502", base + u"/html502"_s, true,
         u"Falha na comunicação com o serviço Checkout: erro do serviço 502"_s, HttpError::Kind::Status},
        {"empty body", base + u"/vazio"_s, false, u"Falha na comunicação com o serviço Checkout: resposta inválida"_s,
         HttpError::Kind::Invalid},
        {"connection closed after the head", base + u"/cortado"_s, false,
         u"Falha na comunicação com o serviço Checkout: conexão interrompida"_s, HttpError::Kind::Interrupted},
    };
    HttpClient client;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        HttpRequest r;
        r.url = c.url;
        r.api = u"Checkout"_s;
        // Asking for JSON is what turns the 200 replies with HTML or no body into Kind::Invalid.
        r.espera = HttpRequest::Conteudo::Json;
        r.failOnServerError = c.falhaNoServidor;
        // Ten times shorter than the 5 s delay of /lento, so that row can only end by time-out.
        r.timeoutMs = 500;
        try {
            client.get(r);
            ADD_FAILURE() << "no error";
        } catch (const HttpError& e) {
            EXPECT_EQ(e.kind(), c.tipo) << e.what();
            EXPECT_EQ(e.mensagem(r.api), c.mensagem) << e.what();
            // The technical text stays for the call log.
            EXPECT_FALSE(e.text().isEmpty());
        }
    }
    // A JSON reply passes the check; XML is asked for by its own kind.
    HttpRequest ok;
    ok.url = base + u"/html"_s;
    // The same HTML page that failed above is accepted here, because this kind puts no demand on
    // the content.
    ok.espera = HttpRequest::Conteudo::Qualquer;
    EXPECT_EQ(client.get(ok).status, 200);
}

// The call blocks its caller yet must keep the event loop turning, or the timer would never tick
// and the cancel condition would never become true.
TEST(HttpClientTest, ACallRunsInTheDialogsWaitAndCancelEndsIt)
{
    // QCoreApplication keeps references to argc and argv, so these must outlive app. Being
    // declared before it, they are destroyed after it.
    int argc = 1;
    char nome[] = "test_net";
    char* argv[] = {nome, nullptr};
    QCoreApplication app(argc, argv);
    using R = FakeHttpServer::Reply;
    FakeHttpServer server;
    server.route("POST", u"/lento"_s, {R{200, {}, "{}", "application/json", std::chrono::milliseconds(10000)}});
    server.route("GET", u"/rapido"_s, {R{200, {}, "{\"ok\":1}", "application/json"}});
    server.start();

    // The loop keeps turning while the call runs: a timer fires meanwhile.
    int disparos = 0;
    QTimer relogio;
    relogio.setInterval(20);
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++disparos; });
    relogio.start();
    QElapsedTimer tempo;
    tempo.start();
    test::ScriptedDialogs dialogs;
    // The condition cancels the wait after ten ticks of 20 ms, about 200 ms into a reply that is
    // 10 s away.
    dialogs.expectWait(u"Checkout"_s, [&] { return disparos >= 10; });
    HttpClient client;
    HttpRequest r;
    r.url = server.baseUrl() + u"/lento"_s;
    r.api = u"Checkout"_s;
    r.body = "{}";
    try {
        client.post(r);
        ADD_FAILURE() << "answered";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Cancelled);
        EXPECT_EQ(e.mensagem(r.api), u"Falha na comunicação com o serviço Checkout: chamada cancelada pelo usuário"_s);
    }
    // Half the server's delay: the call ended through the cancel, not through the answer.
    EXPECT_LT(tempo.elapsed(), 5000);
    EXPECT_GE(disparos, 10);
    dialogs.verify();
    // Comparing the whole list also proves that the call opened exactly one wait.
    EXPECT_EQ(dialogs.waits(), QStringList{u"Aguardando a resposta do serviço Checkout..."_s});
    // The handle is whole again: the next call goes through.
    HttpRequest depois;
    depois.url = server.baseUrl() + u"/rapido"_s;
    EXPECT_EQ(client.get(depois).body, "{\"ok\":1}");
    server.stop();
}

TEST(HttpClientTest, ErrorStatusAnsweredWhenAsked)
{
    EchoServer server;
    HttpClient client;
    HttpRequest r;
    r.url = server.baseUrl() + u"/falha"_s;
    // The same route raises Kind::Status in the failures test; with this flag off the 500 comes
    // back as an ordinary response, body included.
    r.failOnErrorStatus = false;
    const HttpResponse resp = client.get(r);
    EXPECT_EQ(resp.status, 500);
    EXPECT_EQ(resp.body, "erro interno");
}

// A reply past the installation's limit fails with the limit named; one at
// the limit is taken whole.
TEST(HttpClientTest, AReplyPastTheSizeLimitIsRefused)
{
    QTemporaryDir pasta;
    // A failure here returns before the environment variable is touched, so there is nothing to
    // restore.
    ASSERT_TRUE(pasta.isValid());
    const QString ini = pasta.filePath(u"korva.ini"_s);
    {
        // The inner block matters: QSettings writes its file at the latest when destroyed, so the
        // limit is on disk before the client makes a call.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(u"limites/tamanho_maximo_mib"_s, 1);
    }
    const QByteArray antes = qgetenv("KORVA_CONFIG");
    qputenv("KORVA_CONFIG", ini.toLocal8Bit());
    struct Grande : FakeHttpServer {
        Grande()
        {
            server().Get("/grande", [](const httplib::Request& req, httplib::Response& res) {
                // With the parameter the body is 1048576 bytes, exactly 1 MiB; without it,
                // 1048577, the smallest size past the limit.
                res.set_content(std::string(req.has_param("limite") ? 1024 * 1024 : 1024 * 1024 + 1, 'x'),
                                "text/plain");
            });
            start();
        }
    } server;
    HttpClient client;
    HttpRequest r;
    r.url = server.baseUrl() + u"/grande"_s;
    r.query = {{u"limite"_s, u"1"_s}};
    EXPECT_EQ(client.get(r).body.size(), 1024 * 1024);
    r.query.clear();
    try {
        client.get(r);
        ADD_FAILURE() << "no error";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.text(), u"A resposta do servidor passa do tamanho máximo permitido (1 MiB)."_s);
    }
    // qgetenv gives a null array for an unset variable. Writing that back would leave it set but
    // empty, so the unset case is handled apart to keep later tests in this process unaffected.
    if (antes.isNull())
        qunsetenv("KORVA_CONFIG");
    else
        qputenv("KORVA_CONFIG", antes);
}

} // namespace
} // namespace korva::net
