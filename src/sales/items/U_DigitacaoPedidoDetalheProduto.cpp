// The item entry screen of an order: product, quantity, unit, price,
// commission, shipping mode and the billing criteria of one line.
#include "sales/items/U_DigitacaoPedidoDetalheProduto.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "framework/C_PesquisaGlobal5.h"
#include "sales/items/CamposItem.h"
#include "sales/items/PrecoItem.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/TermosPreco.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

// The screen's global pointer. The destructor clears it only when it points at the object being
// destroyed, so a second instance going away leaves it intact.
TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto = nullptr;

namespace {

QString numero(double v) { return db::floatToStr(v); }

} // namespace

// Both queries are only prepared here. FormShow opens them when the screen appears, Q_Comissao
// just for a line being edited, and comissaoNoProduto opens Q_Comissao again for a chosen product.
TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(QWidget* parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_DigitacaoPedidoDetalheProduto"));
    setWindowTitle(S("Detalhe Itens"));
    Q_Parametro_Funcionario.setParent(this);
    // One row for the employee whose user name is the session's. NVL turns an unset permission
    // into 0, so what was not granted is denied; for the commission mode, 0 means that the rate
    // may not be lowered.
    Q_Parametro_Funcionario.setSql(QStringLiteral(
        "SELECT /*PRG#270*/ NVL(PERMITE_VISUALIZAR_COMISSAO, 0) PERMITE_VISUALIZAR_COMISSAO, "
        "NVL(MODO_ALTERACAO_COMISSAO, 0) MODO_ALTERACAO_COMISSAO, NVL(PERMITE_DESATIVAR_VALIDACAO, 0) "
        "PERMITE_DESATIVAR_VALIDACAO FROM KORVA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = upper(session_user)"));
    Q_Comissao.setParent(this);
    // The company's parameters come by an inner join, so an order of a company without them yields
    // no row and the commission stays hidden. The left joins keep the row when category, agent or
    // commission type is missing.
    Q_Comissao.setSql(QStringLiteral(
        "SELECT /*PRG#270*/ NVL(PAR.ALTERA_COMISSAO_ITEM_PEDIDO, 0) ALTERA_COMISSAO_ITEM_PEDIDO, "
        "C.UTILIZA_COMISSAO_PEDIDO, R.ID_TIPO_COMISSAO, TC.COMPOSICAO FROM KORVA_VEN.PEDIDO P "
        "JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
        "LEFT JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO "
        "LEFT JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE "
        "LEFT JOIN KORVA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO "
        "LEFT JOIN KORVA.CONFIG_KORVA C ON TRUE WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    // The base constructor has already set the parent, which setupUi needs to find the header
    // whose data source the edits are bound to.
    setupUi();
}

TF_DigitacaoPedidoDetalheProduto::~TF_DigitacaoPedidoDetalheProduto()
{
    if (F_DigitacaoPedidoDetalheProduto == this)
        F_DigitacaoPedidoDetalheProduto = nullptr;
}

TF_DigitacaoPedido* TF_DigitacaoPedidoDetalheProduto::lista() const { return F_DigitacaoPedido; }

// setupUi copes with a null result by leaving the edits unbound, but the field helpers below use
// the pointer directly, so a header must exist before they are called.
TF_DigitacaoPedidoDetalhe* TF_DigitacaoPedidoDetalheProduto::cabecalho() const
{
    // The header that made it (its owner), else the screen's global one.
    if (auto* h = qobject_cast<TF_DigitacaoPedidoDetalhe*>(parent()))
        return h;
    return F_DigitacaoPedidoDetalhe;
}

// A field of the current row of the header's Q_Item_Pedido. The bound edits and the code work on
// this same row, so there is no second copy of the line to keep in step.
db::Field& TF_DigitacaoPedidoDetalheProduto::item(const char* nome) const
{
    return cabecalho()->Q_Item_Pedido.fieldByName(QLatin1String(nome));
}

// The order's field, from the current row of the list's MainTable. That row must stay on the order
// while this screen is open, as prices, permissions and filters are read from it.
db::Field& TF_DigitacaoPedidoDetalheProduto::pedido(const char* nome) const
{
    return lista()->MainTable.fieldByName(QLatin1String(nome));
}

// The screen has no mode of its own: inserting or editing is the state of the line's dataset. In
// Browse both this and editando are false, which is why Valor_Total and comissaoNoProduto call
// edit() before they write.
bool TF_DigitacaoPedidoDetalheProduto::inserindo() const
{
    return cabecalho()->Q_Item_Pedido.state() == db::DatasetState::Insert;
}

bool TF_DigitacaoPedidoDetalheProduto::editando() const
{
    return cabecalho()->Q_Item_Pedido.state() == db::DatasetState::Edit;
}

// Builds the widgets once and binds them to the line's dataset. What depends on the order, the
// line or the user mostly starts hidden and is decided by FormShow, so a new conditional panel
// needs both: hidden here and shown there. The handlers are attached at the end, when the widgets
// they touch exist.
void TF_DigitacaoPedidoDetalheProduto::setupUi()
{
    TF_DigitacaoPedidoDetalhe* h = cabecalho();
    ui::DataSource* ds = h ? &h->DSQ_Item_Pedido : nullptr;
    const auto edit = [ds](QWidget* pai, const char* nome, const char* campo, int largura, bool leitura = false) {
        return itens::CampoItem(pai, ds, nome, campo, largura, leitura);
    };
    const auto botao = [](QWidget* pai, const char* nome) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), pai);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    const auto painel = [](QWidget* pai, const char* nome) {
        auto* f = new QFrame(pai);
        f->setObjectName(QLatin1String(nome));
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(0, 0, 0, 0);
        return f;
    };
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const auto pagina = [this](const char* nome, const char* titulo) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QLatin1String(nome));
        PageControl1->addTab(w, QString::fromUtf8(titulo));
        return w;
    };
    TabGeral = pagina("TabGeral", "Geral");
    TabCriterioExpedicao = pagina("TabCriterioExpedicao", "Critério Expedição");
    TabCriterioFaturamento = pagina("TabCriterioFaturamento", "Critério Faturamento");
    TabObservacao = pagina("TabObservacao", "Observação");
    TabExportacao = pagina("TabExportacao", "Exportação");

    auto* g = new QGridLayout(TabGeral);
    Codigo_Produto = edit(TabGeral, "Codigo_Produto", "CODIGO_PRODUTO", 110);
    B_Produto = botao(TabGeral, "B_Produto");
    DBText1 = edit(TabGeral, "DBText1", "NOME", 380, true);
    g->addWidget(new QLabel(S("Produto"), TabGeral), 0, 0);
    auto* hp = new QHBoxLayout;
    hp->addWidget(Codigo_Produto);
    hp->addWidget(B_Produto);
    hp->addWidget(DBText1);
    hp->addStretch(1);
    g->addLayout(hp, 0, 1, 1, 3);
    AdrockDBRadioGroup2 = new ui::DBRadioGroup(S("Forma de Expedição"), TabGeral);
    AdrockDBRadioGroup2->setObjectName(QStringLiteral("AdrockDBRadioGroup2"));
    // The position counts: AdrockDBRadioGroup2Click takes index 1 as manual, so texts and values
    // must keep this order, L first and B second.
    AdrockDBRadioGroup2->setItems({S("Leitor"), S("Manual")});
    AdrockDBRadioGroup2->setValues({QStringLiteral("L"), QStringLiteral("B")});
    AdrockDBRadioGroup2->setColumns(2);
    AdrockDBRadioGroup2->setDataSource(ds);
    AdrockDBRadioGroup2->setDataField(QStringLiteral("MODO_EMBARQUE"));
    dbRgTipoUnidadeMedida = new ui::DBRadioGroup(S("Tipo de Medida"), TabGeral);
    dbRgTipoUnidadeMedida->setObjectName(QStringLiteral("dbRgTipoUnidadeMedida"));
    dbRgTipoUnidadeMedida->setItems({S("Unidade"), S("Quilos")});
    // The group knows U and P, while a line read by the query arrives with UN or KG; FormShow
    // rewrites the field before editing so that one of the buttons can be selected.
    dbRgTipoUnidadeMedida->setValues({QStringLiteral("U"), QStringLiteral("P")});
    dbRgTipoUnidadeMedida->setColumns(2);
    dbRgTipoUnidadeMedida->setDataSource(ds);
    dbRgTipoUnidadeMedida->setDataField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    g->addWidget(AdrockDBRadioGroup2, 1, 0, 1, 2);
    g->addWidget(dbRgTipoUnidadeMedida, 1, 2, 1, 2);
    DBEdit2 = edit(TabGeral, "DBEdit2", "QUANTIDADE", 110);
    DBText5 = edit(TabGeral, "DBText5", "DESC_UNIDADE", 90, true);
    g->addWidget(new QLabel(S("Quantidade"), TabGeral), 2, 0);
    auto* hq = new QHBoxLayout;
    hq->addWidget(DBEdit2);
    hq->addWidget(DBText5);
    lbDescMedia = new QLabel(S("Peso Médio :"), TabGeral);
    lbDescMedia->setObjectName(QStringLiteral("lbDescMedia"));
    // More than a display: BuscaPrecoTabela reads the average back from this label's text, so
    // whatever is written here must remain readable as a number.
    lbMedia = new QLabel(QStringLiteral("0,000"), TabGeral);
    lbMedia->setObjectName(QStringLiteral("lbMedia"));
    hq->addWidget(lbDescMedia);
    hq->addWidget(lbMedia);
    pnlRefaturamento = painel(TabGeral, "pnlRefaturamento");
    edtQtdeExpedido = edit(pnlRefaturamento, "edtQtdeExpedido", "QUANTIDADE_EXPEDIDO", 90);
    pnlRefaturamento->layout()->addWidget(new QLabel(S("Qtde Expedida"), pnlRefaturamento));
    pnlRefaturamento->layout()->addWidget(edtQtdeExpedido);
    pnlRefaturamento->setVisible(false);
    hq->addWidget(pnlRefaturamento);
    hq->addStretch(1);
    g->addLayout(hq, 2, 1, 1, 3);
    DBEdit3 = edit(TabGeral, "DBEdit3", "VALOR_UNITARIO", 110);
    g->addWidget(new QLabel(S("Unitário"), TabGeral), 3, 0);
    auto* hu = new QHBoxLayout;
    hu->addWidget(DBEdit3);
    lb_descricao_preco = new QLabel(TabGeral);
    lb_descricao_preco->setObjectName(QStringLiteral("lb_descricao_preco"));
    hu->addWidget(lb_descricao_preco);
    hu->addStretch(1);
    g->addLayout(hu, 3, 1, 1, 3);
    lbDesconto = new QLabel(S("Desconto"), TabGeral);
    DBEdit5 = edit(TabGeral, "DBEdit5", "DESCONTO", 80);
    lbComissao = new QLabel(S("Comissão"), TabGeral);
    DBEdit1 = edit(TabGeral, "DBEdit1", "COMISSAO", 80);
    lbComissaoPerc = new QLabel(QStringLiteral("%"), TabGeral);
    auto* hc = new QHBoxLayout;
    // Hidden until the rights are known. DBEdit3Exit also asks whether the discount and commission
    // edits are visible, to decide if the price is the last field to be typed.
    for (QWidget* w : {static_cast<QWidget*>(lbDesconto), static_cast<QWidget*>(DBEdit5),
                       static_cast<QWidget*>(lbComissao), static_cast<QWidget*>(DBEdit1),
                       static_cast<QWidget*>(lbComissaoPerc)}) {
        hc->addWidget(w);
        w->setVisible(false);
    }
    hc->addStretch(1);
    g->addLayout(hc, 4, 1, 1, 3);
    DBText3 = edit(TabGeral, "DBText3", "VALOR_TOTAL", 120, true);
    DBText4 = edit(TabGeral, "DBText4", "VALOR_TOTAL_GERAL_PEDIDO", 120, true);
    g->addWidget(new QLabel(S("Total"), TabGeral), 5, 0);
    auto* ht = new QHBoxLayout;
    ht->addWidget(DBText3);
    ht->addWidget(new QLabel(S("Total Pedido"), TabGeral));
    ht->addWidget(DBText4);
    ht->addStretch(1);
    g->addLayout(ht, 5, 1, 1, 3);
    pnlItemPedidoQtdeAuxiliar = painel(TabGeral, "pnlItemPedidoQtdeAuxiliar");
    DBEdit10 = edit(pnlItemPedidoQtdeAuxiliar, "DBEdit10", "QUANTIDADE_AUXILIAR", 90);
    pnlItemPedidoQtdeAuxiliar->layout()->addWidget(new QLabel(S("Quantidade Auxiliar"), pnlItemPedidoQtdeAuxiliar));
    pnlItemPedidoQtdeAuxiliar->layout()->addWidget(DBEdit10);
    PnlItemPedidoCampanhaFIFO = painel(TabGeral, "PnlItemPedidoCampanhaFIFO");
    edtI_CamanhaFIFO = edit(PnlItemPedidoCampanhaFIFO, "edtI_CamanhaFIFO", "ID_CAMPANHA_FIFO", 70);
    B_Campanha = botao(PnlItemPedidoCampanhaFIFO, "B_Campanha");
    B_Campanha->setToolTip(S("Campanha FIFO"));
    PnlItemPedidoCampanhaFIFO->layout()->addWidget(new QLabel(S("Campanha FIFO"), PnlItemPedidoCampanhaFIFO));
    PnlItemPedidoCampanhaFIFO->layout()->addWidget(edtI_CamanhaFIFO);
    PnlItemPedidoCampanhaFIFO->layout()->addWidget(B_Campanha);
    PnlItemPedidoCampanhaFIFO->layout()->addWidget(
        edit(PnlItemPedidoCampanhaFIFO, "DBText13", "DESCRICAO_CAMPANHA", 220, true));
    pnlProdutoCliente = painel(TabGeral, "pnlProdutoCliente");
    edtItemPedidoCliente = edit(pnlProdutoCliente, "edtItemPedidoCliente", "CODIGO_ITEM_PEDIDO_CLIENTE", 70);
    edtCodigoProdutoCliente = edit(pnlProdutoCliente, "edtCodigoProdutoCliente", "CODIGO_PRODUTO_CLIENTE", 140);
    pnlProdutoCliente->layout()->addWidget(new QLabel(S("Item Pedido Cliente"), pnlProdutoCliente));
    pnlProdutoCliente->layout()->addWidget(edtItemPedidoCliente);
    pnlProdutoCliente->layout()->addWidget(new QLabel(S("Código Produto Cliente"), pnlProdutoCliente));
    pnlProdutoCliente->layout()->addWidget(edtCodigoProdutoCliente);
    pnlTabelaPreco = painel(TabGeral, "pnlTabelaPreco");
    Q_TabelaPreco.setParent(this);
    Q_TabelaPreco.setObjectName(QStringLiteral("Q_TabelaPreco"));
    DS_TabelaPreco.setDataset(&Q_TabelaPreco);
    cmbTabelaPreco = new ui::DBLookupComboBox(pnlTabelaPreco);
    cmbTabelaPreco->setObjectName(QStringLiteral("cmbTabelaPreco"));
    cmbTabelaPreco->setDataSource(ds);
    cmbTabelaPreco->setDataField(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    // Two bindings meet in this combo: the chosen key goes to the line's field, while the list of
    // tables comes from Q_TabelaPreco, whose current row the handlers read.
    cmbTabelaPreco->setListSource(&DS_TabelaPreco);
    cmbTabelaPreco->setKeyField(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    cmbTabelaPreco->setListField(QStringLiteral("DESCRICAO"));
    cmbTabelaPreco->setMinimumWidth(260);
    cmbTabelaPreco->onExit = [this](QObject*) { cmbTabelaPrecoExit(); };
    // A choice from the list is handled at once, a change by keyboard on leaving. Both handlers
    // compare with vSequencialTabelaPreco, which the first one updates, so the second then finds
    // nothing to do.
    ui::on(cmbTabelaPreco, &QComboBox::activated, this, [this] { cmbTabelaPrecoCloseUp(); });
    pnlTabelaPreco->layout()->addWidget(new QLabel(S("Tabela de Preço"), pnlTabelaPreco));
    pnlTabelaPreco->layout()->addWidget(cmbTabelaPreco);
    gbEstoqueVendas = new QGroupBox(S("Estoque Vendas (Cota)"), TabGeral);
    gbEstoqueVendas->setObjectName(QStringLiteral("gbEstoqueVendas"));
    gbEstoqueComercial = new QGroupBox(S("Estoque Comercial"), TabGeral);
    gbEstoqueComercial->setObjectName(QStringLiteral("gbEstoqueComercial"));
    // The six optional panels take rows 6 to 11 and start hidden; linha ends at 12, the row that
    // receives the stretch and keeps the rest at the top.
    int linha = 6;
    for (QWidget* w : {static_cast<QWidget*>(pnlItemPedidoQtdeAuxiliar),
                       static_cast<QWidget*>(PnlItemPedidoCampanhaFIFO), static_cast<QWidget*>(pnlProdutoCliente),
                       static_cast<QWidget*>(pnlTabelaPreco), static_cast<QWidget*>(gbEstoqueVendas),
                       static_cast<QWidget*>(gbEstoqueComercial)}) {
        g->addWidget(w, linha++, 0, 1, 4);
        w->setVisible(false);
    }
    g->setRowStretch(linha, 1);
    setupEstoque();

    auto* ge = new QGridLayout(TabCriterioExpedicao);
    DBCheckBox1 = new ui::DBCheckBox(S("Permite Carregar Produção Dia"), TabCriterioExpedicao);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setDataSource(ds);
    DBCheckBox1->setDataField(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"));
    DBCheckBox1->setValueChecked(QStringLiteral("1"));
    DBCheckBox1->setValueUnchecked(QStringLiteral("0"));
    ge->addWidget(DBCheckBox1, 0, 0, 1, 4);
    pnlDesativarValidacaoOrdemVenda = painel(TabCriterioExpedicao, "pnlDesativarValidacaoOrdemVenda");
    DBCheckBox2 = new ui::DBCheckBox(S("Desativar Validação da Ordem de Venda"), pnlDesativarValidacaoOrdemVenda);
    DBCheckBox2->setObjectName(QStringLiteral("DBCheckBox2"));
    DBCheckBox2->setDataSource(ds);
    DBCheckBox2->setDataField(QStringLiteral("DESATIVAR_CONTRATO"));
    DBCheckBox2->setValueChecked(QStringLiteral("1"));
    DBCheckBox2->setValueUnchecked(QStringLiteral("0"));
    pnlDesativarValidacaoOrdemVenda->layout()->addWidget(DBCheckBox2);
    ge->addWidget(pnlDesativarValidacaoOrdemVenda, 1, 0, 1, 4);
    DBEdit9 = edit(TabCriterioExpedicao, "DBEdit9", "ID_ORDEM_VENDA", 80);
    b_OrdemVenda = botao(TabCriterioExpedicao, "b_OrdemVenda");
    DBText9 = edit(TabCriterioExpedicao, "DBText9", "DESC_ORDEM_VENDA", 260, true);
    ge->addWidget(new QLabel(S("Ordem de Venda"), TabCriterioExpedicao), 2, 0);
    ge->addWidget(DBEdit9, 2, 1);
    ge->addWidget(b_OrdemVenda, 2, 2);
    ge->addWidget(DBText9, 2, 3);
    lbDestinoAbate = new QLabel(S("Mercado Destino"), TabCriterioExpedicao);
    dbedtDestinoAbate = edit(TabCriterioExpedicao, "dbedtDestinoAbate", "ID_DESTINO_ABATE", 80);
    btnDestinoAbate = botao(TabCriterioExpedicao, "btnDestinoAbate");
    DBText15 = edit(TabCriterioExpedicao, "DBText15", "DESCRICAO_DESTINO_ABATE", 260, true);
    ge->addWidget(lbDestinoAbate, 3, 0);
    ge->addWidget(dbedtDestinoAbate, 3, 1);
    ge->addWidget(btnDestinoAbate, 3, 2);
    ge->addWidget(DBText15, 3, 3);
    ge->addWidget(setupCriterio(TabCriterioExpedicao), 4, 0, 1, 4);
    ge->addWidget(setupReservas(TabCriterioExpedicao), 5, 0, 1, 4);
    ge->setRowStretch(5, 1);

    auto* gf = new QGridLayout(TabCriterioFaturamento);
    DBEdit4 = edit(TabCriterioFaturamento, "DBEdit4", "CODIGO_PRODUTO_FATURAMENTO", 110);
    b_DescFaturamento = botao(TabCriterioFaturamento, "b_DescFaturamento");
    DBText6 = edit(TabCriterioFaturamento, "DBText6", "NOME_PRODUTO_FATURAMENTO", 300, true);
    DBEdit6 = edit(TabCriterioFaturamento, "DBEdit6", "UNIDADE_MEDIDA_FATURAMENTO", 60);
    DBEdit6->setCharCase(ui::CharCase::Upper);
    btnUnidade = botao(TabCriterioFaturamento, "btnUnidade");
    DBText7 = edit(TabCriterioFaturamento, "DBText7", "DESC_UNIDADE_MEDIDA_FAT", 200, true);
    DBEdit7 = edit(TabCriterioFaturamento, "DBEdit7", "QUANTIDADE_FATURAMENTO", 100);
    DBEdit8 = edit(TabCriterioFaturamento, "DBEdit8", "VALOR_UNITARIO_FATURAMENTO", 100);
    DBText8 = edit(TabCriterioFaturamento, "DBText8", "VALOR_TOTAL_FATURAMENTO", 120, true);
    gf->addWidget(new QLabel(S("Produto Faturamento"), TabCriterioFaturamento), 0, 0);
    gf->addWidget(DBEdit4, 0, 1);
    gf->addWidget(b_DescFaturamento, 0, 2);
    gf->addWidget(DBText6, 0, 3);
    gf->addWidget(new QLabel(S("Código Unidade Medida"), TabCriterioFaturamento), 1, 0);
    gf->addWidget(DBEdit6, 1, 1);
    gf->addWidget(btnUnidade, 1, 2);
    gf->addWidget(DBText7, 1, 3);
    gf->addWidget(new QLabel(S("Quantidade"), TabCriterioFaturamento), 2, 0);
    gf->addWidget(DBEdit7, 2, 1);
    gf->addWidget(new QLabel(S("Unitário"), TabCriterioFaturamento), 3, 0);
    gf->addWidget(DBEdit8, 3, 1);
    gf->addWidget(DBText8, 3, 3);
    gf->setRowStretch(4, 1);

    auto* vo = new QVBoxLayout(TabObservacao);
    DBMemo1 = new ui::DBMemo(TabObservacao);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(ds);
    DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
    vo->addWidget(DBMemo1);
    DBEditdrAWN = edit(TabExportacao, "DBEditdrAWN", "NUMERO_DRAWNBACK", 160);
    setupExportacao();
    // The tab starts hidden, and its visibility is read as a state as well: while it shows,
    // DBEdit3Exit does not save on leaving the price.
    PageControl1->setTabVisible(PageControl1->indexOf(TabExportacao), false);
    mainLayout()->addWidget(PageControl1, 1);
    resize(760, 520);

    ligaTeclaBusca(Codigo_Produto, B_Produto);
    ligaTeclaBusca(DBEdit9, b_OrdemVenda);
    ligaTeclaBusca(dbedtDestinoAbate, btnDestinoAbate);
    ligaTeclaBusca(DBEdit4, b_DescFaturamento);
    ligaTeclaBusca(DBEdit6, btnUnidade);
    ligaTeclaBusca(edtI_CamanhaFIFO, B_Campanha);
    // The exit handlers carry many of the screen's rules: they look up, validate and recalculate
    // when the focus leaves a field. Code that sets a field by itself, such as the search buttons,
    // therefore calls the matching handler afterwards.
    Codigo_Produto->onEnter = [this](QObject*) { Codigo_ProdutoEnter(); };
    Codigo_Produto->onExit = [this](QObject*) { Codigo_ProdutoExit(); };
    DBEdit2->onEnter = [this](QObject*) { DBEdit2Enter(); };
    DBEdit2->onExit = [this](QObject*) { DBEdit2Exit(); };
    DBEdit3->onExit = [this](QObject*) { DBEdit3Exit(); };
    DBEdit1->onExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit4->onExit = [this](QObject*) { DBEdit4Exit(); };
    DBEdit6->onExit = [this](QObject*) { DBEdit6Exit(); };
    DBEdit7->onExit = [this](QObject*) { CalculaValorFaturamento(); };
    DBEdit8->onExit = [this](QObject*) { CalculaValorFaturamento(); };
    DBEdit9->onExit = [this](QObject*) { DBEdit9Exit(); };
    dbedtDestinoAbate->onExit = [this](QObject*) { dbedtDestinoAbateExit(); };
    dbRgTipoUnidadeMedida->onClick = [this](QObject*) { dbRgTipoUnidadeMedidaClick(); };
    dbRgTipoUnidadeMedida->onExit = [this](QObject*) { dbRgTipoUnidadeMedidaExit(); };
    AdrockDBRadioGroup2->onClick = [this](QObject*) { AdrockDBRadioGroup2Click(); };
    ui::on(B_Produto, &QAbstractButton::clicked, this, [this] { B_ProdutoClick(); });
    ui::on(b_DescFaturamento, &QAbstractButton::clicked, this, [this] { b_DescFaturamentoClick(); });
    ui::on(btnUnidade, &QAbstractButton::clicked, this, [this] { btnUnidadeClick(); });
    ui::on(b_OrdemVenda, &QAbstractButton::clicked, this, [this] { b_OrdemVendaClick(); });
    ui::on(btnDestinoAbate, &QAbstractButton::clicked, this, [this] { btnDestinoAbateClick(); });
    ui::on(B_Campanha, &QAbstractButton::clicked, this, [this] { B_CampanhaClick(); });
    edtI_CamanhaFIFO->onExit = [this](QObject*) { edtI_CamanhaFIFOExit(); };
    ui::on(DBCheckBox2, &QAbstractButton::clicked, this, [this] { DBCheckBox2Click(); });
    // Enter on an empty product leaves the screen.
    Codigo_Produto->installEventFilter(this);
    FirstTabField = Codigo_Produto;
}

// Catches Enter while it is still a key press for the edit. Returning true ends it there, so
// neither the edit nor the form handles the same key again. The click runs inside ui::guard
// because an exception must not travel through Qt's event delivery.
bool TF_DigitacaoPedidoDetalheProduto::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Codigo_Produto && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && Codigo_Produto->text().trimmed().isEmpty()) {
            ui::guard([this] { B_Sair->click(); });
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_DigitacaoPedidoDetalheProduto::FormKeyPress(QObject* Sender, QChar& Key)
{
    // Enter on an empty product: the key preview off, "Sair".
    if (Key == QChar(u'\r') && Codigo_Produto->hasFocus() && Codigo_Produto->text().trimmed().isEmpty()) {
        // Clearing the key marks it as used. The preview goes off because the screen is being
        // left, and FormShow turns it on again at the next showing.
        Key = QChar();
        setKeyPreview(false);
        B_Sair->click();
        return;
    }
    TF_DetailGrid5::FormKeyPress(Sender, Key);
}

// Prepares the screen for the header's current line; B_NovoClick calls it again for the line that
// follows, so it has to undo what the previous one left. The order matters: the price table is
// settled first, then product, unit and average, then the enabled controls, where a later block
// overrides an earlier one. Moving a block can therefore change which rule wins.
void TF_DigitacaoPedidoDetalheProduto::FormShow(QObject* Sender)
{
    TF_DigitacaoPedido* l = lista();
    TF_DigitacaoPedidoDetalhe* h = cabecalho();
    TF_DetailGrid5::FormShow(Sender);
    setKeyPreview(true);
    vMultiTabelaAppPedido = BuscaConfig(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toInt() == 1;
    pnlTabelaPreco->setVisible(vMultiTabelaAppPedido);
    // The order's own table is the default. When lines may have their own, AbreTabelasPrecoItem
    // positions the list and its current row replaces the default; an empty list or a null key
    // leaves the order's table in force.
    vSequencialTabelaPreco = pedido("SEQUENCIAL_TABELA_PRECO").asFloat();
    if (vMultiTabelaAppPedido) {
        AbreTabelasPrecoItem();
        if (!Q_TabelaPreco.isEmpty() && !Q_TabelaPreco.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).isNull())
            vSequencialTabelaPreco = Q_TabelaPreco.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asFloat();
    }
    // The company's default warehouse, which CalculaMedia passes on when the average weight comes
    // from reserved stock; hence it is read before that call. Without a match the value is null
    // and becomes 0.
    Codigo_Almoxarifado =
        db::firstValue(QStringLiteral("SELECT /*PRG#270*/ A.CODIGO_ALMOXARIFADO FROM KORVA_VEN.PARAMETROS P "
                                "JOIN KORVA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO "
                                "AND A.CODIGO_EMPRESA = P.CODIGO_EMPRESA WHERE P.CODIGO_EMPRESA = :EMPRESA"),
                 {{"EMPRESA", pedido("CODIGO_EMPRESA").value()}})
            .toDouble();
    Old_produto = item("CODIGO_PRODUTO").asString();
    // The header remembers the product the line came with, while sequencial_produto follows the
    // one chosen later.
    h->old_sequencial_produto = sequencial_produto = item("SEQUENCIAL_PRODUTO").asFloat();
    // A new line has no product yet, so its availability waits until Codigo_ProdutoExit accepts
    // one.
    if (!inserindo())
        AbreDisponibilidade();
    PageControl1->setCurrentWidget(TabGeral);
    // Asked for the table settled above; naoDeixaAlterarPreco uses the answer to decide whether a
    // price is fetched or left to be typed.
    AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
    // Turns the query's UN and KG into the U and P of the radio group. The field can be written
    // only while the row is being edited, so Browse is left out. The tests for P and U further
    // down in this method rely on this step.
    if (editando()) {
        const QString u = item("TIPO_UNIDADE_MEDIDA").asString();
        if (u == QLatin1String("UN"))
            item("TIPO_UNIDADE_MEDIDA").setAsString(QStringLiteral("U"));
        else if (u == QLatin1String("KG"))
            item("TIPO_UNIDADE_MEDIDA").setAsString(QStringLiteral("P"));
    }
    Quantidade = item("QUANTIDADE").asFloat();
    CalculaMedia();
    const bool manualSimplificado = l->ProcessoSimplificadoExpedicaoManual != 0;
    // An order that is closed or was made from another one gives up no changes to product, unit,
    // quantity or price; the panel with the shipped quantity is hidden as well.
    if (pedido("FECHADO").asInteger() == 1 || !pedido("SEQUENCIAL_PEDIDO_ORIGEM").isNull()) {
        for (QWidget* w : {static_cast<QWidget*>(Codigo_Produto), static_cast<QWidget*>(B_Produto),
                           static_cast<QWidget*>(AdrockDBRadioGroup2), static_cast<QWidget*>(dbRgTipoUnidadeMedida),
                           static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit3)})
            w->setEnabled(false);
        pnlRefaturamento->setVisible(false);
        Panel5expindireta->setEnabled(false);
    } else {
        // Tells whether the order bills a return again; one linked row is enough, and a null
        // answer means there is none. For such an order, or one of origin BO, product, unit and
        // shipping mode are fixed in this block and the quantities remain.
        const bool devolucao =
            !db::firstValue(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.DEVOLUCAO_PEDIDO DP JOIN "
                                     "KORVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO DPR ON DP.ID_DEVOLUCAO_PEDIDO = DPR.ID_DEVOLUCAO_PEDIDO "
                                     "WHERE DPR.SEQUENCIAL_PEDIDO = :PEDIDO LIMIT 1"),
                      {{"PEDIDO", pedido("SEQUENCIAL_PEDIDO").value()}})
                 .isNull();
        if (devolucao || l->origem == QLatin1String("BO")) {
            for (QWidget* w : {static_cast<QWidget*>(Codigo_Produto), static_cast<QWidget*>(B_Produto),
                               static_cast<QWidget*>(AdrockDBRadioGroup2), static_cast<QWidget*>(dbRgTipoUnidadeMedida)})
                w->setEnabled(false);
            // The shipped quantity is asked for only on lines by weight. With
            // TRAVA_QTDE_ITEM_REFATURADO at 1 both quantities are frozen.
            pnlRefaturamento->setVisible(item("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("P"));
            const bool trava = item("TRAVA_QTDE_ITEM_REFATURADO").asInteger() == 1;
            DBEdit2->setEnabled(!trava);
            edtQtdeExpedido->setEnabled(!trava);
        } else {
            for (QWidget* w : {static_cast<QWidget*>(Codigo_Produto), static_cast<QWidget*>(dbRgTipoUnidadeMedida),
                               static_cast<QWidget*>(B_Produto), static_cast<QWidget*>(DBEdit2)})
                w->setEnabled(true);
            AdrockDBRadioGroup2->setEnabled(!manualSimplificado);
            pnlRefaturamento->setVisible(false);
            Panel5expindireta->setEnabled(true);
        }
    }
    // Commission.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(lbComissao),
                       static_cast<QWidget*>(lbComissaoPerc)})
        w->setVisible(false);
    // Closed and opened at each showing, so a permission changed in the meantime takes effect on
    // the next line.
    Q_Parametro_Funcionario.close();
    Q_Parametro_Funcionario.open();
    // A user without an employee row gets 0 for any permission, the same as a refusal.
    const auto funcionario = [this](const char* c) {
        return Q_Parametro_Funcionario.isEmpty() ? 0 : Q_Parametro_Funcionario.fieldByName(QLatin1String(c)).asInteger();
    };
    if (editando()) {
        Q_Comissao.close();
        Q_Comissao.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido("SEQUENCIAL_PEDIDO").value());
        Q_Comissao.open();
        // Two conditions must hold at once: the company allows the commission to be changed per
        // line, and the user may see it.
        if (!Q_Comissao.isEmpty() && Q_Comissao.fieldByName(QStringLiteral("ALTERA_COMISSAO_ITEM_PEDIDO")).asInteger() == 1
            && funcionario("PERMITE_VISUALIZAR_COMISSAO") == 1)
            for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(lbComissao),
                               static_cast<QWidget*>(lbComissaoPerc)})
                w->setVisible(true);
        // The rate the line came with is the mark against which ValidaPermissaoUsuario judges a
        // new one.
        OldComissao = item("COMISSAO").asFloat();
    }
    pnlDesativarValidacaoOrdemVenda->setVisible(funcionario("PERMITE_DESATIVAR_VALIDACAO") == 1);
    // A user without a matching record gives a null, which counts as 0 and hides the tab; only 1
    // shows it. The billing tab below follows the same rule with the company's parameter.
    PageControl1->setTabVisible(
        PageControl1->indexOf(TabCriterioExpedicao),
        BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("VISUALIZA_CRITERIO_EXPEDICAO"),
                   QStringLiteral("USERNAME"), {}, UsuarioBanco())
                .toInt()
            == 1);
    vVisualizaCriterioFat =
        BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("HABILITA_CRITERIO_FATURAMENTO"),
                   QStringLiteral("CODIGO_EMPRESA"), {}, pedido("CODIGO_EMPRESA").value())
            .toInt();
    PageControl1->setTabVisible(PageControl1->indexOf(TabCriterioFaturamento), vVisualizaCriterioFat == 1);
    lb_descricao_preco->clear();
    // The || binds before the ?:, so a new line or one in U starts as UN and the rest as KG.
    vUnidadeMedida = inserindo() || item("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("U") ? QStringLiteral("UN")
                                                                                                 : QStringLiteral("KG");
    // An existing line in a mode other than L hides both stock boxes. A new line keeps them, since
    // its mode is not settled yet. One flag of the header then picks exactly one of the two, quota
    // or commercial stock.
    if (!inserindo() && item("MODO_EMBARQUE").asString() != QLatin1String("L")) {
        gbEstoqueVendas->setVisible(false);
        gbEstoqueComercial->setVisible(false);
    } else {
        gbEstoqueVendas->setVisible(h->vValidarCotaEstoqueComercial);
        gbEstoqueComercial->setVisible(!h->vValidarCotaEstoqueComercial);
    }
    if (inserindo()) {
        Q_Estoque_venda.close();
    } else {
        Estoque_Vendas(item("CODIGO_PRODUTO").asString());
        item("QUANTIDADE").setDisplayFormat(QStringLiteral("###,###,##0.000"));
    }
    habilitaDestinoAbate(item("TIPO_CLASSIFICACAO").asString() == QLatin1String("CCO"));
    // Runs after the rules for the order's state, so for product and unit it replaces their
    // result: both can be chosen on a new line and are fixed on an existing one. In Browse neither
    // branch applies and the earlier result stands.
    if (editando()) {
        for (QWidget* w : {static_cast<QWidget*>(AdrockDBRadioGroup2), static_cast<QWidget*>(dbRgTipoUnidadeMedida),
                           static_cast<QWidget*>(Codigo_Produto), static_cast<QWidget*>(B_Produto)})
            w->setEnabled(false);
    } else if (inserindo()) {
        for (QWidget* w : {static_cast<QWidget*>(dbRgTipoUnidadeMedida), static_cast<QWidget*>(Codigo_Produto),
                           static_cast<QWidget*>(B_Produto)})
            w->setEnabled(true);
        AdrockDBRadioGroup2->setEnabled(!manualSimplificado);
    }
    // An EXPEDIDO above 0 locks the sales order, the target market and the shipping criteria here.
    // DBCheckBox2Click looks at the same field and then leaves its controls alone.
    const bool livre = item("EXPEDIDO").asFloat() <= 0;
    for (QWidget* w : {static_cast<QWidget*>(DBCheckBox1), static_cast<QWidget*>(DBEdit9),
                       static_cast<QWidget*>(b_OrdemVenda), static_cast<QWidget*>(dbedtDestinoAbate),
                       static_cast<QWidget*>(btnDestinoAbate), static_cast<QWidget*>(B_IncluiCriterio),
                       static_cast<QWidget*>(B_AlteraCriterio), static_cast<QWidget*>(B_ExcluiCriterio)})
        w->setEnabled(livre);
    // Opens the screen for saving again: B_GravaClick does nothing while Gravou is true.
    Gravou = false;
    pnlProdutoCliente->setVisible(h->vExigeInfPedidoCompraXML == 1);
    pnlItemPedidoQtdeAuxiliar->setVisible(h->vExigeInfQtdeAuxiliar == 1
                                          && item("MODO_EMBARQUE").asString() == QLatin1String("B"));
    AbreCriterioExpedicao();
    AtualizaDadosReserva();
    situacao_alteracao = 0;
    criterio = 0;
    AtualizaCriterioFIFO();
    AplicaPermissaoAlteracao();
    ConfiguraExportacao();
    // On a campaign line the campaign and the unit price are closed to typing, and the panel is
    // shown. The quantity stays as the rules above left it, unless the order is closed.
    if (item("ID_CAMPANHA_FIFO").asFloat() > 0) {
        edtI_CamanhaFIFO->setEnabled(false);
        B_Campanha->setEnabled(false);
        DBEdit3->setEnabled(false);
        if (pedido("FECHADO").asInteger() == 1)
            DBEdit2->setEnabled(false);
        PnlItemPedidoCampanhaFIFO->setVisible(true);
    }
    // Sets the shipping-mode group afresh from the user's and the order's rights, replacing what
    // the blocks above left in it. The simplified manual process closes it in any case.
    HabilitaFormaExpedicao();
    if (manualSimplificado)
        AdrockDBRadioGroup2->setEnabled(false);
    // An edited line starts at its quantity, a new one at the product. The enabled tests matter
    // because a disabled control cannot take the focus, and the rules above may have closed
    // either.
    if (editando() && DBEdit2->isEnabled())
        ui::setActiveControl(this, DBEdit2);
    else if (Codigo_Produto->isEnabled())
        ui::setActiveControl(this, Codigo_Produto);
}

