#pragma once

namespace korva {

class TF_Nota_Faturada;

// The SorvenPilo duplicates of the invoices under selection key 0, as one raw printer job.
void impressao_duplicata_sorvenpilo(TF_Nota_Faturada** Form);

} // namespace korva
