// The order list: creation, show, the search and the grid.
#include "sales/orders/U_DigitacaoPedido.h"

#include "core/EConvertError.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "framework/C_PesquisaGlobal5.h"
#include "sales/orders/ConsultaCadastro.h"
#include "sales/orders/PedidoSql.h"
#include "sales/orders/PesquisaPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace korva {

// One flag for the whole program, switched through visualizaPedido, so every instance of the list
// sees the same value.
bool vVisualizaPedido = false;
// The list that the detail screen binds to. The constructor leaves it alone: abreDetalhe sets it
// just before building the detail, and the destructor clears it if it still points to the list
// being destroyed.
TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

namespace {

// The values are positions in cbCampo, which setupUi fills from kCampos, so both must keep the
// same order. For example, index 3 is both cCliente and the caption "Cliente". The current index
// is compared with these names throughout and is also handed to MontaCondicaoPesquisa.
enum Campo { cNumeroPedido, cCategoria, cRomaneio, cCliente, cCnpjCpf, cEquipeVenda, cRegiaoVenda };

// The captions of the search fields, in the combo's order.
const char* const kCampos[] = {"Número Pedido",    "Categoria",       "Romaneio",       "Cliente",
                               "CNPJ/CPF Cliente", "Equipe de Venda", "Região de Venda"};

// The position of each operator is what MontaCondicaoPesquisa receives, so reordering the texts
// changes the meaning of a search.
const char* const kOperadores[] = {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
// Must stay the position of "=" in kOperadores: "Iniciado" is 0, "Finalizado" 1, "Contendo" 2, "="
// 3. It is the default operator, and the one with which Enter on an order number may open the
// order directly.
enum { oIgual = 3 };

// The position is the case number in Periodo. The last entry, index 6, has no case there:
// B_LocalizaClick and cbPeriodoCloseUp test for the literal 6 and use the two date edits. An entry
// inserted before it needs all three places changed.
const char* const kPeriodos[] = {"Hoje",     "Ontem",       "Esta Semana",          "Semana Passada",
                                 "Este Mês", "Mês Passado", "Periodo Personalizado"};

// The eight situation boxes in the order the filter takes them, with the
// situation each stands for and its caption colour.
struct Situacao {
    // Becomes the check box's objectName.
    const char* caixa;
    const char* titulo;
    // Compared with SITUACAO_PED by CorSituacao and quoted into the IN list by B_LocalizaClick, so
    // it must equal the query's text exactly, accents included. The plural titulo is just what the
    // user reads.
    const char* situacao;
    QColor cor;
};
// The row order is relied on in three places: setupUi hands boxes 0 to 7 to the named members,
// situacoes() returns them in that order, and B_LocalizaClick pairs box i with row i. A row added
// or moved here must be followed in the other two, or a tick would filter by the wrong situation.
const Situacao kSituacoes[] = {
    {"chkIncompletos", "Incompletos", "Incompleto", QColor(Qt::red)},
    {"chkPendentes", "Pendentes", "Pendente", QColor(30, 144, 255)},
    {"chkExpedidos", "Expedidos", "Expedido", QColor(Qt::darkGreen)},
    {"chkEmExpedicao", "Em Expedição", "Em Expedição", QColor(60, 179, 113)},
    {"chkAprovados", "Aprovados", "Aprovado", QColor(Qt::blue)},
    {"chkCancelados", "Cancelados", "Cancelado", QColor(140, 0, 140)},
    {"chkFaturados", "Faturados", "Faturado", QColor(Qt::gray)},
    {"chkReprovados", "Reprovados", "Reprovado", QColor(255, 111, 40)},
};

// Background of the current row while the grid has the focus; cellStyle pairs it with white text.
const QColor kSelecionadoFundo(10, 36, 106);

ui::SpeedButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new ui::SpeedButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    return b;
}

// Columns start read-only, and setupGrid lifts that for the tick column alone. The title is
// decoded as UTF-8 because of its accents; field names are plain Latin-1.
ui::DatasetModel::Column col(const char* campo, const char* titulo, int largura = 80, bool visivel = true)
{
    ui::DatasetModel::Column c;
    c.fieldName = QLatin1String(campo);
    c.title = QString::fromUtf8(titulo);
    c.readOnly = true;
    c.width = largura;
    c.visible = visivel;
    return c;
}

} // namespace

