#include "core/U_ProcessarContabilizacaoInconsistencia.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Format.h"
#include "db/Query.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korva {

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

const QString kCaption = QStringLiteral("Inconsistências Contábeis");
const QString kImprime = QStringLiteral("&Imprime");
const QString kImprimeHint = QStringLiteral("Imprimir o relatório");
const QString kImpressaoIndisponivel =
    QStringLiteral("A impressão do relatório de inconsistências ainda não está disponível.");

const QString kSqlInconsistencia = QStringLiteral(R"sql(select i.*,
       substr(i.descricao_erro, 1, 250) descricao
  from korva_fis.inconsistencia_contabilizacao i
order by i.data,
         i.especie)sql");

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setupUi();
    FormCreate(this);
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    if (F_ProcessarContabilizacaoInconsistencia == this)
        F_ProcessarContabilizacaoInconsistencia = nullptr;
}

void TF_ProcessarContabilizacaoInconsistencia::setupUi()
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(kCaption);
    resize(760, 420);

    B_Imprime = Band.addButton(QStringLiteral("B_Imprime"), kImprime, kImprimeHint);
    ui::on(B_Imprime, &QAbstractButton::clicked, this, [this] { B_ImprimeClick(B_Imprime); });

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setSql(kSqlInconsistencia);
    DS_Inconsistencia = new ui::DataSource(Q_Inconsistencia, this);

    cxGrid1 = new ui::DBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    cxGrid1->setColumns({
        {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
        {QStringLiteral("DATA"), QStringLiteral("Data")},
        {QStringLiteral("CHAVE"), QStringLiteral("Chave")},
        {QStringLiteral("ESPECIE"), QStringLiteral("Espécie")},
        {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
    });
    cxGrid1->setDataSource(DS_Inconsistencia);

    Rodape = new QLabel(this);
    Rodape->setObjectName(QStringLiteral("Rodape"));

    mainLayout()->addWidget(cxGrid1, 1);
    mainLayout()->addWidget(Rodape);

    connect(Q_Inconsistencia, &db::Dataset::layoutChanged, this, [this] { AtualizaRodape(); });
    AtualizaRodape();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject* /*Sender*/)
{
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString hoje = db::formatDateTime(db::FormatSettings::shortDateFormat, DataServidor());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::AtualizaRodape()
{
    const int linhas = Q_Inconsistencia->active() ? Q_Inconsistencia->recordCount() : 0;
    Rodape->setText(db::formatFloat(QStringLiteral("Total:,0"), linhas));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject* /*Sender*/)
{
    // The page-report layer the printed list needs is not there yet.
    throw Exception(kImpressaoIndisponivel);
}

} // namespace korva
