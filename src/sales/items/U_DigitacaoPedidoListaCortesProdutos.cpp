// The list of a customer's product cuts: reclaimed into the order in the
// header when there is stock of the product, or discarded.
#include "sales/items/U_DigitacaoPedidoListaCortesProdutos.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Session.h"
#include "sales/items/CortesProdutoSql.h"
#include "sales/items/U_DigitacaoPedidoCorteProduto.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/Dialogs.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

namespace {

// Key under which both click handlers store the ticked items in KORVA.CLAUSULA_IN. The SQL texts
// of this unit spell it as a literal 19, so changing it here alone would leave the statements
// reading another list.
constexpr int kChaveCortes = 19;

// Builds a display column that cannot be edited. The tick column is built without this helper
// because it is the one column the user changes.
ui::DatasetModel::Column col(const char* campo, const char* titulo, int largura)
{
    ui::DatasetModel::Column c = ui::Coluna(campo, titulo);
    c.width = largura;
    c.readOnly = true;
    return c;
}

// The block's own statements: the order's lines of the product take the
// cut, else a new line takes it; the source records what stock covered.
const char kSomaLinha[] = "UPDATE /*PRG#270*/ KORVA_VEN.ITEM_PEDIDO I SET QUANTIDADE = NVL(I.QUANTIDADE, 0) + A.SOMA, "
                          "EXPEDIDO = CASE WHEN NVL(I.QUANTIDADE, 0) + A.SOMA = 0 THEN 1 ELSE 0 END FROM (SELECT "
                          "SEQUENCIAL_ITEM_PEDIDO, CASE WHEN TIPO_UNIDADE_MEDIDA = 'P' THEN CAST(:PESO_CORTE AS numeric) "
                          "ELSE CAST(:QTDE_CORTE AS numeric) END SOMA FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                          ":SEQUENCIAL_PEDIDO AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO) A WHERE "
                          "I.SEQUENCIAL_ITEM_PEDIDO = A.SEQUENCIAL_ITEM_PEDIDO";
// Runs for a product the order does not hold yet. The cut line :ITEM serves as the template:
// prices, unit and shipping mode are copied from it, QUANTIDADE is taken from its
// QUANTIDADE_CORTE, and the new line gets its own key from the sequence and belongs to
// :SEQUENCIAL_PEDIDO, not to the order the cut came from.
const char kNovaLinha[] = "INSERT INTO /*PRG#270*/ KORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, "
                          "SEQUENCIAL_PEDIDO, QUANTIDADE, VALOR_UNITARIO, MODO_EMBARQUE, VALOR_UNITARIO_TABELA, "
                          "TIPO_UNIDADE_MEDIDA) SELECT nextval('korva_ven.sq_item_pedido'), SEQUENCIAL_PRODUTO, "
                          ":SEQUENCIAL_PEDIDO, QUANTIDADE_CORTE, VALOR_UNITARIO, MODO_EMBARQUE, VALOR_UNITARIO_TABELA, "
                          "TIPO_UNIDADE_MEDIDA FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM";
// Sets the reclaimed quantity outright and does not add to an earlier value.
const char kResgatado[] = "UPDATE /*PRG#270*/ KORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_RESGATADA = :RESGATADA WHERE "
                          "SEQUENCIAL_ITEM_PEDIDO = :ITEM";
// The test on DATA_DESCARTE keeps the date and user of the first discard when another session has
// discarded the same item since the list was read.
const char kDescarte[] = "UPDATE /*PRG#270*/ KORVA_VEN.ITEM_PEDIDO SET DATA_DESCARTE = korva.sysdate(), USUARIO_DESCARTE "
                         "= upper(session_user) WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN "
                         "WHERE CHAVE = 19) AND DATA_DESCARTE IS NULL";

} // namespace

