#pragma once

// The module's life-cycle exports, as a host resolves them with dlsym.

#include "core/Exportacao.h"

struct pg_conn;
typedef struct pg_conn PGconn;

extern "C" {
// Attaches the module to the host's open connection, which it does not own,
// takes the host's hand-over rows and installs the error form. The first and
// third arguments are not read.
KORVA_EXPORTA void ZAVede(void* Ignorado1, PGconn* Conexao, void* Ignorado3);
// Opens the invoicing screen: modal (returns when it closes) or modeless
// (returns at once; the screen lives on). The first argument is not read.
KORVA_EXPORTA void executa_faturamento(void* Ignorado, bool Modal);
// Frees the module-lifetime objects; a second call frees nothing.
KORVA_EXPORTA void LibExit();
}

namespace korva {

using ZAVedeFn = void (*)(void*, PGconn*, void*);
using executa_faturamentoFn = void (*)(void*, bool);
using LibExitFn = void (*)();

} // namespace korva
