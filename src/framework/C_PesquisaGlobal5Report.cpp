/*
 * Runs a search dialog described by parametrosPesquisa and returns the chosen values as texts.
 * Open prepares the grid from an unfiltered run of the caller's SQL, then FormShow starts a first
 * search, and the dialog is shown unless that search already left one row. Each search rebuilds
 * the whole text from the caller's SQL and reopens the query, so the ticks last only until the
 * next one. The result is read from the query's current state, which is why the query is closed
 * and the parameters are cleared only after that. Grid and query keep the same current row through
 * followQuery and rowChosen, with m_following stopping the echo.
 */
#include "framework/C_PesquisaGlobal5Report.h"

#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/FormKeyboard.h"
#include "framework/SearchCondition.h"
#include "framework/SelectionGridModel.h"
#include "framework/SqlNames.h"
#include "framework/SqlSort.h"
#include "framework/WaitCursor.h"
#include "ui/Abort.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>
#include <string>

namespace korva {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// The same name goes into the condition's text and into paramByName, so both must use this
// constant.
const QString parameterName = QStringLiteral("WordSearch");
// With multiple selection the caller's SQL has to deliver this column; 1 in it means ticked.
const QString selField = QStringLiteral("SEL");

// Texts of the dialog.
const QString msgSituacao = QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !");

// The tick column, nine data columns and the flag column.
constexpr int kColumns = 11;
// Column 10 is the flag column, so the data columns are 1 to 9.
constexpr int kLastDataColumn = 9;

// The order matters, since DefaultOperator is a 1-based position in this list: 1 gives "Iniciado"
// and 4 gives "=".
QStringList operators()
{
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

[[noreturn]] void listIndexError(int index)
{
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

// Compares the item's data, which holds the server's spelling, and not the upper-case text the
// user sees. Returns -1 when no entry matches.
int itemOfName(const QComboBox* combo, const QString& name)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toString().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : Form(parent), Band(this), Panel_ToolBar(Band.Panel_ToolBar), ToolBar1(Band.ToolBar1)
{
    buildForm();
    FormCreate(this);
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report()
{
    // The grid lets go of the query before it ends.
    cxGrid1->setModel(nullptr);
}

void TF_PesquisaGlobal5Report::buildForm()
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(640, 420);

    B_OK = Band.addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = Band.addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    Band.addDivider();
    B_Localiza = Band.addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                QStringLiteral("Localiza um registro"));
    B_Localiza->setEnabled(false);
    B_Tabela = Band.addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    ToolBarBand::setButtonVisible(B_Tabela, false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* search = new QGridLayout(Panel1);
    ComboBox1 = new ui::ComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new ui::ComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(operators());
    Word_Search = new ui::Edit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    pnlAtivo = new QFrame(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto* situations = new QHBoxLayout(pnlAtivo);
    situations->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new ui::CheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new ui::CheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    situations->addWidget(chkAtivos);
    situations->addWidget(chkInativos);
    search->addWidget(ComboBox1, 0, 0);
    search->addWidget(ComboBox2, 0, 1);
    search->addWidget(Word_Search, 0, 2);
    search->addWidget(RadioMaiuscula, 1, 0);
    search->addWidget(RadioMinuscula, 1, 1);
    search->addWidget(RadioIdentico, 1, 2);
    search->addWidget(pnlAtivo, 1, 3);
    search->setColumnStretch(2, 1);
    mainLayout()->addWidget(Panel1);

    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    // The ticks stay in the cache: no update texts, never applied.
    Query->setCachedUpdates(true);
    DataSource1 = new ui::DataSource(Query, this);
    cxGrid1DBTableView1 = new SelectionGridModel(DataSource1, this);
    cxGrid1DBTableView1->setColumns(QList<ui::DatasetModel::Column>(kColumns, {QString(), QString(), true}));
    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(cxGrid1DBTableView1);
    // The model paints the current row; the view's own selection would hide it.
    cxGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->verticalHeader()->hide();
    cxGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    mainLayout()->addWidget(cxGrid1, 1);

    pnlMultiplasSelecao = new QFrame(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto* marks = new QHBoxLayout(pnlMultiplasSelecao);
    const auto markButton = [this, marks](const QString& name, const QString& hint) {
        auto* b = new ui::SpeedButton(hint, pnlMultiplasSelecao);
        b->setObjectName(name);
        b->setToolTip(hint);
        marks->addWidget(b);
        return b;
    };
    b_SelecionarTodos = markButton(QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = markButton(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = markButton(QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"));
    marks->addStretch(1);
    mainLayout()->addWidget(pnlMultiplasSelecao);

    PopupMenu1 = new QMenu(this);
    Pesquisar1 = PopupMenu1->addAction(QStringLiteral("&Localizar"));
    // Return has two meanings by focus: this menu belongs to the form and takes it as OK, while
    // the menu set on Word_Search takes it as a search.
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    OK1 = PopupMenu1->addAction(QStringLiteral("OK"));
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addAction(QStringLiteral("Cancela"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    FormKeyboard::setPopupMenu(this, PopupMenu1);
    PopupMenu2 = new QMenu(this);
    Localizar1 = PopupMenu2->addAction(QStringLiteral("Localizar"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    FormKeyboard::setPopupMenu(Word_Search, PopupMenu2);

    ui::on(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::on(B_Cancela, &QAbstractButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    ui::on(B_Localiza, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });
    // Clicks only: setting the boxes in FormShow runs no search of its own.
    ui::on(chkAtivos, &QAbstractButton::clicked, this, [this] { chkAtivosClick(chkAtivos); });
    ui::on(chkInativos, &QAbstractButton::clicked, this, [this] { chkInativosClick(chkInativos); });
    ui::on(Pesquisar1, &QAction::triggered, this, [this] { Pesquisar1Click(Pesquisar1); });
    ui::on(OK1, &QAction::triggered, this, [this] { OK1Click(OK1); });
    ui::on(Cancela1, &QAction::triggered, this, [this] { Cancela1Click(Cancela1); });
    ui::on(Localizar1, &QAction::triggered, this, [this] { Localizar1Click(Localizar1); });
    ui::on(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(Word_Search); });
    ui::on(b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { b_SelecionarTodosClick(b_SelecionarTodos); });
    ui::on(b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { b_DesmarcarTodosClick(b_DesmarcarTodos); });
    ui::on(b_InverterSelecao, &QAbstractButton::clicked, this, [this] { b_InverterSelecaoClick(b_InverterSelecao); });
    ui::on(cxGrid1, &QAbstractItemView::doubleClicked, this, [this] { cxGrid1DBTableView1DblClick(cxGrid1); });

    // The selection model exists only once setModel has run, and another setModel would replace it
    // and lose this connection.
    connect(cxGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { rowChosen(current.row()); });
    connect(Query, &db::Dataset::recordChanged, this, &TF_PesquisaGlobal5Report::followQuery);
    // A reopen resets the model, and with it the view's hidden columns.
    connect(cxGrid1DBTableView1, &QAbstractItemModel::modelReset, this, [this] {
        showColumns();
        followQuery();
    });
}

void TF_PesquisaGlobal5Report::FormCreate(QObject*)
{
    LimpaParametros();
}

void TF_PesquisaGlobal5Report::LimpaParametros()
{
    parametrosPesquisa = TParametrosPesquisa{};
}

// The caller's SQL becomes a derived table named T, so conditions can name its result columns
// whatever joins or grouping it has inside. The list has five entries, with the caller's SQL as
// one of them even if it spans several lines; WhereMarker is entry 3 and OrderMarker entry 4.
QStringList TF_PesquisaGlobal5Report::consultaBase() const
{
    return {QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "),
            SqlSort::WhereMarker, SqlSort::OrderMarker};
}

void TF_PesquisaGlobal5Report::MontaConsulta()
{
    Query->close();
    Query->setSql(consultaBase());
    Query->open();
}

// Exceptions do not leave the main block: the outer catch turns them into nullptr. An accepted
// dialog with no row ticked gives an empty list instead, so callers can tell the two apart.
std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::unique_ptr<QStringList> escolhidos;
    try {
        // An Accepted left over from the previous call would make this one skip the dialog and
        // return at once.
        setResult(QDialog::Rejected);
        // Failures here are swallowed: inside a transaction they must not abort it.
        emSavepoint([this] { prepare(); });
        // The first search is part of the call: its failure gives nil too; a
        // list of several rows ends it silently and shows.
        try {
            FormShow(this);
        } catch (const ui::SilentAbort&) {
        }
        // Its search may have chosen the only row already.
        const int modal = result() == QDialog::Accepted ? int(QDialog::Accepted)
                                                        : ui::Dialogs::instance().showModal(this);
        FormCloseQuery(modal);
        if (modal == QDialog::Accepted) {
            // The values are read while the query is still open and ResultField is still set, so
            // the reset has to come after.
            escolhidos = chosenValues();
            LimpaParametros();
        }
    } catch (...) {
        LimpaParametros();
        escolhidos.reset();
    }
    Query->close();
    return escolhidos;
}

// Uses the query's own session or else the default one; with neither, the work runs without a
// savepoint. Exceptions still reach the caller.
void TF_PesquisaGlobal5Report::emSavepoint(const std::function<void()>& trabalho)
{
    db::Session* session = Query->session() ? Query->session() : db::Session::defaultSession();
    if (session)
        session->savepointCall(trabalho);
    else
        trabalho();
}

void TF_PesquisaGlobal5Report::prepare()
{
    TParametrosPesquisa& p = parametrosPesquisa;
    const bool multipla = p.utilizaMultiplasSelecao;

    pnlMultiplasSelecao->setVisible(multipla);
    // All columns start hidden and are opened one by one, so the flag column, which no later step
    // opens, stays hidden.
    m_columnHidden.fill(true, kColumns);
    m_columnHidden[grdColunSelecionado] = !multipla;
    cxGrid1DBTableView1->setCheckColumn(multipla);

    // Without a name from the caller, the flag is assumed from the SQL's text. Any occurrence of
    // ATIVO counts, even inside a longer word, and the result must then have a column named
    // exactly ATIVO, or the check after the loop throws.
    if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
        p.nomeCampoAtivo = QStringLiteral("ATIVO");
    const bool ativo = !p.nomeCampoAtivo.isEmpty();
    pnlAtivo->setVisible(ativo);
    QList<ui::DatasetModel::Column> columns(kColumns, {QString(), QString(), true});
    columns[grdAtivo].fieldName = p.nomeCampoAtivo;

    // The field loop needs an open query; the rows of this run are replaced by the first search.
    MontaConsulta();

    ToolBarBand::setButtonVisible(B_Localiza, true);
    Panel1->setVisible(true);
    Pesquisar1->setEnabled(true);
    ComboBox1->clear();
    m_types.clear();
    m_campoAtivo.clear();
    QString campoSel;
    for (int i = 0; i < Query->fieldCount(); ++i) {
        const db::Field& f = Query->field(i);
        // The entry shows the name in upper case but keeps the server's spelling as its data,
        // which is the key of m_types and the name a search uses.
        ComboBox1->addItem(f.fieldName().toUpper(), f.fieldName());
        m_types.insert(f.fieldName(), f.dataType());
        // With multiple selection field 0 lands in the tick column, so SEL has to come first in
        // the SQL. Otherwise column 0 stays empty and the fields start at 1. The limit is thus 11
        // fields with ticks and 10 without; one more throws.
        const int column = multipla ? i : i + 1;
        if (column >= kColumns)
            listIndexError(column);
        columns[column].fieldName = f.fieldName();
        if (ativo && f.fieldName().compare(p.nomeCampoAtivo, Qt::CaseInsensitive) == 0)
            m_campoAtivo = f.fieldName();
        if (multipla && f.fieldName().compare(selField, Qt::CaseInsensitive) == 0)
            campoSel = f.fieldName();
    }
    // The flag's name goes into the search's SQL: it must be a column of the result.
    if (ativo && m_campoAtivo.isEmpty())
        throw db::DbError(QStringLiteral("Field '%1' not found").arg(p.nomeCampoAtivo));
    cxGrid1DBTableView1->setColumns(columns);
    cxGrid1DBTableView1->setFlagField(m_campoAtivo);

    if (ativo)
        ComboBox1->removeItem(itemOfName(ComboBox1, m_campoAtivo));
    // Every data column that received a field is shown, the others hidden.
    const int shown = multipla ? ComboBox1->count() : ComboBox1->count() + 1;
    // The flag has left the list by now but SEL has not. For SEL, CODE, NAME, ATIVO the list holds
    // 3 entries, so shown is 3 and columns 1 and 2 are visible. For CODE, NAME, ATIVO without
    // ticks it is 2 + 1, the same 3. This goes by position, so it counts on the flag being the
    // last field.
    for (int c = 1; c <= kLastDataColumn; ++c)
        m_columnHidden[c] = c >= shown;
    showColumns();

    cxGrid1->horizontalHeader()->setSectionResizeMode(ComboBox1->count() > 3 ? QHeaderView::ResizeToContents
                                                                              : QHeaderView::Stretch);

    // SEL may go only after the count above, which includes it.
    if (!campoSel.isEmpty())
        ComboBox1->removeItem(itemOfName(ComboBox1, campoSel));
    // DefaultField counts the entries that are left, without the flag and SEL: for SEL, CODE, NAME
    // a value of 2 selects NAME. A value of 0 selects nothing, and the first search then throws
    // because it has no field.
    ComboBox1->setCurrentIndex(p.DefaultField - 1);
    ComboBox2->setCurrentIndex(p.DefaultOperator - 1);
    Tag = 1;
}

void TF_PesquisaGlobal5Report::showColumns()
{
    // A model reset can call this before prepare has filled m_columnHidden; the empty vector then
    // leaves the grid as it is.
    for (int c = 0; c < m_columnHidden.size() && c < cxGrid1DBTableView1->columnCount(); ++c)
        cxGrid1->setColumnHidden(c, m_columnHidden[c]);
}

std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::chosenValues()
{
    auto escolhidos = std::make_unique<QStringList>();
    const int ResultField = parametrosPesquisa.ResultField;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        // ResultField is a 0-based field index here but 1-based in the single case. Since SEL
        // takes index 0, the value 1 means the first data field in both.
        if (ResultField < 0 || ResultField >= Query->fieldCount())
            listIndexError(ResultField);
        const db::Field& valor = Query->field(ResultField);
        Query->first();
        // A single row is the choice whether it is ticked or not, because a search that finds one
        // row accepts it before the user can tick anything.
        if (Query->recordCount() == 1) {
            escolhidos->append(valor.asString());
        } else {
            const db::Field& sel = Query->fieldByName(selField);
            // Both field references follow the query's current row, so they are fetched once and
            // read again on each step.
            for (; !Query->eof(); Query->next())
                if (sel.asFloat() == 1)
                    escolhidos->append(valor.asString());
        }
    } else {
        if (ResultField < 1 || ResultField > Query->fieldCount())
            listIndexError(ResultField - 1);
        escolhidos->append(Query->field(ResultField - 1).asString());
    }
    return escolhidos;
}

// Each display starts with the active rows only, but Word_Search keeps its text from before, and
// the first search uses it.
void TF_PesquisaGlobal5Report::FormShow(QObject*)
{
    Word_Search->setFocus();
    Word_Search->selectAll();
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    B_LocalizaClick(this);
}

void TF_PesquisaGlobal5Report::FormCloseQuery(int ModalResult)
{
    if (ModalResult != QDialog::Accepted)
        LimpaParametros();
}

void TF_PesquisaGlobal5Report::B_OKClick(QObject*)
{
    setModalResult(QDialog::Accepted);
}

void TF_PesquisaGlobal5Report::B_CancelaClick(QObject*)
{
    setModalResult(QDialog::Rejected);
}

bool TF_PesquisaGlobal5Report::activePanelShown() const
{
    // The first search runs before the dialog is on screen, when isVisible would be false;
    // isVisibleTo tells whether the panel would show together with the form.
    return pnlAtivo->isVisibleTo(this);
}

SearchCondition::CaseOption TF_PesquisaGlobal5Report::caseOption() const
{
    if (RadioMaiuscula->isChecked())
        return SearchCondition::CaseOption::Upper;
    if (RadioMinuscula->isChecked())
        return SearchCondition::CaseOption::Lower;
    return SearchCondition::CaseOption::Identical;
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*)
{
    const bool situacao = activePanelShown();
    // Leaves before the query is touched, so the list and its ticks stay as they were.
    if (situacao && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::Dialogs::instance().information(msgSituacao);
        return;
    }

    WaitCursor wait;
    const QString campo = ComboBox1->currentData().toString();
    // Also catches an empty field list or no selected entry, where campo is an empty string.
    if (!m_types.contains(campo))
        throw db::DbError(QStringLiteral("Field '%1' not found").arg(ComboBox1->currentText()));
    const SearchCondition condicao(campo, m_types.value(campo), ComboBox2->currentText(), caseOption(),
                                   Word_Search->text());

    // Rebuilt from the caller's SQL, so the ticks of the last list go.
    QStringList lines = consultaBase();
    const int where = SqlSort::lastMarkerLine(lines, SqlSort::WhereMarker);
    lines.insert(where + 1, condicao.line(parameterName));
    if (situacao) {
        // This is the column name found in the result by prepare, not the text the caller passed.
        const QString flag = SqlNames::quoted(m_campoAtivo);
        // With both boxes ticked the line stays empty and rows of either state are found.
        QString line;
        if (chkAtivos->isChecked() && !chkInativos->isChecked())
            line = QStringLiteral("AND %1 = 1").arg(flag);
        else if (chkInativos->isChecked() && !chkAtivos->isChecked())
            line = QStringLiteral("AND %1 = 0").arg(flag);
        lines.insert(where + 2, line);
    }
    Query->close();
    Query->setSql(lines);
    // The parameter comes from the new text, so it can be set only after setSql. The typed word
    // travels as a bound value and never becomes part of the SQL.
    Query->paramByName(parameterName).setAsString(condicao.value());
    // A search the server refuses must not abort the caller's transaction.
    emSavepoint([this] { Query->open(); });

    // The outcome is decided outside the savepoint, so the Abort for several rows does not undo
    // the opening. That Abort also ends the handler that called this one; Open catches it for the
    // first search. With no rows the empty list stays and the user can search again.
    if (Query->recordCount() == 1) {
        B_OKClick(B_OK);
    } else if (Query->recordCount() >= 2) {
        Query->first();
        ui::Abort();
    }
}

void TF_PesquisaGlobal5Report::chkAtivosClick(QObject*)
{
    B_LocalizaClick(chkAtivos);
}

void TF_PesquisaGlobal5Report::chkInativosClick(QObject*)
{
    B_LocalizaClick(chkInativos);
}

void TF_PesquisaGlobal5Report::Pesquisar1Click(QObject*)
{
    B_LocalizaClick(B_Localiza);
}

void TF_PesquisaGlobal5Report::OK1Click(QObject*)
{
    B_OKClick(B_OK);
}

void TF_PesquisaGlobal5Report::Cancela1Click(QObject*)
{
    B_CancelaClick(B_Cancela);
}

void TF_PesquisaGlobal5Report::Localizar1Click(QObject*)
{
    B_LocalizaClick(B_Localiza);
    cxGrid1->setFocus();
}

void TF_PesquisaGlobal5Report::Word_SearchChange(QObject*)
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

// Rows are changed through edit and post, which with cached updates stay in the query's cache.
// Controls are off during the walk so the grid does not follow each step, and they are switched on
// again on both ways out. After an error the query remains on the row that failed.
void TF_PesquisaGlobal5Report::markRows(double (*rule)(double sel))
{
    if (!Query->active() || Query->isEmpty())
        return;
    db::Field& sel = Query->fieldByName(selField);
    const db::Bookmark at = Query->bookmark();
    Query->disableControls();
    try {
        for (Query->first(); !Query->eof(); Query->next()) {
            Query->edit();
            sel.setValue(rule(sel.asFloat()));
            Query->post();
        }
        Query->gotoBookmark(at);
    } catch (...) {
        Query->enableControls();
        throw;
    }
    Query->enableControls();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject*)
{
    markRows([](double) { return 1.0; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject*)
{
    markRows([](double) { return 0.0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject*)
{
    // Any value other than 1 counts as not ticked and becomes 1.
    markRows([](double sel) { return sel == 1 ? 0.0 : 1.0; });
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(QObject*)
{
    if (!Query->active() || Query->isEmpty())
        return;
    // The row is ticked in addition to those already ticked, so all of them are returned, not just
    // the one double-clicked.
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query->edit();
        Query->fieldByName(selField).setValue(1);
        Query->post();
    }
    B_OKClick(B_OK);
}

void TF_PesquisaGlobal5Report::followQuery()
{
    if (m_following)
        return;
    // recNo is 1-based and grid rows are 0-based: record 1 is row 0. A closed query gives -1,
    // which clears the current cell.
    const int row = Query->active() ? Query->recNo() - 1 : -1;
    m_following = true;
    if (row < 0) {
        cxGrid1->selectionModel()->clearCurrentIndex();
    } else if (cxGrid1->currentIndex().row() != row) {
        // The user's column is kept while the row moves. With no current cell, or one in a hidden
        // column, it falls back to column 1, since column 0 is hidden without ticks.
        int column = cxGrid1->currentIndex().column();
        if (column < 0 || cxGrid1->isColumnHidden(column))
            column = 1;
        cxGrid1->setCurrentIndex(cxGrid1DBTableView1->index(row, column));
    }
    m_following = false;
}

void TF_PesquisaGlobal5Report::rowChosen(int row)
{
    // Does nothing when the query is already on that row, so a move that began in the query ends
    // here.
    if (m_following || row < 0 || !Query->active() || Query->recNo() - 1 == row)
        return;
    // Moving the query emits recordChanged, and the flag makes followQuery ignore it.
    m_following = true;
    ui::guard([&] { Query->setRecNo(row + 1); });
    m_following = false;
}

} // namespace korva
