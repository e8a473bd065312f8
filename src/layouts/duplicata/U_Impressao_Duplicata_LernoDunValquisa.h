#pragma once

namespace korva {

class TF_Nota_Faturada;

// The LernoDunValquisa duplicates of the invoices under selection key 0, titles and installments without titles, as one raw printer job.
void impressao_duplicata_lernodunvalquisa(TF_Nota_Faturada** Form);

} // namespace korva
