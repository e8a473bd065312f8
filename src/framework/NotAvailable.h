#pragma once

#include <stdexcept>

namespace korva {

// Raised where a screen calls a part of the system that is not built yet.
class NotAvailableYet : public std::runtime_error {
public:
    explicit NotAvailableYet(const char* what);
};

} // namespace korva
