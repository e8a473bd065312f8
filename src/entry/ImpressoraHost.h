#pragma once

#include "entry/Faturamento.h"

class QObject;

namespace korva {
class TRDprint;
}

// The text printer a host hands to the manual-invoice exports: the module
// makes it (its class lives here) and the host frees it when done.
extern "C" {
// A text printer that prints through the system's print manager (the print
// dialog's choice).
KORVA_EXPORTA korva::TRDprint* cria_impressora_texto();
KORVA_EXPORTA void libera_impressora_texto(korva::TRDprint* Impressora);
// What the calling screen hands the next manual-invoice or return-invoice
// export: the rural property and the selected return (null: none); the
// print dialog is then the module's own.
KORVA_EXPORTA void define_contexto_impressao(const double* Propriedade, const double* Devolucao);
}

namespace korva {

using cria_impressora_textoFn = TRDprint* (*)();
using libera_impressora_textoFn = void (*)(TRDprint*);
using define_contexto_impressaoFn = void (*)(const double*, const double*);
// A manual-invoice export as a host resolves it (kind C).
using ExportacaoNotaAvulsaFn = void (*)(QObject*, TRDprint*);

} // namespace korva
