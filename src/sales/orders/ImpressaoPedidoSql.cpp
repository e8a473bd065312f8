/*
 * Builds the SQL that prints orders and then marks them as printed. The item select works in
 * nested levels: the innermost computes each line's base value and rates, the next adds order-wide
 * figures with window functions, the third derives the freight share and the outermost the taxes
 * and total. Those window figures need all lines of the order, so a filter on lines in the
 * innermost level would change the shares of the remaining ones. The other two texts both take
 * their orders from the CLAUSULA_IN rows with CHAVE 2, which have to be filled before either
 * statement runs.
 */
#include "sales/orders/ImpressaoPedidoSql.h"

namespace korva::impressao_pedido_sql {

QString ItemPedido()
{
    // The text of a price's decimals counts as the old server wrote it: no
    // leading zero, no trailing zeros, at least one digit.
    return QStringLiteral(R"sql(SELECT /*PRG# 0263*/ T.*,
       ROUND(T.RATEIO, 2) RATEIO_FRETE,
       T.VALOR_BASE * T.ALIQ_IPI / 100
         + ROUND(CASE WHEN T.ALIQ_IPI <> 0 THEN T.RATEIO ELSE 0 END * T.ALIQ_IPI / 100, 2) VALOR_IPI,
       T.VALOR_BASE + T.VALOR_BASE * T.ALIQ_IPI / 100
         + ROUND(CASE WHEN T.ALIQ_IPI <> 0 THEN T.RATEIO ELSE 0 END * T.ALIQ_IPI / 100, 2)
         + ROUND(T.RATEIO, 2) TOTAL_ITEM
  FROM (SELECT B.*,
               CASE WHEN B.TIPO_FRETE = 'C' AND B.TOTAL_ITEM_GERAL <> 0
                    THEN B.VALOR_TOTAL / B.TOTAL_ITEM_GERAL * NVL(B.VALOR_FRETE, 0) ELSE 0 END RATEIO
          FROM (SELECT A.*,
                       CASE WHEN A.EXPEDIDO <> 1 AND A.CODIGO_UNIDADE_PESO = 'KG'
                            THEN A.PESO_LIQUIDO * ROUND(A.VALOR_UNITARIO, 2) ELSE A.VALOR_BASE END VALOR_TOTAL,
                       SUM(A.VALOR_BASE) OVER () TOTAL_ITEM_GERAL,
                       MAX(GREATEST(1, LENGTH(RTRIM(SPLIT_PART(CAST(ABS(A.VALOR_UNITARIO - TRUNC(A.VALOR_UNITARIO))
                                                                    AS varchar), '.', 2), '0')))) OVER () QTDE_DECIMAL
                  FROM (SELECT IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PEDIDO, P.CODIGO_PRODUTO, P.DESCRICAO NOME,
                               concat(P.CODIGO_PRODUTO, ' ', P.DESCRICAO) COD_NOME_PRODUTO,
                               CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN 'Und' ELSE 'Peso' END TIPO_UNIDADE,
                               NVL(IT.QUANTIDADE, 0) QUANTIDADE, IT.VALOR_UNITARIO, P.PESO_BRUTO,
                               NVL(IT.EXPEDIDO, 0) EXPEDIDO, P.CODIGO_UNIDADE_PESO, PED.TIPO_FRETE, PED.VALOR_FRETE,
                               ROUND(NVL(CASE
                                 WHEN IT.EXPEDIDO = 1 AND IT.TIPO_UNIDADE_MEDIDA = 'U' AND KG.KG = 1 THEN
                                   CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO
                                        ELSE IT.QUANTIDADE * PM.PESO_MEDIO END * IT.VALOR_UNITARIO
                                 WHEN IT.EXPEDIDO = 1 AND IT.TIPO_UNIDADE_MEDIDA = 'U' THEN
                                   CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN IT.QUANTIDADE_EXPEDIDO
                                        ELSE IT.QUANTIDADE END * IT.VALOR_UNITARIO
                                 WHEN IT.EXPEDIDO = 1 THEN
                                   CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO
                                        ELSE IT.QUANTIDADE END * IT.VALOR_UNITARIO
                                 WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND KG.KG = 1 THEN
                                   IT.QUANTIDADE * PM.PESO_MEDIO * IT.VALOR_UNITARIO
                                 ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 0), 2) VALOR_BASE,
                               CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN IT.QUANTIDADE
                                    ELSE P.PESO_LIQUIDO * IT.QUANTIDADE END PESO_LIQUIDO,
                               NVL(G.ALIQUOTA_ICMS, 0) ALIQ_ICMS,
                               CASE WHEN G.ACHOU = 1 AND CFG.RECUPERA_IPI = 1 AND EMP.INCIDE_IPI = 1
                                    THEN NVL(G.ALIQUOTA_IPI, 0) ELSE 0 END ALIQ_IPI,
                               CASE WHEN G.ACHOU IS NULL THEN '*' END PROBLEMA_CADASTRAL,
                               CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN P.CODIGO_UNIDADE_PESO
                                    WHEN P.TIPO_CLASSIFICACAO = 'CCO' THEN 'PC' ELSE 'CX' END TIPO_UNIDADE_MEDIDA_PRODUTO
                          FROM KORVA_VEN.ITEM_PEDIDO IT
                          JOIN KORVA_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO
                          JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                          LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = PED.CODIGO_CLIENTE
                          LEFT JOIN KORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = PED.CODIGO_EMPRESA
                          LEFT JOIN KORVA.CONFIG_KORVA CFG ON TRUE
                          CROSS JOIN LATERAL (SELECT NVL(IT.PESO_MEDIO_ESTOQUE, NVL(P.PESO_LIQUIDO, 0)) PESO_MEDIO) PM
                          CROSS JOIN LATERAL (SELECT CASE WHEN NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'KG'
                                                          THEN 1 ELSE 0 END KG) KG
                          LEFT JOIN LATERAL (
                            SELECT 1 ACHOU, IGI.ALIQUOTA_ICMS, CF.ALIQUOTA_IPI
                              FROM KORVA_VEN.ITEM_GRUPO_ICMS IGI
                              JOIN KORVA_MAT.ESTADO EST ON EST.CODIGO_REGIAO_UF = IGI.DESTINO
                              JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL
                             WHERE IGI.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
                               AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = PED.SEQUENCIAL_CATEGORIA_PEDIDO
                               AND EST.UF = C.UF
                               AND C.SEQUENCIAL_REGIAO_VENDA = PED.SEQUENCIAL_REGIAO_VENDA
                             ORDER BY IGI.ID_ITEM_GRUPO_ICMS
                             LIMIT 1) G ON TRUE
                         WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) A) B) T
 ORDER BY T.SEQUENCIAL_ITEM_PEDIDO)sql");
}

// The text starts with AND, so the marker has to stand after an existing WHERE condition, in a
// query where the order table is visible as PEDIDO. EXISTS keeps an order from appearing twice
// when its number is listed twice. It brings no parameter to bind.
QString FiltroClausula()
{
    return QStringLiteral(
        " AND EXISTS (SELECT 1 FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");
}

// Marks whatever the key 2 rows name at the moment it runs, not what was actually printed, so
// those rows must stay unchanged between the print's select and this update. With no such rows it
// updates nothing, and an order already marked simply gets 1 again.
QString MarcaImpressos()
{
    return QStringLiteral("UPDATE /*PRG# 0263*/ KORVA_VEN.PEDIDO SET IMPRESSO = 1 "
                          "WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2)");
}

} // namespace korva::impressao_pedido_sql