// The order matters: the queries get their SQL and MainTable its handlers, setupUi creates the
// widgets, Q_Empresa is opened to fill ComboEmpresa, and after that come the steps that depend on
// the chosen company. MainTable receives its SQL here but is not opened by this body.
TF_DigitacaoPedido::TF_DigitacaoPedido(QWidget* parent)
    : TF_EntryGrid5(parent), DS_ItemPedido(&Q_ItemPedido), DS_Observacoes(&Q_Observacoes)
{
    setObjectName(QStringLiteral("F_DigitacaoPedido"));
    setWindowTitle(S("Digitação Pedido Venda"));
    // The queries are members, not heap objects. They are destroyed before the form's QObject base
    // and leave its child list at that moment, so having a parent does not delete them twice.
    for (db::Query* q : {&Q_Empresa, &Q_Parametros, &Q_VerificaPermissao, &Q_Funcionario, &Q_ItemPedido, &Q_Observacoes})
        q->setParent(this);
    Q_Empresa.setObjectName(QStringLiteral("Q_Empresa"));
    Q_Parametros.setObjectName(QStringLiteral("Q_Parametros"));
    Q_VerificaPermissao.setObjectName(QStringLiteral("Q_VerificaPermissao"));
    Q_Funcionario.setObjectName(QStringLiteral("Q_Funcionario"));
    Q_ItemPedido.setObjectName(QStringLiteral("Q_ItemPedido"));
    Q_Observacoes.setObjectName(QStringLiteral("Q_Observacoes"));
    Q_Empresa.setSql(pedido_sql::Empresa());
    Q_Parametros.setSql(pedido_sql::Parametros());
    Q_VerificaPermissao.setSql(pedido_sql::VerificaPermissao());
    Q_Funcionario.setSql(pedido_sql::Funcionario());
    Q_VerificaBoletimOcorrencia.setSql(QStringLiteral(
        "SELECT /*PRG# 0263*/ ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO FROM KORVA_VEN.BOLETIM_PEDIDO_REFATURADO "
        "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    Q_Nota_Saida.setSql(QStringLiteral("SELECT /*PRG# 0263*/ COUNT(1) QUANTIDADE FROM KORVA_MAT.NOTA_SAIDA "
                                       "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SITUACAO <> 'C'"));
    Q_Observacoes.setSql(pedido_sql::Observacoes());
    // Edits to the remarks are held back instead of being written at once, which lets afterCancel
    // throw them away together with the order's own changes.
    Q_Observacoes.setCachedUpdates(true);
    Q_Observacoes.updateSql().modifySQL = pedido_sql::ModifyObservacoes();

    // The list's planning costs more than its run and its plan follows the
    // day's orders, not the values: one plan for every search.
    MainTable.setPlanMode(db::PlanMode::Generic);
    MainTable.updateSql().insertSQL = pedido_sql::InsertPedido();
    MainTable.updateSql().modifySQL = pedido_sql::ModifyPedido();
    MainTable.updateSql().deleteSQL = pedido_sql::DeletePedido();
    // Runs after every opening, both a new search and ReabreListaPedidos. Fields are looked up
    // with findField and tested, so a column missing from the SQL is passed over. The items are
    // loaded before the focus handler runs, since CarregaItensPedidos goes back to the first row.
    MainTable.afterOpen = [this](db::Dataset& d) {
        MainTableAfterOpen(d);
        // The tick is the user's choice in this list, never data to write.
        if (db::Field* f = d.findField(QStringLiteral("SELECIONA")))
            f->setMark(true);
        const auto formato = [&d](const char* campo, const char* mascara) {
            if (db::Field* f = d.findField(QLatin1String(campo)))
                f->setDisplayFormat(QLatin1String(mascara));
        };
        formato("DESCONTO_PROMOCIONAL", ",0.000000");
        for (const char* c : {"DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE"})
            formato(c, ",0.00");
        for (const char* c : {"PESO", "TOTAL_PESO"})
            formato(c, ",0.000;(,0.000)");
        for (const char* c : {"VALOR_TOTAL", "VALOR_TOTAL_GRID", "TOTAL_DESCONTOS", "VALOR_TOTAL_GERAL"})
            formato(c, ",0.00;(,0.00)");
        CarregaItensPedidos();
        // The opened list focuses its first row.
        view_PedidoFocusedRecordChanged();
    };
    Q_ItemPedido.afterOpen = [](db::Dataset& d) {
        for (const char* c : {"QUANTIDADE", "PESO_LIQUIDO", "QUANTIDADE_ORIGINAL"})
            if (db::Field* f = d.findField(QLatin1String(c)))
                f->setDisplayFormat(QStringLiteral(",0.000"));
        for (const char* c : {"VALOR_UNITARIO"})
            if (db::Field* f = d.findField(QLatin1String(c)))
                f->setDisplayFormat(QStringLiteral(",0.0000"));
        if (db::Field* f = d.findField(QStringLiteral("VALOR_TOTAL")))
            f->setDisplayFormat(QStringLiteral(",0.00"));
    };
    MainTable.afterInsert = [this](db::Dataset& d) { MainTableAfterInsert(d); };
    // Every edit starts as an ordinary one. MarcaSelecao therefore raises vSelecao after its
    // edit() call; raised before, it would be wiped here.
    MainTable.beforeEdit = [this](db::Dataset&) { vSelecao = false; };
    MainTable.beforePost = [this](db::Dataset& d) { MainTableBeforePost(d); };
    MainTable.afterPost = [this](db::Dataset& d) { MainTableAfterPostPedido(d); };
    // Cancelling the order also drops the remarks' pending edits, which would otherwise remain
    // cached and could be applied later. The test skips a remarks query that is not open.
    MainTable.afterCancel = [this](db::Dataset&) {
        if (Q_Observacoes.active())
            Q_Observacoes.cancelUpdates();
    };
    MainTable.beforeDelete = [this](db::Dataset& d) { MainTableBeforeDelete(d); };
    // The pointer is null unless abreDetalhe has a detail screen open, so a record created without
    // one must not touch DBEdit1.
    MainTable.onNewRecord = [](db::Dataset&) {
        if (F_DigitacaoPedidoDetalhe)
            F_DigitacaoPedidoDetalhe->DBEdit1->setEnabled(true);
    };

    // Everything below relies on the widgets: ComboEmpresa is filled, B_Cancela enabled and
    // B_Carregamento shown or hidden.
    setupUi();

    // Creation, in the order the screen does it.
    SqlItemPedido = pedido_sql::ItemPedido();
    Q_ItemPedido.setSql(SqlItemPedido);
    Q_Empresa.open();
    // The combo gets its entries in the query's row order, so entry i is record i + 1 of
    // Q_Empresa. The setRecNo calls here and in ComboEmpresaCloseUp depend on that; sorting the
    // combo would break them.
    for (int r = 0; r < Q_Empresa.recordCount(); ++r)
        ComboEmpresa->addItem(Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).valueAt(r).toString(),
                              Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).valueAt(r));
    const int atual = ComboEmpresa->findData(EmpresaAtual());
    // Falls back to the first company when the current one is not in the list, and to -1 when the
    // list is empty.
    ComboEmpresa->setCurrentIndex(atual >= 0 ? atual : (ComboEmpresa->count() ? 0 : -1));
    if (ComboEmpresa->currentIndex() >= 0)
        Q_Empresa.setRecNo(ComboEmpresa->currentIndex() + 1);
    // Keeps the flag in step with the company record in use; with no record it is 0.
    auto empresaMudou = [this] {
        ProcessoSimplificadoExpedicaoManual =
            Q_Empresa.active() && !Q_Empresa.isEmpty()
                ? Q_Empresa.fieldByName(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")).asInteger()
                : 0;
    };
    // Called by hand for the company chosen above, because afterScroll is attached only on the
    // next line and did not see that move.
    empresaMudou();
    Q_Empresa.afterScroll = [empresaMudou](db::Dataset&) { empresaMudou(); };
    // Kept untouched as the template. B_LocalizaClick goes back to it for each search, because
    // SubstituiSQL puts conditions into the query's own SQL and they would otherwise pile up.
    MainTableOriginal = pedido_sql::ListaPedidos();
    MainTable.setSql(MainTableOriginal);
    // Has to follow the opening of Q_Empresa: the client column's title is chosen from
    // TIPO_NOME_CLIENTE.
    setupGrid();
    validarGravacaoPedido = true;
    // The rights must be read before the next line looks at CANCELAR_PEDIDO.
    BuscaPermissaoUsuario();
    B_Cancela->setEnabled(Q_VerificaPermissao.fieldByName(QStringLiteral("CANCELAR_PEDIDO")).asInteger() == 1);
    // Reads the parameters of the company selected in the combo, so it comes after the combo is
    // set.
    abreParametros();
    // An empty text stands for a company without a parameter record.
    vFiltro_digitacao_pedido = Q_Parametros.active() && !Q_Parametros.isEmpty()
                                   ? Q_Parametros.fieldByName(QStringLiteral("FILTRO_DIGITACAO_PEDIDO")).asString()
                                   : QString();
    // A setting that is missing or not a number converts to 0, which hides the button.
    vGerarRomaneioPedido = BuscaConfig(QStringLiteral("gerar_romaneio_pedido")).toInt();
    ToolBarBand::setButtonVisible(B_Carregamento, vGerarRomaneioPedido != 0);
}

TF_DigitacaoPedido::~TF_DigitacaoPedido()
{
    // The handlers capture this and use the form's widgets and queries. They are removed before
    // close() so that nothing the closing sets off can call into a form that is being torn down.
    MainTable.afterOpen = nullptr;
    MainTable.afterInsert = nullptr;
    MainTable.beforeEdit = nullptr;
    MainTable.beforePost = nullptr;
    MainTable.afterPost = nullptr;
    MainTable.afterCancel = nullptr;
    MainTable.beforeDelete = nullptr;
    MainTable.onNewRecord = nullptr;
    Q_Empresa.afterScroll = nullptr;
    MainTable.close();
    // Another list may have taken the global since, and its pointer must survive this one's
    // destruction.
    if (F_DigitacaoPedido == this)
        F_DigitacaoPedido = nullptr;
}

