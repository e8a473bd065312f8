#pragma once

#include "layouts/PaginadorTransporte.h"

#include <QString>
#include <functional>
#include <vector>

namespace korva {

class TRepasseImpressao;

// The Parovinque outbound invoice: after the print dialog, each invoice
// selected under key 0 under its stored number, a job of its own through the
// spooler, 17 item lines on its first page and 16 on the others, marked
// printed with its company's series whether printed before or not.
void impressao_nota_saida_parovinque(TRepasseImpressao** Form);

namespace parovinque {

// The body's break: the check before each record and at each line of a body
// text, 17 lines a page, 16 after the brought-forward line.
const paginador::RegraQuebra& Regra();

// A record of the item query as the body's paging sees it: a body text (its
// text read character by character) or a line of its own, and its total.
struct Registro {
    bool corpo = false;
    QString texto;
    double total = 0;
};

// The records over their pages through folha (breaks without limit: the
// invoice takes the pages it needs); imprime prints record k's own line on
// its row, a body text's lines go to folha at column 1. Answers the pages.
int Corpo(paginador::FolhaQuebra& folha, const std::vector<Registro>& registros,
          const std::function<void(size_t k, int linha)>& imprime);

} // namespace parovinque
} // namespace korva
