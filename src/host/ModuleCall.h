#pragma once

#include "host/ModuleLibrary.h"
#include "host/PgConnection.h"

#include <functional>

namespace korva::host {

// ZAVede on the connection, then body, then LibExit. An export's exception is
// reported here, before the module is closed, since its type lives in the
// module; the module's silent abort ends a run without a message. 1 after a
// failure, else 0.
int callModule(ModuleLibrary& module, const PgConnection& connection, const std::function<void()>& body,
               const std::function<void(const char*)>& reportFailure);

} // namespace korva::host