// Shows or hides the four controls together. The stored value is left alone, so Codigo_ProdutoExit
// empties the fields itself when the new product has no target market.
void TF_DigitacaoPedidoDetalheProduto::habilitaDestinoAbate(bool visivel)
{
    for (QWidget* w : {static_cast<QWidget*>(lbDestinoAbate), static_cast<QWidget*>(dbedtDestinoAbate),
                       static_cast<QWidget*>(btnDestinoAbate), static_cast<QWidget*>(DBText15)})
        w->setVisible(visivel);
}

// Applies the right to change the order. An order of origin BO that is not yet billed can be saved
// but gets no new lines, and the header is not asked; otherwise alterarPedido decides for three
// tabs and both buttons. The general tab is not in the loop, as FormShow sets its controls one by
// one.
void TF_DigitacaoPedidoDetalheProduto::AplicaPermissaoAlteracao()
{
    TF_DigitacaoPedido* l = lista();
    if (l->origem == QLatin1String("BO") && pedido("SITUACAO_PED").asString() != QLatin1String("Faturado")) {
        B_Novo->setEnabled(false);
        B_Grava->setEnabled(true);
    } else {
        const bool pode = cabecalho()->alterarPedido();
        for (QWidget* w : {TabCriterioExpedicao, TabCriterioFaturamento, TabObservacao})
            HabilitaControles(w, pode);
        B_Novo->setEnabled(pode);
        B_Grava->setEnabled(pode);
    }
    // Leaving must stay possible whatever the rights are.
    B_Sair->setEnabled(true);
    // isVisibleTo tells whether the panel would show inside the header, so the answer holds even
    // while the header window itself is not on screen.
    if (cabecalho()->pnlNotaDevolucao->isVisibleTo(cabecalho()))
        AdrockDBRadioGroup2->setEnabled(false);
}

