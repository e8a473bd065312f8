#pragma once

#include "layouts/BlocosNota.h"
#include "layouts/PaginadorTransporte.h"
#include "print/RDprintTypes.h"

#include <QString>
#include <array>

namespace korva {

class TRepasseImpressao;
class TRDprint;
namespace db {
class Dataset;
class Query;
} // namespace db
namespace familia_nota_saida {
struct PaginaNumeroGravado;
}

// What the stored-number forms with a page of their own share (Parovinque,
// TeboRuvi, VunoTreb), and the TeboRuvi routine VunoTreb runs with its own
// table.
namespace paginas_proprias {

using blocos_nota::Posicao;

// The carrier's tax number: "." as stored; "J" in the company's mask and "F"
// in the person's (FormataCNPJ, FormataCPF: no digit raises); any other kind
// as stored.
QString DocumentoTransportadora(db::Dataset& nota);

// Q_Observacao on the invoice with Q_Observacao_MetodoC's text, open.
db::Query& ObservacoesMetodoC(TRepasseImpressao& f, double sequencial);

// The invoice's fiscal classifications as "code-NCM", eight at most, from
// linha: porLinha a row, at the columns given (the first colunas entries).
void Classificacoes(TRDprint& rd, db::Dataset& ncm, int linha, const std::array<int, 4>& colunas, int porLinha,
                    TFontes fontes = {});

// The text made one line, its slices of largura from linha at coluna (three
// at most), each not empty on a row of its own; answers the row after them.
int Fatias(TRDprint& rd, const QString& texto, int linha, int largura, int coluna, TFontes fontes = {});

// A field of the page: its place, fonts and width (0: whole).
struct Campo {
    Posicao p;
    TFontes fontes;
    int largura = 0;
};

// One row of the TeboRuvi routine's table.
struct PaginaTeboRuvi {
    QString programa; // the classification query's comment
    // The form, and the job to the billing type's port (else the spooler).
    int linhas = 72, colunas = 83;
    TTamanhoQteLPP lpp = Seis;
    TFonteTamanhoPadrao fonte = S10cpp;
    bool portaPorTipo = true;
    // Header on every page (the time also on continued pages when
    // horaContinua); the seal and the fatura on the first.
    enum { Xx, Numero, Natureza, Cfop, Cliente, Documento, Emissao, Endereco, Bairro, Cep, Saida, Cidade, Fone, Uf,
           Inscricao, Hora, CamposCabecalho };
    std::array<Campo, CamposCabecalho> cabecalho{};
    bool horaContinua = false;
    Posicao selo;
    // Fatura: the first row, installments a row, their date and value columns.
    int linhaFatura = 0, porLinhaFatura = 3;
    std::array<int, 3> colVencimento{}, colValor{};

    // Items: the general item query (else TeboRuvi's), the paginator row,
    // the product columns (0: none; weight and quantity in one column: the
    // weight for "KG", else the quantity), the other rows' columns.
    bool itensGeral = false;
    paginador::RegraQuebra corpo;
    TFontes fonteItem;
    int colCodigo = 0, colDescricao = 0, larguraDescricao = 27, colNatureza = 0, colClassificacao = 0,
        colSituacao = 0, colUnidade = 0, colPeso = 0, colQuantidade = 0, colUnitario = 0, colTotal = 0,
        colAliquota = 0;
    bool descricaoKg = false; // "KG": 20 of the description, " - ", the quantity
    int colTexto = 0, colSelo = 0, colTotalTexto = 0, colCorpo = 2;
    TFontes fonteCorpo, fonteDesconto;

    // Foot of a continued page after its void marks: the authorisation line,
    // the page mark (only the numbers when marcaNumeros), the stub (the
    // customer by nomeStub).
    Campo autorizada;
    Posicao folha;
    bool marcaNumeros = false;
    Campo stubCliente, stubValor, stubPlaca, stubNumero;
    const char* nomeStub = "NOME_CLIENTE";

    // Last page: the tax line (row 0: none) and the observations from the
    // row after it; totals (base, ICMS, products; freight, expenses, IPI,
    // total); carrier (name, freight, plate, tax number, address, city,
    // state, registration), volumes (quantity, species, brand, gross, net);
    // the salesman's rows (row 0: none); the classifications from linhaNcm
    // (0: the row after the observations), ncmPorLinha a row.
    int linhaImposto = 0;
    bool observacoes = false;
    std::array<Posicao, 7> totais{};
    std::array<Campo, 8> transporte{};
    std::array<Posicao, 5> volumes{};
    int linhaVendedor = 0;
    int linhaNcm = 0, linhaNcmPaginas = 0;
    std::array<int, 4> colNcm{};
    int ncmPorLinha = 4;
    TFontes fonteNcm;
};

// The body's paginator row of these forms: limite rows a page from
// primeiraLinha, as many on a continued page after "DE TRANSPORTE", a full
// last page not broken; both carry lines at column 8 with their 43 dots.
paginador::RegraQuebra CorpoTransportado(int primeiraLinha, int limite);

// The stored-number frame's row of a form of the TeboRuvi routine: its set-up
// after each Abrir, the preview on, the series "1" without numbering control,
// an invoice printed before left as it is.
familia_nota_saida::PaginaNumeroGravado FormularioTeboRuvi(const PaginaTeboRuvi& p);

// The invoice Q_Imprime_Nota stands on, printed on its job under its stored
// number (the stored-number frame's own page).
void ImprimeTeboRuvi(TRepasseImpressao& f, TRDprint& rd, db::Query& nota, const QString& numero,
                     const PaginaTeboRuvi& p);

} // namespace paginas_proprias
} // namespace korva
