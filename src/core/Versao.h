#pragma once

#include <QString>

namespace korva {

// The system's version, as the build gives it (the project's VERSION).
QString VersaoSistema();

} // namespace korva
