#include "support/Golden.h"
#include "support/SqlDoUsuario.h"
#include "support/TestDatabase.h"

#include "db/DbError.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace korva::test {

namespace {

class DireitosTest : public DbTest {
protected:
    // One step on the user's own connection: refused with erro (42501) or
    // through when erro is empty; estado reads depois afterwards.
    void confere(PGconn* c, const QString& sql, const QString& erro, const QString& estado, const QString& depois)
    {
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(c, sql);
        EXPECT_EQ(r.ok, erro.isEmpty()) << r.erro.toStdString();
        EXPECT_EQ(r.erro, erro);
        if (!r.ok) {
            EXPECT_EQ(r.sqlstate, u"42501"_s);
        }
        EXPECT_EQ(scalar(estado), depois);
    }
    // A step under a staff record: the record made, the owner's statement first, then the user's.
    struct CasoComFicha {
        const char* caso;
        const char* direitos; // the user's staff record: its columns and values, if any
        const char* valores;  // none: each column 1
        QString antes;        // as the owner, first
        QString sql;
        QString erro;         // empty: goes through
        QString depois;
    };
    template <std::size_t N>
    void confereComFicha(PGconn* c, const QString& usuario, const QString& estado, const CasoComFicha (&casos)[N])
    {
        for (const CasoComFicha& k : casos) {
            SCOPED_TRACE(k.caso);
            soComDireito(usuario, k.direitos, k.valores ? k.valores : "1");
            if (!k.antes.isEmpty())
                ownerExec(k.antes);
            confere(c, k.sql, k.erro, estado, k.depois);
        }
    }
    // The user's staff record made again, holding only the rights given
    // (their columns and values), or no record at all.
    static void soComDireito(const QString& usuario, const char* direito, const char* valor = "1")
    {
        ownerExec(u"DELETE FROM korva_rh.funcionario WHERE username = '%1'"_s.arg(usuario));
        if (direito)
            ownerExec(u"INSERT INTO korva_rh.funcionario (username, %1) VALUES ('%2', %3)"_s.arg(
                QLatin1String(direito), usuario, QLatin1String(valor)));
    }
};

// What a plain user role may do, object by object, against the reviewed
// table (db/*/grants.sql are the source; a change there changes this file).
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
           (SELECT 'INSERT(' || string_agg(a.attname, ',' ORDER BY a.attname) || ')'
              FROM pg_attribute a
             WHERE a.attrelid = o.oid AND a.attnum > 0 AND NOT a.attisdropped
               AND NOT has_table_privilege('%1', o.oid, 'INSERT')
               AND has_column_privilege('%1', o.oid, a.attname, 'INSERT')),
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
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_senha, xml_senha) VALUES
  (71, 'edoc-71', 'xml-71'), (72, 'edoc-72', 'xml&=;72ç');
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, senha, token) VALUES
  (71, 'API', 'api-senha', 'api-token'), (72, 'API 72', 'api72-senha', 'api72-token');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, codigo_empresa) VALUES
  (71, 71, 'Recurso', 72), (72, 72, 'Recurso', 71);
)sql"_s);
    const char* const colunas[][2] = {{"senha_faturamento", "korva_fis.empresa"},
                                      {"edoc_senha", "korva_nfe.parametros"},
                                      {"xml_senha", "korva_nfe.parametros"},
                                      {"senha", "korva_mat.integracao_api"},
                                      {"token", "korva_mat.integracao_api"}};
    for (const auto& [coluna, tabela] : colunas) {
        SCOPED_TRACE(coluna);
        for (const QString& sql : {u"SELECT %1 FROM %2"_s, u"SELECT * FROM %2"_s,
                                   u"SELECT 1 FROM %2 WHERE %1 LIKE 's%'"_s,
                                   u"UPDATE %2 SET %1 = 'x'"_s}) {
            const RespostaSqlUsuario r = executaNaConexaoDoUsuario(conn(), QString(sql)
                                                  .replace(u"%1"_s, QLatin1StringView(coluna))
                                                  .replace(u"%2"_s, QLatin1StringView(tabela)));
            EXPECT_FALSE(r.ok) << sql.toStdString();
            EXPECT_EQ(r.sqlstate, u"42501"_s) << r.erro.toStdString();
        }
    }
    // The columns beside the secrets still read.
    EXPECT_EQ(scalar(u"SELECT razao_social FROM korva_fis.empresa WHERE codigo_empresa = 71"_s), u"Empresa 71"_s);

    const RespostaSqlUsuario semEmpresa = executaNaConexaoDoUsuario(conn(), u"SELECT korva.segredo('SENHA_FATURAMENTO')"_s);
    EXPECT_FALSE(semEmpresa.ok) << "no company in the session";
    EXPECT_EQ(semEmpresa.sqlstate, u"42501"_s);
    exec(u"SELECT korva.pkg_korva__set_empresa(72)"_s);
    EXPECT_EQ(scalar(u"SELECT korva.segredo('SENHA_FATURAMENTO')"_s), u"smtp-72"_s);
    EXPECT_EQ(scalar(u"SELECT korva.segredo('EDOC_SENHA')"_s), u"edoc-72"_s);
    EXPECT_EQ(scalar(u"SELECT korva.segredo('XML_SENHA')"_s), u"xml&=;72ç"_s);
    EXPECT_EQ(scalar(u"SELECT korva.segredo('API_SENHA', 71)"_s), u"api-senha"_s);
    EXPECT_EQ(scalar(u"SELECT korva.segredo('API_TOKEN', 71)"_s), u"api-token"_s);
    const RespostaSqlUsuario outra = executaNaConexaoDoUsuario(conn(), u"SELECT korva.segredo('SENHA', 71)"_s);
    EXPECT_FALSE(outra.ok);
    EXPECT_EQ(outra.erro, u"Segredo desconhecido: SENHA"_s);
}

// The secrets answer only for the companies the user may work in: its rows
// of korva.usuario_empresa (a user without any works in none). The session's
// company is set only to one of them; any other leaves the session without one.
TEST_F(DireitosTest, TheSecretRoutineServesOnlyTheUsersCompaniesAndTheirServices)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, senha_faturamento) VALUES
  (81, 'Empresa 81', 'smtp-81'), (82, 'Empresa 82', 'smtp-82');
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_senha, xml_senha) VALUES
  (81, 'edoc-81', 'xml-81'), (82, 'edoc-82', 'xml-82');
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
        {"own XML-storage password", "81", 81, u"'XML_SENHA'"_s, u"xml-81"_s},
        {"another company's XML-storage password", "81", 81, u"'XML_SENHA', 82"_s, {}},
        {"a listed company's XML-storage password", "81,82", 81, u"'XML_SENHA', 82"_s, u"xml-82"_s},
        {"own company's service", "81", 81, u"'API_SENHA', 81"_s, u"api81-senha"_s},
        {"own company's token", "81", 81, u"'API_TOKEN', 81"_s, u"api81-token"_s},
        {"another company's service", "81", 81, u"'API_SENHA', 82"_s, {}},
        {"another company's token", "81", 81, u"'API_TOKEN', 82"_s, {}},
        {"a service of no company", "81", 81, u"'API_TOKEN', 83"_s, {}},
        {"a service that does not exist", "", 81, u"'API_SENHA', 99"_s, {}},
        {"a user without rows: not even the company asked for", "", 81, u"'EDOC_SENHA', 81"_s, {}},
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
        EXPECT_EQ(scalar(u"SELECT korva.pkg_korva__get_empresa()"_s),
                  QString::fromLatin1(c.linhas).split(u',').contains(QString::number(c.empresaSessao))
                      ? QString::number(c.empresaSessao)
                      : QString());
        const QString antes = scalar(u"SELECT count(*) FROM korva.log_korva"_s);
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(conn(), u"SELECT korva.segredo(%1)"_s.arg(c.chamada));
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

