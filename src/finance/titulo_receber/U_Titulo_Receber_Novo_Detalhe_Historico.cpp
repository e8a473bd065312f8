// What happened to a receivable title after it was issued: receipts and their
// totals, bordereau, commissions, cancelled settlements, conversions and the
// credit-bureau notice. Everything here is read-only.
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace korva {

using namespace titulo_receber;

namespace {

// Used for the settlement history and the bordereau; kMoedaCurta serves the totals and the other
// tabs. Both show two decimals.
const QString kMoeda = QStringLiteral("##,###,##0.00");
const QString kMoedaCurta = QStringLiteral(",0.00");

// One source of the settlement history per block; the title's own
// settlement only when no receipt row exists.
const char* const kSqlBaixa = R"sql(SELECT /*PRG #4050*/ * FROM (
SELECT R.DATA, R.USUARIO::varchar(30) USUARIO, R.DATA_CRIACAO, R.CODIGO_TIPO_BAIXA TIPO_BAIXA,
       TB.DESCRICAO::varchar(30) DESCRICAO_BAIXA, M.CODIGO_ESPECIE_MOVIMENTO::varchar(3) ESPECIE,
       NVL(M.DOCUMENTO, '0')::varchar(40) DOCUMENTO, NVL(M.DATA, R.DATA) DATA_LIQUIDACAO,
       NVL(A.CODIGO_BANCO, 0) BANCO, A.CODIGO_AGENCIA::varchar(10) AGENCIA, NVL(CC.NUMERO_CONTA, '0')::varchar CONTA,
       R.VALOR_BRUTO VALOR, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS,
       NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS, R.VALOR_LIQUIDO,
       KORVA_FIN.PKG_TITULO_RECEBER__CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO)::varchar ID_TRANSACAO_LIQUIDACAO,
       I.CIFRA::varchar(3) CIFRA, R.VALOR_COTACAO,
       NULL::varchar(50) NUMERO_COMPROVANTE_RETENCAO, NULL::timestamp(0) DATA_PAGAMENTO,
       ' '::varchar(30) NUMERO_FATURA, ' '::varchar(240) OBSERVACAO, 'Aprovação'::varchar SITUACAO
  FROM KORVA_FIN.RECEBIMENTO_TITULO R
  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
  LEFT JOIN KORVA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO
  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = R.MOEDA_RECEBIMENTO
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT R.DATA, R.USUARIO, R.DATA_CRIACAO, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'PRE', CP.NUMERO_CHEQUE, NULL,
       CP.CODIGO_BANCO, A.CODIGO_AGENCIA, CP.NUMERO_CONTA,
       R.VALOR_BRUTO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0), NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0),
       R.VALOR_LIQUIDO, X.ID_TRANSACAO_LIQUIDACAO, I.CIFRA, R.VALOR_COTACAO, NULL, NULL, ' ', ' ', 'Aprovação'
  FROM KORVA_FIN.RECEBIMENTO_TITULO_CHEQUE R
  JOIN KORVA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE
  LEFT JOIN KORVA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE
  LEFT JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CP.SEQUENCIAL_AGENCIA
  LEFT JOIN KORVA_FIN.TRANSACAO_BAIXAS_EFETUADAS BE ON BE.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE
  LEFT JOIN KORVA_FIN.TRANSACAO_TIPO_BAIXA X ON X.ID_TRANSACAO_TIPO_BAIXA = BE.ID_TRANSACAO_TIPO_BAIXA
  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = R.MOEDA_RECEBIMENTO
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT R.DATA, R.USUARIO, R.DATA_CRIACAO, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'FAT', T.NUMERO_TITULO, NULL, 0, NULL, '0',
       NVL(R.VALOR_BRUTO, 0), NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0), NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0),
       NVL(R.VALOR_LIQUIDO, 0), KORVA_FIN.PKG_TITULO_RECEBER__CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),
       I.CIFRA, R.VALOR_COTACAO, R.NUMERO_COMPROVANTE_RETENCAO, R.DATA_PAGAMENTO, R.NUMERO_FATURA,
       SUBSTR(R.OBSERVACAO, 1, 240), 'Aprovação'
  FROM KORVA_FIN.RECEBIMENTO_FATURA R
  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
  CROSS JOIN KORVA.CONFIG_KORVA K
  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = CASE WHEN T.CODIGO_INDICE = K.MOEDA_ESTRANGEIRA2 THEN K.MOEDA_ESTRANGEIRA2
                                                         WHEN T.CODIGO_INDICE = K.MOEDA_ESTRANGEIRA1 THEN K.MOEDA_ESTRANGEIRA1
                                                         ELSE K.MOEDA_NACIONAL END
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT R.DATA, R.USUARIO, R.DATA_CRIACAO, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'FAT', T.NUMERO_TITULO, NULL, 0, NULL, '0',
       NVL(R.VALOR_BRUTO, 0), NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0), NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0),
       NVL(R.VALOR_LIQUIDO, 0), KORVA_FIN.PKG_TITULO_RECEBER__CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),
       I.CIFRA, R.VALOR_COTACAO, R.NUMERO_COMPROVANTE_RETENCAO, R.DATA_PAGAMENTO, R.NUMERO_FATURA,
       SUBSTR(R.OBSERVACAO, 1, 240), 'Aguardando Aprovação'
  FROM KORVA_GER.RECEBIMENTO_FATURA_WF R
  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
  CROSS JOIN KORVA.CONFIG_KORVA K
  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = CASE WHEN T.CODIGO_INDICE = K.MOEDA_ESTRANGEIRA2 THEN K.MOEDA_ESTRANGEIRA2
                                                         WHEN T.CODIGO_INDICE = K.MOEDA_ESTRANGEIRA1 THEN K.MOEDA_ESTRANGEIRA1
                                                         ELSE K.MOEDA_NACIONAL END
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial AND R.SITUACAO = 'P'
UNION ALL
SELECT T.DATA_BAIXA, T.USUARIO_BAIXA, T.DATA_CRIACAO, T.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'BAI', T.NUMERO_TITULO, NULL,
       0, NULL, '0', T.VALOR, 0, 0, T.VALOR_RECEBIDO,
       KORVA_FIN.PKG_TITULO_RECEBER__CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO), I.CIFRA, 0, NULL, NULL,
       ' ', ' ', 'Aprovação'
  FROM KORVA_FIN.TITULO_RECEBER T
  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = T.CODIGO_TIPO_BAIXA
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial AND T.DATA_BAIXA IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM KORVA_FIN.RECEBIMENTO_FATURA X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM KORVA_FIN.RECEBIMENTO_TITULO X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM KORVA_FIN.RECEBIMENTO_TITULO_CHEQUE X
                    WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
) H
 ORDER BY DATA, BANCO)sql";

// Finds the first two receipts of the title in a currency other than the national one, in the
// order of their bank movements. With receipts in currencies 1 (national), 5 and 7 it gives 5 and
// 7. Missing ones come out null, and so does a receipt without a currency, as null <> x is not
// true. AbreHistorico passes both to the totals, and LegendasMoeda picks the captions by them.
const char* const kSqlConfigKorva = R"sql(SELECT /*PRG #4050*/ K.CONTA_MOEDA_INTERNACIONAL,
       (SELECT X.MOEDA_RECEBIMENTO
          FROM (SELECT R.MOEDA_RECEBIMENTO, ROW_NUMBER() OVER (ORDER BY R.SEQUENCIAL_MOVIMENTO_BANCARIO) N
                  FROM KORVA_FIN.RECEBIMENTO_TITULO R
                 WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
                   AND R.MOEDA_RECEBIMENTO <> NVL(K.MOEDA_NACIONAL, 0)) X
         WHERE X.N = 1) MOEDA_INTERNACIONAL1,
       (SELECT X.MOEDA_RECEBIMENTO
          FROM (SELECT R.MOEDA_RECEBIMENTO, ROW_NUMBER() OVER (ORDER BY R.SEQUENCIAL_MOVIMENTO_BANCARIO) N
                  FROM KORVA_FIN.RECEBIMENTO_TITULO R
                 WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
                   AND R.MOEDA_RECEBIMENTO <> NVL(K.MOEDA_NACIONAL, 0)) X
         WHERE X.N = 2) MOEDA_INTERNACIONAL2
  FROM KORVA.CONFIG_KORVA K)sql";

