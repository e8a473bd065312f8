/*
 * Breaks a document's body over pages and carries its running total across each break. The free
 * functions work on a caller's state and form, while the class keeps its own state and wraps its
 * output in Folha to reach the same helpers. With orcamento a break only marks the brought-forward
 * line as pending, and the next line opened prints it; without it the break prints both lines
 * itself. In either case the carry line is printed on the old page before the void marks and the
 * page change.
 */
#include "layouts/PaginadorTransporte.h"

#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "print/PrintFormat.h"

#include <QStringList>

namespace korva::paginador {

namespace {

// A text's pieces at its carriage returns, line feeds dropped; text after
// the last carriage return is a piece only when there is some.
QStringList Pedacos(const QString& limpo)
{
    // A text without carriage returns stays whole, line feeds included, so there is at least one
    // piece even for an empty text.
    if (!limpo.contains(u'\r'))
        return {limpo};
    QStringList pedacos = SubstituiTexto(limpo, QStringLiteral("\n"), QString()).split(u'\r');
    // Drops one trailing empty piece only: "A\r\r" still gives "A" and an empty line.
    if (pedacos.last().isEmpty())
        pedacos.removeLast();
    return pedacos;
}

void AnulaTotais(const RegraQuebra& r, FolhaQuebra& folha, int linhaTransporte, int fimTransporte)
{
    for (const Marca& m : r.anulacao) {
        const int fim = m.coluna + int(m.texto.size()) - 1;
        // Overlap test on the carry line's row: with a carry line over columns 28 to 60, a mark
        // starting at 60 is left out and one starting at 61 is printed.
        if (m.linha == linhaTransporte && m.coluna <= fimTransporte && fim >= r.colunaTransportar)
            continue;
        folha.Imp(m.linha, m.coluna, m.texto);
    }
    folha.AnulaTotais();
}

// The carry line at linha; answers where it ends.
int Transportar(const EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha, int linha)
{
    const QString carga =
        r.rotuloTransportar + PreencheEsquerda(FormatFloat(r.mascaraTransportar, e.ValorTransportado), r.larguraTransportar);
    folha.Imp(linha, r.colunaTransportar, carga);
    // The last column taken, inclusive: 33 characters from column 28 end at 60.
    return r.colunaTransportar + int(carga.size()) - 1;
}

// Prints on the current row without moving it; callers step down afterwards.
void Transporte(const EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha)
{
    folha.Imp(e.LinhaAtual, r.colunaTransporte,
              r.rotuloTransporte + PreencheEsquerda(FormatFloat(r.mascaraTransporte, e.ValorTransportado), r.larguraTransporte));
}

bool TransporteDevido(const EstadoPagina& e, const RegraQuebra& r)
{
    // A total of -5 is printed only with transporteSeNaoZero; otherwise the flag stays "S" until
    // the total rises above 0.
    return e.TransportePendente == QLatin1String("S") &&
           (r.transporteSeNaoZero ? e.ValorTransportado != 0 : e.ValorTransportado > 0);
}

void NovaFolha(FolhaQuebra& folha)
{
    // The bottom number belongs to the page being left, so it must precede Novapagina, and the
    // header must follow it.
    folha.NumeroRodape();
    folha.Novapagina();
    folha.ImprimeCabecalhoNota();
}

} // namespace

void FechaPaginaItens(EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha)
{
    const int acima = r.quebraAcima > 0 ? r.quebraAcima : r.limite;
    // With limite 20 the first page closes at 20 lines; once a brought-forward line has been
    // printed, pages close at 19 if umaMenosAposTransporte. A document whose line count does not
    // exceed acima does not break.
    if (e.ItensNaPagina >= r.limite - (r.umaMenosAposTransporte ? e.LinhaDeTransporte : 0) && e.LinhasItens > acima &&
        (!r.soAntesDoFim || e.ItensNaPagina < e.LinhasItens)) {
        e.TransportePendente = QStringLiteral("S");
        e.LinhaAtual += 1;
        const int fim = Transportar(e, r, folha, e.LinhaAtual);
        if (e.PaginasRestantes != 0) {
            AnulaTotais(r, folha, e.LinhaAtual, fim);
            NovaFolha(folha);
            // One row above the first, because opening the next line moves down: with
            // primeiraLinha 30 the row restarts at 29, the brought-forward line takes 30 and the
            // item 31.
            e.LinhaAtual = r.linhaContinuada > 0 ? r.linhaContinuada : r.primeiraLinha - 1;
            e.PaginasRestantes -= 1;
            e.ItensNaPagina = 0;
        }
    }
}

void AbreLinhaItens(EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha)
{
    if (r.avanca)
        e.LinhaAtual += 1;
    if (TransporteDevido(e, r)) {
        Transporte(e, r, folha);
        // Stays set for the rest of the document, lowering the capacity tested on later pages.
        e.LinhaDeTransporte = 1;
        e.TransportePendente = QStringLiteral("N");
        e.LinhaAtual += 1;
    }
}

void QuebraPaginaItens(EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha)
{
    // Closing comes first so that the pending flag it sets is used at once by the opening on the
    // new page.
    FechaPaginaItens(e, r, folha);
    AbreLinhaItens(e, r, folha);
}

void QuebraPaginaTransporte(EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha)
{
    const int adiante = r.olhaAdiante ? e.LinhasAdiante : 0;
    // The line about to be printed is already counted: with limite 20, the break comes at count
    // 21, or at 18 with 3 lines ahead.
    if (e.ItensNaPagina + adiante <= r.limite)
        return;
    const int linhaCarga = r.linhaTransportar > 0 ? r.linhaTransportar : e.LinhaAtual;
    // The inner call runs first, printing the carry line and giving the end column that the marks
    // must avoid.
    AnulaTotais(r, folha, linhaCarga, Transportar(e, r, folha, linhaCarga));
    NovaFolha(folha);
    e.LinhaAtual = r.primeiraLinha;
    Transporte(e, r, folha);
    e.LinhaAtual += 1;
    e.ItensNaPagina = r.reinicio;
}

// The paginator's output as a break's form, counting the pages.
class PaginadorTransporte::Folha : public FolhaQuebra {
public:
    Folha(SaidaPaginada& saida, int& paginas) : m_saida(saida), m_paginas(paginas) {}
    void Imp(int linha, int coluna, const QString& texto) override { m_saida.Imp(linha, coluna, texto); }
    void Novapagina() override
    {
        m_saida.Novapagina();
        ++m_paginas;
    }
    void ImprimeCabecalhoNota() override { m_saida.Cabecalho(); }

private:
    SaidaPaginada& m_saida;
    int& m_paginas;
};

// Rule and output are held by reference and must outlive the paginator. Inicia must run before the
// first line, since the starting row is set there.
PaginadorTransporte::PaginadorTransporte(const RegraQuebra& regra, SaidaPaginada& saida)
    : m_regra(regra), m_saida(saida)
{
}

void PaginadorTransporte::Inicia()
{
    m_estado = EstadoPagina{};
    m_estado.LinhaAtual = m_regra.primeiraLinha - 1;
    m_paginas = 1;
    m_linhas = 0;
}

int PaginadorTransporte::ProximaLinha()
{
    if (!m_regra.orcamento) {
        ++m_estado.LinhaAtual;
        ++m_estado.ItensNaPagina;
        QuebraPaginaTransporte();
        return m_estado.LinhaAtual;
    }
    // The previous line's break test: a further line follows it.
    if (m_linhas > 0)
        QuebraCheia();
    ++m_estado.LinhaAtual;
    // A carried total of zero waits for a line that makes it one.
    if (TransporteDevido(m_estado, m_regra)) {
        Folha folha(m_saida, m_paginas);
        Transporte(m_estado, m_regra, folha);
        m_estado.LinhaDeTransporte = 1;
        m_estado.TransportePendente = QStringLiteral("N");
        ++m_estado.LinhaAtual;
    }
    ++m_estado.ItensNaPagina;
    ++m_linhas;
    return m_estado.LinhaAtual;
}

void PaginadorTransporte::Termina()
{
    // With limite 20, a document of exactly 20 lines stays on one page, while one of 39 with a
    // line carried forward fills its second page (19) and breaks again.
    if (m_regra.orcamento && m_regra.quebraNoFim && m_linhas > m_regra.limite)
        QuebraCheia();
}

void PaginadorTransporte::QuebraCheia()
{
    if (m_estado.ItensNaPagina < m_regra.limite - (m_regra.umaMenosAposTransporte ? m_estado.LinhaDeTransporte : 0))
        return;
    Quebra();
}

void PaginadorTransporte::Quebra()
{
    Folha folha(m_saida, m_paginas);
    m_estado.TransportePendente = QStringLiteral("S");
    m_estado.LinhaAtual += 1;
    AnulaTotais(m_regra, folha, m_estado.LinhaAtual, Transportar(m_estado, m_regra, folha, m_estado.LinhaAtual));
    NovaFolha(folha);
    m_estado.LinhaAtual = m_regra.primeiraLinha - 1;
    m_estado.ItensNaPagina = 0;
}

int PaginadorTransporte::LinhaComValor(double total)
{
    ProximaLinha();
    // Added after ProximaLinha, so a break there carries only the earlier lines: with 100 so far
    // and a new line of 30, the carry line shows 100.
    m_estado.ValorTransportado += total;
    return m_estado.LinhaAtual;
}

int PaginadorTransporte::LinhaDeTexto(const QString& texto, int coluna)
{
    ProximaLinha();
    LinhasTexto(texto, coluna);
    return m_estado.LinhaAtual;
}

int PaginadorTransporte::LinhaDeTextoInteira(const QString& texto, int coluna, double total)
{
    const int pedacos = int(Pedacos(RemoveCaracteresEspeciais(texto)).size());
    const int cabe = m_regra.limite - (m_regra.umaMenosAposTransporte ? m_estado.LinhaDeTransporte : 0);
    // A page after the break holds one line less, below its brought-forward line.
    if (m_regra.orcamento && m_estado.ItensNaPagina > 0 && m_estado.ItensNaPagina + pedacos > cabe &&
        pedacos <= m_regra.limite - 1)
        Quebra();
    ProximaLinha();
    // Added before the pieces are printed, so a text that runs over a page carries its own total
    // too.
    m_estado.ValorTransportado += total;
    LinhasTexto(texto, coluna);
    return m_estado.LinhaAtual;
}

void PaginadorTransporte::QuebraPaginaTransporte()
{
    Folha folha(m_saida, m_paginas);
    // The qualifier is needed: the member of the same name hides the free function.
    paginador::QuebraPaginaTransporte(m_estado, m_regra, folha);
}

void PaginadorTransporte::Imp(int coluna, const QString& texto) { m_saida.Imp(m_estado.LinhaAtual, coluna, texto); }

void PaginadorTransporte::Fatias(const QString& texto, int largura, int coluna)
{
    QString resto = texto;
    // largura must be above 0, or nothing would be removed and the loop would not end. A blank
    // text takes no line.
    while (!resto.trimmed().isEmpty()) {
        ProximaLinha();
        Imp(coluna, resto.left(largura));
        resto.remove(0, largura);
    }
}

void PaginadorTransporte::LinhasTexto(const QString& texto, int coluna)
{
    const QStringList pedacos = Pedacos(RemoveCaracteresEspeciais(texto));
    for (qsizetype k = 0; k < pedacos.size(); ++k) {
        // The first piece uses the row the caller has already raised.
        if (k > 0)
            ProximaLinha();
        Imp(coluna, pedacos[k]);
    }
}

QString MarcaFolha(int pagina, int total, bool continua)
{
    return QStringLiteral("Folha ") + FormatFloat(QStringLiteral("00"), pagina) + QStringLiteral(" / ") +
           FormatFloat(QStringLiteral("00"), total) + (continua ? QStringLiteral(" - Continua...") : QString());
}

} // namespace korva::paginador