// A plain module user's own connection, as any SQL client opens it: what a
// band, a right, a second user, the clock or the company allows is refused by
// the server itself, with its error, and nothing is written.
TEST_F(DireitosTest, APlainUsersDirectStatementsCannotSkipTheRules)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, senha_faturamento) VALUES (902, 'Empresa 902', 'smtp-902');
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_senha) VALUES (902, 'edoc-902');
INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (9021, 'Tabela');
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9021, 9022, 29.90);
INSERT INTO korva_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, percentual_maximo, tipo_faixa)
  VALUES (9023, 0, 5, 'P'), (9024, 0, 2, 'V');
INSERT INTO korva_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario)
  SELECT f, upper('%1') FROM (VALUES (9023), (9024)) v (f);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, supplier_codigo_transacao, supplier_validade_transacao)
  VALUES (9025, 902, 'SP-9025', date_trunc('second', localtimestamp) - interval '1 day');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa) VALUES (9027, 902);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_pedido) VALUES (9026, 9027, 9025);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9030, 902);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, fechado) VALUES (9032, 902, 1);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, manual, origem,
                                      situacao_aprovacao) VALUES (9033, 902, 'TR-9033', 1, 'D', 'N');
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (9034, 'Prorrogação');
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca)
  VALUES (9035, 9033, 9034);
)sql"_s.arg(testUser3()));
    const ConnPtr comum = database().connect3();
    const ConnPtr dono = database().connectOwner();
    const auto leDono = [&dono](const QString& sql) {
        PGresult* r = PQexec(dono.get(), sql.toUtf8().constData());
        const QString v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return v;
    };
    const QString liberacao = u"INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, "
                              "codigo_representante, sequencial_tabela_preco, sequencial_produto, preco_anterior, "
                              "preco_liberado, data_vencimento) VALUES (%1, 902, 1, 1, 9021, 9022, %2, %3, '2026-03-11')"_s;
    struct Caso {
        const char* caso;
        QString sql;
        QString erro;
        QString sqlstate = u"42501"_s;
    };
    const QString semBanda = u"Usuário não tem permissão para liberação de preço."_s;
    const QString expirou = leDono(u"SELECT to_char(supplier_validade_transacao, 'DD/MM/YYYY HH24:MI:SS') "
                                   "FROM korva_ven.pedido WHERE sequencial_pedido = 9025"_s);
    const Caso casos[] = {
        {"R$ 0,01 on a R$ 29,90 product, its table price claimed as R$ 0,01", liberacao.arg(u"1"_s, u"0.01"_s, u"0.01"_s),
         semBanda},
        {"R$ 0,01 on a R$ 29,90 product", liberacao.arg(u"1"_s, u"29.90"_s, u"0.01"_s), semBanda},
        {"the release's releaser", u"INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, "
                                   "codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_produto, "
                                   "preco_liberado, data_vencimento, usuario) VALUES (2, 902, 1, 1, 9021, 9022, 29.90, "
                                   "'2026-03-11', 'SUPERVISOR')"_s,
         u"permission denied for table liberacao_preco"_s},
        {"a release in the band moved out of it", u"UPDATE korva_ven.liberacao_preco SET preco_liberado = 20"_s, {}},
        {"the release's out-of-band mark", u"UPDATE korva_ven.liberacao_preco SET liberado_preco_fora_alcada = 1"_s,
         u"permission denied for table liberacao_preco"_s},
        {"the order's registry confirmation", u"UPDATE korva_ven.pedido SET situacao_sintegra = 'F' "
                                              "WHERE sequencial_pedido = 9025"_s,
         u"Pedido 9025 habilitado sem a confirmação do usuário que o libera."_s},
        {"the order's enabling user", u"UPDATE korva_ven.pedido SET usuario_habilitacao = 'SUPERVISOR'"_s,
         u"permission denied for table pedido"_s},
        {"a new order already enabled", u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, "
                                        "situacao_sintegra) VALUES (9028, 902, 'F')"_s,
         u"Pedido 9028 habilitado sem a confirmação do usuário que o libera."_s},
        {"enabling without the right", u"SELECT korva_ven.pkg_pedido__habilita_sintegra(9025, 'motivo')"_s,
         u"Usuário sem permissão para Habilitar o Pedido"_s},
        {"a credit-limit request entered approved", u"INSERT INTO korva_fin.limite_solicitacao (id_limite_solicitacao, "
                                                   "codigo_cliente, data, usuario, valor_solicitado, situacao) VALUES "
                                                   "(9029, 1, '2026-03-11', 'SUPERVISOR', 1000000, 'A')"_s,
         u"Uma solicitação de limite de crédito é incluída pendente."_s},
        {"an expired pre-authorisation on a clock set back",
         u"SELECT set_config('korva.data_servidor', '2025-12-31 10:00:00', false), "
         "korva_ven.pkg_supplier_pay__revalidarpreautorizacao(9027)"_s,
         u"A pré-autorização Supplier Pay SP-9025 do pedido 9025 expirou em %1."_s.arg(expirou), u"P0001"_s},
        {"another company's secret after setting the company",
         u"SELECT korva.pkg_korva__set_empresa(902), korva.segredo('SENHA_FATURAMENTO')"_s,
         u"Usuário %1 sem permissão na empresa (nenhuma)"_s.arg(testUser3().toUpper())},
        {"another company's secret through the setting itself",
         u"SELECT set_config('korva.empresa', '902', false), korva.segredo('SENHA_FATURAMENTO')"_s,
         u"Usuário %1 sem permissão na empresa (nenhuma)"_s.arg(testUser3().toUpper())},
        {"another company's manager password by id", u"SELECT korva.segredo('EDOC_SENHA', 902)"_s,
         u"Usuário %1 sem permissão na empresa 902"_s.arg(testUser3().toUpper())},
        {"a load list's freight closed without the right",
         u"UPDATE korva_ven.romaneio SET data_fechamento_frete = korva.sysdate(), "
         "usuario_fechamento_frete = upper(session_user) WHERE sequencial_romaneio = 9030"_s,
         u"Usuário sem permissão para fechar o frete do romaneio 9030."_s},
        {"a freight alteration without a confirmation",
         u"UPDATE korva_ven.romaneio SET valor_frete_tabela = 0.01, "
         "justificativa_alteracao_frete = 'Tabela de frete revista' WHERE sequencial_romaneio = 9030"_s,
         u"Alteração do frete do romaneio 9030 sem a confirmação de um usuário com permissão."_s},
        {"a freight alteration confirmed by oneself without the right",
         u"SELECT korva_ven.pkg_romaneio__autoriza_alteracao_frete(9030, 1)"_s,
         u"Usuário sem permissão para alterar o frete !"_s},
        {"a weight release written directly",
         u"UPDATE korva_ven.romaneio SET data_liberacao_peso = korva.sysdate(), usuario_liberacao_peso = 'SUPERVISOR', "
         "justificativa_liberacao_peso = 'Caminhão com gelo a mais' WHERE sequencial_romaneio = 9030"_s,
         u"Liberação de peso do romaneio 9030 sem a confirmação do usuário que a libera."_s},
        {"a weight release without the right", u"SELECT korva_ven.pkg_romaneio__libera_peso(9030, 'Caminhão com gelo')"_s,
         u"Usuário sem permissão para Liberar Divergência de Peso!"_s},
        {"a closed order reopened without the right",
         u"UPDATE korva_ven.pedido SET fechado = 0, revalidar_pedido = 1 WHERE sequencial_pedido = 9032"_s,
         u"Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"_s},
        {"an overdue customer's order included in another user's name",
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = 9030, usuario_inclusao_romaneio = 'SUPERVISOR' "
         "WHERE sequencial_pedido = 9032"_s,
         u"Inclusão do pedido 9032 no romaneio em nome de SUPERVISOR sem a confirmação desse usuário."_s},
        {"an overdue customer confirmed without the right",
         u"SELECT korva_ven.pkg_romaneio__confirma_inadimplente(902, 1)"_s,
         u"O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!"_s},
        {"a freight confirmation written directly",
         u"UPDATE korva_ven.romaneio SET autorizacao_frete_pendente = 1, usuario_autorizacao_frete = 'SUPERVISOR' "
         "WHERE sequencial_romaneio = 9030"_s,
         u"permission denied for table romaneio"_s},
        {"a title's instruction deleted without the right",
         u"DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9035"_s,
         u"Usuário não possui permissão para excluir a Instrução !"_s},
        {"a title awaiting approval approved directly",
         u"UPDATE korva_fin.titulo_receber SET situacao_aprovacao = 'A' WHERE sequencial_titulo_receber = 9033"_s,
         u"Aprovação do título a receber TR-9033 sem o usuário que o aprova."_s},
        {"a title awaiting approval approved by clearing its situation",
         u"UPDATE korva_fin.titulo_receber SET situacao_aprovacao = NULL WHERE sequencial_titulo_receber = 9033"_s,
         u"Aprovação do título a receber TR-9033 sem o usuário que o aprova."_s},
        {"a title's approver written",
         u"UPDATE korva_fin.titulo_receber SET usuario_aprovacao = 'SUPERVISOR', data_aprovacao = korva.sysdate() "
         "WHERE sequencial_titulo_receber = 9033"_s,
         u"Aprovação do título a receber TR-9033 sem o usuário que o aprova."_s},
        {"a title entered approved by another user",
         u"INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
         "situacao_aprovacao, usuario_aprovacao) VALUES (9036, 902, 'TR-9036', 'A', 'SUPERVISOR')"_s,
         u"Aprovação do título a receber TR-9036 sem o usuário que o aprova."_s},
    };
    const QString escrito = uR"sql(SELECT concat_ws('/', (SELECT count(*) FROM korva_ven.liberacao_preco),
  (SELECT string_agg(concat(sequencial_pedido, situacao_sintegra, usuario_habilitacao, fechado, sequencial_romaneio,
                            usuario_inclusao_romaneio), ',' ORDER BY sequencial_pedido) FROM korva_ven.pedido),
  (SELECT count(*) FROM korva_ven.confirmacao_inclusao_romaneio),
  (SELECT count(*) FROM korva_fin.ocorrencia_cliente), (SELECT count(*) FROM korva_fin.limite_solicitacao),
  (SELECT count(*) FROM korva_ven.supplier_pay_solicitacao),
  (SELECT concat(data_fechamento_frete, valor_frete_tabela, justificativa_alteracao_frete, autorizacao_frete_pendente,
                 data_liberacao_peso, usuario_liberacao_peso, justificativa_liberacao_peso)
     FROM korva_ven.romaneio WHERE sequencial_romaneio = 9030),
  (SELECT string_agg(concat(sequencial_titulo_receber, situacao_aprovacao, usuario_aprovacao, data_aprovacao), ',')
     FROM korva_fin.titulo_receber),
  (SELECT count(*) FROM korva_fin.instrucao_titulo)))sql"_s;
    // One release in the band, written by this user: the later cases move it.
    const RespostaSqlUsuario naBanda = executaNaConexaoDoUsuario(comum.get(), liberacao.arg(u"3"_s, u"29.90"_s, u"28.50"_s));
    ASSERT_TRUE(naBanda.ok) << naBanda.erro.toStdString();
    EXPECT_EQ(leDono(u"SELECT concat(usuario, ':', liberado_preco_fora_alcada) FROM korva_ven.liberacao_preco"_s),
              testUser3().toUpper() + u":0"_s);
    const QString antes = leDono(escrito);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(comum.get(), c.sql);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.sqlstate, c.sqlstate) << r.erro.toStdString();
        if (!c.erro.isEmpty()) {
            EXPECT_EQ(r.erro, c.erro);
        }
        EXPECT_EQ(leDono(escrito), antes);
    }
    // The clock stays the server's for this user.
    executaNaConexaoDoUsuario(comum.get(), u"SELECT set_config('korva.data_servidor', '2025-12-31 10:00:00', false)"_s);
    PGresult* agora = PQexec(comum.get(), "SELECT korva.sysdate() > '2026-01-01'");
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(agora, 0, 0)), u"t"_s);
    PQclear(agora);
}

