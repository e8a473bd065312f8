/*
 * Checks on a plain user's two connections which statements may change the orders of a load list
 * already sent to the route planner. The owner seeds load lists, orders and integration rows; then
 * one table of cases runs in order, each with the user's right rewritten, one statement text sent
 * on the chosen connection, and the error, SQLSTATE and resulting rows compared. Rows and
 * connections last for the whole table, so positions and load lists reached in one case are the
 * starting point of later ones. Refusals come first, then the same kinds of change with the right,
 * then the roads that need no right.
 */
#include "support/SqlDoUsuario.h"
#include "support/TestDatabase.h"

#include <QString>

#include <gtest/gtest.h>

#include <libpq-fe.h>

using namespace Qt::Literals::StringLiterals;

namespace korva::test {

namespace {

// Adds nothing to DbTest but a suite name; the right under test is written by the loop itself.
class DireitosRomaneioIntegradoTest : public DbTest {};

} // namespace

// A load list with an order sent to the route planner, on a plain user's own connections: putting an order into it,
// taking one out and moving a loading position are refused without PERMITE_ALTERAR_ROM_INTEGRADO, with the builder's
// text and nothing written, and go through with it; so is deleting or turning back the route planner's row of an
// order left on such a load list. A load list free of the route planner, one the connection made itself and the
// other roads (the invoicing screen's assembly and its send, the grouping, re-invoicing) go through
// for a user without the right.
TEST_F(DireitosRomaneioIntegradoTest, AnIntegratedLoadListsOrdersMoveOnlyWithTheRightOrByTheirRoads)
{
    // Order 71120 has a route planner row in state E, and that alone makes load list 71110 an
    // integrated one: 71123 on the same list has no such row and is still guarded. List 71111
    // holds only the unsent 71121, so it is free. 71124 is sent but on no list yet, 71128 is
    // cancelled and sent on a list of its own, and 71127 and list 71113 belong to the second
    // company. The bulletin row ties order 71122 to list 71110 for the re-invoicing cases.
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (71100, 'Empresa 71100'), (71101, 'Empresa 71101');
INSERT INTO korva_ven.parametros (codigo_empresa, layout_exportacao_dados) VALUES (71100, 3), (71101, 3);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES
  (71110, 71100, 0), (71111, 71100, 0), (71113, 71101, 0), (71114, 71100, 0);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado, sequencial_romaneio,
                              ordem_carregamento) VALUES
  (71120, 71100, 71120, 'A', 1, 71110, 1), (71123, 71100, 71123, 'A', 1, 71110, 2),
  (71121, 71100, 71121, 'A', 1, 71111, 1), (71122, 71100, 71122, 'A', 1, NULL, 0),
  (71124, 71100, 71124, 'A', 1, NULL, 0), (71125, 71100, 71125, 'A', 1, NULL, 0),
  (71126, 71100, 71126, 'A', 1, NULL, 0), (71127, 71101, 71127, 'A', 1, NULL, 0),
  (71128, 71100, 71128, 'C', 1, 71114, 1), (71129, 71100, 71129, 'A', 1, NULL, 0);
INSERT INTO korva_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, integracao, situacao_integracao)
  VALUES (71130, 71120, 'PATHFIND', 'E'), (71131, 71124, 'PATHFIND', 'E'), (71132, 71128, 'PATHFIND', 'E');