// Works on two levels. With the company's block at 1, only users listed for that company may
// change the mode, and the order is not consulted. Otherwise the order's own flag decides, 0
// meaning that the mode is free.
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao()
{
    const QVariant empresa = pedido("CODIGO_EMPRESA").value();
    if (BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("BLOQUEIA_FORMA_EXPEDICAO"),
                   QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
            .toInt()
        == 1)
        return !db::firstValue(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.USUARIO_FORMA_EXPEDICAO WHERE "
                                        "UPPER(USUARIO) = upper(session_user) AND CODIGO_EMPRESA = :EMPRESA"),
                         {{"EMPRESA", empresa}})
                    .isNull();
    return pedido("BLOQUEIA_FORMA_EXPEDICAO").asInteger() == 0;
}

void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao()
{
    // An indirect export keeps the manual mode.
    if (lista()->ProcessoSimplificadoExpedicaoManual || exportacaoIndiretaVisivel())
        AdrockDBRadioGroup2->setEnabled(false);
    else
        AdrockDBRadioGroup2->setEnabled(PermiteAlterarFormaExpedicao());
}

// Index 1 is Manual. Under the simplified process that choice is locked and the auxiliary panel
// stays as it is. Otherwise the panel shows for a manual line when the header requires the
// auxiliary quantity, and hides for the reader.
void TF_DigitacaoPedidoDetalheProduto::AdrockDBRadioGroup2Click()
{
    const bool manual = AdrockDBRadioGroup2->itemIndex() == 1;
    if (manual && lista()->ProcessoSimplificadoExpedicaoManual) {
        AdrockDBRadioGroup2->setEnabled(false);
        return;
    }
    if (manual) {
        if (cabecalho()->vExigeInfQtdeAuxiliar == 1)
            pnlItemPedidoQtdeAuxiliar->setVisible(true);
    } else {
        pnlItemPedidoQtdeAuxiliar->setVisible(false);
    }
}

