/*
 * Runs SQL on ordinary users' connections against seeded orders and checks that the database
 * itself accepts or refuses each statement, and what the rows hold afterwards. Both tests have the
 * same shape: ownerExec seeds the rows, the connections are opened, and a table of cases is walked
 * from top to bottom with the users' rights set afresh before each statement. The cases of a test
 * share one set of rows and the same connections, so expected values build on earlier cases, and
 * moving or removing one can shift those after it. The rows are read back after refusals too, to
 * show that a refused statement left nothing behind.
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

// Adds nothing to its base; it is there to give these tests a suite name of their own.
class DireitosQuantidadePedidoTest : public DireitosPedidoBase {};

} // namespace

// A shipped order's (on a load list) and an approved order's line quantity and discount, on a plain user's own
// connection: the user's own change is refused without the right and goes through with it; the load list's cut
// and its undoing, and a return's abatement, come through their owner routines for every user, each checking
// what it writes: a line of an open load list of the user's company, a return this user recorded and the
// abatement order it names, each product once.
TEST_F(DireitosQuantidadePedidoTest, AShippedLinesQuantityAndDiscountComeOnlyThroughTheirRoads)
{
    // The same upper-case spelling goes into the seeded company row and into the lookup of the
    // user's return, and PostgreSQL's text comparison is case-sensitive, so the uses must not
    // drift apart.
    const QString u = testUser3().toUpper();
    // Each order stands for one situation. 72110 is on load list 72105; 72111 is closed, in a
    // category that needs approval; 72112 is on no list; 72113 and its list belong to company
    // 72101, where the user gets no row; 72114 shares list 72107 with the invoiced order 72115, so
    // that list is no longer open. Lines hold quantity 10 against an original 12, so that undoing
    // a cut can be told from keeping the current quantity. Return 72140 is recorded by OUTRO, so
    // this user must be refused on it.
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (72100, 'Empresa 72100'), (72101, 'Empresa 72101');
INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', 72100);
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, necessita_aprovacao) VALUES (72102, 'S');
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (72105, 72100), (72106, 72101),
  (72107, 72100);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                              sequencial_categoria_pedido, sequencial_romaneio, data_faturamento) VALUES
  (72110, 72100, 72110, 'A', 0, 72102, 72105, NULL),
  (72111, 72100, 72111, 'A', 1, 72102, NULL, NULL),
  (72112, 72100, 72112, 'A', 0, 72102, NULL, NULL),
  (72113, 72101, 72113, 'A', 0, 72102, 72106, NULL),
  (72114, 72100, 72114, 'A', 0, 72102, 72107, NULL),
  (72115, 72100, 72115, 'F', 0, 72102, 72107, localtimestamp),
  (72116, 72100, 72116, 'A', 0, 72102, NULL, NULL);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_original, valor_unitario, desconto) VALUES
  (72120, 72110, 72130, 10, 12, 5, 0), (72121, 72111, 72130, 10, 12, 5, 0), (72122, 72112, 72130, 10, 12, 5, 0),
  (72123, 72113, 72130, 10, 12, 5, 0), (72124, 72114, 72130, 10, 12, 5, 0), (72126, 72116, 72130, 10, 12, 5, 0);
INSERT INTO korva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, tipo_devolucao,
                                        sequencial_pedido_abatimento, usuario) VALUES
  (72140, 72112, 'O', 72110, 'OUTRO');
)sql"_s.arg(u));
    // One connection serves the whole table, so whatever the session holds carries over from case
    // to case.
    const ConnPtr c = database().connect3();
    // This text and the next differ in one word, Expedido or Aprovado, so a matching refusal also
    // shows which of the two rules stopped the statement.
    const QString semExpedido =
        u"ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!"_s;
    const QString semAprovado =
        u"ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!"_s;
    // concat_ws leaves out NULLs, so a line whose cancelado was never written reads as two parts,
    // 10|0, while a cut or restored one reads as three, 0|0|1 or 12|0|0. trim_scale drops trailing
    // zeros, so the expected text does not depend on the scale of the columns.
    const QString linha = u"SELECT concat_ws('|', trim_scale(quantidade), trim_scale(desconto), cancelado) "
                          "FROM korva_ven.item_pedido WHERE sequencial_item_pedido = %1"_s;
    // The user's return of order 72112 with the shipped order 72110 as its abatement.
    const QString devolucao = u"SELECT korva_ven.pkg_devolucao_pedido__inclui_devolucao(72112, NULL, NULL, 'O', %1)"_s;
    // The new return's id is not known here, so the subquery takes the highest id among this
    // user's returns of order 72112; the condition on usuario keeps OUTRO's 72140 out. %1 is the
    // user, %2 the discount and %3 the abatement order, all filled by one arg call.
    const QString abatimento =
        u"SELECT korva_ven.pkg_devolucao_pedido__atualiza_pedido((SELECT max(id_devolucao_pedido) FROM "
        "korva_ven.devolucao_pedido WHERE sequencial_pedido = 72112 AND usuario = '%1'), 72112, NULL, 72130, 'O', "
        "%2, 1, %3)"_s;
    // The routine is given only the line's id, so the mark has to be on the row before the call:
    // cancelado 1 leads to quantity 0, cancelado 0 to quantidade_original. Chained arg calls each
    // fill the lowest marker left, so they must come in the order line, mark, label; both places
    // of %1 are filled by the first. The label brings its own quotes so that it can also be a bare
    // NULL.
    const QString corte = u"UPDATE korva_ven.item_pedido SET cancelado = %2, rotulo = %3 WHERE sequencial_item_pedido = "
                          "%1; SELECT korva_ven.pkg_romaneio__corte_item(%1)"_s;
    // One text serves three refusals: a line on no load list, on another company's list and on an
    // invoiced list.
    const QString semRomaneio = u"O item %1 não é de um romaneio em aberto."_s;
    struct Caso {
        const char* caso;
        const char* direito; // the one right the user holds, if any
        QString sql;
        QString erro; // empty: goes through
        // The query run after the statement; depois is the text it must give, for refused cases as
        // well.
        QString confere;
        QString depois;
        // Last and with a default, so that a case can leave it out. Only the product applied twice
        // names its own, P0001, which is PostgreSQL's code for a plain RAISE EXCEPTION; 42501 is
        // the one for insufficient privilege.
        const char* estado = "42501"; // the refusal's SQLSTATE
    };
    const Caso casos[] = {
        {"a shipped line's quantity", nullptr,
         u"UPDATE korva_ven.item_pedido SET quantidade = 8 WHERE sequencial_item_pedido = 72120"_s, semExpedido,
         linha.arg(72120), u"10|0"_s},
        {"a shipped line's discount", "altera_pedido_aprovado",
         u"UPDATE korva_ven.item_pedido SET desconto = 3 WHERE sequencial_item_pedido = 72120"_s, semExpedido,
         linha.arg(72120), u"10|0"_s},
        {"an approved line's quantity", "alterar_pedidos",
         u"UPDATE korva_ven.item_pedido SET quantidade = 8 WHERE sequencial_item_pedido = 72121"_s, semAprovado,
         linha.arg(72121), u"10|0"_s},
        {"an approved line's discount", nullptr,
         u"UPDATE korva_ven.item_pedido SET desconto = 3 WHERE sequencial_item_pedido = 72121"_s, semAprovado,
         linha.arg(72121), u"10|0"_s},
        {"a shipped line's quantity with the right", "alterar_pedidos",
         u"UPDATE korva_ven.item_pedido SET quantidade = 9 WHERE sequencial_item_pedido = 72120"_s, {},
         linha.arg(72120), u"9|0"_s},
        {"an approved line's discount with the right", "altera_pedido_aprovado",
         u"UPDATE korva_ven.item_pedido SET desconto = 1 WHERE sequencial_item_pedido = 72121"_s, {},
         linha.arg(72121), u"10|1"_s},
        {"an open order's line", nullptr,
         u"UPDATE korva_ven.item_pedido SET quantidade = 7, desconto = 1 WHERE sequencial_item_pedido = 72122"_s, {},
         linha.arg(72122), u"7|1"_s},
        // The load list's cut: marked missing, the line's quantity is 0; unmarked, its original quantity.
        {"the load list marks the line missing", nullptr, corte.arg(72120).arg(1).arg(u"'CANCELADO'"_s), {},
         linha.arg(72120), u"0|0|1"_s},
        {"the load list takes the mark back", nullptr, corte.arg(72120).arg(0).arg(u"NULL"_s), {}, linha.arg(72120),
         u"12|0|0"_s},
        {"a cut of a line no load list holds", nullptr,
         u"SELECT korva_ven.pkg_romaneio__corte_item(72121)"_s, semRomaneio.arg(72121), linha.arg(72121),
         u"10|1"_s},
        {"a cut on a load list of another company", nullptr,
         u"UPDATE korva_ven.item_pedido SET cancelado = 1, rotulo = 'CANCELADO' WHERE sequencial_item_pedido = 72123; "
         "SELECT korva_ven.pkg_romaneio__corte_item(72123)"_s,
         semRomaneio.arg(72123), linha.arg(72123), u"10|0"_s},
        {"a cut on an invoiced load list", nullptr, corte.arg(72124).arg(1).arg(u"'CANCELADO'"_s),
         semRomaneio.arg(72124), linha.arg(72124), u"10|0"_s},
        // A return's abatement: the discount on the returned line and on the abatement order's line.
        {"another user's return abates nothing", nullptr,
         u"SELECT korva_ven.pkg_devolucao_pedido__atualiza_pedido(72140, 72112, NULL, 72130, 'O', 2, 1, 72110)"_s,
         u"Devolução 72140 não pertence ao pedido 72112"_s, linha.arg(72120), u"12|0|0"_s},
        {"the user's return abates the shipped order", nullptr, devolucao.arg(72110) + u"; "_s + abatimento.arg(u, u"2.5"_s, u"72110"_s),
         {}, linha.arg(72120), u"12|2.5|0"_s},
        {"the returned line takes its discount", nullptr, u"SELECT 1"_s, {}, linha.arg(72122), u"7|3.5"_s},
        {"the same product applied twice abates nothing more", nullptr, abatimento.arg(u, u"2.5"_s, u"72110"_s),
         u"O produto 72130 já foi aplicado à devolução"_s, linha.arg(72120), u"12|2.5|0"_s, "P0001"},
        {"nor adds to the returned line", nullptr, u"SELECT 1"_s, {}, linha.arg(72122), u"7|3.5"_s},
        {"the return names another abatement order", nullptr, abatimento.arg(u, u"4"_s, u"72116"_s),
         u"O pedido 72116 não é o pedido de abatimento da devolução"_s, linha.arg(72126), u"10|0"_s},
        {"a return abating an order of another company", nullptr,
         devolucao.arg(72113) + u"; "_s + abatimento.arg(u, u"4"_s, u"72113"_s),
         u"O pedido 72113 não é o pedido de abatimento da devolução"_s, linha.arg(72123), u"10|0"_s},
    };
    for (const Caso& k : casos) {
        // The expectations below do not stop the loop, so a failure needs the case's name beside
        // it.
        SCOPED_TRACE(k.caso);
        // Set for every case, so that a right left from the one before cannot let this statement
        // through.
        soComDireitoPedido(u, k.direito);
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(c.get(), k.sql);
        EXPECT_EQ(r.ok, k.erro.isEmpty()) << r.erro.toStdString();
        // Only the beginning has to match, so the server's text may go on after it. Every string
        // starts with the empty one, so for a case that should pass this checks nothing and the
        // line above decides.
        EXPECT_TRUE(r.erro.startsWith(k.erro)) << r.erro.toStdString();
        if (!r.ok) {
            // Asked only after a refusal, because estado holds its default in passing cases too.
            EXPECT_EQ(r.sqlstate, QString::fromLatin1(k.estado));
        }
        EXPECT_EQ(scalar(k.confere), k.depois);
    }
}

// An order with a line shipped by hand counts as shipped from that line on: the connection that shipped it goes
// on typing the order; another needs ALTERAR_PEDIDOS, and so does the first once a load list holds the order; the
// stamp is the database's, and it goes with the order's last hand-shipped line.
TEST_F(DireitosQuantidadePedidoTest, AHandShippedOrderIsTypedOnByTheConnectionThatShippedIt)
{
    // The order starts on no load list and with a single line in mode L, so nothing counts as
    // shipped until the first case inserts a line in mode B. Load list 72205 starts empty and
    // takes the order further down the table.
    ownerExec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (72200, 'Empresa 72200');
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (72205, 72200);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado, observacao)
  VALUES (72210, 72200, 72210, 'E', 0, 'Digitado');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, modo_embarque) VALUES (72220, 72210, 72230, 10, 5, 'L');
)sql"_s);
    // The two connections belong to different users, so a right can be given to one without the
    // other gaining it. Both stay open through the whole table, because the hand-shipping stamp
    // ties the order to a connection and a reconnect would no longer be the one that shipped it.
    const ConnPtr digitacao = database().connect3();
    const ConnPtr outra = database().connect2();
    const QString u3 = testUser3().toUpper();
    const QString u2 = testUser2().toUpper();
    const QString semExpedido =
        u"ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!"_s;
    // Puts the whole order into one text, such as Com direito|10L,2B,4L|72205: the note, each
    // line's quantity with its mode, and the load list. Off a load list the last part is NULL and
    // concat_ws drops it together with its bar. The inner ORDER BY is needed because string_agg
    // promises no order without it.
    const QString pedido = u"SELECT concat_ws('|', observacao, (SELECT string_agg(concat(trim_scale(i.quantidade), "
                           "i.modo_embarque), ',' ORDER BY i.sequencial_item_pedido) FROM korva_ven.item_pedido i "
                           "WHERE i.sequencial_pedido = p.sequencial_pedido), sequencial_romaneio) "
                           "FROM korva_ven.pedido p WHERE sequencial_pedido = 72210"_s;
    struct Caso {
        const char* caso;
        // Borrowed from digitacao or outra, which own it; the loop also compares it with them to
        // see whose right to set.
        PGconn* conexao;
        const char* direito; // the one right the connection's user holds, if any
        QString sql;
        QString erro; // empty: goes through
        QString depois;
    };
    const Caso casos[] = {
        {"the first line shipped by hand", digitacao.get(), nullptr,
         u"INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
         "quantidade, valor_unitario, modo_embarque) VALUES (72221, 72210, 72230, 2, 5, 'B')"_s,
         {}, u"Digitado|10L,2B"_s},
        {"the typing goes on: a line", digitacao.get(), nullptr,
         u"INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
         "quantidade, valor_unitario, modo_embarque) VALUES (72222, 72210, 72230, 3, 5, 'L')"_s,
         {}, u"Digitado|10L,2B,3L"_s},
        {"the typing goes on: a quantity and the header", digitacao.get(), nullptr,
         u"UPDATE korva_ven.item_pedido SET quantidade = 4 WHERE sequencial_item_pedido = 72222; "
         "UPDATE korva_ven.pedido SET observacao = 'Segue' WHERE sequencial_pedido = 72210"_s,
         {}, u"Segue|10L,2B,4L"_s},
        {"another connection changes a line", outra.get(), nullptr,
         u"UPDATE korva_ven.item_pedido SET quantidade = 5 WHERE sequencial_item_pedido = 72222"_s, semExpedido,
         u"Segue|10L,2B,4L"_s},
        {"another connection changes the header", outra.get(), "altera_pedido_aprovado",
         u"UPDATE korva_ven.pedido SET observacao = 'Outra' WHERE sequencial_pedido = 72210"_s, semExpedido,
         u"Segue|10L,2B,4L"_s},
        {"another connection adds a line", outra.get(), nullptr,
         u"INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
         "quantidade, valor_unitario, modo_embarque) VALUES (72223, 72210, 72230, 1, 5, 'L')"_s,
         semExpedido, u"Segue|10L,2B,4L"_s},
        {"the stamp written by hand", outra.get(), nullptr,
         u"UPDATE korva_ven.pedido SET sessao_embarque_manual = korva_ven.pkg_pedido__sessao() "
         "WHERE sequencial_pedido = 72210"_s,
         u"permission denied for table pedido"_s, u"Segue|10L,2B,4L"_s},
        {"the stamping routine called by hand", outra.get(), nullptr,
         u"SELECT korva_ven.pkg_pedido__marca_embarque_manual(72210, korva_ven.pkg_pedido__sessao())"_s,
         u"O embarque manual do pedido 72210 é marcado pelo banco de dados."_s, u"Segue|10L,2B,4L"_s},
        {"another connection with the right", outra.get(), "alterar_pedidos",
         u"UPDATE korva_ven.pedido SET observacao = 'Com direito' WHERE sequencial_pedido = 72210"_s, {},
         u"Com direito|10L,2B,4L"_s},
        {"the order on a load list", digitacao.get(), nullptr,
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = 72205 WHERE sequencial_pedido = 72210"_s, {},
         u"Com direito|10L,2B,4L|72205"_s},
        {"the typing connection once a load list holds it", digitacao.get(), nullptr,
         u"UPDATE korva_ven.pedido SET observacao = 'No romaneio' WHERE sequencial_pedido = 72210"_s, semExpedido,
         u"Com direito|10L,2B,4L|72205"_s},
        {"the order off the load list again", digitacao.get(), nullptr,
         u"UPDATE korva_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_pedido = 72210"_s, {},
         u"Com direito|10L,2B,4L"_s},
        {"the last hand-shipped line made a load-list line", digitacao.get(), nullptr,
         u"UPDATE korva_ven.item_pedido SET modo_embarque = 'L' WHERE sequencial_item_pedido = 72221"_s, {},
         u"Com direito|10L,2L,4L"_s},
        {"no line shipped by hand: another connection types", outra.get(), nullptr,
         u"UPDATE korva_ven.pedido SET observacao = 'Livre' WHERE sequencial_pedido = 72210"_s, {},
         u"Livre|10L,2L,4L"_s},
        {"a line shipped by hand again, by the other connection", outra.get(), nullptr,
         u"UPDATE korva_ven.item_pedido SET modo_embarque = 'B' WHERE sequencial_item_pedido = 72220"_s, {},
         u"Livre|10B,2L,4L"_s},
        {"the first connection is now the other one", digitacao.get(), nullptr,
         u"UPDATE korva_ven.item_pedido SET quantidade = 6 WHERE sequencial_item_pedido = 72222"_s, semExpedido,
         u"Livre|10B,2L,4L"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // Both users are set each time and only the one running the statement may get a right.
        // Otherwise the second user would keep alterar_pedidos from its own case, and its later
        // success once no B line is left would prove nothing.
        soComDireitoPedido(u3, k.conexao == digitacao.get() ? k.direito : nullptr);
        soComDireitoPedido(u2, k.conexao == outra.get() ? k.direito : nullptr);
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(k.conexao, k.sql);
        EXPECT_EQ(r.ok, k.erro.isEmpty()) << r.erro.toStdString();
        // Compared whole, so r.erro must be the bare message, and empty on success. The text about
        // permission denied is PostgreSQL's own wording and matches when the server's messages are
        // in English.
        EXPECT_EQ(r.erro, k.erro);
        if (!r.ok) {
            // One code fits all refusals in this table, whether they come from a table privilege,
            // the routine's check or the missing right.
            EXPECT_EQ(r.sqlstate, u"42501"_s);
        }
        // A refused case expects the same text as the case before it, so a change it left in the
        // note, the lines or the load list would show.
        EXPECT_EQ(scalar(pedido), k.depois);
    }
}

} // namespace korva::test
