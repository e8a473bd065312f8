#pragma once

#include "host/ModuleLibrary.h"

#include <QString>

namespace korva::host {

// --nota-saida: the name is one of the module's outbound-invoice layouts
// (the kind "&Nota Fiscal" calls); anything else is refused.
bool outboundLayoutExport(const ModuleLibrary& module, const QString& name);

} // namespace korva::host
