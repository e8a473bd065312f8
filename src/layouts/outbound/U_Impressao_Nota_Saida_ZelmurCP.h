#pragma once

namespace korva {

class TRepasseImpressao;
namespace familia_nota_saida {
struct PaginaNumeroGravado;
}

// The ZelmurCP outbound invoice: the Zelmur form lower on the page, each
// invoice selected under key 0 under its stored number, a job of its own to
// its billing type's port through the spooler, with its set-up asked.
void impressao_nota_saida_zelmurcp(TRepasseImpressao** Form);

// Its page.
const familia_nota_saida::PaginaNumeroGravado& PaginaZelmurCP();

} // namespace korva
