/*
 * Runs the outbound invoicing screen: it finds load lists by period, company and state, ticks
 * them, edits the orders of a load list, lists manifests and shows the day's invoice counters. A
 * search copies the filters into query parameters and reopens the dataset of the tab in front;
 * handlers on the datasets then reload the company's parameters and refresh what depends on them.
 * The current row of Q_Empresa stands for the chosen company, and that company's parameters decide
 * which tabs, columns and header are visible. Datasets must exist before the tabs, and both before
 * the events are connected.
 */
#include "billing/faturamento/U_Faturamento.h"

#include "banking/FaixaNossoNumero.h"
#include "banking/U_EdocImpressaoBoletoSql.h"
#include "billing/execucao/VerificaPesagem.h"
#include "billing/faturamento/FaturamentoSql.h"
#include "billing/faturamento/U_DocumentosInconsistentes.h"
#include "billing/impressao/U_Ordem_Carregamento.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "forms/ClienteInadimplente.h"
#include "framework/FormKeyboard.h"
#include "framework/SelectionGridModel.h"
#include "framework/ToolBarBand.h"
#include "print/CurrentPrinter.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <memory>

namespace korva {

// Other windows reach the screen through this pointer, as the invoice listing does to set its
// filters. The destructor resets it, so a reader must test it for null first.
TF_Faturamento* F_Faturamento = nullptr;

namespace {

// The period combos offer this text and three methods compare the chosen item with it, so the item
// and the tests have to share one constant. A second literal with another spelling would make the
// custom period fall through to today's dates.
const QString kPersonalizado = QStringLiteral("Periodo Personalizado");


// A column of a selection grid.
ui::DatasetModel::Column coluna(const char* campo, const char* titulo, bool visivel = true)
{
    // Columns start read-only; gradeSelecao then opens the first one for writing when the grid has
    // ticks.
    auto c = ui::Coluna(campo, titulo);
    c.readOnly = true;
    c.visible = visivel;
    return c;
}

// A QTableView over a selection model whose current row follows the
// dataset's, both ways; with a tick column, the tick posts at once.
QTableView* gradeSelecao(QWidget* parent, const QString& nome, ui::DataSource* source, SelectionGridModel*& model,
                         QList<ui::DatasetModel::Column> colunas, bool marca, SelectionGridModel* proprio = nullptr)
{
    // The tick must be the first column of the list, as this is the one made writable. With
    // another column in front, that column would take the edits.
    if (marca)
        colunas.front().readOnly = false;
    // A caller passes its own model when the rows need colours; otherwise a plain one is made.
    // Either way the caller's pointer is set here, and the connections below use it.
    model = proprio ? proprio : new SelectionGridModel(source, parent);
    model->setColumns(colunas);
    model->setCheckColumn(marca);
    auto* view = new QTableView(parent);
    view->setObjectName(nome);
    view->setModel(model);
    // Qt's selection is switched off because the row to act on is the dataset's current record.
    // The two connections below keep that record and the view's current index on the same row.
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    db::Dataset* ds = source->dataset();
    // The lambda keeps its own copy of the columns, since it runs again after each model reset,
    // long after this function has returned and its parameter is gone.
    const auto mostra = [view, colunas] {
        for (int i = 0; i < colunas.size(); ++i)
            view->setColumnHidden(i, !colunas[i].visible);
        ui::DBGrid::widenToTitles(*view);
    };
    mostra();
    QObject::connect(model, &QAbstractItemModel::modelReset, view, mostra);
    // Records count from 1 and model rows from 0, so row 4 is record 5. The comparison also ends
    // the loop between the two handlers: moving the dataset fires recordChanged, which finds the
    // view already on that row and sets nothing.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [ds](const QModelIndex& current) {
                         ui::guard([&] {
                             if (current.isValid() && ds->active() && ds->recNo() != current.row() + 1)
                                 ds->setRecNo(current.row() + 1);
                         });
                     });
    QObject::connect(ds, &db::Dataset::recordChanged, view, [view, ds, model] {
        if (!ds->active() || ds->isEmpty())
            return;
        // Keeps the column the user is in when the dataset moves to another row. A view without a
        // current index reports column -1, which std::max turns into 0.
        const QModelIndex i = model->index(ds->recNo() - 1, std::max(0, view->currentIndex().column()));
        if (view->currentIndex().row() != i.row())
            view->setCurrentIndex(i);
    });
    return view;
}

// The manifests' grid: a row's text takes the colour of its state's box
// (the legend above the grid), without a key the colour of "Sem MDFe".
class ModeloMDFe : public SelectionGridModel {
public:
    using SelectionGridModel::SelectionGridModel;
    // Decides the text colour alone; other roles, the dataset's current row and a dataset without
    // the two fields go to the base class. The empty key is tested before the state, so a row with
    // state E but no key is red and not green. A state that matches no test is black.
    QVariant data(const QModelIndex& index, int role) const override
    {
        db::Dataset* ds = dataset();
        if (role != Qt::ForegroundRole || !ds || !ds->active() || index.row() == ds->recNo() - 1)
            return SelectionGridModel::data(index, role);
        const db::Field* chave = ds->findField(QStringLiteral("CHAVE_ACESSO"));
        const db::Field* situacao = ds->findField(QStringLiteral("SITUACAO_MDFE"));
        if (!chave || !situacao)
            return SelectionGridModel::data(index, role);
        if (chave->valueAt(index.row()).toString().isEmpty())
            return QColor(Qt::red);
        const QString s = situacao->valueAt(index.row()).toString();
        if (s == QLatin1String("D") || s == QLatin1String("P") || s == QLatin1String("A"))
            return QApplication::palette().color(QPalette::Highlight);
        if (s == QLatin1String("G"))
            return QColor(Qt::gray);
        if (s == QLatin1String("C"))
            return QColor(0xFF, 0x92, 0x24);
        if (s == QLatin1String("E"))
            return QColor(0, 128, 0);
        return QColor(Qt::black);
    }
};

// The panel's grid: a row's text takes the text colour of the filter box of
// its type; the current row keeps the selection's white on dark blue.
class ModeloRomaneio : public SelectionGridModel {
public:
    // Maps a TIPO_ROMANEIO value to the box whose colour its rows take. The boxes are borrowed,
    // not owned, so they have to live as long as the model; criaAbaFaturamento gives both the same
    // parent.
    ModeloRomaneio(ui::DataSource* source, QObject* parent, std::map<QString, const QCheckBox*> caixas)
        : SelectionGridModel(source, parent), m_caixas(std::move(caixas))
    {
    }
    // The colour is read from the box's palette on each request, so a colour set through legenda
    // changes the box and its rows together. A type without an entry in the map, or a dataset
    // without TIPO_ROMANEIO, gives black.
    QVariant data(const QModelIndex& index, int role) const override
    {
        db::Dataset* ds = dataset();
        if (role != Qt::ForegroundRole || !ds || !ds->active() || index.row() == ds->recNo() - 1)
            return SelectionGridModel::data(index, role);
        const db::Field* tipo = ds->findField(QStringLiteral("TIPO_ROMANEIO"));
        const auto c = tipo ? m_caixas.find(tipo->valueAt(index.row()).toString()) : m_caixas.end();
        if (c == m_caixas.end())
            return QColor(Qt::black);
        return c->second->palette().color(QPalette::WindowText);
    }
    // A tick the user changes in the grid (not the selection buttons').
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // The base class stores the tick first and reports whether it took the value. The callback
        // runs after that, so it already sees the new tick, and a refused edit does not trigger
        // it.
        const bool mudou = SelectionGridModel::setData(index, value, role);
        if (mudou && aoMarcar)
            ui::guard(aoMarcar);
        return mudou;
    }
    // May stay empty: setData tests it before the call. criaAbaFaturamento points it at
    // cxGrid1SelecaoChange.
    std::function<void()> aoMarcar;

private:
    std::map<QString, const QCheckBox*> m_caixas;
};

// The initial tick is set while the box has no connection yet. ligaEventos connects toggled later,
// so building the tabs does not start a search.
QCheckBox* caixa(QWidget* parent, const char* nome, const char* texto, bool marcada, QLayout* lay)
{
    auto* c = new QCheckBox(QString::fromUtf8(texto), parent);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcada);
    lay->addWidget(c);
    return c;
}

// A filter box's text colour: the legend of the grid's rows of its state.
void legenda(QCheckBox* c, const QColor& cor)
{
    // Changes a copy of the box's own palette and puts it back, so the other colours stay as they
    // were. ModeloRomaneio reads this same WindowText colour for its rows.
    QPalette p = c->palette();
    p.setColor(QPalette::WindowText, cor);
    c->setPalette(p);
}

QComboBox* comboPeriodo(QWidget* parent, const char* nome)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems({S("Hoje"), S("Ontem"), S("Esta Semana"), S("Semana Passada"), S("Este Mês"), S("Mês Passado"),
                 kPersonalizado});
    return c;
}

db::Query* consulta(QObject* parent, const char* nome, const QString& sql = {})
{
    // Without a text the query is created bare and gets its SQL from someone else, as the three
    // weighing queries do from VerificaPesagem. The parent owns the query, so nothing here has to
    // delete it.
    auto* q = new db::Query(parent);
    q->setObjectName(QString::fromLatin1(nome));
    if (!sql.isEmpty())
        q->setSql(sql);
    return q;
}

QString textoNumero(double v) { return db::floatToStr(v); }

} // namespace

// ---- CampoData ----

