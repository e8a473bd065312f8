#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur_Quimica.h"

#include "layouts/outbound/FormularioNumeroGravado.h"

#include <array>

namespace korva {

namespace {

using namespace familia_nota_saida;

// The ICMS rules' observations of the invoice's products, by the customer
// given (the invoice's or the orders'): a rule under the regime of decree
// 49113 only for a customer under it.
QStringList Observacao(bool porPedido)
{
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
                    QStringLiteral("   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL"),
                    QStringLiteral("  AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))"),
                    QStringLiteral("         OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))")};
    return sql;
}

PaginaNumeroGravado Pagina()
{
    PaginaNumeroGravado p;
    p.programa = QStringLiteral("/*PRG#6811*/");
    p.colunas = 166;
    p.portaPorTipo = false;
    p.dialogo = true;
    p.xx = {4, 108};
    p.numero = {4, 144};
    p.natureza = {9, 5};
    p.cfop = {9, 50};
    p.cliente = {12, 5};
    p.documento = {12, 105};
    p.emissao = {12, 148};
    p.endereco = {14, 5};
    p.bairro = {14, 90};
    p.cep = {14, 124};
    p.saida = {14, 148};
    p.cidade = {16, 5};
    p.fone = {16, 66};
    p.uf = {16, 96};
    p.inscricao = {16, 106};

    p.corpo.primeiraLinha = 20;
    p.corpo.limite = 15;
    for (int linha : {39, 41})
        for (int coluna : {12, 44, 80, 110, 138})
            p.corpo.anulacao.push_back({linha, coluna, QStringLiteral("******")});
    p.corpo.anulacao.insert(p.corpo.anulacao.end(),
                            {{44, 4, QString(16, u'*')}, {44, 100, QStringLiteral("**")}, {44, 104, QString(8, u'*')},
                             {44, 128, QString(8, u'*')}, {46, 4, QString(16, u'*')}, {46, 84, QString(16, u'*')},
                             {46, 122, QStringLiteral("***")}, {46, 128, QString(9, u'*')},
                             {48, 12, QStringLiteral("***")}, {48, 22, QStringLiteral("*****")},
                             {48, 118, QString(7, u'*')}, {48, 144, QString(7, u'*')}});
    p.omiteLacreSemNumero = true;
    blocos_nota::ColunasProduto& c = p.produto;
    c.codigo = 6;
    c.descricao = 22;
    c.classificacao = 63;
    c.larguraClassificacao = 4;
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
    p.larguraFatias = {150, 145, 150};
    p.colFatias = {3, 3, 6};
    p.soComDiferenca = false;
    p.observacaoCliente = Observacao(false);
    p.observacaoPedido = Observacao(true);
    p.linhaCorpoPedido = 37;
    p.larguraCorpoPedido = 140;
    p.observacoes = {38, 40};
    for (int k = 0; k < 5; ++k) {
        const int coluna = std::array{12, 44, 80, 110, 138}[k];
        p.totais.linha1[k] = {39, coluna};
        p.totais.linha2[k] = {41, coluna};
    }
    p.transporte.campos = {{{44, 4}, {44, 100}, {44, 104}, {44, 128}, {46, 4}, {46, 84}, {46, 122}, {46, 128},
                            {48, 12}, {48, 22}, {48, 52}, {48, 118}, {48, 144}, {50, 30}}};
    p.transporte.fontePlaca = TFontes{TFonte::comp12};
    p.transporte.volumesSeNaoZero = true;

    p.contrato = {50, 60};
    p.linhaNotaPedido = 51;
    p.fatiasNotaPedido = 2;
    p.cotacao = {53, 2};
    p.linhaAposExportacao = 56;
    p.tituloResumo = {51, 3};
    p.colResumo = {2, 11, 24, 49, 66};
    p.linhaPauta = 52;
    p.limitePauta = 56;
    p.limitePautaPaginas = 55;
    p.vencimentos = {56, 5};
    p.linhaAposNacional = 56;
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
    static const PaginaNumeroGravado p = Pagina();
    return p;
}

void impressao_nota_saida_zelmur_quimica(TRepasseImpressao** Form)
{
    ImprimeNotasNumeroGravado(**Form, PaginaZelmurQuimica());
}

} // namespace korva
