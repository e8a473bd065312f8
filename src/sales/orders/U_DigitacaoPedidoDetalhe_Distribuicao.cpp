// The order header's chain distribution: the tab, its grid of one quantity
// column per store, and the store dialog.
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Session.h"
#include "sales/orders/DistribuicaoRedeSql.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace korva {

namespace {

namespace sql = distribuicao_rede_sql;

// Shared by both checks of the limit: the cell's onChange throws it as a DbError, while
// Q_ItemDistribuicaoRedeBeforePost shows it in a dialog and aborts.
const char kUltrapassa[] = "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade "
                           "do pedido. Por favor verifique.";
// The read-only columns before the stores' quantities.
constexpr int kFixas = 6;
// The first band's width is shared out in MontaColunasDistribuicao: the first five columns take 70
// + 200 + 55 + 70 + 40 = 435, and the distributed total gets the remaining 96. Changing one of
// those widths means changing the 435 there too.
const int kLarguraBanda0 = 531;
const int kLarguraLoja = 100;

} // namespace

// Prepares the queries, the tab's widgets and the handlers, but reads nothing.
// MostraDistribuicaoRede opens the data later, and MontaColunasDistribuicao gives the grid its
// columns.
void TF_DigitacaoPedidoDetalhe::setupDistribuicao()
{
    Q_ItemDistribuicaoRede.setParent(this);
    Q_ItemDistribuicaoRede.setObjectName(QStringLiteral("Q_ItemDistribuicaoRede"));
    Q_ItemDistribuicaoRede.setSql(sql::ItemDistribuicaoRede());
    // A post only reaches the cache; Q_ItemDistribuicaoRedeAfterPost then sends it with the update
    // statement below. No insert statement is set here, because CompletaDistribuicaoRede creates
    // the rows with its own SQL.
    Q_ItemDistribuicaoRede.setCachedUpdates(true);
    Q_ItemDistribuicaoRede.updateSql().modifySQL = QStringList{sql::UpdateItemDistribuicaoRede()};
    Q_ItemDistribuicaoRede.beforePost = [this](db::Dataset& d) { Q_ItemDistribuicaoRedeBeforePost(d); };
    Q_ItemDistribuicaoRede.afterPost = [this](db::Dataset& d) { Q_ItemDistribuicaoRedeAfterPost(d); };
    Q_ItemDistribuicaoRede.afterOpen = [this](db::Dataset& d) { Q_ItemDistribuicaoRedeAfterOpen(d); };
    DS_ItemDistribuicaoRede.setDataset(&Q_ItemDistribuicaoRede);
    Q_LocalizaColuna.setParent(this);
    Q_LocalizaColuna.setObjectName(QStringLiteral("Q_LocalizaColuna"));
    Q_LocalizaColuna.setSql(sql::LocalizaColuna(false));

    auto* v = new QVBoxLayout(tabDistribuicaoRede);
    auto* barra = new QHBoxLayout;
    btnDestinos = new ui::SpeedButton(S("Destinos"), tabDistribuicaoRede);
    btnDestinos->setObjectName(QStringLiteral("btnDestinos"));
    btnDestinos->setToolTip(S("Adicionar Clientes Distribuição"));
    barra->addWidget(btnDestinos);
    barra->addStretch(1);
    v->addLayout(barra);
    cxGridDistribuicaoRede = new ui::DBBandedTableView(tabDistribuicaoRede);
    cxGridDistribuicaoRede->setObjectName(QStringLiteral("cxGridDistribuicaoRede"));
    cxGridDistribuicaoRede->setDataSource(&DS_ItemDistribuicaoRede);
    v->addWidget(cxGridDistribuicaoRede, 1);
    // Starts with the tab hidden and the query closed. With false the method returns before it
    // reads the order, so it can run this early.
    MostraDistribuicaoRede(false);
    cxGridDistribuicaoRede->onExit = [this](QObject*) { cxGridDistribuicaoRedeExit(); };
    ui::on(btnDestinos, &QAbstractButton::clicked, this, [this] { btnDestinosClick(); });
    // Qt emits clicked for the user's click but not for setChecked, so ticking the box from code
    // neither writes the order nor shows the tab.
    ui::on(ckbDistribuicaoRede, &QAbstractButton::clicked, this, [this] { ckbDistribuicaoRedeClick(); });
}

