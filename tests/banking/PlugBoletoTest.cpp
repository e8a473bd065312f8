/*
 * Drives the sending, storing and printing of boletos through a web service, with a local HTTP
 * server in its place. Tests queue replies per route, call the functions or click the dialog's
 * buttons, and then check the requests received, the rows stored, the messages shown and the
 * commands given to the shell. The usual path is send, ask for the status, ask for a print
 * protocol and download the PDF, so replies must be queued to match it. The fixture's queries feed
 * the functions under test, and the integration id saved on a title links the sending to the later
 * steps.
 */
#include "Comum.h"
#include "BoletoDadosTitulo.h"

#include "banking/U_EdocImpressaoBoletoSql.h"
#include "banking/U_MapeamentoDadosPlugBoleto.h"
#include "banking/U_PlugBoleto.h"
#include "banking/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "banking/engine/TBoleto.h"
#include "core/Shell.h"
#include "db/Query.h"
#include "net/HttpClient.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeHttpServer.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/Memo.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <mutex>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// Besides being expected in the request header, this value is searched for in the log and in the
// error text, where it must not appear.
const QByteArray Token = "0123456789abcdef0123456789abcdef";

struct Resposta {
    int status = 200;
    QByteArray corpo;
    // Holds the reply back for this many milliseconds; 0 sends it at once.
    int atrasoMs = 0;
};

// The web service: replies scripted per route, in order; every request kept.
class FakePlugBoleto : public test::FakeHttpServer {
public:
    FakePlugBoleto()
    {
        // The routes are registered before start(), so the server knows them when the first
        // request comes in.
        rota("POST", "/api/v1/boletos/lote");
        rota("GET", "/api/v1/boletos");
        rota("POST", "/api/v1/boletos/impressao/lote");
        // The protocol is part of the path, so a pattern catches it and the replies are queued
        // under the fixed key "DOWNLOAD", whichever protocol was asked for.
        server().Get(R"(/api/v1/boletos/impressao/lote/(.+))",
                     [this](const httplib::Request& req, httplib::Response& res) { responde("DOWNLOAD", req, res); });
        start();
    }
    void script(const std::string& rota, Resposta r)
    {
        // The tests fill the queues while the server's threads empty them, hence the lock here and
        // in responde.
        std::lock_guard l(m_m);
        m_respostas[rota].push_back(std::move(r));
    }

private:
    void rota(const char* metodo, const char* caminho)
    {
        // Method and path form the key, for example "POST /api/v1/boletos/lote". A script call
        // must spell it the same way, or its reply waits in a queue that no route reads.
        const std::string chave = std::string(metodo) + ' ' + caminho;
        // The key is captured by value because the handler lives on in the server after this
        // method returns.
        auto h = [this, chave](const httplib::Request& req, httplib::Response& res) { responde(chave, req, res); };
        if (std::string(metodo) == "GET")
            server().Get(caminho, h);
        else
            server().Post(caminho, h);
    }
    void responde(const std::string& chave, const httplib::Request& req, httplib::Response& res)
    {
        // Recorded before the reply is chosen or delayed, so a request whose client gives up
        // waiting is still counted.
        record(req);
        // The answer when nothing is queued: status 200 with an empty object. An unexpected
        // request thus does not hang, but shows up in the request count.
        Resposta r{200, "{}", 0};
        {
            // The lock covers just the queue and is released before the pause, so a delayed reply
            // does not hold up other requests or a script call.
            std::lock_guard l(m_m);
            auto& fila = m_respostas[chave];
            if (!fila.empty()) {
                r = fila.front();
                fila.pop_front();
            }
        }
        if (r.atrasoMs)
            pause(std::chrono::milliseconds(r.atrasoMs));
        res.status = r.status;
        res.set_content(r.corpo.toStdString(), "application/json");
    }
    std::mutex m_m;
    std::map<std::string, std::deque<Resposta>> m_respostas;
};

using test::ShellGravador;

QByteArray sucesso(const QString& id)
{
    // The shape of a successful send: the id sits in the first entry of "_sucesso", and "_falha"
    // is empty.
    return u"{\"_status\":\"sucesso\",\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"%1\"}],\"_falha\":[]}}"_s.arg(id)
        .toUtf8();
}

