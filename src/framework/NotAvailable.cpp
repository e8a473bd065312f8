#include "framework/NotAvailable.h"

namespace korva {

NotAvailableYet::NotAvailableYet(const char* what) : std::runtime_error(what) {}

void ListagemNaoDisponivel()
{
    throw NotAvailableYet("The grid listing (TF_Listagem) is not available yet");
}

} // namespace korva