CampoData::CampoData(QWidget* parent) : QLineEdit(parent)
{
    // The part after the semicolon makes the underscore the mark of an unfilled position. An
    // untouched field still returns the two slashes from text(), so comparing with an empty string
    // would not detect it; vazio looks for a digit instead.
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QDate CampoData::date() const
{
    // Gives an invalid QDate for an empty field, a half-typed one or a day that does not exist,
    // such as the 31st of February. Callers test isValid before they use the result.
    return QDate::fromString(text(), QStringLiteral("dd/MM/yyyy"));
}

void CampoData::setDate(const QDate& d)
{
    // An invalid date clears the field instead of leaving the previous day in it.
    setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

bool CampoData::vazio() const
{
    // Separates an untouched field from a wrong one. The 31st of February is not empty and yet has
    // no valid date, and PeriodoDatas answers the two cases with different messages.
    return !text().contains(QRegularExpression(QStringLiteral("[0-9]")));
}

// ---- creation ----

TF_Faturamento::TF_Faturamento(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Faturamento"));
    setWindowTitle(S("Faturamento de Saída"));
    resize(1200, 720);
    // The order of these calls matters. The tabs bind their grids and editors to the data sources
    // made here, and ligaEventos comes last because it uses the buttons, boxes and queries of the
    // earlier steps. The order of the four tab calls is also the order of the tabs on screen.
    criaDatasets();
    criaBotoes();
    criaCabecalho();
    pgcPrincipal = new QTabWidget(this);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    criaAbaExpedicao();
    criaAbaRomaneio();
    criaAbaFaturamento();
    criaAbaMDFe();
    mainLayout()->addWidget(pgcPrincipal, 1);
    // Chosen before ligaEventos connects currentChanged, so this change of tab does not run a
    // search on a screen that is still being built.
    pgcPrincipal->setCurrentWidget(tbsFaturamento);
    stbFaturamento = new QStatusBar(this);
    stbFaturamento->setObjectName(QStringLiteral("stbFaturamento"));
    stbFaturamento->setSizeGripEnabled(false);
    lblImpressao = new QLabel(stbFaturamento);
    lblImpressao->setObjectName(QStringLiteral("lblImpressao"));
    stbFaturamento->addWidget(lblImpressao, 1);
    mainLayout()->addWidget(stbFaturamento);
    // Prints of the screens opened from here may go to files: the user is
    // told where the last one went.
    print::CurrentPrinter::setFileListener([this](const QString& caminho) {
        lblImpressao->setText(S("Impressão gravada em %1").arg(QDir::toNativeSeparators(caminho)));
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One minute between ticks. The timer is started later, by FormShow or combo_empresasCloseUp,
    // when the company's parameters ask for the automatic search.
    Timer1->setInterval(60000);
    ligaEventos();

    // Creation: the timer waits for the show; the companies are listed.
    Timer1->stop();
    // Item i of the combo stands for record i + 1 of Q_Empresa, so the items must be added in
    // record order and none may be skipped. The combo is already connected: adding the first item
    // makes index 0 current and moves Q_Empresa to its first record.
    Q_Empresa->open();
    combo_empresas->clear();
    for (int r = 0; r < Q_Empresa->recordCount(); ++r)
        combo_empresas->addItem(Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).displayTextAt(r));
    AtualizaRamoAtividade();

    // Both windows are built once, without a parent, and kept for the life of the screen. The
    // destructor therefore has to delete them.
    F_Nota_Faturada = new TF_Nota_Faturada(nullptr);
    F_Faturamento_Impressao_Parametros = new TF_Faturamento_Impressao_Parametros(nullptr);
    RDprint = std::make_unique<TRDprint>(TRDprintDesign::Boleto_RDprint());

    // Keeps the query texts as they were first loaded. AtualizaPedidosExpedidos goes back to its
    // copy before it puts a new filter in.
    PedidosExpedidosSQL = Q_PedidosExpedidos->sqlText();
    sql_impressao_boleto = Q_Impressao_Boleto->sqlText();
    sql_impressao_boleto_laser = Q_Impressao_Boleto_Laser->sqlText();
    sql_imp_boleto_laser_marchant = Q_Imp_Boletos_Laser_Marchant->sqlText();
    setExibindoNotasPaineis(0);

    // Centres the window for the time it is not maximized: on a screen 1920 pixels wide, a window
    // of 1200 starts at x = 360. The maximized state set next hides this position until the user
    // restores the window.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move((tela->geometry().width() - width()) / 2, (tela->geometry().height() - height()) / 2);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TF_Faturamento::~TF_Faturamento()
{
    // The listener holds a lambda that uses this object and its status label. Left in place, a
    // print made after the screen closes would call into a destroyed object.
    print::CurrentPrinter::setFileListener({});
    Timer1->stop();
    // Created without a parent, so Qt does not delete these two windows together with the form.
    delete F_Nota_Faturada;
    delete F_Faturamento_Impressao_Parametros;
    // Cleared when it still points here. If another screen has taken the global over, its pointer
    // must stay.
    if (F_Faturamento == this)
        F_Faturamento = nullptr;
}

void TF_Faturamento::criaDatasets()
{
    namespace sql = faturamento_sql;
    // The queries become children of the form and go away with it. They are set up but not opened
    // here, because their parameters depend on the company and the filters, which are known later.
    Q_Empresa = consulta(this, "Q_Empresa", sql::empresa());
    Q_Parametros = consulta(this, "Q_Parametros", sql::parametros());
    Q_DataFaturamento = consulta(this, "Q_DataFaturamento", sql::dataFaturamento());
    Q_ControleDataFaturamento = consulta(this, "Q_ControleDataFaturamento", sql::controleDataFaturamento());
    Q_Painel = consulta(this, "Q_Painel", sql::painel());
    Q_Romaneio = consulta(this, "Q_Romaneio", sql::romaneio());
    // With cached updates a post stays in memory until the updates are applied. Ticking a load
    // list posts its row, and this keeps such a tick from being written to the database on its
    // own.
    Q_Romaneio->setCachedUpdates(true);
    Q_Romaneio->updateSql().modifySQL = QStringList{sql::updRomaneio()};
    Q_ObservacaoFaturamento = consulta(this, "Q_ObservacaoFaturamento", sql::observacaoFaturamento());
    // Ties the observations to the current load list, so they belong to the focused row of the
    // main grid.
    Q_ObservacaoFaturamento->setMaster(Q_Romaneio);
    Q_MDFe = consulta(this, "Q_MDFe", sql::mdfe());
    Q_MDFe->setCachedUpdates(true);
    // The manifest's own update comes with its actions: nothing is written here.
    Q_MDFe->updateSql().modifySQL = QStringList{QStringLiteral("/* UPD_MDFe */")};
    Q_PedidosExpedidos = consulta(this, "Q_PedidosExpedidos", sql::pedidosExpedidos());
    Q_PedidosExpedidos->setCachedUpdates(true);
    // The statement writes order fields and finds the row by OLD_SEQUENCIAL_PEDIDO, the key as it
    // was read. SELECIONA is not among the columns written, so a tick in the grid has no way into
    // the order table.
    Q_PedidosExpedidos->updateSql().modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG# 4405*/ KORVA_VEN.PEDIDO SET DATA_EMISSAO = :DATA_EMISSAO, "
        "SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE = :CODIGO_CLIENTE, "
        "SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO = "
        ":SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE "
        "WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO")};
    Q_RomaneiosNaoFaturados = consulta(this, "Q_RomaneiosNaoFaturados", sql::romaneiosNaoFaturados());
    Q_BuscaRomaneio = consulta(this, "Q_BuscaRomaneio", sql::buscaRomaneio());
    Q_BuscaPedidosRomaneio = consulta(this, "Q_BuscaPedidosRomaneio", sql::buscaPedidosRomaneio());
    Q_AtualizaRomaneio = consulta(this, "Q_AtualizaRomaneio", sql::atualizaRomaneio());
    // MAX over no rows is NULL, and NVL turns it into 0: a load list without orders answers 0 and
    // one whose highest position is 7 answers 7.
    Q_OrdemCarregamento = consulta(this, "Q_OrdemCarregamento",
                                   QStringLiteral("SELECT NVL(MAX(P.ORDEM_CARREGAMENTO),0) ORDEM FROM KORVA_VEN.PEDIDO P "
                                                  "WHERE P.Sequencial_Romaneio = :Sequencial_Romaneio"));
    Q_Inverte_Ordem = consulta(this, "Q_Inverte_Ordem", sql::inverteOrdem());
    Q_ModalidadePadrao = consulta(this, "Q_ModalidadePadrao", sql::modalidadePadrao());
    Q_UF = consulta(this, "Q_UF", sql::uf());
    Q_VerificaPermissao = consulta(this, "Q_VerificaPermissao", sql::verificaPermissao());
    Q_Pedido = consulta(this, "Q_Pedido", sql::pedido());
    Q_Item_Pedido = consulta(this, "Q_Item_Pedido", sql::itemPedido());
    Q_Item_Pedido->setCachedUpdates(true);
    Q_Item_Pedido->updateSql().modifySQL = QStringList{sql::updItemPedido()};

    // Holds the header of the load list being edited. CarregaRomaneioEdicao copies values by field
    // name, so a field is filled when Q_BuscaRomaneio has a column of the same name; the editors
    // and name labels of the load-list tab use these names too.
    Q_RomaneioTMP = new db::MemTable(this);
    Q_RomaneioTMP->setObjectName(QStringLiteral("Q_RomaneioTMP"));
    using db::DataType;
    for (const char* c : {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "CODIGO_MODALIDADE_FRETE", "SEQUENCIAL_TRANSPORTADORA",
                          "CODIGO_VEICULO", "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2",
                          "SEQUENCIAL_REGIAO_VENDA", "CAPACIDADE_CARGA"})
        Q_RomaneioTMP->addFieldDef(QString::fromLatin1(c), DataType::Float);
    for (const char* c : {"DATA", "DATA_SAIDA"})
        Q_RomaneioTMP->addFieldDef(QString::fromLatin1(c), DataType::DateTime);
    for (const char* c : {"NUMERO_LACRE", "HORARIO_LACRE", "OBSERVACOES", "PLACA_VEICULO", "UF_PLACA", "USUARIO_VISTO",
                          "FRETE", "CODIGO_OBJETO_CUSTO", "RAZAO_SOCIAL", "VEICULO_DESCRICAO", "MOTORISTA_NOME",
                          "ENTREGADOR_NOME", "ENTREGADOR_NOME2"})
        Q_RomaneioTMP->addFieldDef(QString::fromLatin1(c), DataType::String, 4000);

    // Holds the orders of the load list being edited, filled by name from Q_BuscaPedidosRomaneio.
    // The names used by the grid must also exist in Q_PedidosExpedidos, since both order grids
    // share one column list.
    Q_Pedido_RomaneioTMP = new db::MemTable(this);
    Q_Pedido_RomaneioTMP->setObjectName(QStringLiteral("Q_Pedido_RomaneioTMP"));
    Q_Pedido_RomaneioTMP->addFieldDef(QStringLiteral("SELECIONA"), DataType::Integer);
    for (const char* c : {"CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "PESO_TOTAL_PEDIDO", "VALOR_TOTAL",
                          "CODIGO_CLIENTE", "CODIGO_MODALIDADE_FRETE", "SEQUENCIAL_REGIAO_VENDA", "ORDEM_CARREGAMENTO",
                          "QTDE_MARCHANT", "QUANTIA_ITENS", "COUNT_EXPEDIDO"})
        Q_Pedido_RomaneioTMP->addFieldDef(QString::fromLatin1(c), DataType::Float);
    for (const char* c : {"DATA_EMISSAO", "DATA_ENTREGA"})
        Q_Pedido_RomaneioTMP->addFieldDef(QString::fromLatin1(c), DataType::DateTime);
    for (const char* c : {"NOME_CLIENTE", "LOCAL_ENTREGA", "DESCRICAO_REGIAO_VENDA", "CIDADE", "BAIRRO", "COMPOSICAO"})
        Q_Pedido_RomaneioTMP->addFieldDef(QString::fromLatin1(c), DataType::String, 400);
    Q_AgruparRomaneios = new db::MemTable(this);
    Q_AgruparRomaneios->setObjectName(QStringLiteral("Q_AgruparRomaneios"));
    for (const char* c : {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "PEDIDOS", "NOTAS_FISCAIS", "SEQUENCIAL_TRANSPORTADORA"})
        Q_AgruparRomaneios->addFieldDef(QString::fromLatin1(c), DataType::Float);
    Q_AgruparRomaneios->addFieldDef(QStringLiteral("DATA_ROMANEIO"), DataType::DateTime);
    for (const char* c : {"PLACA_VEICULO", "RAZAO_SOCIAL"})
        Q_AgruparRomaneios->addFieldDef(QString::fromLatin1(c), DataType::String, 400);

    // These three start without SQL. VerificaPesagem sets their texts, while the form stays their
    // parent.
    Q_Pesagem = consulta(this, "Q_Pesagem");
    Q_PesoRomaneios = consulta(this, "Q_PesoRomaneios");
    Q_PesoTipoFrota = consulta(this, "Q_PesoTipoFrota");
    m_verificaPesagem = new VerificaPesagem(Q_Pesagem, Q_PesoRomaneios, Q_PesoTipoFrota, this);
    Q_Romaneio_Impresso = consulta(this, "Q_Romaneio_Impresso");
    Q_Romaneio_Pendente = consulta(this, "Q_Romaneio_Pendente");
    Q_Impressao_Boleto = consulta(this, "Q_Impressao_Boleto", sql::impressaoBoleto());
    Q_Impressao_Boleto_Laser = consulta(this, "Q_Impressao_Boleto_Laser", boleto_sql::BoletoFaturamento());
    Q_Imp_Boletos_Laser_Marchant =
        consulta(this, "Q_Imp_Boletos_Laser_Marchant", boleto_sql::BoletoFaturamentoMarchant());
    // Q_Ordem_Carregamento merely points to the query inside OrdemCarregamento, so it must not be
    // deleted or replaced separately.
    OrdemCarregamento = new TOrdemCarregamento(this);
    Q_Ordem_Carregamento = OrdemCarregamento->Q_Ordem_Carregamento;

    DS_Empresa = new ui::DataSource(Q_Empresa, this);
    DS_Romaneio = new ui::DataSource(Q_Romaneio, this);
    DS_ObservacaoFaturamento = new ui::DataSource(Q_ObservacaoFaturamento, this);
    DS_MDFe = new ui::DataSource(Q_MDFe, this);
    DS_PedidosExpedidos = new ui::DataSource(Q_PedidosExpedidos, this);
    DS_Pedido_RomaneioTMP = new ui::DataSource(Q_Pedido_RomaneioTMP, this);
    DS_RomaneioTMP = new ui::DataSource(Q_RomaneioTMP, this);
    DS_Item_Pedido = new ui::DataSource(Q_Item_Pedido, this);
    DS_AgruparRomaneios = new ui::DataSource(Q_AgruparRomaneios, this);
}

void TF_Faturamento::criaBotoes()
{
    B_Localiza = Band.addButton(QStringLiteral("B_Localiza"), S("&Localiza"), S("Localizar Romaneio"));
    b_frete = Band.addButton(QStringLiteral("b_frete"), S("Fre&te"), S("Incluir Frete"));
    ToolBarBand::setButtonVisible(b_frete, false);
    b_distribuir = Band.addButton(QStringLiteral("b_distribuir"), S("Dis&tribuir"), S("Distribuir Pedidos"));
    b_ordem_entrega = Band.addButton(QStringLiteral("b_ordem_entrega"), S("&Ordem Entrega"),
                                     S("Imprime Ordem de Entrega"));
    b_Pedidos = Band.addButton(QStringLiteral("b_Pedidos"), S("Pe&didos"), S("Exibir Pedidos do Romaneio"));
    b_fechamento = Band.addButton(QStringLiteral("b_fechamento"), S("F&echamento"), S("Fechar Romaneio"));
    b_faturar = Band.addButton(QStringLiteral("b_faturar"), S("&Faturar"),
                               S("Gerar Notas Fiscais para os Pedidos do Romaneio"));
    b_eDoc = Band.addButton(QStringLiteral("b_eDoc"), S("&eDoc"), S("Abrir gerenciador eDoc"));
    b_Agrupar = Band.addButton(QStringLiteral("b_Agrupar"), S("&Agrupar"),
                               S("Agrupar romaneios faturados em único romaneio"));
    b_ReduvIZo = Band.addButton(QStringLiteral("b_ReduvIZo"), S("&Multi CTe"), S("Abrir Gerenciador Multi CTe"));
    // This button and b_Monitoramento stay hidden until AplicaParametrosEmpresa finds the matching
    // integration switched on for the company.
    ToolBarBand::setButtonVisible(b_ReduvIZo, false);
    b_Monitoramento = Band.addButton(QStringLiteral("b_Monitoramento"), S("Monitoramento"), S("Monitoramento"));
    ToolBarBand::setButtonVisible(b_Monitoramento, false);

    // The form's pop-up menu: each item clicks its button.
    const auto item = [](QMenu* m, const char* nome, const char* texto, const QKeySequence& atalho) {
        QAction* a = m->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(atalho);
        return a;
    };
    Faturar1 = item(PopupMenu3, "Faturar1", "&Faturar", QKeySequence(Qt::CTRL | Qt::Key_F));
    Pedidos1 = item(PopupMenu3, "Pedidos1", "&Pedidos", QKeySequence(Qt::CTRL | Qt::Key_P));
    eDoc1 = item(PopupMenu3, "eDoc1", "e&Doc", QKeySequence(Qt::CTRL | Qt::Key_D));
    Fechamento1 = item(PopupMenu3, "Fechamento1", "F&echamento", QKeySequence(Qt::CTRL | Qt::Key_E));
    Frete1 = item(PopupMenu3, "Frete1", "Fre&te", QKeySequence(Qt::CTRL | Qt::Key_T));
    Frete1->setVisible(false);
    ExecutaConsulta1 = item(PopupMenu3, "ExecutaConsulta1", "Executa Consulta", QKeySequence(Qt::Key_F9));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Faturar2 = item(PopupMenu1, "Faturar2", "&Faturar", QKeySequence(Qt::ALT | Qt::Key_F));
    Detalhes1 = item(PopupMenu1, "Detalhes1", "&Detalhes", QKeySequence());
    SelecionarTodos1 = item(PopupMenu1, "SelecionarTodos1", "Selecionar &Todos", QKeySequence(Qt::ALT | Qt::Key_T));
    Distribuir1 = item(PopupMenu1, "Distribuir1", "Distribuir", QKeySequence(Qt::CTRL | Qt::Key_D));
}

// Builds two date panels side by side, of which AjustaModoCabecalho shows one: a plain read-only
// date, or the panel with opening, closing and counters. The second starts hidden because the
// company's parameter is not known yet while the form is being built.
void TF_Faturamento::criaCabecalho()
{
    pnlTopoPrincipalFaturamento = new QFrame(this);
    pnlTopoPrincipalFaturamento->setObjectName(QStringLiteral("pnlTopoPrincipalFaturamento"));
    auto* topo = new QHBoxLayout(pnlTopoPrincipalFaturamento);
    topo->setContentsMargins(6, 2, 6, 2);
    auto* colEmpresa = new QVBoxLayout;
    colEmpresa->addWidget(new QLabel(S("Empresa"), pnlTopoPrincipalFaturamento));
    combo_empresas = new QComboBox(pnlTopoPrincipalFaturamento);
    combo_empresas->setObjectName(QStringLiteral("combo_empresas"));
    combo_empresas->setMinimumWidth(280);
    colEmpresa->addWidget(combo_empresas);
    colEmpresa->addStretch(1);
    topo->addLayout(colEmpresa);

    pnl_dataFaturamentoOriginal = new QFrame(pnlTopoPrincipalFaturamento);
    pnl_dataFaturamentoOriginal->setObjectName(QStringLiteral("pnl_dataFaturamentoOriginal"));
    auto* orig = new QVBoxLayout(pnl_dataFaturamentoOriginal);
    orig->addWidget(new QLabel(S("Data Faturamento"), pnl_dataFaturamentoOriginal));
    AdrockDateTimeEdit3 = new QDateEdit(pnl_dataFaturamentoOriginal);
    AdrockDateTimeEdit3->setObjectName(QStringLiteral("AdrockDateTimeEdit3"));
    AdrockDateTimeEdit3->setReadOnly(true);
    AdrockDateTimeEdit3->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    orig->addWidget(AdrockDateTimeEdit3);
    orig->addStretch(1);
    topo->addWidget(pnl_dataFaturamentoOriginal);

    pnl_DataFaturamento = new QFrame(pnlTopoPrincipalFaturamento);
    pnl_DataFaturamento->setObjectName(QStringLiteral("pnl_DataFaturamento"));
    auto* ctl = new QGridLayout(pnl_DataFaturamento);
    ctl->setContentsMargins(4, 2, 4, 2);
    ctl->addWidget(new QLabel(S("Data Faturamento"), pnl_DataFaturamento), 0, 0);
    AdrockDateTimeEdit3_new = new QDateEdit(pnl_DataFaturamento);
    AdrockDateTimeEdit3_new->setObjectName(QStringLiteral("AdrockDateTimeEdit3_new"));
    AdrockDateTimeEdit3_new->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDateTimeEdit3_new->setCalendarPopup(true);
    ctl->addWidget(AdrockDateTimeEdit3_new, 1, 0);
    const auto botao = [this](const char* nome, const char* texto, const char* dica) {
        auto* b = new QPushButton(QString::fromUtf8(texto), pnl_DataFaturamento);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(dica));
        return b;
    };
    btn_abrir = botao("btn_abrir", "Abrir", "Abrir Data Faturamento");
    btn_Fechar = botao("btn_Fechar", "Fechar", "Fechar Data Faturamento");
    btnAtualizar = botao("btnAtualizar", "Atualizar", "Atualiza Controle Data Faturamento");
    ctl->addWidget(btn_abrir, 1, 1);
    ctl->addWidget(btn_Fechar, 1, 2);
    ctl->addWidget(btnAtualizar, 1, 3);
    pnl_EtiquetaSituacaoFat = new QLabel(pnl_DataFaturamento);
    pnl_EtiquetaSituacaoFat->setObjectName(QStringLiteral("pnl_EtiquetaSituacaoFat"));
    pnl_EtiquetaSituacaoFat->setAlignment(Qt::AlignCenter);
    pnl_EtiquetaSituacaoFat->setAutoFillBackground(true);
    pnl_EtiquetaSituacaoFat->setMinimumWidth(90);
    ctl->addWidget(pnl_EtiquetaSituacaoFat, 0, 1, 1, 3);
    lblDescAbertura = new QLabel(pnl_DataFaturamento);
    lblDescAbertura->setObjectName(QStringLiteral("lblDescAbertura"));
    lblDescFechamento = new QLabel(pnl_DataFaturamento);
    lblDescFechamento->setObjectName(QStringLiteral("lblDescFechamento"));
    ctl->addWidget(new QLabel(S("Abertura:"), pnl_DataFaturamento), 2, 0);
    ctl->addWidget(lblDescAbertura, 2, 1, 1, 3);
    ctl->addWidget(new QLabel(S("Fechamento:"), pnl_DataFaturamento), 3, 0);
    ctl->addWidget(lblDescFechamento, 3, 1, 1, 3);

    pnlDashBoard = new QFrame(pnl_DataFaturamento);
    pnlDashBoard->setObjectName(QStringLiteral("pnlDashBoard"));
    // Tight margins: the header, with its eight counters, fits a 1366-pixel screen.
    auto* dash = new QHBoxLayout(pnlDashBoard);
    dash->setContentsMargins(0, 0, 0, 0);
    dash->setSpacing(3);
    // One row describes one counter. campo names the column of Q_Painel that gives the number and
    // also forms the object names, so QTD_CONTINGENCIA makes pnlQTD_CONTINGENCIA; codigo is what a
    // click passes to ExibeNotasPainel, here CO. A new counter needs its row here, a column in the
    // panel's query and a branch in ExibeNotasPainel.
    struct Def {
        const char* campo;
        const char* legenda;
        const char* codigo;
        QColor cor;
        const char* dica;
    };
    // Colours of the counters (clMoneyGreen, white, #FFCFCF, #8FB7CF, #FFF8B3).
    const Def defs[] = {
        {"QTD_FATURADA", "Faturadas", "F", QColor(0xC0, 0xDC, 0xC0), "Clique aqui para visualizar as notas Faturadas"},
        {"QTD_AUTORIZADA", "Autorizadas", "A", Qt::white, "Clique aqui para visualizar as notas Autorizadas"},
        {"QTD_DIGITACAO", "Digitação", "DI", QColor(0xFF, 0xCF, 0xCF), "Clique aqui para visualizar as notas em Digitação"},
        {"QTD_PROCESSAMENTO", "Processamento", "P", QColor(0x8F, 0xB7, 0xCF),
         "Clique aqui para visualizar as notas em Processamento"},
        {"QTD_CONTINGENCIA", "Contingências", "CO", QColor(0xFF, 0xF8, 0xB3),
         "Clique aqui para visualizar as Contingências"},
        {"QTD_ANTERIORES", "Anteriores", "COA", QColor(0xFF, 0xF8, 0xB3),
         "Clique aqui para visualizar as Contingências Anteriores"},
        {"QTD_DENEGADA", "Denegadas", "D", Qt::white, "Clique aqui para visualizar as notas Denegadas"},
        {"QTD_CANCELADA", "Canceladas", "C", Qt::white, "Clique aqui para visualizar as notas Canceladas"},
    };
    for (const Def& d : defs) {
        Contador c;
        c.campo = QString::fromLatin1(d.campo);
        c.legenda = QString::fromUtf8(d.legenda);
        c.codigo = QString::fromLatin1(d.codigo);
        c.painel = new QFrame(pnlDashBoard);
        c.painel->setObjectName(QStringLiteral("pnl") + c.campo);
        c.painel->setFrameShape(QFrame::Box);
        // Without automatic filling the frame would not paint the Window colour set just below,
        // and the counter would look like its background.
        c.painel->setAutoFillBackground(true);
        QPalette pal = c.painel->palette();
        pal.setColor(QPalette::Window, d.cor);
        c.painel->setPalette(pal);
        c.painel->setToolTip(QString::fromUtf8(d.dica));
        c.painel->setCursor(Qt::PointingHandCursor);
        auto* l = new QVBoxLayout(c.painel);
        l->setContentsMargins(3, 1, 3, 1);
        l->setSpacing(0);
        auto* leg = new QLabel(c.legenda, c.painel);
        leg->setAlignment(Qt::AlignCenter);
        c.valor = new QLabel(QStringLiteral("0"), c.painel);
        c.valor->setObjectName(QStringLiteral("lbl") + c.campo);
        c.valor->setAlignment(Qt::AlignCenter);
        c.valor->setToolTip(c.painel->toolTip());
        QFont f = c.valor->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 4);
        c.valor->setFont(f);
        l->addWidget(leg);
        l->addWidget(c.valor);
        // A frame has no clicked signal, so the form watches its mouse events in eventFilter. The
        // two labels inside show plain text and leave the mouse to their parent, so a click on the
        // number reaches the frame as well.
        c.painel->installEventFilter(this);
        dash->addWidget(c.painel);
        contadores.append(c);
    }
    ctl->addWidget(pnlDashBoard, 0, 4, 4, 1);
    topo->addWidget(pnl_DataFaturamento, 1);
    pnl_DataFaturamento->hide();
    topo->addStretch(0);
    mainLayout()->addWidget(pnlTopoPrincipalFaturamento);
}

