/*
 * Moves shipped boxes between an origin order and a destination order, each held either in the
 * local database or in the master's foreign tables. Leaving an order field verifies the order and
 * notes in its link which database has it; leaving an item field resolves the product and opens
 * that side's box list. The four move buttons end in TransferirCaixas, which moves the selected
 * boxes through moveCaixa inside one transaction, updates the items and the label control, and
 * reopens the lists. An invoice cancellation drives the same handlers by code, and its flags
 * silence the questions and choose the automatic steps.
 */
#include "shipping/U_ExportacaoProdutosExpedidos.h"

#include "core/Configuracao.h"
#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/DbError.h"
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
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <initializer_list>

namespace korva::expedicao {

namespace {

// The values of link_PedidoOrigem and link_PedidoDestino, set by verificaPedido. The moves compare
// with REMOTO only, so an empty link, as before an order is verified, is treated as local.
const QString kLocal = QStringLiteral("LOCAL");
const QString kRemoto = QStringLiteral("REMOTO");

// A plant replicated from a master database names it in the settings; the
// owner's install step made the foreign server "master" and the foreign
// tables of master_korva_*. Without the setting no statement reaches it.
bool temMaster() { return !LeConfiguracao(QStringLiteral("replicacao/master")).toString().trimmed().isEmpty(); }

// The same statement over the master's foreign tables; the composed check's
// routine is read from the master's material instead.
QString noMaster(QString sql)
{
    // This replacement must come before the schema one: once korva_mat. had been renamed, the text
    // looked for here would no longer match. The inserted master_korva_mat is not prefixed twice,
    // since the underscore before korva leaves no word boundary for the expression below.
    sql.replace(QStringLiteral("korva_mat.composicao_virtual(pr.codigo_material)"),
                QStringLiteral("coalesce((SELECT m.composicao_virtual FROM master_korva_mat.material m"
                               " WHERE m.codigo_material = pr.codigo_material), 0)"));
    // Turns korva_ven.pedido into master_korva_ven.pedido. korva_pcp is not in the group, so those
    // tables are still read locally. Parameter names don't change, which lets callers bind the
    // same values to both forms of a statement.
    static const QRegularExpression esquema(QStringLiteral(R"(\bkorva_(ven|fin|mat)\.)"));
    return sql.replace(esquema, QStringLiteral("master_korva_\\1."));
}

// The boxes of the order's items whose product has the code (every item for
// code 0); the SIF is read where the box was made or entered.
const QString kPedidoNormal = QStringLiteral(
    "SELECT /*PRG# 8300*/ 'LOCAL' tipo, l.id_item_pedido_lote, l.sequencial_item_pedido, l.numero_caixa,"
    "       l.sequencial_produto, l.peso, l.data_producao, l.quantidade,"
    "       substr(lpad(pe.codigo_produto, 8, '0') || ' - ' || pe.descricao, 1, 250) produto,"
    "       i.sequencial_produto produto_pedido, l.sequencial_produto produto_expedido,"
    "       coalesce((SELECT max(t.codigo_sif) FROM korva_pcp.item_tabela_pcp t WHERE t.numero_caixa = l.numero_caixa),"
    "                (SELECT max(e.codigo_sif) FROM korva_pcp.lote_entrada e WHERE e.numero_lote = l.numero_lote))"
    "         codigo_sif"
    "  FROM korva_ven.item_pedido i"
    "  JOIN korva_ven.item_pedido_lote l ON l.sequencial_item_pedido = i.sequencial_item_pedido"
    "  JOIN korva_ven.produto pi ON pi.sequencial_produto = i.sequencial_produto"
    "  LEFT JOIN korva_ven.produto pe ON pe.sequencial_produto = l.sequencial_produto"
    " WHERE i.sequencial_pedido = :sequencial_pedido"
    "   AND (:codigo_produto = '0' OR pi.codigo_produto = :codigo_produto)"
    " ORDER BY l.numero_caixa, l.id_item_pedido_lote");

// The target order's items that can hold the box's product: the product
// itself, a composition holding it, or a composition of a composition.
const QString kItemPedidoDestinoLocal = QStringLiteral(
    "SELECT /*PRG# 8300*/ i.sequencial_item_pedido FROM korva_ven.item_pedido i"
    " WHERE i.sequencial_pedido = :sequencial_pedido AND i.sequencial_produto = :sequencial_produto_expedido"
    "   AND (:sequencial_item_pedido = 0 OR i.sequencial_item_pedido = :sequencial_item_pedido)"
    " UNION"
    " SELECT i.sequencial_item_pedido FROM korva_ven.item_pedido i"
    "  JOIN korva_ven.composicao c ON c.sequencial_produto = i.sequencial_produto"
    " WHERE i.sequencial_pedido = :sequencial_pedido AND c.sequencial_produto_filho = :sequencial_produto_expedido"
    "   AND (:sequencial_item_pedido = 0 OR i.sequencial_item_pedido = :sequencial_item_pedido)"
    " UNION"
    " SELECT i.sequencial_item_pedido FROM korva_ven.item_pedido i"
    "  JOIN korva_ven.composicao c ON c.sequencial_produto = i.sequencial_produto"
    "  JOIN korva_ven.composicao f ON f.sequencial_produto = c.sequencial_produto_filho"
    " WHERE i.sequencial_pedido = :sequencial_pedido AND f.sequencial_produto_filho = :sequencial_produto_expedido"
    "   AND (:sequencial_item_pedido = 0 OR i.sequencial_item_pedido = :sequencial_item_pedido)"
    " ORDER BY 1");

// Shown by DesfazerTransferenciaPedidoOrigemDestino when the destination still has boxes and the
// products must go item by item.
const QString kRestaramItens = QStringLiteral(
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
    "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" de todos os Pedidos de Destino");

// The default session must exist before any handler of the form runs a statement.
db::Session& sessao() { return *db::Session::defaultSession(); }

// For numeric values only. Text such as a box number is added by the caller to the returned
// object, as DesfazControleEtiqueta and TransferirCaixas do.
db::Params parametros(std::initializer_list<std::pair<const char*, double>> valores)
{
    db::Params p;
    for (const auto& [nome, valor] : valores)
        p.add(QString::fromLatin1(nome)).setAsFloat(valor);
    return p;
}

// Product codes are text; the numeric field's value as typed.
QString codigoProduto(double codigo) { return QString::number(qint64(codigo)); }

// Callers write no return after this call: they rely on Abort to leave the handler. The focus goes
// back to the field only when it is visible, because the handlers also run by code with the form
// not shown; a null foco means that no field is to blame.
void recusa(const QString& texto, QWidget* foco)
{
    ui::Dialogs::instance().error(texto);
    if (foco && foco->isVisible())
        foco->setFocus();
    ui::Abort();
}

// One search form is made on first use and then shared through the global pointer, so each search
// must set its own SQL and parameters again.
TF_PesquisaGlobal2& pesquisa2()
{
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    return *F_PesquisaGlobal2;
}

} // namespace

// Builds the two sides from the same lambdas. The queries and data sources come first because the
// grids are bound to them, and the handlers are connected after all the widgets they touch exist.
TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_ExportacaoProdutosExpedidos"));
    setWindowTitle(QStringLiteral("Exportação de Produtos Expedidos"));
    resize(1180, 620);
    B_Sair->setToolTip(QStringLiteral("Fechar a tela"));

