/*
 * Exercises the PostgreSQL guards of the korva schemas against a live test database. A table is
 * declared in korva.classe_tabela under a class letter, korva.aplica_guardas builds what that
 * class needs, and korva.guardas_faltantes() lists what is still lacking. The first two tests
 * question that catalogue, while the others send statements through executaNaConexaoDoUsuario and
 * compare the error text, the SQLSTATE and the data left behind. Objects are set up with ownerExec
 * and most checks read through scalar(). Tables and registry rows planted in korva_ven are removed
 * again by the test that made them, because the catalogue check looks at whatever the database
 * holds at that moment.
 */
#include "support/SqlDoUsuario.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace korva::test {

namespace {

// Both helpers aggregate the same server function, so they differ just in scope. string_agg over
// no rows yields NULL, and a comparison with QString() holds for a null and an empty string alike,
// which is why "nothing lacks" is written as QString() in the tests.
class GuardasTest : public DbTest {
protected:
    // What the catalogue check finds missing, one "object: lack" a line.
    QString faltas()
    {
        // The ORDER BY inside the aggregate keeps the text stable between runs. In C++ the doubled
        // backslash leaves E'\n' for the server, which turns it into a line break. Adjacent
        // literals are joined into one, so the u prefix of one piece and the final _s apply to the
        // whole text.
        return scalar(u"SELECT string_agg(objeto || ': ' || falta, E'\\n' ORDER BY "
                      u"objeto, falta) "
                      "FROM korva.guardas_faltantes()"_s);
    }
    QString faltasDe(const QString& objeto)
    {
        // objeto must match in full: a table as schema.table, a marked column as
        // schema.table.column, a routine with its parentheses. The name is pasted between quotes,
        // so it must hold no quote itself. Several lacks of one object come back in alphabetical
        // order joined by "; ", which the expected text of the routine check further down relies
        // on.
        return scalar(u"SELECT string_agg(falta, '; ' ORDER BY falta) FROM "
                      u"korva.guardas_faltantes() "
                      "WHERE objeto = '%1'"_s.arg(objeto));
    }
};

// Every table of the module's schemas has a kind, every declared table its
// kind's guard, no marked column is writable by korva_user and every
// SECURITY DEFINER routine is listed with a fixed search_path.
TEST_F(GuardasTest, EveryTableHasItsKindAndItsGuard)
{
    // A failure prints both strings, so the message itself lists the objects and what they lack.
    EXPECT_EQ(faltas(), QString());
}

// A table of each kind planted without its guard fails the check naming
// it; with the guard the kind's construction gives, it passes.
TEST_F(GuardasTest, APlantedTableWithoutItsGuardIsNamed)
{
    // One row describes a table through three states: undeclared, declared without its guard, and
    // guarded. falta is the text expected in the middle state, and it must be the sole lack
    // reported there.
    struct Caso {
        const char* tabela;
        const char* classe;
        QString criacao; // after CREATE TABLE: the rights that break the guard
        QString falta;
        QString guarda; // as the owner; empty: korva.aplica_guardas of the table
    };
    // Class letters pair with different lacks: rights that are too wide for R, H and F, a missing
    // policy for E and S, a missing trigger for D and L. The order matters for the line table,
    // since its registry row points at plantada_documento, which the earlier D row has created and
    // guarded by then. The S row brings its own guarda because it is turned into a session table
    // by korva.torna_tabela_sessao instead of korva.aplica_guardas.
    const Caso casos[] = {
        { "korva_ven.plantada_ref", "R", u"GRANT SELECT, TRUNCATE ON korva_ven.plantada_ref TO korva_user"_s,
            u"korva_user com TRUNCATE, TRIGGER ou REFERENCES"_s, {} },
        { "korva_ven.plantada_empresa", "E", u"GRANT SELECT, INSERT ON korva_ven.plantada_empresa TO korva_user"_s,
            u"sem a política empresa"_s, {} },
        { "korva_ven.plantada_documento", "D", u"GRANT ALL ON korva_ven.plantada_documento TO korva_user"_s,
            u"sem o gatilho documento_estado"_s, {} },
        { "korva_ven.plantada_linha", "L", u"GRANT ALL ON korva_ven.plantada_linha TO korva_user"_s,
            u"sem o gatilho documento_estado"_s, {} },
        { "korva_ven.plantada_historico", "H", u"GRANT SELECT, INSERT ON korva_ven.plantada_historico TO korva_user"_s,
            u"korva_user escreve direto num histórico ou fila"_s, {} },
        { "korva_ven.plantada_fila", "F", u"GRANT SELECT, UPDATE (situacao) ON korva_ven.plantada_fila TO korva_user"_s,
            u"korva_user escreve direto num histórico ou fila"_s, {} },
        { "korva_ven.plantada_sessao", "S", u"GRANT SELECT, INSERT ON korva_ven.plantada_sessao TO korva_user"_s,
            u"sem a política sessao"_s, u"SELECT korva.torna_tabela_sessao('korva_ven.plantada_sessao')"_s },
    };
    // Traced for plantada_ref: after CREATE and GRANT the check says "sem classe", after the
    // registry row it says "korva_user com TRUNCATE, TRIGGER ou REFERENCES", and after
    // korva.aplica_guardas it says nothing. The tables stay in place until the end of the test, so
    // later rows run beside the earlier ones.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tabela);
        const QString t = QString::fromLatin1(k.tabela);
        // One shape serves the whole list: id_documento links a line to its document,
        // codigo_empresa carries the company and situacao the state, so the registry insert below
        // can name the same columns whatever the class.
        ownerExec(u"CREATE TABLE %1 (id numeric PRIMARY KEY, id_documento numeric, "
                  u"codigo_empresa numeric, "
                  "situacao varchar(1))"_s.arg(t));
        // The rights are granted before the table is declared. An undeclared table is expected to
        // be reported for its missing class alone, so the next check must not mention these rights
        // yet.
        ownerExec(k.criacao);
        EXPECT_EQ(faltasDe(t), u"sem classe"_s);
        // Both placeholders are filled by a single arg call, which replaces them in one pass and
        // does not scan the inserted text for further markers. The document columns are filled in
        // for all the classes; the first rows even name plantada_documento before that table
        // exists.
        ownerExec(
            u"INSERT INTO korva.classe_tabela (tabela, classe, coluna_estado, "
            u"estados_fechados, documento, "
            "chave_documento, coluna_documento) VALUES ('%1', '%2', 'situacao', 'F,C', 'korva_ven.plantada_documento', 'id', 'id_documento')"_s
                .arg(t, QLatin1String(k.classe)));
        EXPECT_EQ(faltasDe(t), k.falta);
        // An empty guarda selects the general routine. It needs the registry row inserted above,
        // since the table's name is the one argument it gets and the class has to come from the
        // registry.
        ownerExec(k.guarda.isEmpty() ? u"SELECT korva.aplica_guardas('%1')"_s.arg(t) : k.guarda);
        EXPECT_EQ(faltasDe(t), QString());
    }
    // A registry row whose table went.
    ownerExec(u"DROP TABLE korva_ven.plantada_ref"_s);
    // The check also works from the registry towards the catalogue: the table is gone but its row
    // in korva.classe_tabela remains. That row is left for the LIKE deletes at the end.
    EXPECT_EQ(faltasDe(u"korva_ven.plantada_ref"_s), u"classe de tabela que não existe"_s);

