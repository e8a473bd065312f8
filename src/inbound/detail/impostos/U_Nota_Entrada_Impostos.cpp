/*
 * Keeps the taxes of an entry invoice in two grids side by side: the taxation lines, typed under
 * the CFOP held in Edit1, and the other taxes. Activating the tab generates lines when the invoice
 * has none, fills Edit1 and refreshes both grids; Edit1Exit checks the CFOP before it reopens the
 * first one. Lines are typed on two separate screens that share these queries, so the insert and
 * post hooks here complete and check them. Lines with ORIGEM 'A' belong to the database generator
 * and are replaced whenever it is run again, which also happens after an other-tax line is posted.
 */
#include "inbound/detail/impostos/U_Nota_Entrada_Impostos.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/impostos/U_Nota_Entrada_ImpostosSql.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "inbound/taxes/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "inbound/taxes/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/Connect.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace korva {

namespace {

// Money shows two decimals and rates four, so a rate such as 1.6525 is not shortened on screen.
// The masks change only the display, not the stored value.
const QString kMoeda = QStringLiteral("#,###,###,##0.00");
const QString kTaxa = QStringLiteral("#,###,###,##0.0000");

// Wording for CODIGO_TIPO_TRIBUTACAO in the grid. A code outside 1 to 4 gives an empty string,
// which Q_Grid_TributacaoBeforePost takes as a sign to leave TRIBUTACAO as it is.
QString textoTributacao(int tipo)
{
    switch (tipo) {
    case 1:
        return QStringLiteral("Tributado");
    case 2:
        return QStringLiteral("Isentas");
    case 3:
        return QStringLiteral("Outras");
    case 4:
        return QString::fromUtf8("Diferença");
    default:
        return {};
    }
}

// The field name is read as Latin-1 and the title as UTF-8, because titles carry accents. Both
// pointers are borrowed, so they must outlive the call to colunas; the string literals used here
// do.
struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
};

// The grids only show: their lines are typed on their own screens.
void colunas(ui::DBTableView* grade, std::initializer_list<Coluna> lista)
{
    QList<ui::DatasetModel::Column> cs;
    for (const Coluna& l : lista) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(l.campo);
        c.title = QString::fromUtf8(l.titulo);
        c.readOnly = true;
        c.width = l.largura;
        cs << c;
    }
    grade->setColumns(cs);
}

} // namespace