    const auto botao = [this](const char* nome, const QString& texto, const QString& dica = {}) {
        auto* b = new ui::SpeedButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(dica);
        return b;
    };
    const auto numero = [this](const char* nome) {
        auto* e = new TNumEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDecimals(0);
        e->setFixedWidth(90);
        return e;
    };
    const auto rotulo = [this](const char* nome) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setMinimumWidth(160);
        return l;
    };
    const auto lista = [this](const char* nome) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        // Opening, closing and scrolling a list each recompute the four buttons, so code that
        // opens or closes one needn't do it. The handler reads both queries, hence neither may be
        // opened before both have been created.
        q->afterOpen = [this](db::Dataset& d) {
            if (db::Field* f = d.findField(QStringLiteral("PESO")))
                f->setDisplayFormat(QStringLiteral("##,###,##0.0"));
            HabilitaBotoesTransferencia();
        };
        q->afterClose = [this](db::Dataset&) { HabilitaBotoesTransferencia(); };
        q->afterScroll = [this](db::Dataset&) { HabilitaBotoesTransferencia(); };
        return q;
    };
    Q_Origem = lista("Q_Origem");
    Q_Destino = lista("Q_Destino");
    DS_Origem = new ui::DataSource(Q_Origem, this);
    DS_Destino = new ui::DataSource(Q_Destino, this);

    const auto grade = [this](const char* nome, ui::DataSource* ds) {
        auto* g = new ui::DBGrid(this);
        g->setObjectName(QString::fromLatin1(nome));
        g->setDataSource(ds);
        g->setReadOnly(true);
        // The selection is kept by this key, which TransferirCaixas later gives to locate. The
        // column must therefore stay in the list's SQL and keep the same name in both places.
        g->setMultiSelect(true, QStringLiteral("ID_ITEM_PEDIDO_LOTE"));
        g->setColumns({{QStringLiteral("NUMERO_CAIXA"), QStringLiteral("Número Caixa")},
                       {QStringLiteral("PRODUTO"), QStringLiteral("Produto"), true, {}, Qt::AlignLeft, 180},
                       {QStringLiteral("DATA_PRODUCAO"), QStringLiteral("Data Produção")},
                       {QStringLiteral("PESO"), QStringLiteral("Peso")},
                       {QStringLiteral("QUANTIDADE"), QStringLiteral("Qtde")},
                       {QStringLiteral("CODIGO_SIF"), QStringLiteral("SIF")},
                       {QStringLiteral("ID_ITEM_PEDIDO_LOTE"), QStringLiteral("Seq Item Lote")}});
        return g;
    };
    // Builds one side and stores its widgets in the members passed by reference. The order of
    // nomes is fixed: order field, its search button, its label, item field, its search button,
    // its label, grid. Swapping two entries would give widgets the wrong object names without any
    // error.
    const auto grupo = [&](const char* nome, const QString& titulo, TNumEdit*& pedido, ui::SpeedButton*& psqPedido,
                           QLabel*& lblPedido, TNumEdit*& item, ui::SpeedButton*& psqItem, QLabel*& lblItem,
                           ui::DBGrid*& grid, const char* nomes[7], ui::DataSource* ds) {
        auto* g = new QGroupBox(titulo, this);
        g->setObjectName(QString::fromLatin1(nome));
        auto* v = new QVBoxLayout(g);
        auto* campos = new QGridLayout;
        pedido = numero(nomes[0]);
        psqPedido = botao(nomes[1], QStringLiteral("..."));
        lblPedido = rotulo(nomes[2]);
        item = numero(nomes[3]);
        psqItem = botao(nomes[4], QStringLiteral("..."));
        lblItem = rotulo(nomes[5]);
        campos->addWidget(new QLabel(QStringLiteral("Pedido"), g), 0, 0);
        campos->addWidget(pedido, 0, 1);
        campos->addWidget(psqPedido, 0, 2);
        campos->addWidget(lblPedido, 0, 3);
        campos->addWidget(new QLabel(QStringLiteral("Produto"), g), 1, 0);
        campos->addWidget(item, 1, 1);
        campos->addWidget(psqItem, 1, 2);
        campos->addWidget(lblItem, 1, 3);
        campos->setColumnStretch(3, 1);
        // Adding the layout makes the group box the parent of these fields. Disabling GroupOrigem
        // or GroupDestino in FormShow therefore disables what is inside too.
        v->addLayout(campos);
        grid = grade(nomes[6], ds);
        v->addWidget(grid, 1);
        return g;
    };
    const char* nomesOrigem[7] = {"nedtPedOrigem", "btnPsqPedOrigem", "lblPedidoOrigem", "Edt_ItemOrigem",
                                  "b_item_origem", "lb_ItemOrigem", "cxGridOrigem"};
    const char* nomesDestino[7] = {"nedtPedDestino", "btnPsqPedDestino", "lblPedidoDestino", "Edt_ItemDestino",
                                   "b_item_destino", "Lb_ItemDestino", "cxGridDestino"};
    GroupOrigem = grupo("GroupOrigem", QStringLiteral(" Origem "), nedtPedOrigem, btnPsqPedOrigem, lblPedidoOrigem,
                        Edt_ItemOrigem, b_item_origem, lb_ItemOrigem, cxGridOrigem, nomesOrigem, DS_Origem);
    GroupDestino = grupo("GroupDestino", QStringLiteral(" Destino "), nedtPedDestino, btnPsqPedDestino,
                         lblPedidoDestino, Edt_ItemDestino, b_item_destino, Lb_ItemDestino, cxGridDestino,
                         nomesDestino, DS_Destino);

    PanelBotoes = new QFrame(this);
    PanelBotoes->setObjectName(QStringLiteral("PanelBotoes"));
    auto* meio = new QVBoxLayout(PanelBotoes);
    btnOrigemDestino = botao("btnOrigemDestino", QStringLiteral(">"), QStringLiteral("Insere o registro selecionado"));
    btnOrigemDestinoTodos = botao("btnOrigemDestinoTodos", QStringLiteral(">>"), QStringLiteral("Insere todos registros"));
    btnDestinoOrigem = botao("btnDestinoOrigem", QStringLiteral("<"), QStringLiteral("Retorna o registro selecionado"));
    btnDestinoOrigemTodos = botao("btnDestinoOrigemTodos", QStringLiteral("<<"), QStringLiteral("Retorna todos registros"));
    meio->addStretch(1);
    for (ui::SpeedButton* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
        meio->addWidget(b);
    meio->addStretch(1);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(GroupOrigem, 1);
    corpo->addWidget(PanelBotoes);
    corpo->addWidget(GroupDestino, 1);
    mainLayout()->addLayout(corpo, 1);

    // The same exit handlers are also called directly by the search buttons, FormShow, FormClose
    // and the undo, so they must work without a real change of focus.
    nedtPedOrigem->onExit = [this](QObject* s) { nedtPedOrigemExit(s); };
    nedtPedDestino->onExit = [this](QObject* s) { nedtPedDestinoExit(s); };
    Edt_ItemOrigem->onExit = [this](QObject* s) { Edt_ItemOrigemExit(s); };
    Edt_ItemDestino->onExit = [this](QObject* s) { Edt_ItemDestinoExit(s); };
    ui::ligaTeclaBusca(nedtPedOrigem, btnPsqPedOrigem);
    ui::ligaTeclaBusca(nedtPedDestino, btnPsqPedDestino);
    ui::ligaTeclaBusca(Edt_ItemOrigem, b_item_origem);
    ui::ligaTeclaBusca(Edt_ItemDestino, b_item_destino);
    using T = TF_ExportacaoProdutosExpedidos;
    // Binds a click to a member function and passes the button as its Sender.
    const auto liga = [this](ui::SpeedButton* b, void (T::*h)(QObject*)) {
        ui::on(b, &QAbstractButton::clicked, this, [this, b, h] { (this->*h)(b); });
    };
    liga(btnPsqPedOrigem, &T::btnPsqPedOrigemClick);
    liga(btnPsqPedDestino, &T::btnPsqPedDestinoClick);
    liga(b_item_origem, &T::b_item_origemClick);
    liga(b_item_destino, &T::b_item_destinoClick);
    liga(btnOrigemDestino, &T::btnOrigemDestinoClick);
    liga(btnOrigemDestinoTodos, &T::btnOrigemDestinoTodosClick);
    liga(btnDestinoOrigem, &T::btnDestinoOrigemClick);
    liga(btnDestinoOrigemTodos, &T::btnDestinoOrigemTodosClick);
    // Both lists are still closed here, so this leaves the four buttons disabled.
    HabilitaBotoesTransferencia();
}

