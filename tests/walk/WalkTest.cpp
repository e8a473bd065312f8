// The README's demo road, walked through the windows: each scenario clicks
// what a user clicks and reads what the screen and the database show.
#include "walk/WalkFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QScreen>
#include <QTableView>
#include <QTest>

using namespace korva::walk;

namespace {

// The state boxes of the invoicing screen, ticked or cleared as a user does
// (each change searches).
void states(QWidget* screen, const QStringList& ticked)
{
    for (const QString& name : {QStringLiteral("Pendentes"), QStringLiteral("Aptos a Faturar"),
                                QStringLiteral("Faturados"), QStringLiteral("Autorizados")}) {
        auto* box = qobject_cast<QCheckBox*>(Walker::button(screen, name));
        ASSERT_NE(box, nullptr) << name.toStdString();
        if (box->isChecked() != ticked.contains(name))
            Walker::click(box, name);
    }
}

QTableView* loadLists(QWidget* screen) { return Walker::grid(screen, QStringLiteral("Romaneio")); }

// Ticks the selection box of a load list's row (the grid's first column).
void tick(QWidget* screen, const QString& loadList)
{
    QTableView* grid = loadLists(screen);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(Walker::row(grid, QStringLiteral("Romaneio"), loadList))
        << loadList.toStdString() << " não listado: " << Walker::columnTexts(grid, QStringLiteral("Romaneio")).join(u' ').toStdString();
    const QModelIndex mark = grid->model()->index(grid->currentIndex().row(), 0);
    grid->setCurrentIndex(mark);
    const QVariant before = mark.data(Qt::CheckStateRole);
    QTest::keyClick(grid, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_NE(mark.data(Qt::CheckStateRole), before) << "a marca de " << loadList.toStdString() << " não mudou";
}

// "Faturar" on the ticked load list, confirmed, up to the run's end.
void invoice(QWidget* screen, const QString& loadList)
{
    ASSERT_NO_FATAL_FAILURE(tick(screen, loadList));
    Walker::answer(QStringLiteral("Confirma a geração do Faturamento ?"), QStringLiteral("Sim"));
    Walker::answer(QStringLiteral("Processamento Concluído!"), QStringLiteral("OK"));
    Walker::click(screen, QStringLiteral("&Faturar"));
    EXPECT_TRUE(Walker::settled());
}

// The print dialog answered with its accept button, on the file it offers.
void acceptPrint(const QString& what)
{
    Walker::onNextWindow(what, [what](QWidget* w) {
        auto* box = w->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr) << "sem botões: " << Walker::texts(w).toStdString();
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole && b->isEnabled()) {
                Walker::click(b, what);
                return;
            }
        ADD_FAILURE() << "sem botão de aceitar em " << what.toStdString();
        static_cast<QDialog*>(w)->reject();
    });
}

} // namespace

TEST_F(WalkTest, TheMainWindowOpensMaximisedOnTheScreen)
{
    open(1, [](QWidget* screen) {
        const QRect available = screen->screen()->availableGeometry();
        EXPECT_TRUE(screen->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(screen->frameGeometry(), available);
    });
    expectFits();
}

TEST_F(WalkTest, LoadLists1005And1050InvoiceAndPrintToThePdf)
{
    open(1, [this](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Aptos a Faturar")}));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, QStringLiteral("1050")));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, QStringLiteral("1005")));
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio IN "
                                        "(1005, 1020, 1050)")),
                  QStringLiteral("5"));
        // "&Detalhes" of the pop-up lists 1050's invoices; all chosen, printed.
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados")}));
        QTableView* grid = loadLists(screen);
        ASSERT_TRUE(Walker::row(grid, QStringLiteral("Romaneio"), QStringLiteral("1050")));
        Walker::onNextWindow(QStringLiteral("notas do romaneio"), [](QWidget* list) {
            Walker::click(list, QStringLiteral("Selecionar &Todos"));
            acceptPrint(QStringLiteral("impressão das notas"));
            Walker::click(list, QStringLiteral("&Nota Fiscal"));
            EXPECT_TRUE(Walker::settled());
            list->close();
        });
        Walker::menu(grid, QStringLiteral("&Detalhes"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_TRUE(QFileInfo(pdfFile()).size() > 0) << pdfFile().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1050 "
                                    "AND situacao = 'I'")),
              QStringLiteral("2"));
    expectFits();
}
