#pragma once

namespace korva {

class TRepasseImpressao;

// The Dusmera duplicates of the invoices under selection key 0, as one raw printer job.
void impressao_duplicata_dusmera(TRepasseImpressao** Form);

} // namespace korva
