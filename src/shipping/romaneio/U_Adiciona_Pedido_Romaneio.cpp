/*
 * Moves sales orders between a grid of available orders and one load list, keeps their loading
 * positions and marks the list as sent. A button click writes to the database, then both queries
 * are reopened, and their open and scroll hooks set the button states from the rows that came
 * back. The number in sequencial_romaneio and the open state of Q_Pedido_Romaneio together say
 * whether a load list is on screen, so the two have to change together. FormShow must run before
 * anything is added, because it chooses the SQL text of the available list. The order entry window
 * F_DigitacaoPedido has to exist throughout: company, period, team or region and user rights are
 * read from it.
 */
#include "shipping/romaneio/U_Adiciona_Pedido_Romaneio.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/SqlSort.h"
#include "framework/WaitCursor.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "shipping/romaneio/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "billing/faturamento/FaturamentoSql.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace korva {

TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio = nullptr;

namespace sql = montagem_romaneio_sql;

namespace {

QString N(double v) { return db::floatToStr(v); }

const QString kSelecione =
    QString::fromUtf8("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
const QString kMarchant =
    QString::fromUtf8(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ");

// Precondition: a default session has been set before the first call, since the pointer is
// dereferenced as it comes.
db::Session& sessao() { return *db::Session::defaultSession(); }

// Binds the parameter when the query's text uses it.
void liga(db::Query& q, const char* nome, const QVariant& valor)
{
    if (db::Param* p = q.params().findParam(QLatin1String(nome)))
        p->setValue(valor);
}

db::Params params(std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    for (const auto& [nome, valor] : valores)
        p.add(QLatin1String(nome)).setValue(valor);
    return p;
}

ui::SpeedButton* botao(const char* nome, const QString& texto, QWidget* pai)
{
    auto* b = new ui::SpeedButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QList<ui::DatasetModel::Column> colunas(std::initializer_list<std::pair<const char*, const char*>> lista)
{
    QList<ui::DatasetModel::Column> c;
    for (const auto& [campo, titulo] : lista)
        c << ui::Coluna(campo, titulo);
    return c;
}

// Both lists show the order's value and weight alike.
void formatosDaLista(db::Dataset& q)
{
    // A query without one of these columns is left as it is, because a field that is not found is
    // skipped.
    if (db::Field* f = q.findField(QStringLiteral("VALOR_TOTAL")))
        f->setDisplayFormat(QStringLiteral(",0.00"));
    if (db::Field* f = q.findField(QStringLiteral("PESO_TOTAL_PEDIDO")))
        f->setDisplayFormat(QStringLiteral("###,###0.000"));
}

} // namespace

// Uses the kRomaneio rules; a variant of this window hands its own rules to the constructor below
// and shares all the rest.
TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(QWidget* parent)
    : TF_AdicionaPedidoRomaneio(parent, sql::kRomaneio)
{
}

// Builds the widgets, stores the SQL texts and connects the handlers, but opens no query; FormShow
// does the first opening. The rules are copied into m_regras before the body runs, since the
// layout and every SQL text below depend on them.
TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(QWidget* parent, const sql::Regras& regras)
    : TF_Single_Form5(parent), DS_Pedidos(&Q_Pedidos, this), DS_Pedido_Romaneio(&Q_Pedido_Romaneio, this),
      m_regras(regras)
{
    setObjectName(QStringLiteral("F_AdicionaPedidoRomaneio"));
    setWindowTitle(S("Adiciona Pedido ao Romaneio"));
    const bool carregamento = !m_regras.soFechados;

    // These four queries serve as stores of SQL text here: the code reads their sqlText() and
    // opens Q_Pedidos with it. They differ in two choices, team or region and with or without the
    // delivery-date filter.
    Q_PedidosEquipe.setSql(sql::pedidos(m_regras, false, false));
    Q_PedidosRegiao.setSql(sql::pedidos(m_regras, true, false));
    Q_PedidoEquipeFiltroData.setSql(sql::pedidos(m_regras, false, true));
    Q_PedidoRegiaoFiltroData.setSql(sql::pedidos(m_regras, true, true));
    // A placeholder text, so that Q_Pedidos has valid SQL until FormShow puts the team or region
    // text in its place.
    Q_Pedidos.setSql(S("SELECT ") + m_regras.programa + S(" 1 FROM DUAL"));
    Q_Pedido_Romaneio.setSql(sql::pedidoRomaneio(m_regras));

    // Filters above the two lists.
    auto* filtros = new QHBoxLayout;
    filtros->setContentsMargins(8, 4, 8, 0);
    chkMeusPedidos = new QCheckBox(S("Visualizar Somente  meus Pedidos"), this);
    chkMeusPedidos->setObjectName(QStringLiteral("chkMeusPedidos"));
    chkMeusPedidos->setVisible(!carregamento);
    filtros->addWidget(chkMeusPedidos);
    CHK_FiltroData = new QCheckBox(S("Data Entrega"), this);
    CHK_FiltroData->setObjectName(QStringLiteral("CHK_FiltroData"));
    filtros->addWidget(CHK_FiltroData);
    // Both editors start disabled, as the check box beside them starts unchecked;
    // CHK_FiltroDataClick and FormShow keep the two in step.
    const auto data = [this](const char* nome) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QLatin1String(nome));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setEnabled(false);
        return d;
    };
    filtros->addWidget(EDT_DataInicial = data("EDT_DataInicial"));
    filtros->addWidget(new QLabel(S("a"), this));
    filtros->addWidget(EDT_DataFinal = data("EDT_DataFinal"));
    B_Filtrar = botao("B_Filtrar", S("Filtrar"), this);
    B_Filtrar->setEnabled(false);
    filtros->addWidget(B_Filtrar);
    rdgNomeSocialRazaoSocial = new QGroupBox(S("Identificar clientes por"), this);
    rdgNomeSocialRazaoSocial->setObjectName(QStringLiteral("rdgNomeSocialRazaoSocial"));
    auto* rd = new QHBoxLayout(rdgNomeSocialRazaoSocial);
    rd->setContentsMargins(6, 0, 6, 0);
    rd->addWidget(rbNomeFantasia = new QRadioButton(S("Nome Fantasia"), rdgNomeSocialRazaoSocial));
    rd->addWidget(rbRazaoSocial = new QRadioButton(S("Razão Social"), rdgNomeSocialRazaoSocial));
    rbNomeFantasia->setChecked(true);
    filtros->addWidget(rdgNomeSocialRazaoSocial);
    filtros->addStretch(1);
    mainLayout()->addLayout(filtros);

    // Orders | arrows | load list | loading arrows.
    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(8, 4, 8, 4);
    gbPedidos = new QGroupBox(S("Pedidos"), this);
    gbPedidos->setObjectName(QStringLiteral("gbPedidos"));
    auto* lp = new QVBoxLayout(gbPedidos);
    DBGrid1 = new ui::DBGrid(gbPedidos);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_Pedidos);
    // The selection is kept as order keys, not row numbers, which is what lets classifica find the
    // rows again with locate().
    DBGrid1->setMultiSelect(true, QStringLiteral("SEQUENCIAL_PEDIDO"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setToolTip(kSelecione);
    // The two column sets follow the SQL of the two rule sets, for example FRETE against
    // CODIGO_MODALIDADE_FRETE, so a new column needs its field in the matching text. DATA_ENTREGA
    // appears twice under two titles, and a search by field name meets the first one.
    if (carregamento)
        DBGrid1->setColumns(colunas({{"NUMERO_PEDIDO", "Pedido"}, {"DATA_ENTREGA", "Entrega"}, {"DATA_EMISSAO", "Emissão"},
                                     {"VALOR_TOTAL", "Valor"}, {"CODIGO_CLIENTE", "Código"},
                                     {"FANTASIA", "Nome Fantasia Cliente"}, {"LOCAL_ENTREGA", "Local de Entrega"},
                                     {"FRETE", "Frete"}, {"CEP", "CEP"}, {"CIDADE", "Cidade"}, {"UF", "UF"},
                                     {"BAIRRO", "Bairro"}, {"DATA_ENTREGA", "Previsão Embarque"},
                                     {"PESO_TOTAL_PEDIDO", "Peso Pedido"}}));
    else
        DBGrid1->setColumns(colunas({{"NUMERO_PEDIDO", "Pedido"}, {"DATA_EMISSAO", "Emissão"}, {"DATA_ENTREGA", "Entrega"},
                                     {"VALOR_TOTAL", "Valor"}, {"CODIGO_CLIENTE", "Código"},
                                     {"FANTASIA", "Nome Fantasia Cliente"}, {"LOCAL_ENTREGA", "Local de Entrega"},
                                     {"CODIGO_MODALIDADE_FRETE", "Frete"}, {"CEP", "CEP"}, {"CIDADE", "Cidade"},
                                     {"UF", "UF"}, {"BAIRRO", "Bairro"}, {"DESCRICAO_COMPOSICAO", "Tipo Comissão"},
                                     {"DATA_ENTREGA", "Previsão Embarque"}, {"PESO_TOTAL_PEDIDO", "Peso Pedido"}}));
    lp->addWidget(DBGrid1);
    corpo->addWidget(gbPedidos, 1);

    auto* meio = new QVBoxLayout;
    meio->addStretch(1);
    meio->addWidget(b_Adiciona_Todos = botao("b_Adiciona_Todos", S(">>"), this));
    meio->addWidget(b_Adiciona = botao("b_Adiciona", S(">"), this));
    meio->addWidget(b_Remove = botao("b_Remove", S("<"), this));
    meio->addWidget(b_Remove_Todos = botao("b_Remove_Todos", S("<<"), this));
    meio->addStretch(1);
    corpo->addLayout(meio);

    gbRomaneio = new QGroupBox(S("Romaneio"), this);
    gbRomaneio->setObjectName(QStringLiteral("gbRomaneio"));
    auto* lr = new QVBoxLayout(gbRomaneio);
    DBGrid2 = new ui::DBGrid(gbRomaneio);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(&DS_Pedido_Romaneio);
    DBGrid2->setMultiSelect(true, QStringLiteral("SEQUENCIAL_PEDIDO"));
    DBGrid2->setReadOnly(true);
    const char* frete = carregamento ? "FRETE" : "CODIGO_MODALIDADE_FRETE";
    auto c2 = colunas({{"ORDEM_CARREGAMENTO", "Ord."}, {"NUMERO_PEDIDO", "Pedido"}, {"DATA_EMISSAO", "Emissão"},
                       {"VALOR_TOTAL", "Valor"}, {"CODIGO_CLIENTE", "Código"}, {"FANTASIA", "Nome Fantasia Cliente"},
                       {"LOCAL_ENTREGA", "Local de Entrega"}, {frete, "Frete"}});
    if (carregamento)
        c2 << colunas({{"CIDADE", "Cidade"}, {"UF", "UF"}, {"BAIRRO", "Bairro"}, {"DATA_ENTREGA", "Previsão Embarque"}});
    else
        c2 << colunas({{"DATA_ENTREGA", "Previsão Embarque"}, {"CIDADE", "Cidade"}, {"UF", "UF"}, {"BAIRRO", "Bairro"}});
    c2 << ui::Coluna("PESO_TOTAL_PEDIDO", "Peso Pedido");
    DBGrid2->setColumns(c2);
    lr->addWidget(DBGrid2);
    auto* rodape = new QGridLayout;
    rodape->addWidget(new QLabel(S("Quantidade Pedidos"), gbRomaneio), 0, 0);
    rodape->addWidget(Label4 = new QLabel(S("0"), gbRomaneio), 0, 1);
    rodape->addWidget(new QLabel(S("Peso"), gbRomaneio), 0, 2);
    rodape->addWidget(Label5 = new QLabel(S("0.000"), gbRomaneio), 0, 3);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5->setObjectName(QStringLiteral("Label5"));
    rodape->addWidget(new QLabel(S("Observações"), gbRomaneio), 1, 0);
    rodape->addWidget(Edit1 = new QLineEdit(gbRomaneio), 1, 1, 1, 3);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(4000);
    lr->addLayout(rodape);
    corpo->addWidget(gbRomaneio, 1);

    auto* setas = new QVBoxLayout;
    setas->addStretch(1);
    setas->addWidget(b_Sobe = botao("b_Sobe", S("▲"), this));
    setas->addWidget(b_Desce = botao("b_Desce", S("▼"), this));
    b_Sobe->setToolTip(S("Sobe"));
    b_Desce->setToolTip(S("Desce"));
    setas->addStretch(1);
    corpo->addLayout(setas);
    mainLayout()->addLayout(corpo, 1);

    b_enviar = Band.addButton(QStringLiteral("b_enviar"), S("&Enviar Expedição"), S("Enviar o romaneio para expedição"));
    b_Romaneio = Band.addButton(QStringLiteral("b_Romaneio"), S("Romaneio"), S("Romaneios não enviados"));
    b_enviar->setEnabled(false);
    b_Romaneio->setEnabled(false);
    b_Romaneio->setVisible(false);
    // The variant may give back orders before its load list first opens.
    b_Remove->setEnabled(carregamento);
    b_Remove_Todos->setEnabled(carregamento);
    b_Adiciona->setEnabled(false);
    b_Adiciona_Todos->setEnabled(false);
    b_Sobe->setEnabled(false);
    b_Desce->setEnabled(false);

    ui::on(b_Adiciona, &QAbstractButton::clicked, this, [this] { b_AdicionaClick(); });
    ui::on(b_Adiciona_Todos, &QAbstractButton::clicked, this, [this] { b_Adiciona_TodosClick(); });
    ui::on(b_Remove, &QAbstractButton::clicked, this, [this] { b_RemoveClick(); });
    ui::on(b_Remove_Todos, &QAbstractButton::clicked, this, [this] { b_Remove_TodosClick(); });
    ui::on(b_Sobe, &QAbstractButton::clicked, this, [this] { b_SobeClick(); });
    ui::on(b_Desce, &QAbstractButton::clicked, this, [this] { b_DesceClick(); });
    ui::on(b_enviar, &QAbstractButton::clicked, this, [this] { b_EnviarClick(); });
    ui::on(b_Romaneio, &QAbstractButton::clicked, this, [this] { b_RomaneioClick(); });
    // Connected to clicked, which Qt emits for the user's action and not for setChecked(), so
    // FormShow can set the box without reloading the list through this handler.
    ui::on(chkMeusPedidos, &QCheckBox::clicked, this, [this] { chkMeusPedidosClick(); });
    ui::on(CHK_FiltroData, &QCheckBox::clicked, this, [this] { CHK_FiltroDataClick(); });
    ui::on(B_Filtrar, &QAbstractButton::clicked, this, [this] { B_FiltrarClick(); });
    // One connection is enough for both radio buttons: they exclude each other inside the group
    // box, so each switch toggles this one exactly once.
    ui::on(rbNomeFantasia, &QRadioButton::toggled, this, [this] { rdgNomeSocialRazaoSocialPropertiesChange(); });
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { b_AdicionaClick(); });
    DBGrid1->onTitleClick = [this](int c) { ui::guard([&] { CliqueTitulo(DBGrid1, c); }); };
    if (carregamento)
        DBGrid2->onTitleClick = [this](int c) { ui::guard([&] { CliqueTitulo(DBGrid2, c); }); };

    // Binds the state of the user's box just before each opening, whichever path led there, if the
    // SQL has that parameter. It also opens the rights query on first need, and FormShow relies on
    // this when it reads the rights right after the first opening.
    Q_Pedidos.beforeOpen = [this](db::Dataset&) {
        if (db::Param* p = Q_Pedidos.params().findParam(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO"))) {
            db::Query& direitos = F_DigitacaoPedido->Q_VerificaPermissao;
            if (!direitos.active()) {
                direitos.paramByName(QStringLiteral("USERNAME")).setAsString(UsuarioBanco());
                direitos.open();
            }
            p->setAsInteger(chkMeusPedidos->isChecked() ? 1 : 0);
        }
    };
    Q_Pedidos.afterOpen = [this](db::Dataset& q) {
        formatosDaLista(q);
        b_Adiciona->setEnabled(!q.isEmpty());
        b_Adiciona_Todos->setEnabled(!q.isEmpty());
    };
    // Runs after each opening of the load list. The order matters: the remove buttons are first
    // set by whether there are rows, then atualizaBotoesRomaneio may switch them off again for a
    // shipped or blocked list. Where soFechados is false, leaving the window is allowed again as
    // soon as the list is empty.
    Q_Pedido_Romaneio.afterOpen = [this](db::Dataset& q) {
        formatosDaLista(q);
        b_Remove->setEnabled(!q.isEmpty());
        b_Remove_Todos->setEnabled(!q.isEmpty());
        if (!m_regras.soFechados)
            B_Sair->setEnabled(q.isEmpty());
        atualizaBotoesRomaneio();
    };
    // Moving to another row can change what is allowed, since position and shipped quantity are
    // read from the current row. For a list that is not blocked, each move costs one query for the
    // highest position.
    Q_Pedido_Romaneio.afterScroll = [this](db::Dataset&) { atualizaBotoesRomaneio(); };
    resize(1300, 700);
    setWindowState(Qt::WindowMaximized);
}

TF_AdicionaPedidoRomaneio::~TF_AdicionaPedidoRomaneio()
{
    // The global pointer is cleared when it points at this window and left alone when it points at
    // another one, so destroying a second instance does not lose the first.
    if (F_AdicionaPedidoRomaneio == this)
        F_AdicionaPedidoRomaneio = nullptr;
}

double TF_AdicionaPedidoRomaneio::empresa() const
{
    return F_DigitacaoPedido->ComboEmpresa->currentData().toDouble();
}

// ---- opening and the available list ----

void TF_AdicionaPedidoRomaneio::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    existe_romaneio = false;
    FIsRegiao = false;
    FIsEquipe = false;
    // Orders handed over are shown whatever their emission date.
    m_filtrarData =
        db::firstValue(S("select max(1) filtrar_por_pedido from korva.clausula_in where chave = 2 ")).toInt() == 1 ? 0 : 1;
    // "R" selects region mode and any other value team mode. Exactly one of FIsRegiao and
    // FIsEquipe is true from here on, and later reloads choose their SQL and their parameter by
    // it.
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        Q_Pedidos.setSql(Q_PedidosRegiao.sqlText());
        FIsRegiao = true;
    } else {
        Q_Pedidos.setSql(Q_PedidosEquipe.sqlText());
        FIsEquipe = true;
    }
    // Keeps the text without the delivery-date filter, which B_FiltrarClick puts back when the
    // date box is unchecked.
    FSQLRomaneio = Q_Pedidos.sqlText();
    abrePedidos();
    AtualizaBotaoRomaneio();
    // Has to come after abrePedidos, whose opening may be what opens the rights query. If that
    // query is still closed, the user counts as unrestricted here and the box stays free.
    db::Query& direitos = F_DigitacaoPedido->Q_VerificaPermissao;
    const bool soMeus = m_regras.soFechados && direitos.active()
                        && direitos.fieldByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")).asInteger() == 1;
    chkMeusPedidos->setChecked(soMeus);
    chkMeusPedidos->setEnabled(!soMeus);
    // setChecked() above emitted no clicked signal, so the list loaded with the box unchecked has
    // to be reloaded by hand for a user limited to his own orders.
    if (soMeus)
        chkMeusPedidosClick();
    EDT_DataInicial->setEnabled(CHK_FiltroData->isChecked());
    EDT_DataFinal->setEnabled(CHK_FiltroData->isChecked());
    B_Filtrar->setEnabled(CHK_FiltroData->isChecked());
    rdgNomeSocialRazaoSocialPropertiesChange();
}

