#pragma once

#include <QString>

namespace korva {

// The desktop's "open" and "print" of a file. The module opens and prints
// files only through the installed Shell; tests install one that records.
class Shell {
public:
    virtual ~Shell() = default;

    // Hands the file to its default program; false when that could not start.
    virtual bool open(const QString& file) = 0;
    // Sends the file to the default printer; false when that could not start.
    virtual bool print(const QString& file) = 0;
    // Sends the file to the given queue (empty: the default one) with the
    // given copies; false when that could not start. A shell that cannot
    // choose a queue answers false.
    virtual bool printTo(const QString& file, const QString& queue, int copies);
    // Opens the address in the default browser; false when that could not
    // start. A shell without a browser answers false.
    virtual bool openUrl(const QString& url);

    static Shell& instance();
    // Installs s (not owned); nullptr restores the desktop's.
    static void setInstance(Shell* s);
};

} // namespace korva
