/*
 * Shows the order that is current in F_DigitacaoPedido and lets the user pick the company it goes
 * to. FormShow fills the labels and reloads the combo from Q_Empresa; B_ConfirmarClick asks for
 * confirmation, runs the database function in a transaction and leaves through B_Sair. Both steps
 * read F_DigitacaoPedido->MainTable directly and keep no copy of the order, so that form must
 * exist and its current record must stay the same while this one is open.
 */
#include "sales/orders/U_DigitacaoPedidoMover.h"

#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Session.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>

namespace korva {

TF_DigitacaoPedidoMover* F_DigitacaoPedidoMover = nullptr;

namespace {
} // namespace

TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_DigitacaoPedidoMover"));
    setWindowTitle(S("Mover Pedido"));
    // Both inserts go before this same action, so the bar reads separator, Confirmar, former first
    // action. On an empty bar value(0) gives null and Qt appends both instead.
    QAction* primeiro = Band.ToolBar1->actions().value(0);
    B_Confirmar = new ui::SpeedButton(S("&Confirmar"), Band.ToolBar1);
    B_Confirmar->setObjectName(QStringLiteral("B_Confirmar"));
    Band.ToolBar1->insertSeparator(primeiro);
    Band.ToolBar1->insertWidget(primeiro, B_Confirmar);
    ui::on(B_Confirmar, &QAbstractButton::clicked, this, [this] { B_ConfirmarClick(); });

    auto* origem = new QGroupBox(S("Pedido Origem"), this);
    auto* f = new QFormLayout(origem);
    // Each label is stored in its member inside the addRow call that places it; origem owns it.
    const auto valor = [origem](const char* nome) {
        auto* l = new QLabel(origem);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    f->addRow(S("Empresa"), txtEmpresa = valor("txtEmpresa"));
    f->addRow(S("Pedido"), txtPedido = valor("txtPedido"));
    f->addRow(S("Agente"), txtAgente = valor("txtAgente"));
    f->addRow(S("Cliente"), txtCliente = valor("txtCliente"));
    f->addRow(S("Categoria"), txtCategoria = valor("txtCategoria"));
    f->addRow(S("Total Pedido"), txtTotalPedido = valor("txtTotalPedido"));
    mainLayout()->addWidget(origem);
    auto* destino = new QFormLayout;
    destino->setContentsMargins(8, 4, 8, 8);
    ComboEmpresa = new QComboBox(this);
    ComboEmpresa->setObjectName(QStringLiteral("ComboEmpresa"));
    ComboEmpresa->setMaxVisibleItems(5);
    ComboEmpresa->setMinimumWidth(320);
    destino->addRow(S("Empresa Destino"), ComboEmpresa);
    mainLayout()->addLayout(destino);
    mainLayout()->addStretch(1);

    // ORDER BY 2 sorts by the composed text, which starts with the padded code: 5 becomes 05 and
    // comes before 12, whatever the names are. The origin is left out, so an order can't be moved
    // to its own company.
    Q_Empresa.setSql(S("SELECT /*PRG# 0263*/ E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || "
                       "E.RAZAO_SOCIAL RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA IN "
                       "(SELECT CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS) AND E.CODIGO_EMPRESA <> "
                       ":CODIGO_EMPRESA_ORIGEM ORDER BY 2"));
    resize(520, 300);
}

TF_DigitacaoPedidoMover::~TF_DigitacaoPedidoMover()
{
    // Another instance may be registered by now; only the registered one may clear the pointer.
    if (F_DigitacaoPedidoMover == this)
        F_DigitacaoPedidoMover = nullptr;
}

void TF_DigitacaoPedidoMover::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    MostraPedidoOrigem();
    // The origin can differ at each show, so the query is closed, given the new code and opened
    // again.
    Q_Empresa.close();
    Q_Empresa.paramByName(QStringLiteral("CODIGO_EMPRESA_ORIGEM"))
        .setAsFloat(F_DigitacaoPedido->MainTable.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    Q_Empresa.open();
    ComboEmpresa->clear();
    // The text is for display only; the code travels as item data, which B_ConfirmarClick reads
    // back.
    for (int r = 0; r < Q_Empresa.recordCount(); ++r)
        ComboEmpresa->addItem(Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).valueAt(r).toString(),
                              Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).valueAt(r));
    ComboEmpresa->setCurrentIndex(ComboEmpresa->count() ? 0 : -1);
    // Without a destination there is nothing to confirm (code 0 would reach the package).
    B_Confirmar->setEnabled(ComboEmpresa->count() > 0);
}

void TF_DigitacaoPedidoMover::MostraPedidoOrigem()
{
    db::Query& m = F_DigitacaoPedido->MainTable;
    const auto t = [&m](const char* c) { return m.fieldByName(QLatin1String(c)).displayText(); };
    txtEmpresa->setText(t("CODIGO_EMPRESA") + S(" - ")
                        + F_DigitacaoPedido->Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
    txtPedido->setText(t("NUMERO_PEDIDO"));
    txtAgente->setText(t("CODIGO_ENTIDADE_REPRESENTANTE") + S(" - ") + t("NOME_FANTASIA_REPRESENTANTE"));
    txtCliente->setText(t("CODIGO_ENTIDADE_CLIENTE") + S(" - ") + t("NOME_FANTASIA_CLIENTE"));
    txtCategoria->setText(t("SEQUENCIAL_CATEGORIA_PEDIDO") + S(" - ") + t("DESCRICAO_CATEGORIA"));
    txtTotalPedido->setText(t("VALOR_TOTAL_GRID"));
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick()
{
    db::Query& m = F_DigitacaoPedido->MainTable;
    const QVariant destino = ComboEmpresa->currentData();
    if (!destino.isValid())
        return;
    const QString pergunta = S("O Pedido ") + m.fieldByName(QStringLiteral("NUMERO_PEDIDO")).displayText()
                           + S(" será cancelado na Empresa ") + m.fieldByName(QStringLiteral("CODIGO_EMPRESA")).displayText()
                           + S(" e será movido para a Empresa ") + db::floatToStr(destino.toDouble())
                           + S(". Confirma a operação?");
    if (!ui::Dialogs::instance().question(pergunta))
        return;
    db::Params p;
    // The function gets SEQUENCIAL_PEDIDO as the order's key; NUMERO_PEDIDO appears only in the
    // question.
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).setAsFloat(m.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
    p.add(QStringLiteral("CODIGO_EMPRESA_DESTINO")).setAsFloat(destino.toDouble());
    db::Session& s = *db::Session::defaultSession();
    s.transact([&] {
        s.exec(S("SELECT /*PRG# 0263*/ KORVA_VEN.PKG_PEDIDO__MOVER_PEDIDO_EMPRESA(:SEQUENCIAL_PEDIDO_ORIGEM, "
                 ":CODIGO_EMPRESA_DESTINO)"),
               p);
    });
    B_SairClick(B_Sair);
}

} // namespace korva
