// The XML import's oldest layouts on company 3: the demo manager's NF-e 98201
// (layout 2.00, dated by its dEmi) opens "Importação de XML", the category
// maps its cheese by the learned codes; with the factor and the stock
// location typed its "&Importar" writes the invoice, the user is back in the
// dialog and the list finds it; the folder's CT-e 98281 (layout 1.04) shows
// its sender's invoice and carries its first component's parameter row to
// the next.
#include "support/GerenciadorDemo.h"
#include "support/Golden.h"
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

namespace korva::walk {

// One dialog serves both documents in turn. The NF-e is imported through to the database, while
// the CT-e is only inspected and left. The list is searched last, once the dialog has closed,
// because only then does it have the user's input again.
TEST_F(WalkTest, TheOldestXmlLayoutsOpenTheirScreen)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    QTemporaryDir preferencias;
    // Set before the screen opens and unset after it has closed, so the whole walk works on the
    // empty preferences folder.
    qputenv("XDG_CONFIG_HOME", preferencias.path().toUtf8());
    QFile leiame(test::sourceDir() + QStringLiteral("/README.md"));
    ASSERT_TRUE(leiame.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(leiame.readAll());
    // On failure the expected key is printed, so it can be compared with the one the README
    // quotes.
    EXPECT_TRUE(readme.contains(test::chaveNFe200ImportacaoXmlDemo())) << test::chaveNFe200ImportacaoXmlDemo().toStdString();
    // The name contains 98281, which the CT-e's screen must show.
    const QString cte = QStringLiteral("CTe50261244556677004688570010000982811470982813");
    EXPECT_TRUE(readme.contains(cte));
    const QString arquivoCte = test::sourceDir() + QStringLiteral("/db/demo/xml_cte/") + cte;
    // The extension is added only for this check; the dialog is given the path without it.
    ASSERT_TRUE(QFile::exists(arquivoCte + QStringLiteral(".xml")));
    // Both documents must open under this same title, so it is compared once in each callback.
    const QString titulo = QStringLiteral("Importação de XML");
    const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
    // Used both to answer the box and to check the recorded messages. For this layout the text
    // doesn't begin with the document's number.
    const QString gravada = QStringLiteral("Dados Importados com sucesso.");

    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [&](QWidget* list) {
        Walker::onNextWindow(QStringLiteral("Dados XML"), [&](QWidget* dialogo) {
            auto* chave = dialogo->findChild<QLineEdit*>(QStringLiteral("edt_ChaveAcesso"));
            ASSERT_TRUE(chave);
            Walker::onNextWindow(QStringLiteral("a tela da NF-e 98201"), [&](QWidget* tela) {
                EXPECT_EQ(tela->windowTitle(), titulo);
                const QString t = Walker::texts(tela);
                EXPECT_TRUE(t.contains(QStringLiteral("98201"))) << t.toStdString();
                EXPECT_TRUE(t.contains(QStringLiteral("Laticínios Vale Verde"))) << t.toStdString();
                // Requires that no text on the screen carries the mark "* Preencher" right after
                // loading, before anything is typed.
                EXPECT_FALSE(t.contains(QStringLiteral("* Preencher"))) << t.toStdString();
                auto* emissao = Walker::field(tela, QStringLiteral("edt_DataEmi"));
                ASSERT_TRUE(emissao);
                // The user can't change the issue date; only the entry day below is typed.
                EXPECT_FALSE(emissao->isEnabled());
                Walker::type(Walker::field(tela, QStringLiteral("edt_Data")), hoje);
                Walker::type(Walker::field(tela, QStringLiteral("edt_CategoriaEntrada")), QStringLiteral("9461"));
                // Entered a second time so that the day follows the category; the mapping is
                // checked only after both are set.
                Walker::type(Walker::field(tela, QStringLiteral("edt_Data")), hoje);
                EXPECT_TRUE(Walker::settled());
                EXPECT_TRUE(Walker::texts(tela).contains(QStringLiteral("Compra de laticínios")));
                // The grid is found by one of its column headings, so renaming that heading makes
                // this return null and the next line stops the callback.
                QTableView* itens = Walker::grid(tela, QStringLiteral("Fator"));
                ASSERT_NE(itens, nullptr);
                // Only the first row is looked at, and an empty column gives an empty string
                // rather than an invalid access.
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("PARA")).value(0), QStringLiteral("2102"));
                // A full-list comparison: a second item would fail it even if the first one is
                // right.
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Descrição#2")),
                          QStringList{QStringLiteral("Queijo mussarela")});
                // Its PIS/COFINS code by the category's learned row.
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("PARA#4")), QStringList{QStringLiteral("50")});
                // Taken before the factor and the stock location are typed, so the picture shows
                // what the mapping alone filled in.
                EXPECT_TRUE(tela->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-importacao-nfe200.png")));
                // What the user types: the factor and the stock location.
                ASSERT_TRUE(Walker::typeAhead(itens, {{0, QStringLiteral("Fator"), QStringLiteral("1")},
                                                      {0, QStringLiteral("Almox"), QStringLiteral("93")}}));
                EXPECT_TRUE(Walker::settled());
                // Prepared before the click, because the box appears while &Importar is still
                // being handled. No detail window is expected here, so none is registered.
                Walker::answer(gravada, QStringLiteral("OK"));
                EXPECT_TRUE(Walker::click(tela, QStringLiteral("&Importar")));
                EXPECT_TRUE(Walker::settled());
            });
            // The key goes in after the screen's callback is registered, since the click below
            // runs that whole callback before it returns.
            Walker::type(chave, test::chaveNFe200ImportacaoXmlDemo());
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("&Importa")));
            EXPECT_TRUE(Walker::settled());
            // Back in the dialog, its key cleared.
            EXPECT_EQ(chave->text().trimmed(), QString());

            // Switches the dialog to the other document type before the path is typed.
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("CTe")));
            Walker::onNextWindow(QStringLiteral("a tela do CT-e 98281"), [&](QWidget* tela) {
                EXPECT_EQ(tela->windowTitle(), titulo);
                const QString t = Walker::texts(tela);
                EXPECT_TRUE(t.contains(QStringLiteral("98281"))) << t.toStdString();
                // This grid and the items' grid are on the same screen, so each is picked by a
                // heading of its own: "Chave Acesso" here and "Fator" further down.
                QTableView* documentos = Walker::grid(tela, QStringLiteral("Chave Acesso"));
                ASSERT_NE(documentos, nullptr);
                // Exactly one referenced invoice is expected, so an additional row fails as well.
                EXPECT_EQ(Walker::columnTexts(documentos, QStringLiteral("Nota")), QStringList{QStringLiteral("7302")});
                Walker::type(Walker::field(tela, QStringLiteral("edt_Data")), hoje);
                Walker::type(Walker::field(tela, QStringLiteral("edt_CategoriaEntrada")), QStringLiteral("9461"));
                // Same sequence as for the NF-e: day, category, day again, and only then are the
                // items read.
                Walker::type(Walker::field(tela, QStringLiteral("edt_Data")), hoje);
                EXPECT_TRUE(Walker::settled());
                QTableView* itens = Walker::grid(tela, QStringLiteral("Fator"));
                ASSERT_NE(itens, nullptr);
                // Order counts in this comparison: the weight component has to come before the
                // insurance, with no third row.
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Descrição")),
                          (QStringList{QStringLiteral("FRETE PESO"), QStringLiteral("SEGURO")}));
                EXPECT_TRUE(tela->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-importacao-cte104.png")));
                // Leaves without importing, which is why the final check expects a single success
                // message.
                EXPECT_TRUE(Walker::click(tela, QStringLiteral("&Sair")));
            });
            // The field that held the NF-e's key now takes the CT-e's path, without .xml.
            Walker::type(chave, arquivoCte);
            ASSERT_TRUE(Walker::click(dialogo, QStringLiteral("&Importa")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::click(dialogo, QStringLiteral("&Sair")));
        });
        // Returns only once the dialog and the windows it opened are closed, so the search below
        // runs after the import.
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Importar XML")));
        EXPECT_TRUE(Walker::settled());
        // The invoice stored open, found by the list.
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Localiza")));
        // Looked up after the search has run, so the grid is read with the search's result.
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        // Tests for presence only, because the list may also hold other invoices of the demo.
        EXPECT_TRUE(Walker::columnTexts(notas, QStringLiteral("Documento")).contains(QStringLiteral("98201")));
        EXPECT_TRUE(list->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-importacao-nfe200-lista.png")));
    });
    qunsetenv("XDG_CONFIG_HOME");
    // One message for the whole walk, from the NF-e's import.
    expectMessages({gravada});
    expectFits();
}

} // namespace korva::walk