// N national, E1/E2 the configured foreign currencies, I1/I2 the title's
// foreign receipt currencies; nulls compare as 0.
const char* const kSqlResumo = R"sql(SELECT /*PRG #4050*/ NVL(SUM(N), 0) VALOR_LIQUIDO_N,
       NVL(CASE WHEN MAX(CONTA) = 0 THEN CASE WHEN NVL(SUM(E1), 0) = 0 THEN SUM(I1) ELSE SUM(E1) END
                ELSE SUM(I1) END, 0) VALOR_LIQUIDO_E1,
       NVL(CASE WHEN MAX(CONTA) = 0 THEN CASE WHEN NVL(SUM(E2), 0) = 0 THEN SUM(I2) ELSE SUM(E2) END
                ELSE SUM(I2) END, 0) VALOR_LIQUIDO_E2,
       NVL(SUM(DOLAR), 0) VALOR_LIQUIDO_DOLAR
  FROM (SELECT NVL(K.CONTA_MOEDA_INTERNACIONAL, 0) CONTA,
               SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) = NVL(K.MOEDA_NACIONAL, 0) THEN R.VALOR_LIQUIDO ELSE 0 END) N,
               SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) = NVL(K.MOEDA_ESTRANGEIRA1, 0) THEN R.VALOR_LIQUIDO ELSE 0 END) E1,
               SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) = NVL(K.MOEDA_ESTRANGEIRA2, 0) THEN R.VALOR_LIQUIDO ELSE 0 END) E2,
               SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) = NVL(:moeda_internacional1::numeric, 0) THEN R.VALOR_LIQUIDO ELSE 0 END) I1,
               SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) = NVL(:moeda_internacional2::numeric, 0) THEN R.VALOR_LIQUIDO ELSE 0 END) I2,
               SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) = NVL(K.MOEDA_NACIONAL, 0) THEN R.VALOR_LIQUIDO ELSE 0 END) DOLAR
          FROM KORVA_FIN.RECEBIMENTO_TITULO R CROSS JOIN KORVA.CONFIG_KORVA K
         WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
         GROUP BY K.CONTA_MOEDA_INTERNACIONAL
        UNION ALL
        SELECT NVL(K.CONTA_MOEDA_INTERNACIONAL, 0),
               SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) NOT IN (NVL(K.MOEDA_ESTRANGEIRA1, 0), NVL(K.MOEDA_ESTRANGEIRA2, 0))
                        THEN R.VALOR_LIQUIDO ELSE 0 END),
               SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) = NVL(K.MOEDA_ESTRANGEIRA1, 0) THEN R.VALOR_LIQUIDO ELSE 0 END),
               SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) = NVL(K.MOEDA_ESTRANGEIRA2, 0) THEN R.VALOR_LIQUIDO ELSE 0 END),
               0, 0,
               SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) NOT IN (NVL(K.MOEDA_ESTRANGEIRA1, 0), NVL(K.MOEDA_ESTRANGEIRA2, 0))
                        THEN R.VALOR_LIQUIDO ELSE 0 END)
          FROM KORVA_FIN.RECEBIMENTO_TITULO_CHEQUE R CROSS JOIN KORVA.CONFIG_KORVA K
         WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
         GROUP BY K.CONTA_MOEDA_INTERNACIONAL
        UNION ALL
        SELECT NVL(K.CONTA_MOEDA_INTERNACIONAL, 0),
               SUM(CASE WHEN NVL(T.CODIGO_INDICE, 0) <> NVL(K.MOEDA_NACIONAL, 0) THEN ROUND(MC.VALOR * MC.TAXA_CONVERSAO, 2)
                        WHEN NVL(T.CODIGO_INDICE, 0) NOT IN (NVL(K.MOEDA_ESTRANGEIRA1, 0), NVL(K.MOEDA_ESTRANGEIRA2, 0))
                        THEN NVL(R.VALOR_LIQUIDO, 0) ELSE 0 END),
               SUM(CASE WHEN NVL(T.CODIGO_INDICE, 0) = NVL(K.MOEDA_ESTRANGEIRA1, 0) THEN NVL(R.VALOR_LIQUIDO, 0) ELSE 0 END),
               SUM(CASE WHEN NVL(T.CODIGO_INDICE, 0) = NVL(K.MOEDA_ESTRANGEIRA2, 0) THEN NVL(R.VALOR_LIQUIDO, 0) ELSE 0 END),
               0, 0,
               SUM(CASE WHEN NVL(T.CODIGO_INDICE, 0) NOT IN (NVL(K.MOEDA_ESTRANGEIRA1, 0), NVL(K.MOEDA_ESTRANGEIRA2, 0))
                        THEN CASE WHEN NVL(T.CODIGO_INDICE, 1) = 1 THEN NVL(R.VALOR_LIQUIDO, 0) ELSE MC.VALOR END
                        ELSE 0 END)
          FROM KORVA_FIN.RECEBIMENTO_FATURA R
          JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
          JOIN KORVA_FIN.MOVIMENTO_CONTRATO_CAMBIO MC ON MC.ID_MOVIMENTO_CONTRATO_CAMBIO = R.ID_MOVIMENTO_CONTRATO_CAMBIO
          CROSS JOIN KORVA.CONFIG_KORVA K
         WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
         GROUP BY K.CONTA_MOEDA_INTERNACIONAL, T.CODIGO_INDICE, K.MOEDA_NACIONAL
        UNION ALL
        SELECT NVL(K.CONTA_MOEDA_INTERNACIONAL, 0),
               SUM(CASE WHEN NVL(T.CODIGO_INDICE, 0) NOT IN (NVL(K.MOEDA_ESTRANGEIRA1, 0), NVL(K.MOEDA_ESTRANGEIRA2, 0))
                        THEN NVL(R.VALOR_LIQUIDO, 0) ELSE 0 END),
               SUM(CASE WHEN NVL(T.CODIGO_INDICE, 0) = NVL(K.MOEDA_ESTRANGEIRA1, 0) THEN NVL(R.VALOR_LIQUIDO, 0) ELSE 0 END),
               SUM(CASE WHEN NVL(T.CODIGO_INDICE, 0) = NVL(K.MOEDA_ESTRANGEIRA2, 0) THEN NVL(R.VALOR_LIQUIDO, 0) ELSE 0 END),
               0, 0,
               SUM(CASE WHEN NVL(T.CODIGO_INDICE, 0) NOT IN (NVL(K.MOEDA_ESTRANGEIRA1, 0), NVL(K.MOEDA_ESTRANGEIRA2, 0))
                        THEN CASE WHEN NVL(T.CODIGO_INDICE, 1) = 1 THEN NVL(R.VALOR_LIQUIDO, 0)
                                  ELSE NVL(R.VALOR_LIQUIDO, 0) / NULLIF(R.VALOR_COTACAO, 0) END
                        ELSE 0 END)
          FROM KORVA_FIN.RECEBIMENTO_FATURA R
          JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
          CROSS JOIN KORVA.CONFIG_KORVA K
         WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
           AND NOT EXISTS (SELECT 1 FROM KORVA_FIN.MOVIMENTO_CONTRATO_CAMBIO MC
                            WHERE MC.ID_MOVIMENTO_CONTRATO_CAMBIO = R.ID_MOVIMENTO_CONTRATO_CAMBIO)
         GROUP BY K.CONTA_MOEDA_INTERNACIONAL, T.CODIGO_INDICE, K.MOEDA_NACIONAL) X)sql";