    // A marked column korva_user may write, table-wide: the guard keeps the
    // other columns' writes and takes the column's away.
    ownerExec(u"CREATE TABLE korva_ven.plantada_aprovacao (id numeric PRIMARY KEY, "
              u"valor numeric, "
              "usuario_aprovacao varchar(30)); GRANT SELECT, INSERT, UPDATE ON "
              "korva_ven.plantada_aprovacao TO korva_user; "
              "INSERT INTO korva.classe_tabela (tabela, classe) VALUES "
              "('korva_ven.plantada_aprovacao', 'R'); "
              "INSERT INTO korva.coluna_marcada (tabela, coluna, marca) "
              "VALUES ('korva_ven.plantada_aprovacao', 'usuario_aprovacao', 'A')"_s);
    // A marked column is reported as an object of its own, named table.column, so asking for the
    // table name here would not show this lack.
    EXPECT_EQ(
        faltasDe(u"korva_ven.plantada_aprovacao.usuario_aprovacao"_s), u"coluna marcada que korva_user escreve"_s);
    // In PostgreSQL a revoke on one column takes nothing away while a table-wide grant stands. The
    // guard therefore has to end with rights per column, and the two checks that follow cover both
    // sides: the marked column is closed to korva_user and valor is still open.
    ownerExec(u"SELECT korva.aplica_guardas('korva_ven.plantada_aprovacao')"_s);
    EXPECT_EQ(faltasDe(u"korva_ven.plantada_aprovacao.usuario_aprovacao"_s), QString());
    // has_column_privilege is true for a table-wide grant and for a column grant, so this check
    // holds however the remaining right is expressed. A boolean arrives as the text "t".
    EXPECT_EQ(scalar(u"SELECT has_column_privilege('korva_user', 'korva_ven.plantada_aprovacao', 'valor', 'UPDATE')"_s),
        u"t"_s);

