#include "layouts/devolucao/U_Impressao_Nota_Devolucao_DelvoSunta.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/FormularioUmaPagina.h"

namespace korva {

namespace {

using namespace devolucao_uma_pagina;

const FormularioUmaPagina& DelvoSunta()
{
    static const FormularioUmaPagina f{
        .linhas = 86,
        .colunas = 160,
        .lpp = Oito,
        .hora = false,
        .substituicao = false,
        .cabecalho = {.numero = {6, 113}, .natureza = {14, 12}, .cfop = {14, 56}, .cliente = {18, 12},
                      .documento = {18, 101}, .emissao = {18, 140}, .endereco = {20, 12}, .bairro = {20, 83},
                      .cep = {20, 112}, .entrada = {20, 140}, .cidade = {23, 12}, .fone = {23, 65}, .uf = {23, 91},
                      .inscricao = {23, 98}},
        .itens = {.antes = 28, .codigo = 12, .larguraCodigo = 7, .descricao = 22, .quantidade = 73, .classificacao = 0,
                  .situacao = 85, .unidade = 91, .peso = 96, .unitario = 109, .total = 133, .aliquota = 147,
                  .descontoTexto = 22, .descontoValor = 133, .linhasTexto = 8, .observacao = 22,
                  .larguraObservacao = 133, .limite = 20, .limiteComObservacao = 20},
        .totais = Totais(57, {23, 52, 83, 111, 141}, 59, {23, 52, 83, 111, 141}, false),
        .transporte = Transporte({{{63, 12}, {63, 93}, {63, 100}, {63, 126}, {65, 12}, {65, 85}, {65, 118}, {65, 124},
                                   {68, 15}, {68, 38}, {68, 120}, {68, 141}}}),
        .notas = {.cabecalho = 72, .coluna = 12, .maximo = 6}};
    return f;
}

} // namespace

void impressao_nota_devolucao_delvosunta(QObject* Owner, TRDprint* RD) { ImprimeUmaPagina(Owner, RD, DelvoSunta()); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_delvosunta);
