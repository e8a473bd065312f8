/*
 * Prints invoices on the Zelmur form by handing one table of rows, columns, masks and switches to
 * the shared desenho_zelmur::Imprime. The exported function first offers the run to
 * DespachaEmpresa, which sends company 6 to another form, and draws the table only for the rest.
 * Nothing is drawn here, so a change of the form is a change of numbers in Zelmur().
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Zelmur.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/DesenhoZelmur.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_Zelmur_Quimica.h"

namespace korva {

namespace {

// Text lines of 140 (up to ten) among the products; Setup after Abrir.
const desenho_zelmur::Membro& Zelmur()
{
    // Built on the first call and handed out by reference afterwards. The rows depend on each
    // other: twelve items of one row each from row 20 end on row 31, so the ICMS observations have
    // row 32, the body text 35 and the totals 39. Raising limite without moving these would print
    // items over them.
    static const desenho_zelmur::Membro m{
        .programa = QStringLiteral("/*PRG#6201*/"),
        .setup = true,
        .limite = 12, .primeiraLinha = 20, .linhaContinuada = 20,
        .linhasDeTexto = true, .textoLargura = 140, .maximoLinhas = 10,
        .xx = {4, 106}, .numero = {4, 144}, .natureza = {9, 2}, .cfop = {9, 49}, .cliente = {12, 2},
        .documento = {12, 104}, .emissao = {12, 148}, .endereco = {14, 4}, .bairro = {14, 90}, .cep = {14, 124},
        .saida = {14, 148}, .cidade = {16, 4}, .fone = {16, 66}, .uf = {16, 95}, .inscricao = {16, 106},
        .colCodigo = 2, .colDescricao = 12, .colPeso = 58, .colClassificacao = 70, .colSituacao = 75, .colUnidade = 81,
        .colQuantidade = 87, .colUnitario = 100, .colTotal = 120, .colIcms = 136, .colIpi = 142, .colIpiValor = 150,
        .mascaraIcms = QStringLiteral("#0.0"), .mascaraIpi = QStringLiteral("#0.0"), .larguraIpiValor = 8,
        .linhaIcms = [](int) { return 32; },
        .corpo = {35, 2},
        .linhaTotais = 39,
        .transporte = {{{44, 2}, {44, 98}, {44, 102}, {44, 128}, {46, 2}, {46, 82}, {46, 120}, {46, 128},
                        {48, 12}, {48, 20}, {48, 116}, {48, 142}}},
        .tributos = {50, 2}, .linhaAposTributos = 53, .colAdicionais = 2,
        .linhaLegenda = 57, .colLegenda = {2, 18, 34, 50},
        .stubCliente = {61, 30}, .stubValor = {61, 95}, .stubNumero = {62, 142},
        .filtroIcms = {},
        .vencimentos = {},
    };
    return m;
}

} // namespace

// Company 6 prints on its own form.
void impressao_nota_avulsa_zelmur(QObject* Owner, TRDprint* RD)
{
    // Must come before Imprime, which makes no choice by company: in the other order company 6
    // would already have its pages on this form.
    familia_nota_avulsa::DespachaEmpresa(Owner, RD, {{6, impressao_nota_avulsa_zelmur_quimica}});
    desenho_zelmur::Imprime(Owner, *RD, Zelmur());
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_zelmur);
