#pragma once

namespace korva {

class TF_Nota_Faturada;

// The Paquimbeira duplicates of the invoices under selection key 1, valued through each title's index; nothing is written back.
void impressao_duplicata_paquimbeira(TF_Nota_Faturada** Form);

} // namespace korva
