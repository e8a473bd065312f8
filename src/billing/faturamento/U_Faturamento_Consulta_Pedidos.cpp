/*
 * Shows the orders of a load list and starts the invoicing run from there. The constructor
 * prepares the query without opening it: the caller has to set SEQUENCIAL_ROMANEIO and open
 * Q_Pedidos. The button hands the work to the invoicing screen, which receives no load list from
 * here.
 */
#include "billing/faturamento/U_Faturamento_Consulta_Pedidos.h"

#include "billing/faturamento/U_Faturamento.h"
#include "db/Query.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QVBoxLayout>

namespace korva {

namespace {

} // namespace

TF_Faturamento_Consulta_Pedidos::TF_Faturamento_Consulta_Pedidos(TF_Faturamento* faturamento)
    : TF_Single_Form(faturamento), m_faturamento(faturamento)
{
    setObjectName(QStringLiteral("F_Faturamento_Consulta_Pedidos"));
    setWindowTitle(S("Pedidos"));

    b_faturar = Band.addButton(QStringLiteral("b_faturar"), S("&Faturar"), S("Faturar Romaneio e gerar as Notas Fiscais"));

    Q_Pedidos = new db::Query(this);
    Q_Pedidos->setObjectName(QStringLiteral("Q_Pedidos"));
    // A child list counts under its master. If 51 and 52 have master 50, parameter 50 returns the
    // orders of 50, 51 and 52, while parameter 51 returns nothing. The left joins keep orders
    // whose customer or agent has no record.
    Q_Pedidos->setSql(S(R"sql(SELECT /*PRG# 4405*/ P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.CODIGO_CLIENTE,
       C.RAZAO_SOCIAL, P.DATA_EMISSAO, RP.RAZAO_SOCIAL AGENTE,
       CASE P.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'A' THEN 'Aprovado' WHEN 'F' THEN 'Faturado'
                       WHEN 'C' THEN 'Cancelado' WHEN 'R' THEN 'Reprovado' END SITUACAO
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO)sql"));
    DS_Pedidos = new ui::DataSource(Q_Pedidos, this);

    cxGrid1 = new ui::DBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(DS_Pedidos);
    cxGrid1->setReadOnly(true);
    const auto& col = ui::Coluna;
    cxGrid1->setColumns({col("SEQUENCIAL_PEDIDO", "Pedidos"), col("SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria"),
                         col("CODIGO_CLIENTE", "Cliente"), col("RAZAO_SOCIAL", "Razão Social"),
                         col("DATA_EMISSAO", "Emissão"), col("AGENTE", "Agente"), col("SITUACAO", "Situação")});
    mainLayout()->addWidget(cxGrid1, 1);
    resize(800, 400);

    ui::on(b_faturar, &QAbstractButton::clicked, this, [this] { b_faturarClick(b_faturar); });
}

void TF_Faturamento_Consulta_Pedidos::b_faturarClick(QObject*)
{
    // The orders are read again with the same parameter after the run, and then the window closes.
    // An exception from the run leaves it open with the old rows.
    m_faturamento->faturar();
    Q_Pedidos->close();
    Q_Pedidos->open();
    close();
}

} // namespace korva
