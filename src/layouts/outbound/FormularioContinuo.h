#pragma once

#include "layouts/PaginadorTransporte.h"
#include "layouts/outbound/FamiliaNotaSaida.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace korva {

class TRepasseImpressao;

namespace familia_nota_saida {

// What the continuous forms' blocks share with one another and not with the
// one-page forms: the totals row by row with the substitution, the plate in
// comp12, quantities of 8 and weights of 10.
PaginaFrigorifico BaseContinua();

// The meatpacking invoices that run over as many pages as they need on the
// continuous form: the header on every page, the running total carried at
// the foot and the head of the next, the totals of every page but the last
// voided, the totals, transport and additional data on the last.
struct PaginaContinua {
    // Header, titles, product lines, totals, carrier, producer, SUFRAMA line,
    // ICMS summary, reference prices, driver and foot, as the one-page forms
    // give them (from BaseContinua()); its item area's rows are not read.
    PaginaFrigorifico base = BaseContinua();
    // The form number again on the receipt stub, on every page.
    Posicao numeroCanhoto;
    // The company query also reads the company's state (its freight line).
    bool estadoEmpresa = false;
    // Amount in words in slices of 80 from the row after linhaExtenso (0: none).
    int linhaExtenso = 0;
    int colExtenso = 0;
    // The body: the rows and the page break.
    paginador::RegraTransporte transporte;
    // Description lines, body texts and their SUFRAMA discount; fiscal
    // observations.
    int colDescricaoLinha, colTotalDescricao, colCorpo, colDescontoSuframa, colObservacao, larguraObservacao;
    // Freight line of the body: none, the CIF text, or by the company's state
    // ("MS": its base and ICMS).
    enum class LinhaFrete { Nenhuma, Cif, PorEstado } frete = LinhaFrete::Nenhuma;
    int colFrete = 11;
    // Classification codes from linhaNcm, porLinha a row from colNcm, passoNcm apart.
    int linhaNcm, colNcm, ncmPorLinha, passoNcm;
    // Own step after the foot.
    std::function<void(NotaEmCurso&)> depoisDoRodape;
};

// The Quenvar plants' hand-over: the list's current invoice of company 4
// hands the whole selection to the Caxeru layout, of company 5 to the Suvedo
// one, and the call then ends with the silent cancel. Any other company (or
// none) answers the company's state when asked for it, else empty.
QString RepassaPlantas(TRepasseImpressao** Form, bool estadoEmpresa);

// After the hand-over, each invoice selected under key 0 is a job of
// its own on RDprint (set-up, number, titles, pages, marking, as the one-page
// frame does them).
void ImprimeNotasContinuas(TRepasseImpressao** Form, const PaginaContinua& pagina);

} // namespace familia_nota_saida
} // namespace korva