// Closes the query in both cases, so no rows of a previous order stay in the grid, and opens it
// again only for a distributed order. The store columns are not rebuilt here.
void TF_DigitacaoPedidoDetalhe::MostraDistribuicaoRede(bool distribuido)
{
    PageControl1->setTabVisible(PageControl1->indexOf(tabDistribuicaoRede), distribuido);
    Q_ItemDistribuicaoRede.close();
    if (!distribuido || !MainTable)
        return;
    Q_ItemDistribuicaoRede.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    Q_ItemDistribuicaoRede.open();
}

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick()
{
    if (!ckbDistribuicaoRede->isEnabled())
        return;
    const bool marcado = ckbDistribuicaoRede->isChecked();
    // Outside edit and insert the click only shows or hides the tab; the order's field is left as
    // it is.
    if (editando() || inserindo())
        campo("DISTRIBUICAO_REDE").setAsInteger(marcado ? 1 : 0);
    MostraDistribuicaoRede(marcado);
}

void TF_DigitacaoPedidoDetalhe::btnDestinosClick()
{
    // Pending changes to the order are saved before the dialog opens. If the save ended the edit
    // state, the order goes back into edit so that the user can carry on.
    if (editando() || inserindo()) {
        gravaComAviso([this] { Grava(); });
        if (!editando())
            MainTable->edit();
    }
    // The columns are rebuilt after a failure as well, since the dialog may already have changed
    // stores by then. The dialog itself is destroyed on leaving the try block, before either
    // rebuild, and the exception still reaches the caller.
    try {
        auto dialogo = std::make_unique<TF_DigitacaoPedidoDetalhesRedeLojas>(this);
        F_DigitacaoPedidoDetalhesRedeLojas = dialogo.get();
        ui::Dialogs::instance().showModal(dialogo.get());
    } catch (...) {
        MontaColunasDistribuicao();
        throw;
    }
    MontaColunasDistribuicao();
}

// Brings the order's distribution rows up to date in three steps: insert the rows that are
// missing, read which store holds which column, then write each store into its column on all the
// order's rows. With store 45 in column 3, one UPDATE sets the third store column to 45 for every
// item.
void TF_DigitacaoPedidoDetalhe::CompletaDistribuicaoRede()
{
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    db::Session& s = *db::Session::defaultSession();
    s.exec(sql::InsereLinhasFaltantes(), p);
    Q_LocalizaColuna.close();
    Q_LocalizaColuna.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    Q_LocalizaColuna.open();
    // In this status the missing rows have already been inserted, but no store is copied into
    // them.
    if (campo("SITUACAO").asString() == QLatin1String("C"))
        return;
    // Every row takes each column's store, so that a new item's row follows.
    const db::Field& cliente = Q_LocalizaColuna.fieldByName(QStringLiteral("CODIGO_CLIENTE"));
    const db::Field& coluna = Q_LocalizaColuna.fieldByName(QStringLiteral("COLUNA"));
    for (int r = 0; r < Q_LocalizaColuna.recordCount(); ++r) {
        // The number becomes part of a column name in the statement below, so anything outside 1
        // to kColunas is skipped. A null converts to 0 and is skipped too.
        const int n = coluna.valueAt(r).toInt();
        if (n < 1 || n > sql::kColunas)
            continue;
        // Each pass copies the order's parameter set, so CODIGO_CLIENTE is added once per
        // statement and does not pile up in p.
        db::Params pc = p;
        pc.add(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente.valueAt(r));
        // A column name cannot be a bound parameter, so it is put into the text; the store and the
        // order are still bound.
        s.exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE SET %1 = :CODIGO_CLIENTE WHERE "
                              "SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM KORVA_VEN.ITEM_PEDIDO I "
                              "WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)")
                   .arg(sql::colunaCliente(n)),
               pc);
    }
}

