/*
 * Describes two 86-line return forms as plain data and hands the chosen one to ImprimeUmaPagina,
 * which does the work of the run. Formulario builds either form from paired positions, and
 * ImprimeDelvoSuntaOuVurta picks one by its flag. No query or print call is made here, so moving a
 * field means changing a number in the table.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_DelvoSunta.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/FormularioUmaPagina.h"

namespace korva {

namespace {

using namespace devolucao_uma_pagina;

// DelvoSunta's form and Vurta's copy of it, each position as (DelvoSunta,
// Vurta).
FormularioUmaPagina Formulario(bool vurta)
{
    // p picks a row and column pair, c a single number, both in the same argument order. With
    // vurta true the invoice number goes to row 1, column 127, instead of row 6, column 113.
    const auto p = [vurta](Posicao d, Posicao v) { return vurta ? v : d; };
    const auto c = [vurta](int d, int v) { return vurta ? v : d; };
    // The two totals rows are two lines apart on the first form (57 and 59) and three on the
    // second (58 and 61), while their columns are the same on both.
    const int totais1 = c(57, 58), totais2 = c(59, 61);
    // Designated initializers must keep the order in which the members are declared, so a new
    // field goes in at its declared place, not at the end.
    return {.linhas = 86,
            .colunas = 160,
            .lpp = Oito,
            .hora = false,
            .substituicao = false,
            .cabecalho = {.numero = p({6, 113}, {1, 127}), .natureza = p({14, 12}, {11, 12}),
                          .cfop = p({14, 56}, {11, 59}), .cliente = p({18, 12}, {15, 12}),
                          .documento = p({18, 101}, {15, 114}), .emissao = p({18, 140}, {15, 149}),
                          .endereco = p({20, 12}, {17, 12}), .bairro = p({20, 83}, {17, 89}),
                          .cep = p({20, 112}, {17, 121}), .entrada = p({20, 140}, {17, 149}),
                          .cidade = p({23, 12}, {20, 12}), .fone = p({23, 65}, {20, 66}), .uf = p({23, 91}, {20, 98}),
                          .inscricao = p({23, 98}, {20, 106})},
            .itens = {.antes = c(28, 25), .codigo = c(12, 11), .larguraCodigo = 7, .descricao = c(22, 21),
                      .quantidade = c(73, 79), .classificacao = 0, .situacao = c(85, 91), .unidade = c(91, 99),
                      .peso = c(96, 109), .unitario = c(109, 124), .total = c(133, 145), .aliquota = c(147, 157),
                      .descontoTexto = c(22, 20), .descontoValor = 133, .linhasTexto = 8, .observacao = 22,
                      .larguraObservacao = 133, .limite = 20, .limiteComObservacao = 20},
            .totais = Totais(totais1, {23, 52, 83, 111, 141}, totais2, {23, 52, 83, 111, 141}, false),
            .transporte = Transporte({{p({63, 12}, {65, 12}), p({63, 93}, {65, 102}), p({63, 100}, {65, 107}),
                                       p({63, 126}, {65, 133}), p({65, 12}, {67, 12}), p({65, 85}, {67, 87}),
                                       p({65, 118}, {67, 128}), p({65, 124}, {67, 133}), p({68, 15}, {70, 15}),
                                       p({68, 38}, {70, 28}), p({68, 120}, {70, 120}), p({68, 141}, {70, 141})}}),
            .notas = {.cabecalho = c(72, 74), .coluna = 12, .maximo = c(6, 11)}};
}

} // namespace

void ImprimeDelvoSuntaOuVurta(QObject* Owner, TRDprint* RD, bool vurta)
{
    // Both forms are built on the first call, whichever is asked for, and stay alive until the
    // program ends. The reference passed on below therefore never dangles.
    static const FormularioUmaPagina delvoSunta = Formulario(false), copiaVurta = Formulario(true);
    ImprimeUmaPagina(Owner, RD, vurta ? copiaVurta : delvoSunta);
}

void impressao_nota_devolucao_delvosunta(QObject* Owner, TRDprint* RD) { ImprimeDelvoSuntaOuVurta(Owner, RD, false); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_delvosunta);
