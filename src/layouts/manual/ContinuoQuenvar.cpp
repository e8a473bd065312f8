#include "layouts/manual/ContinuoQuenvar.h"

#include <array>
#include <limits>

namespace korva::area_fixa {

namespace {

// Each table: Continuo, Lacurova, Tevoluma.
template <typename T>
using PorMembro = std::array<T, 3>;

// The body: the first body row of a page (a continued page's brought-forward
// line) and its lines before the carry.
const PorMembro<int> kPrimeiraLinha{28, 28, 27};
const PorMembro<int> kLimite{25, 24, 25};

const PorMembro<Cabecalho> kCabecalho{{
    {.xx = {3, 103}, .numero = {4, 149}, .natureza = {10, 3}, .cfop = {10, 55}, .cliente = {13, 3},
     .documento = {13, 104}, .emissao = {13, 150}, .endereco = {15, 3}, .bairro = {15, 90}, .cep = {15, 119},
     .saida = {15, 150}, .cidade = {17, 3}, .fone = {17, 66}, .uf = {17, 95}, .inscricao = {17, 103},
     .hora = {17, 150}, .numeroCanhoto = {85, 149}},
    {.xx = {3, 104}, .numero = {1, 147}, .natureza = {9, 2}, .cfop = {9, 48}, .cliente = {13, 3},
     .documento = {13, 104}, .emissao = {13, 150}, .endereco = {16, 3}, .bairro = {16, 90}, .cep = {16, 119},
     .saida = {16, 150}, .cidade = {19, 3}, .fone = {19, 66}, .uf = {19, 95}, .inscricao = {19, 103},
     .hora = {19, 150}, .numeroCanhoto = {81, 147}, .fonteNatureza = {TFonte::comp20}},
    {.xx = {2, 102}, .numero = {3, 147}, .natureza = {9, 3}, .cfop = {9, 55}, .cliente = {12, 3},
     .documento = {12, 104}, .emissao = {12, 150}, .endereco = {14, 3}, .bairro = {14, 90}, .cep = {14, 119},
     .saida = {14, 150}, .cidade = {16, 3}, .fone = {16, 66}, .uf = {16, 95}, .inscricao = {16, 103},
     .hora = {16, 150}, .numeroCanhoto = {83, 147}},
}};

// The words' row before their first piece (0: none); the titles' first row,
// their columns and how many.
const PorMembro<int> kExtenso{19, 0, 18};
const PorMembro<int> kLinhaTitulos{21, 22, 19};
const PorMembro<LugarTitulo> kTitulo{{{0, 107, 130, 149}, {0, 22, 34, 63}, {0, 107, 130, 149}}};
const PorMembro<int> kTitulos{4, 4, 6};

const PorMembro<ColunasItem> kItem{{
    {.codigo = 2, .larguraCodigo = 8, .descricao = 14, .quantidade = 61, .classificacao = 71, .situacao = 79,
     .unidade = 89, .peso = 100, .unitario = 120, .larguraUnitario = 10, .total = 140, .icms = 153, .ipi = 157},
    {.codigo = 1, .larguraCodigo = 8, .descricao = 10, .quantidade = 53, .classificacao = 64, .situacao = 70,
     .unidade = 75, .peso = 79, .unitario = 88, .larguraUnitario = 10, .total = 110, .icms = 132, .ipi = 136},
    {.codigo = 2, .larguraCodigo = 8, .descricao = 14, .quantidade = 61, .classificacao = 71, .situacao = 79,
     .unidade = 89, .peso = 100, .unitario = 120, .larguraUnitario = 10, .total = 140, .icms = 153, .ipi = 0},
}};
// The ICMS observations' column; the CIF line's (0: none).
const PorMembro<int> kColIcms{14, 10, 14};
const PorMembro<int> kColCif{11, 0, 11};

const PorMembro<Totais> kTotais{{
    {.linha1 = 57, .linha2 = 59, .colunas = {19, 50, 85, 115, 145}, .substituicao = true},
    {.linha1 = 53, .linha2 = 56, .colunas = {18, 45, 80, 110, 145}, .substituicao = true,
     .colunas2 = {19, 45, 80, 110, 145}},
    {.linha1 = 52, .linha2 = 54, .colunas = {19, 50, 85, 115, 145}, .substituicao = true},
}};

// The carrier's three rows; its columns (name, freight type, plate, tax
// number; address, city, state, registration; volumes, kind, weights).
const PorMembro<std::array<int, 3>> kLinhasTransporte{{{63, 65, 67}, {60, 62, 65}, {58, 60, 62}}};
const PorMembro<std::array<int, 12>> kColunasTransporte{{{3, 99, 107, 133, 3, 96, 127, 130, 11, 23, 125, 149},
                                                         {3, 92, 98, 133, 3, 80, 119, 133, 11, 23, 117, 145},
                                                         {3, 99, 107, 133, 3, 96, 127, 130, 11, 23, 125, 149}}};

// Void marks of a continued page: the eight-asterisk columns on the totals'
// two rows and the carrier's three, and the freight type's "*" and the
// state's "**" columns.
struct Anulacao {
    std::array<std::vector<int>, 5> colunas;
    int tipoFrete, uf;
};
const PorMembro<Anulacao> kAnulacao{{
    {{{{19, 50, 85, 115, 145}, {19, 50, 85, 115, 145}, {3, 107, 133}, {3, 96, 133}, {5, 23, 128, 151}}}, 99, 126},
    {{{{18, 45, 80, 110, 145}, {19, 45, 80, 110, 145}, {2, 98, 133}, {3, 80, 133}, {5, 23, 117, 145}}}, 92, 119},
    {{{{19, 50, 85, 115, 145}, {19, 50, 85, 115, 145}, {3, 107, 133}, {3, 96, 133}, {11, 23, 125, 149}}}, 99, 126},
}};

// The lower blocks: the producer line's row, the additional observations'
// row (both at column 3), the tax rows' first row and columns, the legend's
// first row and columns, the stub.
const PorMembro<int> kProdutor{71, 68, 64};
const PorMembro<int> kAdicionais{72, 70, 66};
const PorMembro<int> kTributos{72, 71, 69};
const PorMembro<std::array<int, 5>> kColTributos{{{87, 93, 110, 125, 143}, {3, 10, 26, 44, 60}, {3, 12, 26, 46, 65}}};
const PorMembro<int> kLegenda{76, 73, 71};
const PorMembro<std::vector<int>> kColLegenda{{{88, 104, 120, 136}, {3}, {3}}};
const PorMembro<Canhoto> kCanhoto{{{85, 0, 40, 60, 108, 0}, {84, 0, 2, 60, 68, 0}, {84, 0, 40, 60, 108, 0}}};

Transporte TransporteDe(std::size_t m)
{
    const auto& l = kLinhasTransporte[m];
    const auto& c = kColunasTransporte[m];
    return {.razao = {l[0], c[0]}, .tipoFrete = {l[0], c[1]}, .placa = {l[0], c[2]}, .cgc = {l[0], c[3]},
            .endereco = {l[1], c[4]}, .cidade = {l[1], c[5]}, .uf = {l[1], c[6]}, .inscricao = {l[1], c[7]},
            .volumes = {l[2], c[8]}, .especie = {l[2], c[9]}, .pesoBruto = {l[2], c[10]},
            .pesoLiquido = {l[2], c[11]}, .mascaraPeso = QStringLiteral("###.00"), .larguraPeso = 10};
}

std::vector<paginador::Marca> AnulacaoDe(std::size_t m)
{
    const Totais& t = kTotais[m];
    const auto& l = kLinhasTransporte[m];
    const std::array<int, 5> linhas{t.linha1, t.linha2, l[0], l[1], l[2]};
    const Anulacao& a = kAnulacao[m];
    std::vector<paginador::Marca> marcas;
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        for (int coluna : a.colunas[k])
            marcas.push_back({linhas[k], coluna, QString(8, u'*')});
        if (k == 2)
            marcas.push_back({l[0], a.tipoFrete, QStringLiteral("*")});
        if (k == 3)
            marcas.push_back({l[1], a.uf, QStringLiteral("**")});
    }
    return marcas;
}

} // namespace

