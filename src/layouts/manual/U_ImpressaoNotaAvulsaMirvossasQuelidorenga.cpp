/*
 * Builds the description of one fixed-area form that can run over several pages and passes it to
 * ImprimeAreaFixa. The table is made on the first print and kept for later ones; Anulacao supplies
 * the marks that fill the totals and the carrier on a page that is continued. Those marks repeat
 * coordinates of the table, so a field that moves there has to move in both places.
 */
#include "layouts/manual/U_ImpressaoNotaAvulsaMirvossasQuelidorenga.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/FormularioAreaFixa.h"

#include <limits>

namespace korva {

namespace {

using namespace area_fixa;

// Void marks of a continued page: the totals' two rows, the carrier's three.
std::vector<paginador::Marca> Anulacao()
{
    const QString oito(8, u'*');
    std::vector<paginador::Marca> marcas;
    // Ten marks: the five columns of the totals on each of their rows, 59 and 61.
    for (int linha : {59, 61})
        for (int coluna : {17, 50, 82, 115, 150})
            marcas.push_back({linha, coluna, oito});
    // Twelve marks on the carrier's rows. The freight type gets one star and the state two, as
    // their fields are narrow; the gross weight's mark begins at 125, its field at 123.
    for (const auto& [linha, coluna, texto] :
         std::initializer_list<std::tuple<int, int, QString>>{{64, 3, oito}, {64, 101, QStringLiteral("*")},
                                                              {64, 107, oito}, {64, 135, oito}, {66, 3, oito},
                                                              {66, 76, oito}, {66, 129, QStringLiteral("**")},
                                                              {66, 135, oito}, {68, 5, oito}, {68, 27, oito},
                                                              {68, 125, oito}, {68, 150, oito}})
        marcas.push_back({linha, coluna, texto});
    return marcas;
}

// 88 x 165 at 8 lpi through the spooler, no hand-over by company; the words
// from row 19, seven titles from row 18 (the seventh on the first item row),
// 32 body lines a page from row 24, the producer line for every company, no
// tax rows and no legend.
const FormularioAreaFixa& MirvossasQuelidorenga()
{
    // Built once, in a lambda because the lists need code after the braces. The limit on
    // description pieces is the largest int divided by the width 45, so pieces times width still
    // fits an int.
    static const FormularioAreaFixa f = [] {
        FormularioAreaFixa f{
            .linhas = 88, .colunas = 165, .lpp = Oito, .spooler = true, .programa = QStringLiteral("/*PRG#7962*/"),
            .cabecalho = {.xx = {3, 107}, .numero = {3, 147}, .natureza = {9, 1}, .cfop = {9, 62},
                          .cliente = {12, 1}, .documento = {12, 112}, .emissao = {12, 142}, .endereco = {14, 1},
                          .bairro = {14, 83}, .cep = {14, 120}, .saida = {14, 142}, .cidade = {16, 1},
                          .fone = {16, 72}, .uf = {16, 101}, .inscricao = {16, 107}, .hora = {16, 142},
                          .numeroCanhoto = {83, 147}, .fonteNumero = {TFonte::negrito, TFonte::comp12}},
            .linhaTitulos = 18,
            .item = {.codigo = 1, .larguraCodigo = 8, .descricao = 10, .quantidade = 85, .classificacao = 66,
                     .situacao = 73, .unidade = 79, .peso = 0, .unitario = 104, .larguraUnitario = 10, .total = 136,
                     .icms = 150, .ipi = 157, .larguraQuantidade = 8, .larguraClassificacao = 5},
            .larguraDescricao = 45, .pedacosDescricao = std::numeric_limits<int>::max() / 45,
            .unidadePeso = true,
            .colObservacao = 7, .larguraCorpo = 150, .larguraIcms = 145, .colCif = 11,
            .colIcms = 11,
            .totais = {.linha1 = 59, .linha2 = 61, .colunas = {17, 50, 82, 115, 150}, .substituicao = true},
            .transporte = {.razao = {64, 3}, .tipoFrete = {64, 101}, .placa = {64, 107}, .cgc = {64, 135},
                           .endereco = {66, 3}, .cidade = {66, 76}, .uf = {66, 129}, .inscricao = {66, 135},
                           .volumes = {68, 5}, .especie = {68, 27}, .pesoBruto = {68, 123},
                           .pesoLiquido = {68, 150}, .mascaraPeso = QStringLiteral("###.00"), .larguraPeso = 10},
            .produtorLinha = Posicao{71, 3}, .adicionais = Posicao{72, 3}, .produtores = {},
            .produtorSempre = true,
            .canhoto = Canhoto{.linha = 83, .data = 0, .cliente = 35, .larguraCliente = 60, .valor = 100, .numero = 0},
        };
        f.antesDosTitulos = ExtensoCorrido(18, 18);
        // k counts rows from linhaTitulos, so the titles go from row 18 to row 24.
        for (int k = 0; k < 7; ++k)
            f.titulos.push_back({k, 107, 130, 149});
        // continuacao starts empty and must be filled before the assignments through it. Its 32
        // lines from row 24 end on row 55, above the totals on row 59.
        f.continuacao.emplace();
        f.continuacao->limite = 32;
        f.continuacao->primeiraLinha = 24;
        f.continuacao->anulacao = Anulacao();
        return f;
    }();
    return f;
}

} // namespace

void ImpressaoNotaAvulsaMirvossasQuelidorenga(QObject* Owner, TRDprint* RD)
{
    ImprimeAreaFixa(Owner, *RD, MirvossasQuelidorenga());
}

} // namespace korva

KORVA_EXPORTACAO(C, ImpressaoNotaAvulsaMirvossasQuelidorenga);