// Title 1 of 1.234,50 on account 3411 (remittance "PA", an observation with
// accents), title 2 on the bank's default account.
class PlugBoletoTest : public test::SuiteBoleto<PlugBoletoTest> {
public:
    static QString dados()
    {
        // The replace() turns the helper's amount of 150 into 1234.5 for title 1, which gives the
        // value a thousands separator to print. It works on the text of the SQL, so it depends on
        // the helper writing the amount as "150,".
        return uR"sql(
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, utiliza_observacao_boleto,
                                      observacao_boleto, tipo_remessa)
VALUES (3411, 341, '67890', '1', 'CONTA PLUG', 1, '7654321', '8', 1,
        'Ação de cobrança do pedido <numero pedido>. Após o vencimento multa de <valor_multa>. <dias protesto>Fim', 'PA');
UPDATE korva_fis.empresa SET email_financeiro = 'financeiro@korva.com.br' WHERE codigo_empresa = 1;
)sql"_s + test::tituloBoleto(1, 341, u"sequencial_conta_corrente"_s, u"3411"_s).replace(u"150,"_s, u"1234.5,"_s)
               + test::tituloBoleto(2, 341);
    }

    // For the dialog's helper below.
    void executa(const QString& sql) { exec(sql); }
    db::Session& sessao() { return session(); }

protected:
    void SetUp() override
    {
        SuiteBoleto::SetUp();
        // Ids, remittance types and stored PDFs left by an earlier test would change which
        // requests are made, so they are cleared for the whole table.
        exec(u"DELETE FROM korva_fin.titulo_receber_boleto; UPDATE korva_fin.titulo_receber "
             "SET id_integracao_plugboleto = NULL, tipo_remessa = NULL"_s);
        // The server started when the fixture was built, so its address is known here. The waits
        // of 1 ms keep the polling short, and the time limit of 1500 ms lies well below the 5000
        // ms used for the slow download.
        config = std::make_unique<test::ConfiguracaoTeste>(
            "[plugboleto]\nurl_base=" + servico.baseUrl().toUtf8() + "\nurl_download=" + servico.baseUrl().toUtf8()
            + "\ncnpj_software_house=11222333000181\ntoken_software_house=" + Token
            + "\nespera_pdf_ms=1\nespera_lote_ms=1\ntempo_limite_ms=1500\n");
        titulos.setSql(boleto_sql::ParametrosPlugBoleto());
        // The parameters are set at each opening, so changing titulo and reopening is enough to
        // move to another title.
        titulos.beforeOpen = [this](db::Dataset&) {
            titulos.paramByName(u"DATA_BASE"_s).setAsDate(QDate(2024, 3, 1));
            titulos.paramByName(u"OPCAO_VALOR"_s).setAsInteger(0);
            titulos.paramByName(u"TITULO_RECEBER"_s).setAsFloat(titulo);
        };
        observacao.setSql(boleto_sql::ObservacaoBanco);
        // The account's observation depends on the current row of titulos, which therefore has to
        // be open before this query is.
        observacao.beforeOpen = [this](db::Dataset&) {
            observacao.paramByName(u"BANCO"_s).setValue(titulos.fieldByName(u"CODIGO_BANCO"_s).value());
            observacao.paramByName(u"SEQUENCIAL_CONTA_CORRENTE"_s)
                .setValue(titulos.fieldByName(u"SEQ_CONTA_CORRENTE_DEFAULT"_s).value());
        };
        // The order matters to the tests: the ids are sent in row order, as in "1,B-2".
        solicita.setSql(u"SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO FROM "
                        "KORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (1, 2) "
                        "ORDER BY SEQUENCIAL_TITULO_RECEBER"_s);
    }
    void TearDown() override
    {
        // The test configuration is dropped before the suite's own clean-up runs.
        config.reset();
        SuiteBoleto::TearDown();
    }
    QString integracao(int t)
    {
        // Joins both columns into one text with "-" for null, so a title that was not sent reads
        // "-|-" and a sent one, for example, "abc-1|PA".
        return session()
            .exec(u"SELECT coalesce(id_integracao_plugboleto, '-') || '|' || coalesce(tipo_remessa, '-') "
                  "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1"_s.arg(t))
            .text(0, 0);
    }
    QStringList guardados()
    {
        db::Query q;
        // The escape encoding leaves plain ASCII bytes readable, so a PDF's content can be
        // compared as text. Ordering by the row id puts the newest boleto last.
        q.setSql(u"SELECT sequencial_titulo_receber || '|' || nome_arquivo || '|' || coalesce(origem, '-') || '|' || "
                 "coalesce(justificativa, '-') || '|' || encode(boleto_impresso, 'escape') "
                 "FROM korva_fin.titulo_receber_boleto ORDER BY id_titulo_receber_boleto"_s);
        q.open();
        QStringList r;
        for (; !q.eof(); q.next())
            r << q.field(0).asString();
        return r;
    }
    void abre(int t)
    {
        // Set before the query is reopened, because beforeOpen reads it.
        titulo = t;
        titulos.close();
        titulos.open();
    }

    // Declared before config so that the server outlives the configuration that points to it:
    // members are destroyed in reverse order.
    FakePlugBoleto servico;
    std::unique_ptr<test::ConfiguracaoTeste> config;
    test::ScriptedDialogs dialogs;
    ShellGravador shell;
    db::Query titulos;
    db::Query observacao;
    db::Query solicita;
    double titulo = 1;
};

} // namespace

