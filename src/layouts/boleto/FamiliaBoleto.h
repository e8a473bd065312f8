#pragma once

#include "print/RDprintTypes.h"

#include <QString>
#include <optional>
#include <vector>

namespace korva {

class TRDprint;
namespace db {
class Dataset;
class Query;
} // namespace db

// What the dot-matrix boleto layouts share: one routine over a layout's table
// of page, column offset and field map, numbering the boletos from the
// caller's first number and writing the numbers back.
namespace familia_boleto {

// The boleto being placed: the query's current row and its bank number.
struct Boleto {
    db::Dataset& q;
    double numero;

    QString texto(const char* campo) const;
    double valor(const char* campo) const;
};

using Conteudo = QString (*)(const Boleto&);
using Condicao = bool (*)(const Boleto&);

// One row of a field map. The column is the base column, to which the
// layout's offset is added; a right-aligned text ends on it.
struct Campo {
    int linha;
    int coluna;
    Conteudo texto;
    TFontes fontes = {};
    bool direita = false;
    Condicao condicao = nullptr;
};

// Page set on the caller's component before Abrir; the rows per inch only
// where the form needs them.
struct Pagina {
    TFonteTamanhoPadrao fonte;
    int colunas;
    int linhas;
    std::optional<TTamanhoQteLPP> lpp;
};

struct LayoutBoleto {
    std::optional<Pagina> pagina;
    int deslocamento = 0;
    std::vector<Campo> campos;
    // The titles' remarks from this row on (0: none), under a cooperative code.
    int linhaObservacoes = 0;
};

// Texts of the field maps.
QString Numero2(const Boleto& b, const char* campo);
QString Moeda(const Boleto& b, const char* campo);
QString NumeroBanco(const Boleto& b);

// Prints every row of the query, one page each, and gives each title its
// bank number and the printed state. The write-backs are one transaction,
// committed only once the confirmed job went out: a refused setup, a preview
// or any error leaves every title as it was.
void ImprimeBoletos(db::Query** Query, TRDprint** RDprint, const LayoutBoleto& layout);

} // namespace familia_boleto
} // namespace korva