// Binds the parameters of any of the list's SQL texts. Since liga passes over names the text does
// not contain, one routine serves them all. The two dates of the delivery filter are not bound
// here; B_FiltrarClick adds them.
void TF_AdicionaPedidoRomaneio::ParametrosListaPedidos(db::Query& q)
{
    if (FIsEquipe)
        liga(q, "CODIGO_EQUIPE_VENDA", F_DigitacaoPedido->EqpVenda());
    if (FIsRegiao)
        liga(q, "SEQUENCIAL_REGIAO_VENDA", F_DigitacaoPedido->RegVenda().toInt());
    liga(q, "CODIGO_EMPRESA", empresa());
    // Each end of the period is settled by itself. With soFechados and a filled order list, both
    // come from its current row; an end that is missing there falls back to the date field of the
    // order entry window, so a valid DATA with a null DATA_FINAL replaces the second one alone.
    QDateTime de, ate;
    db::Query& lista = F_DigitacaoPedido->MainTable;
    if (m_regras.soFechados && lista.active() && !lista.isEmpty()) {
        de = lista.fieldByName(QStringLiteral("DATA")).asDateTime();
        ate = lista.fieldByName(QStringLiteral("DATA_FINAL")).asDateTime();
    }
    // An empty order list has no period row: its date fields say the same.
    if (!de.isValid())
        de = F_DigitacaoPedido->Data->date().startOfDay();
    if (!ate.isValid())
        ate = F_DigitacaoPedido->DataFinal->date().startOfDay();
    liga(q, "DATA", de);
    liga(q, "DATA_FINAL", ate);
    // The flag was settled in FormShow. With rows under key 2 in clausula_in the maximum is 1 and
    // the flag becomes 0; with none the maximum is null, reads as 0, and the flag becomes 1.
    liga(q, "FILTRAR_DATA", m_filtrarData);
}