// Keeps the code as it was before typing, so that Codigo_ProdutoExit can tell a real change from
// merely passing through the field. The price edit opens again, since a campaign may have closed
// it.
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter()
{
    Old_produto = item("CODIGO_PRODUTO").asString();
    DBEdit3->setEnabled(true);
}

// Accepts or refuses the product and fills the line from it. The checks go from price table to
// agent to blocked material; price, commission and stock come afterwards because they need an
// accepted product. An empty code skips all of this and goes straight to the campaign offer and
// the shipping mode. The search button and a new choice of price table call it too.
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit()
{
    TF_DigitacaoPedido* l = lista();
    TF_DigitacaoPedidoDetalhe* h = cabecalho();
    const QString codigo = item("CODIGO_PRODUTO").asString().trimmed();
    // Closed before the checks, so a refused product does not leave the previous one's
    // availability on screen.
    Q_Disponibilidade.close();
    if (!codigo.isEmpty()) {
        New_produto = codigo;
        QString sql = QStringLiteral(
            "SELECT /*PRG#270*/ 1 FROM KORVA_VEN.ITEM_PRECO I JOIN KORVA_VEN.PRODUTO P ON I.SEQUENCIAL_PRODUTO = "
            "P.SEQUENCIAL_PRODUTO WHERE I.SEQUENCIAL_TABELA_PRECO = :TABELA AND P.CODIGO_PRODUTO = :CODIGO");
        // Either the condition filters the price rows, or a test that is true even for null takes
        // its place. The parameter thus appears in the text in both cases, and the one list of
        // values below fits each variant; :NOTA is treated the same way.
        if (pedido("TIPO_PRECO").asString() == QLatin1String("CO"))
            sql += QStringLiteral(" AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO");
        else
            sql += QStringLiteral(" AND CAST(:CONDICAO AS numeric) IS NOT DISTINCT FROM CAST(:CONDICAO AS numeric)");
        if (pedido("NOTA_DEVOLUCAO").asFloat() > 0)
            sql += QStringLiteral(" AND P.CODIGO_MATERIAL IN (SELECT M.CODIGO_MATERIAL FROM KORVA_MAT.MATERIAL M "
                                  "JOIN KORVA_MAT.ITEM_ENTRADA IE ON IE.CODIGO_MATERIAL = M.CODIGO_MATERIAL "
                                  "WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA)");
        else
            sql += QStringLiteral(" AND CAST(:NOTA AS numeric) IS NOT DISTINCT FROM CAST(:NOTA AS numeric)");
        // A null answer means that the table has no price row for this product. Code and name are
        // emptied and the focus is set back before the message, and the abort keeps the rest of
        // the handler from running.
        if (db::firstValue(sql, {{"TABELA", vSequencialTabelaPreco}, {"CODIGO", codigo},
                           {"CONDICAO", pedido("SEQUENCIAL_CONDICAO_PAGAMENTO").value()},
                           {"NOTA", pedido("NOTA_DEVOLUCAO").value()}})
                .isNull()) {
            item("CODIGO_PRODUTO").clear();
            item("NOME").clear();
            ui::setActiveControl(this, Codigo_Produto);
            ui::Dialogs::instance().information(S("Este produto não pertence à tabela de preço selecionada ! "));
            ui::Abort();
        }
        db::Query p;
        // If several products share a code, the ORDER BY before the LIMIT makes sure that the one
        // with the lowest SEQUENCIAL_PRODUTO is taken each time.
        p.setSql(QStringLiteral(
            "SELECT /*PRG#270*/ P.SEQUENCIAL_PRODUTO, P.DESCRICAO, NVL(P.TIPO_UNIDADE_EXPEDICAO, 'U') TIPO_UNIDADE_EXPEDICAO, "
            "U.DESCRICAO DESC_UNIDADE, P.FORMA_EXPEDICAO_PADRAO, NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) "
            "UNIDADE, M.TIPO_MATERIAL, P.PERMITE_CARREGAR_PRODUCAO_DIA, P.TIPO_CLASSIFICACAO, P.SEQUENCIAL_LINHA, "
            "P.CODIGO_MATERIAL, P.PESO_LIQUIDO FROM KORVA_VEN.PRODUTO P "
            "LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA "
            "LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL WHERE P.CODIGO_PRODUTO = :CODIGO "
            "ORDER BY P.SEQUENCIAL_PRODUTO LIMIT 1"));
        p.paramByName(QStringLiteral("CODIGO")).setValue(codigo);
        p.open();
        const auto pf = [&p](const char* c) -> db::Field& { return p.fieldByName(QLatin1String(c)); };
        const bool mudou = codigo != Old_produto;
        // Shipping mode, unit and descriptions are proposed only for a new line with a changed
        // product, and not for an order on a return note. Leaving the field with the same code
        // keeps what the user has chosen since.
        if (inserindo() && mudou && pedido("NOTA_DEVOLUCAO").isNull()) {
            // Material of type S gets B, with the group closed. The simplified process does the
            // same for other types. Failing that, the product's default counts, but L is taken
            // only when no indirect export is in play.
            if (pf("TIPO_MATERIAL").asString() != QLatin1String("S")) {
                if (l->ProcessoSimplificadoExpedicaoManual) {
                    AdrockDBRadioGroup2->setEnabled(false);
                    item("MODO_EMBARQUE").setAsString(QStringLiteral("B"));
                } else {
                    item("MODO_EMBARQUE").setAsString(
                        !exportacaoIndiretaVisivel() && pf("FORMA_EXPEDICAO_PADRAO").asString() == QLatin1String("L")
                            ? QStringLiteral("L")
                            : QStringLiteral("B"));
                }
            } else {
                AdrockDBRadioGroup2->setEnabled(false);
                item("MODO_EMBARQUE").setAsString(QStringLiteral("B"));
            }
            item("DESC_UNIDADE_PRODUTO").setAsString(pf("DESC_UNIDADE").asString());
            item("TIPO_UNIDADE_MEDIDA").setAsString(pf("TIPO_UNIDADE_EXPEDICAO").asString());
            item("CODIGO_UNIDADE_MEDIDA").setAsString(pf("UNIDADE").asString());
            item("DESC_UNIDADE").setAsString(pf("TIPO_UNIDADE_EXPEDICAO").asString() == QLatin1String("U")
                                                 ? QStringLiteral("UNIDADE")
                                                 : QStringLiteral("QUILOS"));
        }
        // Null and 0 differ here. NVL turns an unset discount into 0, so a null can only mean that
        // no row was found, that is, the product's line is not released to the order's agent.
        const QVariant desconto =
            db::firstValue(QStringLiteral("SELECT /*PRG#270*/ NVL(L.DESCONTO, 0) FROM KORVA_VEN.PRODUTO P JOIN "
                                    "KORVA_VEN.LINHA_REPRESENTANTE L ON P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA WHERE "
                                    "L.CODIGO_REPRESENTANTE = :REPRESENTANTE AND P.CODIGO_PRODUTO = :CODIGO LIMIT 1"),
                     {{"REPRESENTANTE", pedido("CODIGO_REPRESENTANTE").value()}, {"CODIGO", codigo}});
        if (desconto.isNull()) {
            ui::Dialogs::instance().information(S("Este produto pertence a uma linha que não está liberada para o agente.")
                                                + u'\r' + S("Verifique as preferências do cadastro do agente."));
            item("CODIGO_PRODUTO").clear();
            item("NOME").clear();
            ui::setActiveControl(this, Codigo_Produto);
            return;
        }
        // The class decides on the target market: CCO shows its controls, while another class
        // hides them and empties the fields, so the former product's market is not saved with the
        // new one.
        if (mudou) {
            item("PERMITE_CARREGAR_PRODUCAO_DIA").setValue(pf("PERMITE_CARREGAR_PRODUCAO_DIA").value());
            const bool cco = pf("TIPO_CLASSIFICACAO").asString() == QLatin1String("CCO");
            habilitaDestinoAbate(cco);
            if (!cco) {
                item("ID_DESTINO_ABATE").clear();
                item("DESCRICAO_DESTINO_ABATE").clear();
            }
        }
        item("NOME").setAsString(pf("DESCRICAO").asString());
        // The latest entry in the material's history tells its present state, the higher id
        // winning on equal dates. B refuses the product; a material without history gives an empty
        // text and passes.
        const QString bloqueio =
            db::firstValue(QStringLiteral("SELECT /*PRG#270*/ TIPO FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE "
                                    "CODIGO_MATERIAL = :MATERIAL ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO_MATERIAL DESC LIMIT 1"),
                     {{"MATERIAL", pf("CODIGO_MATERIAL").value()}})
                .toString();
        if (bloqueio == QLatin1String("B")) {
            ui::Dialogs::instance().warning(S("Não é possível realizar esta operação com um material bloqueado"),
                                            S("Material bloqueado"));
            ui::setActiveControl(this, Codigo_Produto);
            ui::Abort();
        }
        const bool comDesconto = desconto.toDouble() != 0;
        DBEdit5->setEnabled(comDesconto);
        // Kept on the header, from where BuscaPrecoTabela passes it to the price query.
        if (!pf("SEQUENCIAL_LINHA").isNull())
            h->sequencial_linha = pf("SEQUENCIAL_LINHA").asInteger();
        // From here on the product is accepted. Member and field must both be set before the calls
        // that follow: the price and the average weight work with the member, the saved row with
        // the field.
        sequencial_produto = pf("SEQUENCIAL_PRODUTO").asFloat();
        item("SEQUENCIAL_PRODUTO").setAsFloat(sequencial_produto);
        AbreDisponibilidade();
        precoNoProduto(mudou);
        comissaoNoProduto();
        Estoque_Vendas(codigo);
        // Proposes the customer's own code for the product, taken from that customer's most recent
        // other order in the same company. A code already present is not replaced, and the current
        // order is left out of the search.
        if (h->vExigeInfPedidoCompraXML == 1 && item("CODIGO_PRODUTO_CLIENTE").asString().isEmpty()) {
            const QVariant anterior = db::firstValue(
                QStringLiteral("SELECT /*PRG#270*/ I.CODIGO_PRODUTO_CLIENTE FROM KORVA_VEN.ITEM_PEDIDO I JOIN "
                               "KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO WHERE I.SEQUENCIAL_PRODUTO = "
                               ":PRODUTO AND P.CODIGO_CLIENTE = :CLIENTE AND P.CODIGO_EMPRESA = :EMPRESA AND "
                               "P.SEQUENCIAL_PEDIDO <> :PEDIDO AND I.CODIGO_PRODUTO_CLIENTE IS NOT NULL ORDER BY "
                               "I.SEQUENCIAL_PEDIDO DESC, I.SEQUENCIAL_ITEM_PEDIDO DESC LIMIT 1"),
                {{"PRODUTO", sequencial_produto}, {"CLIENTE", pedido("CODIGO_CLIENTE").value()},
                 {"EMPRESA", pedido("CODIGO_EMPRESA").value()}, {"PEDIDO", pedido("SEQUENCIAL_PEDIDO").value()}});
            if (!anterior.isNull())
                item("CODIGO_PRODUTO_CLIENTE").setValue(anterior);
        }
    }
    OfereceCampanhaFIFO();
    HabilitaFormaExpedicao();
}