// The boleto of a seeded title, key by key in the mapping's order, with its
// message lines, in UTF-8; the service's headers on the request.
TEST_F(PlugBoletoTest, CorpoDoBoletoEmOrdemComCabecalhos)
{
    abre(1);
    servico.script("POST /api/v1/boletos/lote", {200, sucesso(u"abc-1"_s)});
    // The function opens the observation query itself, from the title passed to it.
    EnviarBoletosPlugBoleto(titulos, observacao);
    const auto pedidos = servico.requests();
    ASSERT_EQ(pedidos.size(), 1);
    const auto& p = pedidos[0];
    EXPECT_EQ(p.headers.value(u"cnpj-sh"_s), u"11222333000181"_s);
    EXPECT_EQ(p.headers.value(u"cnpj-cedente"_s), u"11222333000181"_s);
    EXPECT_EQ(p.headers.value(u"token-sh"_s), QString::fromLatin1(Token));
    EXPECT_TRUE(p.headers.value(u"content-type"_s).startsWith(u"application/json"_s));
    // ordered_json keeps the keys as they arrived. The plain json type would sort them, and the
    // comparison could no longer show a change in the mapping's order.
    const auto corpo = nlohmann::ordered_json::parse(p.body.toStdString());
    ASSERT_TRUE(corpo.is_array());
    ASSERT_EQ(corpo.size(), 1u);
    // The mapping has 58 entries, as the reader test below also checks; the other two keys are
    // added outside it.
    EXPECT_EQ(corpo[0].size(), 58u + 2u);
    EXPECT_EQ(corpo[0]["TituloValor"], "1.234,50");
    // The payer's name keeps its accents, whereas the message lines lose theirs.
    EXPECT_EQ(corpo[0]["SacadoNome"], "Açougue São José");
    test::expectGoldenIn(test::goldenDir(u"banking"_s), u"plugboleto_boleto.json"_s,
                         QByteArray::fromStdString(corpo.dump(1)) + '\n');
    // The id from the reply and the account's remittance type are both saved on the title.
    EXPECT_EQ(integracao(1), u"abc-1|PA"_s);
    dialogs.verify();
}

