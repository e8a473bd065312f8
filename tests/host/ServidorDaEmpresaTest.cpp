/*
 * Runs the module against real servers: a TLS primary with its streaming standby, started once for
 * the suite, and a connection pooler started by the test that needs it. Project scripts start and
 * stop both, and what they write or print (an env file, a port) feeds the connection strings built
 * here. The tests open such a connection, hand it to ZAVede or open it to be refused, then look at
 * the session or the message that results. Both fixtures call LibExit after each test, before the
 * pooler or the servers are stopped.
 */
#include "core/Global_Library.h"
#include "core/U_Datamodule_Library.h"
#include "db/DbError.h"
#include "db/Params.h"
#include "db/Session.h"
#include "entry/Faturamento.h"
#include "forms/ConexaoLogin.h"
#include "host/HandOver.h"
#include "host/PgConnection.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

// Runs one of the project's scripts; its standard output, or a failure
// naming what it printed.
QString roda(const QString& script, const QStringList& argumentos, const QProcessEnvironment& ambiente)
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(test::sourceDir() + u"/scripts/"_s + script, argumentos);
    // Waits at most 180000 ms, three minutes. A script that does not start, runs out of time,
    // crashes or exits with another code than 0 adds a failure without ending the test, and the
    // caller goes on with an empty string, the same value a silent script gives.
    if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(script) << " falhou: " << p.readAllStandardError().toStdString();
        return {};
    }
    // Trimming drops the final newline, so a printed port can go straight into a connection
    // string.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// First column of the first row as text. A failed statement comes back as "erro: " with the
// server's message, so a comparison that fails prints the cause; no rows gives the bare "erro: ".
// The connection stays the caller's.
QString umValor(PGconn* c, const char* sql)
{
    PGresult* r = PQexec(c, sql);
    const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                          ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                          : u"erro: "_s + QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    // The value's bytes belong to the result, so they are copied into the QString before this
    // frees them.
    PQclear(r);
    return v;
}

// Where a connection landed: the standby or the primary, and the client
// certificate the server saw.
const char* const kOnde = "SELECT concat(CASE WHEN pg_is_in_recovery() THEN 'reserva' ELSE 'primaria' END, ' ', "
                          "(SELECT client_dn FROM pg_stat_ssl WHERE pid = pg_backend_pid()))";