// Reloads the available orders with whatever SQL Q_Pedidos holds at that moment; a caller that
// wants another list sets the text first. The small struct turns the grid's updates on again on
// every way out, including an exception from open(), which would otherwise leave the grid frozen.
void TF_AdicionaPedidoRomaneio::abrePedidos()
{
    Q_Pedidos.disableControls();
    struct Volta {
        db::Query& q;
        ~Volta() { q.enableControls(); }
    } volta{Q_Pedidos};
    Q_Pedidos.close();
    ParametrosListaPedidos(Q_Pedidos);
    Q_Pedidos.open();
}

// Goes back to the text without the delivery-date filter, so a filtered list becomes a full one
// until the filter button is pressed again. The state of the box itself reaches the query through
// the beforeOpen hook.
void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick()
{
    Q_Pedidos.close();
    Q_Pedidos.setSql(FIsRegiao ? Q_PedidosRegiao.sqlText() : Q_PedidosEquipe.sqlText());
    abrePedidos();
    AtualizaBotaoRomaneio();
}

// Prepares the editors and leaves the list alone; the new dates count when the filter button is
// pressed. Both ends start at the server's date rather than the workstation's.
void TF_AdicionaPedidoRomaneio::CHK_FiltroDataClick()
{
    const bool marcado = CHK_FiltroData->isChecked();
    const QDate hoje = DataServidor().date();
    EDT_DataInicial->setDate(hoje);
    EDT_DataFinal->setDate(hoje);
    EDT_DataInicial->setEnabled(marcado);
    EDT_DataFinal->setEnabled(marcado);
    B_Filtrar->setEnabled(marcado);
    if (!marcado) {
        EDT_DataInicial->clear();
        EDT_DataFinal->clear();
    }
}

