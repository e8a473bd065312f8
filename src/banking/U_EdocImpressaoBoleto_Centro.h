#pragma once

#include <QString>

namespace korva {

// Installs the boleto form into the e-document centre's services.
void InstalaBoletosCentro();
// The boleto service's titles of the centre (:DATA_BASE, :OPCAO_VALOR; the
// criteria blocks 00 and 01 select key 10's titles and key 9's invoices).
QString SqlTitulosServicoCentro();

} // namespace korva
