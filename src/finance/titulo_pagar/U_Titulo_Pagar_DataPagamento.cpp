// The payment receipts of the payable list: the date dialog, the receipt
// datasets and the six layouts, built by one routine over what sets each
// apart from layout B.
#include "finance/titulo_pagar/U_Titulo_Pagar_DataPagamento.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "print/PageReport.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"

#include <QGridLayout>
#include <QLabel>

namespace korva {

// Prints payment receipts for the titles whose keys stand in KORVA.CLAUSULA_IN under key 0, so
// that selection must be filled before a query here is opened. The dialog takes the payment date,
// LayoutDoRecibo turns the configured value into a layout, and Relatorio builds that layout's
// report on first use and keeps it. Queries and reports share the dialog's state: the typed date,
// v_lista_valor_liquidado and v_valor_titulo. At print time each report's bandOfRow fills its one
// detail band for the row asked for, opening payment queries for that row's payee where the layout
// needs them.
TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

namespace titulo_pagar {

namespace {

// The entries are positional, so their order must follow the fields of LayoutRecibo. The second
// string is the key under which Relatorio caches the built report and has to differ between
// layouts; two entries with the same one would share whichever report was built first. The array
// has static storage, which matters because montaRecibo keeps the address of an entry inside the
// report.
const LayoutRecibo kLayouts[] = {
    {"LAYOUT_B", "ppReport1", false, false, false, false, 2, 0},
    {"LAYOUT_C", "ppReport2", true, true, false, false, 2, 4},
    {"LAYOUT_D", "ppReport3", true, true, false, false, 1, 0},
    {"LAYOUT_E", "ppReport5", false, false, false, true, 2, 0},
    {"LAYOUT_F", "ppRLayout_F", false, false, true, false, 2, 0},
};
// Kept out of the table because it is the fallback and has its own builder, montaLayoutA, which
// takes no LayoutRecibo and so reads none of these values.
const LayoutRecibo kLayoutA = {"", "ppReport4", false, false, false, false, 1, 0};

} // namespace

// Compares the whole value with case respected and returns a reference to a static entry, which
// stays valid for the life of the program. "LAYOUT_D" finds its entry, while "layout_d",
// "LAYOUT_A" or an unset configuration fall through to kLayoutA.
const LayoutRecibo& LayoutDoRecibo(const QString& Valor)
{
    // The table is tiny and its keys differ, so the first match is the only one and the order of
    // the entries has no effect.
    for (const LayoutRecibo& l : kLayouts)
        if (Valor == QLatin1String(l.valor))
            return l;
    return kLayoutA;
}

} // namespace titulo_pagar

using titulo_pagar::LayoutRecibo;

namespace {

// The full-discharge closing. preencheRecibo replaces it with a shorter sentence in layouts with
// payment forms when the row's titles are not settled.
const QString kQuitacao = QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                         "quitação, nada mais tendo a receber. ");
// One mask for the amounts of both builders, with the part after the semicolon for negative
// values. The payment lines use the shorter ",0.00" mask.
const QString kMascara = QStringLiteral("#,0.00;-#,0.00");

// Serves both Q_Empresa_Report and Q_Firma. preencheRecibo looks columns up by these aliases,
// including the quoted "Filial" and "Endereço" and FAX, which is E.FONE; a renamed alias would
// print blank instead of raising an error. A company with no TIPO_PESSOA is formatted as 'J', with
// the CNPJ mask. CONCAT_WS skips nulls, so a missing number or postcode leaves no dangling
// separator.
const char* const kSqlEmpresa = R"sql(SELECT /*PRG #4043*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF,
       CONCAT_WS(', ', E.ENDERECO, E.NUMERO) "Filial", CONCAT_WS(' - ', E.CIDADE, E.CEP) "Endereço", E.CIDADE,
       CONCAT_WS(' - ', E.CIDADE, E.UF) CIDADE_UF, E.FONE FAX, COALESCE(E.CGC, E.CNPJ) CGC,
       CASE WHEN COALESCE(E.TIPO_PESSOA, 'J') = 'J' THEN KORVA.FORMATA_CNPJ(COALESCE(E.CGC, E.CNPJ))
            ELSE KORVA.FORMATA_CPF(COALESCE(E.CGC, E.CNPJ)) END CGC_FORMATADO,
       E.INSCRICAO_ESTADUAL,
       KORVA.FORMATA_RG_INSCRICAO(E.INSCRICAO_ESTADUAL, COALESCE(E.TIPO_PESSOA, 'J'), E.UF) INSCRICAO_ESTADUAL_FORMATADO
  FROM KORVA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql";

// Per title of the selection, then one row per payee, date and settlement.
const char* const kSqlRecibo = R"sql(SELECT /*PRG #4043*/ X.DATA_PAGAMENTO, X.CODIGO_EMPRESA, SUM(X.VALOR_LIQUIDO) VALOR_LIQUIDO,
       X.TIPO_PESSOA, X.CODIGO_FORNECEDOR, X.RAZAO_SOCIAL_FORNECEDOR, X.ENDERECO_FORNECEDOR, X.UF, X.CIDADE_FORNECEDOR,
       X.CNPJ, X.FONE, X.CODIGO_BANCO, X.CODIGO_AGENCIA, X.CONTA_CORRENTE_FORNECEDOR, X.RAZAO_SOCIAL_EMPRESA,
       X.CIDADE_EMPRESA, X.CGC, SUM(X.MULTA + X.JUROS + X.VALOR_JUROS) ACRESCIMOS,
       SUM(X.DESCONTO + X.ABATIMENTO + X.DESCONTO_DIARIO) DESCONTOS,
       KORVA_FIN.PKG_TITULO_PAGAR__CONCATENA_NUMERO_TITULO(X.CODIGO_FORNECEDOR, X.DATA) NUMERO_TITULO,
       TRIM(KORVA_FIN.PKG_TITULO_PAGAR__CONCATENA_DATA_EMISSAO(X.CODIGO_FORNECEDOR, X.DATA)) EMISSAO,
       KORVA_FIN.PKG_TITULO_PAGAR__CONCATENA_DATA_VENCIMENTO(X.CODIGO_FORNECEDOR, X.DATA) VENCIMENTO,
       TRIM(KORVA_FIN.PKG_TITULO_PAGAR__CONCATENA_OBS_TITULO_RECIBO(X.CODIGO_FORNECEDOR, X.DATA)) OBSERVACAO,
       SUM(X.VALOR) VALOR_TOTAL,
       CASE WHEN MAX(X.LISTA) = 'S' THEN SUM(X.VALOR_LIQUIDO)
            ELSE SUM(SUM(X.VALOR)) OVER (PARTITION BY X.CODIGO_FORNECEDOR) END VALOR_TITULO,
       X.BAIXA_LIQUIDADA, X.CHAVE SEQUENCIAL_TITULO_PAGAR
  FROM (SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.VALOR, P.DATA, P.LISTA,
               CASE WHEN P.LISTA = 'S' THEN T.SEQUENCIAL_TITULO_PAGAR ELSE 0 END CHAVE,
               COALESCE(P.DATA, DATE_TRUNC('day', KORVA.SYSDATE())) DATA_PAGAMENTO,
               KORVA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR, P.LISTA) VALOR_LIQUIDO,
               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.TIPO_PESSOA ELSE F.TIPO_PESSOA END TIPO_PESSOA,
               COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) CODIGO_FORNECEDOR,
               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL_FORNECEDOR,
               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CONCAT_WS(' ', C.ENDERECO, C.NUMERO)
                    ELSE CONCAT_WS(' ', F.ENDERECO, F.NUMERO) END ENDERECO_FORNECEDOR,
               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.UF ELSE F.UF END UF,
               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CIDADE ELSE F.CIDADE END CIDADE_FORNECEDOR,
               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CGC ELSE F.CGC END CNPJ,
               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.FONE ELSE F.FONE END FONE,
               CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CODIGO_BANCO END CODIGO_BANCO,
               CASE WHEN T.CODIGO_CLIENTE IS NULL AND F.CODIGO_AGENCIA IS NOT NULL
                    THEN F.CODIGO_AGENCIA || '-' || COALESCE(F.DIGITO_AGENCIA, '') END CODIGO_AGENCIA,
               CASE WHEN T.CODIGO_CLIENTE IS NULL AND F.CONTA_CORRENTE IS NOT NULL
                    THEN F.CONTA_CORRENTE || '-' || COALESCE(F.DIGITO_CONTA_CORRENTE, '') END CONTA_CORRENTE_FORNECEDOR,
               E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CIDADE CIDADE_EMPRESA,
               CASE WHEN (CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.TIPO_PESSOA ELSE F.TIPO_PESSOA END) = 'J'
                    THEN KORVA.FORMATA_CNPJ(CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CGC ELSE F.CGC END)
                    ELSE KORVA.FORMATA_CPF(CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CGC ELSE F.CGC END) END CGC,
               CASE WHEN P.HOJE > DATE_TRUNC('day', T.DATA_VENCIMENTO_ORIGINAL) THEN COALESCE(T.MULTA, 0) ELSE 0 END MULTA,
               GREATEST(CAST(P.HOJE AS date) - CAST(T.DATA_VENCIMENTO_ORIGINAL AS date), 0) * COALESCE(T.MORA_DIARIA, 0) JUROS,
               COALESCE(T.VALOR_JUROS, 0) VALOR_JUROS,
               CASE WHEN T.VALOR = KORVA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR, P.LISTA) THEN 0
                    ELSE (CAST(COALESCE(T.DATA_BAIXA, KORVA.SYSDATE()) AS date) - CAST(T.DATA_VENCIMENTO AS date))
                         * COALESCE(T.DESCONTO, 0) END DESCONTO,
               COALESCE(T.ABATIMENTO, 0) ABATIMENTO,
               GREATEST(CAST(T.DATA_VENCIMENTO_ORIGINAL AS date) - CAST(P.HOJE AS date), 0) * COALESCE(T.DESCONTO_DIARIO, 0)
                   DESCONTO_DIARIO,
               CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 1 ELSE 0 END BAIXA_LIQUIDADA
          FROM (SELECT CAST(:DATA AS timestamp) DATA, COALESCE(NULLIF(:LISTA_VALOR_LIQUIDADO, ''), 'N') LISTA,
                       CAST(:POR_DATA AS numeric) POR_DATA, DATE_TRUNC('day', KORVA.SYSDATE()) HOJE) P
          JOIN KORVA_FIN.TITULO_PAGAR T
            ON T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)
          JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
          LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
          LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
         WHERE T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS EP)
           AND (P.POR_DATA = 0 OR EXISTS (SELECT 1 FROM KORVA_FIN.PAGAMENTO_TITULO PG
                                            WHERE PG.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                                              AND DATE_TRUNC('day', PG.DATA) = P.DATA))) X
 GROUP BY X.DATA, X.DATA_PAGAMENTO, X.CODIGO_EMPRESA, X.TIPO_PESSOA, X.CODIGO_FORNECEDOR, X.RAZAO_SOCIAL_FORNECEDOR,
          X.ENDERECO_FORNECEDOR, X.UF, X.CIDADE_FORNECEDOR, X.CNPJ, X.FONE, X.CODIGO_BANCO, X.CODIGO_AGENCIA,
          X.CONTA_CORRENTE_FORNECEDOR, X.RAZAO_SOCIAL_EMPRESA, X.CIDADE_EMPRESA, X.CGC, X.BAIXA_LIQUIDADA, X.CHAVE
 ORDER BY X.CODIGO_FORNECEDOR, X.BAIXA_LIQUIDADA, X.CHAVE)sql";

