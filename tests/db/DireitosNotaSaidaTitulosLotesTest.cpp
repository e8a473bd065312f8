/*
 * Checks on the user's own connection who may write the batches and receivable titles that hang
 * from a run's invoice. The setup invoices two orders, picks up the keys the run generated and
 * adds rows of the owner's with fixed keys. A table of statements then goes over these rows in
 * order, first without the right and then mostly with it, comparing the outcome and reading the
 * state back. At the end the undo runs without the right over what the table left.
 */
#include "support/EmpresaFaturamentoTest.h"
#include "support/FaturamentoRun.h"
#include "support/SqlDoUsuario.h"
#include "support/TestDatabase.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace korva::test {

// A run's invoice's receivable titles and item batches on the user's own connection: tying a title to the invoice,
// untying or moving it, changing its value, and typing, changing or deleting a batch take ALTERAR_NOTA_SAIDA; the
// run, the undo, a title's other columns, a deleted title and a freight bill's invoice go through without it.
class DireitosNotaSaidaTitulosLotesTest : public EmpresaFaturamentoTest {
protected:
    // Sets the one right the table varies. The staff record must already exist, as an UPDATE adds
    // none.
    void direitoNotaTitulosLotes(int alterar)
    {
        ownerExec(u"UPDATE korva_rh.funcionario SET alterar_nota_saida = %1 WHERE username = upper('%2')"_s.arg(alterar).arg(
            testUser()));
    }
    // Keeps a large key in plain digits, since the default format of QString::number turns 1234567
    // into 1.23457e+06.
    static QString n(double v) { return QString::number(v, 'f', 0); }
};

