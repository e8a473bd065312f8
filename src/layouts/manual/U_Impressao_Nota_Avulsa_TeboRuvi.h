#pragma once

namespace korva {

namespace duas_areas {
struct Constantes;
}

// The form's row of the two-area routine.
const duas_areas::Constantes& ConstantesTeboRuvi();

} // namespace korva