// True when the price is not the user's to set: either the table's type forbids it or the order
// has CONDICAO_DESCONTO_ACRESCER at 1. Callers then fetch the price instead of waiting for it to
// be typed.
bool TF_DigitacaoPedidoDetalheProduto::naoDeixaAlterarPreco() const
{
    return !(AlteraPreco && pedido("CONDICAO_DESCONTO_ACRESCER").asInteger() != 1);
}

// Overwrites the unit price without asking; the callers decide when that is allowed.
void TF_DigitacaoPedidoDetalheProduto::atualizaPreco()
{
    item("VALOR_UNITARIO").setAsFloat(BuscaPrecoTabela(item("CODIGO_PRODUTO").asString(), vSequencialTabelaPreco));
}

// Decides whether a product brings its price along. With quantities negotiated per item the price
// is fetched every time. On a new line it is fetched only if the user may not set it, and is
// otherwise left to be typed. On an existing line a changed product fetches it in any case, while
// the same product does so only for an empty price that the user may not set.
void TF_DigitacaoPedidoDetalheProduto::precoNoProduto(bool produtoMudou)
{
    if (lista()->vQtdeNegociadaPorItem) {
        atualizaPreco();
    } else if (inserindo()) {
        if (naoDeixaAlterarPreco())
            atualizaPreco();
    } else if (produtoMudou || (item("VALOR_UNITARIO").isNull() && naoDeixaAlterarPreco())) {
        atualizaPreco();
    }
}

// Does nothing unless the company allows commission per line and the user may see it. The fetched
// rate goes into a new line or an empty field, while an existing rate is kept. In both cases
// OldComissao takes the fetched rate, so later limits are measured from it and not from the rate
// stored in the line.
void TF_DigitacaoPedidoDetalheProduto::comissaoNoProduto()
{
    Q_Comissao.close();
    Q_Comissao.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido("SEQUENCIAL_PEDIDO").value());
    Q_Comissao.open();
    const bool ve = !Q_Parametro_Funcionario.isEmpty()
                    && Q_Parametro_Funcionario.fieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).asInteger() == 1;
    if (Q_Comissao.isEmpty() || Q_Comissao.fieldByName(QStringLiteral("ALTERA_COMISSAO_ITEM_PEDIDO")).asInteger() != 1
        || !ve)
        return;
    const double c = db::firstValue(QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_PEDIDO__COMISSAO(:PEDIDO, P.SEQUENCIAL_PRODUTO, "
                                             ":TABELA) FROM KORVA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO LIMIT 1"),
                              {{"PEDIDO", pedido("SEQUENCIAL_PEDIDO").value()},
                               {"TABELA", item("SEQUENCIAL_TABELA_PRECO").value()},
                               {"CODIGO", item("CODIGO_PRODUTO").asString()}})
                         .toDouble();
    db::Query& q = cabecalho()->Q_Item_Pedido;
    if (q.state() == db::DatasetState::Browse)
        q.edit();
    if (inserindo() || item("COMISSAO").isNull()) {
        item("COMISSAO").setAsFloat(c);
        OldComissao = c;
    } else {
        OldComissao = c;
    }
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(lbComissao),
                       static_cast<QWidget*>(lbComissaoPerc)})
        w->setVisible(true);
}