// Builds the whole dialog but opens no query; data is first read in FormShow. The header form is
// both the parent and the source of the customer and order, so it must outlive the dialog.
TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(TF_DigitacaoPedidoDetalhe* cabecalho)
    : TF_Single_Form5(cabecalho), m_cabecalho(cabecalho)
{
    // With a parent given, the widget would otherwise be embedded in the header form; the flag
    // makes it a window of its own.
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("F_DigitacaoPedidoListaCortesProdutos"));
    setWindowTitle(S("Lista de Cortes de Produtos"));
    btnRecuperar = Band.addButton(QStringLiteral("btnRecuperar"), S("&Recuperar"), S("Recuperar"));
    btnDescartar = Band.addButton(QStringLiteral("btnDescartar"), S("&Descartar"), S("Descartar"));

    Q_Pendentes.setParent(this);
    Q_Pendentes.setObjectName(QStringLiteral("Q_Pendentes"));
    Q_Pendentes.setSql(SqlCortesPendentes());
    // Ticks stay in the dialog: nothing of the list is written back.
    Q_Pendentes.setCachedUpdates(true);
    Q_Descartados.setParent(this);
    Q_Descartados.setObjectName(QStringLiteral("Q_Descartados"));
    Q_Descartados.setSql(SqlCortesDescartados());
    DS_Pendentes.setParent(this);
    DS_Pendentes.setDataset(&Q_Pendentes);
    DS_Descartados.setParent(this);
    DS_Descartados.setDataset(&Q_Descartados);

    // The index of the chosen option goes straight into the LISTA_PEDIDOS parameter, 0 for all
    // orders and 1 for this order, so the order of the items matters. The initial index is set
    // before onClick is assigned, so it cannot start a query while the form is being built.
    rdgTipoFiltro = new ui::RadioGroup(QString(), this);
    rdgTipoFiltro->setObjectName(QStringLiteral("rdgTipoFiltro"));
    rdgTipoFiltro->setColumns(2);
    rdgTipoFiltro->setItems({S("Todos"), S("Meu Pedido")});
    rdgTipoFiltro->setItemIndex(0);
    rdgTipoFiltro->setFixedWidth(240);
    mainLayout()->addWidget(rdgTipoFiltro);

    pgcCortes = new QTabWidget(this);
    pgcCortes->setObjectName(QStringLiteral("pgcCortes"));
    auto* pendentes = new QWidget(pgcCortes);
    pendentes->setObjectName(QStringLiteral("tbsPendentes"));
    auto* vp = new QVBoxLayout(pendentes);
    grdPendentes = new ui::DBBandedTableView(pendentes);
    grdPendentes->setObjectName(QStringLiteral("grdPendentes"));
    grdPendentes->setDataSource(&DS_Pendentes);
    ui::DatasetModel::Column flag = ui::Coluna("FLAG", "...");
    flag.checkBox = true;
    flag.width = 30;
    grdPendentes->setColumns({flag, col("CODIGO_PRODUTO", "Código", 60), col("DESCRICAO_PRODUTO", "Descrição", 200),
                              col("NUMERO_PEDIDO", "Pedido", 65), col("QTDE_CORTE", "Qtde", 50),
                              col("PESO_CORTE", "KG", 70), col("CODIGO_UNIDADE_MEDIDO", "Unid.", 40),
                              col("VALOR_UNITARIO", "Vlr. Unit.", 75), col("VALOR_TOTAL_ITEM", "Vlr. Total Item", 90),
                              col("DISPONIVEL_CAIXA", "Qtde", 50), col("DISPONIVEL_PESO", "KG", 70),
                              col("DATA_CORTE", "Data Corte", 120), col("USUARIO_CORTE", "Usuário Corte", 90),
                              col("JUSTIFICATIVA_CORTE", "Justificativa Corte", 200)});
    grdPendentes->setBands({{QString()}, {S("Corte")}, {S("Estoque Diponível")}, {QString()}});
    // Bands go by column position: 0 to 3 identify the item, 4 to 8 describe the cut, 9 and 10 the
    // stock, 11 to 13 who cut it, when and why. Adding or moving a column means changing both
    // these limits and the count of 14.
    for (int c = 0; c < 14; ++c)
        grdPendentes->setColumnBand(c, c < 4 ? 0 : c < 9 ? 1 : c < 11 ? 2 : 3);
    vp->addWidget(grdPendentes, 1);
    pnlBotoes = new QWidget(pendentes);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    auto* hb = new QHBoxLayout(pnlBotoes);
    hb->setContentsMargins(0, 0, 0, 0);
    // Adds to the layout of pnlBotoes, so that layout must exist before the first call. The
    // stretch is added after the three buttons and keeps them together at the left.
    const auto botao = [this](const char* nome, const char* texto) {
        auto* b = new ui::SpeedButton(S(texto), pnlBotoes);
        b->setObjectName(QLatin1String(nome));
        pnlBotoes->layout()->addWidget(b);
        return b;
    };
    btnSelecionarTodos = botao("btnSelecionarTodos", "Selecionar Todos");
    btnDesmarcarTodos = botao("btnDesmarcarTodos", "Desmarcar Todos");
    btnInverterSelecao = botao("btnInverterSelecao", "Inverter Seleção");
    hb->addStretch(1);
    vp->addWidget(pnlBotoes);
    pgcCortes->addTab(pendentes, S("Pendentes"));

    auto* descartados = new QWidget(pgcCortes);
    descartados->setObjectName(QStringLiteral("tbsDescartados"));
    auto* vd = new QVBoxLayout(descartados);
    grdDescartados = new ui::DBBandedTableView(descartados);
    grdDescartados->setObjectName(QStringLiteral("grdDescartados"));
    grdDescartados->setDataSource(&DS_Descartados);
    grdDescartados->setColumns({col("CODIGO_PRODUTO", "Código", 60), col("DESCRICAO_PRODUTO", "Descrição", 220),
                                col("NUMERO_PEDIDO", "Pedido", 65), col("QTDE_CORTE", "Qtde", 50),
                                col("PESO_CORTE", "KG", 70), col("CODIGO_UNIDADE_MEDIDO", "Unid.", 40),
                                col("VALOR_UNITARIO", "Vlr. Unit.", 75), col("DATA_DESCARTE", "Data Descarte", 120),
                                col("USUARIO_DESCARTE", "Usuário Descarte", 100)});
    vd->addWidget(grdDescartados, 1);
    pgcCortes->addTab(descartados, S("Descartados"));
    mainLayout()->addWidget(pgcCortes, 1);
    resize(1240, 560);

    // The menu and the buttons lead to the same handlers. Only the buttons are switched off for an
    // empty list, which is why each handler tests its own button first.
    auto* recuperar = PopupMenu3->addAction(S("Recuperar "));
    auto* descartar = PopupMenu3->addAction(S("Descartar"));
    ui::on(recuperar, &QAction::triggered, this, [this] { btnRecuperarClick(); });
    ui::on(descartar, &QAction::triggered, this, [this] { btnDescartarClick(); });
    ui::on(btnRecuperar, &QAbstractButton::clicked, this, [this] { btnRecuperarClick(); });
    ui::on(btnDescartar, &QAbstractButton::clicked, this, [this] { btnDescartarClick(); });
    ui::on(btnSelecionarTodos, &QAbstractButton::clicked, this, [this] { btnSelecionarTodosClick(); });
    ui::on(btnDesmarcarTodos, &QAbstractButton::clicked, this, [this] { btnDesmarcarTodosClick(); });
    ui::on(btnInverterSelecao, &QAbstractButton::clicked, this, [this] { btnInverterSelecaoClick(); });
    rdgTipoFiltro->onClick = [this](QObject*) { AbreCortes(); };

    // Runs after each open, so the buttons follow the rows of the current filter: with no pending
    // cut, neither reclaiming, discarding nor ticking is offered. It is assigned here so that it
    // is in place before the first open in FormShow.
    Q_Pendentes.afterOpen = [this](db::Dataset& d) {
        const bool linhas = !d.isEmpty();
        btnRecuperar->setEnabled(linhas);
        btnDescartar->setEnabled(linhas);
        HabilitaControles(pnlBotoes, linhas);
        d.fieldByName(QStringLiteral("VALOR_UNITARIO")).setDisplayFormat(QStringLiteral("###,##0.0000"));
        d.fieldByName(QStringLiteral("VALOR_TOTAL_ITEM")).setDisplayFormat(QStringLiteral("###,##0.00"));
        d.fieldByName(QStringLiteral("PESO_CORTE")).setDisplayFormat(QStringLiteral("###,##0.000"));
        d.fieldByName(QStringLiteral("DISPONIVEL_PESO")).setDisplayFormat(QStringLiteral("###,##0.000"));
    };
    Q_Descartados.afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("VALOR_UNITARIO")).setDisplayFormat(QStringLiteral("###,##0.0000"));
        d.fieldByName(QStringLiteral("PESO_CORTE")).setDisplayFormat(QStringLiteral("###,##0.000"));
    };
}

