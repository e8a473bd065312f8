// The XML import's older layouts on company 3: the demo manager's NF-e 97201
// (layout 3.10) opens "Importação de XML CTe 2.00 e NFe 3.10", its cheese's
// order comes from the item's xPed, the category maps it by the learned
// codes, "&Importar" writes the invoice and the list opens it, still open,
// in the detail; the folder's CT-e 97281 (layout 2.00) opens the same screen.
#include "support/GerenciadorDemo.h"
#include "support/Golden.h"
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>

namespace korva::walk {

// The windows nest: list, XML dialog, import screen, invoice detail. Each callback is registered
// just before the click that opens its window, and the inner ones finish before the outer click
// returns. That is also why the lambdas may capture locals by reference.
TEST_F(WalkTest, TheOlderXmlLayoutsOpenTheirScreenAndTheNFeIsSavedOpen)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    // An empty directory for this walk's preferences, so that settings Qt resolves through
    // XDG_CONFIG_HOME neither come from the developer's home nor end up there. It has to outlive
    // the walk, so it is declared before the screen opens.
    QTemporaryDir preferencias;
    qputenv("XDG_CONFIG_HOME", preferencias.path().toUtf8());
    QFile leiame(test::sourceDir() + QStringLiteral("/README.md"));
    ASSERT_TRUE(leiame.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(leiame.readAll());
    // The README has to quote both documents used here, so changing a demo key without its guide
    // fails the test.
    EXPECT_TRUE(readme.contains(test::chaveNFe310ImportacaoXmlDemo()));
    // This name contains 97281, the number the screen is later expected to show.
    const QString cte = QStringLiteral("CTe50261244556677004688570010000972811470972813");
    EXPECT_TRUE(readme.contains(cte));
    // Kept without its extension, because the path is typed that way into the dialog. Only the
    // existence check adds .xml, so a missing demo file stops the test here and not halfway
    // through the windows.
    const QString arquivoCte = test::sourceDir() + QStringLiteral("/db/demo/xml_cte/") + cte;
    ASSERT_TRUE(QFile::exists(arquivoCte + QStringLiteral(".xml")));
    const QString titulo = QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10");

    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [&](QWidget* list) {
        Walker::onNextWindow(QStringLiteral("Dados XML"), [&](QWidget* dialogo) {
            auto* chave = dialogo->findChild<QLineEdit*>(QStringLiteral("edt_ChaveAcesso"));
            // Inside a lambda a fatal assertion leaves only that lambda; the walk around it goes
            // on and reports its own failures.
            ASSERT_TRUE(chave);
            Walker::onNextWindow(QStringLiteral("a tela da NF-e 97201"), [&](QWidget* tela) {
                // The text given to onNextWindow here is a description, not the title, so the
                // title needs its own check.
                EXPECT_EQ(tela->windowTitle(), titulo);
                const QString t = Walker::texts(tela);
                EXPECT_TRUE(t.contains(QStringLiteral("97201"))) << t.toStdString();
                EXPECT_TRUE(t.contains(QStringLiteral("Laticínios Vale Verde"))) << t.toStdString();
                EXPECT_TRUE(t.contains(QStringLiteral("Ordem Compra")));
                // Digits only, without separators: 5 March 2026 is typed as 05032026.
                const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
                Walker::type(Walker::field(tela, QStringLiteral("edt_Data")), hoje);
                Walker::type(Walker::field(tela, QStringLiteral("edt_CategoriaEntrada")), QStringLiteral("9461"));
                // The day is entered again after the category, so the description and the mapped
                // items are read after both values are in.
                Walker::type(Walker::field(tela, QStringLiteral("edt_Data")), hoje);
                EXPECT_TRUE(Walker::settled());
                EXPECT_TRUE(Walker::texts(tela).contains(QStringLiteral("Compra de laticínios")));
                QTableView* itens = Walker::grid(tela, QStringLiteral("Valor Líquido"));
                ASSERT_NE(itens, nullptr);
                // Comparing the whole list also proves that the grid has exactly one item.
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Valor Líquido")), QStringList{QStringLiteral("370,00")});
                // value(0) gives an empty string for an empty list, so a missing row fails the
                // comparison instead of crashing.
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("PARA")).value(0), QStringLiteral("2102"));
                // Unit, factor and stock location are typed by the user. A cell that can't be
                // edited stops this callback before the import is tried.
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Und#2"), QStringLiteral("KG")));
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Fator"), QStringLiteral("1")));
                ASSERT_TRUE(Walker::editCell(itens, 0, QStringLiteral("Almox"), QStringLiteral("93")));
                // Taken before importing, while the completed screen is still open. The file keeps
                // the same name in the temporary folder, so each run replaces it.
                EXPECT_TRUE(tela->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-importacao-nfe310.png")));
                // The answer and the detail window are both prepared before the click on
                // &Importar, which sets off the message and then the detail.
                Walker::answer(QStringLiteral("Documento 97201 - Dados Importados com sucesso."), QStringLiteral("OK"));
                Walker::onNextWindow(QStringLiteral("o detalhe da nota 97201"), [](QWidget* detalhe) {
                    // Left open for the user to close.
                    EXPECT_TRUE(Walker::texts(detalhe).contains(QStringLiteral("&Fechar Nota")));
                    // Left untouched: closing asks nothing.
                    EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
                });
                EXPECT_TRUE(Walker::click(tela, QStringLiteral("&Importar")));
                EXPECT_TRUE(Walker::settled());
            });
            // Typed only after the callback above is in place, as the click that follows opens the
            // import screen.
            Walker::type(chave, test::chaveNFe310ImportacaoXmlDemo());
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("&Importa")));
            EXPECT_TRUE(Walker::settled());

            // The same dialog is used again: it is switched to CT-e after the invoice's screen has
            // closed, and this time the field takes a file path instead of a key.
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("CTe")));
            Walker::onNextWindow(QStringLiteral("a tela do CT-e 97281"), [&](QWidget* tela) {
                EXPECT_EQ(tela->windowTitle(), titulo);
                const QString t = Walker::texts(tela);
                EXPECT_TRUE(t.contains(QStringLiteral("97281"))) << t.toStdString();
                EXPECT_TRUE(t.contains(QStringLiteral("Documentos Referenciados")));
                // Left without importing, so this document adds no message to the list checked at
                // the end.
                EXPECT_TRUE(Walker::click(tela, QStringLiteral("&Sair")));
            });
            Walker::type(chave, arquivoCte);
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("&Importa")));
            EXPECT_TRUE(Walker::settled());
            // Closing the dialog lets the click on the list's button return.
            EXPECT_TRUE(Walker::click(dialogo, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Importar XML")));
        EXPECT_TRUE(Walker::settled());
    });
    // Read after the module is closed. No matching row would give an empty string, and concat_ws
    // skips NULLs, so a missing status or total also breaks the match. The total is the 370,00
    // seen in the grid.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', situacao, valor_total) FROM korva_mat.nota_entrada"
                                    " WHERE nota_entrada = 97201 AND codigo_empresa = 3")),
              QStringLiteral("A|370.00"));
    // Unset while the temporary directory still exists, so the variable doesn't point later tests
    // to a deleted folder.
    qunsetenv("XDG_CONFIG_HOME");
    expectMessages({QStringLiteral("Documento 97201 - Dados Importados com sucesso.")});
    expectFits();
}

} // namespace korva::walk
