// What an inbound invoice did to the assets its items were charged to: the
// detail's "Histórico do Bem" tab and the screen of one line.
#include "inbound/detail/equipamento/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "inbound/detail/AbaDetalhe.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korva {

// Lists the history lines an inbound invoice wrote for the assets its items were charged to, and
// lets the user add, change and delete them. One query with cached updates feeds both the tab's
// read-only grid and the line's screen, which edits that query's current record through the same
// data source. The tab object builds the query first, then the grid and buttons, then the screen,
// and hands the screen its MainTable last. BemDaNota is the rule both share: the screen applies it
// on leaving the code field and beforePost applies it again by id. The list follows the header's
// invoice through abre(), which binds the invoice number and rereads.
TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo* F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = nullptr;

namespace {

// DESCRICAO and CODIGO_BEM come from the asset, not from the history table, so they are for
// display and the update statements leave them out. The inner join drops a line whose asset does
// not exist. OBSERVACAO is a 50-character form of the text for the grid: RPAD cuts 60 characters
// to 50 and fills 10 characters up with 40 blanks. The full text stays in OBSERVACOES, which the
// memo edits.
const char* const kSqlHistoricoEquip = R"sql(SELECT /*PRG #1754*/ B.DESCRICAO, H.ID_HISTORICO_NOTA_EQUIPAMENTO, H.ID_BEM,
       H.SEQUENCIAL_NOTA_ENTRADA, H.OBSERVACOES, B.CODIGO_BEM, PG_CATALOG.RPAD(H.OBSERVACOES, 50) OBSERVACAO
  FROM KORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO H
  JOIN KORVA_FIS.BEM B ON B.ID_BEM = H.ID_BEM
 WHERE H.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)sql";

} // namespace

namespace nota_entrada {

// The column name becomes part of the SQL text, since a column cannot be a bound parameter, so it
// must be a numeric column of BEM; the callers here pass the literals CODIGO_BEM and ID_BEM. The
// value and the invoice are bound as parameters.
bool BemDaNota(const QVariant& nota, const char* coluna, const QVariant& valor, QVariant* codigo, QVariant* id,
               QVariant* descricao)
{
    db::Query q;
    // EXISTS instead of a join keeps the result at one row per asset: an asset charged by three
    // items of the invoice still comes back once.
    q.setSql(QStringLiteral("SELECT /*PRG #1754*/ B.DESCRICAO, B.CODIGO_BEM, B.ID_BEM FROM KORVA_FIS.BEM B"
                            " WHERE B.%1 = :VALOR AND EXISTS (SELECT 1 FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O"
                            " WHERE O.ID_BEM = B.ID_BEM AND O.SEQUENCIAL_NOTA_ENTRADA = :NOTA)")
                 .arg(QLatin1String(coluna)));
    q.paramByName(QStringLiteral("VALOR")).setAsFloat(valor.toDouble());
    q.paramByName(QStringLiteral("NOTA")).setValue(nota);
    q.open();
    // On false the output parameters are left as the caller set them, so they must not be read
    // then.
    if (q.isEmpty())
        return false;
    // The outputs are optional: beforePost passes none and uses just the answer, while the code
    // field asks for all three.
    if (codigo)
        *codigo = q.fieldByName(QStringLiteral("CODIGO_BEM")).value();
    if (id)
        *id = q.fieldByName(QStringLiteral("ID_BEM")).value();
    if (descricao)
        *descricao = q.fieldByName(QStringLiteral("DESCRICAO")).value();
    return true;
}

} // namespace nota_entrada