// The payee's selected titles; its payments of every kind, one line each. An
// 'S' list takes only the payments its transactions (selection key 12) made.
const char* const kSqlPagamentos = R"sql(WITH TIT AS (
  SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.SEQUENCIAL_ESPECIE_TITULO FROM KORVA_FIN.TITULO_PAGAR T
   WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)
     AND COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR),
LISTA AS (SELECT COALESCE(NULLIF(:LISTA_VALOR_LIQUIDADO, ''), 'N') = 'S' TRANSACOES),
EFETUADA AS (
  SELECT E.ID_PAGAMENTO_TITULO, E.ID_PAGAMENTO_FATURA FROM KORVA_FIN.TRANSACAO_PAGAR_EFETUADA E
   WHERE E.ID_TRANSACAO_TITULO_PAGAR IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 12))
SELECT /*PRG #4043*/ TB.DESCRICAO TIPO, '(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO DOCUMENTO, P.DATA,
       P.VALOR_LIQUIDO VALOR
  FROM TIT JOIN KORVA_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_TITULO_PAGAR = TIT.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB ON CAST(TB.CODIGO_TIPO_BAIXA AS varchar) = P.CODIGO_TIPO_BAIXA
  LEFT JOIN KORVA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO
 WHERE NOT (SELECT TRANSACOES FROM LISTA)
    OR P.ID_PAGAMENTO_TITULO IN (SELECT ID_PAGAMENTO_TITULO FROM EFETUADA WHERE ID_PAGAMENTO_TITULO IS NOT NULL)
UNION ALL
SELECT TB.DESCRICAO, '(' || ES.CODIGO_ESPECIE || ') ' || TIT.NUMERO_TITULO, P.DATA, P.VALOR_LIQUIDO
  FROM TIT JOIN KORVA_FIN.PAGAMENTO_FATURA P ON P.SEQUENCIAL_TITULO_PAGAR = TIT.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB ON CAST(TB.CODIGO_TIPO_BAIXA AS varchar) = P.CODIGO_TIPO_BAIXA
  LEFT JOIN KORVA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = TIT.SEQUENCIAL_ESPECIE_TITULO
 WHERE NOT (SELECT TRANSACOES FROM LISTA)
    OR P.ID_PAGAMENTO_FATURA IN (SELECT ID_PAGAMENTO_FATURA FROM EFETUADA WHERE ID_PAGAMENTO_FATURA IS NOT NULL)
UNION ALL
SELECT TB.DESCRICAO, '(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO, EP.DATA, V.SINAL * EPT.VALOR_LIQUIDO
  FROM TIT JOIN KORVA_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.SEQUENCIAL_TITULO_PAGAR = TIT.SEQUENCIAL_TITULO_PAGAR
  JOIN KORVA_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO
  CROSS JOIN (VALUES (1), (-1)) V(SINAL)
  LEFT JOIN KORVA_FIN.MOVIMENTO_BANCARIO MB
    ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = CASE WHEN V.SINAL = 1 THEN EP.ID_MOVIMENTO_ESTORNADO ELSE EP.ID_MOVIMENTO_GERADO END
  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB ON CAST(TB.CODIGO_TIPO_BAIXA AS varchar) = EPT.CODIGO_TIPO_BAIXA
 WHERE NOT (SELECT TRANSACOES FROM LISTA)
