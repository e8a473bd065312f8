#include "framework/NotAvailable.h"

namespace korva {

NotAvailableYet::NotAvailableYet(const char* what) : std::runtime_error(what) {}

void FiltroGlobalNaoDisponivel()
{
    throw NotAvailableYet("The filter dialog (TF_FiltroGlobal) is not available yet");
}

} // namespace korva
