#pragma once

#include <functional>

namespace korva {

// The pause between clearing the key's result and showing the manager's
// answer, so the user sees the label change (300 ms); tests replace it.
extern std::function<void(int ms)> EsperaSefaz;

} // namespace korva