// Builds the widgets without reading any data; the grid's columns wait for setupGrid, which needs
// the company record.
void TF_DigitacaoPedido::setupUi()
{
    B_Pesquisa_Principal->setText(S("Est&oque"));
    ToolBarBand::setButtonVisible(B_Pesquisa_Principal, true);
    B_Carregamento = Band.addButton(QStringLiteral("B_Carregamento"), S("&Gerar Romaneio"), S("Gerar Romaneio"));
    B_Cancela = Band.addButton(QStringLiteral("B_Cancela"), S("&Cancela"), S("Cancelar Pedido"));
    B_MoverPedido = Band.addButton(QStringLiteral("B_MoverPedido"), S("&Mover"), S("Mover o pedido para outra Empresa"));
    cxButton1 = Band.addButton(QStringLiteral("cxButton1"), S("Salvar Filtros"),
                               S("Salva as situações marcadas como preferência"));

    auto* filtros = new QWidget(this);
    auto* g = new QGridLayout(filtros);
    g->setContentsMargins(6, 4, 6, 4);
    ComboEmpresa = new QComboBox(filtros);
    ComboEmpresa->setObjectName(QStringLiteral("ComboEmpresa"));
    ComboEmpresa->setMaxVisibleItems(5);
    ComboEmpresa->setMinimumWidth(260);
    cbCampo = new QComboBox(filtros);
    cbCampo->setObjectName(QStringLiteral("cbCampo"));
    for (const char* c : kCampos)
        cbCampo->addItem(S(c));
    cbOperador = new QComboBox(filtros);
    cbOperador->setObjectName(QStringLiteral("cbOperador"));
    for (const char* o : kOperadores)
        cbOperador->addItem(QLatin1String(o));
    cbOperador->setCurrentIndex(oIgual);
    edtPesquisa = new ui::Edit(filtros);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->setCharCase(ui::CharCase::Upper);
    lblNome = new QLabel(filtros);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setMinimumWidth(180);
    b_Cliente = botao(filtros, "b_Cliente", QStringLiteral("..."), S("Pesquisa o cliente"));
    b_EquipeVenda = botao(filtros, "b_EquipeVenda", QStringLiteral("..."), S("Pesquisa a equipe de venda"));
    b_RegiaoVenda = botao(filtros, "b_RegiaoVenda", QStringLiteral("..."), S("Pesquisa a região de venda"));
    // All three pickers start hidden, as the combo opens on the order number; cbCampoCloseUp then
    // shows the one that fits the chosen field.
    for (QWidget* w : {static_cast<QWidget*>(b_Cliente), static_cast<QWidget*>(b_EquipeVenda),
                       static_cast<QWidget*>(b_RegiaoVenda)})
        w->setVisible(false);
    lblPeriodo = new QLabel(S("Período"), filtros);
    cbPeriodo = new QComboBox(filtros);
    cbPeriodo->setObjectName(QStringLiteral("cbPeriodo"));
    for (const char* p : kPeriodos)
        cbPeriodo->addItem(S(p));
    cbTipoData = new QComboBox(filtros);
    cbTipoData->setObjectName(QStringLiteral("cbTipoData"));
    cbTipoData->addItems({S("Emitidos"), S("Faturados")});
    pnlData = new QFrame(filtros);
    pnlData->setObjectName(QStringLiteral("pnlData"));
    auto* hd = new QHBoxLayout(pnlData);
    hd->setContentsMargins(0, 0, 0, 0);
    Data = new QDateEdit(pnlData);
    Data->setObjectName(QStringLiteral("Data"));
    DataFinal = new QDateEdit(pnlData);
    DataFinal->setObjectName(QStringLiteral("DataFinal"));
    for (QDateEdit* d : {Data, DataFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    lblA = new QLabel(QStringLiteral("a"), pnlData);
    hd->addWidget(Data);
    hd->addWidget(lblA);
    hd->addWidget(DataFinal);
    // Shown by cbPeriodoCloseUp when the custom period is picked.
    pnlData->setVisible(false);
    lblRegiao = new QLabel(QStringLiteral("-"), filtros);
    lblRegiao->setObjectName(QStringLiteral("lblRegiao"));
    lblRegiao->setVisible(false);
    lblEquipe = new QLabel(QStringLiteral("-"), filtros);
    lblEquipe->setObjectName(QStringLiteral("lblEquipe"));
    lblEquipe->setVisible(false);

    g->addWidget(new QLabel(S("Empresa"), filtros), 0, 0);
    g->addWidget(ComboEmpresa, 0, 1, 1, 3);
    g->addWidget(lblPeriodo, 0, 4);
    g->addWidget(cbPeriodo, 0, 5);
    g->addWidget(cbTipoData, 0, 6);
    g->addWidget(pnlData, 0, 7, 1, 3);
    g->addWidget(new QLabel(S("Pesquisar por"), filtros), 1, 0);
    g->addWidget(cbCampo, 1, 1);
    g->addWidget(cbOperador, 1, 2);
    g->addWidget(edtPesquisa, 1, 3);
    auto* pickers = new QHBoxLayout;
    pickers->addWidget(b_Cliente);
    pickers->addWidget(b_EquipeVenda);
    pickers->addWidget(b_RegiaoVenda);
    pickers->addWidget(lblNome, 1);
    g->addLayout(pickers, 1, 4, 1, 6);

    gbSituacao = new QGroupBox(S("Situação"), this);
    gbSituacao->setObjectName(QStringLiteral("gbSituacao"));
    auto* hs = new QHBoxLayout(gbSituacao);
    hs->setContentsMargins(6, 2, 6, 2);
    chkTodasSituacoes = new QCheckBox(S("Todas Situações"), gbSituacao);
    chkTodasSituacoes->setObjectName(QStringLiteral("chkTodasSituacoes"));
    hs->addWidget(chkTodasSituacoes);
    QList<QCheckBox*> caixas;
    for (const Situacao& s : kSituacoes) {
        auto* c = new QCheckBox(S(s.titulo), gbSituacao);
        c->setObjectName(QLatin1String(s.caixa));
        QPalette p = c->palette();
        p.setColor(QPalette::WindowText, s.cor);
        c->setPalette(p);
        hs->addWidget(c);
        caixas << c;
    }
    // Positions follow kSituacoes, from which the boxes were just created.
    chkIncompletos = caixas[0];
    chkPendentes = caixas[1];
    chkExpedidos = caixas[2];
    chkEmExpedicao = caixas[3];
    chkAprovados = caixas[4];
    chkCancelados = caixas[5];
    chkFaturados = caixas[6];
    chkReprovados = caixas[7];
    // All boxes ticked means no situation condition in the search. FormShow may then replace these
    // ticks with the saved preferences.
    situacoesPadrao(true);
    pnlLiberacaoPreco = new QFrame(this);
    pnlLiberacaoPreco->setObjectName(QStringLiteral("pnlLiberacaoPreco"));
    auto* hl = new QHBoxLayout(pnlLiberacaoPreco);
    hl->setContentsMargins(6, 0, 6, 0);
    chkLiberacaoPreco = new QCheckBox(S("Somente Pedidos aguardando li&beração de preço"), pnlLiberacaoPreco);
    chkLiberacaoPreco->setObjectName(QStringLiteral("chkLiberacaoPreco"));
    hl->addWidget(chkLiberacaoPreco);
    hl->addStretch(1);

    auto* acoes = new QWidget(this);
    auto* ha = new QHBoxLayout(acoes);
    ha->setContentsMargins(6, 0, 6, 0);
    b_SelecionarTodos = botao(acoes, "b_SelecionarTodos", S("Selecionar Todos"));
    b_DesmarcarTodos = botao(acoes, "b_DesmarcarTodos", S("Desmarcar Todos"));
    b_InverterSelecao = botao(acoes, "b_InverterSelecao", S("Inverter Seleção"));
    b_Expandir = botao(acoes, "b_Expandir", S("Expandir Ítens"));
    b_Retrair = botao(acoes, "b_Retrair", S("Retrair Ítens"));
    btnExportaExcel = botao(acoes, "btnExportaExcel", S("Exportar para Excel"));
    for (QWidget* w : {static_cast<QWidget*>(b_Expandir), static_cast<QWidget*>(b_Retrair),
                       static_cast<QWidget*>(btnExportaExcel), static_cast<QWidget*>(b_SelecionarTodos),
                       static_cast<QWidget*>(b_DesmarcarTodos), static_cast<QWidget*>(b_InverterSelecao)})
        ha->addWidget(w);
    ha->addStretch(1);

    grd_Pedido = new ui::DBBandedTableView(this);
    grd_Pedido->setObjectName(QStringLiteral("grd_Pedido"));
    grd_Pedido->setDataSource(&DS_MainTable);
    // A second pointer to the same grid, not another view.
    cxGridBandTV = grd_Pedido;

    mainLayout()->addWidget(filtros);
    mainLayout()->addWidget(gbSituacao);
    mainLayout()->addWidget(pnlLiberacaoPreco);
    mainLayout()->addWidget(acoes);
    mainLayout()->addWidget(grd_Pedido, 1);
    resize(1300, 700);

    // activated, clicked and textEdited are emitted for the user's actions, not for
    // setCurrentIndex, setChecked or setText. Code can therefore change these widgets without
    // starting a search, but it must call the matching handler itself when it wants the effect.
    ui::on(ComboEmpresa, &QComboBox::activated, this, [this] { ComboEmpresaCloseUp(); });
    ui::on(cbCampo, &QComboBox::activated, this, [this] { cbCampoCloseUp(); });
    ui::on(cbPeriodo, &QComboBox::activated, this, [this] { cbPeriodoCloseUp(); });
    ui::on(edtPesquisa, &QLineEdit::textEdited, this, [this] { edtPesquisaChange(); });
    edtPesquisa->onEnter = [this](QObject*) { edtPesquisaEnter(); };
    edtPesquisa->onExit = [this](QObject*) { edtPesquisaExit(); };
    // Lets eventFilter see Enter and Tab before the edit handles them.
    edtPesquisa->installEventFilter(this);
    ui::on(b_Cliente, &QAbstractButton::clicked, this, [this] { b_ClienteClick(); });
    ui::on(b_EquipeVenda, &QAbstractButton::clicked, this, [this] { b_EquipeVendaClick(); });
    ui::on(b_RegiaoVenda, &QAbstractButton::clicked, this, [this] { b_RegiaoVendaClick(); });
    ui::on(chkTodasSituacoes, &QAbstractButton::clicked, this, [this] { chkTodasSituacoesClick(); });
    for (QCheckBox* c : caixas)
        ui::on(c, &QAbstractButton::clicked, this, [this, c] { chkSituacaoClick(c); });
    // This box searches at once, while a click on a situation box only changes the ticks, which
    // count from the next search on.
    ui::on(chkLiberacaoPreco, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(chkLiberacaoPreco); });
    ui::on(cxButton1, &QAbstractButton::clicked, this, [this] { cxButton1Click(); });
    ui::on(b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { MarcaSelecao(1); });
    ui::on(b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { MarcaSelecao(0); });
    ui::on(b_InverterSelecao, &QAbstractButton::clicked, this, [this] { InverteSelecao(); });
    ui::on(b_Expandir, &QAbstractButton::clicked, this, [this] { grd_Pedido->expandAll(); });
    ui::on(b_Retrair, &QAbstractButton::clicked, this, [this] { grd_Pedido->collapseAll(); });
    ui::on(btnExportaExcel, &QAbstractButton::clicked, this, [this] { ExportaGrid(grd_Pedido); });
    ui::on(B_Pesquisa_Principal, &QAbstractButton::clicked, this, [this] { B_Pesquisa_PrincipalClick(); });
    ui::on(B_Carregamento, &QAbstractButton::clicked, this, [this] { B_CarregamentoClick(); });
    ui::on(B_Cancela, &QAbstractButton::clicked, this, [this] { B_CancelaClick(); });
    ui::on(B_MoverPedido, &QAbstractButton::clicked, this, [this] { B_MoverPedidoClick(); });
    ui::on(grd_Pedido, &QAbstractItemView::doubleClicked, this, [this] { view_PedidoDblClick(); });
    // Keeps the toolbar buttons matched to the current order as the record changes.
    connect(&MainTable, &db::Dataset::recordChanged, this, [this] { ui::guard([this] { view_PedidoFocusedRecordChanged(); }); });
}

void TF_DigitacaoPedido::setupGrid()
{
    QList<ui::DatasetModel::Column> cols = {
        col("CODIGO_EMPRESA", "Emp.", 40),
        col("SEQUENCIAL_PEDIDO", "Nº Pedido", 70, false),
        col("NUMERO_PEDIDO", "Nº Pedido", 80),
        col("SITUACAO_PED", "Situação", 95),
        col("SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 65),
        col("SEQUENCIAL_ROMANEIO", "Romaneio", 70),
        col("DATA_ENTREGA", "Data Entrega", 85),
        col("CODIGO_CLIENTE", "Cliente", 60),
        col("NOME_CLIENTE",
            Q_Empresa.active() && !Q_Empresa.isEmpty() &&
                    Q_Empresa.fieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).asString() == QLatin1String("R")
                ? "Razão Social"
                : "Nome Fantasia",
            200),
        col("PESO", "Peso Total", 90),
        col("TOTAL_DESCONTOS", "Desconto", 75),
        col("VALOR_TOTAL_GRID", "Valor Total", 95),
        col("CODIGO_REPRESENTANTE", "Agente Vendas", 85),
        col("NOME_FANTASIA_REPRESENTANTE", "Nome", 150),
        col("DESCRICAO_TABELA_PRECO", "Tabela de Preço", 130),
        col("DESCRICAO_CONDICAO_PAGAMENTO", "Condição Pagamento", 130),
        col("DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 120),
        col("TIPO_PESSOA", "Tipo Pessoa", 75),
        col("CGC_CLIENTE", "CNPJ/CPF", 120),
        col("CLIENTE_CEP", "CEP", 75),
        col("CLIENTE_CIDADE", "Cidade", 120),
        col("CLIENTE_UF", "UF", 35),
        col("REGIAO_VENDA", "Região de Venda", 120),
        col("MODELO_NF", "Modelo", 50),
        col("ESPECIE", "Espécie", 55),
        col("NR_NF", "Nota Fiscal", 75),
        col("SERIE", "Série", 45),
        col("DATA_FATURAMENTO", "Data", 85),
        col("SITUACAO_NF", "Situação", 80),
        col("USUARIO_CRIACAO", "Usuário", 90),
        col("DATA_CRIACAO_TRATADA", "Data", 130),
        col("USUARIO_ALTERACAO", "Usuário", 90),
        col("DATA_ALTERACAO", "Data", 85),
        col("USUARIO_CANCELAMENTO", "Usuário", 90),
        col("DATA_CANCELAMENTO", "Data", 85),
        col("SELECIONA", "Imprime", 55),
    };
    // SELECIONA is addressed as the last column. A column appended after it would receive the
    // check box and the write access in its place.
    cols.last().readOnly = false;
    cols.last().checkBox = true;
    grd_Pedido->setColumns(cols);
    grd_Pedido->setBands({{S("Pedido")}, {S("Pedido")}, {S("Condições Comerciais")}, {S("Cliente")},
                          {S("Faturamento")}, {S("Criação")}, {S("Alteração")}, {S("Cancelamento")}, {S("Imprime")}});
    // One band number per column, in the order of cols: 36 entries for 36 columns. Column 12,
    // CODIGO_REPRESENTANTE, has a 2 and so falls under "Condições Comerciais"; column 35,
    // SELECIONA, has an 8 and falls under "Imprime". Bands 0 and 1 share the caption "Pedido" but
    // are separate. Inserting a column needs an entry at the same position here.
    const int bandas[] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3,
                          4, 4, 4, 4, 4, 4, 5, 5, 6, 6, 7, 7, 8};
    for (int c = 0; c < int(std::size(bandas)); ++c)
        grd_Pedido->setColumnBand(c, bandas[c]);
    grd_Pedido->setFooterSummaries({{QStringLiteral("PESO"), QStringLiteral(",0.000")},
                                    {QStringLiteral("TOTAL_DESCONTOS"), QStringLiteral(",0.00")},
                                    {QStringLiteral("VALOR_TOTAL_GRID"), QStringLiteral(",0.00")},
                                    {QStringLiteral("NUMERO_PEDIDO"), QStringLiteral(",0"), S(" Pedidos"), true,
                                     QStringLiteral("QTD_PEDIDOS")}});
    // The grid was the last widget setupUi added to the layout, so the footer lands right below
    // it.
    mainLayout()->addWidget(grd_Pedido->footerBar());
    // Items are matched to their order by SEQUENCIAL_PEDIDO on both sides. They come out of the
    // single result CarregaItensPedidos loads for the whole list, so expanding an order needs no
    // query of its own here.
    grd_Pedido->setDetail(&DS_ItemPedido, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SEQUENCIAL_PEDIDO"),
                          {col("CODIGO_PRODUTO", "Produto", 70), col("NOME", "Descrição", 220),
                           col("QUANTIDADE", "Quantidade", 85), col("PESO_LIQUIDO", "Peso", 85),
                           col("TIPO_UNIDADE", "Und.", 45), col("VALOR_UNITARIO", "Unitário", 85),
                           col("VALOR_TOTAL", "Total", 95), col("QUANTIDADE_ORIGINAL", "Qtde Original", 90)},
                          {{QStringLiteral("VALOR_TOTAL"), QStringLiteral(",0.00")},
                           {QStringLiteral("QUANTIDADE"), QStringLiteral(",0.000")},
                           {QStringLiteral("PESO_LIQUIDO"), QStringLiteral(",0.000")},
                           {QStringLiteral("QUANTIDADE_ORIGINAL"), QStringLiteral(",0.000")}});
    // The row's font by its situation; a chosen row white on dark blue.
    grd_Pedido->datasetModel()->cellStyle = [this](int row, int, int role) -> QVariant {
        // The view can ask for a style while the list is closed or for a row beyond its records;
        // an empty QVariant keeps the default look.
        if (!MainTable.active() || row >= MainTable.recordCount())
            return {};
        // Rows count from 0 and records from 1, so record 1 is row 0. The highlight shows only
        // while the grid has the focus.
        const bool atual = row == MainTable.recNo() - 1 && grd_Pedido->hasFocus();
        if (role == Qt::BackgroundRole && atual)
            return QBrush(kSelecionadoFundo);
        if (role == Qt::ForegroundRole) {
            // Tested before the situation colour, since blue or purple text would be hard to read
            // on the dark blue row.
            if (atual)
                return QBrush(Qt::white);
            // Takes the value by row index instead of moving the current record, because painting
            // must not change which order is selected.
            const QColor c = CorSituacao(MainTable.fieldByName(QStringLiteral("SITUACAO_PED")).valueAt(row).toString());
            if (c.isValid())
                return QBrush(c);
        }
        return {};
    };
    grd_Pedido->setAlternatingRowColors(true);
}

// Looks for an exact match in kSituacoes. An empty or unknown situation gives an invalid colour,
// which cellStyle takes as leaving the default font.
QColor TF_DigitacaoPedido::CorSituacao(const QString& situacao)
{
    for (const Situacao& s : kSituacoes)
        if (situacao == S(s.situacao))
            return s.cor;
    return {};
}

// With no company selected the combo's data is empty and converts to 0.
double TF_DigitacaoPedido::empresaSelecionada() const
{
    return ComboEmpresa->currentData().toDouble();
}

// Closes the query first so that it runs again with the company now selected. Whoever changes the
// combo must call this, as ComboEmpresaCloseUp does, or the parameters remain those of the
// previous company.
void TF_DigitacaoPedido::abreParametros()
{
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaSelecionada());
    Q_Parametros.open();
}

