/*
 * Runs the database helpers of the core module against a live PostgreSQL database and checks their
 * answers, the rows they leave and the state of the transaction afterwards. The fixture clears the
 * tables first; a test then inserts rows through exec(), calls a helper and reads the effect back
 * with scalar(). The helpers take no session argument, so they work on shared state: the default
 * session, the current company and the global audit flag. Tests that change such state must put it
 * back. The text helpers, the station name and the password check run without the fixture.
 */
#include "core/Excecao.h"
#include "core/U_Datamodule_Library.h"
#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace korva;
using korva::test::DbTest;
using korva::test::env;
using korva::test::testUser;

namespace {

// Fixture for the tests that need tables. Whatever a test changes outside the tables cleared in
// SetUp, such as session settings, environment variables or the default session, is not restored
// by the code here, so the test has to do it.
class U_KORVA_Test : public DbTest {
protected:
    // The suite shares one database: each test starts from empty tables.
    void SetUp() override
    {
        DbTest::SetUp();
        // All deletes go in one exec() call as a single multi-statement text. Tests compare
        // whole-table counts such as "0" or "1", so a row left over from an earlier test would
        // break them.
        exec("DELETE FROM korva.config_korva; DELETE FROM korva.log_korva; DELETE FROM korva.parameters;"
             "DELETE FROM korva.preferencia_usuario; DELETE FROM korva_ven.parametros; DELETE FROM korva_nfe.parametros;"
             "DELETE FROM korva_fis.empresa; DELETE FROM korva_ven.entidade; DELETE FROM korva_mat.integracao_recurso;"
             "DELETE FROM korva_mat.integracao_api");
    }
    void TearDown() override
    {
        // The flag is global to the process. Left true, it would break the audit test, which
        // expects no row before it raises the flag itself.
        LogAuditoriaLiberado = false;
        DbTest::TearDown();
    }
};

} // namespace

TEST_F(U_KORVA_Test, BuscaValorAnswersNullForMissingRowsAndExcludedRows)
{
    exec("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigo Um', 'FRIG')");
    // The names are given in capitals and unquoted; PostgreSQL folds them to lower case, so they
    // still find the table and columns created in lower case.
    const QString t = "KORVA_FIS.EMPRESA", c = "RAZAO_SOCIAL", k = "CODIGO_EMPRESA";
    EXPECT_EQ(BuscaValor(t, c, k, {}, 1).toString(), "Frigo Um");
    EXPECT_EQ(BuscaValor(t, c, k, {}, QString("1")).toString(), "Frigo Um"); // text against a numeric key
    EXPECT_TRUE(BuscaValor(t, c, k, {}, 2).isNull());
    // Row 1 exists, but its RAMO_ATIVIDADE is 'FRIG'. The extra condition is combined with the
    // key, so the lookup answers null just as for an unknown key.
    EXPECT_TRUE(BuscaValor(t, c, k, "RAMO_ATIVIDADE = 'AGRI'", 1).isNull());

    // The fields keep the order of the column list, so index 1 is RAZAO_SOCIAL. LOGOTIPO was left
    // out of the insert to get a null field.
    auto reg = BuscaRegistro(t, "CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO", k, {}, 1);
    ASSERT_TRUE(reg);
    ASSERT_EQ(reg->count(), 3);
    // The name is raised to capitals before comparing, so the test does not depend on the case in
    // which the database reports it.
    EXPECT_EQ((*reg)[1].name().toUpper(), "RAZAO_SOCIAL");
    EXPECT_EQ((*reg)[1].asString(), "Frigo Um");
    EXPECT_EQ((*reg)[2].asString(), ""); // null as empty text
    EXPECT_EQ((*reg)[0].direction(), db::ParamDirection::InputOutput);
    // No row gives an empty result that tests as false, so callers must check it before
    // dereferencing, as the ASSERT_TRUE above does.
    EXPECT_FALSE(BuscaRegistro(t, c, k, {}, 9));
}