// The bordereau comes by its own key, but the title is joined in as well. Its collection species
// has to exist, and the current portfolio has to belong to that species' bank, or no row comes
// back. Bank, agency, financial product and factoring are left joins, so a factoring bordereau
// without an account still shows. QTD_TITULOS counts the titles that point to this bordereau.
const char* const kSqlBordero = R"sql(SELECT /*PRG #4050*/ B.SEQUENCIAL_BORDERO, CC.SEQUENCIAL_AGENCIA, A.CODIGO_BANCO,
       A.CODIGO_BANCO || ' ' || BA.NOME NOME_BANCO, B.CODIGO_EMPRESA_COLIGADA, B.CODIGO_FACTORING,
       CA.CODIGO_CARTEIRA || ' ' || CA.DESCRICAO CARTEIRA, B.CODIGO_EMPRESA, B.TAXA, B.DATA, B.CUSTO_REGISTRO,
       B.CODIGO_REPRESENTANTE,
       (SELECT COUNT(*) FROM KORVA_FIN.TITULO_RECEBER X WHERE X.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO) QTD_TITULOS,
       CASE WHEN A.SEQUENCIAL_AGENCIA IS NOT NULL THEN 'Agência: ' || A.CODIGO_AGENCIA || ' ' || CC.NOME END CONTA_CORRENTE,
       CASE WHEN P.ID_PRODUTO_FINANCEIRO IS NOT NULL THEN P.ID_PRODUTO_FINANCEIRO || ' - ' || P.DESCRICAO END PRODUTO_FINANCEIRO,
       0 VALOR_TAXA_BANCO, NVL(B.VALOR_BRUTO, 0) VALOR_BRUTO, NVL(B.VALOR_JUROS, 0) VALOR_JUROS,
       NVL(B.VALOR_TARIFA, 0) VALOR_TARIFA, NVL(B.RECOMPRA, 0) RECOMPRA, NVL(B.OUTRAS_TAXAS, 0) OUTRAS_TAXAS,
       NVL(B.VALOR_LIQUIDO, 0) VALOR_LIQUIDO,
       CASE WHEN F.CODIGO_FACTORING IS NOT NULL THEN F.CODIGO_FACTORING || ' ' || F.RAZAO_SOCIAL END FACTORING
  FROM KORVA_FIN.BORDERO B
  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
  JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
  JOIN KORVA_FIN.CARTEIRA CA ON CA.CODIGO_CARTEIRA = KORVA_FIN.CARTEIRA_ATUAL(:SEQUENCIAL_TITULO_RECEBER)
                            AND CA.CODIGO_BANCO = EC.CODIGO_BANCO
  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN KORVA_FIN.BANCO BA ON BA.CODIGO_BANCO = A.CODIGO_BANCO
  LEFT JOIN KORVA_FIN.PRODUTO_FINANCEIRO P ON P.ID_PRODUTO_FINANCEIRO = B.ID_PRODUTO_FINANCEIRO
  LEFT JOIN KORVA_FIN.FACTORING F ON F.CODIGO_FACTORING = B.CODIGO_FACTORING
 WHERE B.SEQUENCIAL_BORDERO = :SEQUENCIAL)sql";

// With aggregates and no GROUP BY this returns exactly one row, even for a title without exchange
// contracts, whose sums are then 0. Contract values are rounded one by one before adding: 100 at
// 5.123 and 50 at 5.2 give 512.30 + 260.00 = 772.30. COTACAO_HOJE falls back to the previous day's
// rate when the day's rate is null or 0. SALDO_MOEDA is total minus both foreign settlements: 1000
// - 300 - 200 = 500.
const char* const kSqlCotacao = R"sql(SELECT /*PRG #4050*/
       CASE WHEN :ORIGEM::varchar = 'F' AND :VALOR::numeric IS NOT NULL THEN :VALOR::numeric
            ELSE KORVA_FIN.VALOR_INDICE(:CODIGO_INDICE::numeric, :HOJE::timestamp) END VALOR_CAMBIO,
       CASE WHEN NVL(KORVA_FIN.VALOR_INDICE(:CODIGO_INDICE::numeric, :HOJE::timestamp), 0) = 0
            THEN KORVA_FIN.VALOR_INDICE(:CODIGO_INDICE::numeric, TRUNC(KORVA.SYSDATE()) - 1)
            ELSE KORVA_FIN.VALOR_INDICE(:CODIGO_INDICE::numeric, :HOJE::timestamp) END COTACAO_HOJE,
       NVL(SUM(ROUND(MC.VALOR * MC.TAXA_CONVERSAO, 2)), 0) VALOR_CONTRATO,
       NVL(SUM(MC.VALOR), 0) VALOR_CONTRATO_MOEDA,
       NVL(:VALOR_TOTAL::numeric, 0) - NVL(:VALOR_LIQUIDO_E1::numeric, 0) - NVL(:VALOR_LIQUIDO_E2::numeric, 0) SALDO_MOEDA,
       :COTACAO_HOJE::numeric COTACAO_ANTERIOR
  FROM KORVA_FIN.RECEBIMENTO_FATURA R
  JOIN KORVA_FIN.MOVIMENTO_CONTRATO_CAMBIO MC ON MC.ID_MOVIMENTO_CONTRATO_CAMBIO = R.ID_MOVIMENTO_CONTRATO_CAMBIO
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER::numeric)sql";

// The quoted aliases serve as headings and as field names at once: AbreComissao formats "Valor
// Base" and "Comissão" by these names, so renaming one here means changing it there. The left join
// keeps commissions whose representative is not on file.
const char* const kSqlComissao = R"sql(SELECT /*PRG #4050*/ V.ID_CONTA_CORRENTE_AGENTE "Conta Corrente Agente",
       V.CODIGO_EMPRESA "Empresa", V.DATA_CRIACAO "Criação", V.DATA_LIBERACAO "Liberação", V.STATUS "Status",
       V.CODIGO_REPRESENTANTE "Agente", R.RAZAO_SOCIAL "Razão Social",
       V.CODIGO_ESPECIE_COMISSAO "Cód. Especie Comissão", V.DESCRICAO_ESPECIE_COMISSAO "Descrição Espec. Comissão",
       V.DOCUMENTO "Documento", V.VALOR_BASE "Valor Base", V.ALIQUOTA "Aliquota", V.COMISSAO "Comissão",
       V.TIPO_COMISSAO "Tipo Comissão", V.DESCRICAO_TIPO_COMISSAO "Descrição Tipo Comissão", V.OPERACAO "Operação",
       V.SEQUENCIAL_PEDIDO "Pedido", V.CODIGO_INSTRUCAO "Cód. Instrução", V.DESCRICAO_INSTRUCAO "Descrição Instrução",
       V.SEQUENCIAL_TITULO_PAGAR "Titulo Pagar", V.EMISSAO_TITULO_PAGAR "Emissão Titulo Pagar",
       V.VENCIMENTO_TITULO_PAGAR "Vencimento Titulo Pagar"
  FROM KORVA_FIN.V_TITULO_CONTA_CORRENTE_AGENTE V
  LEFT JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = V.CODIGO_REPRESENTANTE
 WHERE V.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY V.ID_CONTA_CORRENTE_AGENTE)sql";

// Joins the conversion items to themselves: O is the row where this title went in, D any row of
// the same conversion with a title that came out. Several rows on either side would repeat a
// destination, hence DISTINCT. The title itself is left out. The settlement type of the origin row
// decides whether the commission moved.
const char* const kSqlComissaoTransferida = R"sql(SELECT /*PRG #4050*/ DISTINCT V.NUMERO_TITULO, V.SEQUENCIAL_TITULO_RECEBER
  FROM KORVA_FIN.ITEM_CONVERSAO_RECEBER O
  JOIN KORVA_FIN.ITEM_CONVERSAO_RECEBER D ON D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO
  JOIN KORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = O.TIPO_BAIXA
  JOIN KORVA_FIN.V_TITULO_RECEBER V ON V.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_DESTINO
 WHERE O.SEQUENCIAL_TITULO_ORIGEM = :p_sequencial_titulo_origem
   AND TB.GERAR_ESTORNO_COMISSAO = 2
   AND D.SEQUENCIAL_TITULO_DESTINO IS NOT NULL
   AND D.SEQUENCIAL_TITULO_DESTINO <> :p_sequencial_titulo_origem
 ORDER BY V.SEQUENCIAL_TITULO_RECEBER)sql";

// The grid built in montaHistorico names its columns by these accented aliases, so both have to
// change together.
const char* const kSqlHistCancelamento = R"sql(SELECT /*PRG #4050*/ V.SEQUENCIAL_TITULO_RECEBER "Título",
       V.DATA_CANCELAMENTO "Cancelamento", V.USUARIO "Usuário", V.DATA_BAIXA "Baixa", V.VALOR "Valor"
  FROM KORVA_FIN.V_CANCELAMENTO_TIT_RECEBER V
 WHERE V.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY V.DATA_CANCELAMENTO)sql";

// UNION, not UNION ALL, so that a conversion in which the title stands on both sides comes once.
// The ascending order matters: AbreConversao takes the last row as the conversion whose
// destination it shows.
const char* const kSqlConversao = R"sql(SELECT /*PRG #4050*/ SEQUENCIAL_CONVERSAO FROM KORVA_FIN.ITEM_CONVERSAO_RECEBER
 WHERE SEQUENCIAL_TITULO_ORIGEM = :SEQUENCIAL_TITULO_RECEBER
UNION
SELECT SEQUENCIAL_CONVERSAO FROM KORVA_FIN.ITEM_CONVERSAO_RECEBER
 WHERE SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY 1)sql";

