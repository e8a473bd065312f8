#pragma once

#include "core/Exportacao.h"

// What a host may ask of the module's outbound-invoice layouts by name.
extern "C" {
// True when Nome is exactly an outbound-invoice layout of the module's
// export table, of the kind the invoiced-documents list calls.
KORVA_EXPORTA bool layout_nota_saida(const char* Nome);
}

namespace korva {

using layout_nota_saidaFn = bool (*)(const char*);

} // namespace korva