TEST_F(DireitosNotaSaidaTitulosLotesTest, AnInvoicesTitlesAndBatchesAreWrittenByHandOnlyWithTheRight)
{
    const double cat = c().categoria();
    const double r = c().romaneio(m_empresa);
    const double p1 = c().pedido(m_empresa, r, cat, c().condicao({30}));
    // item gives back the key that lote hangs the batch on. The weight of 20 is what the batch
    // checks read as 20.000.
    c().lote(c().item(p1, 2, 10, 20), u"L-73001"_s, 2, 20);
    // The second order's invoice is the one titles are generated on. Its condition has a single
    // entry, 15, and the generation is expected to give one title.
    const double p2 = c().pedido(m_empresa, r, cat, c().condicao({15}));
    c().item(p2, 1, 5);
    direitoNotaTitulosLotes(0);

    const RespostaSqlUsuario run =
        executaNaConexaoDoUsuario(conn(), u"SELECT korva_ven.pkg_nota_saida__faturamento(%1, '2026-12-16')"_s.arg(n(r)));
    ASSERT_TRUE(run.ok) << run.erro.toStdString();
    // The column goes in as SQL text, so it can be an expression as well as a name. It reads one
    // value, which suits an order with a single invoice, as both have after the run.
    const auto daNota = [&](double pedido, const char* coluna) {
        return scalar(u"SELECT %1 FROM korva_mat.nota_saida WHERE sequencial_pedido = %2"_s.arg(QLatin1String(coluna),
                                                                                                n(pedido)));
    };
    const QString nota = daNota(p1, "sequencial_nota_saida");
    // trim_scale drops trailing zeros, bringing a number such as 15.00 to 15, the form the
    // refusals are expected to write.
    const QString numero = daNota(p1, "trim_scale(nota_saida)");
    const QString nota2 = daNota(p2, "sequencial_nota_saida");
    const QString numero2 = daNota(p2, "trim_scale(nota_saida)");
    const QString item = scalar(u"SELECT sequencial_item_saida_produto FROM korva_mat.item_saida_produto "
                                "WHERE sequencial_nota_saida = %1"_s.arg(nota));
    const QString lote = scalar(u"SELECT id_item_saida_produto_lote FROM korva_mat.item_saida_produto_lote "
                                "WHERE sequencial_item_saida_produto = %1"_s.arg(item));
    // The title the run made is reached through its tie, the row that holds the invoice's key.
    const QString titulo = scalar(u"SELECT sequencial_titulo_receber FROM korva_fin.relacionamento_titulo_receber "
                                  "WHERE sequencial_nota_saida = %1"_s.arg(nota));
    // An empty key would leave the statements below cut off after the equals sign, so the test
    // stops here.
    ASSERT_FALSE(lote.isEmpty());
    ASSERT_FALSE(titulo.isEmpty());
    // A loose title the detail would add, and a freight bill's invoice, of the owner's.
    ownerExec(u"INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
              "origem, numero_titulo, valor) VALUES (73001, %1, %1, 'F', '73001-1', 7), (73002, %1, %1, 'F', '73002-1', 8)"_s
                  .arg(n(m_empresa)));
    // This invoice has origin 'F' and neither load list nor order. The table ties title 73002 to
    // it without the right.
    ownerExec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, situacao, origem) "
              "VALUES (73010, %1, 73010, 'G', 'F')"_s.arg(n(m_empresa)));
    // Gerar Títulos on the second invoice, once its run's titles are gone.
    ownerExec(u"DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (SELECT sequencial_titulo_receber "
              "FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = %1)"_s.arg(nota2));

    const QString alterar = u"Usuário sem permissão para alterar a nota fiscal %1."_s;
    const QString lotes = u"SELECT string_agg(concat(id_item_saida_produto_lote, '/', peso), ',' "
                          "ORDER BY id_item_saida_produto_lote) FROM korva_mat.item_saida_produto_lote "
                          "WHERE sequencial_item_saida_produto = %1"_s.arg(item);
    // Batches are written through korva_ven and read back from korva_mat, where the same row
    // shows: 73021 typed with the right turns up in lotes as 73021/3.000.
    const QString novoLote = u"INSERT INTO korva_ven.item_saida_produto_lote (id_item_saida_produto_lote, "
                             "id_item_saida_produto, id_lote, peso) VALUES (%1, %2, 1, 3)"_s;
    const QString doLote = u" WHERE id_item_saida_produto_lote = %1"_s;
    // 73010 is read together with the run's invoice, so the freight bill's tie shows as 73002/-,
    // the '-' standing for no order. The expected strings put the run's title first, which holds
    // while its generated key is below 73001.
    const QString lacos = u"SELECT string_agg(concat(sequencial_titulo_receber, '/', coalesce(sequencial_pedido::text, '-')), "
                          "',' ORDER BY sequencial_titulo_receber) FROM korva_fin.relacionamento_titulo_receber "
                          "WHERE sequencial_nota_saida IN (%1, 73010)"_s.arg(nota);
    // Takes the tie's key, the title, the order and the invoice; the order may be the bare word
    // NULL.
    const QString laco = u"INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, "
                         "sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida) VALUES (%1, %2, %3, %4)"_s;
    const QString doTitulo = u" WHERE sequencial_titulo_receber = %1"_s.arg(titulo);
    const QString valores = u"SELECT concat_ws('/', valor, coalesce(desconto::text, '-')) FROM korva_fin.titulo_receber"_s +
                            doTitulo;
    // Read before the cases run, because the table is built once and two of its expected values
    // start from the value the run gave the title.
    const QString antes = scalar(u"SELECT valor FROM korva_fin.titulo_receber"_s + doTitulo);
    // Starts at 0, since deleting the second invoice's titles above took their ties with them.
    const QString titulos2 = u"SELECT count(*) FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = %1"_s
                                 .arg(nota2);
    const QString geraTitulo = u"SELECT korva_ven.pkg_nota_saida__gera_titulo(%1, NULL, NULL, NULL)"_s.arg(nota2);
    struct Caso {
        const char* caso;
        int alterar;
        QString sql;
        QString erro; // empty: goes through
        QString estado;
        QString depois;
    };
    // The same value written again goes through, even with a discount beside it: what counts is
    // whether the value changes, not whether the SET names the column. A title moved to another
    // invoice is refused in the name of the invoice it leaves, numero, although numero2 would
    // receive it. Title 73001 is refused on both invoices and tied only with the right; the last
    // case deletes it without the right and its tie goes too, which brings lacos back to what it
    // was before that tie.
    const Caso casos[] = {
        {"a batch typed", 0, novoLote.arg(u"73020"_s, item), alterar.arg(numero), lotes, u"%1/20.000"_s.arg(lote)},
        {"a batch's weight changed", 0, u"UPDATE korva_ven.item_saida_produto_lote SET peso = 9"_s + doLote.arg(lote),
         alterar.arg(numero), lotes, u"%1/20.000"_s.arg(lote)},
        {"a batch deleted", 0, u"DELETE FROM korva_ven.item_saida_produto_lote"_s + doLote.arg(lote), alterar.arg(numero),
         lotes, u"%1/20.000"_s.arg(lote)},
        {"a title tied to the invoice", 0, laco.arg(u"73030"_s, u"73001"_s, n(p1), nota), alterar.arg(numero), lacos,
         u"%1/%2"_s.arg(titulo, n(p1))},
        {"the invoice's title tied to another order", 0,
         u"UPDATE korva_fin.relacionamento_titulo_receber SET sequencial_pedido = %1"_s.arg(n(p2)) + doTitulo,
         alterar.arg(numero), lacos, u"%1/%2"_s.arg(titulo, n(p1))},
        {"the invoice's title untied", 0, u"DELETE FROM korva_fin.relacionamento_titulo_receber"_s + doTitulo,
         alterar.arg(numero), lacos, u"%1/%2"_s.arg(titulo, n(p1))},
        {"the invoice's title moved to another invoice", 0,
         u"UPDATE korva_fin.relacionamento_titulo_receber SET sequencial_nota_saida = %1"_s.arg(nota2) + doTitulo,
         alterar.arg(numero), lacos, u"%1/%2"_s.arg(titulo, n(p1))},
        {"a title tied onto the second invoice", 0, laco.arg(u"73031"_s, u"73001"_s, n(p2), nota2), alterar.arg(numero2),
         titulos2, u"0"_s},
        {"the titles generated", 0, geraTitulo, alterar.arg(numero2), titulos2, u"0"_s},
        {"the title's value changed", 0, u"UPDATE korva_fin.titulo_receber SET valor = 1"_s + doTitulo, alterar.arg(numero),
         valores, antes + u"/-"_s},
        {"the tie written again as it is", 0,
         u"UPDATE korva_fin.relacionamento_titulo_receber SET sequencial_pedido = sequencial_pedido"_s + doTitulo, {},
         lacos, u"%1/%2"_s.arg(titulo, n(p1))},
        {"the value written again and the discount typed", 0,
         u"UPDATE korva_fin.titulo_receber SET valor = valor, desconto = 2"_s + doTitulo, {}, valores,
         antes + u"/2.0000"_s},
        {"a title tied to a freight bill's invoice", 0, laco.arg(u"73032"_s, u"73002"_s, u"NULL"_s, u"73010"_s), {}, lacos,
         u"%1/%2,73002/-"_s.arg(titulo, n(p1))},
        {"a batch typed with the right", 1, novoLote.arg(u"73021"_s, item), {}, lotes,
         u"%1/20.000,73021/3.000"_s.arg(lote)},
        {"a batch's weight changed with the right", 1,
         u"UPDATE korva_ven.item_saida_produto_lote SET peso = 4"_s + doLote.arg(u"73021"_s), {}, lotes,
         u"%1/20.000,73021/4.000"_s.arg(lote)},
        {"a batch deleted with the right", 1, u"DELETE FROM korva_ven.item_saida_produto_lote"_s + doLote.arg(u"73021"_s),
         {}, lotes, u"%1/20.000"_s.arg(lote)},
        {"a title tied to the invoice with the right", 1, laco.arg(u"73033"_s, u"73001"_s, n(p1), nota), {}, lacos,
         u"%1/%2,73001/%2,73002/-"_s.arg(titulo, n(p1))},
        {"the title's value changed with the right", 1, u"UPDATE korva_fin.titulo_receber SET valor = 1"_s + doTitulo, {},
         valores, u"1.00/2.0000"_s},
        {"the titles generated with the right", 1, geraTitulo, {}, titulos2, u"1"_s},
        {"a tied title deleted takes its tie", 0,
         u"DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 73001"_s, {}, lacos,
         u"%1/%2,73002/-"_s.arg(titulo, n(p1))},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // The last case drops back to 0 after a stretch of 1s, so the right has to be written
        // again for each case.
        direitoNotaTitulosLotes(k.alterar);
        const RespostaSqlUsuario a = executaNaConexaoDoUsuario(conn(), k.sql);
        EXPECT_EQ(a.ok, k.erro.isEmpty()) << a.erro.toStdString();
        EXPECT_EQ(a.erro, k.erro);
        if (!a.ok) {
            // The code tells a missing right from another failure, such as a broken constraint,
            // which PostgreSQL reports under a code of its own.
            EXPECT_EQ(a.sqlstate, u"42501"_s);
        }
        // A refused write must leave the earlier value standing, which the message alone would not
        // show.
        EXPECT_EQ(scalar(k.estado), k.depois);
    }

    // The undo takes the invoice's batches, titles and ties for a user without the right.
    direitoNotaTitulosLotes(0);
    // The undo removes the batch and the tie whose deletion by hand was refused above, with the
    // right off again. By now the title has a value of 1 and a discount of 2, and that does not
    // hold the undo back.
    const RespostaSqlUsuario desfaz = executaNaConexaoDoUsuario(
        conn(), u"SELECT korva_ven.pkg_nota_saida__desfazer_faturamento(%1, %2)"_s.arg(n(r), n(p1)));
    ASSERT_TRUE(desfaz.ok) << desfaz.erro.toStdString();
    // string_agg over no batch gives NULL, hence the empty QString.
    EXPECT_EQ(scalar(lotes), QString());
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.titulo_receber"_s + doTitulo), u"0"_s);
    // The tie to 73010 has to survive: the undo takes what hangs from the order's invoice and
    // leaves the freight bill's.
    EXPECT_EQ(scalar(lacos), u"73002/-"_s);
}

} // namespace korva::test
