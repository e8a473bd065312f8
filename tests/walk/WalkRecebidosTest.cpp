// The documents addressed to company 3 and company 56's Multi CT-e, as the
// README walks them on "Notas Entrada".
#include "support/UiDriver.h"
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QTableView>
#include <QTest>
#include <QTextEdit>

namespace korva::walk {

namespace {
QString resultado(QWidget* list)
{
    auto* r = list->findChild<QTextEdit*>(QStringLiteral("redtResultado"));
    return r ? r->toPlainText() : QString();
}

// The check box of the row whose "Documento" is numero, ticked by Space.
bool marca(QTableView* grid, const QString& numero)
{
    if (!Walker::row(grid, QStringLiteral("Documento"), numero))
        return false;
    const QModelIndex atual = grid->currentIndex();
    grid->setCurrentIndex(grid->model()->index(atual.row(), 0));
    test::UiDriver::press(Qt::Key_Space, grid);
    return true;
}
} // namespace

// "Importação XML" on company 3: eleven documents of today (7308 is
// registered); 7301 gets its ciência and reaches the mapping screen, 7307
// (NF-e 3.10) is refused with the version message.
TEST_F(WalkTest, TheReceivedDocumentsTakeAManifestEventAndReachTheMappingScreen)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        ASSERT_TRUE(Walker::tab(list, QStringLiteral("Importação XML")));
        QTableView* recebidos = Walker::grid(list, QStringLiteral("Nome Emitente"));
        ASSERT_NE(recebidos, nullptr) << Walker::texts(list).toStdString();
        QStringList documentos = Walker::columnTexts(recebidos, QStringLiteral("Documento"));
        documentos.sort();
        EXPECT_EQ(documentos, QStringList({QStringLiteral("7301"), QStringLiteral("7302"), QStringLiteral("7303"), QStringLiteral("7304"), QStringLiteral("7305"), QStringLiteral("7306"),
                                           QStringLiteral("7307"), QStringLiteral("7309"), QStringLiteral("7310"), QStringLiteral("7311"), QStringLiteral("7312")}));
        ASSERT_TRUE(marca(recebidos, QStringLiteral("7301")));
        Walker::onNextWindow(QStringLiteral("manifestação da 7301"), [](QWidget* dialogo) {
            EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Manifestação do Destinatário"));
            EXPECT_TRUE(Walker::click(dialogo, QStringLiteral("Envia")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Manifestação")));
        EXPECT_TRUE(Walker::settled());
        EXPECT_TRUE(resultado(list).contains(QStringLiteral("Operação executada com sucesso!"))) << resultado(list).toStdString();

        Walker::onNextWindow(QStringLiteral("a tela da 7301"), [](QWidget* tela) {
            EXPECT_EQ(tela->windowTitle(), QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00"));
            const QString t = Walker::texts(tela);
            EXPECT_TRUE(t.contains(QStringLiteral("7301"))) << t.toStdString();
            EXPECT_TRUE(Walker::click(tela, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Gerar Nota Entrada")));
        EXPECT_TRUE(Walker::settled());
        ASSERT_TRUE(marca(recebidos, QStringLiteral("7307")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Gerar Nota Entrada")));
        EXPECT_TRUE(resultado(list).contains(QStringLiteral("Versão de XML não suportada!"))) << resultado(list).toStdString();
    });
    expectMessages();
    expectFits();
}

// "Multi CTe" on company 56: the CT-e of an earlier load; importing 602
// records that its XML is missing in "Erro", 601 that its close failed.
TEST_F(WalkTest, TheMultiCteTabRecordsTheImportsErrorOnTheRow)
{
    openByName(QStringLiteral("notas-entrada"), 56, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        ASSERT_TRUE(Walker::tab(list, QStringLiteral("Multi CTe")));
        QTableView* ctes = Walker::grid(list, QStringLiteral("Erro"));
        ASSERT_NE(ctes, nullptr) << Walker::texts(list).toStdString();
        EXPECT_EQ(Walker::columnTexts(ctes, QStringLiteral("Documento")).size(), 3);
        ASSERT_TRUE(Walker::row(ctes, QStringLiteral("Documento"), QStringLiteral("602")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Importar Multi CTe")));
        ASSERT_TRUE(Walker::row(ctes, QStringLiteral("Documento"), QStringLiteral("602")));
        const QString erro = Walker::columnTexts(ctes, QStringLiteral("Erro")).at(ctes->currentIndex().row());
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: "))) << erro.toStdString();
        // 601 is loaded, mapped by the category's rules (its document names
        // no CFOP, so it teaches none) and saved by the mapping screen,
        // unshown; its close refuses a document without series, so the
        // invoice stays open and the row says so.
        ASSERT_TRUE(Walker::row(ctes, QStringLiteral("Documento"), QStringLiteral("601")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Importar Multi CTe")));
        ASSERT_TRUE(Walker::row(ctes, QStringLiteral("Documento"), QStringLiteral("601")));
        EXPECT_EQ(Walker::columnTexts(ctes, QStringLiteral("Erro")).at(ctes->currentIndex().row()),
                  QStringLiteral("Erro ao importar nota 601 - Multi CTe importado com inconsistências"));
    });
    expectMessages();
    expectFits();
}

} // namespace korva::walk
