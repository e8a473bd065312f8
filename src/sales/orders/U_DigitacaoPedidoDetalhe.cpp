// The order header screen: its frame, start-up and shutdown.
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Session.h"
#include "sales/credit/U_Solicita_Alteracao_Limite_Credito.h"
#include "sales/items/U_DigitacaoPedidoCorteProduto.h"
#include "sales/items/U_DigitacaoPedidoListaCortesProdutos.h"
#include "sales/orders/PedidoSql.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/pricing/U_LiberacaoPreco.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBTableView.h"
#include "ui/Dialogs.h"
#include "ui/FocusControl.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

// The destructor resets this when it points at the form being destroyed, so it can be null.
TF_DigitacaoPedidoDetalhe* F_DigitacaoPedidoDetalhe = nullptr;

namespace {

const QColor kMenu(240, 240, 240);
// setupUi fixes the observation strip at this width, so FormShow can divide width() without
// waiting for the layout.
const int kLarguraObservacoes = 1296;

// The header's texts, in one place.
const char kEspecieNaoAutorizada[] = "Essa Espécie Cobrança não é autorizada para este Cliente!";
const char kPerguntaAbandono[] = "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será "
                                 "excluído. Deseja continuar?";
const char kOrdemTransferencia[] = "Pedido Gerado Automaticamente através do processo de Ordem de Transferência. "
                                   "Somente é permitido visualizar os dados";
// The text gravaComAviso shows when a write meets a RowConflict.
const char kAlteradoPorOutro[] = "O pedido foi alterado por outro usuário (cancelado, reaberto ou faturado) depois de "
                                 "aberto nesta tela. Suas alterações não foram gravadas: saia da tela e abra o pedido "
                                 "novamente.";

// Changes only the Base role, the background of an edit. It marks a field as locked or free for
// the eye; enabling it is a separate call.
void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// Creates an edit bound to one field. ds may be null, as setupUi passes it when there is no list
// form. The edit is not made read-only here: setupUi does that for the header in a single loop.
ui::DBEdit* edit(QWidget* pai, const char* nome, const char* campo, ui::DataSource* ds, int largura = 80)
{
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    e->setFixedWidth(largura);
    return e;
}

ui::SpeedButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new ui::SpeedButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    return b;
}

// Wraps one value as the named parameter of a statement; FormCloseQuery uses one result for its
// three deletions.
db::Params parametro(const char* nome, const QVariant& valor)
{
    db::Params p;
    p.add(QLatin1String(nome)).setValue(valor);
    return p;
}

} // namespace

TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(QWidget* parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_DigitacaoPedidoDetalhe"));
    setWindowTitle(S("Detalhe Pedido"));
    // The inner join wants a permission row for this user and company. Without one the query is
    // empty, which FormShow takes as no control and no right, so the credit button is hidden.
    Q_ValidaBotaoSolicitaCredito.setParent(this);
    Q_ValidaBotaoSolicitaCredito.setObjectName(QStringLiteral("Q_ValidaBotaoSolicitaCredito"));
    Q_ValidaBotaoSolicitaCredito.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ NVL(PAR.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,
       NVL(PAC.SOLICITAR_CREDITO, 0) SOLICITAR_CREDITO
  FROM KORVA_VEN.PARAMETROS PAR
  JOIN KORVA_VEN.PERMISSAO_ANALISE_CREDITO PAC ON PAC.CODIGO_EMPRESA = PAR.CODIGO_EMPRESA
                                              AND PAC.USUARIO = upper(session_user)
 WHERE PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql"));
    // Creates the widgets behind the member pointers, so code that touches one of them belongs
    // after it.
    setupUi();
    // Creation.
    FEdicaoDoRomaneio = false;
    v_gerado_automatico_ordem_transferencia = false;
    promocional_ate = especial_ate = financeiro_ate = 0;
    // The price-release list, hidden: the header drives it for one line.
    F_LiberacaoPreco = new TF_LiberacaoPreco(this);
    // The Window flag makes the child a window of its own, while the parent given above still owns
    // it and lets the destructor recognise it.
    F_LiberacaoPreco->setWindowFlag(Qt::Window);
    F_LiberacaoPreco->hide();
}

// A request needs the order's customer: none would open one for customer 0.
void TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick()
{
    // The test reads the entity code, the field shown in DBEdit4, while the request is opened with
    // CODIGO_CLIENTE, another column of the same row.
    if (campo("CODIGO_ENTIDADE_CLIENTE").isNull()) {
        ui::Dialogs::instance().information(S("É Necessário Selecionar um Cliente Para Solicitar Crédito"));
        DBEdit4->setFocus();
        return;
    }
    SolicitaLimiteCredito(QStringLiteral("PD"), campo("CODIGO_CLIENTE").asFloat());
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe()
{
    // The global may by now point at a list created elsewhere, so only the one parented to this
    // form is deleted. Done here, it goes while this form's members still exist; Qt's own deletion
    // of children would come after them.
    if (F_LiberacaoPreco && F_LiberacaoPreco->parent() == this)
        delete F_LiberacaoPreco;
    if (F_DigitacaoPedidoDetalhe == this)
        F_DigitacaoPedidoDetalhe = nullptr;
}

TF_DigitacaoPedido* TF_DigitacaoPedidoDetalhe::lista() const
{
    return F_DigitacaoPedido;
}

// Reads through MainTable without a null test, so a dataset must be in place. inserindo and
// editando do test it and can be called earlier.
db::Field& TF_DigitacaoPedidoDetalhe::campo(const char* nome) const
{
    return MainTable->fieldByName(QLatin1String(nome));
}

// False without a dataset and in Browse as well, so !inserindo() is wider than editando(): the
// first also covers a row that is merely being viewed.
bool TF_DigitacaoPedidoDetalhe::inserindo() const
{
    return MainTable && MainTable->state() == db::DatasetState::Insert;
}

bool TF_DigitacaoPedidoDetalhe::editando() const
{
    return MainTable && MainTable->state() == db::DatasetState::Edit;
}

// Builds the screen once, from the constructor: widgets first, then the connections and the set-up
// of the separate parts. No order is read here; what depends on its values is decided in FormShow,
// which runs again for each showing.
void TF_DigitacaoPedidoDetalhe::setupUi()
{
    // The order's fields and its observations come from two separate sources of the list form.
    // Without that form both are null and the edits stay unbound.
    ui::DataSource* ds = F_DigitacaoPedido ? &F_DigitacaoPedido->DS_MainTable : nullptr;
    ui::DataSource* obs = F_DigitacaoPedido ? &F_DigitacaoPedido->DS_Observacoes : nullptr;
    B_FecharPedido = Band.addButton(QStringLiteral("B_FecharPedido"), S("&Fechar"));
    btnHabilitaPedido = Band.addButton(QStringLiteral("btnHabilitaPedido"), S("&Habilitar Pedido"));
    B_SolicitaCredito = Band.addButton(QStringLiteral("B_SolicitaCredito"), S("Solicitar Crédito"));

    auto* cabecalho = new QWidget(this);
    auto* g = new QGridLayout(cabecalho);
    g->setContentsMargins(6, 4, 6, 4);

    Panel7 = new QFrame(cabecalho);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    auto* h7 = new QHBoxLayout(Panel7);
    h7->setContentsMargins(0, 0, 0, 0);
    h7->addWidget(new QLabel(S("Pedido"), Panel7));
    auto* numero = edit(Panel7, "DBEdit_Numero", "NUMERO_PEDIDO", ds, 90);
    txtSituacaoPedido = edit(Panel7, "txtSituacaoPedido", "SITUACAO_PED", ds, 120);
    h7->addWidget(numero);
    h7->addWidget(txtSituacaoPedido);
    Panel_Agente_Cliente = new QFrame(cabecalho);
    Panel_Agente_Cliente->setObjectName(QStringLiteral("Panel_Agente_Cliente"));
    auto* hac = new QHBoxLayout(Panel_Agente_Cliente);
    hac->setContentsMargins(0, 0, 0, 0);
    hac->addWidget(new QLabel(S("Região"), Panel_Agente_Cliente));
    hac->addWidget(edit(Panel_Agente_Cliente, "DBEdit_Regiao", "REGIAO_VENDA", ds, 140));
    hac->addWidget(new QLabel(S("Empresa"), Panel_Agente_Cliente));
    hac->addWidget(edit(Panel_Agente_Cliente, "DBEdit_Empresa", "CODIGO_EMPRESA", ds, 40));
    hac->addWidget(new QLabel(S("Emissão"), Panel_Agente_Cliente));
    hac->addWidget(edit(Panel_Agente_Cliente, "DBEdit_Emissao", "DATA_EMISSAO", ds, 85));
    hac->addWidget(new QLabel(S("Criação"), Panel_Agente_Cliente));
    hac->addWidget(edit(Panel_Agente_Cliente, "DBEdit_Criacao", "CRIACAO", ds, 140));
    hac->addStretch(1);
    g->addWidget(Panel7, 0, 0);
    g->addWidget(Panel_Agente_Cliente, 0, 1, 1, 3);

    Panel_Secao = new QFrame(cabecalho);
    Panel_Secao->setObjectName(QStringLiteral("Panel_Secao"));
    auto* hs = new QHBoxLayout(Panel_Secao);
    hs->setContentsMargins(0, 0, 0, 0);
    hs->addWidget(new QLabel(S("Seção Comercial"), Panel_Secao));
    hs->addWidget(edit(Panel_Secao, "DBEdit_Secao", "DESCRICAO_SECAO_COMERCIAL", ds, 200));
    g->addWidget(Panel_Secao, 1, 0, 1, 4);

    Panel_AgenteCliente = new QFrame(cabecalho);
    Panel_AgenteCliente->setObjectName(QStringLiteral("Panel_AgenteCliente"));
    auto* gac = new QGridLayout(Panel_AgenteCliente);
    gac->setContentsMargins(0, 0, 0, 0);
    // This edit and DBEdit4 show entity codes. Queries on the agent's or the customer's own tables
    // need CODIGO_REPRESENTANTE and CODIGO_CLIENTE from the row instead.
    DBEdit1 = edit(Panel_AgenteCliente, "DBEdit1", "CODIGO_ENTIDADE_REPRESENTANTE", ds);
    b_representante = botao(Panel_AgenteCliente, "b_representante", QStringLiteral("..."), S("Pesquisa o agente"));
    DBEdit4 = edit(Panel_AgenteCliente, "DBEdit4", "CODIGO_ENTIDADE_CLIENTE", ds);
    B_Cliente = botao(Panel_AgenteCliente, "B_Cliente", QStringLiteral("..."), S("Pesquisa o cliente"));
    gac->addWidget(new QLabel(S("Agente"), Panel_AgenteCliente), 0, 0);
    gac->addWidget(DBEdit1, 0, 1);
    gac->addWidget(b_representante, 0, 2);
    gac->addWidget(edit(Panel_AgenteCliente, "DBEdit_NomeAgente", "NOME_FANTASIA_REPRESENTANTE", ds, 260), 0, 3);
    gac->addWidget(new QLabel(S("Cliente"), Panel_AgenteCliente), 1, 0);
    gac->addWidget(DBEdit4, 1, 1);
    gac->addWidget(B_Cliente, 1, 2);
    gac->addWidget(edit(Panel_AgenteCliente, "DBEdit_NomeCliente", "NOME_CLIENTE", ds, 260), 1, 3);
    g->addWidget(Panel_AgenteCliente, 2, 0, 1, 2);

    Panel_EquipeVenda = new QFrame(cabecalho);
    Panel_EquipeVenda->setObjectName(QStringLiteral("Panel_EquipeVenda"));
    auto* he = new QHBoxLayout(Panel_EquipeVenda);
    he->setContentsMargins(0, 0, 0, 0);
    dbEquipeVenda = edit(Panel_EquipeVenda, "dbEquipeVenda", "CODIGO_EQUIPE_VENDA", ds);
    he->addWidget(new QLabel(S("Equipe de Venda"), Panel_EquipeVenda));
    he->addWidget(dbEquipeVenda);
    b_EquipeVenda = botao(Panel_EquipeVenda, "b_EquipeVenda", QStringLiteral("..."), S("Pesquisa a equipe de venda"));
    he->addWidget(b_EquipeVenda);
    he->addWidget(edit(Panel_EquipeVenda, "DBEdit_Equipe", "DESCRICAO_EQUIPE_VENDA", ds, 200));
    g->addWidget(Panel_EquipeVenda, 2, 2, 1, 2);

    Panel_Categoria_Tabela_Condi_Esp = new QFrame(cabecalho);
    Panel_Categoria_Tabela_Condi_Esp->setObjectName(QStringLiteral("Panel_Categoria_Tabela_Condi_Esp"));
    auto* gc = new QGridLayout(Panel_Categoria_Tabela_Condi_Esp);
    gc->setContentsMargins(0, 0, 0, 0);
    DBEdit3 = edit(Panel_Categoria_Tabela_Condi_Esp, "DBEdit3", "SEQUENCIAL_CATEGORIA_PEDIDO", ds, 60);
    B_Categoria = botao(Panel_Categoria_Tabela_Condi_Esp, "B_Categoria", QStringLiteral("..."));
    edtNumeroTabela = edit(Panel_Categoria_Tabela_Condi_Esp, "edtNumeroTabela", "NUMERO_TABELA", ds, 60);
    B_TabelaPreco = botao(Panel_Categoria_Tabela_Condi_Esp, "B_TabelaPreco", QStringLiteral("..."));
    edtCondicaoPagamento =
        edit(Panel_Categoria_Tabela_Condi_Esp, "edtCondicaoPagamento", "CODIGO_CONDICAO_PAGAMENTO", ds, 60);
    B_CondicaoPagamento = botao(Panel_Categoria_Tabela_Condi_Esp, "B_CondicaoPagamento", QStringLiteral("..."));
    DBEdit11 = edit(Panel_Categoria_Tabela_Condi_Esp, "DBEdit11", "ID_ESPECIE_COBRANCA", ds, 60);
    B_EspeciePagamento = botao(Panel_Categoria_Tabela_Condi_Esp, "B_EspeciePagamento", QStringLiteral("..."));
    // Lays out one line of the block: label, code, search button and description in columns 0 to
    // 3. Column 4 is left for the return-note and delivery-date panels.
    const auto linha = [&](int l, const char* t, ui::DBEdit* e, ui::SpeedButton* b, const char* nome, const char* f) {
        gc->addWidget(new QLabel(QString::fromUtf8(t), Panel_Categoria_Tabela_Condi_Esp), l, 0);
        gc->addWidget(e, l, 1);
        gc->addWidget(b, l, 2);
        gc->addWidget(edit(Panel_Categoria_Tabela_Condi_Esp, nome, f, ds, 260), l, 3);
    };
    linha(0, "Categoria", DBEdit3, B_Categoria, "DBEdit_Categoria", "DESCRICAO_CATEGORIA");
    linha(1, "Tabela de Preço", edtNumeroTabela, B_TabelaPreco, "DBEdit_Tabela", "DESCRICAO_TABELA_PRECO");
    linha(2, "Condição Pagamento", edtCondicaoPagamento, B_CondicaoPagamento, "DBEdit_Condicao",
          "DESCRICAO_CONDICAO_PAGAMENTO");
    linha(3, "Espécie Cobrança", DBEdit11, B_EspeciePagamento, "DBEdit_Especie", "DESCRICAO_ESPECIE_COBRANCA");
    pnlNotaDevolucao = new QFrame(Panel_Categoria_Tabela_Condi_Esp);
    pnlNotaDevolucao->setObjectName(QStringLiteral("pnlNotaDevolucao"));
    auto* hn = new QHBoxLayout(pnlNotaDevolucao);
    hn->setContentsMargins(0, 0, 0, 0);
    hn->addWidget(new QLabel(S("Nota Devolução"), pnlNotaDevolucao));
    hn->addWidget(edit(pnlNotaDevolucao, "DBEdit_NotaDevolucao", "DESC_ENTRADA_DEV", ds, 200));
    pnlDataEntrega = new QFrame(Panel_Categoria_Tabela_Condi_Esp);
    pnlDataEntrega->setObjectName(QStringLiteral("pnlDataEntrega"));
    auto* hd = new QHBoxLayout(pnlDataEntrega);
    hd->setContentsMargins(0, 0, 0, 0);
    CheckBox1 = new QCheckBox(S("Data Entrega"), pnlDataEntrega);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    dtDataEntrega = new ui::DBDateEdit(pnlDataEntrega);
    dtDataEntrega->setObjectName(QStringLiteral("dtDataEntrega"));
    dtDataEntrega->setDataSource(ds);
    dtDataEntrega->setDataField(QStringLiteral("DATA_ENTREGA"));
    hd->addWidget(CheckBox1);
    hd->addWidget(dtDataEntrega);
    gc->addWidget(pnlNotaDevolucao, 0, 4);
    gc->addWidget(pnlDataEntrega, 1, 4);
    g->addWidget(Panel_Categoria_Tabela_Condi_Esp, 3, 0, 1, 4);
    // Hidden, yet still a child of the header, so the read-only loop further down locks it too;
    // FormShow lifts that lock when PermiteAlterarPedidoCliente allows it.
    DBEdit12 = edit(cabecalho, "DBEdit12", "PEDIDO_CLIENTE", ds, 120);
    DBEdit12->setVisible(false);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The order of these calls sets the tab indexes, and the loop below counts on Tab_Produto
    // being index 0.
    const auto pagina = [this](const char* nome, const char* titulo) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QLatin1String(nome));
        PageControl1->addTab(w, QString::fromUtf8(titulo));
        return w;
    };
    Tab_Produto = pagina("Tab_Produto", "&Produtos");
    TabSheet1 = pagina("TabSheet1", "&Descontos");
    Tab_LocalEntrega = pagina("Tab_LocalEntrega", "&Entrega");
    TabFretes = pagina("TabFretes", "&Fretes");
    Tab_Exp = pagina("Tab_Exp", "E&xportação");
    tabRemessaContaOrdem = pagina("tabRemessaContaOrdem", "Remessa por Conta e Ordem");
    tabDistribuicaoRede = pagina("tabDistribuicaoRede", "Distribuição Rede");
    tabComissao = pagina("tabComissao", "Comissão");
    // The pages of the order's other parts stay hidden until they come.
    for (int i = 1; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, PageControl1->widget(i) == tabComissao);
    auto* vp = new QVBoxLayout(Tab_Produto);
    auto* botoes = new QHBoxLayout;
    B_Adiciona = botao(Tab_Produto, "B_Adiciona", S("&Adiciona"));
    B_Altera = botao(Tab_Produto, "B_Altera", S("&Modifica"));
    B_Exclui = botao(Tab_Produto, "B_Exclui", S("E&xclui"));
    btnListaCortesProdutos = botao(Tab_Produto, "btnListaCortesProdutos", S("Lista de Cortes de Produtos"));
    btnCortarProdutoPedido = botao(Tab_Produto, "btnCortarProdutoPedido", S("Cortar Produto"));
    btnLiberarPrecoVenda = botao(Tab_Produto, "btnLiberarPrecoVenda", S("Liberar Preço Venda"));
    for (ui::SpeedButton* b : {B_Adiciona, B_Altera, B_Exclui, btnListaCortesProdutos, btnCortarProdutoPedido,
                               btnLiberarPrecoVenda})
        botoes->addWidget(b);
    ui::on(btnListaCortesProdutos, &QAbstractButton::clicked, this, [this] { ListaCortesProdutos(*this); });
    ui::on(btnCortarProdutoPedido, &QAbstractButton::clicked, this, [this] { CortarProdutoPedido(*this); });
    setupLiberacao(botoes);
    ckbDistribuicaoRede = new QCheckBox(S("Distribuição Rede"), Tab_Produto);
    ckbDistribuicaoRede->setObjectName(QStringLiteral("ckbDistribuicaoRede"));
    // Starts disabled, as a display of the order's DISTRIBUICAO_REDE, which FormShow copies into
    // it.
    ckbDistribuicaoRede->setEnabled(false);
    botoes->addWidget(ckbDistribuicaoRede);
    setupDistribuicao();
    botoes->addStretch(1);
    gbAdicionaItensBO = new QGroupBox(S("Boletim de Ocorrência"), Tab_Produto);
    gbAdicionaItensBO->setObjectName(QStringLiteral("gbAdicionaItensBO"));
    cxGridItens = new ui::DBTableView(Tab_Produto);
    cxGridItens->setObjectName(QStringLiteral("cxGridItens"));
    const auto coluna = [](const char* f, const char* t) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(f);
        c.title = QString::fromUtf8(t);
        c.readOnly = true;
        return c;
    };
    (void)coluna;
    vp->addLayout(botoes);
    vp->addWidget(gbAdicionaItensBO);
    vp->addWidget(cxGridItens, 1);
    setupItens();
    // The panel's parent goes into the layout, not the panel itself, so pnlMensagemGrid must exist
    // and have a parent by now.
    vp->addWidget(pnlMensagemGrid->parentWidget());

    gbSituacaoCliente = new QGroupBox(S("Situação do Cliente "), this);
    gbSituacaoCliente->setObjectName(QStringLiteral("gbSituacaoCliente"));
    gbSituacaoCliente->setVisible(false);
    pnlSituacaoPagamento = new QFrame(this);
    pnlSituacaoPagamento->setObjectName(QStringLiteral("pnlSituacaoPagamento"));
    auto* hsp = new QHBoxLayout(pnlSituacaoPagamento);
    hsp->setContentsMargins(6, 0, 6, 0);
    hsp->addWidget(new QLabel(S("Situação Pagamento"), pnlSituacaoPagamento));
    hsp->addWidget(edit(pnlSituacaoPagamento, "DBEdit_CartaoSituacao", "DESCRICAO_CARTAO_SITUACAO", ds, 260));
    btnSituacaoPagamento = botao(pnlSituacaoPagamento, "btnSituacaoPagamento", S("Histórico"),
                                 S("Consultar Histórico das Transações de Pagamento"));
    hsp->addWidget(btnSituacaoPagamento);
    ui::on(btnSituacaoPagamento, &QAbstractButton::clicked, this, [this] { btnSituacaoPagamentoClick(); });
    Q_EspecieCobranca.setSql(S("SELECT /*PRG#270*/ TIPO, NVL(TIPO_INTEGRACAO_API, 0) TIPO_INTEGRACAO_API, ID_INTEGRACAO_API, "
                               "ID_AUTO_TEXTO_INTEGRACAO FROM KORVA_FIN.ESPECIE_COBRANCA "
                               "WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"));
    hsp->addStretch(1);
    gbConsultaSefaz = new QGroupBox(S("Situação Cliente Sefaz"), this);
    gbConsultaSefaz->setObjectName(QStringLiteral("gbConsultaSefaz"));
    auto* hsf = new QHBoxLayout(gbConsultaSefaz);
    txtSituacaoConsultaSefaz = new QLabel(gbConsultaSefaz);
    txtSituacaoConsultaSefaz->setObjectName(QStringLiteral("txtSituacaoConsultaSefaz"));
    hsf->addWidget(txtSituacaoConsultaSefaz);
    setupCredito();

    pnObervacao = new QFrame(this);
    pnObervacao->setObjectName(QStringLiteral("pnObervacao"));
    pnObervacao->setFixedWidth(kLarguraObservacoes);
    auto* ho = new QHBoxLayout(pnObervacao);
    ho->setContentsMargins(0, 0, 0, 0);
    ho->setSpacing(0);
    // Builds a titled box with a memo bound to the observations' source and returns the memo
    // through m. The boxes stand from left to right in the order of the calls.
    const auto memo = [&](const char* caixa, const char* titulo, const char* nome, const char* campoMemo,
                          ui::DBMemo*& m) {
        auto* gb = new QGroupBox(QString::fromUtf8(titulo), pnObervacao);
        gb->setObjectName(QLatin1String(caixa));
        auto* l = new QVBoxLayout(gb);
        l->setContentsMargins(4, 2, 4, 2);
        m = new ui::DBMemo(gb);
        m->setObjectName(QLatin1String(nome));
        m->setDataSource(obs);
        m->setDataField(QLatin1String(campoMemo));
        l->addWidget(m);
        ho->addWidget(gb);
        return gb;
    };
    gbObservacaoPedido = memo("gbObservacaoPedido", "Observação Pedido", "DBMemo5", "OBSERVACAO_PEDIDO", DBMemo5);
    gbObservacaoExpedicao = memo("gbObservacaoExpedicao", "Observação Expedição", "DBMemo1", "OBSERVACAO", DBMemo1);
    gbObservacaoCorpoNota =
        memo("gbObservacaoCorpoNota", "Observação Corpo Nota", "DBMemo2", "OBSERVACAO_CORPO_NOTA", DBMemo2);
    gbObservacaoFaturamento =
        memo("gbObservacaoFaturamento", "Observação Faturamento", "DBMemo3", "OBSERVACAO_NOTA", DBMemo3);
    ho->addStretch(1);
    pnObervacao->setFixedHeight(110);

    mainLayout()->addWidget(cabecalho);
    mainLayout()->addWidget(gbConsultaSefaz);
    mainLayout()->addWidget(pnlSituacaoPagamento);
    mainLayout()->addWidget(PageControl1, 1);
    mainLayout()->addWidget(gbSituacaoCliente);
    mainLayout()->addWidget(pnObervacao);
    resize(1320, 720);

    B_FecharPedido->setToolTip(S("Fechar Pedido"));
    ui::on(B_FecharPedido, &QAbstractButton::clicked, this, [this] { B_FecharPedidoClick(); });
    ui::on(B_SolicitaCredito, &QAbstractButton::clicked, this, [this] { B_SolicitaCreditoClick(); });
    Q_BuscaSituacao.setParent(this);
    Q_BuscaSituacao.setObjectName(QStringLiteral("Q_BuscaSituacao"));
    Q_BuscaSituacao.setSql(pedido_sql::BuscaSituacao());
    ui::on(CheckBox1, &QAbstractButton::clicked, this, [this] { CheckBox1Click(); });
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // Locks the header's edits except price table, payment condition and species, which get exit
    // handlers below. It has to follow the creation of the edits and precede the set-up calls
    // after it, or it would undo what they change on them.
    for (ui::DBEdit* e : cabecalho->findChildren<ui::DBEdit*>())
        e->setReadOnly(e != edtNumeroTabela && e != edtCondicaoPagamento && e != DBEdit11);
    setupPartes();
    setupEntrega();
    setupAbas();
    ui::on(B_TabelaPreco, &QAbstractButton::clicked, this, [this] { B_TabelaPrecoClick(); });
    ui::on(B_CondicaoPagamento, &QAbstractButton::clicked, this, [this] { B_CondicaoPagamentoClick(); });
    ui::ligaTeclaBusca(edtNumeroTabela, B_TabelaPreco);
    ui::ligaTeclaBusca(edtCondicaoPagamento, B_CondicaoPagamento);
    // DBEdit5Exit and DBEdit6Exit serve the price table and the payment condition, whose edits
    // carry other names.
    edtNumeroTabela->onExit = [this](QObject*) { DBEdit5Exit(); };
    edtCondicaoPagamento->onExit = [this](QObject*) { DBEdit6Exit(); };
    ui::on(B_EspeciePagamento, &QAbstractButton::clicked, this, [this] { B_EspeciePagamentoClick(); });
    ui::ligaTeclaBusca(DBEdit11, B_EspeciePagamento);
    DBEdit11->onExit = [this](QObject*) { DBEdit11Exit(); };
    FirstTabField = DBEdit1;
    setupDescontos();
}

