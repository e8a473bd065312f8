#pragma once

#include <QString>
#include <QStringList>

namespace korva {

// An import filling inbound invoices without a user at the screen (batch XML,
// Multi CT-e). While emLote is set, the item checks' refusals raise instead
// of showing a dialog.
struct ImportacaoNotaEntrada {
    bool vImportacaoEmLote = false;
    bool vImportacaoAutomatica = false;
    bool vImportacaoAutomaticaXML = false;
    // The Multi CT-e import: a batch difference is recorded, not refused.
    bool vImportandoReduvIZo = false;
    // What was recorded for the import's protocol.
    QStringList errosRegistrados;

    static ImportacaoNotaEntrada& atual();
};

// Raised by a "(batch)" refusal while an unattended import runs.
QString textoImportacaoInconsistente();

} // namespace korva