// Has no parameter. The conversions come from KORVA.CLAUSULA_IN under key 50, which AbreConversao
// has to fill before opening this query; the number has to be the same in both places.
const char* const kSqlOrigem = R"sql(SELECT /*PRG #4050*/ T.CODIGO_EMPRESA, IC.SEQUENCIAL_TITULO_ORIGEM, I.DESCRICAO DESCRICAO_INDICE,
       ES.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM KORVA_FIN.ITEM_CONVERSAO_RECEBER IC
  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = IC.SEQUENCIAL_TITULO_ORIGEM
  LEFT JOIN KORVA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE IC.SEQUENCIAL_CONVERSAO IN (SELECT C.NUMERO FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 50)
 ORDER BY T.CODIGO_EMPRESA, IC.SEQUENCIAL_TITULO_ORIGEM)sql";

// Takes a single conversion, unlike the origin query, which covers the whole list. A null
// parameter matches nothing, so a title without conversions gives an empty grid.
const char* const kSqlDestino = R"sql(SELECT /*PRG #4050*/ V.CODIGO_EMPRESA_LOCAL, V.CODIGO_EMPRESA, V.SEQUENCIAL_TITULO_RECEBER,
       I.MASCARA, V.CODIGO_ESPECIE, V.NUMERO_TITULO, V.DATA_VENCIMENTO, V.VALOR
  FROM KORVA_FIN.ITEM_CONVERSAO_RECEBER IC
  JOIN KORVA_FIN.V_TITULO_RECEBER V ON V.SEQUENCIAL_TITULO_RECEBER = IC.SEQUENCIAL_TITULO_DESTINO
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = V.CODIGO_INDICE
 WHERE IC.SEQUENCIAL_CONVERSAO = :sequencial_conversao
 ORDER BY V.SEQUENCIAL_TITULO_RECEBER)sql";

// A title sits in at most one notice item; when it sits in two, the
// lowest item is the one shown.
const char* const kSqlOrigemSerasa = R"sql(SELECT /*PRG #4050*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, I.DESCRICAO DESCRICAO_INDICE,
       ES.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM KORVA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D
  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KORVA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE D.ID_SERASA_PEFIN_ITEM = (SELECT MIN(X.ID_SERASA_PEFIN_ITEM)
                                   FROM KORVA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO X
                                   JOIN KORVA_FIN.SERASA_PEFIN_ITEM SI ON SI.ID_SERASA_PEFIN_ITEM = X.ID_SERASA_PEFIN_ITEM
                                  WHERE X.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
                                    AND SI.INDICADOR_TIPO_COMUNICADO = 'B')
 ORDER BY T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER)sql";

// Lists the notice items of type 'B' that contain the title, lowest first, so its first row
// belongs to the item whose titles the origin grid shows. The batch is a left join: an item not
// yet in one is listed with empty closing data.
const char* const kSqlBoletoSerasa = R"sql(SELECT /*PRG #4050*/ SI.ID_SERASA_PEFIN_ITEM, SI.CODIGO_EMPRESA, SI.DATA_EMISSAO,
       SI.DATA_VENCIMENTO, SI.VALOR_BOLETO, SI.ID_ESPECIE_COBRANCA, SI.SEQUENCIAL_TITULO_GERADO, SI.NUMERO_TITULO,
       SI.NUMERO_TITULO_BANCO, SI.DATA_BASE, S.DATA_FECHAMENTO, S.USUARIO_FECHAMENTO, S.NUMERO_REMESSA
  FROM KORVA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D
  JOIN KORVA_FIN.SERASA_PEFIN_ITEM SI ON SI.ID_SERASA_PEFIN_ITEM = D.ID_SERASA_PEFIN_ITEM
  LEFT JOIN KORVA_FIN.SERASA_PEFIN S ON S.ID_SERASA_PEFIN = SI.ID_SERASA_PEFIN
 WHERE D.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER AND SI.INDICADOR_TIPO_COMUNICADO = 'B'
 ORDER BY SI.ID_SERASA_PEFIN_ITEM)sql";

using Coluna = ui::DatasetModel::Column;

// Fields that the query does not return are skipped silently, so a misspelt name shows up just as
// an unformatted column. The calls in this unit come after open(), when the fields of the result
// exist.
void formata(db::Query* q, const QStringList& campos, const QString& formato)
{
    for (const QString& c : campos)
        if (db::Field* f = q->findField(c))
            f->setDisplayFormat(formato);
}

} // namespace

