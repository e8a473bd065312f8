#pragma once

namespace korva {

// What the e-document centre reaches of the floors above it: the boleto form
// and the certificate screen. Installed when the module loads.
void InstalaServicosCentro();

} // namespace korva
