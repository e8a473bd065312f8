/*
 * Gives the exception one fixed text, so throwing it needs no argument.
 */
#include "core/ErroCarregandoDll.h"

namespace korva {

ErroCarregandoDll::ErroCarregandoDll() : std::runtime_error("erro tratado") {}

} // namespace korva
