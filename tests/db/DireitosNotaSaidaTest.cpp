/*
 * Runs SQL on a user's own connection and checks, statement by statement, which writes to a load
 * list's invoice the database refuses and which it lets through. The first test invoices two
 * orders with the run, then walks a table of statements in order over the same rows, so a case
 * starts from what the earlier ones left. The second follows one order through run, undo, second
 * run and cancellation, reading its invoices back as one short string. The owner sets the rights
 * between statements, while the statements under test go through the user's connection.
 */
#include "support/EmpresaFaturamentoTest.h"
#include "support/FaturamentoRun.h"
#include "support/SqlDoUsuario.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace korva::test {

// An outbound invoice of a load list on the user's own connection: the run, the
// undo, the cancellation's copy, printing, releasing, volumes and observations
// work for a user without ALTERAR_NOTA_SAIDA; adding an invoice by hand,
// changing what its detail edits, its items and discounts and deleting it take the right;
// the manual builder's invoices are its own road's.
class DireitosNotaSaidaTest : public EmpresaFaturamentoTest {
protected:
    // Writes both rights at once, so a caller that means to change one must pass the other's value
    // too. It updates an existing staff record and adds none: for a user without one it would
    // change no row.
    void direitosNotaSaida(int alterar, int cancelar)
    {
        ownerExec(u"UPDATE korva_rh.funcionario SET alterar_nota_saida = %1, cancelar_pedido = %2 "
                  "WHERE username = upper('%3')"_s.arg(alterar).arg(cancelar).arg(testUser()));
    }
    // Keys come as double, and QString::number would by default write six significant digits:
    // 1234567 would turn into 1.23457e+06. Format 'f' with 0 decimals gives 1234567, which can go
    // into the SQL and the expected messages as it is.
    static QString n(double v) { return QString::number(v, 'f', 0); }
};

