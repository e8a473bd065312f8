#pragma once

#include "layouts/BlocosNota.h"
#include "layouts/PaginadorTransporte.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace korva {

class TRepasseImpressao;
class TRDprint;
namespace db {
class Query;
}

namespace familia_nota_saida {

using blocos_nota::Posicao;

// The invoices printed under the number they already have (Zelmur and its
// kin): each invoice a job of its own over the pages it needs, its total
// carried from page to page, marked printed with its company's series.
struct PaginaNumeroGravado {
    QString programa; // program comment of the layout's own queries
    int colunas = 96;
    // The job goes to the port of the invoice's billing type, or through the
    // spooler; the print dialog confirmed before the run, or Setup after each
    // Abrir (refused: that invoice's job is discarded and it stays unmarked).
    bool portaPorTipo = true;
    bool dialogo = false;
    bool setupAposAbrir = false;

    // Header on every page (the operation in comp17); the fiscal seal on the
    // first (row 0: none).
    blocos_nota::BlocoCabecalho cabecalho{.fonteNatureza = {TFonte::comp17}};
    Posicao selo;

    // Body: first row, lines per page, carry lines and void marks; the seal
    // line whose seal is "." left out (neither counted nor printed).
    paginador::RegraQuebra corpo;
    bool omiteLacreSemNumero = false;
    blocos_nota::ColunasProduto produto;
    int colTexto = 12, colTotalTexto = 120, colCorpo = 2;
    // The continuing page's mark.
    Posicao folhaContinua;
    int colNcmTexto = 2;

    // Fiscal observations in three slices (widths, columns), only when the
    // products differ from the ICMS base when soComDiferenca; the layout's own
    // observation texts by the invoice's and by the orders' customer (empty:
    // the list's); the order's body note.
    int linhaObservacoes = 0;
    std::array<int, 3> larguraFatias{143, 143, 143}, colFatias{2, 2, 2};
    bool soComDiferenca = true;
    QStringList observacaoCliente, observacaoPedido;
    int linhaCorpoPedido = 0, larguraCorpoPedido = 85;
    Posicao autorizada;  // on the last page of an invoice of several pages
    Posicao observacoes; // the invoice's OBSERVACOES
    blocos_nota::BlocoTotais totais;
    blocos_nota::BlocoTransporte transporte;

    // Export customer: the contract, the order note in slices of 73 from its
    // row, the exchange quotation; then the row the last page's mark takes.
    Posicao contrato;
    int linhaNotaPedido = 0, fatiasNotaPedido = 3;
    Posicao cotacao;
    int linhaAposExportacao = 0;
    // Domestic customer: the ICMS summary's title (its rows below it), its
    // columns; the reference prices' title row and last rows (one page, more);
    // the three installation lines in their place for "NS" of category 99
    // (ZelmurCP); the due dates (row 0: none); then the row the last page's
    // mark takes.
    Posicao tituloResumo;
    std::array<int, 5> colResumo{};
    int linhaPauta = 0, limitePauta = 0, limitePautaPaginas = 0;
    bool linhasNs99 = false;
    Posicao vencimentos;
    int linhaAposNacional = 0;

    // The last page's mark (row 0: the row the block before leaves), the
    // classification codes (row 0: the row after the mark's).
    Posicao folhaFinal;
    int linhaNcm = 0;
    std::array<int, 4> colNcm{};

    // Foot of every page; the last page's total may say it otherwise.
    Posicao rodapeCliente, rodapeValor, rodapeLocal, rodapeNumero;
    int larguraRodapeCliente = 60;
    QString rotuloValorFinal = QStringLiteral("Valor Total: ");

    // ---- Forms with a page of their own (Parovinque, TeboRuvi, VunoTreb) ----
    // The page's size, lines per inch, font and preview; the page routine in
    // place of this one's, on the invoice Q_Imprime_Nota stands on; the series
    // "1" for a company that does not control its numbering (no message);
    // an invoice printed before printed again and left as it is.
    int linhas = 66;
    TTamanhoQteLPP lpp = Seis;
    TFonteTamanhoPadrao fonte = S20cpp;
    bool preview = false;
    std::function<void(TRepasseImpressao&, TRDprint&, db::Query& nota, const QString& numero)> paginaPropria;
    bool serieUmSemControle = false;
    bool soNaoImpressa = false;
};

// The totals' two rows at the columns the forms share.
blocos_nota::BlocoTotais TotaisNasLinhas(int linha1, int linha2);

// Prints the invoices selected under key 0 in the order of their numbers:
// per invoice its billing type's port (none: a message and the silent
// cancel), the job (its Setup, when asked), the pages under its stored
// NOTA_SAIDA, the series check (none: a message and the silent cancel, the
// pages going out unmarked), and its marking, committed before the job
// closes. Under ComGuarda.
void ImprimeNotasNumeroGravado(TRepasseImpressao& f, const PaginaNumeroGravado& p);

} // namespace familia_nota_saida
} // namespace korva
