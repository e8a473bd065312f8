// The inbound item's value panel and DIFAL page, as the README walks them on
// company 3: 96201's boxes of biscuits bought from São Paulo.
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include "support/UiDriver.h"

#include <QLineEdit>
#include <QTableView>

namespace korva::walk {

namespace {

// A line edit that isn't found yields the marker "<sem name>" instead of a null dereference, so
// the prefix checks below fail with a message naming the field. A widget of another class under
// the same name counts as not found too.
QString texto(QWidget* tela, const char* nome)
{
    auto* e = tela->findChild<QLineEdit*>(QLatin1String(nome));
    return e ? e->text() : QStringLiteral("<sem %1>").arg(QLatin1String(nome));
}

} // namespace

TEST_F(WalkTest, TheInterstateItemConvertsItsBoxesAndSharesItsDifal)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        // ASSERT_* returns from the enclosing lambda only. After a failure here the rest of this
        // handler is skipped, while the code after openByName still runs.
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("96201")));
        Walker::onNextWindow(QStringLiteral("itens da nota 96201"), [](QWidget* detalhe) {
            QTableView* itens = Walker::grid(detalhe, QStringLiteral("Nome"));
            ASSERT_NE(itens, nullptr);
            ASSERT_TRUE(Walker::row(itens, QStringLiteral("Nome"), QStringLiteral("BISCOITO RECHEADO")));
            Walker::onNextWindow(QStringLiteral("item BISCOITO RECHEADO"), [](QWidget* item) {
                QWidget* compra = Walker::field(item, QStringLiteral("DBEdit13"));
                ASSERT_NE(compra, nullptr);
                Walker::type(compra, QStringLiteral("10"));
                // Tab takes the focus out of the purchase quantity, and the stock quantity is read
                // only after that.
                korva::test::UiDriver::press(Qt::Key_Tab, compra);
                // 10 boxes typed give 120 in stock, so a box holds 12. Only the start is compared,
                // which leaves the decimals open.
                EXPECT_TRUE(texto(item, "DBTxtQdtEstoque").startsWith(QStringLiteral("120")))
                    << texto(item, "DBTxtQdtEstoque").toStdString();
                ASSERT_TRUE(Walker::tab(item, QStringLiteral("DIFAL")));
                EXPECT_TRUE(Walker::click(item, QStringLiteral("Calcular")));
                EXPECT_TRUE(texto(item, "edtDifaBaseCalcUFTermino").startsWith(QStringLiteral("1")))
                    << texto(item, "edtDifaBaseCalcUFTermino").toStdString();
                EXPECT_TRUE(texto(item, "edtDifaBaseCalcUFTermino").contains(QStringLiteral("100")));
                // The 20 of the poverty fund and the 80 of the destination's ICMS are checked as
                // separate fields, so a single sum of 100 in either one would fail.
                EXPECT_TRUE(texto(item, "edtDifaValorCombatePobreza").startsWith(QStringLiteral("20")))
                    << texto(item, "edtDifaValorCombatePobreza").toStdString();
                EXPECT_TRUE(texto(item, "edtDifaValorICMSDestino").startsWith(QStringLiteral("80")))
                    << texto(item, "edtDifaValorICMSDestino").toStdString();
                // The answer is set up before the click because "&Sair" is what raises the
                // question. "&Não" declines to save the typed quantity and the calculated shares.
                Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
                EXPECT_TRUE(Walker::click(item, QStringLiteral("&Sair")));
            });
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Modifica")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectMessages({QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    expectFits();
}

} // namespace korva::walk