// What each reply of the send does, with the log.
TEST_F(PlugBoletoTest, RespostasDoEnvio)
{
    struct Caso {
        const char* nome;
        Resposta resposta;
        QString integracao;
        QString log;
        // Messages shown to the user, apart from the log; an empty list means that no dialog may
        // appear.
        QStringList mensagens;
    };
    const QString aviso400 = u" Boleto 12345678 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código "
                             "Banco e/ou Cedente Convenio Número. Campos Obrigatórios."_s;
    const Caso casos[] = {
        {"success", {200, sucesso(u"id-7"_s)}, u"id-7|PA"_s,
         u"Boleto com título nosso número 12345678 foi incluído."_s, {}},
        {"failure inside a 200",
         {200, R"({"_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":{"SacadoCPFCNPJ":"inv\u00e1lido \u0022x\u0022"}}}]}})"},
         u"-|-"_s, u"Ocorreu um erro:\"SacadoCPFCNPJ\":\"inválido \\\"x\\\"\""_s, {}},
        {"400", {400, "{}"}, u"-|-"_s,
         u"Boleto com o título nosso número 12345678 não foi incluído. \nVerifique os campos Cedente Conta Número, "
         "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. "_s,
         {aviso400}},
        {"403", {403, "{}"}, u"-|-"_s,
         u"Boleto com título nosso número 12345678 não foi incluído. \nNúmero do Banco, Conta e/ou Dígito "
         "Verificador Inválidos. "_s,
         {}},
        {"500", {500, "erro"}, u"-|-"_s,
         u"Boleto com título nosso número 12345678 não foi incluído. O serviço de boletos respondeu com o erro "
         "HTTP 500."_s,
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The first case saves an id on the title, which the failing cases expect to be absent.
        exec(u"UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = NULL, tipo_remessa = NULL"_s);
        abre(1);
        servico.script("POST /api/v1/boletos/lote", c.resposta);
        for (const QString& m : c.mensagens)
            dialogs.expectMessage(m);
        // A new log for each case, since its whole text is compared.
        QTextEdit log;
        EnviarBoletosPlugBoleto(titulos, observacao, &log);
        EXPECT_EQ(integracao(1), c.integracao);
        EXPECT_EQ(log.toPlainText(), c.log);
        EXPECT_FALSE(log.toPlainText().contains(QString::fromLatin1(Token)));
        dialogs.verify();
    }
}

// The PDF of each title: "[]" skips it; a failed boleto stops with its
// reason; "E-DOC" keeps one stored row, "TITULOS_RECEBER" adds one each time.
TEST_F(PlugBoletoTest, PdfDeCadaTitulo)
{
    // A blank, a slash and an accent in the id put the encoding of the query to the test: the
    // server must get the same text back.
    exec(u"UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'id 1/ç' WHERE sequencial_titulo_receber = 1"_s);
    const QByteArray registrado = R"({"_dados":[{"idintegracao":"id 1/ç","situacao":"REGISTRADO"}]})";
    const QByteArray protocolo = R"({"_dados":{"protocolo":"P-1"}})";
    // The file name carries the current date and the id unchanged, slash included.
    const QString nome = u"pb_%1_id 1/ç.pdf"_s.arg(QDate::currentDate().toString(u"dd-MM-yyyy"_s));

    // "[]": nothing asked to print.
    solicita.open();
    servico.script("GET /api/v1/boletos", {200, R"({"_dados":[]})"});
    GravarPDFBoletosPlugBoleto(solicita, u"FINANCEIRO"_s, u"TITULOS_RECEBER"_s, u"justificativa"_s);
    // Both titles are in the query, but title 2 has a null id and adds no request. "[]" for title
    // 1 ends its turn after the status, without a print request.
    EXPECT_EQ(servico.requestCount(), 1);
    EXPECT_EQ(servico.requests()[0].query.value(u"IdIntegracao"_s), u"id 1/ç"_s);
    EXPECT_TRUE(guardados().isEmpty());

    // The first round stores a row as "TITULOS_RECEBER"; the second runs as "E-DOC" from another
    // source and finds that row. Both get a full set of replies, yet one row remains at the end.
    for (int vez = 0; vez < 2; ++vez) {
        servico.script("GET /api/v1/boletos", {200, registrado});
        servico.script("POST /api/v1/boletos/impressao/lote", {200, protocolo});
        servico.script("DOWNLOAD", {200, "%PDF-boleto"});
        GravarPDFBoletosPlugBoleto(solicita, vez ? u"GESTAO_VENDAS"_s : u"FINANCEIRO"_s,
                                   vez ? u"E-DOC"_s : u"TITULOS_RECEBER"_s, u"justificativa"_s);
    }
    EXPECT_EQ(guardados(), QStringList{u"1|"_s + nome + u"|M|justificativa|%PDF-boleto"_s});
    const auto ultimo = servico.requests().last();
    EXPECT_EQ(ultimo.path, u"/api/v1/boletos/impressao/lote/P-1"_s);
    servico.script("GET /api/v1/boletos", {200, registrado});
    servico.script("POST /api/v1/boletos/impressao/lote", {200, protocolo});
    servico.script("DOWNLOAD", {200, "%PDF-outro"});
    // A source other than the two above leaves the origin and the justification null, although a
    // justification is passed. As "TITULOS_RECEBER" it adds a second row to the existing one.
    GravarPDFBoletosPlugBoleto(solicita, u"OUTRA"_s, u"TITULOS_RECEBER"_s, u"justificativa"_s);
    EXPECT_EQ(guardados().size(), 2);
    EXPECT_TRUE(guardados().last().endsWith(u"|-|-|%PDF-outro"_s));

    // A print reply with FALHA: the reason, and the run stops.
    servico.script("GET /api/v1/boletos", {200, registrado});
    // The refusal of the print request leads to a second status request, whose reply holds the
    // reason; that is why two GET replies are queued around this one.
    servico.script("POST /api/v1/boletos/impressao/lote", {200, R"({"_status":"FALHA"})"});
    servico.script("GET /api/v1/boletos", {200, R"({"_dados":[{"situacao":"FALHA","motivo":"CEP inválido"}]})"});
    dialogs.expectMessage(u"Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."_s)
        .expectMessage(u"CEP inválido"_s);
    // The messages are shown before the exception, which ends the run without an error text of its
    // own.
    EXPECT_THROW(GravarPDFBoletosPlugBoleto(solicita, u"FINANCEIRO"_s, u"TITULOS_RECEBER"_s, QString()),
                 ui::SilentAbort);
    // The request for the reason spells its parameter with a small first letter, unlike the status
    // request above, and the server keeps the two apart.
    EXPECT_EQ(servico.requests().last().query.value(u"idIntegracao"_s), u"id 1/ç"_s);
    EXPECT_EQ(guardados().size(), 2);
    dialogs.verify();
}

// The print lot: into the given folder, opened; "open" in lower case opens
// nothing; 404 warns and stops; a download past the time-out raises,
// without the token in its text.
TEST_F(PlugBoletoTest, LoteDeImpressao)
{
    exec(u"UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = '1' WHERE sequencial_titulo_receber = 1; "
         "UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'B-2' WHERE sequencial_titulo_receber = 2"_s);
    QTemporaryDir pasta;
    const QString destino = pasta.path() + u'/';
    // One boleto that may be printed and one that may not, so the filter between the status and
    // the print request has something to drop.
    const QByteArray estado = R"({"_dados":[{"idintegracao":"1","situacao":"REGISTRADO"},
                                            {"idintegracao":"B-2","situacao":"REJEITADO"}]})";
    // Queues one reply for each of the three steps. The queues are first in, first out, so a run
    // that skipped a step would leave its reply for the next run.
    const auto lote = [&](const QString& acao) {
        servico.script("GET /api/v1/boletos", {200, estado});
        servico.script("POST /api/v1/boletos/impressao/lote", {200, R"({"_dados":{"protocolo":"L9"}})"});
        servico.script("DOWNLOAD", {200, "%PDF-lote"});
        ImprimirLoteBoletosPlugBoleto(solicita, acao, nullptr, destino);
    };
    lote(u"Open"_s);
    EXPECT_EQ(shell.chamadas, QStringList{u"open "_s + destino + u"DROVELINPlugBoleto.pdf"_s});
    QFile f(destino + u"DROVELINPlugBoleto.pdf"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "%PDF-lote");
    const auto pedidos = servico.requests();
    EXPECT_EQ(pedidos[0].query.value(u"IdIntegracao"_s), u"1,B-2"_s);
    // B-2 was rejected and is left out, and the numeric id goes out as a JSON number, not as text.
    // Parsing and dumping again sorts the keys, so the comparison does not depend on the order
    // sent.
    EXPECT_EQ(nlohmann::json::parse(pedidos[1].body.toStdString()).dump(), R"({"Boletos":[1],"TipoImpressao":0})");
    lote(u"open"_s);
    // The size is still 1 from the first run: the action is compared with its letter case.
    EXPECT_EQ(shell.chamadas.size(), 1);

    servico.script("GET /api/v1/boletos", {200, estado});
    servico.script("POST /api/v1/boletos/impressao/lote", {200, R"({"_dados":{"protocolo":"L9"}})"});
    // The status and the protocol succeed, so it is the download that fails.
    servico.script("DOWNLOAD", {404, "não há"});
    dialogs.expectMessage(u"Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "_s);
    EXPECT_THROW(ImprimirLoteBoletosPlugBoleto(solicita, u"Print"_s, nullptr, destino), ui::SilentAbort);
    dialogs.verify();

    servico.script("GET /api/v1/boletos", {200, estado});
    servico.script("POST /api/v1/boletos/impressao/lote", {200, R"({"_dados":{"protocolo":"L9"}})"});
    servico.script("DOWNLOAD", {200, "%PDF", 5000});
    // Written as a try block because the text of the exception is examined too; reaching the line
    // after the call counts as a failure.
    try {
        ImprimirLoteBoletosPlugBoleto(solicita, u"Print"_s, nullptr, destino);
        ADD_FAILURE() << "no time-out";
    } catch (const net::HttpError& e) {
        EXPECT_FALSE(e.text().contains(QString::fromLatin1(Token)));
    }
    // Neither the 404 nor the time-out passed anything to the shell.
    EXPECT_EQ(shell.chamadas.size(), 1);
}

