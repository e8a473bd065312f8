#pragma once

#include <memory>

namespace korva {

// The inbound side of "Resolve"'s second phase: each authorised CT-e of the
// load list handed to the inbound XML import. The inbound subsystem
// implements it and the entry installs it at module start; integrations
// include nothing of the inbound screens.
class TImportacaoCTeEntrada {
public:
    virtual ~TImportacaoCTeEntrada() = default;
    // False while the mapping screen the import needs is not built yet.
    virtual bool Disponivel() const = 0;

    // The installed one; nullptr while none is.
    static TImportacaoCTeEntrada* instalada();
    static void instala(std::unique_ptr<TImportacaoCTeEntrada> importacao);
};

} // namespace korva
