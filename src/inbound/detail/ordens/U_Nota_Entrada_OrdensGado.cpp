/*
 * Fills two groups of the invoice header with grids, one for cattle purchase orders and one for
 * fuel orders, and writes each link to the database as soon as the user confirms it. A cattle link
 * is a row of its own table, inserted and deleted; a fuel link is the invoice's key stored on the
 * fuel order, set and cleared. Adding follows the same road in both: save the header, let the user
 * pick in the global search, write, reopen the grid. The header dataset is reached through the
 * list screen and the cattle query through the detail, so their state is shared with those
 * screens.
 */
#include "inbound/detail/ordens/U_Nota_Entrada_OrdensGado.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/DetalheApoio.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Connect.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <tuple>

namespace korva {

namespace {

// A query without a session of its own falls back to the default one, so the direct statements
// below run on the same session as the header query whenever that has one.
db::Session* sessao(db::Query& q)
{
    return q.session() ? q.session() : db::Session::defaultSession();
}

// The grid's pop-up with "Adiciona" (Insert) and "Exclui" (Ctrl+Delete).
void menu(QObject* dono, ui::DBTableView* v, ui::SpeedButton* adiciona, ui::SpeedButton* exclui,
          const std::function<void()>& remove)
{
    // The menu is a child of the grid and goes away with it; dono only scopes the signal
    // connections.
    auto* m = new QMenu(v);
    QAction* a = m->addAction(QStringLiteral("Adiciona"));
    a->setShortcut(QKeySequence(Qt::Key_Insert));
    QAction* e = m->addAction(QStringLiteral("Exclui"));
    e->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Insert and Ctrl+Delete act only while the grid itself has the focus. With a wider context
    // the two grids built by this helper would both claim the same keys in one window.
    for (QAction* x : {a, e})
        x->setShortcutContext(Qt::WidgetShortcut);
    // A widget shortcut fires only for a widget that holds the action, so the actions are added to
    // the grid as well as to the menu.
    v->addActions({a, e});
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the requested position in viewport coordinates, hence the mapping
    // through the viewport and not through the grid, which would shift the menu by the header and
    // the frame.
    ui::on(v, &QWidget::customContextMenuRequested, dono, [m, v](const QPoint& p) { m->popup(v->viewport()->mapToGlobal(p)); });
    // Adding from the menu goes through the button's click, so menu, key and button share one
    // handler and one enabled state.
    ui::on(a, &QAction::triggered, dono, [adiciona] {
        if (adiciona->isEnabled())
            adiciona->click();
    });
    // A given remove callback replaces the button altogether, its enabled state included; with an
    // empty one the menu clicks the button, and only if it is enabled.
    ui::on(e, &QAction::triggered, dono, [exclui, remove] {
        if (remove)
            remove();
        else if (exclui->isEnabled())
            exclui->click();
    });
}

QVBoxLayout* corpo(QGroupBox* g)
{
    auto* v = new QVBoxLayout(g);
    v->setContentsMargins(2, 2, 2, 2);
    return v;
}

} // namespace

// The object is a child of the detail and keeps a reference to it, so it must not outlive it. The
// cattle query already exists in the detail and only gets its format hook and data source here,
// while the fuel query is created and owned here. Both groups then get the same layout: buttons on
// top, grid below, pop-up on the grid.
TF_Nota_Entrada_OrdensGado::TF_Nota_Entrada_OrdensGado(TF_Nota_Entrada_Detalhe_Novo& detalhe, QGroupBox* gado,
                                                       QGroupBox* abastecimento)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("OrdensGado"));
    db::Query& oc = *detalhe.qryOrdCompAnimais;
    // Looked up with findField because the hook tolerates a result without this column; the fuel
    // hook further down uses fieldByName and so relies on its column being there.
    oc.afterOpen = [](db::Dataset& d) {
        if (db::Field* f = d.findField(QStringLiteral("VALOR_TOTAL")))
            f->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    dsOrdCompAnimais = new ui::DataSource(&oc, this);
    auto* g = corpo(gado);
    auto* bg = new QHBoxLayout;
    btnAdicionaOc = new ui::SpeedButton(QStringLiteral("Adiciona OC Animais"), gado);
    btnAdicionaOc->setObjectName(QStringLiteral("btnAdicionaOc"));
    btnExcluiOc = new ui::SpeedButton(QStringLiteral("Exclui OC Animais"), gado);
    btnExcluiOc->setObjectName(QStringLiteral("btnExcluiOc"));
    bg->addWidget(btnAdicionaOc);
    bg->addWidget(btnExcluiOc);
    bg->addStretch(1);
    g->addLayout(bg);
    view_OrdCompAnimais = new ui::DBTableView(gado);
    view_OrdCompAnimais->setObjectName(QStringLiteral("view_OrdCompAnimais"));
    view_OrdCompAnimais->setDataSource(dsOrdCompAnimais);
    detalhe_apoio::colunasLeitura(view_OrdCompAnimais, {{"ID_ORDEM_COMPRA_GADO", "Núumero", 60},
                                  {"PECUARISTA", "Pecuarista", 140},
                                  {"PROPRIEDADE", "Propriedade", 140},
                                  {"VALOR_TOTAL", "Valor Total", 90}});
    view_OrdCompAnimais->setMinimumHeight(80);
    g->addWidget(view_OrdCompAnimais, 1);
    // The empty callback makes the menu's removal depend on btnExcluiOc, so a locked screen blocks
    // it there too.
    menu(this, view_OrdCompAnimais, btnAdicionaOc, btnExcluiOc, {});

    Q_OrdemAbastecimento = new db::Query(this);
    Q_OrdemAbastecimento->setObjectName(QStringLiteral("Q_OrdemAbastecimento"));
    // Reads the fuel orders that carry this invoice's key, with the trip each belongs to. There is
    // no link table: the column SEQUENCIAL_NOTA_ENTRADA on the order is the link, so an order can
    // be tied to one invoice at a time.
    Q_OrdemAbastecimento->setSql(S(
        "SELECT /*PRG #1754*/ A.ID_CTE_VIAGEM_ABASTECIMENTO, A.CODIGO_ORDEM CODIGO_ORDEM_ABASTECIMENTO, V.ID_CTE_VIAGEM,"
        " V.DATA_EMISSAO FROM KORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A JOIN KORVA_FIS.CTE_VIAGEM V"
        " ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
        " ORDER BY A.CODIGO_ORDEM"));
    Q_OrdemAbastecimento->afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO")).setDisplayFormat(QStringLiteral("#00000"));
    };
    DS_OrdemAbastecimento = new ui::DataSource(Q_OrdemAbastecimento, this);
    auto* a = corpo(abastecimento);
    auto* ba = new QHBoxLayout;
    btnAdicionaOrdemAbastecimento = new ui::SpeedButton(QStringLiteral("Adiciona Abastecimento"), abastecimento);
    btnAdicionaOrdemAbastecimento->setObjectName(QStringLiteral("btnAdicionaOrdemAbastecimento"));
    btnAdicionaOrdemAbastecimento->setToolTip(QStringLiteral("Adiciona registro "));
    btnExcluiOrdemAbastecimento = new ui::SpeedButton(QStringLiteral("Exclui Abastecimento"), abastecimento);
    btnExcluiOrdemAbastecimento->setObjectName(QStringLiteral("btnExcluiOrdemAbastecimento"));
    btnExcluiOrdemAbastecimento->setToolTip(QStringLiteral("Exclui registro "));
    ba->addWidget(btnAdicionaOrdemAbastecimento);
    ba->addWidget(btnExcluiOrdemAbastecimento);
    ba->addStretch(1);
    a->addLayout(ba);
    view_OrdemAbastecimento = new ui::DBTableView(abastecimento);
    view_OrdemAbastecimento->setObjectName(QStringLiteral("view_OrdemAbastecimento"));
    view_OrdemAbastecimento->setDataSource(DS_OrdemAbastecimento);
    detalhe_apoio::colunasLeitura(view_OrdemAbastecimento, {{"CODIGO_ORDEM_ABASTECIMENTO", "Abastecimento", 90},
                                      {"ID_CTE_VIAGEM", "Viagem", 70},
                                      {"DATA_EMISSAO", "Data Emissão", 90}});
    view_OrdemAbastecimento->setMinimumHeight(80);
    a->addWidget(view_OrdemAbastecimento, 1);
    // The pop-up's "Exclui" removes whatever the button's state.
    menu(this, view_OrdemAbastecimento, btnAdicionaOrdemAbastecimento, btnExcluiOrdemAbastecimento,
         [this] { btnExcluiOrdemAbastecimentoClick(); });

    ui::on(btnAdicionaOc, &QAbstractButton::clicked, this, [this] { btnAdicionaOcClick(); });
    ui::on(btnExcluiOc, &QAbstractButton::clicked, this, [this] { btnExcluiOcClick(); });
    ui::on(btnAdicionaOrdemAbastecimento, &QAbstractButton::clicked, this,
           [this] { btnAdicionaOrdemAbastecimentoClick(); });
    ui::on(btnExcluiOrdemAbastecimento, &QAbstractButton::clicked, this, [this] { btnExcluiOrdemAbastecimentoClick(); });
}

