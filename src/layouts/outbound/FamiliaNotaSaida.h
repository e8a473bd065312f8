#pragma once

#include "layouts/BlocosNota.h"
#include "layouts/PaginadorTransporte.h"
#include "print/RDprintTypes.h"
#include "ui/Dialogs.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korva {

class TRepasseImpressao;
class TRDprint;
namespace db {
class Dataset;
class Query;
class Session;
} // namespace db

// What the outbound invoice layouts share: the numbering from the sequence
// table, the printed form number, the tax-number masks, the body-text wrap
// and the error guard of a print run.
namespace familia_nota_saida {

// Takes the exclusive lock on the sequence table. The server takes a table
// lock only inside a transaction, so this opens one; the write-back's commit
// ends it and releases the lock. programa is the layout's program comment
// ("/*PRG#7926*/"), empty for none.
void TravaSequencia(db::Session& sessao, const QString& programa = QString());
// The sequence table's highest number for the company plus one. A company
// without a row there is refused with a message naming it: numbering it from
// 0 would print every invoice of the run with one number.
double ProximaNota(double empresa, const QString& programa = QString());
// Form numbers never end in six zeros: such a number moves on by one.
double PulaSeisZeros(double numero);
// The number as the form prints it: its last six digits, or six digits with
// leading zeros.
QString NumeroImpresso(double numero);
// A company's tax number in 99.999.999/9999-99 (taken by position).
QString MascaraCNPJ(const QString& texto);
// A person's tax number in 999.999.999-99 (taken by position).
QString MascaraCPF(const QString& texto);
// Lines of at most largura characters, broken at blanks and tabs (the run
// at a break goes; those inside a line stay as written); a word longer than
// a line stays whole on its own line.
QStringList QuebraTexto(const QString& texto, int largura);

// The print run's printer can take the job, asked before any invoice is
// numbered or marked: a job that can reach no printer would otherwise leave
// invoices printed that never reached paper. A refusal discards the open job
// and passes the error on.
void VerificaImpressora(TRDprint& rd);
// Runs a print run's work; on any error rolls back the open transaction
// (releasing the sequence lock), closes the job so the pages composed so far
// go out, and passes the error on.
void ComGuarda(db::Session& sessao, TRDprint& rd, const std::function<void()>& trabalho);

// ---- Pages with the budget ----

// A break's form printed straight on rd; the layout adds its own fields of a
// page that continues (AnulaTotais) and its header (ImprimeCabecalhoNota).
class FolhaDoRd : public paginador::FolhaQuebra {
public:
    explicit FolhaDoRd(TRDprint& rd) : m_rd(rd) {}
    void Imp(int linha, int coluna, const QString& texto) override;
    void Novapagina() override;

protected:
    TRDprint& m_rd;
};

// The budgeted item loop over the rows of itens: the pages to start from the
// lines the rows count (linhas; none: one a row) over porPagina, the row
// before the first at linhaInicial; each row's line opened, counted once and
// printed by linha (which counts and moves down for the row's further lines
// and adds to the carried total), the page closed after it.
void ItensComOrcamento(db::Dataset& itens, const paginador::RegraQuebra& r, paginador::EstadoPagina& e,
                       paginador::FolhaQuebra& folha, int linhaInicial, double porPagina,
                       const std::function<int(db::Dataset&)>& linhas, const std::function<void(db::Dataset&)>& linha);

// ---- Readings and placements the layouts share ----

QString Texto(db::Dataset& q, const char* campo);
double Numero(db::Dataset& q, const char* campo);
bool Nulo(db::Dataset& q, const char* campo);
// An amount in a FormatFloat mask, preceded by blanks up to largura (RetRec).
QString Valor(double valor, const QString& mascara, int largura);
// A product code in a number mask, preceded by blanks up to largura; a code
// that is not a number is padded as it stands.
QString CodigoProduto(const QString& codigo, const QString& mascara, int largura);
// The customer's tax number by TIPO_PESSOA: "J" a company's mask, any other
// a person's.
QString DocumentoCliente(const QString& tipoPessoa, const QString& documento);

// Q_Imprime_Nota on the invoices selected under key 0, in the order of their
// current numbers, on its first row.
void AbreNotasSelecionadas(TRepasseImpressao& f);
// The company query (empresa, with its :nota_saida) on the invoice the
// caller's list stands on; none there: on no invoice.
void AbreEmpresaDaLista(TRepasseImpressao& f, db::Query& empresa);
// Q_Item_Nota on the meatpacking item rows (Q_Item_Nota_Frig's text) of the
// invoice.
void AbreItensFrigorifico(TRepasseImpressao& f, double sequencialNota);

// ---- Two workstations printing one selection ----
// Each print numbers an invoice only while it keeps the state and number
// the print read when it opened the selection: another print may have
// numbered it while this one waited for the numbering lock.

// Re-reads the invoice Q_Imprime_Nota stands on under its row lock (held by
// the open transaction, the numbering's, until its commit): nothing while it
// keeps what this print read, else the number it has now (empty: none).
// With proxima it also reads the company's next number (ProximaNota) in the
// same statement; the sequence table must be locked already.
std::optional<QString> ImpressaPorOutra(TRepasseImpressao& f, double* proxima = nullptr,
                                        const QString& programa = QString());
// Runs a write-back (Q_Atualiza_Nota, Q_Atualiza_NotaC) with the state and
// number this print read; false when the invoice no longer has them and so
// nothing was written.
bool GravaNumeracao(TRepasseImpressao& f, db::Query& atualiza);
// Tells which invoices of the print another print numbered meanwhile (their
// numbers now); none: nothing shown.
void AvisaJaImpressas(const QStringList& numeros);
// Q_Observacao on the invoice: the rule observations by the invoice's
// customer, or by the orders' customers on marchant and distributed load lists.
void AbreObservacoes(TRepasseImpressao& f, double sequencialNota);
// Reopens Q_Parametros on the session's company and Q_Frete on the invoice
// and the freight type; true when the freight total prints "0,00" (the
// parameter does not print freight and the type is not 1; no price reads 0).
bool FreteZerado(TRepasseImpressao& f, double sequencialNota, const QString& tipoFrete);
// FreteZerado and the freight row's rate from one reading of every invoice
// of the run (a type that is no number reads the invoice's own row).
struct FreteNota {
    bool zerado;
    double aliquota;
};
FreteNota FreteDaCorrida(TRepasseImpressao& f, double sequencialNota, const QString& tipoFrete);
// Q_Observacao's rows (OBSERVACAO) from one reading of every invoice of the
// run; none when its text does not take the invoice as :sequencial_nota_saida.
std::optional<std::vector<QString>> ObservacoesDaCorrida(TRepasseImpressao& f, double sequencialNota);
// The reference-price table of the configuration, read once a run.
double TabelaPauta(TRepasseImpressao& f, const QString& programa);

using blocos_nota::Imprime;
using blocos_nota::Posicao;

// ---- The layouts that print the selection on one job ----

// What differs between them in the run: the six-zero rule of the drawn
// number, the page, and the write-back (Q_Atualiza_Nota when none is given).
struct CorridaNotas {
    bool pulaSeisZeros = false;
    // The page of the invoice Q_Imprime_Nota stands on, numbered numero.
    std::function<void(double numero)> pagina;
    // The write-back in the invoice's open transaction; false when the
    // invoice no longer holds what the print read.
    std::function<bool(TRepasseImpressao&, double numero)> grava;
};
// The run on rd, opened by the caller: the printer check, then each invoice
// selected under key 0 in one transaction from the numbering lock (or its own
// start, with the list's numbers) to the commit after its write-back, a new
// page between invoices; an invoice another print numbered meanwhile is left
// as it is and named at the end. Under ComGuarda; the job is closed at the end
// (discarded when every invoice was numbered elsewhere).
void ImprimeNotasNumTrabalho(TRepasseImpressao& f, TRDprint& rd, const CorridaNotas& corrida);
// The write-backs with the invoice's keys and the number: Q_Atualiza_Nota,
// and Q_Atualiza_NotaC with the category's series and species.
bool GravaAtualizaNota(TRepasseImpressao& f, double numero);
bool GravaAtualizaNotaC(TRepasseImpressao& f, double numero);

// ---- The one-page meatpacking layouts: one job per invoice on RDprint ----

// The item area of one invoice: the current row and the lines counted
// against the limit (items, observation slices, body-text pieces, freight).
struct AreaItens {
    TRDprint& rd;
    int linha = 0;
    int contagem = 0;
};

// The text made one line, in at most three slices of largura at coluna, each
// not empty on a row of its own from the current row; each slice counts.
void ImprimeObservacaoFatias(AreaItens& area, const QString& texto, int largura, int coluna);
// The text without special characters at coluna, cut at its carriage returns
// (line feeds dropped): every piece but the last moves a row down and counts;
// the last stays on the current row, unless avancaUltima.
void ImprimeLinhasTexto(AreaItens& area, const QString& texto, int coluna, bool avancaUltima = false);

// A receivable title's three fields; linha counts from the block's first row.
struct PosicaoTitulo {
    int linha, numero, vencimento, valor;
};

// The reference-price products: the heading row (its title one row above,
// at the first column), the last row, the row a full column pair returns to,
// the first pair and the step between pairs. Twelve products at most.
struct BlocoPauta {
    int cabecalho, ultima, retorno;
    int codigo, preco, passo;
};

// What one meatpacking layout reads while it composes an invoice.
struct NotaEmCurso {
    TRepasseImpressao& f;
    TRDprint& rd;
    db::Query& nota;   // Q_Imprime_Nota on the invoice
    QString numero;    // the printed form number
    bool suframa;      // the customer's SUFRAMA exemption holds on the emission
};

// How the emission is held to the SUFRAMA validity: by their days, or by
// their dates and times.
enum class ValidadeSuframa { PeloDia, PelaHora };

// The invoice (Q_Imprime_Nota) is exempt when its order category checks
// SUFRAMA, its customer has a SUFRAMA number and a validity, and the emission
// is not after the validity, compared as validade says.
bool IsencaoSuframa(db::Query& nota, ValidadeSuframa validade);

// Q_Fatura on the invoice's titles, on its first row.
db::Query& AbreFatura(NotaEmCurso& n);

// The page of a meatpacking layout: its values, and its own steps.
struct PaginaFrigorifico {
    int linhas, colunas;
    QString programaNumero; // program comment of the lock and the number query
    QString programa;       // of the reference table, NCM and driver queries
    // Header.
    Posicao xx, numero, natureza;
    TFontes fonteNatureza;
    Posicao cfop, cliente, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf, inscricao, hora;
    // Titles: the first row (or the one the own step before them returns)
    // and the places of the titles printed; later titles are not.
    int linhaTitulos;
    std::vector<PosicaoTitulo> titulos;
    // Items: the row before the first one; the columns of product rows (0:
    // not printed), of the other rows' text and total.
    int linhaItens;
    int colCodigo, colDescricao, colQuantidade, colClassificacao, colSituacao, colUnidade, colPeso, colUnitario,
        colTotal, colAliquota;
    int colTexto, colTotalTexto;
    int larguraFatia;
    // Totals on two rows of five columns; the first row's third and fourth
    // are the ICMS substitution when substituicao, else "0,00".
    int linhaTotais, linhaTotais2;
    std::array<int, 5> colTotais;
    bool substituicao;
    // The second row's own columns (none: colTotais); both rows of a column
    // before the next column, else row by row.
    std::optional<std::array<int, 5>> colTotais2;
    bool totaisPorColuna = true;
    // Carrier, volumes and order.
    Posicao transportadora, tipoFrete, placa;
    TFontes fontePlaca;
    Posicao cgcTransportadora, enderecoTransportadora, cidadeTransportadora, ufTransportadora,
        inscricaoTransportadora, volumes, especie, marca, pesoBruto, pesoLiquido, pedido;
    // Producer statement: slices of fatiaProdutor from its place (0: whole);
    // the producers' names by the list's company (others: the company's name).
    Posicao produtor;
    int fatiaProdutor;
    std::vector<std::pair<int, QString>> produtores = {{2, QStringLiteral("FRIGORIFICO SERU DALMO S/A")},
                                                       {6, QStringLiteral("IND. COM. ALIM. NOVA LUVEM LTDA")}};
    Posicao suframaLinha;
    // ICMS summary: first row, the five columns, the observation's width.
    int linhaResumo;
    std::array<int, 5> colResumo;
    int larguraObsResumo;
    BlocoPauta pauta;
    // NCM codes: two rows of four from linhaNcm.
    int linhaNcm;
    std::array<int, 4> colNcm;
    Posicao motorista;
    int larguraMotorista;
    // Foot: the issue date (column 0: none), the customer, the total, the
    // form number (0: none).
    int linhaRodape, colRodapeData, colRodapeCliente, larguraRodapeCliente, colRodapeValor, colRodapeNumero;
    // Own steps: before the titles (returns their first row), after the foot.
    std::function<int(NotaEmCurso&)> antesDosTitulos;
    std::function<void(NotaEmCurso&)> depoisDoRodape;