TF_ExportacaoProdutosExpedidos::~TF_ExportacaoProdutosExpedidos()
{
    // The lists' handlers reach the buttons: none may run while they go.
    for (db::Query* q : {Q_Origem, Q_Destino}) {
        // The queries are children of the form and are destroyed in its base destructor, when the
        // part of the object that these handlers use is already gone.
        q->afterClose = nullptr;
        q->afterScroll = nullptr;
    }
}

// A direction needs its source list open with at least one row and its target list open, though
// the target may be empty. With 3 boxes in the origin and none in an open destination, > and >>
// are enabled while < and << are not.
void TF_ExportacaoProdutosExpedidos::HabilitaBotoesTransferencia()
{
    const bool origem = Q_Origem->active();
    const bool destino = Q_Destino->active();
    btnOrigemDestino->setEnabled(origem && !Q_Origem->isEmpty() && destino);
    btnOrigemDestinoTodos->setEnabled(origem && !Q_Origem->isEmpty() && destino);
    btnDestinoOrigem->setEnabled(destino && !Q_Destino->isEmpty() && origem);
    btnDestinoOrigemTodos->setEnabled(destino && !Q_Destino->isEmpty() && origem);
}

// ---- Orders and items ----

void TF_ExportacaoProdutosExpedidos::verificaPedido(TNumEdit* campo, QLabel* rotulo, QString& link, bool destino)
{
    const double pedido = campo->Value();
    // The destination must still be open; an invoiced origin only when the
    // cancellation of its invoice moves it, or the returns wizard moves the
    // boxes of the returned (so invoiced) order.
    const bool faturado = (executandoCancelamentoNFe || executandoDevolucao) && !destino;
    // The state is wrapped in coalesce because a comparison with null is not true in SQL and would
    // drop an order without a state; as a blank it counts as open. A destination may be neither F
    // nor C, an origin only not F, and an origin in a cancellation or return passes in any state.
    const QString sql =
        QStringLiteral("SELECT /*PRG# 8300*/ c.razao_social, p.codigo_empresa FROM korva_ven.pedido p"
                       "  JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente"
                       " WHERE p.sequencial_pedido = :pedido AND ") +
        (destino ? QStringLiteral("coalesce(p.situacao, ' ') NOT IN ('F', 'C')")
                 : faturado ? QStringLiteral("TRUE") : QStringLiteral("coalesce(p.situacao, ' ') <> 'F'"));
    const db::Params p = parametros({{"pedido", pedido}});
    // The local database is asked first and the master only when it has no row, so an order number
    // present in both is taken as local.
    if (const db::Result r = sessao().exec(sql, p); r.rows() > 0) {
        rotulo->setText(r.text(0, 0));
        link = kLocal;
        return;
    }
    // Without a master database an order not found here does not exist.
    if (temMaster()) {
        if (const db::Result r = sessao().exec(noMaster(sql), p); r.rows() > 0) {
            rotulo->setText(r.text(0, 0));
            link = kRemoto;
            return;
        }
    }
    // The callers emptied the link before coming here, so a refused order leaves neither a
    // customer name nor a database behind.
    rotulo->clear();
    recusa(destino ? QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!")
                   : QStringLiteral("Pedido Inexistente ou já Faturado!"),
           campo);
}

// An unchanged number is not verified again, which makes the real exit after a search harmless. A
// new one closes the box list, which stays closed until the item field is processed, because its
// rows belong to the previous order.
void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(QObject*)
{
    const double valor = nedtPedOrigem->Value();
    if (valor != 0 && valor != pedidoOrigemAntigo) {
        Q_Origem->close();
        link_PedidoOrigem.clear();
        verificaPedido(nedtPedOrigem, lblPedidoOrigem, link_PedidoOrigem, false);
    } else if (valor == 0) {
        lblPedidoOrigem->setText(QStringLiteral("-"));
    }
    // Reached only when the order was accepted or the field holds 0. A refused number is not
    // remembered, so leaving the field with it once more verifies it again.
    pedidoOrigemAntigo = valor;
}

void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(QObject*)
{
    const double valor = nedtPedDestino->Value();
    if (valor != 0 && valor != pedidoDestinoAntigo) {
        Q_Destino->close();
        link_PedidoDestino.clear();
        verificaPedido(nedtPedDestino, lblPedidoDestino, link_PedidoDestino, true);
    } else if (valor == 0) {
        lblPedidoDestino->setText(QStringLiteral("-"));
    }
    // Tested even when the number didn't change, since the origin may have changed meanwhile. It
    // stands before the assignment below, so a destination refused for being equal to the origin
    // is not remembered.
    if (valor == nedtPedOrigem->Value())
        recusa(QStringLiteral("Pedido de Origem e Destino iguais, verifique!"), nedtPedDestino);
    pedidoDestinoAntigo = valor;
}

// Tells whether the order has products that can't be moved all at once, either composed or with a
// similar product. With avisa the answer yes becomes a refusal that sends the user to the item
// field; without it the caller just learns the fact, as SetarPedidoOrigemDestino does.
bool TF_ExportacaoProdutosExpedidos::temCompostoOuSimilar(double pedido, bool avisa, bool remoto)
{
    const db::Params p = parametros({{"sequencial_pedido", pedido}});
    const auto onde = [remoto](const QString& sql) { return remoto ? noMaster(sql) : sql; };
    // Each row gives the two composition flags of one product, and sorting both downwards brings a
    // set flag to the top. Rows (0,0) and (0,1) put (0,1) first, and rows (0,1) and (1,0) put
    // (1,0) first; either way one look at row 0 answers for the whole order.
    const db::Result composto = sessao().exec(
        onde(QStringLiteral("SELECT /*PRG# 8300*/ pr.sequencial_produto, coalesce(pr.romaneio_composicao, 0),"
                       "       korva_mat.composicao_virtual(pr.codigo_material)"
                       "  FROM korva_ven.item_pedido i JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto"
                       " WHERE i.sequencial_pedido = :sequencial_pedido"
                       " ORDER BY coalesce(pr.romaneio_composicao, 0) DESC, 3 DESC")),
        p);
    // The first row tells: the composed ones are listed first.
    if (composto.rows() > 0 && (composto.text(0, 1).toDouble() == 1 || composto.text(0, 2).toDouble() == 1)) {
        if (avisa) {
            lb_ItemOrigem->clear();
            recusa(QStringLiteral("O Pedido Origem possui itens com produto composto! É necessário transferir item a "
                                  "item!"),
                   Edt_ItemOrigem);
        }
        return true;
    }
    // A product counts as similar on both sides of the relation: when it belongs to a group itself
    // and when it is the one that a group replaces.
    const db::Result similar = sessao().exec(
        onde(QStringLiteral("SELECT /*PRG# 8300*/ g.id_grupo_produto FROM korva_ven.grupo_produto g"
                       " WHERE g.sequencial_produto IN (SELECT i.sequencial_produto FROM korva_ven.item_pedido i"
                       "                                 WHERE i.sequencial_pedido = :sequencial_pedido)"
                       "    OR g.produto_substituido IN (SELECT i.sequencial_produto FROM korva_ven.item_pedido i"
                       "                                  WHERE i.sequencial_pedido = :sequencial_pedido)")),
        p);
    if (similar.rows() > 0) {
        if (avisa) {
            lb_ItemOrigem->clear();
            recusa(QStringLiteral("O Pedido Origem possui itens com produto similar! É necessário transferir item a "
                                  "item!"),
                   Edt_ItemOrigem);
        }
        return true;
    }
    return false;
}

