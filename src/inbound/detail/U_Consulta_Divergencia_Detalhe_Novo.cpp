/*
 * Shows an invoice's divergences in a read-only grid, coloured by type and with the current row
 * highlighted. The constructor ties the query, data source and grid together, and
 * pintaDivergencias installs the colouring, which reads the query afresh at each paint. That
 * function is independent of the form and works for any grid and query with a TIPO field.
 */
#include "inbound/detail/U_Consulta_Divergencia_Detalhe_Novo.h"

#include "db/Field.h"
#include "db/Query.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"

#include <QBrush>
#include <QColor>
#include <QVBoxLayout>

namespace korva {

namespace {

const QColor kSelecionadoFundo(10, 36, 106);

} // namespace

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Consulta_Divergencia_Detalhe_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Divergências"));
    // Left closed here, with its invoice parameter unset. In its SQL a null SITUACAO counts as 'P'
    // and is listed; compared directly with 'R', null would be neither equal nor different and the
    // row would vanish.
    Q_Compra = new db::Query(this);
    Q_Compra->setObjectName(QStringLiteral("Q_Compra"));
    // Divergences already turned into the console's occurrences are its own.
    Q_Compra->setSql(QStringLiteral(
        "SELECT /*PRG #1754*/ D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO"
        "  FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D"
        " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(D.SITUACAO, 'P') <> 'R'"
        "   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_OCORR_ITEM OI"
        "                    WHERE OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA)"
        " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA"));
    DS_Compra = new ui::DataSource(Q_Compra, this);
    grdDivergencias = new ui::DBTableView(this);
    grdDivergencias->setObjectName(QStringLiteral("grdDivergencias"));
    grdDivergencias->setDataSource(DS_Compra);
    grdDivergencias->setReadOnly(true);
    grdDivergencias->setColumns({{QStringLiteral("TIPO"), QStringLiteral("Tipo"), true, {}, Qt::AlignLeft, 40},
                                 {QStringLiteral("OCORRENCIA"), QStringLiteral("Ocorrência"), true, {}, Qt::AlignLeft, 643},
                                 {QStringLiteral("VALOR_A"), QStringLiteral("Valor A"), true, {}, Qt::AlignLeft, 110},
                                 {QStringLiteral("VALOR_B"), QStringLiteral("Valor B"), true, {}, Qt::AlignLeft, 110}});
    // With false, the current row stays highlighted even when the grid loses focus.
    pintaDivergencias(grdDivergencias, Q_Compra, false);
    mainLayout()->addWidget(grdDivergencias, 1);
    resize(920, 360);
}

TF_Consulta_Divergencia_Detalhe_Novo::~TF_Consulta_Divergencia_Detalhe_Novo() = default;

// Replaces the cellStyle of the grid's model. The function stored there keeps both raw pointers,
// so q must stay alive for as long as the grid can paint.
void pintaDivergencias(ui::DBTableView* grade, db::Query* q, bool comFoco)
{
    grade->datasetModel()->cellStyle = [grade, q, comFoco](int row, int, int role) -> QVariant {
        // The grid can ask for a style while the query is closed or holds fewer rows; an empty
        // value leaves the default look.
        if (!q->active() || row >= q->recordCount())
            return {};
        // recNo counts from 1 and grid rows from 0, so record 3 is row 2. With comFoco the row
        // counts as current only while the grid has focus.
        const bool atual = row == q->recNo() - 1 && (!comFoco || grade->hasFocus());
        if (role == Qt::BackgroundRole && atual)
            return QBrush(kSelecionadoFundo);
        if (role != Qt::ForegroundRole)
            return {};
        // Tested before the type, so the current row's text is white on the dark background even
        // for a divergence that would be red.
        if (atual)
            return QBrush(Qt::white);
        // The type is read from the row being painted, not from the current record: 'O' gives red,
        // anything else, null included, black.
        return QBrush(q->fieldByName(QStringLiteral("TIPO")).valueAt(row).toString() == QLatin1String("O")
                          ? QColor(Qt::red)
                          : QColor(Qt::black));
    };
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    grdDivergencias->setFocus();
}

} // namespace korva
