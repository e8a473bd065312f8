/*
 * Finds the demo's settings file and fills it from a template when none is there. An environment
 * variable decides the place before the user's configuration folder does, and the template's
 * folder marker is replaced on the way. Failures to read or write are thrown.
 */
#include "host/DemoSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

namespace korva::host {

QString DemoSettings::path()
{
    // Set but empty counts as not set.
    const QString env = qEnvironmentVariable("KORVA_CONFIG");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/korva/korva.ini");
}

QString DemoSettings::pdfFile(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("notas_fiscais.pdf"));
}

QString DemoSettings::text(const QString& templateFile, const QString& dataFolder)
{
    QFile file(templateFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + templateFile.toStdString());
    // cleanPath drops a trailing slash, so /home/u/x/ goes in as /home/u/x.
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("@DADOS@"), QDir::cleanPath(dataFolder));
}

bool DemoSettings::writeIfMissing(const QString& path, const QString& templateFile, const QString& dataFolder)
{
    if (QFileInfo::exists(path))
        return false;
    // Read before any folder is made, so an unreadable template throws with nothing created.
    const QString settings = text(templateFile, dataFolder);
    // The PDF's folder exists, so the print dialog's file choice can be written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !QDir().mkpath(dataFolder))
        throw std::runtime_error("cannot create the folders of " + path.toStdString());
    // QSaveFile puts the file in place only at commit, so a failed write leaves no partial file
    // that the next run would take for existing settings.
    QSaveFile file(path);
    // The owner's alone: the module reads no secret (the manager's CSRT)
    // from a file others can read.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || file.write(settings.toUtf8()) < 0 ||
        !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
    return true;
}

} // namespace korva::host