// Points a box list at an order and product and opens it. Code 0 becomes the text '0', which the
// statement reads as every item. The parameters are set after the SQL because they belong to the
// new statement, and opening it refreshes the move buttons through afterOpen.
void TF_ExportacaoProdutosExpedidos::abreLista(db::Query* lista, double pedido, double codigo, bool remoto)
{
    lista->close();
    // The remote list reads the SIF here, where the boxes were made.
    lista->setSql(remoto ? noMaster(kPedidoNormal).replace(QStringLiteral("'LOCAL' tipo"), QStringLiteral("'REMOTO' tipo"))
                         : kPedidoNormal);
    lista->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(pedido);
    lista->paramByName(QStringLiteral("codigo_produto")).setAsString(codigoProduto(codigo));
    lista->open();
}

// Turns the typed product code into an item of that side's order, stores the item's key for the
// moves and opens the box list. Code 0 stands for the whole order.
void TF_ExportacaoProdutosExpedidos::verificaItem(bool origem)
{
    TNumEdit* campo = origem ? Edt_ItemOrigem : Edt_ItemDestino;
    QLabel* rotulo = origem ? lb_ItemOrigem : Lb_ItemDestino;
    const double pedido = (origem ? nedtPedOrigem : nedtPedDestino)->Value();
    // Without an order there is nothing to look in; the stored item and the list stay as they
    // were.
    if (pedido == 0)
        return;
    const double codigo = campo->Value();
    db::Params p;
    p.add(QStringLiteral("pedido")).setAsFloat(pedido);
    p.add(QStringLiteral("codigo")).setAsString(codigoProduto(codigo));
    // The destination keeps its order even without an item of the product;
    // the master's items are looked up as the origin's are.
    const QString itens = QStringLiteral("SELECT /*PRG# 8300*/ pr.descricao, i.sequencial_item_pedido"
                                "  FROM korva_ven.item_pedido i JOIN korva_ven.produto pr"
                                "    ON pr.sequencial_produto = i.sequencial_produto"
                                " WHERE i.sequencial_pedido = :pedido AND (:codigo = '0' OR pr.codigo_produto = :codigo)"
                                " ORDER BY i.sequencial_item_pedido");
    db::Result r = sessao().exec(
        origem ? itens
               : QStringLiteral("SELECT /*PRG# 8300*/ pr.descricao, i.sequencial_item_pedido"
                                "  FROM korva_ven.pedido p"
                                "  LEFT JOIN korva_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido"
                                "   AND i.sequencial_produto IN (SELECT x.sequencial_produto FROM korva_ven.produto x"
                                "                                 WHERE :codigo = '0' OR x.codigo_produto = :codigo)"
                                "  LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto"
                                " WHERE p.sequencial_pedido = :pedido ORDER BY i.sequencial_item_pedido"),
        p);
    // The destination's local statement starts from the order itself and returns a row even when
    // no item matches. No row there thus means that the order is not in this database, which is
    // when the master is asked.
    const bool remoto = r.rows() == 0 && temMaster();
    if (remoto)
        r = sessao().exec(noMaster(itens), p);
    if (r.rows() == 0) {
        rotulo->clear();
        recusa(QStringLiteral("Item Pedido inexistente!"), campo);
    }
    // A reference, so that one body fills the member of the side being handled. The moves pass it
    // on as TargetItem when this side is the target.
    double& item = origem ? nSeqItemPedidoOrigem : nSeqItemPedidoDestino;
    if (codigo != 0) {
        rotulo->setText(r.text(0, 0));
        // When the order has the product on several items, the lowest key is taken because of the
        // ORDER BY: with items 41 and 57 it is 41. Boxes sent to this side then go to that item
        // alone.
        item = r.text(0, 1).toDouble();
    } else {
        if (origem)
            temCompostoOuSimilar(pedido, true, remoto);
        rotulo->setText(QStringLiteral("<Todos>"));
        // Zero lifts the item condition in the target statement: any item of the order that can
        // hold the box's product will do.
        item = 0;
    }
    abreLista(origem ? Q_Origem : Q_Destino, pedido, codigo, remoto);
    if (origem && isVisible() && nedtPedDestino->isEnabled())
        nedtPedDestino->setFocus();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(QObject*) { verificaItem(true); }

void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(QObject*) { verificaItem(false); }

// ---- Searches ----

QVariant TF_ExportacaoProdutosExpedidos::pesquisa(const QString& sql, double pedido)
{
    TF_PesquisaGlobal2& p = pesquisa2();
    p.Query->close();
    // The SQL must be set before the parameter is looked up, as the parameters come from it. The
    // two order searches have no such parameter and pass 0, which is then not used.
    p.Query->setSql(sql);
    if (db::Param* param = p.Query->params().findParam(QStringLiteral("sequencial_pedido")))
        param->setAsFloat(pedido);
    return p.Open(sql, 1, 1, 4, pgWordSearch);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick(QObject*)
{
    if (isVisible())
        nedtPedOrigem->setFocus();
    // While an invoice is being cancelled the filter is dropped, since the origin is then an order
    // already invoiced. verificaPedido accepts it under the same flag.
    const QVariant v = pesquisa(
        QStringLiteral("SELECT /*PRG# 8300*/ p.sequencial_pedido \"Pedido\", p.numero_pedido \"Nr. Pedido\","
                       "       p.data_emissao \"Data Emissão\", c.razao_social \"Cliente\""
                       "  FROM korva_ven.pedido p JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente") +
            (executandoCancelamentoNFe ? QString() : QStringLiteral(" WHERE coalesce(p.situacao, ' ') <> 'F'")),
        0);
    if (v.isNull())
        return;
    nedtPedOrigem->SetValue(v.toDouble());
    // Run at once, so that the customer and the link are known without waiting for the user to
    // leave the field.
    nedtPedOrigemExit(nedtPedOrigem);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick(QObject*)
{
    if (isVisible())
        nedtPedDestino->setFocus();
    // The search leaves out only invoiced orders. A cancelled one can be picked, but
    // verificaPedido refuses it in the exit handler below.
    const QVariant v = pesquisa(
        QStringLiteral("SELECT /*PRG# 8300*/ p.sequencial_pedido \"Pedido\", p.data_emissao \"Data Emissão\","
                       "       c.razao_social \"Cliente\""
                       "  FROM korva_ven.pedido p JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente"
                       " WHERE coalesce(p.situacao, ' ') <> 'F'"),
        0);
    if (v.isNull())
        return;
    nedtPedDestino->SetValue(v.toDouble());
    nedtPedDestinoExit(nedtPedDestino);
}

namespace {
// DISTINCT because an order may hold the same product on several items, while the user picks a
// product and not an item. The chosen value goes into the item field as a product code.
const QString kProdutosDoPedido = QStringLiteral(
    "SELECT DISTINCT /*PRG# 8300*/ pr.codigo_produto \"Produto\", pr.descricao \"Descrição\""
    "  FROM korva_ven.item_pedido i JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto"
    " WHERE i.sequencial_pedido = :sequencial_pedido");
}

void TF_ExportacaoProdutosExpedidos::b_item_origemClick(QObject*)
{
    if (isVisible())
        Edt_ItemOrigem->setFocus();
    const QVariant v = pesquisa(kProdutosDoPedido, nedtPedOrigem->Value());
    if (v.isNull())
        return;
    Edt_ItemOrigem->SetValue(v.toDouble());
    Edt_ItemOrigemExit(Edt_ItemOrigem);
}

void TF_ExportacaoProdutosExpedidos::b_item_destinoClick(QObject*)
{
    if (isVisible())
        Edt_ItemDestino->setFocus();
    const QVariant v = pesquisa(kProdutosDoPedido, nedtPedDestino->Value());
    if (v.isNull())
        return;
    Edt_ItemDestino->SetValue(v.toDouble());
    Edt_ItemDestinoExit(Edt_ItemDestino);
}

// ---- Show, entry points, close ----

void TF_ExportacaoProdutosExpedidos::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    for (ui::SpeedButton* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
        b->setEnabled(false);
    // An order already filled in comes from the calling code. It goes through the usual
    // verification, which also sets its link, and is then locked; if it is refused, the handler is
    // left before the lock.
    if (nedtPedOrigem->Value() != 0) {
        nedtPedOrigemExit(nedtPedOrigem);
        nedtPedOrigem->setEnabled(false);
    }
    if (nedtPedDestino->Value() != 0) {
        nedtPedDestinoExit(nedtPedDestino);
        nedtPedDestino->setEnabled(false);
    }
    // Normal use ends here, and so does the undo, which needs the orders verified but makes its
    // move itself in the opposite direction.
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido)
        return;
    // The plain cancellation does everything without the user: open the origin's boxes, move them
    // all, then open the destination to show the result. When there are composed or similar
    // products this is skipped, because opening the whole origin would be refused.
    if (!vSimilarComposicao) {
        Edt_ItemOrigem->setEnabled(true);
        Edt_ItemOrigemExit(Edt_ItemOrigem);
        // Without this test an origin that has no boxes would reach the refusal in
        // TransferirCaixas and stop the showing of the form.
        if (Q_Origem->active() && !Q_Origem->isEmpty())
            btnOrigemDestinoTodosClick(btnOrigemDestinoTodos);
        Edt_ItemDestino->setEnabled(true);
        Edt_ItemDestinoExit(Edt_ItemDestino);
    }
    // With composed or similar products the user has to work item by item, so the controls are
    // opened; otherwise the move is done and they are closed. Disabling PanelBotoes also covers
    // the > button, which is not listed by itself.
    for (QWidget* w : std::initializer_list<QWidget*>{nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino,
                                                       GroupOrigem, GroupDestino, PanelBotoes, btnDestinoOrigemTodos,
                                                       btnDestinoOrigem, btnOrigemDestinoTodos, b_item_origem,
                                                       b_item_destino})
        w->setEnabled(vSimilarComposicao);
    // The pair of orders was set by the cancellation, so neither may be exchanged through a
    // search.
    btnPsqPedOrigem->setEnabled(false);
    btnPsqPedDestino->setEnabled(false);
}

// Entry for the cancellation of an invoice: it prepares the fields, shows the form, whose FormShow
// does the move, and lets FormClose work out the result. A zero order returns before any flag is
// touched. Nothing in here resets executandoCancelamentoNFe, so the form stays in that mode.
void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino)
{
    if (AOrigem == 0 || ADestino == 0)
        return;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    nedtPedOrigem->SetValue(AOrigem);
    Edt_ItemOrigem->SetValue(0);
    nedtPedDestino->SetValue(ADestino);
    Edt_ItemDestino->SetValue(0);
    // Asked without a warning, because the answer only chooses between the automatic move and the
    // manual one in FormShow. It must be known before the form is shown.
    vSimilarComposicao = temCompostoOuSimilar(AOrigem, false);
    // The undo uses this method for the preparation alone and goes on by itself, without a modal
    // window.
    if (vDesfazerTransferenciaPedido)
        return;
    ui::Dialogs::instance().showModal(this);
    FormClose();
}

// Leaves in vFinalizadaTransferencia whether the origin has been emptied. Outside a cancellation,
// or without an origin, the answer is false.
void TF_ExportacaoProdutosExpedidos::FormClose()
{
    vFinalizadaTransferencia = false;
    if (!executandoCancelamentoNFe || nedtPedOrigem->Value() == 0)
        return;
    const double origem = nedtPedOrigem->Value();
    if (vSimilarComposicao) {
        // The products are opened one by one, since asking for all of them would be refused for a
        // composed or similar product. With three products and boxes left on the second, the loop
        // stops there and the result is false. An order without items gives false as well.
        const db::Result produtos = sessao().exec(
            QStringLiteral("SELECT DISTINCT /*PRG# 8300*/ pr.codigo_produto, pr.descricao FROM korva_ven.item_pedido i"
                           "  JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto"
                           " WHERE i.sequencial_pedido = :sequencial_pedido"),
            parametros({{"sequencial_pedido", origem}}));
        vFinalizadaTransferencia = produtos.rows() > 0;
        for (int i = 0; i < produtos.rows() && vFinalizadaTransferencia; ++i) {
            Edt_ItemOrigem->SetValue(produtos.text(i, 0).toDouble());
            Edt_ItemOrigemExit(Edt_ItemOrigem);
            vFinalizadaTransferencia = Q_Origem->isEmpty();
        }
        return;
    }
    // Goes straight to the list and not through the item field. The link says which database has
    // the order, so a remote origin is counted on the master.
    abreLista(Q_Origem, origem, 0, link_PedidoOrigem == kRemoto);
    vFinalizadaTransferencia = Q_Origem->isEmpty();
}

// Sends the boxes back from the destination to the origin when a cancellation is undone. False
// means that boxes remained and the user must move them by hand; true covers both a finished
// return and a pair with a zero order, where there is nothing to undo.
bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino)
{
    if (AOrigem == 0 || ADestino == 0)
        return true;
    // Must be set before the call below, which would otherwise open the modal window. It also
    // keeps FormShow from moving boxes forward and lets TransferirCaixas accept an empty source in
    // silence.
    vDesfazerTransferenciaPedido = true;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    // An earlier showing for the cancellation may have left these fields disabled.
    for (TNumEdit* e : {nedtPedOrigem, Edt_ItemOrigem, nedtPedDestino, Edt_ItemDestino})
        e->setEnabled(true);
    nedtPedOrigem->SetValue(AOrigem);
    Edt_ItemOrigem->SetValue(0);
    nedtPedDestino->SetValue(ADestino);
    Edt_ItemDestino->SetValue(0);
    // Called directly, with no window, to verify both orders and set their links; without the
    // links the moves would take a remote order for a local one.
    FormShow(this);
    // Composed or similar products are not moved back here. The method only checks that the
    // destination is already empty, and one row is enough to know that it isn't.
    if (vSimilarComposicao) {
        const db::Result caixas = sessao().exec(
            QStringLiteral("SELECT /*PRG# 8300*/ 1 FROM korva_ven.item_pedido_lote l"
                           "  JOIN korva_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido"
                           " WHERE i.sequencial_pedido = :sequencial_pedido LIMIT 1"),
            parametros({{"sequencial_pedido", ADestino}}));
        if (caixas.rows() > 0) {
            ui::Dialogs::instance().error(kRestaramItens);
            return false;
        }
        return true;
    }
    Edt_ItemOrigem->setEnabled(true);
    // Both lists must be loaded before the move: the destination's is the source of the boxes, and
    // the item fields set to 0 make it cover the whole order.
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    Edt_ItemDestino->setEnabled(true);
    Edt_ItemDestinoExit(Edt_ItemDestino);
    btnDestinoOrigemTodos->setEnabled(true);
    btnDestinoOrigemTodosClick(btnDestinoOrigemTodos);
    return true;
}

