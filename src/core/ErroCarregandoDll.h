#pragma once

#include <stdexcept>

namespace korva {

// A print routine named by a stored name that the module's export table does
// not hold (or holds for other arguments). Its text is never shown: the caller
// catches it and shows its own message.
class ErroCarregandoDll : public std::runtime_error {
public:
    ErroCarregandoDll();
};

} // namespace korva
