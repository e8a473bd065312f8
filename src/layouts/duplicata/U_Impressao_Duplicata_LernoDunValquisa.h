#pragma once

namespace korva {

class TRepasseImpressao;

// The LernoDunValquisa duplicates of the invoices under selection key 0, titles and installments without titles, as one raw printer job.
void impressao_duplicata_lernodunvalquisa(TRepasseImpressao** Form);

} // namespace korva
