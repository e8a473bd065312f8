/*
 * Builds the SQL texts that feed the invoice print layouts, the checks around them and the
 * write-backs after numbering. Nothing is executed here: each function returns a string with named
 * parameters, and the caller binds them, opens the query and reads the columns by alias, so an
 * alias is a contract with its reader. Item queries with extra lines are UNION ALL lists of
 * branches, which have to agree in column number, order and type. Shared FROM and JOIN fragments
 * depend on fixed table aliases such as N, CLI, PR and IGI, so renaming one touches several
 * queries. The write-backs call database functions and leave the commit to the caller.
 */
#include "billing/nota_faturada/U_Nota_Faturada_Dados.h"

#include <QStringList>

namespace korva::nota_faturada_sql {

namespace {
// Customer data come from the entity under these invoicing methods.
const char* const kEntidade = "KORVA.CONFIG_KORVA.CALCULO_FATURAMENTO IN ('METODO_C','METODO_F')";
} // namespace

// Header data of an invoice: customer, carrier, order, load list and tax totals in one row. The
// text binds no parameter and ends inside its WHERE conditions, so a further condition can be
// appended starting with AND; as returned it is not limited to one invoice. PEDIDO is LEFT JOINed,
// yet the conditions on REPRESENTANTE and ESPECIE_COBRANCA compare with its columns, so an invoice
// without an order yields no row.
QString imprimeNota()
{
    // The condition is pasted as SQL at each place marked %1, eight in all; a single arg call is
    // enough because it replaces each occurrence of the same marker. CONFIG_KORVA therefore has to
    // stay in the FROM list, where it is joined without a condition and is expected to hold one
    // row.
    const QString ent = QString::fromLatin1(kEntidade);
    // In the CASEs that test UF = 'EX', that test comes first, so a foreign customer gets NULL tax
    // number, registration, phone, postcode and state whichever table the data come from, while
    // street, district and city are still filled. Freight type 'C' becomes '1' and anything else,
    // NULL included, '2'. The instalment days are summed per payment term before the join, so a
    // term of 30 and 60 days gives DIAS 90 on one row instead of doubling the invoice.
    return QStringLiteral(
               "SELECT /*PRG#4492*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,\n"
               "       NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,\n"
               "       TO_CHAR(korva.sysdate(),'HH24:MI:SS') HORA_SAIDA,\n"
               "       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,\n"
               "       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS,\n"
               "       NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS,\n"
               "       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO,\n"
               "       NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,\n"
               "       NOTA_SAIDA.VALOR_ICMS_FRETE,\n"
               "       DECODE(NOTA_SAIDA.TIPO_FRETE,'C','1','2') TIPO_FRETE,\n"
               "       NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,\n"
               "       CONDICAO_PAGAMENTO.DESCRICAO PRAZO_PAGAMENTO,\n"
               "       V_PARCELA_CONDICAO.DIAS,\n"
               "       concat(ENTIDADE.CODIGO_ENTIDADE, ' - ', ENTIDADE.NOME) NOME_CLIENTE,\n"
               "       ENTIDADE.NOME NOME_ENTIDADE_CLIENTE,\n"
               "       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,\n"
               "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,\n"
               "       CASE WHEN %1 THEN concat(ENTIDADE.ENDERECO, ' ', ENTIDADE.NUMERO)\n"
               "            ELSE concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO) END ENDERECO_CLIENTE,\n"
               "       CASE WHEN %1 THEN ENTIDADE.BAIRRO ELSE CLIENTE.BAIRRO END BAIRRO_CLIENTE,\n"
               "       CASE WHEN %1 THEN ENTIDADE.CIDADE ELSE CLIENTE.CIDADE END CIDADE_CLIENTE,\n"
               "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL\n"
               "            WHEN %1 THEN REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ,'.',''),'-',''),'/','')\n"
               "            ELSE CLIENTE.CGC END CGC_CLIENTE,\n"
               "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL WHEN %1 THEN ENTIDADE.RG_INSCRICAO\n"
               "            ELSE CLIENTE.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL_CLIENTE,\n"
               "       CLIENTE.E_MAIL,\n"
               "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL WHEN %1 THEN ENTIDADE.FONE ELSE CLIENTE.FONE END FONE_CLIENTE,\n"
               "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL WHEN %1 THEN ENTIDADE.CEP ELSE CLIENTE.CEP END CEP_CLIENTE,\n"
               "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL WHEN %1 THEN ENTIDADE.UF ELSE CLIENTE.UF END UF_CLIENTE,\n"
               "       CLIENTE.FAX FAX_CLIENTE, CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,\n"
               "       concat(CLIENTE.ENDERECO_COBRANCA, ' ', CLIENTE.NUMERO_COBRANCA) ENDERECO_COBRANCA,\n"
               "       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA,\n"
               "       ENTIDADE.TIPO_ENTIDADE,\n"
               "       CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA,\n"
               "       CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA,\n"
               "       CLIENTE.DATA_VALIDADE_SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.PONTO_REFERENCIA,\n"
               "       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,\n"
               "       ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,\n"
               "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,\n"
               "       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)"
               " RAZAO_SOCIAL_TRANSPORTADORA,\n"
               "       concat(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) ENDERECO_TRANSPORTADORA,\n"
               "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
               "       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
               "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
               "       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,\n"
               "       ROMANEIO.PLACA_VEICULO,\n"
               "       PEDIDO.CODIGO_EMPRESA, PEDIDO.NUMERO_PEDIDO, PEDIDO.PEDIDO_CLIENTE, PEDIDO.CODIGO_REPRESENTANTE,\n"
               "       PEDIDO.OBSERVACAO_NOTA, PEDIDO.OBSERVACAO_CORPO_NOTA, PEDIDO.DESCONTO_PROMOCIONAL,\n"
               "       PEDIDO.DESCONTO_CONCEDIDO, PEDIDO.SEQUENCIAL_REDESPACHO, PEDIDO.VALOR_FRETE,\n"
               "       PEDIDO.DESCONTO_DUPLICATA, PEDIDO.ORDEM_CARREGAMENTO,\n"
               "       (SELECT MIN(P2.ORDEM_CARREGAMENTO) FROM KORVA_VEN.PEDIDO P2\n"
               "         WHERE P2.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO) MENOR_ORDEM_CARREGAMENTO,\n"
               "       ROMANEIO.FRETE FRETE_ROMANEIO, ROMANEIO.EMBARCACAO, ROMANEIO.TIPO_TRANSPORTE,\n"
               "       concat(REPRESENTANTE.CODIGO_REPRESENTANTE, '-', REPRESENTANTE.NOME_FANTASIA) REPRESENTANTE_FANTASIA,\n"
               "       REPRESENTANTE.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE, REPRESENTANTE.FONE FONE_REPRESENTANTE,\n"
               "       KORVA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
               "       KORVA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
               "       KORVA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
               "       KORVA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
               "       KORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,\n"
               "       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,\n"
               "       ESPECIE_COBRANCA.TIPO,\n"
               "       CATEGORIA_PEDIDO.DESTACA_ICMS,\n"
               "       NOTA_SAIDA.SELO_FISCAL,\n"
               "       PEDIDO.DATA_EMISSAO DATA_PEDIDO,\n"
               "       NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA_PEDIDO_NOTA,\n"
               "       CATEGORIA_PEDIDO.CALCULA_FRETE, CATEGORIA_PEDIDO.CATEGORIA_SEROSA,\n"
               "       CATEGORIA_PEDIDO.CALCULA_ICMS_SOBRE_FRETE,\n"
               "       CATEGORIA_PEDIDO.SERIE SERIE_CATEGORIA, CATEGORIA_PEDIDO.ESPECIE ESPECIE_CATEGORIA,\n"
               "       LOCAL_ENTREGA.RAZAO_SOCIAL FILIAL_LOCAL_ENTREGA,\n"
               "       CATEGORIA_PEDIDO.VALIDA_SUFRAMA,\n"
               "       KORVA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,\n"
               "       KORVA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,\n"
               "       CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO\n"
               "FROM KORVA_MAT.NOTA_SAIDA\n"
               "     LEFT JOIN KORVA_VEN.PEDIDO ON NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"
               "     LEFT JOIN KORVA_VEN.TRANSPORTADORA\n"
               "            ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
               "     LEFT JOIN KORVA_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA\n"
               "            ON TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSPORTADORA.ID_ENTIDADE\n"
               "     LEFT JOIN KORVA_VEN.CONDICAO_PAGAMENTO\n"
               "            ON PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO = CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
               "     LEFT JOIN (SELECT SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
               "                       SUM(QUANTIDADE_DIAS) DIAS\n"
               "                  FROM KORVA_VEN.PARCELA_CONDICAO\n"
               "              GROUP BY SEQUENCIAL_CONDICAO_PAGAMENTO ) V_PARCELA_CONDICAO\n"
               "            ON CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO = V_PARCELA_CONDICAO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
               "     LEFT JOIN KORVA_FIN.LOCAL_ENTREGA ON PEDIDO.SEQUENCIAL_LOCAL_ENTREGA = LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA,\n"
               "     KORVA_VEN.CATEGORIA_PEDIDO,\n"
               "     KORVA_FIN.ESPECIE_COBRANCA,\n"
               "     KORVA.CONFIG_KORVA,\n"
               "     KORVA_FIN.REPRESENTANTE,\n"
               "     KORVA_FIN.CLIENTE\n"
               "     LEFT JOIN KORVA_FIN.TIPO_CLIENTE ON CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE,\n"
               "     KORVA_VEN.ENTIDADE,\n"
               "     KORVA_VEN.ROMANEIO\n"
               "WHERE ROMANEIO.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO\n"
               "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
               "   AND REPRESENTANTE.CODIGO_REPRESENTANTE  = PEDIDO.CODIGO_REPRESENTANTE\n"
               "   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
               "   AND ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA  = PEDIDO.ID_ESPECIE_COBRANCA\n"
               "   AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE")
        .arg(ent);
}

// The item's ICMS rule: the product's group, the invoice's category and the
// region of the customer's state.
static const char* const kRegraIcms =
    "  LEFT JOIN KORVA_MAT.ESTADO EST ON EST.UF = CLI.UF\n"
    "  LEFT JOIN KORVA_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
    "        AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "        AND IGI.DESTINO = EST.CODIGO_REGIAO_UF\n";

// The product's fiscal classification, which a product may lack.
static const char* const kClassificacao =
    "  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL\n";

// Items of one invoice weighed by their lots: the weight and the line total come from
// ITEM_SAIDA_PRODUTO_LOTE, not from the item's own weight column. The parameter
// :SEQUENCIAL_NOTA_SAIDA occurs twice, in the weight subquery and in the outer WHERE, and both
// need the same invoice.
QString itemNota()
{
    // Lots are summed per product inside the subquery, so an item with three lots still gives one
    // row. An item without lots stays in the list with NULL weight and total. Freight type maps
    // NULL or 'C' to 1, 'F' to 2 and 'S' to 3; another letter gives NULL. A product without a
    // matching ICMS rule keeps its row too, with rate 0 but a NULL tax situation. The IPI rate is
    // the fiscal classification's, not the item's.
    return QStringLiteral(
               "SELECT /*PRG#4492*/ PR.CODIGO_PRODUTO,\n"
               "       CASE WHEN PR.TIPO_FRETE IS NULL OR PR.TIPO_FRETE = 'C' THEN 1 WHEN PR.TIPO_FRETE = 'F' THEN 2\n"
               "            WHEN PR.TIPO_FRETE = 'S' THEN 3 END TIPO_FRETE,\n"
               "       SUBSTR(CASE WHEN CLI.UF = 'EX' THEN PR.DESCRICAO_EXPORTACAO ELSE PR.DESCRICAO_FATURAMENTO END,1,50)"
               " DESCRICAO,\n"
               "       L.PESO PESO_LIQUIDO,\n"
               "       IGI.CODIGO_SITUACAO_TRIBUTARIA,\n"
               "       PR.CODIGO_UNIDADE_MEDIDA,\n"
               "       I.QUANTIDADE, I.VALOR_UNITARIO,\n"
               "       L.PESO * I.VALOR_UNITARIO TOTAL_ITEM,\n"
               "       NVL(IGI.ALIQUOTA_ICMS,0) ALIQUOTA_ICMS,\n"
               "       NVL(I.VALOR_IPI,0) VALOR_IPI, NVL(CF.ALIQUOTA_IPI,0) ALIQUOTA_IPI,\n"
               "       CAST(CF.CODIGO_NCM AS VARCHAR) NBM, CAST(CF.CODIGO_CLASSIFICACAO AS VARCHAR) CODIGO_CLASSIFICACAO,\n"
               "       CAST(CF.CODIGO_NCM AS VARCHAR) CLASSIFICACAO_FISCAL\n"
               "  FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I\n"
               "  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
               "  JOIN KORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
               "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               "%1%2"
               "  LEFT JOIN (SELECT I2.SEQUENCIAL_PRODUTO, SUM(L2.PESO) PESO\n"
               "               FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I2\n"
               "               JOIN KORVA_MAT.ITEM_SAIDA_PRODUTO_LOTE L2\n"
               "                 ON L2.SEQUENCIAL_ITEM_SAIDA_PRODUTO = I2.SEQUENCIAL_ITEM_SAIDA_PRODUTO\n"
               "              WHERE I2.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
               "              GROUP BY I2.SEQUENCIAL_PRODUTO) L ON L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
               " ORDER BY PR.CODIGO_PRODUTO, I.SEQUENCIAL_ITEM_SAIDA_PRODUTO")
        .arg(QString::fromLatin1(kRegraIcms), QString::fromLatin1(kClassificacao));
}

// Variant of itemNota that uses the item's own net weight and IPI rate, applies the discount and
// rounds each line. The inner query yields the items; the outer one repeats the line count and the
// sum of the rounded totals on each row, so a layout knows both from the first record.
QString itemNotaMetodoC()
{
    // The total multiplies the discounted price by the quantity for unit 'U' and by the net weight
    // for another unit or none. With price 5.00, discount 10, quantity 10 and weight 12.5, unit
    // 'U' gives 10 * 4.50 = 45.00 and another unit 12.5 * 4.50 = 56.25. Rounding happens per line
    // before the window sum, so TOTAL_PRODUTOS equals the sum of the printed lines. A NULL
    // discount counts as 0.
    return QStringLiteral(
               "SELECT /*PRG#4492*/ TMP.*, COUNT(1) OVER() QUANTIDADE_REGISTROS,\n"
               "       SUM(TMP.TOTAL_ITEM) OVER() TOTAL_PRODUTOS\n"
               "  FROM (SELECT PR.CODIGO_PRODUTO,\n"
               "       CASE WHEN PR.TIPO_FRETE IS NULL OR PR.TIPO_FRETE = 'C' THEN 1 WHEN PR.TIPO_FRETE = 'F' THEN 2\n"
               "            WHEN PR.TIPO_FRETE = 'S' THEN 3 END TIPO_FRETE,\n"
               "       SUBSTR(CASE WHEN CLI.UF = 'EX' THEN PR.DESCRICAO_EXPORTACAO ELSE PR.DESCRICAO_FATURAMENTO END,1,50)"
               " DESCRICAO,\n"
               "       I.PESO_LIQUIDO,\n"
               "       IGI.CODIGO_SITUACAO_TRIBUTARIA,\n"
               "       PR.CODIGO_UNIDADE_MEDIDA,\n"
               "       I.QUANTIDADE, I.VALOR_UNITARIO,\n"
               "       ROUND(CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE ELSE I.PESO_LIQUIDO END\n"
               "             * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO,0) / 100), 2) TOTAL_ITEM,\n"
               "       NVL(IGI.ALIQUOTA_ICMS,0) ALIQUOTA_ICMS,\n"
               "       CAST(CF.CODIGO_NCM AS VARCHAR) NBM, CAST(CF.CODIGO_NCM AS VARCHAR) CODIGO_NCM,\n"
               "       NVL(I.ALIQUOTA_IPI,0) ALIQUOTA_IPI, NVL(I.VALOR_IPI,0) VALOR_IPI,\n"
               "       CAST(CF.CODIGO_CLASSIFICACAO AS VARCHAR) CODIGO_CLASSIFICACAO,\n"
               "       CAST(CF.CODIGO_NCM AS VARCHAR) CLASSIFICACAO_FISCAL\n"
               "  FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I\n"
               "  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
               "  JOIN KORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
               "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               "%1%2"
               " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA) TMP\n"
               " ORDER BY TMP.CODIGO_PRODUTO")
        .arg(QString::fromLatin1(kRegraIcms), QString::fromLatin1(kClassificacao));
}

// The body lines of an invoice, one result for the meatpacking, TeboRuvi and
// general layouts: items (1), discounts (2), the seal (3), the body text in
// three slices (4-6), the delivery place (7-9), then the variant's own lines.
// Columns a branch does not fill are typed NULLs (0 for numbers), so they
// sort after the product codes.
namespace {
// Chooses both the column set and the extra lines of itemNotaCorpo. Frig has its own columns and
// its own lines from type 10 on; TeboRuvi and Geral share their columns, and Geral adds the rule
// observations as type 12.
enum class CorpoNota { Frig, TeboRuvi, Geral };
}

// Assembles the body query as a list of SELECTs, one or more per line type, joined by UNION ALL
// and sorted at the end. Type 1 lines come from the items; the others are made by the helper
// below, which fills in the columns they do not use. Adding a column means changing the item
// branch and the helper at the same position, for both column sets.
static QString itemNotaCorpo(CorpoNota v)
{
    // This flag decides which columns exist, not just their content. With it the operation code
    // column is absent and the invoicing unit is added at the end; without it the reverse, so both
    // layouts have 21 columns. Each branch has to follow the same choice, or the UNION ALL fails
    // or shifts values into the wrong column.
    const bool frig = v == CorpoNota::Frig;
    // The meatpacking layout prints the invoicing unit; the others the rule's operation code.
    const QString natureza = frig ? QString() : QStringLiteral("       CAST(NULL AS VARCHAR) CODIGO_NATUREZA_OPERACAO,\n");
    // The comma leads here because the column goes after the last one, while the operation code
    // fragment above ends in a comma because it goes in the middle. An empty string thus leaves a
    // valid column list in either place.
    const QString faturam = frig ? QStringLiteral(",\n       CAST(NULL AS VARCHAR) CODIGO_UNIDADE_MEDIDA_FATURAM") : QString();
    // Makes the column list of a line that is not an item, without its FROM, which the caller
    // appends. The arguments are SQL expressions, not values: "0" is a zero column, "NULL" an
    // empty one, and a text needs its own SQL quotes. They may use aliases such as D or N that the
    // appended FROM defines.
    const auto outra = [&](const QString& tipo, const QString& descricao, const QString& total, const QString& suframa,
                           const QString& corpo) {
        // The outer parentheses matter: the pieces have to be concatenated before arg runs,
        // otherwise it would bind to the last literal only and leave %1 in the SQL. The five
        // values go in with one call, so text already inserted is not searched again for markers.
        // The CASTs give NULL columns the type of the item branch.
        return (QStringLiteral("SELECT %1 TIPO, 0 SEQUENCIAL_PRODUTO, CAST(NULL AS VARCHAR) CODIGO_PRODUTO,\n"
                               "       0 CODIGO_REPRESENTANTE,\n") +
                natureza +
                QStringLiteral("       0 TIPO_FRETE, CAST(%2 AS VARCHAR) DESCRICAO,\n"
                              "       0 PESO_LIQUIDO, CAST(NULL AS VARCHAR) CODIGO_SITUACAO_TRIBUTARIA,\n"
                              "       CAST(NULL AS VARCHAR) CODIGO_UNIDADE_MEDIDA, 0 QUANTIDADE, 0 VALOR_UNITARIO,\n"
                              "       %3 TOTAL_ITEM, %4 DESCONTO_SUFRAMA, 0 ALIQUOTA_ICMS, 0 ALIQUOTA_IPI, 0 VALOR_IPI,\n"
                              "       CAST(NULL AS VARCHAR) CODIGO_CLASSIFICACAO, CAST(NULL AS VARCHAR) CLASSIFICACAO_FISCAL,\n"
                              "       CAST(%5 AS VARCHAR) OBSERVACAO_CORPO, CAST(NULL AS VARCHAR) TIPO_UNIDADE_MEDIDA"))
                   .arg(tipo, descricao, total, suframa, corpo) +
               faturam + u'\n';
    };
    // Used by the text slices, which need the invoice row alone. It ends inside the WHERE, so what
    // follows has to be an AND condition, not another JOIN.
    const QString nota = QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA N\n WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n");
    const QString local = QStringLiteral(
        "  FROM KORVA_MAT.NOTA_SAIDA N\n"
        "  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
        "  JOIN KORVA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n");
    const QString daNota = QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n");
    // The Suframa lines need the category to validate it and the customer's
    // code to be valid on the issue date.
    const QString suframaValido = QStringLiteral(
        "  JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  JOIN KORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        "   AND C.VALIDA_SUFRAMA = 1\n"
        "   AND CLI.DATA_VALIDADE_SUFRAMA >= N.DATA_EMISSAO\n");
    // A code made only of spaces counts as missing. The fragment begins with AND and so can only
    // follow a text that already has its WHERE, here suframaValido, whose CLI alias it uses.
    const QString comCodigoSuframa = QStringLiteral("   AND NULLIF(TRIM(CLI.SUFRAMA), '') IS NOT NULL\n");
    // FROM and WHERE for a single discount of the given type. The type is pasted between SQL
    // quotes, so it is meant for the fixed codes used below, not for entered text.
    const auto desconto = [&](const char* tipo) {
        // The row limit keeps the line to one per type. It also means the text cannot stand bare
        // before a UNION ALL, which is why its users wrap the branch in SELECT * FROM (...) and
        // close it with an alias such as S11.
        return QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA_DESCONTO D\n"
                              " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.TIPO = '%1'\n"
                              " FETCH FIRST 1 ROW ONLY\n")
            .arg(QString::fromLatin1(tipo));
    };

