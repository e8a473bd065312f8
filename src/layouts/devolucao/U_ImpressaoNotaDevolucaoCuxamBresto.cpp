/*
 * Describes one 66-line, 160-column return form as data and prints it through ImprimeUmaPagina,
 * which does the work. Changing the layout means changing the positions, not code.
 */
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoCuxamBresto.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/FormularioUmaPagina.h"

namespace korva {

namespace {

using namespace devolucao_uma_pagina;

// No quantity column and no returned invoices on this form.
const FormularioUmaPagina& CuxamBresto()
{
    // Built on the first call and kept for the program's life, which the callbacks in
    // ImprimeUmaPagina need as they refer to it. Items start on row 22; 13 counted one-line rows
    // end on 34, or 35 with the empty row before the observations, clear of the totals on 41. hora
    // is false, so its missing position is not used, and notas and rodape stay at their defaults.
    static const FormularioUmaPagina f{
        .linhas = 66,
        .colunas = 160,
        .lpp = Seis,
        .spooler = true,
        .hora = false,
        .substituicao = false,
        .cabecalho = {.xx = {4, 96}, .numero = {4, 128}, .natureza = {9, 1}, .cfop = {9, 52}, .cliente = {12, 1},
                      .documento = {12, 96}, .emissao = {12, 138}, .endereco = {14, 1}, .bairro = {14, 83},
                      .cep = {14, 111}, .entrada = {14, 138}, .cidade = {16, 1}, .fone = {16, 68}, .uf = {16, 89},
                      .inscricao = {16, 96}, .fonteNatureza = {TFonte::comp17}},
        .itens = {.antes = 21, .codigo = 1, .larguraCodigo = 5, .descricao = 9, .quantidade = 0, .classificacao = 76,
                  .situacao = 84, .unidade = 93, .peso = 97, .unitario = 108, .total = 127, .aliquota = 145,
                  .descontoTexto = 11, .descontoValor = 135, .linhasTexto = 8, .observacao = 11,
                  .larguraObservacao = 141, .limite = 13, .limiteComObservacao = 13},
        .totais = Totais(41, {19, 50, 85, 115, 140}, 43, {19, 54, 85, 115, 140}, false),
        .transporte = Transporte({{{46, 2}, {46, 73}, {46, 79}, {46, 105}, {48, 2}, {48, 70}, {48, 97}, {48, 105},
                                   {50, 11}, {50, 20}, {50, 105}, {50, 138}}})};
    return f;
}

} // namespace

void ImpressaoNotaDevolucaoCuxamBresto(QObject* Owner, TRDprint* RD) { ImprimeUmaPagina(Owner, RD, CuxamBresto()); }

} // namespace korva

KORVA_EXPORTACAO(C, ImpressaoNotaDevolucaoCuxamBresto);
