// Company 3's cattle purchase invoice 98501 and fuel invoice 98502, as the
// README walks them: each offered only what its category asks for and
// nothing another invoice holds.
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QAbstractButton>
#include <QTableView>

namespace korva::walk {

namespace {

// The search window offers texto and not the one left out; texto chosen.
std::function<void(QWidget*)> ofereceEEscolhe(const QString& coluna, const QString& fora, const QString& texto)
{
    // The capture is by copy because the returned function runs after this call has ended;
    // capturing the three reference parameters by reference could leave it reading strings that
    // are gone.
    return [=](QWidget* pesquisa) {
        QString titulo;
        // titulo goes in empty and is then used as the column heading for columnTexts, so this
        // lookup has to come before the read below.
        QTableView* linhas = linhasDaPesquisa(pesquisa, coluna, titulo);
        // A failed ASSERT returns from this lambda alone, not from the test; the window's texts
        // are printed to show what was open instead.
        ASSERT_NE(linhas, nullptr) << Walker::texts(pesquisa).toStdString();
        const QStringList oferecidas = Walker::columnTexts(linhas, titulo);
        // Both conditions compare whole cell texts. For the cattle invoice the list passes with
        // 98501 present and 98502 absent; a failure prints the whole column.
        EXPECT_TRUE(oferecidas.contains(texto) && !oferecidas.contains(fora)) << oferecidas.join(u' ').toStdString();
        // An EXPECT failure above does not stop the choice, so the search window still gets its
        // answer.
        escolheNaPesquisa(coluna, texto)(pesquisa);
    };
}

} // namespace

// 98501 takes the producer's valued order; 98502 takes the trip's free fuel
// order and gives it back.
TEST_F(WalkTest, ACattleInvoiceTakesItsOrderAndAFuelInvoiceItsFuelOrder)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [this](QWidget* list) {
        alteraNotaDaLista(list, QStringLiteral("98501"), [](QWidget* detalhe) {
            // The handler is registered before the click that opens the search, so it is in place
            // when the window appears.
            Walker::onNextWindow(QStringLiteral("ordens de compra de gado"),
                                 ofereceEEscolhe(QStringLiteral("Número"), QStringLiteral("98502"),
                                                 QStringLiteral("98501")));
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("Adiciona OC Animais")));
            EXPECT_TRUE(Walker::settled());
            QTableView* ordens = Walker::grid(detalhe, QStringLiteral("Pecuarista"));
            ASSERT_NE(ordens, nullptr);
            // Comparing against a one-element list checks the row count as well as the text: a
            // second order in the grid would fail even with the right farm.
            EXPECT_EQ(Walker::columnTexts(ordens, QStringLiteral("Propriedade")),
                      QStringList{QStringLiteral("Fazenda Campo Alegre")});
            EXPECT_EQ(Walker::columnTexts(ordens, QStringLiteral("Valor Total")), QStringList{QStringLiteral("48.000,00")});
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        // The same two numbers serve again, but here 98501 is the fuel order to choose and 98502
        // the one that must not be offered, although 98502 is also the invoice being edited.
        alteraNotaDaLista(list, QStringLiteral("98502"), [this](QWidget* detalhe) {
            Walker::onNextWindow(QStringLiteral("ordens de abastecimento"),
                                 ofereceEEscolhe(QStringLiteral("Abastecimento"), QStringLiteral("98502"),
                                                 QStringLiteral("98501")));
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("Adiciona Abastecimento")));
            EXPECT_TRUE(Walker::settled());
            QTableView* ordens = Walker::grid(detalhe, QStringLiteral("Abastecimento"));
            ASSERT_NE(ordens, nullptr);
            EXPECT_EQ(Walker::columnTexts(ordens, QStringLiteral("Abastecimento")), QStringList{QStringLiteral("98501")});
            // The link is read from the database while the invoice window is still open, so adding
            // the order must already have stored it, before "&Sair" is clicked.
            EXPECT_EQ(scalar(QStringLiteral("SELECT sequencial_nota_entrada FROM korva_fis.cte_viagem_abastecimento"
                                            " WHERE id_cte_viagem_abastecimento = 98501")),
                      QStringLiteral("98502"));
            Walker::answer(QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?"), QStringLiteral("&Sim"));
            ASSERT_TRUE(Walker::click(detalhe, QStringLiteral("Exclui Abastecimento")));
            EXPECT_TRUE(Walker::settled());
            // The removal must empty the same grid that held one row above.
            EXPECT_EQ(ordens->model()->rowCount(), 0);
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
    });
    expectMessages({QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?")});
    expectFits();
    // Count and maximum share one string: "1 98501" means a single row, whose order is 98501.
    // Without rows the maximum is null, concat skips it and the result is "0 ".
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(count(*), ' ', max(id_ordem_compra_animal))"
                                    " FROM korva_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = 98501")),
              QStringLiteral("1 98501"));
    // The empty grid shows only the screen's side; this confirms that no fuel order still points
    // to the invoice in the table.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fis.cte_viagem_abastecimento"
                                    " WHERE sequencial_nota_entrada = 98502")),
              QStringLiteral("0"));
}

} // namespace korva::walk
