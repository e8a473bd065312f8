#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace korva::test {

// The message a call fails with, or "(no failure)".
inline QString falhaDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(no failure)");
}

} // namespace korva::test
