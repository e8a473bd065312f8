/*
 * Builds two plants' 96-line forms from one table and prints either through the shared one-page
 * printer. A flag picks each position that differs, so Caxeru and Suvedo share the rest of the
 * description. Only the Caxeru side hands the printer a further step, the lower list, which walks
 * the return's items a second time.
 */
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
    // The list goes over d.itens from the start again with first(), whatever row the cursor was
    // left on, and leaves it at the end.
    db::Dataset& i = d.itens;
    int linha = 71;
    for (i.first(); !i.eof(); i.next()) {
        // The line advances before the product test, so a row without a product leaves its line
        // blank: product, remark, product print on 72 and 74 with 73 empty.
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

// The Caxeru plant's form and Suvedo's copy of it, each position as
// (Caxeru, Suvedo). Suvedo's totals stand on row 39: its counted lines stop
// above them (18, or 17 with the empty row before the observation slices).
FormularioUmaPagina Formulario(bool suvedo)
{
    // p picks a whole position and c a single number, in the order Caxeru, Suvedo. A value written
    // without either is shared, so changing it moves the field on both forms.
    const auto p = [suvedo](Posicao c, Posicao s) { return suvedo ? s : c; };
    const auto c = [suvedo](int cx, int s) { return suvedo ? s : cx; };
    // The item limits and the totals' lines belong together: Suvedo's totals start at 39 against
    // Caxeru's 43, and its limit is 18 against 20. Moving one calls for checking the other.
    return {.linhas = 96,
            .colunas = 150,
            .lpp = Oito,
            .programa = suvedo ? QStringLiteral("/*PRG#7920*/") : QString(),
            .substituicao = !suvedo,
            .cabecalho = {.xx = p({3, 100}, {2, 85}), .numero = p({3, 120}, {2, 120}), .natureza = p({8, 5}, {7, 5}),
                          .cfop = p({8, 48}, {7, 47}), .cliente = p({11, 5}, {10, 5}),
                          .documento = p({11, 92}, {11, 88}), .emissao = {11, 123}, .endereco = p({13, 5}, {12, 5}),
                          .bairro = {13, 81}, .cep = p({13, 104}, {13, 103}), .entrada = {13, 123},
                          .cidade = p({15, 5}, {14, 5}), .fone = {15, 61}, .uf = p({15, 83}, {15, 81}),
                          .inscricao = {15, 92}, .hora = {15, 123}},
            .itens = {.antes = c(21, 20), .codigo = 6, .larguraCodigo = 7, .descricao = 16, .quantidade = c(68, 72),
                      .classificacao = 0, .situacao = c(78, 83), .unidade = c(82, 87), .peso = 91,
                      .unitario = c(104, 100), .total = c(122, 118), .aliquota = c(134, 133), .descontoTexto = 16,
                      .descontoValor = 122, .linhasTexto = 16, .observacao = 16, .larguraObservacao = 122,
                      .limite = c(20, 18), .limiteComObservacao = c(20, 17)},
            .totais = Totais(c(43, 39), {21, 46, 75, 101, 126}, c(45, 41), {21, 46, 75, 101, 126}, !suvedo),
            .transporte = Transporte({{p({48, 5}, {44, 5}), p({48, 89}, {45, 89}), p({48, 92}, {45, 91}),
                                       p({48, 120}, {45, 120}), p({50, 5}, {46, 5}), p({50, 74}, {47, 74}),
                                       p({50, 102}, {47, 102}), p({50, 120}, {47, 120}), p({52, 11}, {48, 11}),
                                       p({52, 32}, {48, 32}), p({52, 100}, {49, 100}), p({52, 120}, {49, 120})}}),
            .notas = {.cabecalho = c(55, 51), .coluna = 5, .maximo = c(5, 9)},
            .rodape = {66, 118},
            .depoisDoRodape = suvedo ? nullptr : ListaInferior};
}

} // namespace

void ImprimeCaxeruOuSuvedo(QObject* Owner, TRDprint* RD, bool suvedo)
{
    // Both forms are built on the first call, whichever is asked for, and then reused. The printer
    // gets a reference to one of them, so they must outlive the call.
    static const FormularioUmaPagina caxeru = Formulario(false), copiaSuvedo = Formulario(true);
    ImprimeUmaPagina(Owner, RD, suvedo ? copiaSuvedo : caxeru);
}

void impressao_nota_devolucao_quenvar_caxeru(QObject* Owner, TRDprint* RD) { ImprimeCaxeruOuSuvedo(Owner, RD, false); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_quenvar_caxeru);
