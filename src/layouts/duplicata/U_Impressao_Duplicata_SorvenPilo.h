#pragma once

namespace korva {

class TRepasseImpressao;

// The SorvenPilo duplicates of the invoices under selection key 0, as one raw printer job.
void impressao_duplicata_sorvenpilo(TRepasseImpressao** Form);

} // namespace korva
