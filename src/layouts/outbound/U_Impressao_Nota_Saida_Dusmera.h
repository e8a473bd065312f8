#pragma once

namespace korva {

class TRepasseImpressao;

// The Dusmera outbound invoice on continuous forms: one page per invoice
// selected under key 0, in one print run, numbered and marked printed one by
// one.
void impressao_nota_saida_dusmera(TRepasseImpressao** Form);

} // namespace korva