// Both arguments are ignored: the product comes from sequencial_produto and the table from
// vSequencialTabelaPreco, so these must be current before the call. Besides returning the price it
// sets v_preco_tabela and the description label, and it leaves the header's Q_PPL_TABELA_PRECO
// open on the answer used.
double TF_DigitacaoPedidoDetalheProduto::BuscaPrecoTabela(const QString&, double)
{
    TF_DigitacaoPedido* l = lista();
    TF_DigitacaoPedidoDetalhe* h = cabecalho();
    lb_descricao_preco->clear();
    // The average as shown on screen. A result of -1, the value passed as second argument, is not
    // worked out again; 0 or another negative value is. Whatever is still not positive becomes 1,
    // so a missing average does not turn the weight below into 0.
    double f = TextoParaValor(lbMedia->text(), -1);
    if (f == 0 || (f < 0 && f != -1)) {
        CalculaMedia();
        f = TextoParaValor(lbMedia->text(), -1);
    }
    if (f <= 0)
        f = 1;
    // The company of the list's open Q_Empresa goes first; the order's own is the fallback when
    // that query is closed or empty.
    const double empresa = l->Q_Empresa.active() && !l->Q_Empresa.isEmpty()
                               ? l->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                               : pedido("CODIGO_EMPRESA").asFloat();
    // One of the two stays 0. With the negotiated mix shown, the larger of the item total and the
    // order's forecast is passed. Otherwise it is the line's weight: 10 units at an average of
    // 12.5 give 125, and a line in P passes its quantity as it is.
    double peso = 0, prevista = 0;
    if (l->vExibirQtdeNegociadaMixProduto)
        prevista = std::max(item("TOTAL_QUANTIDADE_ITEM").asFloat(), pedido("QUANTIDADE_PREVISTA").asFloat());
    else
        peso = item("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("P") ? item("QUANTIDADE").asFloat()
                                                                               : item("QUANTIDADE").asFloat() * f;
    // The arguments go by position and many are plain numbers, so a swapped pair would compile
    // unnoticed; keep them in the order of the declaration.
    h->AbrePrecoTabelaItem(pedido("DATA_EMISSAO").asDateTime(), item("ID_CAMPANHA_FIFO").asFloat(),
                           item("SEQUENCIAL_ITEM_PEDIDO").asFloat(), prevista, peso, pedido("ID_SECAO_COMERCIAL").asFloat(),
                           pedido("ID_ESPECIE_COBRANCA").asFloat(), pedido("CODIGO_REPRESENTANTE").asFloat(),
                           pedido("SEQUENCIAL_REGIAO_VENDA").asFloat(), h->sequencial_linha,
                           pedido("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat(), pedido("CODIGO_CLIENTE").asFloat(), empresa,
                           sequencial_produto, vSequencialTabelaPreco);
    db::Query& q = h->Q_PPL_TABELA_PRECO;
    // The prices start at 0, so an empty answer yields a price of 0 with no description.
    PrecosTabela p;
    if (!q.isEmpty()) {
        const auto v = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asFloat(); };
        p = {v("PRECO_LIBERADO"), v("PRECO_ACORDO"), v("PRECO_PROMOCAO"), v("PRECO_MINIMO"), v("PRECO_TABELA")};
    }
    const PrecoEscolhido e = EscolhePrecoTabela(p);
    v_preco_tabela = e.precoTabela;
    lb_descricao_preco->setText(e.descricao);
    return e.preco;
}

// Allowed unless the table's type says otherwise. NVL covers a table without a type, and a table
// that is not found gives null and is allowed too, so only a stored value other than 1 forbids the
// change.
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double SequencialTabelaPreco)
{
    const QVariant v = db::firstValue(QStringLiteral("SELECT /*PRG#270*/ NVL(TP.PERMITIR_ALTERAR_PRECO, 1) FROM "
                                               "KORVA_VEN.TABELA_PRECO TAB LEFT JOIN KORVA_VEN.TIPO_TABELA TP ON "
                                               "TP.ID_TIPO_TABELA = TAB.ID_TIPO_TABELA WHERE TAB.SEQUENCIAL_TABELA_PRECO = :TABELA"),
                                {{"TABELA", SequencialTabelaPreco}});
    return v.isNull() || v.toInt() == 1;
}

// Works out the average weight of a unit, or for a line in kilos the number of units, and writes
// it to lbMedia. It also sets xPeso, by which Valor_Total multiplies, so it has to run before a
// total is formed. Shipped figures win when the line has them; otherwise the average is estimated
// from stock or from the product's net weight.
void TF_DigitacaoPedidoDetalheProduto::CalculaMedia()
{
    xPeso = MediaPeso = 0;
    MediaQuantidade = 0;
    db::Query e;
    // A sum without GROUP BY gives one row in any case, so the fields can be read even for a new
    // line. Its null sums count as 0 and lead to the estimate further down.
    e.setSql(QStringLiteral("SELECT /*PRG#270*/ SUM(NVL(IP.QUANTIDADE_PESO, 0)) PESO_LIQUIDO, "
                            "SUM(NVL(IP.QUANTIDADE_EXPEDIDO, 0)) QUANTIDADE FROM KORVA_VEN.ITEM_PEDIDO IP "
                            "WHERE IP.SEQUENCIAL_ITEM_PEDIDO = :ITEM"));
    e.paramByName(QStringLiteral("ITEM")).setValue(item("SEQUENCIAL_ITEM_PEDIDO").value());
    e.open();
    const double peso = e.fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat();
    const double q = e.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
    xPeso = MediaPeso = peso;
    // Tests for both spellings, as the field holds U after the screen's conversion and UN as the
    // query delivers it.
    const bool quilos = item("TIPO_UNIDADE_MEDIDA").asString() != QLatin1String("U")
                        && item("TIPO_UNIDADE_MEDIDA").asString() != QLatin1String("UN");
    const bool kg = item("CODIGO_UNIDADE_MEDIDA").asString() == QLatin1String("KG");
    // Real averages from what was shipped: for a product in KG sold by unit, 250 kilos in 20 units
    // make 12.5 each. On a line in kilos the label shows the 20 units instead. A total of 0 on
    // either side skips this block, which also rules out a division by zero.
    if (item("EXPEDIDO_ITEM").asInteger() == 1 && peso != 0 && q != 0) {
        if (quilos) {
            lbDescMedia->setText(S("Unidade Média :"));
            MediaQuantidade = int(q);
            lbMedia->setText(db::formatFloat(QStringLiteral(",0"), MediaQuantidade));
        } else {
            lbDescMedia->setText(S("Peso Médio :"));
            if (!kg) {
                lbMedia->setText(QStringLiteral("0,000"));
            } else {
                xPeso = peso / q;
                lbMedia->setText(db::formatFloat(QStringLiteral(",0.000"), xPeso));
            }
        }
        return;
    }
    const double quantidade = item("QUANTIDADE").asFloat();
    const QString codigo = item("CODIGO_PRODUTO").asString();
    const QVariant liquido = BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("PESO_LIQUIDO"),
                                        QStringLiteral("CODIGO_PRODUTO"), {}, codigo);
    const bool reservado = lista()->Q_Parametros.active() && !lista()->Q_Parametros.isEmpty()
                           && lista()->Q_Parametros.fieldByName(QStringLiteral("UTILIZA_ESTOQUE_RESERVADO")).asInteger() == 1;
    // The net weight is the starting value; with reserved stock in use, the database's average for
    // product, company, date and warehouse replaces it.
    QVariant media = liquido;
    if (reservado)
        media = db::firstValue(QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_ITEM_PEDIDO__PESO_MEDIO(:PRODUTO, :EMPRESA, "
                                        "CAST(:DATA AS timestamp), :ALMOXARIFADO)"),
                         {{"PRODUTO", sequencial_produto}, {"EMPRESA", pedido("CODIGO_EMPRESA").value()},
                          {"DATA", DataServidor()}, {"ALMOXARIFADO", Codigo_Almoxarifado}});
    // A reserved average of 0 counts as none and gives way to the net weight. In that branch
    // MediaPeso holds the weight of the whole line while xPeso stays the weight of one unit: for
    // 10 units of 12.5 they are 125 and 12.5.
    if (!media.isNull() && !(reservado && media.toDouble() == 0)) {
        xPeso = MediaPeso = media.toDouble();
    } else {
        xPeso = liquido.toDouble();
        MediaPeso = xPeso * quantidade;
    }
    if (quilos) {
        lbDescMedia->setText(S("Unidade Média :"));
        // Tells how many units the kilos make: 100 at 12.5 give 8. A small quantity such as 3 at
        // 12.5 would round to 0 and is raised to 1. Without a weight or a quantity the result is 0
        // and nothing is divided.
        MediaQuantidade = xPeso <= 0 || quantidade <= 0 ? 0 : std::max<int>(1, int(ArredondaInteiro(quantidade / xPeso)));
        lbMedia->setText(db::formatFloat(QStringLiteral(",0"), MediaQuantidade));
    } else {
        lbDescMedia->setText(S("Peso Médio :"));
        // Products not in KG show 0,000, which BuscaPrecoTabela takes as no average and replaces
        // by 1.
        lbMedia->setText(kg ? db::formatFloat(QStringLiteral(",0.000"), xPeso) : QStringLiteral("0,000"));
    }
}

// Writes the line's total from price, quantity, discount and average. Ten units of 12.5 kilos at
// 4.00 with 5 percent off give 500 less 25, that is 475.00; the weight enters only for units of a
// product in KG. CalculaMedia comes first because it refreshes xPeso.
void TF_DigitacaoPedidoDetalheProduto::Valor_Total()
{
    CalculaMedia();
    const bool unidadesDeQuilo = item("TIPO_UNIDADE_MEDIDA").asString() != QLatin1String("P")
                                 && item("CODIGO_UNIDADE_MEDIDA").asString() == QLatin1String("KG");
    // Both tests must hold: the configured country, and the list's price index being the
    // configured foreign currency. The total is then kept unrounded.
    const bool estrangeira = BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QLatin1String("5860")
                             && BuscaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble()
                                    == lista()->vCodigoIndiceTabelaPreco;
    const double t = ValorTotalLinha(item("VALOR_UNITARIO").asFloat(), item("QUANTIDADE").asFloat(),
                                     item("DESCONTO").asFloat(), xPeso, unidadesDeQuilo, estrangeira);
    db::Query& q = cabecalho()->Q_Item_Pedido;
    if (q.state() == db::DatasetState::Browse)
        q.edit();
    item("VALOR_TOTAL").setAsFloat(t);
}

// Judges a new commission against OldComissao. With 3 as the old rate, mode 0 refuses 2.5 and
// accepts 3.5, mode 1 does the reverse, another mode accepts both, and an unchanged rate passes in
// any mode. A user who may not see commissions is not checked.
bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double Value)
{
    if (Q_Parametro_Funcionario.isEmpty()
        || Q_Parametro_Funcionario.fieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).asInteger() != 1)
        return true;
    const int modo = Q_Parametro_Funcionario.fieldByName(QStringLiteral("MODO_ALTERACAO_COMISSAO")).asInteger();
    if (modo == 0 && Value < OldComissao) {
        ui::Dialogs::instance().information(S("Usuário não possui permissão para reduzir o percentual de comissão!"));
        return false;
    }
    if (modo == 1 && Value > OldComissao) {
        ui::Dialogs::instance().information(S("Usuário não possui permissão para aumentar o percentual de comissão!"));
        return false;
    }
    return true;
}

