#pragma once

namespace korva {

class TRepasseImpressao;

// The Tolvereda duplicates of the titles under selection key 2, one print job each, marked printed when the job's setup is confirmed.
void impressao_duplicata_tolvereda(TRepasseImpressao** Form);

} // namespace korva