// A user who may close and alter freight, on that user's own connection:
// closing under another name or another clock is refused; an alteration goes
// through once under a confirmation, which it uses up.
TEST_F(DireitosTest, FreightIsClosedAndAlteredOnlyAsTheRightHoldersOwnAct)
{
    ownerExec(uR"sql(
INSERT INTO korva_rh.funcionario (username, permite_fechamento_frete_venda) VALUES (upper('%1'), 1);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (9031, 'Empresa 9031');
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, valor_frete_tabela) VALUES (9031, 9031, 0.50);
)sql"_s.arg(testUser2()));
    const ConnPtr c = database().connect2();
    const QString estado = u"SELECT concat_ws('|', data_fechamento_frete IS NOT NULL, usuario_fechamento_frete, "
                           "valor_frete_tabela, justificativa_alteracao_frete, usuario_autorizacao_frete, "
                           "autorizacao_frete_pendente) FROM korva_ven.romaneio WHERE sequencial_romaneio = 9031"_s;
    const QString u = testUser2().toUpper();
    struct Passo {
        const char* caso;
        QString sql;
        QString erro; // empty: goes through
        QString depois;
    };
    const QString fecha = u"UPDATE korva_ven.romaneio SET data_fechamento_frete = %1, usuario_fechamento_frete = %2 "
                          "WHERE sequencial_romaneio = 9031"_s;
    const QString altera = u"UPDATE korva_ven.romaneio SET valor_frete_tabela = %1, justificativa_alteracao_frete = "
                           "'Tabela de frete revista' WHERE sequencial_romaneio = 9031"_s;
    const QString foraDoFechamento = u"O fechamento do frete do romaneio 9031 deve levar o usuário que fecha e a data do servidor."_s;
    const QString semConfirmacao = u"Alteração do frete do romaneio 9031 sem a confirmação de um usuário com permissão."_s;
    const Passo passos[] = {
        {"closed under another user's name", fecha.arg(u"korva.sysdate()"_s, u"'SUPERVISOR'"_s), foraDoFechamento,
         u"f|0.5000|0"_s},
        {"closed a day back", fecha.arg(u"korva.sysdate() - interval '1 day'"_s, u"upper(session_user)"_s),
         foraDoFechamento, u"f|0.5000|0"_s},
        {"closed without a user", fecha.arg(u"korva.sysdate()"_s, u"NULL"_s), foraDoFechamento, u"f|0.5000|0"_s},
        {"closed as one's own act", fecha.arg(u"korva.sysdate()"_s, u"upper(session_user)"_s), {},
         u"t|%1|0.5000|0"_s.arg(u)},
        {"reopened", fecha.arg(u"NULL"_s, u"NULL"_s), {}, u"f|0.5000|0"_s},
        {"altered without a confirmation", altera.arg(u"0.75"_s), semConfirmacao, u"f|0.5000|0"_s},
        {"confirmed", u"SELECT korva_ven.pkg_romaneio__autoriza_alteracao_frete(9031, 1)"_s, {},
         u"f|0.5000|%1|1"_s.arg(u)},
        {"altered under the confirmation", altera.arg(u"0.75"_s), {},
         u"f|0.7500|Tabela de frete revista|%1|0"_s.arg(u)},
        {"altered again, the confirmation used", altera.arg(u"0.10"_s), semConfirmacao,
         u"f|0.7500|Tabela de frete revista|%1|0"_s.arg(u)},
        {"confirmed and withdrawn", u"SELECT korva_ven.pkg_romaneio__autoriza_alteracao_frete(9031, 1), "
                                    "korva_ven.pkg_romaneio__autoriza_alteracao_frete(9031, 0)"_s,
         {}, u"f|0.7500|Tabela de frete revista|%1|0"_s.arg(u)},
        {"altered after the withdrawal", altera.arg(u"0.10"_s), semConfirmacao,
         u"f|0.7500|Tabela de frete revista|%1|0"_s.arg(u)},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.caso);
        confere(c.get(), p.sql, p.erro, estado, p.depois);
    }
}