TEST_F(U_KORVA_Test, BuscaConfigOnEmptyTableAndUnknownColumn)
{
    // An empty configuration table answers null instead of throwing, so a caller can't tell "no
    // row" from "column is null" by the result.
    EXPECT_TRUE(BuscaConfig("imprime_nota_saida").isNull());
    exec("INSERT INTO korva.config_korva (imprime_nota_saida) VALUES ('ex_impressao_nota_saida_lumovask')");
    EXPECT_EQ(BuscaConfig("imprime_nota_saida").toString(), "ex_impressao_nota_saida_lumovask");
    // The column name reaches the database, whose error comes out as DbError. A misspelt column is
    // thus reported and not taken for an unset option.
    EXPECT_THROW(BuscaConfig("coluna_que_nao_existe"), db::DbError);
}

TEST_F(U_KORVA_Test, SessionUserCompanyAndNames)
{
    exec("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (7, 'Frigo Sete', 'SOAP')");
    EXPECT_EQ(UsuarioBanco(), testUser().toUpper());
    // The code of the user is the oid of the login role. It is looked up by session_user because
    // current_user changes once a role is set, as AfterConnect does with korva_user.
    EXPECT_EQ(CodigoUsuarioBanco(), scalar("SELECT oid FROM pg_roles WHERE rolname = session_user").toInt());
    // This has to come before the company is set: the value belongs to the session and stays for
    // the statements that follow.
    EXPECT_TRUE(EmpresaAtual().isNull());
    exec("SELECT korva.pkg_korva__set_empresa(7)");
    EXPECT_EQ(EmpresaAtual().toInt(), 7);
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    // Zero and negative codes both stand for all companies and give the fixed text. A positive
    // code without a row, such as 8 below, gives an empty text instead.
    EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
    // The stored 'Frigo Sete' comes back in capitals, unlike BuscaValor, which returns the text as
    // stored.
    EXPECT_EQ(NomeEmpresa(7), "FRIGO SETE");
    EXPECT_EQ(NomeEmpresa(8), "");
    EXPECT_EQ(RamoAtividade(7), "SOAP");
    EXPECT_EQ(RamoAtividade(8), "");
    exec("INSERT INTO korva.parameters (name) VALUES ('lumovask'), ('zelmur')");
    // With two rows a single name is answered, in capitals: the one that is first both by
    // insertion and by alphabet.
    EXPECT_EQ(NomeInstalacao(), "LUMOVASK");
    exec("INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (5, 1)");
    EXPECT_EQ(EntidadeAtiva(5), 1);
    // An unknown entity counts as inactive: the answer is 0, not null or an exception.
    EXPECT_EQ(EntidadeAtiva(6), 0);
}

TEST_F(U_KORVA_Test, DataServidorFollowsTheFixedClockElseMovesInATransaction)
{
    exec("SET korva.data_servidor = '2026-03-10 14:05:09.7'");
    // The fraction is cut, not rounded: 14:05:09.7 becomes 14:05:09 and not 14:05:10.
    EXPECT_EQ(DataServidor(), QDateTime(QDate(2026, 3, 10), QTime(14, 5, 9)));
    exec("RESET korva.data_servidor");
    // PostgreSQL's now() stands still within a transaction. Reading korva.sysdate() twice inside
    // one shows that it follows the moving clock instead.
    session().startTransaction();
    const QString a = scalar("SELECT korva.sysdate()");
    // The values have whole seconds, so the pause must exceed one second: 1.1 guarantees that the
    // second reading falls in a later second.
    exec("SELECT pg_sleep(1.1)");
    const QString b = scalar("SELECT korva.sysdate()");
    session().rollback();
    // These are texts, but they start with the year and have fixed widths, so comparing them as
    // text orders them by time.
    EXPECT_LT(a, b);
    EXPECT_FALSE(a.contains('.')); // whole seconds
}