    // Each element has to end with a line break, since the glue "UNION ALL" is joined straight to
    // its last word. The item branch stays first because a UNION takes its column names from the
    // first SELECT. The printing order does not depend on the list but on the final ORDER BY.
    QStringList ramos;
    ramos << QStringLiteral("SELECT 1 TIPO, I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, P.CODIGO_REPRESENTANTE,\n") +
                 (frig ? QString()
                       : QStringLiteral(
                             "       CAST(CASE WHEN IGI.CODIGO_NATUREZA_OPERACAO = TRUNC(IGI.CODIGO_NATUREZA_OPERACAO)\n"
                             "                 THEN TO_CHAR(IGI.CODIGO_NATUREZA_OPERACAO, 'FM9999')\n"
                             "                 ELSE TO_CHAR(IGI.CODIGO_NATUREZA_OPERACAO, 'FM9999.9') END AS VARCHAR)"
                             " CODIGO_NATUREZA_OPERACAO,\n")) +
                 QStringLiteral(
                     "       CASE WHEN PR.TIPO_FRETE IS NULL OR PR.TIPO_FRETE = 'C' THEN 1 WHEN PR.TIPO_FRETE = 'F' THEN 2\n"
                     "            WHEN PR.TIPO_FRETE = 'S' THEN 3 END TIPO_FRETE,\n"
                     "       CAST(SUBSTR(CASE WHEN CLI.UF = 'EX' THEN %1\n"
                     "                        ELSE PR.DESCRICAO_FATURAMENTO END, 1, 50) AS VARCHAR) DESCRICAO,\n"
                     "       I.PESO_LIQUIDO, CAST(%2.CODIGO_SITUACAO_TRIBUTARIA AS VARCHAR) CODIGO_SITUACAO_TRIBUTARIA,\n"
                     "       CAST(NVL(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA) AS VARCHAR) CODIGO_UNIDADE_MEDIDA,\n"
                     "       I.QUANTIDADE, I.VALOR_UNITARIO,\n"
                     "       ROUND(CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE\n"
                     "                  WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO_LIQUIDO ELSE I.QUANTIDADE END\n"
                     "             * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO,0) / 100), 2) TOTAL_ITEM,\n"
                     "       0 DESCONTO_SUFRAMA, NVL(%2.ALIQUOTA_ICMS,0) ALIQUOTA_ICMS,\n"
                     "       NVL(I.ALIQUOTA_IPI,0) ALIQUOTA_IPI, NVL(I.VALOR_IPI,0) VALOR_IPI,\n"
                     "       CAST(CF.CODIGO_CLASSIFICACAO AS VARCHAR) CODIGO_CLASSIFICACAO,\n"
                     "       CAST(CF.CODIGO_NCM AS VARCHAR) CLASSIFICACAO_FISCAL,\n"
                     "       CAST(NULL AS VARCHAR) OBSERVACAO_CORPO, CAST(I.CODIGO_UNIDADE_MEDIDA AS VARCHAR) TIPO_UNIDADE_MEDIDA")
                     .arg(frig ? QStringLiteral("PR.DESCRICAO_EXPORTACAO")
                               : QStringLiteral("coalesce(NULLIF(PR.DESCRICAO_EXPORTACAO, ''), PR.DESCRICAO_FATURAMENTO)"),
                          // the meatpacking layout prints the rule's situation and rate, the others the item's
                          frig ? QStringLiteral("IGI") : QStringLiteral("I")) +
                 (frig ? QStringLiteral(",\n       CAST(I.CODIGO_UNIDADE_MEDIDA AS VARCHAR) CODIGO_UNIDADE_MEDIDA_FATURAM")
                       : QString()) +
                 QStringLiteral("\n"
                                "  FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I\n"
                                "  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
                                "  LEFT JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                                "  JOIN KORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                                "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n") +
                 QString::fromLatin1(kRegraIcms) + QString::fromLatin1(kClassificacao) +
                 QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n")
          << outra(QStringLiteral("2"),
                   QStringLiteral("concat(DECODE(D.TIPO,'PR','DESCONTO PROMOCIONAL.....:  ',"
                                  "'CO','DESCONTO CONCEDIDO.......:  ',''),"
                                  " TRIM(TO_CHAR(D.PERCENTUAL,'990.00')), '%')"),
                   QStringLiteral("D.VALOR"), QStringLiteral("0"), QStringLiteral("NULL")) +
                 QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA_DESCONTO D\n"
                                " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                "   AND D.TIPO NOT IN (%1)\n")
                     .arg(frig ? QStringLiteral("'ES','SF','IC','SP','SC'") : QStringLiteral("'ES','SF'"))
          << outra(QStringLiteral("3"), QStringLiteral("concat('NUMERO DO LACRE..........:  ', R.NUMERO_LACRE)"),
                   QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("NULL")) +
                 QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA N\n"
                                "  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
                                " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                "   AND NULLIF(TRIM(R.NUMERO_LACRE), '') IS NOT NULL AND TRIM(R.NUMERO_LACRE) <> '0'\n");
    // Cuts the body text into slices of 130 characters, each a line only if the text reaches it.
    // The passes give types 4, 5 and 6, starting at characters 1, 131 and 261 and asking for
    // lengths over 0, 130 and 260. A text of 200 characters yields types 4 and 5; an empty or NULL
    // one yields none, and what lies beyond character 390 is not printed.
    for (int k = 0; k < 3; ++k)
        ramos << outra(QString::number(4 + k), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("SUBSTR(N.OBSERVACOES_CORPO, %1, 130)").arg(1 + 130 * k)) +
                     nota + QStringLiteral("   AND LENGTH(N.OBSERVACOES_CORPO) > %1\n").arg(130 * k);
    ramos << outra(QStringLiteral("7"), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("0"),
                   QStringLiteral("SUBSTR(PA.OBSERVACAO_LOCAL_ENTREGA, 1, 80)")) +
                 local +
                 QStringLiteral("  JOIN KORVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n") + daNota +
                 QStringLiteral("   AND PA.OBSERVACAO_LOCAL_ENTREGA IS NOT NULL\n")
          << outra(QStringLiteral("8"), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("0"),
                   QStringLiteral("SUBSTR(concat('Local de Entrega: ', LE.RAZAO_SOCIAL, ' Endereco: ', LE.ENDERECO, ' ',"
                                  " LE.NUMERO), 1, 130)")) +
                 local + daNota
          << outra(QStringLiteral("9"), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("0"),
                   QStringLiteral("SUBSTR(concat('Bairro: ', LE.BAIRRO, ' Cidade: ', LE.CIDADE, ' Cep: ', LE.CEP,"
                                  " ' UF: ', LE.UF), 1, 130)")) +
                 local + daNota;

