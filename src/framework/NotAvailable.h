#pragma once

#include <stdexcept>

namespace korva {

// Raised where the browse bases call a part of the framework that is not
// built yet (the grid listings).
class NotAvailableYet : public std::runtime_error {
public:
    explicit NotAvailableYet(const char* what);
};

// The grid listings TF_Listagem / TF_Listagem5 and their preview: not
// available yet.
[[noreturn]] void ListagemNaoDisponivel();

} // namespace korva