// Prepares the screen for the row on which MainTable stands. Controls and flags may still hold
// what the previous order left, so they are set again from this row. Several steps override
// earlier ones, which makes their order part of the result. The list form must exist, as it is
// used here without a test.
void TF_DigitacaoPedidoDetalhe::FormShow(QObject* Sender)
{
    TF_DigitacaoPedido* l = lista();
    TF_DetailGrid5::FormShow(Sender);
    OnCommit = [this](bool exclusao) { GravaObservacoesPedido(exclusao); };
    // The item grid's price-table columns.
    const bool multi = BuscaConfig(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toInt() == 1;
    mostraColunaItem(12, multi);
    mostraColunaItem(13, multi);
    // With the two extra columns the user sizes the columns by hand; without them they stretch to
    // share the grid's width.
    cxGridItens->horizontalHeader()->setSectionResizeMode(multi ? QHeaderView::Interactive : QHeaderView::Stretch);
    // The observations of the order, ready to be typed.
    db::Query& obs = l->Q_Observacoes;
    obs.close();
    obs.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    obs.open();
    // Put in Edit at once, because GravaObservacoesPedido writes only a dataset in that state.
    if (obs.state() == db::DatasetState::Browse)
        obs.edit();
    vExigeInfPedidoCompraXML = 0;
    vExigeInfQtdeAuxiliar = 0;
    GravandoPedido = false;
    // permiteFechar is FormCloseQuery's whole answer for a closed order, and exibeMensagem lets
    // FormClose run the base class's closing; both start anew with each showing.
    permiteFechar = true;
    exibeMensagem = true;
    const QString tipoQtde = campo("TIPO_QTDE_NEGOCIADA").asString();
    const bool variacao = campo("VARIACAO_UNIDADE_VENDIDA").asFloat() == 1;
    // The two flags cannot both be true: one needs type P, the other type I, and both need a
    // variation of exactly 1. They are kept on the list form.
    l->vExibirQtdeNegociadaMixProduto = tipoQtde == QLatin1String("P") && variacao;
    l->vQtdeNegociadaPorItem = tipoQtde == QLatin1String("I") && variacao;
    if (!inserindo()) {
        vUf_Cliente = BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("UF"),
                                 QStringLiteral("CODIGO_CLIENTE"), {}, campo("CODIGO_CLIENTE").value())
                          .toString();
        // A stored order of a foreign customer shows its export page, as the customer's exit does.
        PageControl1->setTabVisible(PageControl1->indexOf(Tab_Exp), vUf_Cliente == QLatin1String("EX"));
    }
    AjustaAbasCategoria();
    // Product cuts.
    const auto parametro = [l](const char* nome) {
        return l->Q_Parametros.active() && !l->Q_Parametros.isEmpty()
                   ? l->Q_Parametros.fieldByName(QLatin1String(nome)).value()
                   : QVariant();
    };
    const bool cortes = parametro("CORTE_AUTOMATICO_PEDIDO").toInt() != 0;
    for (ui::SpeedButton* b : {btnListaCortesProdutos, btnCortarProdutoPedido}) {
        b->setEnabled(cortes);
        b->setVisible(cortes);
    }
    // Observation boxes: a third of the panel each with one more, else half.
    const int corpo = parametro("PED_EXIBIR_OBS_CORPO").toInt();
    const int faturamento = parametro("PED_EXIBIR_OBS_FATURAMENTO").toInt();
    gbObservacaoCorpoNota->setVisible(corpo == 1);
    gbObservacaoFaturamento->setVisible(faturamento == 1);
    // From a strip of 1296, two boxes get 648 each, three get 432 and four get 324.
    const int largura = pnObervacao->width() / (corpo + faturamento + 2);
    for (QGroupBox* gb : {gbObservacaoPedido, gbObservacaoExpedicao, gbObservacaoCorpoNota, gbObservacaoFaturamento})
        gb->setFixedWidth(largura);
    const QVariant empresa = campo("CODIGO_EMPRESA").value();
    vFiltroCategoriaVenda = BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                       QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
                                .toInt();
    vFiltro_digitacao_pedido = BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"),
                                          QStringLiteral("FILTRO_DIGITACAO_PEDIDO"), QStringLiteral("CODIGO_EMPRESA"),
                                          {}, empresa)
                                   .toString();
    Panel_EquipeVenda->setVisible(vFiltro_digitacao_pedido == QLatin1String("E"));
    // isVisibleTo asks whether the panel will show along with the form; isVisible would be false
    // as long as the form itself is not on screen.
    ui::setActiveControl(this, Panel_EquipeVenda->isVisibleTo(this) ? static_cast<QWidget*>(dbEquipeVenda)
                                                                     : static_cast<QWidget*>(DBEdit1));
    limite_itens_pedido = BuscaConfig(QStringLiteral("limite_itens_pedido")).toInt();
    pnlNumeroReservado->setVisible(false);
    vUtilizaLimiteCreditoRpl = parametro("UTILIZA_LIMITE_CREDITO_RPL");
    vcodClienteAntigo = campo("CODIGO_ENTIDADE_CLIENTE").asFloat();
    modifica_item = Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK =
        EspeciePagamento_OK = Secao_OK = false;
    // These two start as passed. NotaDevolucao_Ok turns false further down, only for an order in
    // Edit that has a return note.
    NotaDevolucao_Ok = QuantidadePrevista_OK = true;
    // Only export layout 3 starts with the delivery date as not yet passed.
    DataEntrega_OK = parametro("LAYOUT_EXPORTACAO_DADOS").toInt() != 3;
    const bool categoriaLivre =
        campo("SITUACAO").asString() != QLatin1String("F") && campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull();
    // The category can be searched unless the order is in situation F or derives from another one;
    // the colour of DBEdit3 follows the button.
    B_Categoria->setEnabled(categoriaLivre);
    pinta(DBEdit3, categoriaLivre ? palette().color(QPalette::Base) : kMenu);
    Panel_Secao->setVisible(false);
    vExecutouAtualizacaoLimiteCredCliente = false;
    sair = false;
    if (editando()) {
        vExigeInfQtdeAuxiliar = campo("INFORMAR_QTDE_AUX_MOV_ESTOQUE").asInteger();
        ExibeNumeracaoReservada();
    } else {
        // Reached by a new order and also by one that is only browsed, since editando() is true in
        // Edit alone.
        PageControl1->setTabVisible(PageControl1->indexOf(tabRemessaContaOrdem), false);
    }
    // The box mirrors whether a date is stored, and the date can be typed only while the box is
    // checked.
    CheckBox1->setChecked(!campo("DATA_ENTREGA").isNull());
    dtDataEntrega->setEnabled(CheckBox1->isChecked());
    btnHabilitaPedido->setEnabled(campo("SITUACAO_SINTEGRA").asString() == QLatin1String("N"));
    txtSituacaoConsultaSefaz->setText(campo("DESCRICAO_SITUACAO_SINTEGRA").asString());

    // Item buttons by the invoicing form and the origin.
    if (vCalculoFaturamentoLista() != QLatin1String("METODO_C")) {
        // Under METODO_C this whole choice is skipped, and the add and delete buttons keep the
        // state they had.
        const QString origem = l->origem;
        const QString sitPed = campo("SITUACAO_PED").asString();
        const bool faturado = sitPed == QLatin1String("Faturado");
        const bool refaturado = campo("PEDIDO_REFATURADO").asInteger() == 1;
        // Fechado is the starting answer, so a combination that no branch names leaves adding and
        // deleting off. With forma_faturamento R, origin BO not yet invoiced gives SoAltera;
        // origin CA with a null NUMERO_LACRE gives Aberto; origin CA with a seal needs
        // MODO_EMBARQUE above 0 and must be neither invoiced nor re-invoiced.
        enum { Aberto, Fechado, SoAltera } r = Fechado;
        if (BuscaConfig(QStringLiteral("forma_faturamento")).toString() == QLatin1String("R")) {
            if (origem == QLatin1String("BO") && !faturado)
                r = SoAltera;
            else if (campo("NUMERO_LACRE").isNull() && origem == QLatin1String("CA"))
                r = Aberto;
            else if (campo("MODO_EMBARQUE").asFloat() > 0 && !faturado && !refaturado)
                r = Aberto;
        } else if (campo("CONDICAO_PEDIDO").asString() == QLatin1String("FATURADO")) {
            // Outside form R the invoiced test comes first, so such an order is closed whatever
            // its origin. A re-invoiced one gets past the next test only from origin BO, and ends
            // as SoAltera.
            r = Fechado;
        } else if (refaturado && origem != QLatin1String("BO")) {
            r = Fechado;
        } else if (origem == QLatin1String("CA")) {
            r = Aberto;
        } else if (origem == QLatin1String("BO")) {
            r = SoAltera;
        }
        if (r == Aberto) {
            B_Adiciona->setEnabled(true);
            B_Altera->setEnabled(true);
            // No item is read yet: the first item's EXPEDIDO reads as 0.
            B_Exclui->setEnabled(true);
        } else if (r == SoAltera) {
            B_Adiciona->setEnabled(false);
            B_Altera->setEnabled(true);
            B_Exclui->setEnabled(true);
        } else {
            // B_Altera is left out here because it is enabled further down whatever this choice
            // gives.
            B_Adiciona->setEnabled(false);
            B_Exclui->setEnabled(false);
        }
    }
    // The logged-in representative.
    {
        // Finds the representative tied to the database user through the employee's entity. With
        // several, the lowest code wins; with no row the user counts as no representative.
        db::Query q;
        q.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, R.NOME_FANTASIA FANTASIA,
       R.VENDA_PADRAO
  FROM KORVA_FIN.REPRESENTANTE R
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KORVA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = E.ID_ENTIDADE AND F.USERNAME = upper(session_user)
 ORDER BY R.CODIGO_REPRESENTANTE LIMIT 1)sql"));
        q.open();
        vRepresentanteDigitando = !q.isEmpty();
        vTipoRepresentante.clear();
        // Open means neither invoiced, cancelled nor re-invoiced; this block enables or disables
        // the agent's button only for such an order.
        const bool aberto = campo("CONDICAO_PEDIDO").asString() != QLatin1String("FATURADO")
                            && campo("CONDICAO_PEDIDO").asString() != QLatin1String("CANCELADO")
                            && campo("PEDIDO_REFATURADO").asInteger() != 1;
        if (vRepresentanteDigitando) {
            vTipoRepresentante = q.fieldByName(QStringLiteral("TIPO_AGENTE")).asString();
            if (inserindo())
                propoeAgenteLogado(q);
            if (vFiltro_digitacao_pedido == QLatin1String("E") && aberto) {
                // Under the team filter only agents of type S or G may pick another agent; with
                // another filter the button is not touched here.
                const bool pode = vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
                b_representante->setEnabled(pode);
            }
        } else {
            // With no agent to propose, a new order starts with the four agent fields empty.
            if (inserindo())
                for (const char* c : {"CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "CODIGO_REPRESENTANTE",
                                      "FORMA_PEDIDO"})
                    campo(c).clear();
            if (aberto)
                b_representante->setEnabled(true);
        }
    }
    // An existing order keeps its customer and representative.
    if (editando()) {
        // Has to follow the block on the representative, which may just have enabled
        // b_representante; for a stored order the button must end up disabled.
        for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(b_representante),
                           static_cast<QWidget*>(DBEdit4), static_cast<QWidget*>(B_Cliente)})
            w->setEnabled(false);
        pinta(DBEdit1, kMenu);
        pinta(DBEdit4, kMenu);
    }
    // Comes after the choice of item buttons and applies to each of its outcomes, METODO_C
    // included.
    B_Altera->setEnabled(true);
    // Items of an occurrence report.
    const bool bo = l->origem == QLatin1String("BO");
    gbAdicionaItensBO->setVisible(bo);
    if (IncluirProdutoComposicao1)
        IncluirProdutoComposicao1->setVisible(bo);
    if (IncluirProdutoBoletimOcorrencia1)
        IncluirProdutoBoletimOcorrencia1->setVisible(bo);
    mostraColunaItem(11, bo);
    HabilitaControles(gbAdicionaItensBO, bo && (editando() || inserindo())
                                              && campo("SITUACAO_PED").asString() != QLatin1String("Faturado"));
    // Any error while deciding hides the registry box.
    bool sefaz = false;
    try {
        sefaz = ativaConsultaSEFAZ(campo("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat());
    } catch (const std::exception&) {
        sefaz = false;
    }
    gbConsultaSefaz->setVisible(sefaz);
    v_codigo_pais_empresa = BuscaConfig(QStringLiteral("codigo_pais_empresa")).toDouble();
    v_total_itens_nota = BuscaConfig(QStringLiteral("total_itens_nota")).toDouble();
    const bool devolucao = editando() && !campo("NOTA_DEVOLUCAO").isNull();
    pnlNotaDevolucao->setVisible(devolucao);
    NotaDevolucao_Ok = !devolucao;
    if (vVisualizaPedido || l->origem == QLatin1String("CO")) {
        // An order that is only viewed, or one of origin CO, loses the new and save actions but
        // keeps the way out.
        B_Sair->setEnabled(true);
        Novo1->setEnabled(false);
        Grava1->setEnabled(false);
    }
    // Has to run before the next call, which does nothing but act on the flag set here.
    VerificaOrdemTransferencia();
    BloqueiaPedidoTransferencia();
    AtualizaControlesFechamento();
    // A user without an employee row, or with a null right, reads as 0 and does not get the
    // price-release button.
    vPERMITE_LIBERAR_PRECO_VENDA =
        BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("NVL(PERMITE_LIBERAR_PRECO_VENDA, 0)"),
                   QStringLiteral("USERNAME"), {}, UsuarioBanco())
            .toInt() == 1;
    // Any positive variation shows columns 3 and 8, while the negotiated-quantity flags above ask
    // for exactly 1.
    const bool variacaoUnidades = campo("VARIACAO_UNIDADE_VENDIDA").asFloat() > 0;
    mostraColunaItem(3, variacaoUnidades);
    mostraColunaItem(8, variacaoUnidades);
    // The button's caption serves as the state here. B_GravaClick and B_NovoClick compare the same
    // text, so a new caption has to be changed in all three places.
    btnLiberarPrecoVenda->setEnabled(B_FecharPedido->text() == S("&Fechar") && campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull());
    btnLiberarPrecoVenda->setVisible(vPERMITE_LIBERAR_PRECO_VENDA);
    ckbDistribuicaoRede->setChecked(campo("DISTRIBUICAO_REDE").asInteger() == 1);
    MostraDistribuicaoRede(ckbDistribuicaoRede->isChecked());
    IniciaEntrega();
    Visualiza_Descontos();
    atualizaCorSituacaoPedido();
    // The credit request, by the company's control and the user's right.
    Q_ValidaBotaoSolicitaCredito.close();
    // The right is looked up for the current company, not for the order's own CODIGO_EMPRESA.
    Q_ValidaBotaoSolicitaCredito.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaAtual());
    Q_ValidaBotaoSolicitaCredito.open();
    const bool controle = !Q_ValidaBotaoSolicitaCredito.isEmpty()
                          && Q_ValidaBotaoSolicitaCredito.fieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).asInteger() == 1;
    const bool solicita = !Q_ValidaBotaoSolicitaCredito.isEmpty()
                          && Q_ValidaBotaoSolicitaCredito.fieldByName(QStringLiteral("SOLICITAR_CREDITO")).asInteger() == 1;
    // The company's control shows the button and the user's right enables it: a user without the
    // right sees it greyed, with the reason in the tip.
    ToolBarBand::setButtonVisible(B_SolicitaCredito, controle);
    B_SolicitaCredito->setEnabled(solicita);
    B_SolicitaCredito->setToolTip(solicita ? S("Criar Solicitação de Crédito")
                                           : S("Você não possui permissão para Solicitar Crédito!"));
    // With this parameter at 1 the species can be neither typed nor searched. FormActivate returns
    // early for any value but 0, so it does not unlock the field again.
    if (parametro("BUSCA_ESPECIE_COBRANCA_VENDA").toInt() == 1) {
        DBEdit11->setEnabled(false);
        pinta(DBEdit11, kMenu);
        B_EspeciePagamento->setEnabled(false);
    }
    PageControl1->setCurrentWidget(Tab_Produto);
    pnlSituacaoPagamento->setVisible(campo("TIPO_ESPECIE_COBRANCA").asString() == QLatin1String("CT"));
    vValidarCotaEstoqueComercial = campo("UTILIZA_COTA_ESTOQUE").asInteger() == 1;
    ValidaIndiceDolar();
    // Species come from the customer when it has any for the condition.
    if (editando()) {
        // Counts the customer's own species that the package allows for the order's condition; a
        // null condition goes in as 0. COUNT without GROUP BY gives exactly one row, so field 0 is
        // read without an empty test.
        db::Query e;
        e.setSql(QStringLiteral("SELECT /*PRG#270*/ COUNT(DISTINCT X.ID_ESPECIE_COBRANCA) FROM "
                                "KORVA_FIN.ESPECIE_COBRANCA_CLIENTE X WHERE X.CODIGO_CLIENTE = :CLIENTE AND "
                                "KORVA_FIN.PKG_ESPECIE_COBRANCA__ESPECIE_COBRANCA_PERMITIDA(X.ID_ESPECIE_COBRANCA, "
                                "NVL(CAST(:CONDICAO AS numeric), 0)) = 1"));
        e.paramByName(QStringLiteral("CLIENTE")).setValue(campo("CODIGO_CLIENTE").value());
        e.paramByName(QStringLiteral("CONDICAO")).setValue(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").value());
        e.open();
        especie_pagamento_cliente = int(e.fields().at(0)->asInteger());
    }
    AbreItensPedido();
    // A derived order's customer-order number stays writable until invoiced.
    if (PermiteAlterarPedidoCliente()) {
        DBEdit12->setReadOnly(false);
        DBEdit12->setEnabled(true);
    }
    // Lowered again so that AtualizaDadosCreditoCliente starts with it false, whatever the calls
    // in between did.
    vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaDadosCreditoCliente();
    ExibeLimitesMatriz();
    AjustaPainelSituacaoCliente();
    // Stays last: a line that enabled or disabled controls after it could override what it sets.
    HabilitaTelaPorSituacao();
}