TEST_F(U_KORVA_Test, ProximoSequencialTrimsAndReportsUnknownSequences)
{
    // The sequence is not reset between tests, so the first value is taken as the base and the
    // next is compared with it rather than with a fixed number.
    const double a = ProximoSequencial("  korva.sq_preferencia_usuario ");
    EXPECT_EQ(ProximoSequencial("korva.sq_preferencia_usuario"), a + 1);
    try {
        ProximoSequencial(" korva.sq_nao_existe ");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        // The message carries the trimmed name, without the blanks passed in, so trimming happens
        // before the lookup fails.
        EXPECT_EQ(e.Message(), "Sequence korva.sq_nao_existe não existe!");
    }
    // A name is a value, never SQL.
    EXPECT_THROW(ProximoSequencial("korva.sq_preferencia_usuario'); drop table korva.log_korva; --"), Exception);
    // The count would itself fail if the table had been dropped, so reading "0" proves that the
    // text after the quote was not run.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva.log_korva"), "0");
}

TEST_F(U_KORVA_Test, MensagemPacoteAnswersThePackageTextOrTheMessage)
{
    EXPECT_EQ(MensagemPacote("Romaneio já faturado"), "Romaneio já faturado");
    // A message that comes back as itself is not trimmed: three blanks stay three blanks.
    EXPECT_EQ(MensagemPacote("   "), "   ");
}

// The QVariant's type decides the column, not its contents: "1,5" as text goes to caracter
// although it reads like a number, and a qint64 holding 5 is refused while an int is accepted.
TEST_F(U_KORVA_Test, InsereClausulaInPicksTheColumnByTheValueType)
{
    struct Row {
        const char* what;
        QVariant dado;
        const char* coluna; // nullptr: refused
    };
    const Row rows[] = {
        {"int", QVariant(int(42)), "numero"},
        {"short", QVariant::fromValue<short>(3), "numero"},
        {"byte", QVariant::fromValue<uchar>(9), "numero"},
        {"double", QVariant(2.5), "numero"},
        {"float", QVariant::fromValue<float>(1.25f), "numero"},
        {"date", QVariant(QDate(2026, 12, 16)), "data"},
        {"datetime", QVariant(QDateTime(QDate(2026, 12, 16), QTime(10, 30))), "data"},
        {"text", QVariant(QString("ABC")), "caracter"},
        {"text with comma", QVariant(QString("1,5")), "caracter"},
        {"null", QVariant(), nullptr},
        {"bool", QVariant(true), nullptr},
        {"int64", QVariant::fromValue<qint64>(5), nullptr},
        {"word", QVariant::fromValue<ushort>(5), nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Key 3 is reused by all rows of the table, so it is emptied first; otherwise the count of
        // 1 below would include the value of the row before.
        LimpaClausulaIn(3);
        if (!r.coluna) {
            try {
                InsereClausulaIn(3, r.dado);
                ADD_FAILURE() << "accepted";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), "Tipo de dado inválido!");
            }
            // The count covers the whole table, not just key 3, so a refused value stored under
            // another key would also be noticed.
            EXPECT_EQ(scalar("SELECT count(*) FROM korva.clausula_in"), "0");
            continue;
        }
        InsereClausulaIn(3, r.dado);
        // The column name is put into the text with arg() because a name can't be bound as a
        // parameter. It comes from the fixed table above.
        EXPECT_EQ(scalar(QString("SELECT count(*) FROM korva.clausula_in WHERE chave = 3 AND %1 IS NOT NULL").arg(r.coluna)),
                  "1");
    }
    LimpaClausulaIn(3);
    InsereClausulaIn(3, 2.5);
    // The fraction must arrive with its value intact: 2.5 may not turn into 25 or 2 on the way
    // through text.
    EXPECT_EQ(scalar("SELECT numero FROM korva.clausula_in WHERE chave = 3"), "2.5");
    LimpaClausulaIn(3);
    InsereClausulaIn(3, QDate(2026, 2, 1));
    // A plain date is stored as a timestamp at midnight, so comparisons with a column that also
    // has a time must allow for that.
    EXPECT_EQ(scalar("SELECT data FROM korva.clausula_in WHERE chave = 3"), "2026-02-01 00:00:00");
}

