#pragma once

namespace korva {

// What the e-document centre reaches of the floors above it: the boleto form,
// the certificate screen and the insurer's endorsement; also the SOAP
// registrations of shipping. Installed when the module loads.
void InstalaServicosCentro();

} // namespace korva
