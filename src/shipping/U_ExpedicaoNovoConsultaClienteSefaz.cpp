#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"

namespace korva {

TF_ExpedicaoNovoConsultaClienteSefaz* F_ExpedicaoNovoConsultaClienteSefaz = nullptr;

namespace {

// A load list without a shipping place is not one shipped from "M".
const QString kSqlPedidos = QStringLiteral(R"sql(SELECT /*PRG #9001*/ PD.SEQUENCIAL_PEDIDO,
       PD.CODIGO_EMPRESA,
       CL.CODIGO_CLIENTE,
       CL.CGC,
       CL.UF,
       SUBSTR(RPAD(nvl(CL.NOME_FANTAZIA, ' '), 22, ' '), 1, 22) NOME_FANTASIA,
       CL.TIPO_PESSOA,
       COUNT(1) OVER() TOTAL
  FROM KORVA_FIN.CLIENTE CL,
       KORVA_VEN.PEDIDO PD,
       KORVA_VEN.ROMANEIO RO,
       KORVA_VEN.CATEGORIA_PEDIDO CP
 WHERE PD.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
   AND PD.CODIGO_CLIENTE = CL.CODIGO_CLIENTE
   AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1
   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND ((RO.LOCAL_EXPEDICAO = 'M' AND PD.LOCAL_EXPEDICAO = 'L') OR NVL(RO.LOCAL_EXPEDICAO, ' ') <> 'M')
 ORDER BY PD.SEQUENCIAL_PEDIDO)sql");

const QString kSqlSituacaoPedido = QStringLiteral("UPDATE /*PRG #9001*/ KORVA_VEN.PEDIDO SET        \n"
                                                  "       SITUACAO_SEFAZ_EXPEDICAO = :SITUACAO      \n"
                                                  " WHERE SEQUENCIAL_PEDIDO = :PEDIDO               ");

} // namespace

TF_ExpedicaoNovoConsultaClienteSefaz::Variante TF_ExpedicaoNovoConsultaClienteSefaz::varianteExpedicao()
{
    Variante v;
    v.nome = QStringLiteral("F_ExpedicaoNovoConsultaClienteSefaz");
    v.sqlPedidos = kSqlPedidos;
    v.sqlSituacaoPedido = kSqlSituacaoPedido;
    v.linhaPessoa = QStringLiteral(" HABILITADO      |     NÃO    |");
    v.linhaOutraResposta = QStringLiteral(" NAO CONSULTADO  |     NÃO    |");
    v.fonte = QStringLiteral("Lucida Console");
    return v;
}

TF_ExpedicaoNovoConsultaClienteSefaz::TF_ExpedicaoNovoConsultaClienteSefaz(QWidget* parent)
    : TF_FaturamentoConsultaClienteSefaz(parent, varianteExpedicao())
{
}

TF_ExpedicaoNovoConsultaClienteSefaz::~TF_ExpedicaoNovoConsultaClienteSefaz()
{
    if (F_ExpedicaoNovoConsultaClienteSefaz == this)
        F_ExpedicaoNovoConsultaClienteSefaz = nullptr;
}

} // namespace korva