void TF_Faturamento::criaAbaFaturamento()
{
    tbsFaturamento = new QWidget(pgcPrincipal);
    tbsFaturamento->setObjectName(QStringLiteral("tbsFaturamento"));
    auto* v = new QVBoxLayout(tbsFaturamento);
    auto* filtros = new QHBoxLayout;
    ComboPeriodo = comboPeriodo(tbsFaturamento, "ComboPeriodo");
    filtros->addWidget(new QLabel(S("Período"), tbsFaturamento));
    filtros->addWidget(ComboPeriodo);
    pnData = new QFrame(tbsFaturamento);
    pnData->setObjectName(QStringLiteral("pnData"));
    auto* datas = new QHBoxLayout(pnData);
    DataInicial = new CampoData(pnData);
    DataInicial->setObjectName(QStringLiteral("DataInicial"));
    DataFinal = new CampoData(pnData);
    DataFinal->setObjectName(QStringLiteral("DataFinal"));
    datas->addWidget(DataInicial);
    datas->addWidget(new QLabel(S("a"), pnData));
    datas->addWidget(DataFinal);
    // Shown for the custom period alone. While hidden, the two fields still carry the dates:
    // PeriodoDatas writes the days of a fixed period into them and the search reads them from
    // there.
    pnData->hide();
    filtros->addWidget(pnData);
    // One colour per state, so the rows of each state can be told apart.
    cbPendentes = caixa(tbsFaturamento, "cbPendentes", "Pendentes", true, filtros);
    legenda(cbPendentes, QColor(0xC0, 0x00, 0x00));
    cbAptosFaturar = caixa(tbsFaturamento, "cbAptosFaturar", "Aptos a Faturar", false, filtros);
    legenda(cbAptosFaturar, QColor(0x00, 0x00, 0xC0));
    cbFaturados = caixa(tbsFaturamento, "cbFaturados", "Faturados", false, filtros);
    legenda(cbFaturados, QColor(0xB3, 0x59, 0x00));
    cbAutorizados = caixa(tbsFaturamento, "cbAutorizados", "Autorizados", false, filtros);
    legenda(cbAutorizados, QColor(0x00, 0x80, 0x00));
    filtros->addStretch(1);
    v->addLayout(filtros);

    // SELECAO_EDOC has to stay first, because gradeSelecao treats the first column as the tick.
    // SITUACAO_MULTI_CTE and MONITORAMENTO start hidden, and AplicaParametrosEmpresa shows them
    // for companies that use them.
    QList<ui::DatasetModel::Column> cols = {
        coluna("SELECAO_EDOC", ""),
        coluna("SEQUENCIAL_ROMANEIO", "Romaneio"),
        coluna("SEQUENCIAL_ROMANEIO_MESTRE", "Rom. Mestre"),
        coluna("POSSUI_TRANSBORDO", "Transbordo"),
        coluna("PLACA_VEICULO", "Placa"),
        coluna("DATA_ROMANEIO", "Data"),
        coluna("DATA_FATURAMENTO", "Data Faturamento"),
        coluna("PEDIDOS", "Pedido"),
        coluna("NOTAS_FISCAIS", "Notas Fiscais"),
        coluna("NOTAS_IMPRESSAS", "Notas Autorizadas"),
        coluna("SITUACAO_MULTI_CTE", "Multi CTe", false),
        coluna("MONITORAMENTO", "Monitoramento", false),
        coluna("QTD_CTE", "CTes "),
        coluna("QTD_CTE_AUTORIZADOS", "CTes Autorizados"),
        coluna("QUANTIDADE_BOLETOS", "Boletos"),
        coluna("QUANTIDADE_DUPLICATAS", "Duplicatas"),
        coluna("DESCRICAO_REGIAO_VENDA", "Região de Venda"),
        coluna("OBSERVACOES_ROMANEIO", "Observações"),
        coluna("SEQUENCIAL_TRANSPORTADORA", "Transportadora"),
        coluna("RAZAO_SOCIAL", "Razão Social"),
        coluna("GERA_MDFE_AUTOMATICO", "MDFe Automático"),
        coluna("TIPO_ROMANEIO", "TIPO_ROMANEIO", false),
        coluna("LIBERADO", "LIBERADO", false),
        coluna("LOCAL_EXPEDICAO", "local_expedicao", false),
        coluna("CODIGO_MODALIDADE_FRETE", "CODIGO_MODALIDADE_FRETE", false),
        coluna("CODIGO_VEICULO", "CODIGO_VEICULO", false),
        coluna("CODIGO_MOTORISTA", "CODIGO_MOTORISTA", false),
        coluna("ID_MDFE", "ID_MDFE", false),
        coluna("RM", "RM", false),
    };
    // Built after the four boxes because the model keeps their pointers. The keys are values of
    // TIPO_ROMANEIO: a row of type F is drawn in the brown of cbFaturados.
    auto* modelo = new ModeloRomaneio(DS_Romaneio, tbsFaturamento,
                                      {{QStringLiteral("A"), cbAptosFaturar},
                                       {QStringLiteral("P"), cbPendentes},
                                       {QStringLiteral("F"), cbFaturados},
                                       {QStringLiteral("I"), cbAutorizados}});
    cxGrid1 = gradeSelecao(tbsFaturamento, QStringLiteral("cxGrid1"), DS_Romaneio, cxGrid1DBTableView1, cols, true,
                           modelo);
    modelo->aoMarcar = [this] { cxGrid1SelecaoChange(cxGrid1); };
    // The buttons follow the focused load list.
    QObject::connect(cxGrid1->selectionModel(), &QItemSelectionModel::currentChanged, cxGrid1,
                     [this](const QModelIndex& atual, const QModelIndex& anterior) {
                         // Moving sideways within a row fires this signal too. The buttons depend
                         // on the load list, so they are judged again when the row has changed.
                         if (atual.row() != anterior.row())
                             ui::guard([this] { AtualizaBotoesRomaneio(); });
                     });
    FormKeyboard::setPopupMenu(cxGrid1, PopupMenu1);
    v->addWidget(cxGrid1, 1);

    pnlBotoesFuncoes = new QFrame(tbsFaturamento);
    pnlBotoesFuncoes->setObjectName(QStringLiteral("pnlBotoesFuncoes"));
    auto* marcas = new QHBoxLayout(pnlBotoesFuncoes);
    const auto marca = [this, marcas](const char* nome, const char* texto, const char* dica) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(texto), pnlBotoesFuncoes);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(dica));
        marcas->addWidget(b);
        return b;
    };
    b_SelecionarTodos = marca("b_SelecionarTodos", "Selecionar Todos", "Selecionar Todos");
    b_DesmarcarTodos = marca("b_DesmarcarTodos", "Desmarcar Todos", "Desmarcar Todos");
    b_InverterSelecao = marca("b_InverterSelecao", "Inverter Seleção", "Inverter Seleção");
    SpeedButton2 = marca("SpeedButton2", "Seleciona &Todos", "Seleciona Todos");
    SpeedButton2->hide();
    marcas->addStretch(1);
    v->addWidget(pnlBotoesFuncoes);

    auto* observacoes = new QGroupBox(S("Observações p/ faturamento"), tbsFaturamento);
    observacoes->setObjectName(QStringLiteral("gbObservacaoFaturamento"));
    observacoes->hide();
    auto* vo = new QVBoxLayout(observacoes);
    cxGrid2 = new ui::DBGrid(observacoes);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setDataSource(DS_ObservacaoFaturamento);
    cxGrid2->setReadOnly(true);
    cxGrid2->setMaximumHeight(110);
    {
        ui::DatasetModel::Column n, o;
        n.fieldName = QStringLiteral("NUMERO_PEDIDO");
        n.title = S("Pedido");
        o.fieldName = QStringLiteral("OBSERVACAO_NOTA");
        o.title = S("Observação");
        o.width = 700;
        cxGrid2->setColumns({n, o});
    }
    vo->addWidget(cxGrid2);
    v->addWidget(observacoes);
    // Shown only while the focused load list has orders with an invoice observation.
    Q_ObservacaoFaturamento->afterOpen = [observacoes](db::Dataset& ds) { observacoes->setVisible(!ds.isEmpty()); };
    pgcPrincipal->addTab(tbsFaturamento, S(" Faturamento "));
}

void TF_Faturamento::criaAbaMDFe()
{
    tbsMDFe = new QWidget(pgcPrincipal);
    tbsMDFe->setObjectName(QStringLiteral("tbsMDFe"));
    auto* v = new QVBoxLayout(tbsMDFe);
    auto* filtros = new QHBoxLayout;
    comboPeriodoMDfe = comboPeriodo(tbsMDFe, "comboPeriodoMDfe");
    filtros->addWidget(new QLabel(S("Período"), tbsMDFe));
    filtros->addWidget(comboPeriodoMDfe);
    pnDataMDFe = new QFrame(tbsMDFe);
    pnDataMDFe->setObjectName(QStringLiteral("pnDataMDFe"));
    auto* datas = new QHBoxLayout(pnDataMDFe);
    DataIniMDFe = new CampoData(pnDataMDFe);
    DataIniMDFe->setObjectName(QStringLiteral("DataIniMDFe"));
    DataFimMDFe = new CampoData(pnDataMDFe);
    DataFimMDFe->setObjectName(QStringLiteral("DataFimMDFe"));
    datas->addWidget(DataIniMDFe);
    datas->addWidget(new QLabel(S("a"), pnDataMDFe));
    datas->addWidget(DataFimMDFe);
    pnDataMDFe->hide();
    filtros->addWidget(pnDataMDFe);
    cbMDFeAbertos = caixa(tbsMDFe, "cbMDFeAbertos", "Abertos", false, filtros);
    // Open and issued manifests share the highlight colour, in line with ModeloMDFe, which gives
    // that one colour to the states D, P and A. A change of colour here has to be repeated there,
    // since that model does not read the boxes.
    legenda(cbMDFeAbertos, QApplication::palette().color(QPalette::Highlight));
    cbMDFeEmitidos = caixa(tbsMDFe, "cbMDFeEmitidos", "Emitidos", false, filtros);
    legenda(cbMDFeEmitidos, QApplication::palette().color(QPalette::Highlight));
    cbMDFeDenegados = caixa(tbsMDFe, "cbMDFeDenegados", "Denegados", false, filtros);
    legenda(cbMDFeDenegados, Qt::gray);
    cbMDFeEncerrados = caixa(tbsMDFe, "cbMDFeEncerrados", "Encerrados", false, filtros);
    legenda(cbMDFeEncerrados, QColor(0, 128, 0));
    cbSemMDFe = caixa(tbsMDFe, "cbSemMDFe", "Sem MDFe", true, filtros);
    legenda(cbSemMDFe, Qt::red);
    cbMDFeCancelados = caixa(tbsMDFe, "cbMDFeCancelados", "Cancelados", false, filtros);
    legenda(cbMDFeCancelados, QColor(0xFF, 0x92, 0x24));
    filtros->addStretch(1);
    v->addLayout(filtros);
    // The two hidden columns at the end, CHAVE_ACESSO and SITUACAO_MDFE, are the fields that
    // decide a row's colour. ModeloMDFe looks them up in the dataset by name, so their place in
    // this list is free.
    grdMDFe = gradeSelecao(tbsMDFe, QStringLiteral("grdMDFe"), DS_MDFe, grdMDFeDBTableView1,
                           {coluna("SELECAO", ""), coluna("SEQUENCIAL_ROMANEIO", "Romaneio"), coluna("DATA", "Data"),
                            coluna("OBSERVACOES", "Observações"), coluna("SEQUENCIAL_TRANSPORTADORA", "Transportadora"),
                            coluna("RAZAO_SOCIAL", "Razão Social"), coluna("PLACA_VEICULO", "Placa"),
                            coluna("SITUACAO_DESCRICAO", "Situação MDFe"), coluna("MODELO", "Mod."),
                            coluna("ESPECIE", "Esp."), coluna("NUMERO_MDFE", "Documento"), coluna("SERIE", "Série"),
                            coluna("DESC_FORMA_EMISSAO", "Modo"), coluna("DATA_EMISSAO", "Emissão"),
                            coluna("EMITENTE", "Emitente"), coluna("VALOR_TOTAL", "Valor Total"),
                            coluna("PESO_TOTAL", "Peso Total"), coluna("CHAVE_ACESSO", "CHAVE_ACESSO", false),
                            coluna("SITUACAO_MDFE", "SITUACAO_MDFE", false)},
                           true, new ModeloMDFe(DS_MDFe, tbsMDFe));
    v->addWidget(grdMDFe, 1);
    auto* botoes = new QHBoxLayout;
    const auto botao = [this, botoes](const char* nome, const char* texto, const char* dica) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(texto), tbsMDFe);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(dica));
        botoes->addWidget(b);
        return b;
    };
    SpeedButton11 = botao("SpeedButton11", "Selecionar Todos", "Selecionar Todos");
    SpeedButton10 = botao("SpeedButton10", "Desmarcar Todos", "Desmarcar Todos");
    SpeedButton9 = botao("SpeedButton9", "Inverter Seleção", "Inverter Seleção");
    botoes->addStretch(1);
    b_eDocMDFe = botao("b_eDocMDFe", "e&Doc", "e&Doc");
    btnGerarMDFe = botao("btnGerarMDFe", "&Gerar MDFe", "&Gerar MDFe");
    v->addLayout(botoes);
    pgcPrincipal->addTab(tbsMDFe, S(" MDFe "));
}

