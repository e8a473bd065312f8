#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Suvedo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/FormularioUmaPagina.h"

namespace korva {

namespace {

using namespace devolucao_uma_pagina;

// The totals stand on row 39: the counted lines stop above them (18, or 17
// with the empty row before the observation slices).
const FormularioUmaPagina& Suvedo()
{
    static const FormularioUmaPagina f{
        .linhas = 96,
        .colunas = 150,
        .lpp = Oito,
        .programa = QStringLiteral("/*PRG#7920*/"),
        .substituicao = false,
        .cabecalho = {.xx = {2, 85}, .numero = {2, 120}, .natureza = {7, 5}, .cfop = {7, 47}, .cliente = {10, 5},
                      .documento = {11, 88}, .emissao = {11, 123}, .endereco = {12, 5}, .bairro = {13, 81},
                      .cep = {13, 103}, .entrada = {13, 123}, .cidade = {14, 5}, .fone = {15, 61}, .uf = {15, 81},
                      .inscricao = {15, 92}, .hora = {15, 123}},
        .itens = {.antes = 20, .codigo = 6, .larguraCodigo = 7, .descricao = 16, .quantidade = 72, .classificacao = 0,
                  .situacao = 83, .unidade = 87, .peso = 91, .unitario = 100, .total = 118, .aliquota = 133,
                  .descontoTexto = 16, .descontoValor = 122, .linhasTexto = 16, .observacao = 16,
                  .larguraObservacao = 122, .limite = 18, .limiteComObservacao = 17},
        .totais = Totais(39, {21, 46, 75, 101, 126}, 41, {21, 46, 75, 101, 126}, false),
        .transporte = Transporte({{{44, 5}, {45, 89}, {45, 91}, {45, 120}, {46, 5}, {47, 74}, {47, 102}, {47, 120},
                                   {48, 11}, {48, 32}, {49, 100}, {49, 120}}}),
        .notas = {.cabecalho = 51, .coluna = 5, .maximo = 9},
        .rodape = {66, 118}};
    return f;
}

} // namespace

void impressao_nota_devolucao_quenvar_suvedo(QObject* Owner, TRDprint* RD) { ImprimeUmaPagina(Owner, RD, Suvedo()); }

} // namespace korva

// The export's name swaps two letters, as the host calls it.
KORVA_EXPORTACAO_PARA(C, ex_impressao_nota_devolucao_quenvar_sevudo, impressao_nota_devolucao_quenvar_suvedo);
