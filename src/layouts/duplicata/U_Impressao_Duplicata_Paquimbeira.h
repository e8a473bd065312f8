#pragma once

namespace korva {

class TRepasseImpressao;

// The Paquimbeira duplicates of the invoices under selection key 1, valued through each title's index; nothing is written back.
void impressao_duplicata_paquimbeira(TRepasseImpressao** Form);

} // namespace korva