FormularioAreaFixa ContinuoQuenvar(MembroContinuo membro)
{
    const auto m = std::size_t(membro);
    FormularioAreaFixa f{.linhas = 88, .colunas = 165, .lpp = Oito, .spooler = true};
    f.programa = QStringLiteral("/*PRG#7962*/");
    f.cabecalho = kCabecalho[m];
    if (kExtenso[m] > 0)
        f.antesDosTitulos = ExtensoCorrido(kExtenso[m], kLinhaTitulos[m]);
    f.linhaTitulos = kLinhaTitulos[m];
    for (int k = 0; k < kTitulos[m]; ++k)
        f.titulos.push_back({k, kTitulo[m].numero, kTitulo[m].vencimento, kTitulo[m].valor});
    f.item = kItem[m];
    f.item.larguraQuantidade = 8;
    f.item.larguraClassificacao = 5;
    f.item.larguraPeso = 10;
    // Descriptions in pieces of 45 as far as they go.
    f.larguraDescricao = 45;
    f.pedacosDescricao = std::numeric_limits<int>::max() / 45;
    f.unidadePeso = true;
    f.colObservacao = 7;
    f.larguraCorpo = 150;
    f.larguraIcms = 145;
    f.colIcms = kColIcms[m];
    f.colCif = kColCif[m];
    f.continuacao.emplace();
    f.continuacao->limite = kLimite[m];
    f.continuacao->primeiraLinha = kPrimeiraLinha[m];
    f.continuacao->anulacao = AnulacaoDe(m);
    f.totais = kTotais[m];
    f.transporte = TransporteDe(m);
    f.produtorLinha = Posicao{kProdutor[m], 3};
    f.semProdutor = {15};
    if (membro == MembroContinuo::Tevoluma)
        f.produtores.push_back({9, QStringLiteral("TIBRE. IND. COM. ALIM. LTDA.")});
    f.adicionais = Posicao{kAdicionais[m], 3};
    f.linhaTributos = kTributos[m];
    f.colTributos = kColTributos[m];
    f.linhaLegenda = kLegenda[m];
    f.colLegenda = kColLegenda[m];
    f.maximoLegenda = 0;
    f.canhoto = kCanhoto[m];
    return f;
}

} // namespace korva::area_fixa
