// The inbound item's "Previdência" and "Importação", as the README walks
// them on company 3: 4144's cleaning service and 4025's imported cattle.
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

namespace korva::walk {

namespace {

QString campo(QWidget* tela, const char* nome)
{
    auto* e = tela->findChild<QLineEdit*>(QLatin1String(nome));
    return e ? e->text() : QStringLiteral("<sem %1>").arg(QLatin1String(nome));
}

// "Modifica" on the item named of invoice numero; drive runs on the item screen.
void abreItem(const QString& numero, const QString& material, std::function<void(QWidget*)> drive)
{
    Walker::onNextWindow(QStringLiteral("itens da nota %1").arg(numero), [material, drive](QWidget* detalhe) {
        QTableView* itens = Walker::grid(detalhe, QStringLiteral("Nome"));
        ASSERT_NE(itens, nullptr);
        ASSERT_TRUE(Walker::row(itens, QStringLiteral("Nome"), material));
        Walker::onNextWindow(QStringLiteral("item %1").arg(material), [drive](QWidget* item) {
            EXPECT_EQ(item->windowTitle(), QStringLiteral("Detalhes Item Entrada"));
            drive(item);
            Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
            EXPECT_TRUE(Walker::click(item, QStringLiteral("&Sair")));
        });
        EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("Modifica")));
        EXPECT_TRUE(Walker::settled());
        EXPECT_TRUE(Walker::click(detalhe, QStringLiteral("&Sair")));
    });
}

} // namespace

// 4144's service carries its retention: 11 % of 5.000,00 computed by the
// database, less the 50,00 its judicial process leaves unwithheld.
TEST_F(WalkTest, TheInboundServiceItemShowsItsSocialSecurityRetention)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4144")));
        abreItem(QStringLiteral("4144"), QStringLiteral("LIMPEZA E HIGIENIZAÇÃO DA DESOSSA"), [](QWidget* item) {
            ASSERT_TRUE(Walker::tab(item, QStringLiteral("Previdência")));
            const QString textos = Walker::texts(item);
            EXPECT_TRUE(textos.contains(QStringLiteral("INSS RETIDO (EFD-REINF)"))) << textos.toStdString();
            EXPECT_TRUE(textos.contains(QStringLiteral("Limpeza, conservação ou zeladoria"))) << textos.toStdString();
            EXPECT_EQ(campo(item, "edtPrincipalAliq"), QStringLiteral("11,00 %"));
            EXPECT_EQ(campo(item, "edtPrincipalRetApurada"), QStringLiteral("550,00"));
            EXPECT_EQ(campo(item, "edtPrincipalRetido"), QStringLiteral("50,00"));
            EXPECT_EQ(campo(item, "edtTotalGeralPrevidencia"), QStringLiteral("500,00"));
            EXPECT_TRUE(item->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-item-previdencia.png")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectMessages({QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    expectFits();
}

// 4025's first item: its declaration, the sea route with its merchant-navy
// value, an intermediary on account and order, and one addition.
TEST_F(WalkTest, TheInboundImportItemShowsItsDeclarationIntermediaryAndAddition)
{
    openByName(QStringLiteral("notas-entrada"), 3, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr);
        ASSERT_TRUE(Walker::row(notas, QStringLiteral("Documento"), QStringLiteral("4025")));
        abreItem(QStringLiteral("4025"), QStringLiteral("BOI GORDO EM PÉ"), [](QWidget* item) {
            ASSERT_TRUE(Walker::tab(item, QStringLiteral("Importação")));
            EXPECT_EQ(campo(item, "DBEdit66"), QStringLiteral("PR"));
            EXPECT_TRUE(Walker::texts(item).contains(QStringLiteral("HAMBURG MASCHINEN GMBH")));
            EXPECT_TRUE(item->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-item-importacao.png")));
            ASSERT_TRUE(Walker::tab(item, QStringLiteral("Intermediador")));
            EXPECT_TRUE(Walker::texts(item).contains(QStringLiteral("Comercial Importadora Pantanal")));
            EXPECT_EQ(campo(item, "DBEValorAdicionalRenovacao"), QStringLiteral("25,00"));
            EXPECT_TRUE(item->grab().toImage().save(QDir::tempPath() + QStringLiteral("/walk-item-intermediador.png")));
            ASSERT_TRUE(Walker::tab(item, QStringLiteral("Adição")));
            QTableView* adicoes = Walker::grid(item, QStringLiteral("Número Adição"));
            ASSERT_NE(adicoes, nullptr);
            EXPECT_EQ(Walker::columnTexts(adicoes, QStringLiteral("Número Adição")), QStringList{QStringLiteral("001")});
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    expectMessages({QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    expectFits();
}

} // namespace korva::walk
