/*
 * Builds the SQL for sharing an order's items among the stores of a chain, where a distribution
 * row holds the stores side by side in numbered columns. The texts are generated by looping from 1
 * to kColunas, so select, sum and update cover the same columns. Nothing is executed here: the
 * caller binds :SEQUENCIAL_PEDIDO and the other parameters. The missing rows have to be inserted
 * before quantities can be saved, because the update finds its row by the key that the item select
 * returns, and that key is null for an item without a row.
 */
#include "sales/orders/DistribuicaoRedeSql.h"

#include <QStringList>

namespace korva::distribuicao_rede_sql {

QString colunaCliente(int n) { return QStringLiteral("CODIGO_CLIENTE_%1").arg(n); }
QString colunaQuantidade(int n) { return QStringLiteral("QUANTIDADE_%1").arg(n); }

// Turns the columns into rows, with one branch per column joined by UNION ALL. LIMIT 1 lets a
// single item row speak for the whole order, which relies on a column holding the same store in
// each of the order's rows. The parentheses keep each LIMIT inside its own branch. A column
// without a store adds no row, and a store found in columns 2 and 5 comes back twice.
QString LocalizaColuna(bool porCliente)
{
    QStringList ramos;
    for (int n = 1; n <= kColunas; ++n)
        ramos << QStringLiteral("(SELECT D.%1 CODIGO_CLIENTE, %2 COLUNA FROM KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE D "
                                "JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO "
                                "WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND D.%1 IS NOT NULL%3 LIMIT 1)")
                     .arg(colunaCliente(n))
                     .arg(n)
                     .arg(porCliente ? QStringLiteral(" AND D.%1 = :CODIGO_CLIENTE").arg(colunaCliente(n)) : QString());
    return QStringLiteral("SELECT /*PRG#270*/ CODIGO_CLIENTE, COLUNA FROM (") + ramos.join(QStringLiteral("\nUNION ALL\n"))
           + QStringLiteral(") L ORDER BY COLUNA");
}

// Left joins keep items that have no distribution row yet. An unshipped weight line gets its count
// by dividing by the unit weight, with 1 as the minimum: 30 kg at 12 kg gives 2.5, while 6 kg at
// 12 kg gives 0.5 and so counts 1. NULLIF turns a zero weight into null, which avoids a division
// by zero.
QString ItemDistribuicaoRede()
{
    QStringList colunas, nomes, soma, juncoes;
    for (int n = 1; n <= kColunas; ++n) {
        colunas << QStringLiteral("D.%1, D.%2").arg(colunaCliente(n), colunaQuantidade(n));
        nomes << QStringLiteral("C%1.NOME_FANTAZIA NOME_FANTASIA_%1").arg(n);
        // Only the first 15 stores bring their RAZAO_SOCIAL: there is a RAZAO_SOCIAL_15 field but
        // no RAZAO_SOCIAL_16.
        if (n <= 15)
            nomes << QStringLiteral("C%1.RAZAO_SOCIAL RAZAO_SOCIAL_%1").arg(n);
        // One null quantity would make the whole sum null, so each counts as 0.
        soma << QStringLiteral("NVL(D.%1, 0)").arg(colunaQuantidade(n));
        juncoes << QStringLiteral("LEFT JOIN KORVA_FIN.CLIENTE C%1 ON C%1.CODIGO_CLIENTE = D.%2").arg(n).arg(colunaCliente(n));
    }
    // An unshipped weight line without average or net weight counts one unit.
    return QStringLiteral(R"sql(SELECT /*PRG#270*/ D.ID_PEDIDO_DISTRIBUICAO_REDE, %1,
       %2,
       %3 TOTAL_DISTRIBUIDO,
       P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE,
       CASE WHEN I.EXPEDIDO = 1 THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO ELSE I.QUANTIDADE END
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * COALESCE(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO, 0)
            ELSE NVL(I.QUANTIDADE, 0) END PESO_ITEM,
       CASE WHEN I.EXPEDIDO = 1 THEN CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN I.QUANTIDADE_EXPEDIDO ELSE I.QUANTIDADE END
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)
            WHEN I.QUANTIDADE / NULLIF(COALESCE(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), NULLIF(P.PESO_LIQUIDO, 0)), 0) >= 1
            THEN I.QUANTIDADE / COALESCE(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), NULLIF(P.PESO_LIQUIDO, 0))
            ELSE 1 END QUANTIDADE_ITEM,
       CASE I.TIPO_UNIDADE_MEDIDA WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' END TIPO_UNIDADE_MEDIDA
  FROM KORVA_VEN.ITEM_PEDIDO I
  LEFT JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE D ON D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
  %4
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)sql")
        .arg(colunas.join(QStringLiteral(", ")), nomes.join(QStringLiteral(", ")), soma.join(QStringLiteral(" + ")),
             juncoes.join(QStringLiteral("\n  ")));
}

// Writes quantities only; the store codes stay as they are. Parameters carry the names of the
// select's fields, as in QUANTIDADE_2 = :QUANTIDADE_2.
QString UpdateItemDistribuicaoRede()
{
    QStringList sets;
    for (int n = 1; n <= kColunas; ++n)
        sets << QStringLiteral("%1 = :%1").arg(colunaQuantidade(n));
    return QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE SET ") + sets.join(QStringLiteral(", "))
           + QStringLiteral(" WHERE ID_PEDIDO_DISTRIBUICAO_REDE = :OLD_ID_PEDIDO_DISTRIBUICAO_REDE");
}

// The chain is found by the head office number of the order's customer, or by the customer's own
// CGC when it has none. Stores without a column sort last through the 9999, and a store with no
// block history counts as 'D'.
QString RedesLojas()
{
    return QStringLiteral(R"sql(SELECT /*PRG#270*/ C.CODIGO_CLIENTE, C.CGC, C.NOME_FANTAZIA, C.RAZAO_SOCIAL, COL.COLUNA,
       CASE WHEN COL.COLUNA IS NULL THEN 0 ELSE 1 END SELECIONADO,
       CASE WHEN COL.COLUNA IS NULL THEN 0 ELSE 1 END OLD_SELECAO,
       COUNT(COL.COLUNA) OVER () QTDE_ADICIONADA,
       NVL(B.TIPO, 'D') SITUACAO_CLIENTE,
       CASE WHEN B.TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END DESCRICAO_SIT_CLIENTE
  FROM KORVA_FIN.CLIENTE C
  LEFT JOIN (%1) COL ON COL.CODIGO_CLIENTE = C.CODIGO_CLIENTE
  LEFT JOIN LATERAL (SELECT H.TIPO FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
                      WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                      ORDER BY H.DATA DESC NULLS LAST, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1) B ON TRUE
 WHERE C.CGC_MATRIZ = (SELECT NVL(O.CGC_MATRIZ, O.CGC) FROM KORVA_VEN.PEDIDO PE
                         JOIN KORVA_FIN.CLIENTE O ON O.CODIGO_CLIENTE = PE.CODIGO_CLIENTE
                        WHERE PE.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
 ORDER BY NVL(COL.COLUNA, 9999), C.RAZAO_SOCIAL, C.CODIGO_CLIENTE)sql")
        .arg(LocalizaColuna(false));
}

// NOT EXISTS makes a second run insert nothing.
QString InsereLinhasFaltantes()
{
    return QStringLiteral(R"sql(INSERT /*PRG#270*/ INTO KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)
SELECT nextval('korva_ven.sq_pedido_distribuicao_rede'), I.SEQUENCIAL_ITEM_PEDIDO
  FROM KORVA_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE D WHERE D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)sql");
}

} // namespace korva::distribuicao_rede_sql