    // Joins the invoice as N to the discount, since the Suframa conditions added after it refer to
    // N for the category, customer and issue date. The lambda desconto has no N and so cannot be
    // combined with those conditions.
    const QString descontoSuframa = QStringLiteral(
        "  FROM KORVA_MAT.NOTA_SAIDA_DESCONTO D\n"
        "  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA\n");
    // Suframa and related discounts differ by layout from here on. The pieces of type 10 have an
    // order: discount and invoice, then the joins and WHERE of suframaValido, then the AND
    // conditions, and last the row limit.
    if (frig) {
        ramos << QStringLiteral("SELECT * FROM (") +
                     outra(QStringLiteral("10"), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("D.VALOR"),
                           QStringLiteral("'Desconto Referente ICMS Suframa'")) +
                     descontoSuframa + suframaValido + comCodigoSuframa +
                     QStringLiteral("   AND D.TIPO = 'SF'\n FETCH FIRST 1 ROW ONLY) S10\n")
              << QStringLiteral("SELECT * FROM (") +
                     outra(QStringLiteral("11"), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("D.VALOR"),
                           QStringLiteral("'ICMS DISPENSADO'")) +
                     desconto("IC") + QStringLiteral(") S11\n")
              << QStringLiteral("SELECT * FROM (") +
                     outra(QStringLiteral("12"), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("D.VALOR"),
                           QStringLiteral("concat('Desconto Referente PIS Suframa: ',"
                                          " REPLACE(TRIM(TO_CHAR(D.PERCENTUAL,'990.00')),'.',','), '%')")) +
                     desconto("SP") + QStringLiteral(") S12\n")
              << QStringLiteral("SELECT * FROM (") +
                     outra(QStringLiteral("13"), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("D.VALOR"),
                           QStringLiteral("concat('Desconto Referente Cofins Suframa: ',"
                                          " REPLACE(TRIM(TO_CHAR(D.PERCENTUAL,'990.00')),'.',','), '%')")) +
                     desconto("SC") + QStringLiteral(") S13\n");
    } else {
        // The rate of the invoice's items' ICMS rule.
        const QString aliquotaRegra = QStringLiteral(
            "(SELECT MAX(IGI.ALIQUOTA_ICMS)\n"
            "   FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I\n"
            "   JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
            "   JOIN KORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
            "   JOIN KORVA_MAT.ESTADO EST ON EST.UF = CLI.UF\n"
            "   JOIN KORVA_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
            "        AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
            "        AND IGI.DESTINO = EST.CODIGO_REGIAO_UF\n"
            "  WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)");
        // The TeboRuvi layout prints the discount without asking for the customer's code.
        ramos << QStringLiteral("SELECT * FROM (") +
                     outra(QStringLiteral("10"), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("D.VALOR"),
                           QStringLiteral("concat('Desconto de ', TO_CHAR(%1), '% (Art. 84 do anexo I do RICMS)')")
                               .arg(aliquotaRegra)) +
                     descontoSuframa + suframaValido + (v == CorpoNota::Geral ? comCodigoSuframa : QString()) +
                     QStringLiteral("   AND D.TIPO = 'SF'\n FETCH FIRST 1 ROW ONLY) S10\n")
              << outra(QStringLiteral("11"), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("concat('Cod. Suframa: ', CLI.SUFRAMA)")) +
                     QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA N\n") + suframaValido + comCodigoSuframa;
    }
    // The other columns of this branch are constants, so DISTINCT compares just the cleaned and
    // cut text: ten items under one rule give one line. Items whose rule has no observation, or
    // that have no rule, are dropped by the last condition. Only the carriage returns are removed;
    // line feeds stay in the text.
    if (v == CorpoNota::Geral)
        ramos << QStringLiteral("SELECT DISTINCT * FROM (") +
                     outra(QStringLiteral("12"), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("SUBSTR(REPLACE(IGI.OBSERVACAO, CHR(13), ''), 1, 450)")) +
                     QStringLiteral("  FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I\n"
                                    "  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
                                    "  JOIN KORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                                    "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n") +
                     QString::fromLatin1(kRegraIcms) +
                     QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                    "   AND NULLIF(TRIM(IGI.OBSERVACAO), '') IS NOT NULL) S12\n");
    // The window functions run over the whole union, so QUANTIDADE_REGISTROS counts text lines as
    // well as items, and TOTAL_PRODUTOS also takes in the D.VALOR of type 2 lines. Lines without a
    // product code sort last, where TIPO puts them in sequence: discounts, seal, body text,
    // delivery place, then the layout's own lines. Items are ordered by product code, not by their
    // order of entry.
    return QStringLiteral("SELECT /*PRG#4492*/ TMP.*,\n"
                          "       COUNT(1) OVER() QUANTIDADE_REGISTROS,\n"
                          "       SUM(TOTAL_ITEM) OVER() TOTAL_PRODUTOS\n"
                          "  FROM (\n") +
           ramos.join(QStringLiteral("UNION ALL\n")) +
           QStringLiteral(") TMP\n   ORDER BY TMP.CODIGO_PRODUTO,TMP.TIPO");
}

