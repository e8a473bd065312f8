// A cut of an order line: the quantity taken off the line and recorded as a
// cut with its justification, to be reclaimed or discarded later.
#include "sales/items/U_DigitacaoPedidoCorteProduto.h"

#include "db/Field.h"
#include "db/Format.h"
#include "db/Session.h"
#include "framework/NumEdit.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include <cmath>

namespace korva {

namespace {

constexpr int kMaxJustificativa = 100;

const char kMaisQueOriginal[] = "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade "
                                "Original do item do pedido!";

// The cut's own columns go in replication mode, off again on every path.
const char kCorteQuantidade[] = "UPDATE /*PRG#270*/ KORVA_VEN.ITEM_PEDIDO SET QUANTIDADE = GREATEST(0, NVL(QUANTIDADE, 0) "
                                "- :CORTE) WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM";
// Must run after kCorteQuantidade, because EXPEDIDO is decided from the QUANTIDADE that statement
// leaves: a line of 10 cut by 10 is at 0 and is marked 1, one cut by 4 is at 6 and gets 0.
// Successive cuts add up in QUANTIDADE_CORTE, a null counting as 0, while date, user and
// justification are those of the latest cut.
const char kCorteRegistro[] = "UPDATE /*PRG#270*/ KORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_RESGATADA = 0, DATA_CORTE = "
                              "korva.sysdate(), USUARIO_CORTE = upper(session_user), QUANTIDADE_CORTE = "
                              "NVL(QUANTIDADE_CORTE, 0) + :CORTE, JUSTIFICATIVA_CORTE = :JUSTIFICATIVA, EXPEDIDO = "
                              "CASE WHEN QUANTIDADE = 0 THEN 1 ELSE 0 END WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM";

} // namespace

// The dialog is a child of the header, and Qt::Window still gives it a window of its own. The key
// handler, the popup action and the button all end in btnCortarProdutoClick, which makes the
// checks.
TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(TF_DigitacaoPedidoDetalhe* cabecalho)
    : TF_Single_Form5(cabecalho), m_cabecalho(cabecalho)
{
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("F_DigitacaoPedidoCorteProduto"));
    setWindowTitle(S("Cortar Produto do Pedido"));
    btnCortarProduto = Band.addButton(QStringLiteral("btnCortarProduto"), S("&Cortar Produto"), S("Cortar Produto"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    const auto texto = [corpo](const char* nome) {
        auto* l = new QLabel(corpo);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    lblProduto = texto("lblProduto");
    lblQuantidade = texto("lblQuantidade");
    lblValorUnitario = texto("lblValorUnitario");
    lblQuantidadeOriginal = texto("lblQuantidadeOriginal");
    lblQuantidadeCortada = texto("lblQuantidadeCortada");
    nedtQtdeCortar = new TNumEdit(corpo);
    nedtQtdeCortar->setObjectName(QStringLiteral("nedtQtdeCortar"));
    nedtQtdeCortar->SetShowSeparator(true);
    nedtQtdeCortar->setFixedWidth(130);
    mmJustificativa = new ui::Memo(corpo);
    mmJustificativa->setObjectName(QStringLiteral("mmJustificativa"));
    mmJustificativa->setFixedHeight(70);
    const std::pair<const char*, QWidget*> linhas[] = {
        {"Produto", lblProduto},
        {"Quantidade", lblQuantidade},
        {"Valor Unitário", lblValorUnitario},
        {"Quantidade Original", lblQuantidadeOriginal},
        {"Quantidade Já Cortada", lblQuantidadeCortada},
        {"Quantidade à Cortar", nedtQtdeCortar},
        {"Justificativa", mmJustificativa},
    };
    int r = 0;
    for (const auto& [rotulo, w] : linhas) {
        g->addWidget(new QLabel(S(rotulo), corpo), r, 0, Qt::AlignTop);
        g->addWidget(w, r++, 1);
    }
    g->setColumnStretch(1, 1);
    mainLayout()->addWidget(corpo);
    mainLayout()->addStretch(1);
    resize(560, 360);

    auto* cortar = PopupMenu3->addAction(S("Cortar Produto"));
    ui::on(cortar, &QAction::triggered, this, [this] { btnCortarProdutoClick(); });
    ui::on(btnCortarProduto, &QAbstractButton::clicked, this, [this] { btnCortarProdutoClick(); });
    // The reason holds at most 100 characters, as its column.
    connect(mmJustificativa, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = mmJustificativa->toPlainText();
        // Setting the text fires textChanged once more; that second pass finds 100 characters and
        // changes nothing, so the recursion ends.
        if (t.size() > kMaxJustificativa)
            mmJustificativa->setPlainText(t.left(kMaxJustificativa));
    });
}

// Fills the labels from the header's current line, which must exist, and empties the quantity, so
// a cut is typed afresh at each showing. Lines not in UN are shown and typed with 3 decimals, unit
// lines as whole numbers.
void TF_DigitacaoPedidoCorteProduto::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    db::Query& i = m_cabecalho->Q_Item_Pedido;
    const auto f = [&i](const char* c) -> db::Field& { return i.fieldByName(QLatin1String(c)); };
    // The line query shows the unit as "UN" or "KG".
    const bool peso = f("TIPO_UNIDADE_MEDIDA").asString() != QLatin1String("UN");
    const QString mascara = peso ? QStringLiteral("###,##0.000") : QStringLiteral("###,##0");
    const QString unidade = QLatin1Char(' ') + f("DESC_UNIDADE").asString();
    lblProduto->setText(f("CODIGO_PRODUTO").asString() + S(" - ") + f("NOME").asString());
    lblQuantidade->setText(db::formatFloat(mascara, f("QUANTIDADE").asFloat()) + unidade);
    lblValorUnitario->setText(db::formatFloat(QStringLiteral("###,##0.0000"), f("VALOR_UNITARIO").asFloat()));
    lblQuantidadeOriginal->setText(db::formatFloat(mascara, f("QUANTIDADE_ORIGINAL").asFloat()) + unidade);
    lblQuantidadeCortada->setText(db::formatFloat(mascara, f("QUANTIDADE_CORTE").asFloat()) + unidade);
    nedtQtdeCortar->SetDecimals(peso ? 3 : 0);
    nedtQtdeCortar->clear();
    ui::setActiveControl(this, nedtQtdeCortar);
}

// An Enter or Tab release that reaches the form performs the cut once the quantity is above 0 and
// a justification is present; with either missing it has just the base form's effect.
void TF_DigitacaoPedidoCorteProduto::keyReleaseEvent(QKeyEvent* event)
{
    TF_Single_Form5::keyReleaseEvent(event);
    const bool avanca = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab;
    if (avanca && nedtQtdeCortar->Value() > 0 && !mmJustificativa->toPlainText().isEmpty())
        ui::guard([this] { btnCortarProdutoClick(); });
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick()
{
    // The key and the popup action do not pass through the button, so its disabled state is tested
    // here.
    if (!btnCortarProduto->isEnabled())
        return;
    const double c = nedtQtdeCortar->Value();
    if (c <= 0) {
        ui::Dialogs::instance().information(S("A quantidade à cortar deve ser maior que zero!"));
        return;
    }
    if (mmJustificativa->toPlainText().isEmpty()) {
        ui::Dialogs::instance().information(S("A Justificativa deve ser preenchida!"));
        ui::setActiveControl(this, mmJustificativa);
        return;
    }
    const double item = m_cabecalho->Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).asFloat();
    db::Session& s = *db::Session::defaultSession();
    // Set inside the transaction and reported after it, so no message box waits while the row is
    // locked.
    bool recusado = false;
    s.transact([&] {
        db::Query q;
        // FOR UPDATE holds the line from this reading to the end of the transaction, so two cuts
        // at the same time cannot both count on the same remainder. With 10 ordered and 4 already
        // cut, 6 remain: 6 passes and 6.001 is refused, as 6001 exceeds 6000. A line that no
        // longer exists is refused as well.
        q.setSql(QStringLiteral("SELECT /*PRG#270*/ NVL(QUANTIDADE_ORIGINAL, 0) - NVL(QUANTIDADE_CORTE, 0) RESTANTE "
                                "FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM FOR UPDATE"));
        q.paramByName(QStringLiteral("ITEM")).setAsFloat(item);
        q.open();
        // Compared at the 3 places the quantities carry.
        if (q.isEmpty() || std::llround(c * 1000) > std::llround(q.fieldByName(QStringLiteral("RESTANTE")).asFloat() * 1000)) {
            recusado = true;
            return;
        }
        db::Params p;
        p.add(QStringLiteral("CORTE")).setAsFloat(c);
        p.add(QStringLiteral("ITEM")).setAsFloat(item);
        s.exec(QLatin1String(kCorteQuantidade), p);
        // Added only now, since the first statement has no such parameter.
        p.add(QStringLiteral("JUSTIFICATIVA")).setAsString(mmJustificativa->toPlainText());
        // Both updates belong to the same transaction, so the line cannot lose quantity without
        // the cut being recorded.
        EmModoReplicacao(s, [&] { s.exec(QLatin1String(kCorteRegistro), p); });
    });
    if (recusado) {
        ui::Dialogs::instance().warning(S(kMaisQueOriginal));
        return;
    }
    close();
}

// If switching on fails, trabalho does not run and nothing is switched off. If trabalho fails, its
// exception is passed on to the caller.
void EmModoReplicacao(db::Session& s, const std::function<void()>& trabalho)
{
    s.call(QStringLiteral("korva.pkg_rpl__enable_replication_mode"));
    try {
        trabalho();
    } catch (...) {
        // An aborted transaction takes the setting back with its rollback.
        if (!s.transactionAborted())
            s.call(QStringLiteral("korva.pkg_rpl__disable_replication_mode"));
        throw;
    }
    s.call(QStringLiteral("korva.pkg_rpl__disable_replication_mode"));
}

// May run while an exception is unwinding the caller, where a second one escaping a destructor
// would end the program; the guard stands around both reads for that reason.
ReleLinhasPedido::~ReleLinhasPedido()
{
    ui::guard([this] {
        m_cabecalho.AbreItensPedido();
        m_cabecalho.AtualizaDadosCreditoCliente();
    });
}

void CortarProdutoPedido(TF_DigitacaoPedidoDetalhe& cabecalho)
{
    if (!cabecalho.btnCortarProdutoPedido->isEnabled() || cabecalho.Q_Item_Pedido.isEmpty())
        return;
    db::Query& i = cabecalho.Q_Item_Pedido;
    if (!cabecalho.PermiteCortarItem(i.fieldByName(QStringLiteral("NOME")).asString(),
                                     i.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).asFloat()))
        ui::Abort();
    // Declared before the dialog, so it is destroyed after it: the lines are read again once the
    // dialog is gone. Standing below the check, it reads nothing when the cut was not permitted.
    const ReleLinhasPedido rele(cabecalho);
    TF_DigitacaoPedidoCorteProduto dialogo(&cabecalho);
    ui::Dialogs::instance().showModal(&dialogo);
}

} // namespace korva
