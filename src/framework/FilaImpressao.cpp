#include "framework/FilaImpressao.h"

#include <QProcess>
#include <QThread>

namespace korva {

namespace {

FilaImpressao* instalada = nullptr;

} // namespace

void FilaImpressao::aguarda(int milissegundos) { QThread::msleep(static_cast<unsigned long>(milissegundos)); }

FilaImpressao& FilaImpressao::instance()
{
    static FilaCups cups;
    return instalada ? *instalada : cups;
}

void FilaImpressao::setInstance(FilaImpressao* f) { instalada = f; }

int FilaCups::contarTrabalhos(const QString& fila)
{
    QStringList argumentos{QStringLiteral("-o")};
    if (!fila.isEmpty())
        argumentos << fila;
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), argumentos);
    if (!lpstat.waitForStarted(5000) || !lpstat.waitForFinished(10000) || lpstat.exitStatus() != QProcess::NormalExit ||
        lpstat.exitCode() != 0)
        return 0;
    // One line per job: "queue-id user size date".
    int trabalhos = 0;
    const QList<QByteArray> linhas = lpstat.readAllStandardOutput().split('\n');
    for (const QByteArray& linha : linhas)
        if (!linha.trimmed().isEmpty() && !linha.startsWith(' ') && !linha.startsWith('\t'))
            ++trabalhos;
    return trabalhos;
}

void AguardaFilaImpressao(const QString& fila)
{
    FilaImpressao& f = FilaImpressao::instance();
    f.aguarda(500);
    while (f.contarTrabalhos(fila) >= 1)
        f.aguarda(500);
}

} // namespace korva
