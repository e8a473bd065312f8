// A new item of inbound invoice 96300 entered by its material, as the README
// walks it on company 3: the automatic rules lock the taxes of SAL GROSSO,
// and FILME A VÁCUO, whose NCM has no IPI rule, opens the "ATENÇÃO" window.
#include "support/UiDriver.h"
#include "walk/WalkFixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>

namespace korva::walk {

TEST_F(WalkTest, TheInboundItemTakesItsMaterialAndItsAutomaticTaxes)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("96300")));
        Walker::onNextWindow(QStringLiteral("itens da nota 96300"), [](QWidget* detalhe) {
            // Three windows deep: the list opens the invoice, the invoice opens the new item. Each
            // handler is queued in the window that opens the next one, and each closes its own
            // window with "&Sair".
            Walker::onNextWindow(QStringLiteral("novo item da nota 96300"), [](QWidget* item) {
                auto* codigo = item->findChild<QLineEdit*>(QStringLiteral("DBEdit1"));
                auto* quantidade = item->findChild<QLineEdit*>(QStringLiteral("DBEdit13"));
                ASSERT_TRUE(codigo && quantidade);
                Walker::type(codigo, QStringLiteral("96301"));
                // Typing the quantity also leaves the material code, and the checks that follow
                // expect the rules for SAL GROSSO to have been applied by then.
                Walker::type(quantidade, QStringLiteral("20"));
                QAbstractButton* regras = Walker::button(item, QStringLiteral("Regras"));
                ASSERT_NE(regras, nullptr);
                EXPECT_TRUE(regras->isVisible());
                // The locked fields are checked by object name; the name is added to each failure
                // so that one field left open can be told from the others.
                for (const char* nome : {"DBEdit18", "DBEdit20", "DBEdit4", "DBEdit38", "DBEdit51", "cbIcms"}) {
                    auto* w = item->findChild<QWidget*>(QLatin1String(nome));
                    ASSERT_NE(w, nullptr) << nome;
                    EXPECT_FALSE(w->isEnabled()) << nome;
                }
                // The value comes from the rules, as the walk types nothing in this field. It is
                // the counterpart of the empty check after the second material.
                EXPECT_EQ(item->findChild<QLineEdit*>(QStringLiteral("DBEdit18"))->text(), QStringLiteral("1101"));
                // Queued before the second code is typed, because the window comes up while the
                // codes are being entered, without a button being pressed for it.
                Walker::onNextWindow(QStringLiteral("regra não localizada"), [](QWidget* janela) {
                    EXPECT_EQ(janela->windowTitle(), QStringLiteral("ATENÇÃO"));
                    auto* ipi = janela->findChild<QGroupBox*>(QStringLiteral("gbIPI"));
                    auto* icms = janela->findChild<QGroupBox*>(QStringLiteral("gbICMS"));
                    ASSERT_TRUE(ipi && icms);
                    EXPECT_TRUE(ipi->isVisible());
                    // Only the group of the tax with no rule is expected to show: IPI visible,
                    // ICMS hidden.
                    EXPECT_FALSE(icms->isVisible());
                    EXPECT_TRUE(Walker::click(janela, QStringLiteral("OK")));
                });
                Walker::type(codigo, QStringLiteral("96302"));
                Walker::type(quantidade, QStringLiteral("20"));
                EXPECT_TRUE(Walker::settled());
                // Changing the material must not leave the first one's 1101 behind: with a rule
                // missing the field is empty again.
                EXPECT_TRUE(item->findChild<QLineEdit*>(QStringLiteral("DBEdit18"))->text().isEmpty());
                // Answering no leaves the invoice without the new item, so 96300 stays as it was
                // for other walks.
                Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
                EXPECT_TRUE(Walker::click(item, QStringLiteral("&Sair")));
            });
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Adiciona")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
}

} // namespace korva::walk
