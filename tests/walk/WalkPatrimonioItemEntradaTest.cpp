// The inbound item's fixed assets, as the README walks them.
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTableView>

namespace korva::walk {

// "Modifica" on 4143's scale, its "Patrimônio" typed: "&Grava" makes its
// three assets, each with its serial row, from the next free code.
TEST_F(WalkTest, TheInboundAssetItemMakesItsAssets)
{
    // The question is kept in one variable because the same text is needed twice, to register its
    // answer and to list it among the expected messages.
    const QString localizacoes = QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->"
                                                "Objeto Custo deverá ser igual a quantidade Compra do Item da Nota! "
                                                "Deseja continuar?");
    // This must be read before the item is saved, since saving raises the maximum. With a highest
    // code of 41 it gives 42; on an empty table max is null and coalesce gives 1.
    const QString proximo = scalar(QStringLiteral("SELECT coalesce(max(codigo_bem) + 1, 1) FROM korva_fis.bem"));
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [&](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4143")));
        // The handlers nest and are registered ahead of the clicks that trigger them: this one
        // waits for "&Altera" at the end of the list step, and the item's handler waits for
        // "Modifica". Execution therefore runs from the outer click inwards, not from top to
        // bottom.
        Walker::onNextWindow(QStringLiteral("itens da nota 4143"), [&](QWidget* detalhe) {
            QTableView* itens = Walker::grid(detalhe, QStringLiteral("Nome"));
            ASSERT_NE(itens, nullptr);
            ASSERT_TRUE(Walker::row(itens, QStringLiteral("Nome"), QStringLiteral("BALANÇA RODOVIÁRIA")));
            Walker::onNextWindow(QStringLiteral("item BALANÇA RODOVIÁRIA"), [&](QWidget* item) {
                ASSERT_TRUE(Walker::tab(item, QStringLiteral("Patrimônio")));
                // Typed in lower case on purpose of the check below, which expects the stored
                // description in capitals.
                Walker::type(Walker::field(item, QStringLiteral("DBEdit30")), QStringLiteral("balança rodoviária 80 t"));
                Walker::type(Walker::field(item, QStringLiteral("DBEdit22")), QStringLiteral("9431"));
                Walker::type(Walker::field(item, QStringLiteral("DBEdit25")), QStringLiteral("1"));
                Walker::type(Walker::field(item, QStringLiteral("DBEdit24")), QStringLiteral("1"));
                Walker::type(Walker::field(item, QStringLiteral("DBEdit21")), QStringLiteral("pesagem de gado"));
                // The category depreciates: its page shows.
                auto* paginas = item->findChild<QTabWidget*>(QStringLiteral("pcPatrimonio"));
                ASSERT_NE(paginas, nullptr);
                bool depreciacao = false;
                // The title alone is not enough, because a QTabWidget still counts a hidden tab
                // and returns its text; the page must also be visible.
                for (int i = 0; i < paginas->count(); ++i)
                    depreciacao = depreciacao || (paginas->tabText(i) == QStringLiteral("Depreciação") && paginas->isTabVisible(i));
                EXPECT_TRUE(depreciacao);
                // The picture is taken before "&Grava", while the filled-in page is still showing.
                // A later run overwrites the same file in the temporary directory.
                EXPECT_TRUE(item->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-item-patrimonio.png")));
                // The answer has to be registered before the save, which raises the question.
                Walker::answer(localizacoes, QStringLiteral("&Sim"));
                EXPECT_TRUE(Walker::click(item, QStringLiteral("&Grava")));
            });
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Modifica")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectMessages({localizacoes});
    expectFits();
    // The code becomes a number so that the following two can be computed: 42 leads to 42, 43 and
    // 44.
    const int p = proximo.toInt();
    // ORDER BY inside string_agg fixes the sequence, so the text can be compared whole. A missing
    // asset, an extra one or a gap in the codes would each change it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(b.codigo_bem, ' ', b.descricao), ', ' ORDER BY b.codigo_bem)"
                                    "  FROM korva_fis.bem b WHERE b.sequencial_item_entrada = 944301")),
              QStringLiteral("%1 BALANÇA RODOVIÁRIA 80 T, %2 BALANÇA RODOVIÁRIA 80 T, %3 BALANÇA RODOVIÁRIA 80 T")
                  .arg(p)
                  .arg(p + 1)
                  .arg(p + 2));
    // The join counts only serial rows whose id_bem matches an existing asset, so a row without
    // its asset would not make up the three.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.item_entrada_bem s JOIN korva_fis.bem b"
                                    " ON b.id_bem = s.id_bem WHERE s.sequencial_item_entrada = 944301")),
              QStringLiteral("3"));
}

} // namespace korva::walk