UNION ALL
SELECT O.DESCRICAO, '(OCOR.)', H.DATA, CAST(REPLACE(H.COMPLEMENTO, ',', '.') AS numeric)
  FROM TIT JOIN KORVA_FIN.HISTORICO_OCORRENCIA H ON H.SEQUENCIAL_TITULO_PAGAR = TIT.SEQUENCIAL_TITULO_PAGAR
  JOIN KORVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR
 WHERE NOT (SELECT TRANSACOES FROM LISTA) AND O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N'
   AND O.ATUALIZA_TITULO = 1 AND O.CAMPO_MODIFICACAO = 'A'
   AND REPLACE(H.COMPLEMENTO, ',', '.') ~ '^-?[0-9]+(\.[0-9]+)?$')sql";

// The payee's payments of a paying kind on the date, with their bank.
const char* const kSqlHistorico = R"sql(SELECT /*PRG #4044*/ Y.*, SUM(Y.VALOR_LIQUIDO) OVER () TOTAL_VALOR_LIQUIDO,
       COUNT(*) OVER (PARTITION BY Y.SEQUENCIAL_TITULO_PAGAR) LINHAS_TITULO
  FROM (SELECT P.DATA DATA_PAGAMENTO, T.DATA_BAIXA, P.VALOR_LIQUIDO, P.CODIGO_TIPO_BAIXA, TB.DESCRICAO,
               MB.DOCUMENTO, COALESCE(AG.CODIGO_BANCO, 0) CODIGO_BANCO, B.NOME NOME_BANCO, I.CIFRA,
               T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, P.OBSERVACAO, 0 FATURA, P.ID_PAGAMENTO_TITULO ORDEM
          FROM KORVA_FIN.TITULO_PAGAR T
          JOIN KORVA_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
          JOIN KORVA_FIN.TIPO_BAIXA TB ON CAST(TB.CODIGO_TIPO_BAIXA AS varchar) = P.CODIGO_TIPO_BAIXA
          LEFT JOIN KORVA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO
          LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
          LEFT JOIN KORVA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
          LEFT JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO
          LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = P.MOEDA_PAGAMENTO
         WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)
           AND COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR
           AND DATE_TRUNC('day', P.DATA) = CAST(:DATA AS timestamp) AND TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')
        UNION ALL
        SELECT P.DATA, T.DATA_BAIXA, P.VALOR_LIQUIDO, P.CODIGO_TIPO_BAIXA, TB.DESCRICAO, T.NUMERO_TITULO, 0, '',
               (SELECT I.CIFRA FROM KORVA_FIN.INDICE I, KORVA.CONFIG_KORVA K
                 WHERE I.CODIGO_INDICE = CASE WHEN T.CODIGO_INDICE = K.MOEDA_ESTRANGEIRA1 THEN T.CODIGO_INDICE
                                              ELSE K.MOEDA_NACIONAL END LIMIT 1),
               T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, P.OBSERVACAO, 1, P.ID_PAGAMENTO_FATURA
          FROM KORVA_FIN.TITULO_PAGAR T
          JOIN KORVA_FIN.PAGAMENTO_FATURA P ON P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
          JOIN KORVA_FIN.TIPO_BAIXA TB ON CAST(TB.CODIGO_TIPO_BAIXA AS varchar) = P.CODIGO_TIPO_BAIXA
         WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)
           AND COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR
           AND DATE_TRUNC('day', P.DATA) = CAST(:DATA AS timestamp) AND TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')) Y
 ORDER BY Y.DATA_PAGAMENTO, Y.FATURA, Y.ORDEM)sql";

// Counts the settlements of one title over all dates, with the same PAGAR and TIPO conditions as
// the history query, which looks at one day only. Two rows in PAGAMENTO_TITULO and one in
// PAGAMENTO_FATURA give 3. The inner joins drop a payment whose type code has no row in
// TIPO_BAIXA. preencheRecibo uses the number to choose between the partial, total and final
// wording.
const char* const kSqlQtdBaixas = R"sql(SELECT /*PRG #4044*/
       (SELECT COUNT(*) FROM KORVA_FIN.PAGAMENTO_TITULO P JOIN KORVA_FIN.TIPO_BAIXA TB ON CAST(TB.CODIGO_TIPO_BAIXA AS varchar) = P.CODIGO_TIPO_BAIXA
         WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D'))
     + (SELECT COUNT(*) FROM KORVA_FIN.PAGAMENTO_FATURA P JOIN KORVA_FIN.TIPO_BAIXA TB ON CAST(TB.CODIGO_TIPO_BAIXA AS varchar) = P.CODIGO_TIPO_BAIXA
         WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')))sql";

// Returns one row per selected title of a permitted company. A title with CODIGO_CLIENTE takes its
// payee data from the client and shows no bank details; otherwise they come from the supplier.
// JUROS and DESCONTO_DIARIO count days from the original due date in opposite directions, so at
// most one is above zero: due on the 10th and printed on the 15th with MORA_DIARIA 0.30 gives
// JUROS 1.50 and DESCONTO_DIARIO 0. The lateral join computes the net value and DIAS once per
// title for the several columns that use them.
const char* const kSqlLayoutA = R"sql(SELECT /*PRG #4043*/ T.SEQUENCIAL_TITULO_PAGAR, T.VALOR, T.NUMERO_TITULO,
       GREATEST(CAST(H.HOJE AS date) - CAST(T.DATA_VENCIMENTO_ORIGINAL AS date), 0) * COALESCE(T.MORA_DIARIA, 0) JUROS,
       GREATEST(CAST(T.DATA_VENCIMENTO_ORIGINAL AS date) - CAST(H.HOJE AS date), 0) * COALESCE(T.DESCONTO_DIARIO, 0)
           DESCONTO_DIARIO,
       CASE WHEN T.VALOR = L.VALOR_LIQUIDO THEN 0 ELSE L.DIAS * COALESCE(T.MULTA, 0) END MULTA,
       CASE WHEN T.VALOR = L.VALOR_LIQUIDO THEN 0 ELSE L.DIAS * COALESCE(T.DESCONTO, 0) END DESCONTO,
       COALESCE(T.VALOR_JUROS, 0) VALOR_JUROS, COALESCE(T.ABATIMENTO, 0) ABATIMENTO, L.DIAS, T.DATA_VENCIMENTO,
       L.VALOR_LIQUIDO,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CONCAT_WS(' ', C.ENDERECO, C.NUMERO)
            ELSE CONCAT_WS(' ', F.ENDERECO, F.NUMERO) END ENDERECO,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.UF ELSE F.UF END UF,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CIDADE ELSE F.CIDADE END CIDADE,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CGC ELSE F.CGC END CNPJ,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.FONE ELSE F.FONE END FONE,
       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CODIGO_BANCO END CODIGO_BANCO,
       CASE WHEN T.CODIGO_CLIENTE IS NULL AND F.CODIGO_AGENCIA IS NOT NULL
            THEN F.CODIGO_AGENCIA || '-' || COALESCE(F.DIGITO_AGENCIA, '') END CODIGO_AGENCIA,
       CASE WHEN T.CODIGO_CLIENTE IS NULL AND F.CONTA_CORRENTE IS NOT NULL
            THEN F.CONTA_CORRENTE || '-' || COALESCE(F.DIGITO_CONTA_CORRENTE, '') END CONTA_CORRENTE_FORNECEDOR,
       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CIDADE CIDADE_EMPRESA, 'Recebemos de ' || UPPER(E.RAZAO_SOCIAL) RECEBEMOS_DE,
       CASE WHEN (CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.TIPO_PESSOA ELSE F.TIPO_PESSOA END) = 'J'
            THEN KORVA.FORMATA_CNPJ(CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CGC ELSE F.CGC END)
            ELSE KORVA.FORMATA_CPF(CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CGC ELSE F.CGC END) END CGC
  FROM (SELECT DATE_TRUNC('day', KORVA.SYSDATE()) HOJE) H
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)
  CROSS JOIN LATERAL (SELECT KORVA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR, 'N') VALOR_LIQUIDO,
                             GREATEST(CAST(COALESCE(T.DATA_BAIXA, KORVA.SYSDATE()) AS date)
                                      - CAST(T.DATA_VENCIMENTO AS date), 0) DIAS) L
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
 WHERE T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS EP)
 ORDER BY T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR)sql";

