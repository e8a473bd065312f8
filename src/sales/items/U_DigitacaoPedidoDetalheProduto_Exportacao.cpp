// The "Exportação" tab of the item screen: the drawback number and, for an
// indirect export, the inbound invoices the line exports with their R.E.;
// the exported total must be the line's quantity while the order is open.
#include "sales/items/U_DigitacaoPedidoDetalheProduto.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "sales/items/CamposItem.h"
#include "sales/items/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace korva {

namespace {

// QUANTIDADE is what the referenced invoice brought in of this material, summed over its items:
// two items of 100 and 50 show 150. It stands beside QUANTIDADE_EXPORTADA, the part this line
// exports. The outer joins keep a row in the grid even when its invoice or supplier is not found.
const char* const kSqlExportacao = R"sql(SELECT /*PRG#270*/ IPE.ID_ITEM_PEDIDO_EXPORTACAO, IPE.SEQUENCIAL_ITEM_PEDIDO, IPE.SEQUENCIAL_NOTA_ENTRADA,
       IPE.CODIGO_MATERIAL, IPE.QUANTIDADE_EXPORTADA, IPE.NUMERO_RE, NE.NOTA_ENTRADA, NE.ESPECIE, NE.SERIE,
       NE.DATA_ENTRADA, concat(F.CODIGO_FORNECEDOR, '-', F.RAZAO_SOCIAL) FORNECEDOR,
       (SELECT SUM(IE.QUANTIDADE) FROM KORVA_MAT.ITEM_ENTRADA IE
         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = IPE.SEQUENCIAL_NOTA_ENTRADA AND IE.CODIGO_MATERIAL = IPE.CODIGO_MATERIAL) QUANTIDADE
  FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO IPE
  LEFT JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = IPE.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
 WHERE IPE.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY IPE.ID_ITEM_PEDIDO_EXPORTACAO)sql";

} // namespace