void TF_AdicionaPedidoRomaneio::B_FiltrarClick()
{
    if (CHK_FiltroData->isChecked()) {
        Q_Pedidos.close();
        // The text is changed before any value is bound, because liga looks for the two filter
        // parameters in the query's current text and would skip them in the unfiltered one.
        Q_Pedidos.setSql(FIsRegiao ? Q_PedidoRegiaoFiltroData.sqlText() : Q_PedidoEquipeFiltroData.sqlText());
        ParametrosListaPedidos(Q_Pedidos);
        liga(Q_Pedidos, "DATA_INICIAL_FILTRO", EDT_DataInicial->date().startOfDay());
        liga(Q_Pedidos, "DATA_FINAL_FILTRO", EDT_DataFinal->date().startOfDay());
        Q_Pedidos.disableControls();
        Q_Pedidos.open();
        Q_Pedidos.enableControls();
        return;
    }
    Q_Pedidos.close();
    Q_Pedidos.setSql(FSQLRomaneio);
    abrePedidos();
}

// Swaps the client name column of both grids between two fields of the rows already loaded,
// without running a query. The search accepts either field name, as an earlier call may have
// swapped the column already. Both list queries must therefore return FANTASIA and
// RAZAO_SOCIAL_CLIENTE.
void TF_AdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange()
{
    const bool razao = rbRazaoSocial->isChecked();
    for (ui::DBGrid* g : {DBGrid1, DBGrid2}) {
        auto c = g->columns();
        for (auto& col : c)
            if (col.fieldName == QLatin1String("FANTASIA") || col.fieldName == QLatin1String("RAZAO_SOCIAL_CLIENTE")) {
                col.fieldName = razao ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("FANTASIA");
                col.title = razao ? S("Razão Social") : S("Nome Fantasia");
                break;
            }
        g->setColumns(c);
    }
}

// Sorts by rewriting the query's own SQL text and running it again. For Q_Pedidos the sort lasts
// until another handler replaces the text, such as chkMeusPedidosClick or B_FiltrarClick. A column
// without a field, or a grid without a query behind it, is ignored.
void TF_AdicionaPedidoRomaneio::CliqueTitulo(ui::DBGrid* grid, int column)
{
    db::Query* q = SqlSort::queryOf(grid);
    const QString campo = SqlSort::fieldNameOf(grid, column);
    if (!q || campo.isEmpty())
        return;
    WaitCursor espera;
    q->close();
    q->setSql(SqlSort::orderedAtMarker(q->sql(), campo, SqlSort::AddWhere::WhenNoOrderMarker));
    q->open();
}

// Offers the button for reopening when the user has at least one load list not yet sent; no row
// gives a null value, which hides it. The user is matched by UPPER(SESSION_USER), so the name that
// CriaOuEscolheRomaneio stores from UsuarioBanco() must agree with it in case as well.
void TF_AdicionaPedidoRomaneio::AtualizaBotaoRomaneio()
{
    const bool tem = !db::firstValue(S("SELECT ") + m_regras.programa
                              + S(" 1 FROM korva_ven.romaneio WHERE usuario_visto = UPPER(SESSION_USER) AND expedido = 0 "
                                  "LIMIT 1"))
                          .isNull();
    b_Romaneio->setVisible(tem);
    b_Romaneio->setEnabled(tem);
}

// ---- the load list on screen ----

void TF_AdicionaPedidoRomaneio::abreRomaneio()
{
    // Closing comes first and stays in force when there is no load list number. Other methods
    // depend on this: a closed query means that no load list is on screen, while an open one
    // without rows means a list that holds no orders.
    Q_Pedido_Romaneio.close();
    if (sequencial_romaneio.isEmpty())
        return;
    Q_Pedido_Romaneio.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa());
    Q_Pedido_Romaneio.paramByName(QStringLiteral("ROMANEIO")).setAsFloat(sequencial_romaneio.toDouble());
    Q_Pedido_Romaneio.open();
}

// The count is a column that the query returns with its rows, read from the current one, so a
// closed or empty list has nowhere to read it from and shows 0.
void TF_AdicionaPedidoRomaneio::mostraQuantidade()
{
    Label4->setText(Q_Pedido_Romaneio.active() && !Q_Pedido_Romaneio.isEmpty()
                        ? Q_Pedido_Romaneio.fieldByName(QStringLiteral("QUANTIDADE_REGISTROS")).asString()
                        : S("0"));
}

