/*
 * Plays HttpClient against scripted routes and compares each outcome with the journal of requests
 * the servers kept. A table of calls covers methods, errors, redirects and path encoding, a second
 * test covers queued and dropped replies, and a third checks when a secret may travel over plain
 * http, using a host name that can't resolve. Journals build up over a whole test, so expected
 * counts depend on the order of the rows. The last test also rewrites a settings file between
 * passes and restores KORVA_CONFIG when done.
 */
#include "net/HttpClient.h"

#include "support/FakeHttpServer.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace korva::net {
namespace {

using test::FakeHttpServer;
using Reply = FakeHttpServer::Reply;
using Kind = HttpError::Kind;

// Two routers: the service, and another port a redirect may point at.
struct Roteadores {
    FakeHttpServer servico;
    FakeHttpServer outro;

    // outro has to start first: its port is written into the Location header of /fora. Its own
    // route exists only to be left alone, as the test expects it to receive no request at all.
    Roteadores()
    {
        outro.route("GET", u"/alvo"_s, {Reply{200, {}, "outro", "text/plain"}});
        outro.start();
        // The :id segment matches whatever stands in that place and is handed over in params,
        // while the journal files the request under the pattern. A request for /pedidos/7 is
        // therefore looked up as /pedidos/:id.
        servico.route("GET", u"/pedidos/:id"_s, {Reply{200, {}, R"({"ok":1})"}});
        servico.route("GET", u"/proibido"_s, {Reply{403, {}, {}, {}}});
        servico.route("GET", u"/falha"_s, {Reply{500, {}, R"({"erro":"interno"})"}});
        // Delayed by 5 s, far beyond the 500 ms its table row allows.
        Reply lenta{200, {}, "tarde"};
        lenta.delay = std::chrono::milliseconds(5000);
        servico.route("GET", u"/lento"_s, {lenta});
        servico.route("GET", u"/fora"_s,
                      {Reply{302, {{"Location", u"http://127.0.0.1:%1/alvo"_s.arg(outro.port()).toUtf8()}}, {}, {}}});
        // /cinco/0 → ... → /cinco/5 answers; /seis/0 → ... → /seis/6 is one redirect too many.
        for (int i = 0; i < 5; ++i)
            servico.route("GET", u"/cinco/%1"_s.arg(i), {Reply{302, {{"Location", QByteArray::number(i + 1)}}, {}, {}}});
        servico.route("GET", u"/cinco/5"_s, {Reply{200, {}, "chegou", "text/plain"}});
        // The Location is just a number, which resolves against the current path: from /seis/2,
        // the value 3 leads to /seis/3. The client has to resolve relative targets for either
        // chain to move on, and 307 joins 302 as a status it must follow.
        for (int i = 0; i < 6; ++i)
            servico.route("GET", u"/seis/%1"_s.arg(i), {Reply{307, {{"Location", QByteArray::number(i + 1)}}, {}, {}}});
        servico.route("GET", u"/seis/6"_s, {Reply{200, {}, "nunca", "text/plain"}});
        // Each method answers with its own name, so the body alone shows which verb reached the
        // server.
        for (const QByteArray metodo : {"GET", "PUT", "DELETE", "PATCH"})
            servico.route(metodo, u"/recurso"_s, {Reply{200, {}, metodo}});
        servico.route("GET", u"/clientes/:codigo"_s, {Reply{200, {}, "cliente", "text/plain"}});
        servico.route("GET", u"/perfil"_s, {Reply{200, {}, "perfil", "text/plain"}});
        servico.start();
    }
};

// Each row is one call, checked from the caller's side and then from the router's. Client and
// servers are shared by all rows, so a new row on a route already used changes the counts of the
// rows after it.
TEST(HttpRouterTest, TheClientAgainstTheScriptedRouter)
{
    Roteadores r;
    const QString base = r.servico.baseUrl();
    struct Caso {
        const char* nome;
        QByteArray metodo;
        QString url;
        // Applied once method and URL are set, so a row can override either one as well as add
        // options.
        std::function<void(HttpRequest&)> ajuste;
        long status; // of the answer; 0 when it raises
        // Empty when the call must return an answer.
        std::optional<Kind> erro;
        QByteArray corpo; // of the answer
        // What the router saw: the route and how many requests it answered.
        QByteArray rotaMetodo;
        QString rota;
        // Counts since the start of the test, not per row: /fora expects 1 and later 2, and so
        // does DELETE on /recurso. 0 for /seis/6 says the chain stopped before its last stop.
        int recebidas;
        // Receives the latest request on the route; left empty where the count says enough.
        std::function<void(const FakeHttpServer::Request&)> recebida;
    };
    const auto nada = [](HttpRequest&) {};
    const Caso casos[] = {
        {"200", "GET", base + u"/pedidos/7"_s, nada, 200, {}, R"({"ok":1})", "GET", u"/pedidos/:id"_s, 1,
         [](const auto& q) { EXPECT_EQ(q.params.value(u"id"_s), u"7"_s); }},
        {"403 vazio", "GET", base + u"/proibido"_s, [](HttpRequest& q) { q.failOnErrorStatus = false; }, 403, {}, "",
         "GET", u"/proibido"_s, 1, {}},
        {"500 com corpo, failOnServerError", "GET", base + u"/falha"_s,
         [](HttpRequest& q) {
             // The two flags work separately: the first lets error statuses through, as in the 403
             // row, while the second still raises for a 500.
             q.failOnErrorStatus = false;
             q.failOnServerError = true;
         },
         0, Kind::Status, "", "GET", u"/falha"_s, 1, {}},
        {"porta fechada", "GET", u"http://127.0.0.1:%1/x"_s.arg(FakeHttpServer::closedPort()), nada, 0, Kind::Refused,
         "", {}, {}, 0, {}},
        {"resposta depois do tempo", "GET", base + u"/lento"_s, [](HttpRequest& q) { q.timeoutMs = 500; }, 0,
         Kind::Timeout, "", "GET", u"/lento"_s, 1, {}},
        {"redirecionamento para outra porta", "GET", base + u"/fora"_s,
         [](HttpRequest& q) {
             // Redirects aren't followed by default, so the 302 itself is the answer and the
             // credentials stay with the first server.
             q.user = u"api"_s;
             q.password = u"senha-secreta"_s;
         },
         302, {}, "", "GET", u"/fora"_s, 1, {}},
        {"outra porta, mesmo com a opção", "GET", base + u"/fora"_s,
         [](HttpRequest& q) {
             // Same address, other port: that counts as another host, so the 302 is returned even
             // with the option on and the token goes no further.
             q.followSameHost = true;
             q.bearer = u"tok-secreto"_s;
         },
         302, {}, "", "GET", u"/fora"_s, 2, {}},
        {"mesmo servidor, cinco seguidos", "GET", base + u"/cinco/0"_s,
         [](HttpRequest& q) { q.followSameHost = true; }, 200, {}, "chegou", "GET", u"/cinco/5"_s, 1, {}},
        {"o sexto recusado", "GET", base + u"/seis/0"_s, [](HttpRequest& q) { q.followSameHost = true; }, 0,
         Kind::Other, "", "GET", u"/seis/6"_s, 0, {}},
        {"GET não leva corpo", "GET", base + u"/recurso"_s, [](HttpRequest& q) { q.body = "ignorado"; }, 200, {},
         "GET", "GET", u"/recurso"_s, 1, [](const auto& q) { EXPECT_TRUE(q.body.isEmpty()); }},
        {"PUT", "PUT", base + u"/recurso"_s, [](HttpRequest& q) { q.body = R"({"a":1})"; }, 200, {}, "PUT", "PUT",
         u"/recurso"_s, 1, [](const auto& q) { EXPECT_EQ(q.body, R"({"a":1})"); }},
        {"DELETE com corpo", "DELETE", base + u"/recurso"_s, [](HttpRequest& q) { q.body = R"({"id":9})"; }, 200,
         {}, "DELETE", "DELETE", u"/recurso"_s, 1, [](const auto& q) { EXPECT_EQ(q.body, R"({"id":9})"); }},
        {"DELETE sem corpo", "DELETE", base + u"/recurso"_s, nada, 200, {}, "DELETE", "DELETE", u"/recurso"_s, 2,
         [](const auto& q) { EXPECT_TRUE(q.body.isEmpty()); }},
        {"PATCH", "PATCH", base + u"/recurso"_s, [](HttpRequest& q) { q.body = "p"; }, 200, {}, "PATCH", "PATCH",
         u"/recurso"_s, 1, [](const auto& q) { EXPECT_EQ(q.body, "p"); }},
        {"bearer", "GET", base + u"/perfil"_s, [](HttpRequest& q) { q.bearer = u"tok-123"_s; }, 200, {}, "perfil",
         "GET", u"/perfil"_s, 1,
         [](const auto& q) { EXPECT_EQ(q.headers.value(u"authorization"_s), u"Bearer tok-123"_s); }},
        {"um valor como um segmento", "GET", base + u"/clientes/"_s + HttpClient::pathSegment(u"ABC 12/3?x&y"_s), nada,
         200, {}, "cliente", "GET", u"/clientes/:codigo"_s, 1,
         [](const auto& q) {
             // Left raw, the slash would make two segments and the question mark would start a
             // query. The value arrives whole in one parameter and the query stays empty, so
             // pathSegment() escaped both.
             EXPECT_EQ(q.params.value(u"codigo"_s), u"ABC 12/3?x&y"_s);
             EXPECT_TRUE(q.query.isEmpty());
         }},
    };
    HttpClient client;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        HttpRequest q;
        q.method = c.metodo;
        q.url = c.url;
        c.ajuste(q);
        // What a caller that reads the answer after the call keeps.
        long status = 0;
        // Status and body keep their 0 and empty defaults when the call raises, which is why
        // failing rows list exactly those values.
        QByteArray corpo;
        const auto inicio = std::chrono::steady_clock::now();
        try {
            const HttpResponse resp = client.send(q);
            status = resp.status;
            corpo = resp.body;
            EXPECT_FALSE(c.erro) << "no error";
        } catch (const HttpError& e) {
            // Must be fatal: the next line dereferences the optional, which is undefined when it
            // is empty.
            ASSERT_TRUE(c.erro) << e.what();
            EXPECT_EQ(e.kind(), *c.erro) << e.what();
            EXPECT_FALSE(e.text().contains(u"secret"_s)) << e.what();
        }
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(corpo, c.corpo);
        // The slow row gets 500 + 1000 = 1500 ms, well short of the 5 s reply, so waiting for the
        // server would show.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(q.timeoutMs + 1000));
        // The closed port row names no route, since nothing could receive that request.
        if (!c.rota.isEmpty()) {
            const auto recebidas = r.servico.journal(c.rotaMetodo, c.rota);
            // Stops the test on a wrong count, so last() isn't reached on a list that is empty by
            // surprise.
            ASSERT_EQ(recebidas.size(), c.recebidas);
            if (c.recebida)
                c.recebida(recebidas.last());
        }
        EXPECT_EQ(r.outro.requestCount(), 0) << "a redirect reached another port";
    }
    // The stops in between are visited once each. /seis/5 is reached by the fifth redirect and its
    // own reply is the sixth, the one refused.
    EXPECT_EQ(r.servico.journal("GET", u"/cinco/3"_s).size(), 1);
    EXPECT_EQ(r.servico.journal("GET", u"/seis/5"_s).size(), 1);
}