// The base form does its own work first, then the pending tab is brought to the front and both
// lists are read for the order now in the header.
void TF_DigitacaoPedidoListaCortesProdutos::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    pgcCortes->setCurrentIndex(0);
    AbreCortes();
}

// Reads both lists again with the header's current customer and order. It serves the first show, a
// change of filter and the refresh after a discard. Ticks are not stored in the database, so the
// new rows carry FLAG as the query returns it.
void TF_DigitacaoPedidoListaCortesProdutos::AbreCortes()
{
    db::Dataset& pedido = *m_cabecalho->MainTable;
    for (db::Query* q : {&Q_Pendentes, &Q_Descartados}) {
        // Closed before the parameters change, so that the open below runs the query with the new
        // values.
        q->close();
        q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(pedido.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
        q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
            .setValue(pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
        // A negative index, meaning no option chosen, counts as 0 and lists all orders.
        q->paramByName(QStringLiteral("LISTA_PEDIDOS")).setAsInteger(std::max(0, rdgTipoFiltro->itemIndex()));
        q->open();
    }
}

// Shared by the three selection buttons: 1 ticks, 0 unticks, and a negative value inverts each
// row. With flags 1, 0, 1, a call with -1 leaves 0, 1, 0.
void TF_DigitacaoPedidoListaCortesProdutos::MarcaCortes(int valor)
{
    if (!Q_Pendentes.active())
        return;
    grdPendentes->expandAll();
    // The grid shows the rows in the query's order.
    QVariantList chaves;
    // The keys are gathered before anything is edited, so the loop below finds each row by its key
    // and does not depend on row numbers while it moves the cursor and posts.
    const db::Field& chave = Q_Pendentes.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
    for (int r = 0; r < Q_Pendentes.recordCount(); ++r)
        chaves << chave.valueAt(r);
    for (const QVariant& k : chaves) {
        if (!Q_Pendentes.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), k))
            continue;
        const int atual = Q_Pendentes.fieldByName(QStringLiteral("FLAG")).asInteger();
        const int novo = valor < 0 ? (atual == 1 ? 0 : 1) : valor;
        // Rows that already have the wanted value are left alone, sparing an edit and a post.
        if (novo == atual)
            continue;
        // The post goes to the cached rows, where the click handlers later read FLAG.
        Q_Pendentes.edit();
        Q_Pendentes.fieldByName(QStringLiteral("FLAG")).setAsInteger(novo);
        Q_Pendentes.post();
    }
}