QString TF_DigitacaoPedidoDetalhe::vCalculoFaturamentoLista() const
{
    return BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString();
}

// Checks that the species of a stored order is allowed. If the customer has a list of its own,
// that list alone decides; otherwise the agent's does. With DO_CLIENTE 2 and CLIENTE_PERMITE 0 the
// species is refused even when AGENTE_PERMITE is 1. Activation can come many times during one
// order, so a refusal is remembered in especieRecusada.
void TF_DigitacaoPedidoDetalhe::FormActivate(QObject* Sender)
{
    TF_DetailGrid5::FormActivate(Sender);
    if (!MainTable || inserindo() || !lista())
        return;
    TF_DigitacaoPedido* l = lista();
    if (l->Q_Parametros.active() && !l->Q_Parametros.isEmpty()
        && l->Q_Parametros.fieldByName(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")).asInteger() != 0)
        return;
    // The row's own customer and agent codes: the edits show entity codes.
    const QVariant especie = campo("ID_ESPECIE_COBRANCA").value();
    const QVariant cliente = campo("CODIGO_CLIENTE").value();
    db::Query q;
    // Three subselects in one row, so the result is never empty. A null species equals nothing in
    // SQL: both permission counts are then 0 and the order is refused.
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/
       (SELECT COUNT(*) FROM KORVA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE) DO_CLIENTE,
       (SELECT COUNT(*) FROM KORVA_FIN.ESPECIE_COBRANCA_CLIENTE
         WHERE CODIGO_CLIENTE = :CLIENTE AND ID_ESPECIE_COBRANCA = :ESPECIE) CLIENTE_PERMITE,
       (SELECT COUNT(*) FROM KORVA_FIN.ESPECIE_COBRANCA_REPRES
         WHERE CODIGO_REPRESENTANTE = :REPRESENTANTE AND ID_ESPECIE_COBRANCA = :ESPECIE) AGENTE_PERMITE)sql"));
    q.paramByName(QStringLiteral("CLIENTE")).setValue(cliente);
    q.paramByName(QStringLiteral("ESPECIE")).setValue(especie);
    q.paramByName(QStringLiteral("REPRESENTANTE")).setValue(campo("CODIGO_REPRESENTANTE").value());
    q.open();
    const bool permitida = q.fieldByName(QStringLiteral("DO_CLIENTE")).asInteger() > 0
                               ? q.fieldByName(QStringLiteral("CLIENTE_PERMITE")).asInteger() > 0
                               : q.fieldByName(QStringLiteral("AGENTE_PERMITE")).asInteger() > 0;
    // Identifies the refusal by customer, species and agent, for example 150/7/32. The same three
    // are refused in silence from the second time on; a change in any of them makes a new key and
    // brings the message back.
    const QString par = cliente.toString() + u'/' + especie.toString() + u'/'
                        + campo("CODIGO_REPRESENTANTE").value().toString();
    if (permitida || par == especieRecusada)
        return;
    // Stored before the dialog opens, because closing the dialog can activate the form again and
    // would otherwise repeat the message.
    especieRecusada = par;
    ui::Dialogs::instance().error(S(kEspecieNaoAutorizada));
    // Unlocks the species so that it can be corrected, even where it had been disabled.
    DBEdit11->setEnabled(true);
    pinta(DBEdit11, Qt::white);
    DBEdit11->setFocus();
    B_EspeciePagamento->setEnabled(true);
    ui::Abort();
}

// Answers whether the screen may close. For a closed order permiteFechar decides alone. Otherwise
// the two validations run first; their results are not read, so they can object only by throwing,
// which closeEvent takes as a refusal. Only origin BO goes on to the question about items without
// a price.
bool TF_DigitacaoPedidoDetalhe::FormCloseQuery(QObject*)
{
    sair = true;
    GravandoPedido = true;
    if (campo("FECHADO").asInteger() == 1)
        return permiteFechar;
    // The customer's order number, the species' minimum; then the abandon
    // of a re-invoicing order.
    ValidaPedidoCliente();
    ValidaPedidoMinimoEspecie();
    TF_DigitacaoPedido* l = lista();
    if (!l || l->origem != QLatin1String("BO"))
        return true;
    const QVariant pedido = campo("SEQUENCIAL_PEDIDO").value();
    // The prices are read from the table, not from the grid. An order without items skips the loop
    // and closes without a question.
    db::Query itens;
    itens.setSql(QStringLiteral("SELECT /*PRG#270*/ VALOR_UNITARIO FROM KORVA_VEN.ITEM_PEDIDO "
                                "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY SEQUENCIAL_ITEM_PEDIDO"));
    itens.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    itens.open();
    for (int r = 0; r < itens.recordCount(); ++r) {
        // The first price that is zero, negative or null raises the question: with 10, 0 and 5 it
        // comes at the second row. It is asked once, since both answers leave the method.
        if (itens.fieldByName(QStringLiteral("VALOR_UNITARIO")).valueAt(r).toDouble() > 0)
            continue;
        if (!ui::Dialogs::instance().question(S(kPerguntaAbandono)))
            return false;
        db::Session& s = *db::Session::defaultSession();
        // A transaction that is already open is joined instead of started anew, and the commit
        // below then ends that one.
        const bool propria = !s.inTransaction();
        if (propria)
            s.startTransaction();
        try {
            const db::Params p = parametro("SEQUENCIAL_PEDIDO", pedido);
            // The order's own row goes last, after the rows that refer to it by SEQUENCIAL_PEDIDO.
            // A failure in any of the three rolls them all back.
            s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"), p);
            s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"), p);
            s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"), p);
            s.commit();
        } catch (...) {
            // The failure may have come from a commit that already ended the transaction, hence
            // the test before the rollback.
            if (s.inTransaction())
                s.rollback();
            throw;
        }
        // The row is gone: nothing is left to ask about.
        exibeMensagem = false;
        // Drops pending edits that would otherwise wait on a row that no longer exists.
        MainTable->cancel();
        return true;
    }
    return true;
}

void TF_DigitacaoPedidoDetalhe::closeEvent(QCloseEvent* event)
{
    bool pode = false;
    // The guard gives false when FormCloseQuery throws. An exception and a plain false thus end
    // alike: the event is ignored and the window stays open.
    if (!ui::guard([&] { pode = FormCloseQuery(this); }) || !pode) {
        event->ignore();
        return;
    }
    TF_DetailGrid5::closeEvent(event);
}

void TF_DigitacaoPedidoDetalhe::FormClose(QObject* Sender, TCloseAction& Action)
{
    // The base class's closing can write the row, so it runs inside gravaComAviso; after an
    // abandoned order, whose row is deleted, it is skipped.
    if (exibeMensagem)
        gravaComAviso([&] { TF_DetailGrid5::FormClose(Sender, Action); });
    TF_DigitacaoPedido* l = lista();
    if (l && (l->origem == QLatin1String("CA") || l->origem == QLatin1String("BO"))) {
        sair = true;
        // FormShow disables these four for a stored order and does not enable all of them for a
        // new one, so they are opened again here for the next showing.
        if (l->origem == QLatin1String("CA"))
            for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(b_representante),
                               static_cast<QWidget*>(DBEdit4), static_cast<QWidget*>(B_Cliente)})
                w->setEnabled(true);
    }
}

