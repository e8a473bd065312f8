#pragma once

namespace korva {

class TRepasseImpressao;
namespace familia_nota_saida {
struct PaginaNumeroGravado;
}

// The Zelmur company-6 form (no export: the Zelmur layout hands it the
// selection): the print dialog first, then each invoice under its stored
// number over the pages it needs, a job of its own through the spooler,
// marked printed with its company's series.
void impressao_nota_saida_zelmur_quimica(TRepasseImpressao** Form);

// Its page.
const familia_nota_saida::PaginaNumeroGravado& PaginaZelmurQuimica();

} // namespace korva
