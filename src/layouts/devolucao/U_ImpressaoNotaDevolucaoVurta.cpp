#include "layouts/devolucao/U_ImpressaoNotaDevolucaoVurta.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/FormularioUmaPagina.h"

namespace korva {

namespace {

using namespace devolucao_uma_pagina;

const FormularioUmaPagina& Vurta()
{
    static const FormularioUmaPagina f{
        .linhas = 86,
        .colunas = 160,
        .lpp = Oito,
        .hora = false,
        .substituicao = false,
        .cabecalho = {.numero = {1, 127}, .natureza = {11, 12}, .cfop = {11, 59}, .cliente = {15, 12},
                      .documento = {15, 114}, .emissao = {15, 149}, .endereco = {17, 12}, .bairro = {17, 89},
                      .cep = {17, 121}, .entrada = {17, 149}, .cidade = {20, 12}, .fone = {20, 66}, .uf = {20, 98},
                      .inscricao = {20, 106}},
        .itens = {.antes = 25, .codigo = 11, .larguraCodigo = 7, .descricao = 21, .quantidade = 79, .classificacao = 0,
                  .situacao = 91, .unidade = 99, .peso = 109, .unitario = 124, .total = 145, .aliquota = 157,
                  .descontoTexto = 20, .descontoValor = 133, .linhasTexto = 8, .observacao = 22,
                  .larguraObservacao = 133, .limite = 20, .limiteComObservacao = 20},
        .totais = Totais(58, {23, 52, 83, 111, 141}, 61, {23, 52, 83, 111, 141}, false),
        .transporte = Transporte({{{65, 12}, {65, 102}, {65, 107}, {65, 133}, {67, 12}, {67, 87}, {67, 128}, {67, 133},
                                   {70, 15}, {70, 28}, {70, 120}, {70, 141}}}),
        .notas = {.cabecalho = 74, .coluna = 12, .maximo = 11}};
    return f;
}

} // namespace

void ImpressaoNotaDevolucaoVurta(QObject* Owner, TRDprint* RD) { ImprimeUmaPagina(Owner, RD, Vurta()); }

} // namespace korva

KORVA_EXPORTACAO(C, ImpressaoNotaDevolucaoVurta);