// The weight is summed by the database over the orders stored on the load list, so it does not
// depend on which rows the grid has loaded.
QString TF_AdicionaPedidoRomaneio::sqlPeso() const
{
    return S("SELECT ") + m_regras.programa
           + S(" SUM(KORVA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO)) FROM KORVA_VEN.PEDIDO P "
               "WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

// Collects the keys of the rows on screen into clausula_in, for example "101,102", and uses them
// to decide whether there is anything to weigh. With no rows the method ends early and the label
// keeps its text; estadoSemRomaneio is what resets it.
void TF_AdicionaPedidoRomaneio::mostraPeso()
{
    // clausula_in: every order of the load list.
    QStringList chaves;
    if (Q_Pedido_Romaneio.active())
        for (int r = 0; r < Q_Pedido_Romaneio.recordCount(); ++r)
            chaves << Q_Pedido_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).valueAt(r).toString();
    clausula_in = chaves.join(u',');
    if (clausula_in.isEmpty())
        return;
    const double peso =
        db::firstValue(sqlPeso(), params({{"SEQUENCIAL_ROMANEIO", sequencial_romaneio.toDouble()}})).toDouble();
    Label5->setText(db::formatFloat(S("###,###,##0.000"), peso) + S(" KG"));
}

// Puts the window into the state with a load list; sequencial_romaneio must be set already.
// Leaving is switched off before the list opens, because with soFechados false the afterOpen hook
// then decides it again by whether the list is empty. In the other order that decision would be
// overwritten.
void TF_AdicionaPedidoRomaneio::estadoRomaneio()
{
    gbRomaneio->setTitle(S(" Romaneio Número - ") + sequencial_romaneio);
    mostraPeso();
    B_Sair->setEnabled(false);
    b_enviar->setEnabled(true);
    abreRomaneio();
    mostraQuantidade();
}

// Counterpart of estadoRomaneio. The query is closed and the number cleared in one place because
// adiciona tests the first and b_EnviarClick the second. The number is gone afterwards, so
// whatever still needs it, such as deleting the empty load list, has to run before.
void TF_AdicionaPedidoRomaneio::estadoSemRomaneio()
{
    Q_Pedido_Romaneio.close();
    sequencial_romaneio.clear();
    Label4->setText(S("0"));
    Label5->setText(S("0.000"));
    gbRomaneio->setTitle(S("Romaneio"));
    B_Sair->setEnabled(true);
    b_enviar->setEnabled(false);
    b_Sobe->setEnabled(false);
    b_Desce->setEnabled(false);
}

// Gives 0 for a load list without positioned orders, so that the next order gets position 1. With
// positions 1, 2 and 5 it gives 5 and the next order gets 6.
int TF_AdicionaPedidoRomaneio::maiorPosicao()
{
    return db::firstValue(S("SELECT ") + m_regras.programa
                       + S(" NVL(MAX(ORDEM_CARREGAMENTO), 0) FROM KORVA_VEN.PEDIDO "
                           "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                   params({{"SEQUENCIAL_ROMANEIO", sequencial_romaneio.toDouble()}}))
        .toInt();
}

// Sets the buttons from the current row of the load list. Orders cannot be removed once
// QDTE_EXPEDIDO is above 0. The up arrow is off at position 1 and the down arrow at the highest
// position, so a single order at position 1 has both off. For a blocked list the remove buttons
// are switched off here again, as the afterOpen hook has just set them by the row count.
void TF_AdicionaPedidoRomaneio::atualizaBotoesRomaneio()
{
    db::Query& q = Q_Pedido_Romaneio;
    if (!q.active() || q.isEmpty() || m_bloqueado) {
        b_Sobe->setEnabled(false);
        b_Desce->setEnabled(false);
        if (m_bloqueado) {
            b_Remove->setEnabled(false);
            b_Remove_Todos->setEnabled(false);
        }
        return;
    }
    const bool semLote = q.fieldByName(QStringLiteral("QDTE_EXPEDIDO")).asFloat() <= 0;
    b_Remove->setEnabled(semLote);
    b_Remove_Todos->setEnabled(semLote);
    const int posicao = q.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).asInteger();
    b_Sobe->setEnabled(posicao != 1);
    b_Desce->setEnabled(posicao != maiorPosicao());
}

// ---- loading positions ----

void TF_AdicionaPedidoRomaneio::GravaOrdemCarregamento(double pedido, int posicao)
{
    sessao().exec(S("UPDATE ") + m_regras.programa
                      + S(" KORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO "
                          "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                  params({{"ORDEM_CARREGAMENTO", posicao}, {"SEQUENCIAL_PEDIDO", pedido}}));
}

// Rewrites the positions as 1, 2, 3 and so on in the order in which the query returns the rows:
// rows holding 2, 5 and 9 end up with 1, 2 and 3. The list is reopened before, to number what is
// stored now, and after, to show the new positions. Locking the load list's row makes two sessions
// that renumber the same list take turns.
void TF_AdicionaPedidoRomaneio::renumera()
{
    abreRomaneio();
    if (!Q_Pedido_Romaneio.active())
        return;
    // Under the load list's row, as the position moves take it.
    sessao().transact([&] {
        sessao().exec(S("SELECT ") + m_regras.programa
                          + S(" 1 FROM KORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO FOR UPDATE"),
                      params({{"SEQUENCIAL_ROMANEIO", sequencial_romaneio.toDouble()}}));
        db::Query& q = Q_Pedido_Romaneio;
        ordem = 0;
        for (int r = 0; r < q.recordCount(); ++r)
            GravaOrdemCarregamento(q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).valueAt(r).toDouble(), ++ordem);
    });
    abreRomaneio();
}

// Reopening the list loses the current row, so the moved order is looked up by its key. It stays
// selected, and the user can press the same arrow several times in a row.
void TF_AdicionaPedidoRomaneio::ReposicionaRegistro(double pedido)
{
    abreRomaneio();
    Q_Pedido_Romaneio.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    atualizaBotoesRomaneio();
    mostraQuantidade();
}

void TF_AdicionaPedidoRomaneio::b_SobeClick()
{
    if (!b_Sobe->isEnabled() || !Q_Pedido_Romaneio.active() || Q_Pedido_Romaneio.isEmpty())
        return;
    // The key is kept before the move, since the reopening in ReposicionaRegistro changes the
    // current row. The database routine changes the positions; nothing is computed here.
    const double pedido = Q_Pedido_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    sessao().transact([&] {
        sessao().exec(S("SELECT ") + m_regras.programa
                          + S(" KORVA_VEN.PKG_PEDIDO__ADIANTA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO)"),
                      params({{"SEQUENCIAL_ROMANEIO",
                               Q_Pedido_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat()},
                              {"SEQUENCIAL_PEDIDO", pedido}}));
    });
    ReposicionaRegistro(pedido);
}

void TF_AdicionaPedidoRomaneio::b_DesceClick()
{
    if (!b_Desce->isEnabled() || !Q_Pedido_Romaneio.active() || Q_Pedido_Romaneio.isEmpty())
        return;
    const double pedido = Q_Pedido_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    sessao().transact([&] {
        sessao().exec(S("SELECT ") + m_regras.programa
                          + S(" KORVA_VEN.PKG_PEDIDO__RETARDA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO)"),
                      params({{"SEQUENCIAL_ROMANEIO",
                               Q_Pedido_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat()},
                              {"SEQUENCIAL_PEDIDO", pedido}}));
    });
    ReposicionaRegistro(pedido);
}

// ---- route planner ----

void TF_AdicionaPedidoRomaneio::VerificaRomaneioRoteirizado(const QString& romaneio)
{
    // The query has aggregates and no GROUP BY, so it returns exactly one row, and
    // POSSUI_ROTEIRIZACAO is null when no order has an integration row. The IS NOT NULL test makes
    // the left join on PEDIDO_INTEGRACAO act as an inner one. One order in state E or R is enough
    // to give 1; a null state counts as P and does not.
    db::Query q;
    q.setSql(S("SELECT ") + m_regras.programa + S(R"sql( MAX(CASE WHEN NVL(PI.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R') THEN 1 ELSE 0 END) POSSUI_ROTEIRIZACAO,
       MAX(CASE PA.LAYOUT_EXPORTACAO_DADOS WHEN 1 THEN 'Roteirizador' WHEN 2 THEN 'Roteirizador Visilog'
                                           WHEN 3 THEN 'Pathfind' ELSE '' END) ROTEIRIZADOR
  FROM KORVA_VEN.PEDIDO P
  LEFT JOIN KORVA_VEN.PEDIDO_INTEGRACAO PI ON PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  LEFT JOIN KORVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (PI.SEQUENCIAL_PEDIDO IS NOT NULL))sql"));
    q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio.toDouble());
    q.open();
    if (q.fieldByName(QStringLiteral("POSSUI_ROTEIRIZACAO")).asInteger() != 1)
        return;
    if (BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("NVL(PERMITE_ALTERAR_ROM_INTEGRADO, 0)"),
                   QStringLiteral("USERNAME"), {}, UsuarioBanco())
            .toInt()
        == 1)
        return;
    ui::Dialogs::instance().warning(S("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi "
                                      "integrado no ")
                                    + q.fieldByName(QStringLiteral("ROTEIRIZADOR")).asString() + S("! Verifique!"));
    // Ends the caller's action as well. b_RomaneioClick therefore calls this check before it
    // stores the number, and a refusal leaves the window as it was.
    ui::Abort();
}

// Switches on all the buttons and then narrows them down, so it has to run after estadoRomaneio
// has loaded the rows that atualizaBotoesRomaneio reads. For a refused list the flag m_bloqueado
// is needed besides the disabled buttons: without it the next opening or row change would enable
// removal and the arrows again.
void TF_AdicionaPedidoRomaneio::HabilitaEdicaoRomaneio(const QString& romaneio)
{
    m_bloqueado = false;
    for (ui::SpeedButton* b : {b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove, b_Sobe, b_Desce})
        b->setEnabled(true);
    bool recusado = false;
    {
        // The same two conditions, without the warning a second time.
        db::Query q;
        q.setSql(S("SELECT ") + m_regras.programa + S(" 1 FROM KORVA_VEN.PEDIDO P JOIN KORVA_VEN.PEDIDO_INTEGRACAO PI "
                                                       "ON PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                                                       "WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
                                                       "AND NVL(PI.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R') LIMIT 1"));
        q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio.toDouble());
        q.open();
        // The user's permission is looked up only when some order has been integrated. An ordinary
        // load list costs one query, and the permission plays no part in it.
        recusado = !q.isEmpty()
                   && BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"),
                                 QStringLiteral("NVL(PERMITE_ALTERAR_ROM_INTEGRADO, 0)"), QStringLiteral("USERNAME"), {},
                                 UsuarioBanco())
                              .toInt()
                          != 1;
    }
    if (recusado) {
        m_bloqueado = true;
        for (ui::SpeedButton* b : {b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove, b_Sobe, b_Desce})
            b->setEnabled(false);
    } else {
        atualizaBotoesRomaneio();
    }
}

