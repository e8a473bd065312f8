/*
 * Takes the reason for an order's cancellation and carries the cancellation out, the card side
 * first and the database package after it. FormShow fills the combo from Q_Motivo;
 * btnConfirmarClick reads the chosen key, opens a transaction and calls CancelaTransacaoCartao,
 * whose result decides whether the package runs. The two share recusaCartao: the card step leaves
 * a refusal text there and the click handler shows it once the transaction is over. The caller has
 * to set pedido before the user confirms.
 */
#include "sales/orders/U_DigitacaoPedidoCancelamento.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Session.h"
#include "integrations/clientes/ClientesIntegracao.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>

#include <exception>
#include <stdexcept>

namespace korva {

TF_DigitacaoPedidoCancelamento* F_DigitacaoPedidoCancelamento = nullptr;

namespace {

// A checkout call whose exception stops the cancellation with its prefix.
QString chamaCheckout(const char* prefixo, const std::function<QString()>& chamada)
{
    try {
        return chamada();
    } catch (const ui::SilentAbort&) {
        // Rethrown as it came: wrapped in a runtime_error it would lose its type, and an abort
        // could no longer be told from an error.
        throw;
    } catch (const std::exception&) {
        throw std::runtime_error((S(prefixo) + u'\r' + ui::exceptionText(std::current_exception())).toStdString());
    }
}

} // namespace

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_DigitacaoPedidoCancelamento"));
    setWindowTitle(S("Motivo Cancelamento Pedido"));
    btnConfirmar = new ui::SpeedButton(S("&Confirmar"), Band.ToolBar1);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setToolTip(S("Confirmar o Cancelamento"));
    // On a toolbar still without actions value(0) is null and insertWidget appends; otherwise the
    // button goes in front of the first action.
    Band.ToolBar1->insertWidget(Band.ToolBar1->actions().value(0), btnConfirmar);
    ui::on(btnConfirmar, &QAbstractButton::clicked, this, [this] { btnConfirmarClick(); });

    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(8, 8, 8, 8);
    linha->addWidget(new QLabel(S("Motivo"), this));
    cmbMotivo = new QComboBox(this);
    cmbMotivo->setObjectName(QStringLiteral("cmbMotivo"));
    cmbMotivo->setMinimumWidth(320);
    linha->addWidget(cmbMotivo, 1);
    mainLayout()->addLayout(linha);
    mainLayout()->addStretch(1);