// The queries and data sources are children of this object, which is itself a child of the detail,
// while the widgets hang on grupo and its parent. The group must already sit inside a parent
// widget, because the second group box is created next to it.
TF_Nota_Entrada_Impostos::TF_Nota_Entrada_Impostos(TF_Nota_Entrada_Detalhe_Novo& detalhe, QGroupBox* grupo)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("Impostos"));
    Q_Grid_Tributacao = new db::Query(this);
    Q_Grid_Tributacao->setObjectName(QStringLiteral("Q_Grid_Tributacao"));
    Q_Grid_Tributacao->setSql(impostos_entrada::SqlGridTributacao());
    // A posted line waits in the query's cache; the three statements below are what carries
    // changed, new and deleted lines to the table once the updates are applied.
    Q_Grid_Tributacao->setCachedUpdates(true);
    Q_Grid_Tributacao->updateSql().modifySQL = QStringList{impostos_entrada::SqlModificaTributacao()};
    Q_Grid_Tributacao->updateSql().insertSQL = QStringList{impostos_entrada::SqlInsereTributacao()};
    Q_Grid_Tributacao->updateSql().deleteSQL = QStringList{impostos_entrada::SqlExcluiTributacao()};
    Q_Grid_Tributacao->afterOpen = [this](db::Dataset& d) { Q_Grid_TributacaoAfterOpen(d); };
    Q_Grid_Tributacao->afterInsert = [this](db::Dataset& d) { Q_Grid_TributacaoAfterInsert(d); };
    Q_Grid_Tributacao->beforePost = [this](db::Dataset& d) { Q_Grid_TributacaoBeforePost(d); };
    ds_grid_tributacao = new ui::DataSource(Q_Grid_Tributacao, this);
    ds_grid_tributacao->setObjectName(QStringLiteral("ds_grid_tributacao"));

    auto* v = new QVBoxLayout(grupo);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QString::fromUtf8("Natureza Operação"), grupo));
    Edit1 = new ui::ComboBox(grupo);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Editable, because the list holds just the CFOPs already on the invoice's lines and a new
    // line may need another one.
    Edit1->setEditable(true);
    Edit1->setMinimumWidth(90);
    topo->addWidget(Edit1);
    SpeedButton1 = new ui::SpeedButton(QStringLiteral("..."), grupo);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    topo->addWidget(SpeedButton1);
    Label32 = new QLabel(grupo);
    Label32->setObjectName(QStringLiteral("Label32"));
    topo->addWidget(Label32, 1);
    b_gera_tributacao = new ui::SpeedButton(QStringLiteral("Processar"), grupo);
    b_gera_tributacao->setObjectName(QStringLiteral("b_gera_tributacao"));
    topo->addWidget(b_gera_tributacao);
    v->addLayout(topo);

    Panel13 = new QWidget(grupo);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    auto* botoes = new QHBoxLayout(Panel13);
    botoes->setContentsMargins(0, 0, 0, 0);
    b_adiciona_tributacao = new ui::SpeedButton(QStringLiteral("Adiciona"), Panel13);
    b_adiciona_tributacao->setObjectName(QStringLiteral("b_adiciona_tributacao"));
    b_exclui_tributacao = new ui::SpeedButton(QStringLiteral("Exclui"), Panel13);
    b_exclui_tributacao->setObjectName(QStringLiteral("b_exclui_tributacao"));
    botoes->addWidget(b_adiciona_tributacao);
    botoes->addWidget(b_exclui_tributacao);
    botoes->addStretch(1);
    v->addWidget(Panel13);

    view_Tributacao = new ui::DBTableView(grupo);
    view_Tributacao->setObjectName(QStringLiteral("view_Tributacao"));
    view_Tributacao->setDataSource(ds_grid_tributacao);
    colunas(view_Tributacao, {{"TIPO_IMPOSTO", "Tipo Imposto", 80},
                              {"CODIGO_NATUREZA_OPERACAO", "Natureza", 70},
                              {"DESCRICAO_NATUREZA_OPERACAO", "Descrição", 220},
                              {"TRIBUTACAO", "Tipo", 80},
                              {"BASE_CALCULO", "Base Cálculo", 100},
                              {"ALIQUOTA", "Alíquota", 80},
                              {"IMPOSTO_CREDITADO", "Valor Imposto", 100},
                              {"OBSERVACOES", "Observações", 220}});
    v->addWidget(view_Tributacao, 1);

    PopupMenu5 = new QMenu(view_Tributacao);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    MenuItem1 = PopupMenu5->addAction(QStringLiteral("Adiciona"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem3 = PopupMenu5->addAction(QStringLiteral("Exclui"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    view_Tributacao->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the viewport's coordinates, as in any Qt scroll area, so it is the
    // viewport that converts it to the screen; the view itself would be off by its headers.
    ui::on(view_Tributacao, &QWidget::customContextMenuRequested, this,
           [this](const QPoint& p) { PopupMenu5->popup(view_Tributacao->viewport()->mapToGlobal(p)); });
    // Going through the button keeps one path for both: a disabled button ignores click(), so the
    // menu item cannot do what the button refuses.
    ui::on(MenuItem1, &QAction::triggered, this, [this] { b_adiciona_tributacao->click(); });
    ui::on(MenuItem3, &QAction::triggered, this, [this] { b_exclui_tributacao->click(); });

    ui::on(b_gera_tributacao, &QAbstractButton::clicked, this, [this] { b_gera_tributacaoClick(); });
    ui::on(b_adiciona_tributacao, &QAbstractButton::clicked, this, [this] { b_adiciona_tributacaoClick(); });
    ui::on(b_exclui_tributacao, &QAbstractButton::clicked, this, [this] { b_exclui_tributacaoClick(); });
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::on(view_Tributacao, &QAbstractItemView::clicked, this, [this] { view_TributacaoCellClick(); });
    ui::on(ds_grid_tributacao, &ui::DataSource::dataChange, this, [this] { ds_grid_tributacaoDataChange(); });
    // Runs when the combo loses focus. Text set from code does not pass through here, so code that
    // needs the check calls Edit1Exit itself.
    Edit1->onExit = [this](QObject* s) { Edit1Exit(s); };
    ui::ligaTeclaBusca(Edit1, SpeedButton1);

    GrOutrosImpostos = new QGroupBox(QStringLiteral(" Outros Impostos "), grupo->parentWidget());
    GrOutrosImpostos->setObjectName(QStringLiteral("GrOutrosImpostos"));
    // Side by side: the tab is as tall as the detail leaves it.
    if (auto* aba = qobject_cast<QBoxLayout*>(grupo->parentWidget()->layout())) {
        // The group leaves the tab's own layout before it enters the row, as a widget belongs to
        // one layout at a time. The stretches 3 and 2 share the width: of 1000 pixels, about 600
        // go to the taxation lines and 400 to the other taxes. If the tab has no box layout,
        // neither group is moved.
        aba->removeWidget(grupo);
        auto* lado = new QHBoxLayout;
        lado->addWidget(grupo, 3);
        lado->addWidget(GrOutrosImpostos, 2);
        aba->addLayout(lado, 1);
    }
    // Must come before the two screens are created, since it is what sets DS_Outra_Tributacao,
    // passed to the second of them.
    montaOutrosImpostos(GrOutrosImpostos);
    // Each screen gets the grid's own data source, so typing there edits the grid's current record
    // and fires the hooks set on its query.
    Tributacao = new TF_Nota_Entrada_Detalhe_Tributacao_Novo(m_detalhe, ds_grid_tributacao);
    OutraTributacao = new TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(m_detalhe, DS_Outra_Tributacao);
}

void TF_Nota_Entrada_Impostos::montaOutrosImpostos(QGroupBox* grupo)
{
    Q_Outra_Tributacao = new db::Query(this);
    Q_Outra_Tributacao->setObjectName(QStringLiteral("Q_Outra_Tributacao"));
    Q_Outra_Tributacao->setSql(impostos_entrada::SqlOutraTributacao());
    Q_Outra_Tributacao->setCachedUpdates(true);
    Q_Outra_Tributacao->updateSql().modifySQL = QStringList{impostos_entrada::SqlModificaOutraTributacao()};
    Q_Outra_Tributacao->updateSql().insertSQL = QStringList{impostos_entrada::SqlInsereOutraTributacao()};
    // The same delete statement serves both grids: their lines live in one table and take their
    // keys from one sequence.
    Q_Outra_Tributacao->updateSql().deleteSQL = QStringList{impostos_entrada::SqlExcluiTributacao()};
    Q_Outra_Tributacao->afterOpen = [this](db::Dataset& d) { Q_Outra_TributacaoAfterOpen(d); };
    Q_Outra_Tributacao->afterInsert = [this](db::Dataset& d) { Q_Outra_TributacaoAfterInsert(d); };
    Q_Outra_Tributacao->beforePost = [this](db::Dataset& d) { Q_Outra_TributacaoBeforePost(d); };
    // The two hooks the first grid does not have: posting here makes the generated lines be
    // rebuilt, and moving to another line decides anew whether it may be changed or deleted.
    Q_Outra_Tributacao->afterPost = [this](db::Dataset& d) { Q_Outra_TributacaoAfterPost(d); };
    Q_Outra_Tributacao->afterScroll = [this](db::Dataset& d) { Q_Outra_TributacaoAfterScroll(d); };
    DS_Outra_Tributacao = new ui::DataSource(Q_Outra_Tributacao, this);
    DS_Outra_Tributacao->setObjectName(QStringLiteral("DS_Outra_Tributacao"));

    auto* v = new QVBoxLayout(grupo);
    auto* botoes = new QHBoxLayout;
    Panel12 = new QWidget(grupo);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    auto* p12 = new QHBoxLayout(Panel12);
    p12->setContentsMargins(0, 0, 0, 0);
    b_add_tributacao = new ui::SpeedButton(QStringLiteral("Adiciona"), Panel12);
    b_add_tributacao->setObjectName(QStringLiteral("b_add_tributacao"));
    p12->addWidget(b_add_tributacao);
    botoes->addWidget(Panel12);
    // A closed invoice's line is still opened (to be read); it is not deleted.
    b_modifica_tributacao = new ui::SpeedButton(QStringLiteral("Modifica"), grupo);
    b_modifica_tributacao->setObjectName(QStringLiteral("b_modifica_tributacao"));
    b_del_tributacao = new ui::SpeedButton(QStringLiteral("Exclui"), grupo);
    b_del_tributacao->setObjectName(QStringLiteral("b_del_tributacao"));
    botoes->addWidget(b_modifica_tributacao);
    botoes->addWidget(b_del_tributacao);
    botoes->addStretch(1);
    v->addLayout(botoes);

    view_OutrosImpostos = new ui::DBTableView(grupo);
    view_OutrosImpostos->setObjectName(QStringLiteral("view_OutrosImpostos"));
    view_OutrosImpostos->setDataSource(DS_Outra_Tributacao);
    colunas(view_OutrosImpostos, {{"NOME_IMPOSTO", "Imposto", 220},
                                  {"BASE_CALCULO", "Base Cálculo", 110},
                                  {"ALIQUOTA", "Alíquota", 90},
                                  {"IMPOSTO_CREDITADO", "Valor", 110}});
    v->addWidget(view_OutrosImpostos, 1);

    PopupMenu7 = new QMenu(view_OutrosImpostos);
    PopupMenu7->setObjectName(QStringLiteral("PopupMenu7"));
    Adiciona5 = PopupMenu7->addAction(QStringLiteral("Adiciona"));
    Adiciona5->setObjectName(QStringLiteral("Adiciona5"));
    Adiciona5->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica5 = PopupMenu7->addAction(QStringLiteral("Modifica"));
    Modifica5->setObjectName(QStringLiteral("Modifica5"));
    Modifica5->setShortcut(QKeySequence(Qt::Key_Return));
    Exclui5 = PopupMenu7->addAction(QStringLiteral("Exclui"));
    Exclui5->setObjectName(QStringLiteral("Exclui5"));
    Exclui5->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // With the widget context, Insert, Return and Ctrl+Delete act only while this grid has the
    // focus; a wider context would take those keys from the other fields of the detail. It also
    // requires the actions to be added to the view itself, as done below, and not just to the
    // menu.
    for (QAction* a : {Adiciona5, Modifica5, Exclui5})
        a->setShortcutContext(Qt::WidgetShortcut);
    view_OutrosImpostos->addActions({Adiciona5, Modifica5, Exclui5});
    view_OutrosImpostos->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::on(view_OutrosImpostos, &QWidget::customContextMenuRequested, this,
           [this](const QPoint& p) { PopupMenu7->popup(view_OutrosImpostos->viewport()->mapToGlobal(p)); });
    ui::on(Adiciona5, &QAction::triggered, this, [this] { b_add_tributacao->click(); });
    ui::on(Modifica5, &QAction::triggered, this, [this] { b_modifica_tributacao->click(); });
    ui::on(Exclui5, &QAction::triggered, this, [this] { b_del_tributacao->click(); });
    ui::on(b_add_tributacao, &QAbstractButton::clicked, this, [this] { b_add_tributacaoClick(); });
    ui::on(b_modifica_tributacao, &QAbstractButton::clicked, this, [this] { b_modifica_tributacaoClick(); });
    ui::on(b_del_tributacao, &QAbstractButton::clicked, this, [this] { b_del_tributacaoClick(); });
    ui::on(view_OutrosImpostos, &QAbstractItemView::doubleClicked, this, [this] {
        if (b_modifica_tributacao->isEnabled())
            b_modifica_tributacao->click();
    });
}

TF_Nota_Entrada_Impostos::~TF_Nota_Entrada_Impostos() = default;

// The header is the list's own query, not a copy: its current record, edit state and session are
// shared with the list and the detail. Lista must therefore be set before any method here that
// reads the header.
db::Query& TF_Nota_Entrada_Impostos::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

// Read from the header's current record at each call, so it follows the list when that moves to
// another invoice.
QVariant TF_Nota_Entrada_Impostos::nota() const
{
    return Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
}

// In Qt a widget counts as visible only if all its ancestors are, so this is false while the tab
// is hidden, and also when the combo is disabled. Edit1Exit uses it to choose between sending the
// user back to the combo and going on.
bool TF_Nota_Entrada_Impostos::podeFocar() const
{
    return Edit1->isVisible() && Edit1->isEnabled();
}

// Deletes the generated lines and has the database make them again, both in one transaction, so
// that a failing generator does not leave the invoice stripped of them. Lines typed by hand
// (ORIGEM 'M') stay, while a null ORIGEM counts as generated and goes. A null session means the
// default one.
void TF_Nota_Entrada_Impostos::SubstituiTributacaoAutomatica(db::Session* sessao, const QVariant& nota)
{
    db::Session* s = sessao ? sessao : db::Session::defaultSession();
    s->transact([&] {
        db::Params p;
        p.add(QStringLiteral("NOTA")).setValue(nota);
        s->exec(QStringLiteral("DELETE /*PRG# 4488*/ FROM KORVA_MAT.TRIBUTACAO_ENTRADA"
                               " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(ORIGEM, 'A') = 'A'"),
                p);
        s->exec(QStringLiteral("SELECT /*PRG #1754*/ KORVA_MAT.PKG_TRIBUTACAO_ENTRADA__GERA_TRIBUTACAO_ITEM(:NOTA)"), p);
    });
}

// Generates only for an invoice with no line at all. One line of either kind is enough to skip it,
// because both grids share the table: an invoice with a single typed line gets nothing here, and
// its user has to press b_gera_tributacao.
void TF_Nota_Entrada_Impostos::abaAtivada()
{
    db::Session* s = Nota().session() ? Nota().session() : db::Session::defaultSession();
    db::Params p;
    p.add(QStringLiteral("NOTA")).setValue(nota());
    const db::Result existe = s->exec(QStringLiteral("SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.TRIBUTACAO_ENTRADA"
                                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA LIMIT 1"),
                                      p);
    if (existe.rows() == 0)
        s->exec(QStringLiteral("SELECT /*PRG #1754*/ KORVA_MAT.PKG_TRIBUTACAO_ENTRADA__GERA_TRIBUTACAO_ITEM(:NOTA)"), p);

    const db::Result cfops = s->exec(QStringLiteral("SELECT /*PRG #1754*/ DISTINCT CODIGO_NATUREZA_OPERACAO"
                                                    " FROM KORVA_MAT.TRIBUTACAO_ENTRADA"
                                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                                    " AND CODIGO_NATUREZA_OPERACAO IS NOT NULL"
                                                    " ORDER BY CODIGO_NATUREZA_OPERACAO"),
                                     p);
    // clear() also empties the typed text, so a CFOP left from the invoice shown before cannot
    // pass to this one. With codes found, the first in ascending order is selected; with none, the
    // index is -1 and the description is wiped too.
    Edit1->clear();
    for (int r = 0; r < cfops.rows(); ++r)
        Edit1->addItem(cfops.text(r, 0));
    Edit1->setCurrentIndex(Edit1->count() > 0 ? 0 : -1);
    if (Edit1->currentText().isEmpty())
        Label32->clear();
    AtualizaGridsTributacao();
}

// Edit1Exit may return early, on a blank or refused CFOP, and then the first grid is not reopened.
// The other two steps do not depend on it: the second grid is always reread, and the last call
// sets the delete button even if no data change was signalled.
void TF_Nota_Entrada_Impostos::AtualizaGridsTributacao()
{
    Edit1Exit(Edit1);
    reabreOutraTributacao();
    ds_grid_tributacaoDataChange();
}

void TF_Nota_Entrada_Impostos::reabreOutraTributacao()
{
    Q_Outra_Tributacao->close();
    Q_Outra_Tributacao->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    // This parameter is used twice: it filters the list, and Q_Outra_TributacaoBeforePost reads it
    // back to check a line's tax type against the same country.
    Q_Outra_Tributacao->paramByName(QStringLiteral("CODIGO_PAIS"))
        .setValue(Nota().fieldByName(QStringLiteral("CODIGO_PAIS")).asString().trimmed());
    Q_Outra_Tributacao->paramByName(QStringLiteral("FRETE"))
        .setValue(Nota().fieldByName(QStringLiteral("EH_FRETE")).asFloat() != 0 ? 1 : 0);
    Q_Outra_Tributacao->open();
    // Called by hand so that the buttons match the first line however the opening moved the
    // record. With no lines it returns at once and they keep their state.
    Q_Outra_TributacaoAfterScroll(*Q_Outra_Tributacao);
}

// Checks the CFOP against the supplier's state and then reopens the taxation grid. A refusal has
// two outcomes: if the combo can take the focus, the user is sent back to it and the grid is left
// alone; if it cannot, because the tab is hidden or the combo disabled, the refusal is only
// recorded in encontrouDivergencia and the lines are loaded all the same.
void TF_Nota_Entrada_Impostos::Edit1Exit(QObject*)
{
    const QString texto = Edit1->currentText().trimmed();
    b_gera_tributacao->setEnabled(!texto.isEmpty() && texto != QLatin1String("0"));
    if (texto.isEmpty())
        return;
    bool numero = false;
    const double cfop = texto.toDouble(&numero);
    db::Session* s = Nota().session() ? Nota().session() : db::Session::defaultSession();
    db::Params p;
    // Text that is no number is bound as null. A comparison with null matches no row, so "12A"
    // ends in the message for an unknown CFOP and not in a conversion error from the database.
    p.add(QStringLiteral("CFOP")).setValue(numero ? QVariant(cfop) : QVariant());
    const db::Result natureza = s->exec(QStringLiteral("SELECT /*PRG #1754*/ TIPO_NATUREZA, NOME"
                                                       " FROM KORVA_MAT.NATUREZA_OPERACAO"
                                                       " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP"),
                                        p);
    ui::Dialogs& dlg = ui::Dialogs::instance();
    // Stays true only if the CFOP was found. The state checks and the description read row 0 of
    // the result, which an unknown CFOP does not have.
    bool confere = true;
    if (natureza.rows() == 0) {
        dlg.error(QStringLiteral("CFOP inexistente !"));
        encontrouDivergencia = true;
        if (podeFocar()) {
            Edit1->setFocus();
            return;
        }
        confere = false;
    }
    if (confere) {
        const QString tipo = natureza.text(0, 0);
        const bool frete = Nota().fieldByName(QStringLiteral("EH_FRETE")).asFloat() != 0;
        const bool iva = BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
        // Freight invoices, and companies whose configured country code is 5860, accept a CFOP of
        // any TIPO_NATUREZA.
        if (!frete && !iva) {
            const QString ufEmpresa = Nota().fieldByName(QStringLiteral("UF_EMPRESA")).asString();
            const QString ufParte = Nota().fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString();
            // One refusal per rule, empty when the rule is met: same state needs 'DE', a supplier
            // in EX needs 'EI', another state needs 'FE'. For a company in SP and a CFOP of type
            // 'DE', a supplier in SP passes, one in MG fails the third rule, and one in EX fails
            // only the second, as the third leaves EX out.
            const QString recusas[] = {
                ufEmpresa == ufParte && tipo != QLatin1String("DE")
                    ? QString::fromUtf8("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!")
                    : QString(),
                ufParte == QLatin1String("EX") && tipo != QLatin1String("EI")
                    ? QString::fromUtf8("Não pode utilizar esta CFOP, pois não é Exportação/Importação !")
                    : QString(),
                ufEmpresa != ufParte && tipo != QLatin1String("FE") && ufParte != QLatin1String("EX")
                    ? QString::fromUtf8("Não pode utilizar esta CFOP, pois não é Fora do Estado!")
                    : QString(),
            };
            for (int i = 0; i < 3; ++i) {
                if (recusas[i].isEmpty())
                    continue;
                dlg.error(recusas[i]);
                encontrouDivergencia = true;
                // Leaves the loop, not the method: the description and the grid are still loaded
                // below.
                if (!podeFocar())
                    break;
                if (i == 2)
                    m_detalhe.PageControl1->setCurrentWidget(m_detalhe.TabSheetImpostos);
                Edit1->setFocus();
                return;
            }
        }
        Label32->setText(natureza.text(0, 1));
    }
    // The query takes the invoice and the freight flag but no CFOP, so the grid is not narrowed to
    // the code in Edit1. It is closed first because new parameter values take effect at the next
    // opening.
    Q_Grid_Tributacao->close();
    Q_Grid_Tributacao->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    Q_Grid_Tributacao->paramByName(QStringLiteral("FRETE"))
        .setValue(Nota().fieldByName(QStringLiteral("EH_FRETE")).asFloat() != 0 ? 1 : 0);
    Q_Grid_Tributacao->open();
    formataValores();
}

void TF_Nota_Entrada_Impostos::formataValores()
{
    Q_Grid_Tributacao->fieldByName(QStringLiteral("BASE_CALCULO")).setDisplayFormat(kMoeda);
    Q_Grid_Tributacao->fieldByName(QStringLiteral("IMPOSTO_CREDITADO")).setDisplayFormat(kMoeda);
    Q_Grid_Tributacao->fieldByName(QStringLiteral("ALIQUOTA")).setDisplayFormat(kTaxa);
}

void TF_Nota_Entrada_Impostos::Q_Grid_TributacaoAfterOpen(db::Dataset& d)
{
    d.fieldByName(QStringLiteral("ALIQUOTA_ICMS_CORRESP")).setDisplayFormat(kTaxa);
    d.fieldByName(QStringLiteral("ALIQUOTA")).setDisplayFormat(kTaxa);
}

void TF_Nota_Entrada_Impostos::Q_Grid_TributacaoAfterInsert(db::Dataset& d)
{
    db::Session* s = Nota().session() ? Nota().session() : db::Session::defaultSession();
    // The key is drawn when the line is inserted, not when it is saved, so the line can be
    // identified while still in the cache. A sequence does not step back: a cancelled line leaves
    // a gap in the numbers, which does no harm.
    const db::Result seq = s->exec(QStringLiteral("SELECT nextval('KORVA_MAT.SQ_TRIBUTACAO_ENTRADA')"), {});
    d.fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).setValue(seq.text(0, 0).toDouble());
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    for (const char* c : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
        d.fieldByName(QLatin1String(c)).setAsFloat(0);
    // 'M' marks the line as typed; without it the next generation would delete it along with the
    // automatic ones.
    d.fieldByName(QStringLiteral("ORIGEM")).setValue(QStringLiteral("M"));
}

// Runs on inserts and edits alike, so an existing line takes over whatever CFOP the combo shows at
// that moment, with the description from Label32. That is why view_TributacaoCellClick first
// brings the clicked line's code to the combo. A blank combo stores null.
void TF_Nota_Entrada_Impostos::Q_Grid_TributacaoBeforePost(db::Dataset& d)
{
    const QString cfop = Edit1->currentText().trimmed();
    d.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setValue(cfop.isEmpty() ? QVariant() : QVariant(cfop.toDouble()));
    d.fieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).setValue(Label32->text());
    const QString texto = textoTributacao(d.fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asInteger());
    if (!texto.isEmpty())
        d.fieldByName(QStringLiteral("TRIBUTACAO")).setValue(texto);
    // A note is proposed only for a new line that has none. On a later edit an emptied note stays
    // empty, and a typed one is not overwritten.
    if (d.state() == db::DatasetState::Insert && d.fieldByName(QStringLiteral("OBSERVACOES")).isNull())
        d.fieldByName(QStringLiteral("OBSERVACOES"))
            .setValue(m_detalhe.Observacao_Imposto(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                                   d.fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asFloat(),
                                                   d.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).asFloat(),
                                                   cfop.toDouble()));
}

void TF_Nota_Entrada_Impostos::view_TributacaoCellClick()
{
    if (Q_Grid_Tributacao->isEmpty())
        return;
    const QVariant linha = Q_Grid_Tributacao->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value();
    // The codes are compared as numbers, so "1102" and 1102.0 are equal and a click on a line of
    // the current CFOP changes nothing.
    const double combo = Edit1->currentText().trimmed().toDouble();
    if (linha.isNull() || linha.toString().isEmpty() || linha.toDouble() == combo)
        return;
    // Changes only the text and the description. Edit1Exit is not called, so the grid is not
    // reopened and the clicked line stays current.
    Edit1->setEditText(linha.toString());
    Label32->setText(BuscaValor(QStringLiteral("KORVA_MAT.Natureza_Operacao"), QStringLiteral("Nome"),
                                QStringLiteral("Codigo_Natureza_Operacao"), QString(), linha)
                         .toString());
}

// While the detail shows its items tab, generated lines cannot be deleted, since they derive from
// the items; without that tab any line can. An empty grid enables everything when there are no
// items, and otherwise leaves the buttons as they were, for example as ativaDesativaTela set them.
void TF_Nota_Entrada_Impostos::ds_grid_tributacaoDataChange()
{
    const bool itens = m_detalhe.PageControl1->isTabVisible(m_detalhe.PageControl1->indexOf(m_detalhe.TabSheetItens));
    const bool vazio = !Q_Grid_Tributacao->active() || Q_Grid_Tributacao->isEmpty();
    if (!vazio) {
        const bool exclui = !itens || Q_Grid_Tributacao->fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("A");
        b_exclui_tributacao->setEnabled(exclui);
        MenuItem3->setEnabled(exclui);
    } else if (!itens) {
        for (QAction* a : {MenuItem1, MenuItem3})
            a->setEnabled(true);
        b_adiciona_tributacao->setEnabled(true);
        b_exclui_tributacao->setEnabled(true);
    }
}

void TF_Nota_Entrada_Impostos::b_gera_tributacaoClick()
{
    // During an XML import the lines are generated for the key kept by the detail, while the
    // refresh that follows still reads the header's key.
    const QVariant chave = vNotaImportadaXML ? QVariant(m_detalhe.SequenceNotaEntradaImportacao) : nota();
    SubstituiTributacaoAutomatica(Nota().session(), chave);
    AtualizaGridsTributacao();
}

void TF_Nota_Entrada_Impostos::b_adiciona_tributacaoClick()
{
    if (!b_adiciona_tributacao->isEnabled())
        return;
    // The CFOP is required up front, because the line does not ask for it: it is copied from the
    // combo when the line is posted.
    if (Edit1->currentText().trimmed().isEmpty()) {
        ui::Dialogs::instance().error(QString::fromUtf8("Informe a Natureza de Operação!"));
        Edit1->setFocus();
        return;
    }
    // Saves the header first, so that the invoice the new line points to is already recorded.
    gravaCabecalho();
    Tributacao->rtipoimposto->setEnabled(true);
    Tributacao->PnlTributacao->setVisible(true);
    Tributacao->NovoRegistro(*Q_Grid_Tributacao);
    m_detalhe.PageControl1Change(m_detalhe.PageControl1);
}

void TF_Nota_Entrada_Impostos::b_exclui_tributacaoClick()
{
    if (!b_exclui_tributacao->isEnabled())
        return;
    if (Q_Grid_Tributacao->isEmpty()) {
        ui::Dialogs::instance().warning(QString::fromUtf8("Não existe Tributação gerada para ser removida!"),
                                        QString::fromUtf8(".:: Advertência ::."));
        return;
    }
    Tributacao->ExcluiRegistro(*Q_Grid_Tributacao);
    // Reread with the parameters of the last opening, so the grid shows the lines left in the
    // table.
    Q_Grid_Tributacao->close();
    Q_Grid_Tributacao->open();
    m_detalhe.PageControl1Change(m_detalhe.PageControl1);
}

// The header saved before a line is added; a closed invoice is not saved.
void TF_Nota_Entrada_Impostos::gravaCabecalho()
{
    db::Query& n = Nota();
    const QString situacao = n.fieldByName(QStringLiteral("SITUACAO")).asString();
    // For these three situations the header is left exactly as it is, without being put in edit
    // mode either.
    if (situacao == QLatin1String("F") || situacao == QLatin1String("C") || situacao == QLatin1String("R"))
        return;
    // Grava is called with the header in edit or insert state, and since saving may end that
    // state, it is restored afterwards. The caller thus gets back a header that can still be
    // changed.
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        n.edit();
    m_detalhe.Grava();
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        n.edit();
}

// Natures of entry by the two states, or all of them for freight.
void TF_Nota_Entrada_Impostos::SpeedButton1Click()
{
    Edit1->setFocus();
    QString filtro;
    if (Nota().fieldByName(QStringLiteral("EH_FRETE")).asFloat() == 1) {
        filtro = QString();
    } else {
        // Offers the types Edit1Exit asks for with the same pair of states, so a code picked here
        // passes its check. EX is tested first, as in the checks, where a foreign supplier is
        // never treated as one from another state.
        const QString ufEmpresa = Nota().fieldByName(QStringLiteral("UF_EMPRESA")).asString();
        const QString ufParte = Nota().fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString();
        if (ufParte == QLatin1String("EX"))
            filtro = QStringLiteral(" AND TIPO_NATUREZA = 'EI'");
        else if (ufEmpresa == ufParte)
            filtro = QStringLiteral(" AND TIPO_NATUREZA = 'DE'");
        else
            filtro = QStringLiteral(" AND TIPO_NATUREZA = 'FE'");
    }
    const QString sql = QStringLiteral("SELECT /*PRG #1754*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\""
                                       " FROM KORVA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'%1 ORDER BY NOME")
                            .arg(filtro);
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
    // Closing the search without a choice keeps the current CFOP and does not check it again.
    if (escolhido.isNull() || escolhido.toString().isEmpty())
        return;
    Edit1->setEditText(escolhido.toString());
    Edit1Exit(Edit1);
}

// ---- Other taxes ----------------------------------------------------------

void TF_Nota_Entrada_Impostos::b_add_tributacaoClick()
{
    if (!b_add_tributacao->isEnabled())
        return;
    // The line takes the combo's CFOP: a text that is no number adds nothing.
    const QString cfop = Edit1->currentText().trimmed();
    // Starts true so that a blank combo passes: unlike the first grid, a line here may have no
    // CFOP. "1102" passes too, while "12A" is stopped now, since Q_Outra_TributacaoAfterInsert
    // converts the text without looking at the result.
    bool numero = true;
    if (!cfop.isEmpty())
        cfop.toDouble(&numero);
    if (!numero) {
        ui::Dialogs::instance().error(QString::fromUtf8("A Natureza de Operação \"%1\" não é um número válido!").arg(cfop));
        Edit1->setFocus();
        return;
    }
    gravaCabecalho();
    OutraTributacao->NovoRegistro(*Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Impostos::b_modifica_tributacaoClick()
{
    if (!b_modifica_tributacao->isEnabled() || Q_Outra_Tributacao->isEmpty())
        return;
    // The flag is global, so from here on b_gera_tributacaoClick too works with the header's key
    // and not with the import's.
    vNotaImportadaXML = false;
    OutraTributacao->AlteraRegistro(*Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Impostos::b_del_tributacaoClick()
{
    if (!b_del_tributacao->isEnabled() || Q_Outra_Tributacao->isEmpty())
        return;
    OutraTributacao->ExcluiRegistro(*Q_Outra_Tributacao);
}

// Switches the editing controls of both grids together and then lets the current other-tax line
// narrow the result, so the order matters: the last block relies on the state just given to
// b_del_tributacao.
void TF_Nota_Entrada_Impostos::ativaDesativaTela(bool Ativa)
{
    for (QWidget* w : std::initializer_list<QWidget*>{view_Tributacao, Panel13, view_OutrosImpostos, Panel12})
        HabilitaControles(w, Ativa);
    for (QWidget* w : std::initializer_list<QWidget*>{view_Tributacao, view_OutrosImpostos, Panel12})
        w->setEnabled(Ativa);
    b_del_tributacao->setEnabled(Ativa);
    Edit1->setEnabled(Ativa);
    // Modifica follows only the line's origin, whatever Ativa says, so that a line of a closed
    // invoice can be opened for reading. Exclui needs both: with Ativa false and a typed line,
    // Modifica ends enabled and Exclui disabled. For a generated line both end disabled.
    if (Q_Outra_Tributacao->active() && !Q_Outra_Tributacao->isEmpty()) {
        const bool manual = Q_Outra_Tributacao->fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("A");
        b_modifica_tributacao->setEnabled(manual);
        b_del_tributacao->setEnabled(manual && b_del_tributacao->isEnabled());
    }
}

void TF_Nota_Entrada_Impostos::Q_Outra_TributacaoAfterOpen(db::Dataset& d)
{
    for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
        d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    d.fieldByName(QStringLiteral("ALIQUOTA")).setDisplayFormat(QStringLiteral("##,###,##0.0000"));
}

void TF_Nota_Entrada_Impostos::Q_Outra_TributacaoAfterInsert(db::Dataset& d)
{
    db::Session* s = Nota().session() ? Nota().session() : db::Session::defaultSession();
    const db::Result seq = s->exec(QStringLiteral("SELECT nextval('KORVA_MAT.SQ_TRIBUTACAO_ENTRADA')"), {});
    d.fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).setValue(seq.text(0, 0).toDouble());
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    const QString cfop = Edit1->currentText().trimmed();
    // A blank combo leaves the field null, as b_add_tributacaoClick allows.
    if (!cfop.isEmpty())
        d.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setAsFloat(cfop.toDouble());
    // The starting value for every new line; posting turns it to 0 if the tax type is one withheld
    // at source.
    d.fieldByName(QStringLiteral("DESTACADO")).setAsFloat(1);
    d.fieldByName(QStringLiteral("LIBERADO_IMPOSTO_CREDITADO")).setAsFloat(0);
}

// Completes and checks a line before it is posted. A failed check shows its message and ends in
// ui::Abort, which stops the post, so the line stays open for correction. The tax type is checked
// first because later steps read their rules, withholding and cumulative base, from the row found
// for it.
void TF_Nota_Entrada_Impostos::Q_Outra_TributacaoBeforePost(db::Dataset& d)
{
    ui::Dialogs& dlg = ui::Dialogs::instance();
    db::Query& n = Nota();
    db::Query tipo(nullptr, n.session());
    tipo.setSql(impostos_entrada::SqlTipoImpostoPermitido());
    tipo.paramByName(QStringLiteral("CODIGO_PAIS")).setValue(Q_Outra_Tributacao->paramByName(QStringLiteral("CODIGO_PAIS")).value());
    const db::Field& codigo = d.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"));
    // A line without a tax type binds null, finds no row and is refused like an unknown one.
    tipo.paramByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setValue(codigo.isNull() ? QVariant() : QVariant(codigo.asFloat()));
    tipo.paramByName(QStringLiteral("CATEGORIA")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
    tipo.paramByName(QStringLiteral("FRETE")).setValue(n.fieldByName(QStringLiteral("EH_FRETE")).asFloat() != 0 ? 1 : 0);
    tipo.open();
    if (tipo.isEmpty()) {
        dlg.error(QString::fromUtf8("Tipo imposto inválido !"));
        if (OutraTributacao->DBEdit4->isVisible() && OutraTributacao->DBEdit4->isEnabled())
            OutraTributacao->DBEdit4->setFocus();
        ui::Abort();
    }
    if (tipo.fieldByName(QStringLiteral("RETENCAO_FONTE")).asFloat() == 1)
        d.fieldByName(QStringLiteral("DESTACADO")).setAsFloat(0);
    // Empty amounts are stored as zero, so sums and the base check below do not meet nulls.
    for (const char* c : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_CREDITADO"})
        if (d.fieldByName(QLatin1String(c)).isNull())
            d.fieldByName(QLatin1String(c)).setAsFloat(0);
    const QString retencao = d.fieldByName(QStringLiteral("CODIGO_RETENCAO")).asString().trimmed();
    // The panel's visibility on the typing screen is what makes the code mandatory. With the panel
    // hidden, a blank code is accepted.
    if (OutraTributacao->PanelCodigoRetencao->isVisible() && retencao.isEmpty()) {
        dlg.warning(QString::fromUtf8("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."));
        ui::Abort();
    }
    if (retencao.isEmpty()) {
        // Cleared so that a line whose code was erased does not keep the id of the former one.
        d.fieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF")).clear();
    } else {
        db::Query r(nullptr, n.session());
        // The id is looked up by code and tax type together, at every post: after a change of tax
        // type, a code that was valid before may be refused, or may resolve to another id.
        r.setSql(impostos_entrada::SqlRetencaoPermitida());
        r.paramByName(QStringLiteral("CODIGO_RETENCAO")).setValue(retencao);
        r.paramByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setValue(codigo.asFloat());
        r.open();
        if (r.isEmpty()) {
            dlg.warning(QString::fromUtf8("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique "
                                          "o cadastro de Tipo Imposto!"));
            ui::Abort();
        }
        d.fieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF")).setValue(r.fieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF")).value());
    }
    // Unless the type has a cumulative base, the base may not exceed the invoice total. Both are
    // rounded to two decimals first, so leftover fractions do not count: against a total of
    // 100.00, a base of 100.004 passes and 100.01 is refused. An equal base passes.
    if (tipo.fieldByName(QStringLiteral("BASE_CALCULO_CUMULATIVA")).asFloat() == 0) {
        const double base = ArredondaDecimal(d.fieldByName(QStringLiteral("BASE_CALCULO")).asFloat(), 2);
        const double total = ArredondaDecimal(n.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 2);
        if (base > total) {
            const QString mascara = QStringLiteral("#.00########");
            dlg.warning(QString::fromUtf8("ATENÇÃO: a base de cálculo informada (%1) está maior que o total da nota (%2)")
                            .arg(db::formatFloat(mascara, base), db::formatFloat(mascara, total)));
            if (OutraTributacao->DBEdit1->isVisible() && OutraTributacao->DBEdit1->isEnabled())
                OutraTributacao->DBEdit1->setFocus();
            ui::Abort();
        }
    }
}

// The generated lines follow the typed ones; inside the line's save, they are
// replaced with it.
void TF_Nota_Entrada_Impostos::Q_Outra_TributacaoAfterPost(db::Dataset&)
{
    db::Query& n = Nota();
    const QVariant corte = BuscaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    const db::Field& entrada = n.fieldByName(QStringLiteral("DATA_ENTRADA"));
    // Locks the entry date when it lies before the configured cut-off day. Only the days are
    // compared, not the times: with a cut-off on the 10th, an entry on the 9th is locked and one
    // on the 10th is not. A missing cut-off or entry date leaves the field enabled.
    const bool bloqueia = !corte.isNull() && !corte.toString().isEmpty() && !entrada.isNull()
                          && corte.toDateTime().date() > entrada.asDateTime().date();
    if (QWidget* data = m_detalhe.DBDateEdit1)
        data->setEnabled(!bloqueia);
    db::Session* s = n.session() ? n.session() : db::Session::defaultSession();
    // Outside a transaction the shared routine opens its own. Inside one, the same two statements
    // run directly in it, so the generated lines are kept or undone together with the line being
    // saved. A change to the statements of SubstituiTributacaoAutomatica has to be repeated below.
    if (!s->inTransaction()) {
        SubstituiTributacaoAutomatica(s, nota());
        return;
    }
    db::Params p;
    p.add(QStringLiteral("NOTA")).setValue(nota());
    s->exec(QStringLiteral("DELETE /*PRG# 4488*/ FROM KORVA_MAT.TRIBUTACAO_ENTRADA"
                           " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(ORIGEM, 'A') = 'A'"),
            p);
    s->exec(QStringLiteral("SELECT /*PRG #1754*/ KORVA_MAT.PKG_TRIBUTACAO_ENTRADA__GERA_TRIBUTACAO_ITEM(:NOTA)"), p);
}

// Sets the buttons for the line just reached. A generated line can be neither changed nor deleted;
// a typed one can be opened in any situation, but is deleted only if the invoice is in neither 'C'
// nor 'F'. An empty list leaves the buttons untouched.
void TF_Nota_Entrada_Impostos::Q_Outra_TributacaoAfterScroll(db::Dataset& d)
{
    if (!d.active() || d.isEmpty())
        return;
    const bool manual = d.fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("A");
    const QString situacao = Nota().fieldByName(QStringLiteral("SITUACAO")).asString();
    b_modifica_tributacao->setEnabled(manual);
    b_del_tributacao->setEnabled(manual && situacao != QLatin1String("C") && situacao != QLatin1String("F"));
}

// Returns true when the invoice must not be reopened, after telling the user why, so the caller
// has only to stop. One row brings two counts, ICMS/IPI first and PIS/COFINS second, and any count
// above zero means a closed period. With 0 and 2, only the PIS/COFINS message is shown and the
// result is true; with 0 and 0 nothing is shown and it is false.
bool TF_Nota_Entrada_Impostos::verificaApuracaoFechada(double SequencialNotaEntrada)
{
    db::Session* s = Nota().session() ? Nota().session() : db::Session::defaultSession();
    db::Params p;
    p.add(QStringLiteral("NOTA")).setValue(SequencialNotaEntrada);
    const db::Result r = s->exec(impostos_entrada::SqlApuracaoFechada(), p);
    const bool icms = r.text(0, 0).toDouble() > 0;
    const bool pisCofins = r.text(0, 1).toDouble() > 0;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    if (icms && pisCofins)
        dlg.error(QString::fromUtf8("Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste "
                                    "período já estão fechadas. Por favor, reabra as apurações para prosseguir com a "
                                    "reabertura da Nota!"));
    else if (icms)
        dlg.error(QString::fromUtf8("Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está "
                                    "fechada. Por favor, reabra a apuração para prosseguir com a reabertura da Nota!"));
    else if (pisCofins)
        dlg.error(QString::fromUtf8("Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está "
                                    "fechada. Por favor, reabra a apuração para prosseguir com a reabertura da Nota!"));
    return icms || pisCofins;
}

} // namespace korva