// A primary with its streaming standby on loopback, TLS with client
// certificates, the module installed by an administrator who is no superuser:
// a firm's own servers.
class ServidorDaEmpresaTest : public testing::Test {
protected:
    // The steps depend on each other: the servers start and write the env file, its values give
    // the ports and passwords, the module is loaded, the users are created on the primary, the
    // standby is given time to replay them, and last the password file is written.
    static void SetUpTestSuite()
    {
        s_pasta = new QTemporaryDir(QDir::tempPath() + u"/korva-par-XXXXXX"_s);
        // The servers run as their own user, who must reach the folder.
        QFile::setPermissions(s_pasta->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther);
        s_raiz = s_pasta->path() + u"/par"_s;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Must come before the env file is opened: the file sits under the folder this script is
        // given.
        roda(u"pgpar"_s, {u"start"_s, s_raiz}, ambiente);
        QFile env(s_raiz + u"/env"_s);
        ASSERT_TRUE(env.open(QIODevice::ReadOnly));
        for (const QByteArray& linha : env.readAll().split('\n')) {
            const qsizetype igual = linha.indexOf('=');
            // Cuts at the first '=', so a value may hold more of them: "A=b=c" gives key A and
            // value "b=c". Lines without '=' or starting with it, the empty last one included, are
            // passed over.
            if (igual > 0)
                s_env.insert(QString::fromUtf8(linha.left(igual)), QString::fromUtf8(linha.mid(igual + 1)));
        }
        ambiente.insert(u"KORVA_OWNER_PASSWORD"_s, u"dono-do-par"_s);
        // libpq reads PGPASSWORD by itself, so the connection string given to dbload carries no
        // password. Both variables are added after the servers start, so pgpar does not receive
        // them.
        ambiente.insert(u"PGPASSWORD"_s, s_env.value(u"PAR_ADMIN_SENHA"_s));
        roda(u"dbload"_s, {u"--conexao"_s, tls(u"PAR_CA"_s) + u" host=localhost user=instalador port="_s + primaria(),
                           u"korva_par"_s, u"--com-host"_s},
             ambiente);
        // The firm's users, made by its installer; the workstation's password file.
        host::PgConnection admin = host::PgConnection::open(
            tls(u"PAR_CA"_s) + u" host=localhost dbname=korva_par user=instalador port="_s + primaria() +
            u" password="_s + s_env.value(u"PAR_ADMIN_SENHA"_s));
        // IN ROLE makes the new login a member of korva_user, so it works through that role's
        // grants and needs none of its own.
        admin.exec(u"CREATE ROLE korva_par1 LOGIN PASSWORD 'estacao-um' IN ROLE korva_user"_s);
        admin.exec(u"CREATE ROLE korva_par2 LOGIN PASSWORD 'confirma-dois' IN ROLE korva_user"_s);
        // A login refused by the standby is not tried on the primary: the
        // standby must have the users before a workstation connects.
        host::PgConnection reservaComoSuper = host::PgConnection::open(
            u"host=%1 port=%2 user=postgres dbname=korva_par passfile=/dev/null password=%3"_s.arg(
                s_raiz + u"/reserva/socket"_s, reserva(), s_env.value(u"PAR_SUPER_SENHA"_s)));
        // Asks up to 200 times, 50 ms apart, about ten seconds besides the queries themselves, and
        // stops as soon as the standby shows both roles. The count is compared as text.
        for (int i = 0; i < 200 && reservaComoSuper.scalar(u"SELECT count(*) FROM pg_roles WHERE rolname IN "
                                                             "('korva_par1', 'korva_par2')"_s) != u"2"_s;
             ++i)
            QThread::msleep(50);
        QFile senhas(s_raiz + u"/pgpass"_s);
        ASSERT_TRUE(senhas.open(QIODevice::WriteOnly));
        // The port field is '*', so one line serves the standby and the primary alike. Only
        // korva_par1 is listed: korva_par2's password has to come from whoever connects.
        senhas.write("localhost:*:korva_par:korva_par1:estacao-um\n");
        // libpq ignores a password file that group or others can access, so it is narrowed to its
        // owner.
        senhas.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    static void TearDownTestSuite()
    {
        // The servers stop before the folder is deleted, because deleting the QTemporaryDir
        // removes the tree they run from.
        roda(u"pgpar"_s, {u"stop"_s, s_raiz}, QProcessEnvironment::systemEnvironment());
        delete s_pasta;
        s_pasta = nullptr;
    }

    void TearDown() override { LibExit(); }

    // Ports are kept as text, as read from the env file; a missing key would give an empty string.
    static QString primaria() { return s_env.value(u"PAR_PRIMARIA"_s); }
    static QString reserva() { return s_env.value(u"PAR_RESERVA"_s); }
    // TLS with the client's certificate, checking the server against the given CA.
    static QString tls(const QString& ca)
    {
        // verify-full checks the host name as well as the signing authority, so the strings built
        // on this one connect to localhost by name. The arguments are filled in one pass, so a '%'
        // in a path is not taken for a placeholder.
        return u"sslmode=verify-full sslrootcert=%1 sslcert=%2 sslkey=%3"_s.arg(
            s_env.value(ca), s_env.value(u"PAR_CERT"_s), s_env.value(u"PAR_CHAVE"_s));
    }
    // The workstation's connection as an installation writes it: the standby
    // named first, only a server that takes writes accepted.
    static QString daEstacao(const QString& ca = u"PAR_CA"_s)
    {
        // libpq pairs hosts and ports by position and tries them in order. With ports 5433 for the
        // standby and 5432 for the primary this gives port=5433,5432: the standby lets the login
        // in, is found read-only and is left for the primary.
        return tls(ca) + u" host=localhost,localhost port=%1,%2 target_session_attrs=read-write dbname=korva_par "
                         "user=korva_par1 passfile=%3"_s.arg(reserva(), primaria(), s_raiz + u"/pgpass"_s);
    }

    // A pointer, so that TearDownTestSuite decides when the folder goes, not the end of the
    // process.
    static inline QTemporaryDir* s_pasta = nullptr;
    static inline QString s_raiz;
    static inline QMap<QString, QString> s_env;
};

TEST_F(ServidorDaEmpresaTest, TheInstallerLoadedTheModuleWithoutBeingASuperuser)
{
    host::PgConnection super = host::PgConnection::open(
        u"host=%1 port=%2 user=postgres dbname=korva_par passfile=/dev/null password=%3"_s.arg(
            s_env.value(u"PAR_SUPER_SOCKET"_s), primaria(), s_env.value(u"PAR_SUPER_SENHA"_s)));
    // The cast matters: libpq returns a bare boolean as "t" or "f", while ::text gives "true" or
    // "false".
    EXPECT_EQ(super.scalar(u"SELECT rolsuper::text FROM pg_roles WHERE rolname = 'instalador'"_s), u"false"_s);
    EXPECT_EQ(super.scalar(u"SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = 'korva_par'"_s),
              u"korva_owner"_s);
    // The module whole: its schemas, tables, routines and the users' grants.
    EXPECT_EQ(super.scalar(u"SELECT (count(*) > 500)::text FROM pg_tables WHERE schemaname LIKE 'korva%' "
                           "AND tableowner = 'korva_owner'"_s),
              u"true"_s);
    EXPECT_EQ(super.scalar(u"SELECT has_function_privilege('korva_user', 'korva.sessao_atual()', 'EXECUTE')::text"_s),
              u"true"_s);
    // The standby streams it.
    EXPECT_EQ(super.scalar(u"SELECT count(*) FROM pg_stat_replication WHERE state = 'streaming'"_s), u"1"_s);
}

TEST_F(ServidorDaEmpresaTest, EveryConnectionOfTheModuleLandsOnThePrimaryWithTheClientCertificate)
{
    host::PgConnection estacao = host::PgConnection::open(daEstacao());
    // daEstacao names the standby first, so "primaria" shows that the connection moved on, and the
    // CN shows that the client certificate reached the server.
    EXPECT_EQ(umValor(estacao.get(), kOnde), u"primaria /CN=korva_estacao"_s);
    host::HandOver::write(estacao, 1, 1);
    ZAVede(nullptr, estacao.get(), nullptr);
    ASSERT_TRUE(DataModule_Library->Database1().attached());

    // The module's own second connection (outside services, the point of sale).
    PGconn* propria = AbreConexaoPropria(DataModule_Library->Database1());
    EXPECT_EQ(umValor(propria, kOnde), u"primaria /CN=korva_estacao"_s);
    EXPECT_EQ(umValor(propria, "SELECT current_user"), u"korva_par1"_s);
    // The connection AbreConexaoPropria returns is the caller's to finish.
    PQfinish(propria);

    // A second user's confirmation: that user and password, the same way to the server.
    ConexaoLogin confirmacao;
    // The role was created without quotes, so the server holds it in lower case; the user name is
    // given here in capitals and must still be accepted.
    ASSERT_TRUE(confirmacao.Conecta(estacao.get(), u"KORVA_PAR2"_s, u"confirma-dois"_s));
    // Only the primary takes a write.
    EXPECT_NO_THROW(confirmacao.Executa(u"CREATE TEMP TABLE confirmado AS SELECT session_user AS quem"_s, {}));
    // A wrong password is answered with false, not an exception, even on an object that was
    // connected a moment ago.
    EXPECT_FALSE(confirmacao.Conecta(estacao.get(), u"KORVA_PAR2"_s, u"outra"_s));
}

TEST_F(ServidorDaEmpresaTest, AConnectionTheServersRefuseIsSaidInPortuguese)
{
    struct Caso {
        const char* caso;
        QString conexao;
        QString mensagem;
    };
    // Starts with a space because it is appended right after a port number.
    const QString base = u" dbname=korva_par user=korva_par1 passfile="_s + s_raiz + u"/pgpass"_s;
    const QString semCertificado = u"sslmode=verify-full sslrootcert="_s + s_env.value(u"PAR_CA"_s);
    // Each case spoils one thing only, so the message can be tied to it: the authority, the client
    // certificate, the choice of server, the password.
    const Caso casos[] = {
        {"a CA that did not sign the server's certificate", daEstacao(u"PAR_CA_ERRADA"_s),
         u"Não foi possível conectar ao banco de dados: o certificado do servidor não é reconhecido pela "
         "autoridade certificadora configurada (sslrootcert)."_s},
        {"no client certificate", semCertificado + u" host=localhost port="_s + primaria() + base,
         u"Não foi possível conectar ao banco de dados: o servidor exige um certificado do cliente válido."_s},
        {"the standby alone, writes asked", tls(u"PAR_CA"_s) + u" host=localhost target_session_attrs=read-write "
                                                               "port="_s + reserva() + base,
         u"Não foi possível conectar ao banco de dados: nenhum dos servidores informados aceita gravação "
         "(target_session_attrs)."_s},
        {"a wrong password", tls(u"PAR_CA"_s) + u" host=localhost port="_s + primaria() +
                                 u" dbname=korva_par user=korva_par1 passfile=/dev/null password=errada"_s,
         u"Não foi possível conectar ao banco de dados: usuário ou senha inválidos."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            // open has to throw; the failure on the next line is reached only when a connection
            // was made.
            host::PgConnection::open(c.conexao);
            ADD_FAILURE() << "conectou";
        } catch (const std::exception& e) {
            // The exception's text is UTF-8, so it is decoded before the accented message is
            // compared.
            EXPECT_EQ(QString::fromUtf8(e.what()), c.mensagem);
        }
    }
}

// A pooler in front of the tests' own cluster.
class AgregadorTest : public test::DbTest {
protected:
    void TearDown() override
    {
        LibExit();
        // m_pasta is set before the script starts the pooler, so a start that failed halfway is
        // stopped too; a test that never asked for a pooler skips this. The base class's TearDown
        // comes last, once the pooler has let go of the database.
        if (!m_pasta.isEmpty())
            roda(u"agregador"_s, {u"stop"_s, m_pasta}, QProcessEnvironment::systemEnvironment());
        DbTest::TearDown();
    }