// ---- The four moves ----

namespace {
bool confirma(const QString& texto)
{
    return ui::Dialogs::instance().question(texto, QStringLiteral(".:: Confirmação ::."));
}
const QString kPerguntaSelecionadas = QStringLiteral(
    "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?");
const QString kPerguntaTodas =
    QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?");
} // namespace

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(QObject*)
{
    // nTodos holds the kind of move last asked for: 0 for the selected boxes, 1 for all towards
    // the destination and 2 for all back to the origin. It is set before the question, so a no
    // leaves it changed.
    nTodos = 0;
    if (!confirma(kPerguntaSelecionadas))
        return;
    TransferirCaixas(cxGridOrigem, cxGridDestino, nedtPedOrigem->Value(), nedtPedDestino->Value(),
                     nSeqItemPedidoDestino, link_PedidoOrigem, link_PedidoDestino, false);
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(QObject*)
{
    nTodos = 1;
    // FormShow presses this button by code during a cancellation, where there is no user to ask.
    if (!executandoCancelamentoNFe && !confirma(kPerguntaTodas))
        return;
    TransferirCaixas(cxGridOrigem, cxGridDestino, nedtPedOrigem->Value(), nedtPedDestino->Value(),
                     nSeqItemPedidoDestino, link_PedidoOrigem, link_PedidoDestino, true);
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(QObject*)
{
    nTodos = 0;
    if (!confirma(kPerguntaSelecionadas))
        return;
    // The way back swaps grids, orders, target item and links together. A pair left unswapped
    // would look for the boxes in the wrong order or the wrong database.
    TransferirCaixas(cxGridDestino, cxGridOrigem, nedtPedDestino->Value(), nedtPedOrigem->Value(),
                     nSeqItemPedidoOrigem, link_PedidoDestino, link_PedidoOrigem, false);
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(QObject*)
{
    nTodos = 2;
    if (!executandoCancelamentoNFe && !confirma(kPerguntaTodas))
        return;
    TransferirCaixas(cxGridDestino, cxGridOrigem, nedtPedDestino->Value(), nedtPedOrigem->Value(),
                     nSeqItemPedidoOrigem, link_PedidoDestino, link_PedidoOrigem, true);
}

// Takes back the control row of a box's last move if that move was between the same two orders,
// and says whether it did. A box that went 100 to 200 and then 200 to 300 has two rows; moving it
// from 300 back to 200 deletes the second and leaves the first, so the rows still tell how it got
// to 200.
bool TF_ExportacaoProdutosExpedidos::DesfazControleEtiqueta(const QString& NumeroCaixa, double PedidoA, double PedidoB)
{
    db::Params p;
    p.add(QStringLiteral("numero_caixa"), db::DataType::String).setAsString(NumeroCaixa);
    // The box's latest move is the one a move back undoes.
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG# 8300*/ id_controle_etiqueta, sequencial_pedido_origem, sequencial_pedido_destino"
                       "  FROM korva_ven.controle_etiqueta WHERE numero_caixa = :numero_caixa"
                       " ORDER BY id_controle_etiqueta DESC LIMIT 1"),
        p);
    if (r.rows() == 0)
        return false;
    const double origem = r.text(0, 1).toDouble();
    const double destino = r.text(0, 2).toDouble();
    // Both directions are accepted, so the caller may pass the two orders in either order.
    if (!((origem == PedidoB && destino == PedidoA) || (origem == PedidoA && destino == PedidoB)))
        return false;
    sessao().exec(QStringLiteral("DELETE FROM korva_ven.controle_etiqueta WHERE id_controle_etiqueta = :id"),
                  parametros({{"id", r.text(0, 0).toDouble()}}));
    return true;
}

void TF_ExportacaoProdutosExpedidos::TransferirCaixas(ui::DBGrid* SourceView, ui::DBGrid* TargetView,
                                                      double SourceOrder, double TargetOrder, double TargetItem,
                                                      const QString& SourceLink, const QString& TargetLink, bool All)
{
    // The checks come first and each leaves before controls are disabled or a transaction is
    // opened, so that a refusal has nothing to restore.
    db::Session& s = sessao();
    const bool origemRemota = SourceLink == kRemoto;
    const bool alvoRemoto = TargetLink == kRemoto;
    // Both grids must be bound to a db::Query through their data source, as the constructor does;
    // the cast doesn't check it.
    db::Query& origem = *static_cast<db::Query*>(SourceView->dataSource()->dataset());
    db::Query& alvo = *static_cast<db::Query*>(TargetView->dataSource()->dataset());
    // Key 1 collects the source items and key 2 the target items touched by this move. Rows left
    // from an earlier one would have those items updated again.
    s.exec(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (1, 2)"));
    if (!origem.active() || origem.isEmpty()) {
        if (vDesfazerTransferenciaPedido)
            return;
        recusa(QStringLiteral("Nenhum Registro encontrado para transferir !"), nullptr);
    }
    if ((Edt_ItemOrigem->Value() != 0 && Edt_ItemDestino->Value() == 0) ||
        (Edt_ItemDestino->Value() != 0 && Edt_ItemOrigem->Value() == 0))
        recusa(QStringLiteral("Selecione o item de destino!"), nullptr);
    // Moving all is done by selecting every row, so that both kinds of move go on from the same
    // list of keys.
    if (All) {
        SourceView->clearSelectedRows();
        for (origem.first(); !origem.eof(); origem.next())
            SourceView->setCurrentRowSelected(true);
    }
    // The keys are copied before the loop, which moves the current row with locate.
    const QVariantList caixas = SourceView->selectedKeys();
    if (caixas.isEmpty())
        recusa(QStringLiteral("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha "
                              "desejada !"),
               nullptr);
    if (SourceOrder == 0)
        recusa(QStringLiteral("É necessário selecionar o pedido onde se encontram as etiquetas !"), nullptr);
    if (TargetOrder == 0)
        recusa(QStringLiteral("É necessário selecionar o pedido para onde serão movidas as etiquetas !"), nullptr);
    // The order may have been invoiced since it was verified, so its state is read again just
    // before the move. Cancellations and returns are exempt, because their source is an invoiced
    // order.
    if (!executandoDevolucao && !executandoCancelamentoNFe &&
        s.exec(QStringLiteral("SELECT 1 FROM korva_ven.pedido WHERE sequencial_pedido = :pedido AND situacao = 'F'"),
               parametros({{"pedido", SourceOrder}}))
                .rows() > 0)
        recusa(QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!"), nullptr);

    // Keeps the grid from following each locate in the loop. reabre enables the controls again,
    // and it runs both after success and in the catch block.
    origem.disableControls();
    // When the caller already has a transaction open the move joins it, and the commit is left to
    // the caller.
    const bool minha = !s.inTransaction();
    if (minha)
        s.startTransaction();
    QString naoTransferidos;
    QString ultimoNaoTransferido;
    QStringList movidas;
    try {
        // A source of the master's, or one without category, drops nothing here.
        const db::Result categoria =
            s.exec(QStringLiteral("SELECT /*PRG# 8300*/ c.gera_consistencia_entrada FROM korva_ven.pedido p"
                                  "  JOIN korva_ven.categoria_pedido c"
                                  "    ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido"
                                  " WHERE p.sequencial_pedido = :pedido"),
                   parametros({{"pedido", SourceOrder}}));
        const bool consistencia = categoria.rows() > 0 && categoria.text(0, 0).toDouble() == 1;
        for (const QVariant& chave : caixas) {
            // A key that is no longer in the list is passed over without a message.
            if (!origem.locate(QStringLiteral("ID_ITEM_PEDIDO_LOTE"), chave))
                continue;
            const double caixa = origem.fieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).asFloat();
            const double itemOrigem = origem.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).asFloat();
            const QString numero = origem.fieldByName(QStringLiteral("NUMERO_CAIXA")).asString();
            const QString produto = origem.fieldByName(QStringLiteral("PRODUTO")).asString();
            const db::Result destino = s.exec(
                alvoRemoto ? noMaster(kItemPedidoDestinoLocal) : kItemPedidoDestinoLocal,
                parametros({{"sequencial_produto_expedido", origem.fieldByName(QStringLiteral("PRODUTO_EXPEDIDO")).asFloat()},
                            {"sequencial_pedido", TargetOrder},
                            {"sequencial_item_pedido", TargetItem}}));
            // A product that the target order can't hold stops nothing: it is noted for the final
            // message and the other boxes go on. Consecutive boxes of the same product are named
            // once.
            if (destino.rows() == 0) {
                if (produto != ultimoNaoTransferido) {
                    naoTransferidos += naoTransferidos.isEmpty()
                                           ? QStringLiteral("Os seguintes produtos não estão cadastrados no pedido "
                                                            "destino e não puderam ser transferidos.\r") +
                                                 produto
                                           : QStringLiteral("\r") + produto;
                    ultimoNaoTransferido = produto;
                }
            } else {
                // When several target items can hold the product the lowest key is used, as the
                // statement sorts by it: with items 12 and 30 the box goes to 12.
                const double itemDestino = destino.text(0, 0).toDouble();
                moveCaixa(caixa, numero, itemOrigem, itemDestino, origemRemota, alvoRemoto);
                // Several boxes of one item write the same numbers more than once. The IN and the
                // DISTINCT further down absorb the repeats.
                s.exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, :origem), (2, :destino)"),
                       parametros({{"origem", itemOrigem}, {"destino", itemDestino}}));
                movidas << numero;
            }
            if (consistencia) {
                db::Params p = parametros({{"pedido", SourceOrder}});
                p.add(QStringLiteral("numero_caixa"), db::DataType::String).setAsString(numero);
                s.exec(QStringLiteral("DELETE FROM korva_ven.consistencia_item_recepcao"
                                      " WHERE numero_caixa = :numero_caixa AND sequencial_pedido = :pedido"),
                       p);
            }
        }
        // Done after the loop, so each item is updated once with all its boxes in place and not
        // once for each box. Source items are left alone in a cancellation or return, while target
        // items are updated in every mode.
        if (!movidas.isEmpty()) {
            if (!executandoDevolucao && !executandoCancelamentoNFe)
                s.exec(QStringLiteral(
                    "SELECT korva_ven.pkg_item_pedido_lote__atualiza_item_pedido(i.sequencial_item_pedido)"
                    "  FROM korva_ven.item_pedido i"
                    " WHERE i.sequencial_item_pedido IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)"));
            if (alvoRemoto) {
                // One item at a time, so that the master is asked by key.
                const db::Result itens = s.exec(
                    QStringLiteral("SELECT DISTINCT numero FROM korva.clausula_in WHERE chave = 2 ORDER BY 1"));
                for (int i = 0; i < itens.rows(); ++i) {
                    const double item = itens.text(i, 0).toDouble();
                    s.exec(QStringLiteral("UPDATE master_korva_ven.item_pedido SET expedido = 1"
                                          " WHERE sequencial_item_pedido = :item"),
                           parametros({{"item", item}}));
                    chamaMaster(QStringLiteral("atualiza_item_pedido"), item);
                }
            } else {
                s.exec(QStringLiteral("UPDATE korva_ven.item_pedido SET expedido = 1"
                                      " WHERE sequencial_item_pedido IN (SELECT numero FROM korva.clausula_in WHERE chave = 2)"));
                s.exec(QStringLiteral(
                    "SELECT korva_ven.pkg_item_pedido_lote__atualiza_item_pedido(i.sequencial_item_pedido)"
                    "  FROM korva_ven.item_pedido i"
                    " WHERE i.sequencial_item_pedido IN (SELECT numero FROM korva.clausula_in WHERE chave = 2)"));
            }
        }
        // Every box moved carries its label control, also beside a product
        // that could not go.
        for (const QString& numero : movidas) {
            // True means that this move undid the previous one, whose row is now gone; a new row
            // would record a move that no longer stands.
            if (DesfazControleEtiqueta(numero, TargetOrder, SourceOrder))
                continue;
            db::Params p = parametros({{"id", ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_CONTROLE_ETIQUETA"))},
                                       {"origem", SourceOrder},
                                       {"destino", TargetOrder}});
            p.add(QStringLiteral("numero_caixa"), db::DataType::String).setAsString(numero);
            s.exec(QStringLiteral("INSERT INTO korva_ven.controle_etiqueta (id_controle_etiqueta, numero_caixa,"
                                  " sequencial_pedido_origem, sequencial_pedido_destino, data_transferencia,"
                                  " usuario_transferencia) VALUES (:id, :numero_caixa, :origem, :destino,"
                                  " korva.sysdate(), user)"),
                   p);
        }
        if (minha)
            s.commit();
    } catch (...) {
        // The rollback also ends a transaction that the caller had opened. The exception is thrown
        // again below, and the caller must not go on as though its earlier work were still
        // pending.
        if (s.inTransaction())
            s.rollback();
        // The rollback takes back the replication mode of both sides (the
        // master's remote transaction ends with ours); said here once more,
        // without asking the master again.
        if (origemRemota || alvoRemoto) {
            // A failure in this call is swallowed so that it doesn't take the place of the
            // exception that caused the rollback.
            try {
                s.exec(QStringLiteral("SELECT korva.pkg_rpl__disable_replication_mode()"));
            } catch (...) {
            }
        }
        // The lists are read again after the rollback, so they show the boxes back where they
        // were.
        reabre(origem, alvo);
        throw;
    }
    reabre(origem, alvo);
    // Comes after the commit and outside the try block. The boxes that could go have been moved,
    // and the message names just the products left behind.
    if (!naoTransferidos.isEmpty())
        ui::Dialogs::instance().information(naoTransferidos);
}