void TF_Faturamento::criaAbaRomaneio()
{
    tbsRomaneio = new QWidget(pgcPrincipal);
    tbsRomaneio->setObjectName(QStringLiteral("tbsRomaneio"));
    auto* v = new QVBoxLayout(tbsRomaneio);
    auto* topo = new QHBoxLayout;
    lblNumeroRomaneio = new QLabel(S("&Romaneio"), tbsRomaneio);
    lblNumeroRomaneio->setObjectName(QStringLiteral("lblNumeroRomaneio"));
    ComboRomaneio = new QComboBox(tbsRomaneio);
    ComboRomaneio->setObjectName(QStringLiteral("ComboRomaneio"));
    ComboRomaneio->setMinimumWidth(160);
    lblNumeroRomaneio->setBuddy(ComboRomaneio);
    edtRomaneio = new QLineEdit(S("Novo"), tbsRomaneio);
    edtRomaneio->setObjectName(QStringLiteral("edtRomaneio"));
    edtRomaneio->setReadOnly(true);
    topo->addWidget(lblNumeroRomaneio);
    topo->addWidget(ComboRomaneio);
    topo->addWidget(edtRomaneio);
    topo->addStretch(1);
    v->addLayout(topo);

    pgcRomaneio = new QTabWidget(tbsRomaneio);
    pgcRomaneio->setObjectName(QStringLiteral("pgcRomaneio"));
    // Puts the label in column 0 and the editor in column 1 of the given row. Columns 2 and 3 stay
    // free for the search button and the name label of the transport rows.
    const auto editor = [](QWidget* pai, QGridLayout* g, int linha, const char* nome, const char* rotulo,
                           const char* campo, ui::DataSource* ds) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), pai), linha, 0);
        g->addWidget(e, linha, 1);
        return e;
    };
    auto* pRom = new QWidget(pgcRomaneio);
    auto* gRom = new QGridLayout(pRom);
    edtDataRomaneio = editor(pRom, gRom, 0, "edtDataRomaneio", "Data Romaneio", "DATA", DS_RomaneioTMP);
    edtModalidade = editor(pRom, gRom, 1, "edtModalidade", "Modalidade Frete", "CODIGO_MODALIDADE_FRETE", DS_RomaneioTMP);
    edtDataSaida = editor(pRom, gRom, 2, "edtDataSaida", "Data Saída", "DATA_SAIDA", DS_RomaneioTMP);
    edtLacre = editor(pRom, gRom, 3, "edtLacre", "Lacre", "NUMERO_LACRE", DS_RomaneioTMP);
    edtHorarioLacre = editor(pRom, gRom, 4, "edtHorarioLacre", "Horário Lacre", "HORARIO_LACRE", DS_RomaneioTMP);
    edtObservacoes = editor(pRom, gRom, 5, "edtObservacoes", "Observações", "OBSERVACOES", DS_RomaneioTMP);
    pgcRomaneio->addTab(pRom, S(" Romaneio "));
    auto* pTra = new QWidget(pgcRomaneio);
    auto* gTra = new QGridLayout(pTra);
    edtPlaca = editor(pTra, gTra, 0, "edtPlaca", "Placa Veículo / UF", "PLACA_VEICULO", DS_RomaneioTMP);
    edtUfPlaca = new ui::DBEdit(pTra);
    edtUfPlaca->setObjectName(QStringLiteral("edtUfPlaca"));
    edtUfPlaca->setDataSource(DS_RomaneioTMP);
    edtUfPlaca->setDataField(QStringLiteral("UF_PLACA"));
    gTra->addWidget(edtUfPlaca, 0, 2);
    // Carries the addresses of the form's own pointers, so one loop can create the editor, button
    // and label of a person or vehicle and store each in its member. A row that names a wrong
    // member would leave the right one unset.
    struct Cod {
        ui::DBEdit** edit;
        ui::SpeedButton** botao;
        QLabel** nome;
        const char *editNome, *botaoNome, *nomeNome, *rotulo, *campo, *campoNome;
    };
    // campo is the code the editor writes; campoNome is the field with the readable name. The
    // label keeps campoNome in its property "campo", from which HabilitaEdicaoRomaneio later takes
    // the text to show. For the carrier these are SEQUENCIAL_TRANSPORTADORA and RAZAO_SOCIAL.
    const Cod cods[] = {
        {&DBEdit2, &b_transportadora, &DBText5, "DBEdit2", "b_transportadora", "DBText5", "Transportadora",
         "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL"},
        {&DBEdit7, &b_veiculo, &DBText4, "DBEdit7", "b_veiculo", "DBText4", "Veículo", "CODIGO_VEICULO",
         "VEICULO_DESCRICAO"},
        {&DBEdit8, &b_motorista, &DBText6, "DBEdit8", "b_motorista", "DBText6", "Motorista", "CODIGO_MOTORISTA",
         "MOTORISTA_NOME"},
        {&DBEdit9, &b_entregador, &DBText10, "DBEdit9", "b_entregador", "DBText10", "Entregador", "CODIGO_ENTREGADOR",
         "ENTREGADOR_NOME"},
        {&DBE_Entregador2, &b_entregador2, &DBText13, "DBE_Entregador2", "b_entregador2", "DBText13", "Entregador 2",
         "CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2"},
    };
    // Row 0 already holds the plate and its state.
    int linha = 1;
    for (const Cod& c : cods) {
        *c.edit = editor(pTra, gTra, linha, c.editNome, c.rotulo, c.campo, DS_RomaneioTMP);
        *c.botao = new ui::SpeedButton(QStringLiteral("..."), pTra);
        (*c.botao)->setObjectName(QString::fromLatin1(c.botaoNome));
        gTra->addWidget(*c.botao, linha, 2);
        *c.nome = new QLabel(pTra);
        (*c.nome)->setObjectName(QString::fromLatin1(c.nomeNome));
        (*c.nome)->setProperty("campo", QString::fromLatin1(c.campoNome));
        gTra->addWidget(*c.nome, linha, 3);
        ++linha;
    }
    pgcRomaneio->addTab(pTra, S(" Transporte "));
    v->addWidget(pgcRomaneio);

    pnlBackgroudPedidoRomaneio = new QFrame(tbsRomaneio);
    pnlBackgroudPedidoRomaneio->setObjectName(QStringLiteral("pnlBackgroudPedidoRomaneio"));
    auto* grades = new QHBoxLayout(pnlBackgroudPedidoRomaneio);
    // Both order grids, the shipped orders on the left and the load list on the right, use this
    // list. The title of NOME_CLIENTE is replaced when the tab is entered, by the one the
    // company's parameters give.
    const QList<ui::DatasetModel::Column> colsPedido = {
        coluna("SELECIONA", ""),
        coluna("NUMERO_PEDIDO", "Pedido"),
        coluna("DATA_EMISSAO", "Emissão"),
        coluna("CODIGO_CLIENTE", "Cliente"),
        coluna("NOME_CLIENTE", "Razão Social"),
        coluna("LOCAL_ENTREGA", "Local Entrega"),
        coluna("PESO_TOTAL_PEDIDO", "Peso"),
        coluna("VALOR_TOTAL", "Valor"),
        coluna("ORDEM_CARREGAMENTO", "Ordem"),
    };
    pnlRomaneioPedidosExpedido = new QFrame(pnlBackgroudPedidoRomaneio);
    pnlRomaneioPedidosExpedido->setObjectName(QStringLiteral("pnlRomaneioPedidosExpedido"));
    auto* esq = new QVBoxLayout(pnlRomaneioPedidosExpedido);
    viewPedidosExpedidos = gradeSelecao(pnlRomaneioPedidosExpedido, QStringLiteral("viewPedidosExpedidos"),
                                        DS_PedidosExpedidos, viewPedidosExpedidosModel, colsPedido, true);
    esq->addWidget(viewPedidosExpedidos, 1);
    auto* bEsq = new QHBoxLayout;
    const auto sb = [](QWidget* pai, QBoxLayout* l, const char* nome, const char* texto) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(texto), pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(texto));
        l->addWidget(b);
        return b;
    };
    SpeedButton4 = sb(pnlRomaneioPedidosExpedido, bEsq, "SpeedButton4", "Selecionar Todos");
    SpeedButton5 = sb(pnlRomaneioPedidosExpedido, bEsq, "SpeedButton5", "Desmarcar Todos");
    SpeedButton6 = sb(pnlRomaneioPedidosExpedido, bEsq, "SpeedButton6", "Inverter Seleção");
    bEsq->addStretch(1);
    esq->addLayout(bEsq);
    grades->addWidget(pnlRomaneioPedidosExpedido);

    auto* meio = new QVBoxLayout;
    meio->addStretch(1);
    btnAdicionar = sb(pnlBackgroudPedidoRomaneio, meio, "btnAdicionar", ">>");
    btnRemover = sb(pnlBackgroudPedidoRomaneio, meio, "btnRemover", "<<");
    btnOrdemUp = sb(pnlBackgroudPedidoRomaneio, meio, "btnOrdemUp", "^");
    btnOrdemDown = sb(pnlBackgroudPedidoRomaneio, meio, "btnOrdemDown", "v");
    meio->addStretch(1);
    grades->addLayout(meio);

    auto* dir = new QVBoxLayout;
    viewRomaneio = gradeSelecao(pnlBackgroudPedidoRomaneio, QStringLiteral("viewRomaneio"), DS_Pedido_RomaneioTMP,
                                viewRomaneioModel, colsPedido, true);
    dir->addWidget(viewRomaneio, 1);
    auto* bDir = new QHBoxLayout;
    SpeedButton3 = sb(pnlBackgroudPedidoRomaneio, bDir, "SpeedButton3", "Selecionar Todos");
    SpeedButton7 = sb(pnlBackgroudPedidoRomaneio, bDir, "SpeedButton7", "Desmarcar Todos");
    SpeedButton8 = sb(pnlBackgroudPedidoRomaneio, bDir, "SpeedButton8", "Inverter Seleção");
    bDir->addStretch(1);
    btnGravaRomaneio = sb(pnlBackgroudPedidoRomaneio, bDir, "btnGravaRomaneio", "&Grava");
    btnCancelaRomaneio = sb(pnlBackgroudPedidoRomaneio, bDir, "btnCancelaRomaneio", "&Cancela");
    dir->addLayout(bDir);
    grades->addLayout(dir, 1);
    v->addWidget(pnlBackgroudPedidoRomaneio, 1);
    pgcPrincipal->addTab(tbsRomaneio, S(" Romaneio "));
}

void TF_Faturamento::criaAbaExpedicao()
{
    tbsExpedicao = new QWidget(pgcPrincipal);
    tbsExpedicao->setObjectName(QStringLiteral("tbsExpedicao"));
    auto* v = new QVBoxLayout(tbsExpedicao);
    auto* topo = new QHBoxLayout;
    auto* rotulo = new QLabel(S("&Pedido"), tbsExpedicao);
    topo->addWidget(rotulo);
    edtPedidoExpedicao = new QLineEdit(tbsExpedicao);
    edtPedidoExpedicao->setObjectName(QStringLiteral("edtPedidoExpedicao"));
    rotulo->setBuddy(edtPedidoExpedicao);
    topo->addWidget(edtPedidoExpedicao);
    const auto botao = [this, topo](const char* nome, const char* texto, const char* dica) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(texto), tbsExpedicao);
        b->setObjectName(QString::fromLatin1(nome));
        if (*dica)
            b->setToolTip(QString::fromUtf8(dica));
        topo->addWidget(b);
        return b;
    };
    btnLocalizaPedidos = botao("btnLocalizaPedidos", "...", "");
    btnConcluirExpedicao = botao("btnConcluirExpedicao", "&Concluir Expedição", "Concluir Expedição do Pedido");
    btnEditarPedido = botao("btnEditarPedido", "&Editar Pedido", "Realizar alterações no pedido selecionado");
    topo->addStretch(1);
    v->addLayout(topo);
    auto* dados = new QGridLayout;
    // Pair n takes the grid columns 2n and 2n + 1: the client is pair 2, so its caption goes to
    // column 4 and its value label to column 5.
    const auto rotulos = [this, dados](int coluna, const char* texto, const char* nome) {
        dados->addWidget(new QLabel(QString::fromUtf8(texto), tbsExpedicao), 0, coluna * 2);
        auto* l = new QLabel(tbsExpedicao);
        l->setObjectName(QString::fromLatin1(nome));
        dados->addWidget(l, 0, coluna * 2 + 1);
        return l;
    };
    lblDataPedido = rotulos(0, "Data", "lblDataPedido");
    lblCategoriaPedido = rotulos(1, "Categoria", "lblCategoriaPedido");
    lblClientePedido = rotulos(2, "Cliente", "lblClientePedido");
    lblAgentePedido = rotulos(3, "Agente Vendas", "lblAgentePedido");
    v->addLayout(dados);
    grdItemPedido = new ui::DBGrid(tbsExpedicao);
    grdItemPedido->setObjectName(QStringLiteral("viewPedidoExpedicao"));
    grdItemPedido->setDataSource(DS_Item_Pedido);
    const auto col = [](const char* campo, const char* titulo, bool leitura) {
        auto c = ui::Coluna(campo, titulo);
        c.readOnly = leitura;
        return c;
    };
    // Just the two shipped amounts can be typed. Q_Item_Pedido checks them before the post and
    // writes the line right after it, so an edit here reaches the database without a save button.
    grdItemPedido->setColumns({col("CODIGO_PRODUTO", "Produto", true), col("DESCRICAO_PRODUTO", "Descrição", true),
                               col("QUANTIDADE_PESO_PEDIDO", "Vendido - Peso", true),
                               col("QUANTIDADE_UND_PEDIDO", "Vendido - Quantidade", true),
                               col("QUANTIDADE_EXPEDIDO", "Expedido - Quantidade", false),
                               col("QUANTIDADE_PESO", "Expedido - Peso", false)});
    criaCoresExpedicao();
    v->addWidget(grdItemPedido, 1);
    pgcPrincipal->addTab(tbsExpedicao, S(" Expedição "));
}

