#pragma once

#include <QDateTime>
#include <functional>

namespace korva {

// The computer's own clock, as the module reads it beside the server's.
// Tests replace it to put the two clocks a known distance apart.
class RelogioLocal {
public:
    static QDateTime Agora();
    // Replaces the clock; an empty function restores the computer's.
    static void Define(std::function<QDateTime()> Relogio);
};

} // namespace korva
