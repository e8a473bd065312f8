/*
 * Sends the selected return to the form of its company, or prints it on an 86-line page described
 * wholly as data. The entry point reads the company first. Only when it is neither 4 nor 5 does
 * the table of positions go to the shared one-page printer, so a field is moved by changing its
 * line and column pair and no printing code.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/FormularioUmaPagina.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Caxeru.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Suvedo.h"
#include "ui/Abort.h"

namespace korva {

namespace {

using namespace devolucao_uma_pagina;

const FormularioUmaPagina& Quenvar()
{
    // Built on the first call and kept for the life of the process, so the reference handed out
    // stays valid.
    static const FormularioUmaPagina f{
        .linhas = 86,
        .colunas = 160,
        .lpp = Oito,
        .cabecalho = {.xx = {6, 116}, .numero = {4, 117}, .natureza = {12, 1}, .cfop = {12, 51}, .cliente = {16, 1},
                      .documento = {16, 96}, .emissao = {16, 140}, .endereco = {19, 1}, .bairro = {19, 83},
                      .cep = {19, 112}, .entrada = {19, 140}, .cidade = {21, 1}, .fone = {21, 61}, .uf = {21, 89},
                      .inscricao = {21, 96}, .hora = {21, 140}, .fonteNatureza = {TFonte::comp17}},
        .itens = {.antes = 32, .codigo = 1, .larguraCodigo = 7, .descricao = 11, .quantidade = 60, .classificacao = 69,
                  .situacao = 76, .unidade = 84, .peso = 97, .unitario = 113, .total = 135, .aliquota = 148,
                  .descontoTexto = 11, .descontoValor = 135, .linhasTexto = 8, .observacao = 11,
                  .larguraObservacao = 141, .limite = 20, .limiteComObservacao = 20},
        .totais = Totais(56, {19, 50, 85, 115, 145}, 59, {19, 54, 85, 115, 145}, true),
        .transporte = Transporte({{{63, 2}, {63, 95}, {63, 100}, {63, 126}, {65, 2}, {65, 90}, {65, 120}, {65, 126},
                                   {68, 11}, {68, 20}, {68, 120}, {68, 146}}}),
        .notas = {.cabecalho = 72, .coluna = 2, .maximo = 6}};
    return f;
}

} // namespace

void impressao_nota_devolucao_quenvar(QObject* Owner, TRDprint* RD)
{
    // Unlike the continuous and Lacurova entries, an exception from this lookup is not caught
    // here: it ends the call before a form is chosen.
    const double empresa = EmpresaDaDevolucaoSelecionada();
    // The plants' forms print the whole selection; the caller learns of it
    // by the silent cancel.
    if (empresa == 4) {
        impressao_nota_devolucao_quenvar_caxeru(Owner, RD);
        // Control must not go on past this call: the same selection would print again on the
        // 86-line form below.
        ui::Abort();
    }
    if (empresa == 5) {
        impressao_nota_devolucao_quenvar_suvedo(Owner, RD);
        ui::Abort();
    }
    ImprimeUmaPagina(Owner, RD, Quenvar());
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_quenvar);
