#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Caxeru.h"

#include "core/TabelaExportacoes.h"
#include "db/Dataset.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/devolucao/FormularioUmaPagina.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace devolucao_uma_pagina;
using familia_nota_saida::Nulo;
using familia_nota_saida::Numero;
using familia_nota_saida::Texto;
using familia_nota_saida::Valor;

// The lower list: a line per item row from 72, the product rows only.
void ListaInferior(familia_nota_devolucao::DevolucaoEmCurso& d)
{
    db::Dataset& i = d.itens;
    int linha = 71;
    for (i.first(); !i.eof(); i.next()) {
        linha += 1;
        if (Nulo(i, "CODIGO_PRODUTO"))
            continue;
        d.rd.Imp(linha, 9, familia_nota_saida::CodigoProduto(Texto(i, "CODIGO_PRODUTO"), QStringLiteral("#######"), 7));
        d.rd.Imp(linha, 17, Texto(i, "DESCRICAO_PRODUTO").left(40));
        d.rd.Imp(linha, 101, Valor(Numero(i, "PESO"), QStringLiteral("#,###,###.000"), 7));
        d.rd.Imp(linha, 108, Valor(Numero(i, "VALOR_UNITARIO"), QStringLiteral("###,###,##0.00"), 10));
        d.rd.Imp(linha, 122, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), QStringLiteral("###,###,##0.00"), 10));
    }
}

const FormularioUmaPagina& Caxeru()
{
    static const FormularioUmaPagina f{
        .linhas = 96,
        .colunas = 150,
        .lpp = Oito,
        .cabecalho = {.xx = {3, 100}, .numero = {3, 120}, .natureza = {8, 5}, .cfop = {8, 48}, .cliente = {11, 5},
                      .documento = {11, 92}, .emissao = {11, 123}, .endereco = {13, 5}, .bairro = {13, 81},
                      .cep = {13, 104}, .entrada = {13, 123}, .cidade = {15, 5}, .fone = {15, 61}, .uf = {15, 83},
                      .inscricao = {15, 92}, .hora = {15, 123}},
        .itens = {.antes = 21, .codigo = 6, .larguraCodigo = 7, .descricao = 16, .quantidade = 68, .classificacao = 0,
                  .situacao = 78, .unidade = 82, .peso = 91, .unitario = 104, .total = 122, .aliquota = 134,
                  .descontoTexto = 16, .descontoValor = 122, .linhasTexto = 16, .observacao = 16,
                  .larguraObservacao = 122, .limite = 20, .limiteComObservacao = 20},
        .totais = Totais(43, {21, 46, 75, 101, 126}, 45, {21, 46, 75, 101, 126}, true),
        .transporte = Transporte({{{48, 5}, {48, 89}, {48, 92}, {48, 120}, {50, 5}, {50, 74}, {50, 102}, {50, 120},
                                   {52, 11}, {52, 32}, {52, 100}, {52, 120}}}),
        .notas = {.cabecalho = 55, .coluna = 5, .maximo = 5},
        .rodape = {66, 118},
        .depoisDoRodape = ListaInferior};
    return f;
}

} // namespace

void impressao_nota_devolucao_quenvar_caxeru(QObject* Owner, TRDprint* RD) { ImprimeUmaPagina(Owner, RD, Caxeru()); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_quenvar_caxeru);
