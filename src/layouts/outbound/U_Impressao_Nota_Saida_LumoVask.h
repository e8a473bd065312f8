#pragma once

namespace korva {

class TF_Nota_Faturada;

// The LumoVask outbound invoice on continuous forms: one page per invoice
// selected under key 0, numbered and marked printed one by one.
void impressao_nota_saida_lumovask(TF_Nota_Faturada** Form);

} // namespace korva
