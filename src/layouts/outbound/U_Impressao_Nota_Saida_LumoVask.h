#pragma once

namespace korva {

class TRepasseImpressao;

// The LumoVask outbound invoice on continuous forms: one page per invoice
// selected under key 0, numbered and marked printed one by one.
void impressao_nota_saida_lumovask(TRepasseImpressao** Form);

} // namespace korva
