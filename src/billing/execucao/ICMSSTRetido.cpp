/*
 * Tells whether a load list has items with ICMS-ST retained earlier, whether the inbound notes
 * cover its products, and records that a shortage was accepted. The functions hold no state and
 * share just the default database session. The invoicing run calls UtilizaICMSSTRet() first,
 * VerificaICMSRetido() when that count is above zero, and GeraLogKorva() once the user chooses to
 * go on. VerificaICMSRetido() reads the products in one query and then asks ExisteQtdSuficiente()
 * about them one at a time.
 */
#include "billing/execucao/ICMSSTRetido.h"

#include "core/U_KORVA.h"
#include "db/Params.h"
#include "db/Session.h"

#include <QString>
#include <QVariant>

namespace korva {

namespace {

db::Session& sessao() { return *db::Session::defaultSession(); }

// A missing row and an SQL null both read as 0, so the callers need no test for an empty result.
double numero(const db::Result& r, int linha, int coluna)
{
    return r.rows() > linha && !r.isNull(linha, coluna) ? r.text(linha, coluna).toDouble() : 0;
}

} // namespace

// The joins can repeat an item that matches several group rows, so use the result as zero or not
// zero, as the invoicing run does.
int UtilizaICMSSTRet(double ARomaneio)
{
    db::Params p;
    p.add(QStringLiteral("ROMANEIO")).setAsFloat(ARomaneio);
    const db::Result r = sessao().exec(QStringLiteral(R"sql(SELECT /*PRG# 4405*/ COUNT(*)
  FROM KORVA_VEN.ITEM_PEDIDO IP
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN KORVA_MAT.ESTADO E ON E.UF = C.UF
  JOIN KORVA_VEN.ITEM_GRUPO_ICMS IGI
    ON IGI.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
   AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND IGI.DESTINO = E.CODIGO_REGIAO_UF
   AND IGI.CODIGO_SITUACAO_TRIBUTARIA = '060'
 WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND IGI.CALCULA_ICMSST_RETIDO_ANT = 1)sql"),
                                       p);
    return int(numero(r, 0, 0));
}

bool VerificaICMSRetido(double ASequencial, double empresa)
{
    db::Params p;
    p.add(QStringLiteral("ROMANEIO")).setAsFloat(ASequencial);
    // The material of each product comes with it (0 when there is none).
    const db::Result r = sessao().exec(QStringLiteral(R"sql(SELECT /*PRG# 4405*/ IP.SEQUENCIAL_PRODUTO,
       SUM(IP.QUANTIDADE) QUANTIDADE,
       NVL(MAX(M.CODIGO_MATERIAL), 0) CODIGO_MATERIAL
  FROM KORVA_VEN.ITEM_PEDIDO IP
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
 WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO
 GROUP BY IP.SEQUENCIAL_PRODUTO
 ORDER BY IP.SEQUENCIAL_PRODUTO)sql"),
                                       p);
    // The first product that falls short ends the loop. A load list without items passes, because
    // there is nothing to compare.
    for (int i = 0; i < r.rows(); ++i)
        if (!ExisteQtdSuficiente(empresa, numero(r, i, 2), numero(r, i, 1)))
            return false;
    return true;
}

bool ExisteQtdSuficiente(double AEmpresa, double AMaterial, double AQtd)
{
    db::Params p;
    p.add(QStringLiteral("EMPRESA")).setAsFloat(AEmpresa);
    p.add(QStringLiteral("MATERIAL")).setAsFloat(AMaterial);
    const db::Result r = sessao().exec(QStringLiteral(R"sql(SELECT /*PRG# 4405*/ I.CODIGO_MATERIAL, SUM(I.QUANTIDADE) QUANTIDADE_TOTAL
  FROM KORVA_MAT.ITEM_ENTRADA I
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
 WHERE I.VALOR_ICMS_ST_RETIDO > 0
   AND I.BASE_CALCULO_ICMS_ST_RETIDO > 0
   AND I.QUANTIDADE > 0
   AND N.CODIGO_EMPRESA = :EMPRESA
   AND I.CODIGO_MATERIAL = :MATERIAL
 GROUP BY I.CODIGO_MATERIAL)sql"),
                                       p);
    // Without matching inbound rows the total is 0. Inbound quantities of 40 and 25 add up to 65,
    // which covers a need of 65 but not one of 66.
    return numero(r, 0, 1) >= AQtd;
}

bool GeraLogKorva(double sequencial)
{
    // An empty flag is not 0 either.
    const QVariant ativa = BuscaConfig(QStringLiteral("ativa_log_auditoria"));
    if (ativa.isNull() || ativa.toDouble() != 0)
        return false;
    db::Params p;
    p.add(QStringLiteral("FORM"), db::DataType::String).setAsString(QStringLiteral("F_Faturamento"));
    p.add(QStringLiteral("ACTION"), db::DataType::String).setAsString(QStringLiteral("Insert"));
    // Fifteen significant digits keep the number whole: with the default of six, 1234567 would be
    // written as 1.23457e+06.
    p.add(QStringLiteral("OBSERVACAO"), db::DataType::String)
        .setAsString(QStringLiteral("SEQUENCIAL_ROMANEIO ") + QString::number(sequencial, 'g', 15) +
                     QStringLiteral(" - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi "
                                    "encontrado quantidade suficiente de alguns produtos nas Notas de Entrada."));
    for (const char* vazio : {"CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL"})
        p.add(QString::fromLatin1(vazio), db::DataType::String).setAsString(QString());
    sessao().exec(QStringLiteral("INSERT INTO KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO, CAMPO, "
                                 "VALOR_ANTERIOR, VALOR_ATUAL) VALUES (upper(session_user), korva.sysdate(), :FORM, "
                                 ":ACTION, :OBSERVACAO, :CAMPO, :VALOR_ANTERIOR, :VALOR_ATUAL)"),
                  p);
    // The answer is the same with and without a new row, so it tells the caller nothing about the
    // insert.
    return false;
}

} // namespace korva