TEST_F(U_KORVA_Test, SessionRowsAreInvisibleToAnotherConnection)
{
    InsereClausulaIn(0, 101);
    exec("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 1)");
    auto other = database().connect2();
    // Declared after the connection it uses, so it is destroyed first; swapping the two lines
    // would leave the session attached to a closed connection.
    db::Session s2;
    s2.attach(other.get());
    EXPECT_EQ(s2.exec("SELECT count(*) FROM korva.clausula_in").text(0, 0), "0");
    EXPECT_EQ(s2.exec("SELECT count(*) FROM korva.korva_session").text(0, 0), "0");
    // Deleting by key in the other session touches only its own rows.
    s2.exec("DELETE FROM korva.clausula_in WHERE chave = 0");
    // The other session's delete raised no error, yet the row with the same key is still here: the
    // key alone does not identify a row, the session does too.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva.clausula_in WHERE chave = 0"), "1");
    // A row cannot be written under another session's id.
    EXPECT_THROW(s2.exec(QString("INSERT INTO korva.clausula_in (chave, numero, sessao) VALUES (0, 1, '%1')")
                             .arg(session().sessionId())),
                 db::DbError);
}

TEST_F(U_KORVA_Test, LeParametrosSessaoConsumesOnlyHandOverRows)
{
    // The module gets the fixture's own connection, so the rows written with exec() below belong
    // to the same session that LeParametrosSessao reads.
    TDataModule_Library dm;
    dm.Database1().attach(conn());
    EXPECT_EQ(dm.LeParametrosSessao(), ""); // no rows: empty, nothing deleted

    // The rows are inserted out of order on purpose. Sorted by n_value they read 1 LANGUAGE=3, 2
    // USER NAME=joao, 3 X=, 4 LANGUAGE=2. The doubled prefix in '*BDE**BDE*X' is removed entirely,
    // a null value becomes empty, and the repeated name is kept twice.
    exec("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES "
         "('*BDE*USER NAME', 'joao', 2), ('*BDE*LANGUAGE', '3', 1), ('*BDE**BDE*X', NULL, 3), "
         "('*BDE*LANGUAGE', '2', 4), ('OUTRA', 'fica', 0)");
    EXPECT_EQ(dm.LeParametrosSessao(), "LANGUAGE=3\nUSER NAME=joao\nX=\nLANGUAGE=2\n");
    // Reading also deletes, but just the rows with the prefix; OUTRA stays although it had the
    // lowest n_value.
    EXPECT_EQ(scalar("SELECT string_agg(name, ',') FROM korva.korva_session"), "OUTRA");
    EXPECT_EQ(dm.LeParametrosSessao(), "");

    dm.Params = QStringList{"LANGUAGE=3", "USER NAME=joao", "LANGUAGE=2"};
    // The list holds LANGUAGE twice because LeParametrosSessao keeps duplicates, so Param has to
    // settle which one counts.
    EXPECT_EQ(dm.Param("LANGUAGE"), "3"); // the first line wins
    EXPECT_EQ(LinguagemDoParametro("3"), 3);
    // A text that is not a number falls back to language 1, the same as an empty one, so a bad
    // parameter does not stop the start.
    EXPECT_EQ(LinguagemDoParametro("tres"), 1);
    EXPECT_EQ(LinguagemDoParametro(""), 1);
    // The connection belongs to the fixture and outlives dm, so it is released from the module
    // before dm is destroyed.
    dm.Database1().detach();
}