// Covers how the scripted server treats a path without a route, a list of replies and a dropped
// one, as seen through the client.
TEST(HttpRouterTest, UnroutedAndDroppedAndQueued)
{
    FakeHttpServer s;
    Reply cai{200, {}, "nunca inteiro"};
    cai.drop = true;
    // Replies are handed out in order, one per request, and the last is repeated once the list
    // runs out: 500, 201, then 201 again.
    s.route("POST", u"/fila"_s, {Reply{500, {}, "1"}, Reply{201, {}, "2"}});
    s.route("GET", u"/cai"_s, {cai});
    s.start();
    HttpClient client;
    HttpRequest q;
    // Without this the 404 and the first 500 would raise instead of being returned.
    q.failOnErrorStatus = false;
    q.url = s.baseUrl() + u"/nada"_s;
    EXPECT_EQ(client.get(q).status, 404);
    q.url = s.baseUrl() + u"/fila"_s;
    EXPECT_EQ(client.post(q).body, "1");
    EXPECT_EQ(client.post(q).body, "2");
    EXPECT_EQ(client.post(q).status, 201) << "the last reply stays";
    EXPECT_EQ(s.journal("POST", u"/fila"_s).size(), 3);
    // One unrouted request plus three posts: a request that matches no route is counted as well.
    EXPECT_EQ(s.requestCount(), 4);
    q.url = s.baseUrl() + u"/cai"_s;
    try {
        client.get(q);
        ADD_FAILURE() << "a dropped reply answered";
    } catch (const HttpError& e) {
        // A cut reply counts as no answer, even though the script gave it status 200.
        EXPECT_TRUE(e.semResposta());
    }
}