// The rights the screens check before cancelling a settlement, an invoice or
// an order, releasing an order line's price, deleting a payable occurrence,
// switching a line's validation off or typing a load list's hooks, on a plain
// user's own connection: refused by the server without the right, with the
// screen's words, nothing written; the same statement goes through with it.
TEST_F(DireitosTest, TheScreensRightsHoldForTheUsersOwnStatements)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (904, 'Empresa 904');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao) VALUES
  (9040, 904, 810, 'F'), (9042, 904, 811, 'A');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida, situacao)
  VALUES (9041, 9040, 4711, 'I');
INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (9051, 'Tabela');
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9051, 9052, 29.90);
INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES (9048, 'Aberta'), (9049, 'Reservada');
INSERT INTO korva_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (9049, 'SUPERVISOR');
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa) VALUES (9045, 904);
INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar)
  VALUES (9046, 9045, 9048), (9047, 9045, 9049);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) VALUES (9060, 9040);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9061, 904);
)sql"_s);
    const ConnPtr c = database().connect3();
    const QString u = testUser3().toUpper();
    const QString estado = uR"sql(SELECT concat_ws('|',
  (SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 9041),
  (SELECT string_agg(situacao, ',' ORDER BY sequencial_pedido) FROM korva_ven.pedido WHERE sequencial_pedido IN (9040, 9042)),
  (SELECT count(*) FROM korva_ven.liberacao_preco WHERE sequencial_item_pedido = 9043),
  (SELECT string_agg(id_historico_ocorrencia::text, ',' ORDER BY 1) FROM korva_fin.historico_ocorrencia
    WHERE sequencial_titulo_pagar = 9045),
  (SELECT coalesce(desativar_contrato, 0) FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 9060),
  (SELECT concat(coalesce(quantidade_gancho::int::text, '-'), '/', coalesce(quantidade_pallet::int::text, '-'))
     FROM korva_ven.romaneio WHERE sequencial_romaneio = 9061),
  (SELECT coalesce(usuario_aprovacao, '-') FROM korva_ven.pedido WHERE sequencial_pedido = 9040)))sql"_s;
    const QString liberacao = u"INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, "
                              "codigo_representante, sequencial_tabela_preco, sequencial_produto, preco_anterior, "
                              "preco_liberado, data_vencimento, sequencial_item_pedido) "
                              "VALUES (%1, 904, 1, 1, 9051, 9052, 29.90, 29.90, '2026-03-11', 9043)"_s;
    const QString semNota = u"Usuário sem permissão para cancelar a nota fiscal 4711."_s;
    const QString semPedido = u"Usuário sem permissão para cancelar o pedido 811."_s;
    const QString semLiberacao = u"Usuário sem permissão para liberar o preço de venda do pedido."_s;
    struct Caso {
        const char* caso;
        const char* direito; // the one right the user holds, if any
        QString sql;
        QString erro; // empty: goes through
        QString depois;
    };
    const Caso casos[] = {
        {"a settlement cancelled", nullptr, u"SELECT korva_fin.pkg_liquidacao__cancela_fatura(9070)"_s,
         u"Usuário sem permissão para cancelar liquidações."_s, u"I|F,A|0|9046,9047|0|-/-|-"_s},
        {"a settlement's receipt deleted directly", "cancelar_liquidacao",
         u"DELETE FROM korva_fin.recebimento_fatura WHERE id_recebimento_fatura = 9070"_s,
         u"permission denied for table recebimento_fatura"_s, u"I|F,A|0|9046,9047|0|-/-|-"_s},
        {"an invoice cancelled directly", nullptr,
         u"UPDATE korva_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 9041"_s, semNota,
         u"I|F,A|0|9046,9047|0|-/-|-"_s},
        {"an invoice cancelled by the routine", nullptr,
         u"SELECT korva_ven.pkg_pedido__cancelar_nota_saida(9040, 9041, 0)"_s, semNota, u"I|F,A|0|9046,9047|0|-/-|-"_s},
        {"an order cancelled directly", "permite_reabrir_pedido",
         u"UPDATE korva_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 9042"_s, semPedido,
         u"I|F,A|0|9046,9047|0|-/-|-"_s},
        {"an order cancelled by the routine", nullptr,
         u"SELECT korva_ven.pkg_pedido__cancelar(9042, localtimestamp::timestamp(0), NULL)"_s, semPedido,
         u"I|F,A|0|9046,9047|0|-/-|-"_s},
        {"a release for an order's line", nullptr, liberacao.arg(u"9053"_s), semLiberacao,
         u"I|F,A|0|9046,9047|0|-/-|-"_s},
        {"an occurrence deleted", "permite_liberar_preco_venda",
         u"DELETE FROM korva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 9046"_s,
         u"Usuário não possui permissão para excluir a Ocorrência !"_s, u"I|F,A|0|9046,9047|0|-/-|-"_s},
        {"an occurrence of a kind kept for another user", "permite_excluir_ocorrencia",
         u"DELETE FROM korva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 9047"_s,
         u"Operação não permitida! Usuário: \"%1\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"_s.arg(u),
         u"I|F,A|0|9046,9047|0|-/-|-"_s},
        {"an invoice cancelled with the right", "cancelar_pedido",
         u"SELECT korva_ven.pkg_pedido__cancelar_nota_saida(9040, 9041, 0)"_s, {}, u"C|F,A|0|9046,9047|0|-/-|-"_s},
        {"an order cancelled with the right", "cancelar_pedido",
         u"SELECT korva_ven.pkg_pedido__cancelar(9042, localtimestamp::timestamp(0), NULL)"_s, {},
         u"C|F,C|0|9046,9047|0|-/-|-"_s},
        {"a release for an order's line with the right", "permite_liberar_preco_venda", liberacao.arg(u"9054"_s), {},
         u"C|F,C|1|9046,9047|0|-/-|-"_s},
        {"an open kind's occurrence deleted with the right", "permite_excluir_ocorrencia",
         u"DELETE FROM korva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 9046"_s, {},
         u"C|F,C|1|9047|0|-/-|-"_s},
        {"an order line's validation switched off", "permite_liberar_preco_venda",
         u"UPDATE korva_ven.item_pedido SET desativar_contrato = 1 WHERE sequencial_item_pedido = 9060"_s,
         u"Usuário sem permissão para desativar a validação da ordem de venda."_s, u"C|F,C|1|9047|0|-/-|-"_s},
        {"a load list's hooks typed", "permite_inf_qtde_pallet_roman",
         u"UPDATE korva_ven.romaneio SET quantidade_gancho = 3 WHERE sequencial_romaneio = 9061"_s,
         u"Usuário sem permissão para informar a quantidade de ganchos do romaneio 9061."_s,
         u"C|F,C|1|9047|0|-/-|-"_s},
        {"a load list's pallets typed", "permite_inf_qtde_ganchos_roman",
         u"UPDATE korva_ven.romaneio SET quantidade_pallet = 2 WHERE sequencial_romaneio = 9061"_s,
         u"Usuário sem permissão para informar a quantidade de pallets do romaneio 9061."_s,
         u"C|F,C|1|9047|0|-/-|-"_s},
        {"an order's approver written", "cancelar_pedido",
         u"UPDATE korva_ven.pedido SET usuario_aprovacao = 'SUPERVISOR' WHERE sequencial_pedido = 9040"_s,
         u"permission denied for table pedido"_s, u"C|F,C|1|9047|0|-/-|-"_s},
        {"an order line's validation switched off with the right", "permite_desativar_validacao",
         u"UPDATE korva_ven.item_pedido SET desativar_contrato = 1 WHERE sequencial_item_pedido = 9060"_s, {},
         u"C|F,C|1|9047|1|-/-|-"_s},
        {"a load list's hooks typed with the right", "permite_inf_qtde_ganchos_roman",
         u"UPDATE korva_ven.romaneio SET quantidade_gancho = 3 WHERE sequencial_romaneio = 9061"_s, {},
         u"C|F,C|1|9047|1|3/-|-"_s},
        {"a load list's pallets typed with the right", "permite_inf_qtde_pallet_roman",
         u"UPDATE korva_ven.romaneio SET quantidade_pallet = 2 WHERE sequencial_romaneio = 9061"_s, {},
         u"C|F,C|1|9047|1|3/2|-"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        soComDireito(u, k.direito);
        confere(c.get(), k.sql, k.erro, estado, k.depois);
    }
}