    // A connection through the pooler in that mode, with the pool's two
    // server connections already open.
    test::ConnPtr peloAgregador(const QString& modo)
    {
        m_pasta = m_raiz.path() + u"/agregador"_s;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Goes through the environment, so the password does not appear among the script's
        // arguments.
        ambiente.insert(u"KORVA_AGREGADOR_SENHA"_s, test::testPassword());
        const QString porta =
            roda(u"agregador"_s,
                 {u"start"_s, m_pasta, modo, test::testHost(), QString::fromUtf8(qgetenv("KORVA_PGPORT")),
                  database().name(), test::testUser()},
                 ambiente);
        const QByteArray conexao = u"host=127.0.0.1 port=%1 dbname=%2 user=%3 passfile=/dev/null"_s
                                       .arg(porta, database().name(), test::testUser())
                                       .toUtf8();
        // Two clients inside a transaction at once: the pool opens both.
        test::ConnPtr a(PQconnectdb(conexao.constData()));
        test::ConnPtr b(PQconnectdb(conexao.constData()));
        // Both BEGINs come before either COMMIT. A transaction holds its server connection, so the
        // second client needs another one; run one after the other, the two could share a single
        // connection.
        for (PGconn* c : {a.get(), b.get()})
            PQclear(PQexec(c, "BEGIN; SELECT 1"));
        for (PGconn* c : {a.get(), b.get()})
            PQclear(PQexec(c, "COMMIT"));
        test::ConnPtr c(PQconnectdb(conexao.constData()));
        // Does not end the test: a connection that failed is reported with its message and still
        // returned.
        EXPECT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
        // a and b close as the function returns. In session mode a client keeps its server
        // connection until it leaves, so this is what frees the two for c.
        return c;
    }

