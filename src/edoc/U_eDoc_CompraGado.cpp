// The cattle purchase order's checks of the centre: a closed SIGSIF slaughter
// assessment and the ICMS collection guides hold its NF-e back.
#include "edoc/U_eDoc.h"

#include "db/Field.h"
#include "db/Query.h"

namespace korva {

namespace {

// Goes from the order through its ACERTO rows and slaughter lots to the assessments of the same
// slaughter date. NVL turns a null SITUACAO into a blank: a bare null <> 'A' would not be true,
// and a closed assessment without SITUACAO would be left out of the count.
const QString kSqlApuracaoFechada = QStringLiteral(R"sql(SELECT /*PRG# 8390*/ count(*) N
  FROM KORVA_PEC.ACERTO A
  JOIN KORVA_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO
  JOIN KORVA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
  JOIN KORVA_PCP.SIGSIF_APURACAO_ABATE_LOTE SL ON SL.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN KORVA_PCP.SIGSIF_APURACAO_ABATE S
    ON S.ID_SIGSIF_APURACAO_ABATE = SL.ID_SIGSIF_APURACAO_ABATE AND S.DATA_ABATE = L.DATA_ABATE
 WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado
   AND S.FECHAMENTO_DATA IS NOT NULL
   AND NVL(S.SITUACAO, ' ') <> 'A')sql");

// The guides count only if an ACERTO of the order belongs to a company with
// INFORMAR_GUIA_RECOLHIMENTO at 1. A null parameter is read as 0, so the result is then 0 even
// when guides exist.
const QString kSqlGuias = QStringLiteral(R"sql(SELECT /*PRG# 8391*/ count(*) N
  FROM KORVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS G
 WHERE G.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado
   AND EXISTS (SELECT 1 FROM KORVA_PEC.ACERTO A
                 JOIN KORVA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = A.CODIGO_EMPRESA
                WHERE A.ID_ORDEM_COMPRA_GADO = G.ID_ORDEM_COMPRA_GADO
                  AND NVL(P.INFORMAR_GUIA_RECOLHIMENTO, 0) = 1))sql");

// The ordering makes the choice repeatable when an entry note has several ACERTO rows: the lowest
// ID_ACERTO comes first and is the one read.
const QString kSqlOrdemDaNota = QStringLiteral(R"sql(SELECT /*PRG# 8392*/ A.ID_ORDEM_COMPRA_GADO
  FROM KORVA_PEC.ACERTO_NOTA_FISCAL ANF
  JOIN KORVA_PEC.ACERTO A ON A.ID_ACERTO = ANF.ID_ACERTO
 WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
 ORDER BY A.ID_ACERTO)sql");

} // namespace

// A count without grouping returns one row in every case, so an order with no match gives 0 and
// hence false.
bool TF_eDoc::existeApuracaoSigSifFechada(int id_ordem_compra_gado)
{
    return db::firstValue(kSqlApuracaoFechada, {{"id_ordem_compra_gado", id_ordem_compra_gado}}).toInt() > 0;
}

bool TF_eDoc::existeGuiaRecolhimento(int id_ordem_compra_gado)
{
    return db::firstValue(kSqlGuias, {{"id_ordem_compra_gado", id_ordem_compra_gado}}).toInt() > 0;
}

// Reads only the first row; 0 means that no ACERTO is linked to the entry note.
int TF_eDoc::ordemCompraDaNotaEntrada(double sequencial_nota_entrada)
{
    db::Query q;
    q.setSql(kSqlOrdemDaNota);
    q.paramByName(QStringLiteral("sequencial_nota_entrada")).setAsFloat(sequencial_nota_entrada);
    q.open();
    return q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).asInteger();
}

} // namespace korva