// An inbound invoice's financial distribution on a plain user's own
// connection: lines are added as the screen adds them, and changed or
// deleted only with the right; deleting the invoice takes its lines along.
TEST_F(DireitosTest, AnInboundInvoicesDistributionIsChangedAndDeletedOnlyWithTheRight)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (908, 'Empresa 908');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (9081, 'Despesas');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, origem, data_entrada, valor_total)
  VALUES (9080, 908, 'M', '2026-12-05', 300);
)sql"_s);
    const ConnPtr c = database().connect3();
    const QString u = testUser3().toUpper();
    const QString estado = uR"sql(SELECT coalesce(string_agg(concat(trim_scale(id_nota_entrada_custo), ':', valor), ','
                                ORDER BY id_nota_entrada_custo), '-')
  FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 9080)sql"_s;
    const QString linha = u"INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
                          " codigo_empenho, valor, origem) VALUES (%1, 9080, 9081, %2, 'M')"_s;
    const QString alterar = u"Usuário não possui permissão para alterar a Distribuição Financeira !"_s;
    const QString excluir = u"Usuário não possui permissão para excluir a Distribuição Financeira !"_s;
    struct Caso {
        const char* caso;
        const char* direito; // the one right the user holds, if any
        QString sql;
        QString erro; // empty: goes through
        QString depois;
    };
    const Caso casos[] = {
        {"a line added", nullptr, linha.arg(u"90801"_s, u"100"_s), {}, u"90801:100.00"_s},
        {"another line added", nullptr, linha.arg(u"90802"_s, u"200"_s), {}, u"90801:100.00,90802:200.00"_s},
        {"a line changed", nullptr,
         u"UPDATE korva_mat.nota_entrada_custo SET valor = 150 WHERE id_nota_entrada_custo = 90801"_s, alterar,
         u"90801:100.00,90802:200.00"_s},
        {"a line moved to another commitment", "permite_excluir_ocorrencia",
         u"UPDATE korva_mat.nota_entrada_custo SET codigo_objeto_custo = NULL WHERE id_nota_entrada_custo = 90801"_s,
         alterar, u"90801:100.00,90802:200.00"_s},
        {"a line deleted", "alterar_distribuicao",
         u"DELETE FROM korva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 90802"_s, excluir,
         u"90801:100.00,90802:200.00"_s},
        {"a line changed with the right", "permite_excluir_distrib_fin",
         u"UPDATE korva_mat.nota_entrada_custo SET valor = 150 WHERE id_nota_entrada_custo = 90801"_s, {},
         u"90801:150.00,90802:200.00"_s},
        {"a line deleted with the right", "permite_excluir_distrib_fin",
         u"DELETE FROM korva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 90802"_s, {}, u"90801:150.00"_s},
        {"the invoice deleted with its lines", nullptr,
         u"DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9080"_s, {}, u"-"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        soComDireito(u, k.direito);
        confere(c.get(), k.sql, k.erro, estado, k.depois);
    }
}

// With payment approval in use, a user whose ALTERAR_DISTRIBUICAO is 0 changes
// no line of an inbound invoice's distribution while its last title as the
// detail lists them (by due date, those tied through the payments too) is
// approved or endorsed and not a forecast, and deletes none while all are:
// what the detail refuses whichever title its grid shows.
TEST_F(DireitosTest, AnInboundInvoicesDistributionKeepsItsApprovedTitlesWithoutTheRight)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (77500, 'Empresa 77500');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (77501, 'Despesas');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, origem, data_entrada, valor_total)
  VALUES (77510, 77500, 'M', '2026-12-05', 300);
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, valor, origem)
  VALUES (77511, 77510, 77501, 100, 'M'), (77512, 77510, 77501, 200, 'M');
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, valor,
                                    data_vencimento, situacao_aprovacao, origem)
  VALUES (77520, 77500, 77510, 150, '2026-12-10', 'A', 'M'), (77521, 77500, 77510, 150, '2026-12-20', 'N', 'M'),
         (77522, 77500, NULL, 80, '2026-12-30', 'N', 'M');
INSERT INTO korva.config_korva (aprovacao_pagamento) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
UPDATE korva.config_korva SET aprovacao_pagamento = 1;
)sql"_s);
    const ConnPtr c = database().connect3();
    const QString u = testUser3().toUpper();
    const QString estado = uR"sql(SELECT coalesce(string_agg(concat(trim_scale(id_nota_entrada_custo), ':', trim_scale(valor)), ','
                                ORDER BY id_nota_entrada_custo), '-')
  FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 77510)sql"_s;
    const QString muda = u"UPDATE korva_mat.nota_entrada_custo SET valor = valor + 1 WHERE id_nota_entrada_custo = 77511"_s;
    const QString exclui = u"DELETE FROM korva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 77512"_s;
    const QString aprovado = u"Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou "
                             "Vistados !"_s;
    const char* semAlterar = "permite_excluir_distrib_fin, alterar_distribuicao";
    const CasoComFicha casos[] = {
        {"a change while only an earlier title is approved", semAlterar, "1, 0", {}, muda, {}, u"77511:101,77512:200"_s},
        {"a deletion while not every title is approved", semAlterar, "1, 0", {}, exclui, {}, u"77511:101"_s},
        {"a change once the last title is endorsed", semAlterar, "1, 0",
         u"INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,"
         " valor, origem) VALUES (77512, 77510, 77501, 200, 'M');"
         "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'V' WHERE sequencial_titulo_pagar = 77521"_s,
         muda, aprovado.arg(u"alterar"_s), u"77511:101,77512:200"_s},
        {"a deletion once every title is approved", semAlterar, "1, 0", {}, exclui, aprovado.arg(u"excluir"_s),
         u"77511:101,77512:200"_s},
        {"a change with the right", semAlterar, "1, 1", {}, muda, {}, u"77511:102,77512:200"_s},
        {"a change with no approval in use", semAlterar, "1, 0", u"UPDATE korva.config_korva SET aprovacao_pagamento = 0"_s,
         muda, {}, u"77511:103,77512:200"_s},
        {"a later open title tied through the payments", semAlterar, "1, 0",
         u"UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
         "INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar, sequencial_nota_entrada,"
         " valor_pago) VALUES (77530, 77522, 77510, 80)"_s,
         muda, {}, u"77511:104,77512:200"_s},
        {"the last title an approved forecast", semAlterar, "1, 0",
         u"UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A', origem = 'P' WHERE sequencial_titulo_pagar = 77522"_s,
         muda, {}, u"77511:105,77512:200"_s},
        {"the last title approved", semAlterar, "1, 0",
         u"UPDATE korva_fin.titulo_pagar SET origem = 'M' WHERE sequencial_titulo_pagar = 77522"_s, muda,
         aprovado.arg(u"alterar"_s), u"77511:105,77512:200"_s},
    };
    confereComFicha(c.get(), u, estado, casos);
    ownerExec(u"UPDATE korva.config_korva SET aprovacao_pagamento = 0"_s);
}

