/*
 * Builds the SQL texts of the freight bills and of the notes attached to them, and runs small
 * parameterised queries for the freight screens. The column tables feed the bill's select, insert
 * and update, so a column added to one of them reaches the statements that loop over it without
 * further editing. Placeholders carry the column names, with the few exceptions made where a value
 * is rendered. The write statements come back as lists of text pieces, in order, while the selects
 * are whole strings. Nothing here keeps state between calls.
 */
#include "shipping/fretes/U_Fretes_CTRC_Sql.h"

#include "db/Params.h"

namespace korva::fretes_ctrc {

namespace {

// The bill's own columns that both the insert and the modify statement write.
const char* const kGravadas[] = {
    "CODIGO_EMPRESA", "NUMERO_CTRC", "SERIE", "DATA_EMISSAO", "DATA_RETORNO", "DATA_PREVISAO_ENTREGA",
    "SITUACAO_CTE", "TIPO_CONHECIMENTO", "TIPO_SERVICO", "TIPO_FRETE", "TIPO_PRECO", "QUEMPAGA", "TIPO_VIAGEM",
    "ID_ENTIDADE_REMETENTE", "ID_ENTIDADE_DESTINATARIO", "ID_ENTIDADE_CONSIGNATARIO", "PROPRIEDADE_RURAL_REMETENTE",
    "PROPRIEDADE_RURAL_DESTINATARIO", "ID_PROPRIEDADE_REMETENTE", "ID_PROPRIEDADE_DESTINATARIO",
    "ENDERECO_DESTINATARIO", "CIDADE_DESTINATARIO", "UF_DESTINATARIO", "NOME_CONSIGNATARIO",
    "ENDERECO_CONSIGNATARIO", "CIDADE_CONSIGNATARIO", "UF_CONSIGNATARIO", "CPF_CNPJ_CONSIGNATARIO",
    "RG_INSC_CONSIGNATARIO", "ID_CIDADE_COLETA", "ID_CIDADE_ENTREGA", "ID_NATUREZA_CARGA", "QTDE_VOLUMES", "ESPECIE",
    "PESO_FATURA", "M3_LITROS", "TOTAL_FATURA", "UNIDADE_MEDIDA", "TRANSPORTADORA", "CODIGO_VEICULO",
    "MARCA_VEICULO", "PLACA", "UF_PLACA", "PLACA_CARRETA", "ID_CIDADE_PLACA", "CODIGO_MOTORISTA",
    "ID_VIAGEM_TRANSPORTADORA", "ID_PRECO_FRETE", "PESO_FRETE", "VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS",
    "VALOR_PEDAGIO", "VALOR_OUTROS", "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "ALIQUOTA_REDUCAO",
    "SITUACAO_TRIBUTACAO_ICMS", "VALOR_TOTAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_FRETE", "EMPRESA_ORIGEM_FRETE",
    "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA_TRANSPORTADA", "SERIE_NF_TRANSPORTADA", "EMISSAO_NF_TRANSPORTADA",
    "TOTAL_NF_TRANSPORTADA", "MODELO_NF_TRANSPORTADA", "NOTA_PROPRIA", "NUMERO_RNTRC", "SEGURADORA",
    "NUMERO_APOLICE", "AVERBACAO", "RESPONSAVEL_SEGURO", "OBSERVACAO"};
// Written only by the modify statement (set by the checks before post).
const char* const kSoModify[] = {"ALTERADO", "USUARIO_ALTERACAO", "USUARIO_CANCELAMENTO"};
// Columns the list reads as they are stored but never writes.
const char* const kSoLeitura[] = {"SITUACAO", "LIBERADO", "DATA_CANCELAMENTO", "DATA_INCLUSAO", "USUARIO_INCLUSAO",
                                  "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_SAIDA_FRETE", "NOTAS_MANIFESTO"};
// Read under a derived value of the same name (the table's value is written).
const char* const kDerivadas[] = {"DATA_EMISSAO", "VALOR_SUBTOTAL", "VALOR_TOTAL", "BASE_CALCULO",
                                  "PROPRIEDADE_RURAL_REMETENTE", "PROPRIEDADE_RURAL_DESTINATARIO",
                                  "NOTA_SAIDA_TRANSPORTADA", "CODIGO_NATUREZA_OPERACAO", "UF_PLACA"};
// A null in one of these is written as 0, so sums over the columns and comparisons with them do
// not meet nulls from rows written here.
const char* const kZero[] = {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
                             "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "CODIGO_FRETE",
                             "PROPRIEDADE_RURAL_REMETENTE", "PROPRIEDADE_RURAL_DESTINATARIO"};

// The length is deduced from the array, so a list can grow without a count to maintain. The text
// is compared, not the pointers, because the same column name in two lists is two separate
// literals that need not share an address.
template <std::size_t N>
bool em(const char* c, const char* const (&lista)[N])
{
    for (const char* x : lista)
        if (qstrcmp(c, x) == 0)
            return true;
    return false;
}

// Gives the SQL expression that writes one column, for both the insert's VALUES and the update's
// SET. A column without a special case becomes its plain placeholder, for instance PLACA gives
// :PLACA, while VALOR_ICMS, listed in kZero, gives NVL(CAST(:VALOR_ICMS AS numeric), 0).
QString valor(const char* c)
{
    const QString n = QString::fromLatin1(c);
    if (n == QLatin1String("DATA_EMISSAO"))
        return QStringLiteral("DATE_TRUNC('day', CAST(:DATA_EMISSAO AS timestamp))");
    // The code is edited as text. An empty text turns into null before the cast, which would fail
    // on it, and a fraction is cut off: '5102.9' is stored as 5102 and '' as null.
    if (n == QLatin1String("CODIGO_NATUREZA_OPERACAO"))
        return QStringLiteral("TRUNC(CAST(NULLIF(:CODIGO_NATUREZA_OPERACAO::varchar, '') AS numeric))");
    // In SqlFretes the name UF_PLACA belongs to the state of the plate's city, and the bill's own
    // column is read as UF_PLACA_V. Binding :UF_PLACA here would store the joined city's state
    // over the bill's value.
    if (n == QLatin1String("UF_PLACA"))
        return QStringLiteral(":UF_PLACA_V");
    // The one column whose null is written as 1 and not 0, so it must stay out of kZero.
    if (n == QLatin1String("NOTA_PROPRIA"))
        return QStringLiteral("NVL(CAST(:NOTA_PROPRIA AS numeric), 1)");
    if (em(c, kZero))
        return QStringLiteral("NVL(CAST(:%1 AS numeric), 0)").arg(n);
    return QStringLiteral(":") + n;
}

// Builds the F.-prefixed column list for the inner select of SqlFretes. Names in kDerivadas are
// left out because that select already gives an expression under the same name; with both present,
// the view X would hold two columns of one name and an outer filter on it would be ambiguous.
QString colunasTabela()
{
    QStringList l{QStringLiteral("F.ID_FRETE_CTRC")};
    // The parameter is generic because each list is an array of a different length, and so a
    // different type; taken as a pointer it could not be walked by the range loop.
    const auto junta = [&](const auto& lista) {
        for (const char* c : lista)
            if (!em(c, kDerivadas))
                l << QStringLiteral("F.") + QString::fromLatin1(c);
    };
    junta(kGravadas);
    junta(kSoModify);
    junta(kSoLeitura);
    return l.join(QStringLiteral(", "));
}

} // namespace

// The inner joins drop a bill that lacks a matching sender, recipient, cargo nature, collection
// city or delivery city; the left joins keep a bill without vehicle, driver, carrier or outgoing
// note and leave those columns null. A state bound as null matches no row. The insert and update
// below store DATA_EMISSAO cut to the day, so a DATA_FINAL at midnight still includes bills they
// dated on that last day. An operation code of 5102 reads as '5102' and 5102.5 as '5102.5'.
QString SqlFretes()
{
    return QStringLiteral(R"sql(SELECT /*PRG# 5110*/ X.*
  FROM (SELECT %COLUNAS%,
               DATE_TRUNC('day', F.DATA_EMISSAO) DATA_EMISSAO,
               ROUND(F.VALOR_SUBTOTAL, 2) VALOR_SUBTOTAL, ROUND(F.VALOR_TOTAL, 2) VALOR_TOTAL,
               ROUND(F.BASE_CALCULO, 2) BASE_CALCULO,
               NVL(F.PROPRIEDADE_RURAL_REMETENTE, 0) PROPRIEDADE_RURAL_REMETENTE,
               NVL(F.PROPRIEDADE_RURAL_DESTINATARIO, 0) PROPRIEDADE_RURAL_DESTINATARIO,
               COALESCE(F.NOTA_SAIDA_TRANSPORTADA, NS.NOTA_SAIDA, 0) NOTA_SAIDA_TRANSPORTADA,
               CASE WHEN F.CODIGO_NATUREZA_OPERACAO = TRUNC(F.CODIGO_NATUREZA_OPERACAO)
                    THEN TO_CHAR(F.CODIGO_NATUREZA_OPERACAO, 'FM9999')
                    ELSE TO_CHAR(F.CODIGO_NATUREZA_OPERACAO, 'FM9999.9') END CODIGO_NATUREZA_OPERACAO,
               R.NOME NOME_REMETENTE, TRIM(CONCAT(R.ENDERECO, ' ', R.NUMERO)) END_REMETENTE, R.CIDADE CID_REMETENTE,
               R.UF UF_REMETENTE, R.CPF_CNPJ CPF_CNPJ_REMETENTE, R.RG_INSCRICAO RG_INSC_REMETENTE,
               D.NOME NOME_DESTINATARIO, TRIM(CONCAT(D.ENDERECO, ' ', D.NUMERO)) END_DESTIN, D.CIDADE CID_DESTIN,
               D.UF UF_DESTIN, D.CPF_CNPJ CPF_CNPJ_DESTINATARIO, D.RG_INSCRICAO RG_INSC_DESTINATARIO,
               CC.DESCRICAO CIDADE_COLETA, CC.UF UF_COLETA, CE.DESCRICAO CIDADE_ENTREGA, CE.UF UF_ENTREGA,
               CP.DESCRICAO CIDADE_PLACA, CP.UF UF_PLACA, F.UF_PLACA UF_PLACA_V,
               NS.CODIGO_EMPRESA EMPRESA_NOTA, NS.NOTA_SAIDA, NS.SEQUENCIAL_ROMANEIO,
               CASE F.QUEMPAGA WHEN 0 THEN 'Pago' WHEN 1 THEN 'A Pagar' WHEN 3 THEN 'Pago por' END PAGO_PAGAR,
               N.DESCRICAO DESCRICAO_NATUREZA,
               T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, TRIM(CONCAT(T.ENDERECO, ' ', T.NUMERO)) ENDERECO_TRANSPORTADORA,
               TE.CIDADE CIDADE_TRANSPORTADORA, T.CNPJ CGC_TRANSPORTADORA, TE.FONE TELEFONE_TRANSPORTADORA,
               M.NOME NOME_MOTORISTA, M.CNH CNH_MOTORISTA, ME.CPF_CNPJ CPF_MOTORISTA, ME.RG_INSCRICAO RG_MOTORISTA, ME.FONE FONE_MOTORISTA,
               SUBSTR(V.DESCRICAO_EQUIPAMENTO, 1, 30) DESCRICAO_VEICULO,
               CASE F.UNIDADE_MEDIDA WHEN 0 THEN 'M3' WHEN 1 THEN 'KG' WHEN 2 THEN 'TON' WHEN 3 THEN 'UNIDADE'
                    WHEN 4 THEN 'LITROS' END DESCRICAO_UNIDADE
          FROM KORVA_PEC.FRETE_CTRC F
          JOIN KORVA_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE
          JOIN KORVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO
          LEFT JOIN KORVA_VEN.ENTIDADE C ON C.ID_ENTIDADE = F.ID_ENTIDADE_CONSIGNATARIO
          JOIN KORVA_PEC.NATUREZA_CARGA N ON N.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA
          LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA
          LEFT JOIN KORVA_FIN.CIDADE CP ON CP.CODIGO_CIDADE = F.ID_CIDADE_PLACA
          JOIN KORVA_FIN.CIDADE CC ON CC.CODIGO_CIDADE = F.ID_CIDADE_COLETA
          JOIN KORVA_FIN.CIDADE CE ON CE.CODIGO_CIDADE = F.ID_CIDADE_ENTREGA
          LEFT JOIN KORVA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = F.SITUACAO_TRIBUTACAO_ICMS
          LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = F.TRANSPORTADORA
          LEFT JOIN KORVA_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE
          LEFT JOIN KORVA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = F.CODIGO_MOTORISTA
          LEFT JOIN KORVA_VEN.ENTIDADE ME ON ME.ID_ENTIDADE = M.ID_ENTIDADE
          LEFT JOIN KORVA_FRO.EQUIPAMENTO V ON V.CODIGO_EQUIPAMENTO = F.CODIGO_VEICULO
         WHERE F.CODIGO_EMPRESA = :EMPRESA
           AND F.SITUACAO IN (:Pendentes::varchar, :Impressos::varchar, :Cancelados::varchar)
           AND F.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL
         ORDER BY F.NUMERO_CTRC, F.DATA_EMISSAO) X
/* Clausula WHERE */
/* Clausula ORDER BY */)sql")
        .replace(QStringLiteral("%COLUNAS%"), colunasTabela());
}

// The inner join on the outgoing note leaves out bills not tied to one, since the load list is
// known only through that note. V.DATA is null when the bill has no trip. The first row is the
// earliest bill by emission date, the lower number winning a tie, and the date comes as text in
// year-month-day order.
QString SqlFretesDoRomaneio()
{
    return QStringLiteral("SELECT /*PRG# 5114*/ F.CODIGO_EMPRESA, TO_CHAR(F.DATA_EMISSAO, 'YYYY-MM-DD'), V.DATA"
                          "  FROM KORVA_PEC.FRETE_CTRC F"
                          "  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA"
                          "  LEFT JOIN KORVA_VEN.VIAGEM_TRANSPORTADORA V"
                          "    ON V.ID_VIAGEM_TRANSPORTADORA = F.ID_VIAGEM_TRANSPORTADORA"
                          " WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
                          " ORDER BY F.DATA_EMISSAO, F.NUMERO_CTRC");
}

// Names the column without a table prefix, because outside the inline view only X's columns exist.
// The blanks at both ends let it be joined straight onto other text.
QString FiltroRomaneio() { return QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "); }

// Returns two pieces, the column list and the VALUES list. Both are filled in the same loop, which
// keeps each value at the position of its column. SITUACAO is not among the columns, so the insert
// never sets the bill's state itself.
QStringList InsertFretes()
{
    QStringList colunas{QStringLiteral("ID_FRETE_CTRC")}, valores{QStringLiteral(":ID_FRETE_CTRC")};
    for (const char* c : kGravadas) {
        colunas << QString::fromLatin1(c);
        valores << valor(c);
    }
    // Added outside the shared list so that only the insert writes it: a later edit of the bill
    // cannot undo the LIBERADO = 1 that GerarNotaFrete sets. A null starts as 0.
    colunas << QStringLiteral("LIBERADO");
    valores << QStringLiteral("NVL(CAST(:LIBERADO AS numeric), 0)");
    return {QStringLiteral("/*PRG# 5110*/ INSERT INTO KORVA_PEC.FRETE_CTRC (") + colunas.join(QStringLiteral(", ")) +
                QStringLiteral(")"),
            QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")};
}

// Returns the head, the assignments and the condition as three pieces. The head ends in SET
// without a blank, so whoever joins them must put white space between. ID_FRETE_CTRC is never
// assigned, and the row is found by the key as it was when read, bound as OLD_ID_FRETE_CTRC.
QStringList ModifyFretes()
{
    QStringList sets;
    for (const char* c : kGravadas)
        sets << QString::fromLatin1(c) + QStringLiteral(" = ") + valor(c);
    for (const char* c : kSoModify)
        sets << QString::fromLatin1(c) + QStringLiteral(" = ") + valor(c);
    return {QStringLiteral("/*PRG# 5110*/ UPDATE KORVA_PEC.FRETE_CTRC SET"), sets.join(QStringLiteral(",\n       ")),
            QStringLiteral(" WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC")};
}

// The state is tested inside the statement, against the row as it is at that moment and not as the
// screen last read it. A bill no longer in state 'P' simply matches nothing: the statement ends
// without an error and removes no row.
QStringList DeleteFretes()
{
    // Only a pending bill goes: one printed or cancelled has documents of its own.
    return {QStringLiteral("/*PRG# 5110*/ DELETE FROM KORVA_PEC.FRETE_CTRC"),
            QStringLiteral(" WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC AND SITUACAO = 'P'")};
}

// Lists only the companies for which the database's permission function returns 1. The code is
// padded to two digits, company 3 showing as '(03) ' before its name, so that sorting by this text
// puts 3 ahead of 12.
QString SqlEmpresa()
{
    return QStringLiteral(R"sql(SELECT /*PRG# 5110*/ E.CODIGO_EMPRESA,
       CONCAT('(', TO_CHAR(E.CODIGO_EMPRESA, 'FM09'), ') ', E.RAZAO_SOCIAL) DESCRICAO,
       E.UF, E.CIDADE, E.RAMO_ATIVIDADE
  FROM KORVA_FIS.EMPRESA E
 WHERE KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
 ORDER BY 2)sql");
}

// The inner join on FORNECEDOR_FRETE means a company with a parameter row but no such supplier
// gives an empty result, just like a company without parameters. GerarNotaFrete stops on an empty
// result.
QString SqlParametros()
{
    return QStringLiteral(R"sql(SELECT /*PRG# 5110*/ P.FORNECEDOR_TITULO_FRETE, FO.ID_ENTIDADE, P.SERIE, P.OBSERVACAO_CTRC,
       P.ICMS_PAGO_TOMADOR, P.ESPECIE_NOTA_FRETE, P.SERIE_NOTA_FRETE, P.CONTROLA_CTRC_EMPRESA, P.UTILIZA_CTE,
       P.IDENTIFICACAO_AMBIENTE_CTE, P.SERIE_CTE
  FROM KORVA_VEN.PARAMETROS P
  JOIN KORVA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = P.FORNECEDOR_FRETE
 WHERE P.CODIGO_EMPRESA = :EMPRESA)sql");
}

// Returns a row when the bill's payer and the supplier set for freight titles both carry the tax
// number of a registered company. The payer is the sender when QUEMPAGA is 0 and the recipient for
// any other value, null included. Punctuation is stripped from both sides before comparing, so
// '12.345/6-7' and '1234567' count as equal.
QString SqlVerificaColigada()
{
    return QStringLiteral(R"sql(SELECT /*PRG# 5113*/ 1
  FROM KORVA_PEC.FRETE_CTRC F
  JOIN KORVA_VEN.ENTIDADE PAGA
    ON PAGA.ID_ENTIDADE = CASE WHEN F.QUEMPAGA = 0 THEN F.ID_ENTIDADE_REMETENTE ELSE F.ID_ENTIDADE_DESTINATARIO END
  JOIN KORVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA
  JOIN KORVA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = P.FORNECEDOR_TITULO_FRETE
  JOIN KORVA_VEN.ENTIDADE FE ON FE.ID_ENTIDADE = FO.ID_ENTIDADE
 WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC
   AND EXISTS (SELECT 1 FROM KORVA_FIS.EMPRESA E
                WHERE TRANSLATE(E.CGC, './-', '') = TRANSLATE(PAGA.CPF_CNPJ, './-', ''))
   AND EXISTS (SELECT 1 FROM KORVA_FIS.EMPRESA E
                WHERE TRANSLATE(E.CGC, './-', '') = TRANSLATE(FE.CPF_CNPJ, './-', '')))sql");
}

// Returns a row when the payer is not a registered company and the bill's company has
// GERAR_RECEBER_FRETE_TERCEIRO set to 1. It picks the payer exactly as SqlVerificaColigada does
// and requires the opposite of it, so one bill cannot satisfy both queries; a change to the payer
// rule has to be made in both.
QString SqlTerceiros()
{
    return QStringLiteral(R"sql(SELECT /*PRG# 5113*/ 1
  FROM KORVA_PEC.FRETE_CTRC F
  JOIN KORVA_VEN.ENTIDADE PAGA
    ON PAGA.ID_ENTIDADE = CASE WHEN F.QUEMPAGA = 0 THEN F.ID_ENTIDADE_REMETENTE ELSE F.ID_ENTIDADE_DESTINATARIO END
  JOIN KORVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA
 WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC
   AND P.GERAR_RECEBER_FRETE_TERCEIRO = 1
   AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.EMPRESA E
                    WHERE TRANSLATE(E.CGC, './-', '') = TRANSLATE(PAGA.CPF_CNPJ, './-', '')))sql");
}

namespace {

// Shared by the insert and the update of a note. The parent key ID_FRETE_CTRC is part of it, so an
// update writes the link to the bill again and needs that value bound too.
const char* const kColunasNota[] = {"ID_FRETE_CTRC",     "MODELO_NF",         "NOTA_FISCAL_PROPRIA",
                                    "SEQUENCIAL_NOTA_SAIDA", "NUMERO_DOCUMENTO", "SERIE",
                                    "DATA_EMISSAO",      "CODIGO_NATUREZA_OPERACAO", "BASE_CALCULO_ICMS",
                                    "VALOR_ICMS",        "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST",
                                    "VALOR_PRODUTOS",    "VALOR_TOTAL_NF",    "CHAVE_ACESSO_NFE"};

// Unlike the bill's columns, nulls go through as nulls here; only the emission date is changed,
// cut to the day.
QString valorNota(const char* c)
{
    if (qstrcmp(c, "DATA_EMISSAO") == 0)
        return QStringLiteral("DATE_TRUNC('day', CAST(:DATA_EMISSAO AS timestamp))");
    return QStringLiteral(":") + QString::fromLatin1(c);
}

} // namespace

// The left joins keep notes that point to no outgoing note, with CHAVE_ACESSO null. That column is
// the key of the linked issued note, while CHAVE_ACESSO_NFE is the one stored on this row, so the
// two can differ. A MODELO_NF other than '55', null included, is described as 'NF Modelo 1A'.
QString SqlFreteCTRCNota()
{
    return QStringLiteral(R"sql(SELECT /*PRG# 5116*/ N.ID_FRETE_CTRC_NOTA, N.ID_FRETE_CTRC, N.MODELO_NF, N.NOTA_FISCAL_PROPRIA,
       N.SEQUENCIAL_NOTA_SAIDA, N.NUMERO_DOCUMENTO, N.SERIE, N.DATA_EMISSAO, N.CODIGO_NATUREZA_OPERACAO,
       N.BASE_CALCULO_ICMS, N.VALOR_ICMS, N.BASE_CALCULO_ICMS_ST, N.VALOR_ICMS_ST, N.VALOR_PRODUTOS,
       N.VALOR_TOTAL_NF, N.CHAVE_ACESSO_NFE,
       CASE N.NOTA_FISCAL_PROPRIA WHEN 1 THEN 'PRÓPRIA' WHEN 0 THEN 'TERCEIROS' END NF_PROPRIA_DESCRICAO,
       CASE WHEN N.MODELO_NF = '55' THEN 'NFe' ELSE 'NF Modelo 1A' END MODELO_DESCRICAO,
       NF.CHAVE_ACESSO
  FROM KORVA_PEC.FRETE_CTRC_NOTA N
  LEFT JOIN KORVA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
 WHERE N.ID_FRETE_CTRC = :ID_FRETE_CTRC
 ORDER BY N.ID_FRETE_CTRC_NOTA)sql");
}

// Follows the same two-piece form as InsertFretes, the key first and each value at its column's
// position.
QStringList InsertFreteCTRCNota()
{
    QStringList colunas{QStringLiteral("ID_FRETE_CTRC_NOTA")}, valores{QStringLiteral(":ID_FRETE_CTRC_NOTA")};
    for (const char* c : kColunasNota) {
        colunas << QString::fromLatin1(c);
        valores << valorNota(c);
    }
    return {QStringLiteral("/*PRG# 5116*/ INSERT INTO KORVA_PEC.FRETE_CTRC_NOTA (") +
                colunas.join(QStringLiteral(", ")) + QStringLiteral(")"),
            QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")};
}

QStringList ModifyFreteCTRCNota()
{
    QStringList sets;
    for (const char* c : kColunasNota)
        sets << QString::fromLatin1(c) + QStringLiteral(" = ") + valorNota(c);
    return {QStringLiteral("/*PRG# 5116*/ UPDATE KORVA_PEC.FRETE_CTRC_NOTA SET"), sets.join(QStringLiteral(", ")),
            QStringLiteral(" WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA")};
}

QStringList DeleteFreteCTRCNota()
{
    return {QStringLiteral("/*PRG# 5116*/ DELETE FROM KORVA_PEC.FRETE_CTRC_NOTA"),
            QStringLiteral(" WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA")};
}

db::Result consulta(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    for (const auto& [nome, valor] : valores) {
        db::Param& x = p.add(QString::fromLatin1(nome));
        if (valor.typeId() == QMetaType::QString)
            x.setAsString(valor.toString());
        else
            x.setAsFloat(valor.toDouble());
    }
    return db::Session::defaultSession()->exec(sql, p);
}

} // namespace korva::fretes_ctrc