    // A SECURITY DEFINER routine: listed, with a fixed search_path.
    ownerExec(u"CREATE FUNCTION korva_ven.plantada_rotina() RETURNS void LANGUAGE sql SECURITY DEFINER AS 'SELECT'"_s);
    // Two independent lacks on one object: the routine is not in korva.rotina_definidor and has no
    // fixed search_path. "fora" sorts before "sem", which gives the order of the expected text.
    EXPECT_EQ(faltasDe(u"korva_ven.plantada_rotina()"_s),
        u"rotina SECURITY DEFINER fora da lista; rotina SECURITY DEFINER sem search_path fixo"_s);
    // Both lacks are cured together, so the next check can come back empty. pg_temp is named last
    // on purpose: when a search_path leaves it out, PostgreSQL looks for tables in the temporary
    // schema first.
    ownerExec(
        u"ALTER FUNCTION korva_ven.plantada_rotina() SET search_path = "
        u"pg_catalog, pg_temp; "
        "INSERT INTO korva.rotina_definidor (rotina, direito) VALUES ('korva_ven.plantada_rotina()', 'empresa')"_s);
    EXPECT_EQ(faltasDe(u"korva_ven.plantada_rotina()"_s), QString());

    // plantada_ref is missing from the DROP list because it was dropped earlier; its registry row
    // still goes with the LIKE pattern. A table added to casos must be added to this list too.
    ownerExec(u"DROP FUNCTION korva_ven.plantada_rotina(); "
              "DROP TABLE korva_ven.plantada_aprovacao, korva_ven.plantada_empresa, "
              "korva_ven.plantada_linha, "
              "korva_ven.plantada_documento, korva_ven.plantada_historico, "
              "korva_ven.plantada_fila, "
              "korva_ven.plantada_sessao; "
              "DELETE FROM korva.coluna_marcada WHERE tabela LIKE "
              "'korva_ven.plantada%'; "
              "DELETE FROM korva.classe_tabela WHERE tabela LIKE "
              "'korva_ven.plantada%'; "
              "DELETE FROM korva.rotina_definidor WHERE rotina LIKE 'korva_ven.plantada%'"_s);
    // Proves the cleanup as well: a forgotten table would appear as "sem classe" and a forgotten
    // registry row as "classe de tabela que não existe".
    EXPECT_EQ(faltas(), QString());
}