void TF_Faturamento::ligaEventos()
{
    using ui::on;
    // Passes the button itself as Sender to a handler given as a member pointer. This lets one
    // handler serve several buttons, as BuscaCadastroRomaneio does for the five search buttons of
    // the transport page.
    const auto clique = [this](QAbstractButton* b, void (TF_Faturamento::*h)(QObject*)) {
        on(b, &QAbstractButton::clicked, this, [this, b, h] { (this->*h)(b); });
    };
    clique(B_Localiza, &TF_Faturamento::B_LocalizaClick);
    clique(b_frete, &TF_Faturamento::b_freteClick);
    clique(b_distribuir, &TF_Faturamento::b_distribuirClick);
    clique(b_ordem_entrega, &TF_Faturamento::b_ordem_entregaClick);
    clique(b_Pedidos, &TF_Faturamento::b_PedidosClick);
    clique(b_fechamento, &TF_Faturamento::b_fechamentoClick);
    clique(b_faturar, &TF_Faturamento::b_faturarClick);
    clique(b_eDoc, &TF_Faturamento::b_eDocClick);
    clique(b_Agrupar, &TF_Faturamento::b_AgruparClick);
    clique(b_ReduvIZo, &TF_Faturamento::b_ReduvIZoClick);
    clique(b_Monitoramento, &TF_Faturamento::b_MonitoramentoClick);
    clique(btn_abrir, &TF_Faturamento::btn_abrirClick);
    clique(btn_Fechar, &TF_Faturamento::btn_FecharClick);
    clique(btnAtualizar, &TF_Faturamento::btnAtualizarClick);
    clique(b_SelecionarTodos, &TF_Faturamento::b_SelecionarTodosClick);
    clique(b_DesmarcarTodos, &TF_Faturamento::b_DesmarcarTodosClick);
    clique(b_InverterSelecao, &TF_Faturamento::b_InverterSelecaoClick);
    clique(b_eDocMDFe, &TF_Faturamento::b_eDocMDFeClick);
    clique(btnGerarMDFe, &TF_Faturamento::btnGerarMDFeClick);
    clique(SpeedButton10, &TF_Faturamento::SpeedButton10Click);
    clique(SpeedButton11, &TF_Faturamento::SpeedButton11Click);
    clique(btnAdicionar, &TF_Faturamento::btnAdicionarClick);
    clique(btnRemover, &TF_Faturamento::btnRemoverClick);
    clique(btnOrdemUp, &TF_Faturamento::btnOrdemUpClick);
    clique(btnOrdemDown, &TF_Faturamento::btnOrdemDownClick);
    clique(btnGravaRomaneio, &TF_Faturamento::btnGravaRomaneioClick);
    clique(btnCancelaRomaneio, &TF_Faturamento::btnCancelaRomaneioClick);
    on(btnLocalizaPedidos, &QAbstractButton::clicked, this, [this] { PesquisaPedidoExpedicao(); });
    on(btnConcluirExpedicao, &QAbstractButton::clicked, this, [this] { ConcluiExpedicaoPedido(); });
    clique(btnEditarPedido, &TF_Faturamento::btnEditarPedidoClick);
    for (ui::SpeedButton* b : {b_transportadora, b_veiculo, b_motorista, b_entregador, b_entregador2})
        clique(b, &TF_Faturamento::BuscaCadastroRomaneio);
    ligaTransporte();
    on(SpeedButton9, &QAbstractButton::clicked, this, [this] { InverteSelecaoMDFe(); });
    on(SpeedButton3, &QAbstractButton::clicked, this, [this] { MarcaPedidosRomaneio(1); });
    on(SpeedButton7, &QAbstractButton::clicked, this, [this] { MarcaPedidosRomaneio(0); });
    on(SpeedButton8, &QAbstractButton::clicked, this, [this] { InverteSelecaoPedidosRomaneio(); });
    on(SpeedButton4, &QAbstractButton::clicked, this, [this] { MarcaPedidosExpedidos(1); });
    on(SpeedButton5, &QAbstractButton::clicked, this, [this] { MarcaPedidosExpedidos(0); });
    on(SpeedButton6, &QAbstractButton::clicked, this, [this] { InverteSelecaoPedidosExpedidos(); });
    // Walks the list without changing any row.
    const auto percorre = [this] {
        if (!Q_Romaneio->active())
            return;
        Q_Romaneio->first();
        while (!Q_Romaneio->eof())
            Q_Romaneio->next();
    };
    on(SpeedButton2, &QAbstractButton::clicked, this, percorre);
    on(SelecionarTodos1, &QAction::triggered, this, percorre);
    on(Faturar1, &QAction::triggered, this, [this] { b_faturarClick(b_faturar); });
    on(Faturar2, &QAction::triggered, this, [this] { b_faturarClick(b_faturar); });
    on(Pedidos1, &QAction::triggered, this, [this] { b_PedidosClick(b_Pedidos); });
    on(eDoc1, &QAction::triggered, this, [this] { b_eDocClick(b_eDoc); });
    on(Fechamento1, &QAction::triggered, this, [this] { b_fechamentoClick(b_fechamento); });
    on(Frete1, &QAction::triggered, this, [this] { b_freteClick(b_frete); });
    on(ExecutaConsulta1, &QAction::triggered, this, [this] { B_LocalizaClick(B_Localiza); });
    on(Distribuir1, &QAction::triggered, this, [this] { Distribuir1Click(Distribuir1); });
    on(Detalhes1, &QAction::triggered, this, [this] { Detalhes1Click(Detalhes1); });

    // activated fires on a choice by the user, also when the same item is picked again. So setting
    // the combo from code starts no search, and picking the current period a second time repeats
    // it.
    on(ComboPeriodo, &QComboBox::activated, this, [this] { ComboPeriodoChange(ComboPeriodo); });
    on(comboPeriodoMDfe, &QComboBox::activated, this, [this] { comboPeriodoMDfeChange(comboPeriodoMDfe); });
    // toggled fires for changes made by code as well as by the user. The handler searches the tab
    // in front, whichever box was changed, so the boxes of both tabs can share this one
    // connection.
    for (QCheckBox* c : {cbPendentes, cbAptosFaturar, cbFaturados, cbAutorizados, cbMDFeAbertos, cbMDFeEmitidos,
                         cbMDFeDenegados, cbMDFeEncerrados, cbSemMDFe, cbMDFeCancelados})
        on(c, &QCheckBox::toggled, this, [this] { B_LocalizaClick(B_Localiza); });
    // Keeps Q_Empresa on the company shown, also when code sets the combo. Clearing the combo
    // reports index -1, which is skipped. On a user's choice this signal comes before activated,
    // so combo_empresasCloseUp already finds the new company current.
    on(combo_empresas, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && Q_Empresa->active() && i < Q_Empresa->recordCount())
            Q_Empresa->setRecNo(i + 1);
    });
    on(combo_empresas, &QComboBox::activated, this, [this] { combo_empresasCloseUp(combo_empresas); });
    // The record is moved first because ComboRomaneioCloseUp reads the load list's number from the
    // current record, not from the combo's text.
    on(ComboRomaneio, &QComboBox::activated, this, [this](int i) {
        if (Q_RomaneiosNaoFaturados->active() && i >= 0 && i < Q_RomaneiosNaoFaturados->recordCount())
            Q_RomaneiosNaoFaturados->setRecNo(i + 1);
        ComboRomaneioCloseUp(ComboRomaneio);
    });
    on(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    on(pgcPrincipal, &QTabWidget::currentChanged, this, [this] { pgcPrincipalChange(pgcPrincipal); });
    // dateChanged covers a new day; editingFinished also repeats the refresh when the user presses
    // Enter or leaves the field with the same day in it.
    on(AdrockDateTimeEdit3_new, &QDateEdit::dateChanged, this,
       [this] { AdrockDateTimeEdit3_newChange(AdrockDateTimeEdit3_new); });
    on(AdrockDateTimeEdit3_new, &QDateEdit::editingFinished, this,
       [this] { AdrockDateTimeEdit3_newChange(AdrockDateTimeEdit3_new); });

    Q_Empresa->afterScroll = [this](db::Dataset&) { AtualizaRamoAtividade(); };
    Q_Romaneio->afterOpen = [this](db::Dataset& ds) {
        ds.fieldByName(QStringLiteral("SELECAO_EDOC")).setMark(true);
        for (const char* c : {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"})
            ds.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("##,##0"));
        for (const char* c : {"VALOR_FRETE", "VALOR_FRETE_TABELA"})
            ds.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("##,##0.0000"));
        for (const char* c : {"DESPESA_ADICIONAL_PEDIDO", "TOTAL_FRETE_ROMANEIO", "VALOR_DESCARGA", "VALOR_PEDAGIO",
                              "VALOR_SEGURO", "CAPACIDADE_CARGA"})
            ds.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("##,##0.00"));
        ds.fieldByName(QStringLiteral("DESPESA_ADICIONAL_FRETE")).setDisplayFormat(QStringLiteral(",0.00"));
        // Each opening of the list reads the parameters again for the company then selected. The
        // test for 0 keeps a closed or empty Q_Empresa from being asked for a field.
        AbreParametros(EmpresaSelecionada() == 0 ? 0 : Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
        b_ordem_entrega->setEnabled(!ds.isEmpty());
        // A first load list without invoices makes its own company the working one. One that
        // already has invoices leaves the member as the search has set it.
        if (!ds.isEmpty() && !(ds.fieldByName(QStringLiteral("NOTAS_FISCAIS")).asFloat() > 0))
            empresa = ds.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    };
    // Whether the post changes the tick, judged while the row is still in
    // edit: a tick is kept as the row's value as read once posted.
    Q_Romaneio->beforePost = [this](db::Dataset& ds) {
        const db::Field& f = ds.fieldByName(QStringLiteral("SELECAO_EDOC"));
        m_marcaMudou = f.value() != f.oldValue();
        Q_RomaneioBeforePost(ds);
    };
    // A tick is a selection and not a change to the load list, so it does not raise the flag. A
    // post that left the tick as it was does, since it carries an edit of another kind.
    Q_Romaneio->afterPost = [this](db::Dataset&) {
        if (!m_marcaMudou)
            grava_romaneio = true;
    };
    Q_MDFe->afterOpen = [](db::Dataset& ds) { ds.fieldByName(QStringLiteral("SELECAO")).setMark(true); };
    Q_PedidosExpedidos->afterOpen = [](db::Dataset& ds) { ds.fieldByName(QStringLiteral("SELECIONA")).setMark(true); };
    Q_Romaneio_Impresso->afterOpen = [](db::Dataset& ds) {
        // Unticks the row the query opens on, so it does not count as selected. A query text
        // without the tick column, or a result without rows, is left alone.
        if (db::Field* f = ds.findField(QStringLiteral("SELECAO_EDOC")); f && !ds.isEmpty()) {
            ds.edit();
            f->setAsInteger(0);
            ds.post();
        }
    };
    // The company is filled in at the moment of opening, so callers just close and open the query
    // and cannot forget the parameter.
    Q_RomaneiosNaoFaturados->beforeOpen = [this](db::Dataset&) {
        Q_RomaneiosNaoFaturados->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(EmpresaSelecionada());
    };
    Q_RomaneiosNaoFaturados->afterOpen = [this](db::Dataset& ds) {
        ComboRomaneio->clear();
        for (int r = 0; r < ds.recordCount(); ++r)
            ComboRomaneio->addItem(ds.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).displayTextAt(r));
    };
    // Takes its keys from the record chosen in Q_RomaneiosNaoFaturados, which must therefore be
    // open and positioned. The number is read as text and converted, and the order query below
    // copies both keys from this query's parameters.
    Q_BuscaRomaneio->beforeOpen = [this](db::Dataset&) {
        Q_BuscaRomaneio->paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setAsFloat(Q_RomaneiosNaoFaturados->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
        Q_BuscaRomaneio->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .setAsFloat(Q_RomaneiosNaoFaturados->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString().toDouble());
    };
    Q_BuscaPedidosRomaneio->beforeOpen = [this](db::Dataset&) {
        for (const QString& p : {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("SEQUENCIAL_ROMANEIO")})
            Q_BuscaPedidosRomaneio->paramByName(p).setValue(Q_BuscaRomaneio->paramByName(p).value());
    };
    // Gives a new header the default freight modality, provided the field is still null and
    // Q_ModalidadePadrao has a row. When a stored load list is copied in, its own value is
    // assigned after this and replaces the default.
    Q_RomaneioTMP->onNewRecord = [this](db::Dataset& ds) {
        db::Field& m = ds.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
        if (m.isNull() && Q_ModalidadePadrao->active() && !Q_ModalidadePadrao->isEmpty())
            m.setValue(Q_ModalidadePadrao->fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).value());
    };
    // The header can be edited while the load list has at least one order. Without orders this
    // call passes false, and HabilitaEdicaoRomaneio then cancels the edit that has just begun.
    Q_RomaneioTMP->afterEdit = [this](db::Dataset&) {
        HabilitaEdicaoRomaneio(Q_Pedido_RomaneioTMP->active() && !Q_Pedido_RomaneioTMP->isEmpty());
    };
    // The items follow the order: whenever Q_Pedido moves, the item query is closed, given the new
    // key and opened again.
    Q_Pedido->afterScroll = [this](db::Dataset& ds) {
        Q_Item_Pedido->close();
        Q_Item_Pedido->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
            .setValue(ds.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
        Q_Item_Pedido->open();
    };
    Q_Item_Pedido->afterOpen = [](db::Dataset& ds) {
        for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_UND_PEDIDO"})
            ds.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
        for (const char* c : {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO",
                              "QUANTIDADE_PESO_PEDIDO"})
            ds.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.000"));
    };
    Q_Item_Pedido->beforePost = [this](db::Dataset& ds) {
        const db::Field& q = ds.fieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"));
        // The quantity must be filled in and may be zero; null and negative values are refused.
        // The abort raised inside beforePost stops the post, so a bad line is not stored and the
        // user returns to the grid to correct it. The weight is checked in the same way for a
        // negative value.
        if (q.isNull() || q.asFloat() < 0) {
            ui::Dialogs::instance().warning(S("A \"quantidade\" não pode ser menor que zero!"));
            grdItemPedido->setFocus();
            ui::Abort();
        }
        if (ds.fieldByName(QStringLiteral("QUANTIDADE_PESO")).asFloat() < 0) {
            ui::Dialogs::instance().warning(S("O \"peso\" não pode ser menor zero!"));
            grdItemPedido->setFocus();
            ui::Abort();
        }
    };
    // Writes a posted line at once: applyUpdates sends it with the statement from updItemPedido,
    // and commitUpdates then empties the cache so that the next post does not send the same line
    // again.
    Q_Item_Pedido->afterPost = [](db::Dataset& ds) {
        ds.applyUpdates();
        ds.commitUpdates();
    };
}

bool TF_Faturamento::eventFilter(QObject* watched, QEvent* event)
{
    // Serves the counters, which are plain frames. A release over one of them opens its listing
    // and is consumed here; other events go on to the base class.
    if (event->type() == QEvent::MouseButtonRelease)
        for (const Contador& c : contadores)
            if (watched == c.painel) {
                // A copy, so nothing depends on the list element while the modal listing runs its
                // own event loop inside this call.
                const QString codigo = c.codigo;
                ui::guard([&] { ExibeNotasPainel(codigo); });
                return true;
            }
    return TF_Single_Form::eventFilter(watched, event);
}

// ---- show, keys, size ----