    // Removed with the fixture object, after TearDown has stopped the pooler working inside it.
    QTemporaryDir m_raiz{QDir::tempPath() + u"/korva-agregador-XXXXXX"_s};
    QString m_pasta;
};

TEST_F(AgregadorTest, APoolerThatChangesTheBackendBetweenTransactionsIsRefusedAtAttach)
{
    // A QTemporaryDir is made for its owner alone; others get reading and entry before the pooler
    // is started in it.
    QFile::setPermissions(m_raiz.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther |
                                             QFile::ReadOther);
    test::ConnPtr conexao = peloAgregador(u"transaction"_s);
    test::ScriptedDialogs dialogs;
    // Registered before ZAVede, which shows the message while it runs. The same text is then
    // expected in the exception.
    dialogs.expectMessage(db::kPoolerPorTransacao, ui::Ok, ui::MsgType::Error);

    try {
        ZAVede(nullptr, conexao.get(), nullptr);
        ADD_FAILURE() << "ZAVede went through";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), db::kPoolerPorTransacao);
    }

    dialogs.verify();
    EXPECT_TRUE(db::kPoolerPorTransacao.contains(u"modo de sessão (pool_mode = session)"_s));
    EXPECT_FALSE(DataModule_Library->Database1().attached());
    // No screen opens on it.
    executa_faturamento(nullptr, false);
    // Still the one record from the attach: asking for the screen neither opened it nor showed a
    // second message.
    EXPECT_TRUE(dialogs.records().size() == 1);
}

TEST_F(AgregadorTest, APoolerInSessionModeServesTheModule)
{
    QFile::setPermissions(m_raiz.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther |
                                             QFile::ReadOther);
    test::ConnPtr conexao = peloAgregador(u"session"_s);
    test::ScriptedDialogs dialogs; // none expected

    ZAVede(nullptr, conexao.get(), nullptr);

    ASSERT_TRUE(DataModule_Library->Database1().attached());
    // A session setting lives in one backend, and session mode keeps that backend for the client's
    // whole connection, so it can be read back in a later statement.
    EXPECT_EQ(DataModule_Library->Database1().exec(u"SELECT current_setting('lock_timeout')"_s).text(0, 0), u"30s"_s);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

} // namespace
} // namespace korva
