/*
 * Keeps the one installed inbound CT-e import in a function-local static and supplies the query
 * for the parameters that import runs with.
 */
#include "integrations/reduvizo/ImportacaoCTeEntrada.h"

namespace korva {

namespace {

std::unique_ptr<TImportacaoCTeEntrada>& instalacao()
{
    // Built on the first call, so installing at module start does not depend on the order in which
    // globals are initialised.
    static std::unique_ptr<TImportacaoCTeEntrada> i;
    return i;
}

} // namespace

TImportacaoCTeEntrada* TImportacaoCTeEntrada::instalada() { return instalacao().get(); }

void TImportacaoCTeEntrada::instala(std::unique_ptr<TImportacaoCTeEntrada> importacao)
{
    // Replacing the import destroys the previous one: a pointer kept from instalada() dangles from
    // here on.
    instalacao() = std::move(importacao);
}

QString SqlParametroReduvIzo()
{
    // The company's own row sorts as 0 and a row reached through FILIAL as 1, so LIMIT 1 takes the
    // second only when the first is absent. The lateral join likewise keeps one account, the
    // lowest CODIGO_CONTA_CONTABIL.
    return QStringLiteral(R"sql(SELECT /*PRG# 1753*/
       NVL(P.REDUVIZO_CATEGORIA, 0) REDUVIZO_CATEGORIA, NVL(P.REDUVIZO_COMP_CATEGORIA, 0) REDUVIZO_COMP_CATEGORIA,
       NVL(P.REDUVIZO_CONTA_CONTABIL, 0) REDUVIZO_CONTA_CONTABIL, NVL(P.REDUVIZO_OBJETO_CUSTO, 0) REDUVIZO_OBJETO_CUSTO,
       CC.DESCRICAO DESCR_CONTA_CONTABIL_MC, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO, CC.CONTA,
       OC.DESCRICAO DESCR_OBJETO_CUSTO_MC
  FROM KORVA_VEN.PARAMETROS P
  LEFT JOIN LATERAL (SELECT C1.DESCRICAO, C1.POSSUI_CENTRO_CUSTO, C1.CONTA FROM KORVA_FIS.CONTA_CONTABIL C1
                      WHERE C1.CONTA = P.REDUVIZO_CONTA_CONTABIL
                        AND (C1.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
                             OR C1.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL FI
                                                       WHERE FI.CODIGO_EMPRESA_FILIAL = CAST(:CODIGO_EMPRESA AS numeric)))
                      ORDER BY C1.CODIGO_CONTA_CONTABIL LIMIT 1) CC ON TRUE
  LEFT JOIN KORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.REDUVIZO_OBJETO_CUSTO
 WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
    OR P.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL FI
                             WHERE FI.CODIGO_EMPRESA_FILIAL = CAST(:CODIGO_EMPRESA AS numeric))
 ORDER BY CASE WHEN P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) THEN 0 ELSE 1 END
 LIMIT 1)sql");
}

} // namespace korva
