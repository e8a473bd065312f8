/*
 * Locates the soffice program and runs it as a child process to convert one document. Callers take
 * the converter from instance(), which prefers one set through setInstance over the built-in. A
 * conversion looks up the program, prepares a private profile, removes any earlier result and then
 * waits within time limits; failures along the way are raised as ErroConversao.
 */
#include "framework/ConversorOffice.h"

#include "core/Configuracao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace korva {

namespace {

// Borrowed pointer: whoever installs a converter must restore nullptr before destroying it.
ConversorOffice* instalado = nullptr;

} // namespace

ConversorOffice& ConversorOffice::instance()
{
    static ConversorSoffice soffice;
    return instalado ? *instalado : soffice;
}

void ConversorOffice::setInstance(ConversorOffice* c) { instalado = c; }

// Constructor and destructor are defined here because the header only forward-declares
// QTemporaryDir, and unique_ptr needs the complete type to delete it.
ConversorSoffice::ConversorSoffice() = default;
ConversorSoffice::~ConversorSoffice() = default;

QString ConversorSoffice::programa()
{
    const QString configurado = LeConfiguracao(QStringLiteral("office/conversor")).toString().trimmed();
    if (!configurado.isEmpty()) {
        // A configured path that is no executable file gives an empty answer; the search path is
        // not tried as a substitute.
        const QFileInfo f(configurado);
        return f.isFile() && f.isExecutable() ? f.absoluteFilePath() : QString();
    }
    for (const char* nome : {"soffice", "libreoffice"}) {
        const QString achado = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!achado.isEmpty())
            return achado;
    }
    return {};
}

bool ConversorSoffice::disponivel() { return !programa().isEmpty(); }

QString ConversorSoffice::converte(const QString& arquivo, const QString& formato, const QString& pasta)
{
    const QString exe = programa();
    if (exe.isEmpty())
        throw ErroConversao("Conversor de documentos não instalado");
    // Created by the first conversion and kept for later ones; QTemporaryDir deletes the folder
    // when the converter is destroyed.
    if (!m_perfil) {
        m_perfil = std::make_unique<QTemporaryDir>();
        if (!m_perfil->isValid())
            throw ErroConversao("Não foi possível criar o perfil do conversor de documentos");
    }
    const QFileInfo origem(arquivo);
    // Only the last suffix is replaced: "laudo.v2.doc" to pdf gives "laudo.v2.pdf". This has to
    // agree with the name soffice itself gives the output.
    const QString saida = QDir(pasta).absoluteFilePath(origem.completeBaseName() + u'.' + formato);
    // A result left by an earlier run would otherwise satisfy the existence test at the end.
    QFile::remove(saida);
    // Absolute paths, so no name is read as an option.
    const QStringList argumentos{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_perfil->path()).toString(),
        QStringLiteral("--headless"),
        QStringLiteral("--norestore"),
        QStringLiteral("--nolockcheck"),
        QStringLiteral("--convert-to"),
        formato,
        QStringLiteral("--outdir"),
        QDir(pasta).absolutePath(),
        origem.absoluteFilePath(),
    };
    const int segundos = TempoConfiguracao(QStringLiteral("office/tempo_limite"), 120);
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(exe, argumentos);
    if (!processo.waitForStarted(10000))
        throw ErroConversao(("Conversor de documentos não iniciou: " + processo.errorString()).toStdString());
    if (!processo.waitForFinished(segundos * 1000)) {
        processo.kill();
        // Waits for the killed process to end, so that QProcess is not destroyed with it still
        // running.
        processo.waitForFinished(5000);
        throw ErroConversao("Conversor de documentos excedeu o tempo limite");
    }
    // Exit code zero is not enough: the output file must also exist. The message carries the
    // program's merged output.
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0 || !QFileInfo::exists(saida))
        throw ErroConversao(("Conversor de documentos falhou: " + QString::fromLocal8Bit(processo.readAll()).trimmed())
                                .toStdString());
    return saida;
}

} // namespace korva
