#pragma once

#include <QVariant>
#include <functional>

namespace korva {

namespace db {
class Query;
} // namespace db

namespace layouts {

// What the host's calling screen hands the manual-invoice and return-invoice
// layouts, set before it calls an export (null: not given).
struct ContextoImpressao {
    // The rural property chosen on the screen.
    QVariant propriedadeRural;
    // The return document selected on the return screen.
    QVariant devolucao;
    // The return screen's print dialog: true when the user confirms; none,
    // the module's own "Imprimir".
    std::function<bool()> confirma;
    // The host screen's data sets of a service-invoice print: the invoices,
    // their items and their tax lines (parameter sequencial_nota_saida);
    // null: the layout's stand-ins over the selection under key 0.
    db::Query* notasServico = nullptr;
    db::Query* itensServico = nullptr;
    db::Query* tributosServico = nullptr;
};
ContextoImpressao& Contexto();

// The calling screen's print dialog, or the module's own.
bool ConfirmaImpressao();

} // namespace layouts
} // namespace korva