TEST_F(U_KORVA_Test, HandOverRowsWrittenBeforeAttachKeepTheirSession)
{
    // The host writes its rows before the module attaches to the connection.
    auto host = database().connect2();
    // Plain libpq is used so that no db::Session has touched the connection yet. The row's session
    // id must therefore come from the database, and attaching later may not change it.
    PGresult* r = PQexec(host.get(), "INSERT INTO korva.korva_session (name, c_value, n_value) "
                                     "VALUES ('*BDE*DEFAULT COMPANY', '4', 1)");
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    TDataModule_Library dm;
    dm.Database1().attach(host.get());
    // The row is found only if the module sees the same session id under which the row was stored
    // before attach().
    EXPECT_EQ(dm.LeParametrosSessao(), "DEFAULT COMPANY=4\n");
    dm.Database1().detach();
}

TEST_F(U_KORVA_Test, AfterConnectSetsRoleDateStyleAndCompany)
{
    struct Row {
        QStringList params;
        const char* empresa;
    };
    // No parameter gives company 1, "12" gives 12, and "doze", which is not a number, falls back
    // to 1 like the first case.
    const Row rows[] = {{{}, "1"}, {{"DEFAULT COMPANY=12"}, "12"}, {{"DEFAULT COMPANY=doze"}, "1"}};
    // Companies of the user's: the session's company is set only to one of them.
    ownerExec("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (12, 'Doze') "
              "ON CONFLICT DO NOTHING");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.params.join(","));
        // A fresh connection for each row: role, date style and company last as long as the
        // connection, so a reused one could pass with the values of the row before.
        auto c = database().connect();
        TDataModule_Library dm;
        // Params must be filled before Database1AfterConnect runs, since that call reads the
        // company from them.
        dm.Params = r.params;
        dm.Database1().attach(c.get());
        dm.Database1AfterConnect(dm.Database1());
        EXPECT_EQ(dm.Database1().exec("SELECT current_user").text(0, 0), "korva_user");
        EXPECT_EQ(dm.Database1().exec("SELECT korva.pkg_korva__get_empresa()").text(0, 0), r.empresa);
        // ISO sets how dates are written, DMY how ambiguous input is read: '10/03/2026' is 10
        // March, not 3 October.
        EXPECT_EQ(dm.Database1().exec("SHOW datestyle").text(0, 0), "ISO, DMY");
        dm.Database1().detach();
    }
}

// Walks through the conditions one at a time, so the first row appears only when the flag is
// raised and the configuration holds 0. The order of the steps matters, because the later counts
// build on that one row.
TEST_F(U_KORVA_Test, AuditWritesOnlyWhenReleasedAndNeverCommitsTheCaller)
{
    const auto count = [&] { return scalar("SELECT count(*) FROM korva.log_korva").toInt(); };
    GravaLogAuditoria("x", "A", "F");
    EXPECT_EQ(count(), 0); // before any browse screen
    LogAuditoriaLiberado = true;
    GravaLogAuditoria("x", "A", "F");
    EXPECT_EQ(count(), 0); // no configuration row: null
    exec("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (1)");
    // The setting is inverted: 1 switches the audit off and 0 switches it on. A null, as with no
    // row, also means off.
    GravaLogAuditoria("x", "A", "F");
    EXPECT_EQ(count(), 0);
    exec("UPDATE korva.config_korva SET ativa_log_auditoria = 0");
    GravaLogAuditoria("log", "Gravar", "TF_Teste");
    // In SQL, joining a null with || makes the whole text null, so this comparison also proves
    // that none of the four columns is null.
    EXPECT_EQ(scalar("SELECT usuario || '|' || form || '|' || action || '|' || observacao FROM korva.log_korva"),
              testUser().toUpper() + "|TF_Teste|Gravar|log");

    // Inside the caller's transaction: a failing insert leaves it usable, a
    // good one commits nothing, and the caller's rollback removes both.
    session().startTransaction();
    exec("INSERT INTO korva.parameters (name) VALUES ('trabalho')");
    // After an error PostgreSQL refuses further statements in the transaction until a rollback, at
    // least to a savepoint. The helper must contain its own failure, or the caller's work would be
    // lost with it.
    GravaLogAuditoria("x", "A", QString(300, 'F')); // too long for FORM: fails
    EXPECT_FALSE(session().transactionAborted());
    GravaLogAuditoria("y", "B", "F");
    // One row from before the transaction plus "y"; the entry with the 300-character form left
    // nothing.
    EXPECT_EQ(count(), 2);
    session().rollback();
    EXPECT_EQ(count(), 1);
    // The caller's insert is gone after the rollback, which shows that neither audit call
    // committed the transaction on its own.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva.parameters"), "0");
}