// Prepares the query with its write statements and rules, builds the tab and creates the edit
// dialog. It only sets things up: ConfiguraExportacao decides later whether the tab and the
// invoice group show, and AbreExportacao loads the rows.
void TF_DigitacaoPedidoDetalheProduto::setupExportacao()
{
    // The INSERT and UPDATE write only the columns of ITEM_PEDIDO_EXPORTACAO; invoice, supplier
    // and purchased quantity come from joins and are for display. UPDATE and DELETE find the row
    // by the OLD_ value of the key. A new column to be saved must be added to the SELECT and to
    // both write statements.
    itens::PreparaDetalheItem(
        this, Q_ItemPedidoExportacao, DS_ItemPedidoExportacao, "Q_ItemPedidoExportacao", kSqlExportacao,
        QStringLiteral(
            "INSERT /*PRG#270*/ INTO KORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, "
            "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (:ID_ITEM_PEDIDO_EXPORTACAO, "
            ":SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :QUANTIDADE_EXPORTADA, :NUMERO_RE)"),
        QStringLiteral(
            "UPDATE /*PRG#270*/ KORVA_VEN.ITEM_PEDIDO_EXPORTACAO SET SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO, "
            "SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL = :CODIGO_MATERIAL, QUANTIDADE_EXPORTADA = "
            ":QUANTIDADE_EXPORTADA, NUMERO_RE = :NUMERO_RE WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO"),
        QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE "
                       "ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO"));
    // Set after each open, as the fields of the result are needed here. Both quantities get the
    // same format, so the grid's purchased and exported columns can be compared.
    Q_ItemPedidoExportacao.afterOpen = [](db::Dataset& q) {
        q.fieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).setDisplayFormat(QStringLiteral("###,###0.000"));
        q.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral("###,###0.000"));
    };
    // A new row gets its key, its order line and its material before the user fills in the rest.
    // The line's key must exist by then, which is why exportacao saves the line first. The
    // material is looked up from the line's product, because the invoice items are matched by
    // material and not by product.
    Q_ItemPedidoExportacao.afterInsert = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("korva_Ven.sq_item_pedido_exportacao")));
        q.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item("SEQUENCIAL_ITEM_PEDIDO").value());
        q.fieldByName(QStringLiteral("CODIGO_MATERIAL"))
            .setValue(BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("CODIGO_MATERIAL"),
                                 QStringLiteral("SEQUENCIAL_PRODUTO"), {}, item("SEQUENCIAL_PRODUTO").value()));
    };
    // Checks the row before it is written: first the R.E. number, then the exported quantity. A
    // refusal stops the post, so the user meets one message at a time.
    Q_ItemPedidoExportacao.beforePost = [this](db::Dataset& q) {
        // Shows the message, puts the focus on the field at fault and leaves through Abort. The
        // focus moves only when the field is visible. The checks below rely on Abort not
        // returning, as nothing else keeps the post from going on.
        const auto recusa = [this](QWidget* campo, const char* texto) {
            ui::Dialogs::instance().error(S(texto));
            if (F_DigitacaoPedidoDetalheProdutoExportacao && campo->isVisible())
                ui::setActiveControl(F_DigitacaoPedidoDetalheProdutoExportacao, campo);
            ui::Abort();
        };
        // The number is trimmed before the test, so one made of spaces counts as missing.
        if (q.fieldByName(QStringLiteral("NUMERO_RE")).asString().trimmed().isEmpty())
            recusa(F_DigitacaoPedidoDetalheProdutoExportacao->edtNumeroRE,
                   "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!");
        // Written as "not greater than zero", which refuses zero and negative values and also a
        // value that is not a number.
        if (!(q.fieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).asFloat() > 0))
            recusa(F_DigitacaoPedidoDetalheProdutoExportacao->edtQuantidadeExportada,
                   "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!");
    };

    // From here on the tab is laid out from top to bottom: product and drawback number, quantity
    // to export, then the group of referenced invoices, which takes the remaining height.
    auto* v = new QVBoxLayout(TabExportacao);
    auto* topo = new QHBoxLayout;
    auto* produto = itens::CampoItem(TabExportacao, &cabecalho()->DSQ_Item_Pedido, "edtProdutoExportacao", "NOME", 300, true);
    topo->addWidget(new QLabel(S("Produto"), TabExportacao));
    topo->addWidget(produto);
    topo->addWidget(new QLabel(S("Drawnback"), TabExportacao));
    // This edit is not created here; it must exist before this method places it in the layout.
    topo->addWidget(DBEditdrAWN);
    topo->addStretch(1);
    v->addLayout(topo);
    auto* qtde = new QHBoxLayout;
    lbTituloQtdeExportacao = new QLabel(S("Unidade"), TabExportacao);
    lbTituloQtdeExportacao->setObjectName(QStringLiteral("lbTituloQtdeExportacao"));
    // Both this label and its unit caption are written by AtualizaQtdeExportacao; the text given
    // here is only what shows before the first calculation.
    lbQtdeExportacao = new QLabel(QStringLiteral("0,000"), TabExportacao);
    lbQtdeExportacao->setObjectName(QStringLiteral("lbQtdeExportacao"));
    qtde->addWidget(new QLabel(S("Quantidade a exportar:"), TabExportacao));
    qtde->addWidget(lbQtdeExportacao);
    qtde->addWidget(lbTituloQtdeExportacao);
    qtde->addStretch(1);
    v->addLayout(qtde);
    gbExportacaoIndireta = new QGroupBox(S("Nota Entrada Referenciada (Exportação Indireta)"), TabExportacao);
    gbExportacaoIndireta->setObjectName(QStringLiteral("gbExportacaoIndireta"));
    auto* gv = new QVBoxLayout(gbExportacaoIndireta);
    Panel5expindireta = new QFrame(gbExportacaoIndireta);
    Panel5expindireta->setObjectName(QStringLiteral("Panel5expindireta"));
    auto* bl = new QHBoxLayout(Panel5expindireta);
    bl->setContentsMargins(0, 0, 0, 0);
    B_IncluiExportacao = itens::BotaoItem(Panel5expindireta, bl, "B_IncluiExportacao", "Inclui Nota Referenciada");
    B_AlteraExportacao = itens::BotaoItem(Panel5expindireta, bl, "B_AlteraExportacao", "Altera Nota Referenciada");
    B_ExcluiExportacao = itens::BotaoItem(Panel5expindireta, bl, "B_ExcluiExportacao", "Exclui Nota Referenciada");
    bl->addStretch(1);
    gv->addWidget(Panel5expindireta);
    gridExportacao = new ui::DBGrid(gbExportacaoIndireta);
    gridExportacao->setObjectName(QStringLiteral("gridExportacao"));
    // The grid only displays the rows. Changes go through the three buttons, so each one passes
    // the saving of the line and the reread in exportacao.
    gridExportacao->setReadOnly(true);
    gridExportacao->setDataSource(&DS_ItemPedidoExportacao);
    gridExportacao->setColumns({ui::Coluna("NUMERO_RE", "Número R.E."), ui::Coluna("NOTA_ENTRADA", "Nota Entrada"),
                                ui::Coluna("ESPECIE", "Espécie"), ui::Coluna("SERIE", "Série"),
                                ui::Coluna("DATA_ENTRADA", "Data Entrada"), ui::Coluna("FORNECEDOR", "Fornecedor"),
                                ui::Coluna("QUANTIDADE", "Quantidade Compra"),
                                ui::Coluna("QUANTIDADE_EXPORTADA", "Quantidade Exportada")});
    gv->addWidget(gridExportacao, 1);
    // The total is a plain label under the grid, which AbreExportacao fills each time it reads the
    // rows.
    lbTotalExportado = new QLabel(QStringLiteral("0,000"), gbExportacaoIndireta);
    lbTotalExportado->setObjectName(QStringLiteral("lbTotalExportado"));
    lbTotalExportado->setAlignment(Qt::AlignRight);
    gv->addWidget(lbTotalExportado);
    v->addWidget(gbExportacaoIndireta, 1);
    // The group starts hidden, and exportacaoIndiretaVisivel reads this state, so a line is not
    // held to the quantity check until ConfiguraExportacao shows the group.
    gbExportacaoIndireta->setVisible(false);
    // One dialog serves all edits of this form. The beforePost handler above uses it, which works
    // although it is created later, because the handler looks at the member when a row is posted
    // and not when it is set up.
    F_DigitacaoPedidoDetalheProdutoExportacao =
        new TF_DigitacaoPedidoDetalheProdutoExportacao(this, &DS_ItemPedidoExportacao);
    // The number tells exportacao what to do: 0 adds a reference, 1 changes the current one and 2
    // deletes it.
    ui::on(B_IncluiExportacao, &QAbstractButton::clicked, this, [this] { exportacao(0); });
    ui::on(B_AlteraExportacao, &QAbstractButton::clicked, this, [this] { exportacao(1); });
    ui::on(B_ExcluiExportacao, &QAbstractButton::clicked, this, [this] { exportacao(2); });
    // The quantity is worked out again on every change of page, so edits made to the line on
    // another tab are taken in when the user comes to this one.
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this] { AtualizaQtdeExportacao(); });
}

