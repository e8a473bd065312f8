/*
 * Shows the card transaction history of one order in a read-only grid. The constructor prepares
 * the query, data source and columns but opens nothing; data is read in FormShow. The caller
 * passes the order through SetSequencialPedido before showing the form, because FormShow binds
 * that value and runs the query. Without that call the query runs for order 0.
 */
#include "sales/orders/U_HistoricoTransacaoPagamento.h"

#include "db/Field.h"
#include "ui/Coluna.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "core/Utf8.h"

#include <QVBoxLayout>

namespace korva {

TF_HistoricoTransacaoPagamento* F_HistoricoTransacaoPagamento = nullptr;

namespace {

// The letters and codes as the screen names them; any other status is a chargeback.
const char kHistorico[] = R"sql(SELECT H.ID_HISTORICO_TRANSACAO_CARTAO,
       CASE H.OPERACAO WHEN 'A' THEN 'Pré-Autorização Crédito' WHEN 'C' THEN 'Cancelamento'
                       WHEN 'P' THEN 'Consulta Pré-Autorização' WHEN 'F' THEN 'Consulta Faturamento'
                       WHEN 'V' THEN 'Captura de Valor' ELSE '' END OPERACAO,
       H.DATA, H.DATA_EVENTO, H.VIGENCIA_AUTORIZACAO, H.VALOR,
       CASE H.STATUS WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Pago' WHEN 3 THEN 'Negado' WHEN 4 THEN 'Expirado'
                     WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Finalizado' WHEN 7 THEN 'Autorizado'
                     ELSE 'Chargeback' END STATUS,
       M.SIGNIFICADO MOTIVO
  FROM KORVA_VEN.HISTORICO_TRANSACAO_CARTAO H
  LEFT JOIN KORVA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M ON M.CODIGO_RESPOSTA = H.MOTIVO
 WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY H.DATA, H.DATA_EVENTO, H.ID_HISTORICO_TRANSACAO_CARTAO)sql";

} // namespace

// The reason table is left joined, so an event whose MOTIVO has no match still appears, with an
// empty Motivo. The id is the last sort key and keeps events with equal dates in a stable order.
QString TF_HistoricoTransacaoPagamento::Sql() { return S(kHistorico); }

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(QWidget* owner) : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_HistoricoTransacaoPagamento"));
    setWindowTitle(S("Histórico Transação Pagamento"));
    Q_HistoricoTransacaoPagamento.setObjectName(QStringLiteral("Q_HistoricoTransacaoPagamento"));
    Q_HistoricoTransacaoPagamento.setSql(Sql());
    // The fields are looked up after each open, so the format is applied again whenever FormShow
    // reruns the query.
    Q_HistoricoTransacaoPagamento.afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_HistoricoTransacaoPagamento = new ui::DataSource(&Q_HistoricoTransacaoPagamento, this);
    auto* corpo = new QWidget(this);
    auto* lay = new QVBoxLayout(corpo);
    lay->setContentsMargins(0, 0, 0, 0);
    cxGridTransacao = new ui::DBGrid(corpo);
    cxGridTransacao->setObjectName(QStringLiteral("cxGridTransacao"));
    cxGridTransacao->setReadOnly(true);
    cxGridTransacao->setDataSource(DS_HistoricoTransacaoPagamento);
    // The names must match the aliases in Sql(): OPERACAO, STATUS and MOTIVO are the translated
    // texts there, not the raw codes. The id is selected but gets no column.
    QList<ui::DatasetModel::Column> colunas{
        ui::Coluna("OPERACAO", "Operação"),       ui::Coluna("DATA", "Data"),
        ui::Coluna("DATA_EVENTO", "Data Evento"), ui::Coluna("VIGENCIA_AUTORIZACAO", "Vigência"),
        ui::Coluna("VALOR", "Valor"),             ui::ColunaLargura("STATUS", "Status", 85, true),
        ui::ColunaLargura("MOTIVO", "Motivo", 190, true)};
    // Iterating by reference changes the list itself, which has to happen before setColumns
    // receives it.
    for (ui::DatasetModel::Column& c : colunas) {
        c.readOnly = true;
        c.titleAlignment = Qt::AlignCenter;
    }
    cxGridTransacao->setColumns(colunas);
    lay->addWidget(cxGridTransacao);
    mainLayout()->addWidget(corpo, 1);
    resize(900, 360);
}

TF_HistoricoTransacaoPagamento::~TF_HistoricoTransacaoPagamento()
{
    // Clears the global only when it points to this instance, so destroying a second form leaves
    // the pointer to the first intact.
    if (F_HistoricoTransacaoPagamento == this)
        F_HistoricoTransacaoPagamento = nullptr;
}

void TF_HistoricoTransacaoPagamento::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Closing first lets a form that is shown again run with the new order instead of keeping the
    // previous rows.
    Q_HistoricoTransacaoPagamento.close();
    Q_HistoricoTransacaoPagamento.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(VSequencialPedido);
    Q_HistoricoTransacaoPagamento.open();
}

} // namespace korva
