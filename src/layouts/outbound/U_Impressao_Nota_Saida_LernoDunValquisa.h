#pragma once

namespace korva {

class TRepasseImpressao;

// The distributor LernoDunValquisa's form of the LumoVask page: the
// observations after the body text, the order line and, by the company's
// base percentage, the ICMS summary or the transport-service block.
void impressao_nota_saida_lernodunvalquisa(TRepasseImpressao** Form);

} // namespace korva