void TF_Faturamento::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    forma_faturamento = BuscaConfig(QStringLiteral("forma_faturamento")).toString();
    calculo_faturamento = BuscaConfig(QStringLiteral("calculo_faturamento")).toString();
    Metodo_Faturamento = BuscaConfig(QStringLiteral("Calculo_Faturamento")).toString();
    Calculo_Mora = BuscaConfig(QStringLiteral("calculo_mora")).toString();
    Utiliza_Liberacao_Romaneio = BuscaConfig(QStringLiteral("Utiliza_Liberacao_Romaneio")).toDouble();
    utiliza_pedido_balcao = BuscaConfig(QStringLiteral("utiliza_pedido_balcao")).toDouble();

    // The server's day is used, so a wrong clock on the workstation does not shift the period. The
    // fields start with yesterday and today.
    const QDate hoje = DataServidor().date();
    DataInicial->setDate(hoje.addDays(-1));
    DataFinal->setDate(hoje);
    // Setting the index fires the combo's handler, which keeps Q_Empresa on the record found. When
    // the company is not in the list, combo and dataset stay on the record they had.
    if (Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual().toDouble()))
        combo_empresas->setCurrentIndex(Q_Empresa->recNo() - 1);
    AtualizaRamoAtividade();

    // Has to come before the flags below, which are read from this row.
    AbreParametros(Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    ProcessoSimplificadoExpedicaoManual =
        Q_Parametros->fieldByName(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")).asInteger() == 1;
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tbsExpedicao), ProcessoSimplificadoExpedicaoManual);
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tbsRomaneio), ProcessoSimplificadoExpedicaoManual);

    const bool automatica = Q_Parametros->fieldByName(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")).asInteger() == 1;
    // Copied to a member because the header, the timer and the searches consult it long after this
    // row has been read, and Q_Parametros is closed and reopened with each search.
    FparametroControleDataFaturamento =
        int(Q_Parametros->fieldByName(QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO")).asInteger());
    if (ProcessoSimplificadoExpedicaoManual) {
        Timer1->stop();
        pgcPrincipal->setCurrentWidget(tbsExpedicao);
        edtPedidoExpedicao->setFocus();
    } else {
        {
            // The blocker keeps currentChanged quiet, otherwise the change of tab would run a
            // search of its own besides the one decided just below.
            const QSignalBlocker b(pgcPrincipal);
            pgcPrincipal->setCurrentWidget(tbsFaturamento);
        }
        ComboPeriodo->setFocus();
        // With the automatic search nothing is searched at this point: Timer1 is started and fires
        // for the first time after its interval of 60 seconds. Without it the first search runs
        // now.
        if (automatica)
            Timer1->start();
        else
            B_LocalizaClick(B_Localiza);
    }

    pgcRomaneio->setCurrentIndex(0);
    AtualizaEmpresa();
    ToolBarBand::setButtonVisible(b_ordem_entrega, vRamoAtividade == QLatin1String("AGRI"));

    AjustaModoCabecalho();
    const QDate data = DataFaturamento(Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    if (FparametroControleDataFaturamento == 1) {
        {
            // A new date would fire dateChanged and run both refreshes; the two calls after this
            // block would then run them a second time.
            const QSignalBlocker b(AdrockDateTimeEdit3_new);
            AdrockDateTimeEdit3_new->setDate(data);
        }
        AtualizaPainel();
        AtualizaSituacaoDataFaturamento();
    } else {
        AdrockDateTimeEdit3->setDate(data);
    }
    AplicaParametrosEmpresa();
    OrganizaToolBar(ToolBar1);
}

void TF_Faturamento::AjustaModoCabecalho()
{
    // The value 1 switches the control of the invoicing date on. Exactly one of the two date
    // panels is visible, and the taller header makes room for the counters.
    const bool controle = FparametroControleDataFaturamento == 1;
    pnl_DataFaturamento->setVisible(controle);
    pnl_dataFaturamentoOriginal->setVisible(!controle);
    pnlTopoPrincipalFaturamento->setFixedHeight(controle ? 130 : 68);
}

// Multi CT-e and trip monitoring of the company's parameters.
void TF_Faturamento::AplicaParametrosEmpresa()
{
    const bool multiCte = Q_Parametros->fieldByName(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")).asInteger() == 1;
    ToolBarBand::setButtonVisible(b_ReduvIZo, multiCte);
    // The position is looked up by field name, so columns can be reordered in criaAbaFaturamento
    // without touching this line.
    cxGrid1->setColumnHidden(cxGrid1DBTableView1->columnOf(QStringLiteral("SITUACAO_MULTI_CTE")), !multiCte);
    const QString layout = Q_Parametros->fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).asString();
    // Monitoring needs both the switch and one of the layouts P, T, R or X. With the switch on and
    // another layout, the button and the column stay hidden.
    const bool monitora = Q_Parametros->fieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).asInteger() == 1
                       && QStringList{QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("R"), QStringLiteral("X")}
                              .contains(layout);
    ToolBarBand::setButtonVisible(b_Monitoramento, monitora);
    cxGrid1->setColumnHidden(cxGrid1DBTableView1->columnOf(QStringLiteral("MONITORAMENTO")), !monitora);
}

void TF_Faturamento::keyPressEvent(QKeyEvent* event)
{
    // FormKeyDown receives the key by reference and sets it to 0 to say that it has dealt with it.
    // The base class then does not see the event at all.
    int key = event->key();
    ui::guard([&] { FormKeyDown(this, key, event->modifiers()); });
    if (key == 0)
        return;
    TF_Single_Form::keyPressEvent(event);
}

// Enter in the shipping tab's order edit searches the order; the form's
// rule would only move the focus on, and the edit would never see the key.
void TF_Faturamento::FormKeyPress(QObject* Sender, QChar& Key)
{
    if (Key == QChar(13) && focusWidget() == edtPedidoExpedicao) {
        Key = QChar();
        PesquisaPedidoExpedicao();
        return;
    }
    TF_Single_Form::FormKeyPress(Sender, Key);
}

void TF_Faturamento::FormKeyDown(QObject*, int& Key, Qt::KeyboardModifiers)
{
    // F9 is the shortcut of the pop-up item "Executa Consulta".
    if (Key == Qt::Key_F5) {
        // Zeroed before the work, so the key counts as used even if the order cannot be concluded
        // and the call ends in an abort.
        Key = 0;
        ConcluiExpedicaoPedido();
    }
}

void TF_Faturamento::resizeEvent(QResizeEvent* event)
{
    TF_Single_Form::resizeEvent(event);
    ui::guard([&] { FormResize(this); });
}

void TF_Faturamento::FormResize(QObject*)
{
    // Gives the left order grid half the panel's width, for a panel of 1000 pixels 500. It is done
    // while the tab is in front, because a page that is not shown has no up-to-date width;
    // pgcPrincipalChange repeats it on entry. The null test covers a resize that arrives before
    // the tabs exist.
    if (pgcPrincipal && pgcPrincipal->currentWidget() == tbsRomaneio)
        pnlRomaneioPedidosExpedido->setFixedWidth(pnlBackgroudPedidoRomaneio->width() / 2);
}

// ---- company and dates ----

void TF_Faturamento::AtualizaRamoAtividade()
{
    if (!Q_Empresa->active() || Q_Empresa->isEmpty())
        return;
    const double c = Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    // Turned to upper case because the result is compared with literals such as FRIG, SOAP and
    // AGRI. A company code of 0 falls back to EmpresaAtual, and an empty company list leaves the
    // earlier branch in place.
    vRamoAtividade = RamoAtividade(c == 0 ? EmpresaAtual().toDouble() : c).toUpper();
}

double TF_Faturamento::EmpresaSelecionada() const
{
    // 0 is the answer for no company. AtualizaEmpresa replaces it with a real one, while the
    // searches pass it on as it is.
    if (!Q_Empresa->active() || Q_Empresa->isEmpty())
        return 0;
    return Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

void TF_Faturamento::AtualizaEmpresa()
{
    // The member empresa does not follow the combo by itself: Timer1Timer and the opening of
    // Q_Romaneio may set it from a load list. Searches call this first to bring it back to the
    // selected company.
    const double c = EmpresaSelecionada();
    empresa = c == 0 ? EmpresaAtual().toDouble() : c;
}

QDate TF_Faturamento::DataFaturamento(double CodigoEmpresa)
{
    // Opened and closed on each call, so a date changed by another user is seen the next time.
    // Timer1Timer relies on this to keep the read-only date current.
    Q_DataFaturamento->close();
    Q_DataFaturamento->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(CodigoEmpresa);
    Q_DataFaturamento->open();
    const QDate d = Q_DataFaturamento->fieldByName(QStringLiteral("data_faturamento")).asDate();
    Q_DataFaturamento->close();
    return d;
}

void TF_Faturamento::AbreParametros(double CodigoEmpresa)
{
    // The closing makes the new company take effect. Values read from Q_Parametros belong to the
    // company of the latest call, and opening Q_Romaneio also calls this, so a search can change
    // what is read afterwards.
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(CodigoEmpresa);
    Q_Parametros->open();
}

void TF_Faturamento::combo_empresasCloseUp(QObject*)
{
    // By now the combo's index handler has moved Q_Empresa to the picked company, so the date,
    // panel and parameter queries below all work for the new one.
    AtualizaEmpresa();
    const QDate data = DataFaturamento(EmpresaSelecionada());
    if (FparametroControleDataFaturamento == 1) {
        // Every company's date is the same day, which fires no change: the
        // header is read again for the company picked.
        {
            const QSignalBlocker b(AdrockDateTimeEdit3_new);
            AdrockDateTimeEdit3_new->setDate(data);
        }
        AtualizaSituacaoDataFaturamento();
        AtualizaPainel();
    } else {
        AdrockDateTimeEdit3->setDate(data);
    }
    // The tabs, the timer and the columns below depend on these parameters, so they are loaded
    // before any of them is judged.
    AbreParametros(empresa);
    ProcessoSimplificadoExpedicaoManual =
        Q_Parametros->fieldByName(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")).asInteger() == 1;
    // The tabs the company's parameters give, as when the screen opened on it.
    if (ProcessoSimplificadoExpedicaoManual) {
        Timer1->stop();
        pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tbsExpedicao), true);
        pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tbsRomaneio), true);
        pgcPrincipal->setCurrentWidget(tbsExpedicao);
        edtPedidoExpedicao->setFocus();
    } else {
        {
            // Changing the current tab and hiding the others could both fire currentChanged. They
            // are kept quiet so that the call to B_LocalizaClick below is the one search for the
            // new company.
            const QSignalBlocker b(pgcPrincipal);
            pgcPrincipal->setCurrentWidget(tbsFaturamento);
            pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tbsExpedicao), false);
            pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tbsRomaneio), false);
        }
        ComboPeriodo->setFocus();
        B_LocalizaClick(B_Localiza);
        if (Q_Parametros->fieldByName(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")).asInteger() == 1)
            Timer1->start();
    }
    AplicaParametrosEmpresa();
}

void TF_Faturamento::AdrockDateTimeEdit3_newChange(QObject*)
{
    // Without the control of the invoicing date its panel is hidden, so there is nothing to
    // refresh and both queries are spared.
    if (FparametroControleDataFaturamento != 1)
        return;
    AtualizaSituacaoDataFaturamento();
    AtualizaPainel();
}

void TF_Faturamento::AtualizaPainel()
{
    Q_Painel->close();
    Q_Painel->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaSelecionada());
    Q_Painel->paramByName(QStringLiteral("DATA_FATURAMENTO"))
        .setAsDateTime(QDateTime(AdrockDateTimeEdit3_new->date(), QTime(0, 0)));
    Q_Painel->open();
    // A single row answers for the whole panel; each counter picks the column that its campo
    // names.
    for (Contador& c : contadores)
        c.valor->setText(Q_Painel->fieldByName(c.campo).displayText());
}

void TF_Faturamento::AtualizaSituacaoDataFaturamento()
{
    Q_ControleDataFaturamento->close();
    Q_ControleDataFaturamento->paramByName(QStringLiteral("DATA_FATURAMENTO"))
        .setAsDateTime(QDateTime(AdrockDateTimeEdit3_new->date(), QTime(0, 0)));
    Q_ControleDataFaturamento->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaSelecionada());
    Q_ControleDataFaturamento->open();
    // The letter decides which way the day can go: A is open and offers closing, F is closed and
    // offers opening. Another value hides the label and offers opening, so at any time one of the
    // two buttons is enabled and the other is not.
    const QString s = Q_ControleDataFaturamento->fieldByName(QStringLiteral("SITUACAO")).asString();
    lblDescAbertura->setText(Q_ControleDataFaturamento->fieldByName(QStringLiteral("DESC_ABERTURA")).asString());
    lblDescFechamento->setText(Q_ControleDataFaturamento->fieldByName(QStringLiteral("DESC_FECHAMENTO")).asString());
    QPalette p = pnl_EtiquetaSituacaoFat->palette();
    if (s == QLatin1String("A")) {
        pnl_EtiquetaSituacaoFat->setText(QStringLiteral("ABERTO"));
        p.setColor(QPalette::Window, QColor(0, 128, 0));
        pnl_EtiquetaSituacaoFat->setVisible(true);
        btn_abrir->setEnabled(false);
        btn_Fechar->setEnabled(true);
    } else if (s == QLatin1String("F")) {
        pnl_EtiquetaSituacaoFat->setText(QStringLiteral("FECHADO"));
        p.setColor(QPalette::Window, QColor(128, 128, 128));
        pnl_EtiquetaSituacaoFat->setVisible(true);
        btn_abrir->setEnabled(true);
        btn_Fechar->setEnabled(false);
    } else {
        pnl_EtiquetaSituacaoFat->setVisible(false);
        btn_abrir->setEnabled(true);
        btn_Fechar->setEnabled(false);
    }
    pnl_EtiquetaSituacaoFat->setPalette(p);
}

// ---- search ----

bool TF_Faturamento::PeriodoDatas(QComboBox* Combo, CampoData* Inicial, CampoData* Final)
{
    // Returns false after telling the user what is wrong, and the searches then close their query.
    // For a fixed period it works out the two days and writes them into the fields, so after true
    // the caller reads the period from the fields in both cases.
    const QString item = Combo->currentText();
    if (item == kPersonalizado) {
        QString erro;
        // A typed day that does not exist is no date, not an empty field.
        for (CampoData* campo : {Inicial, Final})
            if (!campo->vazio() && !campo->date().isValid()) {
                ui::Dialogs::instance().warning(QStringLiteral("'%1' não é uma data válida.").arg(campo->text()));
                campo->setFocus();
                return false;
            }
        // Wrong days were refused above, so a date that is invalid here belongs to an empty field,
        // which is what the message says.
        if (!Inicial->date().isValid() || !Final->date().isValid())
            erro = S("Data Inicial e Data Final não podem ser nulas !");
        else if (Final->date() < Inicial->date())
            erro = S("Data inicial não pode ser maior que a final !");
        if (!erro.isEmpty()) {
            ui::Dialogs::instance().warning(erro);
            Inicial->setFocus();
            return false;
        }
        return true;
    }
    const QDate hoje = DataServidor().date();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. On a Wednesday 1 - 3 goes back two days,
    // on a Sunday 1 - 7 goes back six, and on a Monday nothing is subtracted.
    const QDate segunda = hoje.addDays(1 - hoje.dayOfWeek());
    // Both ends start as today. "Hoje" matches no test below and keeps them, while this week and
    // this month move just the start and so run up to today.
    QDate ini = hoje, fim = hoje;
    if (item == S("Ontem")) {
        ini = fim = hoje.addDays(-1);
    } else if (item == S("Esta Semana")) {
        ini = segunda;
    } else if (item == S("Semana Passada")) {
        // If today is Wednesday the 15th, Monday is the 13th and last week runs from the 6th to
        // the 12th.
        ini = segunda.addDays(-7);
        fim = segunda.addDays(-1);
    } else if (item == S("Este Mês")) {
        ini = QDate(hoje.year(), hoje.month(), 1);
    } else if (item == S("Mês Passado")) {
        // The end is found first, as the day before the first of this month, and the start is the
        // first day of the end's month. Month lengths and the turn of the year come out by
        // themselves: in January this gives the 31st and then the 1st of December of the year
        // before.
        fim = QDate(hoje.year(), hoje.month(), 1).addDays(-1);
        ini = QDate(fim.year(), fim.month(), 1);
    }
    Inicial->setDate(ini);
    Final->setDate(fim);
    return true;
}

void TF_Faturamento::B_LocalizaClick(QObject*)
{
    // The button, the pop-up item, the boxes, the period combos and the timer all end here, and
    // the tab in front decides what is searched. On the shipping tab nothing happens.
    QWidget* aba = pgcPrincipal->currentWidget();
    if (aba == tbsRomaneio)
        AtualizaPedidosExpedidos();
    else if (aba == tbsFaturamento)
        LocalizaFaturamento();
    else if (aba == tbsMDFe)
        LocalizaMDFe();
}

void TF_Faturamento::LocalizaFaturamento()
{
    // Takes the focus from the field being edited, so that its text is settled before the dates
    // are read. If the focus cannot be taken away, the search stops with the silent abort.
    if (!ui::setActiveControl(this, nullptr))
        ui::Abort();
    // The number has to be read before the query is closed. For the branches FRIG and SOAP the
    // cursor returns to it after the search; for others the list stays where it opens.
    QVariant lembrado;
    if (Q_Romaneio->active() && !Q_Romaneio->isEmpty())
        lembrado = Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value();
    if (cxGrid1->isVisible())
        cxGrid1->setFocus();
    if (!PeriodoDatas(ComboPeriodo, DataInicial, DataFinal)) {
        // Closed, so that rows of an earlier period do not stay on screen beside dates that were
        // refused.
        Q_Romaneio->close();
        return;
    }
    AtualizaEmpresa();
    Q_Romaneio->close();
    // The period goes from midnight of the first day to 23:59:59 of the last. With midnight at the
    // end too, a load list made at ten in the morning of the last day would fall outside.
    Q_Romaneio->paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(DataInicial->date(), QTime(0, 0, 0)));
    Q_Romaneio->paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(DataFinal->date(), QTime(23, 59, 59)));
    Q_Romaneio->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaSelecionada());
    Q_Romaneio->paramByName(QStringLiteral("PENDENTES")).setAsInteger(cbPendentes->isChecked() ? 1 : 0);
    Q_Romaneio->paramByName(QStringLiteral("APTOS")).setAsInteger(cbAptosFaturar->isChecked() ? 1 : 0);
    Q_Romaneio->paramByName(QStringLiteral("FATURADOS")).setAsInteger(cbFaturados->isChecked() ? 1 : 0);
    Q_Romaneio->paramByName(QStringLiteral("AURORIZADOS")).setAsInteger(cbAutorizados->isChecked() ? 1 : 0);
    Q_Romaneio->open();
    if ((vRamoAtividade == QLatin1String("FRIG") || vRamoAtividade == QLatin1String("SOAP")) && lembrado.isValid())
        Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), lembrado);
    // Reopened after the cursor has its final place. The observation box is shown or hidden in
    // this query's afterOpen, so without an opening it would keep the state of the earlier search.
    Q_ObservacaoFaturamento->close();
    Q_ObservacaoFaturamento->open();
    AtualizaBotoesRomaneio();
    if (FparametroControleDataFaturamento == 1)
        AtualizaPainel();
}

void TF_Faturamento::LocalizaMDFe()
{
    if (!ui::setActiveControl(this, nullptr))
        ui::Abort();
    if (grdMDFe->isVisible())
        grdMDFe->setFocus();
    if (!PeriodoDatas(comboPeriodoMDfe, DataIniMDFe, DataFimMDFe)) {
        // As in the load list search, refused dates leave an empty grid and not the old rows.
        Q_MDFe->close();
        return;
    }
    AtualizaEmpresa();
    Q_MDFe->close();
    Q_MDFe->paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(DataIniMDFe->date());
    Q_MDFe->paramByName(QStringLiteral("DATA_FINAL")).setAsDate(DataFimMDFe->date());
    Q_MDFe->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaSelecionada());
    // Pairs each parameter with its box, and a ticked box sends 1, an empty one 0. A new state
    // needs its pair here, a parameter in the query and a place in the toggled loop of
    // ligaEventos.
    const std::pair<const char*, QCheckBox*> flags[] = {{"SEM_MDFE", cbSemMDFe},       {"ABERTO", cbMDFeAbertos},
                                                        {"EMITIDO", cbMDFeEmitidos},   {"DENEGADO", cbMDFeDenegados},
                                                        {"CANCELADO", cbMDFeCancelados}, {"ENCERRADO", cbMDFeEncerrados}};
    for (const auto& [nome, caixa] : flags)
        Q_MDFe->paramByName(QString::fromLatin1(nome)).setAsInteger(caixa->isChecked() ? 1 : 0);
    Q_MDFe->open();
}

void TF_Faturamento::ComboPeriodoChange(QObject*)
{
    // The custom period does not search at once, because the user still has to type the dates; the
    // button or F9 starts it. The fields then hold the days of the last fixed period as a starting
    // point. A fixed period hides the fields and searches immediately.
    if (ComboPeriodo->currentText() == kPersonalizado) {
        pnData->show();
        DataInicial->setFocus();
    } else {
        pnData->hide();
        ComboPeriodo->setFocus();
        B_LocalizaClick(B_Localiza);
    }
}