// Tells whether the indirect export rules apply to the line. isTabVisible asks whether the tab is
// offered at all, not whether it is the current one, and isVisibleTo ignores that the page may be
// behind another. So validaQuantidadeExpIndireta gets the right answer from whatever tab the user
// is on.
bool TF_DigitacaoPedidoDetalheProduto::exportacaoIndiretaVisivel() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(TabExportacao)) && gbExportacaoIndireta->isVisibleTo(TabExportacao);
}

// Reads the line's referenced invoices again and adds up what they export.
void TF_DigitacaoPedidoDetalheProduto::AbreExportacao()
{
    itens::AbrePorItem(Q_ItemPedidoExportacao, item("SEQUENCIAL_ITEM_PEDIDO").value());
    double total = 0;
    const db::Field& q = Q_ItemPedidoExportacao.fieldByName(QStringLiteral("QUANTIDADE_EXPORTADA"));
    // The sum goes by row number instead of stepping through the dataset. Rows of 100.5 and 20
    // give 120.5, and a line without rows gives 0.
    for (int r = 0; r < Q_ItemPedidoExportacao.recordCount(); ++r)
        total += q.valueAt(r).toDouble();
    lbTotalExportado->setText(db::formatFloat(QStringLiteral(" ,0.000;- ,0.000"), total));
}

