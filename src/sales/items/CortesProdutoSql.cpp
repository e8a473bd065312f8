/*
 * Assembles the text of three SELECTs over cut order lines from shared fragments. kOrigem supplies
 * the aliases PD, IP, PR and C that the column list, the value and the filters read, and kEstoque
 * adds T for the stock columns, so a query may use a fragment only if it also joins its source.
 * The pending and reclaim queries share kPendente and therefore agree on which cuts are still
 * open.
 */
#include "sales/items/CortesProdutoSql.h"

namespace korva {

namespace {

// A weight line's cut in units and a unit line's in kilos, by the line's
// average weight (the product's net weight when the line has none).
const char kColunas[] =
    "PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) "
    "UNIDADE_MEDIDA_PRODUTO, PD.NUMERO_PEDIDO, C.PESO_CORTE, C.QTDE_CORTE, C.CODIGO_UNIDADE_MEDIDO, IP.VALOR_UNITARIO, "
    "IP.DATA_CORTE, IP.USUARIO_CORTE, IP.JUSTIFICATIVA_CORTE, IP.DATA_DESCARTE, IP.USUARIO_DESCARTE, "
    "IP.SEQUENCIAL_ITEM_PEDIDO";
// Gives the cut in both measures. With an average of 12.5, 3 units weigh 37.5, and a cut of 30
// kilos counts as 3 units: 30 / 12.5 + 0.499 = 2.899, rounded to 3, while 25 kilos give 2.499 and
// stay at 2. A weight of zero or null makes the division null, and the count becomes 0.
const char kOrigem[] =
    "\n  FROM KORVA_VEN.PEDIDO PD\n  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
    "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    " CROSS JOIN LATERAL (SELECT CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'P' THEN IP.QUANTIDADE_CORTE\n"
    "                                 ELSE ROUND(IP.QUANTIDADE_CORTE * NVL(IP.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)), 3)"
    " END PESO_CORTE,\n"
    "                            CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN IP.QUANTIDADE_CORTE\n"
    "                                 ELSE NVL(ROUND(IP.QUANTIDADE_CORTE / NULLIF(NVL(IP.PESO_MEDIO_ESTOQUE, "
    "PR.PESO_LIQUIDO), 0) + 0.499), 0) END QTDE_CORTE,\n"
    "                            CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'P' THEN 'KG' ELSE 'UN' END CODIGO_UNIDADE_MEDIDO) C\n";
// A left join keeps a cut whose product has no stock row; its stock columns come out null.
const char kEstoque[] =
    "  LEFT JOIN LATERAL KORVA_MAT.PKG_SALDO_ESTOQUE__PPL_SALDO_DISPONIVEL(PD.CODIGO_EMPRESA, 0::numeric, PR.CODIGO_MATERIAL, "
    "CAST(TRUNC(korva.sysdate()) AS timestamp)) T\n    ON T.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n";
// The price applies to kilos when the product's unit is KG and to units otherwise: 37.5 kilos at
// 4.00 give 150.00.
const char kValorTotal[] =
    "ROUND(CASE WHEN NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN C.PESO_CORTE ELSE C.QTDE_CORTE END "
    "* IP.VALOR_UNITARIO, 2) VALOR_TOTAL_ITEM";
// The pending cuts' own index holds QUANTIDADE_CORTE > 0.
const char kPendente[] = "IP.DATA_DESCARTE IS NULL AND IP.USUARIO_DESCARTE IS NULL AND IP.QUANTIDADE_CORTE > 0\n"
                         "   AND ABS(NVL(IP.QUANTIDADE_CORTE, 0) - NVL(IP.QUANTIDADE_RESGATADA, 0)) > 0";
const char kRestricao[] = "(CAST(:CODIGO_CLIENTE AS numeric) = 0 OR PD.CODIGO_CLIENTE = :CODIGO_CLIENTE)\n"
                          "   AND (CAST(:LISTA_PEDIDOS AS integer) = 0 OR PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";
// Codes sort by number first, so 9 precedes 10; the code's text settles ties.
const char kOrdemProduto[] = "TO_NUMBER(SUBSTR(KORVA.SO_NUMERO(PR.CODIGO_PRODUTO), 1, 50)), PR.CODIGO_PRODUTO";

} // namespace

QString SqlCortesPendentes()
{
    return QStringLiteral("SELECT /*PRG#270*/ 0 FLAG, %1, %2,\n       T.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA, "
                          "T.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO%3%4 WHERE %5\n   AND %6\n ORDER BY %7, IP.DATA_CORTE, "
                          "IP.SEQUENCIAL_ITEM_PEDIDO")
        .arg(QLatin1String(kColunas), QLatin1String(kValorTotal), QLatin1String(kOrigem), QLatin1String(kEstoque),
             QLatin1String(kRestricao), QLatin1String(kPendente), QLatin1String(kOrdemProduto));
}

QString SqlCortesDescartados()
{
    return QStringLiteral("SELECT /*PRG#270*/ %1%2 WHERE %3\n   AND IP.DATA_DESCARTE IS NOT NULL AND IP.USUARIO_DESCARTE IS NOT "
                          "NULL AND NVL(IP.QUANTIDADE_CORTE, 0) > 0\n ORDER BY %4, IP.DATA_DESCARTE DESC")
        .arg(QLatin1String(kColunas), QLatin1String(kOrigem), QLatin1String(kRestricao), QLatin1String(kOrdemProduto));
}

QString SqlCortesResgate()
{
    // KORVA.CLAUSULA_IN must hold the chosen item numbers under key 19 before this runs; kPendente
    // is tested again, so a cut closed meanwhile drops out.
    return QStringLiteral("SELECT /*PRG#270*/ %1, %2,\n       T.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA, "
                          "T.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO, IP.SEQUENCIAL_PRODUTO, IP.QUANTIDADE_CORTE%3%4"
                          " WHERE IP.SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 19)\n"
                          "   AND %5\n ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO")
        .arg(QLatin1String(kColunas), QLatin1String(kValorTotal), QLatin1String(kOrigem), QLatin1String(kEstoque),
             QLatin1String(kPendente));
}

} // namespace korva