void TF_Faturamento::comboPeriodoMDfeChange(QObject*)
{
    // Same rule as in ComboPeriodoChange, with the manifest tab's own combo and fields.
    if (comboPeriodoMDfe->currentText() == kPersonalizado) {
        pnDataMDFe->show();
        DataIniMDFe->setFocus();
    } else {
        pnDataMDFe->hide();
        comboPeriodoMDfe->setFocus();
        B_LocalizaClick(B_Localiza);
    }
}

void TF_Faturamento::Timer1Timer(QObject*)
{
    // The focused load list decides the working company here; without one it is the selected
    // company.
    if (Q_Romaneio->active() && !Q_Romaneio->isEmpty())
        empresa = Q_Romaneio->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    else
        AtualizaEmpresa();
    // Timed searches are for the branches FRIG and SOAP. The invoice listing sets
    // exibindoNotasPaineis to 1 when it puts its load lists on this screen, and the timer then
    // holds back so that they are not replaced under the user's eyes.
    if ((vRamoAtividade == QLatin1String("FRIG") || vRamoAtividade == QLatin1String("SOAP"))
        && exibindoNotasPaineis() == 0)
        B_LocalizaClick(B_Localiza);
    AdrockDateTimeEdit3->setDate(DataFaturamento(EmpresaSelecionada()));
}

void TF_Faturamento::AtualizaBotoesRomaneio()
{
    // Puts captions and buttons in their plain state before anything is read, so the early return
    // for an empty list does not leave the state of an earlier row.
    ToolBarBand::setButtonVisible(b_frete, false);
    Frete1->setVisible(false);
    b_faturar->setText(S("&Faturar"));
    b_faturar->setToolTip(S("Gerar Notas Fiscais para os Pedidos do Romaneio"));
    if (!Q_Romaneio->active() || Q_Romaneio->isEmpty())
        return;
    // The branch comes from the load list's own company, which need not be the one vRamoAtividade
    // was read for.
    const QString ramo =
        RamoAtividade(Q_Romaneio->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()).toUpper();
    if (ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP")) {
        // Distribution is offered for type P when MARCHANT is above 0 or DISTRIBUIR is C. A load
        // list with MARCHANT 2 and type F does not get it. The button and the pop-up item change
        // together.
        const bool distribui = (Q_Romaneio->fieldByName(QStringLiteral("MARCHANT")).asFloat() > 0
                                || Q_Romaneio->fieldByName(QStringLiteral("DISTRIBUIR")).asString() == QLatin1String("C"))
                            && Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString() == QLatin1String("P");
        ToolBarBand::setButtonVisible(b_distribuir, distribui);
        Distribuir1->setEnabled(distribui);
    }
}

void TF_Faturamento::pgcPrincipalChange(QObject*)
{
    QWidget* aba = pgcPrincipal->currentWidget();
    if (aba == tbsFaturamento || aba == tbsMDFe) {
        B_LocalizaClick(B_Localiza);
    } else if (aba == tbsRomaneio) {
        // The page gets its real width when it is shown, so the halves are set again on entry.
        pnlRomaneioPedidosExpedido->setFixedWidth(pnlBackgroudPedidoRomaneio->width() / 2);
        edtRomaneio->setText(S("Novo"));
        // Entering the tab starts a new, empty load list, and orders added before without saving
        // are dropped. The shipped orders are fetched after the table is emptied, so none of them
        // is left out as already added.
        Q_Pedido_RomaneioTMP->createDataset();
        Q_Pedido_RomaneioTMP->emptyTable();
        AtualizaPedidosExpedidos();
        const QString nome = Q_Parametros->active()
                               ? Q_Parametros->fieldByName(QStringLiteral("desc_nome_cliente")).asString()
                               : QString();
        // The columns are changed in a copy and handed back as a whole, in both grids, so the
        // title of the client column stays the same on the two sides.
        for (SelectionGridModel* m : {viewPedidosExpedidosModel, viewRomaneioModel}) {
            QList<ui::DatasetModel::Column> cols = m->columns();
            for (auto& c : cols)
                if (c.fieldName == QLatin1String("NOME_CLIENTE"))
                    c.title = nome;
            m->setColumns(cols);
        }
        Q_ModalidadePadrao->close();
        // The default modality depends on the XML version in the company's parameters; while those
        // are closed, 3.10 is assumed.
        Q_ModalidadePadrao->paramByName(QStringLiteral("VERSAO_XML_NFE"))
            .setAsString(Q_Parametros->active() ? Q_Parametros->fieldByName(QStringLiteral("versao_xml_nfe")).asString()
                                                : QStringLiteral("3.10"));
        Q_ModalidadePadrao->open();
        Q_UF->close();
        Q_UF->open();
        Q_RomaneiosNaoFaturados->close();
        Q_RomaneiosNaoFaturados->open();
        // The table was emptied above, so this locks the editors. They open once the load list has
        // orders.
        HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->isEmpty());
    }
}

// ---- panel listing ----

void TF_Faturamento::ExibeNotasPainel(const QString& Situacao)
{
    auto janela = std::make_unique<TF_DocumentosInconsistentes>(nullptr);
    db::Query& q = *janela->Q_DocumentosInconsistentes;
    // Everything is switched off first, so the result does not depend on which blocks the query's
    // text has on at the start. Without this, criteria of two counters could apply at once.
    AtivaBlocoSQL(q, TF_DocumentosInconsistentes::Blocos, false);
    // The rows follow one pattern, a date block, an emission block and a state block, with two
    // exceptions. CO adds the contingency blocks, and COA replaces the date of the day with the
    // block for earlier contingencies. A code that matches no test leaves the list empty and all
    // criteria off.
    QStringList blocos;
    if (Situacao == QLatin1String("F"))
        blocos = {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL")};
    else if (Situacao == QLatin1String("A"))
        blocos = {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
                  QStringLiteral("CRITERIO-AUTORIZADO")};
    else if (Situacao == QLatin1String("DI"))
        blocos = {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
                  QStringLiteral("CRITERIO-DIGITACAO")};
    else if (Situacao == QLatin1String("P"))
        blocos = {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
                  QStringLiteral("CRITERIO-PROCESSAMENTO")};
    else if (Situacao == QLatin1String("CO"))
        blocos = {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-CONTINGENCIA"),
                  QStringLiteral("CRITERIO-EMISSAO-CONTINGENCIA"), QStringLiteral("CRITERIO-PROCESSAMENTO")};
    else if (Situacao == QLatin1String("COA"))
        blocos = {QStringLiteral("CRITERIO-CONTINGENCIA-ANTERIORES"), QStringLiteral("CRITERIO-CONTINGENCIA"),
                  QStringLiteral("CRITERIO-EMISSAO-CONTINGENCIA"), QStringLiteral("CRITERIO-PROCESSAMENTO")};
    else if (Situacao == QLatin1String("D"))
        blocos = {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
                  QStringLiteral("CRITERIO-DENEGADO")};
    else if (Situacao == QLatin1String("C"))
        blocos = {QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
                  QStringLiteral("CRITERIO-CANCELADA")};
    if (!blocos.isEmpty())
        AtivaBlocoSQL(q, blocos, true);
    // The date is a parameter only while a block that names it is on.
    if (db::Param* p = q.params().findParam(QStringLiteral("DATA_FATURAMENTO")))
        p->setAsDateTime(QDateTime(AdrockDateTimeEdit3_new->date(), QTime(0, 0)));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaSelecionada());
    q.open();
    // With no rows the window is not shown, and it is destroyed on return together with its query.
    if (q.isEmpty()) {
        ui::Dialogs::instance().information(S("Sem dados para exibir!"));
        return;
    }
    // Returns when the window closes. Until then janela keeps it alive, and its "Exibir Notas"
    // button works on this screen while this call is still waiting.
    ui::Dialogs::instance().showModal(janela.get());
}

// ---- load-list tab ----

void TF_Faturamento::CarregaRomaneioEdicao()
{
    // Both tables are emptied before the test for "Novo", so a new load list begins with nothing
    // in them and a chosen one does not mix with the one edited before.
    Q_RomaneioTMP->createDataset();
    Q_RomaneioTMP->emptyTable();
    Q_Pedido_RomaneioTMP->createDataset();
    Q_Pedido_RomaneioTMP->emptyTable();
    if (edtRomaneio->text() == S("Novo"))
        return;
    // Copies by field name, driven by the fields of the memory table: a column the query has and
    // the table lacks is left behind, and a table field without a column keeps the value the new
    // record gave it. An empty query adds no record.
    const auto copia = [](db::Query& de, db::MemTable& para) {
        de.first();
        while (!de.eof()) {
            para.append();
            for (db::Field* f : para.fields())
                if (db::Field* o = de.findField(f->fieldName()))
                    f->setValue(o->value());
            para.post();
            de.next();
        }
    };
    // The header comes first because Q_BuscaPedidosRomaneio copies its keys from this query's
    // parameters. In the opposite order it would load the orders of the load list opened before.
    Q_BuscaRomaneio->close();
    Q_BuscaRomaneio->open();
    copia(*Q_BuscaRomaneio, *Q_RomaneioTMP);
    Q_BuscaPedidosRomaneio->close();
    Q_BuscaPedidosRomaneio->open();
    copia(*Q_BuscaPedidosRomaneio, *Q_Pedido_RomaneioTMP);
}

void TF_Faturamento::HabilitaEdicaoRomaneio(bool Habilita)
{
    const QList<QWidget*> controles = {btnGravaRomaneio, btnCancelaRomaneio, SpeedButton3, SpeedButton7, SpeedButton8,
                                       edtDataRomaneio,  edtDataSaida,       edtModalidade, edtLacre,     edtHorarioLacre,
                                       edtObservacoes,   edtUfPlaca,         edtPlaca,      DBEdit2,      DBEdit7,
                                       DBEdit8,          DBEdit9,            DBE_Entregador2, b_transportadora, b_veiculo,
                                       b_motorista,      b_entregador,       b_entregador2, DBText5,      DBText4,
                                       DBText6,          DBText10,           DBText13};
    // The colour is set by hand on the line edits, so a locked field shows the colour of a menu's
    // background and an open one the normal base colour.
    const QColor cor = Habilita ? QApplication::palette().color(QPalette::Base)
                                : QApplication::palette("QMenu").color(QPalette::Window);
    for (QWidget* w : controles) {
        w->setEnabled(Habilita);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, cor);
            e->setPalette(p);
        }
    }
    // The name labels are filled here and not bound to the table: each reads the field named in
    // its property "campo". When the form is locked, or the table has no such field, the label is
    // emptied.
    for (QLabel* l : {DBText5, DBText4, DBText6, DBText10, DBText13}) {
        const QString campo = l->property("campo").toString();
        db::Field* f = Q_RomaneioTMP->active() ? Q_RomaneioTMP->findField(campo) : nullptr;
        l->setText(Habilita && f ? f->asString() : QString());
    }
    // Locking gives up an edit in progress, so the header does not stay open with values nobody
    // can see through to a post. The afterEdit handler reaches this line when the load list has no
    // orders.
    if (!Habilita && Q_RomaneioTMP->active() && Q_RomaneioTMP->state() != db::DatasetState::Browse)
        Q_RomaneioTMP->cancel();
    // The grid is locked along with the editors, so its ticks cannot be changed while the load
    // list is not editable.
    viewRomaneioModel->setReadOnly(!Habilita);
}

void TF_Faturamento::RenumeraOrdemCarregamento()
{
    if (!Q_Pedido_RomaneioTMP->active() || Q_Pedido_RomaneioTMP->isEmpty())
        return;
    // Numbers the orders from 1 in their present row order, without gaps: positions 5, 2 and 9
    // become 1, 2 and 3. The cursor ends on the first row, so a caller that needs its row has to
    // find it again.
    int n = 0;
    Q_Pedido_RomaneioTMP->first();
    while (!Q_Pedido_RomaneioTMP->eof()) {
        Q_Pedido_RomaneioTMP->edit();
        Q_Pedido_RomaneioTMP->fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).setAsInteger(++n);
        Q_Pedido_RomaneioTMP->post();
        Q_Pedido_RomaneioTMP->next();
    }
    Q_Pedido_RomaneioTMP->first();
}

void TF_Faturamento::ListaPedidosRomaneio(QString& Lista)
{
    Lista.clear();
    db::MemTable& t = *Q_Pedido_RomaneioTMP;
    if (!t.active() || t.isEmpty())
        return;
    // Builds a text such as 101,102,103 by row number, without moving the cursor. The values go
    // through qint64 because a double such as 1234567 would be written in exponent form. Null keys
    // are skipped, so the result can be empty even when the table has rows.
    QStringList l;
    const db::Field& f = t.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
    for (int r = 0; r < t.recordCount(); ++r) {
        const QVariant v = f.valueAt(r);
        // Numbers from the table itself, never typed text.
        if (!v.isNull())
            l << QString::number(qint64(v.toDouble()));
    }
    Lista = l.join(QLatin1Char(','));
}

void TF_Faturamento::AtualizaPedidosExpedidos()
{
    Q_PedidosExpedidos->close();
    // Goes back to the text kept by the constructor. It has no filter from an earlier call and
    // contains the placeholder again, without which the replacement below would find nothing.
    Q_PedidosExpedidos->setSql(PedidosExpedidosSQL);
    if (Q_Pedido_RomaneioTMP->active() && !Q_Pedido_RomaneioTMP->isEmpty()) {
        QString lista;
        ListaPedidosRomaneio(lista);
        // Orders already in the edited load list are left out of the shipped ones, so an order
        // cannot be added twice. With 101 and 102 the text becomes AND P.SEQUENCIAL_PEDIDO NOT IN
        // ( 101,102 ). An empty list would give invalid SQL, so then the placeholder stays, which
        // is just a comment to the database.
        if (!lista.isEmpty())
            SubstituiSQL(*Q_PedidosExpedidos, QStringLiteral("/*FILTRO_ADICIONADOS*/"),
                         QStringLiteral(" AND P.SEQUENCIAL_PEDIDO NOT IN ( ") + lista + QStringLiteral(" )"));
    }
    Q_PedidosExpedidos->open();
}

void TF_Faturamento::ComboRomaneioCloseUp(QObject*)
{
    lblNumeroRomaneio->setText(S("&Romaneio"));
    // Written before CarregaRomaneioEdicao, which takes the text "Novo" as a new load list and
    // returns early. The shipped orders are refreshed after the load, since they leave out the
    // orders just loaded, and the editors are unlocked last, when the number of orders is known.
    edtRomaneio->setText(Q_RomaneiosNaoFaturados->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString());
    CarregaRomaneioEdicao();
    AtualizaPedidosExpedidos();
    HabilitaEdicaoRomaneio(Q_Pedido_RomaneioTMP->active() && !Q_Pedido_RomaneioTMP->isEmpty());
}

void TF_Faturamento::MascaraPlaca(const QString& UF, QString& Mascara)
{
    static const QStringList ufs = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                    "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    // A state on the list gives the mask with a space after the letters, any other text the one
    // without. The comparison is exact, so an empty state or "sp" in lower case counts as not
    // listed.
    Mascara = ufs.contains(UF) ? QStringLiteral("lll 9a99") : QStringLiteral("lll9a99");
}