// The guards as a module role's own statements meet them: a closed document
// and its lines refuse every write, a document is neither closed nor made
// closed, a company's rows are not another's, a history takes no write.
TEST_F(GuardasTest, TheGuardsRefuseAModuleRolesOwnStatements)
{
    ownerExec(uR"sql(
CREATE TABLE korva_ven.guarda_doc (id numeric PRIMARY KEY, codigo_empresa numeric, situacao varchar(1), valor numeric);
CREATE TABLE korva_ven.guarda_item (id numeric PRIMARY KEY, id_doc numeric, quantidade numeric);
CREATE TABLE korva_ven.guarda_emp (id numeric PRIMARY KEY, codigo_empresa numeric, nome varchar(20));
CREATE TABLE korva_ven.guarda_hist (id numeric PRIMARY KEY, texto varchar(20));
GRANT ALL ON korva_ven.guarda_doc, korva_ven.guarda_item, korva_ven.guarda_emp, korva_ven.guarda_hist TO korva_user;
INSERT INTO korva.classe_tabela (tabela, classe, coluna_estado, estados_fechados, documento, chave_documento,
                                coluna_documento) VALUES
  ('korva_ven.guarda_doc', 'D', 'situacao', 'F,C', NULL, NULL, NULL),
  ('korva_ven.guarda_item', 'L', 'situacao', 'F,C', 'korva_ven.guarda_doc', 'id', 'id_doc'),
  ('korva_ven.guarda_emp', 'E', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.guarda_hist', 'H', NULL, NULL, NULL, NULL, NULL);
SELECT korva.aplica_guardas('korva_ven.guarda_doc'), korva.aplica_guardas('korva_ven.guarda_item'),
       korva.aplica_guardas('korva_ven.guarda_emp'), korva.aplica_guardas('korva_ven.guarda_hist');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (8101, 'Empresa 8101');
INSERT INTO korva_ven.guarda_doc VALUES (1, 8101, 'F', 10), (2, 8101, 'A', 10);
INSERT INTO korva_ven.guarda_item VALUES (11, 1, 5), (21, 2, 5);
INSERT INTO korva_ven.guarda_emp VALUES (1, 8101, 'própria'), (2, 999999, 'alheia');
INSERT INTO korva_ven.guarda_hist VALUES (1, 'antes');
)sql"_s);
    // One text answers for changing, reopening, deleting, closing and inserting closed, so the
    // cases tell these apart by the state left behind and not by the message.
    const QString fechado = u"O documento está fechado: só as rotinas que o fecham, reabrem ou cancelam o alteram."_s;
    const QString item = u"O documento está fechado: seus itens só mudam pelas rotinas que o reabrem ou cancelam."_s;
    // estado is a query and depois is its expected result. It is read after refused and accepted
    // statements alike, so a refusal that still changed something would show.
    struct Caso {
        const char* caso;
        QString sql;
        QString erro; // empty: goes through
        QString estado;
        QString depois;
    };
    const Caso casos[] = {
        { "closed document changed", u"UPDATE korva_ven.guarda_doc SET valor = 100 WHERE id = 1"_s, fechado,
            u"SELECT valor FROM korva_ven.guarda_doc WHERE id = 1"_s, u"10"_s },
        { "closed document reopened", u"UPDATE korva_ven.guarda_doc SET situacao = 'A' WHERE id = 1"_s, fechado,
            u"SELECT situacao FROM korva_ven.guarda_doc WHERE id = 1"_s, u"F"_s },
        { "closed document deleted", u"DELETE FROM korva_ven.guarda_doc WHERE id = 1"_s, fechado,
            u"SELECT count(*) FROM korva_ven.guarda_doc"_s, u"2"_s },
        { "open document closed directly", u"UPDATE korva_ven.guarda_doc SET situacao = 'F' WHERE id = 2"_s, fechado,
            u"SELECT situacao FROM korva_ven.guarda_doc WHERE id = 2"_s, u"A"_s },
        { "document inserted closed", u"INSERT INTO korva_ven.guarda_doc VALUES (3, 8101, 'F', 1)"_s, fechado,
            u"SELECT count(*) FROM korva_ven.guarda_doc"_s, u"2"_s },
        { "open document changed", u"UPDATE korva_ven.guarda_doc SET valor = 20 WHERE id = 2"_s, {},
            u"SELECT valor FROM korva_ven.guarda_doc WHERE id = 2"_s, u"20"_s },
        { "closed document's line changed", u"UPDATE korva_ven.guarda_item SET quantidade = 99999 WHERE id = 11"_s,
            item, u"SELECT quantidade FROM korva_ven.guarda_item WHERE id = 11"_s, u"5"_s },
        { "line added to a closed document", u"INSERT INTO korva_ven.guarda_item VALUES (12, 1, 1)"_s, item,
            u"SELECT count(*) FROM korva_ven.guarda_item"_s, u"2"_s },
        { "line moved onto a closed document", u"UPDATE korva_ven.guarda_item SET id_doc = 1 WHERE id = 21"_s, item,
            u"SELECT id_doc FROM korva_ven.guarda_item WHERE id = 21"_s, u"2"_s },
        { "closed document's line deleted", u"DELETE FROM korva_ven.guarda_item WHERE id = 11"_s, item,
            u"SELECT count(*) FROM korva_ven.guarda_item"_s, u"2"_s },
        { "open document's line changed", u"UPDATE korva_ven.guarda_item SET quantidade = 6 WHERE id = 21"_s, {},
            u"SELECT quantidade FROM korva_ven.guarda_item WHERE id = 21"_s, u"6"_s },
        { "history rewritten", u"UPDATE korva_ven.guarda_hist SET texto = 'depois'"_s,
            u"permission denied for table guarda_hist"_s, u"SELECT texto FROM korva_ven.guarda_hist"_s, u"antes"_s },
        { "history written", u"INSERT INTO korva_ven.guarda_hist VALUES (2, 'outro')"_s,
            u"permission denied for table guarda_hist"_s, u"SELECT count(*) FROM korva_ven.guarda_hist"_s, u"1"_s },
        { "history deleted", u"DELETE FROM korva_ven.guarda_hist"_s, u"permission denied for table guarda_hist"_s,
            u"SELECT count(*) FROM korva_ven.guarda_hist"_s, u"1"_s },
        { "another company's row inserted", u"INSERT INTO korva_ven.guarda_emp VALUES (3, 999999, 'outra')"_s,
            u"new row violates row-level security policy for table \"guarda_emp\""_s,
            u"SELECT count(*) FROM korva_ven.guarda_emp"_s, u"1"_s }, // the user sees its own only
        { "another company's row moved into the user's",
            u"UPDATE korva_ven.guarda_emp SET codigo_empresa = 8101 WHERE id = 2"_s, {},
            u"SELECT count(*) FROM korva_ven.guarda_emp WHERE codigo_empresa = 8101"_s, u"1"_s },
        { "the user's row given to another company",
            u"UPDATE korva_ven.guarda_emp SET codigo_empresa = 999999 WHERE id = 1"_s,
            u"new row violates row-level security policy for table \"guarda_emp\""_s,
            u"SELECT codigo_empresa FROM korva_ven.guarda_emp WHERE id = 1"_s, u"8101"_s },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // The statement runs on the fixture's own connection, the same one scalar() reads from, so
        // the connection must stay usable after a refusal.
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(conn(), k.sql);
        // An empty erro doubles as the expectation of success, and the server's message is printed
        // when the two disagree.
        EXPECT_EQ(r.ok, k.erro.isEmpty()) << r.erro.toStdString();
        EXPECT_EQ(r.erro, k.erro);
        // 42501 is PostgreSQL's insufficient_privilege. The server gives it for a denied table and
        // for a row policy violation, and the refusals about closed documents are expected to
        // carry the same code, so a caller can treat them alike.
        if (!r.ok)
            EXPECT_EQ(r.sqlstate, u"42501"_s);
        EXPECT_EQ(scalar(k.estado), k.depois);
    }
    // The user sees only the rows of its companies.
    EXPECT_EQ(scalar(u"SELECT string_agg(nome, ',') FROM korva_ven.guarda_emp"_s), u"própria"_s);
    // In LIKE a bare underscore matches any character. The doubled backslash in C++ sends \_ to
    // the server, which limits the delete to names that really begin with guarda_.
    ownerExec(u"DROP TABLE korva_ven.guarda_doc, korva_ven.guarda_item, "
              u"korva_ven.guarda_emp, korva_ven.guarda_hist; "
              "DELETE FROM korva.classe_tabela WHERE tabela LIKE "
              "'korva_ven.guarda\\_%'; "
              "DELETE FROM korva_fis.empresa WHERE codigo_empresa = 8101"_s);
}

// Owner routines a user's own SQL client may call write only what their
// road sends: the token of a service that renews it at a login, for no
// longer than a day; a card order's state only on an order of the user's
// companies waiting on a link.
TEST_F(GuardasTest, TheOwnerRoutinesWriteOnlyWhatTheirRoadsSend)
{
    // Integration 8201 has a resource named 'Token' and an expiry, so it counts as renewing its
    // token; 8202 has neither and its token is static. Order 8210 belongs to company 8201, which
    // the user keeps, and order 8211 to company 8202, whose user links are deleted here. Both
    // orders are open and hold a link, so the company is what separates them in the cases.
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (8201, 'Empresa 8201'), (8202, 'Empresa 8202');
DELETE FROM korva.usuario_empresa WHERE codigo_empresa = 8202; -- a company not the users'
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, token, validade_token) VALUES
  (8201, 'Checkout', 'velho', '2026-01-01 10:00:00'), (8202, 'MultiCTe', 'estatico', NULL);
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, codigo_empresa) VALUES
  (8201, 8201, 'Token', 8201), (8202, 8201, 'CriarLinkPagamento', 8201), (8203, 8202, 'AdicionarCarga', 8201);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado, id_link) VALUES
  (8210, 8201, 8210, 'A', 0, 'link-8210'), (8211, 8202, 8211, 'A', 0, 'link-8211');
)sql"_s);
    // The token is read through korva.segredo and not from the column it was inserted into.
    // concat_ws skips NULLs, so a token without an expiry reads "estatico" with no trailing slash,
    // and the start state is "velho/2026-01-01 10:00:00 estatico".
    const QString estado = u"SELECT string_agg(concat_ws('/', korva.segredo('API_TOKEN', "
                           u"id_integracao_api), validade_token), ' ' "
                           "ORDER BY id_integracao_api) "
                           "FROM korva_mat.integracao_api WHERE id_integracao_api IN (8201, 8202)"_s;
    // An order without a card state shows two parts, as in "8211/A", and gains the third once
    // cartao_situacao is set, as in "8210/A/A".
    const QString pedidos
        = u"SELECT string_agg(concat_ws('/', sequencial_pedido, situacao, "
          u"cartao_situacao), ' ' "
          "ORDER BY sequencial_pedido) FROM korva_ven.pedido WHERE sequencial_pedido IN (8210, 8211)"_s;
    // With no history row the aggregate is NULL, which the refused cases expect as QString().
    // There is no ORDER BY because the cases leave at most one row.
    const QString historico
        = u"SELECT string_agg(concat_ws('/', sequencial_pedido, operacao, data, data_evento, valor, status), ' ') "
          "FROM korva_ven.historico_transacao_cartao WHERE sequencial_pedido IN (8210, 8211)"_s;
    struct Caso {
        const char* caso;
        QString sql;
        QString erro; // empty: goes through
        QString leitura;
        QString depois;
    };
    // The order is part of the test. The third case sets korva.data_servidor to 2026-01-02
    // 08:00:00 for the whole session, and 08:20 is then an expiry twenty minutes ahead. The last
    // case leans on the same clock: the event is dated 07:59:00, the record 08:00:00, and the
    // amount passed as 150000 is stored as 1500.00. For order 8211 the payment routine returns
    // without error and changes nothing, whereas the history routine raises a message.
    const Caso casos[] = {
        { "a static token overwritten", u"SELECT korva_mat.pkg_integracao_api__grava_token(8202, 'meu')"_s,
            u"A integração 8202 não renova token: ele não é gravado pelo módulo."_s, estado,
            u"velho/2026-01-01 10:00:00 estatico"_s },
        { "a token valid until 2099",
            u"SELECT korva_mat.pkg_integracao_api__grava_token(8201, 'eterno', '2099-12-31 23:59:59')"_s,
            u"Validade do token além da que o serviço concede: 2099-12-31 23:59:59."_s, estado,
            u"velho/2026-01-01 10:00:00 estatico"_s },
        { "a token renewed for the service's twenty minutes",
            u"SELECT set_config('korva.data_servidor', '2026-01-02 08:00:00', "
            u"false), "
            "korva_mat.pkg_integracao_api__grava_token(8201, 'novo', '2026-01-02 08:20:00')"_s,
            {}, estado, u"novo/2026-01-02 08:20:00 estatico"_s },
        { "another company's card order approved",
            u"SELECT korva_ven.pkg_pedido__registra_pagamento_cartao(8211, 'n1', 'A', 'A')"_s, {}, pedidos,
            u"8210/A 8211/A"_s },
        { "a card order approved", u"SELECT korva_ven.pkg_pedido__registra_pagamento_cartao(8210, 'n1', 'A', 'A')"_s,
            {}, pedidos, u"8210/A/A 8211/A"_s },
        { "a card order refused by the checkout",
            u"SELECT korva_ven.pkg_pedido__registra_pagamento_cartao(8210, 'n1', 'C', 'R')"_s, {}, pedidos,
            u"8210/C/R 8211/A"_s },
        {"a paid card row inserted directly",
            u"INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
            "operacao, data, status) VALUES (8299, 8210, 'P', '2099-01-01', 7)"_s,
            u"permission denied for table historico_transacao_cartao"_s, historico, QString()},
        {"a paid card row for another company's order",
            u"SELECT korva_ven.pkg_pedido__grava_historico_cartao(8211, 'P', NULL, NULL, 150000, 7, NULL, NULL, NULL)"_s,
            u"Pedido 8211 não é de uma empresa do usuário."_s, historico, QString()},
        {"a card event dated 2099",
            u"SELECT korva_ven.pkg_pedido__grava_historico_cartao(8210, 'P', '2099-01-01', NULL, 150000, 7, NULL, "
            "NULL, NULL)"_s,
            u"Data do evento do cartão posterior ao relógio do servidor: 2099-01-01 00:00:00."_s, historico, QString()},
        {"a card payment recorded at the server's clock",
            u"SELECT korva_ven.pkg_pedido__grava_historico_cartao(8210, 'P', '2026-01-02 07:59:00', NULL, 150000, 7, "
            "NULL, NULL, NULL)"_s,
            {}, historico, u"8210/P/2026-01-02 08:00:00/2026-01-02 07:59:00/1500.00/7"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(conn(), k.sql);
        EXPECT_EQ(r.ok, k.erro.isEmpty()) << r.erro.toStdString();
        EXPECT_EQ(r.erro, k.erro);
        // The routines' own refusals are expected to use the same code as a denied table, so
        // callers need not tell them apart by code.
        if (!r.ok)
            EXPECT_EQ(r.sqlstate, u"42501"_s);
        EXPECT_EQ(scalar(k.leitura), k.depois);
    }
    // Rows that refer to others go first: history before orders, resources before integrations,
    // and the companies last.
    ownerExec(u"DELETE FROM korva_ven.historico_transacao_cartao WHERE sequencial_pedido IN (8210, 8211); "
              "DELETE FROM korva_ven.pedido WHERE sequencial_pedido IN (8210, 8211); "
              "DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_api IN "
              "(8201, 8202); "
              "DELETE FROM korva_mat.integracao_api WHERE id_integracao_api IN (8201, "
              "8202); "
              "DELETE FROM korva_fis.empresa WHERE codigo_empresa IN (8201, 8202)"_s);
}

