#include "support/Golden.h"
#include "support/TestDatabase.h"

#include "db/DbError.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace korva::test {

namespace {

struct Resposta {
    bool ok = false;
    QString sqlstate;
    QString erro;
};

// A statement on the test's own connection, with no data role.
Resposta tenta(PGconn* c, const QString& sql)
{
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    Resposta out;
    out.ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!out.ok) {
        out.sqlstate = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        out.erro = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    }
    PQclear(r);
    return out;
}

class DireitosTest : public DbTest {};

// What a plain user role may do, object by object, against the reviewed
// table (db/grants.sql is the source; a change there changes this file).
TEST_F(DireitosTest, ThePlainUserRoleHoldsExactlyTheReviewedRights)
{
    // A plant's foreign tables of its master are listed with the rest.
    const MasterTeste master(database());
    const QString listagem = uR"sql(
WITH objeto AS (
  SELECT c.oid, n.nspname || '.' || c.relname AS nome, c.relkind
    FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
   WHERE (n.nspname LIKE 'korva%' OR n.nspname LIKE 'master\_korva%') AND c.relkind IN ('r', 'v', 'S', 'f')
), tabela AS (
  SELECT o.nome, concat_ws(' ',
           nullif(concat_ws(',',
             CASE WHEN has_table_privilege('%1', o.oid, 'SELECT') THEN 'SELECT' END,
             CASE WHEN has_table_privilege('%1', o.oid, 'INSERT') THEN 'INSERT' END,
             CASE WHEN has_table_privilege('%1', o.oid, 'UPDATE') THEN 'UPDATE' END,
             CASE WHEN has_table_privilege('%1', o.oid, 'DELETE') THEN 'DELETE' END,
             CASE WHEN has_table_privilege('%1', o.oid, 'TRUNCATE') THEN 'TRUNCATE' END,
             CASE WHEN has_table_privilege('%1', o.oid, 'REFERENCES') THEN 'REFERENCES' END,
             CASE WHEN has_table_privilege('%1', o.oid, 'TRIGGER') THEN 'TRIGGER' END), ''),
           (SELECT 'SELECT(sem ' || string_agg(a.attname, ',' ORDER BY a.attname) || ')'
              FROM pg_attribute a
             WHERE a.attrelid = o.oid AND a.attnum > 0 AND NOT a.attisdropped
               AND has_any_column_privilege('%1', o.oid, 'SELECT')
               AND NOT has_table_privilege('%1', o.oid, 'SELECT')
               AND NOT has_column_privilege('%1', o.oid, a.attname, 'SELECT')),
           (SELECT 'UPDATE(' || string_agg(a.attname, ',' ORDER BY a.attname) || ')'
              FROM pg_attribute a
             WHERE a.attrelid = o.oid AND a.attnum > 0 AND NOT a.attisdropped
               AND NOT has_table_privilege('%1', o.oid, 'UPDATE')
               AND has_column_privilege('%1', o.oid, a.attname, 'UPDATE'))) AS direitos
    FROM objeto o WHERE o.relkind IN ('r', 'v', 'f')
  UNION ALL
  SELECT o.nome, CASE WHEN has_sequence_privilege('%1', o.oid, 'USAGE') THEN 'USAGE' END
    FROM objeto o WHERE o.relkind = 'S'
)
SELECT string_agg(nome || ' ' || coalesce(nullif(direitos, ''), '-'), E'\n' ORDER BY nome) FROM tabela
)sql"_s;
    const QString rotinas = uR"sql(