// Creates the queries first, then the tabs that display them. No query is opened here; the Abre
// methods do that for the current title. The title list m_lista has to be in place already,
// because two queries and several total fields are tied to it.
void TF_Titulo_Receber_Novo_Detalhe::montaHistorico()
{
    // The form owns the query, so nothing here deletes it. fromUtf8 is needed because some of the
    // SQL carries accented texts and aliases.
    const auto consulta = [this](const char* nome, const char* sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSql(QString::fromUtf8(sql));
        return q;
    };
    // Makes a read-only grid. The column names have to match the aliases of the query behind the
    // data source.
    const auto grade = [](const char* nome, QWidget* pai, ui::DataSource* ds, const QList<Coluna>& colunas) {
        auto* g = new ui::DBGrid(pai);
        g->setObjectName(QString::fromLatin1(nome));
        g->setDataSource(ds);
        g->setReadOnly(true);
        g->setColumns(colunas);
        return g;
    };
    Q_Baixa = consulta("Q_Baixa", kSqlBaixa);
    DSQ_Baixa = new ui::DataSource(Q_Baixa, this);
    Q_ConfigKorva = consulta("Q_ConfigKorva", kSqlConfigKorva);
    Q_Resumo = consulta("Q_Resumo", kSqlResumo);
    DSQ_Resumo = new ui::DataSource(Q_Resumo, this);
    Q_Bordero = consulta("Q_Bordero", kSqlBordero);
    DSQ_Bordero = new ui::DataSource(Q_Bordero, this);
    Q_Cotacao = consulta("Q_Cotacao", kSqlCotacao);
    Q_Comissao = consulta("Q_Comissao", kSqlComissao);
    // The title list as master supplies :CHAVE from its current row, which is why AbreComissao
    // binds nothing before opening. The cancellation history below works the same way.
    Q_Comissao->setMaster(m_lista->Q_Titulo_Receber);
    DSQ_Comissao = new ui::DataSource(Q_Comissao, this);
    Q_Comissao_Transferida = consulta("Q_Comissao_Transferida", kSqlComissaoTransferida);
    Q_HistCancelamentoBaixa = consulta("Q_HistCancelamentoBaixa", kSqlHistCancelamento);
    Q_HistCancelamentoBaixa->setMaster(m_lista->Q_Titulo_Receber);
    DSQ_HistCancelamentoBaixa = new ui::DataSource(Q_HistCancelamentoBaixa, this);
    Q_Conversao = consulta("Q_Conversao", kSqlConversao);
    Q_Origem = consulta("Q_Origem", kSqlOrigem);
    DSQ_Origem = new ui::DataSource(Q_Origem, this);
    Q_Destino = consulta("Q_Destino", kSqlDestino);
    DSQ_Destino = new ui::DataSource(Q_Destino, this);
    Q_OrigemSerasa = consulta("Q_OrigemSerasa", kSqlOrigemSerasa);
    DSQ_OrigemSerasa = new ui::DataSource(Q_OrigemSerasa, this);
    Q_BoletoSerasa = consulta("Q_BoletoSerasa", kSqlBoletoSerasa);
    // Changes to this query are held as cached updates. The statement below can save one column,
    // the generated title's key; edits to other columns would not reach the table.
    Q_BoletoSerasa->setCachedUpdates(true);
    Q_BoletoSerasa->updateSql().modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #4050*/ KORVA_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = :SEQUENCIAL_TITULO_GERADO"
        " WHERE ID_SERASA_PEFIN_ITEM = :OLD_ID_SERASA_PEFIN_ITEM")};
    DSQ_BoletoSerasa = new ui::DataSource(Q_BoletoSerasa, this);

    // "Histórico Recebimento": the grid over the totals panel.
    auto* vh = new QVBoxLayout(TabSheet2);
    vh->setContentsMargins(2, 2, 2, 2);
    DBGrid1 = grade("DBGrid1", TabSheet2, DSQ_Baixa,
                    {{"DATA", "Recebimento"}, {"DATA_LIQUIDACAO", "Crédito Conta"}, {"TIPO_BAIXA", "Tipo Baixa"},
                     {"DESCRICAO_BAIXA", "Descrição"}, {"ESPECIE", "Espécie"}, {"DOCUMENTO", "Documento"},
                     {"BANCO", "Banco"}, {"AGENCIA", "Agência"}, {"CONTA", "Conta"}, {"SITUACAO", "Situação"},
                     {"ID_TRANSACAO_LIQUIDACAO", "Código Transação"}, {"CIFRA", "Moeda"}, {"VALOR", "Valor"},
                     {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"}, {"VALOR_LIQUIDO", "Valor Líquido"},
                     {"VALOR_COTACAO", "Cotação"}, {"USUARIO", "Usuário"}, {"DATA_CRIACAO", "Data Criação"},
                     {"NUMERO_COMPROVANTE_RETENCAO", "Comprov. Retenção"}, {"DATA_PAGAMENTO", "Data Pagto"},
                     {"NUMERO_FATURA", "Fatura"}, {"OBSERVACAO", "Observação"}});
    // columnFieldName translates the clicked position into a field name inside ordenaBaixa, so
    // changing the column order above needs no change there.
    DBGrid1->onTitleClick = [this](int coluna) { ordenaBaixa(coluna); };
    vh->addWidget(DBGrid1, 1);

    Panel4 = new QFrame(TabSheet2);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFrameShape(QFrame::StyledPanel);
    // Room for the caption line of 14 and six rows of 15: 14 + 90 = 104. LegendasMoeda later
    // adapts it to the rows really shown.
    Panel4->setFixedHeight(104);
    vh->addWidget(Panel4);
    // The three panels get no layout. ExibeMoedaEstrangeira places them and posicionaTotais places
    // what is inside, so a new widget in them has to be positioned there too.
    const auto painel = [this](const char* nome) {
        auto* p = new QFrame(Panel4);
        p->setObjectName(QString::fromLatin1(nome));
        p->setFrameShape(QFrame::StyledPanel);
        return p;
    };
    pMoedaNacional = painel("pMoedaNacional");
    pCotacao = painel("pCotacao");
    pMoedaEstrangeira = painel("pMoedaEstrangeira");
    const auto rotulo = [](QWidget* pai, const char* nome, const char* texto) {
        auto* l = new QLabel(QString::fromUtf8(texto), pai);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    // A data-bound edit without frame and read-only acts as a text that follows its data source.
    // Right alignment keeps the decimals of the rows in line.
    const auto valor = [](QWidget* pai, const char* nome, ui::DataSource* ds, const char* campo) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        e->setReadOnly(true);
        e->setFrame(false);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    lbMoedaNacional = rotulo(pMoedaNacional, "lbMoedaNacional", "Moeda Nacional");
    lbMoedaEstrangeira = rotulo(pMoedaEstrangeira, "lbMoedaEstrangeira", "");
    rotulo(pCotacao, "lbCotacao", "Cotação");
    // Rows about the title itself read the title list; the settled rows read the totals query.
    // Both kinds stand side by side in the table below.
    ui::DataSource* ds = m_lista->DS_Titulo_Receber;
    // Six rows: Original, Atualizado, Liquidado (national, E1, E2), Em Aberto.
    LbNacional = rotulo(Panel4, "LbNacional", "Liquidado");
    LbEstrangeira1 = rotulo(Panel4, "LbEstrangeira1", "Liquidado");
    LbEstrangeira2 = rotulo(Panel4, "LbEstrangeira2", "Liquidado");
    LbAberto = rotulo(Panel4, "LbAberto", "Em Aberto");
    DBText29 = valor(pMoedaNacional, "DBText29", DSQ_Resumo, "VALOR_LIQUIDO_E1");
    DBText30 = valor(pMoedaNacional, "DBText30", DSQ_Resumo, "VALOR_LIQUIDO_E2");
    // Each entry is label, national value, foreign value and quotation, and the order of entries
    // is the order on screen. Just the quotation may be null, as posicionaTotais uses the other
    // three without a test. Hiding a label hides its whole row there.
    m_linhasTotais = {
        {rotulo(Panel4, "lbOriginal", "Original"), valor(pMoedaNacional, "DBText_VALOR_CONVERTIDO", ds, "VALOR_CONVERTIDO"),
         valor(pMoedaEstrangeira, "DBText_VALOR_TOTAL_CONVERTIDO", ds, "VALOR_TOTAL_CONVERTIDO"),
         valor(pCotacao, "DBText_COTACAO_HOJE", ds, "COTACAO_HOJE")},
        {rotulo(Panel4, "lbAtualizado", "Atualizado"), valor(pMoedaNacional, "DBText_VALOR_ATUALIZADO", ds, "VALOR_ATUALIZADO"),
         valor(pMoedaEstrangeira, "DBText_VALOR_ATUALIZADO_DOLAR", ds, "VALOR_ATUALIZADO_DOLAR"),
         valor(pCotacao, "DBText_VALOR_CAMBIO", ds, "VALOR_CAMBIO")},
        {LbNacional, valor(pMoedaNacional, "DBText_VALOR_LIQUIDO_N", DSQ_Resumo, "VALOR_LIQUIDO_N"),
         valor(pMoedaEstrangeira, "DBText_VALOR_LIQUIDO_DOLAR", DSQ_Resumo, "VALOR_LIQUIDO_DOLAR"), nullptr},
        {LbEstrangeira1, DBText29, valor(pMoedaEstrangeira, "DBText_VALOR_LIQUIDO_DOLAR1", DSQ_Resumo, "VALOR_LIQUIDO_DOLAR"),
         nullptr},
        {LbEstrangeira2, DBText30, valor(pMoedaEstrangeira, "DBText_VALOR_LIQUIDO_DOLAR2", DSQ_Resumo, "VALOR_LIQUIDO_DOLAR"),
         nullptr},
        {LbAberto, valor(pMoedaNacional, "DBText_VALOR_ABERTO", ds, "VALOR_ABERTO"),
         valor(pMoedaEstrangeira, "DBText_VALOR_ABERTO_DOLAR", ds, "VALOR_ABERTO_DOLAR"), nullptr},
    };
    // Has to follow the table above, because it ends in posicionaTotais, which walks through it.
    // The foreign part stays hidden until LegendasMoeda knows the title's currency.
    ExibeMoedaEstrangeira(false);

    // "Negociação".
    auto* gn = new QGridLayout(TabSheet4);
    // One logical column takes two grid columns, label and value: c = 0 uses 0 and 1, c = 1 uses 2
    // and 3. The field name doubles as the object name of the edit.
    const auto campoBordero = [&](QWidget* pai, QGridLayout* g, int l, int c, const char* texto, const char* campo) {
        g->addWidget(new QLabel(QString::fromUtf8(texto), pai), l, c * 2);
        g->addWidget(valor(pai, campo, DSQ_Bordero, campo), l, c * 2 + 1);
    };
    campoBordero(TabSheet4, gn, 0, 0, "Borderô", "SEQUENCIAL_BORDERO");
    campoBordero(TabSheet4, gn, 0, 1, "Data ", "DATA");
    campoBordero(TabSheet4, gn, 1, 0, "Carteira ", "CARTEIRA");
    campoBordero(TabSheet4, gn, 1, 1, "Quantidade Títulos ", "QTD_TITULOS");
    cxRB_Factoring = new QGroupBox(QStringLiteral("Factoring"), TabSheet4);
    cxRB_Factoring->setObjectName(QStringLiteral("cxRB_Factoring"));
    // The check mark is an indicator, not an input: the box is disabled, and AbreHistorico ticks
    // the one that applies to the bordereau.
    cxRB_Factoring->setCheckable(true);
    cxRB_Factoring->setEnabled(false);
    auto* gf = new QGridLayout(cxRB_Factoring);
    campoBordero(cxRB_Factoring, gf, 0, 0, "Factoring ", "FACTORING");
    campoBordero(cxRB_Factoring, gf, 1, 0, "Taxa ", "TAXA");
    campoBordero(cxRB_Factoring, gf, 2, 0, "Custo Registro ", "CUSTO_REGISTRO");
    gf->setRowStretch(3, 1);
    cxRB_Banco = new QGroupBox(QStringLiteral("Banco"), TabSheet4);
    cxRB_Banco->setObjectName(QStringLiteral("cxRB_Banco"));
    cxRB_Banco->setCheckable(true);
    cxRB_Banco->setEnabled(false);
    auto* gb = new QGridLayout(cxRB_Banco);
    int l = 0;
    // l++ puts each pair on the next row, so the order of this list is the order in the box.
    for (const auto& [texto, campo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Banco ", "NOME_BANCO"}, {"Conta Corrente ", "CONTA_CORRENTE"}, {"Produto Financeiro ", "PRODUTO_FINANCEIRO"},
             {"Valor Bruto ", "VALOR_BRUTO"}, {"Taxa ", "VALOR_TAXA_BANCO"}, {"Juros ", "VALOR_JUROS"},
             {"Tarifa ", "VALOR_TARIFA"}, {"Recompra ", "RECOMPRA"}, {"Outras Taxas ", "OUTRAS_TAXAS"},
             {"Valor Líquido ", "VALOR_LIQUIDO"}})
        campoBordero(cxRB_Banco, gb, l++, 0, texto, campo);
    // Two grid columns each, matching the label and value pairs above, so that the boxes line up
    // under them.
    gn->addWidget(cxRB_Factoring, 2, 0, 1, 2, Qt::AlignTop);
    gn->addWidget(cxRB_Banco, 2, 2, 1, 2);
    DBCheckBox1 = new ui::DBCheckBox(QStringLiteral("Título retornado para a Carteira de Cobrança"), TabSheet4);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setValueChecked(QStringLiteral("1"));
    DBCheckBox1->setValueUnchecked(QStringLiteral("0"));
    // Shown for information. No data source is set for it here; AbreNegociacao sets the state for
    // each title.
    DBCheckBox1->setEnabled(false);
    gn->addWidget(DBCheckBox1, 3, 0, 1, 4);
    gn->setRowStretch(4, 1);

    // "Conversão".
    auto* vc = new QVBoxLayout(TabConversao);
    const QList<Coluna> colunasOrigem{{"CODIGO_EMPRESA", "Empresa"},   {"SEQUENCIAL_TITULO_ORIGEM", "Chave"},
                                      {"DESCRICAO_INDICE", "Índice"},  {"CODIGO_ESPECIE", "Espécie"},
                                      {"NUMERO_TITULO", "Número Título"}, {"DATA_VENCIMENTO", "Vencimento"},
                                      {"VALOR", "Valor"}};
    vc->addWidget(new QLabel(QStringLiteral("Origem"), TabConversao));
    Grd_Origem = grade("Grd_Origem", TabConversao, DSQ_Origem, colunasOrigem);
    vc->addWidget(Grd_Origem, 1);
    vc->addWidget(new QLabel(QStringLiteral("Destino"), TabConversao));
    Grd_Destino = grade("Grd_Destino", TabConversao, DSQ_Destino,
                        {{"CODIGO_EMPRESA_LOCAL", "Local"}, {"CODIGO_EMPRESA", "Empresa"},
                         {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"MASCARA", "Índice"}, {"CODIGO_ESPECIE", "Espécie"},
                         {"NUMERO_TITULO", "Número Título"}, {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}});
    vc->addWidget(Grd_Destino, 1);

    // "Serasa/PEFIN".
    auto* vs = new QVBoxLayout(TabSerasa);
    Grd_OrigemSerasa = grade("Grd_OrigemSerasa", TabSerasa, DSQ_OrigemSerasa,
                             {{"CODIGO_EMPRESA", "Empresa"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                              {"DESCRICAO_INDICE", "Índice"}, {"CODIGO_ESPECIE", "Espécie"},
                              {"NUMERO_TITULO", "Número Título"}, {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}});
    vs->addWidget(Grd_OrigemSerasa, 1);
    Grd_BoletoSerasa = grade("Grd_BoletoSerasa", TabSerasa, DSQ_BoletoSerasa,
                             {{"CODIGO_EMPRESA", "Empresa"}, {"NUMERO_TITULO", "Número Título"},
                              {"NUMERO_TITULO_BANCO", "Número Título Banco"}, {"DATA_EMISSAO", "Emissão"},
                              {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR_BOLETO", "Valor"}});
    vs->addWidget(Grd_BoletoSerasa, 1);
    btnVisualizaBoletoSerasa = new ui::SpeedButton(QStringLiteral("Visualizar Boleto"), TabSerasa);
    btnVisualizaBoletoSerasa->setObjectName(QStringLiteral("btnVisualizaBoletoSerasa"));
    // Stays off until AbreSerasa finds a slip to show.
    btnVisualizaBoletoSerasa->setEnabled(false);
    ui::on(btnVisualizaBoletoSerasa, &QAbstractButton::clicked, this,
           [this] { btnVisualizaBoletoSerasaClick(btnVisualizaBoletoSerasa); });
    vs->addWidget(btnVisualizaBoletoSerasa, 0, Qt::AlignLeft);

    // "Comissão": the transfer notice collapses over the grid.
    auto* vm = new QVBoxLayout(TabSheet8);
    Pnl_ComissaoConversao = new QFrame(TabSheet8);
    Pnl_ComissaoConversao->setObjectName(QStringLiteral("Pnl_ComissaoConversao"));
    auto* vp = new QVBoxLayout(Pnl_ComissaoConversao);
    Label52 = new QLabel(QStringLiteral("Comissão transferida para o(s) Título(s)"), Pnl_ComissaoConversao);
    Label52->setObjectName(QStringLiteral("Label52"));
    Lbl_TituloConversao = new QLabel(Pnl_ComissaoConversao);
    Lbl_TituloConversao->setObjectName(QStringLiteral("Lbl_TituloConversao"));
    Lbl_TituloConversao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vp->addWidget(Label52);
    vp->addWidget(Lbl_TituloConversao, 1);
    // Hidden until AbreComissaoTransferida finds a destination title. Panel and grid have the same
    // stretch, so they share the tab's height when both show, and the grid takes all of it
    // otherwise.
    Pnl_ComissaoConversao->setVisible(false);
    vm->addWidget(Pnl_ComissaoConversao, 1);
    // No columns are listed, since the aliases in kSqlComissao are already written as headings.
    Grd_Comissao = grade("Grd_Comissao", TabSheet8, DSQ_Comissao, {});
    vm->addWidget(Grd_Comissao, 1);

    // "Hist. Cancelamento Baixa".
    auto* vb = new QVBoxLayout(TabSheet9);
    // Columns are named by the quoted aliases of kSqlHistCancelamento, accents included.
    Grd_HistCancelamentoBaixa = grade("Grd_HistCancelamentoBaixa", TabSheet9, DSQ_HistCancelamentoBaixa,
                                      {{"Título", {}, false, {}, Qt::AlignLeft, 0, false},
                                       {"Cancelamento", {}},
                                       {"Usuário", {}},
                                       {"Baixa", {}},
                                       {"Valor", {}}});
    vb->addWidget(Grd_HistCancelamentoBaixa, 1);
}

// A click on a column title sorts the history by it, the second click on
// the same column the other way round.
void TF_Titulo_Receber_Novo_Detalhe::ordenaBaixa(int Coluna)
{
    // A position without a field gives an empty name, and there is nothing to sort by then.
    const QString campo = DBGrid1->columnFieldName(Coluna);
    if (campo.isEmpty())
        return;
    // Unquoted aliases are stored in lower case by the database, and a quoted name has to match
    // exactly, hence toLower. For VALOR this gives "valor" ASC.
    const QString asc = QStringLiteral("\"%1\" ASC").arg(campo.toLower());
    // Comparing with the ascending form is enough to toggle: the first click on VALOR gives ASC,
    // the second DESC, the third ASC again. Another column starts at ASC, since the stored text
    // differs.
    m_ordemBaixa = m_ordemBaixa == asc ? QStringLiteral("\"%1\" DESC").arg(campo.toLower()) : asc;
    // Starts from the constant each time, because the replacement looks for its original ORDER BY
    // text. In SQL that was already sorted that text is gone and nothing would be replaced. For
    // the same reason, a change to the constant's last line has to be repeated in the search text
    // here.
    QString sql = QString::fromUtf8(kSqlBaixa);
    sql.replace(QStringLiteral(" ORDER BY DATA, BANCO"), QStringLiteral(" ORDER BY ") + m_ordemBaixa);
    // The title's key is saved before the SQL is exchanged and bound again afterwards, so the
    // sorted list stays on the same title. AbreHistorico does not reset the SQL, so the chosen
    // order also holds for the next title opened.
    const QVariant chave = Q_Baixa->paramByName(QStringLiteral("sequencial")).value();
    Q_Baixa->close();
    Q_Baixa->setSql(sql);
    Q_Baixa->paramByName(QStringLiteral("sequencial")).setValue(chave);
    Q_Baixa->open();
    formata(Q_Baixa, {QStringLiteral("VALOR"), QStringLiteral("ACRESCIMOS"), QStringLiteral("DESCONTOS"),
                      QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("VALOR_COTACAO")},
            kMoeda);
}

// Loads the history, bordereau and totals for the title that is current in the list. LegendasMoeda
// reads Q_ConfigKorva, so it can run just after this method.
void TF_Titulo_Receber_Novo_Detalhe::AbreHistorico()
{
    const QVariant chave = titulo().fieldByName(QStringLiteral("CHAVE")).value();
    Q_Baixa->close();
    // One binding serves all the blocks of the union, which use the same parameter name. The
    // blocks are bank receipts, cheque receipts, invoice receipts, invoice receipts awaiting
    // approval (status 'P') and the title's own settlement. The first block gives the columns
    // their names and types, so a column added there is needed at the same position in the others.
    Q_Baixa->paramByName(QStringLiteral("sequencial")).setValue(chave);
    Q_Baixa->open();
    formata(Q_Baixa, {QStringLiteral("VALOR"), QStringLiteral("ACRESCIMOS"), QStringLiteral("DESCONTOS"),
                      QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("VALOR_COTACAO")},
            kMoeda);
    Q_Bordero->close();
    Q_Bordero->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(chave);
    // A title without a bordereau passes null here, which matches no row; the tab's fields then
    // stay empty.
    Q_Bordero->paramByName(QStringLiteral("SEQUENCIAL"))
        .setValue(titulo().fieldByName(QStringLiteral("SEQUENCIAL_BORDERO")).value());
    Q_Bordero->open();
    formata(Q_Bordero,
            {QStringLiteral("TAXA"), QStringLiteral("CUSTO_REGISTRO"), QStringLiteral("VALOR_TAXA_BANCO"),
             QStringLiteral("VALOR_BRUTO"), QStringLiteral("VALOR_JUROS"), QStringLiteral("VALOR_TARIFA"),
             QStringLiteral("RECOMPRA"), QStringLiteral("OUTRAS_TAXAS"), QStringLiteral("VALOR_LIQUIDO")},
            kMoeda);
    // Both marks are cleared first, because the boxes are reused and could still show the previous
    // title's bordereau.
    cxRB_Banco->setChecked(false);
    cxRB_Factoring->setChecked(false);
    // A bordereau of an affiliated company gets neither mark. Otherwise a bank takes precedence,
    // and factoring is marked just when no bank was found.
    if (!Q_Bordero->isEmpty() && Q_Bordero->fieldByName(QStringLiteral("CODIGO_EMPRESA_COLIGADA")).isNull()) {
        if (!Q_Bordero->fieldByName(QStringLiteral("CODIGO_BANCO")).isNull())
            cxRB_Banco->setChecked(true);
        else if (!Q_Bordero->fieldByName(QStringLiteral("CODIGO_FACTORING")).isNull())
            cxRB_Factoring->setChecked(true);
    }
    // Has to be opened before the totals query, which takes the two foreign receipt currencies
    // from its row.
    Q_ConfigKorva->close();
    Q_ConfigKorva->paramByName(QStringLiteral("sequencial_titulo_receber")).setValue(chave);
    Q_ConfigKorva->open();
    Q_Resumo->close();
    // These currencies matter in two cases: when CONTA_MOEDA_INTERNACIONAL is not 0, and when it
    // is 0 but nothing was received in the configured foreign currency. With the setting at 0, E1
    // = 0 and I1 = 300, the query gives 300; with E1 = 200 it gives 200. Just the bank receipts
    // contribute to I1 and I2; the other blocks add 0.
    Q_Resumo->paramByName(QStringLiteral("moeda_internacional1"))
        .setValue(Q_ConfigKorva->fieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).value());
    Q_Resumo->paramByName(QStringLiteral("moeda_internacional2"))
        .setValue(Q_ConfigKorva->fieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).value());
    Q_Resumo->paramByName(QStringLiteral("sequencial")).setValue(chave);
    // The query adds up four sources: bank receipts, cheques, and invoice receipts with and
    // without an exchange contract. The NOT EXISTS in the last one keeps an invoice receipt from
    // counting twice. For a title in foreign currency the contract's value times its rate, rounded
    // to two decimals, goes into the national total.
    Q_Resumo->open();
    formata(Q_Resumo,
            {QStringLiteral("VALOR_LIQUIDO_N"), QStringLiteral("VALOR_LIQUIDO_E1"), QStringLiteral("VALOR_LIQUIDO_E2"),
             QStringLiteral("VALOR_LIQUIDO_DOLAR")},
            kMoedaCurta);
}

// Shows or hides the foreign currency and quotation panels and gives the national one the freed
// width. It sets positions directly, so it has to be called again after Panel4 changes height.
void TF_Titulo_Receber_Novo_Detalhe::ExibeMoedaEstrangeira(bool Exibe)
{
    pMoedaNacional->setVisible(true);
    pCotacao->setVisible(Exibe);
    pMoedaEstrangeira->setVisible(Exibe);
    // setFixedHeight changes maximumHeight at once, while height() may still hold the old size
    // until the layout runs. Reading the maximum gives the new value right after LegendasMoeda
    // sets it.
    const int h = Panel4->height() > 0 ? Panel4->maximumHeight() : 104;
    if (Exibe) {
        pMoedaNacional->raise();
        pCotacao->raise();
        pMoedaEstrangeira->raise();
        // The panels stand side by side: 185 + 409 = 594, then the quotation from 602 to 678, then
        // the foreign values from 680 to 980. The first 185 pixels belong to the row labels, which
        // end at 110 + 72 = 182.
        pMoedaNacional->setGeometry(185, 0, 409, h);
        pCotacao->setGeometry(602, 0, 76, h);
        pMoedaEstrangeira->setGeometry(680, 0, 300, h);
    } else {
        pMoedaNacional->setGeometry(185, 0, 608, h);
    }
    // Comes last because the fields take their widths from the panels sized above.
    posicionaTotais();
}

// Rows of the totals panel from the top, the hidden ones left out; the
// national panel's caption takes the first line.
void TF_Titulo_Receber_Novo_Detalhe::posicionaTotais()
{
    const int altura = Panel4->maximumHeight();
    // Just the height is adjusted here; the widths set by ExibeMoedaEstrangeira stay.
    for (QFrame* p : {pMoedaNacional, pCotacao, pMoedaEstrangeira})
        p->resize(p->width(), altura);
    lbMoedaNacional->setGeometry(4, 0, 400, 14);
    lbMoedaEstrangeira->setGeometry(4, 0, 290, 14);
    // This label has no member of its own, so it is found by the object name given in
    // montaHistorico.
    if (QWidget* c = pCotacao->findChild<QLabel*>(QStringLiteral("lbCotacao")))
        c->setGeometry(4, 0, 70, 14);
    int y = 14;
    const int passo = 15;
    for (const LinhaTotal& linha : m_linhasTotais) {
        // isHidden tells whether the label itself was hidden. isVisible would also be false while
        // the tab is not on screen, and the rows would all vanish when laid out in the background.
        const bool mostra = !linha.rotulo->isHidden();
        for (QWidget* w : {linha.nacional, linha.estrangeira, linha.cotacao})
            if (w)
                w->setVisible(mostra);
        // A hidden row does not advance y, so the next one moves up into its place. With both
        // foreign rows hidden, the other four start at 14, 29, 44 and 59.
        if (!mostra)
            continue;
        // The label is placed in Panel4 and the values in their own panels. Because those panels
        // begin at y = 0 of Panel4, the same y puts them on one line.
        linha.rotulo->setGeometry(110, y, 72, passo);
        linha.nacional->setGeometry(4, y, pMoedaNacional->width() - 8, passo);
        linha.estrangeira->setGeometry(4, y, pMoedaEstrangeira->width() - 8, passo);
        if (linha.cotacao)
            linha.cotacao->setGeometry(2, y, pCotacao->width() - 4, passo);
        y += passo;
    }
}

// Adds the currency symbols to the captions, chooses which foreign rows appear and sizes the panel
// to them. It appends to the present captions, so it counts on running once for a panel built by
// montaHistorico. AbreHistorico has to come first, since the receipt currencies are read from
// Q_ConfigKorva.
void TF_Titulo_Receber_Novo_Detalhe::LegendasMoeda()
{
    db::Params p;
    p.add(QStringLiteral("i1")).setValue(Q_ConfigKorva->fieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).value());
    p.add(QStringLiteral("i2")).setValue(Q_ConfigKorva->fieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).value());
    // The result is read by position below: 0 national symbol, 1 and 2 the configured foreign
    // ones, 3 the setting, 4 and 5 the symbols of the receipt currencies. The left joins keep the
    // row when a currency is not configured. The casts give a type to parameters that may be null.
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG #4050*/ N.CIFRA CIFRA_NACIONAL, E1.CIFRA CIFRA_ESTRANGEIRA1, E2.CIFRA CIFRA_ESTRANGEIRA2,"
                       "       NVL(K.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,"
                       "       (SELECT X.CIFRA FROM KORVA_FIN.INDICE X WHERE X.CODIGO_INDICE = :i1::numeric) CIFRA_INTERNACIONAL1,"
                       "       (SELECT X.CIFRA FROM KORVA_FIN.INDICE X WHERE X.CODIGO_INDICE = :i2::numeric) CIFRA_INTERNACIONAL2"
                       "  FROM KORVA.CONFIG_KORVA K"
                       "  LEFT JOIN KORVA_FIN.INDICE N ON N.CODIGO_INDICE = K.MOEDA_NACIONAL"
                       "  LEFT JOIN KORVA_FIN.INDICE E1 ON E1.CODIGO_INDICE = K.MOEDA_ESTRANGEIRA1"
                       "  LEFT JOIN KORVA_FIN.INDICE E2 ON E2.CODIGO_INDICE = K.MOEDA_ESTRANGEIRA2"),
        p);
    if (r.rows() == 0)
        return;
    const auto cifra = [&r](int c) { return r.isNull(0, c) ? QString() : r.text(0, c); };
    const auto entre = [](const QString& c) { return QStringLiteral(" (") + c + QStringLiteral(") "); };
    db::Query& t = titulo();
    lbMoedaNacional->setText(lbMoedaNacional->text() + entre(cifra(0)));
    lbMoedaEstrangeira->setText(t.fieldByName(QStringLiteral("CIFRA")).asString());
    // The title's own currency decides whether the foreign panels appear, independently of the
    // currencies in which it was received.
    const bool estrangeira = t.fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat() !=
                             BuscaConfig(QStringLiteral("MOEDA_NACIONAL")).toDouble();
    const bool semInternacional = Q_ConfigKorva->fieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).isNull();
    const int conta = r.text(0, 3).toInt();
    int altura;
    // No first foreign currency, setting at 0 and no foreign receipt: both foreign rows are
    // dropped. The four that remain need 14 + 4 * 15 = 74.
    if (r.isNull(0, 1) && conta == 0 && semInternacional) {
        LbEstrangeira1->setVisible(false);
        LbEstrangeira2->setVisible(false);
        altura = 74;
    } else if (conta != 1 && semInternacional) {
        LbEstrangeira1->setVisible(true);
        LbEstrangeira2->setVisible(true);
        LbEstrangeira1->setText(LbEstrangeira1->text() + entre(cifra(1)));
        LbEstrangeira2->setText(LbEstrangeira2->text() + entre(cifra(2)));
        altura = 93;
    } else {
        // Here the rows follow the currencies actually received, each shown just if its symbol was
        // found. With both present, all six rows need the full 104.
        const bool um = !r.isNull(0, 4);
        const bool dois = !r.isNull(0, 5);
        LbEstrangeira1->setVisible(um);
        LbEstrangeira2->setVisible(dois);
        if (um)
            LbEstrangeira1->setText(LbEstrangeira1->text() + entre(cifra(4)));
        if (dois)
            LbEstrangeira2->setText(LbEstrangeira2->text() + entre(cifra(5)));
        altura = um && dois ? 104 : (um || dois ? 87 : 80);
    }
    // The order counts: ExibeMoedaEstrangeira reads this height, and through posicionaTotais it
    // reads which labels were hidden above. Called earlier, it would arrange the rows by the
    // former state.
    Panel4->setFixedHeight(altura);
    ExibeMoedaEstrangeira(estrangeira);
    if (estrangeira)
        lbMoedaEstrangeira->setText(t.fieldByName(QStringLiteral("CIFRA")).asString());
}

