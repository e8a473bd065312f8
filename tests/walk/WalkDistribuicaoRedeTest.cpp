// The chain distribution of an order, as the README walks it.
#include "support/UiDriver.h"
#include "walk/WalkFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace korva::walk {

namespace {

const QString kUltrapassa = QStringLiteral("Operação não permitida! A quantidade total distribuída não pode ultrapassar a "
                                           "quantidade do pedido. Por favor verifique.");
const QString kPedidoCliente = QStringLiteral("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor "
                                              "verifique!");

// A store's box in "Redes Lojas" clicked as a user does: the cell, then Space.
void marcaLoja(QTableView* grid, const QString& codigo)
{
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(Walker::row(grid, QStringLiteral("Código"), codigo));
    const QModelIndex celula = grid->model()->index(grid->currentIndex().row(), Walker::column(grid, QStringLiteral("Sel.")));
    grid->setCurrentIndex(celula);
    test::UiDriver::press(Qt::Key_Space, grid);
    QApplication::processEvents();
}

} // namespace

// korva --tela pedidos for company 4, "&Altera" on 25981 of the chain store
// 86132: "Distribuição Rede" shows one column per store (86133's trade name
// cut to 11 letters) and the totals; a quantity past an item's is refused, one
// within it written at once; "Destinos" lists the four stores
// and refuses the blocked 86135; the confirmation keeps the three. "&Entrega"
// shows the order's number and place and the re-delivery; the number
// cleared, "&Grava" is refused.
TEST_F(WalkTest, AChainOrderIsSpreadOverItsStores)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        QTableView* orders = Walker::grid(screen, QStringLiteral("Tabela de Preço"));
        ASSERT_NE(orders, nullptr) << Walker::texts(screen).toStdString();
        ASSERT_TRUE(Walker::row(orders, QStringLiteral("Nº Pedido"), QStringLiteral("25981")));
        Walker::onNextWindow(QStringLiteral("Detalhe Pedido"), [](QWidget* header) {
            ASSERT_TRUE(Walker::tab(header, QStringLiteral("Distribuição Rede")));
            QTableView* grid = Walker::grid(header, QStringLiteral("Total   Distribuido"));
            ASSERT_NE(grid, nullptr) << Walker::texts(header).toStdString();
            const QString centro = QStringLiteral("86132\nNorte Centr");
            const QString shopping = QStringLiteral("86133\nNorte Shopp");
            const QString bairro = QStringLiteral("86134\nNorte Bairr");
            for (const QString& c : {centro, shopping, bairro})
                EXPECT_GE(Walker::column(grid, c), 0) << c.toStdString();
            EXPECT_EQ(Walker::columnTexts(grid, QStringLiteral("Total   Distribuido")),
                      (QStringList{QStringLiteral("30,000"), QStringLiteral("12,000")}));
            // Item 602 (12 kg, 6 + 6 spread): one more kilogram is refused; with
            // one less for 86133 it is written at once.
            // The refusal comes in the application's error form.
            Walker::onNextWindow(QStringLiteral("a recusa da célula"), [](QWidget* erro) {
                EXPECT_TRUE(Walker::texts(erro).contains(kUltrapassa)) << Walker::texts(erro).toStdString();
                Walker::click(erro, QStringLiteral("&OK"));
            });
            Walker::editCell(grid, 1, bairro, QStringLiteral("1"));
            Walker::editCell(grid, 1, shopping, QStringLiteral("5"));
            Walker::editCell(grid, 1, bairro, QStringLiteral("1"));
            EXPECT_EQ(Walker::columnTexts(grid, QStringLiteral("Total   Distribuido")),
                      (QStringList{QStringLiteral("30,000"), QStringLiteral("12,000")}));
            Walker::onNextWindow(QStringLiteral("Redes Lojas"), [](QWidget* lojas) {
                QTableView* g = Walker::grid(lojas, QStringLiteral("Razão Social"));
                ASSERT_NE(g, nullptr);
                EXPECT_EQ(Walker::columnTexts(g, QStringLiteral("Código")),
                          (QStringList{QStringLiteral("86132"), QStringLiteral("86133"), QStringLiteral("86134"),
                                       QStringLiteral("86135")}));
                Walker::answer(QStringLiteral("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique."),
                               QStringLiteral("OK"));
                marcaLoja(g, QStringLiteral("86135"));
                Walker::click(lojas, QStringLiteral("&Confirmar"));
            });
            Walker::click(header, QStringLiteral("Destinos"));
            EXPECT_GE(Walker::column(grid, bairro), 0);
            EXPECT_EQ(Walker::column(Walker::grid(header, QStringLiteral("Total   Distribuido")),
                                     QStringLiteral("86135\nNorte Rodov")),
                      -1);
            // "&Entrega": the customer's number, the order's place, its re-delivery.
            ASSERT_TRUE(Walker::tab(header, QStringLiteral("&Entrega")));
            const QString entrega = Walker::texts(header);
            QWidget* numero = Walker::field(header, QStringLiteral("DBEdit12"));
            ASSERT_NE(qobject_cast<QLineEdit*>(numero), nullptr);
            EXPECT_EQ(qobject_cast<QLineEdit*>(numero)->text(), QStringLiteral("OC-4471"));
            for (const char* t : {"Endereço: Rua Barão de Jaguara 1200", "Bairro: Vila Brandina", "Cep: 13092-902"})
                EXPECT_TRUE(entrega.contains(QString::fromUtf8(t))) << t << "\n" << entrega.toStdString();
            ASSERT_TRUE(Walker::tab(header, QStringLiteral("Histórico Reentrega")));
            EXPECT_EQ(Walker::columnTexts(Walker::grid(header, QStringLiteral("Motivo")), QStringLiteral("Motivo")),
                      QStringList{QStringLiteral("97504 - Temperatura fora do padrão")});
            // The customer demands its order number: saving without it is refused.
            Walker::type(numero, QString());
            Walker::answer(kPedidoCliente, QStringLiteral("OK"));
            Walker::click(header, QStringLiteral("&Grava"));
            Walker::type(numero, QStringLiteral("OC-4471"));
            Walker::click(header, QStringLiteral("&Sair"));
        });
        Walker::click(screen, QStringLiteral("&Altera"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws(':', codigo_cliente_1, quantidade_1, codigo_cliente_2, "
                                    "quantidade_2, codigo_cliente_3, quantidade_3, codigo_cliente_4), ' ' ORDER BY "
                                    "sequencial_item_pedido) FROM korva_ven.pedido_distribuicao_rede WHERE "
                                    "sequencial_item_pedido IN (5981, 5982)")),
              QStringLiteral("86132:12.000:86133:10.000:86134:8.000 86132:6.000:86133:5.000:86134:1.000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT pedido_cliente FROM korva_ven.pedido WHERE sequencial_pedido = 5981")),
              QStringLiteral("OC-4471"));
    const QStringList messages = Walker::takeMessages();
    EXPECT_EQ(messages, (QStringList{QStringLiteral("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique."),
                                     kPedidoCliente}))
        << messages.join(u'\n').toStdString();
    expectFits();
}

} // namespace korva::walk