// The day is written without a leading zero, so the 5th gives "5 de ...". Callers should pass a
// valid date: an invalid QDate reports day, month and year as 0, and those zeros would go into the
// text.
QString dataPorExtenso(const QDate& d)
{
    return QStringLiteral("%1 de %2 de %3").arg(d.day()).arg(NomeMes(d.month())).arg(d.year());
}

// Reads the cell of a given row through valueAt, so the callers can walk a query by index. An
// absent column and a null both give an empty string, which means a misspelt column name shows up
// only as a blank on the receipt.
QString texto(const db::Query& q, int linha, const char* campo)
{
    // findField is not callable on a const query, hence the cast. The name goes through fromUtf8
    // because columns such as "Endereço" are not plain ASCII.
    const db::Field* f = const_cast<db::Query&>(q).findField(QString::fromUtf8(campo));
    if (!f)
        return {};
    const QVariant v = q.valueAt(linha, f->index());
    return v.isNull() ? QString() : v.toString();
}

// The numeric twin of texto: an absent column, a null or text that is not a number gives 0, so
// sums need no null checks. The result can't tell a null from a real zero.
double numero(const db::Query& q, int linha, const char* campo)
{
    const db::Field* f = const_cast<db::Query&>(q).findField(QString::fromUtf8(campo));
    return f ? q.valueAt(linha, f->index()).toDouble() : 0;
}

// Drops the time of day. Besides formatting, preencheRecibo uses it to compare two dates by day:
// 09:00 and 14:30 on the same day give equal strings, while a null gives an empty string that
// differs from every real date.
QString dia(const QVariant& v)
{
    const QDateTime d = v.toDateTime();
    return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// Builds the date field and creates the queries with their SQL text only; none is opened here,
// because their parameters are set by the Abre methods or by the caller. The queries are children
// of the dialog and go away with it, and the reports hold plain pointers to them, so a report must
// not be used after the dialog is gone.
TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    setWindowTitle(QStringLiteral("Informe a data"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    g->addWidget(new QLabel(QStringLiteral("Data Pagamento"), corpo), 0, 0);
    data_pagamento = new ui::Edit(corpo);
    data_pagamento->setObjectName(QStringLiteral("data_pagamento"));
    // Each 9 demands a digit and the slashes are fixed. Qt keeps these separators in text(), so an
    // untouched field reads "//" and not an empty string; B_OKClick depends on this.
    data_pagamento->setInputMask(QStringLiteral("99/99/9999;_"));
    data_pagamento->setFixedWidth(90);
    g->addWidget(data_pagamento, 0, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(260, 110);
    const auto consulta = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSql(sql);
        return q;
    };
    // Two queries over the same SQL let the heading and the declaration name different companies:
    // the heading fields come from Q_Empresa_Report, the payer's name and the city beside the date
    // from Q_Firma.
    Q_Empresa_Report = consulta("Q_Empresa_Report", QString::fromUtf8(kSqlEmpresa));
    Q_Firma = consulta("Q_Firma", QString::fromUtf8(kSqlEmpresa));
    Q_Recibo = consulta("Q_Recibo", QString::fromUtf8(kSqlRecibo));
    // An aggregate without GROUP BY returns one row even when there are no payments, and COALESCE
    // turns its null sum into 0. The %1 takes the whole payments statement as a derived table.
    Q_Pagamento = consulta("Q_Pagamento", QStringLiteral("SELECT /*PRG #4043*/ COALESCE(SUM(X.VALOR), 0) VALOR_PAGO FROM (%1) X")
                                              .arg(QString::fromUtf8(kSqlPagamentos)));
    // Wraps the same statement as Q_Pagamento, so the lines listed and the total add up when both
    // are opened with the same payee and list flag. The ordering is added here because a UNION ALL
    // guarantees none.
    Q_FormaPagamento = consulta("Q_FormaPagamento", QStringLiteral("SELECT /*PRG #4043*/ X.* FROM (%1) X ORDER BY X.DATA")
                                                        .arg(QString::fromUtf8(kSqlPagamentos)));
    Q_HistoricoPagamento = consulta("Q_HistoricoPagamento", QString::fromUtf8(kSqlHistorico));
    Q_Recibo_layoutA = consulta("Q_Recibo_layoutA", QString::fromUtf8(kSqlLayoutA));
}

// Clears the global only if it still points to this dialog, so destroying a second instance leaves
// the pointer to the first one intact.
TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento()
{
    if (F_Titulo_Pagar_DataPagamento == this)
        F_Titulo_Pagar_DataPagamento = nullptr;
}

// Accepts the dialog with result 1 once something has been typed. It checks only that the field is
// filled; whether the digits form a usable date is decided by DataInformada when the queries are
// opened.
void TF_Titulo_Pagar_DataPagamento::B_OKClick(QObject*)
{
    // The mask's slashes are removed first, because otherwise an untouched field, read as "//",
    // would pass as filled.
    if (data_pagamento->text().remove(QLatin1Char('/')).trimmed().isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("Informe uma data válida !"));
        data_pagamento->setFocus();
        // The refused field gives the same 0 as B_CancelaClick, so 1 is the only value that means
        // a confirmed date.
        setModalResult(0);
        return;
    }
    setModalResult(1);
}

void TF_Titulo_Pagar_DataPagamento::B_CancelaClick(QObject*)
{
    setModalResult(0);
}

// Returns the typed date, or a null QDate when it doesn't parse or lies outside 01/01/1970 to 3650
// days after the date of DataServidor, both ends included. If that date is 10/01/2024, the last
// one accepted is 07/01/2034, since the span crosses three leap days. The Abre methods turn a null
// result into a null parameter.
QDate TF_Titulo_Pagar_DataPagamento::DataInformada() const
{
    const QDate d = QDate::fromString(data_pagamento->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate hoje = DataServidor().date();
    return d.isValid() && d >= QDate(1970, 1, 1) && d <= hoje.addDays(3650) ? d : QDate();
}

// Opens the rows that drive layouts B to F. With an 'S' list each title keeps its own row;
// otherwise titles are merged by company, payee and whether they are settled. The selection under
// key 0 must be in place first. Without a date the query uses the current day as DATA_PAGAMENTO,
// but for the by-date layouts no title matches and the result is empty.
void TF_Titulo_Pagar_DataPagamento::AbreRecibo()
{
    const QDate d = DataInformada();
    // The layout is read from the configuration again and not passed in, so the report printed
    // must come from this same setting; otherwise the rows would be filtered for another layout.
    const QString layout = BuscaConfig(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString();
    Q_Recibo->close();
    Q_Recibo->paramByName(QStringLiteral("DATA")).setValue(d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant());
    // The date travels as ISO text and the SQL casts it to timestamp. The type is stated
    // explicitly because the null sent for a missing date carries no type of its own.
    Q_Recibo->paramByName(QStringLiteral("DATA")).setDataType(db::DataType::String);
    Q_Recibo->paramByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).setAsString(v_lista_valor_liquidado);
    // With 1, the query keeps only titles that have a row in PAGAMENTO_TITULO on the given day;
    // with 0, the payment date filters nothing. LAYOUT_C and LAYOUT_D are receipts of one day's
    // payments, so they need the filter.
    Q_Recibo->paramByName(QStringLiteral("POR_DATA"))
        .setAsFloat(layout == QLatin1String("LAYOUT_C") || layout == QLatin1String("LAYOUT_D") ? 1 : 0);
    Q_Recibo->open();
}

// Totals what was paid on the payee's selected titles, whatever the date. Each reversal enters as
// two lines of opposite sign, so one of 100 adds 100 and -100 and leaves the sum unchanged.
// Occurrence amounts are stored as text: "12,50" counts as 12.50, while "1.234,50" becomes
// "1.234.50", fails the pattern and is left out. An 'S' list counts only payments of the
// transactions under key 12, without reversals or occurrences.
void TF_Titulo_Pagar_DataPagamento::AbrePagamento(const QVariant& Favorecido)
{
    Q_Pagamento->close();
    // This is the code from Q_Recibo's CODIGO_FORNECEDOR, which holds the client's code when the
    // title has a client. The payment queries apply the same COALESCE, so both sides compare like
    // with like.
    Q_Pagamento->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(Favorecido.toDouble());
    Q_Pagamento->paramByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).setAsString(v_lista_valor_liquidado);
    Q_Pagamento->open();
}

// Must bind the same values as AbrePagamento; a different list flag here would list payments that
// the printed total doesn't contain.
void TF_Titulo_Pagar_DataPagamento::AbreFormaPagamento(const QVariant& Favorecido)
{
    Q_FormaPagamento->close();
    Q_FormaPagamento->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(Favorecido.toDouble());
    Q_FormaPagamento->paramByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).setAsString(v_lista_valor_liquidado);
    Q_FormaPagamento->open();
}

