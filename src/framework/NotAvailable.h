#pragma once

#include <stdexcept>

namespace korva {

// Raised where the browse bases call a part of the framework that is not
// built yet (the filter builders).
class NotAvailableYet : public std::runtime_error {
public:
    explicit NotAvailableYet(const char* what);
};

// The filter builders TF_FiltroGlobal / TF_FiltroGlobal2: not available yet.
[[noreturn]] void FiltroGlobalNaoDisponivel();

} // namespace korva
