/*
 * Hands files and addresses to the desktop's default programs and print jobs to lp. Printing is
 * detached, so true means that lp started, not that anything was printed.
 */
#include "core/DesktopShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace korva {

bool DesktopShell::open(const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); }

bool DesktopShell::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

bool DesktopShell::print(const QString& file)
{
    // "--" ends lp's options, so a name that starts with "-" stays a file.
    return QProcess::startDetached(QStringLiteral("lp"), {QStringLiteral("--"), file});
}

bool DesktopShell::printTo(const QString& file, const QString& queue, int copies)
{
    QStringList arguments;
    // Without a queue name, lp picks its default destination.
    if (!queue.isEmpty())
        arguments << QStringLiteral("-d") << queue;
    // Zero or negative counts become one copy.
    arguments << QStringLiteral("-n") << QString::number(copies < 1 ? 1 : copies) << QStringLiteral("--") << file;
    return QProcess::startDetached(QStringLiteral("lp"), arguments);
}

} // namespace korva