// Runs one write and turns a RowConflict into the fixed message; other exceptions pass through
// unchanged. The Abort then stops the caller as well, so nothing after the call in B_GravaClick or
// B_NovoClick runs.
void TF_DigitacaoPedidoDetalhe::gravaComAviso(const std::function<void()>& grava)
{
    try {
        grava();
    } catch (const db::RowConflict&) {
        ui::Dialogs::instance().error(S(kAlteradoPorOutro));
        ui::Abort();
    }
}

// Checks first and writes last: an exception from a validation leaves before the base class saves.
// GravandoPedido is true during the checks and the write.
void TF_DigitacaoPedidoDetalhe::B_GravaClick(QObject* Sender)
{
    // A click on a tool button need not take the focus from the distribution grid, so its exit
    // handling is called by hand.
    cxGridDistribuicaoRedeExit();
    GravandoPedido = true;
    ValidaPedidoCliente();
    ValidaPedidoMinimoEspecie();
    ValidaFecharAutomatico();
    if (B_FecharPedido->text() == S("&Fechar"))
        perguntaFechar();
    gravaComAviso([&] { TF_DetailGrid5::B_GravaClick(Sender); });
    GravandoPedido = false;
}

// Runs the same checks as B_GravaClick before the base class moves on to a new order, and frees
// the customer and agent controls that FormShow locks for a stored one.
void TF_DigitacaoPedidoDetalhe::B_NovoClick(QObject* Sender)
{
    cxGridDistribuicaoRedeExit();
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(b_representante),
                       static_cast<QWidget*>(DBEdit4), static_cast<QWidget*>(B_Cliente)})
        w->setEnabled(true);
    GravandoPedido = true;
    ValidaPedidoCliente();
    ValidaPedidoMinimoEspecie();
    if (lista())
        lista()->altera = false;
    // The agent gets the focus under filter R or when the team edit is hidden; otherwise the team
    // does.
    ui::setActiveControl(this, vFiltro_digitacao_pedido == QLatin1String("R") || !dbEquipeVenda->isVisibleTo(this)
                                   ? static_cast<QWidget*>(DBEdit1)
                                   : static_cast<QWidget*>(dbEquipeVenda));
    // If the item query already holds rows, realiza_consulta is false while the base class changes
    // to the new order; it is set back to true right after.
    realiza_consulta = !Q_Item_Pedido.active() || Q_Item_Pedido.isEmpty();
    AtualizaControlesFechamento();
    ValidaFecharAutomatico();
    if (B_FecharPedido->text() == S("&Fechar"))
        perguntaFechar();
    gravaComAviso([&] { TF_DetailGrid5::B_NovoClick(Sender); });
    realiza_consulta = true;
    GravandoPedido = false;
    if (lista()) {
        lista()->novo = true;
        lista()->altera = false;
    }
    vExecutouAtualizacaoLimiteCredCliente = false;
}

