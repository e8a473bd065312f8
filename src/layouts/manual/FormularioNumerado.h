#pragma once

#include "layouts/manual/FamiliaNotaAvulsa.h"

#include <QString>
#include <functional>

namespace korva {
namespace db {
class Query;
} // namespace db

// The continuous forms whose invoices are numbered before their pages
// (Paquimbeira and VexDora): their items with the product's observation
// below each, the page budget over the lines counted first, the carried
// totals, and the batch flag the observations raise.
namespace numerada {

using familia_nota_avulsa::FolhaQuebra;
using familia_nota_avulsa::NotaAvulsa;

// One form's row of the item area.
struct Constantes {
    int limite = 13;          // item-area lines of a first page
    int primeiraLinha = 22;   // first row of the item area on every page
    int colunaTransporte = 1; // the carried line's column (the carry line's is 28)
    int colunaDescricao = 7;
    int larguraDescricao = 36;
    int colunaObservacao = 7;
    // The observation as stored, or without special characters.
    bool limpaObservacao = false;
    // The item's fields but its description, on the row given.
    std::function<void(NotaAvulsa&, db::Query& item, int linha)> item;
    // Before the next form of an invoice: the stub (optional).
    std::function<void(NotaAvulsa&)> rodape;
};

// The row the three forms share: 66 x 166 at 12 cpi, the set-up after
// Abrir (refused: the silent abort), numbered before the pages (always, or
// only with controla_formulario 0).
familia_nota_avulsa::LayoutAvulsa LayoutNumerado(bool numeraSempre);

// At most four titles by due date and number, two a row on rows 17 and 18
// (less desvio): at columns 2, 17, 31, then 50, 65, 78.
void QuatroTitulos(NotaAvulsa& n, int desvio = 0);

// The invoice query over the property of KORVA_AGR: its address as given,
// its state registration.
familia_nota_avulsa::ConsultaNota ConsultaNota(const QString& enderecoPropriedade);

// The item query of :SEQ_NOTA with the product's observation and the
// material's batch flag.
familia_nota_avulsa::ConsultaItens ConsultaItens();

// Counts the items, then prints them from the row given by c with their
// descriptions in slices of c's width (at most five) and their observations
// (55, then 100 characters in comp17). Answers whether the batch flag is
// raised: an item with an observation whose material is managed by batch
// and validity.
bool ImprimeItens(NotaAvulsa& n, FolhaQuebra& folha, const Constantes& c);

// Slices of a text of largura characters from row linha at coluna, as far as
// the text reaches (at most four); a text up to curto whole in the default
// pitch, else the slices in fontes. Each through limpa when asked.
void TextoEmFatias(NotaAvulsa& n, const QString& texto, int linha, int coluna, int curto, int largura, TFontes fontes,
                   bool limpa);

} // namespace numerada
} // namespace korva
