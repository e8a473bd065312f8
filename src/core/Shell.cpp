/*
 * Answers with the installed Shell, or with one DesktopShell built on first use, and refuses queue
 * printing and addresses by default.
 */
#include "core/Shell.h"

#include "core/DesktopShell.h"

namespace korva {

namespace {

Shell* instalado = nullptr;

} // namespace

Shell& Shell::instance()
{
    static DesktopShell desktop;
    return instalado ? *instalado : desktop;
}

void Shell::setInstance(Shell* s) { instalado = s; }

bool Shell::printTo(const QString&, const QString&, int) { return false; }

bool Shell::openUrl(const QString&) { return false; }

} // namespace korva