// The per-session rows' key is the server's: another connection that sets
// the setting to this one's id sees and deletes none of its rows.
TEST_F(GuardasTest, TheSessionKeyIsNotTheClients)
{
    // The insert names no session key, yet the row must end up belonging to the connection that
    // ran it.
    const QString linha = u"INSERT INTO korva_ven.temp_remessa_armazenagem (codigo_produto, quantidade) VALUES ('1', 1)"_s;
    // Asserted and not merely expected: without this row the zero counted from the other
    // connection would prove nothing.
    ASSERT_TRUE(executaNaConexaoDoUsuario(conn(), linha).ok);
    const QString id = scalar(u"SELECT korva.sessao_atual()::text"_s);
    auto outra = database().connect2();
    // Counts on the second connection, which scalar() does not read from. A failed query has no
    // tuples and returns an empty string, not "0", so an error cannot pass for an empty table. The
    // value is copied before PQclear frees the result.
    const auto conta = [&] {
        PGresult* r = PQexec(outra.get(), "SELECT count(*) FROM korva_ven.temp_remessa_armazenagem");
        const QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        PQclear(r);
        return v;
    };
    // The false argument makes the setting last for the session and not just for the current
    // transaction, so it is still in force for the count and the DELETE that follow.
    ASSERT_TRUE(executaNaConexaoDoUsuario(outra.get(), u"SELECT set_config('korva.sessao', '%1', false)"_s.arg(id)).ok);
    EXPECT_EQ(conta(), u"0"_s);
    // A DELETE that matches no row succeeds as well, so ok alone says little. The count of 1 read
    // on the first connection below shows that the row was out of reach.
    EXPECT_TRUE(executaNaConexaoDoUsuario(outra.get(), u"DELETE FROM korva_ven.temp_remessa_armazenagem"_s).ok);
    EXPECT_NE(scalar(u"SELECT current_setting('korva.sessao')"_s), QString());
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.temp_remessa_armazenagem"_s), u"1"_s);
    // The setting shows the server's key again once the key is read.
    const RespostaSqlUsuario r = executaNaConexaoDoUsuario(outra.get(), u"SELECT korva.sessao_atual()"_s);
    // Calling korva.sessao_atual() is what puts the server's key back into the setting, so it has
    // to come before current_setting is read.
    EXPECT_TRUE(r.ok);
    PGresult* v = PQexec(outra.get(), "SELECT current_setting('korva.sessao')");
    EXPECT_NE(QString::fromUtf8(PQgetvalue(v, 0, 0)), id);
    PQclear(v);
    exec(u"DELETE FROM korva_ven.temp_remessa_armazenagem"_s);

    // Nor can a connection make the key's table its own before the first use.
    auto terceira = database().connect2();
    // This connection has not asked for its key yet, so the temporary table exists before
    // korva.sessao_atual() runs for the first time. It even holds a valid uuid, the key of the
    // first connection.
    ASSERT_TRUE(executaNaConexaoDoUsuario(terceira.get(),
        u"CREATE TEMPORARY TABLE korva_chave_sessao (id uuid); INSERT INTO korva_chave_sessao VALUES ('%1')"_s.arg(id))
            .ok);
    // The routine must raise instead of returning the planted id; both the message and the code
    // are checked.
    const RespostaSqlUsuario tomada = executaNaConexaoDoUsuario(terceira.get(), u"SELECT korva.sessao_atual()"_s);
    EXPECT_EQ(tomada.erro, u"Chave de sessão adulterada."_s);
    EXPECT_EQ(tomada.sqlstate, u"42501"_s);
}

} // namespace

} // namespace korva::test