void TF_DigitacaoPedidoListaCortesProdutos::btnSelecionarTodosClick() { MarcaCortes(1); }

void TF_DigitacaoPedidoListaCortesProdutos::btnDesmarcarTodosClick() { MarcaCortes(0); }

void TF_DigitacaoPedidoListaCortesProdutos::btnInverterSelecaoClick() { MarcaCortes(-1); }

// Passes the ticked items to the discard statement through CLAUSULA_IN, after the user confirms,
// and then reads both lists again.
void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick()
{
    // Needed for the popup menu, whose action can be triggered while the button is disabled.
    if (!btnDescartar->isEnabled())
        return;
    Q_Pendentes.disableControls();
    // Turns the controls back on however the method ends: nothing ticked, a "no" to the question,
    // an exception or a normal finish.
    const auto fim = qScopeGuard([this] { Q_Pendentes.enableControls(); });
    // The list must start empty: items left by an earlier reclaim, or by a discard the user did
    // not confirm, would otherwise be discarded too.
    LimpaClausulaIn(kChaveCortes);
    int selecionados = 0;
    const db::Field& flag = Q_Pendentes.fieldByName(QStringLiteral("FLAG"));
    const db::Field& item = Q_Pendentes.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
    // Values are read by row number, so the current record stays where the user left it.
    for (int r = 0; r < Q_Pendentes.recordCount(); ++r)
        if (flag.valueAt(r).toInt() == 1) {
            InsereClausulaIn(kChaveCortes, item.valueAt(r).toDouble());
            ++selecionados;
        }
    if (selecionados == 0) {
        ui::Dialogs::instance().warning(S("Não há itens selecionados para realizar o descarte!"));
        return;
    }
    if (!ui::Dialogs::instance().question(S("Os itens selecionados serão descartados e não aparecerão mais como corte a "
                                            "ser resgatado. Confirma Operação?")))
        return;
    db::Session& s = *db::Session::defaultSession();
    // The statement takes no parameters; the items it touches are those stored under the key just
    // filled.
    s.transact([&] { s.exec(QLatin1String(kDescarte)); });
    AbreCortes();
}

