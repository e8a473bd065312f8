/*
 * Fills a table of rows and columns for a 66 x 166 form and hands it to ImprimeDevolucoesDusmera,
 * which does the printing. This code prints nothing itself, so a box that moves on the form is
 * moved in Layout().
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_LumoVaskNorte.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Dusmera.h"

namespace korva {

namespace {

LayoutDevolucaoDusmera Layout()
{
    LayoutDevolucaoDusmera l;
    l.linhas = 66;
    l.colunas = 166;
    l.preview = false;
    l.substituicao = false;
    l.gravaCancelada = false;
    // A reference into l: what is set through c lands in the layout that is returned.
    devolucao_uma_pagina::Cabecalho& c = l.cabecalho;
    c.xx = {2, 101};
    l.numeroTopo = {2, 145, {TFonte::expandido}};
    c.natureza = {7, 2};
    c.fonteNatureza = {TFonte::comp17};
    c.cfop = {7, 51};
    c.cliente = {10, 2}, c.documento = {10, 110}, c.emissao = {10, 145};
    c.endereco = {12, 2}, c.bairro = {12, 90}, c.cep = {12, 123}, c.entrada = {12, 145};
    c.cidade = {14, 2}, c.fone = {14, 64}, c.uf = {14, 94}, c.inscricao = {14, 110};
    l.primeiroItem = 22;
    // Columns of one item row, left to right; the code at 2 has 9 columns before the description
    // at 11.
    l.codigo = 2, l.descricao = 11, l.situacao = 86, l.unidade = 91, l.quantidade = 97, l.peso = 105, l.unitario = 117,
    l.total = 138, l.aliquota = 157;
    l.mascaraAliquota = QStringLiteral("#0.0");
    l.observacao = 36, l.colunaObservacao = 11;
    // The loops below fill their arrays from index 0, so the order of the numbers matters and a
    // list may not outgrow its array.
    l.totais = 40, l.totais2 = 42;
    for (int k = 0; const int c : {12, 44, 80, 110, 138})
        l.colunasTotais[k++] = c;
    l.transportadora = 45, l.transportadora2 = 47;
    for (int k = 0; const int c : {4, 94, 103, 128})
        l.colunasTransportadora[k++] = c;
    for (int k = 0; const int c : {4, 82, 120, 128})
        l.colunasTransportadora2[k++] = c;
    l.volumes = 49;
    for (int k = 0; const int c : {15, 34, 116, 142})
        l.colunasVolumes[k++] = c;
    l.breakdown = {52, 4};
    l.numeroPe = {61, 142, {TFonte::expandido}};
    return l;
}

} // namespace

void impressao_nota_devolucao_lumovasknorte(QObject* Owner, TRDprint* RD)
{
    // Built on the first call and reused unchanged by later ones.
    static const LayoutDevolucaoDusmera layout = Layout();
    ImprimeDevolucoesDusmera(Owner, RD, layout);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_lumovasknorte);
