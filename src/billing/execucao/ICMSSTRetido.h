#pragma once

namespace korva {

// The retained ICMS-ST stock check the invoicing screen runs before a run.

// Items of the load list's own orders (not its children's) whose ICMS group
// computes the ICMS-ST retained earlier under tax situation '060'.
int UtilizaICMSSTRet(double ARomaneio);
// True when every product of the load list's orders is covered by the
// company's inbound quantities with retained ICMS-ST (empresa: the company
// chosen on the screen).
bool VerificaICMSRetido(double ASequencial, double empresa);
bool ExisteQtdSuficiente(double AEmpresa, double AMaterial, double AQtd);
// Audit row of a load list invoiced without enough retained stock, unless
// the installation's audit flag is set; always answers False.
bool GeraLogKorva(double sequencial);

} // namespace korva
