#pragma once

#include "print/RDprintTypes.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace korva {

class TRDprint;
namespace db {
class Dataset;
}

// The blocks every invoice form prints the same way, placed by each form's
// own table: the totals, the carrier and volumes, the producer statement
// and a product line.
namespace blocos_nota {

// A place on the page; row 0: not printed on this form.
struct Posicao {
    int linha = 0;
    int coluna = 0;
};
// The text at the place: in the default font with no fonts given, else in them.
void Imprime(TRDprint& rd, Posicao p, const QString& texto, TFontes fontes = {});

// The invoice's header: the outbound mark "XX", the form number (expanded),
// the operation (its description's first 40 in fonteNatureza, its code as
// "5.101"), the customer and its tax number by person kind ("E": the foreign
// mask and "ISENTO"), the dates, the address and the exit time.
struct BlocoCabecalho {
    Posicao xx, numero, natureza;
    TFontes fonteNatureza;
    Posicao cfop, cliente, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf, inscricao, hora;
};
void Cabecalho(TRDprint& rd, db::Dataset& nota, const BlocoCabecalho& b, const QString& numero);

// The totals' two rows of five: ICMS base and tax, the substitution's base
// and tax (or "0,00"), the products; the freight (or "0,00"), "0,00", the
// other expenses, the IPI, the invoice's total.
struct BlocoTotais {
    std::array<Posicao, 5> linha1{}, linha2{};
    bool substituicao = false;
    // Both rows of a column before the next column, else row by row.
    bool porColuna = false;
    TFontes fontes;
};
void Totais(TRDprint& rd, db::Dataset& nota, const BlocoTotais& b, bool freteZerado);

// The carrier and volumes: name, freight type, plate, tax number, address,
// city, state, registration, volumes, species, brand, gross and net weight,
// the order line.
struct BlocoTransporte {
    enum Campo {
        Razao, TipoFrete, Placa, Cgc, Endereco, Cidade, Uf, Inscricao, Volumes, Especie, Marca, PesoBruto,
        PesoLiquido, Pedido, Campos
    };
    std::array<Posicao, Campos> campos{};
    TFontes fontes;
    std::optional<TFontes> fontePlaca; // none: fontes
    bool mascaraCgc = false;           // 14 characters in the company's mask
    int larguraCidade = 0;             // 0: whole
    bool volumesSeNaoZero = false;
    QString mascaraPeso = QStringLiteral("###.00");
    int larguraPeso = 0; // preceded by blanks up to it; 0: as formatted
};
// The species and the net weight may come from the form (the last item's
// quantity, the items' weight) instead of the invoice.
void Transporte(TRDprint& rd, db::Dataset& nota, const BlocoTransporte& b,
                const std::optional<QString>& especie = std::nullopt,
                const std::optional<double>& pesoLiquido = std::nullopt);

// "MERCADORIA PRODUZIDA POR " the producer " SIF " the SIF of the list's
// current invoice (none without a SIF): the producer named by the company
// (produtores), else the company's name; whole at p, or in up to three
// slices of fatia, a row each. Answers its last row (0: not printed).
int Produtor(TRDprint& rd, db::Dataset* lista, Posicao p, const std::vector<std::pair<int, QString>>& produtores,
             int fatia = 0);

// A product's line: the columns (0: not printed) and the widths of code,
// description, quantity and weight. A billing unit puts the quantity in the
// weight column when pesoPorUnidadeFaturamento; no rate under SUFRAMA.
struct ColunasProduto {
    int codigo = 0, descricao = 0, quantidade = 0, classificacao = 0, situacao = 0, unidade = 0, peso = 0,
        unitario = 0, total = 0, aliquota = 0;
    int larguraCodigo = 7, larguraDescricao = 40, larguraQuantidade = 7, larguraPeso = 7;
    bool pesoPorUnidadeFaturamento = true;
    int larguraClassificacao = 5;
    // The ICMS rate's mask; the IPI rate and value (0: not printed), and the
    // weight column 0 leaves the weight out.
    QString mascaraAliquota = QStringLiteral("#0.0");
    int aliquotaIpi = 0, valorIpi = 0;
};
void LinhaProduto(TRDprint& rd, int linha, db::Dataset& item, const ColunasProduto& c, bool suframa);

} // namespace blocos_nota
} // namespace korva