// Opens the tables a line may use. The text is rebuilt at each call because the second filter
// exists only for an order with unit variation; its parameter is bound under the same test, so
// that text and parameters stay in step.
void TF_DigitacaoPedidoDetalheProduto::AbreTabelasPrecoItem()
{
    const bool variacao = pedido("VARIACAO_UNIDADE_VENDIDA").asFloat() == 1;
    Q_TabelaPreco.close();
    Q_TabelaPreco.setSql(QStringLiteral("SELECT TMP.* FROM (") + cabecalho()->alimentaSqlTabelaPreco(QStringLiteral("P"))
                         + QStringLiteral(") TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA")
                         + (variacao ? QStringLiteral(" AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA") : QString()));
    Q_TabelaPreco.paramByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA"))
        .setAsFloat(pedido("VARIACAO_UNIDADE_VENDIDA").asFloat());
    if (variacao)
        Q_TabelaPreco.paramByName(QStringLiteral("TIPO_QTDE_NEGOCIADA"))
            .setAsString(pedido("TIPO_QTDE_NEGOCIADA").asString());
    Q_TabelaPreco.open();
    cmbTabelaPreco->refreshList();
    // A table can be picked on a new line only. An existing line leaves the method here with its
    // own value untouched.
    cmbTabelaPreco->setEnabled(inserindo());
    if (!inserindo())
        return;
    // Starts on the order's table when the list has it. Whichever row is current afterwards goes
    // into the line, so field and list agree from the start.
    Q_TabelaPreco.locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), pedido("SEQUENCIAL_TABELA_PRECO").value());
    if (!Q_TabelaPreco.isEmpty())
        item("SEQUENCIAL_TABELA_PRECO").setValue(Q_TabelaPreco.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).value());
}

// A different table voids the product, which was checked against the old one. The member changes
// first, because the other methods read the table from it. The product's exit handler then runs on
// an empty code, which closes the availability, and the table itself is validated last.
void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoCloseUp()
{
    const double t = Q_TabelaPreco.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asFloat();
    if (Q_TabelaPreco.isEmpty() || t == vSequencialTabelaPreco)
        return;
    vSequencialTabelaPreco = t;
    item("CODIGO_PRODUTO").clear();
    item("NOME").clear();
    Codigo_ProdutoExit();
    validaTabelaPrecoItem(cmbTabelaPreco);
}

// Handles the same change when it was made without a choice from the list. After a choice already
// dealt with, the two tables are equal and it returns at once.
void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoExit()
{
    const double t = Q_TabelaPreco.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asFloat();
    if (Q_TabelaPreco.isEmpty() || t == vSequencialTabelaPreco)
        return;
    vSequencialTabelaPreco = t;
    item("CODIGO_PRODUTO").clear();
    item("NOME").clear();
    validaTabelaPrecoItem(cmbTabelaPreco);
}