// Gives "0" when the search is by another field, but an empty text when the team field is chosen
// and nothing has been typed.
QString TF_DigitacaoPedido::EqpVenda() const
{
    return cbCampo->currentIndex() == cEquipeVenda ? edtPesquisa->text().trimmed() : QStringLiteral("0");
}

// Same convention as EqpVenda: "0" when the region is not the search field, the trimmed text when
// it is.
QString TF_DigitacaoPedido::RegVenda() const
{
    return cbCampo->currentIndex() == cRegiaoVenda ? edtPesquisa->text().trimmed() : QStringLiteral("0");
}

void TF_DigitacaoPedido::visualizaPedido(bool ativa)
{
    vVisualizaPedido = ativa;
}

// Replaces the value the constructor took from the company's parameters.
void TF_DigitacaoPedido::setFiltroDigitacaoPedido(const QString& tipo)
{
    vFiltro_digitacao_pedido = tipo;
}

// Closes and reopens, so a right granted or withdrawn while the screen is open takes effect at the
// next check. Callers run it just before they read a right; the price is one query per call,
// including each change of the focused order.
void TF_DigitacaoPedido::BuscaPermissaoUsuario()
{
    Q_VerificaPermissao.close();
    Q_VerificaPermissao.paramByName(QStringLiteral("USERNAME")).setAsString(UsuarioBanco());
    Q_VerificaPermissao.open();
}

