// The header's cattle purchase orders and fuel orders: offered by their
// search (the cattle orders of a positive value this invoice does not link,
// the supplier's free fuel orders), linked and removed at once.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/ordens/U_Nota_Entrada_OrdensGado.h"
#include "support/UiDriver.h"
#include "ui/DBTableView.h"
#include "ui/SpeedButton.h"

#include <QDialog>
#include <QGroupBox>

namespace korva::detalhe_entrada {
namespace {

// Fixture for the two order groups of the invoice header that a category can ask for. A test
// builds its invoice with nota(), queues the answers of the dialogs to come, and drives the header
// inside the callback given to alteraLocalizada. What the grids show is checked in that callback.
// What the database holds is read afterwards with scalar().
class OrdensGadoNotaEntradaTest : public DetalheTest {
protected:
    // The base fixture is set up first because the rows below refer to data not inserted here,
    // such as entity 3001 and invoice 5001. The seed runs once per process and the tests share it,
    // so a test has to put back or rebuild whatever it changes.
    void SetUp() override
    {
        DetalheTest::SetUp();
        if (!s_gado) {
            // The rows come in contrasting sets. Cattle order 13301 is worth 5000 and unlinked,
            // 13302 is worth 0, and 13303 is linked to invoice 5001. Of the fuel orders, 501 is
            // free, 502 is cancelled, 503 already carries invoice 5001, and 504 belongs to entity
            // 3004 instead of 3001.
            exec(QStringLiteral(
                "INSERT INTO korva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (13301, 3001);"
                "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, id_pecuarista, descricao) VALUES"
                " (13301, 13301, 'Fazenda Lagoa');"
                "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, valor_total,"
                " data_emissao) VALUES (13301, 13301, 5000, DATE '2026-12-10'), (13302, 13301, 0, DATE '2026-12-11'),"
                " (13303, 13301, 3000, DATE '2026-12-12');"
                "INSERT INTO korva_mat.nota_entrada_ordem_compra_gado (id_nota_entrada_ordem_compra_gado,"
                " sequencial_nota_entrada, id_ordem_compra_animal) VALUES (13300, 5001, 13303);"
                "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
                " imprime_nota, exige_ordem_abastecimento, id_modelo_documento_efd) VALUES (13301, 'Combustível', 0, 0, 1, 1);"
                "INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao) VALUES (13301, DATE '2026-12-09');"
                "INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, codigo_ordem,"
                " fornecedor_id_entidade, data_cancelamento, sequencial_nota_entrada) VALUES"
                " (13301, 13301, 501, 3001, NULL, NULL), (13302, 13301, 502, 3001, DATE '2026-12-10', NULL),"
                " (13303, 13301, 503, 3001, NULL, 5001), (13304, 13301, 504, 3004, NULL, NULL);"));
            // Set only after the insert: the ids are fixed, so a second run of the seed would
            // insert the same keys again.
            s_gado = true;
        }
    }

    // Rebuilds invoice n from nothing, so a test can start from the same state whatever ran
    // before. Cattle links are deleted, while fuel orders are kept and only have their invoice
    // column cleared, because that link is a column of the order itself. The category decides
    // which order group the header shows.
    void nota(int n, int categoria)
    {
        // Qt's arg(n) replaces every %1 in the text, and the second arg() then fills %2. The
        // statements that drop the links come before the delete of the invoice they refer to.
        exec(QStringLiteral("DELETE FROM korva_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = %1;"
                            "UPDATE korva_fis.cte_viagem_abastecimento SET sequencial_nota_entrada = NULL"
                            " WHERE sequencial_nota_entrada = %1;"
                            "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1;"
                            "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, especie, serie)"
                            " VALUES (%1, %1, 301, 'A', 'M', DATE '2026-12-15', DATE '2026-12-06', %2, 1, 3001,"
                            " 100, 100, 'NFE', '1')")
                 .arg(n)
                 .arg(categoria));
    }

    // The search's first column, row by row; choosing escolhe (none: cancel).
    static void pesquisa(test::ScriptedDialogs& dialogs, QStringList& oferecidas, const QString& escolhe)
    {
        // The handler runs later, when the button opens the search. That is why escolhe is
        // captured by value, while oferecidas is a reference and must outlive the button press.
        dialogs.expectModal([&oferecidas, escolhe](QWidget* w) {
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(p);
            if (!p)
                return int(QDialog::Rejected);
            // Cleared on each opening, so a second search in the same test does not show the rows
            // of the first.
            oferecidas.clear();
            const QString coluna = p->Query->fields().at(0)->fieldName();
            for (p->Query->first(); !p->Query->eof(); p->Query->next())
                oferecidas << p->Query->fieldByName(coluna).asString();
            if (escolhe.isEmpty())
                return int(QDialog::Rejected);
            // The loop above left the query past its last row, so the cursor is moved back to the
            // wanted row before the dialog is accepted.
            EXPECT_TRUE(p->Query->locate(coluna, escolhe));
            return int(QDialog::Accepted);
        });
    }