TF_Nota_Entrada_OrdensGado::~TF_Nota_Entrada_OrdensGado() = default;

// Hands out the list screen's own header dataset, not a copy: calling edit or saving through it
// changes the state that the list and the detail see.
db::Query& TF_Nota_Entrada_OrdensGado::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

// Reloads only the fuel orders for the current invoice. The cattle query is reopened by the two
// cattle handlers themselves, after their writes.
void TF_Nota_Entrada_OrdensGado::abre()
{
    detalhe_apoio::reabreDaNota(*Q_OrdemAbastecimento, Nota());
}

// Locks or frees the four buttons together. The handlers test their button again, except the fuel
// removal, which looks only at its dataset.
void TF_Nota_Entrada_OrdensGado::ativaDesativaTela(bool Ativa)
{
    for (ui::SpeedButton* b : {btnAdicionaOc, btnExcluiOc, btnAdicionaOrdemAbastecimento, btnExcluiOrdemAbastecimento})
        b->setEnabled(Ativa);
}

// Used on the fuel road. The cattle road calls Grava itself, because it has to switch one check
// off around the save.
void TF_Nota_Entrada_OrdensGado::gravaCabecalho()
{
    detalhe_apoio::gravaCabecalhoEmEdicao(m_detalhe);
}

// The first order of a new invoice is added before the header may claim one.
void TF_Nota_Entrada_OrdensGado::btnAdicionaOcClick()
{
    // The handler is public and can be called without a click, so the enabled state is tested here
    // as well.
    if (!btnAdicionaOc->isEnabled())
        return;
    // The header is put in edit when it is only being browsed, so that Grava has a record in edit
    // or insert to work on.
    db::Query& n = Nota();
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        n.edit();
    // The check on cattle orders is off only during this save. The scope guard turns it on again
    // even when Grava leaves by an exception; otherwise later saves would run without it.
    m_detalhe.valida_ordem_compra_animais = false;
    {
        const auto volta = qScopeGuard([this] { m_detalhe.valida_ordem_compra_animais = true; });
        m_detalhe.Grava();
    }
    // The user is still typing the invoice, so the header goes back to edit after the save.
    n.edit();
    view_OrdCompAnimais->setFocus();
    // Read after the save and kept by value, so the search, the insert and the reopening all use
    // one and the same invoice key.
    const QVariant chave = n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    db::Query& oc = *m_detalhe.qryOrdCompAnimais;
    // Runs on each way out from here on, be it a cancelled search, a failed insert or success, and
    // so the grid shows what the database holds.
    const auto reabre = qScopeGuard([&oc, chave] {
        oc.close();
        oc.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chave);
        oc.open();
    });
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chave);
    // Offers orders with a value above zero that this invoice does not have yet. The NOT EXISTS
    // looks at this invoice only, so an order linked to another invoice is still listed; an order
    // with a null value counts as zero and is left out.
    const QVariant escolhida = F_PesquisaGlobal5->Open(
        S("SELECT /*PRG #1754*/ O.ID_ORDEM_COMPRA_GADO \"Número\","
          " TO_CHAR(NVL(O.VALOR_TOTAL, 0), 'FM999G999G999D90') \"Valor\", PE.ID_PECUARISTA \"Código\","
          " E.NOME \"Pecuarista\", PR.DESCRICAO \"Propriedade\""
          " FROM KORVA_PEC.ORDEM_COMPRA_GADO O"
          " LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"
          " LEFT JOIN KORVA_PEC.PECUARISTA PE ON PE.ID_PECUARISTA = PR.ID_PECUARISTA"
          " LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PE.ID_ENTIDADE"
          " WHERE NVL(O.VALOR_TOTAL, 0) > 0 AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO X"
          " WHERE X.ID_ORDEM_COMPRA_ANIMAL = O.ID_ORDEM_COMPRA_GADO"
          " AND X.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))"
          " ORDER BY O.DATA_EMISSAO DESC NULLS LAST"),
        1, 4, 1, pgWordSearch, {}, p);
    // Nothing chosen: leave without writing, and the guard above still reopens the grid.
    if (escolhida.isNull() || escolhida.toString().isEmpty())
        return;
    db::Params i;
    i.add(QStringLiteral("ID")).setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO")));
    i.add(QStringLiteral("NOTA")).setValue(chave);
    i.add(QStringLiteral("ORDEM")).setAsFloat(escolhida.toDouble());
    // The link's column is called ID_ORDEM_COMPRA_ANIMAL but holds the ID_ORDEM_COMPRA_GADO picked
    // in the search. The key comes from the sequence beforehand, and the statement goes straight
    // to the session, outside the header dataset.
    sessao(n)->exec(S("INSERT /*PRG #1754*/ INTO KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"
                      " (ID_NOTA_ENTRADA_ORDEM_COMPRA_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_ANIMAL)"
                      " VALUES (:ID, :NOTA, :ORDEM)"),
                    i);
}