// Brings the screen to its starting state at every showing. The dates and unbound parameters are
// prepared before the base's FormShow, the company is bound after it, and the saved ticks are
// loaded last.
void TF_DigitacaoPedido::FormShow(QObject* Sender)
{
    SqlItemPedido = pedido_sql::ItemPedido();
    // "CA" makes B_AlteraClick check the user's rights and set the edit flags; "CO" makes
    // B_LocalizaClick send CONSULTA as 1. As each showing resets it to "CA", another value has to
    // be set after the form is shown.
    origem = QStringLiteral("CA");
    // The server's date, so that a workstation with a wrong clock gets the same periods as the
    // others.
    const QDate hoje = DataServidor().date();
    Data->setDate(hoje);
    DataFinal->setDate(hoje);
    // No company is bound yet: the base's opening lists nothing.
    for (int i = 0; i < MainTable.params().count(); ++i)
        if (!MainTable.params()[i].isBound())
            MainTable.params()[i].clear();
    TF_EntryGrid5::FormShow(Sender);
    Log.clear();
    MainTable.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaSelecionada());
    v_controla_numeracao_pedido = BuscaConfig(QStringLiteral("CONTROLA_NUMERACAO_PEDIDO")).toInt();
    vCalculoFaturamento = BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    Q_Funcionario.close();
    Q_Funcionario.open();
    // Cleared before the panel may be hidden; a tick left in a hidden box would go on filtering
    // the list unseen.
    chkLiberacaoPreco->setChecked(false);
    pnlLiberacaoPreco->setVisible(
        !Q_Funcionario.isEmpty() && Q_Funcionario.fieldByName(QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA")).asInteger() == 1);
    ChamadaTelaDetalhe = false;
    // Preferences are a convenience: if they can't be loaded, the screen still opens.
    try {
        CarregaPreferencias(objectName(), gbSituacao);
    } catch (...) {
    }
}

// Both ends of the range are included. Weeks start on Monday, as dayOfWeek counts from 1 for
// Monday to 7 for Sunday. With D a Wednesday the 15th, segunda is 1 - 3 = -2 days away, Monday the
// 13th: this week is 13 to 15, last week 6 to 12, this month 1 to 15, and last month runs from its
// first day to the day before this month's 1st. In January addMonths(-1) moves to December of the
// year before. Other items give two null dates.
std::pair<QDate, QDate> TF_DigitacaoPedido::Periodo(int item, const QDate& D)
{
    const QDate segunda = D.addDays(1 - D.dayOfWeek());
    const QDate primeiro(D.year(), D.month(), 1);
    switch (item) {
    case 0: return {D, D};
    case 1: return {D.addDays(-1), D.addDays(-1)};
    case 2: return {segunda, D};
    case 3: return {segunda.addDays(-7), segunda.addDays(-1)};
    case 4: return {primeiro, D};
    case 5: return {primeiro.addMonths(-1), primeiro.addDays(-1)};
    default: return {};
    }
}

// Builds the list anew from the template: field condition, period and situations go into the SQL,
// then the parameters are set and the query opened. Opening runs afterOpen, which formats the
// fields and loads the items. Besides the search button, the company combo, the price box, the
// search edit and abreDetalhe come through here.
void TF_DigitacaoPedido::B_LocalizaClick(QObject* Sender)
{
    TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable.close();
    MainTable.setSql(MainTableOriginal);
    for (const char* p : {"CODIGO_EMPRESA", "SOMENTE_AGUARDANDO_LIBERACAO", "CONSULTA", "REGIAO_VENDA",
                          "CODIGO_EQUIPE_VENDA"})
        MainTable.paramByName(QLatin1String(p)).setDataType(db::DataType::Float);

    // No selection, index -1, counts as the order number.
    const int campo = qMax(0, cbCampo->currentIndex());
    const QString T = edtPesquisa->text().trimmed();
    const CondicaoPesquisa pesquisa = MontaCondicaoPesquisa(campo, cbOperador->currentIndex(), T);
    // The list has already been closed at this point, so text that is not a valid value leaves it
    // closed until the next good search.
    if (!pesquisa.valido)
        throw EConvertError::invalidFloat(pesquisa.valor.toString());
    // An empty marker means there is no condition on the field. Otherwise the condition has to be
    // in the SQL before its VALOR_PESQUISA parameter can take the value.
    if (!pesquisa.marcador.isEmpty()) {
        SubstituiSQL(MainTable, pesquisa.marcador, pesquisa.condicao);
        MainTable.paramByName(QStringLiteral("VALOR_PESQUISA")).setValue(pesquisa.valor);
    }
    // An order or romaneio number is looked up whatever the period and situations say, so an old
    // order is found without changing the filters. With the text empty the filters apply again.
    // edtPesquisaChange disables them on screen by the same rule, and the two must agree.
    const bool semPeriodo = !T.isEmpty() && (campo == cNumeroPedido || campo == cRomaneio);
    if (!semPeriodo) {
        // The markers are SQL comments, so one that is not replaced simply adds no condition.
        SubstituiSQL(MainTable, QStringLiteral("/*FILTRO_DATA*/"), pedido_sql::CondicaoPeriodo(cbTipoData->currentIndex()));
        QStringList textos;
        const QList<QCheckBox*> caixas = situacoes();
        for (int i = 0; i < caixas.size(); ++i)
            if (caixas[i]->isChecked())
                textos << u'\'' + S(kSituacoes[i].situacao) + u'\'';
        // All boxes ticked and no box ticked both mean no condition. With just Pendentes and
        // Faturados ticked, the SQL gets SITUACAO_PED IN ( 'Pendente','Faturado' ).
        if (!textos.isEmpty() && textos.size() < caixas.size())
            SubstituiSQL(MainTable, QStringLiteral("/*FILTRO_SITUACAO*/"),
                         QStringLiteral(" AND (SITUACAO_PED IN ( %1 ) ) ").arg(textos.join(u',')));
    }
    auto [inicio, fim] = Periodo(cbPeriodo->currentIndex(), DataServidor().date());
    // Periodo returns null dates for the custom entry, so they are taken from the two date edits.
    if (cbPeriodo->currentIndex() == 6) {
        inicio = Data->date();
        fim = DataFinal->date();
    }
    MainTable.paramByName(QStringLiteral("DATA")).setAsDate(inicio);
    MainTable.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(fim);
    // A ticked box that HabilitaFiltrosPeriodo has disabled, because a number is being searched,
    // does not filter.
    MainTable.paramByName(QStringLiteral("SOMENTE_AGUARDANDO_LIBERACAO"))
        .setAsFloat(chkLiberacaoPreco->isEnabled() && chkLiberacaoPreco->isChecked() ? 1 : 0);
    // Refreshes the rights that atualizaBotaoCancela reads once the list is open.
    BuscaPermissaoUsuario();
    MainTable.paramByName(QStringLiteral("CONSULTA")).setAsFloat(origem == QLatin1String("CO") ? 1 : 0);
    MainTable.paramByName(QStringLiteral("REGIAO_VENDA")).setAsFloat(0);
    MainTable.paramByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setAsFloat(0);
    MainTable.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaSelecionada());
    MainTable.open();
    MainTable.first();
    atualizaBotaoCancela();
}