INSERT INTO korva_ven.boletim_pedido_refaturado (sequencial_pedido, id_boletim_ocorrencia_dev, sequencial_romaneio)
  VALUES (71122, 71140, 71110);
)sql"_s);
    // Both connections log in as the same user, so a difference between them can only come from
    // the session, not from the user's rights. That is what tells a load list made by this
    // connection from one made by this user. The backend pid of c is also what doUsuario looks for
    // at the start of conexao_inclusao.
    const ConnPtr c = database().connect3();
    const ConnPtr outra = database().connect3();
    const QString u = testUser3().toUpper();
    // The user works in 71100 alone.
    ownerExec(u"INSERT INTO korva.usuario_empresa VALUES ('%1', 71100)"_s.arg(u));
    const QString semDireito =
        u"Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no Pathfind! Verifique!"_s;
    // Sorted by order number and not by position, so a swap shows in the figures: 71120:1,71123:2
    // becomes 71120:2,71123:1.
    const QString carga = u"SELECT string_agg(concat(sequencial_pedido, ':', ordem_carregamento), ',' "
                          "ORDER BY sequencial_pedido) FROM korva_ven.pedido WHERE sequencial_romaneio = %1"_s;
    // concat turns NULL into nothing, so an order on no load list, at position 0 and with no
    // earlier list, reads as :0: and a grouped one as 71110:4:71111.
    const QString doPedido = u"SELECT concat(sequencial_romaneio, ':', ordem_carregamento, ':', "
                             "sequencial_romaneio_anterior) FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s;
    // Still E after both a refused delete and a refused change of state; with the row gone
    // string_agg would give NULL instead.
    const QString integracao = u"SELECT string_agg(situacao_integracao, ',') FROM korva_ven.pedido_integracao "
                               "WHERE sequencial_pedido = %1"_s;
    // Whether the integrated load list reads as made by the user's first connection.
    const QString doUsuario = u"SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = 71110 "
                              "AND conexao_inclusao LIKE '%1 %'"_s.arg(PQbackendPID(c.get()));
    struct Caso {
        const char* caso;
        bool direito;   // the user's PERMITE_ALTERAR_ROM_INTEGRADO
        bool naOutra;   // on the user's second connection
        QString sql;
        QString erro;   // empty: goes through
        // Left empty in cases that pass, and compared in those as well.
        QString estado; // the SQLSTATE refused with
        QString confere;
        QString depois;
    };
    const QString negado = u"42501"_s;
    // The positions on 71110 can be followed through the table. The down arrow turns 1,2 into 2,1,
    // and 71125 joins at 3. The assembly adds 71122 at 4 and takes it off again, which leaves its
    // position at 4. The send then turns 2,1,3 into 2,3,1, each being 4 minus the old one. The
    // grouping brings 71121 in at 4, after those three, and keeps 71111 as its earlier list;
    // re-invoicing puts 71122 back at position 0. The DO block raises an error unless the routine
    // answers 0, because the table compares errors and rows but not a statement's own result.
    const Caso casos[] = {
        // The builder's own statements.
        {"an order put onto the integrated load list", false, false,
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = 71110, ordem_carregamento = 3 WHERE sequencial_pedido = 71122"_s,
         semDireito, negado, carga.arg(71110), u"71120:1,71123:2"_s},
        {"an order taken off it", false, false,
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = NULL, ordem_carregamento = 0 WHERE sequencial_pedido = 71123"_s,
         semDireito, negado, carga.arg(71110), u"71120:1,71123:2"_s},
        {"the sent order itself taken off", false, false,
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_pedido = 71120"_s, semDireito, negado,
         carga.arg(71110), u"71120:1,71123:2"_s},
        {"an order moved from it onto another load list", false, false,
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = 71111 WHERE sequencial_pedido = 71123"_s, semDireito,
         negado, carga.arg(71110), u"71120:1,71123:2"_s},
        {"a loading position typed", false, false,
         u"UPDATE korva_ven.pedido SET ordem_carregamento = 5 WHERE sequencial_pedido = 71123"_s, semDireito, negado,
         carga.arg(71110), u"71120:1,71123:2"_s},
        {"the builder's down arrow", false, false,
         u"SELECT korva_ven.pkg_pedido__retarda_ordem_carregamento(71110, 71120)"_s, semDireito, negado,
         carga.arg(71110), u"71120:1,71123:2"_s},
        {"a connection's stamp written by hand on the load list", false, false,
         u"UPDATE korva_ven.romaneio SET conexao_inclusao = korva_fin.titulo_receber__conexao() "
         "WHERE sequencial_romaneio = 71110"_s,
         u"permission denied for table romaneio"_s, negado, doUsuario, u"0"_s},
        {"the route planner's row of an order on it deleted", false, false,
         u"DELETE FROM korva_ven.pedido_integracao WHERE sequencial_pedido = 71120"_s, semDireito, negado,
         integracao.arg(71120), u"E"_s},
        {"its state turned back", false, false,
         u"UPDATE korva_ven.pedido_integracao SET situacao_integracao = 'P' WHERE sequencial_pedido = 71120"_s,
         semDireito, negado, integracao.arg(71120), u"E"_s},
        {"the order screen deletes a cancelled order with its row", false, false,
         u"BEGIN; DELETE FROM korva_ven.pedido_integracao WHERE sequencial_pedido = 71128; "
         "DELETE FROM korva_ven.pedido WHERE sequencial_pedido = 71128; COMMIT"_s,
         {}, {}, u"SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = 71128"_s, u"0"_s},
        {"the down arrow with the right", true, false,
         u"SELECT korva_ven.pkg_pedido__retarda_ordem_carregamento(71110, 71120)"_s, {}, {}, carga.arg(71110),
         u"71120:2,71123:1"_s},
        {"an order put onto it with the right", true, false,
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = 71110, ordem_carregamento = 3 WHERE sequencial_pedido = 71125"_s,
         {}, {}, carga.arg(71110), u"71120:2,71123:1,71125:3"_s},
        // Without the right: a free load list, a rewrite of the same values, a load list of this connection.
        {"a load list free of the route planner", false, false,
         u"UPDATE korva_ven.pedido SET ordem_carregamento = 2 WHERE sequencial_pedido = 71121"_s, {}, {},
         carga.arg(71111), u"71121:2"_s},
        {"the load list's detail rewrites the position it read", false, false,
         u"UPDATE korva_ven.pedido SET ordem_carregamento = 1, expedido = 0 WHERE sequencial_pedido = 71123"_s, {}, {},
         carga.arg(71110), u"71120:2,71123:1,71125:3"_s},
        {"a sent order onto a load list this connection made", false, false,
         u"INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (71112, 71100);"
         "UPDATE korva_ven.pedido SET sequencial_romaneio = 71112, ordem_carregamento = 1 WHERE sequencial_pedido = 71124"_s,
         {}, {}, carga.arg(71112), u"71124:1"_s},
        {"the same connection goes on filling it", false, false,
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = 71112, ordem_carregamento = 2 WHERE sequencial_pedido = 71126"_s,
         {}, {}, carga.arg(71112), u"71124:1,71126:2"_s},
        {"another connection may not", false, true,
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_pedido = 71126"_s, semDireito, negado,
         carga.arg(71112), u"71124:1,71126:2"_s},
        // The other roads, through their owner routines, without the right.
        {"the assembly puts an order onto it", false, true,
         u"SELECT korva_ven.pkg_romaneio__montagem_inclui_pedido(71110, 71122, 4, '%1', localtimestamp(0))"_s.arg(u), {},
         {}, carga.arg(71110), u"71120:2,71122:4,71123:1,71125:3"_s},
        {"the assembly answers 0 for an order on another load list", false, true,
         u"DO $$ BEGIN IF korva_ven.pkg_romaneio__montagem_inclui_pedido(71110, 71121, 5, 'M', NULL) <> 0 THEN "
         "RAISE EXCEPTION 'moved'; END IF; END $$"_s,
         {}, {}, carga.arg(71111), u"71121:2"_s},
        {"the assembly in another user's name without that user's confirmation", false, true,
         u"SELECT korva_ven.pkg_romaneio__montagem_inclui_pedido(71111, 71129, 2, 'OUTRO', NULL)"_s,
         u"Inclusão do pedido 71129 no romaneio em nome de OUTRO sem a confirmação desse usuário."_s, negado,
         doPedido.arg(71129), u":0:"_s},
        {"the assembly takes it off", false, true,
         u"SELECT korva_ven.pkg_romaneio__montagem_retira_pedido(71110, 71122)"_s, {}, {}, doPedido.arg(71122),
         u":4:"_s},
        {"the assembly onto a load list of a company the user does not work in", false, true,
         u"SELECT korva_ven.pkg_romaneio__montagem_inclui_pedido(71113, 71127, 1, 'M', NULL)"_s,
         u"Usuário %1 sem permissão na empresa 71101"_s.arg(u), negado, doPedido.arg(71127), u":0:"_s},
        {"the send reverses the positions", false, true,
         u"SELECT korva_ven.pkg_romaneio__inverte_ordem_carregamento(71110)"_s, {}, {}, carga.arg(71110),
         u"71120:2,71123:3,71125:1"_s},
        {"the grouping brings an order of another load list", false, true,
         u"SELECT korva_ven.pkg_romaneio__agrupa_pedido(71110, 71121)"_s, {}, {}, doPedido.arg(71121),
         u"71110:4:71111"_s},
        {"the grouping of an order already on the target", false, true,
         u"SELECT korva_ven.pkg_romaneio__agrupa_pedido(71110, 71121)"_s,
         u"O pedido 71121 não está em outro romaneio."_s, u"P0001"_s, doPedido.arg(71121), u"71110:4:71111"_s},
        {"re-invoicing onto a load list its bulletin does not name", false, true,
         u"SELECT korva_ven.pkg_romaneio__refaturamento_pedido(71111, 71122, 71140)"_s,
         u"O pedido 71122 não é refaturamento do romaneio 71111."_s, u"P0001"_s, doPedido.arg(71122), u":4:"_s},
        {"re-invoicing onto the load list its bulletin names", false, true,
         u"SELECT korva_ven.pkg_romaneio__refaturamento_pedido(71110, 71122, 71140)"_s, {}, {}, doPedido.arg(71122),
         u"71110:0:"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // Deleting and inserting leaves exactly one row with the wanted flag, whether or not an
        // earlier case wrote one. It is done for every case, so the right given for the down arrow
        // does not reach the cases that must pass without it.
        ownerExec(u"DELETE FROM korva_rh.funcionario WHERE username = '%1'"_s.arg(u));
        ownerExec(u"INSERT INTO korva_rh.funcionario (username, permite_alterar_rom_integrado) VALUES ('%1', %2)"_s.arg(
            u, k.direito ? u"1"_s : u"0"_s));
        // The choice matters for list 71112: c made it and may go on filling it, while outra, the
        // same user, is refused.
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(k.naOutra ? outra.get() : c.get(), k.sql);
        EXPECT_EQ(r.ok, k.erro.isEmpty()) << r.erro.toStdString();
        // The whole message must match, and a case that passes must leave it empty; {} and an
        // empty string compare equal.
        EXPECT_EQ(r.erro, k.erro);
        // Needs no guard for passing cases, since there both sides are empty. Refusals for want of
        // permission give 42501, while the grouping and re-invoicing routines turn down an order
        // that does not fit with P0001.
        EXPECT_EQ(r.sqlstate, k.estado);
        // Read after refusals too: the refused changes to 71110 at the top of the table must all
        // still find 71120:1,71123:2.
        EXPECT_EQ(scalar(k.confere), k.depois);
    }
}

} // namespace korva::test
