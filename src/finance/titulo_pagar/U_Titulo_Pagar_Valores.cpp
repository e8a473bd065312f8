/*
 * Computes what a payable title costs on a given day and lists what has already been paid against
 * it. CalculaValorAtualizado is plain arithmetic over a Valores and touches no database. SqlBaixa
 * supplies one query text that puts payments from several tables into a common row shape, and
 * SomaBaixasSemModalidade runs that text with an extra filter and adds the rows up. The query
 * gives reversals positive amounts with ESTORNO = 1, so a caller that sums rows must apply the
 * sign itself.
 */
#include "finance/titulo_pagar/U_Titulo_Pagar_Valores.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"

namespace korva::titulo_pagar {

// Works in a fixed order: reduce the amount by the abatement, add the late charges and interest,
// take off the discounts, then add the boleto fee. Charges, discounts and the abatement that are
// zero or negative count as absent.
double CalculaValorAtualizado(const Valores& v, const QDate& hoje)
{
    // A settled title owes nothing, so the boleto fee is left out as well.
    if (v.liquidado)
        return 0;
    const double base = v.abatimento > 0 ? v.valor - v.abatimento : v.valor;
    QDate vencimento = v.dataVencimentoOriginal;
    // Example: due Saturday the 6th and read on Monday the 8th, the due date becomes the 8th. The
    // title is then not late and bears neither fine nor daily interest.
    if (vencimento.isValid() && hoje.dayOfWeek() == Qt::Monday) {
        if (vencimento.dayOfWeek() == Qt::Saturday)
            vencimento = vencimento.addDays(2);
        else if (vencimento.dayOfWeek() == Qt::Sunday)
            vencimento = vencimento.addDays(1);
    }
    const bool atrasado = vencimento.isValid() && hoje > vencimento;
    // The fine is a flat amount, charged once however late the title is.
    const double multa = atrasado && v.multa > 0 ? v.multa : 0;
    // Daily interest grows with the days late: 3 days at 2.00 add 6.00. The count starts from the
    // due date as shifted above.
    const double mora = atrasado && v.moraDiaria > 0 ? double(vencimento.daysTo(hoje)) * v.moraDiaria : 0;
    const double juros = v.valorJuros > 0 ? v.valorJuros : 0;
    double desconto = 0;
    // The discount still holds on its last day. A percentage is taken from the full amount and not
    // from the abated base: 5 % of 1000 is 50 even with an abatement of 100. A type other than "%"
    // is read as a money amount.
    if (v.dataDesconto.isValid() && v.dataDesconto >= hoje && v.desconto > 0)
        desconto = v.descTipoDesconto == QLatin1String("%") ? v.desconto / 100 * v.valor : v.desconto;
    // Paying early earns a discount for each day left, counted to the original due date: 10 days
    // ahead at 0.50 gives 5.00.
    double descontoDiario = 0;
    if (v.dataVencimentoOriginal.isValid() && v.dataVencimentoOriginal > hoje && v.descontoDiario > 0)
        descontoDiario = v.descontoDiario * double(hoje.daysTo(v.dataVencimentoOriginal));
    const double total = base + multa + mora + juros;
    double liquido;
    // Without an abatement both discounts add up; with one, the dated discount replaces the daily
    // one. With a total of 900, a discount of 50 and a daily discount of 5, an abated title comes
    // to 850 and not 845.
    if (v.abatimento <= 0)
        liquido = total - desconto - descontoDiario;
    else
        liquido = desconto > 0 ? total - desconto : total - descontoDiario;
    // The fee comes in last, so no discount reduces it.
    return liquido + v.taxaBoleto;
}

// The UNION ALL branches must keep the same columns in the same order. The last one turns each
// reversed payment into two rows: ESTORNO 0 for the payment as it was and ESTORNO 1 for its
// reversal, and the final sort key places them in that order when the dates tie. VALOR_ABERTO is a
// column of these rows, so a title without payments returns no row at all.
QString SqlBaixa()
{
    // The columns every source gives, in order.
    return QStringLiteral(R"sql(SELECT /*PRG #4044*/ B.*, T.DESCONTO_DIARIO,
       CASE WHEN NVL(T.CODIGO_INDICE, -1) <> NVL(CFG.MOEDA_NACIONAL, -1)
            THEN (T.VALOR - ROUND(KORVA_FIN.PKG_TITULO_PAGAR__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, CAST(:HOJE AS timestamp), T.CODIGO_INDICE), 2))
                 * KORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:HOJE AS timestamp))
            ELSE KORVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) END VALOR_ABERTO,
       SUM(CASE WHEN B.SITUACAO = 'Aprovado' THEN B.VALOR_LIQUIDO ELSE 0 END) OVER () VALOR_LIQUIDADO
  FROM (
SELECT 0 ESTORNO, 'Aprovado' SITUACAO, P.DATA, P.CODIGO_TIPO_BAIXA, P.USUARIO, P.DATA_CRIACAO,
       NVL(AG.CODIGO_BANCO, 0) CODIGO_BANCO, NVL(AG.CODIGO_AGENCIA, '0') CODIGO_AGENCIA, NVL(CC.NUMERO_CONTA, '0') NUMERO_CONTA,
       CASE WHEN MB.SEQUENCIAL_MOVIMENTO_BANCARIO IS NOT NULL THEN concat('(', MB.CODIGO_ESPECIE_MOVIMENTO, ') ', MB.DOCUMENTO) END DOCUMENTO,
       NVL(P.ACRESCIMO, 0) + NVL(P.JUROS, 0) ACRESCIMOS, NVL(P.DESCONTO, 0) + NVL(P.ABATIMENTO, 0) DESCONTOS,
       P.VALOR_LIQUIDO, P.VALOR_BRUTO, CASE WHEN MB.SITUACAO = 'C' THEN '*' END CONCILIADO, I.CIFRA, P.VALOR_COTACAO, P.OBSERVACAO
  FROM KORVA_FIN.PAGAMENTO_TITULO P
  LEFT JOIN KORVA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO
  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KORVA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = P.MOEDA_PAGAMENTO
 WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial /*FILTRO*/
UNION ALL
SELECT 0, 'Aprovado', F.DATA, F.CODIGO_TIPO_BAIXA, F.USUARIO, F.DATA_CRIACAO, 0, '0', '0',
       concat('(', ES.CODIGO_ESPECIE, ') ', TP.NUMERO_TITULO),
       NVL(F.ACRESCIMO, 0) + NVL(F.JUROS, 0), NVL(F.DESCONTO, 0) + NVL(F.ABATIMENTO, 0), F.VALOR_LIQUIDO, F.VALOR_BRUTO,
       NULL, (SELECT I.CIFRA FROM KORVA_FIN.INDICE I, KORVA.CONFIG_KORVA K
               WHERE I.CODIGO_INDICE = CASE WHEN TP.CODIGO_INDICE = K.MOEDA_ESTRANGEIRA1 THEN K.MOEDA_ESTRANGEIRA1 ELSE K.MOEDA_NACIONAL END
               LIMIT 1), 0, F.OBSERVACAO
  FROM KORVA_FIN.PAGAMENTO_FATURA F
  JOIN KORVA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KORVA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO
 WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial
UNION ALL
SELECT 0, 'Aguardando Aprovação', F.DATA, F.CODIGO_TIPO_BAIXA, F.USUARIO, F.DATA_CRIACAO, 0, '0', '0',
       concat('(', ES.CODIGO_ESPECIE, ') ', TP.NUMERO_TITULO),
       NVL(F.ACRESCIMO, 0) + NVL(F.JUROS, 0), NVL(F.DESCONTO, 0) + NVL(F.ABATIMENTO, 0), F.VALOR_LIQUIDO, F.VALOR_BRUTO,
       NULL, (SELECT I.CIFRA FROM KORVA_FIN.INDICE I, KORVA.CONFIG_KORVA K
               WHERE I.CODIGO_INDICE = CASE WHEN TP.CODIGO_INDICE = K.MOEDA_ESTRANGEIRA1 THEN K.MOEDA_ESTRANGEIRA1 ELSE K.MOEDA_NACIONAL END
               LIMIT 1), 0, F.OBSERVACAO
  FROM KORVA_GER.PAGAMENTO_FATURA_WF F
  JOIN KORVA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KORVA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO
 WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial AND F.SITUACAO = 'P'
UNION ALL
SELECT R.ESTORNO, 'Aprovado', R.DATA, EPT.CODIGO_TIPO_BAIXA, R.USUARIO, R.DATA_CRIACAO,
       NVL(AG.CODIGO_BANCO, 0), NVL(AG.CODIGO_AGENCIA, '0'), NVL(CC.NUMERO_CONTA, '0'),
       CASE WHEN MB.SEQUENCIAL_MOVIMENTO_BANCARIO IS NOT NULL THEN concat('(', MB.CODIGO_ESPECIE_MOVIMENTO, ') ', MB.DOCUMENTO) END,
       NVL(EPT.ACRESCIMO, 0) + NVL(EPT.JUROS, 0), NVL(EPT.DESCONTO, 0) + NVL(EPT.ABATIMENTO, 0),
       EPT.VALOR_LIQUIDO, EPT.VALOR_BRUTO, CASE WHEN MB.SITUACAO = 'C' THEN '*' END, I.CIFRA, EPT.VALOR_COTACAO, NULL
  FROM KORVA_FIN.ESTORNO_PAGAMENTO_TITULO EPT
  JOIN KORVA_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO
  LEFT JOIN KORVA_FIN.MOVIMENTO_BANCARIO ME ON ME.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO
  CROSS JOIN LATERAL (
        SELECT 0 ESTORNO, EP.ID_MOVIMENTO_ESTORNADO MOVIMENTO, ME.DATA, EP.USUARIO, ME.DATA DATA_CRIACAO
        UNION ALL
        SELECT 1, EP.ID_MOVIMENTO_GERADO, EP.DATA, EP.USUARIO, EP.DATA_CRIACAO) R
  LEFT JOIN KORVA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = R.MOVIMENTO
  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KORVA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = EPT.MOEDA_PAGAMENTO
 WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial
       ) B
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = :sequencial
  LEFT JOIN (SELECT MAX(K.MOEDA_NACIONAL) MOEDA_NACIONAL FROM KORVA.CONFIG_KORVA K) CFG ON TRUE
 ORDER BY B.DATA, B.DATA_CRIACAO, B.ESTORNO)sql");
}

