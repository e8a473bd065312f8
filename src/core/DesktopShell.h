#pragma once

#include "core/Shell.h"

namespace korva {

// The program's Shell: the desktop's file association for "open", the
// print spooler's lp for "print"; programs get an argument vector, never a
// command line.
class DesktopShell : public Shell {
public:
    bool open(const QString& file) override;
    bool print(const QString& file) override;
    bool printTo(const QString& file, const QString& queue, int copies) override;
    bool openUrl(const QString& url) override;
};

} // namespace korva
