// The inbound item's CFOP, situations and release boxes, as the README walks
// them on company 3: invoice 96101 of Frigorífico Paraná.
#include "support/UiDriver.h"
#include "walk/WalkFixture.h"
#include "walk/Caminhos.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>

namespace korva::walk {

namespace {

// A missing edit gives a marker such as "<sem DBEdit53>" instead of a null dereference, so the
// comparison that fails names the widget that was not found.
QString texto(QWidget* tela, const char* nome)
{
    auto* e = tela->findChild<QLineEdit*>(QLatin1String(nome));
    return e ? e->text() : QStringLiteral("<sem %1>").arg(QLatin1String(nome));
}

// Types into the edit named and leaves it with Tab.
void digita(QWidget* tela, const char* nome, const QString& valor)
{
    QWidget* campo = Walker::field(tela, QLatin1String(nome));
    // The ASSERT ends only this helper, and the caller carries on with its next step; the name
    // added to the message tells which field was missing.
    ASSERT_NE(campo, nullptr) << nome;
    Walker::type(campo, valor);
    korva::test::UiDriver::press(Qt::Key_Tab, campo);
}

} // namespace

// Out-of-state purchase: a CFOP within the state is refused, the PIS/COFINS
// situation 50 takes the non-cumulative rates, and the released ICMS value
// typed by hand is saved with its box.
TEST_F(WalkTest, TheInboundItemTaxFieldsAreCheckedAndAValueIsReleased)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        auto* inicio = list->findChild<QDateEdit*>(QStringLiteral("DataInicialEd"));
        ASSERT_NE(inicio, nullptr);
        // The start date moves back 40 days from whatever the list shows, and is typed as digits
        // without separators: from 15/03/2026 it becomes 03022026. The search has to follow, so
        // that invoice 96101 falls within the period before its row is looked up.
        Walker::type(inicio, inicio->date().addDays(-40).toString(QStringLiteral("ddMMyyyy")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Localiza")));
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("96101")));
        // The windows are nested, and each handler is set before the click that opens its window:
        // &Altera on the list opens the invoice, and Modifica on the invoice opens the item. The
        // row must be selected before either click.
        Walker::onNextWindow(QStringLiteral("itens da nota 96101"), [](QWidget* detalhe) {
            QTableView* itens = Walker::grid(detalhe, QStringLiteral("Nome"));
            ASSERT_NE(itens, nullptr);
            ASSERT_TRUE(Walker::row(itens, QStringLiteral("Nome"), QStringLiteral("BOI GORDO EM PÉ")));
            Walker::onNextWindow(QStringLiteral("item BOI GORDO EM PÉ"), [](QWidget* item) {
                // The reply to the refusal is prepared before the CFOP that provokes it is typed.
                Walker::answer(QStringLiteral("Não pode utilizar este CFOP, pois não é Fora do Estado!"),
                               QStringLiteral("OK"));
                // The first digit of an inbound CFOP tells the origin: 1102 is a purchase within
                // the state and 2102 the same purchase from another state. Only the second suits
                // this supplier, and its description must then appear on the screen.
                digita(item, "DBEdit18", QStringLiteral("1102"));
                EXPECT_TRUE(Walker::settled());
                digita(item, "DBEdit18", QStringLiteral("2102"));
                EXPECT_TRUE(Walker::texts(item).contains(QStringLiteral("Compra para comercialização")));

                ASSERT_TRUE(Walker::tab(item, QStringLiteral("PIS/COFINS")));
                digita(item, "DBEdit51", QStringLiteral("50"));
                // The rates are compared as displayed, with a decimal comma and four places, so
                // 1.65% reads 1,6500.
                EXPECT_EQ(texto(item, "DBEdit53"), QStringLiteral("1,6500"));
                EXPECT_EQ(texto(item, "DBEdit54"), QStringLiteral("7,6000"));
                for (const char* nome : {"cbPis", "cbCofins"}) {
                    auto* caixa = item->findChild<QCheckBox*>(QLatin1String(nome));
                    ASSERT_NE(caixa, nullptr) << nome;
                    // Both boxes must be ticked and also locked against the user.
                    EXPECT_TRUE(caixa->isChecked() && !caixa->isEnabled()) << nome;
                }

                ASSERT_TRUE(Walker::tab(item, QStringLiteral("ICMS")));
                auto* liberar = item->findChild<QCheckBox*>(QStringLiteral("chkLiberadoICMS"));
                ASSERT_NE(liberar, nullptr);
                // The box is released before the value is typed, so that the 100 entered by hand
                // is the value that gets saved.
                EXPECT_TRUE(Walker::click(liberar, QStringLiteral("Liberar")));
                digita(item, "DBEdit44", QStringLiteral("100"));
                EXPECT_TRUE(Walker::click(item, QStringLiteral("&Grava")));
                EXPECT_TRUE(Walker::settled());
            });
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Modifica")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    // Reads the stored row once the windows are done with, joining four columns into one text:
    // release flag 1, ICMS value 100.00, COFINS situation 50 and the PIS rate rounded from 1.6500
    // to 1.65. A single comparison then covers them all.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(liberado_valor_icms_nfe, '/', valor_icms_nfe, '/',"
                                    " situacao_tributaria_cofins, '/', round(aliquota_pis, 2))"
                                    " FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 9610101")),
              QStringLiteral("1/100.00/50/1.65"));
    // The refusal is listed once, for 1102; accepting 2102 adds no message of its own.
    expectMessages({QStringLiteral("Não pode utilizar este CFOP, pois não é Fora do Estado!")});
    expectFits();
}

} // namespace korva::walk