void TF_Faturamento::ObjetoCustoPedido(int SequencialPedido, QVariant& Resultado)
{
    const QVariant v = BuscaValor(
        QStringLiteral("KORVA_VEN.PEDIDO P JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = "
                       "P.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("C.CODIGO_OBJETO_CUSTO"), QStringLiteral("P.SEQUENCIAL_PEDIDO"), QString(), SequencialPedido);
    // Null and empty text both become an empty string, so the caller has one value for an order
    // without a cost object.
    Resultado = v.isNull() || v.toString().isEmpty() ? QVariant(QString()) : v;
}

void TF_Faturamento::CarregaPermissoesUsuario()
{
    Q_VerificaPermissao->close();
    Q_VerificaPermissao->paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    Q_VerificaPermissao->open();
}

bool TF_Faturamento::ValidaClienteInadimplente(double CodigoEmpresa, double CodigoCliente)
{
    // The shared check receives the overdue query, the name of its due date column and a function
    // that builds the client's caption. The function looks up the name when it is called and
    // returns the number and the name joined by a dash.
    const ConsultaInadimplencia consulta{faturamento_sql::clienteInadimplente(), QStringLiteral("VENCIMENTO"),
                                         [CodigoCliente](db::Query&) {
                                             db::Query nome;
                                             nome.setSql(QStringLiteral("SELECT korva_fin.pkg_cliente__retorna_nome_cliente(:cliente::numeric) NOME FROM DUAL"));
                                             nome.paramByName(QStringLiteral("cliente")).setAsFloat(CodigoCliente);
                                             nome.open();
                                             return textoNumero(CodigoCliente) + S(" - ")
                                                    + nome.fieldByName(QStringLiteral("NOME")).asString();
                                         }};
    // The check works on a copy of the two members. They are written back when the client passes,
    // so a refusal leaves the user and date of the inclusion as they were.
    InclusaoRomaneio inclusao{usuarioInclusaoRomaneio, dataInclusaoRomaneio};
    if (!korva::ValidaClienteInadimplente(consulta, CodigoEmpresa, CodigoCliente, inclusao))
        return false;
    usuarioInclusaoRomaneio = inclusao.usuario;
    dataInclusaoRomaneio = inclusao.data;
    return true;
}

bool TF_Faturamento::ValidaModalidadeFreteRomaneio(double Romaneio)
{
    // The rule applies when the load list's company asks for it. MAX with NVL returns one row even
    // when nothing matches, so a company without parameters gives 0 and the load list passes
    // unchecked.
    db::Query p;
    p.setSql(QStringLiteral("SELECT NVL(MAX(P.VALIDAR_TIPO_FRETE_ROMANEIO), 0) VALIDA FROM KORVA_VEN.PARAMETROS P "
                            "JOIN KORVA_VEN.ROMANEIO R ON R.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
                            "WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO"));
    p.paramByName(QStringLiteral("ROMANEIO")).setAsFloat(Romaneio);
    p.open();
    if (p.fieldByName(QStringLiteral("VALIDA")).asFloat() == 0)
        return true;
    db::Query m;
    // COUNT(DISTINCT) ignores nulls. Orders with modalities 1, 1 and null count 1 and pass; orders
    // with 1 and 2 count 2 and are refused.
    m.setSql(QStringLiteral("SELECT COUNT(DISTINCT P.CODIGO_MODALIDADE_FRETE) QTDE FROM KORVA_VEN.PEDIDO P "
                            "WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO"));
    m.paramByName(QStringLiteral("ROMANEIO")).setAsFloat(Romaneio);
    m.open();
    if (m.fieldByName(QStringLiteral("QTDE")).asFloat() > 1) {
        ui::Dialogs::instance().warning(S("Atenção!\r\nNão podem ser misturados em um mesmo Romaneio pedidos com "
                                          "Modalidades de Frete diferentes. Verifique!"),
                                        S("Atenção"));
        return false;
    }
    return true;
}

bool TF_Faturamento::TransportadoraTerceiro(double Transportadora)
{
    db::Query q;
    // A carrier is a third party when no company has the same CNPJ. Both numbers pass through
    // SO_NUMERO, so they are compared in the same form.
    q.setSql(QStringLiteral(
        "SELECT T.GERAR_CONHECIMENTO_TRANSPORTE, (SELECT COUNT(*) FROM KORVA_FIS.EMPRESA E "
        "WHERE KORVA.SO_NUMERO(E.CNPJ) = KORVA.SO_NUMERO(T.CNPJ)) EMPRESAS "
        "FROM KORVA_VEN.TRANSPORTADORA T WHERE T.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA"));
    q.paramByName(QStringLiteral("TRANSPORTADORA")).setAsFloat(Transportadora);
    q.open();
    // An unknown carrier is not reported as a third party. transp_conhecimento_tr is a second
    // result of this method and is set on both paths, so it does not keep the value of the carrier
    // asked about before.
    if (q.isEmpty()) {
        transp_conhecimento_tr = 0;
        return false;
    }
    transp_conhecimento_tr = q.fieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).asFloat();
    return q.fieldByName(QStringLiteral("EMPRESAS")).asFloat() == 0;
}

bool TF_Faturamento::GeraMDFeAutomatico(double CodigoEmpresa)
{
    db::Query q;
    // Looks for the company among the carriers by CNPJ and asks whether one of those records has
    // the automatic manifest switched on. NVL counts an unset flag as off, and a company that is
    // not a carrier gives 0.
    q.setSql(QStringLiteral(
        "SELECT COUNT(*) QTDE FROM KORVA_VEN.TRANSPORTADORA T JOIN KORVA_FIS.EMPRESA E "
        "ON KORVA.SO_NUMERO(E.CNPJ) = KORVA.SO_NUMERO(T.CNPJ) WHERE E.CODIGO_EMPRESA = :EMPRESA "
        "AND NVL(T.GERA_MDFE_AUTOMATICO, 0) = 1"));
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(CodigoEmpresa);
    q.open();
    return q.fieldByName(QStringLiteral("QTDE")).asFloat() > 0;
}

bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double sequencial_romaneio)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT COUNT(*) QTDE FROM KORVA_PCP.ORDEM_TRANSFERENCIA O "
                            "WHERE O.TRANSF_ROMANEIO = :ROMANEIO"));
    q.paramByName(QStringLiteral("ROMANEIO")).setAsFloat(sequencial_romaneio);
    q.open();
    // True means that the operation must stop. The user has been told by then, so the caller can
    // leave without a message of its own.
    if (q.fieldByName(QStringLiteral("QTDE")).asFloat() == 0)
        return false;
    ui::Dialogs::instance().information(S("Operação Não Permitida, Romaneio Fechado Automaticamente através do "
                                          "processo Ordem de Transferência Abate"));
    return true;
}

bool TF_Faturamento::cobrarFreteCliente(double sequencialRomaneio)
{
    // MAX over the orders makes one order with the flag enough for the whole load list. The inner
    // NVL turns an unset flag into 0, and a load list without orders gives null, which converts to
    // 0 and so to false.
    const QVariant v = BuscaValor(QStringLiteral("KORVA_VEN.PEDIDO"), QStringLiteral("MAX(NVL(COBRAR_FRETE_VENDA, 0))"),
                                  QStringLiteral("SEQUENCIAL_ROMANEIO"), QString(), sequencialRomaneio);
    return v.toDouble() > 0;
}

double TF_Faturamento::RetornaMaterial(double ASequencial)
{
    const QVariant v = BuscaValor(
        QStringLiteral("KORVA_VEN.PRODUTO P JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
        QStringLiteral("M.CODIGO_MATERIAL"), QStringLiteral("P.SEQUENCIAL_PRODUTO"), QString(), ASequencial);
    // 0 stands for a product that does not exist or has no material, since the join returns no row
    // for it.
    return v.isNull() ? 0 : v.toDouble();
}

bool TF_Faturamento::RomaneioPossuiContaProduto(double Romaneio)
{
    db::Query q;
    // Counts the order items that have an incoming entry in the product account and at least one
    // lot whose product exists. The joins to the material and its item type add nothing to the
    // result, but an item without them is not counted.
    q.setSql(QStringLiteral(
        "SELECT COUNT(*) QTDE FROM KORVA_VEN.PEDIDO P "
        "JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
        "JOIN KORVA_VEN.CONTA_CORRENTE_PRODUTO C ON C.SEQ_CONTA_CORRENTE = I.SEQ_CONTA_CORRENTE_ENTRADA "
        "JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO "
        "JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL "
        "JOIN KORVA_FIS.TIPO_ITEM_EFD T ON T.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD "
        "WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO "
        "AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO_LOTE L JOIN KORVA_VEN.PRODUTO LP "
        "ON LP.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)"));
    q.paramByName(QStringLiteral("ROMANEIO")).setAsFloat(Romaneio);
    q.open();
    return q.fieldByName(QStringLiteral("QTDE")).asFloat() > 0;
}

// ---- marks ----

int TF_Faturamento::contaMarcadas(db::Dataset& ds, const QString& marca)
{
    if (!ds.active())
        return 0;
    // Reads by row number and leaves the cursor where it is, so no scroll handler runs and the
    // grid does not move. A row counts when its mark is exactly 1; null and 0 do not.
    const db::Field& f = ds.fieldByName(marca);
    int n = 0;
    for (int r = 0; r < ds.recordCount(); ++r)
        if (f.valueAt(r).toInt() == 1)
            ++n;
    return n;
}

void TF_Faturamento::marcaLinhas(db::Dataset& ds, const QString& marca, const QString& chave, int valor, bool inverte)
{
    if (!ds.active() || ds.isEmpty())
        return;
    // The cursor is put back by key after the pass. The key must identify the row, or the return
    // could land on another one with the same value.
    const QVariant atual = ds.fieldByName(chave).value();
    ds.disableControls();
    // Runs on every way out, also when a post raises an abort, so the controls are not left
    // disabled. The old row is found again before they are enabled, so the views do not jump to
    // the last row and back.
    const auto fim = qScopeGuard([&] {
        ds.locate(chave, atual);
        ds.enableControls();
    });
    ds.first();
    while (!ds.eof()) {
        db::Field& f = ds.fieldByName(marca);
        // Inverting turns 1 into 0 and anything else into 1. The argument valor is ignored in that
        // case, and the callers pass 0.
        const int novo = inverte ? (f.asInteger() == 1 ? 0 : 1) : valor;
        // Rows that already have the value are passed over, which saves a post and its handlers. A
        // null mark is written even when the new value is 0, so after the pass no row visited is
        // left with null.
        if (f.asInteger() != novo || f.isNull()) {
            ds.edit();
            f.setAsInteger(novo);
            ds.post();
        }
        // Leaves after the last row without another step, so the cursor does not run past the end.
        if (ds.recNo() == ds.recordCount())
            break;
        ds.next();
    }
}

int TF_Faturamento::ContaRomaneiosSelecionados()
{
    return contaMarcadas(*Q_Romaneio, QStringLiteral("SELECAO_EDOC"));
}

void TF_Faturamento::ReabreRomaneios(double Romaneio)
{
    // The grid is not repainted between the close and the return to the row, so the user does not
    // see it empty. The guard turns painting on again even if the query fails.
    cxGrid1->setUpdatesEnabled(false);
    const auto fim = qScopeGuard([this] { cxGrid1->setUpdatesEnabled(true); });
    // 0 asks for the load list focused now, whose number must be read before the close. The query
    // reopens with the parameters of the last search, so filters changed since then do not count.
    // If the load list no longer matches them, it is not found.
    QVariant alvo = Romaneio;
    if (Romaneio == 0 && Q_Romaneio->active() && !Q_Romaneio->isEmpty())
        alvo = Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value();
    Q_Romaneio->close();
    Q_Romaneio->open();
    Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), alvo);
}

void TF_Faturamento::MarcaTodosRomaneios(int Valor)
{
    // Reads the list afresh with the parameters of the last search, so load lists that have
    // appeared meanwhile are marked too. The earlier ticks are lost by this, which does no harm
    // here because all rows get the same value.
    Q_Romaneio->close();
    Q_Romaneio->open();
    marcaLinhas(*Q_Romaneio, QStringLiteral("SELECAO_EDOC"), QStringLiteral("SEQUENCIAL_ROMANEIO"), Valor, false);
}

void TF_Faturamento::InverteSelecaoRomaneios()
{
    // No reopening here: the present ticks are what is to be inverted, and a fresh read would
    // discard them.
    marcaLinhas(*Q_Romaneio, QStringLiteral("SELECAO_EDOC"), QStringLiteral("SEQUENCIAL_ROMANEIO"), 0, true);
}

void TF_Faturamento::MarcaTodosMDFe(int Valor)
{
    marcaLinhas(*Q_MDFe, QStringLiteral("SELECAO"), QStringLiteral("SEQUENCIAL_ROMANEIO"), Valor, false);
}

void TF_Faturamento::InverteSelecaoMDFe()
{
    marcaLinhas(*Q_MDFe, QStringLiteral("SELECAO"), QStringLiteral("SEQUENCIAL_ROMANEIO"), 0, true);
}

int TF_Faturamento::ContaMDFeSelecionados()
{
    return contaMarcadas(*Q_MDFe, QStringLiteral("SELECAO"));
}

void TF_Faturamento::MarcaPedidosRomaneio(int Valor)
{
    marcaLinhas(*Q_Pedido_RomaneioTMP, QStringLiteral("SELECIONA"), QStringLiteral("SEQUENCIAL_PEDIDO"), Valor, false);
}

void TF_Faturamento::InverteSelecaoPedidosRomaneio()
{
    marcaLinhas(*Q_Pedido_RomaneioTMP, QStringLiteral("SELECIONA"), QStringLiteral("SEQUENCIAL_PEDIDO"), 0, true);
}

int TF_Faturamento::ContaPedidosRomaneioSelecionados()
{
    return contaMarcadas(*Q_Pedido_RomaneioTMP, QStringLiteral("SELECIONA"));
}

void TF_Faturamento::MarcaPedidosExpedidos(int Valor)
{
    // These ticks choose the orders in the left grid, while MarcaPedidosRomaneio works on the
    // memory table behind the right one. The two selections are independent although both use the
    // field SELECIONA.
    marcaLinhas(*Q_PedidosExpedidos, QStringLiteral("SELECIONA"), QStringLiteral("SEQUENCIAL_PEDIDO"), Valor, false);
}

void TF_Faturamento::InverteSelecaoPedidosExpedidos()
{
    marcaLinhas(*Q_PedidosExpedidos, QStringLiteral("SELECIONA"), QStringLiteral("SEQUENCIAL_PEDIDO"), 0, true);
}

int TF_Faturamento::ContaPedidosSelecionados()
{
    // Besides the count this refreshes two members, the number of marchant orders and their list.
    // They are reset before the test for an open dataset, so a closed one does not leave old
    // values behind.
    qtde_marchant = 0;
    pedidoMarchant.clear();
    db::Dataset& ds = *Q_PedidosExpedidos;
    if (!ds.active())
        return 0;
    const db::Field& marca = ds.fieldByName(QStringLiteral("SELECIONA"));
    const db::Field& composicao = ds.fieldByName(QStringLiteral("COMPOSICAO"));
    const db::Field& qtde = ds.fieldByName(QStringLiteral("QTDE_MARCHANT"));
    const db::Field& numero = ds.fieldByName(QStringLiteral("NUMERO_PEDIDO"));
    QStringList numeros;
    int n = 0;
    // An order enters the marchant list when it is ticked, its COMPOSICAO is R and its
    // QTDE_MARCHANT is above 0. With three ticked orders, 10 (R, 2), 11 (R, 0) and 12 (another
    // composition), the method returns 3, qtde_marchant is 1 and pedidoMarchant is "10".
    for (int r = 0; r < ds.recordCount(); ++r) {
        if (marca.valueAt(r).toInt() != 1)
            continue;
        ++n;
        if (composicao.valueAt(r).toString() == QLatin1String("R") && qtde.valueAt(r).toDouble() > 0) {
            ++qtde_marchant;
            numeros << numero.displayTextAt(r);
        }
    }
    pedidoMarchant = numeros.join(QStringLiteral(", "));
    return n;
}

// ---- actions built with their own screens ----

void TF_Faturamento::VerificaPesagemRomaneio()
{
    // Copies what the check needs from the current load list and the company's parameters, so both
    // queries must be open and Q_Romaneio must stand on the load list to be invoiced. A normal
    // return means it may go on; otherwise Executa raises the silent abort, which also ends the
    // caller's work.
    VerificaPesagem::Romaneio romaneio;
    romaneio.SEQUENCIAL_ROMANEIO = Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
    // Kept as a QVariant, so a load list without a weighing can be told from one whose number is
    // 0.
    romaneio.ID_PESAGEM = Q_Romaneio->fieldByName(QStringLiteral("ID_PESAGEM")).value();
    romaneio.OBRIGA_CONFERENCIA_PESAGEM =
        Q_Romaneio->fieldByName(QStringLiteral("OBRIGA_CONFERENCIA_PESAGEM")).asFloat();
    romaneio.CODIGO_EMPRESA = Q_Romaneio->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    VerificaPesagem::Parametros parametros;
    parametros.DESABILITAR_PESAGEM_BALANCAO =
        Q_Parametros->fieldByName(QStringLiteral("DESABILITAR_PESAGEM_BALANCAO")).asFloat();
    parametros.PESO_MAXIMO_BALANCAO = Q_Parametros->fieldByName(QStringLiteral("PESO_MAXIMO_BALANCAO")).asFloat();
    parametros.PESO_MINIMO_BALANCAO = Q_Parametros->fieldByName(QStringLiteral("PESO_MINIMO_BALANCAO")).asFloat();
    m_verificaPesagem->Executa(romaneio, parametros);
}

bool TF_Faturamento::AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente)
{
    return korva::AcabouFaixaNN(CodigoBanco, SeqContaCorrente);
}

// ---- The invoiced documents of the current load list ----

double TF_Faturamento::RomaneioCorrente() const
{
    // 0 means that there is no current load list, either because no search has run or because it
    // found nothing.
    if (!Q_Romaneio->active() || Q_Romaneio->isEmpty())
        return 0;
    return Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
}

void TF_Faturamento::Detalhes1Click(QObject*)
{
    // The number is taken before the window opens, because it is needed afterwards to find the row
    // again. The list is reloaded since the invoices may have changed in the window.
    // F_Nota_Faturada is the one window built in the constructor and is reused each time.
    const double romaneio = RomaneioCorrente();
    if (romaneio == 0 || !F_Nota_Faturada)
        return;
    ui::Dialogs::instance().showModal(F_Nota_Faturada);
    ReabreRomaneios(romaneio);
}

} // namespace korva