void TF_DigitacaoPedidoDetalhe::B_SairClick(QObject* Sender)
{
    // Set before the base call: if that closes the window, FormCloseQuery raises GravandoPedido
    // again for its validations.
    GravandoPedido = false;
    sair = true;
    TF_DetailGrid5::B_SairClick(Sender);
}

// Fills the commission and distribution pages only when they are opened. The order's and the note
// body's observations can be typed until there is an invoicing date; without a dataset they count
// as open.
void TF_DigitacaoPedidoDetalhe::PageControl1Change()
{
    PageControl1->setFocus();
    const bool aberto = !MainTable || campo("DATA_FATURAMENTO").isNull();
    DBMemo5->setEnabled(aberto);
    DBMemo2->setEnabled(aberto);
    if (PageControl1->currentWidget() == tabComissao)
        AbreComissaoPedido();
    else if (PageControl1->currentWidget() == tabDistribuicaoRede && MainTable)
        MontaColunasDistribuicao();
}

// Installed as OnCommit by FormShow, so the observations are written along with the order. A
// deletion leaves them alone. The three steps need this order: post ends the typing, applyUpdates
// writes it and commitUpdates settles the pending changes.
void TF_DigitacaoPedidoDetalhe::GravaObservacoesPedido(bool Exclusao)
{
    if (Exclusao || !lista())
        return;
    db::Query& obs = lista()->Q_Observacoes;
    if (obs.active() && obs.state() == db::DatasetState::Edit) {
        obs.post();
        obs.applyUpdates();
        obs.commitUpdates();
    }
}