namespace {
// The columns a box carries to the other database, in the insert's order;
// the copy starts a new life there (no account, return, reception or
// shipment of its own; released; created by this user).
const QString kColunasCaixa = QStringLiteral(
    "id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, data_producao, sequencial_produto,"
    " sequencial_conta_corrente, quantidade, data_movimentacao, peso_embalagem, data_devolucao,"
    " id_item_recepcao_produto, distribuido, id_item_saida_produto, conta_corrente_cancelada, liberado,"
    " id_lote_validade, usuario_criacao, id_item_prateleira, codigo_almoxarifado, numero_lote");
// Matched to kColunasCaixa by position, 22 entries in each, so a column added to one must be added
// to the other at the same place. %1 takes the expression for the new key; the constant 1 falls on
// liberado and user on usuario_criacao.
const QString kCopiaCaixa = QStringLiteral(
    "%1, :destino, l.id_lote, l.peso, l.numero_caixa, l.data_producao, l.sequencial_produto,"
    " NULL, l.quantidade, l.data_movimentacao, l.peso_embalagem, NULL,"
    " NULL, l.distribuido, NULL, NULL, 1,"
    " l.id_lote_validade, user, l.id_item_prateleira, l.codigo_almoxarifado, l.numero_lote");
} // namespace

// Asks the master for a routine by inserting its name and one number into a foreign table. A
// function named in a SELECT would run in this database instead.
void TF_ExportacaoProdutosExpedidos::chamaMaster(const QString& rotina, double argumento)
{
    db::Params p;
    p.add(QStringLiteral("rotina"), db::DataType::String).setAsString(rotina);
    p.add(QStringLiteral("argumento")).setAsFloat(argumento);
    sessao().exec(QStringLiteral("INSERT INTO master_korva_ven.chamada_master (rotina, argumento) VALUES (:rotina, :argumento)"),
                  p);
}

