#pragma once

// The module's words for a connection that could not be opened, for the host
// to say the same when its own connection fails (header-only: nothing of the
// module is linked).
#include "db/FalhaConexao.h"