// ---- The line's screen ----

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(
    TF_Nota_Entrada_Detalhe_Novo& detalhe, ui::DataSource* DS_HistoricoEquip)
    // No parent: the detail finds its own controls by name, and these share some names.
    : TF_DetailGrid2(nullptr), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Histórico do Equipamento"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    auto* rotuloBem = new QLabel(QStringLiteral("Bem"), corpo);
    g->addWidget(rotuloBem, 0, 0);
    DBEdit4 = new ui::DBEdit(corpo);
    rotuloBem->setBuddy(DBEdit4);
    DBEdit4->setObjectName(QStringLiteral("DBEdit4"));
    DBEdit4->setDataSource(DS_HistoricoEquip);
    DBEdit4->setDataField(QStringLiteral("CODIGO_BEM"));
    DBEdit4->setFixedWidth(90);
    g->addWidget(DBEdit4, 0, 1);
    b_equipamento = new ui::SpeedButton(QStringLiteral("..."), corpo);
    b_equipamento->setObjectName(QStringLiteral("b_equipamento"));
    b_equipamento->setToolTip(QStringLiteral("Pesquisar Bem"));
    g->addWidget(b_equipamento, 0, 2);
    DBText5 = new QLabel(corpo);
    DBText5->setObjectName(QStringLiteral("DBText5"));
    g->addWidget(DBText5, 0, 3);
    auto* rotuloObs = new QLabel(QStringLiteral("Observações"), corpo);
    g->addWidget(rotuloObs, 1, 0, Qt::AlignTop);
    DBMemo1 = new ui::DBMemo(corpo);
    rotuloObs->setBuddy(DBMemo1);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(DS_HistoricoEquip);
    DBMemo1->setDataField(QStringLiteral("OBSERVACOES"));
    DBMemo1->setMaxLength(512);
    // Tabs are part of the text.
    DBMemo1->setTabChangesFocus(false);
    g->addWidget(DBMemo1, 1, 1, 1, 3);
    g->setColumnStretch(3, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(560, 280);
    ui::on(b_equipamento, &QAbstractButton::clicked, this, [this] { b_equipamentoClick(b_equipamento); });
    ui::ligaTeclaBusca(DBEdit4, b_equipamento);
    // Typed codes are checked when the focus leaves the field; the search button reaches the same
    // handler by calling it directly.
    DBEdit4->onExit = [this](QObject* s) { DBEdit4Exit(s); };
    // DBText5 is a plain label with no data binding, so it has to be refreshed whenever the data
    // source reports a change. The signal can arrive before the owner has set MainTable, which
    // happens after this constructor returns; mostraDescricao tests for that.
    connect(DS_HistoricoEquip, &ui::DataSource::dataChange, this, [this] { mostraDescricao(); });
    FormCreate(this);
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = this;
}

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::~TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo()
{
    // A screen built later takes over the global pointer, so the destructor clears it just when it
    // still points at this one.
    if (F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo == this)
        F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::FormCreate(QObject*)
{
    // Runs at the end of the constructor because DBEdit4 must already exist.
    FirstTabField = DBEdit4;
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::mostraDescricao()
{
    // Shows an empty text while there is no table or it is closed, so the description of an
    // earlier line does not stay on screen.
    DBText5->setText(MainTable && MainTable->active() ? MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString()
                                                      : QString());
}

// Offers the assets charged by the current invoice, writes the chosen code into the record and
// then runs the field's exit check, so a picked code and a typed one end up filled in the same
// way.
void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::b_equipamentoClick(QObject*)
{
    if (!b_equipamento->isEnabled() || !MainTable)
        return;
    DBEdit4->setFocus();
    // The search form is shared through a global and created on first use. Its query may still
    // hold an earlier search, so it is closed before its SQL is replaced.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal->Query->close();
    // DISTINCT is needed because the join yields one row per cost share: an asset charged by two
    // items would otherwise be offered twice. ORDER BY 2 sorts by the description. The description
    // is compared in upper case, so the pattern bound to WordSearch has to be in upper case too.
    F_PesquisaGlobal->Query->setSql(
        QStringLiteral("SELECT DISTINCT /*PRG #1754*/ B.CODIGO_BEM \"Código\", B.DESCRICAO \"Descrição\","
                       " B.ID_BEM \"Código Identificador\" FROM KORVA_FIS.BEM B"
                       " JOIN KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O ON O.ID_BEM = B.ID_BEM"
                       " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND UPPER(B.DESCRICAO) LIKE :WordSearch ORDER BY 2"));
    F_PesquisaGlobal->Query->paramByName(QStringLiteral("NOTA"))
        .setValue(m_detalhe.Lista->Q_Nota_Entrada->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    // The value Open() returns is stored in CODIGO_BEM below, so this has to keep pointing at the
    // code, the first column of the SELECT.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    // Without a choice the record is left as it was and is not put into edit state.
    if (escolhido.isNull())
        return;
    if (MainTable->state() != db::DatasetState::Insert && MainTable->state() != db::DatasetState::Edit)
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("CODIGO_BEM")).setValue(escolhido);
    // Setting the code alone would leave ID_BEM and DESCRICAO of the previous asset in the record;
    // the exit handler looks both up.
    DBEdit4Exit(DBEdit4);
}

// Turns the code into the asset's id and description, provided the invoice charges that asset. An
// unknown code, or one of an asset the invoice does not charge, stops here with the focus back in
// the field.
void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4Exit(QObject*)
{
    if (!MainTable || !MainTable->active())
        return;
    db::Field& codigo = MainTable->fieldByName(QStringLiteral("CODIGO_BEM"));
    QVariant cod, id, descricao;
    // An empty code reads as 0, which names no asset.
    if (!nota_entrada::BemDaNota(
            m_detalhe.Lista->Q_Nota_Entrada->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value(),
            "CODIGO_BEM", codigo.isNull() ? QVariant(0.0) : QVariant(codigo.asFloat()), &cod, &id, &descricao)) {
        ui::Dialogs::instance().information(QStringLiteral("Bem Inválido! Não existe lançamento para o mesmo nesta nota !"));
        // The focus is set before Abort because nothing after Abort is meant to run: the writes
        // below would otherwise store the unset cod and id.
        DBEdit4->setFocus();
        ui::Abort();
    }
    // Field values can be written just in Insert or Edit state, so a line that was merely being
    // viewed is put into edit first.
    if (MainTable->state() != db::DatasetState::Insert && MainTable->state() != db::DatasetState::Edit)
        MainTable->edit();
    codigo.setValue(cod);
    // Of the three fields written here ID_BEM is the one the update statements store; the code and
    // the description keep the screen and the grid in step with it.
    MainTable->fieldByName(QStringLiteral("ID_BEM")).setValue(id);
    MainTable->fieldByName(QStringLiteral("DESCRICAO")).setValue(descricao);
    mostraDescricao();
}

// ---- The detail's tab ----

TF_Nota_Entrada_Historico_Bem::TF_Nota_Entrada_Historico_Bem(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    // The query is a child of the detail, while its data source below is a child of this tab
    // object.
    Q_HistoricoEquip = new db::Query(&detalhe);
    Q_HistoricoEquip->setObjectName(QStringLiteral("Q_HistoricoEquip"));
    Q_HistoricoEquip->setSql(QString::fromUtf8(kSqlHistoricoEquip));
    // The SELECT joins two tables, so changes are cached and written through the three statements
    // below, which touch the history table alone.
    Q_HistoricoEquip->setCachedUpdates(true);
    db::UpdateSql& u = Q_HistoricoEquip->updateSql();
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #1754*/ INTO KORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM,"
        " SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES) VALUES (:ID_HISTORICO_NOTA_EQUIPAMENTO, :ID_BEM,"
        " :SEQUENCIAL_NOTA_ENTRADA, :OBSERVACOES)")};
    // The OLD_ parameter carries the key as it was read, so the WHERE finds the stored row. The
    // invoice number is not in the SET list: a line stays with the invoice it was created for.
    u.modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #1754*/ KORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO SET ID_BEM = :ID_BEM, OBSERVACOES = :OBSERVACOES"
        " WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO")};
    u.deleteSQL = QStringList{QStringLiteral("DELETE /*PRG #1754*/ FROM KORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO"
                                             " WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO")};
    // afterInsert fills the keys the user does not type, and beforePost refuses a line whose asset
    // the invoice does not charge.
    Q_HistoricoEquip->afterInsert = [this](db::Dataset& d) { Q_HistoricoEquipAfterInsert(d); };
    Q_HistoricoEquip->beforePost = [this](db::Dataset& d) { Q_HistoricoEquipBeforePost(d); };
    DS_HistoricoEquip = new ui::DataSource(Q_HistoricoEquip, this);

    auto* h = new QHBoxLayout(aba);
    h->setContentsMargins(2, 2, 2, 2);
    view_HistoricoEquip = new ui::DBGrid(aba);
    view_HistoricoEquip->setObjectName(QStringLiteral("view_HistoricoEquip"));
    view_HistoricoEquip->setDataSource(DS_HistoricoEquip);
    view_HistoricoEquip->setReadOnly(true);
    using ui::ColunaLargura;
    view_HistoricoEquip->setColumns({ColunaLargura("CODIGO_BEM", "Bem", 90, true),
                                     ColunaLargura("DESCRICAO", "Descrição", 320, true),
                                     ColunaLargura("OBSERVACAO", "Observação", 420, true)});
    h->addWidget(view_HistoricoEquip, 1);
    auto* painel = new QWidget(aba);
    painel->setObjectName(QStringLiteral("PanelHistorico"));
    auto* botoes = new QVBoxLayout(painel);
    botoes->setContentsMargins(0, 0, 0, 0);
    b_AdicionaHistorico = nota_entrada::BotaoDaAba(painel, "b_AdicionaHistorico", "Adiciona", "Adiciona registro ");
    b_ModificaHist = nota_entrada::BotaoDaAba(painel, "b_ModificaHist", "Modifica", "Modifica registro ");
    b_ExcluiHistorico = nota_entrada::BotaoDaAba(painel, "b_ExcluiHistorico", "Exclui", "Exclui registro ");
    for (ui::SpeedButton* b : {b_AdicionaHistorico, b_ModificaHist, b_ExcluiHistorico})
        botoes->addWidget(b);
    botoes->addStretch(1);
    h->addWidget(painel);
    // Entries and action pointers are matched by position, so both lists must keep the same order.
    // The keys are Insert to add, Return to change and Ctrl+Delete to delete.
    PopupMenu9 = nota_entrada::MenuDaGrade(view_HistoricoEquip,
                                           {{"MenuItem6", "Adiciona", Qt::Key_Insert},
                                            {"MenuItem7", "Modifica", Qt::Key_Return},
                                            {"MenuItem8", "Exclui", Qt::CTRL | Qt::Key_Delete}},
                                           {&MenuItem6, &MenuItem7, &MenuItem8});

    // The screen has no Qt parent, so this unique_ptr is its owner. It needs DS_HistoricoEquip to
    // exist already, as its controls bind to it in the constructor.
    m_tela = std::make_unique<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo>(detalhe, DS_HistoricoEquip);
    m_tela->MainTable = Q_HistoricoEquip;

    // Each button and its menu entry share one handler, and the handlers test the button's enabled
    // state themselves, so disabling a button also blocks its menu entry and shortcut.
    ui::on(b_AdicionaHistorico, &QAbstractButton::clicked, this, [this] { b_AdicionaHistoricoClick(b_AdicionaHistorico); });
    ui::on(b_ModificaHist, &QAbstractButton::clicked, this, [this] { b_ModificaHistClick(b_ModificaHist); });
    ui::on(b_ExcluiHistorico, &QAbstractButton::clicked, this, [this] { b_ExcluiHistoricoClick(b_ExcluiHistorico); });
    ui::on(MenuItem6, &QAction::triggered, this, [this] { b_AdicionaHistoricoClick(MenuItem6); });
    ui::on(MenuItem7, &QAction::triggered, this, [this] { b_ModificaHistClick(MenuItem7); });
    ui::on(MenuItem8, &QAction::triggered, this, [this] { b_ExcluiHistoricoClick(MenuItem8); });
    ui::on(view_HistoricoEquip, &QAbstractItemView::doubleClicked, this,
           [this] { view_HistoricoEquipDblClick(view_HistoricoEquip); });
}

