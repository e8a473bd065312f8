#pragma once

#include "host/ModuleLibrary.h"

#include <functional>

class QWidget;

namespace korva::host {

// The demo host's menu "Telas" over the invoicing screen: the screens the
// host's own menus open in an installation, by their Portuguese names, each
// opened through the module's abre_tela as korva --tela opens it (the module
// is attached: the invoicing screen is up). Failures go to reportFailure.
void installScreenMenu(QWidget* screen, ModuleLibrary& module, std::function<void(const char*)> reportFailure);

} // namespace korva::host
