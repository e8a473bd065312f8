#include "framework/NotAvailable.h"

namespace korva {

NotAvailableYet::NotAvailableYet(const char* what) : std::runtime_error(what) {}

} // namespace korva