// A secret over plain http to another machine never leaves; the setting lets it.
TEST(HttpRouterTest, ASecretInClearIsRefusedUnlessAllowed)
{
    const QByteArray soap = "<soap:Envelope><soap:Body><Login><Usuario>u</Usuario><Senha>s3nh4</Senha></Login>"
                            "</soap:Body></soap:Envelope>";
    struct Caso {
        const char* nome;
        std::function<void(HttpRequest&)> ajuste;
        // Holds for the pass in which plain http is not allowed; in the other pass no row is
        // refused.
        bool recusada;
    };
    const Caso casos[] = {
        {"token", [](HttpRequest& q) { q.bearer = u"tok"_s; }, true},
        {"senha", [](HttpRequest& q) { q.password = u"s"_s; q.user = u"u"_s; }, true},
        {"segredo num cabeçalho", [](HttpRequest& q) { q.secrets = {u"t0k"_s}; }, true},
        {"Senha no SOAP", [&](HttpRequest& q) { q.body = soap; q.method = "POST"; }, true},
        {"Token no SOAP", [](HttpRequest& q) { q.body = "<e><h:Token xmlns:h=\"x\">abc</h:Token></e>"; q.method = "POST"; }, true},
        {"loopback só no usuário", [](HttpRequest& q) { q.bearer = u"tok"_s; q.url = u"http://127.0.0.1@servico.invalid/x"_s; }, true},
        {"sem esquema", [](HttpRequest& q) { q.bearer = u"tok"_s; q.url = u"servico.invalid/login"_s; }, true},
        {"sem segredo", [](HttpRequest&) {}, false},
        {"Senha vazia", [](HttpRequest& q) { q.body = "<Senha></Senha>"; q.method = "POST"; }, false},
        {"https", [](HttpRequest& q) { q.bearer = u"tok"_s; q.url.replace(u"http:"_s, u"https:"_s); }, false},
    };
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString ini = pasta.filePath(u"korva.ini"_s);
    const QByteArray antes = qgetenv("KORVA_CONFIG");
    qputenv("KORVA_CONFIG", ini.toLocal8Bit());
    HttpClient client;
    // One client serves both passes, so the changed setting has to take effect on a client that
    // has already made calls.
    for (const bool permite : {false, true}) {
        {
            // Closed before the rows run, so the value is in the file when the client looks for
            // it.
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(u"integracoes/permite_http"_s, permite);
        }
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (permite ? " (permitido)" : ""));
            HttpRequest q;
            q.api = u"Multi CT-e"_s;
            // A name that never resolves: a request that went out fails on the name.
            q.url = u"http://servico.invalid/login"_s;
            q.connectTimeoutMs = 2000;
            // Runs after the default URL is set: the https row edits that URL in place, and two
            // others replace it.
            c.ajuste(q);
            try {
                client.send(q);
                ADD_FAILURE() << "answered";
            } catch (const HttpError& e) {
                // Seven rows are refused in the first pass, with the exact refusal text. The
                // remaining three, and all ten in the second pass, must fail on name lookup
                // instead, which shows they got past the check.
                if (c.recusada && !permite) {
                    EXPECT_EQ(e.text(), HttpClient::plainHttpRefusal(u"Multi CT-e"_s));
                    EXPECT_TRUE(e.text().contains(u"Multi CT-e"_s));
                } else {
                    EXPECT_EQ(e.kind(), Kind::Name) << e.what();
                }
            }
        }
    }
    {
        // The loop ended with plain http allowed; the refusal must be active again for the call
        // below.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(u"integracoes/permite_http"_s, false);
    }
    // A SOAP client that names no service: its host is named.
    HttpRequest q;
    // api stays unset here, so the refusal falls back to the host taken from the URL.
    q.url = u"http://servico.invalid/ws"_s;
    q.method = "POST";
    q.body = soap;
    try {
        client.send(q);
        ADD_FAILURE() << "answered";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.text(), HttpClient::plainHttpRefusal(u"servico.invalid"_s));
    }
    // An unset variable must become unset again, not empty, as it is shared by the whole process.
    if (antes.isNull())
        qunsetenv("KORVA_CONFIG");
    else
        qputenv("KORVA_CONFIG", antes);
}

} // namespace
} // namespace korva::net