// Its rows carry CODIGO_UNIDADE_MEDIDA_FATURAM but no CODIGO_NATUREZA_OPERACAO, so a layout
// reading the operation code cannot use this query. Line types run up to 13.
QString itemNotaFrig() { return itemNotaCorpo(CorpoNota::Frig); }

// Has the operation code column and line types up to 11. Its Suframa discount line needs the
// category and the validity date but appears even if the customer has no code; the code line
// itself still needs one.
QString itemNotaTeboRuvi() { return itemNotaCorpo(CorpoNota::TeboRuvi); }

// Same columns as the TeboRuvi text, so the two can be read by the same code. It asks for the
// Suframa code on the discount line too and adds the rule observations.
QString itemNotaGeral() { return itemNotaCorpo(CorpoNota::Geral); }

// The distinct rule observations of the invoice's items; "pessoa" is the
// customer whose state chooses the rule.
static QString observacoesRegra(int tamanho, const char* pessoa)
{
    // The length goes in first, as %1, and the second arg call then fills the next two markers, %2
    // with the customer column and %3 with the rule joins; changing the order of the calls would
    // swap them. DISTINCT works on the text after it is cut, so two observations that agree in
    // their first characters become one line. The result has one column and no order, and ends
    // without a line break.
    return QStringLiteral(
               "SELECT DISTINCT SUBSTR(REPLACE(REPLACE(IGI.OBSERVACAO, CHR(13), ''), CHR(10), ''), 1, %1) OBSERVACAO\n"
               "  FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I\n"
               "  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
               "  LEFT JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
               "  JOIN KORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = %2\n"
               "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               "%3"
               " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
               "   AND NULLIF(TRIM(IGI.OBSERVACAO), '') IS NOT NULL")
        .arg(tamanho)
        .arg(QString::fromLatin1(pessoa), QString::fromLatin1(kRegraIcms));
}

