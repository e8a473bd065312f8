/*
 * Adds a visible purchase-order list to the inherited screen and hides the columns this generation
 * does not keep. The orders themselves live in the inherited Memo_OrdemCompra; the disabled text
 * box is only its picture, so handlers that change the list call mostraOrdens afterwards. Each
 * show starts with an empty list, and the controls appear only when nEspecie is NFE, which must
 * therefore be set before FormShow.
 */
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/NumEdit.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QBoxLayout>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>

namespace korva {

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(QWidget* parent)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(parent, xml_import::GeracaoNFe310CTe200())
{
}

// Both constructors end here; a derived screen passes its own generation row and then adjusts the
// controls built below.
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(
    QWidget* parent, const xml_import::GeracaoMapeamento& g)
    : TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(parent, g)
{
    // The grid without the shipment, box, reduction and retained-ST columns:
    // the generation keeps none of them.
    QList<ui::DatasetModel::Column> c = grdItens->columns();
    for (int i = 0; i < c.size(); ++i) {
        const QString& campo = c[i].fieldName;
        if (campo == QLatin1String("NotaRemessa") || campo == QLatin1String("QtdeCxPc")
            || campo == QLatin1String("ReducaoIcms") || campo.endsWith(QLatin1String("_ST_RETIDO"))) {
            // Hiding keeps the column's index, which setColumnBand needs in this loop. The copy
            // takes effect only through setColumns.
            c[i].visible = false;
            grdItens->setColumnBand(i, -1);
        }
    }
    grdItens->setColumns(c);
    // The orders' table only takes rows here; the list of lines is the user's.
    RxMemoryOrdemCompra->afterPost = nullptr;
    RxMemoryOrdemCompra->afterDelete = nullptr;

    QWidget* corpo = edt_CategoriaEntrada->parentWidget();
    Label2 = new QLabel(QStringLiteral("Ordem Compra"), corpo);
    Label2->setObjectName(QStringLiteral("Label2"));
    memoOrdemCompra = new QPlainTextEdit(corpo);
    memoOrdemCompra->setObjectName(QStringLiteral("Memo_OrdemCompra"));
    // Disabled, so the text changes only from code and cannot drift from Memo_OrdemCompra by
    // typing.
    memoOrdemCompra->setEnabled(false);
    memoOrdemCompra->setFixedHeight(48);
    B_OrdemCompra = new ui::SpeedButton(QStringLiteral("..."), corpo);
    B_OrdemCompra->setObjectName(QStringLiteral("B_OrdemCompra"));
    B_LimpaOC = new ui::SpeedButton(QStringLiteral("Limpar"), corpo);
    B_LimpaOC->setObjectName(QStringLiteral("B_LimpaOC"));
    B_LimpaOC->setToolTip(QStringLiteral("Limpar"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(Label2);
    linha->addWidget(memoOrdemCompra, 1);
    linha->addWidget(B_OrdemCompra);
    linha->addWidget(B_LimpaOC);
    linha->addStretch(2);
    // The row goes in at position 1 of the layout that holds the category field.
    if (auto* v = qobject_cast<QBoxLayout*>(corpo->layout()))
        v->insertLayout(1, linha);
    ui::on(B_OrdemCompra, &QAbstractButton::clicked, this, [this] { B_OrdemCompraClick(B_OrdemCompra); });
    ui::on(B_LimpaOC, &QAbstractButton::clicked, this, [this] { B_LimpaOCClick(B_LimpaOC); });
    // The category exit may rewrite the lines (the orders of the items' materials).
    edt_CategoriaEntrada->onExit = [this](QObject* s) {
        edt_CategoriaEntradaExit(s);
        mostraOrdens();
    };
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo()
{
    // The global is left alone when it already points to another instance.
    if (F_Nota_Entrada_DE_PARA_Produtos_V2_Novo == this)
        F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::mostraOrdens()
{
    memoOrdemCompra->setPlainText(Memo_OrdemCompra.join(QLatin1Char('\n')));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(QObject* Sender)
{
    const bool nfe = nEspecie == QLatin1String("NFE");
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, memoOrdemCompra, B_OrdemCompra, B_LimpaOC})
        w->setVisible(nfe);
    // Emptied before the inherited show runs, so orders of a document shown earlier do not take
    // part in it.
    Memo_OrdemCompra.clear();
    mostraOrdens();
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(Sender);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick(QObject*)
{
    // A null or invalid result means nothing was chosen; the list stays as it was and no material
    // check runs.
    const QVariant escolhido = pesquisaOrdensAbertas();
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    // The order's document as the search gives it, repeated when chosen again.
    Memo_OrdemCompra << escolhido.toString();
    mostraOrdens();
    // Runs after the new order is in the list, so the check already counts it.
    validaMaterial();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick(QObject*)
{
    // Only the list and its picture are emptied; validaMaterial is not run. The derived screen
    // calls this too and then reloads its item page.
    Memo_OrdemCompra.clear();
    mostraOrdens();
}

} // namespace korva
