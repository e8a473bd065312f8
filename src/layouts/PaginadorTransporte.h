#pragma once

#include <QString>
#include <vector>

namespace korva::paginador {

// A text the break places by itself (a void mark of the totals area).
struct Marca {
    int linha = 0;
    int coluna = 0;
    QString texto;
};

// Where a page break stands in one document's body: the row, the lines the
// page has taken, the lines counted before printing, the breaks still
// allowed, the running total, and the carried line's pending flag and mark.
// Restarts for each document.
struct EstadoPagina {
    double NumeroFormulario = 0;
    int LinhaAtual = 0;
    int ItensNaPagina = 0;
    double LinhasItens = 0;
    double ValorTransportado = 0;
    double PaginasRestantes = 0;
    QString TransportePendente = QStringLiteral("N");
    int LinhaDeTransporte = 0;
    // With the rule's look-ahead: the lines that must stand on the page of
    // the current one (the last row's observation block), else 0.
    int LinhasAdiante = 0;
};

// One layout's row of the carried-totals table.
struct RegraQuebra {
    int limite = 0;        // body lines per page
    int primeiraLinha = 0; // first body row of every page
    int colunaTransportar = 28;
    int colunaTransporte = 10;
    QString rotuloTransportar = QStringLiteral("A TRANSPORTAR....    ");
    QString rotuloTransporte = QStringLiteral("DE TRANSPORTE .....  ");
    QString mascaraTransportar = QStringLiteral("##,###,##0.00");
    QString mascaraTransporte = QStringLiteral("###,###,##0.00");
    // true: the break with the page budget (QuebraPaginaItens); false: the
    // budget-less one (QuebraPaginaTransporte).
    bool orcamento = true;
    // With the budget: the row a continued page restarts from (0: the row
    // above primeiraLinha), and whether the check itself moves the row down
    // once before the brought-forward line (false: the caller moved it).
    int linhaContinuada = 0;
    bool avanca = true;
    // With the budget: the document's line count pages break above (0: the
    // limit), and whether a page breaks only while lines remain after it.
    int quebraAcima = 0;
    bool soAntesDoFim = false;
    // Without the budget: the row of the carry line (0: the current row) and
    // the lines a continued page has counted once its brought-forward line
    // is printed.
    int linhaTransportar = 0;
    int reinicio = 0;
    // Without the budget: the look-ahead, which breaks before a line when
    // the lines that must follow it on its page would not fit with it.
    bool olhaAdiante = false;
    // With the budget in PaginadorTransporte: the page breaks once it holds
    // limite lines (one less after a brought-forward line) and a further
    // line follows, or the document has more than limite lines; the break is
    // looked at after a line is printed, so a full last page breaks too.
    // Void marks the break prints over the totals of a page that continues.
    // A mark on the carry line's row sharing a cell with it is left out, so
    // the carried total stays readable.
    std::vector<Marca> anulacao;
    // With the budget, the forms that hold limite lines after the
    // brought-forward line too (in FechaPaginaItens as well) and whose full
    // last page does not break (TeboRuvi, VunoTreb); the carried totals
    // preceded by blanks up to these widths (0: as formatted).
    bool umaMenosAposTransporte = true;
    bool quebraNoFim = true;
    // With the budget: the brought-forward line whenever the carried total
    // is not 0 (false: only above 0, a total of 0 or less waiting for a line
    // that raises it).
    bool transporteSeNaoZero = false;
    int larguraTransportar = 0, larguraTransporte = 0;
};

// What a break does on the form besides its own two lines and marks.
class FolhaQuebra {
public:
    virtual ~FolhaQuebra() = default;
    virtual void Imp(int linha, int coluna, const QString& texto) = 0;
    // The layout's own star fill and bottom number, before the new page.
    virtual void AnulaTotais() {}
    virtual void NumeroRodape() {}
    virtual void Novapagina() = 0;
    virtual void ImprimeCabecalhoNota() = 0;
};

// The break with the page budget, after each body line and before each
// further line of one (the counters already advanced).
void QuebraPaginaItens(EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha);
// Its two halves, for a layout whose loop checks the page after a line and
// opens the next line (row down, brought-forward line) before it.
void FechaPaginaItens(EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha);
void AbreLinhaItens(EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha);
// The budget-less break: once the page count passes the limit, the carried
// total, the star fill, the next page, its header and the brought-forward
// line; the count restarts at the rule's value.
void QuebraPaginaTransporte(EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha);

// The outbound continuous forms' row: the budget-less break with both lines
// at column 10 in one mask, and two lines counted on a continued page.
struct RegraTransporte : RegraQuebra {
    RegraTransporte()
    {
        orcamento = false;
        colunaTransportar = 10;
        rotuloTransportar = QStringLiteral("A TRANSPORTAR....           ");
        rotuloTransporte = QStringLiteral("DE TRANSPORTE....           ");
        mascaraTransporte = mascaraTransportar;
        reinicio = 2;
    }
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
    PaginadorTransporte(const RegraQuebra& regra, SaidaPaginada& saida);

    // The body begins: the row above the first body row, no line counted,
    // nothing carried.
    void Inicia();
    // The body ends: with the budget, a full page still breaks.
    void Termina();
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
    // With the budget, a body text whose pieces stand together: the page
    // breaks before it when they would not fit on what is left of a page
    // that holds lines already (a text longer than a page still runs over
    // the break); its total added as LinhaComValor's. Answers the row of its
    // last piece.
    int LinhaDeTextoInteira(const QString& texto, int coluna, double total);

    // Text at the current row.
    void Imp(int coluna, const QString& texto);
    // A text in pieces of largura at coluna, each on a body line of its own,
    // until what is left is blank.
    void Fatias(const QString& texto, int largura, int coluna);
    // A text cut at its carriage returns (line feeds dropped), without
    // special characters: the first piece on the current row, each further
    // piece on a body line of its own; the row is left on the last piece.
    void LinhasTexto(const QString& texto, int coluna);

    int linha() const { return m_estado.LinhaAtual; }
    int linhasNaPagina() const { return m_estado.ItensNaPagina; }
    double transportado() const { return m_estado.ValorTransportado; }
    int paginas() const { return m_paginas; }

private:
    class Folha;
    void QuebraCheia();
    void Quebra();

    const RegraQuebra& m_regra;
    SaidaPaginada& m_saida;
    EstadoPagina m_estado;
    int m_paginas = 1;
    int m_linhas = 0;
};

// The page mark of a document over several pages: "Folha 01 / 03", with
// " - Continua..." on every page but the last.
QString MarcaFolha(int pagina, int total, bool continua);

// The pages a body takes, run through the paginator without printing.
class SaidaMuda : public SaidaPaginada {
public:
    void Imp(int, int, const QString&) override {}
    void Novapagina() override {}
    void Cabecalho() override {}
};

} // namespace korva::paginador