// Moves one box to its new item. Inside one database it changes the row and the box keeps its key;
// between two it copies the row under a new key and deletes the old one. It opens no transaction
// itself and relies on the one of TransferirCaixas to undo a copy whose delete fails.
void TF_ExportacaoProdutosExpedidos::moveCaixa(double caixa, const QString& numero, double itemOrigem,
                                               double itemDestino, bool origemRemota, bool alvoRemoto)
{
    db::Session& s = sessao();
    const db::Params p = parametros({{"destino", itemDestino}, {"caixa", caixa}, {"origem", itemOrigem}});
    // The box moves only from the item it was listed on: one another user
    // moved meanwhile is not taken from them.
    const auto exige = [&numero](const db::Result& r) {
        // The statements end in RETURNING, so no row means that the box was not on the expected
        // item. The exception makes the caller roll back everything, including boxes moved earlier
        // in the same loop, which is what the message says.
        if (r.rows() == 0)
            throw Exception(QStringLiteral("A caixa %1 foi transferida por outro usuário; nada foi transferido.").arg(numero));
    };
    const auto replicacao = [&](bool local, bool master, bool liga) {
        if (local)
            s.exec(liga ? QStringLiteral("SELECT korva.pkg_rpl__enable_replication_mode()")
                        : QStringLiteral("SELECT korva.pkg_rpl__disable_replication_mode()"));
        if (master)
            chamaMaster(liga ? QStringLiteral("enable_replication_mode") : QStringLiteral("disable_replication_mode"));
    };
    if (origemRemota == alvoRemoto) {
        const QString esquema = origemRemota ? QStringLiteral("master_korva_ven") : QStringLiteral("korva_ven");
        // The local flag is false here, so a move between two local orders doesn't touch the
        // replication mode; only one between two of the master's orders switches it, and there
        // alone.
        replicacao(false, origemRemota, true);
        exige(s.exec(QStringLiteral("UPDATE %1.item_pedido_lote SET sequencial_item_pedido = :destino"
                                    " WHERE id_item_pedido_lote = :caixa AND sequencial_item_pedido = :origem"
                                    " RETURNING id_item_pedido_lote")
                         .arg(esquema),
                     p));
        // The routine has to run in the database that holds the box, so the master is asked
        // through chamaMaster and the local one directly.
        if (origemRemota)
            chamaMaster(QStringLiteral("atualiza_consist_item_recepcao"), caixa);
        else
            s.exec(QStringLiteral("SELECT korva_ven.pkg_item_pedido_lote__atualiza_consist_item_recepcao(:caixa)"),
                   parametros({{"caixa", caixa}}));
        replicacao(false, origemRemota, false);
        return;
    }
    // Across the two databases: a copy with a key of the target's, the
    // source's row deleted, neither replicated back.
    replicacao(true, true, true);
    db::Params copia = p;
    QString chave = QStringLiteral("nextval('korva_ven.sq_item_pedido_lote')");
    if (alvoRemoto) {
        // The master's key is fetched beforehand and bound as a value, because a nextval written
        // in the statement would draw from this database's sequence.
        copia.add(QStringLiteral("novo"))
            .setAsFloat(s.exec(QStringLiteral("SELECT id_item_pedido_lote FROM master_korva_ven.proximo_item_pedido_lote"))
                            .text(0, 0)
                            .toDouble());
        chave = QStringLiteral(":novo");
    }
    const QString de = origemRemota ? QStringLiteral("master_korva_ven") : QStringLiteral("korva_ven");
    const QString para = alvoRemoto ? QStringLiteral("master_korva_ven") : QStringLiteral("korva_ven");
    // The copy goes before the delete because it reads the row that the delete removes. From local
    // to master it becomes an INSERT INTO master_korva_ven.item_pedido_lote with :novo as the key,
    // selecting from korva_ven.item_pedido_lote.
    exige(s.exec(QStringLiteral("INSERT INTO %1.item_pedido_lote (%2) SELECT %3 FROM %4.item_pedido_lote l"
                                " WHERE l.id_item_pedido_lote = :caixa AND l.sequencial_item_pedido = :origem"
                                " RETURNING id_item_pedido_lote")
                     .arg(para, kColunasCaixa, kCopiaCaixa.arg(chave), de),
                 copia));
    // Repeats the condition on the source item, so a box that another user moved after the copy
    // was made is caught here too and the copy is rolled back.
    exige(s.exec(QStringLiteral("DELETE FROM %1.item_pedido_lote WHERE id_item_pedido_lote = :caixa"
                                " AND sequencial_item_pedido = :origem RETURNING id_item_pedido_lote")
                     .arg(de),
                 parametros({{"caixa", caixa}, {"origem", itemOrigem}})));
    replicacao(true, true, false);
}

