/*
 * Drives the integration log writer against a PostgreSQL test database and compares the rows it
 * leaves with the coloured lines it reports. The suite seeds two APIs and their resources once,
 * and every test then gets a fresh connection, session and TConexao. A test builds a
 * ChamadaIntegracao, passes it to Grava and reads the log table back by chave, so each scenario
 * needs a key of its own. The last test runs two writers at once and uses a hook between lookup
 * and write to force them to collide.
 */
#include "db/Session.h"
#include "integrations/api/Webhooks_API_Conn.h"
#include "integrations/console/LogIntegracao.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// Has to match the id spelled out in the seed below. Resource 7313 hangs under 7302, so a call
// made with this id must not find it.
constexpr qint64 kApiMultiCte = 7301;

// One invocation of the writer's line callback. An empty list of these means that the writer had
// nothing to report.
struct Linha {
    QString texto;
    QColor cor;
};

// The load integration screen's writer on the own connection of a TConexao,
// as the screen's calls reach it.
class LogConsoleTest : public test::DbTest {
protected:
    // Runs once, before the first test of the suite. The base set-up goes first because database()
    // is used right after it.
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        const ConnGuard c(database().connect());
        test::runAsData(c.get(), u"INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url) "
                                 "VALUES (7301, 'MultiCTe', 'https://tms.exemplo/ws'), (7302, 'Outra', 'https://o')"_s);
        // Registered in lower case; the other API's resource must not serve this one.
        test::runAsData(c.get(), u"INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                                 "nome_recurso) VALUES (7311, 7301, 'adicionarcarga'), (7312, 7301, 'BuscarCTesPorCarga'), "
                                 "(7313, 7302, 'BuscarMDFesPorCarga')"_s);
    }

    // The session is attached to the live connection before TConexao is built on it. A failed
    // ASSERT on the directory returns here, so no connection is attempted without a place for the
    // pass file.
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_conn = test::connectWithPassFile(database().name(), m_dir.path());
        m_sessao.attach(m_conn.get());
        db::Session::setDefaultSession(&m_sessao);
        m_conexao = std::make_unique<TConexao>(&m_sessao);
    }

    // Undoes SetUp backwards: the TConexao leaves before the session it was built on, the
    // default-session pointer is cleared while its target still exists, and the session lets go of
    // the raw connection before that is released.
    void TearDown() override
    {
        m_conexao.reset();
        db::Session::setDefaultSession(nullptr);
        m_sessao.detach();
        m_conn.reset();
        DbTest::TearDown();
    }

    using ConnGuard = test::ConnPtr;

    // Builds a new writer for every call, so whatever links one call to the next, such as a
    // pending row being reused, has to come from the database. The result holds the lines of this
    // call only.
    QList<Linha> grava(const ChamadaIntegracao& c)
    {
        QList<Linha> linhas;
        LogIntegracao log(m_conexao->sessaoPropria(), LogIntegracao::politicaConsole());
        log.Grava(c, [&](const QString& t, const QColor& cor) { linhas.append({t, cor}); });
        return linhas;
    }

    // Declared before the connection that uses its pass file, so it is destroyed after it.
    QTemporaryDir m_dir;
    test::ConnPtr m_conn;
    db::Session m_sessao;
    std::unique_ptr<TConexao> m_conexao;
};

// The defaults describe a 200 reply without a message. Nothing derives pendente from codigo, so a
// caller that wants a refusal has to pass both, for example true with 500.
ChamadaIntegracao chamada(const QString& recurso, const QString& chave, bool pendente, const QString& requisicao,
                          const QString& resposta, const QString& codigo = u"200"_s, const QString& mensagem = {})
{
    ChamadaIntegracao c;
    c.recurso = recurso;
    c.idApi = kApiMultiCte;
    c.chave = chave;
    c.identificador = u"Adicionar Cargar: Romaneio(12) Nota Fiscal (345) )"_s;
    c.pendente = pendente;
    c.requisicao = requisicao;
    c.resposta = resposta;
    c.codigo = codigo;
    c.mensagem = mensagem;
    return c;
}

// The frame includes its line breaks because the test compares the whole text exactly.
QString erroNaLinha(const QString& mensagem) { return u"Erro na Geração do Log. (\n"_s + mensagem + u"\n)"_s; }