SELECT coalesce(string_agg(p.oid::regprocedure::text, E'\n' ORDER BY p.oid::regprocedure::text), '-')
  FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
 WHERE n.nspname LIKE 'korva%%' AND %1
)sql"_s;
    // The role itself and a login that is its member read the same.
    for (const QString& papel : {u"korva_user"_s, testUser()}) {
        SCOPED_TRACE(papel.toStdString());
        QByteArray saida = scalar(listagem.arg(papel)).toUtf8() + "\n\n-- routines the role may not run\n";
        saida += scalar(rotinas.arg(u"NOT has_function_privilege('%1', p.oid, 'EXECUTE')"_s.arg(papel))).toUtf8();
        saida += "\n\n-- routines anyone may run\n";
        saida += scalar(rotinas.arg(
                            u"EXISTS (SELECT 1 FROM aclexplode(coalesce(p.proacl, acldefault('f', p.proowner))) x "
                            "WHERE x.grantee = 0)"_s))
                     .toUtf8();
        saida += "\n\n-- secret routines (SECURITY DEFINER) and their search_path\n";
        saida += scalar(rotinas.arg(u"p.prosecdef"_s)).toUtf8() + '\n';
        saida += scalar(uR"sql(
SELECT string_agg(p.oid::regprocedure::text || ' ' || array_to_string(p.proconfig, ','), E'\n'
                  ORDER BY p.oid::regprocedure::text)
  FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
 WHERE n.nspname LIKE 'korva%' AND p.prosecdef)sql"_s).toUtf8();
        saida += '\n';
        expectGoldenIn(goldenDir(u"db"_s), u"direitos_korva_user.txt"_s, saida);
    }
    // Routines the owner makes later are not for PUBLIC either.
    EXPECT_EQ(scalar(uR"sql(
SELECT count(*) FROM pg_default_acl d
 WHERE d.defaclrole = 'korva_owner'::regrole AND d.defaclnamespace = 0 AND d.defaclobjtype = 'f'
   AND NOT EXISTS (SELECT 1 FROM aclexplode(d.defaclacl) x WHERE x.grantee = 0))sql"_s),
              u"1"_s);
}

// No user role reads a stored secret; the module's one path gives the
// session's company its own.
TEST_F(DireitosTest, SecretColumnsAreRefusedAndTheRoutineGivesOnlyTheCompanysOwn)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, senha_faturamento) VALUES
  (71, 'Empresa 71', 'smtp-71'), (72, 'Empresa 72', 'smtp-72');
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_senha) VALUES (71, 'edoc-71'), (72, 'edoc-72');
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, senha, token) VALUES
  (71, 'API', 'api-senha', 'api-token'), (72, 'API 72', 'api72-senha', 'api72-token');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, codigo_empresa) VALUES
  (71, 71, 'Recurso', 72), (72, 72, 'Recurso', 71);
)sql"_s);
    const char* const colunas[][2] = {{"senha_faturamento", "korva_fis.empresa"},
                                      {"edoc_senha", "korva_nfe.parametros"},
                                      {"senha", "korva_mat.integracao_api"},
                                      {"token", "korva_mat.integracao_api"}};
    for (const auto& [coluna, tabela] : colunas) {
        SCOPED_TRACE(coluna);
        for (const QString& sql : {u"SELECT %1 FROM %2"_s, u"SELECT * FROM %2"_s,
                                   u"SELECT 1 FROM %2 WHERE %1 LIKE 's%'"_s,
                                   u"UPDATE %2 SET %1 = 'x'"_s}) {
            const Resposta r = tenta(conn(), QString(sql)
                                                  .replace(u"%1"_s, QLatin1StringView(coluna))
                                                  .replace(u"%2"_s, QLatin1StringView(tabela)));
            EXPECT_FALSE(r.ok) << sql.toStdString();
            EXPECT_EQ(r.sqlstate, u"42501"_s) << r.erro.toStdString();
        }
    }
    // The columns beside the secrets still read.
    EXPECT_EQ(scalar(u"SELECT razao_social FROM korva_fis.empresa WHERE codigo_empresa = 71"_s), u"Empresa 71"_s);

    const Resposta semEmpresa = tenta(conn(), u"SELECT korva.segredo('SENHA_FATURAMENTO')"_s);
    EXPECT_FALSE(semEmpresa.ok) << "no company in the session";
    EXPECT_EQ(semEmpresa.sqlstate, u"42501"_s);
    exec(u"SELECT korva.pkg_korva__set_empresa(72)"_s);
    EXPECT_EQ(scalar(u"SELECT korva.segredo('SENHA_FATURAMENTO')"_s), u"smtp-72"_s);
    EXPECT_EQ(scalar(u"SELECT korva.segredo('EDOC_SENHA')"_s), u"edoc-72"_s);
    EXPECT_EQ(scalar(u"SELECT korva.segredo('API_SENHA', 71)"_s), u"api-senha"_s);
    EXPECT_EQ(scalar(u"SELECT korva.segredo('API_TOKEN', 71)"_s), u"api-token"_s);
    const Resposta outra = tenta(conn(), u"SELECT korva.segredo('SENHA', 71)"_s);
    EXPECT_FALSE(outra.ok);
    EXPECT_EQ(outra.erro, u"Segredo desconhecido: SENHA"_s);
}