// Opens the payee's payments of the typed day, limited to types with PAGAR = 1 and TIPO B, C or D.
// Each row repeats the total of the whole result and the number of lines its own title has that
// day, which lets preencheRecibo decide on the wording without a further pass. With no valid date
// the comparison is against null and the result is empty.
void TF_Titulo_Pagar_DataPagamento::AbreHistoricoPagamento(const QVariant& Favorecido)
{
    const QDate d = DataInformada();
    Q_HistoricoPagamento->close();
    Q_HistoricoPagamento->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(Favorecido.toDouble());
    db::Param& data = Q_HistoricoPagamento->paramByName(QStringLiteral("DATA"));
    data.setValue(d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant());
    data.setDataType(db::DataType::String);
    Q_HistoricoPagamento->open();
}

// Extenso1 is a shared converter: Value has to be set before Text is read, and each call
// overwrites the previous amount. The brackets are part of the printed text.
QString TF_Titulo_Pagar_DataPagamento::PorExtenso(double Valor)
{
    Extenso1.Value = Valor;
    return QStringLiteral("(") + Extenso1.Text() + QStringLiteral(")");
}

// Builds the report on first request and hands out the same object afterwards, so texts and logo
// from an earlier print remain in it until they are filled again. The dialog keeps ownership. For
// the layouts built by montaRecibo, the argument must outlive the report because its address is
// stored; pass an entry from LayoutDoRecibo, not a local copy.
print::PageReport& TF_Titulo_Pagar_DataPagamento::Relatorio(const LayoutRecibo& Layout)
{
    auto& r = m_relatorios[QString::fromLatin1(Layout.relatorio)];
    // An entry with an empty valor goes to montaLayoutA; all others share montaRecibo.
    if (!r)
        r = QLatin1String(Layout.valor).isEmpty() ? montaLayoutA() : montaRecibo(Layout);
    return *r;
}