TEST_F(U_KORVA_Test, AuditSkipsTheKorvaUser)
{
    auto c = korva::test::connectAs(database().name(), "korva", env("KORVA_TEST_KORVA_PASSWORD"));
    db::Session s;
    s.attach(c.get());
    // GravaLogAuditoria takes no session, so the only way to make it run as the korva user is to
    // replace the default one.
    db::Session::setDefaultSession(&s);
    // The value 0 enables the audit and the flag is raised below, so the user is the one condition
    // left that can stop the write.
    test::asData(s, [&] { s.exec("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"); });
    LogAuditoriaLiberado = true;
    GravaLogAuditoria("x", "A", "F");
    EXPECT_EQ(s.exec("SELECT count(*) FROM korva.log_korva").text(0, 0), "0");
    // Must run before s goes out of scope, or the default would point to a destroyed session. An
    // ASSERT placed above would return early and skip this line; EXPECT does not.
    db::Session::setDefaultSession(&session());
}

TEST_F(U_KORVA_Test, LogotipoEmpresaNeverFailsAndKeepsTheTransactionUsable)
{
    EXPECT_FALSE(LogotipoEmpresa()); // no company set
    // A 4 by 3 picture with unequal sides, so that a swapped width and height would show in the
    // size check.
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    // The PNG bytes are bound as a blob parameter; they contain zero bytes and quotes that could
    // not go into the SQL text.
    db::Params p;
    p.add("logo").setAsBlob(png);
    test::asData(session(), [&] {
        session().exec("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, logotipo) VALUES (3, 'X', :logo)", p);
    });
    exec("SELECT korva.pkg_korva__set_empresa(3)");
    const auto logo = LogotipoEmpresa();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), QSize(4, 3));

    session().startTransaction();
    // The company is normally a number, so 'abc' makes the conversion fail. The false argument
    // sets the value for the session, not just for the transaction.
    exec("SELECT set_config('korva.empresa', 'abc', false)"); // makes the lookup fail
    EXPECT_FALSE(LogotipoEmpresa());
    // The lookup failed inside the database, yet the transaction is not aborted. The insert and
    // commit that follow show that real work can still go on.
    EXPECT_FALSE(session().transactionAborted());
    exec("INSERT INTO korva.parameters (name) VALUES ('depois')");
    session().commit();
    EXPECT_EQ(scalar("SELECT count(*) FROM korva.parameters"), "1");
}

TEST_F(U_KORVA_Test, RecursoIntegracaoAtivo)
{
    exec("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url) VALUES "
         "(1, 'MultiCTe Embarcador', 'https://x'), (2, 'Trafegus', NULL)");
    exec("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso) VALUES "
         "(1, 1, 'AdicionarCarga'), (2, 2, 'Posicao')");
    struct Row {
        const char* api;
        const char* recurso;
        bool ativo;
    };
    // The API name matches by part and without regard to case: "Embarc" is found within "MultiCTe
    // Embarcador", and an empty name matches too. The resource name also ignores case. An API
    // whose URL is null counts as inactive even when both names fit.
    const Row rows[] = {
        {"multicte", "adicionarcarga", true}, {"Embarc", "AdicionarCarga", true}, {"", "AdicionarCarga", true},
        {"Trafegus", "Posicao", false}, // no URL
        {"MultiCTe", "Outro", false},     {"Pathfind", "AdicionarCarga", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.api) + "/" + r.recurso);
        EXPECT_EQ(RecursoIntegracaoAtivo(r.api, r.recurso), r.ativo);
    }
}