// Checks the line's table, or the one in use when the line has none, against the order: payment
// condition first, then whether the table is blocked, then whether it belongs to the customer or
// the agent. A refusal shows its message and aborts, so the method itself can only return true.
bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem(QObject*)
{
    const QVariant numero = BuscaValor(QStringLiteral("KORVA_VEN.TABELA_PRECO"), QStringLiteral("NUMERO_TABELA"),
                                       QStringLiteral("SEQUENCIAL_TABELA_PRECO"), {},
                                       item("SEQUENCIAL_TABELA_PRECO").isNull() ? QVariant(vSequencialTabelaPreco)
                                                                                : item("SEQUENCIAL_TABELA_PRECO").value());
    const PartesPedido partes = cabecalho()->partesPedido();
    const auto recusa = [](const char* texto) {
        ui::Dialogs::instance().warning(S(texto));
        ui::Abort();
    };
    if (!CondicaoDaTabela(pedido("SEQUENCIAL_CONDICAO_PAGAMENTO").value(), numero))
        recusa("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada "
               "neste Item !");
    if (TabelaBloqueada(numero, partes))
        recusa("Não é possível realizar esta operação com uma Tabela Bloqueada!");
    if (!TabelaDoPedido(numero, partes).achou)
        recusa("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
    return true;
}

// In the foreign-currency case a third place of 5 or more is left alone: 12.345 stays 12.345,
// while otherwise it becomes 12.35. In both cases 12.344 gives 12.34. The test is the one in
// Valor_Total, and the two need to change together.
double TF_DigitacaoPedidoDetalheProduto::Truncar(double Valor)
{
    const bool estrangeira = BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QLatin1String("5860")
                             && BuscaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble()
                                    == lista()->vCodigoIndiceTabelaPreco;
    return korva::Truncar(Valor, estrangeira);
}

// Cuts to three places toward zero without rounding: 1.2399 becomes 1.239.
double TF_DigitacaoPedidoDetalheProduto::Trunca(double vr) { return korva::Trunca(vr); }

// Runs on leaving either the billing quantity or the billing price. The product of the two is
// stored as it comes, without rounding.
void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento()
{
    item("VALOR_TOTAL_FATURAMENTO")
        .setAsFloat(item("QUANTIDADE_FATURAMENTO").asFloat() * item("VALOR_UNITARIO_FATURAMENTO").asFloat());
}

// Keeps the quantity from falling below what has been shipped, measured in units or kilos like the
// line itself. The figure is read from the table and not from the open row, so shipments recorded
// while the screen is open count. With 10 shipped, 9 is refused and 10 is accepted. Orders of
// origin BO are exempt.
void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao()
{
    if (lista()->origem == QLatin1String("BO"))
        return;
    const bool unidades = item("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("U")
                          || item("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("UN");
    const double expedido =
        db::firstValue(unidades ? QStringLiteral("SELECT /*PRG#270*/ SUM(NVL(QUANTIDADE_EXPEDIDO, 0)) FROM KORVA_VEN.ITEM_PEDIDO "
                                           "WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM")
                          : QStringLiteral("SELECT /*PRG#270*/ SUM(NVL(QUANTIDADE_PESO, 0)) FROM KORVA_VEN.ITEM_PEDIDO "
                                           "WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM"),
                 {{"ITEM", item("SEQUENCIAL_ITEM_PEDIDO").value()}})
            .toDouble();
    if (expedido > 0 && item("QUANTIDADE").asFloat() < expedido)
        throw ui::Notice(S("Este Item está Expedido. Somente quantidades maiores do que a expedida (")
                         + db::formatFloat(QStringLiteral("###,###,##0.000"), expedido) + S(") serão aceitas."));
}

// After a message the focus goes to the product of a new line or to the quantity of an existing
// one, provided that the control is visible and enabled.
void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem()
{
    QWidget* w = inserindo() ? static_cast<QWidget*>(Codigo_Produto) : static_cast<QWidget*>(DBEdit2);
    if (w->isVisible() && w->isEnabled())
        ui::setActiveControl(this, w);
}

// The code arrives as a number and is looked up as text; an unknown one gives 0.
double TF_DigitacaoPedidoDetalheProduto::RetornaSequencialProduto(double ACod)
{
    return BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                      QStringLiteral("CODIGO_PRODUTO"), {}, numero(ACod))
        .toDouble();
}

// Remembers the quantity so that DBEdit2Exit recalculates only after a real change. Without a
// product the focus is sent back to it, as long as the product can still be typed.
void TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter()
{
    vUnidadeMedida = item("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("U") ? QStringLiteral("UN")
                                                                                  : QStringLiteral("KG");
    if (Codigo_Produto->text().trimmed().isEmpty() && Codigo_Produto->isEnabled())
        ui::setActiveControl(this, Codigo_Produto);
    Old_quantidade = item("QUANTIDADE").asFloat();
}

// The check against shipments comes first and throws, so nothing is repriced for a quantity that
// is refused. The price is then fetched again in the cases where it is not the user's to set or
// follows the quantity, and for a campaign line in any case. The total comes last, as it
// multiplies the new price.
void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit()
{
    VerificaExpedicao();
    New_quantidade = item("QUANTIDADE").asFloat();
    if ((inserindo() || editando()) && Old_quantidade != New_quantidade) {
        if (lista()->vQtdeNegociadaPorItem)
            atualizaPreco();
        else if (inserindo() && cabecalho()->vExigeInfQtdeAuxiliar == 1 && naoDeixaAlterarPreco())
            atualizaPreco();
        else if (editando() && item("VALOR_UNITARIO").isNull() && naoDeixaAlterarPreco())
            atualizaPreco();
        if (item("ID_CAMPANHA_FIFO").asFloat() != 0)
            atualizaPreco();
        Valor_Total();
    }
}

// Recalculates and, when the price is the last field to fill, saves the line without a further
// click: an edited line through B_Grava, a new one through B_Novo, which then starts the next. A
// visible discount, commission or export tab, a missing price or quantity, or the origin BO leaves
// the saving to the user.
void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit()
{
    Valor_Total();
    if (lista()->origem != QLatin1String("BO") && !DBEdit5->isVisible() && !DBEdit1->isVisible()
        && item("VALOR_UNITARIO").asFloat() > 0 && item("QUANTIDADE").asFloat() > 0
        && !PageControl1->isTabVisible(PageControl1->indexOf(TabExportacao))) {
        // ConfirmaItemENovo needs the product edit enabled. It follows its search button here, so
        // a product whose button is locked stays locked too.
        if (!Codigo_Produto->isEnabled())
            Codigo_Produto->setEnabled(B_Produto->isEnabled());
        // Typing on leaves the price with a save, as the line is complete.
        if (editando())
            B_Grava->click();
        else if (inserindo())
            ConfirmaItemENovo(true);
    }
}

// With the commission visible this is the last field, so it takes over the step to the next line.
// An edited line is only recalculated, as ConfirmaItemENovo acts on new ones.
void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit()
{
    Valor_Total();
    if (!Codigo_Produto->isEnabled())
        Codigo_Produto->setEnabled(true);
    ConfirmaItemENovo(true);
}

// Goes through the button and not the handler, so a disabled B_Novo stops it: click() has no
// effect on a disabled button.
void TF_DigitacaoPedidoDetalheProduto::ConfirmaItemENovo(bool Confirma)
{
    if (Confirma && !Codigo_Produto->text().trimmed().isEmpty() && Codigo_Produto->isEnabled() && inserindo())
        B_Novo->click();
}

// A figure typed in units means something else in kilos, so a click on the measure starts the
// quantity over.
void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaClick() { item("QUANTIDADE").clear(); }

// The average changes its meaning with the measure, from kilos per unit to number of units, and is
// therefore worked out again together with the unit's description.
void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit()
{
    if (inserindo() || editando()) {
        item("QUANTIDADE").setDisplayFormat(QStringLiteral("###,###,##0.000"));
        item("DESC_UNIDADE").setAsString(item("TIPO_UNIDADE_MEDIDA").asString() != QLatin1String("U")
                                             ? QStringLiteral("QUILOS")
                                             : QStringLiteral("UNIDADE"));
        CalculaMedia();
    }
    item("NOME").setValue(BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("CODIGO_PRODUTO"), {}, Codigo_Produto->text()));
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit()
{
    item("NOME_PRODUTO_FATURAMENTO")
        .setValue(BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_PRODUTO"), {}, item("CODIGO_PRODUTO_FATURAMENTO").asString()));
}

// Accepts a billing unit only if the product's material has a conversion to it. Without a billing
// product the line's own product counts. An empty unit is allowed and just clears the description;
// one without a conversion clears it too and aborts, leaving the typed code in place for
// correction.
void TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit()
{
    const QString unidade = item("UNIDADE_MEDIDA_FATURAMENTO").asString().trimmed();
    if (unidade.isEmpty()) {
        item("DESC_UNIDADE_MEDIDA_FAT").clear();
        return;
    }
    QString produto = item("CODIGO_PRODUTO_FATURAMENTO").asString().trimmed();
    if (produto.isEmpty())
        produto = item("CODIGO_PRODUTO").asString().trimmed();
    const QVariant d = db::firstValue(QStringLiteral("SELECT /*PRG#270*/ U.DESCRICAO FROM KORVA_MAT.UNIDADE_MEDIDA U, "
                                               "KORVA_MAT.CONVERSAO_UNIDADE C, KORVA_VEN.PRODUTO P WHERE "
                                               "U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO AND C.CODIGO_MATERIAL = "
                                               "P.CODIGO_MATERIAL AND C.UNIDADE_MEDIDA_CONVERSAO = :CODIGO_UNIDADE_FATURAMENTO "
                                               "AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
                                {{"CODIGO_UNIDADE_FATURAMENTO", unidade}, {"CODIGO_PRODUTO", produto}});
    if (d.isNull()) {
        ui::Dialogs::instance().information(S("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida "
                                              "nas conversões de unidade do cadastro de produto."));
        item("DESC_UNIDADE_MEDIDA_FAT").clear();
        ui::Abort();
    }
    item("DESC_UNIDADE_MEDIDA_FAT").setValue(d);
}

// Outside insert and edit the row is not to be written, so merely passing through the field does
// nothing.
void TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit()
{
    if (!inserindo() && !editando())
        return;
    item("DESC_ORDEM_VENDA").setValue(BuscaValor(QStringLiteral("KORVA_VEN.ORDEM_VENDA"), QStringLiteral("DESCRICAO"),
                                                 QStringLiteral("ID_ORDEM_VENDA"), {}, item("ID_ORDEM_VENDA").value()));
}

// The market must exist and be active, an unset ATIVO counting as active. A refused code is
// cleared before the abort; an empty one is allowed and takes its description with it.
void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit()
{
    if (item("ID_DESTINO_ABATE").isNull()) {
        item("DESCRICAO_DESTINO_ABATE").clear();
        return;
    }
    const QVariant d = BuscaValor(QStringLiteral("KORVA_PEC.DESTINO_ABATE"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("ID_DESTINO_ABATE"), QStringLiteral("NVL(ATIVO,1) = 1"),
                                  item("ID_DESTINO_ABATE").value());
    if (d.isNull()) {
        ui::Dialogs::instance().information(S("Destino Abate não cadastrado ou inativo!"));
        item("ID_DESTINO_ABATE").clear();
        ui::Abort();
    }
    item("DESCRICAO_DESTINO_ABATE").setValue(d);
}

// Ticking the box closes the sales-order controls and empties their fields while the row is being
// written; unticking opens them again without bringing the values back. A line with something
// shipped keeps the state FormShow gave it.
void TF_DigitacaoPedidoDetalheProduto::DBCheckBox2Click()
{
    if (item("EXPEDIDO").asFloat() != 0)
        return;
    const bool marcado = DBCheckBox2->isChecked();
    DBEdit9->setEnabled(!marcado);
    DBText9->setEnabled(!marcado);
    b_OrdemVenda->setEnabled(!marcado);
    if (marcado && (inserindo() || editando())) {
        item("ID_ORDEM_VENDA").clear();
        item("DESC_ORDEM_VENDA").clear();
    }
}

namespace {

// Opens the shared search window, created at the first search if none exists and used again
// afterwards. In the calls below resultado is the position, counted from 1, of the column with the
// key: products select the code second and pass 2, sales orders select it first and pass 1. A null
// result means that nothing was chosen, and the callers then leave the line as it is.
QVariant pesquisa(const QString& sql, int resultado, int campo, int operador, pgStyle estilo,
                  const db::Params& valores = {})
{
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    return F_PesquisaGlobal5->Open(sql, resultado, campo, operador, estilo, {}, valores);
}

// The order's keys a lookup is restricted by, bound as numbers.
db::Params chaves(std::initializer_list<std::pair<const char*, double>> valores)
{
    db::Params p;
    for (const auto& [nome, v] : valores)
        p.add(QLatin1String(nome)).setAsFloat(v);
    return p;
}

} // namespace

// Offers products under the same limits of agent, price table, condition and return note that
// Codigo_ProdutoExit checks. It then runs that handler as if the code had been typed, so blocked
// materials, defaults and prices are still dealt with in one place.
void TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick()
{
    if (!B_Produto->isEnabled())
        return;
    QString sql = QStringLiteral(
        "SELECT SUBSTR(P.DESCRICAO, 0, 70) \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM KORVA_VEN.PRODUTO P, "
        "KORVA_VEN.LINHA_REPRESENTANTE L, KORVA_VEN.ITEM_PRECO I WHERE P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA "
        "AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND "
        "I.SEQUENCIAL_TABELA_PRECO = :TABELA");
    if (pedido("TIPO_PRECO").asString() == QLatin1String("CO"))
        sql += QStringLiteral(" AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO");
    if (pedido("NOTA_DEVOLUCAO").asFloat() > 0)
        sql += QStringLiteral(" AND P.CODIGO_MATERIAL IN (SELECT IE.CODIGO_MATERIAL FROM KORVA_MAT.ITEM_ENTRADA IE WHERE "
                              "IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO)");
    // A product can have several price rows in one table, for instance one per payment condition;
    // the grouping lists it once.
    sql += QStringLiteral(" GROUP BY P.DESCRICAO, P.CODIGO_PRODUTO ORDER BY P.DESCRICAO");
    const QVariant codigo =
        pesquisa(sql, 2, 1, 3, pgWordSearch,
                 chaves({{"REPRESENTANTE", pedido("CODIGO_REPRESENTANTE").asFloat()},
                         {"TABELA", vSequencialTabelaPreco},
                         {"CONDICAO", pedido("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat()},
                         {"NOTA_DEVOLUCAO", pedido("NOTA_DEVOLUCAO").asFloat()}}));
    if (codigo.isNull())
        return;
    item("CODIGO_PRODUTO").setValue(codigo);
    Codigo_ProdutoExit();
}

void TF_DigitacaoPedidoDetalheProduto::b_DescFaturamentoClick()
{
    const QVariant c = pesquisa(QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Cod. Produto\" FROM "
                                               "KORVA_VEN.PRODUTO ORDER BY DESCRICAO"),
                                2, 2, 3, pgWordSearch);
    if (c.isNull())
        return;
    item("CODIGO_PRODUTO_FATURAMENTO").setValue(c);
    DBEdit4Exit();
}

// Uses the same choice of product and the same conversions as DBEdit6Exit, so a unit offered here
// also passes there.
void TF_DigitacaoPedidoDetalheProduto::btnUnidadeClick()
{
    QString produto = item("CODIGO_PRODUTO_FATURAMENTO").asString().trimmed();
    if (produto.isEmpty())
        produto = item("CODIGO_PRODUTO").asString().trimmed();
    const double material = BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("CODIGO_MATERIAL"),
                                       QStringLiteral("CODIGO_PRODUTO"), {}, produto)
                                .toDouble();
    const QVariant c = pesquisa(QStringLiteral("SELECT U.DESCRICAO \"Descrição\", U.CODIGO_UNIDADE_MEDIDA \"Código\" FROM "
                                               "KORVA_MAT.UNIDADE_MEDIDA U WHERE U.CODIGO_UNIDADE_MEDIDA IN (SELECT "
                                               "C.UNIDADE_MEDIDA_CONVERSAO FROM KORVA_MAT.CONVERSAO_UNIDADE C WHERE "
                                               "C.CODIGO_MATERIAL = :MATERIAL)"),
                                2, 1, 1, pgSingle, chaves({{"MATERIAL", material}}));
    if (c.isNull())
        return;
    item("UNIDADE_MEDIDA_FATURAMENTO").setValue(c);
    DBEdit6Exit();
}

// Lists only sales orders that contain the line's product, so a product has to be accepted before
// the list can offer anything for it.
void TF_DigitacaoPedidoDetalheProduto::b_OrdemVendaClick()
{
    if (!b_OrdemVenda->isEnabled())
        return;
    const QVariant c = pesquisa(QStringLiteral("SELECT O.ID_ORDEM_VENDA \"Código\", O.DESCRICAO \"Descrição\" FROM "
                                               "KORVA_VEN.ORDEM_VENDA O WHERE EXISTS (SELECT 1 FROM KORVA_VEN.ORDEM_VENDA_ITEM "
                                               "I WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND I.SEQUENCIAL_PRODUTO = :PRODUTO)"),
                                1, 2, 3, pgWordSearch, chaves({{"PRODUTO", sequencial_produto}}));
    if (c.isNull())
        return;
    item("ID_ORDEM_VENDA").setValue(c);
    DBEdit9Exit();
}

// The filter on ATIVO is the one dbedtDestinoAbateExit applies. The two have to stay equal, or the
// list would offer codes that are then refused.
void TF_DigitacaoPedidoDetalheProduto::btnDestinoAbateClick()
{
    if (!btnDestinoAbate->isEnabled())
        return;
    const QVariant c = pesquisa(QStringLiteral("SELECT ID_DESTINO_ABATE \"Código\", DESCRICAO \"Descrição\", SIGLA \"Sigla\" "
                                               "FROM KORVA_PEC.DESTINO_ABATE WHERE NVL(ATIVO,1) = 1"),
                                1, 2, 3, pgWordSearch);
    if (c.isNull())
        return;
    item("ID_DESTINO_ABATE").setValue(c);
    dbedtDestinoAbateExit();
}

// Saves the line. Moving the focus to the product makes the edit being typed in run its exit
// handler, so its value and checks are done before the save. Gravou is tested after that, as such
// a handler may itself have saved. The total is formed just before the save, from the final
// values.
void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(QObject* Sender)
{
    if (Codigo_Produto->isEnabled())
        ui::setActiveControl(this, Codigo_Produto);
    if (Gravou)
        return;
    if (Codigo_Produto->text().trimmed().isEmpty()) {
        ui::Dialogs::instance().information(S("Informe os dados antes de gravar !"));
        FocaEditAposMensagem();
        ui::Abort();
    }
    validaQuantidadeExpIndireta();
    Valor_Total();
    // Set before the base class saves, so a click arriving in the meantime returns at once. On
    // failure it is taken back, the stock is read again and the exception goes on to the caller.
    Gravou = true;
    try {
        TF_DetailGrid5::B_GravaClick(Sender);
    } catch (...) {
        Estoque_Vendas(Codigo_Produto->text());
        Gravou = false;
        throw;
    }
}

// Saves the line and starts the next in the same window; without a product it only returns the
// focus. ExecutaOnExit runs first, since the button may be used while a field still waits for its
// exit handler. Grava must come before Novo, which moves on to a new row, and FormShow then
// prepares the screen for that row and turns Gravou off again.
void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(QObject* Sender)
{
    if (Codigo_Produto->text().trimmed().isEmpty()) {
        ui::setActiveControl(this, Codigo_Produto);
        return;
    }
    try {
        ExecutaOnExit();
        validaQuantidadeExpIndireta();
        Codigo_Produto->setEnabled(true);
        Valor_Total();
        // A line without a campaign puts the panel away, so it does not stand open for the next
        // one.
        if (item("ID_CAMPANHA_FIFO").asFloat() == 0)
            PnlItemPedidoCampanhaFIFO->setVisible(false);
        Grava();
        Novo();
        Gravou = true;
        FormShow(Sender);
    } catch (...) {
        Estoque_Vendas(Codigo_Produto->text());
        Gravou = false;
    }
}

void TF_DigitacaoPedidoDetalheProduto::B_SairClick(QObject* Sender)
{
    // A wrong exported total keeps the screen, said once (the close checks again).
    validaQuantidadeExpIndireta();
    TF_DetailGrid5::B_SairClick(Sender);
    // Leaving is not saving: changes to the line that are still pending are dropped before the
    // window closes.
    cabecalho()->Q_Item_Pedido.cancelUpdates();
    close();
}

// Hands control back to the header. The export check can stop the close, so it comes before
// anything is changed. The lines are read again only when no row is in insert or edit, because
// reopening the query would lose that row.
void TF_DigitacaoPedidoDetalheProduto::FormClose(QObject* Sender, TCloseAction& Action)
{
    validaQuantidadeExpIndireta();
    TF_DetailGrid5::FormClose(Sender, Action);
    item("QUANTIDADE").setDisplayFormat(QStringLiteral("###,###,##0.000"));
    TF_DigitacaoPedidoDetalhe* h = cabecalho();
    h->inseriu = 1;
    h->FocaPrimeiroControle();
    db::Query& q = h->Q_Item_Pedido;
    if (q.state() != db::DatasetState::Edit && q.state() != db::DatasetState::Insert)
        h->AbreItensPedido();
}

} // namespace korva
