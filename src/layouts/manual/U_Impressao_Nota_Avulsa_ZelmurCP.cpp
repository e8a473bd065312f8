/*
 * Prints invoices on the ZelmurCP form, using the same drawing routine as the Zelmur form with
 * another table of positions. ZelmurCP() holds the table and the exported function passes it
 * straight on, with no choice of form by company beforehand.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_ZelmurCP.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/DesenhoZelmur.h"

namespace korva {

namespace {

// Ten items a page from row 24; no IPI columns.
const desenho_zelmur::Membro& ZelmurCP()
{
    // One record for the whole process, built on first use. Ten items of one row each from row 24
    // end on row 33, above the fixed ICMS row 35, the body text on 38 and the totals on 42. These
    // rows have to move together when limite or primeiraLinha changes.
    static const desenho_zelmur::Membro m{
        .programa = {},
        .setup = false,
        .limite = 10, .primeiraLinha = 24, .linhaContinuada = 24,
        .linhasDeTexto = false, .textoLargura = 40, .maximoLinhas = 5,
        .xx = {8, 102}, .numero = {4, 144}, .natureza = {14, 2}, .cfop = {14, 49}, .cliente = {17, 2},
        .documento = {17, 104}, .emissao = {17, 148}, .endereco = {19, 4}, .bairro = {19, 79}, .cep = {19, 124},
        .saida = {19, 148}, .cidade = {21, 4}, .fone = {21, 66}, .uf = {21, 95}, .inscricao = {21, 106},
        .colCodigo = 2, .colDescricao = 12, .colPeso = 72, .colClassificacao = 83, .colSituacao = 88, .colUnidade = 94,
        .colQuantidade = 99, .colUnitario = 119, .colTotal = 145, .colIcms = 156, .colIpi = 0, .colIpiValor = 0,
        .mascaraIcms = QStringLiteral("#0.0"), .mascaraIpi = {}, .larguraIpiValor = 0,
        .linhaIcms = [](int) { return 35; },
        .corpo = {38, 2},
        .linhaTotais = 42,
        .transporte = {{{47, 2}, {47, 98}, {47, 102}, {47, 128}, {49, 2}, {49, 82}, {49, 120}, {49, 128},
                        {51, 12}, {51, 20}, {51, 116}, {51, 142}}},
        .tributos = {53, 2}, .linhaAposTributos = 59, .colAdicionais = 2,
        .linhaLegenda = 60, .colLegenda = {2, 18, 34, 50},
        .stubCliente = {64, 30}, .stubValor = {64, 95}, .stubNumero = {63, 144},
        .filtroIcms = {},
        .vencimentos = {},
    };
    return m;
}

} // namespace

void impressao_nota_avulsa_zelmurcp(QObject* Owner, TRDprint* RD) { desenho_zelmur::Imprime(Owner, *RD, ZelmurCP()); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_zelmurcp);
