// The order print, the stock still for sale and the postal-code search, as
// the README walks them.
#include "walk/WalkFixture.h"

#include "support/FakeCepService.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTest>

namespace korva::walk_pedidos_impressao {

using korva::walk::Walker;

// Ticks "Imprime" on an order's row as a user does: the cell, then Space.
void marcaImprime(QTableView* grid, const QString& pedido)
{
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(Walker::row(grid, QStringLiteral("Nº Pedido"), pedido))
        << Walker::columnTexts(grid, QStringLiteral("Nº Pedido")).join(u' ').toStdString();
    const int coluna = Walker::column(grid, QStringLiteral("Imprime"));
    ASSERT_GE(coluna, 0);
    const QModelIndex celula = grid->model()->index(grid->currentIndex().row(), coluna);
    grid->setCurrentIndex(celula);
    const QVariant antes = celula.data(Qt::CheckStateRole);
    QTest::keyClick(grid, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_NE(celula.data(Qt::CheckStateRole), antes) << "a marca de " << pedido.toStdString() << " não mudou";
}

} // namespace korva::walk_pedidos_impressao

namespace korva::walk {

// korva --tela pedidos for company 5: 25790 and 25791 ticked, previewed and
// printed in "Venda" two per page, and so marked printed; after a search by region 1, "Est&oque" shows the
// day's balance for sale and previews it.
TEST_F(WalkTest, TheOrderListPrintsTheTickedOrdersAndShowsTheStockForSale)
{
    openByName(QStringLiteral("pedidos"), 5, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        QTableView* orders = Walker::grid(screen, QStringLiteral("Tabela de Preço"));
        ASSERT_NE(orders, nullptr) << Walker::texts(screen).toStdString();
        for (const char* pedido : {"25790", "25791"})
            ASSERT_NO_FATAL_FAILURE(walk_pedidos_impressao::marcaImprime(orders, QString::fromLatin1(pedido)));
        Walker::onNextWindow(QStringLiteral("Impressão de Pedidos"), [](QWidget* dialog) {
            Walker::click(dialog, QStringLiteral("Dois por Página"));
            Walker::onNextWindow(QStringLiteral("Visualização"), [](QWidget* preview) {
                const QString textos = Walker::texts(preview);
                EXPECT_TRUE(textos.contains(QStringLiteral("de 2"))) << textos.toStdString();
                Walker::click(preview, QStringLiteral("&Sair"));
            });
            Walker::click(dialog, QStringLiteral("&Visualiza"));
            EXPECT_TRUE(Walker::settled());
            // Printed on the file the print dialog offers: the orders are marked printed.
            Walker::onNextWindow(QStringLiteral("impressão dos pedidos"), [](QWidget* w) {
                auto* box = w->findChild<QDialogButtonBox*>();
                ASSERT_NE(box, nullptr) << Walker::texts(w).toStdString();
                for (QAbstractButton* b : box->buttons())
                    if (box->buttonRole(b) == QDialogButtonBox::AcceptRole && b->isEnabled()) {
                        Walker::click(b, QStringLiteral("impressão dos pedidos"));
                        return;
                    }
                ADD_FAILURE() << "sem botão de aceitar";
            });
            Walker::click(dialog, QStringLiteral("&Imprime"));
            EXPECT_TRUE(Walker::settled());
            Walker::click(dialog, QStringLiteral("&Sair"));
        });
        Walker::click(screen, QStringLiteral("&Imprime"));
        EXPECT_TRUE(Walker::settled());
        auto* campo = screen->findChild<QComboBox*>(QStringLiteral("cbCampo"));
        ASSERT_NE(campo, nullptr);
        const int regiao = campo->findText(QStringLiteral("Região de Venda"));
        ASSERT_GE(regiao, 0);
        campo->setCurrentIndex(regiao);
        emit campo->activated(regiao);
        Walker::type(screen->findChild<QLineEdit*>(QStringLiteral("edtPesquisa")), QStringLiteral("1"));
        Walker::click(screen, QStringLiteral("&Localiza"));
        Walker::onNextWindow(QStringLiteral("Consulta Saldo Estoque"), [](QWidget* saldo) {
            QTableView* grid = Walker::grid(saldo, QStringLiteral("Saldo p/ Venda"));
            ASSERT_NE(grid, nullptr) << Walker::texts(saldo).toStdString();
            const QStringList produtos = Walker::columnTexts(grid, QStringLiteral("Descrição Produto"));
            const QStringList saldos = Walker::columnTexts(grid, QStringLiteral("Saldo p/ Venda"));
            ASSERT_EQ(produtos.size(), 4) << produtos.join(u'|').toStdString();
            QStringList linhas;
            for (int i = 0; i < produtos.size(); ++i)
                linhas << produtos[i].trimmed() + u' ' + saldos.value(i).trimmed();
            // Alcatra oversold; the Fraldinha, only reallocated to region 1 (none at the start), is left out.
            EXPECT_EQ(linhas.join(u'|'), QStringLiteral("005790-Picanha porcionada resfriada 374,500|"
                                                       "005791-Alcatra porcionada resfriada -12,000|"
                                                       "005792-Costela janela congelada cx 20 kg 120,000|"
                                                       "005794-Linguiça toscana resfriada 195,000"));
            Walker::onNextWindow(QStringLiteral("Visualização"), [](QWidget* preview) {
                EXPECT_TRUE(Walker::texts(preview).contains(QStringLiteral("1 de 1"))) << Walker::texts(preview).toStdString();
                Walker::click(preview, QStringLiteral("&Sair"));
            });
            Walker::click(saldo, QStringLiteral("&Imprime"));
            EXPECT_TRUE(Walker::settled());
            Walker::click(saldo, QStringLiteral("&Sair"));
        });
        Walker::click(screen, QStringLiteral("Est&oque"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_TRUE(QFileInfo(pdfFile()).size() > 0) << pdfFile().toStdString();
    // Only the ticked orders of the company.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(numero_pedido::text, ' ' ORDER BY numero_pedido) "
                                    "FROM korva_ven.pedido WHERE codigo_empresa = 5 AND impresso = 1")),
              QStringLiteral("25790 25791"));
    const QStringList messages = Walker::takeMessages();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    expectFits();
}

// korva --tela pedidos for company 2, whose orders print on model B: the
// layout and page choices locked, 25792 and 25793 previewed one per page.
TEST_F(WalkTest, TheOrderListOfAModelBCompanyPrintsEachOrderOnItsPage)
{
    openByName(QStringLiteral("pedidos"), 2, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        QTableView* orders = Walker::grid(screen, QStringLiteral("Tabela de Preço"));
        ASSERT_NE(orders, nullptr) << Walker::texts(screen).toStdString();
        for (const char* pedido : {"25792", "25793"})
            ASSERT_NO_FATAL_FAILURE(walk_pedidos_impressao::marcaImprime(orders, QString::fromLatin1(pedido)));
        Walker::onNextWindow(QStringLiteral("Impressão de Pedidos"), [](QWidget* dialog) {
            for (const char* opcao : {"Distribuição", "Venda (Matricial)", "Dois por Página"}) {
                QAbstractButton* b = Walker::button(dialog, QString::fromUtf8(opcao));
                ASSERT_NE(b, nullptr) << opcao;
                EXPECT_FALSE(b->isEnabled()) << opcao;
            }
            Walker::onNextWindow(QStringLiteral("Visualização"), [](QWidget* preview) {
                const QString textos = Walker::texts(preview);
                EXPECT_TRUE(textos.contains(QStringLiteral("Página 1 de 2"))) << textos.toStdString();
                Walker::click(preview, QStringLiteral("&Sair"));
            });
            Walker::click(dialog, QStringLiteral("&Visualiza"));
            EXPECT_TRUE(Walker::settled());
            Walker::click(dialog, QStringLiteral("&Sair"));
        });
        Walker::click(screen, QStringLiteral("&Imprime"));
        EXPECT_TRUE(Walker::settled());
    });
    // A preview marks nothing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_ven.pedido WHERE codigo_empresa = 2 AND impresso = 1")),
              QStringLiteral("0"));
    const QStringList messages = Walker::takeMessages();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    expectFits();
}

