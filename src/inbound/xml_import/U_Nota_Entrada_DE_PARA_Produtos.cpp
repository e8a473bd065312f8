/*
 * Reshapes the inherited mapping screen in its constructor, hiding columns and moving the item
 * grid into a tab widget beside a read-only grid of purchase-order items. FormShow copies the
 * dialog's context into the inherited fields before the base show runs, because the base decides
 * from nEspecie what to display. Memo_OrdemCompra is the shared state of the order part. The two
 * order buttons change that list and then call carregaItensCompra, which writes its lines under
 * key 0 of the selection table and reopens the query that reads the same key.
 */
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "inbound/xml_import/LeitorDocumentoFiscal.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <stdexcept>

namespace korva {

TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos = nullptr;

namespace {

// Orders are matched as the text year/number, so a listed line must have exactly that form, such
// as 2024/15, to find its items. IN keeps an order listed twice from doubling its rows. The sort
// is on that text too, so 2024/10 comes before 2024/9.
const QString kSqlItensCompra = QStringLiteral(
    "SELECT /*PRG 1766*/ concat(OC.ANO_ORDEM_COMPRA, '/', OC.NUMERO_ORDEM_COMPRA) ORDEM_COMPRA, IC.CODIGO_MATERIAL,"
    " MA.NOME DESCRICAO_MATERIAL, IC.QUANTIDADE, IC.CODIGO_UNIDADE_MEDIDA, IC.VALOR_UNITARIO, IC.VALOR_TOTAL"
    "  FROM KORVA_MAT.ORDEM_COMPRA OC"
    "  JOIN KORVA_MAT.ITEM_COMPRA IC ON IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA"
    "   AND IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA"
    "  JOIN KORVA_MAT.V_MATERIAL MA ON MA.CODIGO_MATERIAL = IC.CODIGO_MATERIAL"
    " WHERE concat(OC.ANO_ORDEM_COMPRA, '/', OC.NUMERO_ORDEM_COMPRA) IN"
    "       (SELECT CARACTER FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)"
    " ORDER BY 1, 2");

} // namespace

const QString& xml_import::SqlItensCompra() { return kSqlItensCompra; }

// The base constructor has already built the grid, the order box and its buttons from the
// generation passed here; this body only rearranges them and must run after it.
TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(QWidget* parent)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(parent, xml_import::GeracaoNFe200CTe104())
{
    // The generation has no grouping column and no rates of its own to show.
    QList<ui::DatasetModel::Column> c = grdItens->columns();
    for (int i = 0; i < c.size(); ++i) {
        const QString& campo = c[i].fieldName;
        if (campo == QLatin1String("AgruparMaterial") || campo == QLatin1String("ProdutoValorLiquido")
            || campo == QLatin1String("QuantidadeCompra") || campo == QLatin1String("UnidadeEstoque")
            || campo.startsWith(QLatin1String("Aliquota"))) {
            // Columns are hidden, not removed, so the index i still fits setColumnBand and lookups
            // by field name still find them. The edits are on a copy and reach the grid only with
            // setColumns below.
            c[i].visible = false;
            grdItens->setColumnBand(i, -1);
        }
        if (campo == QLatin1String("QuantidadeConvertida"))
            c[i].title = QStringLiteral("Quantidade");
    }
    grdItens->setColumns(c);
    // No grouping note and no reminder to fill the date and category: both
    // kept under a widget never shown, where the engine's toggling is unseen.
    auto* oculto = new QWidget(this);
    oculto->hide();
    // The grouping note is recognised by the start of its text, so rewording that label elsewhere
    // would leave it on screen. The labels are moved, not deleted, so pointers such as
    // lbPreenchimento stay valid.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text().startsWith(QLatin1String("*Agrupar")) || l == lbPreenchimento)
            l->setParent(oculto);

    // The items in two pages: the document's and the listed orders'.
    QWidget* corpo = grdItens->parentWidget();
    auto* v = qobject_cast<QBoxLayout*>(corpo->layout());
    // Read before the grid leaves the layout, since indexOf would no longer find it afterwards.
    // The tabs later take the same place: a grid at index 3 gives tabs at index 3.
    const int lugar = v ? v->indexOf(grdItens) : -1;
    pgcItens = new QTabWidget(corpo);
    pgcItens->setObjectName(QStringLiteral("pgcItens"));
    tabItensNota = new QWidget;
    tabItensNota->setObjectName(QStringLiteral("tabItensNota"));
    auto* vn = new QVBoxLayout(tabItensNota);
    vn->setContentsMargins(0, 0, 0, 0);
    if (v)
        v->removeWidget(grdItens);
    vn->addWidget(grdItens);
    pgcItens->addTab(tabItensNota, QStringLiteral("Itens Nota"));
    tabItensCompra = new QWidget;
    tabItensCompra->setObjectName(QStringLiteral("tabItensCompra"));
    auto* vc = new QVBoxLayout(tabItensCompra);
    vc->setContentsMargins(0, 0, 0, 0);
    qryItensCompra = new db::Query(this);
    qryItensCompra->setObjectName(QStringLiteral("qryItensCompra"));
    qryItensCompra->setSql(kSqlItensCompra);
    // Tied to the open, so each reload by carregaItensCompra sets the number formats again.
    qryItensCompra->afterOpen = [this](db::Dataset&) { qryItensCompraAfterOpen(); };
    grdItensCompraDBTableView1 = new ui::DBGrid(tabItensCompra);
    grdItensCompraDBTableView1->setObjectName(QStringLiteral("grdItensCompraDBTableView1"));
    grdItensCompraDBTableView1->setDataSource(new ui::DataSource(qryItensCompra, this));
    grdItensCompraDBTableView1->setReadOnly(true);
    // The first name of each column is an alias from kSqlItensCompra; renaming one there means
    // renaming it here and in qryItensCompraAfterOpen.
    grdItensCompraDBTableView1->setColumns(
        {ui::Coluna("ORDEM_COMPRA", "Ordem Compra"), ui::Coluna("CODIGO_MATERIAL", "Código Material"),
         ui::Coluna("DESCRICAO_MATERIAL", "Descrição"), ui::Coluna("QUANTIDADE", "Qtde Compra"),
         ui::Coluna("CODIGO_UNIDADE_MEDIDA", "Unidade"), ui::Coluna("VALOR_UNITARIO", "Valor Unitário"),
         ui::Coluna("VALOR_TOTAL", "Valor Total")});
    vc->addWidget(grdItensCompraDBTableView1);
    pgcItens->addTab(tabItensCompra, QStringLiteral("Itens Compra"));
    if (v)
        v->insertWidget(lugar < 0 ? 1 : lugar, pgcItens, 1);

    // Each change of the list reopens the page of its items.
    QObject::disconnect(B_OrdemCompra, &QAbstractButton::clicked, this, nullptr);
    QObject::disconnect(B_LimpaOC, &QAbstractButton::clicked, this, nullptr);
    ui::on(B_OrdemCompra, &QAbstractButton::clicked, this, [this] { adicionaOrdemCompra(); });
    ui::on(B_LimpaOC, &QAbstractButton::clicked, this, [this] {
        B_LimpaOCClick(B_LimpaOC);
        carregaItensCompra();
    });
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos()
{
    // Another screen may have been registered since, so the global is reset only while it points
    // to this one.
    if (F_Nota_Entrada_DE_PARA_Produtos == this)
        F_Nota_Entrada_DE_PARA_Produtos = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS()
{
    // Only the exact text CTE selects a CT-e; an empty or unknown type is handled as NFE.
    const QString tipo = contextoDialogo.tipoDocumento == QLatin1String("CTE") ? QStringLiteral("CTE")
                                                                              : QStringLiteral("NFE");
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ExecutaWS(tipo);
    // Done after the base call so that this value is the one that stands for an NF-e; a CT-e keeps
    // the issuer the base call left.
    if (tipo == QLatin1String("NFE"))
        CNPJEmitente = documento().inf().texto("emit/CNPJ");
    if (contextoDialogo.defineCNPJDestinatario)
        contextoDialogo.defineCNPJDestinatario(CNPJDestinatario);
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormShow(QObject* Sender)
{
    // What the dialog names: the kind, the company and, for the DANFE, the key and the manager.
    nEspecie = contextoDialogo.tipoDocumento == QLatin1String("CTE") ? QStringLiteral("CTE") : QStringLiteral("NFE");
    CodigoEmpresa = contextoDialogo.codigoEmpresa.toDouble();
    nChaveAcesso = contextoDialogo.chaveAcesso;
    // Without a client lent by the dialog, the list context keeps the one it already has.
    if (contextoDialogo.clienteManager)
        contextoLista.clienteManager = contextoDialogo.clienteManager;
    const bool nfe = nEspecie == QLatin1String("NFE");
    // The document's page is made current before the other may be hidden, so a screen reused for a
    // CT-e does not open on a hidden tab.
    pgcItens->setCurrentWidget(tabItensNota);
    pgcItens->setTabVisible(pgcItens->indexOf(tabItensCompra), nfe);
    pgcItens->setFixedHeight(nfe ? 347 : 135);
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(Sender);
    // The base show has emptied the order list, so rows left from an earlier show are dropped with
    // it.
    qryItensCompra->close();
    if (Confere)
        edt_DataEmi->isEnabled() ? edt_DataEmi->setFocus() : edt_Data->setFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick(QObject*)
{
    validaGravacaoAntiga();
    gravaGeracaoAntiga();
}

void TF_Nota_Entrada_DE_PARA_Produtos::adicionaOrdemCompra()
{
    // The returned value only tells whether something was chosen; the line added comes from the
    // search form's result 1. A cancelled search leaves the list untouched.
    const QVariant escolhido = pesquisaOrdensAbertas();
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    // The order chosen is the order listed: its year and number, as every
    // query of the list reads its lines (repeated when chosen again).
    Memo_OrdemCompra << F_PesquisaGlobal->GetResults(1).toString();
    memoOrdemCompra->setPlainText(Memo_OrdemCompra.join(QLatin1Char('\n')));
    validaMaterial();
    carregaItensCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos::carregaItensCompra()
{
    // Key 0 is emptied first so that it holds the current list alone. With an empty list nothing
    // is inserted and the page shows no items.
    LimpaClausulaIn(0);
    for (const QString& linha : Memo_OrdemCompra)
        if (!linha.trimmed().isEmpty())
            InsereClausulaIn(0, QVariant(linha.trimmed()));
    qryItensCompra->close();
    qryItensCompra->open();
}

void TF_Nota_Entrada_DE_PARA_Produtos::qryItensCompraAfterOpen()
{
    qryItensCompra->fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL"})
        qryItensCompra->fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

} // namespace korva