// Collects the ticked cuts that have stock, checks their value against the customer's credit, then
// in one transaction adds them to the header's order and records the reclaimed quantity on each
// source item.
void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick()
{
    if (!btnRecuperar->isEnabled())
        return;
    Q_Pendentes.disableControls();
    const auto fim = qScopeGuard([this] { Q_Pendentes.enableControls(); });
    // Clears what an earlier reclaim or discard stored under the same key, so that only the rows
    // ticked now are locked.
    LimpaClausulaIn(kChaveCortes);
    int selecionados = 0;
    double valor = 0;
    const auto f = [this](const char* c) -> const db::Field& { return Q_Pendentes.fieldByName(QLatin1String(c)); };
    for (int r = 0; r < Q_Pendentes.recordCount(); ++r) {
        if (f("FLAG").valueAt(r).toInt() != 1)
            continue;
        // Counts the ticks, with or without stock, while valor sums only the rows put in the list.
        // With two ticked rows, one worth 100 with stock and one worth 50 without, selecionados is
        // 2 and valor is 100.
        ++selecionados;
        // Only what there is stock of is reclaimed.
        if (f("DISPONIVEL_PESO").valueAt(r).toDouble() > 0 && f("DISPONIVEL_CAIXA").valueAt(r).toDouble() > 0) {
            // Both stock figures have to be above zero: a row with 4 boxes but no weight available
            // is not put in the list.
            InsereClausulaIn(kChaveCortes, f("SEQUENCIAL_ITEM_PEDIDO").valueAt(r).toDouble());
            valor += f("VALOR_TOTAL_ITEM").valueAt(r).toDouble();
        }
    }
    // Asked before the transaction, so a refusal leaves the order and the cuts untouched. An empty
    // text means the value is accepted; any other text is the reason shown to the user.
    const QString recusa = m_cabecalho->LimiteCreditoUltrapassado(false, valor);
    if (!recusa.isEmpty()) {
        ui::Dialogs::instance().message(recusa, ui::MsgType::Warning, ui::Ok, S(".:: Advertência ::."));
        // No return follows, so the handler relies on this call not coming back.
        ui::Abort();
    }
    if (selecionados == 0) {
        ui::Dialogs::instance().warning(S("Não há itens selecionados para recuperar!"));
        return;
    }
    const double pedido = m_cabecalho->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    db::Session& s = *db::Session::defaultSession();
    // The lock, the second read and the updates must share one transaction, because FOR UPDATE
    // holds the rows only until it ends. Locking in key order lets two users with overlapping
    // selections wait for each other instead of deadlocking.
    s.transact([&] {
        // The cuts are locked first and read again after: one another user
        // has reclaimed or discarded since the list was read is skipped.
        s.exec(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT "
                              "NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 19) ORDER BY SEQUENCIAL_ITEM_PEDIDO FOR UPDATE"));
        // Quantities and stock used from here on come from this read, taken under the lock, and
        // not from the grid, whose figures may be out of date.
        db::Query reg;
        reg.setSql(SqlCortesResgate());
        reg.open();
        for (int i = 0; i < reg.recordCount(); ++i) {
            const auto v = [&reg, i](const char* c) { return reg.fieldByName(QLatin1String(c)).valueAt(i); };
            const double qtde = v("QTDE_CORTE").toDouble();
            // The reclaimed quantity is the smaller of cut and stock, and at least zero. For a cut
            // of 5, stock of 8 gives 5, stock of 3 gives 3 and stock of -2 gives 0.
            const double caixas = v("DISPONIVEL_CAIXA").toDouble();
            // Never less than nothing: the stock may have gone since.
            const double resgatado = std::max(0.0, caixas >= qtde ? qtde : caixas);
            // Weight and quantity are both passed because the statement chooses by the unit of the
            // order's line: a line in 'P' holding 12.5 with a cut weight of 7.5 becomes 20, while
            // a line in another unit adds QTDE_CORTE. EXPEDIDO becomes 1 only if the sum is 0.
            db::Params p;
            p.add(QStringLiteral("PESO_CORTE")).setAsFloat(v("PESO_CORTE").toDouble());
            p.add(QStringLiteral("QTDE_CORTE")).setAsFloat(qtde);
            p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido);
            p.add(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(v("SEQUENCIAL_PRODUTO").toDouble());
            // No row affected means the order has no line of this product, so one is inserted.
            // With two cuts of the same new product, the first inserts the line and the second
            // finds it and adds to it.
            if (s.exec(QLatin1String(kSomaLinha), p).affected() == 0) {
                db::Params n;
                n.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido);
                n.add(QStringLiteral("ITEM")).setAsFloat(v("SEQUENCIAL_ITEM_PEDIDO").toDouble());
                s.exec(QLatin1String(kNovaLinha), n);
            }
            db::Params r;
            r.add(QStringLiteral("RESGATADA")).setAsFloat(resgatado);
            r.add(QStringLiteral("ITEM")).setAsFloat(v("SEQUENCIAL_ITEM_PEDIDO").toDouble());
            // Only this update of the source item goes through EmModoReplicacao; the changes to
            // the order's lines above run as plain statements.
            EmModoReplicacao(s, [&] { s.exec(QLatin1String(kResgatado), r); });
        }
    });
    // Opens again with the parameters AbreCortes last set, then closes the dialog: unlike a
    // discard, a reclaim ends the user's work here.
    Q_Pendentes.close();
    Q_Pendentes.open();
    close();
}

// Entry point for the header form. It does nothing while the header's own button is disabled, so
// other callers are held to the same condition as a click.
void ListaCortesProdutos(TF_DigitacaoPedidoDetalhe& cabecalho)
{
    if (!cabecalho.btnListaCortesProdutos->isEnabled())
        return;
    // Declared before the dialog, so it is destroyed after it, whether the dialog closes normally
    // or an exception passes through. Swapping the two declarations would reverse that order.
    const ReleLinhasPedido rele(cabecalho);
    // Lives on the stack although it has a parent, which works because it is destroyed, and so
    // detached from the header, at the end of this function.
    TF_DigitacaoPedidoListaCortesProdutos dialogo(&cabecalho);
    ui::Dialogs::instance().showModal(&dialogo);
}

} // namespace korva