TEST_F(U_KORVA_Test, PreferencesRoundTripPerUserAndForm)
{
    QGroupBox box;
    auto* a = new QCheckBox(&box);
    a->setObjectName("CB_Aberto");
    // The second box sits one level deeper, so saving and loading must search the nested children
    // and not just the direct ones. The parent owns these objects and deletes them with it.
    auto* inner = new QGroupBox(&box);
    auto* b = new QCheckBox(inner);
    b->setObjectName("CB_Fechado");
    a->setChecked(true);
    b->setChecked(false);
    GravaPreferencias("TF_Teste", &box);
    a->setChecked(false);
    b->setChecked(true);
    GravaPreferencias("TF_Teste", &box); // updates, one row
    EXPECT_EQ(scalar("SELECT count(*) FROM korva.preferencia_usuario"), "1");
    // Both boxes are set to the opposite of what was saved, so each must really be changed by the
    // load for the checks to pass.
    a->setChecked(true);
    b->setChecked(false);
    CarregaPreferencias("TF_Teste", &box);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());

    // Another form has no row: the boxes keep their state; a bad value keeps it too.
    CarregaPreferencias("TF_Outro", &box);
    EXPECT_FALSE(a->isChecked());
    // The preference is stored as bytes in Windows-1252, with one section per object name and CRLF
    // line ends. "talvez" is neither value, so CB_Aberto keeps its state, while CB_Fechado changes
    // from checked to unchecked: one bad entry does not stop the rest.
    exec("UPDATE korva.preferencia_usuario SET preferencia = "
         "convert_to(E'[CB_Aberto]\\r\\nChecked=talvez\\r\\n[CB_Fechado]\\r\\nChecked=False\\r\\n', 'WIN1252')");
    CarregaPreferencias("TF_Teste", &box);
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(scalar("SELECT username FROM korva.preferencia_usuario"), testUser().toUpper());
}

TEST(U_KORVA_Texto, AtivaBlocoTexto)
{
    // An active block stands between two closed comments, (I) and (F). Switching it off joins them
    // into a single comment marked (R) at both ends, and doubles the colons inside: ":a" becomes
    // "::a" and "::numeric" becomes "::::numeric". Switching it on halves them again.
    const QString ativo = "select 1 /*FILTRO(I)*/ and a = :a::numeric /*FILTRO(F)*/ from dual";
    const QString inativo = "select 1 /*FILTRO(R) and a = ::a::::numeric FILTRO(R)*/ from dual";
    EXPECT_EQ(AtivaBlocoTexto(ativo, {"FILTRO"}, false), inativo);
    EXPECT_EQ(AtivaBlocoTexto(inativo, {"FILTRO"}, true), ativo);
    EXPECT_EQ(AtivaBlocoTexto(ativo, {"OUTRO"}, false), ativo); // no markers: unchanged
    EXPECT_EQ(AtivaBlocoTexto(ativo, {"FILTRO"}, true), ativo); // already active
    const QString dois = "/*B(I)*/x/*B(F)*/ y /*B(I)*/z/*B(F)*/";
    // Blocks with the same name are switched together, and the text between them, " y ", stays
    // outside the comments.
    EXPECT_EQ(AtivaBlocoTexto(dois, {"B"}, false), "/*B(R)xB(R)*/ y /*B(R)zB(R)*/");
    EXPECT_EQ(AtivaBlocoTexto(AtivaBlocoTexto(dois, {"B"}, false), {"B"}, true), dois);
}

TEST(U_KORVA_Texto, NomeEstacao)
{
    // The fallback is the host name cut to 15 characters and in capitals; it is computed here
    // because it differs between machines.
    const QString maquina = QSysInfo::machineHostName().left(15).toUpper();
    struct Row {
        const char* cliente;
        QString esperado;
    };
    // Usable client names are trimmed and raised to capitals, as in "  term22 ". An empty name,
    // "Console" or one containing "?" gives the machine name instead.
    const Row rows[] = {{"ABC", maquina},      {"", maquina},       {"Console", maquina}, {"MS Sans Serif", maquina},
                        {"PC?01", maquina},    {"caixa01", "CAIXA01"}, {"  term22 ", "TERM22"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cliente);
        qputenv("ClientName", r.cliente);
        EXPECT_EQ(NomeEstacao(), r.esperado);
    }
    // The environment belongs to the whole process, so the variable is removed for the tests that
    // run later.
    qunsetenv("ClientName");
}