TEST_F(DireitosNotaSaidaTest, AnInvoiceIsAddedChangedOrDeletedByHandOnlyWithTheRight)
{
    const double cat = c().categoria();
    const double r = c().romaneio(m_empresa);
    const double p1 = c().pedido(m_empresa, r, cat, c().condicao({30}));
    // Two at 10 make the invoice's total 20.00, which the refused change of valor_total must leave
    // alone. The quantity of 2 is also how itens later tells this line from a typed one.
    c().item(p1, 2, 10);
    const double p2 = c().pedido(m_empresa, r, cat, {});
    c().item(p2, 1, 5);
    // This order sits on a load list of its own, so the last check can offer it to the wrong list.
    const double fora = c().pedido(m_empresa, c().romaneio(m_empresa), cat, {});
    direitosNotaSaida(0, 0);

    // The run, as the user without the right.
    const RespostaSqlUsuario run =
        executaNaConexaoDoUsuario(conn(), u"SELECT korva_ven.pkg_nota_saida__faturamento(%1, '2026-12-16')"_s.arg(n(r)));
    // The table below is built from the run's invoice, so a failure here ends the test instead of
    // filling the statements with empty keys.
    ASSERT_TRUE(run.ok) << run.erro.toStdString();
    const QString nota = scalar(u"SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1"_s.arg(n(p1)));
    const QString numero = scalar(u"SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1"_s.arg(n(p1)));
    ASSERT_FALSE(nota.isEmpty());
    // 'A' marks the run's invoice. The table sets it against NULL for one typed by hand, 'M' for
    // the builder's and 'F' for a freight bill's, and also tries to write an 'A' by hand.
    ASSERT_EQ(scalar(u"SELECT origem FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1"_s.arg(nota)), u"A"_s);

    const QString alterar = u"Usuário sem permissão para alterar a nota fiscal %1."_s;
    const QString incluir = u"Usuário sem permissão para incluir nota fiscal no romaneio %1."_s.arg(n(r));
    const QString daNota = u" WHERE sequencial_nota_saida = %1"_s.arg(nota);
    // The origin and the order are put in as ready SQL, so a caller passes NULL bare and a letter
    // with its quotes, as in 'M'.
    const QString maos = u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, codigo_empresa, "
                         "nota_saida, situacao, origem, sequencial_pedido) VALUES (%1, %2, %3, %4, 'G', %5, %6)"_s;
    const QString desconto = u"INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, "
                             "tipo, valor) VALUES (%1, %2, 'V', 1)"_s;
    // concat_ws leaves out a NULL together with its separator, so an empty freight or volume count
    // is turned into '-' to keep its place: G/12/-/3/16 is number 12, no freight, three volumes,
    // issued on the 16th.
    const QString estadoNota = u"SELECT concat_ws('/', situacao, nota_saida, coalesce(frete::text, '-'), "
                               "coalesce(quantidade_volumes::text, '-'), to_char(data_emissao, 'DD')) "
                               "FROM korva_mat.nota_saida"_s + daNota;
    // concat writes a NULL origin as nothing, so 99503 typed by hand reads 99503/- beside
    // 99504F/-. With no row left string_agg gives NULL, which the cases expect as an empty string.
    const QString maoEstado = u"SELECT string_agg(concat(sequencial_nota_saida, origem, '/', coalesce(frete::text, '-')), ',' "
                              "ORDER BY sequencial_nota_saida) FROM korva_mat.nota_saida WHERE sequencial_nota_saida IN (99501, 99502, 99503, 99504)"_s;
    const QString descontos = u"SELECT count(*) FROM korva_mat.nota_saida_desconto WHERE sequencial_nota_saida = %1"_s.arg(nota);
    const QString item = u"INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, "
                         "quantidade) VALUES (99520, %1, 1)"_s;
    // The second count finds the run's line by its quantity: 1/1 at first, 2/1 once an item of
    // quantity 1 is typed, and 1/0 if the run's own line had been changed to 5.
    const QString itens = u"SELECT concat(count(*), '/', count(*) FILTER (WHERE quantidade = 2)) "
                          "FROM korva_mat.item_saida_produto"_s + daNota;
    const QString printed = QString::number(numero.toInt());
    // The release case adds 1000 to the number, so later cases on this invoice expect the new one,
    // in the messages as well as in the state. Moving a case across the release means changing its
    // expected number.
    const QString liberado = QString::number(numero.toInt() + 1000);
    struct Caso {
        const char* caso;
        int alterar;
        QString sql;
        QString erro; // empty: goes through
        QString estado;
        QString depois;
    };
    // The order counts: the 3 volumes typed early stay in the later states, and 99502 is inserted,
    // given a freight, refused a new origin and only then deleted. Keys 99501, 99510 and 99520 are
    // used twice, which works because a refused insert leaves no row. Three hours more on the
    // issue date pass since the day is still the 16th, while a whole day more is refused. Moving
    // 99504 onto the load list is refused with the text for adding an invoice, not the one for
    // changing it.
    const Caso casos[] = {
        {"the freight changed", 0, u"UPDATE korva_mat.nota_saida SET frete = 15"_s + daNota, alterar.arg(numero),
         estadoNota, u"G/%1/-/-/16"_s.arg(numero)},
        {"the date changed", 0, u"UPDATE korva_mat.nota_saida SET data_emissao = data_emissao + interval '1 day'"_s + daNota,
         alterar.arg(numero), estadoNota, u"G/%1/-/-/16"_s.arg(numero)},
        {"the customer changed", 0, u"UPDATE korva_mat.nota_saida SET codigo_cliente = 1"_s + daNota, alterar.arg(numero),
         estadoNota, u"G/%1/-/-/16"_s.arg(numero)},
        {"the date written again by the day", 0,
         u"UPDATE korva_mat.nota_saida SET data_emissao = data_emissao + interval '3 hours'"_s + daNota, {}, estadoNota,
         u"G/%1/-/-/16"_s.arg(numero)},
        {"the volumes and the observations", 0,
         u"UPDATE korva_mat.nota_saida SET quantidade_volumes = 3, observacoes_corpo = 'Entrega' "_s + daNota, {},
         estadoNota, u"G/%1/-/3/16"_s.arg(numero)},
        {"the print marks it printed", 0, u"UPDATE korva_mat.nota_saida SET situacao = 'I'"_s + daNota, {}, estadoNota,
         u"I/%1/-/3/16"_s.arg(printed)},
        {"the release numbers it again", 0,
         u"UPDATE korva_mat.nota_saida SET nota_saida = nota_saida + 1000, situacao = 'G'"_s + daNota, {}, estadoNota,
         u"G/%1/-/3/16"_s.arg(liberado)},
        {"a discount typed", 0, desconto.arg(u"99510"_s, nota), alterar.arg(liberado), descontos, u"0"_s},
        {"an item typed", 0, item.arg(nota), alterar.arg(liberado), itens, u"1/1"_s},
        {"the run's item changed", 0, u"UPDATE korva_ven.item_saida_produto SET quantidade = 5"_s + daNota,
         alterar.arg(liberado), itens, u"1/1"_s},
        {"the total changed", 0, u"UPDATE korva_mat.nota_saida SET valor_total = 1"_s + daNota, alterar.arg(liberado),
         u"SELECT valor_total FROM korva_mat.nota_saida"_s + daNota, u"20.00"_s},
        {"the invoice deleted", 0, u"DELETE FROM korva_mat.nota_saida"_s + daNota,
         u"Usuário sem permissão para excluir a nota fiscal %1."_s.arg(liberado), estadoNota, u"G/%1/-/3/16"_s.arg(liberado)},
        {"an invoice added by hand", 0, maos.arg(u"99501"_s, n(r), n(m_empresa), u"901"_s, u"NULL"_s, n(p1)), incluir,
         maoEstado, {}},
        {"an invoice of the run's written by hand", 0, maos.arg(u"99501"_s, n(r), n(m_empresa), u"901"_s, u"'A'"_s, n(p1)),
         incluir, maoEstado, {}},
        {"the builder's invoice", 0, maos.arg(u"99502"_s, n(r), n(m_empresa), u"902"_s, u"'M'"_s, n(p1)), {}, maoEstado,
         u"99502M/-"_s},
        {"the builder's invoice's freight", 0, u"UPDATE korva_mat.nota_saida SET frete = 4 WHERE sequencial_nota_saida = 99502"_s,
         {}, maoEstado, u"99502M/4.00"_s},
        {"the builder's invoice made a run's", 0,
         u"UPDATE korva_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = 99502"_s, alterar.arg(u"902"_s),
         maoEstado, u"99502M/4.00"_s},
        {"the builder's invoice deleted", 0, u"DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 99502"_s, {},
         maoEstado, {}},
        {"a freight bill's invoice", 0,
         maos.arg(u"99504"_s, u"NULL"_s, n(m_empresa), u"904"_s, u"'F'"_s, u"NULL"_s), {}, maoEstado, u"99504F/-"_s},
        {"a freight bill's invoice moved onto the load list", 0,
         u"UPDATE korva_mat.nota_saida SET sequencial_romaneio = %1 WHERE sequencial_nota_saida = 99504"_s.arg(n(r)),
         incluir, u"SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio IS NULL AND sequencial_nota_saida = 99504"_s,
         u"1"_s},
        {"the freight changed with the right", 1, u"UPDATE korva_mat.nota_saida SET frete = 15"_s + daNota, {}, estadoNota,
         u"G/%1/15.00/3/16"_s.arg(liberado)},
        {"a discount typed with the right", 1, desconto.arg(u"99510"_s, nota), {}, descontos, u"1"_s},
        {"an item typed with the right", 1, item.arg(nota), {}, itens, u"2/1"_s},
        {"an invoice added by hand with the right", 1, maos.arg(u"99503"_s, n(r), n(m_empresa), u"903"_s, u"NULL"_s, n(p1)),
         {}, maoEstado, u"99503/-,99504F/-"_s},
        {"an invoice deleted with the right", 1, u"DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 99503"_s,
         {}, maoEstado, u"99504F/-"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        direitosNotaSaida(k.alterar, 0);
        const RespostaSqlUsuario a = executaNaConexaoDoUsuario(conn(), k.sql);
        // EXPECT lets the remaining cases run after a mismatch, but they share the rows, so the
        // first failing trace is the one to read first.
        EXPECT_EQ(a.ok, k.erro.isEmpty()) << a.erro.toStdString();
        EXPECT_EQ(a.erro, k.erro);
        if (!a.ok) {
            // 42501 is PostgreSQL's insufficient_privilege: a refusal has to carry this code and
            // not just the right words.
            EXPECT_EQ(a.sqlstate, u"42501"_s);
        }
        // Read after a refusal too, to show that the refused statement changed nothing.
        EXPECT_EQ(scalar(k.estado), k.depois);
    }
    // The run's own insertion makes an invoice only for an order on the load list.
    const RespostaSqlUsuario alheio = executaNaConexaoDoUsuario(
        conn(), u"SELECT korva_ven.pkg_nota_saida__nova_nota(%1, %2, %3, NULL, %4, NULL, '2026-12-16')"_s.arg(
                    n(m_empresa), n(fora), n(r), n(cat)));
    // The order exists and is of the same company; its load list is what differs. The message
    // names the order first and the list second.
    EXPECT_EQ(alheio.erro, u"O pedido %1 não está no romaneio %2."_s.arg(n(fora), n(r)));
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_pedido = %1"_s.arg(n(fora))), u"0"_s);
}

TEST_F(DireitosNotaSaidaTest, TheUndoAndTheCancellationsCopyWorkWithoutTheRight)
{
    const double cat = c().categoria();
    const double r = c().romaneio(m_empresa);
    const double p1 = c().pedido(m_empresa, r, cat, c().condicao({30}));
    c().item(p1, 2, 10);
    // Cancelling has a right of its own, given here, so what passes below passes with
    // alterar_nota_saida at 0.
    direitosNotaSaida(0, 1);
    // A failure is recorded and the test goes on, so the state read after the call still shows how
    // far it got.
    const auto passa = [&](const QString& sql) {
        const RespostaSqlUsuario a = executaNaConexaoDoUsuario(conn(), sql);
        EXPECT_TRUE(a.ok) << a.erro.toStdString();
    };
    // One entry per invoice of the order, in order of key, as situation and number of items: G/1
    // is one invoice with one item.
    const QString notas = u"SELECT string_agg(concat(situacao, '/', (SELECT count(*) FROM korva_mat.item_saida_produto i "
                          "WHERE i.sequencial_nota_saida = n.sequencial_nota_saida)), ',' ORDER BY sequencial_nota_saida) "
                          "FROM korva_mat.nota_saida n WHERE sequencial_pedido = %1"_s.arg(n(p1));

    passa(u"SELECT korva_ven.pkg_nota_saida__faturamento(%1, '2026-12-16')"_s.arg(n(r)));
    EXPECT_EQ(scalar(notas), u"G/1"_s);
    passa(u"SELECT korva_ven.pkg_nota_saida__desfazer_faturamento(%1, %2)"_s.arg(n(r), n(p1)));
    // The undo deletes the invoice instead of marking it, so string_agg finds no row and the
    // result is empty.
    EXPECT_EQ(scalar(notas), QString());
    EXPECT_EQ(scalar(u"SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(n(p1))), u"A"_s);

    passa(u"SELECT korva_ven.pkg_nota_saida__faturamento(%1, '2026-12-16')"_s.arg(n(r)));
    // Read only now, since the undo removed the first run's invoice and its key with it.
    const QString nota = scalar(u"SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1"_s.arg(n(p1)));
    passa(u"SELECT korva_ven.pkg_pedido__cancelar_nota_saida(%1, %2, 1)"_s.arg(n(p1), nota));
    // The cancelled invoice keeps its item and comes first by key; the copy follows with an item
    // of its own. A copy made without items would read G/0.
    EXPECT_EQ(scalar(notas), u"C/1,G/1"_s);
    // Only once while the copy lives.
    const RespostaSqlUsuario outra =
        executaNaConexaoDoUsuario(conn(), u"SELECT korva_ven.pkg_nota_saida__copia_reimpressao(%1)"_s.arg(nota));
    EXPECT_FALSE(outra.ok);
    // The number is looked up by the key, which still belongs to the cancelled invoice and not to
    // its copy.
    EXPECT_EQ(outra.erro, u"A nota fiscal %1 não é uma nota cancelada para reimpressão."_s.arg(
                              scalar(u"SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1"_s.arg(nota))));
    EXPECT_EQ(scalar(notas), u"C/1,G/1"_s);
    // Another company's order is no user's to undo.
    ownerExec(u"DELETE FROM korva.usuario_empresa WHERE usuario = upper('%1') AND codigo_empresa = %2"_s.arg(testUser(),
                                                                                                          n(m_empresa)));
    const RespostaSqlUsuario alheia = executaNaConexaoDoUsuario(
        conn(), u"SELECT korva_ven.pkg_nota_saida__desfazer_faturamento(%1, %2)"_s.arg(n(r), n(p1)));
    // Without the company the order is reported as not found, and the run below says the same of
    // the load list, although both rows are still there.
    EXPECT_EQ(alheia.erro, u"Pedido %1 não encontrado."_s.arg(n(p1)));
    const RespostaSqlUsuario outroRun =
        executaNaConexaoDoUsuario(conn(), u"SELECT korva_ven.pkg_nota_saida__faturamento(%1, '2026-12-16')"_s.arg(n(r)));
    EXPECT_EQ(outroRun.erro, u"Romaneio %1 não encontrado."_s.arg(n(r)));
    EXPECT_EQ(scalar(notas), u"C/1,G/1"_s);
}

} // namespace korva::test
