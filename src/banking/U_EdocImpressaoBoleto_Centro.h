#pragma once

namespace korva {

// Installs the boleto form into the e-document centre's services.
void InstalaBoletosCentro();

} // namespace korva
