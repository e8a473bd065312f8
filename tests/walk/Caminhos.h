#pragma once

// The roads the walk takes again and again: from a list screen, by its
// buttons, to a row and the detail it opens. Each step is a user's: a
// visible, enabled control pressed, a row clicked, a window awaited.
#include "walk/Walker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace korva::walk {

// The state boxes of the invoicing screen, ticked or cleared as a user does
// (each change searches).
inline void states(QWidget* screen, const QStringList& ticked)
{
    for (const QString& name : {QStringLiteral("Pendentes"), QStringLiteral("Aptos a Faturar"),
                                QStringLiteral("Faturados"), QStringLiteral("Autorizados")}) {
        auto* box = qobject_cast<QCheckBox*>(Walker::button(screen, name));
        ASSERT_NE(box, nullptr) << name.toStdString();
        if (box->isChecked() != ticked.contains(name))
            Walker::click(box, name);
    }
}

// The boxes of the load lists invoiced, and of those invoiced or authorised.
inline const QStringList kFaturados{QStringLiteral("Faturados")};
inline const QStringList kFaturadosAutorizados{QStringLiteral("Faturados"), QStringLiteral("Autorizados")};

inline QTableView* loadLists(QWidget* screen) { return Walker::grid(screen, QStringLiteral("Romaneio")); }

// A load list's invoices: its row chosen among the states ticked, then
// "&Detalhes" of the grid's pop-up; body walks the list of its invoices.
inline void invoicesOf(QWidget* screen, const QStringList& ticked, const QString& loadList,
                       const std::function<void(QWidget*)>& body)
{
    ASSERT_NO_FATAL_FAILURE(states(screen, ticked));
    QTableView* grid = loadLists(screen);
    ASSERT_TRUE(Walker::row(grid, QStringLiteral("Romaneio"), loadList))
        << Walker::columnTexts(grid, QStringLiteral("Romaneio")).join(u' ').toStdString();
    Walker::onNextWindow(QStringLiteral("notas do romaneio ") + loadList, body);
    Walker::menu(grid, QStringLiteral("&Detalhes"));
    EXPECT_TRUE(Walker::settled());
}

// "Selecionar &Todos" and "&Nota Fiscal" on a load list's invoices; awaiting
// sets up the windows the print opens. The list is closed after.
inline void printAll(QWidget* list, const std::function<void()>& awaiting = {})
{
    Walker::click(list, QStringLiteral("Selecionar &Todos"));
    if (awaiting)
        awaiting();
    Walker::click(list, QStringLiteral("&Nota Fiscal"));
    EXPECT_TRUE(Walker::settled());
    list->close();
}

// The order list's grid (korva --tela pedidos), after "&Localiza".
inline QTableView* orderList(QWidget* screen) { return Walker::grid(screen, QStringLiteral("Tabela de Preço")); }

// "&Altera" on the order's row of the list: header walks its "Detalhe Pedido".
inline void alterOrder(QWidget* screen, const QString& number, const std::function<void(QWidget*)>& header)
{
    QTableView* orders = orderList(screen);
    ASSERT_NE(orders, nullptr) << Walker::texts(screen).toStdString();
    ASSERT_TRUE(Walker::row(orders, QStringLiteral("Nº Pedido"), number));
    Walker::onNextWindow(QStringLiteral("Detalhe Pedido"), header);
    Walker::click(screen, QStringLiteral("&Altera"));
    EXPECT_TRUE(Walker::settled());
}

// "&Novo" on the order list: header walks the new order's "Detalhe Pedido".
inline void newOrder(QWidget* screen, const std::function<void(QWidget*)>& header)
{
    Walker::onNextWindow(QStringLiteral("Detalhe Pedido"), header);
    Walker::click(screen, QStringLiteral("&Novo"));
    EXPECT_TRUE(Walker::settled());
}

// "&Modifica" on the line of the product in the header's "&Produtos": item
// walks its "Detalhe Itens".
inline void alterLine(QWidget* header, const QString& product, const std::function<void(QWidget*)>& item)
{
    QTableView* lines = Walker::grid(header, QStringLiteral("Unitário"));
    ASSERT_NE(lines, nullptr) << Walker::texts(header).toStdString();
    ASSERT_TRUE(Walker::row(lines, QStringLiteral("Produto"), product));
    Walker::onNextWindow(QStringLiteral("Detalhe Itens"), item);
    Walker::click(header, QStringLiteral("&Modifica"));
}

// "&Adiciona" on the header's "&Produtos": item walks the new line's
// "Detalhe Itens".
inline void addLine(QWidget* header, const std::function<void(QWidget*)>& item)
{
    Walker::onNextWindow(QStringLiteral("Detalhe Itens"), item);
    Walker::click(header, QStringLiteral("&Adiciona"));
}

