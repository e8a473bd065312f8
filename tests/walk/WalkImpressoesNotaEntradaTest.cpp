// Company 3's invoice 96801 printed from the inbound-invoice list's popup, as
// the README walks it: the print options, the materials receipt and the
// single-invoice listing.
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "walk/WalkFixture.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QTableView>

namespace korva::walk {

namespace {

// Accepts the system's print dialog (its file choice, as the demo offers it).
void aceitaImpressao(QWidget* w)
{
    // The box is looked up anywhere below the dialog, so the helper does not depend on its layout.
    // The assertion ends this helper alone, and its message carries the window's texts to show
    // which window came instead.
    auto* box = w->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr) << Walker::texts(w).toStdString();
    // The button is picked by its accept role and not by its caption, so the wording or language
    // of the dialog makes no difference; a disabled accept button is passed over.
    for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole && b->isEnabled()) {
            Walker::click(b, QStringLiteral("impressão"));
            return;
        }
    ADD_FAILURE() << "sem botão de aceitar";
}

} // namespace

TEST_F(WalkTest, TheInboundListPrintsAnInvoiceItsReceiptAndItsListing)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("96801")));

        // The handler is queued before the menu is used because the menu opens the window. Its
        // string describes the window for the test and need not be the window's title.
        Walker::onNextWindow(QStringLiteral("Impressão"), [](QWidget* opcoes) {
            EXPECT_TRUE(Walker::texts(opcoes).contains(QStringLiteral("SUPERMERCADO BOM PREÇO LTDA")))
                << Walker::texts(opcoes).toStdString();
            QWidget* transportadora = Walker::field(opcoes, QStringLiteral("DBEdit2"));
            ASSERT_NE(transportadora, nullptr);
            Walker::type(transportadora, QStringLiteral("96801"));
            // Tab leaves the carrier field; the name expected next appears from the code 96801
            // once the field is left.
            test::UiDriver::press(Qt::Key_Tab, transportadora);
            EXPECT_TRUE(Walker::texts(opcoes).contains(QStringLiteral("TRANSPORTES CAMPO NORTE LTDA")))
                << Walker::texts(opcoes).toStdString();
            // The answer must be waiting before "&OK", since that click raises the message.
            Walker::answer(QStringLiteral("Categoria de nota de entrada, codigo 96801, deve ser marcada."),
                           QStringLiteral("OK"));
            Walker::click(opcoes, QStringLiteral("&OK"));
        });
        ASSERT_TRUE(Walker::menu(notas, QStringLiteral("Imprimir")));
        EXPECT_TRUE(Walker::settled());

        Walker::onNextWindow(QStringLiteral("Login"), [](QWidget* login) {
            Walker::type(Walker::field(login, QStringLiteral("Senha")), test::testPassword());
            Walker::click(login, QStringLiteral("OK"));
        });
        // Two handlers wait for the one "Recibo Materiais" choice: the login first, then the print
        // dialog, in the order the windows come.
        Walker::onNextWindow(QStringLiteral("impressão do recibo"), aceitaImpressao);
        ASSERT_TRUE(Walker::menu(notas, QStringLiteral("Recibo Materiais")));
        EXPECT_TRUE(Walker::settled());

        Walker::onNextWindow(QStringLiteral("Nota de Entrada"), [](QWidget* tela) {
            QWidget* destino = Walker::field(tela, QStringLiteral("EmpresaDestinoID"));
            ASSERT_NE(destino, nullptr);
            Walker::type(destino, QStringLiteral("1"));
            test::UiDriver::press(Qt::Key_Tab, destino);
            // Queued inside the listing's own handler, as the preview opens from "&Visualiza"
            // there. The preview must be left before the listing's "&Sair".
            Walker::onNextWindow(QStringLiteral("Visualização"), [](QWidget* preview) {
                EXPECT_TRUE(Walker::texts(preview).contains(QStringLiteral("de 1")))
                    << Walker::texts(preview).toStdString();
                Walker::click(preview, QStringLiteral("&Sair"));
            });
            Walker::click(tela, QStringLiteral("&Visualiza"));
            EXPECT_TRUE(Walker::settled());
            Walker::click(tela, QStringLiteral("&Sair"));
        });
        ASSERT_TRUE(Walker::menu(notas, QStringLiteral("Nota de Entrada")));
        EXPECT_TRUE(Walker::settled());
    });
    // The part after the colon is the carrier code typed in the print options, so the row is
    // compared with what the walk entered: customer 91341, carrier 96801.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(codigo_cliente, ':', sequencial_transportadora)"
                                    " FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 96801")),
              QStringLiteral("91341:96801"));
    expectFits();
}

} // namespace korva::walk
