#include "framework/C_EntryGrid2.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/EnterKeyRule.h"
#include "framework/FormKeyboard.h"
#include "framework/C_FiltroGlobal.h"
#include "ui/Memo.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "framework/SqlNames.h"
#include "framework/SqlSort.h"
#include "framework/UserRights.h"
#include "framework/WaitCursor.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QShowEvent>

namespace korva {

namespace {

QAction* item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key = {})
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(key);
    return a;
}

// The order direction of the toggling sort, and its SQL.
const QString Asc = QStringLiteral(" ASC /* ORDER ASC */");
const QString Desc = QStringLiteral(" DESC /* ORDER DESC */");

// Sorts the query behind grid by its column; direction empty: plain ascending.
void sortBy(ui::DBGrid* grid, int column, bool toggle)
{
    WaitCursor wait;
    db::Query* d = SqlSort::queryOf(grid);
    const QString f = SqlSort::fieldNameOf(grid, column);
    if (!d || f.isEmpty())
        return;
    const QString s = d->sqlText();
    const QString q = SqlNames::quoted(f);
    QString direction;
    if (toggle)
        direction = s.contains(QStringLiteral("ORDER BY ") + q + Asc) ? Desc : Asc;
    const int marker = s.indexOf(SqlSort::OrderMarker);
    // Without the marker the screen's own SQL, its own ORDER BY included,
    // becomes an inline view once.
    QString base = marker >= 0 ? s.left(marker) : QStringLiteral("SELECT * FROM (") + s + QStringLiteral(") X");
    while (base.endsWith(QLatin1Char('\n')))
        base.chop(1);
    d->setSql(QStringList{base, SqlSort::OrderMarker, QStringLiteral("ORDER BY ") + q + direction});
    d->open();
    for (QWidget* w = grid; w; w = w->parentWidget())
        if (auto* screen = qobject_cast<TF_EntryGrid2*>(w)) {
            if (screen->MainTableFiltro == d)
                screen->ULTIMO_ORDER_BY_Filtro = q;
            break;
        }
}

} // namespace

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : Form(parent), Band(this)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setKeyPreview(true);

    B_Novo = Band.addButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = Band.addButton(QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                              QStringLiteral("Altera o registro corrente"));
    B_Exclui = Band.addButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                              QStringLiteral("Exclui o registro corrente"));
    Band.addDivider();
    B_Filtro = Band.addButton(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"));
    B_Print = Band.addButton(QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                             QStringLiteral("Imprime relatório de conferência"));
    B_Print->setEnabled(false);
    Band.addDivider();
    B_Sair = Band.addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = item(PopupMenu1, "Novo1", QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = item(PopupMenu1, "Altera1", QStringLiteral("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = item(PopupMenu1, "Exclui1", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator();
    Filtro1 = item(PopupMenu1, "Filtro1", QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = item(PopupMenu1, "Imprime1", QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator();
    Sair1 = item(PopupMenu1, "Sair1", QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    PopupMenu1->addSeparator();
    Permisses1 = item(PopupMenu1, "Permisses1", QStringLiteral("Permissões"));
    FormKeyboard::setPopupMenu(this, PopupMenu1);

    ui::on(B_Novo, &QAbstractButton::clicked, this, [this] { B_NovoClick(B_Novo); });
    ui::on(B_Altera, &QAbstractButton::clicked, this, [this] { B_AlteraClick(B_Altera); });
    ui::on(B_Exclui, &QAbstractButton::clicked, this, [this] { B_ExcluiClick(B_Exclui); });
    ui::on(B_Filtro, &QAbstractButton::clicked, this, [this] { B_FiltroClick(B_Filtro); });
    ui::on(B_Print, &QAbstractButton::clicked, this, [this] { B_PrintClick(B_Print); });
    ui::on(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::on(Novo1, &QAction::triggered, this, [this] { Novo1Click(Novo1); });
    ui::on(Altera1, &QAction::triggered, this, [this] { Altera1Click(Altera1); });
    ui::on(Exclui1, &QAction::triggered, this, [this] { Exclui1Click(Exclui1); });
    ui::on(Filtro1, &QAction::triggered, this, [this] { Filtro1Click(Filtro1); });
    ui::on(Imprime1, &QAction::triggered, this, [this] { Imprime1Click(Imprime1); });
    ui::on(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });

    FormCreate(this);
}

TF_EntryGrid2::~TF_EntryGrid2()
{
    FormDestroy(this);
}

void TF_EntryGrid2::FormCreate(QObject*)
{
    LogAuditoriaLiberado = true;
}

void TF_EntryGrid2::FormDestroy(QObject*)
{
    if (MainTable)
        MainTable->close();
}

void TF_EntryGrid2::SetMaintableFiltro(db::Query* Query)
{
    MainTableFiltro = Query;
}

void TF_EntryGrid2::FormShow(QObject*)
{
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->sqlText();
    QCoreApplication::processEvents();
    const UserRights r = UserRights::read(MainTable ? MainTable->session() : nullptr);
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    // Without the update right the detail screen opens read-only.
    B_Altera->setText(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    if (MainTable)
        MainTable->open();
}

void TF_EntryGrid2::B_FiltroClick(QObject*)
{
    filtra(false, ULTIMA_CONDICAO_EXTRA, ULTIMOS_PARAMETROS_EXTRA);
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao, const QList<QPair<QString, QVariant>>& Parametros)
{
    db::Params params;
    for (const auto& [name, value] : Parametros)
        params.add(name).setValue(value);
    filtra(true, Condicao, params);
}

void TF_EntryGrid2::filtra(bool hidden, const QString& condicao, const db::Params& parametros)
{
    if (!MainTableFiltro)
        return;
    const QString old = MainTableFiltro->sqlText();
    QString sql;
    db::Params table;
    QString criterio, ordem;
    {
        TF_FiltroGlobal f;
        f.SQL_MAINTABLE = SQL_INICIAL_Filtro;
        f.MemoWhere->setText(ULTIMO_CRITERIO_Filtro);
        f.CONDICAO_EXTRA = condicao;
        f.PARAMETROS_EXTRA = parametros;
        f.SetOrderCommaText(ULTIMO_ORDER_BY_Filtro);
        sql = f.Filtro(*MainTableFiltro, hidden);
        table = f.ParametersValues;
        criterio = f.MemoWhere->text();
        ordem = f.OrderCommaText();
    }
    // The same text (in any case) with every bound value equal is no change.
    bool same = old.compare(sql, Qt::CaseInsensitive) == 0;
    for (const db::Param& p : table) {
        const db::Param* now = MainTableFiltro->params().findParam(p.name());
        same = same && now && now->value() == p.value();
    }
    if (same)
        return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    if (hidden) {
        ULTIMA_CONDICAO_EXTRA = condicao;
        ULTIMOS_PARAMETROS_EXTRA = parametros;
    }
    WaitCursor wait;
    MainTableFiltro->setSql(sql);
    MainTableFiltro->params().assignValues(table);
    MainTableFiltro->open();
}

void TF_EntryGrid2::B_PrintClick(QObject*)
{
    const QString titulo = QStringLiteral("Listagem ") + windowTitle();
    if (Grid) {
        TF_Listagem listagem;
        listagem.CriaRelatorio(Grid);
        listagem.QRLabel1->text = titulo;
        listagem.Visualiza();
    } else if (cxGridTV || cxGridBandTV) {
        TF_Listagem5 listagem;
        if (cxGridTV)
            listagem.CriaRelatorio(cxGridTV);
        else
            listagem.CriaRelatorio(cxGridBandTV);
        listagem.QRLabel1->text = titulo;
        listagem.Visualiza();
    }
}

void TF_EntryGrid2::B_SairClick(QObject*)
{
    close();
}

void TF_EntryGrid2::B_AlteraClick(QObject*) {}

void TF_EntryGrid2::B_ExcluiClick(QObject*) {}

void TF_EntryGrid2::B_NovoClick(QObject*) {}

void TF_EntryGrid2::Novo1Click(QObject*)
{
    B_NovoClick(B_Novo);
}

void TF_EntryGrid2::Altera1Click(QObject*)
{
    B_AlteraClick(B_Altera);
}

void TF_EntryGrid2::Exclui1Click(QObject*)
{
    B_ExcluiClick(B_Exclui);
}

void TF_EntryGrid2::Filtro1Click(QObject*)
{
    B_FiltroClick(B_Filtro);
}

void TF_EntryGrid2::Imprime1Click(QObject*)
{
    B_PrintClick(B_Print);
}

void TF_EntryGrid2::Sair1Click(QObject*)
{
    B_SairClick(B_Sair);
}

void TF_EntryGrid2::OnCliqueTitulo(ui::DBGrid* Grid, int Column)
{
    sortBy(Grid, Column, true);
}

void TF_EntryGrid2::OrdenaGridColuna(ui::DBGrid* Grid, int Column)
{
    sortBy(Grid, Column, false);
}

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica)
{
    if (!MainTable || !MainTable->active() || MainTable->isEmpty())
        return;
    // The key is a column of the query, written as the server spells it.
    const QString key = SqlNames::columnOf(*MainTable, pChaveUnica);
    db::Query t(nullptr, MainTable->session());
    t.setSql(QStringList{QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" ) t"),
                         QStringLiteral(" WHERE ") + SqlNames::quoted(key) + QStringLiteral(" = :pChaveUnica")});
    db::Params& params = t.params();
    const db::Params& own = MainTable->params();
    for (int i = 0; i < params.count(); ++i) {
        db::Param& p = params[i];
        if (p.name().compare(QStringLiteral("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            db::Field& f = MainTable->fieldByName(key);
            p.setValue(f.value());
            p.setDataType(f.dataType());
        } else if (i < own.count()) {
            p.setValue(own[i].value());
            p.setDataType(own[i].dataType());
        }
    }
    t.open();
    if (t.isEmpty())
        return;
    std::vector<QVariant> values;
    for (int i = 0; i < MainTable->fieldCount(); ++i) {
        db::Field& f = MainTable->field(i);
        if (f.calculated())
            continue;
        values.push_back(i < t.fieldCount() ? t.field(i).value() : f.value());
    }
    MainTable->refreshCurrentRow(values);
}

void TF_EntryGrid2::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::apply(this, Key, {.memoKeepsEnter = false, .gridMovesColumn = false});
}

void TF_EntryGrid2::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

} // namespace korva
