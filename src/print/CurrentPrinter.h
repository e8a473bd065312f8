#pragma once

#include <QString>

namespace korva::print {

// The module's current printer: the queue of the last printer choice made in
// any print dialog or Setup, as the platform's one printer object was; until
// then the system's default queue.
class CurrentPrinter {
public:
    static QString name();
    static void set(const QString& queue);
    // Back to the default queue.
    static void reset();
};

} // namespace korva::print
