/*
 * Lets the user pick an existing load list by number or through a search, and hands it to the load
 * list builder in use. Search and confirmation use the same candidate query, so a typed number is
 * held to the same conditions as a picked one. The outcome is left in cancela, while m_confirmado
 * records that Ok or Cancel has decided it. Closing the window in another way therefore counts as
 * cancelling.
 */
#include "shipping/romaneio/U_DigitacaoPedidoSelecionaRomaneio.h"

#include "db/Field.h"
#include "db/Format.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "shipping/romaneio/U_Adiciona_Pedido_Romaneio.h"
#include "shipping/romaneio/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace korva {

namespace {

// Unsealed load lists of the last 90 days, by their creator's team or region.
const char kEquipe[] = R"sql(SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO "Romaneio", R.DATA "Data", EV.DESCRICAO "Equipe de Venda"
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN KORVA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
  JOIN KORVA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA AND EU.USERNAME = R.USUARIO_VISTO
 WHERE R.NUMERO_LACRE IS NULL
   AND TRUNC(R.DATA) >= TRUNC(korva.sysdate()) - 90)sql";
// Takes the region from the load list itself, so one without orders can still appear, whereas the
// team query joins through the orders. The "Romaneio" alias must stay, because B_SairClick filters
// on it.
const char kRegiao[] = R"sql(SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO "Romaneio", R.DATA "Data", RV.NOME "Região de Venda"
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
  JOIN KORVA_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA
                                  AND RU.USERNAME = R.USUARIO_VISTO
 WHERE R.NUMERO_LACRE IS NULL
   AND TRUNC(R.DATA) >= TRUNC(korva.sysdate()) - 90)sql";

} // namespace

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_DigitacaoPedidoSelecionaRomaneio"));
    setWindowTitle(S("Selecione o Romaneio"));
    vFiltroDigitacaoPedido = QStringLiteral("R");
    // The inherited exit button and menu entry become the confirmation, which is why B_SairClick
    // validates and a separate button is added for cancelling.
    B_Sair->setText(S("&Ok"));
    Sair1->setText(S("C&onfirma"));
    // Qt reports the main Return key and the keypad Enter as different keys, so both are bound.
    Sair1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    SpeedButton3 = Band.addButton(QStringLiteral("SpeedButton3"), S("&Cancel"), S("Sair do programa"));
    ui::on(SpeedButton3, &QAbstractButton::clicked, this, [this] { SpeedButton3Click(); });
    // Enter confirms, so Esc is the cancel's.
    QAction* cancelar = PopupMenu3->addAction(S("&Cancel"));
    cancelar->setObjectName(QStringLiteral("Cancel1"));
    cancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    ui::on(cancelar, &QAction::triggered, this, [this] { SpeedButton3Click(); });

    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(12, 12, 12, 12);
    linha->addWidget(new QLabel(S("Romaneio"), this));
    NumEdit1 = new TNumEdit(this);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(true);
    linha->addWidget(NumEdit1, 1);
    SpeedButton1 = new ui::SpeedButton(S("..."), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(S("Pesquisar"));
    linha->addWidget(SpeedButton1);
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    mainLayout()->addLayout(linha);
    mainLayout()->addStretch(1);
    resize(360, 140);
}

TF_DigitacaoPedidoSelecionaRomaneio::~TF_DigitacaoPedidoSelecionaRomaneio() = default;

QString TF_DigitacaoPedidoSelecionaRomaneio::Candidatos(const QString& modo)
{
    // Only "R" selects the region query; every other value, an empty one included, falls to the
    // team query.
    return S(modo == QLatin1String("R") ? kRegiao : kEquipe);
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click()
{
    NumEdit1->setFocus();
    // The search window is created on first use and kept in the global for later searches.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant v = F_PesquisaGlobal5->Open(Candidatos(vFiltroDigitacaoPedido), 1, 2, 3, pgWordSearch, QString());
    // A null result leaves the number already in the field unchanged.
    if (!v.isNull())
        NumEdit1->SetValue(v.toDouble());
}

TF_AdicionaPedidoRomaneio* TF_DigitacaoPedidoSelecionaRomaneio::construtor()
{
    // Without an open order entry form the parameter cannot be read, and the ordinary builder is
    // chosen. The returned global may be null, so the caller has to test it.
    const bool carregamento =
        F_DigitacaoPedido
        && F_DigitacaoPedido->Q_Parametros.fieldByName(QStringLiteral("UTILIZA_ORDEM_CARREGAMENTO")).asInteger() != 0;
    return carregamento ? F_AdicionaPedidoRomaneioCarregamento : F_AdicionaPedidoRomaneio;
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick(QObject* Sender)
{
    db::Query q;
    // The candidate query is wrapped as a subquery so that its quoted column alias can be used in
    // the WHERE clause.
    q.setSql(S("SELECT C.* FROM (") + Candidatos(vFiltroDigitacaoPedido)
             + S(") C WHERE C.\"Romaneio\" = :sequencial_romaneio"));
    q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(NumEdit1->Value());
    q.open();
    if (q.isEmpty()) {
        ui::Dialogs::instance().information(S("Atenção! Romaneio não encontrado."));
        // Stops before the builder or the flags are touched, so an unknown number confirms
        // nothing.
        ui::Abort();
    }
    if (TF_AdicionaPedidoRomaneio* b = construtor()) {
        b->sequencial_romaneio = db::floatToStr(NumEdit1->Value());
        // The mark makes the loading-order builder keep the positions it writes instead of
        // numbering the orders again.
        b->existe_romaneio = true;
    }
    // Both flags are set before the base handler runs, because closeEvent and reject would
    // otherwise turn the confirmation into a cancellation.
    cancela = false;
    m_confirmado = true;
    TF_Single_Form5::B_SairClick(Sender);
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click()
{
    cancela = true;
    // The choice is already made here, so closeEvent has nothing left to decide.
    m_confirmado = true;
    close();
}

void TF_DigitacaoPedidoSelecionaRomaneio::closeEvent(QCloseEvent* event)
{
    // Catches a close that came from neither button, such as the title bar's.
    if (!m_confirmado)
        cancela = true;
    TF_Single_Form5::closeEvent(event);
}

void TF_DigitacaoPedidoSelecionaRomaneio::reject()
{
    // Qt can reject a dialog without sending a close event, so the same rule is repeated here.
    // Running both does no harm, as they set the same value.
    if (!m_confirmado)
        cancela = true;
    TF_Single_Form5::reject();
}

} // namespace korva
