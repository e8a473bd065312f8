#pragma once

#include "layouts/ContextoImpressao.h"
#include "layouts/PaginadorTransporte.h"
#include "print/RDprintTypes.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QObject;

namespace korva {

class TRDprint;
namespace db {
class Dataset;
class Query;
} // namespace db

// What every manual-invoice layout shares: the run over the invoices the
// host selected under key 0, their queries, the page state with its carried
// totals, the star fill of continued pages, the numbering and the marking.
// A layout unit holds one table row (LayoutAvulsa) and its own steps.
namespace familia_nota_avulsa {

// ---- Text rules ----

// The text preceded by blanks up to tamanho; nothing is cut.
QString AlinhaDireita(const QString& texto, int tamanho);
// The text followed by blanks up to tamanho, then cut to tamanho.
QString CompletaDireita(const QString& texto, int tamanho);
// The number's text (FloatToStr), only its last six characters when longer.
QString UltimosSeis(double numero);
// Slices of largura characters (1..w, w+1..2w, ...) as far as the text
// reaches, at most maximo; the rest is not printed.
QStringList Fatias(const QString& texto, int largura, int maximo);
// Breaks still allowed for an invoice: its lines over the lines of a page,
// rounded up.
double OrcamentoPaginas(double linhas, int porPagina);

// ---- Page state of one invoice (restarts for each) and its break ----

using paginador::EstadoPagina;
using paginador::FolhaQuebra;
using paginador::QuebraPaginaItens;
using paginador::QuebraPaginaTransporte;
using paginador::RegraQuebra;

// A star-fill text: on a page that continues, it covers a value field.
using Asterisco = paginador::Marca;
using Asteriscos = std::vector<Asterisco>;

// The item rows of an invoice as the item area walks them, in order.
class ItensDaArea {
public:
    virtual ~ItensDaArea() = default;
    virtual int quantidade() = 0;
    // Moves to the next row (the first at the first call).
    virtual void proximo() = 0;
    // The row's fields but its description, on linha; answers its value.
    virtual double ImprimeItem(int linha) = 0;
    // The description's slices; the first goes on the item's own line.
    virtual QStringList Pedacos() = 0;
    virtual void ImprimePedaco(int linha, const QString& pedaco) = 0;
};
// The item area: the rows counted into LinhasItens, the page budget, each row
// and its further description lines with the break after each.
void DistribuiItens(EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha, ItensDaArea& itens);

// The star fill, always in the default pitch.
void AnulaTotais(TRDprint& rd, const Asteriscos& asteriscos);

// A cell of the last form's totals, carrier and volumes: the invoice's
// column as text, as an amount ("###,###,##0.00") or a weight ("#,##0.000")
// preceded by blanks up to largura; no column: the fixed text.
struct CampoFinal {
    enum class Forma { Texto, Valor, Peso };
    int linha = 0, coluna = 0;
    const char* campo = nullptr;
    Forma forma = Forma::Texto;
    int largura = 0;
    QString fixo = {};
};
// The cells in the order given.
void ImprimeCamposFinais(TRDprint& rd, db::Dataset& nota, const std::vector<CampoFinal>& campos);

// A fixed item area: more lines than the limit are refused with the message
// and the silent abort (the open numbering transaction rolled back first, so
// the invoice stays unmarked and no workstation waits on the lock).
void RecusaAreaFixa(int linhas, int limite);

// ---- Queries ----

// The invoice query's switches, as the family varies it.
struct ConsultaNota {
    QString programa;            // "/*PRG#7962*/", empty for none
    bool filtraOrigem = true;    // ORIGEM = 'M'
    enum class SemTransportadora { OProprio, Vazio, Branco } semTransportadora = SemTransportadora::OProprio;
    QString propriedade = QStringLiteral("KORVA_PEC.PROPRIEDADE_RURAL");
    bool empresa = false;        // joined with KORVA_FIS.EMPRESA EMP
    // Columns replaced by alias, and columns added (expression, alias).
    std::vector<std::pair<QString, QString>> substitui;
    std::vector<std::pair<QString, QString>> acrescenta;
    // Further joins after the configuration's, and the invoices printed also
    // without a configuration row.
    QStringList juncoes;
    bool semConfiguracao = false;
};
// The invoices selected under key 0, in key order.
QStringList SqlNotas(const ConsultaNota& c);

struct ConsultaItens {
    QString programa;
    bool produto = false;      // with the product and its classification
    bool unidadePeso = false;  // the product's weight unit first (product form)
    QString tipo;              // 'P' or 'S': one area of a two-area form; empty: all
    QString codigoProduto;     // the code's expression; empty: the column
    bool unitarioComUnidade = false; // the unit value 0 also without a unit
    std::vector<std::pair<QString, QString>> acrescenta; // further columns (expression, alias)
    QStringList juncoes; // further outer joins after the product's
    QString ordem;       // the ORDER BY list; empty: the items' sequence
};
// The items of :SEQ_NOTA in their order.
QStringList SqlItens(const ConsultaItens& c);

// The state registration as the form prints it.
QString InscricaoEstadual(const QString& inscricao, const QString& tipoPessoa, const QString& uf);
// Titles of :sequencial_nota_saida: due date by IMPRESSAO_VENCIMENTO_FAT, value, number.
QStringList SqlTitulos(const QString& programa = QString());
// The distinct ICMS observations of :sequencial_nota_saida's items.
QStringList SqlObservacoesIcms(const QString& programa = QString());
// The invoice's own ICMS lines.
QStringList SqlTributacao(const QString& programa = QString());
// The classification letters and NCM codes of the invoice's products (the
// code under aliasNcm when given).
QStringList SqlLegenda(const QString& programa = QString(), const QString& aliasNcm = QString());
// The highest company of the selection under key 0 (no origin filter); 0 for none.
double EmpresaDaSelecao();

// A layout procedure as the exports forward to it.
using RotinaAvulsa = void (*)(QObject*, TRDprint*);
// The company dispatch: when the selection's company has a sibling layout,
// that layout prints the whole selection with the same owner and printer and
// this run ends with the silent abort; otherwise it returns.
void DespachaEmpresa(QObject* owner, TRDprint* rd, const std::vector<std::pair<double, RotinaAvulsa>>& irmas);

// ---- The caller's state ----

// What the host may set before it calls an export (src/layouts).
using layouts::Contexto;
using layouts::ContextoImpressao;

// ---- Numbering and write-back ----

struct LayoutAvulsa;

// The form number of the invoice on the current row of nota: its own
// NOTA_SAIDA for a reprint or without numbering; else the company's counter
// plus one (six zeros skipped when pulaSeisZeros), read under the counter's
// lock, which stays until the caller's commit (no lock in a preview).
double NumeroDoFormulario(db::Dataset& nota, bool numera, bool preview, bool pulaSeisZeros,
                          const QString& programa = QString());
// A first print's marking in the open transaction: 'I' (with the number when
// numera), the titles renamed by the number, the company's counter.
// Without contador the company's counter stays as it is.
// With uf the invoice's state is written too (null for a foreign client).
void MarcaImpressa(double numero, double empresa, double sequencialNota, bool numera = true,
                   const QString& programa = QStringLiteral("/*PRG#7962*/"), bool contador = true,
                   const std::optional<QVariant>& uf = std::nullopt);
// The number of an unprinted invoice on the current row of nota, taken and
// stored with its state, titles and counter in one transaction of its own.
double NumeraAntesDaImpressao(db::Dataset& nota, const LayoutAvulsa& l);
// controla_formulario compared with the number 0 (Null is not 0).
bool NumeraSobTrava();
// The plain mark: 'I' (and SERIE 'U' when serieU), one statement standing by
// itself, whatever the invoice's state.
void MarcaSimples(double sequencialNota, bool serieU);

// ---- The run ----

// The invoice being printed, as a layout's own steps see it.
struct NotaAvulsa {
    TRDprint& rd;
    db::Query& nota;
    db::Query& itens;
    EstadoPagina estado;
    // The invoice's form being printed: 1 for its first.
    int pagina = 1;
};

struct LayoutAvulsa {
    // Page; LPP is left as RD has it unless given. Without geometria the
    // whole page is as RD has it.
    bool geometria = true;
    int linhas = 66, colunas = 96;
    TFonteTamanhoPadrao fonte = S12cpp;
    std::optional<TTamanhoQteLPP> lpp;
    // The print dialog before anything else (a cancel leaves RD unopened).
    bool confirma = true;
    // RD's own set-up right after Abrir: a refusal would send nothing, so
    // the job is discarded and the run ends before anything is read or
    // written. With spooler, UsaGerenciadorImpr.
    bool setup = false;
    // A refused set-up ends with the silent abort too.
    bool abortaSemSetup = false;
    std::optional<bool> spooler;
    // The preview switched on before the job opens.
    bool abrePreview = false;
    // The form number: Sequencia, the company's counter under its lock when
    // controla_formulario is 0, else the invoice's own; Chamada, the own
    // number when it is 0, else a count of the forms of the call from 0;
    // Propria, always the own number, which the marking keeps.
    // Antes, the counter's number, the client's state and the titles
    // committed before the pages (the lock lasts only while numbering), and
    // after them the plain mark; with numeraSempre whatever
    // controla_formulario says, else only when it is 0 (then the own number).
    enum class Numeracao { Sequencia, Chamada, Propria, Antes } numeracao = Numeracao::Sequencia;
    bool numeraSempre = false;
    // With Antes: the plain mark after the pages (off: a form numbered
    // nothing writes nothing).
    bool marcaAposPaginas = true;
    // The write-back: Avulsa, a first print's marking with the number, the
    // titles and the counter in the numbering transaction; Simples, the
    // plain mark of every invoice (SERIE 'U' with form control on).
    enum class Marcacao { Avulsa, Simples } marcacao = Marcacao::Avulsa;
    // A preview run numbered and written back as a printed one, its print
    // button as RD has it (a layout that reaches paper only through it).
    bool gravaNoPreview = false;
    QString programaMarca = QStringLiteral("/*PRG#7962*/");
    // The marking moves the company's counter to the number.
    bool marcaContador = true;
    ConsultaNota consultaNota;
    ConsultaItens consultaItens;
    QString programaNumero;  // comment of the lock and the next-number query
    bool pulaSeisZeros = false;
    RegraQuebra quebra;
    Asteriscos asteriscos;
    // Item description: column, font, slice width and slices.
    int colunaDescricao = 7;
    TFontes fonteItens;
    int larguraDescricao = 40, fatiasDescricao = 5;
    // Own steps: the header (first and continued pages), an item's fields but
    // its description on LinhaAtual, the last page's blocks, the bottom number.
    std::function<void(NotaAvulsa&)> cabecalho;
    std::function<void(NotaAvulsa&, db::Query& item)> item;
    std::function<void(NotaAvulsa&)> ultimaPagina;
    std::function<void(NotaAvulsa&)> numeroRodape;
    // Optional: the invoice's own readings before its header, and an item
    // area of the layout's own in place of DistribuiItens over the items.
    std::function<void(NotaAvulsa&)> inicioNota;
    std::function<void(NotaAvulsa&, FolhaQuebra&)> areaItens;
    // Optional: the invoice query's parameters, bound before it opens; and
    // the state a numbering before the pages writes (none: UF untouched),
    // else the client's.
    std::function<void(db::Query&)> parametrosNota;
    std::function<std::optional<QVariant>(db::Dataset&)> ufDaMarca;
};

// Prints the selection on one job: per invoice its form number (the
// company's counter under its lock when controla_formulario is 0, else its
// own), the header, the items with carried totals over continued pages, the
// last page, then in the same transaction its marking, the titles renamed
// and the counter, committed before the next. A reprint takes no number and
// writes nothing; so does a preview run, whose print button stays off. The
// row's numeracao, marcacao and gravaNoPreview vary this for the layouts
// that number or mark otherwise. An error rolls the invoice back, sends what
// was composed and goes on.
void ImprimeNotasAvulsas(QObject* owner, TRDprint& rd, const LayoutAvulsa& layout);

// Readings of the current row.
QString Texto(db::Dataset& q, const char* campo);
double Numero(db::Dataset& q, const char* campo);
bool Nulo(db::Dataset& q, const char* campo);

} // namespace familia_nota_avulsa
} // namespace korva