void TF_AdicionaPedidoRomaneio::b_RomaneioClick()
{
    // The search window is created on first use and then kept in the global pointer for later
    // searches.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant v = F_PesquisaGlobal5->Open(
        S("SELECT ") + m_regras.programa
            + S(" SEQUENCIAL_ROMANEIO \"Romaneio\", DATA \"Data\" FROM KORVA_VEN.ROMANEIO "
                "WHERE USUARIO_VISTO = UPPER(SESSION_USER) AND EXPEDIDO = 0"),
        1, 1, 1, pgWordSearch, QString());
    if (v.isNull())
        return;
    const QString numero = db::floatToStr(v.toDouble());
    // The order of these steps matters: the check may stop everything while the old state is
    // untouched, the number must be set before the list is loaded, and the buttons are settled
    // last from the loaded rows. existe_romaneio decides whether adiciona appends to the stored
    // positions or renumbers the list.
    VerificaRomaneioRoteirizado(numero);
    sequencial_romaneio = numero;
    existe_romaneio = reabreExisteRomaneio();
    estadoRomaneio();
    HabilitaEdicaoRomaneio(numero);
}

// ---- creating or choosing a load list ----

QVariant TF_AdicionaPedidoRomaneio::ObjetoCustoPedido(double pedido)
{
    // Gives null when the order's category has no cost object, and the new load list then stores
    // null as well.
    return db::firstValue(S("SELECT /*PRG# 0231*/ CODIGO_OBJETO_CUSTO FROM KORVA_VEN.CATEGORIA_PEDIDO C "
                     "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO "
                     "WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND C.CODIGO_OBJETO_CUSTO IS NOT NULL"),
                   params({{"SEQUENCIAL_PEDIDO", pedido}}));
}

// Leaves with sequencial_romaneio set, or ends the whole action through ui::Abort. Company,
// departure date, region, freight type and cost object of a new load list come from the current
// row of Q_Pedidos, so the caller must leave the cursor on the order that is to supply them.
void TF_AdicionaPedidoRomaneio::CriaOuEscolheRomaneio()
{
    db::Query& p = Q_Pedidos;
    const auto campo = [&p](const char* c) -> db::Field& { return p.fieldByName(QLatin1String(c)); };
    QVariant modalidade = campo("CODIGO_MODALIDADE_FRETE").value();
    // Falls back in steps: the order's own freight type, then the company's default, then 0. A
    // freight type of 0 on the order is a value like any other and does not trigger the fallback.
    if (modalidade.isNull()) {
        modalidade = db::firstValue(S("SELECT /*PRG# 0231*/ P.FRETE_PADRAO FROM KORVA_VEN.PARAMETROS P "
                               "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                             params({{"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").asFloat()}}));
        if (modalidade.isNull())
            modalidade = S("0");
    }
    db::Query& direitos = F_DigitacaoPedido->Q_VerificaPermissao;
    // Users with ALTERAR_PEDIDOS = 1 may choose an existing load list instead; for everyone else a
    // new one is made without asking.
    const bool pergunta =
        direitos.active() && direitos.fieldByName(QStringLiteral("ALTERAR_PEDIDOS")).asInteger() == 1;
    if (!pergunta || ui::Dialogs::instance().question(S("Deseja gerar um novo romaneio? "))) {
        const double numero = ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_ROMANEIO"));
        db::Params ins = params({{"SEQUENCIAL_ROMANEIO", numero},
                                 {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").asFloat()},
                                 {"DATA_SAIDA", campo("DATA_EMISSAO").value()},
                                 {"SEQUENCIAL_REGIAO_VENDA", campo("SEQUENCIAL_REGIAO_VENDA").value()},
                                 {"USUARIO_VISTO", UsuarioBanco()},
                                 {"CODIGO_MODALIDADE_FRETE", modalidade.toDouble()}});
        // This value may be null, as may the date and the region above. The CASTs in the INSERT
        // give the server a type for such parameters.
        ins.add(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(ObjetoCustoPedido(campo("SEQUENCIAL_PEDIDO").asFloat()));
        sessao().exec(S("INSERT /*PRG# 0231*/ INTO KORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, "
                        "DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, CODIGO_OBJETO_CUSTO, "
                        "CODIGO_MODALIDADE_FRETE, EXPEDIDO) VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, "
                        "korva.sysdate(), CAST(:DATA_SAIDA AS timestamp(0)), CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric), "
                        ":USUARIO_VISTO, CAST(:CODIGO_OBJETO_CUSTO AS varchar), :CODIGO_MODALIDADE_FRETE, 0)"),
                      ins);
        // The number is stored once the INSERT has succeeded, so a failed one leaves no load list
        // number behind in the window.
        sequencial_romaneio = N(numero);
        return;
    }
    auto dialogo = std::make_unique<TF_DigitacaoPedidoSelecionaRomaneio>(this);
    dialogo->vFiltroDigitacaoPedido = vFiltro_digitacao_pedido;
    ui::Dialogs::instance().showModal(dialogo.get());
    // adiciona emptied sequencial_romaneio before coming here, so a number present now was chosen
    // in the dialog, and an empty one counts as a cancellation.
    if (dialogo->cancela || sequencial_romaneio.isEmpty())
        ui::Abort();
    VerificaRomaneioRoteirizado(sequencial_romaneio);
    // Counts the orders already on the chosen load list whose representative has composition R and
    // is the same entity as the client. A single one keeps the list closed to further orders, and
    // the number is cleared so that the next attempt starts anew.
    const int marchant =
        db::firstValue(S("SELECT /*PRG# 0231*/ COUNT(*) FROM KORVA_VEN.PEDIDO P "
                  "JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE "
                  "JOIN KORVA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO "
                  "JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
                  "WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND TC.COMPOSICAO = 'R' "
                  "AND R.ID_ENTIDADE = C.ID_ENTIDADE"),
                params({{"SEQUENCIAL_ROMANEIO", sequencial_romaneio.toDouble()}}))
            .toInt();
    if (marchant > 0) {
        ui::Dialogs::instance().error(kMarchant);
        sequencial_romaneio.clear();
        existe_romaneio = false;
        ui::Abort();
    }
}

// ---- attaching ----

bool TF_AdicionaPedidoRomaneio::ehMarchant(db::Dataset& q)
{
    // Judges the current row, and both conditions must hold: composition R with QTDE_MARCHANT at 0
    // is treated as a normal order.
    return q.fieldByName(QStringLiteral("COMPOSICAO")).asString() == QLatin1String("R")
           && q.fieldByName(QStringLiteral("QTDE_MARCHANT")).asInteger() > 0;
}

// Splits all rows, or the selected ones, into marchant and normal orders, and collects the
// marchant order numbers for the message. Orders 12 and 15 give "12, 15, ", and the closing
// separator is meant to stand before the rest of the sentence. The grid is kept still meanwhile,
// as the loop moves the query's cursor.
TF_AdicionaPedidoRomaneio::Classificacao TF_AdicionaPedidoRomaneio::classifica(bool todos)
{
    Classificacao c;
    db::Query& q = Q_Pedidos;
    const auto poe = [&] {
        const double chave = q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
        if (ehMarchant(q)) {
            c.marchant << chave;
            c.textoMarchant += q.fieldByName(QStringLiteral("NUMERO_PEDIDO")).asString() + S(", ");
        } else {
            c.normal << chave;
        }
    };
    q.disableControls();
    struct Volta {
        db::Query& q;
        ~Volta() { q.enableControls(); }
    } volta{q};
    if (todos) {
        for (q.first(); !q.eof(); q.next())
            poe();
        q.first();
        return c;
    }
    // The cursor goes back to the row the user was on, because CriaOuEscolheRomaneio takes the new
    // load list's data from the current row. A selected key that is no longer among the rows is
    // passed over.
    const db::Bookmark foco = q.bookmark();
    for (const QVariant& k : DBGrid1->selectedKeys())
        if (q.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), k))
            poe();
    if (q.bookmarkValid(foco))
        q.gotoBookmark(foco);
    return c;
}

// Puts one order on the load list and returns true when its row was really written. The order must
// still be among the available ones, and its client must pass the check of the order entry window.
// With posiciona false the stored position is not touched, which leaves the numbering to renumera.
bool TF_AdicionaPedidoRomaneio::anexaPedido(double pedido, const QString& romaneio, int posicao, bool posiciona)
{
    db::Query& q = Q_Pedidos;
    if (!q.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido))
        return false;
    const QString numero = q.fieldByName(QStringLiteral("NUMERO_PEDIDO")).asString();
    if (!F_DigitacaoPedido->validaClienteInadimplenteRomaneio(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                                              q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat()))
        return false;
    db::Params p = params({{"SEQUENCIAL_ROMANEIO", romaneio.toDouble()},
                           {"USUARIO_INCLUSAO_ROMANEIO", F_DigitacaoPedido->usuarioInclusaoRomaneio},
                           {"DATA_INCLUSAO_ROMANEIO", F_DigitacaoPedido->dataInclusaoRomaneio},
                           {"SEQUENCIAL_PEDIDO", pedido}});
    QString posicaoSql;
    if (posiciona) {
        p.add(QStringLiteral("ORDEM_CARREGAMENTO")).setAsInteger(posicao);
        posicaoSql = S(", ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO");
    }
    // Only an order still on no load list: another user may have taken it since the list was read.
    const int gravados =
        sessao()
            .exec(S("UPDATE ") + m_regras.programa
                      + S(" KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, "
                          "USUARIO_INCLUSAO_ROMANEIO = :USUARIO_INCLUSAO_ROMANEIO, "
                          "DATA_INCLUSAO_ROMANEIO = :DATA_INCLUSAO_ROMANEIO")
                      + posicaoSql + S(" WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ROMANEIO IS NULL"),
                  p)
            .affected();
    // No row written means that the IS NULL condition failed, so the order stays where it is. The
    // user is told, and the caller carries on with the remaining orders.
    if (gravados == 0) {
        ui::Dialogs::instance().information(S("O pedido ") + numero
                                            + S(" já está em outro romaneio e não foi incluído neste."));
        return false;
    }
    return true;
}

// The position advances after a successful write, so a refused order leaves no gap. Starting at 3
// with three orders of which the second is refused, the first gets 4 and the third gets 5.
void TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio(int n, const QList<double>& pedidos, const QString& romaneio,
                                                      bool posiciona)
{
    for (int i = 0; i < n && i < pedidos.size(); ++i)
        if (anexaPedido(pedidos[i], romaneio, ordem_carregamento + 1, posiciona) && posiciona)
            ++ordem_carregamento;
}

void TF_AdicionaPedidoRomaneio::b_AdicionaClick()
{
    // A double click on the grid arrives here too, without going through the button, so the
    // button's state has to be checked.
    if (!b_Adiciona->isEnabled())
        return;
    adiciona(false);
}

void TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick()
{
    if (!b_Adiciona_Todos->isEnabled())
        return;
    adiciona(true);
}

// Common path of both add buttons. It sorts the orders into marchant and normal, settles which
// load list receives them, writes them one by one, reloads both grids and renumbers where needed.
// A marchant order is taken when it is alone and starts its own load list; alongside normal orders
// it is left out with a message.
void TF_AdicionaPedidoRomaneio::adiciona(bool todos)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    clausula_in.clear();
    if (!todos && DBGrid1->selectedCount() == 0) {
        d.error(kSelecione);
        ui::Abort();
    }
    // Adding all works on a fresh reading, so orders that appeared or were taken since the last
    // one are counted correctly.
    if (todos)
        abrePedidos();
    const Classificacao c = classifica(todos);
    const QString avisoMarchant = S(" É necessário criar um Romaneio para cada Pedido de Representante do tipo "
                                    "Marchant! Os pedidos: ")
                                  + c.textoMarchant + S("não serão incluidos no romaneio!");
    QList<double> lista;
    // A closed query means that there is no load list yet, so one is created or chosen here.
    // Several marchant orders without a normal one are refused, as each needs its own list. That
    // leaves either the normal orders or a single marchant order to be added.
    if (!Q_Pedido_Romaneio.active()) {
        sequencial_romaneio.clear();
        if (c.marchant.size() > 1 && c.normal.isEmpty()) {
            d.error(kMarchant);
            ui::Abort();
        }
        if (!c.marchant.isEmpty() && !c.normal.isEmpty())
            d.information(avisoMarchant);
        CriaOuEscolheRomaneio();
        gbRomaneio->setTitle(S(" Romaneio Número - ") + sequencial_romaneio);
        ordem_carregamento = maiorPosicao();
        lista = c.normal.isEmpty() ? c.marchant : c.normal;
    } else {
        // A load list that already carries a marchant order takes no other order. An empty list
        // has no row to ask and passes.
        if (Q_Pedido_Romaneio.isEmpty() ? false : Q_Pedido_Romaneio.fieldByName(QStringLiteral("MARCHANT")).asInteger() > 0) {
            d.information(S("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! "));
            ui::Abort();
        }
        if (!Q_Pedidos.isEmpty() && ehMarchant(Q_Pedidos)) {
            d.information(avisoMarchant);
            if (c.normal.isEmpty())
                ui::Abort();
        }
        ordem_carregamento = maiorPosicao();
        lista = c.normal;
    }
    // Remembered now, because abreRomaneio below opens the query and the question could no longer
    // be answered.
    const bool novoNaTela = !Q_Pedido_Romaneio.active();
    sequencialPedidosIncluir = lista;
    count = int(lista.size());
    QStringList chaves;
    for (double k : lista)
        chaves << N(k);
    clausula_in = chaves.join(u',');
    // Appended after the highest position where the load list keeps its
    // numbering; a new or reopened one is renumbered afterwards.
    IncluiPedidosRomaneio(count, sequencialPedidosIncluir, sequencial_romaneio, todos || existe_romaneio);
    abrePedidos();
    abreRomaneio();
    mostraQuantidade();
    // Covers the orders written without a position, which are the selected ones when
    // existe_romaneio is false, and also a list just put on screen. Adding all to a list already
    // open skips this, as those orders were appended after the highest position. With
    // existe_romaneio true the stored numbering is kept and extended.
    if (!existe_romaneio && (novoNaTela || !todos)) {
        renumera();
        if (!novoNaTela)
            Q_Pedido_Romaneio.last();
    }
    estadoRomaneio();
}

