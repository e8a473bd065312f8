// The automatic inbound tax rules' viewer, as the README walks it.
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QTableView>

namespace korva::walk {

namespace {

// The rows of the grid of a group box, as "caption=value".
QStringList regra(QWidget* tela, const QString& grupo)
{
    QStringList linhas;
    for (QGroupBox* g : tela->findChildren<QGroupBox*>())
        if (g->title() == grupo)
            if (auto* grade = g->findChild<QTableView*>()) {
                QAbstractItemModel* m = grade->model();
                for (int r = 0; r < m->rowCount(); ++r)
                    linhas << m->headerData(r, Qt::Vertical).toString() + u'=' +
                                  (m->columnCount() ? m->index(r, 0).data().toString() : QString());
            }
    return linhas;
}

} // namespace

// korva --demo --tela regras-imposto-entrada: the lowest rule of each tax,
// company 3's purchases from a manufacturer of MT.
TEST_F(WalkTest, TheTaxRuleViewerShowsTheDemosFirstRules)
{
    openByName(QStringLiteral("regras-imposto-entrada"), 3, QStringLiteral("Regras de Impostos de Entrada"),
               [](QWidget* tela) {
                   const QStringList icms = regra(tela, QStringLiteral(" ICMS "));
                   for (const char* linha : {"Código Regra=1", "UF Origem=MT", "UF Destino=MS", "Natureza=Fabricante",
                                             "CFOP=2101", "Alíquota=12,00", "Forma Cálculo=Base Dupla (Por Dentro)"})
                       EXPECT_TRUE(icms.contains(QString::fromUtf8(linha))) << linha << icms.join(u'|').toStdString();
                   EXPECT_TRUE(regra(tela, QStringLiteral(" IPI ")).contains(QStringLiteral("Alíquota=5,00")));
                   EXPECT_TRUE(
                       regra(tela, QStringLiteral(" PIS/COFINS ")).contains(QStringLiteral("Alíquota COFINS=7,60")));
               });
    expectMessages();
    expectFits();
}

} // namespace korva::walk