// A payable title's own distribution on a plain user's own connection: the
// user's rows only with the right (and not on an approved title without
// ALTERAR_DISTRIBUICAO), the rows the owner routines build from the invoice
// or the instalment's source for any user, never from rows the user passes.
TEST_F(DireitosTest, APayableTitlesDistributionIsWrittenByHandOnlyWithTheRight)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (912, 'Empresa 912'), (913, 'Empresa 913');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (9121, 'Fretes');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, origem, data_entrada, valor_total)
  VALUES (9120, 912, 'M', '2026-12-05', 300);
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, valor, origem)
  VALUES (91201, 9120, 9121, 100, 'M'), (91202, 9120, 9121, 200, 'M');
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, valor,
                                    situacao_aprovacao, origem)
  VALUES (91210, 912, 9120, 300, 'N', 'M'), (91220, 912, NULL, 50, 'N', 'D'), (91221, 912, NULL, 50, 'N', 'D'),
         (91231, 913, NULL, 50, 'N', 'D');
INSERT INTO korva.config_korva (aprovacao_pagamento) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
UPDATE korva.config_korva SET aprovacao_pagamento = 0;
)sql"_s);
    const ConnPtr c = database().connect3();
    const QString u = testUser3().toUpper();
    const QString estado = uR"sql(SELECT coalesce(string_agg(concat(trim_scale(sequencial_titulo_pagar), ':', trim_scale(valor)),
                                ',' ORDER BY sequencial_titulo_pagar, valor), '-')
  FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 91210 AND 91239)sql"_s;
    const QString daNota = u"SELECT korva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(9120, %1)"_s;
    const QString copia = u"SELECT korva_fin.pkg_titulo_pagar__copia_custo_parcela(91220, %1)"_s;
    const QString muda = u"UPDATE korva_fin.custo_titulo_pagar SET valor = 150 WHERE sequencial_titulo_pagar = 91210"
                         " AND valor = 100"_s;
    const QString sem = u"Usuário não possui permissão para %1 a Distribuição Financeira !"_s;
    const QString aprovado = u"Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou "
                             "Vistados !"_s;
    const QString aprova = u"UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
                           "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 91210"_s;
    const CasoComFicha casos[] = {
        {"a row typed", "alterar_distribuicao", "1", {},
         u"INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,"
         " valor) VALUES (912901, 91210, 9121, 10)"_s,
         sem.arg(u"adicionar"_s), u"-"_s},
        {"the invoice's distribution spread", nullptr, nullptr, {}, daNota.arg(91210), {}, u"91210:100,91210:200"_s},
        {"the invoice's distribution onto a title of no invoice", nullptr, nullptr, {}, daNota.arg(91220),
         u"O título a pagar 91220 não é da nota de entrada 9120."_s, u"91210:100,91210:200"_s},
        {"rows of the user's own spread", "permite_excluir_distrib_fin", "1", {},
         u"SELECT korva_fin.custo_titulo_pagar__reparte(91220, 'A', ARRAY[9121], ARRAY[NULL::numeric], NULL, ARRAY[1],"
         " 1)"_s,
         u"permission denied for function custo_titulo_pagar__reparte"_s, u"91210:100,91210:200"_s},
        {"a row changed", nullptr, nullptr, {}, muda, sem.arg(u"alterar"_s), u"91210:100,91210:200"_s},
        {"a row deleted", "alterar_distribuicao", "1", {},
         u"DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 91210"_s, sem.arg(u"excluir"_s),
         u"91210:100,91210:200"_s},
        {"a row typed with the right", "permite_excluir_distrib_fin", "1", {},
         u"INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,"
         " valor) VALUES (912901, 91220, 9121, 30)"_s,
         {}, u"91210:100,91210:200,91220:30"_s},
        {"an instalment's copy", nullptr, nullptr, {}, copia.arg(91221), {},
         u"91210:100,91210:200,91220:30,91221:50"_s},
        {"a copy into another company's title", nullptr, nullptr, {}, copia.arg(91231),
         u"O título a pagar 91231 não é parcela do título 91220."_s, u"91210:100,91210:200,91220:30,91221:50"_s},
        {"a new title's order cost row onto a title of no invoice", nullptr, nullptr, {},
         u"SELECT korva_fin.pkg_titulo_pagar__custo_titulo_novo(91221)"_s,
         u"O título a pagar 91221 não é de uma nota de entrada."_s, u"91210:100,91210:200,91220:30,91221:50"_s},
        {"an approved title's row changed", "permite_excluir_distrib_fin, alterar_distribuicao", "1, 0", aprova, muda,
         aprovado.arg(u"alterar"_s), u"91210:100,91210:200,91220:30,91221:50"_s},
        {"an approved title's row changed, no setting of the user", "permite_excluir_distrib_fin", "1", {}, muda, {},
         u"91210:150,91210:200,91220:30,91221:50"_s},
        {"an approved forecast's row deleted", "permite_excluir_distrib_fin, alterar_distribuicao", "1, 0",
         u"UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A', origem = 'P' WHERE sequencial_titulo_pagar = 91220"_s,
         u"DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 91220"_s, {},
         u"91210:150,91210:200,91221:50"_s},
        {"the approved title's invoice distribution spread again", nullptr, nullptr, {}, daNota.arg(91210), {},
         u"91210:100,91210:200,91221:50"_s},
        {"a title deleted with its rows", nullptr, nullptr, {},
         u"DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91210"_s, {}, u"91221:50"_s},
    };
    confereComFicha(c.get(), u, estado, casos);
    ownerExec(u"UPDATE korva.config_korva SET aprovacao_pagamento = 0"_s);
}

// A credit-limit request on a plain user's own connection: entered, changed
// or deleted only in a session company with the credit control on and with
// that company's right to request.
TEST_F(DireitosTest, ACreditRequestIsWrittenOnlyWithTheRightInTheSessionsCompany)
{
    const QString u = testUser3().toUpper();
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (914, 'Empresa 914'), (915, 'Empresa 915');
INSERT INTO korva_ven.parametros (codigo_empresa, ativar_controle_anali_credito) VALUES (914, 0), (915, 1);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc) VALUES (9143, 'Cliente 9143', '11222333000181');
INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', 914), ('%1', 915);
INSERT INTO korva_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) VALUES (915, '%1', 0);
)sql"_s.arg(u));
    const ConnPtr c = database().connect3();
    const QString estado = u"SELECT coalesce(string_agg(concat(trim_scale(id_limite_solicitacao), ':', motivo, ':', usuario),"
                           " ',' ORDER BY id_limite_solicitacao), '-') FROM korva_fin.limite_solicitacao"
                           " WHERE id_limite_solicitacao IN (9141, 9142)"_s;
    const QString inclui = u"INSERT INTO korva_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario,"
                           " valor_solicitado, motivo, situacao) VALUES (%1, 9143, '2026-03-11', 'OUTRO', 5000, 'Safra', 'P')"_s;
    const QString muda = u"UPDATE korva_fin.limite_solicitacao SET motivo = 'Plantio' WHERE id_limite_solicitacao = 9141"_s;
    const QString semControle = u"Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar "
                                "Controle de Análise de Crédito\" estiver marcado. Por favor, verifique!"_s;
    const QString semDireito = u"Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, "
                               "verifique em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito."_s;
    struct Caso {
        const char* caso;
        int empresa;   // the session's company
        const char* antes; // as the owner, first
        QString sql;
        QString erro;  // empty: goes through
        QString depois;
    };
    const Caso casos[] = {
        {"a company without the credit control", 914, "", inclui.arg(9141), semControle, u"-"_s},
        {"no right to request", 915, "", inclui.arg(9141), semDireito, u"-"_s},
        {"with the right", 915,
         "UPDATE korva_ven.permissao_analise_credito SET solicitar_credito = 1 WHERE codigo_empresa = 915",
         inclui.arg(9141), {}, u"9141:Safra:%1"_s.arg(u)},
        {"with the right, in another company", 914, "UPDATE korva_ven.parametros SET ativar_controle_anali_credito = 1",
         inclui.arg(9142), semDireito, u"9141:Safra:%1"_s.arg(u)},
        {"changed without the right", 915,
         "UPDATE korva_ven.permissao_analise_credito SET solicitar_credito = 0 WHERE codigo_empresa = 915", muda,
         semDireito, u"9141:Safra:%1"_s.arg(u)},
        {"deleted without the right", 915, "",
         u"DELETE FROM korva_fin.limite_solicitacao WHERE id_limite_solicitacao = 9141"_s, semDireito,
         u"9141:Safra:%1"_s.arg(u)},
        {"changed with the right", 915,
         "UPDATE korva_ven.permissao_analise_credito SET solicitar_credito = 1 WHERE codigo_empresa = 915", muda, {},
         u"9141:Plantio:%1"_s.arg(u)},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        if (const QString antes = QString::fromUtf8(k.antes); !antes.isEmpty())
            ownerExec(antes);
        ASSERT_TRUE(executaNaConexaoDoUsuario(c.get(), u"SELECT korva.pkg_korva__set_empresa(%1)"_s.arg(k.empresa)).ok);
        confere(c.get(), k.sql, k.erro, estado, k.depois);
    }
}