void TF_Titulo_Receber_Novo_Detalhe::AbreComissao()
{
    // Closing and opening rereads both queries for the list's current title, which reaches them
    // through the master link.
    for (db::Query* q : {Q_Comissao, Q_HistCancelamentoBaixa}) {
        q->close();
        q->open();
    }
    formata(Q_Comissao, {QStringLiteral("Valor Base"), QStringLiteral("Comissão")}, kMoedaCurta);
    formata(Q_HistCancelamentoBaixa, {QStringLiteral("Valor")}, kMoedaCurta);
}

// Collects the conversions the title took part in, on either side, and fills both grids from them.
// The origin grid covers the titles of all these conversions; the destination grid covers the last
// conversion. For conversions 7 and 12 the list holds both, and the destination shows 12.
void TF_Titulo_Receber_Novo_Detalhe::AbreConversao()
{
    const QVariant chave = titulo().fieldByName(QStringLiteral("CHAVE")).value();
    Q_Conversao->close();
    Q_Conversao->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(chave);
    Q_Conversao->open();
    // Empties the list before filling it, or the conversions of the title opened before would
    // still count as origins.
    LimpaClausulaIn(50);
    // Stays null when the title was never converted. The list is then empty as well, so both grids
    // come out empty without a separate branch.
    QVariant ultima;
    for (Q_Conversao->first(); !Q_Conversao->eof(); Q_Conversao->next()) {
        ultima = Q_Conversao->fieldByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).value();
        InsereClausulaIn(50, ultima.toDouble());
    }
    // Opened after the loop because the query reads the list at that moment.
    Q_Origem->close();
    Q_Origem->open();
    Q_Destino->close();
    Q_Destino->paramByName(QStringLiteral("sequencial_conversao")).setValue(ultima);
    Q_Destino->open();
    formata(Q_Origem, {QStringLiteral("VALOR")}, kMoedaCurta);
    formata(Q_Destino, {QStringLiteral("VALOR")}, kMoedaCurta);
}