// The secrets answer only for the companies the user may work in: its rows
// of korva.usuario_empresa (a user without any works in the session's company alone).
TEST_F(DireitosTest, TheSecretRoutineServesOnlyTheUsersCompaniesAndTheirServices)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, senha_faturamento) VALUES
  (81, 'Empresa 81', 'smtp-81'), (82, 'Empresa 82', 'smtp-82');
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_senha) VALUES (81, 'edoc-81'), (82, 'edoc-82');
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, senha, token) VALUES
  (81, 'API 81', 'api81-senha', 'api81-token'), (82, 'API 82', 'api82-senha', 'api82-token'),
  (83, 'API sem empresa', 'api83-senha', 'api83-token');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, codigo_empresa) VALUES
  (81, 81, 'Recurso', 81), (82, 82, 'Recurso', 82), (83, 83, 'Recurso', NULL);
)sql"_s);
    struct Caso {
        const char* caso;
        const char* linhas; // the user's rows of korva.usuario_empresa
        int empresaSessao;
        QString chamada;
        QString servido; // empty: refused
    };
    const Caso casos[] = {
        {"own mail password", "81", 81, u"'SENHA_FATURAMENTO'"_s, u"smtp-81"_s},
        {"own manager password", "81", 81, u"'EDOC_SENHA'"_s, u"edoc-81"_s},
        {"own manager password by id", "81", 81, u"'EDOC_SENHA', 81"_s, u"edoc-81"_s},
        {"another company's manager password", "81", 81, u"'EDOC_SENHA', 82"_s, {}},
        {"own company's service", "81", 81, u"'API_SENHA', 81"_s, u"api81-senha"_s},
        {"own company's token", "81", 81, u"'API_TOKEN', 81"_s, u"api81-token"_s},
        {"another company's service", "81", 81, u"'API_SENHA', 82"_s, {}},
        {"another company's token", "81", 81, u"'API_TOKEN', 82"_s, {}},
        {"a service of no company", "81", 81, u"'API_TOKEN', 83"_s, {}},
        {"a service that does not exist", "", 81, u"'API_SENHA', 99"_s, {}},
        {"a user without rows: the session's company", "", 81, u"'EDOC_SENHA', 81"_s, u"edoc-81"_s},
        {"a user without rows: no other company", "", 81, u"'EDOC_SENHA', 82"_s, {}},
        {"a user without rows: no other company's service", "", 81, u"'API_SENHA', 82"_s, {}},
        {"session set to a company outside the user's rows", "81", 82, u"'SENHA_FATURAMENTO'"_s, {}},
        {"a listed company by id", "81,82", 81, u"'EDOC_SENHA', 82"_s, u"edoc-82"_s},
        {"a listed company's service", "81,82", 81, u"'API_SENHA', 82"_s, u"api82-senha"_s},
        {"an unlisted company's service", "82", 82, u"'API_SENHA', 81"_s, {}},
    };
    const QString usuario = scalar(u"SELECT upper(session_user)"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ownerExec(u"DELETE FROM korva.usuario_empresa"_s);
        for (const QString& e : QString::fromLatin1(c.linhas).split(u',', Qt::SkipEmptyParts))
            ownerExec(u"INSERT INTO korva.usuario_empresa VALUES ('%1', %2)"_s.arg(usuario, e));
        exec(u"SELECT korva.pkg_korva__set_empresa(%1)"_s.arg(c.empresaSessao));
        const QString antes = scalar(u"SELECT count(*) FROM korva.log_korva"_s);
        const Resposta r = tenta(conn(), u"SELECT korva.segredo(%1)"_s.arg(c.chamada));
        if (c.servido.isEmpty()) {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.sqlstate, u"42501"_s) << r.erro.toStdString();
            EXPECT_FALSE(r.erro.contains(u"api8"_s) || r.erro.contains(u"smtp-"_s) || r.erro.contains(u"edoc-"_s));
        } else {
            EXPECT_TRUE(r.ok) << r.erro.toStdString();
            EXPECT_EQ(scalar(u"SELECT korva.segredo(%1)"_s.arg(c.chamada)), c.servido);
        }
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.log_korva"_s), antes);
    }
    ownerExec(u"DELETE FROM korva.usuario_empresa"_s);
}