// Reads the distribution again and rebuilds the grid's columns from it. The rows must be completed
// first, or items added since the last read would be missing from the grid.
void TF_DigitacaoPedidoDetalhe::MontaColunasDistribuicao()
{
    CompletaDistribuicaoRede();
    Q_ItemDistribuicaoRede.close();
    Q_ItemDistribuicaoRede.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    Q_ItemDistribuicaoRede.open();
    const auto coluna = [](const QString& f, const QString& t, int largura, bool somenteLeitura = true) {
        ui::DatasetModel::Column c;
        c.fieldName = f;
        c.title = t;
        c.readOnly = somenteLeitura;
        c.width = largura;
        return c;
    };
    // These columns must stay first and number exactly kFixas, because the bands are assigned by
    // position at the end of the method.
    QList<ui::DatasetModel::Column> cols{
        coluna(QStringLiteral("CODIGO_PRODUTO"), S("Produto"), 70),
        coluna(QStringLiteral("DESCRICAO"), S("Descrição"), 200),
        coluna(QStringLiteral("QUANTIDADE_ITEM"), S("Qtde"), 55),
        coluna(QStringLiteral("PESO_ITEM"), S("Peso"), 70),
        coluna(QStringLiteral("TIPO_UNIDADE_MEDIDA"), S("Und."), 40),
        coluna(QStringLiteral("TOTAL_DISTRIBUIDO"), S("Total   Distribuido"), kLarguraBanda0 - 435),
    };
    // The row's key travels with the grid but stays hidden. It sits at index 6, so it falls in the
    // second band.
    auto chave = coluna(QStringLiteral("ID_PEDIDO_DISTRIBUICAO_REDE"), QStringLiteral("ID_PEDIDO_DISTRIBUICAO_REDE"), 0);
    chave.visible = false;
    cols << chave;
    const bool fechado = campo("FECHADO").asInteger() == 1;
    int mostradas = 0;
    // A column is created for every possible store and shown only if the row the query opens on
    // has a store in it. One row can speak for the others because CompletaDistribuicaoRede writes
    // the same store down the whole column.
    for (int n = 1; n <= sql::kColunas; ++n) {
        auto c = coluna(sql::colunaQuantidade(n), QString(), kLarguraLoja, fechado);
        c.alignment = Qt::AlignCenter;
        c.titleAlignment = Qt::AlignCenter;
        c.visible = false;
        if (!Q_ItemDistribuicaoRede.isEmpty()) {
            const db::Field& loja = Q_ItemDistribuicaoRede.fieldByName(sql::colunaCliente(n));
            // Store 45 named SUPERMERCADO CENTRAL gets the title 45 with SUPERMERCAD, its first 11
            // letters, on the line below.
            if (!loja.isNull()) {
                // The store's code over the first letters of its trade name.
                c.title = loja.asString() + QLatin1Char('\n')
                          + Q_ItemDistribuicaoRede.fieldByName(QStringLiteral("NOME_FANTASIA_%1").arg(n)).asString().left(11);
                c.visible = true;
                ++mostradas;
            }
        }
        cols << c;
    }
    cxGridDistribuicaoRede->setColumns(cols);
    // The second band appears only when at least one store column is shown.
    cxGridDistribuicaoRede->setBands({{QString()}, {S("Distribuição"), mostradas > 0}});
    for (int c = 0; c < int(cols.size()); ++c)
        cxGridDistribuicaoRede->setColumnBand(c, c < kFixas ? 0 : 1);
    cxGridDistribuicaoRede->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

// Adds up the current row as it would be with the new value in the given column. With 10, 5 and 0
// stored and 8 typed in column 2, the result is 18. Blank text counts as 0, and a closed or empty
// query gives 0.
double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const QVariant& novoValor, int coluna)
{
    const double typed = novoValor.toString().trimmed().isEmpty() ? 0 : novoValor.toDouble();
    double total = 0;
    if (!Q_ItemDistribuicaoRede.active() || Q_ItemDistribuicaoRede.isEmpty())
        return total;
    for (int n = 1; n <= sql::kColunas; ++n)
        total += n == coluna ? typed : Q_ItemDistribuicaoRede.fieldByName(sql::colunaQuantidade(n)).asFloat();
    return total;
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterOpen(db::Dataset& d)
{
    d.fieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).setDisplayFormat(QStringLiteral("###,###0.000"));
    d.fieldByName(QStringLiteral("QUANTIDADE_ITEM")).setDisplayFormat(QStringLiteral("###,##0.#"));
    d.fieldByName(QStringLiteral("PESO_ITEM")).setDisplayFormat(QStringLiteral("###,###0.000"));
    for (int n = 1; n <= sql::kColunas; ++n) {
        db::Field& f = d.fieldByName(sql::colunaQuantidade(n));
        f.setDisplayFormat(QStringLiteral(",0.000"));
        f.setMinValue(0);
        // The cell's value refused when the row would pass the item's
        // quantity; an accepted one is posted at once.
        f.onChange = [this, n](db::Field& campoLoja) {
            // Putting the old value back sets this same field, so without the flag the handler
            // could call itself.
            if (m_validandoDistribuicao)
                return;
            const double total = calculaTotalDistribuido(campoLoja.value(), n);
            // The limit is QUANTIDADE, not the QUANTIDADE_ITEM shown in the grid. The small margin
            // absorbs floating-point error: 0.1 + 0.2 comes out slightly above 0.3 and must still
            // pass.
            if (total > Q_ItemDistribuicaoRede.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() + 1e-9) {
                m_validandoDistribuicao = true;
                // Restored before the throw, so the refused value does not stay in the row and
                // count in the next total.
                campoLoja.setValue(campoLoja.oldValue());
                m_validandoDistribuicao = false;
                throw db::DbError(S(kUltrapassa));
            }
            m_validandoDistribuicao = true;
            // The post runs the check in Q_ItemDistribuicaoRedeBeforePost and then the write in
            // Q_ItemDistribuicaoRedeAfterPost, and either may throw. The flag must be cleared on
            // that path too, or later cells would no longer be checked or posted.
            try {
                Q_ItemDistribuicaoRede.post();
            } catch (...) {
                m_validandoDistribuicao = false;
                throw;
            }
            m_validandoDistribuicao = false;
        };
    }
}

// Repeats the limit check for posts that do not come from a cell's change, such as the one on
// leaving the grid, and stores the row's total just before it is written.
void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost(db::Dataset& d)
{
    double total = 0;
    for (int n = 1; n <= sql::kColunas; ++n)
        total += d.fieldByName(sql::colunaQuantidade(n)).asFloat();
    if (total > d.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() + 1e-9) {
        ui::Dialogs::instance().error(S(kUltrapassa));
        // Ends the post here, so neither the total below nor the database update happens.
        ui::Abort();
    }
    d.fieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).setAsFloat(total);
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterPost(db::Dataset&)
{
    // The cached row is sent first and marked as committed only afterwards; if the update throws,
    // commitUpdates is not reached.
    Q_ItemDistribuicaoRede.applyUpdates();
    Q_ItemDistribuicaoRede.commitUpdates();
}

// Posts a row still being edited when the focus leaves the grid, so its quantities do not wait for
// another cell change.
void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeExit()
{
    if (Q_ItemDistribuicaoRede.active() && (Q_ItemDistribuicaoRede.state() == db::DatasetState::Edit
                                            || Q_ItemDistribuicaoRede.state() == db::DatasetState::Insert))
        Q_ItemDistribuicaoRede.post();
}

} // namespace korva
