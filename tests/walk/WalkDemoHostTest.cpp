// The demo host as a new user meets it: every road of the guide reached by
// clicking its menu, the company box building the screen --company builds,
// and a demo service that did not start said in the window.
#include "host/DemoServices.h"
#include "host/ScreenByName.h"
#include "walk/WalkFixture.h"

#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>

namespace korva::walk {

namespace {

// The captions of the main tab row's visible tabs.
QStringList visibleTabs(QWidget* screen)
{
    QStringList out;
    auto* tabs = screen->findChild<QTabWidget*>(QStringLiteral("pgcPrincipal"));
    if (!tabs)
        return {QStringLiteral("(sem pgcPrincipal)")};
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            out << tabs->tabText(i);
    return out;
}

QComboBox* companies(QWidget* screen)
{
    return screen->findChild<QComboBox*>(QStringLiteral("combo_empresas"));
}

} // namespace

// Each screen of the guide's roads opens from "Telas" as --tela opens it.
TEST_F(WalkTest, TheDemoHostsMenuReachesEveryRoadOfTheGuide)
{
    struct Road {
        const char* caption;
        const char* screen; // the --tela name it stands for
        // The road's further step on that screen, where the guide takes one.
        std::function<void(QWidget*)> further = {};
    };
    const Road roads[] = {
        {"Títulos a Receber", "titulos-receber"},
        {"Liquidação de Títulos a Receber", "liquidacao"},
        {"Títulos a Pagar", "titulos-pagar"},
        // The card checkout's links are the orders' (company 4).
        {"Pedidos de Venda", "pedidos"},
        {"Devolução de Produtos", "devolucao"},
        // The XML import is the list's "Importar XML" (company 3's, below).
        {"Notas de Entrada", "notas-entrada"},
        {"NFC-e (Ponto de Venda)", "nfce"},
        // The designer is a layout's "A&brir Arquivo".
        {"Layouts de Nota Fiscal", "layout-nota-fiscal",
         [](QWidget* w) {
             QTableView* grid = Walker::grid(w, QStringLiteral("Descrição"));
             ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
             ASSERT_TRUE(Walker::row(grid, QStringLiteral("Descrição"), QStringLiteral("NOTA FISCAL FORMULARIO 18X18")));
             Walker::onNextWindow(QStringLiteral("detalhe do layout"), [](QWidget* detail) {
                 Walker::onNextWindow(QStringLiteral("gerador de relatórios"), [](QWidget* designer) {
                     EXPECT_EQ(designer->windowTitle(), QStringLiteral("Gerador de Relatórios"));
                     designer->close();
                 });
                 ASSERT_TRUE(Walker::click(detail, QStringLiteral("A&brir Arquivo")));
                 EXPECT_TRUE(Walker::settled());
                 detail->close();
             });
             ASSERT_TRUE(Walker::click(w, QStringLiteral("&Altera")));
             EXPECT_TRUE(Walker::settled());
         }},
    };
    openWithMenu(1, [&](QWidget* screen) {
        for (const Road& road : roads) {
            SCOPED_TRACE(road.caption);
            const host::ScreenName* name = host::findScreen(QString::fromLatin1(road.screen));
            ASSERT_NE(name, nullptr);
            ASSERT_NE(name->caption, nullptr);
            EXPECT_EQ(QString::fromUtf8(name->caption), QString::fromUtf8(road.caption));
            bool opened = false;
            Walker::onNextWindow(QString::fromUtf8(road.caption), [&](QWidget* w) {
                if (name->screenClass)
                    EXPECT_TRUE(w->inherits(name->screenClass)) << w->metaObject()->className();
                EXPECT_FALSE(w->windowTitle().isEmpty());
                opened = true;
                if (road.further)
                    road.further(w);
                if (w->isVisible())
                    w->close();
            });
            ASSERT_TRUE(Walker::menuBar(screen, QStringLiteral("Telas"), QString::fromUtf8(road.caption)));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(opened);
        }
    });
    expectFits();
}

// Company 3's inbound invoices from the menu, and their "Importar XML", as
// the guide walks the XML import.
TEST_F(WalkTest, TheDemoHostsMenuReachesCompanyThreesXmlImport)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    openWithMenu(3, [&](QWidget* screen) {
        Walker::onNextWindow(QStringLiteral("Notas de Entrada"), [](QWidget* list) {
            Walker::onNextWindow(QStringLiteral("Dados XML"), [](QWidget* dados) {
                EXPECT_EQ(dados->windowTitle(), QStringLiteral("Dados XML"));
                EXPECT_TRUE(Walker::click(dados, QStringLiteral("&Sair")));
            });
            ASSERT_TRUE(Walker::click(list, QStringLiteral("Importar XML")));
            EXPECT_TRUE(Walker::settled());
            list->close();
        });
        ASSERT_TRUE(Walker::menuBar(screen, QStringLiteral("Telas"), QStringLiteral("Notas de Entrada")));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
}

// Company 4 picked in the box gets the tabs it gets with --company 4; company
// 1 picked back gets the ones it started with.
TEST_F(WalkTest, TheCompanyBoxBuildsTheScreenTheCompanyOpensWith)
{
    QStringList atStart, withFour;
    open(4, [&](QWidget* screen) { withFour = visibleTabs(screen); });
    ASSERT_TRUE(withFour.contains(QStringLiteral(" Romaneio "))) << withFour.join(u'|').toStdString();
    open(1, [&](QWidget* screen) {
        atStart = visibleTabs(screen);
        ASSERT_TRUE(Walker::choose(companies(screen), QStringLiteral("04)")));
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(visibleTabs(screen), withFour);
        ASSERT_TRUE(Walker::choose(companies(screen), QStringLiteral("01)")));
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(visibleTabs(screen), atStart);
    });
    EXPECT_FALSE(atStart.contains(QStringLiteral(" Romaneio ")));
    expectFits();
}

// A service of the list that cannot start (its program missing, as when the
// build left it out) is said over the invoicing screen, with its roads.
TEST_F(WalkTest, ADemoServiceThatDoesNotStartIsSaidInTheWindow)
{
    QTemporaryDir folder;
    const QString real = host::DemoServices::defaultFolder();
    const QStringList files = host::DemoServices::listed(real) << QStringLiteral("demo_services.txt");
    for (const QString& program : files)
        if (program != QStringLiteral("korva_trafegus_demo"))
            ASSERT_TRUE(QFile::link(real + u'/' + program, folder.filePath(program)));
    host::DemoServices services;
    EXPECT_FALSE(services.start(folder.path()));
    host::DemoServices::showInWindow(services.failures());
    open(1, [&](QWidget*) {
        QMessageBox* said = nullptr;
        EXPECT_TRUE(Walker::waitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    said = box;
            return said != nullptr;
        }));
        ASSERT_NE(said, nullptr);
        EXPECT_TRUE(said->text().contains(QStringLiteral("korva_trafegus_demo")) &&
                    said->text().contains(QStringLiteral("Trafegus da empresa 60")))
            << said->text().toStdString();
        EXPECT_FALSE(said->text().contains(QStringLiteral("korva_cep_demo"))) << said->text().toStdString();
        Walker::click(said, QStringLiteral("OK"));
    });
    expectFits();
}

} // namespace korva::walk
