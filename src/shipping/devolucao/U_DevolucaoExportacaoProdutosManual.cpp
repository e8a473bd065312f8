/*
 * Lets the user type the shipped quantity and weight of each item of one order straight into a
 * grid. The order number comes from the selection under key 0 when the form opens, from typing, or
 * from the search button, and all three ways end in EditPedidoExit, which checks the order and
 * reopens the item query. A row posted in the grid is sent to the database at once by the query's
 * afterPost handler. Before the order changes or the form closes, postaEdicao posts the row still
 * being edited, so that reopening or leaving does not lose it.
 */
#include "shipping/devolucao/U_DevolucaoExportacaoProdutosManual.h"

#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/NumEdit.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>

namespace korva {

namespace {

// The item key is selected although the grid has no column for it, because kModifica finds its row
// by it.
const QString kItens = QStringLiteral(
    "SELECT /*PRG# 8310*/ pr.codigo_produto, pr.descricao, ip.sequencial_item_pedido, ip.quantidade_expedido,"
    "       ip.quantidade_peso, ip.quantidade_faturar"
    "  FROM korva_ven.item_pedido ip JOIN korva_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto"
    " WHERE ip.sequencial_pedido = :sequencial_pedido ORDER BY pr.codigo_produto");
// One parameter feeds two columns: typing 12.5 as shipped quantity also stores 12.5 in
// quantidade_faturar, whatever it held before.
const QString kModifica = QStringLiteral(
    "UPDATE korva_ven.item_pedido SET quantidade_expedido = :QUANTIDADE_EXPEDIDO, quantidade_peso = :QUANTIDADE_PESO,"
    " quantidade_faturar = :QUANTIDADE_EXPEDIDO WHERE sequencial_item_pedido = :OLD_SEQUENCIAL_ITEM_PEDIDO");
// The orders the return order's header put under selection key 0.
const QString kPedidosDaChave = QStringLiteral(
    "SELECT /*PRG# 8310*/ p.sequencial_pedido \"Pedido\", p.data_emissao \"Data Emissão\", c.razao_social \"Cliente\""
    "  FROM korva_ven.pedido p LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente"
    " WHERE p.sequencial_pedido IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)");

} // namespace

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_DevolucaoExportacaoProdutosManual"));
    setWindowTitle(QStringLiteral("Exportação dos Produtos Expedidos - Manual"));
    resize(720, 480);
    Q_Item_Pedido = new db::Query(this);
    Q_Item_Pedido->setObjectName(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido->setSql(kItens);
    // With cached updates a post stays in the dataset until it is applied, which is the job of
    // afterPost below.
    Q_Item_Pedido->setCachedUpdates(true);
    Q_Item_Pedido->updateSql().modifySQL = kModifica.split(u'\n');
    // No new items: an inserted row never comes.
    Q_Item_Pedido->beforeInsert = [](db::Dataset&) { ui::Abort(); };
    // The order matters: applyUpdates runs the update for the posted row, and commitUpdates then
    // clears it from the cache so that the next post does not send it again.
    Q_Item_Pedido->afterPost = [](db::Dataset& d) {
        auto& q = static_cast<db::Query&>(d);
        q.applyUpdates();
        q.commitUpdates();
    };
    // Set at each open, since EditPedidoExit closes and reopens the query for every order it
    // loads.
    Q_Item_Pedido->afterOpen = [](db::Dataset& d) {
        for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
            d.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_Item = new ui::DataSource(Q_Item_Pedido, this);

    auto* topo = new QHBoxLayout;
    EditPedido = new TNumEdit(this);
    EditPedido->setObjectName(QStringLiteral("EditPedido"));
    EditPedido->SetDecimals(0);
    EditPedido->setFixedWidth(100);
    b_pedido = new ui::SpeedButton(QStringLiteral("..."), this);
    b_pedido->setObjectName(QStringLiteral("b_pedido"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    topo->addWidget(new QLabel(QStringLiteral("Pedido"), this));
    topo->addWidget(EditPedido);
    topo->addWidget(b_pedido);
    topo->addWidget(Label4, 1);
    mainLayout()->addLayout(topo);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Item);
    // The order of the columns counts: cellStyle below goes by position, so a column put before
    // Quantidade would shift the tint.
    DBGrid1->setColumns({{QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Código"), true},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Produto"), true, {}, Qt::AlignLeft, 300},
                         {QStringLiteral("QUANTIDADE_EXPEDIDO"), QStringLiteral("Quantidade")},
                         {QStringLiteral("QUANTIDADE_PESO"), QStringLiteral("Peso")}});
    // The two typed columns stand out light yellow.
    DBGrid1->datasetModel()->cellStyle = [](int, int column, int role) -> QVariant {
        if (role == Qt::BackgroundRole && column >= 2)
            return QColor(253, 254, 224);
        // An invalid QVariant leaves the other roles and the first two columns with their usual
        // look.
        return {};
    };
    mainLayout()->addWidget(DBGrid1, 1);

    EditPedido->onExit = [this](QObject* s) { EditPedidoExit(s); };
    ui::ligaTeclaBusca(EditPedido, b_pedido);
    ui::on(b_pedido, &QAbstractButton::clicked, this, [this] { b_pedidoClick(b_pedido); });
}

// The query stays closed until a first order is found, hence the test of active before modified. A
// post made here also runs afterPost, so the row reaches the database too.
void TF_DevolucaoExportacaoProdutosManual::postaEdicao()
{
    if (Q_Item_Pedido->active() && Q_Item_Pedido->modified())
        Q_Item_Pedido->post();
}

// Starts with the lowest order of the selection: with 812 and 815 under key 0, 812 is loaded. With
// no order there, the field shows 0 and the grid stays as it was.
void TF_DevolucaoExportacaoProdutosManual::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    const db::Result r = db::Session::defaultSession()->exec(QStringLiteral(
        "SELECT /*PRG# 8310*/ p.sequencial_pedido FROM korva_ven.pedido p"
        " WHERE p.sequencial_pedido IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)"
        " ORDER BY p.sequencial_pedido LIMIT 1"));
    EditPedido->SetValue(r.rows() > 0 ? r.text(0, 0).toDouble() : 0);
    if (r.rows() > 0)
        EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit(QObject*)
{
    // Must come before the close below, which would drop a row still in edit.
    postaEdicao();
    const double pedido = EditPedido->Value();
    if (pedido == 0)
        return;
    db::Params p;
    p.add(QStringLiteral("pedido")).setAsFloat(pedido);
    // The inner join means that an order without a matching customer record also counts as not
    // found.
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG# 8310*/ c.razao_social FROM korva_ven.pedido p"
                       "  JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente"
                       " WHERE p.sequencial_pedido = :pedido"),
        p);
    // An unknown order leaves the last one on screen.
    if (r.rows() == 0)
        return;
    Label4->setText(r.text(0, 0));
    Q_Item_Pedido->close();
    Q_Item_Pedido->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(pedido);
    Q_Item_Pedido->open();
}

void TF_DevolucaoExportacaoProdutosManual::b_pedidoClick(QObject*)
{
    if (isVisible())
        EditPedido->setFocus();
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // A null result keeps the current order; otherwise the choice goes through the same check as a
    // typed number.
    const QVariant v = F_PesquisaGlobal2->Open(kPedidosDaChave, 1, 1, 4, pgWordSearch);
    if (v.isNull())
        return;
    EditPedido->SetValue(v.toDouble());
    EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::B_SairClick(QObject* Sender)
{
    // The pending row is posted while the form and its query are still in use, before the base
    // class handles the exit.
    postaEdicao();
    TF_Single_Form::B_SairClick(Sender);
}

} // namespace korva