// Cancelling needs an open, non-empty list, a current order not yet cancelled and the user's
// right. It uses the rights as last read, so callers run BuscaPermissaoUsuario first.
void TF_DigitacaoPedido::atualizaBotaoCancela()
{
    // An order counts as cancelled only when all three fields say so.
    const auto cancelado = [this] {
        return MainTable.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C")
               && MainTable.fieldByName(QStringLiteral("SITUACAO_PEDIDO")).asString() == QLatin1String("CA")
               && MainTable.fieldByName(QStringLiteral("CONDICAO_PEDIDO")).asString() == QLatin1String("CANCELADO");
    };
    // The order of the tests matters: cancelado() reads fields of the current record, so it comes
    // after the checks that there is one.
    if (!MainTable.active() || MainTable.isEmpty() || cancelado())
        B_Cancela->setEnabled(false);
    else
        B_Cancela->setEnabled(Q_VerificaPermissao.fieldByName(QStringLiteral("CANCELAR_PEDIDO")).asInteger() == 1);
}

// Loads the items of all listed orders with one query. The order keys are stored in
// KORVA.CLAUSULA_IN under key 2 and the query picks them up through a subselect, so its text does
// not grow with the list.
void TF_DigitacaoPedido::CarregaItensPedidos()
{
    // Closes the items as well, or those of the previous list would stay loaded beside an empty
    // one.
    if (!MainTable.active() || MainTable.isEmpty()) {
        Q_ItemPedido.close();
        return;
    }
    MainTable.disableControls();
    // The destructor enables the controls again on every way out, including an exception from one
    // of the queries below.
    struct Volta {
        db::Dataset& d;
        ~Volta() { d.enableControls(); }
    } volta{MainTable};
    // Keys left from the previous search would bring in items of orders no longer listed.
    LimpaClausulaIn(2);
    db::Field& pedido = MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
    for (int r = 0; r < MainTable.recordCount(); ++r)
        InsereClausulaIn(2, pedido.valueAt(r).toDouble());
    // The company parameter below is taken from the current record, here the first order.
    MainTable.first();
    Q_ItemPedido.close();
    // replace() changes the string it is called on, so it works on a copy; SqlItemPedido must keep
    // its marker for the next search.
    Q_ItemPedido.setSql(QString(SqlItemPedido).replace(
        QStringLiteral("/*FILTRO*/"),
        QStringLiteral(" AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2) ")));
    Q_ItemPedido.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(MainTable.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    Q_ItemPedido.open();
}

// Changes only whether the filters can be used, not their values, so they return as the user left
// them.
void TF_DigitacaoPedido::HabilitaFiltrosPeriodo(bool Habilita)
{
    for (QWidget* w : {static_cast<QWidget*>(lblPeriodo), static_cast<QWidget*>(cbPeriodo),
                       static_cast<QWidget*>(cbTipoData), static_cast<QWidget*>(Data),
                       static_cast<QWidget*>(DataFinal), static_cast<QWidget*>(lblA),
                       static_cast<QWidget*>(chkLiberacaoPreco), static_cast<QWidget*>(gbSituacao),
                       static_cast<QWidget*>(chkTodasSituacoes)})
        w->setEnabled(Habilita);
    for (QCheckBox* c : situacoes())
        c->setEnabled(Habilita);
}

// The order is that of kSituacoes, because B_LocalizaClick uses the position to find the
// situation's text.
QList<QCheckBox*> TF_DigitacaoPedido::situacoes() const
{
    return {chkIncompletos, chkPendentes, chkExpedidos, chkEmExpedicao,
            chkAprovados,   chkCancelados, chkFaturados, chkReprovados};
}

void TF_DigitacaoPedido::situacoesPadrao(bool marcada)
{
    chkTodasSituacoes->setChecked(marcada);
    for (QCheckBox* c : situacoes())
        c->setChecked(marcada);
}

void TF_DigitacaoPedido::chkTodasSituacoesClick()
{
    for (QCheckBox* c : situacoes())
        c->setChecked(chkTodasSituacoes->isChecked());
}

// Keeps the "all" box equal to the eight boxes taken together: unticking one clears it, ticking
// the last missing one sets it. The setChecked calls emit no clicked signal, so
// chkTodasSituacoesClick does not run and overwrite the single boxes.
void TF_DigitacaoPedido::chkSituacaoClick(QCheckBox* box)
{
    if (!box->isChecked())
        chkTodasSituacoes->setChecked(false);
    bool todas = true;
    for (QCheckBox* c : situacoes())
        todas = todas && c->isChecked();
    if (todas)
        chkTodasSituacoes->setChecked(true);
}

void TF_DigitacaoPedido::cxButton1Click()
{
    // Saved under the same name and group box that FormShow loads from; the pair must stay the
    // same on both sides, or the saved ticks would not be found.
    if (ui::Dialogs::instance().question(S("Deseja salvar as personalização de filtros da tela?")))
        GravaPreferencias(objectName(), gbSituacao);
}

void TF_DigitacaoPedido::ComboEmpresaCloseUp()
{
    // Moves to the company's record first, which also refreshes
    // ProcessoSimplificadoExpedicaoManual through afterScroll.
    if (ComboEmpresa->currentIndex() >= 0)
        Q_Empresa.setRecNo(ComboEmpresa->currentIndex() + 1);
    B_LocalizaClick(ComboEmpresa);
    abreParametros();
}

// Starts the search over for the new field: a code typed for a client means nothing as a region,
// so the text and the name beside it are cleared.
void TF_DigitacaoPedido::cbCampoCloseUp()
{
    edtPesquisa->clear();
    lblNome->clear();
    const int c = cbCampo->currentIndex();
    b_Cliente->setVisible(c == cCliente);
    b_EquipeVenda->setVisible(c == cEquipeVenda);
    b_RegiaoVenda->setVisible(c == cRegiaoVenda);
    // clear() emits no textEdited, so filters disabled by a number typed earlier have to be
    // enabled here.
    HabilitaFiltrosPeriodo(true);
    cbOperador->setCurrentIndex(oIgual);
    edtPesquisa->setFocus();
}

// The date edits are shown for the custom period alone. Picking a period does not search by
// itself.
void TF_DigitacaoPedido::cbPeriodoCloseUp()
{
    const bool personalizado = cbPeriodo->currentIndex() == 6;
    pnlData->setVisible(personalizado);
    if (personalizado)
        Data->setFocus();
    else
        cbPeriodo->setFocus();
}

void TF_DigitacaoPedido::edtPesquisaChange()
{
    const int c = cbCampo->currentIndex();
    // Typing 123 under "Romaneio" disables the period and situation filters, and erasing it
    // enables them again; B_LocalizaClick ignores them in the same case.
    HabilitaFiltrosPeriodo(!((c == cNumeroPedido || c == cRomaneio) && !edtPesquisa->text().trimmed().isEmpty()));
}

// edtPesquisaExit decides from the right VISUALIZAR_PEDIDOS how a region is looked up, so the
// rights are read afresh on entering the edit.
void TF_DigitacaoPedido::edtPesquisaEnter()
{
    const int c = cbCampo->currentIndex();
    if (c == cEquipeVenda || c == cRegiaoVenda)
        BuscaPermissaoUsuario();
}

// Shows beside the edit the name that belongs to the typed code. The picker buttons call it too,
// since setting the text by code does not make the edit lose the focus. For the remaining search
// fields nothing is looked up.
void TF_DigitacaoPedido::edtPesquisaExit()
{
    const QString T = edtPesquisa->text().trimmed();
    const int c = cbCampo->currentIndex();
    if (c == cCliente) {
        if (T.isEmpty()) {
            lblNome->clear();
            return;
        }
        // The company decides whether clients go by legal or trade name; setupGrid and
        // b_ClienteClick use the same test.
        const bool razao = Q_Empresa.active() && !Q_Empresa.isEmpty()
                           && Q_Empresa.fieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).asString() == QLatin1String("R");
        bool ok = false;
        // The client code is compared as a number, so text that is not one raises an error instead
        // of reaching the query.
        const double codigo = db::strToFloat(T, &ok);
        if (!ok)
            throw EConvertError::invalidFloat(T);
        lblNome->setText(BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"),
                                    razao ? QStringLiteral("RAZAO_SOCIAL") : QStringLiteral("NOME_FANTAZIA"),
                                    QStringLiteral("CODIGO_CLIENTE"), {}, codigo)
                             .toString());
    } else if (c == cEquipeVenda) {
        // The code is compared as text, so letters typed here find nothing rather than fail on
        // conversion. Only teams linked to the session's user are found.
        lblNome->setText(BuscaValor(QStringLiteral("KORVA_VEN.EQUIPE_VENDA EQP"), QStringLiteral("EQP.DESCRICAO"),
                                    QStringLiteral("CAST(EQP.CODIGO_EQUIPE_VENDA AS varchar)"),
                                    QStringLiteral("EXISTS (SELECT 1 FROM KORVA_VEN.EQUIPE_VENDA_USUARIO EQU "
                                                   "WHERE EQU.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA "
                                                   "AND EQU.USERNAME = upper(session_user))"),
                                    T)
                             .toString());
    } else if (c == cRegiaoVenda) {
        const bool todas = Q_VerificaPermissao.fieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).asInteger() != 0;
        // A user who may see all orders gets any region, compared as text. Others are limited to
        // regions assigned to them in REGIAO_USUARIO, and there the code is compared as an integer
        // and must be a whole number.
        if (todas) {
            lblNome->setText(BuscaValor(QStringLiteral("KORVA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                                        QStringLiteral("CAST(SEQUENCIAL_REGIAO_VENDA AS varchar)"), {}, T)
                                 .toString());
        } else if (!T.isEmpty()) {
            bool ok = false;
            const int regiao = T.toInt(&ok);
            if (!ok)
                throw EConvertError::invalidInteger(T);
            lblNome->setText(BuscaValor(QStringLiteral("KORVA_FIN.REGIAO_VENDA RV"), QStringLiteral("RV.NOME"),
                                        QStringLiteral("RV.SEQUENCIAL_REGIAO_VENDA"),
                                        QStringLiteral("EXISTS (SELECT 1 FROM KORVA_FIN.REGIAO_USUARIO RU "
                                                       "WHERE RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA "
                                                       "AND RU.USERNAME = upper(session_user))"),
                                        regiao)
                                 .toString());
        } else {
            lblNome->clear();
        }
    }
}