void TF_Titulo_Receber_Novo_Detalhe::AbreSerasa()
{
    const QVariant chave = titulo().fieldByName(QStringLiteral("CHAVE")).value();
    // Both queries use the same parameter name, which lets one loop bind and reopen them.
    for (db::Query* q : {Q_OrigemSerasa, Q_BoletoSerasa}) {
        q->close();
        q->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(chave);
        q->open();
    }
    formata(Q_OrigemSerasa, {QStringLiteral("VALOR")}, kMoedaCurta);
    formata(Q_BoletoSerasa, {QStringLiteral("VALOR_BOLETO")}, kMoedaCurta);
    // The button depends on a slip being present and is set in both directions, so a title without
    // one switches it off again.
    btnVisualizaBoletoSerasa->setEnabled(!Q_BoletoSerasa->isEmpty());
}

void TF_Titulo_Receber_Novo_Detalhe::AbreNegociacao()
{
    // Compares with 1 because the column is numeric. The box is disabled, so this call is what
    // changes its state.
    DBCheckBox1->setChecked(titulo().fieldByName(QStringLiteral("RETORNADO_CARTEIRA_COBRANC")).asFloat() == 1);
}

// The commission tab's transfer notice: one line per destination title.
void TF_Titulo_Receber_Novo_Detalhe::AbreComissaoTransferida()
{
    Q_Comissao_Transferida->close();
    Q_Comissao_Transferida->paramByName(QStringLiteral("p_sequencial_titulo_origem"))
        .setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
    Q_Comissao_Transferida->open();
    // Without a transferred commission the notice is left as it is; montaHistorico created it
    // hidden.
    if (Q_Comissao_Transferida->isEmpty())
        return;
    QString linhas;
    for (Q_Comissao_Transferida->first(); !Q_Comissao_Transferida->eof(); Q_Comissao_Transferida->next())
        linhas += Q_Comissao_Transferida->fieldByName(QStringLiteral("NUMERO_TITULO")).asString() +
                  QStringLiteral(", chave ") +
                  Q_Comissao_Transferida->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asString() +
                  QStringLiteral("\r");
    Lbl_TituloConversao->setText(linhas);
    // Shown after the text is complete. Each line reads like "123, chave 45", the title number
    // followed by its key.
    Pnl_ComissaoConversao->setVisible(true);
}

} // namespace korva