// ---- giving orders back ----

void TF_AdicionaPedidoRomaneio::devolvePedidos(const QList<double>& pedidos)
{
    // The keys travel through the helper table under key 0, which is emptied first so that
    // leftovers do not join the removal. The struct empties it again on every way out. Its call is
    // wrapped in ui::guard because an exception leaving a destructor would end the program.
    LimpaClausulaIn(0);
    struct Limpa {
        ~Limpa() { ui::guard([] { LimpaClausulaIn(0); }); }
    } limpa;
    for (double k : pedidos)
        InsereClausulaIn(0, k);
    if (pedidos.isEmpty())
        return;
    db::Session& s = sessao();
    const db::Params p = params({{"SEQUENCIAL_ROMANEIO", sequencial_romaneio.toDouble()}});
    QString faturado;
    // Checking and releasing share one transaction with the rows locked, so an order cannot be
    // invoiced between the two steps. Locking in key order keeps two overlapping removals from
    // waiting for each other. If one of three orders has state F, the lambda returns before the
    // UPDATE and none of the three is released.
    s.transact([&] {
        // The orders' rows first: an order invoiced meanwhile refuses the whole removal.
        db::Result r = s.exec(S("SELECT ") + m_regras.programa
                                  + S(" P.SEQUENCIAL_PEDIDO, P.SITUACAO FROM KORVA_VEN.PEDIDO P "
                                      "WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0) "
                                      "AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
                                      "ORDER BY P.SEQUENCIAL_PEDIDO FOR UPDATE"),
                              p);
        for (int i = 0; i < r.rows(); ++i)
            if (r.text(i, 1) == QLatin1String("F")) {
                faturado = r.text(i, 0);
                return;
            }
        // Repeating the load list number in the condition leaves alone any order that has moved to
        // another list in the meantime.
        s.exec(S("UPDATE ") + m_regras.programa
                   + S(" KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0 "
                       "WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0) "
                       "AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
               p);
    });
    // The message waits until the transaction is over, so the rows are not locked while the dialog
    // is open.
    if (!faturado.isEmpty()) {
        ui::Dialogs::instance().error(S("Operação não Permitida! O Pedido (") + faturado + S("), está Faturado!"));
        ui::Abort();
    }
}

void TF_AdicionaPedidoRomaneio::excluiRomaneioVazio(bool conferirItens)
{
    // The conditions are part of the DELETE itself, so the call does nothing when the list still
    // has orders or belongs to another user. With conferirItens, rows in ITEM_ROMANEIO also keep
    // it from being deleted.
    QString sql = S("DELETE ") + m_regras.programa
                  + S(" FROM KORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
                      "AND R.USUARIO_VISTO = UPPER(SESSION_USER) "
                      "AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)");
    if (conferirItens)
        sql += S(" AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_ROMANEIO I WHERE I.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)");
    sessao().exec(sql, params({{"SEQUENCIAL_ROMANEIO", sequencial_romaneio.toDouble()}}));
}

// Collects the keys to give back. An invoiced order ends the action before anything is written;
// devolvePedidos repeats that test under lock, as the rows on screen may be out of date. When all
// are removed and soFechados is false, orders with a shipped quantity are passed over, so the list
// may not end up empty.
QList<double> TF_AdicionaPedidoRomaneio::selecionadosRomaneio(bool todos)
{
    QList<double> pedidos;
    db::Query& q = Q_Pedido_Romaneio;
    const QVariantList marcados = DBGrid2->selectedKeys();
    for (int r = 0; r < q.recordCount(); ++r) {
        const QVariant chave = q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).valueAt(r);
        if (!todos && !marcados.contains(chave))
            continue;
        if (todos && !m_regras.soFechados && q.fieldByName(QStringLiteral("QDTE_EXPEDIDO")).valueAt(r).toDouble() != 0)
            continue;
        if (q.fieldByName(QStringLiteral("SITUACAO")).valueAt(r).toString() == QLatin1String("F")) {
            ui::Dialogs::instance().error(S("Operação não Permitida! O Pedido (") + chave.toString()
                                          + S("), está Faturado!"));
            ui::Abort();
        }
        pedidos << chave.toDouble();
    }
    return pedidos;
}