// Enter or Tab on a non-empty text searches. If the search is by order number with "=" and exactly
// one order comes back, that order is opened at once; with "Contendo" even a single hit is only
// listed. Nothing is opened while abreDetalhe is refreshing the list.
void TF_DigitacaoPedido::edtPesquisaKeyDown(int Key)
{
    if ((Key != Qt::Key_Return && Key != Qt::Key_Enter && Key != Qt::Key_Tab) || edtPesquisa->text().trimmed().isEmpty())
        return;
    // Comes first, because the record count tested below must be that of the new list.
    B_LocalizaClick(edtPesquisa);
    if (!ChamadaTelaDetalhe && cbCampo->currentIndex() == cNumeroPedido && cbOperador->currentIndex() == oIgual
        && MainTable.recordCount() == 1)
        B_AlteraClick(B_Altera);
}

bool TF_DigitacaoPedido::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtPesquisa && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            ui::guard([&] { edtPesquisaKeyDown(key); });
            // Enter ends here, while Tab is passed on so that the focus still moves and
            // edtPesquisaExit runs.
            return key != Qt::Key_Tab;
        }
    }
    return TF_EntryGrid5::eventFilter(watched, event);
}

namespace {

// The picker's choice, or nothing.
QVariant escolhe(const QString& sql)
{
    // Without the picker form the result is an invalid QVariant, which the callers treat like a
    // search closed without a choice.
    return F_PesquisaGlobal5 ? F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch) : QVariant();
}

} // namespace

void TF_DigitacaoPedido::b_ClienteClick()
{
    const bool razao = Q_Empresa.active() && !Q_Empresa.isEmpty()
                       && Q_Empresa.fieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).asString() == QLatin1String("R");
    const QVariant v = escolhe(razao ? S("SELECT DISTINCT C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\" "
                                         "FROM KORVA_FIN.CLIENTE C")
                                     : S("SELECT DISTINCT C.CODIGO_CLIENTE \"Código\", C.NOME_FANTAZIA \"Nome Fantasia\" "
                                         "FROM KORVA_FIN.CLIENTE C"));
    // Nothing was chosen, so the text already typed stays.
    if (v.isNull() || !v.isValid())
        return;
    edtPesquisa->setText(v.toString());
    // Called by hand to fill the name, as setText does not trigger the exit handler.
    edtPesquisaExit();
}

void TF_DigitacaoPedido::b_EquipeVendaClick()
{
    // Offers the teams linked to the session's user, the same limit edtPesquisaExit applies to a
    // typed code.
    const QVariant v = escolhe(S("SELECT DISTINCT EQP.CODIGO_EQUIPE_VENDA \"Código\", EQP.DESCRICAO \"Descrição\" "
                                 "FROM KORVA_VEN.EQUIPE_VENDA EQP "
                                 "JOIN KORVA_VEN.EQUIPE_VENDA_USUARIO EQU ON EQU.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA "
                                 "WHERE EQU.USERNAME = upper(session_user) ORDER BY 2"));
    if (v.isNull() || !v.isValid())
        return;
    edtPesquisa->setText(v.toString());
    edtPesquisaExit();
}

void TF_DigitacaoPedido::b_RegiaoVendaClick()
{
    // Same right and same two cases as in edtPesquisaExit, so the picker offers the regions that
    // can also be typed.
    const bool todas = Q_VerificaPermissao.fieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).asInteger() != 0;
    const QString regioes =
        todas ? S("SELECT DISTINCT SEQUENCIAL_REGIAO_VENDA, NOME FROM KORVA_FIN.REGIAO_VENDA")
              : S("SELECT DISTINCT RV.SEQUENCIAL_REGIAO_VENDA, RV.NOME FROM KORVA_FIN.REGIAO_VENDA RV "
                  "JOIN KORVA_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA "
                  "AND RU.USERNAME = upper(session_user)");
    // Puts a "< Todas >" entry with code 0 in front. Both forms of regioes must return two
    // columns, code and name, for the UNION ALL to fit.
    const QVariant v = escolhe(S("SELECT 0 \"Código\", '< Todas >' \"Nome\" UNION ALL SELECT * FROM (") + regioes
                               + QStringLiteral(") r"));
    if (v.isNull() || !v.isValid())
        return;
    edtPesquisa->setText(v.toString());
    edtPesquisaExit();
}

// Sets the buttons for the current order. It is skipped while vSelecao is up, so that the rows
// MarcaSelecao ticks do not each cost a query for the rights.
void TF_DigitacaoPedido::view_PedidoFocusedRecordChanged()
{
    if (!MainTable.active() || MainTable.isEmpty() || vSelecao)
        return;
    BuscaPermissaoUsuario();
    const QVariant romaneio = MainTable.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value();
    // Blocked only when the order has a romaneio and ROM_EXPEDIDO is not 0; an order without a
    // romaneio leaves the button enabled.
    B_Carregamento->setEnabled(!(!romaneio.isNull() && MainTable.fieldByName(QStringLiteral("ROM_EXPEDIDO")).asFloat() != 0));
    atualizaBotaoCancela();
    // Must follow atualizaBotaoCancela, whose result it reads. When cancelling is not possible, an
    // order with SITUACAO "C" loses this button too, while one with another situation keeps the
    // state set above.
    if (!B_Cancela->isEnabled())
        B_Carregamento->setEnabled(B_Carregamento->isEnabled()
                                   && MainTable.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("C"));
    // An order that belongs to a contract can't be changed from the button or the menu item, which
    // follows it.
    B_Altera->setEnabled(MainTable.fieldByName(QStringLiteral("ID_CONTRATO")).isNull());
    Altera1->setEnabled(B_Altera->isEnabled());
}

void TF_DigitacaoPedido::view_PedidoDblClick()
{
    // Whatever the button's state: an order of a contract opens too.
    if (MainTable.active() && !MainTable.isEmpty()
        && grd_Pedido->columnFieldName(grd_Pedido->currentIndex().column()).compare(QLatin1String("SELECIONA"),
                                                                                    Qt::CaseInsensitive) != 0)
        B_AlteraClick(B_Altera);
}

void TF_DigitacaoPedido::Altera1Click(QObject*)
{
    // The menu obeys the button's state, unlike the double click.
    if (B_Altera->isEnabled())
        B_AlteraClick(B_Altera);
}

// Deliberately empty, so the delete command does nothing in this list.
void TF_DigitacaoPedido::B_ExcluiClick(QObject*) {}

