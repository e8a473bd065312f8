// A utility bill typed on company 3's inbound detail, as the README walks it.
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

namespace korva::walk {

// 4002 typed as model 06: "Energia" shows with company 3's connection type
// and voltage group; the changes are left unsaved.
TEST_F(WalkTest, AUtilityBillTakesTheCompanysEnergyDefaults)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Localiza")));
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4002")));
        Walker::onNextWindow(QStringLiteral("detalhe da nota 4002"), [](QWidget* detalhe) {
            auto* modelo = detalhe->findChild<QLineEdit*>(QStringLiteral("DBEdtModeloDocumento"));
            auto* serie = detalhe->findChild<QLineEdit*>(QStringLiteral("DBEdit3"));
            // The series is dereferenced below to type its own text back, so both edits have to
            // exist before anything is entered.
            ASSERT_TRUE(modelo && serie);
            Walker::type(modelo, QStringLiteral("06"));
            // Leaving the model for the series, typed again as it is.
            Walker::type(serie, serie->text());
            // The tab is looked for only after the model has been left. If it can't be reached,
            // the failure prints the window's texts.
            ASSERT_TRUE(Walker::tab(detalhe, QStringLiteral("Energia"))) << Walker::texts(detalhe).toStdString();
            auto* ligacao = detalhe->findChild<QComboBox*>(QStringLiteral("cmbTipoLigacao"));
            auto* tensao = detalhe->findChild<QComboBox*>(QStringLiteral("cmbGrupoTensao"));
            ASSERT_TRUE(ligacao && tensao);
            // findChild also returns hidden widgets, so finding the combo box does not show that
            // the "Energia" page is on screen.
            EXPECT_TRUE(ligacao->isVisible());
            // Nothing is picked in either box, so both texts are what the screen filled in by
            // itself.
            EXPECT_EQ(ligacao->currentText(), QStringLiteral("Trifásico"));
            EXPECT_EQ(tensao->currentText(), QStringLiteral("A4 - Subgrupo A4 (2,3 kV a 25 kV)"));
            // The picture is taken while the page is still open. Its name is fixed, so each run
            // overwrites the last one, and a failed save fails the test.
            EXPECT_TRUE(detalhe->grab().toImage().save(QDir::tempPath()
                                                       + QStringLiteral("/walk-nota-entrada-energia.png")));
            // Leaving raises two questions, and both answers are set up before "&Sair" is clicked:
            // "&Sim" leaves despite the divergences, "&Não" drops the typed model.
            Walker::answer(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"),
                           QStringLiteral("&Sim"));
            Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
            EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
}

} // namespace korva::walk