TEST_F(U_KORVA_Test, SubstituiSQLAndReabreMantendoPosicaoKeepValuesAndPlace)
{
    exec("INSERT INTO korva_ven.entidade (id_entidade, nome, ativa) VALUES (1, 'a', 1), (2, 'b', 1), (3, 'c', 0)");
    db::Query q;
    // The query is three lines so that the replacement can be checked in the last one while the
    // bound parameter in the second must survive.
    q.setSql(QStringList{"select id_entidade, nome from korva_ven.entidade", "where ativa = :ativa",
                         "order by id_entidade"});
    q.paramByName("ativa").setAsInteger(1);
    q.open();
    q.last();
    SubstituiSQL(q, "order by id_entidade", "order by id_entidade desc");
    EXPECT_FALSE(q.active()); // a changed text closes the query
    EXPECT_EQ(q.sql().last(), "order by id_entidade desc");
    // Changing the text rebuilds the query, but the value bound before must be kept: still 1,
    // without setting it again.
    EXPECT_EQ(q.paramByName("ativa").asInteger(), 1);
    SubstituiSQL(q, "", "x"); // an empty pattern changes nothing
    EXPECT_EQ(q.sql().last(), "order by id_entidade desc");

    q.open();
    // The order is now descending and entity 3 is inactive, so the rows are 2 and 1.
    q.next(); // second row of two: id 1
    ReabreMantendoPosicao(q);
    EXPECT_EQ(q.fieldByName("ID_ENTIDADE").asInteger(), 1);
    exec("DELETE FROM korva_ven.entidade WHERE id_entidade = 1");
    ReabreMantendoPosicao(q); // the row position is gone: stays at the first row
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName("ID_ENTIDADE").asInteger(), 2);
}

TEST_F(U_KORVA_Test, RegistroAlteradoByState)
{
    exec("INSERT INTO korva_ven.entidade (id_entidade, nome, ativa) VALUES (1, 'a', 1)");
    db::Query q;
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    q.setSql("select id_entidade, nome, ativa from korva_ven.entidade");
    // With cached updates the edits stay in the dataset, so the changes made here are not written
    // to the table.
    q.setCachedUpdates(true);
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q)); // browse
    q.edit();
    EXPECT_FALSE(RegistroAlterado(&q));
    // Assigning a field is not enough: the new value is compared with the old one, and "a" over
    // "a" is no change.
    q.fieldByName("NOME").setAsString("a"); // same text
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName("NOME").setAsString("b");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
    q.append();
    EXPECT_FALSE(RegistroAlterado(&q));
    // In a new row the fields start as null, so even a 0 counts as a change.
    q.fieldByName("ATIVA").setAsInteger(0);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
}

TEST(Cluster, RefusesAWrongOrMissingPassword)
{
    korva::test::TestDatabase db;
    EXPECT_NO_THROW(db.connect());
    // A typed password wins over PGPASSWORD; without any, scram refuses.
    qputenv("PGPASSWORD", korva::test::testPassword().toUtf8());
    // The right password is in the environment and the wrong one is passed, so the refusal proves
    // that the passed one was used.
    EXPECT_THROW(korva::test::connectAs(db.name(), testUser(), "errada"), std::runtime_error);
    // Must be removed before the next check: libpq takes an empty password as not given and would
    // fall back to the variable.
    qunsetenv("PGPASSWORD");
    EXPECT_THROW(korva::test::connectAs(db.name(), testUser(), ""), std::runtime_error);
    EXPECT_THROW(korva::test::connectAs(db.name(), "ninguem", "x"), std::runtime_error);
}