// Sets up the tab for the order's category. There are three outcomes: no tab, the tab without the
// invoice group, or the tab with the group and its rows loaded.
void TF_DigitacaoPedidoDetalheProduto::ConfiguraExportacao()
{
    // Hidden first, so that each early return below leaves the group hidden and no state of an
    // earlier line or category remains.
    gbExportacaoIndireta->setVisible(false);
    const int aba = PageControl1->indexOf(TabExportacao);
    // By this test a value other than 0 in UTILIZA_EXPORTACAO takes the tab away whatever the
    // category says; only 0 goes on to look at the category.
    if (BuscaConfig(QStringLiteral("UTILIZA_EXPORTACAO")).toInt() != 0) {
        PageControl1->setTabVisible(aba, false);
        return;
    }
    db::Query c;
    c.setSql(QStringLiteral("SELECT /*PRG#270*/ SUB_OPERACAO, NVL(VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA "
                            "FROM KORVA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"));
    c.paramByName(QStringLiteral("CATEGORIA")).setValue(pedido("SEQUENCIAL_CATEGORIA_PEDIDO").value());
    c.open();
    // A category that is not found counts as no export, just like one whose SUB_OPERACAO is other
    // than "EXP".
    const bool exporta = !c.isEmpty() && c.fieldByName(QStringLiteral("SUB_OPERACAO")).asString() == QLatin1String("EXP");
    PageControl1->setTabVisible(aba, exporta);
    // The test of exporta comes first, so the second field is read only when there is a row. A
    // direct export ends here with the tab shown and the group hidden.
    if (!exporta || c.fieldByName(QStringLiteral("VENDA_EXPORTACAO_INDIRETA")).asInteger() != 1)
        return;
    gbExportacaoIndireta->setVisible(true);
    AbreExportacao();
    // An indirect export is loaded by hand.
    if (item("MODO_EMBARQUE").asString() != QLatin1String("B"))
        item("MODO_EMBARQUE").setAsString(QStringLiteral("B"));
    // Reached only for an indirect export; the earlier returns leave this control as it was.
    AdrockDBRadioGroup2->setEnabled(false);
}

// Gives the weight of one unit as stored in the database: the line's PESO_MEDIO_ESTOQUE, or the
// product's net weight when that is null. It does not see values still being edited on the form,
// so AtualizaQtdeExportacao saves the line before calling it. A line that is not stored gives 0.
double TF_DigitacaoPedidoDetalheProduto::pesoMedioEstoque()
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG#270*/ NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) FROM KORVA_VEN.ITEM_PEDIDO IT "
                            "JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO WHERE "
                            "IT.SEQUENCIAL_ITEM_PEDIDO = :ITEM"));
    q.paramByName(QStringLiteral("ITEM")).setValue(item("SEQUENCIAL_ITEM_PEDIDO").value());
    q.open();
    return q.isEmpty() ? 0.0 : q.fields().at(0)->asFloat();
}

