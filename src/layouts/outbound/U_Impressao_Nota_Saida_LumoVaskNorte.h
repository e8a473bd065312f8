#pragma once

namespace korva {

class TRepasseImpressao;

// The LumoVask form of the northern plant: the LumoVask page one row higher
// in the default font, with the due dates of the instalments of orders
// billed by a collection kind of type 'CO'.
void impressao_nota_saida_lumovasknorte(TRepasseImpressao** Form);

} // namespace korva
