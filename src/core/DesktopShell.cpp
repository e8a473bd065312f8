#include "core/DesktopShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace korva {

bool DesktopShell::open(const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); }

bool DesktopShell::print(const QString& file)
{
    // "--" ends lp's options, so a name that starts with "-" stays a file.
    return QProcess::startDetached(QStringLiteral("lp"), {QStringLiteral("--"), file});
}

} // namespace korva