// Removes the link row by its own key after a confirmation; the cattle order itself stays and can
// be linked again. The query is then reopened on the header's current key.
void TF_Nota_Entrada_OrdensGado::btnExcluiOcClick()
{
    db::Query& oc = *m_detalhe.qryOrdCompAnimais;
    if (!btnExcluiOc->isEnabled() || !oc.active() || oc.isEmpty())
        return;
    if (ui::Dialogs::instance().message(S("Deseja excluir registro?"), ui::MsgType::Confirmation, ui::Yes | ui::No)
        != ui::Yes)
        return;
    db::Params p;
    p.add(QStringLiteral("ID")).setValue(oc.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_ORDEM_COMPRA_GADO")).value());
    sessao(Nota())->exec(S("DELETE /*PRG #1754*/ FROM KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"
                           " WHERE ID_NOTA_ENTRADA_ORDEM_COMPRA_GADO = :ID"),
                         p);
    const QVariant chave = Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    oc.close();
    oc.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chave);
    oc.open();
}

void TF_Nota_Entrada_OrdensGado::btnAdicionaOrdemAbastecimentoClick()
{
    if (!btnAdicionaOrdemAbastecimento->isEnabled())
        return;
    view_OrdemAbastecimento->setFocus();
    // The header is saved first, since the order will point to the invoice's key. The supplier for
    // the search is read after it.
    gravaCabecalho();
    db::Query& n = Nota();
    // Reopens the fuel grid however the handler ends, including a cancelled search.
    const auto reabre = qScopeGuard([this] { abre(); });
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    db::Params p;
    p.add(QStringLiteral("CODIGO_FORNECEDOR")).setValue(n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    // Lists orders neither cancelled nor tied to an invoice, and only those of the invoice's
    // supplier. The order stores the supplier's entity and the invoice the supplier's code, so the
    // supplier table joins the two; without a supplier on the header the comparison matches
    // nothing and the list is empty.
    const QVariant escolhida = F_PesquisaGlobal5->Open(
        S("SELECT /*PRG #1754*/ A.CODIGO_ORDEM \"Abastecimento\", A.ID_CTE_VIAGEM \"Viagem\", V.DATA_EMISSAO"
          " \"Data Emissão\" FROM KORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A"
          " JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM"
          " JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = A.FORNECEDOR_ID_ENTIDADE"
          " WHERE A.DATA_CANCELAMENTO IS NULL AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL"
          " AND F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric) ORDER BY A.CODIGO_ORDEM"),
        1, 1, 1, pgWordSearch, {}, p);
    if (escolhida.isNull() || escolhida.toString().isEmpty())
        return;
    // Still free when it is taken: another workstation may have linked it.
    db::Params u;
    u.add(QStringLiteral("NOTA")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    u.add(QStringLiteral("ORDEM")).setAsFloat(escolhida.toDouble());
    // The two IS NULL conditions repeat the search's filter at the moment of writing. If the order
    // was taken or cancelled while the search was open, no row is changed and the earlier link is
    // kept; the reopened grid then simply does not show it.
    sessao(n)->exec(S("UPDATE /*PRG #1754*/ KORVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                      " WHERE CODIGO_ORDEM = :ORDEM AND SEQUENCIAL_NOTA_ENTRADA IS NULL AND DATA_CANCELAMENTO IS NULL"),
                    u);
}

void TF_Nota_Entrada_OrdensGado::btnExcluiOrdemAbastecimentoClick()
{
    if (!Q_OrdemAbastecimento->active() || Q_OrdemAbastecimento->isEmpty())
        return;
    if (ui::Dialogs::instance().message(S("Deseja remover a Ordem de Abastecimento selecionada?"),
                                        ui::MsgType::Confirmation, ui::Yes | ui::No)
        != ui::Yes)
        return;
    db::Params p;
    p.add(QStringLiteral("ID")).setValue(
        Q_OrdemAbastecimento->fieldByName(QStringLiteral("ID_CTE_VIAGEM_ABASTECIMENTO")).value());
    p.add(QStringLiteral("NOTA")).setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    // Clears the link only while the order still points to this invoice, so a link that has since
    // moved to another invoice is left alone. The fuel order row itself is kept.
    sessao(Nota())->exec(S("UPDATE /*PRG #1754*/ KORVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = NULL"
                           " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = :ID AND SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                         p);
    abre();
}

} // namespace korva
