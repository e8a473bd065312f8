#include "layouts/manual/U_Impressao_Nota_Avulsa_TeboRuvi.h"

#include "layouts/manual/DuasAreas.h"

namespace korva {

namespace {

// Runs of n asterisks at the columns of one line.
void Estrelas(std::vector<paginador::Marca>& marcas, int linha, int n, std::initializer_list<int> colunas)
{
    for (int coluna : colunas)
        marcas.push_back({linha, coluna, QString(n, u'*')});
}

std::vector<paginador::Marca> Anulacao()
{
    std::vector<paginador::Marca> m;
    Estrelas(m, 47, 10, {2, 20, 36, 50, 67});
    Estrelas(m, 49, 10, {2, 20, 36, 50, 67});
    Estrelas(m, 52, 20, {2});
    Estrelas(m, 52, 10, {53, 67});
    Estrelas(m, 52, 2, {63});
    Estrelas(m, 54, 20, {2, 44});
    Estrelas(m, 54, 2, {63});
    Estrelas(m, 54, 10, {67});
    Estrelas(m, 56, 2, {2});
    Estrelas(m, 56, 10, {15, 33, 44, 57, 71});
    return m;
}

} // namespace

// Ten product lines from 25 (the brought-forward line takes 25 on a continued
// form), descriptions of 27 then 32 characters up to 219, services from 39 in
// pieces of 27, all in comp12; the withheld-tax line with the total alone.
const duas_areas::Constantes& ConstantesTeboRuvi()
{
    static const duas_areas::Constantes c{
        .linhaProdutos = 25, .linhaContinuada = 25, .colunaDescricao = 8, .larguraDescricao = 32,
        .pedacosDescricao = 7, .larguraEstimativa = 27, .maximoEstimativa = 4, .linhaServicos = 39,
        .colunaServico = 8, .larguraServico = 27, .linhasBloco = 5, .minimoProdutos = 10, .servicosRetidos = 12,
        .colunaImposto = 8, .fonteImposto = {TFonte::comp12}, .colunaTransportar = 28,
        .transporteProdutos = {25, 8}, .transporteServicos = {39, 2}, .numero = {69, 71},
        .fonteNumero = {TFonte::expandido}, .anulacao = Anulacao(),
        .anulacaoServicos = {{42, 70, QStringLiteral("******")}, {44, 70, QStringLiteral("******")}},
        .larguraPrimeiroPedaco = 27, .fonteDescricao = {TFonte::comp12}, .segundoSemAcentos = true,
        .taxaNoImposto = false};
    return c;
}

} // namespace korva