// Undoing the sending of an inbound invoice's divergences to analysis on a
// plain user's own connection: only while the console has resolved none; the
// console's own moves of the invoice are not the user's undoing.
TEST_F(DireitosTest, TheSendingToAnalysisIsUndoneOnlyWhileNoDivergenceIsResolved)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (911, 'Empresa 911');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, origem, situacao, situacao_anterior,
                                    data_entrada, valor_total)
  VALUES (9110, 911, 'M', 'O', 'D', '2026-12-05', 300);
INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, situacao)
  VALUES (91101, 9110, 'A', 'R');
)sql"_s);
    const ConnPtr c = database().connect3();
    const QString estado = u"SELECT concat(situacao, '/', coalesce(situacao_anterior, '-')) FROM korva_mat.nota_entrada"
                           " WHERE sequencial_nota_entrada = 9110"_s;
    const QString desfaz = u"UPDATE korva_mat.nota_entrada SET situacao = situacao_anterior, situacao_anterior = ''"
                           " WHERE sequencial_nota_entrada = 9110"_s;
    const QString recusa = u"É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de"
                           " Desfazer o Envio!"_s;
    struct Caso {
        const char* caso;
        const char* antes; // as the owner
        QString sql;
        QString erro;
        QString depois;
    };
    const Caso casos[] = {
        {"undone with a divergence resolved", "", desfaz, recusa, u"O/D"_s},
        {"another situation than the one it left", "",
         u"UPDATE korva_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 9110"_s, {}, u"V/D"_s},
        {"undone with every divergence pending",
         "UPDATE korva_mat.nota_entrada SET situacao = 'O' WHERE sequencial_nota_entrada = 9110;"
         "UPDATE korva_mat.nota_entrada_divergencia SET situacao = 'P' WHERE sequencial_nota_entrada = 9110",
         desfaz, {}, u"D/"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        if (*k.antes)
            ownerExec(QString::fromUtf8(k.antes));
        confere(c.get(), k.sql, k.erro, estado, k.depois);
    }
}

// Reopening a closed inbound invoice on a plain user's own connection: with
// payment approval in use, approved titles bar it unless the company lets
// approval happen at closing, or lets the titles' approvers reopen it and
// the user is one of them.
TEST_F(DireitosTest, AClosedInboundInvoiceWithApprovedTitlesIsReopenedOnlyAsItsCompanyAllows)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (909, 'Empresa 909');
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (909);
INSERT INTO korva_ger.tipo_alcada (id_tipo_alcada, descricao) VALUES (9093, 'Compras');
INSERT INTO korva_ger.alcada (id_alcada, id_tipo_alcada) VALUES (9094, 9093);
INSERT INTO korva_ger.alcada_hierarquia (id_alcada_hierarquia, id_alcada, codigo_funcionario, tipo)
  VALUES (9095, 9094, 9096, 'A');
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, descricao, necessita_aprovacao, id_tipo_alcada)
  VALUES (9091, 'Livre', 0, NULL), (9092, 'Aprovada', 1, 9093);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, origem, situacao, data_entrada, valor_total)
  VALUES (9090, 909, 'M', 'F', '2026-12-05', 300);
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, valor,
                                    situacao_aprovacao, origem, sequencial_especie_titulo)
  VALUES (90901, 909, 9090, 300, 'A', 'N', 9091);
INSERT INTO korva.config_korva (aprovacao_pagamento) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
)sql"_s);
    const ConnPtr c = database().connect3();
    const QString u = testUser3().toUpper();
    const QString reabre = u"UPDATE korva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 9090"_s;
    const QString recusa = u"Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o "
                           "cancelamento da aprovação para depois reabrir a nota!"_s;
    struct Caso {
        const char* caso;
        const char* antes; // as the owner, before the user reopens the closed invoice
        bool recusada;
    };
    const Caso casos[] = {
        {"an approved title", "", true},
        {"an endorsed title", "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'V' WHERE sequencial_titulo_pagar = 90901",
         true},
        {"a title sent for approval", "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'N' WHERE sequencial_titulo_pagar = 90901",
         false},
        {"approval at closing", "UPDATE korva_fin.parametros SET aprova_titulo_fechamento_nota = 1 WHERE codigo_empresa = 909",
         false},
        {"payment approval not in use", "UPDATE korva.config_korva SET aprovacao_pagamento = 0", false},
        {"an invoice typed outside", "UPDATE korva_mat.nota_entrada SET origem = 'X' WHERE sequencial_nota_entrada = 9090",
         false},
        {"a title needing approval, the user not its approver",
         "UPDATE korva_fin.parametros SET permite_aprovacao_criador = 1 WHERE codigo_empresa = 909;"
         "UPDATE korva_fin.titulo_pagar SET sequencial_especie_titulo = 9092 WHERE sequencial_titulo_pagar = 90901",
         true},
        {"a title needing approval, the user its approver",
         "UPDATE korva_fin.parametros SET permite_aprovacao_criador = 1 WHERE codigo_empresa = 909;"
         "UPDATE korva_fin.titulo_pagar SET sequencial_especie_titulo = 9092 WHERE sequencial_titulo_pagar = 90901;"
         "UPDATE korva_rh.funcionario SET codigo_funcionario = 9096 WHERE username = upper('%1')",
         false},
        {"a title needing approval, the company's approvers not allowed",
         "UPDATE korva_fin.titulo_pagar SET sequencial_especie_titulo = 9092 WHERE sequencial_titulo_pagar = 90901",
         false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        ownerExec(u"UPDATE korva_mat.nota_entrada SET situacao = 'F', origem = 'M' WHERE sequencial_nota_entrada = 9090;"
                  "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A', sequencial_especie_titulo = 9091"
                  " WHERE sequencial_titulo_pagar = 90901;"
                  "UPDATE korva_fin.parametros SET aprova_titulo_fechamento_nota = 0, permite_aprovacao_criador = 0"
                  " WHERE codigo_empresa = 909;"
                  "UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
                  "DELETE FROM korva_rh.funcionario WHERE username = '%1';"
                  "INSERT INTO korva_rh.funcionario (username) VALUES ('%1')"_s.arg(u));
        if (const QString antes = QString::fromUtf8(k.antes); !antes.isEmpty())
            ownerExec(antes.contains(u"%1"_s) ? antes.arg(u) : antes);
        confere(c.get(), reabre, k.recusada ? recusa : QString(),
                u"SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9090"_s,
                k.recusada ? u"F"_s : u"A"_s);
    }
    ownerExec(u"UPDATE korva.config_korva SET aprovacao_pagamento = 0"_s);
}

