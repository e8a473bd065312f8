#pragma once

#include "host/ModuleLibrary.h"
#include "host/PgConnection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace korva::host {

// The manual-invoice exports only (the service invoices' and the return
// invoices' too, which take the same owner and printer): no other
// routine of the module is reachable by name from the command line.
bool manualInvoiceExport(const QString& name);

// Stands for the host's manual-invoice screen: ZAVede, the invoices under
// key 0 of the selection, the export with an owner and a text printer,
// LibExit. Failures go to reportFailure; 1 after one, else 0.
// What the calling screen hands the export: --propriedade and --devolucao
// (a return export's selected return is the first key unless given).
struct PrintContext {
    std::optional<double> propriedade;
    std::optional<double> devolucao;
};
bool returnInvoiceExport(const QString& name);
int printManualInvoices(ModuleLibrary& module, const PgConnection& connection, const QString& exportName,
                        const QStringList& keys, const std::function<void(const char*)>& reportFailure,
                        const PrintContext& context = {});

} // namespace korva::host
