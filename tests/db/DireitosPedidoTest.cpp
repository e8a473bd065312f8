/*
 * Seeds four orders as the owner and then sends a table of statements through one connection of a
 * plain user, checking which changes to a shipped or approved order are refused. Before a case the
 * user's staff record is rebuilt with a single right or none, and afterwards a query reads the
 * order or its lines back, refused or not. The cases share the orders and run in sequence, so the
 * expected strings follow the changes that earlier cases made. The connection is kept from start
 * to end because the right to reopen an order depends on who closed it.
 */
#include "db/DireitosPedido.h"
#include "support/SqlDoUsuario.h"
#include "support/TestDatabase.h"

#include <QString>

#include <gtest/gtest.h>

#include <libpq-fe.h>

using namespace Qt::Literals::StringLiterals;

namespace korva::test {

namespace {

// Adds nothing to the base and gives the suite its own name; the test body reaches
// soComDireitoPedido through the inheritance, as it is protected there.
class DireitosPedidoTest : public DireitosPedidoBase {};

} // namespace

// A shipped order (on a load list, not invoiced) and an approved one (closed, of a category that needs approval)
// on a plain user's own connection: what the order screens change is refused without the right, with the
// screen's texts, and goes through with it; what the load list, the run, the builder and the returns write on
// those orders for every user still goes through without it, as do a re-invoicing order and an open one; the
// connection that closes an order may reopen it on the spot, as the screen lets it.
TEST_F(DireitosPedidoTest, AShippedOrApprovedOrderIsChangedOnlyWithItsRight)
{
    // The category asks for approval, so being closed is what sets the approved order 99211 apart
    // from the open 99212. 99210 and 99213 are both on load list 99205, and only the row in
    // boletim_pedido_refaturado exempts the second. The orders have one line apiece, 10 at 5,
    // which linha first reads as 5|10|0. The owner inserts 99211 already closed, so the user's
    // connection is not the one that closed it.
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (99200, 'Empresa 99200');
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, necessita_aprovacao) VALUES (99201, 'S');
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (99205, 99200);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                              sequencial_categoria_pedido, sequencial_romaneio, observacao) VALUES
  (99210, 99200, 99210, 'A', 0, 99201, 99205, 'Expedido'),
  (99211, 99200, 99211, 'A', 1, 99201, NULL, 'Aprovado'),
  (99212, 99200, 99212, 'A', 0, 99201, NULL, 'Aberto'),
  (99213, 99200, 99213, 'A', 0, 99201, 99205, 'Refaturado');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, desconto) VALUES
  (99220, 99210, 99230, 10, 5, 0), (99221, 99211, 99230, 10, 5, 0), (99222, 99212, 99230, 10, 5, 0),
  (99223, 99213, 99230, 10, 5, 0);