    // ---- Where the later members differ (the defaults are the first ones') ----
    // A row 0 for the producer statement, the SUFRAMA line, the summary, the
    // pauta's heading, the NCM codes, the driver or the foot: none on this form.
    TTamanhoQteLPP lpp = Oito;
    // Titles one a column (when colunasTitulo is set): the rows of the
    // number, the due date and the value, each preceded by blanks up to 20.
    std::array<int, 3> linhasTituloColuna{};
    std::vector<int> colunasTitulo;
    // Instead of the titles' places, an own block of them.
    std::function<void(NotaEmCurso&)> faturaPropria;
    // Item rows: the product code's width (its "#" mask), the descriptions'
    // widths, the column of a text row's description (0: colTexto); a text
    // row's "." prints nothing; a billing unit puts the quantity in the
    // weight column; every piece of a body text moves a row, the last too.
    int larguraCodigo = 7;
    int larguraDescricao = 40, larguraDescricaoTexto = 50;
    int larguraQuantidade = 7, larguraPeso = 7;
    // The carrier block's weights preceded by blanks up to it (0: as formatted).
    int larguraPesoTransporte = 0;
    int colDescricaoTexto = 0;
    bool omitePonto = false;
    bool pesoPorUnidadeFaturamento = true;
    bool avancaUltimaLinhaTexto = false;
    // The freight statement: always, only with a freight, or none (nor the
    // blank row before it).
    enum class Frase { Sempre, ComFrete, Nenhuma } fraseFrete = Frase::Sempre;
    // The lines the item area holds; the box of its message; whether the
    // stopped invoice's job is discarded instead of sent.
    int limiteLinhas = 20;
    ui::MsgType caixaLimite = ui::MsgType::Information;
    bool descartaNoLimite = false;
    // The ICMS summary's heading, when it has rows (row 0: none).
    Posicao cabecalhoResumo;
};

// Prints the selection under key 0, each invoice a job of its own on RDprint:
// its set-up dialog, the form number (the sequence under its lock, or the
// list's), the titles renumbered to it, the page, and the marking, all in the
// invoice's one transaction, committed after the marking; a preview or a stop
// rolls it back. A reprint prints its stored number and takes none.
void ImprimeNotasFrigorifico(TRepasseImpressao& f, const PaginaFrigorifico& pagina);

// Each invoice selected under key 0 a job of its own on RDprint, a page of
// linhas x colunas at lpp lines per inch and 20 cpi: its set-up dialog (a
// refusal skips it), the preview's print button, the printer check, then
// imprimeNota on it; all under ComGuarda. An invoice another print numbered
// meanwhile (NotaJaImpressa) is rolled back and its job discarded; the run
// ends telling which.
void ImprimeCadaNota(TRepasseImpressao& f, int linhas, int colunas, const std::function<void(db::Session&)>& imprimeNota,
                     TTamanhoQteLPP lpp = Oito);

// ---- One meatpacking invoice: its number, titles and marking ----
// (Q_Imprime_Nota on the invoice; the frames of one page and of carried
// totals share them.)

// Opens the invoice's transaction and answers the number it prints: the
// sequence's next under its lock, or the list's; a reprint its stored
// number, with no lock and no transaction. An invoice another print has
// numbered since this one read it throws NotaJaImpressa (ImprimeCadaNota
// skips it), as does its marking.
double NumeraNota(TRepasseImpressao& f, db::Session& sessao, const QString& programa);
struct NotaJaImpressa {
    QString numero; // its number now
};
// The invoice's titles take the form number, in its transaction (not for a
// reprint).
void RenumeraTitulos(TRepasseImpressao& f, double numero);
// Marks the invoice printed with the number and commits; a preview or a
// reprint rolls back instead. With the list's numbers the next is one up.
void MarcaNota(TRepasseImpressao& f, db::Session& sessao, double numero);

// The one-page frame's pieces, for the frame of carried totals.
void ImprimeCabecalho(NotaEmCurso& n, const PaginaFrigorifico& p);
void ImprimeTitulos(NotaEmCurso& n, const PaginaFrigorifico& p, int primeira);
// Answers the rows of the summary printed from p.linhaResumo.
int ImprimeResumo(NotaEmCurso& n, const PaginaFrigorifico& p);
// The same from one reading of every invoice of the run.
int ImprimeResumoDaCorrida(NotaEmCurso& n, const PaginaFrigorifico& p);
void ImprimePauta(NotaEmCurso& n, const PaginaFrigorifico& p);
// The reference price of each product of the items, in one reading of
// pauta: the first price of each, as its own lookup would give it.
std::map<double, double> PrecosPauta(db::Query& pauta, db::Query& itens, double tabela);
void ImprimeMotorista(NotaEmCurso& n, const PaginaFrigorifico& p);
// A one-off query of a layout, open, with one float parameter (none: nullptr).
std::unique_ptr<db::Query> ConsultaAberta(const QStringList& sql, const char* parametro, double valor);
// The invoice's fiscal classifications (letter code and NCM), open, in order.
std::unique_ptr<db::Query> ConsultaClassificacoes(NotaEmCurso& n, const QString& programa);
// The same (code, NCM) from one reading of every invoice of the run.
const std::vector<std::pair<QString, QString>>& ClassificacoesDaCorrida(NotaEmCurso& n, const QString& programa);
void ImprimeRodape(NotaEmCurso& n, const PaginaFrigorifico& p);
// A product's item line at row r.
void ImprimeLinhaProduto(NotaEmCurso& n, const PaginaFrigorifico& p, int r, db::Query& item);
void ImprimeTotais(NotaEmCurso& n, const PaginaFrigorifico& p, bool freteZerado);
void ImprimeTransporte(NotaEmCurso& n, const PaginaFrigorifico& p);
// Answers the statement's last row (0: not printed).
int ImprimeProdutor(NotaEmCurso& n, const PaginaFrigorifico& p);

} // namespace familia_nota_saida
} // namespace korva
