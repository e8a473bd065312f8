#pragma once

// What every export of the module shares: the print exports of the layouts
// below and the life-cycle exports of the module's entry above.

#define KORVA_EXPORTA __attribute__((visibility("default")))

namespace korva {

// The module's start: its application object when the host has none and the
// module-lifetime objects. Every export but LibExit runs it first; it does
// something only on the first call and on the first after a LibExit. The
// module's entry (entry/Faturamento.cpp) defines it.
void CarregaModulo();

} // namespace korva