TEST_F(LogConsoleTest, RowsOfTheLoadIntegrationCalls)
{
    const QString semRecurso = u"Não foi possível gerar log do recurso:BuscarMDFesPorCarga. Verifique se está "
                               "cadastrado no Console de Integração."_s;
    // One scenario: its calls run in order, then the rows of its key and the lines of its last
    // call are checked.
    struct Caso {
        const char* nome;
        QList<ChamadaIntegracao> chamadas;
        // Unique per case, since the rows are selected by this key alone.
        QString chave;
        // The key's rows after the calls: situation|resolve|request|reply|message, by id.
        QStringList linhas;
        // Empty expects no lines at all. An asterisk checks only the opening of the message, as
        // the rest is the database's own error text.
        QString erro; // the red line's message of the last call, if any
    };
    const QString longo(300, u'x');
    ChamadaIntegracao longa = chamada(u"AdicionarCarga"_s, u"9005"_s, true, u"r"_s, u"e"_s);
    longa.identificador = longo; // past the column: the server refuses the row
    // In the first case two refusals and a success under 9001 end as one row holding request 3:
    // the pending row is rewritten and then concluded. Under 9004 the first call is already
    // concluded, so the second adds a row. Under 9006 the null copies appear as single blanks
    // between the bars.
    const Caso casos[] = {
        {"duas recusas e um sucesso",
         {chamada(u"AdicionarCarga"_s, u"9001"_s, true, u"<req>1</req>"_s, u"<fault>1</fault>"_s, u"500"_s, u"Falha 1"_s),
          chamada(u"AdicionarCarga"_s, u"9001"_s, true, u"<req>2</req>"_s, u"<fault>2</fault>"_s, u"500"_s, u"Falha 2"_s),
          chamada(u"AdicionarCarga"_s, u"9001"_s, false, u"<req>3</req>"_s, u"<ok>3</ok>"_s, u"200"_s, u"Carga aceita"_s)},
         u"9001"_s,
         {u"Integração Concluída|0|<req>3</req>|<ok>3</ok>|200 - Carga aceita"_s},
         {}},
        {"uma recusa fica pendente",
         {chamada(u"AdicionarCarga"_s, u"9002"_s, true, u"q"_s, u"f"_s, u"400"_s, u"Recusada"_s)},
         u"9002"_s,
         {u"Integração Pendente|1|q|f|400 - Recusada"_s},
         {}},
        {"200 com mensagem vazia",
         {chamada(u"BuscarCTesPorCarga"_s, u"9003"_s, false, u"q"_s, u"r"_s)},
         u"9003"_s,
         {u"Integração Concluída|0|q|r|200 - Integração realizada com sucesso!"_s},
         {}},
        {"um concluído não é tocado de novo",
         {chamada(u"AdicionarCarga"_s, u"9004"_s, false, u"a"_s, u"b"_s, u"200"_s, u"um"_s),
          chamada(u"AdicionarCarga"_s, u"9004"_s, false, u"c"_s, u"d"_s, u"200"_s, u"dois"_s)},
         u"9004"_s,
         {u"Integração Concluída|0|a|b|200 - um"_s, u"Integração Concluída|0|c|d|200 - dois"_s},
         {}},
        {"cópias vazias como um branco",
         {chamada(u"BuscarCTesPorCarga"_s, u"9006"_s, false, QString(), QString())},
         u"9006"_s,
         {u"Integração Concluída|0| | |200 - Integração realizada com sucesso!"_s},
         {}},
        {"recurso de outra API",
         {chamada(u"BuscarMDFesPorCarga"_s, u"9007"_s, false, u"q"_s, u"r"_s)},
         u"9007"_s,
         {},
         semRecurso},
        {"erro do banco", {longa}, u"9005"_s, {}, u"*"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<Linha> linhas;
        for (const ChamadaIntegracao& ch : c.chamadas)
            linhas = grava(ch);
        // concat_ws skips NULL columns, so a NULL request would shorten the line and fail the
        // comparison. When no row exists the aggregate is NULL, which has to compare equal to the
        // empty string that an empty expected list joins to.
        const QString rows = scalar(
            u"SELECT string_agg(concat_ws('|', situacao, resolve_integracao, json_envio, json_retorno, mensagem_retorno), "
            "E'\\n' ORDER BY id_integracao_log) FROM korva_mat.integracao_log WHERE chave = '%1'"_s.arg(c.chave));
        EXPECT_EQ(rows, c.linhas.join(u'\n'));
        if (c.erro.isEmpty()) {
            EXPECT_TRUE(linhas.isEmpty());
        } else {
            // The writer sends a blank line first and the red message second. The size is asserted
            // so that the indexing below stays in range.
            ASSERT_EQ(linhas.size(), 2);
            EXPECT_EQ(linhas[0].texto, QString());
            EXPECT_EQ(linhas[1].cor, QColor(Qt::red));
            if (c.erro == u"*"_s)
                EXPECT_TRUE(linhas[1].texto.startsWith(u"Erro na Geração do Log. (\n"_s)) << linhas[1].texto.toStdString();
            else
                EXPECT_EQ(linhas[1].texto, erroNaLinha(c.erro));
        }
    }
    // The columns the writer fills on insert, and the clock it takes them from.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log WHERE campo1 IS NOT NULL "
                     "OR id_resolve_integracao IS NOT NULL OR data_criacao_log IS NULL "
                     "OR to_timestamp(timestamp_log, 'DD/MM/YYYY HH24:MI:SS')::timestamp(0) "
                     "NOT BETWEEN data_criacao_log AND korva.sysdate()"_s),
              u"0"_s);
    // The calls say AdicionarCarga while resource 7311 is stored in lower case, so finding 7311
    // shows that the name is matched without regard to case.
    EXPECT_EQ(scalar(u"SELECT string_agg(DISTINCT id_integracao_recurso::text, ',') FROM korva_mat.integracao_log "
                     "WHERE chave IN ('9001', '9003')"_s),
              u"7311,7312"_s);
    // After a failed write the own connection still logs.
    EXPECT_TRUE(grava(chamada(u"AdicionarCarga"_s, u"9008"_s, false, u"q"_s, u"r"_s)).isEmpty());
    // The refused insert was the last case of the table. PostgreSQL rejects further commands in a
    // failed transaction, so this row proves that the writer ended that transaction.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log WHERE chave = '9008'"_s), u"1"_s);
}