    // The UNION adds a blank row with key 0, the "nothing chosen" entry that btnConfirmarClick
    // turns away; reason 1 is kept out of the list.
    Q_Motivo.setSql(S("SELECT /*PRG# 0263*/ SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO FROM KORVA_VEN.MOTIVO_CANCELAMENTO "
                      "WHERE SEQUENCIAL_MOTIVO_CANCELAMENTO <> 1 UNION ALL SELECT 0, ' ' FROM DUAL "
                      "ORDER BY SEQUENCIAL_MOTIVO_CANCELAMENTO"));
    Q_Pedido.setSql(S("SELECT /*PRG# 0263*/ P.ID_LINK, P.ORDER_NUMBER_LINK, E.TIPO, E.TIPO_INTEGRACAO_API "
                      "FROM KORVA_VEN.PEDIDO P LEFT JOIN KORVA_FIN.ESPECIE_COBRANCA E "
                      "ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    resize(460, 110);
}

TF_DigitacaoPedidoCancelamento::~TF_DigitacaoPedidoCancelamento()
{
    // Cleared only when it points at this form, so that destroying one instance does not drop the
    // pointer to another.
    if (F_DigitacaoPedidoCancelamento == this)
        F_DigitacaoPedidoCancelamento = nullptr;
}

void TF_DigitacaoPedidoCancelamento::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    Q_Motivo.close();
    Q_Motivo.open();
    cmbMotivo->clear();
    const db::Field& chave = Q_Motivo.fieldByName(QStringLiteral("SEQUENCIAL_MOTIVO_CANCELAMENTO"));
    const db::Field& descricao = Q_Motivo.fieldByName(QStringLiteral("DESCRICAO"));
    // The key is stored as a double, the type findData(0.0) looks for below.
    for (int r = 0; r < Q_Motivo.recordCount(); ++r)
        cmbMotivo->addItem(descricao.valueAt(r).toString(), chave.valueAt(r).toDouble());
    cmbMotivo->setCurrentIndex(cmbMotivo->findData(0.0));
}

void TF_DigitacaoPedidoCancelamento::btnConfirmarClick()
{
    // Without a current item currentData is an invalid variant and reads as 0, so an empty combo
    // is refused like the blank row.
    const double motivo = cmbMotivo->currentData().toDouble();
    if (motivo == 0) {
        ui::Dialogs::instance().warning(S("É Necessário Informar o Motivo de Cancelamento!"));
        ui::Abort();
    }
    // A text left by an earlier attempt would be shown again and would also block a new one, since
    // only the first refusal is kept.
    recusaCartao.clear();
    db::Params p;
    p.add(QStringLiteral("sequencial_pedido")).setAsFloat(pedido);
    p.add(QStringLiteral("data"), db::DataType::DateTime).setAsDateTime(DataServidor());
    p.add(QStringLiteral("sequencial_motivo")).setAsFloat(motivo);
    db::Session& s = *db::Session::defaultSession();
    bool cancelado = false;
    // What the checkout's calls wrote goes with the cancellation, or with its failure.
    s.transact([&] {
        // The card step comes before the package, so an exception in it leaves the order
        // uncancelled. A false result leaves the lambda normally: cancelado stays false and no
        // refusal is shown.
        if (!CancelaTransacaoCartao(db::floatToStr(pedido)))
            return;
        s.exec(S("SELECT /*PRG# 0263*/ korva_ven.pkg_pedido__cancelar(:sequencial_pedido, :data, :sequencial_motivo)"), p);
        cancelado = true;
    });
    // The order is cancelled; a card the checkout did not release is said.
    if (cancelado && !recusaCartao.isEmpty())
        ui::Dialogs::instance().warning(recusaCartao);
    close();
}

// The species decides the way: a TIPO other than "CT" returns true with no checkout call, "CT"
// with an integration type of 0 returns false, and "CT" with type 1 and a link goes on to the void
// and then to the link's deletion.
bool TF_DigitacaoPedidoCancelamento::CancelaTransacaoCartao(const QString& pedido)
{
    Q_Pedido.close();
    Q_Pedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido.toDouble());
    Q_Pedido.open();
    if (Q_Pedido.fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("CT"))
        return true;
    if (Q_Pedido.fieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).asInteger() != 1)
        return false;
    if (Q_Pedido.fieldByName(QStringLiteral("ID_LINK")).asString().isEmpty())
        return true;
    QString numero = Q_Pedido.fieldByName(QStringLiteral("ORDER_NUMBER_LINK")).asString();
    // Keeps the first answer other than OK: if the void and the deletion are both refused, the
    // void's text is the one shown.
    const auto recusa = [this](const QString& r) {
        if (r != QLatin1String("OK") && recusaCartao.isEmpty())
            recusaCartao = r;
    };
    // The order holds no checkout number, so it is looked up through the link; if none is found,
    // the void is skipped and the deletion still runs.
    if (numero.isEmpty()) {
        QString resposta;
        const QString r = chamaCheckout("Erro cancelamento Cielo (ConsultarPagamentoIDLink) ", [&] {
            return criaCheckoutCartao()->ConsultarPagamentoIDLink(pedido, resposta);
        });
        if (r == QLatin1String("OK"))
            numero = CheckoutCartao::getCamposJsonString(resposta, QStringLiteral("orderNumber"));
    }
    if (!numero.isEmpty()) {
        QString resposta;
        recusa(chamaCheckout("Erro cancelamento Cielo (CancelarTransacao) ", [&] {
            return criaCheckoutCartao()->CancelarTransacao(pedido, resposta);
        }));
    }
    QString resposta;
    recusa(chamaCheckout("Erro cancelamento Cielo(ExcluirLinkPagamento) ", [&] {
        return criaCheckoutCartao()->ExcluirLinkPagamento(pedido, resposta);
    }));
    return true;
}

} // namespace korva
