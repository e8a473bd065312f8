#pragma once

// Screens a host opens by name, as each screen's own caller opens it. The
// host leaves the selection rows the screen reads before the call.

#include "entry/Faturamento.h"

#include <QStringList>

extern "C" {
// Opens the named screen modally after ZAVede; false (and nothing opened)
// for a name the module does not know. The first argument is not read.
KORVA_EXPORTA bool abre_tela(void* Ignorado, const char* Nome);
}

namespace korva {

using abre_telaFn = bool (*)(void*, const char*);

// The names abre_tela takes, in the table's order.
QStringList NomesTelas();

} // namespace korva
