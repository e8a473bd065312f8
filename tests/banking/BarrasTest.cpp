/*
 * Checks the drawn bars with a separate decoder: each title's bar code is drawn, given a white
 * margin, saved as PNG and read back by zbarimg, and the digits read must be those the bars were
 * made from. The sample title of bank 341 runs first, then the base title of each listed bank.
 */
#include "Titulos.h"

#include "banking/engine/TgbCobCodBar.h"
#include "banking/engine/gbBancos.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace korva;

namespace {

// zbar finds nothing without a quiet zone: a copy of the bars with a white margin.
QImage comMargem(const QImage& barras, int margem)
{
    QImage r(barras.width() + 2 * margem, barras.height() + 2 * margem, QImage::Format_RGB32);
    r.fill(Qt::white);
    // Row by row, since each image has its own line length in bytes. The copy counts four bytes to
    // a pixel, so barras must come in a 32-bit format.
    for (int y = 0; y < barras.height(); ++y)
        std::memcpy(r.scanLine(y + margem) + margem * 4, barras.constScanLine(y), std::size_t(barras.width()) * 4);
    return r;
}

// What zbarimg reads from the picture: its standard output and exit code only.
QString decodifica(const QImage& imagem, const QString& arquivo)
{
    if (!imagem.save(arquivo, "PNG"))
        return u"(not saved)"_qs;
    QProcess zbar;
    zbar.setProcessChannelMode(QProcess::SeparateChannels);
    zbar.start(u"zbarimg"_qs, {u"--raw"_qs, u"-q"_qs, u"-Sdisable"_qs, u"-Si25.enable"_qs, arquivo});
    // Also false when the program cannot start. The texts in parentheses match no bar code, so a
    // failed run shows in the caller's comparison.
    if (!zbar.waitForFinished(30000) || zbar.exitStatus() != QProcess::NormalExit)
        return u"(zbarimg did not finish)"_qs;
    if (zbar.exitCode() != 0)
        return u"(zbarimg exit %1)"_qs.arg(zbar.exitCode());
    return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(Barras, ZbarLeOsMesmosDigitos)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"zbarimg"_qs).isEmpty()) << "scripts/setup installs zbar-tools";
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    korva::test::RelogioFixo relogio(QDate(2024, 6, 1));

    std::vector<std::pair<QString, std::unique_ptr<TgbTitulo>>> titulos;
    auto exemplo = std::make_unique<TgbTitulo>();
    korva::test::preencheExemplo341(*exemplo);
    titulos.emplace_back(u"341 example"_qs, std::move(exemplo));
    for (const QString& banco : CodigosBancos()) {
        auto t = std::make_unique<TgbTitulo>();
        korva::test::preencheBase(*t, banco);
        titulos.emplace_back(banco, std::move(t));
    }
    int n = 0;
    for (auto& [nome, titulo] : titulos) {
        SCOPED_TRACE(nome.toStdString());
        const auto codigo = titulo->CodigoBarra();
        const QImage barras = codigo->Imagem();
        // Interleaved 2 of 5 with bars of 1 and 3 pixels: 4 for the start, 9 for each of the 44
        // digits, 5 for the stop.
        ASSERT_EQ(barras.width(), 405);
        const QString arquivo = pasta.filePath(u"barras%1.png"_qs.arg(++n));
        EXPECT_EQ(decodifica(comMargem(barras, 20), arquivo), codigo->Codigo);
    }
}