// No rights are checked for a new order. The flags are set first, since abreDetalhe builds and
// runs the detail screen before it returns.
void TF_DigitacaoPedido::B_NovoClick(QObject*)
{
    novo = true;
    altera = false;
    abreDetalhe(true);
}

// Writes down the order as it stands before the change, then checks the user's rights and opens
// the detail screen. An empty or closed list does nothing.
void TF_DigitacaoPedido::B_AlteraClick(QObject*)
{
    if (!MainTable.active() || MainTable.isEmpty())
        return;
    const auto t = [this](const char* c) { return MainTable.fieldByName(QLatin1String(c)).displayText(); };
    // Built before the detail opens, so it holds the old values, formatted as the grid shows them.
    // FormShow empties it.
    Log = S("(Alteração): Pedido: ") + t("NUMERO_PEDIDO") + S(" - Usuário: ") + UsuarioBanco() + S("; Data: ")
          + db::dateToStr(DataServidor().date()) + S("; Cliente: ") + t("CODIGO_CLIENTE") + u'-'
          + t("NOME_FANTASIA_CLIENTE") + S("; Agente: ") + t("CODIGO_REPRESENTANTE") + u'-'
          + t("NOME_FANTASIA_REPRESENTANTE") + S("; Valor: ") + t("VALOR_TOTAL") + S("; Cond Pagto: ")
          + t("CODIGO_CONDICAO_PAGAMENTO") + u'-' + t("DESCRICAO_CONDICAO_PAGAMENTO") + S("; Peso: ") + t("PESO")
          + S("; Qtde Itens: ") + t("QUANTIA_ITENS") + S("; Categoria Pedido: ") + t("SEQUENCIAL_CATEGORIA_PEDIDO");
    BuscaPermissaoUsuario();
    // The rights are checked only when the list is open for editing; any other origin goes
    // straight to the detail screen.
    if (origem == QLatin1String("CA")) {
        const auto direito = [this](const char* c) { return Q_VerificaPermissao.fieldByName(QLatin1String(c)).asInteger() == 1; };
        // Either sign is enough: the condition text, or a shipping mode above 0.
        const bool expedido = MainTable.fieldByName(QStringLiteral("CONDICAO_PEDIDO")).asString() == QLatin1String("EXPEDIDO")
                              || MainTable.fieldByName(QStringLiteral("MODO_EMBARQUE")).asFloat() > 0;
        // Approval protects an order only if its category requires approval and both situation
        // fields show it.
        const bool aprovado =
            MainTable.fieldByName(QStringLiteral("CATG_NECESSITA_APROVACAO")).asString() == QLatin1String("S")
            && MainTable.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("A")
            && MainTable.fieldByName(QStringLiteral("SITUACAO_PED")).asString() == QLatin1String("Aprovado");
        QString aviso;
        // Dispatch is tested first and settles the matter: an order both dispatched and approved
        // needs ALTERAR_PEDIDOS alone, and ALTERA_PEDIDO_APROVADO counts only for one not yet
        // dispatched.
        if (expedido && !direito("ALTERAR_PEDIDOS"))
            aviso = S("ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!");
        else if (!expedido && aprovado && !direito("ALTERA_PEDIDO_APROVADO"))
            aviso = S("ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!");
        if (!aviso.isEmpty()) {
            ui::Dialogs::instance().warning(aviso);
            // Stays disabled until view_PedidoFocusedRecordChanged sets the buttons again, on
            // another order or after a new search.
            B_Altera->setEnabled(false);
            Altera1->setEnabled(false);
            return;
        }
        novo = false;
        altera = true;
    }
    abreDetalhe(false);
}

// Runs the detail screen over MainTable, for a new order or the current one, and refreshes the
// list afterwards. The clean-up sits in a local destructor, so it also happens when the detail
// screen throws.
void TF_DigitacaoPedido::abreDetalhe(bool comoNovo)
{
    // The header binds to the list through the global.
    F_DigitacaoPedido = this;
    auto tela = std::make_unique<TF_DigitacaoPedidoDetalhe>(this);
    // Set before the record is created, because MainTable's onNewRecord reaches the detail screen
    // through this global.
    F_DigitacaoPedidoDetalhe = tela.get();
    tela->realiza_consulta = true;
    tela->btnHabilitaPedido->setEnabled(false);
    // The order to return to if, after the detail screen, the list has no current order with a
    // key, as it may after an abandoned insert.
    const QVariant chave = MainTable.active() && !MainTable.isEmpty() ? MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value() : QVariant();
    // Declared after tela and so destroyed before it, which keeps the reference valid. The list is
    // refreshed while the detail screen still exists; only then is the screen deleted and the
    // global cleared.
    struct Depois {
        TF_DigitacaoPedido* lista;
        QVariant chave;
        std::unique_ptr<TF_DigitacaoPedidoDetalhe>& tela;
        ~Depois()
        {
            // The row shown now: a new order once saved.
            if (lista->MainTable.active() && !lista->MainTable.isEmpty()
                && !lista->MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).isNull())
                chave = lista->MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
            // Tells edtPesquisaKeyDown not to open an order because of the search below.
            lista->ChamadaTelaDetalhe = true;
            // An exception leaving a destructor would end the program, so the search runs inside
            // the guard.
            ui::guard([this] {
                lista->B_LocalizaClick(lista);
                lista->MainTable.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), chave);
            });
            lista->ChamadaTelaDetalhe = false;
            tela.reset();
            F_DigitacaoPedidoDetalhe = nullptr;
        }
    } depois{this, chave, tela};
    if (comoNovo) {
        // The new record is inserted into MainTable, so the list has to be open first.
        if (!MainTable.active())
            B_LocalizaClick(this);
        tela->NovoRegistro(MainTable);
    } else {
        tela->AlteraRegistro(MainTable);
    }
}

// Runs the last search again with the same SQL and parameters, ignoring filters changed since
// then, and returns to the same order if it is still listed. Opening goes through afterOpen, so
// the items are reloaded too.
void TF_DigitacaoPedido::ReabreListaPedidos()
{
    // Read before close(), when the current record is still available.
    const QVariant chave = MainTable.active() && !MainTable.isEmpty()
                               ? MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value()
                               : QVariant();
    MainTable.close();
    MainTable.open();
    if (chave.isValid())
        MainTable.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), chave);
}

// Valor is 1 to tick, 0 to untick, and a negative number to invert every row. The ticks are
// written by editing and posting each record, so MainTable's edit and post handlers run for each
// changed row.
void TF_DigitacaoPedido::MarcaSelecao(int Valor)
{
    if (!MainTable.active())
        return;
    const int registro = MainTable.recNo();
    MainTable.disableControls();
    // Restores the state on every way out, even if a post fails. vSelecao goes down before the
    // return to the original row, so the buttons can be set for it, and the controls come back
    // last, so the grid does not show the rows passing by. An empty list has no row to return to.
    struct Volta {
        TF_DigitacaoPedido* t;
        int registro;
        ~Volta()
        {
            t->vSelecao = false;
            if (registro > 0)
                t->MainTable.setRecNo(registro);
            t->MainTable.enableControls();
        }
    } volta{this, registro};
    db::Field& sel = MainTable.fieldByName(QStringLiteral("SELECIONA"));
    for (int r = 1; r <= MainTable.recordCount(); ++r) {
        MainTable.setRecNo(r);
        // With Valor -1 a row holding 1 gets 0 and any other gets 1; otherwise the row gets Valor
        // itself.
        const int novoValor = Valor < 0 ? (sel.asInteger() == 1 ? 0 : 1) : Valor;
        // A row that already has the wanted value is left alone, which saves its edit and post.
        if (Valor >= 0 && sel.asString() == QString::number(Valor))
            continue;
        MainTable.edit();
        sel.setAsInteger(novoValor);
        // Raised between edit() and post(): beforeEdit has just cleared it, and it must be up
        // while the tick is posted.
        vSelecao = true;
        MainTable.post();
    }
}

void TF_DigitacaoPedido::InverteSelecao()
{
    MarcaSelecao(-1);
}

// Counts the rows whose tick is 1, and gives 0 for a closed list. The const_cast is needed to
// reach the fields; values are read by index, so the current order does not change.
int TF_DigitacaoPedido::ContaSelecionados() const
{
    if (!MainTable.active())
        return 0;
    auto& t = const_cast<db::Query&>(MainTable);
    db::Field& sel = t.fieldByName(QStringLiteral("SELECIONA"));
    int n = 0;
    for (int r = 0; r < t.recordCount(); ++r)
        n += sel.valueAt(r).toInt() == 1;
    return n;
}

} // namespace korva
