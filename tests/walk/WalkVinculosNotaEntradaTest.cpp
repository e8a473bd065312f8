// Company 3's inbound invoices tied to what is owed or returned, as the
// README walks them: 4341's export invoices, 4342's contract parcel and
// 4344's return bulletins.
#include "support/UiDriver.h"
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace korva::walk {

namespace {

// Lists the search window's rows ("&Localizar", which takes a single row by
// itself).
bool localiza(QWidget* pesquisa)
{
    EXPECT_TRUE(Walker::click(pesquisa, QStringLiteral("&Localizar")));
    // Pending events run first, so that a window closing after taking its only row is already
    // hidden when its visibility is read. False therefore means there is no list left to choose
    // from.
    QApplication::processEvents();
    return pesquisa->isVisible();
}

// Chooses the row whose column (its title in capitals) shows text in the
// search window and confirms.
std::function<void(QWidget*)> escolhe(const QString& coluna, const QString& texto, bool listar = true)
{
    // The texts are captured by value because the handler runs later, when the search window
    // opens, and by then the temporaries passed to this function are gone.
    return [coluna, texto, listar](QWidget* pesquisa) {
        // With listar false the caller has already listed the rows and the search is not repeated.
        // When localiza returns false the only row was taken and nothing remains to confirm; the
        // callers check the outcome in the fields the choice fills.
        if (listar && !localiza(pesquisa))
            return;
        QTableView* linhas = Walker::grid(pesquisa, coluna);
        ASSERT_NE(linhas, nullptr);
        ASSERT_TRUE(Walker::row(linhas, coluna, texto));
        EXPECT_TRUE(Walker::click(pesquisa, QStringLiteral("&OK")));
    };
}

} // namespace

// 4341's "Invoices": F3 offers the export invoices; a value confirmed is kept
// and, short of the total, closing asks first.
TEST_F(WalkTest, AnExportExpenseIsSpreadOverCommercialInvoices)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        alteraNotaDaLista(list, QStringLiteral("4341"), [](QWidget* detalhe) {
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Invoices")));
            auto* adiciona = detalhe->findChild<QAbstractButton*>(QStringLiteral("SpeedButton4"));
            ASSERT_TRUE(adiciona);
            // The new line has to exist in the grid before F3 is pressed on it to search for its
            // invoice.
            ASSERT_TRUE(Walker::click(adiciona, QStringLiteral("Adiciona das invoices")));
            QTableView* invoices = Walker::grid(detalhe, QStringLiteral("Número Invoice"));
            ASSERT_NE(invoices, nullptr);
            Walker::onNextWindow(QStringLiteral("pesquisa de invoices"),
                                 escolhe(QStringLiteral("NÚMERO INVOICE"), QStringLiteral("INV-2026-041")));
            test::UiDriver::press(Qt::Key_F3, invoices);
            EXPECT_TRUE(Walker::settled());
            // The value is typed plainly as 1000 and must come back formatted as 1.000,00.
            // Comparing against one-element lists also proves that the grid holds exactly one row,
            // and sales order 91341 shows that the invoice chosen filled it.
            ASSERT_TRUE(Walker::editCell(invoices, 0, QStringLiteral("Valor Despesa"), QStringLiteral("1000")));
            EXPECT_EQ(Walker::columnTexts(invoices, QStringLiteral("Ordem de Venda")), QStringList{QStringLiteral("91341")});
            EXPECT_EQ(Walker::columnTexts(invoices, QStringLiteral("Valor Despesa")),
                      QStringList{QStringLiteral("1.000,00")});
            // The 1.000,00 spread falls short of the invoice's total, so leaving raises this
            // question; &Sim is prepared beforehand to answer it.
            Walker::answer(QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota!"),
                           QStringLiteral("&Sim"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
    });
    expectFits();
}

// 4342's contract: the open parcels of the contract chosen, latest first;
// the parcel brings its value and due date.
TEST_F(WalkTest, AnExpenseContractInvoiceTakesAnOpenParcel)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        alteraNotaDaLista(list, QStringLiteral("4342"), [](QWidget* detalhe) {
            EXPECT_TRUE(Walker::texts(detalhe).contains(QStringLiteral("Contrato Despesas")));
            auto* contrato = detalhe->findChild<QAbstractButton*>(QStringLiteral("btnContrato"));
            auto* parcela = detalhe->findChild<QAbstractButton*>(QStringLiteral("btnParcela"));
            ASSERT_TRUE(contrato && parcela);
            // The contract is chosen before the parcel, because the parcel search lists the open
            // parcels of that contract.
            Walker::onNextWindow(QStringLiteral("pesquisa de contratos"),
                                 escolhe(QStringLiteral("CONTRATO"), QStringLiteral("91341")));
            ASSERT_TRUE(Walker::click(contrato, QStringLiteral("pesquisa do contrato")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::texts(detalhe).contains(QStringLiteral("ALUGUEL DO ARMAZÉM DE EMBALAGENS")));
            Walker::onNextWindow(QStringLiteral("pesquisa de parcelas"), [](QWidget* pesquisa) {
                ASSERT_TRUE(localiza(pesquisa));
                QTableView* linhas = Walker::grid(pesquisa, QStringLiteral("NÚMERO TÍTULO"));
                ASSERT_NE(linhas, nullptr);
                // The order is part of what is checked, so the list is compared unsorted: LOC-07/3
                // must come before LOC-07/2.
                EXPECT_EQ(Walker::columnTexts(linhas, QStringLiteral("NÚMERO TÍTULO")),
                          (QStringList{QStringLiteral("LOC-07/3"), QStringLiteral("LOC-07/2")}));
                // The handler is built and run at once on this same window, with listar false
                // because the rows are already listed. Taking the second row shows that the choice
                // follows the row marked and not simply the first one.
                escolhe(QStringLiteral("NÚMERO TÍTULO"), QStringLiteral("LOC-07/2"), false)(pesquisa);
            });
            ASSERT_TRUE(Walker::click(parcela, QStringLiteral("pesquisa da parcela")));
            EXPECT_TRUE(Walker::settled());
            auto* numero = detalhe->findChild<QLineEdit*>(QStringLiteral("edtParcela"));
            ASSERT_TRUE(numero);
            EXPECT_EQ(numero->text(), QStringLiteral("LOC-07/2"));
            auto* valor = detalhe->findChild<QLabel*>(QStringLiteral("txtValor"));
            ASSERT_TRUE(valor);
            // The value comes from the parcel chosen, since nothing in this walk types it.
            EXPECT_EQ(valor->text(), QStringLiteral("2.500,00"));
            // &Não drops the contract and parcel just chosen, so invoice 4342 stays as it was for
            // another run.
            Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
    });
    expectFits();
}

// 4344 takes Supermercado Bom Preço's bulletin, then its branch's of a card
// order: the products value follows and the rule becomes a refund.
TEST_F(WalkTest, AReturnInvoiceTakesTheCustomersBulletins)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        alteraNotaDaLista(list, QStringLiteral("4344"), [](QWidget* detalhe) {
            EXPECT_TRUE(Walker::texts(detalhe).contains(QStringLiteral("Boletim Ocorrência")));
            // The same edit is read again after each bulletin, to follow the products value as it
            // grows.
            auto* total = detalhe->findChild<QLineEdit*>(QStringLiteral("DBEdit7"));
            auto* adiciona = detalhe->findChild<QAbstractButton*>(QStringLiteral("SpeedButton8"));
            ASSERT_TRUE(total && adiciona);
            Walker::onNextWindow(QStringLiteral("pesquisa de boletins"), [](QWidget* pesquisa) {
                ASSERT_TRUE(localiza(pesquisa));
                QTableView* linhas = Walker::grid(pesquisa, QStringLiteral("NÚMERO"));
                ASSERT_NE(linhas, nullptr);
                QStringList numeros = Walker::columnTexts(linhas, QStringLiteral("NÚMERO"));
                // Sorted because only the set of bulletins offered matters here, not their order:
                // the customer's own 91341 and its branch's 91342.
                numeros.sort();
                EXPECT_EQ(numeros, (QStringList{QStringLiteral("91341"), QStringLiteral("91342")}));
                // The rows were listed above, so the choice skips the search and goes straight to
                // the row.
                escolhe(QStringLiteral("NÚMERO"), QStringLiteral("91341"), false)(pesquisa);
            });
            ASSERT_TRUE(Walker::click(adiciona, QStringLiteral("Adicionar Boletim")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(total->text(), QStringLiteral("2.245,50"));
            // Each handler serves one window, so the second search needs its own before the button
            // is clicked again. This one lists the rows itself, and also copes with a single
            // bulletin being taken without confirmation.
            Walker::onNextWindow(QStringLiteral("pesquisa de boletins da filial"),
                                 escolhe(QStringLiteral("NÚMERO"), QStringLiteral("91342")));
            ASSERT_TRUE(Walker::click(adiciona, QStringLiteral("Adicionar Boletim")));
            EXPECT_TRUE(Walker::settled());
            // The second bulletin adds to the first instead of replacing it: 2.245,50 plus 740,00
            // gives 2.985,50.
            EXPECT_EQ(total->text(), QStringLiteral("2.985,50"));
            QTableView* boletins = Walker::grid(detalhe, QStringLiteral("B.O."));
            ASSERT_NE(boletins, nullptr);
            // One row for each bulletin added, so neither was lost or repeated.
            EXPECT_EQ(boletins->model()->rowCount(), 2);
            auto* reembolso = Walker::button(detalhe, QStringLiteral("Reembolso"));
            ASSERT_TRUE(reembolso);
            // Nothing in the walk clicks this option; it must have become checked through the
            // bulletins alone.
            EXPECT_TRUE(reembolso->isChecked());
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
    });
    expectFits();
}

} // namespace korva::walk