// Adds the invoice's own observation to those of the rules. UNION ALL keeps both if they happen to
// have the same text, since DISTINCT covers the first part alone. The rules are those for the
// order's customer, so without an order only the invoice's own observation is left.
QString observacao()
{
    // The break before UNION ALL is needed because the helper's text ends right after its last
    // condition. Both parts are cut at 145 characters to fit the same line, but line feeds are
    // removed only from the rule observations and stay in the invoice's.
    return observacoesRegra(145, "P.CODIGO_CLIENTE") +
           QStringLiteral("\nUNION ALL\n"
                          "SELECT SUBSTR(REPLACE(N.OBSERVACOES, CHR(13), ''), 1, 145) OBSERVACAO\n"
                          "  FROM KORVA_MAT.NOTA_SAIDA N\n"
                          " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                          "   AND N.OBSERVACOES IS NOT NULL");
}

// Takes the state from the invoice's customer, not the order's, so it also works for an invoice
// without an order. It allows 450 characters, and the invoice's own observation is not included.
QString observacaoMetodoC() { return observacoesRegra(450, "N.CODIGO_CLIENTE"); }

// The first half of observacao on its own: the order's customer and 145 characters, without the
// invoice's observation. An invoice without an order gives no rows.
QString observacaoMarchant() { return observacoesRegra(145, "P.CODIGO_CLIENTE"); }

// Print and invoicing settings of one company, bound by :codigo_empresa.
QString parametros()
{
    // The values come as stored, without NVL, so a setting left empty reaches the caller as NULL,
    // and a company without a settings row gives an empty result. The caller has to choose the
    // default in both cases.
    return QStringLiteral("SELECT /*PRG#4492*/ p.imprime_frete_nota,\n"
                          "       p.utiliza_selo_fiscal,\n"
                          "       p.percentual_base,\n"
                          "       p.serie,\n"
                          "       p.imprime_tipo_nota,\n"
                          "       p.imprime_ipi_nota,\n"
                          "       p.desconto_frete_item,\n"
                          "       p.cfop_frete_de,\n"
                          "       p.cfop_frete_fe,\n"
                          "       p.fornecedor_frete,\n"
                          "       p.travar_fat_valor_divergente\n"
                          "  FROM korva_ven.parametros p\n"
                          " WHERE p.codigo_empresa = :codigo_empresa");
}

// Tells whether the load list is marked 'C' in DISTRIBUIR, as a count and not as a row that may be
// absent.
QString verificaDistribuicao()
{
    // COUNT without GROUP BY returns one row in any case: 0 when the load list is not marked or
    // does not exist, above 0 when it is. The caller can read QUANTIDADE without testing for an
    // empty result.
    return QStringLiteral("SELECT /*PRG#4492*/ COUNT(1) QUANTIDADE\n"
                          "  FROM KORVA_VEN.ROMANEIO R\n"
                          " WHERE R.DISTRIBUIR = 'C'\n"
                          "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

// The freight price of the customer's city is not kept here yet: the type asked
// for is answered as the invoice's (1 when empty).
QString frete()
{
    // TIPO_FRETE only echoes the parameter: 2 comes back as 2 and NULL as 1. The cast gives the
    // parameter a type, which could not be told from its place in the column list. The freight
    // value and rate are read from the invoice, so the type asked for does not change them.
    return QStringLiteral("SELECT /*PRG#4492*/ CLI.CODIGO_CLIENTE, N.FRETE , N.ALIQUOTA_FRETE ALIQUOTA_ICMS,\n"
                          "       NVL(:tipo_frete::numeric, 1) TIPO_FRETE\n"
                          "  FROM KORVA_FIN.CLIENTE CLI, KORVA_MAT.NOTA_SAIDA N\n"
                          " WHERE N.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE\n"
                          "   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
}

// Net and gross weight of an invoice, summed from its items instead of read from the invoice's own
// weight columns.
QString pesoNota()
{
    // An item without a gross weight counts with its net weight: items of 10 net and 11 gross, and
    // of 5 net without gross, give 15 net and 16 gross. The fallback is per item, so the gross sum
    // does not lose items. There is one row even for an invoice without items, with both sums
    // NULL.
    return QStringLiteral("SELECT /*PRG#4492*/ SUM(I.PESO_LIQUIDO) PESO_LIQUIDO,\n"
                          "       SUM(NVL(I.PESO_BRUTO, I.PESO_LIQUIDO)) PESO_BRUTO\n"
                          "  FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I\n"
                          " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
}

// The write-back block lives in the database (a block cannot take
// parameters here); its COMMIT is the session's commit, made by the caller.
// It numbers the invoice only while it still has the state and number the
// print read, and answers whether it did (NUMERADA).
QString atualizaNota()
{
    // A SELECT that writes: opening it runs the function, so it must be opened once per print. The
    // two "lida" values have to be those read before printing, not read again just before the
    // call, or a change made by another session in between would go unnoticed. NUMERADA has to be
    // checked before the number is taken as given. The casts fix the argument types whatever type
    // the values are bound with.
    return QStringLiteral("SELECT /*PRG#4492*/ korva_mat.pkg_nota_saida__atualiza_nota(:nota::numeric,\n"
                          "       :sequencial_nota_saida::numeric, :sequencial_pedido::numeric, :empresa::numeric,\n"
                          "       :situacao_lida::varchar, :nota_lida::numeric) NUMERADA");
}



// The product's ICMS group, whose code is printed beside the rule's observation.
static const char* const kGrupoIcms =
    "  LEFT JOIN KORVA_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n";

// A rule marked for the decree's regime applies only to customers under it.
static const char* const kRegimeDecreto =
    "   AND (NVL(IGI.REGIME_RICMS_DECRETO_49113, 0) <> 1 OR NVL(CLI.REGIME_RICMS_DECRETO_49113, 0) = 1)\n";

// Items in the order items' order, then the discounts and the rule
// observations (order item 9999999999999999999).
QString itemNotaTolvereda()
{
    // Builds the whole column list of a discount or observation line, ending before the FROM. The
    // arguments are SQL expressions in the order observation, unit value, name and total. It
    // captures nothing, because unlike itemNotaCorpo this query has a single column set.
    const auto outra = [](const QString& observacao, const QString& valorUnitario, const QString& nome,
                          const QString& total) {
        // These 19 columns match the item branch by position, so a new column goes into both. The
        // order item placeholder is beyond the range of a signed 64-bit integer, which makes the
        // column numeric; a reader should not take it as such an integer.
        return QStringLiteral("SELECT CAST(%1 AS VARCHAR) OBSERVACAO, 0 ID_ITEM_SAIDA_PRODUTO, 0 SEQUENCIAL_PRODUTO,\n"
                              "       0 QUANTIDADE, %2 VALOR_UNITARIO, 0 DESCONTO, CAST(NULL AS VARCHAR) CODIGO_PRODUTO,\n"
                              "       9999999999999999999 SEQUENCIAL_ITEM_PEDIDO, CAST(NULL AS VARCHAR) CODIGO_GRUPO,\n"
                              "       CAST(%3 AS VARCHAR) NOME_PRODUTO, CAST(NULL AS VARCHAR) CLASSIFICACAO_FISCAL,\n"
                              "       CAST(NULL AS VARCHAR) CODIGO_UNIDADE_MEDIDA, 0 SEQUENCIAL_GRUPO_ICMS, 0 ALIQUOTA_ICMS,\n"
                              "       0 ALIQUOTA_IPI, 0 VALOR_IPI, 0 PESO_LIQUIDO, CAST(NULL AS VARCHAR) CODIGO_SITUACAO_TRIBUTARIA,\n"
                              "       %4 VALOR_TOTAL_PRODUTO\n")
            .arg(observacao, valorUnitario, nome, total);
    };
    // Joins shared by the item lines and the rule observations, so both find the same rule and
    // group for an item. It stops before the WHERE because the item branch still adds the
    // classification, the order items and the lot weights.
    const QString itens = QStringLiteral(
        "  FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I\n"
        "  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN KORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n") +
                          QString::fromLatin1(kGrupoIcms) + QString::fromLatin1(kRegraIcms);
    // The same list technique as in the body query: the items first, for the column names, and a
    // line break at the end of each element.
    QStringList ramos;
    // VALOR_UNITARIO is already net of the discount, while DESCONTO still shows the percentage:
    // 20.00 less 10 gives 18.00, and with 12.5 in lots the line is worth 225.00. The discount must
    // not be taken off again. An item appears only if its product is in the order. The group code
    // in brackets is set only when the rule has an observation, and the same code opens that
    // observation's line below. Discount lines carry the percentage in VALOR_UNITARIO.
    ramos << QStringLiteral(
                 "SELECT CAST(NULL AS VARCHAR) OBSERVACAO, I.SEQUENCIAL_ITEM_SAIDA_PRODUTO ID_ITEM_SAIDA_PRODUTO,\n"
                 "       I.SEQUENCIAL_PRODUTO, I.QUANTIDADE,\n"
                 "       I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO,0) / 100 VALOR_UNITARIO,\n"
                 "       I.DESCONTO, CAST(PR.CODIGO_PRODUTO AS VARCHAR) CODIGO_PRODUTO, IP.SEQUENCIAL_ITEM_PEDIDO,\n"
                 "       CAST(CASE WHEN NULLIF(TRIM(IGI.OBSERVACAO), '') IS NOT NULL THEN concat('(', TRIM(GI.CODIGO_GRUPO_ICMS), ')')"
                 " END AS VARCHAR) CODIGO_GRUPO,\n"
                 "       CAST(PR.DESCRICAO_FATURAMENTO AS VARCHAR) NOME_PRODUTO,\n"
                 "       CAST(CF.CODIGO_NCM AS VARCHAR) CLASSIFICACAO_FISCAL,\n"
                 "       CAST(PR.CODIGO_UNIDADE_MEDIDA AS VARCHAR) CODIGO_UNIDADE_MEDIDA, PR.SEQUENCIAL_GRUPO_ICMS,\n"
                 "       NVL(IGI.ALIQUOTA_ICMS,0) ALIQUOTA_ICMS, NVL(I.ALIQUOTA_IPI,0) ALIQUOTA_IPI,\n"
                 "       NVL(I.VALOR_IPI,0) VALOR_IPI,\n"
                 "       L.PESO PESO_LIQUIDO, CAST(IGI.CODIGO_SITUACAO_TRIBUTARIA AS VARCHAR) CODIGO_SITUACAO_TRIBUTARIA,\n"
                 "       ROUND(L.PESO * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO,0) / 100), 2)"
                 " VALOR_TOTAL_PRODUTO\n") +
                 itens + QString::fromLatin1(kClassificacao) +
                 QStringLiteral("  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                                "       AND IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                                "  LEFT JOIN (SELECT I2.SEQUENCIAL_PRODUTO, SUM(L2.PESO) PESO\n"
                                "               FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I2\n"
                                "               JOIN KORVA_MAT.ITEM_SAIDA_PRODUTO_LOTE L2\n"
                                "                 ON L2.SEQUENCIAL_ITEM_SAIDA_PRODUTO = I2.SEQUENCIAL_ITEM_SAIDA_PRODUTO\n"
                                "              WHERE I2.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                                "              GROUP BY I2.SEQUENCIAL_PRODUTO) L ON L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                                " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n")
          << outra(QStringLiteral("NULL"), QStringLiteral("D.PERCENTUAL"),
                   QStringLiteral("CASE D.TIPO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN 'DESCONTO ESPECIAL'\n"
                                  "            WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'TR' THEN 'DESCONTO PROMOCIONAL **' END"),
                   QStringLiteral("D.VALOR")) +
                 QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA_DESCONTO D\n"
                                " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n")
          << QStringLiteral("SELECT DISTINCT * FROM (") +
                 outra(QStringLiteral("concat('(', TRIM(GI.CODIGO_GRUPO_ICMS), ') ', IGI.OBSERVACAO)"),
                       QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("0")) +
                 itens +
                 QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                                "   AND NULLIF(TRIM(IGI.OBSERVACAO), '') IS NOT NULL\n") +
                 QString::fromLatin1(kRegimeDecreto) + QStringLiteral(") OBS\n");
    // There is no branch column here as in itemPedido: the high order item number alone keeps the
    // other lines behind the items, so the placeholder has to stay above any real order item. The
    // parameter of this query is :SEQ_NOTA, not :SEQUENCIAL_NOTA_SAIDA.
    return QStringLiteral("SELECT /*PRG#4492*/ *\n  FROM (\n") + ramos.join(QStringLiteral("UNION ALL\n")) +
           QStringLiteral(") TMP\n ORDER BY TMP.SEQUENCIAL_ITEM_PEDIDO");
}

// ---- agribusiness items ----
// The items with the tax data of their base product (the same material, one
// per box, in the material's unit; the product itself when it has none), the
// destination being the rural property's state when the invoice names one.
static const char* const kItensAgro =
    "  FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I\n"
    "  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN KORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  LEFT JOIN KORVA_AGR.PROPRIEDADE_RURAL PRO ON PRO.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
    "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN KORVA_MAT.MATERIAL MAT ON MAT.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
    "  JOIN LATERAL (SELECT B.*\n"
    "                  FROM KORVA_VEN.PRODUTO B\n"
    "                 WHERE B.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
    "                    OR (B.CODIGO_MATERIAL = PR.CODIGO_MATERIAL AND B.QUANTIDADE_CAIXA = 1\n"
    "                        AND B.CODIGO_UNIDADE_MEDIDA = MAT.CODIGO_UNIDADE_MEDIDA)\n"
    "                 ORDER BY CASE WHEN B.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO THEN 1 ELSE 0 END,\n"
    "                          B.SEQUENCIAL_PRODUTO\n"
    "                 FETCH FIRST 1 ROW ONLY) PB ON TRUE\n"
    "  LEFT JOIN KORVA_MAT.GRUPO_MATERIAL GM ON GM.CODIGO_GRUPO_MATERIAL = MAT.CODIGO_GRUPO_MATERIAL\n"
    "  LEFT JOIN KORVA_MAT.ESTADO EST ON EST.UF = NVL(PRO.UF, CLI.UF)\n"
    "  LEFT JOIN KORVA_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = PB.SEQUENCIAL_GRUPO_ICMS\n"
    "        AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "        AND IGI.DESTINO = EST.CODIGO_REGIAO_UF\n"
    "  LEFT JOIN KORVA_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = IGI.SEQUENCIAL_GRUPO_ICMS\n"
    "  LEFT JOIN KORVA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = IGI.CODIGO_SITUACAO_TRIBUTARIA\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n";

// Each rule observation after its group's code.
static const char* const kObservacaoRegraAgro =
    "concat('(', TRIM(GI.CODIGO_GRUPO_ICMS), ') ', IGI.OBSERVACAO)";

// The retained-tax line of each product whose base product retains it: the
// base is the items' quantity in the base product's unit at its retention price.
static QString retencaoAgro(const QString& colunas)
{
    // Quantities are first brought to the base unit. For 3 items with QUANTIDADE_CAIXA 12 at a
    // retention price of 2.50, the usual conversion gives 3 * 12 * 2.50 = 90.00, and a rate of 18
    // then 16.20 of tax; method 'E' divides instead, 3 / 12 * 2.50. Several items of one product
    // add up to one line. The extra columns passed in have to begin with a comma, and can use only
    // what the subquery R exposes, such as R.NOME. The item fragment ends in its WHERE, hence the
    // AND after it.
    return QStringLiteral(
               "SELECT CAST(concat('PRODUTO ', R.CODIGO_PRODUTO, RPAD(concat(' (', R.DESCRICAO, ')'), 35),\n"
               "                   '  B.C.S.T.: ', TO_CHAR(R.BASE, '99990D99'),\n"
               "                   '    ICMS ST RETIDO: ', TO_CHAR(R.BASE * R.ALIQUOTA_RETENCAO / 100, '99990D99'))"
               " AS VARCHAR) OBSERVACAO%1\n"
               "  FROM (SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO_FATURAMENTO DESCRICAO, PB.ALIQUOTA_RETENCAO, GM.NOME,\n"
               "               SUM(CASE WHEN PR.QUANTIDADE_CAIXA = 1 THEN I.QUANTIDADE\n"
               "                        WHEN PB.METODO_CONVERSAO_UNIDADE = 'E' THEN I.QUANTIDADE / PR.QUANTIDADE_CAIXA\n"
               "                        ELSE I.QUANTIDADE * PR.QUANTIDADE_CAIXA END * PB.VALOR_UNITARIO_RETENCAO) BASE\n"
               "%2"
               "           AND PB.SUBSTITUICAO_RETENCAO = 1\n"
               "         GROUP BY PR.CODIGO_PRODUTO, PR.DESCRICAO_FATURAMENTO, PB.ALIQUOTA_RETENCAO, GM.NOME) R\n")
        .arg(colunas, QString::fromLatin1(kItensAgro));
}

// Items first, by the unit's description, the product line and the code; then
// the discounts, the rule observations, the invoice's observation and the
// retained-tax lines. Columns a branch does not fill are typed NULLs (0 for
// numbers).
QString itemPedido()
{
    // The columns the layouts read; the branch and sort columns stay inside.
    const QString colunas = QStringLiteral(
        "V.OBSERVACAO, V.ID_ITEM_SAIDA_PRODUTO, V.SEQUENCIAL_PRODUTO, V.QUANTIDADE, V.VALOR_UNITARIO, V.DESCONTO,\n"
        "       V.CODIGO_PRODUTO, V.NOME_PRODUTO, V.DESCRICAO_EXPORTACAO, V.CLASSIFICACAO_FISCAL,\n"
        "       V.CODIGO_UNIDADE_MEDIDA, V.SEQUENCIAL_GRUPO_ICMS, V.ALIQUOTA_IPI, V.QUANTIDADE_CAIXA, V.EMBALAGEM,\n"
        "       V.OBSERVACAO_PRODUTO, V.SUBSTITUICAO_TRIBUTARIA, V.CODIGO_ICMS, V.ALIQUOTA_ICMS, V.MARGEM_LUCRO,\n"
        "       V.REDUCAO_SUBSTITUICAO, V.ANULACAO_PROPORCIONAL, V.ICMS_INTERNO, V.PESO_LIQUIDO, V.PESO_BRUTO,\n"
        "       V.CODIGO_SITUACAO_TRIBUTARIA, V.SUBSTITUICAO_PIS_COFINS, V.DESCONTA_DIFERENCA_ICMS,\n"
        "       V.VALOR_TOTAL_PRODUTO, V.NOME_GRUPO, V.NOME_LINHA");
    // The columns after OBSERVACAO for the lines that are not items.
    const auto resto = [](const QString& valorUnitario, const QString& nome, const QString& grupoIcms,
                          const QString& total, const QString& nomeGrupo) {
        // Begins with a comma, since it continues a SELECT whose OBSERVACAO is already written,
        // and ends without a line break, which the caller adds before FROM. The 32 columns follow
        // the item branch by position, ending with the two sort columns. SUBSTITUICAO_TRIBUTARIA
        // is 0 here, which makes the outer query return 0 for the substitution value of these
        // lines.
        return QStringLiteral(", 0 ID_ITEM_SAIDA_PRODUTO, 0 SEQUENCIAL_PRODUTO, 0 QUANTIDADE,\n"
                              "       %1 VALOR_UNITARIO, 0 DESCONTO, CAST(NULL AS VARCHAR) CODIGO_PRODUTO,\n"
                              "       CAST(%2 AS VARCHAR) NOME_PRODUTO, CAST(NULL AS VARCHAR) DESCRICAO_EXPORTACAO,\n"
                              "       CAST(NULL AS VARCHAR) CLASSIFICACAO_FISCAL, CAST(NULL AS VARCHAR) CODIGO_UNIDADE_MEDIDA,\n"
                              "       %3 SEQUENCIAL_GRUPO_ICMS, 0 ALIQUOTA_IPI, 0 QUANTIDADE_CAIXA,\n"
                              "       CAST(NULL AS VARCHAR) EMBALAGEM, CAST(NULL AS VARCHAR) OBSERVACAO_PRODUTO,\n"
                              "       0 SUBSTITUICAO_TRIBUTARIA, CAST(NULL AS VARCHAR) CODIGO_ICMS, 0 ALIQUOTA_ICMS,\n"
                              "       0 MARGEM_LUCRO, 0 REDUCAO_SUBSTITUICAO, 0 ANULACAO_PROPORCIONAL, 0 ICMS_INTERNO,\n"
                              "       0 PESO_LIQUIDO, 0 PESO_BRUTO, CAST(NULL AS VARCHAR) CODIGO_SITUACAO_TRIBUTARIA,\n"
                              "       0 SUBSTITUICAO_PIS_COFINS, 0 DESCONTA_DIFERENCA_ICMS, %4 VALOR_TOTAL_PRODUTO,\n"
                              "       CAST(%5 AS VARCHAR) NOME_GRUPO, CAST(NULL AS VARCHAR) NOME_LINHA,\n"
                              "       CAST(NULL AS VARCHAR) ORDEM_UNIDADE, CAST(NULL AS VARCHAR) ORDEM_LINHA")
            .arg(valorUnitario, nome, grupoIcms, total, nomeGrupo);
    };
    // RAMO numbers the branches from 1 to 5 and is the first sort key, so the numbers, not the
    // order in this list, decide which group prints first.
    QStringList ramos;
    // The item fragment already ends in its WHERE, so the three extra joins are inserted before it
    // by text replacement. The search text has to match the constant exactly, leading space
    // included; if it no longer did, the joins would be missing and CF, LI and UM undefined.
    // Names, code and packing come from the sold product PR, tax data from the base product PB.
    // VALOR_UNITARIO is before discount here, but the total is net: 4 at 25.00 less 10 gives
    // 90.00. Branch 5 is wrapped because its helper's first column is OBSERVACAO, so RAMO has to
    // be put in front from outside.
    ramos << QStringLiteral(
                 "SELECT 1 RAMO, CAST(NULL AS VARCHAR) OBSERVACAO, I.SEQUENCIAL_ITEM_SAIDA_PRODUTO ID_ITEM_SAIDA_PRODUTO,\n"
                 "       I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO, I.DESCONTO,\n"
                 "       CAST(PR.CODIGO_PRODUTO AS VARCHAR) CODIGO_PRODUTO, CAST(PR.DESCRICAO_FATURAMENTO AS VARCHAR) NOME_PRODUTO,\n"
                 "       CAST(PR.DESCRICAO_EXPORTACAO AS VARCHAR) DESCRICAO_EXPORTACAO,\n"
                 "       CAST(CF.CODIGO_NCM AS VARCHAR) CLASSIFICACAO_FISCAL,\n"
                 "       CAST(PR.CODIGO_UNIDADE_MEDIDA AS VARCHAR) CODIGO_UNIDADE_MEDIDA, PB.SEQUENCIAL_GRUPO_ICMS,\n"
                 "       NVL(CF.ALIQUOTA_IPI,0) ALIQUOTA_IPI, PR.QUANTIDADE_CAIXA, CAST(PR.EMBALAGEM AS VARCHAR) EMBALAGEM,\n"
                 "       CAST(concat(PR.OBSERVACAO,\n"
                 "                   SUBSTR(korva_ven.pkg_item_saida_produto__lote_compra(I.SEQUENCIAL_ITEM_SAIDA_PRODUTO), 1, 100))\n"
                 "            AS VARCHAR) OBSERVACAO_PRODUTO,\n"
                 "       ST.SUBSTITUICAO_TRIBUTARIA,\n"
                 "       CAST(CASE WHEN NULLIF(TRIM(IGI.OBSERVACAO), '') IS NOT NULL THEN concat('(', TRIM(GI.CODIGO_GRUPO_ICMS), ')')\n"
                 "                 ELSE '    ' END AS VARCHAR) CODIGO_ICMS,\n"
                 "       IGI.ALIQUOTA_ICMS, IGI.MARGEM_LUCRO, IGI.REDUCAO_SUBSTITUICAO, IGI.ANULACAO_PROPORCIONAL,\n"
                 "       IGI.ICMS_INTERNO, I.PESO_LIQUIDO, I.PESO_BRUTO,\n"
                 "       CAST(IGI.CODIGO_SITUACAO_TRIBUTARIA AS VARCHAR) CODIGO_SITUACAO_TRIBUTARIA,\n"
                 "       PB.SUBSTITUICAO_PIS_COFINS, IGI.DESCONTA_DIFERENCA_ICMS,\n"
                 "       ROUND(I.QUANTIDADE * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO,0) / 100), 2)"
                 " VALOR_TOTAL_PRODUTO,\n"
                 "       CAST(GM.NOME AS VARCHAR) NOME_GRUPO, CAST(LI.DESCRICAO AS VARCHAR) NOME_LINHA,\n"
                 "       CAST(UM.DESCRICAO AS VARCHAR) ORDEM_UNIDADE, CAST(LI.DESCRICAO AS VARCHAR) ORDEM_LINHA\n") +
                 QString::fromLatin1(kItensAgro)
                     .replace(QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA"),
                              QStringLiteral("  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF"
                                             " ON CF.ID_CLASSIFICACAO_FISCAL = PB.ID_CLASSIFICACAO_FISCAL\n"
                                             "  LEFT JOIN KORVA_VEN.LINHA LI ON LI.CODIGO_LINHA = PR.CODIGO_LINHA\n"
                                             "  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA UM"
                                             " ON UM.CODIGO_UNIDADE_MEDIDA = PR.CODIGO_UNIDADE_MEDIDA\n"
                                             " WHERE I.SEQUENCIAL_NOTA_SAIDA"))
          << QStringLiteral("SELECT 2 RAMO, CAST(NULL AS VARCHAR) OBSERVACAO") +
                 resto(QStringLiteral("D.PERCENTUAL"),
                       QStringLiteral("CASE D.TIPO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL'\n"
                                      "            WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'TR' THEN 'DESCONTO PROMOCIONAL **' END"),
                       QStringLiteral("0"), QStringLiteral("D.VALOR"), QStringLiteral("'0'")) +
                 QStringLiteral("\n  FROM KORVA_MAT.NOTA_SAIDA_DESCONTO D\n"
                                " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n")
          << QStringLiteral("SELECT * FROM (SELECT DISTINCT 3 RAMO, CAST(%1 AS VARCHAR) OBSERVACAO")
                     .arg(QString::fromLatin1(kObservacaoRegraAgro)) +
                 resto(QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("IGI.SEQUENCIAL_GRUPO_ICMS"),
                       QStringLiteral("0"), QStringLiteral("NULL")) +
                 QStringLiteral("\n") + QString::fromLatin1(kItensAgro) +
                 QStringLiteral("   AND NULLIF(TRIM(IGI.OBSERVACAO), '') IS NOT NULL) OBS\n")
          << QStringLiteral("SELECT 4 RAMO, CAST(N.OBSERVACOES AS VARCHAR) OBSERVACAO") +
                 resto(QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("'0'")) +
                 QStringLiteral("\n  FROM KORVA_MAT.NOTA_SAIDA N\n"
                                " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                                "   AND N.OBSERVACOES IS NOT NULL\n")
          << QStringLiteral("SELECT 5 RAMO, RET.* FROM (") +
                 retencaoAgro(resto(QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("0"),
                                    QStringLiteral("0"), QStringLiteral("R.NOME"))) +
                 QStringLiteral(") RET\n");
    // Substitution value: the total plus margin, reduced twice, at the internal rate, less the tax
    // at the rule's own rate. A total of 1000.00 with margin 40, reduction 10, no annulment,
    // internal rate 18 and rate 12 gives 1000 * 1.4 * 0.9 * 0.18 - 120 = 106.80. Only a
    // SUBSTITUICAO_TRIBUTARIA of 0 skips the sum; a NULL goes to the ELSE, where a NULL factor
    // makes the result NULL. The sort columns are left out of the column list but can still be
    // used in ORDER BY.
    return QStringLiteral("SELECT /*PRG#4492*/ %1,\n"
                          "       CASE WHEN V.SUBSTITUICAO_TRIBUTARIA = 0 THEN 0 ELSE\n"
                          "              ROUND(V.VALOR_TOTAL_PRODUTO * (1 + V.MARGEM_LUCRO / 100)\n"
                          "                    * (1 - V.REDUCAO_SUBSTITUICAO / 100) * (1 - V.ANULACAO_PROPORCIONAL / 100)\n"
                          "                    * V.ICMS_INTERNO / 100 - V.VALOR_TOTAL_PRODUTO * V.ALIQUOTA_ICMS / 100, 2) END"
                          " VALOR_SUBSTITUICAO\n"
                          "  FROM (\n")
               .arg(colunas) +
           ramos.join(QStringLiteral("UNION ALL\n")) +
           QStringLiteral(") V\n ORDER BY V.RAMO, V.ORDEM_UNIDADE, V.ORDEM_LINHA, V.CODIGO_PRODUTO, V.ID_ITEM_SAIDA_PRODUTO,"
                          " V.OBSERVACAO");
}

// The distinct observation lines of an agribusiness invoice: the rule
// observations, its own observation, the PIS/Cofins notice and the
// retained-tax lines.
QString obsPaqui()
{
    // Each branch gives the one column OBSERVACAO, so the retention helper is called with no extra
    // columns. The outer DISTINCT makes the PIS/Cofins notice appear once however many items call
    // for it, and the outer WHERE drops the row of an invoice without an observation. The AND
    // pieces have to follow the item fragment directly, as they continue its WHERE. The lines come
    // in alphabetical order, not by kind.
    return QStringLiteral("SELECT /*PRG#4492*/ DISTINCT OBS.OBSERVACAO\n"
                          "  FROM (SELECT CAST(%1 AS VARCHAR) OBSERVACAO\n")
               .arg(QString::fromLatin1(kObservacaoRegraAgro)) +
           QString::fromLatin1(kItensAgro) +
           QStringLiteral("           AND NULLIF(TRIM(IGI.OBSERVACAO), '') IS NOT NULL\n"
                          "        UNION ALL\n"
                          "        SELECT CAST(N.OBSERVACOES AS VARCHAR)\n"
                          "          FROM KORVA_MAT.NOTA_SAIDA N\n"
                          "         WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                          "        UNION ALL\n"
                          "        SELECT CAST('* Pis e Cofins recolhido antecipado conf. Lei 10.147/00' AS VARCHAR)\n") +
           QString::fromLatin1(kItensAgro) +
           QStringLiteral("           AND PB.SUBSTITUICAO_PIS_COFINS = 1\n"
                          "        UNION ALL\n") +
           retencaoAgro(QString()) +
           QStringLiteral("       ) OBS\n"
                          " WHERE OBS.OBSERVACAO IS NOT NULL\n"
                          " ORDER BY OBS.OBSERVACAO");
}

// ---- titles, summaries and checks ----
// The titles of the invoice's order whose link names this invoice or none.
QString fatura()
{
    // An order can have several invoices, so its titles are filtered by the link: one that names
    // invoice 50 shows for 50 and not for 51, while one that names none shows for each invoice of
    // the order. The due date is the original one when the collection kind says 'O' and the
    // current one otherwise, also for a title without a kind. An invoice without titles gives no
    // rows.
    return QStringLiteral("select /*PRG#4492*/ titulo_receber.numero_titulo,\n"
                          "       DECODE(especie_cobranca.impressao_vencimento_fat, 'O',\n"
                          "              titulo_receber.data_vencimento_original, titulo_receber.data_vencimento)"
                          " data_vencimento,\n"
                          "       titulo_receber.valor\n"
                          "  from korva_mat.nota_saida nota_saida\n"
                          "  join korva_fin.relacionamento_titulo_receber r\n"
                          "    on r.sequencial_pedido = nota_saida.sequencial_pedido\n"
                          "  join korva_fin.titulo_receber\n"
                          "    on titulo_receber.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
                          "  left join korva_fin.especie_cobranca\n"
                          "    on especie_cobranca.id_especie_cobranca = titulo_receber.id_especie_cobranca\n"
                          " where nota_saida.sequencial_nota_saida = :sequencial_nota_saida\n"
                          "   and NVL(r.sequencial_nota_saida, nota_saida.sequencial_nota_saida) = nota_saida.sequencial_nota_saida\n"
                          " order by titulo_receber.numero_titulo");
}

// The order's titles numbered after the invoice (number and a two-character
// instalment suffix).
QString tituloNota()
{
    // Cutting the last two characters links title to invoice: '123401' leaves '1234', which
    // matches invoice 1234, and TRIM allows for a space before the suffix. VALOR_PARCELA is the
    // title's own value and VALOR the sum: titles of 300.00 and 200.00 both show 500.00 and
    // TOTAL_TITULOS 2. VENCIMENTO is text, not a date, because a category with 'A' prints
    // 'C/APRES.' in its place.
    return QStringLiteral("SELECT /*PRG#4492*/ COUNT(1) OVER() TOTAL_TITULOS,\n"
                          "       T.NUMERO_TITULO,\n"
                          "       T.VALOR VALOR_PARCELA,\n"
                          "       SUM(T.VALOR) OVER() VALOR,\n"
                          "       CASE WHEN C.VENCIMENTO_NOTA = 'A' THEN 'C/APRES.'\n"
                          "            ELSE TO_CHAR(DECODE(E.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL,\n"
                          "                                T.DATA_VENCIMENTO), 'DD/MM/YYYY') END VENCIMENTO\n"
                          "  FROM KORVA_MAT.NOTA_SAIDA N\n"
                          "  LEFT JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                          "  JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                          "  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                          "  LEFT JOIN KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
                          " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                          "   AND TRIM(SUBSTR(T.NUMERO_TITULO, 1, LENGTH(T.NUMERO_TITULO) - 2)) = TO_CHAR(N.NOTA_SAIDA)\n"
                          " ORDER BY T.NUMERO_TITULO");
}

// Filled and opened by the duplicate layouts.
QString tituloObservacao() { return {}; }

// Tax summary lines of one invoice by operation code and rate, read from the recorded taxation and
// not computed from the items.
QString resumo()
{
    // DISTINCT sits in the inner query so that CONTADOR counts the lines left after equal ones are
    // merged; at the same level the count would be taken before the merging. The sort is by the
    // operation code as text. The observation is cut at 20 characters before the comparison, so
    // lines that differ only after that become one.
    return QStringLiteral("SELECT /*PRG#4492*/ V.*, COUNT(1) OVER() CONTADOR\n"
                          "  FROM (SELECT DISTINCT\n"
                          "               CASE WHEN TS.CODIGO_NATUREZA_OPERACAO = TRUNC(TS.CODIGO_NATUREZA_OPERACAO)\n"
                          "                    THEN TO_CHAR(TS.CODIGO_NATUREZA_OPERACAO, 'FM9999')\n"
                          "                    ELSE TO_CHAR(TS.CODIGO_NATUREZA_OPERACAO, 'FM9999.9') END CODIGO_NATUREZA_OPERACAO,\n"
                          "               TS.BASE_CALCULO,\n"
                          "               TS.ALIQUOTA,\n"
                          "               TS.IMPOSTO_DEBITADO,\n"
                          "               SUBSTR(TS.OBSERVACOES, 1, 20) OBSERVACAO\n"
                          "          FROM KORVA_FIS.TRIBUTACAO_SAIDA TS\n"
                          "         WHERE TS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                          "           AND TS.CODIGO_TIPO_IMPOSTO = 1\n"
                          "           AND TS.CODIGO_TIPO_TRIBUTACAO = 1) V\n"
                          " ORDER BY V.CODIGO_NATUREZA_OPERACAO, V.ALIQUOTA");
}

// Gives the company's state beside the invoice's, for the caller to compare.
QString pesquisaEmpresa()
{
    // The two tables are joined without a common column: the parameters pick the company and the
    // invoice separately. If either is not found the result is empty, which the caller has to tell
    // apart from two different states.
    return QStringLiteral("SELECT /*PRG#4492*/ E.CODIGO_EMPRESA, E.UF UF_EMPRESA, N.UF UF_NOTA\n"
                          "FROM KORVA_FIS.EMPRESA E, KORVA_MAT.NOTA_SAIDA N \n"
                          "WHERE E.CODIGO_EMPRESA = :codigo_empresa\n"
                          "AND N.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
                          "AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida ");
}

// The reference prices of a whole invoice's products (a comma list) in one
// reading: the layouts take each product's first row.
QString verificaPauta()
{
    // The list travels as one text, such as "10,25,31", and is split and cast to numbers in the
    // database, so one entry that is not a number makes the whole query fail. A product without a
    // price above 0 in the table is missing from the result, not returned with 0, and the caller
    // has to take its absence as no reference price.
    return QStringLiteral("SELECT /*PRG#4492*/ IP.SEQUENCIAL_PRODUTO, IP.PRECO\n"
                          "  FROM KORVA_VEN.ITEM_PRECO IP\n"
                          " WHERE IP.SEQUENCIAL_PRODUTO = ANY (string_to_array(:produtos, ',')::numeric[])\n"
                          "   AND IP.SEQUENCIAL_TABELA_PRECO = :sequencial_tabela_preco\n"
                          "   AND IP.PRECO > 0");
}

// The product's ICMS rule in the order: its category and its customer's state.
QString verificaReducao()
{
    // The rule is found from the order, not from an invoice, so it can be read before one exists.
    // The product comes in by parameter and is not checked against the order's items. All joins
    // are inner: without a rule for the product's group, the order's category and the customer's
    // region there is no row, and the caller gets no rate at all instead of 0.
    return QStringLiteral("SELECT /*PRG#4492*/ IGI.ALIQUOTA_ICMS ALIQUOTA, IGI.REDUCAO\n"
                          "  FROM KORVA_VEN.PEDIDO P\n"
                          "  JOIN KORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                          "  JOIN KORVA_MAT.ESTADO EST ON EST.UF = CLI.UF\n"
                          "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = :sequencial_produto\n"
                          "  JOIN KORVA_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
                          "       AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                          "       AND IGI.DESTINO = EST.CODIGO_REGIAO_UF\n"
                          " WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido");
}

// The items' value by the invoice's freight rate and the products' freight type.
QString notaFarinha()
{
    // One row per freight type, with the rate repeated since it belongs to the invoice. Items of
    // type 'C' with 100 at 2.00 and 50 at 3.00 and one of type 'F' with 10 at 5.00 give 'C' 350.00
    // with CONTADOR 2 and 'F' 50.00 with 1. The value is price by net weight before discount.
    // TIPO_FRETE is the stored letter here, not the 1 to 3 of the item queries, and products
    // without one form a group of their own.
    return QStringLiteral("SELECT /*PRG#4492*/ SUM(I.VALOR_UNITARIO * I.PESO_LIQUIDO) TOTAL,\n"
                          "       N.ALIQUOTA_FRETE ALIQUOTA,\n"
                          "       PR.TIPO_FRETE,\n"
                          "       COUNT(1) CONTADOR\n"
                          "  FROM KORVA_MAT.NOTA_SAIDA N\n"
                          "  JOIN KORVA_MAT.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                          "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                          " WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                          " GROUP BY N.ALIQUOTA_FRETE, PR.TIPO_FRETE\n"
                          " ORDER BY PR.TIPO_FRETE");
}

// ---- write-backs ----
// As with the invoice's own write-back, the blocks live in the database and
// the caller commits.
QString atualizaNotaC()
{
    // Follows the same rule as atualizaNota: it gets the state and number read at printing, and
    // NUMERADA has to be checked before the commit. Series and species come ahead of the number,
    // so the arguments are not in the same positions as in the other call. They are passed by
    // position, and their order has to match the database function.
    return QStringLiteral("SELECT /*PRG#4492*/ korva_mat.pkg_nota_saida__atualiza_notac(:serie::varchar, :especie::varchar,\n"
                          "       :nota::numeric, :sequencial_nota_saida::numeric, :sequencial_pedido::numeric,\n"
                          "       :empresa::numeric, :situacao_lida::varchar, :nota_lida::numeric) NUMERADA");
}

// Passes the invoice number on to the titles of the order and invoice given. It takes no state
// read before and its result column has no name, so unlike the numbering calls it offers the
// caller nothing to check.
QString atualizaTitulo()
{
    // The order comes before the invoice here, the reverse of atualizaNota. Both are numeric, so
    // swapping them would raise no type error and would address the wrong records.
    return QStringLiteral("SELECT /*PRG#4492*/ korva_mat.pkg_nota_saida__atualiza_titulo(:nota::numeric,\n"
                          "       :sequencial_pedido::numeric, :sequencial_nota_saida::numeric)");
}

} // namespace korva::nota_faturada_sql