// True only if no test below locks the order. Origin CA, not invoiced, not derived, not closed and
// with a null NUMERO_LACRE gives true; the same order with a seal gives false. Without the list
// form the origin is empty and the answer is false.
bool TF_DigitacaoPedidoDetalhe::alterarPedido()
{
    TF_DigitacaoPedido* l = lista();
    const QString origem = l ? l->origem : QString();
    const QString condicao = campo("CONDICAO_PEDIDO").asString();
    if (!campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull())
        return false;
    if (campo("FECHADO").asInteger() == 1)
        return false;
    if (campo("SITUACAO_PED").asString() == QLatin1String("Faturado"))
        return false;
    if (campo("PEDIDO_REFATURADO").asInteger() == 1 && origem != QLatin1String("BO"))
        return false;
    if (condicao == QLatin1String("FATURADO"))
        return false;
    // A cancelled order can still be changed when it has distributed orders; the lookup runs only
    // for a cancelled one.
    if (condicao == QLatin1String("CANCELADO") && !PossuiPedidosDistribuidos())
        return false;
    if (origem != QLatin1String("CA") && origem != QLatin1String("BO"))
        return false;
    return campo("NUMERO_LACRE").isNull();
}

void TF_DigitacaoPedidoDetalhe::VerificaOrdemTransferencia()
{
    // Only the existence of a transfer that names this order counts; its id is not kept.
    v_gerado_automatico_ordem_transferencia =
        !BuscaValor(QStringLiteral("KORVA_PCP.ORDEM_TRANSFERENCIA"), QStringLiteral("ID_ORDEM_TRANSFERENCIA"),
                    QStringLiteral("TRANSF_SEQUENCIAL_PEDIDO"), {}, campo("SEQUENCIAL_PEDIDO").value())
             .isNull();
}

void TF_DigitacaoPedidoDetalhe::BloqueiaPedidoTransferencia()
{
    if (!v_gerado_automatico_ordem_transferencia)
        return;
    // Everything is disabled first and the two ways out are enabled afterwards; in the opposite
    // order the user could not leave by them.
    HabilitaControles(this, false);
    B_Sair->setEnabled(true);
    Sair1->setEnabled(true);
    ui::Dialogs::instance().information(S(kOrdemTransferencia));
}

// Gives the focus to the first candidate that can take it. In a stored order FormShow has disabled
// DBEdit1, so the team edit is next if visible. A frame has NoFocus by default, and the policy
// test then passes over Panel_AgenteCliente. isVisible needs the form on screen; if no candidate
// fits, the focus stays where it was.
void TF_DigitacaoPedidoDetalhe::FocaPrimeiroControle()
{
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(dbEquipeVenda),
                       static_cast<QWidget*>(Panel_AgenteCliente), static_cast<QWidget*>(PageControl1)})
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus();
            return;
        }
}

} // namespace korva