// korva --tela cep: the city typed, "&Localizar" lists its addresses from the
// demo's postal-code service, "&OK" looks the chosen code up and keeps it.
TEST_F(WalkTest, ThePostalCodeSearchListsTheServicesAddressesAndKeepsTheChosenOne)
{
    // The demo's service, as scripts/run starts it, here on a port of its own.
    test::FakeCepService servico(QStringLiteral("demo-hash"), QStringLiteral("demo-info"));
    servico.carregaDemo();
    servico.start();
    QSettings ajustes(qEnvironmentVariable("KORVA_CONFIG"), QSettings::IniFormat);
    const QVariant antes = ajustes.value(QStringLiteral("cep/endereco"));
    ajustes.setValue(QStringLiteral("cep/endereco"), servico.baseUrl());
    ajustes.sync();
    openByName(QStringLiteral("cep"), 1, QStringLiteral("Pesquisa CEP"), [](QWidget* screen) {
        Walker::type(Walker::field(screen, QStringLiteral("Município")), QStringLiteral("FLORIANÓPOLIS"));
        Walker::click(screen, QStringLiteral("&Localizar"));
        QTableView* grid = Walker::grid(screen, QStringLiteral("Endereco"));
        ASSERT_NE(grid, nullptr) << Walker::texts(screen).toStdString();
        EXPECT_EQ(Walker::columnTexts(grid, QStringLiteral("CEP")).join(u' '), QStringLiteral("88015-100 88010-001"));
        ASSERT_TRUE(Walker::row(grid, QStringLiteral("CEP"), QStringLiteral("88010-001")));
        Walker::click(screen, QStringLiteral("&OK"));
    });
    ajustes.setValue(QStringLiteral("cep/endereco"), antes);
    ajustes.sync();
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(c.logradouro, '/', d.descricao) FROM korva_fin.cep c "
                                    "JOIN korva_fin.cidade d ON d.codigo_cidade = c.codigo_cidade WHERE c.cep = '88010-001'")),
              QStringLiteral("PRAÇA XV DE NOVEMBRO/FLORIANÓPOLIS"));
    const QStringList messages = Walker::takeMessages();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    expectFits();
}

} // namespace korva::walk