// Members go before the QObject base deletes its children, so the screen is destroyed while the
// data source its controls use is still alive.
TF_Nota_Entrada_Historico_Bem::~TF_Nota_Entrada_Historico_Bem() = default;

// The invoice header is the list's own query, so its current record decides which invoice the tab
// works on.
db::Query& TF_Nota_Entrada_Historico_Bem::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

void TF_Nota_Entrada_Historico_Bem::abre()
{
    // Closed first so that the new invoice number takes effect on the reopening.
    Q_HistoricoEquip->close();
    Q_HistoricoEquip->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    Q_HistoricoEquip->open();
}

// Fills both keys as soon as the line is inserted, since the insert statement needs them and no
// control on the screen edits them.
void TF_Nota_Entrada_Historico_Bem::Q_HistoricoEquipAfterInsert(db::Dataset& d)
{
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    d.fieldByName(QStringLiteral("ID_HISTORICO_NOTA_EQUIPAMENTO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO")));
}

// Last check before a line is accepted, by ID_BEM and not by the code. It also catches a new line
// posted without an asset, which the field's exit handler may not have seen.
void TF_Nota_Entrada_Historico_Bem::Q_HistoricoEquipBeforePost(db::Dataset& d)
{
    const db::Field& bem = d.fieldByName(QStringLiteral("ID_BEM"));
    if (bem.isNull()
        || !nota_entrada::BemDaNota(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value(), "ID_BEM",
                                    bem.value())) {
        ui::Dialogs::instance().information(QStringLiteral("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"));
        m_tela->DBEdit4->setFocus();
        ui::Abort();
    }
    // OBSERVACAO is computed by the SELECT, so a line posted now has to get its grid text here. A
    // 100-character remark shows its first 40 until abre() reads the line again.
    d.fieldByName(QStringLiteral("OBSERVACAO")).setAsString(d.fieldByName(QStringLiteral("OBSERVACOES")).asString().left(40));
}