// Shows the quantity to export as a weight. A line sold by weight ("P") shows its QUANTIDADE as it
// is; any other shows its number of units times the average weight, so 12 units of 2.5 show 30.
void TF_DigitacaoPedidoDetalheProduto::AtualizaQtdeExportacao()
{
    // Only the export tab shows the caption.
    if (!PageControl1->isTabVisible(PageControl1->indexOf(TabExportacao)))
        return;
    if (item("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("P")) {
        lbTituloQtdeExportacao->setText(S("Quilos"));
        lbQtdeExportacao->setText(db::formatFloat(QStringLiteral("###,###0.000"), item("QUANTIDADE").asFloat()));
        return;
    }
    lbTituloQtdeExportacao->setText(S("Unidade"));
    double w = item("PESO_MEDIO").asFloat();
    const QString u = item("TIPO_UNIDADE_MEDIDA").asString();
    // Only the unit codes "U" and "UN" look for a weight in the database, and only when the line
    // has none of its own. A line in another unit without an average weight shows 0.
    if ((u == QLatin1String("U") || u == QLatin1String("UN")) && w == 0) {
        // The line has to be stored before pesoMedioEstoque can find it by its key. Showing the
        // quantity can therefore save the line, and the next statement turns the unit "UN" into
        // "U".
        gravaItemAntesDoDetalhe();
        item("TIPO_UNIDADE_MEDIDA").setAsString(QStringLiteral("U"));
        w = pesoMedioEstoque();
    }
    lbQtdeExportacao->setText(
        db::formatFloat(QStringLiteral("###,###0.000"), item("QUANTIDADE_ITEM").asFloat() * w));
}

// Compares the total exported with the line's quantity. It either returns true or shows the
// message and leaves through Abort, so it does not return false. A line without indirect export,
// or an order whose FECHADO is not 0, passes without being checked.
bool TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta()
{
    if (!exportacaoIndiretaVisivel() || pedido("FECHADO").asInteger() != 0)
        return true;
    double r = 0;
    if (item("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("P")) {
        r = item("QUANTIDADE").asFloat();
    } else {
        double w = item("PESO_MEDIO").asFloat();
        // Here a zero average weight falls back on the stored weight for every unit other than
        // "P", and the line is not saved first, so the weight is that of the last saved state.
        if (w == 0)
            w = pesoMedioEstoque();
        r = item("QUANTIDADE_ITEM").asFloat() * w;
    }
    // The total is summed in the database and not taken from the grid, so only stored references
    // count. A SUM without GROUP BY returns one row even when nothing matches, and the NVL makes
    // it 0, so the field can be read without testing for an empty result.
    db::Query s;
    s.setSql(QStringLiteral("SELECT /*PRG#270*/ NVL(ROUND(SUM(IPL.QUANTIDADE_EXPORTADA), 3), 0) FROM "
                            "KORVA_VEN.ITEM_PEDIDO_EXPORTACAO IPL WHERE IPL.SEQUENCIAL_ITEM_PEDIDO = :ITEM"));
    s.paramByName(QStringLiteral("ITEM")).setValue(item("SEQUENCIAL_ITEM_PEDIDO").value());
    s.open();
    const double e = s.fields().at(0)->asFloat();
    const double diferenca = e - r;
    // The exported total is rounded to three decimals but the line's weight is not, so differences
    // below half of the third decimal pass. A line of 30.0004 accepts 30.000 exported; with 29.5
    // exported the difference is about -0.5 and the message says "menor".
    if (std::abs(diferenca) < 0.0005)
        return true;
    ui::Dialogs::instance().error(
        S("Atenção! Na aba exportação, a quantidade informada que será exportada está ")
        + (diferenca > 0 ? S("maior") : S("menor")) + S(" que a quantidade do item do Pedido! Quantidade exportada:")
        + db::floatToStr(e) + S(", Quantidade do pedido:") + db::floatToStr(r) + S(".  Por Favor verifique!"));
    // The focus has to be set before Abort, since nothing after Abort runs. That is also why no
    // return value follows.
    FocaEditAposMensagem();
    ui::Abort();
}

// Carries out the three buttons on the referenced invoices, with 0 to add, 1 to change and any
// other value to delete. Changing and deleting need a current row; without one the call only saves
// the line and reads the list again.
void TF_DigitacaoPedidoDetalheProduto::exportacao(int acao)
{
    // The line is saved first because a reference carries the line's key, and the new row takes
    // that key in afterInsert.
    gravaItemAntesDoDetalhe();
    TF_DigitacaoPedidoDetalheProdutoExportacao* d = F_DigitacaoPedidoDetalheProdutoExportacao;
    if (acao == 0) {
        // Adding needs an open dataset but not a row, so a list not yet read is opened here.
        if (!Q_ItemPedidoExportacao.active())
            AbreExportacao();
        d->NovoRegistro(Q_ItemPedidoExportacao);
    } else if (Q_ItemPedidoExportacao.active() && !Q_ItemPedidoExportacao.isEmpty()) {
        if (acao == 1)
            d->AlteraRegistro(Q_ItemPedidoExportacao);
        else
            d->ExcluiRegistro(Q_ItemPedidoExportacao, true, 0);
    }
    // The rows are read again because the invoice, supplier and purchased quantity come from joins
    // that an edited row does not fill by itself. It also brings the total under the grid up to
    // date.
    AbreExportacao();
}

} // namespace korva