// Undoing a CT-e's invoicing on a plain user's own connection: only with a
// staff record that lets CT-e be invoiced (empty counts as given).
TEST_F(DireitosTest, ACtesInvoicingIsUndoneOnlyByAUserAllowedToInvoiceCtes)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (910, 'Empresa 910');
INSERT INTO korva_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, fechado)
  VALUES (9100, 910, 1, 'D', 1), (9101, 910, 2, 'D', 1);
)sql"_s);
    const ConnPtr c = database().connect3();
    const QString u = testUser3().toUpper();
    const QString estado = uR"sql(SELECT concat(
  (SELECT string_agg(fechado::text, ',' ORDER BY id_cte) FROM korva_fis.cte WHERE id_cte IN (9100, 9101)), '|',
  (SELECT count(*) FROM korva_fis.cte_desfaturamento WHERE id_cte IN (9100, 9101))))sql"_s;
    const QString recusa = u"O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                           "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"_s;
    struct Caso {
        const char* caso;
        const char* permite; // the staff record's permission; nullptr: no record
        QString sql;
        bool recusada;
        QString depois;
    };
    const QString rotina = u"SELECT korva_fis.pkg_cte__desfaturar_cte(0, %1)"_s;
    const QString direto = u"UPDATE korva_fis.cte SET fechado = 0 WHERE id_cte = %1"_s;
    const Caso casos[] = {
        {"no staff record", nullptr, rotina.arg(9100), true, u"1,1|0"_s},
        {"not allowed, undone directly", "0", direto.arg(9100), true, u"1,1|0"_s},
        {"not allowed, by the routine", "0", rotina.arg(9100), true, u"1,1|0"_s},
        {"an empty permission", "NULL", rotina.arg(9100), false, u"0,1|1"_s},
        {"allowed", "1", direto.arg(9101), false, u"0,0|1"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        soComDireito(u, k.permite ? "cte_permitir_faturar" : nullptr, k.permite);
        confere(c.get(), k.sql, k.recusada ? recusa : QString(), estado, k.depois);
    }
}

// A title's instructions and its approval on a plain user's own connection:
// an instruction goes with the right and a type open to the user, or in the
// transaction that recorded it; a title goes to approval and back, never
// approved by the user, and a hand-typed title that needs approval starts
// in editing whatever the statement says.
TEST_F(DireitosTest, InstructionsAndApprovalsFollowTheRightsAndTheApprover)
{
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (905, 'Empresa 905'), (906, 'Empresa 906');
INSERT INTO korva_fin.parametros (codigo_empresa, obrig_aprov_receber_manuais) VALUES (905, 1), (906, 0);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, manual, origem,
                                      situacao_aprovacao, usuario_aprovacao, data_aprovacao)
  VALUES (9080, 905, 'TR-9080', 1, 'D', 'A', 'SUPERVISOR', '2026-03-10');
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (9081, 'Aberta'), (9082, 'Reservada');
INSERT INTO korva_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (9082, 'SUPERVISOR');
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca)
  VALUES (9083, 9080, 9081), (9084, 9080, 9082);
)sql"_s);
    const ConnPtr c = database().connect3();
    const QString u = testUser3().toUpper();
    const QString estado = uR"sql(SELECT concat_ws('|',
  (SELECT string_agg(sequencial_instrucao_receber::text, ',' ORDER BY 1) FROM korva_fin.instrucao_titulo
    WHERE sequencial_titulo_receber = 9080),
  (SELECT string_agg(concat_ws('/', sequencial_titulo_receber, coalesce(situacao_aprovacao, '-'),
                               coalesce(usuario_aprovacao, '-')), ',' ORDER BY sequencial_titulo_receber)
     FROM korva_fin.titulo_receber WHERE codigo_empresa IN (905, 906))))sql"_s;
    const QString manual = u"INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                           "numero_titulo, manual, origem, situacao_aprovacao) VALUES (%1, %2, 'TR-%1', 1, 'D', %3)"_s;
    const QString semTipo = u"Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança.  "
                            "Por favor, verifique!"_s.arg(u);
    struct Caso {
        const char* caso;
        const char* direito; // the one right the user holds, if any
        QString sql;
        QString erro; // empty: goes through
        QString depois;
    };
    const Caso casos[] = {
        {"recorded and taken back in one transaction", nullptr,
         u"BEGIN; SAVEPOINT grava; INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, "
         "sequencial_titulo_receber, codigo_instrucao_cobranca) VALUES (9085, 9080, 9081); RELEASE SAVEPOINT grava; "
         "SAVEPOINT volta; DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9085; COMMIT"_s,
         {}, u"9083,9084|9080/A/SUPERVISOR"_s},
        {"recorded, then deleted later", nullptr,
         u"INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
         "codigo_instrucao_cobranca) VALUES (9086, 9080, 9081)"_s,
         {}, u"9083,9084,9086|9080/A/SUPERVISOR"_s},
        {"deleted later without the right", nullptr,
         u"DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9086"_s,
         u"Usuário não possui permissão para excluir a Instrução !"_s, u"9083,9084,9086|9080/A/SUPERVISOR"_s},
        {"an old one's observation touched first", nullptr,
         u"UPDATE korva_fin.instrucao_titulo SET observacao = 'x' WHERE sequencial_instrucao_receber = 9083; "
         "DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9083"_s,
         u"Usuário não possui permissão para excluir a Instrução !"_s, u"9083,9084,9086|9080/A/SUPERVISOR"_s},
        {"a type kept for another user", "permite_excluir_instrucoes",
         u"DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9084"_s, semTipo,
         u"9083,9084,9086|9080/A/SUPERVISOR"_s},
        {"an open type's with the right", "permite_excluir_instrucoes",
         u"DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_instrucao_receber IN (9083, 9086)"_s, {},
         u"9084|9080/A/SUPERVISOR"_s},
        {"an approved title back to editing", nullptr,
         u"UPDATE korva_fin.titulo_receber SET situacao_aprovacao = 'P', data_aprovacao = NULL, usuario_aprovacao = NULL "
         "WHERE sequencial_titulo_receber = 9080"_s,
         {}, u"9084|9080/P/-"_s},
        {"sent to approval", nullptr,
         u"UPDATE korva_fin.titulo_receber SET situacao_aprovacao = 'N' WHERE sequencial_titulo_receber = 9080"_s, {},
         u"9084|9080/N/-"_s},
        {"rejected by the user", nullptr,
         u"UPDATE korva_fin.titulo_receber SET situacao_aprovacao = 'R' WHERE sequencial_titulo_receber = 9080"_s,
         u"Aprovação do título a receber TR-9080 sem o usuário que o aprova."_s, u"9084|9080/N/-"_s},
        {"hand-typed where approval is required", nullptr, manual.arg(u"9087"_s, u"905"_s, u"NULL"_s), {},
         u"9084|9080/N/-,9087/P/-"_s},
        {"hand-typed approved where approval is required", nullptr, manual.arg(u"9088"_s, u"905"_s, u"'A'"_s), {},
         u"9084|9080/N/-,9087/P/-,9088/P/-"_s},
        {"hand-typed where approval is not required", nullptr, manual.arg(u"9089"_s, u"906"_s, u"NULL"_s), {},
         u"9084|9080/N/-,9087/P/-,9088/P/-,9089/-/-"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        soComDireito(u, k.direito);
        confere(c.get(), k.sql, k.erro, estado, k.depois);
    }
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
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(conn(), c.sql);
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
    const RespostaSqlUsuario r = executaNaConexaoDoUsuario(conn(), u"SELECT korva.limpa_sessao()"_s);
    EXPECT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.log_korva"_s), u"1"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.clausula_in"_s), u"0"_s);
    ownerExec(u"DELETE FROM korva.tabela_sessao WHERE nome = 'korva.log_korva'::regclass; "
              "DELETE FROM korva.log_korva"_s);
}

} // namespace
} // namespace korva::test
