#pragma once

namespace korva {

class TF_Nota_Faturada;

// The Tolvereda duplicates of the titles under selection key 2, one print job each, marked printed when the job's setup is confirmed.
void impressao_duplicata_tolvereda(TF_Nota_Faturada** Form);

} // namespace korva