// "&Grava" on an order's header, the order left open ("Não" to closing it).
inline void saveOpen(QWidget* header)
{
    Walker::answer(QStringLiteral("Fechar o pedido?"), QStringLiteral("Não"));
    Walker::click(header, QStringLiteral("&Grava"));
}

// "&Altera" on a title's row of a title list (receivable or payable, by its
// "Número"); body walks the title's detail.
inline void alterTitle(QWidget* list, const QString& number, const std::function<void(QWidget*)>& body)
{
    QTableView* titles = Walker::grid(list, QStringLiteral("Número"));
    ASSERT_NE(titles, nullptr) << Walker::texts(list).toStdString();
    ASSERT_TRUE(Walker::row(titles, QStringLiteral("Número"), number));
    Walker::onNextWindow(QStringLiteral("título ") + number, body);
    Walker::click(list, QStringLiteral("&Altera"));
    EXPECT_TRUE(Walker::settled());
}

// The settlement screen's search by customer: the criterion "Cliente", the
// collection type and the customer typed, "Pesquisa".
inline void searchByCustomer(QWidget* screen, const QString& type, const QString& customer)
{
    auto* criterion = screen->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_TRUE(criterion && criterion->isVisible() && criterion->isEnabled());
    criterion->setCurrentIndex(criterion->findText(QStringLiteral("Cliente")));
    QWidget* typeField = Walker::field(screen, QStringLiteral("Edit3"));
    QWidget* customerField = Walker::field(screen, QStringLiteral("Edit2"));
    ASSERT_TRUE(typeField && customerField);
    Walker::type(typeField, type);
    Walker::type(customerField, customer);
    ASSERT_TRUE(Walker::click(screen, QStringLiteral("Pesquisa")));
}

// Each of the texts shown in the grid's column.
inline void expectListed(QTableView* grid, const QString& column, std::initializer_list<const char*> texts)
{
    const QStringList shown = Walker::columnTexts(grid, column);
    for (const char* text : texts)
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text << ": " << shown.join(u' ').toStdString();
}

// The visible grid of the search window with that column, whatever its
// letters' case; the caption as the grid shows it.
inline QTableView* gradePesquisa(QWidget* pesquisa, const QString& coluna, QString& titulo)
{
    for (QTableView* g : pesquisa->findChildren<QTableView*>()) {
        if (!g->isVisible() || !g->model())
            continue;
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            const QString h = g->model()->headerData(c, Qt::Horizontal).toString();
            if (h.compare(coluna, Qt::CaseInsensitive) == 0) {
                titulo = h;
                return g;
            }
        }
    }
    return nullptr;
}

// The search window's grid of a column, "&Localizar" first where the window
// lists nothing by itself.
inline QTableView* linhasDaPesquisa(QWidget* pesquisa, const QString& coluna, QString& titulo)
{
    QTableView* linhas = gradePesquisa(pesquisa, coluna, titulo);
    if (!linhas || linhas->model()->rowCount() == 0) {
        if (Walker::button(pesquisa, QStringLiteral("&Localizar"))) {
            EXPECT_TRUE(Walker::click(pesquisa, QStringLiteral("&Localizar")));
        }
        QApplication::processEvents();
        linhas = gradePesquisa(pesquisa, coluna, titulo);
    }
    return linhas;
}

// The search window's row whose column holds text, confirmed.
inline std::function<void(QWidget*)> escolheNaPesquisa(const QString& coluna, const QString& texto)
{
    return [coluna, texto](QWidget* pesquisa) {
        QString titulo;
        QTableView* linhas = linhasDaPesquisa(pesquisa, coluna, titulo);
        ASSERT_NE(linhas, nullptr) << Walker::texts(pesquisa).toStdString();
        ASSERT_TRUE(Walker::row(linhas, titulo, texto)) << Walker::columnTexts(linhas, titulo).join(u' ').toStdString();
        EXPECT_TRUE(Walker::click(pesquisa, QStringLiteral("&OK")));
    };
}

// Opens invoice numbered n of the inbound list by "&Altera" and runs drive on it.
inline void alteraNotaDaLista(QWidget* list, const QString& n, const std::function<void(QWidget*)>& drive)
{
    QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
    ASSERT_NE(notas, nullptr);
    ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), n));
    Walker::onNextWindow(QStringLiteral("detalhe da nota ") + n, drive);
    ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
    EXPECT_TRUE(Walker::settled());
}

// The message boxes seen since the last look are exactly these.
inline void expectMessages(const QStringList& expected = {})
{
    const QStringList messages = Walker::takeMessages();
    EXPECT_EQ(messages, expected) << messages.join(u'\n').toStdString();
}

// As many message boxes seen since the last look.
inline void expectMessageCount(int count)
{
    const QStringList messages = Walker::takeMessages();
    EXPECT_EQ(messages.size(), count) << messages.join(u'\n').toStdString();
}

} // namespace korva::walk
