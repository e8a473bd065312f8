// A new CT-e's transport tab on company 3's inbound detail, as the README walks it.
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace korva::walk {

// Category 9311 shows "Transporte": the origin city typed by its code, the
// destination chosen in the search; both named beside them, left unsaved.
TEST_F(WalkTest, ACteTakesTheFreightsCitiesByCodeOrSearch)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        // The handler is set before &Novo is clicked further down, since that click is what opens
        // the new CT-e. A failed ASSERT inside a handler returns from that lambda alone, so the
        // code around it still goes on.
        Walker::onNextWindow(QStringLiteral("detalhe de um CT-e novo"), [](QWidget* detalhe) {
            auto* categoria = detalhe->findChild<QLineEdit*>(QStringLiteral("DBEdit28"));
            auto* moeda = detalhe->findChild<QLineEdit*>(QStringLiteral("DBEdit31"));
            ASSERT_TRUE(categoria && moeda);
            // The category has to come first: 9311 is what makes the Transporte tab available to
            // the step that selects it.
            Walker::type(categoria, QStringLiteral("9311"));
            Walker::type(moeda, QStringLiteral("1"));
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Transporte"))) << Walker::texts(detalhe).toStdString();
            auto* origem = detalhe->findChild<QLineEdit*>(QStringLiteral("DBEdit19"));
            auto* destino = detalhe->findChild<QLineEdit*>(QStringLiteral("DBEdit22"));
            auto* nomeOrigem = detalhe->findChild<QLabel*>(QStringLiteral("DBText3"));
            auto* nomeDestino = detalhe->findChild<QLabel*>(QStringLiteral("DBText20"));
            ASSERT_TRUE(origem && destino && nomeOrigem && nomeDestino);
            // findChild also returns hidden widgets, so finding the edit does not prove that the
            // tab shows it or that it accepts input.
            ASSERT_TRUE(origem->isVisible() && origem->isEnabled());
            Walker::type(origem, QStringLiteral("5003702"));
            Walker::type(destino, QString());
            // The origin's name is read only after the typing has moved on to the destination,
            // which is left empty for the search to fill.
            EXPECT_EQ(nomeOrigem->text(), QStringLiteral("DOURADOS"));
            // No row is confirmed here: CUIABA is expected to leave a single match, which
            // &Localizar takes by itself. The destination's code and name checked below prove that
            // it arrived.
            Walker::onNextWindow(QStringLiteral("cidades"), [](QWidget* busca) {
                QWidget* palavra = Walker::field(busca, QStringLiteral("Word_Search"));
                ASSERT_NE(palavra, nullptr) << Walker::texts(busca).toStdString();
                Walker::type(palavra, QStringLiteral("CUIABA"));
                Walker::click(busca, QStringLiteral("&Localizar"));
            });
            auto* botao = detalhe->findChild<QAbstractButton*>(QStringLiteral("btnCidadeDestino"));
            ASSERT_TRUE(botao);
            ASSERT_TRUE(Walker::click(botao, QStringLiteral("cidade de destino")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(destino->text(), QStringLiteral("5103403"));
            EXPECT_EQ(nomeDestino->text(), QStringLiteral("CUIABA"));
            // The answer is prepared before &Sair raises the question, and &Não leaves the invoice
            // unsaved.
            Walker::answer(QStringLiteral("Deseja gravar o registro?"), QStringLiteral("&Não"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Novo")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
}

} // namespace korva::walk