// Ends what TransferirCaixas began with disableControls and reads both lists anew, since moved
// boxes have left one and joined the other. The source always has its SQL by now, because a closed
// source was turned away earlier.
void TF_ExportacaoProdutosExpedidos::reabre(db::Query& origem, db::Query& alvo)
{
    origem.enableControls();
    origem.close();
    origem.open();
    // The cancellation moves before the destination's list was ever loaded.
    if (alvo.sqlText().isEmpty())
        return;
    alvo.close();
    alvo.open();
}

// ---- Installation ----

void InstalaExportacaoProdutosExpedidos()
{
    // Puts the form's constructor behind a function that other code can call, so this must run
    // before the first such call. The caller owns the form through the unique_ptr while dono is
    // also its Qt parent, hence the form must be released before dono is destroyed.
    fabricaExportacaoProdutosExpedidos() = [](QWidget* dono) -> std::unique_ptr<korva::TF_ExportacaoProdutosExpedidos> {
        return std::make_unique<TF_ExportacaoProdutosExpedidos>(dono);
    };
}

// Gives out the box list and target item statements in their local form, with no change of schema;
// the parameters are left for the caller to bind.
QString SqlCaixasPedido() { return kPedidoNormal; }
QString SqlItemPedidoDestino() { return kItemPedidoDestinoLocal; }

} // namespace korva::expedicao