// The message lines and the readers' edges.
TEST(PlugBoletoTextoTest, LinhasEReplies)
{
    // The text is cut at its sentences, not at the line break, and accents are removed. The comma
    // in 12,50 does not end a sentence, and "Obrigado", which has no full stop, does not appear in
    // the third entry.
    const std::vector<QString> linhas = LinhasMensagemPlugBoleto(
        u"Pagar em dia. Após o vencimento cobrar multa de 12,50.\r\n Obrigado"_s);
    EXPECT_EQ(linhas[0], u"Pagar em dia."_s);
    EXPECT_EQ(linhas[1], u"Apos o vencimento cobrar multa de 12,50."_s);
    EXPECT_TRUE(linhas[2].isEmpty());
    // The first sentence is 73 characters long; whatever happens to its excess, the next sentence
    // still starts at index 1.
    EXPECT_EQ(LinhasMensagemPlugBoleto(QString(70, u'a') + u"bc. Segunda."_s)[1], u"Segunda."_s);
    EXPECT_EQ(RemoveAcento(u"Ação"_s), u"Acao"_s);
    EXPECT_EQ(SubstituirValorAbatimento(u"<valor abatimento>"_s, 1234.5, false),
              u" Conceder Abatimento de R$1.234,50 sobre o Valor do Título"_s);
    // An amount of 0 removes the placeholder and adds no sentence.
    EXPECT_EQ(SubstituirValorAbatimento(u"x<valor abatimento>"_s, 0, false), u"x"_s);
    // An empty reply gives an empty id, not an exception.
    EXPECT_EQ(LerIdIntegracaoPlugBoleto(""), QString());
    EXPECT_EQ(LerIdIntegracaoPlugBoleto(R"({"_dados":{"_sucesso":[{"idintegracao":"a\u0022b"}]}})"), u"a\"b"_s);
    // Neither a success nor a failure entry: the reader still returns a text, so the caller does
    // not mistake the reply for a success.
    EXPECT_EQ(LerResultadoEnvioPlugBoleto(R"({"_dados":{"_sucesso":[]}})"), u"ERRO"_s);
    // A reply that is an array instead of an object counts as having no boletos, while HTML in
    // place of JSON raises an exception.
    EXPECT_TRUE(LerBoletosPlugBoleto("[]").empty());
    EXPECT_ANY_THROW(LerProtocoloPlugBoleto("<html>"));
    EXPECT_EQ(MapeamentoTitulo().size(), 58u);
    // The refusal also holds for a lower-case status.
    EXPECT_FALSE(SituacaoPermiteImpressao(u"falha"_s));
    EXPECT_TRUE(SituacaoPermiteImpressao(u"SALVO"_s));
}

