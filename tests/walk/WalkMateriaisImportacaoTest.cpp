// The XML import's material band and purchase orders on the demo NF-e 7461,
// as the README walks them.
#include "support/GerenciadorDemo.h"
#include "support/UiDriver.h"
#include "walk/WalkFixture.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

namespace korva::walk {

namespace {

// The visible grid of the search window with that column, whatever its
// letters' case; the caption as the grid shows it.
QTableView* gradePesquisa(QWidget* pesquisa, const QString& coluna, QString& titulo)
{
    // The search covers nested children too, and a grid that is hidden or has no model is skipped,
    // so a table on a page not shown cannot be taken for the result list.
    for (QTableView* g : pesquisa->findChildren<QTableView*>()) {
        if (!g->isVisible() || !g->model())
            continue;
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            const QString h = g->model()->headerData(c, Qt::Horizontal).toString();
            if (h.compare(coluna, Qt::CaseInsensitive) == 0) {
                // The caller asks for "ORDEM COMPRA" but the header may read "Ordem Compra"; the
                // spelling found is handed back because the later row and column lookups are given
                // the caption as the grid shows it. When nothing matches, titulo is left as it
                // was.
                titulo = h;
                return g;
            }
        }
    }
    return nullptr;
}

// The search window's row whose column holds text, confirmed; "&Localizar"
// first where the window lists nothing by itself.
std::function<void(QWidget*)> escolheNaPesquisa(const QString& coluna, const QString& texto)
{
    // Both strings are captured by copy: the returned handler runs later, when the search window
    // opens, and by then the references passed to this function may no longer be valid.
    return [coluna, texto](QWidget* pesquisa) {
        QString titulo;
        QTableView* linhas = gradePesquisa(pesquisa, coluna, titulo);
        // Two cases meet here: a window that lists its rows on opening, and one that stays empty
        // until searched. The search is pressed just for the second, and only if the window has
        // that button.
        if (!linhas || linhas->model()->rowCount() == 0) {
            if (Walker::button(pesquisa, QStringLiteral("&Localizar")))
                EXPECT_TRUE(Walker::click(pesquisa, QStringLiteral("&Localizar")));
            QApplication::processEvents();
            // The grid is looked up again, since the first lookup may have found none and titulo
            // is filled only by a successful one.
            linhas = gradePesquisa(pesquisa, coluna, titulo);
        }
        ASSERT_NE(linhas, nullptr) << Walker::texts(pesquisa).toStdString();
        ASSERT_TRUE(Walker::row(linhas, titulo, texto)) << Walker::columnTexts(linhas, titulo).join(u' ').toStdString();
        EXPECT_TRUE(Walker::click(pesquisa, QStringLiteral("&OK")));
    };
}

// The texts of the firm's "Código" column (the second of that caption).
QStringList codigosProprios(QTableView* itens)
{
    QStringList proprios;
    // The && stops before vistos++ on other captions, so vistos counts "Código" headers alone.
    // With the headers Código, Nome, Código the first gives 0, the second column is not counted
    // and the third gives 1, which matches. With fewer than two such columns the list comes back
    // empty.
    for (int c = 0, vistos = 0; c < itens->model()->columnCount(); ++c)
        if (itens->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Código") && vistos++ == 1)
            for (int r = 0; r < itens->model()->rowCount(); ++r)
                proprios << itens->model()->index(r, c).data().toString();
    return proprios;
}

} // namespace

// NF-e 7461 in the dairy purchases: the supplier's order 2026/96501 added,
// the butter MT-02 given material 96501 by the "..." of its "Código": its purchase
// request applies it directly into "Depósito seco" and the distribution box
// shows the request's account.
TEST_F(WalkTest, TheXmlImportGivesTheButterItsMaterialAndTakesAPurchaseOrder)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    QTemporaryDir preferencias;
    // Settings the screens keep under the user's configuration folder go to a temporary one, so
    // this run neither reads nor changes the real preferences. The folder is deleted when
    // preferencias goes out of scope.
    qputenv("XDG_CONFIG_HOME", preferencias.path().toUtf8());
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [&](QWidget* list) {
        // The handlers are nested as the windows are: the import dialog opens from the list, the
        // invoice's screen from the dialog, the searches from that screen. Each is queued just
        // before the action that opens its window.
        Walker::onNextWindow(QStringLiteral("Dados XML"), [&](QWidget* dialogo) {
            auto* chave = dialogo->findChild<QLineEdit*>(QStringLiteral("edt_ChaveAcesso"));
            ASSERT_TRUE(chave);
            Walker::onNextWindow(QStringLiteral("a tela da NF-e 7461"), [](QWidget* tela) {
                const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
                Walker::type(Walker::field(tela, QStringLiteral("edt_Data")), hoje);
                Walker::type(Walker::field(tela, QStringLiteral("edt_CategoriaEntrada")), QStringLiteral("9461"));
                // The same date typed again moves on from the category field, which is what
                // applies the category; the value itself does not change.
                Walker::type(Walker::field(tela, QStringLiteral("edt_Data")), hoje);
                EXPECT_TRUE(Walker::settled());
                QTableView* itens = Walker::grid(tela, QStringLiteral("Valor Líquido"));
                ASSERT_NE(itens, nullptr);
                // The cheese already has its code and the butter has none. This is the state
                // before the order is added, against which the check after the material search is
                // read.
                EXPECT_EQ(codigosProprios(itens), (QStringList{QStringLiteral("94611"), QString()}));

                auto* adiciona = tela->findChild<QAbstractButton*>(QStringLiteral("b_add_ordem"));
                ASSERT_TRUE(adiciona);
                Walker::onNextWindow(QStringLiteral("ordens do fornecedor"),
                                     escolheNaPesquisa(QStringLiteral("ORDEM COMPRA"), QStringLiteral("2026/96501")));
                ASSERT_TRUE(Walker::click(adiciona, QStringLiteral("Adicionar ordem")));
                EXPECT_TRUE(Walker::settled());
                QTableView* ordens = Walker::grid(tela, QStringLiteral("Prazo Pagamento"));
                ASSERT_NE(ordens, nullptr);
                EXPECT_EQ(Walker::columnTexts(ordens, QStringLiteral("Prazo Pagamento")), QStringList{QStringLiteral("28 dias")});

                // The "..." of the butter's own code: the order's materials first.
                int codigo = -1;
                // The column position is worked out from the captions, with the same count of
                // "Código" headers as in codigosProprios, and -1 remains if there is no second
                // one.
                for (int c = 0, vistos = 0; c < itens->model()->columnCount(); ++c)
                    if (itens->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Código") && vistos++ == 1)
                        codigo = c;
                ASSERT_GE(codigo, 0);
                // Row 1 is the butter. The "..." button is a widget set on that cell, so it is
                // reached through the cell and not by its caption.
                QWidget* celula = itens->indexWidget(itens->model()->index(1, codigo));
                ASSERT_TRUE(celula);
                auto* busca = celula->findChild<QAbstractButton*>();
                ASSERT_TRUE(busca);
                Walker::onNextWindow(QStringLiteral("materiais"),
                                     escolheNaPesquisa(QStringLiteral("CÓDIGO"), QStringLiteral("96501")));
                ASSERT_TRUE(Walker::click(busca, QStringLiteral("... do material da manteiga")));
                EXPECT_TRUE(Walker::settled());
                EXPECT_EQ(codigosProprios(itens), (QStringList{QStringLiteral("94611"), QStringLiteral("96501")}));
                // value(1) gives an empty string when the column has fewer than two rows, so a
                // missing row fails the comparison and does not read outside the list.
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Ap.D")).value(1), QStringLiteral("1"));
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Almox")).value(1), QStringLiteral("96502"));
                // The whole row is collected so that the material's name is found whichever column
                // shows it; on failure the joined row is printed.
                QStringList linha;
                for (int c = 0; c < itens->model()->columnCount(); ++c)
                    linha << itens->model()->index(1, c).data().toString();
                EXPECT_TRUE(linha.contains(QStringLiteral("Manteiga de primeira"))) << linha.join(u'|').toStdString();
                auto* caixa = tela->findChild<QGroupBox*>(QStringLiteral("GBDistribuicao"));
                ASSERT_TRUE(caixa);
                EXPECT_TRUE(caixa->isVisible());
                EXPECT_EQ(caixa->title(), QStringLiteral("Distribuição Financeira"));
                QTableView* distribuicao = Walker::grid(tela, QStringLiteral("Conta"));
                ASSERT_NE(distribuicao, nullptr);
                // One line of 240,00: the distribution holds the butter alone, which is the item
                // applied directly, and nothing for the cheese.
                EXPECT_EQ(Walker::columnTexts(distribuicao, QStringLiteral("Valor")), QStringList{QStringLiteral("240,00")});
                EXPECT_TRUE(tela->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-importacao-materiais.png")));
                // The screen is left without "&Importar", so this walk checks the mapping and does
                // not ask for the invoice to be written.
                EXPECT_TRUE(Walker::click(tela, QStringLiteral("&Sair")));
            });
            // The key is typed after the handler for the invoice's screen is queued, as "&Importa"
            // opens that screen.
            Walker::type(chave, test::chaveImportacaoXmlDemo(1));
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("&Importa")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(dialogo, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Importar XML")));
        EXPECT_TRUE(Walker::settled());
    });
    // Removed before the temporary folder is deleted, so that later tests in the same process are
    // not pointed at a folder that is gone. A failed ASSERT inside a handler returns from that
    // handler alone, so this line is still reached.
    qunsetenv("XDG_CONFIG_HOME");
    expectFits();
}

} // namespace korva::walk
