#pragma once

namespace korva {

// As the manual-invoice screen opens the certificate screen for its current
// invoice: the key under key 0 of the selection, the invoice's number and
// company, the screen shown modally and freed.
void AbreTelaCertificado();

} // namespace korva
