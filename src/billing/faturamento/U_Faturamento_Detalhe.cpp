/*
 * Lists the orders of a load list and can send a shipped order back to shipping.
 * ExibePedidosRomaneio opens the query before the dialog is shown, and FormShow then decides from
 * the forma_faturamento setting whether the button exists for the user. From then on
 * Q_PedidoAfterScroll enables or disables the button for each row. The click resets EXPEDIDO,
 * rereads the rows and returns to the same order.
 */
#include "billing/faturamento/U_Faturamento_Detalhe.h"

#include "billing/faturamento/U_Faturamento.h"

#include "core/U_KORVA.h"
#include "db/Query.h"
#include "framework/ToolBarBand.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace korva {

// Set by ExibePedidosRomaneio while the dialog lives, and null again after its destructor.
TF_Faturamento_Detalhe* F_Faturamento_Detalhe = nullptr;

namespace {

// Master and grouped lists are read together: with 81 grouped under 80, parameter 80 brings the
// orders of both. SITUACAO and EXPEDIDO have no column in the grid but must stay in the select,
// because the button logic reads them.
const QString kSqlPedido = QStringLiteral(R"sql(SELECT /*PRG# 4405*/ P.SEQUENCIAL_ROMANEIO, P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO,
       P.ORDEM_CARREGAMENTO, P.DATA_EMISSAO, P.DATA_ENTREGA DATA_CHEGADA, P.CODIGO_CLIENTE,
       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, P.CODIGO_REPRESENTANTE, REP.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,
       P.SITUACAO, P.EXPEDIDO,
       CASE P.SITUACAO WHEN 'A' THEN 'ABERTO' WHEN 'E' THEN 'EXPEDIDO' WHEN 'F' THEN 'FATURADO'
                       WHEN 'C' THEN 'CANCELADO' END SITUACAO_PEDIDO
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :sequencial_romaneio
 ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO)sql");

// The original's block that committed by itself: one statement outside a
// transaction commits the same way.
const QString kSqlContinuarExpedicao = QStringLiteral(
    "UPDATE /*PRG #7843*/ KORVA_VEN.PEDIDO SET expedido = 0 WHERE sequencial_pedido = :sequencial_pedido");

} // namespace

TF_Faturamento_Detalhe::TF_Faturamento_Detalhe(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhe do Romaneio"));
    b_volta_expedicao = Band.addButton(QStringLiteral("b_volta_expedicao"), QStringLiteral("&Voltar para Expedição"),
                                       QStringLiteral("Continuar Expedição"));

    // Neither query runs here; Q_Pedido still lacks its parameter, and Q_ContinuarExpedicao gets
    // its own at the click.
    Q_Pedido = new db::Query(this);
    Q_Pedido->setObjectName(QStringLiteral("Q_Pedido"));
    Q_Pedido->setSql(kSqlPedido);
    Q_ContinuarExpedicao = new db::Query(this);
    Q_ContinuarExpedicao->setObjectName(QStringLiteral("Q_ContinuarExpedicao"));
    Q_ContinuarExpedicao->setSql(kSqlContinuarExpedicao);
    DS_Pedido = new ui::DataSource(Q_Pedido, this);

    cxGrid1 = new ui::DBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(DS_Pedido);
    cxGrid1->setReadOnly(true);
    const auto& col = ui::Coluna;
    cxGrid1->setColumns({col("SEQUENCIAL_ROMANEIO", "Romaneio"), col("NUMERO_PEDIDO", "Número Pedido"),
                         col("ORDEM_CARREGAMENTO", "Sequência"), col("DATA_EMISSAO", "Data Emissão"),
                         col("DATA_CHEGADA", "Data Chegada"), col("CODIGO_CLIENTE", "Cliente"),
                         col("RAZAO_SOCIAL_CLIENTE", "Razão Social"), col("CODIGO_REPRESENTANTE", "Agente"),
                         col("RAZAO_SOCIAL_REPRESENTANTE", "Razão Social"), col("SITUACAO_PEDIDO", "Situação")});
    mainLayout()->addWidget(cxGrid1, 1);
    resize(900, 480);

    ui::on(b_volta_expedicao, &QAbstractButton::clicked, this, [this] { b_volta_expedicaoClick(b_volta_expedicao); });
    // This can already fire when the query opens, before FormShow. m_voltaVisivel is still false
    // then, and the handler returns without touching the button.
    Q_Pedido->afterScroll = [this](db::Dataset&) { Q_PedidoAfterScroll(); };
}

TF_Faturamento_Detalhe::~TF_Faturamento_Detalhe()
{
    // The comparison protects the pointer if it has meanwhile been set to another instance.
    if (F_Faturamento_Detalhe == this)
        F_Faturamento_Detalhe = nullptr;
}

void TF_Faturamento_Detalhe::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Only the value P shows the button. The closing call to Q_PedidoAfterScroll is needed because
    // scrolls before this point were ignored, so the first row would otherwise have no evaluated
    // state.
    v_forma_faturamento = BuscaConfig(QStringLiteral("forma_faturamento")).toString();
    m_voltaVisivel = v_forma_faturamento == QLatin1String("P");
    ToolBarBand::setButtonVisible(b_volta_expedicao, m_voltaVisivel);
    Q_PedidoAfterScroll();
}

void TF_Faturamento_Detalhe::Q_PedidoAfterScroll()
{
    if (!m_voltaVisivel)
        return;
    // Needs a current row that is not cancelled and has a nonzero EXPEDIDO. An invoiced order
    // passes this test; the click answers it with an explanation instead.
    const bool pode = Q_Pedido->active() && !Q_Pedido->isEmpty()
                   && Q_Pedido->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("C")
                   && Q_Pedido->fieldByName(QStringLiteral("EXPEDIDO")).asFloat() != 0;
    b_volta_expedicao->setEnabled(pode);
}

void TF_Faturamento_Detalhe::b_volta_expedicaoClick(QObject*)
{
    if (!Q_Pedido->active() || Q_Pedido->isEmpty())
        return;
    // An invoiced order is refused here, before any update, and the user is told to undo its
    // invoicing first.
    if (Q_Pedido->fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("F")) {
        ui::Dialogs::instance().information(
            QStringLiteral("ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para expedição.!"));
        return;
    }
    // The key is kept before the query closes, since it serves the update and then finds the row
    // again.
    const QVariant pedido = Q_Pedido->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
    Q_ContinuarExpedicao->paramByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
    Q_ContinuarExpedicao->execSQL();
    // The reopened row carries EXPEDIDO 0, so after locate the explicit call disables the button
    // for this order, whether or not the scroll event has fired.
    Q_Pedido->close();
    Q_Pedido->open();
    Q_Pedido->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    Q_PedidoAfterScroll();
}

void TF_Faturamento::ExibePedidosRomaneio(double Romaneio)
{
    {
        auto tela = std::make_unique<TF_Faturamento_Detalhe>(this);
        F_Faturamento_Detalhe = tela.get();
        // The parameter has to be set before open(), and the rows are there when the dialog
        // appears. The inner block destroys the dialog before religaPesquisaAutomatica runs.
        tela->Q_Pedido->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(Romaneio);
        tela->Q_Pedido->open();
        ui::Dialogs::instance().showModal(tela.get());
    }
    religaPesquisaAutomatica();
}

} // namespace korva
