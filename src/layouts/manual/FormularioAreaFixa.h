#pragma once

#include "layouts/PaginadorTransporte.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/RDprintTypes.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QObject;

namespace korva {

class TRDprint;

namespace familia_nota_avulsa {
struct NotaAvulsa;
}

// The manual-invoice forms with a fixed item area, one page per invoice: the
// Quenvar plants' forms and CuxamBresto's. A form is one row of positions
// over one run; its unit adds the steps no other form has.
namespace area_fixa {

using familia_nota_saida::Posicao;

// The header; numeroCanhoto, the form number again at the stub's place.
struct Cabecalho {
    Posicao xx, numero, natureza, cfop, cliente, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf,
        inscricao, hora;
    Posicao numeroCanhoto{};
    TFontes fonteNatureza{};
    TFontes fonteNumero{TFonte::comp12};  // the number at the top
};

// A title's row (from the block's first) and its three columns.
struct LugarTitulo {
    int linha, numero, vencimento, valor;
};

// Item columns; 0: not on this form.
struct ColunasItem {
    int codigo, larguraCodigo, descricao, quantidade, classificacao, situacao, unidade, peso, unitario,
        larguraUnitario, total, icms, ipi;
    int larguraQuantidade = 7, larguraClassificacao = 4, larguraPeso = 6;
};

// Two rows of five amounts; the first row's third and fourth are the ICMS
// substitution when substituicao, else "0,00". The second row at colunas2
// where given.
struct Totais {
    int linha1, linha2;
    std::array<int, 5> colunas;
    bool substituicao;
    std::array<int, 5> colunas2{};
};

struct Transporte {
    Posicao razao, tipoFrete, placa, cgc, endereco, cidade, uf, inscricao, volumes, especie, pesoBruto, pesoLiquido;
    QString mascaraPeso;
    int larguraPeso = 0;  // right-aligned to it (0: as formatted)
    TFontes fontePlaca{TFonte::comp12};
};

// Titles in columns: number, due date and value each on a row of its own,
// one column a title, filled on the left to 20; none past the last column.
struct TitulosEmColunas {
    std::array<int, 3> linhas;
    std::vector<int> colunas;
};

// The ICMS summary: a heading when there are rows, then a row a line.
struct ResumoIcms {
    int linha = 0;  // the first row (0: none)
    std::array<int, 5> colunas{};
    std::optional<Posicao> cabecalho{};
};

// The classification legend from linha, a row of its columns after another,
// at most maximo entries (0: all).
struct Legenda {
    int linha = 0;  // 0: none
    std::vector<int> colunas{};
    int maximo = 8;
};

// The receipt stub; a column 0 is not printed.
struct Canhoto {
    int linha, data, cliente, larguraCliente, valor, numero;
};

struct FormularioAreaFixa {
    int linhas{}, colunas{};
    TTamanhoQteLPP lpp{};
    std::optional<bool> spooler{};
    QString programa{};  // comment of every query and of the marking
    QString aliasSubstituicao = QStringLiteral("VALOR_ICMS_SUBSTITUICAO");
    Cabecalho cabecalho{};
    // Titles from linhaTitulos (or the row antesDosTitulos answers) to their
    // places, none past them; without places they flow along the row and
    // go on at column 1 of the next when they would pass corteTitulos.
    int linhaTitulos = 0;
    std::vector<LugarTitulo> titulos{};
    int corteTitulos = 146;
    std::function<int(familia_nota_avulsa::NotaAvulsa&)> antesDosTitulos{};
    // Item area: the row before the first item, the columns; descriptions in
    // pieces (or whole, never wrapped).
    int linhaItens{};
    ColunasItem item{};
    bool descricaoInteira = false;
    int larguraDescricao = 50, pedacosDescricao = 4;
    bool unidadePeso = false;  // the product's weight unit before the item's
    // Body and ICMS observations in pieces (2 and 3 of them) at colObservacao;
    // the CIF line at colCif, after an empty row while the count is below
    // contagemComBranco; more counted lines than limite are refused.
    int colObservacao{}, larguraCorpo{}, larguraIcms{}, colCif{};
    int contagemComBranco{}, limite{};
    // A body that runs over continued pages instead of a fixed area: the
    // break's row (the body's first row, the limit, the void marks); the ICMS
    // observations at colIcms, the CIF line only with colCif.
    std::optional<paginador::RegraTransporte> continuacao{};
    int colIcms{};
    Totais totais{};
    Transporte transporte{};
    // Producer and additional observations: in the left box (pieces of 48
    // from caixa), or the producer line whole at produtorLinha (none for the
    // companies semProdutor) and the observations in two rows of 70 after
    // the tax rows (or at adicionais). Without either, no producer and no
    // observations. A company without a SIF has no producer line unless
    // produtorSempre.
    std::optional<Posicao> caixa{};
    std::optional<Posicao> produtorLinha{};
    std::optional<Posicao> adicionais{};
    std::vector<double> semProdutor{};
    std::vector<std::pair<double, QString>> produtores = {{2, QStringLiteral("FRIGORIFICO SERU DALMO S/A")},
                                                         {6, QStringLiteral("IND. COM. ALIM. NOVA LUVEM LTDA")}};
    bool produtorSempre = false;
    // Tax rows from linhaTributos, one a row (0: none); the legend from
    // linhaLegenda (0: none), a row of its columns after another, at most
    // maximoLegenda entries (0: all).
    int linhaTributos = 0;
    std::array<int, 5> colTributos{};
    int linhaLegenda = 0;
    std::vector<int> colLegenda{};
    int maximoLegenda = 8;
    std::optional<Canhoto> canhoto{};
    std::function<void(familia_nota_avulsa::NotaAvulsa&)> depoisDoCanhoto{};
    // The one-page forms of DelvoSunta's kind: titles in columns, the tax
    // rows' heading, more pieces of additional observations (70 each), the
    // invoice query's carrier stand-in and replaced columns. colCif 0: no
    // CIF line.
    std::optional<TitulosEmColunas> titulosEmColunas{};
    std::optional<Posicao> cabecalhoTributos{};
    int pedacosAdicionais = 2;
    familia_nota_avulsa::ConsultaNota::SemTransportadora semTransportadora =
        familia_nota_avulsa::ConsultaNota::SemTransportadora::OProprio;
    std::vector<std::pair<QString, QString>> substitui{};
};

// The blocks a form of another kind prints the same way (the two-area forms).
void ImprimeCabecalho(familia_nota_avulsa::NotaAvulsa& n, const Cabecalho& c);
void ImprimeTitulos(familia_nota_avulsa::NotaAvulsa& n, const TitulosEmColunas& t, const QString& programa);
// The totals' two rows, the carrier and the volumes.
void ImprimeTotais(familia_nota_avulsa::NotaAvulsa& n, const Totais& t, const Transporte& c,
                   const QString& aliasSubstituicao = QStringLiteral("VALOR_ICMS_SUBSTITUICAO"));
// Answers the rows printed.
int ImprimeResumo(familia_nota_avulsa::NotaAvulsa& n, const ResumoIcms& r, const QString& programa);
void ImprimeLegenda(familia_nota_avulsa::NotaAvulsa& n, const Legenda& l, const QString& programa);
// The additional observations, when there are any, in pieces of 70 from p.
void ImprimeAdicionais(familia_nota_avulsa::NotaAvulsa& n, Posicao p, int pedacos);

// Prints the selection under key 0: RD's set-up after Abrir (a refusal
// ends the run, nothing written), per invoice its own number, the page, the
// item area checked against its limit after it is laid out, and on a first
// print the marking ('I', the titles renumbered, the counter) committed.
void ImprimeAreaFixa(QObject* owner, TRDprint& rd, const FormularioAreaFixa& f);

// The rows of a Quenvar plant's blocks: the item area's (the row before the
// first item), the totals' first (the second two below), the left box's,
// the first tax row's, the legend's and the stub's.
struct LinhasPlanta {
    int itens, totais, caixa, tributos, legenda, canhoto;
};
// The Quenvar layouts' company hand-over: a selection of company 4 prints on
// the Caxeru form, of 5 on the Suvedo form, and the run then ends with the
// silent abort; any other returns.
void DespachaPlantasQuenvar(QObject* owner, TRDprint* rd);
// A Quenvar layout's run: the hand-over, then the form f.
void ImprimeQuenvar(QObject* owner, TRDprint* rd, const FormularioAreaFixa& f);

// What the Quenvar plants' forms share (96 x 150 at 8 lpi, titles two a row,
// the counted area of 20, the boxes' columns) on the plant's rows.
FormularioAreaFixa PlantaQuenvar(const LinhasPlanta& linhas);

// The total in words below the header, in pieces of 80 at column 17 from
// the row after linha as far as it goes; the titles then from linhaTitulos.
std::function<int(familia_nota_avulsa::NotaAvulsa&)> ExtensoCorrido(int linha, int linhaTitulos);

// The amount mask the forms share.
QString Valor(double v);
// A number right-aligned by the unit's AlinhaDireita.
QString Alinhado(double v, const QString& mascara, int largura);

} // namespace area_fixa
} // namespace korva