TEST_F(LogConsoleTest, NoSecretReachesAColumn)
{
    const QString token = u"Tk-9f8e7d6c5b4a"_s;
    ChamadaIntegracao c = chamada(u"AdicionarCarga"_s, u"9101"_s, true,
                                  u"<soap:Envelope><soap:Header><h:Token xmlns:h=\"urn:t\">"_s + token +
                                      u"</h:Token></soap:Header><soap:Body/></soap:Envelope>"_s,
                                  u"Authorization: Bearer "_s + token + u"\r\n<eco>"_s + token + u"</eco>"_s, u"401"_s,
                                  u"token "_s + token + u" recusado"_s);
    // The eco element and the error message have no telling name around the token, so it can be
    // removed there only by its value, which this list supplies.
    c.segredos = {token};
    EXPECT_TRUE(grava(c).isEmpty());
    // A secret nobody named still has its places masked.
    ChamadaIntegracao d = chamada(u"AdicionarCarga"_s, u"9102"_s, false, u"<Token>outro-segredo</Token>"_s,
                                  u"{\"Authorization\":\"Basic outro-segredo\"}\nToken: outro-segredo"_s);
    EXPECT_TRUE(grava(d).isEmpty());
    // Guards the next check, which would also pass if the writer had stored nothing.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log WHERE chave IN ('9101', '9102')"_s), u"2"_s);
    // Casting the whole row to text searches all its columns at once, and looking for just the
    // start of the token also catches a truncated copy.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log l WHERE l::text LIKE '%Tk-9f8e%' "
                     "OR l::text LIKE '%outro-segredo%'"_s),
              u"0"_s);
    EXPECT_EQ(scalar(u"SELECT json_envio FROM korva_mat.integracao_log WHERE chave = '9102'"_s),
              u"<Token>********</Token>"_s);
}

// Two workstations log the same refusal at once; the first stops right after
// its lookup, before it writes: still one pending row.
TEST_F(LogConsoleTest, TwoConnectionsLeaveOnePendingRow)
{
    // Built on the same session object, yet it works through a connection of its own, whose
    // backend pid identifies it in pg_stat_activity.
    TConexao segunda(&m_sessao);
    const int pidSegunda = PQbackendPID(segunda.conexao());
    std::atomic<bool> esperou{false};
    LogIntegracao primeira(m_conexao->sessaoPropria(), LogIntegracao::politicaConsole());
    QList<Linha> linhas;
    const auto linha = [&](const QString& t, const QColor& cor) { linhas.append({t, cor}); };
    // Lives outside the hook because the second writer is still blocked when the hook returns.
    // Joining it inside would deadlock: it waits for a lock that is freed only once the first
    // Grava goes on.
    std::thread outra;
    primeira.setAposConsulta([&] {
        outra = std::thread([&] {
            LogIntegracao(segunda.sessaoPropria(), LogIntegracao::politicaConsole())
                .Grava(chamada(u"AdicionarCarga"_s, u"9201"_s, true, u"b"_s, u"b"_s, u"500"_s, u"B"_s));
        });
        // Held until the other writer waits for the lock.
        for (int i = 0; i < 500 && !esperou; ++i) {
            // Polls for at most 500 rounds of 10 ms, about five seconds. If the other writer never
            // blocks, the loop ends and the check on esperou fails instead of the test hanging.
            esperou = scalar(u"SELECT count(*) FROM pg_stat_activity WHERE pid = %1 AND wait_event_type = 'Lock'"_s.arg(
                                 pidSegunda)) == u"1"_s;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    primeira.Grava(chamada(u"AdicionarCarga"_s, u"9201"_s, true, u"a"_s, u"a"_s, u"500"_s, u"A"_s), linha);
    outra.join();
    EXPECT_TRUE(esperou);
    EXPECT_TRUE(linhas.isEmpty());
    // Writer A stores its row first, and B, once released, finds it pending and rewrites it. One
    // row with B's message therefore remains, where two inserts would have given two entries
    // joined by a comma.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('|', resolve_integracao, mensagem_retorno), ',') "
                     "FROM korva_mat.integracao_log WHERE chave = '9201'"_s),
              u"1|500 - B"_s);
}

} // namespace
