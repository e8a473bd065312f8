/*
 * Derives the company-6 page from a copy of Zelmur's and prints the selection on it. Most of the
 * work is in adjusting the copy: void marks and carrier fields are shifted by rule, item columns
 * and stub are set anew, and what this form lacks is cleared. Two variants of one SQL query supply
 * the observations.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur_Quimica.h"

#include "layouts/outbound/FormularioNumeroGravado.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

// The ICMS rules' observations of the invoice's products, by the customer
// given (the invoice's or the orders'): a rule under the regime of decree
// 49113 only for a customer under it.
QStringList Observacao(bool porPedido)
{
    // Both variants select the same text and differ only in whose customer is joined. The rule's
    // text is cut to 150 characters before carriage returns are removed, and DISTINCT compares the
    // result: two rules that differ only after character 150 give one line.
    QStringList sql{porPedido ? QStringLiteral("SELECT /*PRG#6811*/ DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'') OBSERVACAO")
                              : QStringLiteral("SELECT /*PRG#6811*/ distinct(REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'')) OBSERVACAO"),
                    QStringLiteral("  FROM KORVA_VEN.ITEM_GRUPO_ICMS,"),
                    QStringLiteral("       KORVA_MAT.ESTADO,"),
                    QStringLiteral("       KORVA_MAT.ITEM_SAIDA_PRODUTO,"),
                    QStringLiteral("       KORVA_MAT.NOTA_SAIDA,"),
                    QStringLiteral("       KORVA_VEN.PEDIDO,"),
                    QStringLiteral("       KORVA_FIN.CLIENTE,"),
                    QStringLiteral("       KORVA_VEN.PRODUTO"),
                    QStringLiteral(" WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                    QStringLiteral("   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO"),
                    QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA"),
                    QStringLiteral("   AND ESTADO.UF = CLIENTE.UF"),
                    QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
                    QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
                    porPedido ? QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE")
                              : QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
                    QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF"),
                    QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO"),
                    QStringLiteral("   AND NULLIF(RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO), '') IS NOT NULL"),
                    QStringLiteral("  AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))"),
                    QStringLiteral("         OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))")};
    // Both variants reach PEDIDO through the invoice's SEQUENCIAL_PEDIDO, so an invoice without an
    // order gets no rows from either. A rule with regime 1 is dropped for a customer with regime
    // 0, while a rule with regime 0 is kept for both. Blank observations are left out. The invoice
    // number remains a parameter, so the text can be reused.
    return sql;
}

// Zelmur's form on a wider page: the header and the carrier's box further
// right, 15 item rows with the IPI columns and no weight, its own
// observations, due dates and stub.
PaginaNumeroGravado Pagina()
{
    PaginaNumeroGravado p = PaginaZelmur();
    p.programa = QStringLiteral("/*PRG#6811*/");
    p.colunas = 166;
    p.portaPorTipo = false;
    p.dialogo = true;
    p.cabecalho.xx = {4, 108};
    p.cabecalho.natureza = {9, 5};
    p.cabecalho.cfop = {9, 50};
    p.cabecalho.cliente = {12, 5};
    p.cabecalho.documento = {12, 105};
    p.cabecalho.endereco = {14, 5};
    p.cabecalho.cidade = {16, 5};
    p.cabecalho.uf = {16, 96};
    // Cleared explicitly, since the copy still holds Zelmur's {17, 10}.
    p.selo = {};

    p.corpo.limite = 15;
    // No authorisation line; the carrier's marks and fields two columns right,
    // but for the tax number and registration (column 128) and the volumes.
    p.corpo.anulacao.erase(p.corpo.anulacao.begin());
    // The marks of the totals on rows 39 and 41 stay put. {44, 98} becomes {44, 100}, while {44,
    // 128} and {48, 12} are left alone. The test goes by the values set in Zelmur's page: a mark
    // moved off column 128 there would start to shift here.
    for (paginador::Marca& m : p.corpo.anulacao)
        if (m.linha >= 44 && m.coluna != 128 && !(m.linha == 48 && m.coluna == 12))
            m.coluna += 2;
    using C = blocos_nota::BlocoTransporte;
    for (int k = 0; k < C::Campos; ++k)
        if (k != C::Cgc && k != C::Inscricao && k != C::Volumes && k != C::Pedido)
            p.transporte.campos[k].coluna += 2;
    // Set after the loop, which does not skip TipoFrete: assigned before it, the column would end
    // as 102. Column 100 is where the moved mark stands.
    p.transporte.campos[C::TipoFrete] = {44, 100};
    p.transporte.campos[C::Pedido] = {50, 30};
    p.omiteLacreSemNumero = true;
    blocos_nota::ColunasProduto& c = p.produto;
    c.codigo = 6;
    c.descricao = 22;
    c.peso = 0;
    // With the inherited width of 4 it fills columns 63 to 66, right up to the next one at 67.
    c.classificacao = 63;
    c.situacao = 67;
    c.unidade = 75;
    c.quantidade = 82;
    c.unitario = 97;
    c.total = 112;
    c.aliquota = 135;
    c.mascaraAliquota = QStringLiteral("#0");
    c.aliquotaIpi = 142;
    c.valorIpi = 150;
    p.colCorpo = 3;
    p.folhaContinua = {56, 3};

    p.linhaObservacoes = 36;
    // With the start columns below, the slices end by columns 153, 148 and 156, inside the page's
    // 166.
    p.larguraFatias = {150, 145, 150};
    p.colFatias = {3, 3, 6};
    p.soComDiferenca = false;
    // The first list goes by the invoice's customer, the second by the order's.
    p.observacaoCliente = Observacao(false);
    p.observacaoPedido = Observacao(true);
    p.linhaCorpoPedido = 37;
    p.larguraCorpoPedido = 140;
    p.autorizada = {};

    p.contrato = {50, 60};
    p.linhaNotaPedido = 51;
    p.fatiasNotaPedido = 2;
    p.linhaAposExportacao = 56;
    p.tituloResumo = {51, 3};
    p.vencimentos = {56, 5};
    p.folhaFinal = {0, 45};
    p.colNcm = {3, 18, 34, 50};

    p.rodapeCliente = {61, 31};
    p.rodapeValor = {61, 96};
    p.rodapeLocal = {62, 31};
    p.rodapeNumero = {62, 142};
    return p;
}

} // namespace

const PaginaNumeroGravado& PaginaZelmurQuimica()
{
    // The two query texts are built once with the page and shared by later prints.
    static const PaginaNumeroGravado p = Pagina();
    return p;
}

void impressao_nota_saida_zelmur_quimica(TRepasseImpressao** Form)
{
    // No company test is repeated here; the choice was made by the caller.
    ImprimeNotasNumeroGravado(**Form, PaginaZelmurQuimica());
}

} // namespace korva
