#pragma once

namespace korva {

class TRepasseImpressao;
namespace familia_nota_saida {
struct PaginaNumeroGravado;
}

// The Zelmur outbound invoice: each invoice selected under key 0 under its
// stored number over the pages it needs, a job of its own to its billing
// type's port, marked printed with its company's series. The list's current
// invoice of company 6 hands the whole selection to the company-6 form, and
// the call then ends with the silent cancel.
void impressao_nota_saida_zelmur(TRepasseImpressao** Form);

// Its page, which the ZelmurCP form starts from.
const familia_nota_saida::PaginaNumeroGravado& PaginaZelmur();

} // namespace korva
