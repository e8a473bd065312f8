/*
 * Builds the SQL text for putting a load list together: pedidos gives the orders still free to be
 * loaded, pedidoRomaneio those already in one load list. Nothing is run here; the caller binds the
 * parameters, and which ones exist depends on the arguments. A Regras value carries the program
 * tag and the flags that switch parts of the text, so both variants share one builder.
 */
#include "shipping/romaneio/MontagemRomaneioSql.h"
#include "core/Utf8.h"

namespace korva::montagem_romaneio_sql {

// The values are positional and must follow the field order of Regras. The two sets differ in
// every flag, so a change to a flagged part of the text reaches only one of them.
const Regras kRomaneio{QStringLiteral("/*PRG# 0231*/"), true, true, true, false, true};
const Regras kRomaneioCarregamento{QStringLiteral("/*PRG# 6544*/"), false, false, false, true, false};

namespace {

// The order's value by its lines: the one the order list shows and the
// closing and the credit checks count.
QString valorTotal(const QString& pedido)
{
    // The argument is the alias of the order table in the surrounding query: PEDIDO in pedidos, P
    // in pedidoRomaneio.
    return S("KORVA_VEN.PKG_PEDIDO__VALOR_ITENS(") + pedido + S(".SEQUENCIAL_PEDIDO)");
}

// A marchant order: a "R" composition whose customer is the agent's own entity.
const char kEhMarchant[] = "TCM.COMPOSICAO = 'R' AND RM.ID_ENTIDADE = CM.ID_ENTIDADE";

// Needs the aliases LE and C in the surrounding query. The order's own delivery place wins, and
// the customer's address stands in when there is none.
const char kLocalEntrega[] =
    "CASE WHEN LE.ID_LOCAL_ENTREGA IS NOT NULL THEN LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE\n"
    "            ELSE C.ENDERECO || ' - ' || C.NUMERO || ' ,' || C.CIDADE END";

// There is no ELSE, so a composition outside these four codes gives null.
const char kComposicao[] = "CASE TC.COMPOSICAO WHEN 'S' THEN 'Padrão' WHEN 'O' THEN 'Sobre Preço' "
                           "WHEN 'R' THEN 'Repasse' WHEN 'M' THEN 'Margem' END";

// The column's day within the two dates' days.
QString entre(const QString& coluna, const QString& de, const QString& ate)
{
    // The upper bound is the start of the day after, not included, so times within the last day
    // count. From 10 March 14:00 to 12 March the range is 10 March 00:00 up to, but without, 13
    // March 00:00. The column itself is not truncated.
    return S("(%1 >= TRUNC(CAST(:%2 AS timestamp(0))) AND %1 < TRUNC(CAST(:%3 AS timestamp(0))) + 1)").arg(coluna, de, ate);
}

} // namespace

// The innermost SELECT computes the columns, and Y exists so that the minimum-value test can use
// VALOR_TOTAL and PEDIDO_MINIMO by name. regiao picks region or sales team as the scope;
// filtroData adds a range on the delivery date.
QString pedidos(const Regras& r, bool regiao, bool filtroData)
{
    QString mesmoEscopo = regiao ? S("PM.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA")
                                 : S("PM.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA");
    // Under this rule the count by region also asks for the same delivery date; the count by team
    // never does.
    if (regiao && r.marchantPorEntrega)
        mesmoEscopo += S(" AND PM.DATA_ENTREGA = PEDIDO.DATA_ENTREGA");
    QString sql = S("SELECT ") + r.programa + S(" X.* FROM (\nSELECT Y.* FROM (\n"
        "SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.DATA_EMISSAO,\n"
        "       PEDIDO.DATA_ENTREGA, PEDIDO.CODIGO_CLIENTE, PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.SITUACAO,\n"
        "       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.SEQUENCIAL_REGIAO_VENDA,\n"
        "       PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO, PEDIDO.SEQUENCIAL_LOCAL_ENTREGA,\n"
        "       PEDIDO.ID_ESPECIE_COBRANCA, PEDIDO.SEQUENCIAL_TABELA_PRECO, PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
        "       EN.CPF_CNPJ CGC_CLIENTE, EN.NOME RAZAO_SOCIAL_CLIENTE, NVL(EN.FANTASIA, C.NOME_FANTAZIA) FANTASIA,\n"
        "       C.ID_SITUACAO_CLIENTE SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,\n"
        "       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO, CP.CODIGO_CONDICAO_PAGAMENTO,\n"
        "       CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,\n"
        "       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CAT.DESCRICAO DESCRICAO_CATEGORIA,\n"
        "       CE.CEP, CI.DESCRICAO CIDADE, CI.UF, CE.BAIRRO,\n"
        "       ") + valorTotal(S("PEDIDO")) + S(" VALOR_TOTAL,\n"
        "       NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM KORVA_FIN.ESPECIE_COBRANCA_REPRES ECR\n"
        "             WHERE ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
        "               AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,\n"
        "       (SELECT COUNT(*) FROM KORVA_FIN.ESPECIE_COBRANCA_CLIENTE ECC\n"
        "         WHERE ECC.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE) ESPECIES_CLIENTE,\n"
        "       TC.COMPOSICAO,\n");
    // This column exists only in the variant with closed orders, so shared code cannot count on
    // finding it.
    if (r.soFechados)
        sql += S("       ") + S(kComposicao) + S(" DESCRICAO_COMPOSICAO,\n");
    // QTDE_MARCHANT counts the marchant orders of the same company, scope and issue date that are
    // in no load list. It ignores the other filters of the main query, so it can include orders
    // the list does not show. The NVL keeps orders with a null status, which a bare <> 'C' would
    // drop.
    sql += S("       (SELECT COUNT(*) FROM KORVA_VEN.PEDIDO PM\n"
             "          JOIN KORVA_FIN.REPRESENTANTE RM ON RM.CODIGO_REPRESENTANTE = PM.CODIGO_REPRESENTANTE\n"
             "          JOIN KORVA_FIN.TIPO_COMISSAO TCM ON TCM.ID_TIPO_COMISSAO = RM.ID_TIPO_COMISSAO\n"
             "          JOIN KORVA_FIN.CLIENTE CM ON CM.CODIGO_CLIENTE = PM.CODIGO_CLIENTE\n"
             "         WHERE PM.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND PM.SEQUENCIAL_ROMANEIO IS NULL\n"
             "           AND NVL(PM.SITUACAO, ' ') <> 'C' AND ") + S(kEhMarchant) + S("\n"
             "           AND ") + mesmoEscopo + S(" AND PM.DATA_EMISSAO = PEDIDO.DATA_EMISSAO) QTDE_MARCHANT,\n"
             "       CASE PEDIDO.TIPO_FRETE WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' ELSE '' END FRETE,\n"
             "       ") + S(kLocalEntrega) + S(" LOCAL_ENTREGA,\n"
             "       KORVA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO\n"
             "  FROM KORVA_VEN.PEDIDO PEDIDO\n"
             "  JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
             "  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n"
             "  JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE\n"
             "  JOIN KORVA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"
             "  JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
             "  JOIN KORVA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
             "  JOIN KORVA_FIN.SITUACAO_CLIENTE SC ON SC.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE\n"
             "  JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n");
    // The team is filtered by its code, which is in EQUIPE_VENDA, so only this scope needs the
    // join. Being an inner join, it leaves out orders without a team, even when all teams are
    // asked for.
    if (!regiao)
        sql += S("  JOIN KORVA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA\n");
    // Outer joins: a missing postcode, city, commission type or delivery place leaves columns
    // empty but keeps the order.
    sql += S("  LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = EN.CEP\n"
             "  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE\n"
             "  LEFT JOIN KORVA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n"
             "  LEFT JOIN KORVA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA\n"
             " WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0 AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL\n");
    // No NVL here, so an order with a null status passes neither test.
    sql += r.soFechados ? S("   AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E') AND PEDIDO.FECHADO = 1\n")
                        : S("   AND PEDIDO.SITUACAO <> 'C'\n");
    sql += S("   AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n");
    // Zero means no restriction: the number 0 for the region, the text '0' for the team code.
    sql += regiao ? S("   AND (PEDIDO.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA OR :SEQUENCIAL_REGIAO_VENDA = 0)\n")
                  : S("   AND (EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA OR :CODIGO_EQUIPE_VENDA = '0')\n");
    // Only this case has the FILTRAR_DATA parameter, where 0 turns the issue date range off. In
    // the other cases the range is compulsory and the parameter is not in the text.
    if (r.soFechados && !filtroData)
        sql += S("   AND (") + entre(S("PEDIDO.DATA_EMISSAO"), S("DATA"), S("DATA_FINAL")) + S(" OR :FILTRAR_DATA = 0)\n");
    else
        sql += S("   AND ") + entre(S("PEDIDO.DATA_EMISSAO"), S("DATA"), S("DATA_FINAL")) + u'\n';
    // Has its own two parameters, so the delivery range applies on top of the issue date range and
    // does not replace it.
    if (filtroData)
        sql += S("   AND ") + entre(S("PEDIDO.DATA_ENTREGA"), S("DATA_INICIAL_FILTRO"), S("DATA_FINAL_FILTRO")) + u'\n';
    // Zero shows the orders of all users; another value keeps only those typed by the database
    // user of the session.
    if (r.soFechados)
        sql += S("   AND (PEDIDO.USUARIO_DIGITACAO = UPPER(SESSION_USER) OR :VISUALIZA_PEDIDOS_USUARIO = 0)\n");
    // A null SITUACAO_SINTEGRA is read as X and passes. Orders without lines are left out.
    sql += S("   AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')\n"
             "   AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO IP WHERE IP.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)\n");
    // abre in MontagemRomaneio.cpp replaces this exact text with the condition on the orders
    // handed over. It has to stay within the innermost WHERE, and with filtroData there is nothing
    // to replace.
    if (r.marcadorEntrega && !filtroData)
        sql += kFiltroPedidos + u'\n';
    // With a minimum of 500, an order of 480 is dropped and one of 500 stays. A null total counts
    // as the minimum and passes, and a customer with exactly one kind of charge passes whatever
    // the value. Where no minimum is recorded it is 0.
    sql += S(") Y\n WHERE NVL(Y.VALOR_TOTAL, Y.PEDIDO_MINIMO) >= Y.PEDIDO_MINIMO OR Y.ESPECIES_CLIENTE = 1\n"
             " ORDER BY Y.SEQUENCIAL_PEDIDO, Y.DATA_EMISSAO, Y.VALOR_TOTAL, Y.CODIGO_CLIENTE, Y.FANTASIA, Y.LOCAL_ENTREGA\n"
             ") X");
    return sql;
}

QString pedidoRomaneio(const Regras& r)
{
    // Used both for POSICAO and for the final ORDER BY, so the positions run 1, 2, 3 down the
    // rows. For loading orders 0, 2 and 1, the first form puts the 0 last, at position 3, and
    // treats null alike; the second puts the 0 first.
    const QString ordem = r.posicaoSemPosicaoPorUltimo
        ? S("CASE WHEN NVL(Y.ORDEM_CARREGAMENTO, 0) = 0 THEN 9999 ELSE Y.ORDEM_CARREGAMENTO END, Y.NUMERO_PEDIDO, "
            "Y.DATA_EMISSAO, Y.VALOR_TOTAL, Y.CODIGO_CLIENTE, Y.LOCAL_ENTREGA")
        : S("Y.ORDEM_CARREGAMENTO, Y.NUMERO_PEDIDO, Y.DATA_EMISSAO, Y.VALOR_TOTAL, Y.CODIGO_CLIENTE, Y.FANTASIA, "
            "Y.LOCAL_ENTREGA");
    // Either each order's own count of lot rows or the total of the load list repeated on each
    // row. For two orders with 3 and 0 the column reads 3 and 0, or 3 and 3.
    const QString expedido = r.expedidoPorPedido ? S("Y.ITEM_EXPEDIDO") : S("SUM(Y.ITEM_EXPEDIDO) OVER ()");
    // The OVER () columns are worked out after the WHERE, so QUANTIDADE_REGISTROS and MARCHANT
    // cover the whole load list and have the same value on each row. A ROMANEIO of 0 returns
    // nothing, because of the test for a positive number.
    return S("SELECT ") + r.programa + S(" X.* FROM (\n"
        "SELECT Y.*, KORVA_VEN.CALCULA_PESO_ITENS_PEDIDO(Y.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,\n"
        "       ROW_NUMBER() OVER (ORDER BY ") + ordem + S(") POSICAO,\n"
        "       ") + expedido + S(" QDTE_EXPEDIDO\n"
        "  FROM (SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA, P.SEQUENCIAL_ROMANEIO,\n"
        "               P.ORDEM_CARREGAMENTO, P.SITUACAO, P.DATA_EMISSAO, P.DATA_ENTREGA, P.CODIGO_CLIENTE,\n"
        "               P.CODIGO_MODALIDADE_FRETE, P.TIPO_FRETE, P.CODIGO_REPRESENTANTE,\n"
        "               CASE P.TIPO_FRETE WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' ELSE '' END FRETE,\n"
        "               EN.CPF_CNPJ CGC_CLIENTE, EN.NOME RAZAO_SOCIAL_CLIENTE, NVL(EN.FANTASIA, C.NOME_FANTAZIA) FANTASIA,\n"
        "               R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, CE.CEP, CI.DESCRICAO CIDADE, CI.UF, CE.BAIRRO,\n"
        "               TC.COMPOSICAO,\n"
        "               NVL(") + valorTotal(S("P")) + S(", 0) VALOR_TOTAL,\n"
        "               ") + QString::fromLatin1(kLocalEntrega) + S(" LOCAL_ENTREGA,\n"
        "               (SELECT COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO_LOTE L\n"
        "                  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
        "                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) ITEM_EXPEDIDO,\n"
        "               COUNT(*) OVER () QUANTIDADE_REGISTROS,\n"
        "               SUM(CASE WHEN TC.COMPOSICAO = 'R' AND R.ID_ENTIDADE = C.ID_ENTIDADE THEN 1 ELSE 0 END) OVER () MARCHANT\n"
        "          FROM KORVA_VEN.PEDIDO P\n"
        "          LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        "          JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE\n"
        "          JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
        "          LEFT JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
        "          LEFT JOIN KORVA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n"
        "          LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = EN.CEP\n"
        "          LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE\n"
        "          LEFT JOIN KORVA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
        "         WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND P.SEQUENCIAL_ROMANEIO > 0\n"
        "           AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA) Y\n"
        " ORDER BY ") + ordem + S("\n) X");
}

} // namespace korva::montagem_romaneio_sql
