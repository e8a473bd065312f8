/*
 * Reads a PDF's page count, text and page widths by running poppler's command-line tools and
 * parsing their output. The tools must be on the path; any failure comes back as an empty or -1
 * result, not as an error.
 */
#include "support/Pdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace korva::test {

namespace {

// pdfinfo's report of every page; empty when it fails.
QString relatorio(const QString& arquivo, bool porPagina)
{
    if (!QFile::exists(arquivo))
        return {};
    QStringList argumentos;
    // With a page range pdfinfo prints a numbered size line for each page, which the width pattern
    // needs; the high last page covers the whole file.
    if (porPagina)
        argumentos << QStringLiteral("-f") << QStringLiteral("1") << QStringLiteral("-l") << QStringLiteral("1000000");
    argumentos << arquivo;
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), argumentos);
    // Also false when the program could not be started or runs past 60 seconds.
    if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitStatus() != QProcess::NormalExit || pdfinfo.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

} // namespace

int paginasPdf(const QString& arquivo)
{
    static const QRegularExpression paginas(QStringLiteral("^Pages:\\s+(\\d+)\\s*$"),
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = paginas.match(relatorio(arquivo, false));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString textoPdf(const QString& arquivo)
{
    if (!QFile::exists(arquivo))
        return {};
    QProcess pdftotext;
    // The dash sends the text to standard output instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"), {arquivo, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

std::vector<int> largurasPaginasPdf(const QString& arquivo)
{
    // A line with 595.276 x 841.89 yields 595.276, rounded below to 595.
    static const QRegularExpression tamanho(QStringLiteral("^Page\\s+\\d+ size:\\s+([0-9.]+) x"),
                                            QRegularExpression::MultilineOption);
    std::vector<int> larguras;
    auto it = tamanho.globalMatch(relatorio(arquivo, true));
    while (it.hasNext())
        larguras.push_back(int(it.next().captured(1).toDouble() + 0.5));
    return larguras;
}

} // namespace korva::test