void TF_AdicionaPedidoRomaneio::esvaziado()
{
    // The load list has to be deleted first: estadoSemRomaneio clears sequencial_romaneio, which
    // the DELETE uses as its parameter.
    excluiRomaneioVazio(!m_regras.soFechados);
    estadoSemRomaneio();
    b_Romaneio->setEnabled(false);
    b_Romaneio->setVisible(false);
}

void TF_AdicionaPedidoRomaneio::b_RemoveClick()
{
    if (!b_Remove->isEnabled())
        return;
    if (!Q_Pedido_Romaneio.active() || DBGrid2->selectedCount() == 0) {
        ui::Dialogs::instance().error(kSelecione);
        ui::Abort();
    }
    devolvePedidos(selecionadosRomaneio(false));
    abrePedidos();
    abreRomaneio();
    mostraQuantidade();
    // With orders left, renumbering closes the gaps: taking position 2 out of four turns 3 and 4
    // into 2 and 3. The count is read once more because renumera has reopened the list.
    if (!Q_Pedido_Romaneio.isEmpty()) {
        mostraPeso();
        renumera();
        mostraQuantidade();
        return;
    }
    esvaziado();
}

void TF_AdicionaPedidoRomaneio::b_Remove_TodosClick()
{
    if (!b_Remove_Todos->isEnabled() || !Q_Pedido_Romaneio.active())
        return;
    devolvePedidos(selecionadosRomaneio(true));
    abrePedidos();
    abreRomaneio();
    // Orders passed over as shipped may remain, and the load list is then kept. The window lets go
    // of it in either case.
    if (Q_Pedido_Romaneio.isEmpty())
        excluiRomaneioVazio(!m_regras.soFechados);
    estadoSemRomaneio();
    b_Romaneio->setEnabled(false);
    b_Romaneio->setVisible(false);
}

// ---- sending ----

void TF_AdicionaPedidoRomaneio::preparaEnvio(const QString& romaneio)
{
    const QVariant entrega =
        db::firstValue(S("SELECT /*PRG# 0231*/ NVL(UTILIZA_ORDEM_ENTREGA, 0) FROM KORVA_VEN.PARAMETROS "
                  "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                params({{"CODIGO_EMPRESA", empresa()}}));
    // NVL turns an empty setting into 0, so a null here means that the company has no row of
    // parameters at all, and sending stops before the load list is marked.
    if (entrega.isNull()) {
        ui::Dialogs::instance().warning(S("É necessário configurar o tipo da ordem do romaneio \r"
                                          "no programa de parâmetros de vendas. "));
        ui::Abort();
    }
    // The delivery sequence is the loading sequence reversed.
    if (entrega.toInt() == 1)
        sessao().exec(faturamento_sql::inverteOrdem(), params({{"p_sequencial_romaneio", romaneio.toDouble()}}));
}

void TF_AdicionaPedidoRomaneio::b_EnviarClick()
{
    if (!b_enviar->isEnabled() || sequencial_romaneio.isEmpty())
        return;
    // A copy of the number, so that each step of the sending works on the same load list whatever
    // happens to the member meanwhile.
    const QString romaneio = sequencial_romaneio;
    if (!F_DigitacaoPedido->ValidaTipoFretePedidoRomaneio(romaneio.toDouble()))
        ui::Abort();
    TF_ExpedicaoNovoConsultaClienteSefaz::LiberaRomaneio(this, romaneio.toDouble(), romaneio);
    db::Session& s = sessao();
    // If a transaction is already running, this joins it and leaves commit and rollback to whoever
    // started it. Otherwise the reversal of the sequence and the sent mark are stored together or
    // not at all, and the exception goes on to the caller after the rollback.
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    try {
        preparaEnvio(romaneio);
        s.exec(S("UPDATE ") + m_regras.programa
                   + S(" KORVA_VEN.ROMANEIO SET EXPEDIDO = 1, OBSERVACOES = :OBSERVACOES "
                       "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
               params({{"OBSERVACOES", Edit1->text()}, {"SEQUENCIAL_ROMANEIO", romaneio.toDouble()}}));
        if (propria)
            s.commit();
    } catch (...) {
        if (propria && s.inTransaction())
            s.rollback();
        throw;
    }
    // estadoSemRomaneio sets both labels to zero, so their texts are saved and put back; the user
    // still sees the figures of the list just sent.
    const QString peso = Label5->text(), quantidade = Label4->text();
    estadoSemRomaneio();
    Label4->setText(quantidade);
    Label5->setText(peso);
    AtualizaBotaoRomaneio();
    // Comes last, so the remarks are still in the field if sending failed and has to be repeated.
    Edit1->clear();
}

// ---- closing and layout ----

bool TF_AdicionaPedidoRomaneio::FormClose()
{
    // A load list with orders cannot simply be left behind: the user either sends it or gives all
    // its orders back. A false result from ui::guard reaches closeEvent and keeps the window open.
    if (!Q_Pedido_Romaneio.active() || Q_Pedido_Romaneio.isEmpty())
        return true;
    return ui::guard([this] {
        if (ui::Dialogs::instance().question(S("Deseja enviar o romaneio gerado para expedição ?")))
            b_EnviarClick();
        else
            b_Remove_TodosClick();
    });
}

void TF_AdicionaPedidoRomaneio::closeEvent(QCloseEvent* event)
{
    // Ignoring the event is what makes Qt keep the window; the base class gets the event after the
    // question of the open load list is settled.
    if (!FormClose()) {
        event->ignore();
        return;
    }
    TF_Single_Form5::closeEvent(event);
}

} // namespace korva
