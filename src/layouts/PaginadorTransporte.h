#pragma once

#include <QString>
#include <vector>

namespace korva::paginador {

// A text the paginator places by itself (a void mark of the totals area).
struct Marca {
    int linha = 0;
    int coluna = 0;
    QString texto;
};

// One layout's row of the carried-totals table: where its body starts, how
// many body lines a page takes, and what a full page gets at its foot, the
// void marks over its totals, and the next page at its head.
struct RegraTransporte {
    // The first body row: the header leaves the current row one above it.
    int primeiraLinha = 0;
    // Body lines a page takes; the next one breaks the page.
    int limite = 0;
    QString aTransportar = QStringLiteral("A TRANSPORTAR....           ");
    QString deTransporte = QStringLiteral("DE TRANSPORTE....           ");
    QString mascara = QStringLiteral("##,###,##0.00");
    int colunaTransporte = 10;
    // Row of the carry line; 0: the row of the line that did not fit.
    int linhaATransportar = 0;
    // Body lines a new page has counted when the line that broke it prints:
    // the brought-forward line and that line.
    int linhasDepoisDaQuebra = 2;
    // Printed over the totals of every page followed by another. A mark on
    // the carry line's row that shares a cell with it is left out, so the
    // carried total stays readable.
    std::vector<Marca> anulacao;
};

// Where the paginator prints: a text at a place of the current page, a new
// page, and the layout's header on it.
class SaidaPaginada {
public:
    virtual ~SaidaPaginada() = default;
    virtual void Imp(int linha, int coluna, const QString& texto) = 0;
    virtual void Novapagina() = 0;
    virtual void Cabecalho() = 0;
};

// The body area of a document over as many pages as it needs, with its
// running total carried from page to page. Every raise of the current row
// goes through ProximaLinha, which breaks the page when it is full.
class PaginadorTransporte {
public:
    PaginadorTransporte(const RegraTransporte& regra, SaidaPaginada& saida);

    // The body begins: the row above the first body row, no line counted,
    // nothing carried.
    void Inicia();
    // Raises the current row for one more body line, breaking the page
    // first when that line does not fit; answers the row to print it on.
    int ProximaLinha();
    // The break check itself (called after every raise of the row).
    void QuebraPaginaTransporte();
    // A product or description line: its body line, its total (whatever its
    // sign) added to the carried total; answers its row.
    int LinhaComValor(double total);
    // A body text: its body line and its pieces (LinhasTexto); the carried
    // total does not change. Answers the row of its last piece.
    int LinhaDeTexto(const QString& texto, int coluna);

    // Text at the current row.
    void Imp(int coluna, const QString& texto);
    // A text in pieces of largura at coluna, each on a body line of its own,
    // until what is left is blank.
    void Fatias(const QString& texto, int largura, int coluna);
    // A text cut at its carriage returns (line feeds dropped), without
    // special characters: the first piece on the current row, each further
    // piece on a body line of its own; the row is left on the last piece.
    void LinhasTexto(const QString& texto, int coluna);

    int linha() const { return m_linha; }
    int linhasNaPagina() const { return m_linhasNaPagina; }
    double transportado() const { return m_transportado; }
    int paginas() const { return m_paginas; }

private:
    void AnulaTotais(int linhaTransporte, int fimTransporte);

    const RegraTransporte& m_regra;
    SaidaPaginada& m_saida;
    int m_linha = 0;
    int m_linhasNaPagina = 0;
    double m_transportado = 0;
    int m_paginas = 1;
};

} // namespace korva::paginador