namespace {

// The boleto dialog of one title, offscreen, at the server's date 05/03/2024.
class DialogoBoleto {
public:
    explicit DialogoBoleto(PlugBoletoTest& t) : m_t(t)
    {
        // The false argument makes the setting last for the session instead of the transaction, so
        // later queries on this connection see the same date. The update covers both titles, so a
        // test that needs another due date or bank number has to set it after building this
        // object.
        t.executa(u"SELECT set_config('korva.data_servidor', '2024-03-05 10:00:00', false); "
               "UPDATE korva_fin.titulo_receber SET data_vencimento_original = '2024-03-10', "
               "numero_titulo_banco = '12345678'; "
               "UPDATE korva_fin.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = 1; "
               "DELETE FROM korva.clausula_in"_s);
    }
    // The session is shared with the tests that follow, so the date must be cleared again.
    ~DialogoBoleto() { m_t.executa(u"SELECT set_config('korva.data_servidor', '', false)"_s); }
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> abre(double t)
    {
        // The title is set before show(), so the dialog appears with its data.
        auto d = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto>();
        d->setSequencialTitulo(t);
        d->habilitaOpcaoValorDocumento(false);
        d->show();
        // The tool bar lays its buttons out (and hides a hidden one's) later.
        QCoreApplication::processEvents();
        return d;
    }
    int boletosGuardados()
    {
        return m_t.sessao().exec(u"SELECT count(*) FROM korva_fin.titulo_receber_boleto"_s).text(0, 0).toInt();
    }

private:
    // A reference to the running test, which must outlive this helper; in the tests it is a local
    // variable and does.
    PlugBoletoTest& m_t;
};

} // namespace