    // Static because googletest builds a new fixture object for each test; an ordinary member
    // would be false again every time.
    static inline bool s_gado = false;
};

// The first cattle order of a category that asks for one saves the header
// without the refusal; a linked order is not offered again, one of another
// invoice is, one without value never.
TEST_F(OrdensGadoNotaEntradaTest, CattleOrdersAreOfferedOnceAndLinkedAtOnce)
{
    nota(13301, 3012);
    test::ScriptedDialogs dialogs;
    alteraLocalizada(dialogs, 13301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.groupOrdemCompraAnimais->isVisible());
        TF_Nota_Entrada_OrdensGado& g = *d.OrdensGado;
        QStringList oferecidas;
        // Queued before the button is pressed, since the search is modal and is answered while
        // pressButton is still running.
        pesquisa(dialogs, oferecidas, u"13301"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(g.btnAdicionaOc));
        // 13302 is absent for its zero value. 13303 is present although invoice 5001 links it, and
        // it comes before 13301.
        EXPECT_EQ(oferecidas, (QStringList{u"13303"_s, u"13301"_s}));
        db::Query& q = *d.qryOrdCompAnimais;
        ASSERT_EQ(q.recordCount(), 1);
        EXPECT_EQ(q.fieldByName(u"PECUARISTA"_s).asString(), u"Pecuária Boa Vista"_s);
        EXPECT_EQ(q.fieldByName(u"PROPRIEDADE"_s).asString(), u"Fazenda Lagoa"_s);
        EXPECT_EQ(q.fieldByName(u"VALOR_TOTAL"_s).asFloat(), 5000);
        // An empty choice cancels the search. The list is still collected, which shows that 13301
        // has left it now that this invoice links it.
        pesquisa(dialogs, oferecidas, {});
        ASSERT_TRUE(test::UiDriver::pressButton(g.btnAdicionaOc));
        EXPECT_EQ(oferecidas, QStringList{u"13303"_s});
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(g.btnExcluiOc));
        EXPECT_TRUE(q.isEmpty());
    });
    dialogs.verify();
    // Read from the table after the screen has closed: the removal must have reached the database
    // and not just the grid.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = 13301"_s),
              u"0"_s);
}

// Only the supplier's fuel orders neither cancelled nor paid by an invoice
// are offered; removing one frees it for another invoice.
TEST_F(OrdensGadoNotaEntradaTest, FreeFuelOrdersOfTheSupplierAreOfferedAndRemovingFreesThem)
{
    // Category 13301 is the seeded one with exige_ordem_abastecimento set to 1, which the visible
    // fuel group below depends on.
    nota(13302, 13301);
    test::ScriptedDialogs dialogs;
    alteraLocalizada(dialogs, 13302, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.gbOrdemAbastecimento->isVisible());
        TF_Nota_Entrada_OrdensGado& g = *d.OrdensGado;
        QStringList oferecidas;
        pesquisa(dialogs, oferecidas, u"501"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(g.btnAdicionaOrdemAbastecimento));
        // One of the four seeded orders passes: 502 fails on its cancellation date, 503 on its
        // invoice and 504 on its supplier.
        EXPECT_EQ(oferecidas, QStringList{u"501"_s});
        ASSERT_EQ(g.Q_OrdemAbastecimento->recordCount(), 1);
        EXPECT_EQ(g.Q_OrdemAbastecimento->fieldByName(u"ID_CTE_VIAGEM"_s).asInteger(), 13301);
        pesquisa(dialogs, oferecidas, {});
        ASSERT_TRUE(test::UiDriver::pressButton(g.btnAdicionaOrdemAbastecimento));
        // Order 501 now carries this invoice and is no longer free, so the same search has nothing
        // left to offer.
        EXPECT_TRUE(oferecidas.isEmpty());
        dialogs.expectMessage(u"Deseja remover a Ordem de Abastecimento selecionada?"_s, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(g.btnExcluiOrdemAbastecimento));
        EXPECT_TRUE(g.Q_OrdemAbastecimento->isEmpty());
    });
    dialogs.verify();
    // Removing the link keeps the order's row and empties its invoice column; nvl turns that NULL
    // into 0, which tells a freed order from one still held by 13302.
    EXPECT_EQ(scalar(u"SELECT nvl(sequencial_nota_entrada, 0) FROM korva_fis.cte_viagem_abastecimento"
                     " WHERE id_cte_viagem_abastecimento = 13301"_s),
              u"0"_s);
}

} // namespace
} // namespace korva::detalhe_entrada
