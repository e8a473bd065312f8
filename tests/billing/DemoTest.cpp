#include "Fixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <set>

using namespace korva;

namespace {

// The screen on the demo data, as scripts/run opens it.
class DemoTest : public test::FaturamentoFixture {};

TEST_F(DemoTest, OpensWithPendingLoadListsAndTheDaysCounters)
{
    // The demo's dates stand on the server's real day.
    exec(QStringLiteral("SELECT set_config('korva.data_servidor', '', false)"));
    const QDir demo(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../db/demo"));
    for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(demo.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        ownerExec(QString::fromUtf8(f.readAll()));
    }
    empresaDaSessao(1);
    tela = std::make_unique<TF_Faturamento>();
    F_Faturamento = tela.get();
    tela->resize(1500, 850);
    tela->show();

    ASSERT_TRUE(tela->Q_Romaneio->active());
    EXPECT_GE(tela->Q_Romaneio->recordCount(), 3);
    for (int r = 0; r < tela->Q_Romaneio->recordCount(); ++r)
        EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).displayTextAt(r), QStringLiteral("P"));
    EXPECT_FALSE(tela->Timer1->isActive());
    EXPECT_EQ(tela->pnlTopoPrincipalFaturamento->height(), 130);
    EXPECT_EQ(tela->pnl_EtiquetaSituacaoFat->text(), QStringLiteral("ABERTO"));
    int total = 0;
    for (const auto& c : tela->contadores)
        total += c.valor->text().toInt();
    EXPECT_GT(total, 0);
    // Every state of the demo is there.
    tela->cbAptosFaturar->setChecked(true);
    tela->cbFaturados->setChecked(true);
    tela->cbAutorizados->setChecked(true);
    std::set<QString> estados;
    for (const auto& [r, tipo] : tipos())
        estados.insert(tipo);
    EXPECT_EQ(estados, (std::set<QString>{"A", "F", "I", "P"}));
    tela->cbAptosFaturar->setChecked(false);
    tela->cbFaturados->setChecked(false);
    tela->cbAutorizados->setChecked(false);

    QCoreApplication::processEvents();
    const QDir saida(QCoreApplication::applicationDirPath() + QStringLiteral("/output"));
    ASSERT_TRUE(saida.mkpath(QStringLiteral(".")));
    EXPECT_TRUE(tela->grab().save(saida.filePath(QStringLiteral("faturamento.png")), "PNG"));
    tela->hide();
}

} // namespace