// The refusals before anything is made, by button.
TEST_F(PlugBoletoTest, DialogoRecusas)
{
    DialogoBoleto dialogo(*this);
    const QString semData = u"ATENÇÃO: É necessário informar a Data Base. Por favor verifique."_s;
    const QString curta = u"ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."_s;
    const QString curtaEnvio =
        u"ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."_s;
    struct Caso {
        const char* nome;
        bool limpaData;
        QString justificativa;
        // 0 leaves the option as the dialog sets it; another value is clicked, as an index into
        // the radio buttons.
        int opcao;
        // An invalid date leaves the due date as it is in the database, and an invalid base leaves
        // the date shown by the dialog.
        QDate original;
        QDate base;
        bool envia;
        QString mensagem;
    };
    const Caso casos[] = {
        {"no base date", true, u"justificada"_s, 0, {}, {}, false, semData},
        {"no base date, send", true, u"justificada"_s, 0, {}, {}, true, semData},
        {"9 characters", false, u"123456789"_s, 0, {}, {}, false, curta},
        {"9 characters, send", false, u"123456789"_s, 0, {}, {}, true, curtaEnvio},
        {"option 2, due date ahead, base before it", false, u"1234567890"_s, 2, QDate(2024, 3, 10), QDate(2024, 3, 9),
         false, u"A Data Base não pode ser menor que a data de vencimento!"_s},
        {"option 2, due date past, base before today", false, u"1234567890"_s, 2, QDate(2024, 3, 1),
         QDate(2024, 3, 4), false, u"A Data Base não pode ser menor que a data corrente!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written before the dialog is opened, so that it loads the new due date.
        if (c.original.isValid())
            exec(u"UPDATE korva_fin.titulo_receber SET data_vencimento_original = '%1'"_s.arg(
                c.original.toString(u"yyyy-MM-dd"_s)));
        // Title 2 uses the bank's default account, so viewing it does not go through the web
        // service.
        auto d = dialogo.abre(2);
        EXPECT_EQ(d->dataBase(), QDate(2024, 3, 5));
        d->mmJustificativa->setText(c.justificativa);
        if (c.opcao) {
            // The option clicked as a user checks it.
            const QList<QRadioButton*> opcoes = d->rdgValorDocumento->findChildren<QRadioButton*>();
            // The count is checked first because at() with an index past the end would stop the
            // program.
            ASSERT_GT(opcoes.size(), c.opcao);
            ASSERT_TRUE(opcoes.at(c.opcao)->isVisible() && opcoes.at(c.opcao)->isEnabled());
            opcoes.at(c.opcao)->setFocus(); // the user's space bar on the option
            test::UiDriver::press(Qt::Key_Space, opcoes.at(c.opcao));
            EXPECT_EQ(d->rdgValorDocumento->itemIndex(), c.opcao);
            // Choosing the option moves the base date to the later of due date and server date: a
            // due date of 10/03 gives 10/03, one of 01/03 gives 05/03.
            EXPECT_EQ(d->dataBase(), c.original >= QDate(2024, 3, 5) ? c.original : QDate(2024, 3, 5));
        }
        // Done after the option is chosen, because that choice would overwrite the date set here.
        if (c.limpaData)
            d->setDataBase({});
        else if (c.base.isValid())
            d->setDataBase(c.base);
        // The message must be announced before the click, which shows it before returning.
        dialogs.expectMessage(c.mensagem);
        (c.envia ? d->B_Envia : d->B_Visualiza)->click();
        dialogs.verify();
        EXPECT_EQ(dialogo.boletosGuardados(), 0);
        EXPECT_TRUE(shell.chamadas.isEmpty());
    }
}

// Ten characters pass; a second view shows the stored boleto without
// making another; the send button is hidden when the company does not
// e-mail boletos.
TEST_F(PlugBoletoTest, DialogoSegundaVisualizacaoMostraOGuardado)
{
    DialogoBoleto dialogo(*this);
    auto d = dialogo.abre(2);
    EXPECT_TRUE(d->B_Envia->isVisible());
    d->mmJustificativa->setText(u"1234567890"_s);
    d->B_Visualiza->click();
    dialogs.verify();
    // One row after the first click and still one after the second, so the second view does not
    // make a boleto.
    EXPECT_EQ(dialogo.boletosGuardados(), 1);
    EXPECT_TRUE(d->getNovoBoletoGerado());
    // Once a boleto exists, the option it was made with can no longer be changed.
    EXPECT_FALSE(d->rdgValorDocumento->isEnabled());
    d->B_Visualiza->click();
    EXPECT_EQ(dialogo.boletosGuardados(), 1);
    ASSERT_EQ(shell.chamadas.size(), 2);
    // The first view shows the merged file just produced, the second a file from the boleto
    // folder.
    EXPECT_TRUE(shell.chamadas[0].endsWith(u"Merge.pdf"_s));
    EXPECT_TRUE(shell.chamadas[1].startsWith(u"open "_s + PastaBoletos() + u"Tit"_s));

    exec(u"UPDATE korva_fin.parametros SET enviar_email_boleto = 0 WHERE codigo_empresa = 1"_s);
    // The setting is changed before this dialog is opened, so a new dialog is needed to see its
    // effect.
    auto sem = dialogo.abre(2);
    EXPECT_FALSE(sem->B_Envia->isVisible());
    EXPECT_FALSE(sem->B_Envia->isEnabled());
}

// A "PA" account: a title numbered "." gets its number before it is sent;
// a numbering that fails shows its error and sends nothing.
TEST_F(PlugBoletoTest, DialogoRemessaPANumeraAntesDeEnviar)
{
    DialogoBoleto dialogo(*this);
    // The helper's constructor has given both titles a number, so the "." has to be written after
    // it. The account's counter starts from a known value.
    exec(u"UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber = 1; "
         "UPDATE korva_fin.conta_corrente SET numero_boleto = 41 WHERE sequencial_conta_corrente = 3411"_s);
    // Created after the updates above, which write the same column and would be refused too. It
    // makes the numbering fail inside the database, with a text the test can recognise.
    test::DbTest::ownerExec(uR"sql(
CREATE FUNCTION korva_fin.teste_recusa_numero() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'numeração recusada'; END $$;
CREATE TRIGGER teste_recusa_numero BEFORE UPDATE OF numero_titulo_banco ON korva_fin.titulo_receber
FOR EACH ROW EXECUTE FUNCTION korva_fin.teste_recusa_numero();
)sql"_s);
    {
        // The block closes this dialog before the trigger is dropped and the second attempt
        // begins.
        auto d = dialogo.abre(1);
        d->mmJustificativa->setText(u"justificativa do boleto"_s);
        dialogs.expectMessage(u"numeração recusada"_s);
        d->B_Visualiza->click();
        dialogs.verify();
    }
    // The trigger goes first, since PostgreSQL does not drop a function that a trigger still
    // depends on.
    test::DbTest::ownerExec(u"DROP TRIGGER teste_recusa_numero ON korva_fin.titulo_receber; "
                            "DROP FUNCTION korva_fin.teste_recusa_numero()"_s);
    // The numbering comes before the sending, so its failure leaves no trace at the service and no
    // id on the title.
    EXPECT_EQ(servico.requestCount(), 0);
    EXPECT_EQ(integracao(1), u"-|-"_s);

    // One click uses seven replies: the send, then status, protocol and download for the PDF
    // stored with the title, then the same three for the print lot. Their contents differ, so the
    // test can tell which download was stored.
    servico.script("POST /api/v1/boletos/lote", {200, sucesso(u"77"_s)});
    servico.script("GET /api/v1/boletos", {200, R"({"_dados":[{"idintegracao":"77","situacao":"REGISTRADO"}]})"});
    servico.script("POST /api/v1/boletos/impressao/lote", {200, R"({"_dados":{"protocolo":"A"}})"});
    servico.script("DOWNLOAD", {200, "%PDF-titulo"});
    servico.script("GET /api/v1/boletos", {200, R"({"_dados":[{"idintegracao":"77","situacao":"REGISTRADO"}]})"});
    servico.script("POST /api/v1/boletos/impressao/lote", {200, R"({"_dados":{"protocolo":"B"}})"});
    servico.script("DOWNLOAD", {200, "%PDF-lote"});
    auto d = dialogo.abre(1);
    int listasReabertas = 0;
    d->ReabreBoletosTitulo = [&] {
        ++listasReabertas;
        // Checked inside the callback, because after the click the row would be there whichever
        // step came first.
        EXPECT_EQ(dialogo.boletosGuardados(), 1) << "reopened after the boleto is stored";
    };
    d->mmJustificativa->setText(u"justificativa do boleto"_s);
    d->B_Imprime->click();
    dialogs.verify();
    EXPECT_EQ(listasReabertas, 1);
    const QString numero = session()
                               .exec(u"SELECT numero_titulo_banco FROM korva_fin.titulo_receber "
                                     "WHERE sequencial_titulo_receber = 1"_s)
                               .text(0, 0);
    EXPECT_NE(numero, u"."_s);
    // The first request is the send, since the failed attempt made none.
    const auto corpo = nlohmann::json::parse(servico.requests().at(0).body.toStdString());
    // The number in the request equals the stored one, so it was assigned and saved before the
    // body was built.
    EXPECT_EQ(QString::fromStdString(corpo[0]["TituloNossoNumero"].get<std::string>()), numero);
    EXPECT_EQ(integracao(1), u"77|PA"_s);
    EXPECT_EQ(guardados().size(), 1);
    // The stored row holds the first download; the second went to the file that is printed.
    EXPECT_TRUE(guardados()[0].endsWith(u"|M|justificativa do boleto|%PDF-titulo"_s));
    EXPECT_EQ(shell.chamadas, QStringList{u"print "_s + PastaBoletos() + u"DROVELINPlugBoleto.pdf"_s});
    // Unlike the boleto viewed on the default account, one sent to the service does not set this
    // flag.
    EXPECT_FALSE(d->getNovoBoletoGerado());
}