INSERT INTO korva_ven.boletim_pedido_refaturado (sequencial_pedido, id_boletim_ocorrencia_dev) VALUES (99213, 99240);
)sql"_s);
    // One connection serves the whole table: a case that closes 99212 and a later one that reopens
    // it must come from the same server process. Connecting again for each case would make the
    // reopening look like another session's.
    const ConnPtr c = database().connect3();
    // soComDireitoPedido compares and inserts the name exactly as given, so it has to be in
    // capitals before it gets there.
    const QString u = testUser3().toUpper();
    // The load list's cut is for a user of the load list's company.
    ownerExec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', 99200)"_s.arg(u));
    // The text that comes back shows which right was missing: a shipped order asks for
    // alterar_pedidos, an approved one for altera_pedido_aprovado, and neither right stands in for
    // the other.
    const QString semExpedido =
        u"ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!"_s;
    const QString semAprovado =
        u"ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!"_s;
    // concat_ws drops a NULL with its separator, so the number of fields varies.
    // Expedido|0|99205|A has no freight or loading order yet; with both set it reads
    // Alterado|0|12.5|2|99205|A, and off the load list Alterado|0|12.5|2|A.
    const QString pedido = u"SELECT concat_ws('|', observacao, fechado, trim_scale(valor_frete), ordem_carregamento, "
                           "sequencial_romaneio, situacao) FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s;
    // The shipped quantity is missing until the load list writes it, so 6|10|0 is price, quantity
    // and discount, while 6|10|10|0 has the shipped 10 in third place.
    const QString linha = u"SELECT concat_ws('|', trim_scale(valor_unitario), trim_scale(quantidade), "
                          "trim_scale(quantidade_expedido), trim_scale(desconto)) FROM korva_ven.item_pedido "
                          "WHERE sequencial_item_pedido = %1"_s;
    const QString linhas = u"SELECT count(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s;
    // Whether the approved order reads as closed by the user's connection.
    const QString doUsuario = u"SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = 99211 "
                              "AND sessao_fechamento LIKE '%1@%'"_s.arg(PQbackendPID(c.get()));
    // doUsuario, used by one case, looks for a stamp that starts with this connection's process
    // number and an '@': for 4321 the pattern is 4321@%, which a stamp of process 43210 does not
    // match.
    struct Caso {
        const char* caso;
        const char* direito; // the one right the user holds, if any
        QString sql;
        QString erro; // empty: goes through
        QString confere;
        QString depois;
    };
    // The line moved from the exempt 99213 is refused for the order it would go to. The cut takes
    // the quantity from 10 to 0 and leaves the shipped 10, so linha goes from 6|10|10|0 to
    // 6|0|10|0. 99212 is closed by this connection before it is reopened, which is why
    // permite_reabrir_pedido is enough there and not on 99211. The stamp is refused by the
    // server's own column privilege, since the same user updates other columns of pedido. Once off
    // its load list 99210 changes without a right, until the builder puts it back.
    const Caso casos[] = {
        // What the order screens change.
        {"a shipped order's terms", nullptr,
         u"UPDATE korva_ven.pedido SET observacao = 'Mudado', desconto_especial = 5 WHERE sequencial_pedido = 99210"_s,
         semExpedido, pedido.arg(99210), u"Expedido|0|99205|A"_s},
        {"a shipped order closed", "altera_pedido_aprovado",
         u"UPDATE korva_ven.pedido SET fechado = 1 WHERE sequencial_pedido = 99210"_s, semExpedido, pedido.arg(99210),
         u"Expedido|0|99205|A"_s},
        {"a shipped order's line repriced", nullptr,
         u"UPDATE korva_ven.item_pedido SET valor_unitario = 1 WHERE sequencial_item_pedido = 99220"_s, semExpedido,
         linha.arg(99220), u"5|10|0"_s},
        {"a line added to a shipped order", nullptr,
         u"INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
         "quantidade, valor_unitario) VALUES (99225, 99210, 99230, 1, 1)"_s,
         semExpedido, linhas.arg(99210), u"1"_s},
        {"a line moved onto a shipped order", nullptr,
         u"UPDATE korva_ven.item_pedido SET sequencial_pedido = 99210 WHERE sequencial_item_pedido = 99223"_s,
         semExpedido, linhas.arg(99210), u"1"_s},
        {"a shipped order's line deleted", nullptr,
         u"DELETE FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 99220"_s, semExpedido, linhas.arg(99210),
         u"1"_s},
        {"a shipped order deleted", nullptr, u"DELETE FROM korva_ven.pedido WHERE sequencial_pedido = 99210"_s,
         semExpedido, pedido.arg(99210), u"Expedido|0|99205|A"_s},
        {"an approved order reopened", "alterar_pedidos",
         u"UPDATE korva_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 99211"_s, semAprovado, pedido.arg(99211),
         u"Aprovado|1|A"_s},
        {"an approved order reopened with the reopening right alone", "permite_reabrir_pedido",
         u"UPDATE korva_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 99211"_s, semAprovado, pedido.arg(99211),
         u"Aprovado|1|A"_s},
        {"an approved order's line repriced", "alterar_pedidos",
         u"UPDATE korva_ven.item_pedido SET valor_unitario = 1 WHERE sequencial_item_pedido = 99221"_s, semAprovado,
         linha.arg(99221), u"5|10|0"_s},
        {"a shipped order's terms with the right", "alterar_pedidos",
         u"UPDATE korva_ven.pedido SET observacao = 'Alterado' WHERE sequencial_pedido = 99210"_s, {},
         pedido.arg(99210), u"Alterado|0|99205|A"_s},
        {"a shipped order's line repriced with the right", "alterar_pedidos",
         u"UPDATE korva_ven.item_pedido SET valor_unitario = 6 WHERE sequencial_item_pedido = 99220"_s, {},
         linha.arg(99220), u"6|10|0"_s},
        {"an approved order's line repriced with the right", "altera_pedido_aprovado",
         u"UPDATE korva_ven.item_pedido SET valor_unitario = 6 WHERE sequencial_item_pedido = 99221"_s, {},
         linha.arg(99221), u"6|10|0"_s},
        // What other roads write on those orders for every user.
        {"the load list ships the line", nullptr,
         u"UPDATE korva_ven.item_pedido SET quantidade_expedido = 10, quantidade_peso = 10, quantidade_faturar = 10, "
         "quantidade_peso_bruto = 11, expedido = 1, numero_lote_produto = 'L1' WHERE sequencial_item_pedido = 99220"_s,
         {}, linha.arg(99220), u"6|10|10|0"_s},
        {"the load list's closing cuts the line", nullptr,
         u"UPDATE korva_ven.item_pedido SET cancelado = 1, rotulo = 'CANCELADO' "
         "WHERE sequencial_item_pedido = 99220; SELECT korva_ven.pkg_romaneio__corte_item(99220)"_s,
         {}, linha.arg(99220), u"6|0|10|0"_s},
        {"the load list's freight", nullptr,
         u"UPDATE korva_ven.pedido SET valor_frete = 12.5, rateio_frete = 1, despesa_adicional = 1 "
         "WHERE sequencial_pedido = 99210"_s,
         {}, pedido.arg(99210), u"Alterado|0|12.5|99205|A"_s},
        {"the loading order and the shipped flag", nullptr,
         u"UPDATE korva_ven.pedido SET ordem_carregamento = 2, expedido = 1 WHERE sequencial_pedido = 99210"_s, {},
         pedido.arg(99210), u"Alterado|0|12.5|2|99205|A"_s},
        {"the run's tax-registry check and the printing", nullptr,
         u"UPDATE korva_ven.pedido SET situacao_sefaz_faturamento = 'H', impresso = 1 WHERE sequencial_pedido = 99210"_s,
         {}, pedido.arg(99210), u"Alterado|0|12.5|2|99205|A"_s},
        {"a return's quantity on the line", nullptr,
         u"UPDATE korva_ven.item_pedido SET quantidade_devolvida = 1 WHERE sequencial_item_pedido = 99220"_s,
         {}, linha.arg(99220), u"6|0|10|0"_s},
        {"a re-invoicing order's line added", nullptr,
         u"INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
         "quantidade, valor_unitario) VALUES (99226, 99213, 99230, 1, 1)"_s,
         {}, linhas.arg(99213), u"2"_s},
        {"an open order changed", nullptr,
         u"UPDATE korva_ven.pedido SET observacao = 'Mudado', fechado = 1 WHERE sequencial_pedido = 99212"_s, {},
         pedido.arg(99212), u"Mudado|1|A"_s},
        {"the approved order reopened by the connection that closed it", "permite_reabrir_pedido",
         u"UPDATE korva_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 99212"_s, {}, pedido.arg(99212),
         u"Mudado|0|A"_s},
        {"a closer's stamp written by hand", "permite_reabrir_pedido",
         u"UPDATE korva_ven.pedido SET sessao_fechamento = korva_ven.pkg_pedido__sessao() "
         "WHERE sequencial_pedido = 99211"_s,
         u"permission denied for table pedido"_s, doUsuario, u"0"_s},
        {"an approved order reopened after a stamp written by hand", "permite_reabrir_pedido",
         u"UPDATE korva_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 99211"_s, semAprovado, pedido.arg(99211),
         u"Aprovado|1|A"_s},
        {"the builder takes the order off its load list", nullptr,
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = NULL, usuario_inclusao_romaneio = NULL, "
         "data_inclusao_romaneio = NULL WHERE sequencial_pedido = 99210"_s,
         {}, pedido.arg(99210), u"Alterado|0|12.5|2|A"_s},
        {"the order off its load list changed", nullptr,
         u"UPDATE korva_ven.pedido SET observacao = 'Livre' WHERE sequencial_pedido = 99210"_s, {}, pedido.arg(99210),
         u"Livre|0|12.5|2|A"_s},
        {"the builder puts it back", nullptr,
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = 99205, ordem_carregamento = 1 "
         "WHERE sequencial_pedido = 99210"_s,
         {}, pedido.arg(99210), u"Livre|0|12.5|1|99205|A"_s},
        {"the run invoices it", nullptr,
         u"UPDATE korva_ven.pedido SET situacao = 'F', data_faturamento = localtimestamp WHERE sequencial_pedido = 99210"_s,
         {}, pedido.arg(99210), u"Livre|0|12.5|1|99205|F"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // The staff record is deleted and inserted again, so a right given to one case cannot leak
        // into the next. A null direito leaves a record with no right named.
        soComDireitoPedido(u, k.direito);
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(c.get(), k.sql);
        // A mismatch does not stop the loop, yet later expected strings build on this case's
        // result, so one failure can bring others after it.
        EXPECT_EQ(r.ok, k.erro.isEmpty()) << r.erro.toStdString();
        EXPECT_EQ(r.erro, k.erro);
        // The refusals with the screen's texts and the server's own denial on the stamp are
        // expected under the same code, PostgreSQL's insufficient_privilege.
        if (!r.ok) {
            EXPECT_EQ(r.sqlstate, u"42501"_s);
        }
        // For a refused case this is the value from before the statement, such as the line count
        // still at 1 after the insert and the delete on 99210.
        EXPECT_EQ(scalar(k.confere), k.depois);
    }
}

} // namespace korva::test
