#pragma once

namespace korva {

class TF_Nota_Faturada;

// The Dusmera duplicates of the invoices under selection key 0, as one raw printer job.
void impressao_duplicata_dusmera(TF_Nota_Faturada** Form);

} // namespace korva