namespace {

print::ReportFont fonte(double pontos, bool negrito = false)
{
    print::ReportFont f;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

} // namespace

// One copy of the payee receipt from top y of the band; its elements end in "_" + the copy's number.
std::unique_ptr<print::PageReport> TF_Titulo_Pagar_DataPagamento::montaRecibo(const LayoutRecibo& L)
{
    auto r = std::make_unique<print::PageReport>();
    r->title = QStringLiteral("Recibo");
    r->margins = QMarginsF(10, 10, 10, 10);
    // One detail band is printed per row of Q_Recibo, and the band holds all copies of that
    // receipt.
    r->dataset = Q_Recibo;
    r->pageHeader.enabled = false;
    r->columnHeader.enabled = false;
    r->pageFooter.enabled = false;
    // The 10 mm margins leave 277 mm of an A4 page's height. A single copy takes all of it; two
    // copies of 138 use 276 and stay on one page. Raising 138 by one would already push the pair
    // over the edge.
    const double altura = L.vias == 1 ? 277 : 138;
    r->detail.height = altura * L.vias;
    const bool f = L.formas;
    // The memo starts at 94 and must end above the closing text: 94 + 16 = 110 against 113 with
    // two copies, 94 + 140 = 234 against 240 with one. Change these two values together.
    const double memo = L.vias == 1 ? 140 : 16;
    // The signature block hangs from this offset and its lowest line ends 25 below it. With two
    // copies that is 113 + 25 = 138, exactly the height of a copy, so there is no room to move it
    // down.
    const double fecho = L.vias == 1 ? 240 : 113;
    for (int via = 1; via <= L.vias; ++via) {
        const double y = (via - 1) * altura;
        print::ReportBand& b = r->detail;
        // Places a text relative to the top of the current copy and adds the copy number to its
        // name, for example "valor_2". preencheRecibo rebuilds the same names to find the
        // elements, so a rename must be made in both methods.
        const auto t = [&](const char* nome, double x, double dy, double w, double h, const QString& s,
                           const print::ReportFont& fo = {}, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
            return b.text(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(via), QRectF(x, y + dy, w, h), s, fo, a);
        };
        const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
        t("via", 0, 0, 30, 5, QStringLiteral("%1ª Via").arg(via), fonte(8, true));
        t("titulo", 60, 0, 70, 8, QStringLiteral("  Recibo"), fonte(14, true));
        // The element is added without a picture; beforePrint supplies it when the report is
        // printed.
        print::ReportElement logo;
        logo.kind = print::ReportElement::Kind::Image;
        logo.name = QStringLiteral("logo_%1").arg(via);
        logo.rect = QRectF(0, y + 6, 35, 15);
        b.add(logo);
        print::ReportElement caixa;
        caixa.kind = print::ReportElement::Kind::Box;
        caixa.name = QStringLiteral("caixa_%1").arg(via);
        caixa.rect = QRectF(135, y + 5, 55, 14);
        b.add(caixa);
        t("lValorRecebido", 136, 6, 53, 5, QStringLiteral("Valor Recebido"), fonte(8, true));
        t("lRS", 136, 12, 10, 6, QStringLiteral("R$"));
        t("valor", 146, 12, 43, 6, {}, fonte(10, true), direita);
        t("lEmpresa", 0, 24, 22, 5, QStringLiteral("Empresa"), fonte(8, true));
        t("empresa", 22, 24, 168, 5, {});
        t("lFilial", 0, 29, 22, 5, QStringLiteral("Filial"), fonte(8, true));
        t("filial", 22, 29, 168, 5, {});
        t("lEndereco", 0, 34, 22, 5, QStringLiteral("Endereço"), fonte(8, true));
        t("endereco", 22, 34, 168, 5, {});
        t("lFone", 0, 39, 22, 5, QStringLiteral("Fone/Fax"), fonte(8, true));
        t("fone", 22, 39, 50, 5, {});
        t("lCnpj", 74, 39, 14, 5, QStringLiteral("CNPJ"), fonte(8, true));
        t("cnpj", 88, 39, 40, 5, {});
        t("lInscricao", 130, 39, f ? 30 : 20, 5, f ? QStringLiteral("Inscrição Estadual") : QStringLiteral("Inscr. Est."),
          fonte(8, true));
        t("inscricao", f ? 160 : 150, 39, f ? 30 : 40, 5, {});
        t("declaracao", 0, 48, 190, 5,
          f ? QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa ")
            : QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma"));
        t("firma", 0, 53, 190, 5, {}, fonte(8, true));
        t("lImportancia", 0, 58, 45, 5, QStringLiteral("a importância líquida de R$"));
        t("importancia", 45, 58, 28, 5, {}, fonte(8, true), direita);
        print::ReportElement* extenso = t("extenso", 75, 58, 115, 10, {});
        // A large amount in words may not fit on one line, so the field is two lines high and
        // wraps.
        extenso->wordWrap = true;
        t("referente", 0, 69, 190, 5, QStringLiteral("referente ao pagamento do(s):"));
        t("lTitulos", 0, 74, 28, 5, QStringLiteral("Título(s):"), fonte(8, true));
        t("titulos", 28, 74, 162, 5, {});
        t("lEmissao", 0, 79, 28, 5, f ? QStringLiteral("Data de Emissão:") : QStringLiteral("Emissão(ões):"), fonte(8, true));
        t("emissao", 28, 79, 162, 5, {});
        // The due dates and the observation below share the row at 84, so a layout may set only
        // one of the two flags or the texts would overprint.
        if (L.vencimentos) {
            t("lVencimentos", 0, 84, 28, 5, QStringLiteral("Vencimento(s):"), fonte(8, true));
            t("vencimentos", 28, 84, 162, 5, {});
        }
        if (f) {
            t("lObservacao", 0, 84, 28, 5, QStringLiteral("Observação:"), fonte(8, true));
            t("observacao", 28, 84, 162, 5, {});
        }
        if (f || L.historico) {
            t("lFormas", 0, 89, 70, 5,
              f ? QStringLiteral("Através das formas de Pagamento:") : QStringLiteral("Através das formas de pagamento:"),
              fonte(8, true));
            // With the history and two copies, the memo is cut to 95 wide to free the right half
            // for the observations. A single copy or a layout with payment forms uses the full
            // 190.
            print::ReportElement* m = t("formas", 0, 94, L.historico && L.vias == 2 ? 95 : 190, memo, {});
            m->wordWrap = true;
        }
        // Two memos side by side, 96 to 122 for the title numbers and 122 to 190 for the
        // observations. They are filled line for line, so they must keep the same top, height and
        // font.
        if (L.historico && L.vias == 2) {
            t("lObservacoes", 96, 89, 40, 5, QStringLiteral("Observações:"), fonte(8, true));
            t("numeros", 96, 94, 26, memo, {})->wordWrap = true;
            t("observacoes", 122, 94, 68, memo, {})->wordWrap = true;
        }
        // This text is only the starting value; preencheRecibo sets the closing anew for each row.
        t("fecho", 0, fecho, 190, 5, kQuitacao);
        t("local", 0, fecho + 5, 190, 5, {});
        b.line(QStringLiteral("assinatura_linha_%1").arg(via), QRectF(0, y + fecho + 16, 80, 0));
        t("lAssinatura", 0, fecho + 16, 80, 4, QStringLiteral("Assinatura"), fonte(7), Qt::AlignHCenter | Qt::AlignTop);
        t("lNome", 85, fecho + 11, 20, 4, QStringLiteral("Nome"), fonte(7, true));
        t("nome", 105, fecho + 11, 85, 4, {}, fonte(7));
        t("lEnderecoFav", 85, fecho + 15, 20, 4, QStringLiteral("Endereço"), fonte(7, true));
        t("enderecoFav", 105, fecho + 15, 85, 4, {}, fonte(7));
        t("lCidade", 85, fecho + 19, 20, 4, QStringLiteral("Cidade"), fonte(7, true));
        t("cidade", 105, fecho + 19, 85, 4, {}, fonte(7));
        t("lCpf", 0, fecho + 21, 20, 4, QStringLiteral("CPF/CNPJ:"), fonte(7, true));
        t("cpf", 20, fecho + 21, 60, 4, {}, fonte(7));
    }
    // The callbacks live inside the report, so they capture a plain pointer to it. It stays valid
    // when ownership moves to the caller, because the object itself doesn't move.
    print::PageReport* p = r.get();
    r->beforePrint = [p] {
        const std::optional<QImage> logo = LogotipoEmpresa();
        // Only image elements that are still empty are filled, so a logo loaded once is kept for
        // later prints of the cached report. If no logo is available, the space stays blank and
        // printing goes on.
        for (const auto& e : p->detail.elements())
            if (e->kind == print::ReportElement::Kind::Image && e->image.isNull() && logo)
                e->image = *logo;
    };
    // A pointer to the entry is kept, not a copy, which is why the layouts must have static
    // storage.
    const LayoutRecibo* layout = &L;
    // The same elements are rewritten for each row, so the band returned holds valid text only
    // until the next row is asked for.
    r->bandOfRow = [this, p, layout](int linha) {
        preencheRecibo(*p, *layout, linha);
        return &p->detail;
    };
    return r;
}

// Fills all copies of one receipt. The amounts first come from the payee's payments and the row;
// the history layouts then replace them with the total of the typed day, and layouts with payment
// forms add the payment lines. The copies are written last, from values worked out once, so they
// can't differ. It reopens the payment queries for the row's payee, so their earlier content is
// lost.
void TF_Titulo_Pagar_DataPagamento::preencheRecibo(print::PageReport& r, const LayoutRecibo& L, int linha)
{
    db::Query& q = *Q_Recibo;
    const QVariant favorecido = numero(q, linha, "CODIGO_FORNECEDOR");
    AbrePagamento(favorecido);
    const double pago = Q_Pagamento->isEmpty() ? 0 : Q_Pagamento->fieldByName(QStringLiteral("VALOR_PAGO")).asFloat();
    double valor = pago;
    // VALOR_TITULO is summed over the payee's rows unless the list is 'S'. A payee with 100
    // settled and 50 open gets two rows, each carrying 150 here.
    double porExtenso = numero(q, linha, "VALOR_TITULO");
    QString referente = QStringLiteral("referente ao pagamento do(s):");
    QStringList formas, numeros, observacoes;
    if (L.historico) {
        // The payments of the date: their total, their lines and the phrase of the first.
        v_valor_titulo = 0;
        // The phrase is chosen below from the payments found; with none on that day the line stays
        // blank.
        referente.clear();
        AbreHistoricoPagamento(favorecido);
        db::Query& h = *Q_HistoricoPagamento;
        if (!h.isEmpty()) {
            // Only the title of the first payment line is counted, so when the receipt covers
            // several titles, that one decides the phrase for all.
            db::Params p;
            p.add(QStringLiteral("CHAVE"), db::DataType::Float).setValue(numero(h, 0, "SEQUENCIAL_TITULO_PAGAR"));
            const db::Result qtd = db::Session::defaultSession()->exec(QString::fromUtf8(kSqlQtdBaixas), p);
            const int baixas = qtd.rows() > 0 ? qtd.text(0, 0).toInt() : 0;
            // A title not yet settled has no DATA_BAIXA, which becomes an empty string and counts
            // as different, so its payment is worded as partial.
            const bool difere = dia(h.valueAt(0, h.fieldByName(QStringLiteral("DATA_BAIXA")).index())) !=
                                dia(h.valueAt(0, h.fieldByName(QStringLiteral("DATA_PAGAMENTO")).index()));
            // Take a title settled on 20/05 by three payments: the receipt for 10/05 differs and
            // says "parcial", the one for 20/05 says "final". If a single payment settled it that
            // day, the text is "total".
            if (baixas == 1)
                referente = difere ? QStringLiteral("referente ao pagamento parcial do(s):")
                                   : QStringLiteral("referente ao pagamento total do(s):");
            else if (baixas > 1)
                referente = difere ? QStringLiteral("referente ao pagamento parcial do(s):")
                                   : QStringLiteral("referente ao pagamento final do(s):");
            // Every row carries the same total, so the first is enough. It covers all payments of
            // the day, including those the line limit below leaves out.
            v_valor_titulo = numero(h, 0, "TOTAL_VALOR_LIQUIDO");
        }
        QString ultimo;
        for (int i = 0; i < h.recordCount(); ++i) {
            QString d = texto(h, i, "DESCRICAO");
            // Type 29 is described by its bank alone; the other types also show the document
            // number.
            if (numero(h, i, "CODIGO_TIPO_BAIXA") == 29)
                d += QStringLiteral(" do Banco %1 - %2").arg(texto(h, i, "CODIGO_BANCO"), texto(h, i, "NOME_BANCO"));
            else
                d += QStringLiteral(" Nº %1 do Banco %2 - %3")
                         .arg(texto(h, i, "DOCUMENTO"), texto(h, i, "CODIGO_BANCO"), texto(h, i, "NOME_BANCO"));
            // The amount is spelt out on an invoice payment and where a title has several lines
            // that day. A title payment that stands alone leaves its value to the receipt's total.
            if (numero(h, i, "FATURA") == 1 || numero(h, i, "LINHAS_TITULO") > 1)
                d += QStringLiteral(" no valor de %1%2")
                         .arg(texto(h, i, "CIFRA"), db::formatFloat(QStringLiteral(",0.00"), numero(h, i, "VALOR_LIQUIDO")));
            // A limit of 0 means no limit. With a limit of 4 and six payments of 10.00, four lines
            // are printed while the total still says 60.00.
            if (L.descricoes == 0 || formas.size() < L.descricoes)
                formas << d;
            // Observations have their own count, apart from the payment lines, and blank ones use
            // none of it. A fifth payment can therefore still show its observation if fewer than
            // four came before.
            if (L.descricoes > 0 && observacoes.size() < L.descricoes && !texto(h, i, "OBSERVACAO").trimmed().isEmpty()) {
                const QString chave = texto(h, i, "SEQUENCIAL_TITULO_PAGAR");
                // The title number is printed only when it changes from the previous observation.
                // The empty entry keeps both lists the same length, so each number stays beside
                // its text. The rows are ordered by date and not by title, so a title that returns
                // after another is named again.
                numeros << (chave != ultimo ? QStringLiteral("Título No. %1: ").arg(texto(h, i, "NUMERO_TITULO")) : QString());
                ultimo = chave;
                observacoes << texto(h, i, "OBSERVACAO");
            }
        }
        // In history layouts, figures and words both come from the day's total; with no payment
        // that day both are zero.
        valor = porExtenso = v_valor_titulo;
    }
    QString fecho = kQuitacao;
    if (L.formas) {
        // The rows are grouped by settlement, so one flag holds for all titles of the row. Open
        // titles get the closing without the discharge, since the payee still has something to
        // receive.
        if (texto(q, linha, "BAIXA_LIQUIDADA") == QLatin1String("0"))
            fecho = QStringLiteral("Por ser verdade, firmo o presente recibo. ");
        AbreFormaPagamento(favorecido);
        db::Query& fp = *Q_FormaPagamento;
        // leftJustified pads to 30 and 35 characters but cuts nothing, so a longer description
        // pushes the rest of its line to the right. The four-argument arg replaces all markers in
        // one pass, so a percent sign in a document text is not expanded again.
        for (int i = 0; i < fp.recordCount(); ++i)
            formas << QStringLiteral("Tipo: %1 Documento: %2 Data: %3 Valor : %4")
                          .arg(texto(fp, i, "TIPO").leftJustified(30), texto(fp, i, "DOCUMENTO").leftJustified(35),
                               dia(fp.valueAt(i, fp.fieldByName(QStringLiteral("DATA")).index())),
                               db::formatFloat(QStringLiteral(",0.00"), numero(fp, i, "VALOR")));
    }
    const db::Query& e = *Q_Empresa_Report;
    const db::Query& firma = *Q_Firma;
    // Without a company row the heading fields are printed empty instead of reading a row that
    // isn't there.
    const bool temEmpresa = !const_cast<db::Query&>(e).isEmpty();
    const auto emp = [&](const char* c) { return temEmpresa ? texto(e, 0, c) : QString(); };
    // Already resolved by the query: the typed date, or the current day when none was given.
    const QDate pagamento = q.valueAt(linha, q.fieldByName(QStringLiteral("DATA_PAGAMENTO")).index()).toDateTime().date();
    for (int via = 1; via <= L.vias; ++via) {
        // A name the layout doesn't contain is skipped, so one list of calls serves every layout.
        // The other side of this is that a misspelt name goes unnoticed.
        const auto poe = [&](const char* nome, const QString& s) {
            if (print::ReportElement* el = r.detail.find(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(via)))
                el->text = s;
        };
        const QString dinheiro = db::formatFloat(kMascara, valor);
        poe("valor", dinheiro);
        poe("importancia", dinheiro);
        poe("extenso", PorExtenso(porExtenso));
        poe("empresa", emp("RAZAO_SOCIAL"));
        poe("filial", emp("Filial"));
        poe("endereco", emp("Endereço"));
        poe("fone", emp("FAX"));
        // Layouts with payment forms print the tax numbers with their punctuation; the others show
        // them as stored.
        poe("cnpj", L.formas ? emp("CGC_FORMATADO") : emp("CGC"));
        poe("inscricao", L.formas ? emp("INSCRICAO_ESTADUAL_FORMATADO") : emp("INSCRICAO_ESTADUAL"));
        poe("firma", const_cast<db::Query&>(firma).isEmpty() ? QString() : texto(firma, 0, "RAZAO_SOCIAL"));
        poe("referente", referente);
        poe("titulos", texto(q, linha, "NUMERO_TITULO"));
        poe("emissao", texto(q, linha, "EMISSAO"));
        poe("vencimentos", texto(q, linha, "VENCIMENTO"));
        poe("observacao", texto(q, linha, "OBSERVACAO"));
        poe("formas", formas.join(QLatin1Char('\n')));
        poe("numeros", numeros.join(QLatin1Char('\n')));
        poe("observacoes", observacoes.join(QLatin1Char('\n')));
        poe("fecho", fecho);
        // The place beside the date is the paying company's city, followed by its state in layouts
        // with payment forms.
        const QString cidade = const_cast<db::Query&>(firma).isEmpty()
                                   ? QString()
                                   : texto(firma, 0, L.formas ? "CIDADE_UF" : "CIDADE");
        poe("local", QStringLiteral("%1, %2").arg(cidade, dataPorExtenso(pagamento)));
        poe("nome", texto(q, linha, "RAZAO_SOCIAL_FORNECEDOR"));
        poe("enderecoFav", texto(q, linha, "ENDERECO_FORNECEDOR"));
        poe("cidade", texto(q, linha, "CIDADE_FORNECEDOR"));
        poe("cpf", texto(q, linha, "CGC"));
    }
}

// The default receipt: one per title, without the company's logo.
std::unique_ptr<print::PageReport> TF_Titulo_Pagar_DataPagamento::montaLayoutA()
{
    auto r = std::make_unique<print::PageReport>();
    r->title = QStringLiteral("Recibo");
    r->margins = QMarginsF(10, 10, 10, 10);
    // This report reads its own query with one row per title. AbreRecibo opens only Q_Recibo, so
    // Q_Recibo_layoutA has to be opened separately.
    r->dataset = Q_Recibo_layoutA;
    r->pageHeader.enabled = false;
    r->columnHeader.enabled = false;
    r->pageFooter.enabled = false;
    print::ReportBand& b = r->detail;
    // Two bands of 130 take 260 of the 277 mm left on an A4 page, so two receipts fit, divided by
    // the line at 125.
    b.height = 130;
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // Binds an element to a column, so its value comes straight from the row. The elements created
    // with an empty text and no field are the ones bandOfRow fills in below.
    const auto campo = [&b](const char* nome, const QRectF& rect, const char* f, const print::ReportFont& fo = {},
                            Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        print::ReportElement* e = b.text(QString::fromLatin1(nome), rect, {}, fo, a);
        e->field = QString::fromLatin1(f);
        return e;
    };
    b.text(QStringLiteral("titulo"), QRectF(60, 0, 70, 8), QStringLiteral("R E C I B O"), fonte(14, true), Qt::AlignCenter);
    const char* const linhas[][3] = {{"VALOR .....................", "VALOR", "valor"},
                                     {"ACRÉSCIMOS..........", "ACRESCIMOS", "acrescimos"},
                                     {"DESCONTOS...........", "DESCONTOS", "descontos"},
                                     {"LÍQUIDO...................", "VALOR_LIQUIDO", "liquido"}};
    // The four rows start at 12, 18, 24 and 30, and the last ends at 35, above the amount in words
    // at 40. The third entry names the elements: "l_valor" for the caption, "rs_valor" for the
    // currency sign and "valor" for the amount that bandOfRow looks up.
    for (int i = 0; i < 4; ++i) {
        const double y = 12 + i * 6;
        b.text(QStringLiteral("l_%1").arg(QLatin1String(linhas[i][2])), QRectF(110, y, 45, 5), QString::fromUtf8(linhas[i][0]));
        b.text(QStringLiteral("rs_%1").arg(QLatin1String(linhas[i][2])), QRectF(155, y, 8, 5), QStringLiteral("R$"));
        b.text(QStringLiteral("%1").arg(QLatin1String(linhas[i][2])), QRectF(163, y, 27, 5), {}, fonte(8, true), direita);
    }
    b.text(QStringLiteral("lImportancia"), QRectF(0, 40, 30, 5), QStringLiteral("A Importância de :"), fonte(8, true));
    b.text(QStringLiteral("extenso"), QRectF(30, 40, 160, 10), {})->wordWrap = true;
    b.text(QStringLiteral("lReferente"), QRectF(0, 52, 30, 5), QStringLiteral("Referente a:"), fonte(8, true));
    campo("numero", QRectF(30, 52, 160, 5), "NUMERO_TITULO");
    b.text(QStringLiteral("lBanco"), QRectF(0, 60, 15, 5), QStringLiteral("BANCO"), fonte(8, true));
    campo("banco", QRectF(15, 60, 20, 5), "CODIGO_BANCO");
    b.text(QStringLiteral("lAgencia"), QRectF(40, 60, 18, 5), QStringLiteral("AGENCIA"), fonte(8, true));
    campo("agencia", QRectF(58, 60, 25, 5), "CODIGO_AGENCIA");
    b.text(QStringLiteral("lConta"), QRectF(88, 60, 25, 5), QStringLiteral("C/ CORRENTE"), fonte(8, true));
    campo("conta", QRectF(113, 60, 40, 5), "CONTA_CORRENTE_FORNECEDOR");
    campo("razao", QRectF(0, 70, 190, 5), "RAZAO_SOCIAL", fonte(8, true));
    campo("enderecoFav", QRectF(0, 75, 190, 5), "ENDERECO");
    campo("cidade", QRectF(0, 80, 80, 5), "CIDADE");
    campo("uf", QRectF(82, 80, 10, 5), "UF");
    b.text(QStringLiteral("lCnpj"), QRectF(0, 85, 22, 5), QStringLiteral("CNPJ/CPF:"), fonte(8, true));
    campo("cgc", QRectF(22, 85, 60, 5), "CGC");
    b.text(QStringLiteral("lFone"), QRectF(85, 85, 15, 5), QStringLiteral("FONE:"), fonte(8, true));
    campo("fone", QRectF(100, 85, 40, 5), "FONE");
    campo("recebemos", QRectF(0, 95, 190, 5), "RECEBEMOS_DE");
    b.text(QStringLiteral("vencimento"), QRectF(0, 105, 190, 5), {});
    b.line(QStringLiteral("separador"), QRectF(0, 125, 190, 0));
    print::PageReport* p = r.get();
    // Handles what a plain column can't give: formatted amounts, the two sums, the words and the
    // date line. The query and report pointers are used at print time, so both must still exist
    // then.
    r->bandOfRow = [this, p](int linha) {
        db::Query& q = *Q_Recibo_layoutA;
        const auto poe = [p](const char* nome, const QString& s) {
            if (print::ReportElement* el = p->detail.find(QString::fromLatin1(nome)))
                el->text = s;
        };
        // The query returns the parts and they are added here, with nulls as 0. A MULTA of 10.00,
        // JUROS of 1.50 and no VALOR_JUROS give 11.50.
        const double acrescimos = numero(q, linha, "MULTA") + numero(q, linha, "JUROS") + numero(q, linha, "VALOR_JUROS");
        const double descontos = numero(q, linha, "DESCONTO") + numero(q, linha, "ABATIMENTO") + numero(q, linha, "DESCONTO_DIARIO");
        poe("valor", db::formatFloat(kMascara, numero(q, linha, "VALOR")));
        poe("acrescimos", db::formatFloat(kMascara, acrescimos));
        poe("descontos", db::formatFloat(kMascara, descontos));
        // The net amount is taken as the database function returned it and is not worked out from
        // the three lines above.
        poe("liquido", db::formatFloat(kMascara, numero(q, linha, "VALOR_LIQUIDO")));
        poe("extenso", PorExtenso(numero(q, linha, "VALOR")));
        const QDate vencimento = q.valueAt(linha, q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).index()).toDateTime().date();
        poe("vencimento", QStringLiteral("%1, %2").arg(texto(q, linha, "CIDADE_EMPRESA").toUpper(), dataPorExtenso(vencimento)));
        return &p->detail;
    };
    return r;
}

// Hands out the receipt statement, whose constant is visible only inside this source. Whoever runs
// it must bind DATA, LISTA_VALOR_LIQUIDADO and POR_DATA and fill the selection under key 0, as for
// AbreRecibo.
QString titulo_pagar::SqlRecibo()
{
    return QString::fromUtf8(kSqlRecibo);
}

} // namespace korva
