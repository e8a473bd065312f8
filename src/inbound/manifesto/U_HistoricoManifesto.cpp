/*
 * Shows the manifest events recorded for one access key in a read-only grid, with the web service
 * reply of the selected event below it. Grid and memo share one data source, so the memo follows
 * the grid's current row. The constructor leaves the query closed: the caller sets chave and then
 * calls abre. The form's save button is relabelled and does nothing more than run abre again.
 */
#include "inbound/manifesto/U_HistoricoManifesto.h"

#include "db/Query.h"
#include "framework/ToolBarBand.h"
#include "ui/Coluna.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QLabel>

namespace korva {

TF_HistoricoManifesto* F_HistoricoManifesto = nullptr;

namespace {
// Each event is recognised by its digit or its two-letter code: '2' and 'CC' give the same
// description. A code outside the list gives a null description, hence a blank cell. PostgreSQL
// would put null dates first in a descending sort, so NULLS LAST moves them to the end; the
// identifier orders events of the same date.
const QString kSqlHistorico = QStringLiteral(R"sql(SELECT /*PRG# 1753*/ H.*,
       CASE WHEN H.EVENTO IN ('1', 'CO') THEN 'Confirmação da Operação'
            WHEN H.EVENTO IN ('2', 'CC') THEN 'Ciência da Operação'
            WHEN H.EVENTO IN ('3', 'DO') THEN 'Desconhecimento'
            WHEN H.EVENTO IN ('4', 'OR') THEN 'Operação não Realizada'
            WHEN H.EVENTO = 'X' THEN 'Desacordo' END DESCR_EVENTO
  FROM KORVA_NFE.HISTORICO_MANIFESTO H
 WHERE H.CHAVE_ACESSO = CAST(:CHAVE AS varchar)
 ORDER BY H.DATA_EVENTO DESC NULLS LAST, H.ID_HISTORICO_MANIFESTO DESC)sql");
}

TF_HistoricoManifesto::TF_HistoricoManifesto(QWidget* parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_HistoricoManifesto"));
    setWindowTitle(QString::fromUtf8("Histórico de Manifestação do Destinatário"));
    Q_Historico = new db::Query(this);
    Q_Historico->setObjectName(QStringLiteral("Q_Historico"));
    Q_Historico->setSql(kSqlHistorico);
    // Declared as text, in line with the cast in the SQL, so a key made of digits is compared as a
    // string with its leading zeros kept.
    Q_Historico->paramByName(QStringLiteral("CHAVE")).setDataType(db::DataType::String);
    DS_Historico = new ui::DataSource(Q_Historico, this);
    ToolBarBand::setButtonVisible(B_Novo, false);
    B_Grava->setText(QStringLiteral("&Sincronizar"));
    B_Grava->setToolTip(QString::fromUtf8("Envia Ciencia da Operação para verificar situação da nota"));
    grdHistorico = new ui::DBGrid(this);
    grdHistorico->setObjectName(QStringLiteral("grdHistorico"));
    grdHistorico->setDataSource(DS_Historico);
    grdHistorico->setReadOnly(true);
    grdHistorico->setColumns({ui::ColunaLargura("CHAVE_ACESSO", "Chave", 300, true),
                              ui::ColunaLargura("DESCR_EVENTO", "Evento", 170, true),
                              ui::ColunaLargura("DATA_EVENTO", "Data Evento", 130, true),
                              ui::ColunaLargura("USUARIO", "Usuário", 90, true),
                              ui::ColunaLargura("JUSTIFICATIVA", "Justificativa", 200, true)});
    mainLayout()->addWidget(grdHistorico, 1);
    mainLayout()->addWidget(new QLabel(QStringLiteral("   Retorno Web Service"), this));
    mmRetorno = new ui::DBMemo(this);
    mmRetorno->setObjectName(QStringLiteral("mmRetorno"));
    mmRetorno->setDataSource(DS_Historico);
    mmRetorno->setDataField(QStringLiteral("WEBSERVICE_RETORNO"));
    mmRetorno->setMaxLength(512);
    mmRetorno->setReadOnly(true);
    mmRetorno->setFixedHeight(90);
    mainLayout()->addWidget(mmRetorno);
    resize(960, 460);
}

TF_HistoricoManifesto::~TF_HistoricoManifesto()
{
    // Cleared only while the global still points to this window, so that destroying one instance
    // does not wipe the pointer to another.
    if (F_HistoricoManifesto == this)
        F_HistoricoManifesto = nullptr;
}

// Takes chave as it is at the moment of the call; changing it later has no effect until abre runs
// again.
void TF_HistoricoManifesto::abre()
{
    Q_Historico->close();
    Q_Historico->paramByName(QStringLiteral("CHAVE")).setAsString(chave);
    Q_Historico->open();
}

// The history is read again; nothing is sent.
void TF_HistoricoManifesto::B_GravaClick(QObject*)
{
    abre();
}

} // namespace korva