void TF_Nota_Entrada_Historico_Bem::b_AdicionaHistoricoClick(QObject*)
{
    if (!b_AdicionaHistorico->isEnabled())
        return;
    nota_entrada::GravaCabecalhoAntes(m_detalhe, true);
    // The header's number can differ from the one the lines were read for, for example 100 in the
    // parameter and 101 in the header. The list is then reread, so the new line is not added among
    // another invoice's lines.
    if (Q_HistoricoEquip->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()
        != Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value())
        abre();
    m_tela->NovoRegistro(*Q_HistoricoEquip);
}

void TF_Nota_Entrada_Historico_Bem::b_ModificaHistClick(QObject*)
{
    // Return or a double-click on an empty or closed list does nothing, as there is no current
    // line to open.
    if (!b_ModificaHist->isEnabled() || !Q_HistoricoEquip->active() || Q_HistoricoEquip->isEmpty())
        return;
    m_tela->AlteraRegistro(*Q_HistoricoEquip);
    // Rereads the lines so that the grid shows the stored values, including the text the SELECT
    // derives.
    abre();
}

void TF_Nota_Entrada_Historico_Bem::b_ExcluiHistoricoClick(QObject*)
{
    if (!b_ExcluiHistorico->isEnabled() || !Q_HistoricoEquip->active() || Q_HistoricoEquip->isEmpty())
        return;
    m_tela->ExcluiRegistro(*Q_HistoricoEquip);
}

void TF_Nota_Entrada_Historico_Bem::view_HistoricoEquipDblClick(QObject* Sender)
{
    if (b_ModificaHist->isEnabled())
        b_ModificaHistClick(Sender);
}

} // namespace korva