// Definition tables and stored SQL are the owner's (and korva_admin's): a
// plain user's row is refused and nothing changes.
TEST_F(DireitosTest, APlantedDefinitionOrStoredSqlIsRefused)
{
    const QString antes = scalar(u"SELECT count(*) || '/' || (SELECT count(*) FROM korva.modelo_documento_query) "
                                 "FROM korva.tabela_sessao"_s);
    struct Caso {
        const char* nome;
        QString sql;
    };
    const Caso casos[] = {
        {"registry of per-session tables", u"INSERT INTO korva.tabela_sessao VALUES ('korva.log_korva')"_s},
        {"registry emptied", u"DELETE FROM korva.tabela_sessao"_s},
        {"per-session maker", u"SELECT korva.torna_tabela_sessao('korva.log_korva')"_s},
        {"stored SQL", u"INSERT INTO korva.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, "
                       "comando_sql) VALUES (1, 1, 'DELETE FROM korva_fin.titulo_receber')"_s},
        {"stored SQL changed", u"UPDATE korva.modelo_documento_query SET comando_sql = 'SELECT 1'"_s},
        {"model", u"UPDATE korva.modelo_documento SET modelo = NULL"_s},
        {"service's routine", u"UPDATE korva_mat.integracao_recurso SET stored_procedure = 'x'"_s},
        {"service's address", u"UPDATE korva_mat.integracao_api SET url = 'http://x'"_s},
        {"form layout", u"UPDATE korva_fis.layout_nota_fiscal SET layout = NULL"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Resposta r = tenta(conn(), c.sql);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.sqlstate, u"42501"_s) << r.erro.toStdString();
    }
    EXPECT_EQ(scalar(u"SELECT count(*) || '/' || (SELECT count(*) FROM korva.modelo_documento_query) "
                     "FROM korva.tabela_sessao"_s),
              antes);
}

// Clearing a session's rows reads only tables really made per-session: a
// registry row naming any other table is passed over.
TEST_F(DireitosTest, ClearingTheSessionPassesOverATableThatIsNotPerSession)
{
    ownerExec(u"INSERT INTO korva.tabela_sessao VALUES ('korva.log_korva'); "
              "INSERT INTO korva.log_korva (usuario, form) VALUES ('X', 'F')"_s);
    exec(u"INSERT INTO korva.clausula_in (chave) VALUES (1)"_s);
    const Resposta r = tenta(conn(), u"SELECT korva.limpa_sessao()"_s);
    EXPECT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.log_korva"_s), u"1"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.clausula_in"_s), u"0"_s);
    ownerExec(u"DELETE FROM korva.tabela_sessao WHERE nome = 'korva.log_korva'::regclass; "
              "DELETE FROM korva.log_korva"_s);
}

} // namespace
} // namespace korva::test