// Adds gross amounts with reversals negative, so a reversed payment of 100 contributes 100 - 100 =
// 0. A title without rows gives 0.
double SomaBaixasSemModalidade(db::Session& Sessao, double Chave, const QDate& Hoje)
{
    db::Query q;
    q.setSession(&Sessao);
    q.setSql(SqlBaixa());
    // The marker stands only in the branch of direct payments, so the other branches are not
    // narrowed. It has to be replaced before the query is opened.
    SubstituiSQL(q, QStringLiteral("/*FILTRO*/"), QStringLiteral("AND P.ID_TITULO_PAGAR_MODALIDADE IS NULL"));
    q.paramByName(QStringLiteral("sequencial")).setAsFloat(Chave);
    // An empty QTime beside a valid date means midnight, so HOJE is the start of that day.
    q.paramByName(QStringLiteral("HOJE")).setAsDateTime(QDateTime(Hoje, QTime()));
    q.open();
    double soma = 0;
    // The column positions are looked up once, after opening, and reused for all rows.
    const int bruto = q.fieldByName(QStringLiteral("VALOR_BRUTO")).index();
    const int estorno = q.fieldByName(QStringLiteral("ESTORNO")).index();
    for (int i = 0; i < q.recordCount(); ++i)
        soma += q.valueAt(i, estorno).toDouble() != 0 ? -q.valueAt(i, bruto).toDouble() : q.valueAt(i, bruto).toDouble();
    return soma;
}

} // namespace korva::titulo_pagar
