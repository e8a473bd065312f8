/*
 * Keeps the purchase orders linked to an inbound invoice and shows, under each invoice item, the
 * order items of the same material. The links live in Q_Ordem_Compra_Entregue, a cached query
 * whose post and delete events write to the database at once. Before a post, the typed order
 * number is resolved to the order's key, with the single-order setting, the supplier group and the
 * issue date checked on the way. Opening, adding or removing links reopens Q_ItensOrdemCompra for
 * the whole invoice and rechecks the history button. The constructor uses the detail form's item
 * query and items tab, so these must exist first.
 */
#include "inbound/detail/ordens/U_Nota_Entrada_Ordens.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "inbound/detail/DetalheApoio.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "inbound/orders/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "inbound/orders/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBEdit.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace korva {

namespace ordens_entrada {

// Condition for a query that aliases the order table as O and binds :FORNECEDOR to a CGC. It
// accepts the supplier itself, its branches, its head office and the suppliers sharing that head
// office. With head office H and branches B and C, binding B matches orders of B by the first
// test, of H by the third and of C by the fourth; binding H reaches B and C by the second.
QString CondicaoGrupoFornecedor()
{
    return QStringLiteral(
        "EXISTS (SELECT 1 FROM KORVA_MAT.FORNECEDOR S WHERE S.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR"
        " AND (S.CGC = :FORNECEDOR OR S.CGC_MATRIZ = :FORNECEDOR"
        " OR S.CGC IN (SELECT H.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR H WHERE H.CGC = :FORNECEDOR)"
        " OR S.CGC_MATRIZ IN (SELECT H.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR H WHERE H.CGC = :FORNECEDOR)))");
}

// Column expression for a select that aliases the order table as O. The payment condition on the
// order's quotation for the same supplier comes first; when that subquery yields no row or a null,
// COALESCE falls back to the text built by the database function. LIMIT 1 keeps the subquery to a
// single value when several rows match, and the result is cut to 40 characters.
QString PrazoPagamento()
{
    return QStringLiteral(
        "SUBSTR(COALESCE((SELECT CP.DESCRICAO FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF"
        " JOIN KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CP ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA"
        " WHERE CF.ID_COTACAO_COMPRA = O.ID_COTACAO_COMPRA AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR LIMIT 1),"
        " KORVA_MAT.PKG_ORDEM_COMPRA__CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)), 1, 40)");
}

} // namespace ordens_entrada

namespace {

// Money gets two decimals and quantities four. The names must match the select of
// Q_ItensOrdemCompra, so a column renamed there has to be renamed here too.
void formataItensOrdemCompra(db::Dataset& d)
{
    for (const char* c : {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "ACRESCIMO_VALOR", "DESCONTO_VALOR", "VALOR_TOTAL"})
        d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    for (const char* c : {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"})
        d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("#,###,###,##0.0000 UN"));
}


// The left join keeps a link in the grid even when its order row is not found. PrazoPagamento()
// fills %1 and depends on the alias O given to the order table here.
QString sqlLigacoes()
{
    return S("SELECT /*PRG #1754*/ V.SEQUENCIAL_NOTA_ENTRADA, V.ANO_ORDEM_COMPRA, V.NUMERO_ORDEM_COMPRA,"
             " V.NUMERO_ORDEM, V.DATA_EMISSAO, V.CODIGO_EMPENHO, V.VALOR_TOTAL, %1 PRAZO_PAGAMENTO"
             " FROM KORVA_MAT.V_ORDEM_COMPRA_ENTREGUE V"
             " LEFT JOIN KORVA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = V.ANO_ORDEM_COMPRA"
             " AND O.NUMERO_ORDEM_COMPRA = V.NUMERO_ORDEM_COMPRA"
             " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
             " ORDER BY V.ANO_ORDEM_COMPRA, V.NUMERO_ORDEM_COMPRA")
        .arg(ordens_entrada::PrazoPagamento());
}

// Shared by the check in b_add_ordemClick and the one before the post, so both refusals read the
// same.
const char* const kMensagemVariasOrdens =
    "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra"
    " para a mesma nota fiscal. Por favor verifique.";

} // namespace

TF_Nota_Entrada_Ordens::TF_Nota_Entrada_Ordens(TF_Nota_Entrada_Detalhe_Novo& detalhe, QGroupBox* grupo)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("Ordens"));
    // The objects created here have no matching delete: the queries and data sources belong to
    // this object, the buttons and the grid to Qt parents in the form.
    Q_Ordem_Compra_Entregue = new db::Query(this);
    Q_Ordem_Compra_Entregue->setObjectName(QStringLiteral("Q_Ordem_Compra_Entregue"));
    Q_Ordem_Compra_Entregue->setSql(sqlLigacoes());
    Q_Ordem_Compra_Entregue->setCachedUpdates(true);
    // Just the three key columns of the link are stored. CODIGO_EMPENHO and PRAZO_PAGAMENTO,
    // filled before the post, serve the grid and are read from the order again on the next open.
    Q_Ordem_Compra_Entregue->updateSql().insertSQL = QStringList{
        S("INSERT /*PRG #1754*/ INTO KORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA,"
          " NUMERO_ORDEM_COMPRA) VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA)")};
    // The OLD_ parameters find the row by the key it had before the edit, because this statement
    // can change all three key columns.
    Q_Ordem_Compra_Entregue->updateSql().modifySQL = QStringList{
        S("UPDATE /*PRG #1754*/ KORVA_MAT.ORDEM_COMPRA_ENTREGUE SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,"
          " ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"
          " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA"
          " AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA")};
    Q_Ordem_Compra_Entregue->updateSql().deleteSQL = QStringList{
        S("DELETE /*PRG #1754*/ FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA ="
          " :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA"
          " AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA")};
    // A new link passes through these events in turn: afterInsert stores the invoice key,
    // beforePost finds the order's year and number, and afterPost sends the row. The insert needs
    // all three values, so the write has to stay behind the other two.
    Q_Ordem_Compra_Entregue->afterOpen = [this](db::Dataset& d) { Q_Ordem_Compra_EntregueAfterOpen(d); };
    Q_Ordem_Compra_Entregue->afterInsert = [this](db::Dataset& d) { Q_Ordem_Compra_EntregueAfterInsert(d); };
    Q_Ordem_Compra_Entregue->beforePost = [this](db::Dataset& d) { Q_Ordem_Compra_EntregueBeforePost(d); };
    Q_Ordem_Compra_Entregue->afterPost = [this](db::Dataset& d) { gravaLigacao(d); };
    Q_Ordem_Compra_Entregue->afterDelete = [this](db::Dataset& d) { gravaLigacao(d); };
    DS_Ordem_Compra_Entregue = new ui::DataSource(Q_Ordem_Compra_Entregue, this);
    DS_Ordem_Compra_Entregue->setObjectName(QStringLiteral("DS_Ordem_Compra_Entregue"));

    auto* v = new QVBoxLayout;
    // A widget holds one layout at a time, so an existing one is kept and the order controls join
    // it as a stretching part; otherwise the new column becomes the group's layout.
    if (grupo->layout()) {
        auto* h = qobject_cast<QBoxLayout*>(grupo->layout());
        h->addLayout(v, 1);
    } else {
        grupo->setLayout(v);
    }
    auto* botoes = new QHBoxLayout;
    b_add_ordem = new ui::SpeedButton(QStringLiteral("Adiciona Ordem"), grupo);
    b_add_ordem->setObjectName(QStringLiteral("b_add_ordem"));
    b_add_ordem->setToolTip(QStringLiteral("Adiciona registro "));
    b_exclui_ordem = new ui::SpeedButton(QStringLiteral("Exclui Ordem"), grupo);
    b_exclui_ordem->setObjectName(QStringLiteral("b_exclui_ordem"));
    b_exclui_ordem->setToolTip(QStringLiteral("Exclui registro "));
    botoes->addWidget(b_add_ordem);
    botoes->addWidget(b_exclui_ordem);
    botoes->addStretch(1);
    v->addLayout(botoes);
    view_OC = new ui::DBTableView(grupo);
    view_OC->setObjectName(QStringLiteral("view_OC"));
    view_OC->setDataSource(DS_Ordem_Compra_Entregue);
    detalhe_apoio::colunasLeitura(view_OC, {{"ANO_ORDEM_COMPRA", "Ano", 50},
                                           {"NUMERO_ORDEM_COMPRA", "Número", 70},
                                           {"CODIGO_EMPENHO", "Conta Contábil", 90},
                                           {"PRAZO_PAGAMENTO", "Prazo Pagamento", 160}});
    view_OC->setMinimumHeight(90);
    v->addWidget(view_OC, 1);

    PopupMenu2 = new QMenu(view_OC);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = PopupMenu2->addAction(QStringLiteral("Adiciona"));
    Adiciona1->setObjectName(QStringLiteral("Adiciona1"));
    Modifica1 = PopupMenu2->addAction(QStringLiteral("Modifica"));
    Modifica1->setObjectName(QStringLiteral("Modifica1"));
    // No handler is connected to this action, and ativaDesativaTela does not touch it, so
    // activating the screen does not bring it back. A link is changed by removing it and adding
    // another.
    Modifica1->setEnabled(false);
    Modifica1->setVisible(false);
    Exclui1 = PopupMenu2->addAction(QStringLiteral("Exclui"));
    Exclui1->setObjectName(QStringLiteral("Exclui1"));
    view_OC->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, hence the mapping through the viewport rather
    // than through the grid itself.
    ui::on(view_OC, &QWidget::customContextMenuRequested, this,
           [this](const QPoint& p) { PopupMenu2->popup(view_OC->viewport()->mapToGlobal(p)); });
    // The menu goes through the buttons, so both paths share one handler and one enabled state:
    // click() on a disabled button does nothing.
    ui::on(Adiciona1, &QAction::triggered, this, [this] { b_add_ordem->click(); });
    ui::on(Exclui1, &QAction::triggered, this, [this] { b_exclui_ordem->click(); });
    ui::on(b_add_ordem, &QAbstractButton::clicked, this, [this] { b_add_ordemClick(); });
    ui::on(b_exclui_ordem, &QAbstractButton::clicked, this, [this] { b_exclui_ordemClick(); });

    F_Nota_Entrada_Detalhe_Ordem_Novo = new TF_Nota_Entrada_Detalhe_Ordem_Novo(detalhe, *this);

    Q_ItensOrdemCompra = new db::Query(this);
    Q_ItensOrdemCompra->setObjectName(QStringLiteral("Q_ItensOrdemCompra"));
    // A null :CODIGO_MATERIAL returns the order items of every material on the invoice's linked
    // orders; a value narrows them to that material. Null quantities count as zero in the balance:
    // 10 ordered with 4 received gives 6, and 10 with nothing recorded gives 10.
    Q_ItensOrdemCompra->setSql(S(R"sql(SELECT /*PRG #1754*/ I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.ID_ITEM_COMPRA,
       I.CODIGO_MATERIAL, M.NOME DESCR_MATERIAL, I.QUANTIDADE, I.QUANTIDADE_RECEBIDA, I.CODIGO_UNIDADE_MEDIDA,
       I.VALOR_UNITARIO, I.FRETE, NVL(I.VALOR_ICMS_ST, 0) + NVL(I.VALOR_IPI, 0) VALOR_IMPOSTOS, I.DESCONTO_VALOR,
       I.ACRESCIMO_VALOR, I.VALOR_TOTAL, concat(I.ANO_ORDEM_COMPRA, '/', I.NUMERO_ORDEM_COMPRA) ANO_NUMERO_ORDEM_COMPRA,
       NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0) QUANTIDADE_SALDO,
       concat(I.CODIGO_MATERIAL, ' - ', M.NOME) CODIGO_DESCRICAO_MATERIAL
  FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE O
  JOIN KORVA_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND (CAST(:CODIGO_MATERIAL AS numeric) IS NULL OR I.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric))
 ORDER BY I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.ID_ITEM_COMPRA)sql"));
    Q_ItensOrdemCompra->afterOpen = [](db::Dataset& d) { formataItensOrdemCompra(d); };
    Q_ItensOrdemCompra->afterScroll = [this](db::Dataset&) { exibeHistoricoOC(); };
    DS_ItensOrdemCompra = new ui::DataSource(Q_ItensOrdemCompra, this);
    // Above the items grid, read-only whatever the invoice's state.
    b_Historico_OC = new ui::SpeedButton(S("Histórico OC"), detalhe.TabSheetItens);
    b_Historico_OC->setObjectName(QStringLiteral("b_Historico_OC"));
    if (auto* aba = qobject_cast<QBoxLayout*>(detalhe.TabSheetItens->layout()))
        aba->insertWidget(0, b_Historico_OC, 0, Qt::AlignLeft);
    b_Historico_OC->setVisible(false);
    ui::on(b_Historico_OC, &QAbstractButton::clicked, this, [this] { b_Historico_OCClick(); });
    db::Query& itens = *detalhe.Q_Item_Entrada;
    // The items query may already have a scroll handler, and the assignment below replaces it, so
    // the earlier one is kept and called first. Code that later assigns afterScroll has to chain
    // in the same way, or the history button stops following the current item. While vSelecao is
    // set, the button's database query is skipped.
    auto anterior = itens.afterScroll;
    itens.afterScroll = [this, anterior](db::Dataset& d) {
        if (anterior)
            anterior(d);
        if (!m_detalhe.vSelecao)
            exibeHistoricoOC();
    };
    // Comes after DS_ItensOrdemCompra is created, since the grid's level is bound to it. Without
    // an items object or grid, no level is set up.
    nivelDosItens();
}

// Shown only when a delivered order holds the current item's material.
void TF_Nota_Entrada_Ordens::exibeHistoricoOC()
{
    db::Query& itens = *m_detalhe.Q_Item_Entrada;
    bool mostra = false;
    // This runs on item scrolls, so the tests in memory come before the database query. If either
    // dataset is closed or empty, the button is hidden without a query.
    if (Q_Ordem_Compra_Entregue->active() && !Q_Ordem_Compra_Entregue->isEmpty() && itens.active() && !itens.isEmpty()) {
        db::Query q(nullptr, Nota().session());
        // LIMIT 1 is enough because only the existence of a row matters. An item with a null
        // material matches nothing, so its button stays hidden.
        q.setSql(S("SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE O JOIN KORVA_MAT.ITEM_COMPRA I"
                   " ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA"
                   " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND I.CODIGO_MATERIAL = :MATERIAL LIMIT 1"));
        q.paramByName(QStringLiteral("NOTA")).setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        q.paramByName(QStringLiteral("MATERIAL")).setValue(itens.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
        q.open();
        mostra = !q.isEmpty();
    }
    b_Historico_OC->setVisible(mostra);
}

void TF_Nota_Entrada_Ordens::b_Historico_OCClick()
{
    db::Query& itens = *m_detalhe.Q_Item_Entrada;
    if (!itens.active() || itens.isEmpty())
        return;
    // The dialog and the grid's level share this one query. It is closed, narrowed to the current
    // item's material and reopened, which also narrows the level until the guard below restores
    // it.
    Q_ItensOrdemCompra->close();
    Q_ItensOrdemCompra->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    Q_ItensOrdemCompra->paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setValue(itens.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    Q_ItensOrdemCompra->open();
    // The items' level shows every material's order items again afterwards.
    const auto nivel = qScopeGuard([this] { abreNivelDosItens(); });
    // The guard is already in place, so this return reopens the full level as well.
    if (Q_ItensOrdemCompra->isEmpty())
        return;
    // Declared after the guard, so the dialog is destroyed before the guard closes and reopens the
    // query the dialog is bound to.
    TF_Nota_Entrada_Detalhe_OC_Novo tela(&m_detalhe, DS_ItensOrdemCompra);
    tela.abre(Q_ItensOrdemCompra->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value(),
              Q_ItensOrdemCompra->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value(),
              Q_ItensOrdemCompra->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    tela.DBText3->setText(Q_ItensOrdemCompra->fieldByName(QStringLiteral("CODIGO_DESCRICAO_MATERIAL")).asString());
    ui::Dialogs::instance().showModal(&tela);
}

// The items grid's level under each item: the delivered orders' items of
// its material. A collapsed item hides the history button.
void TF_Nota_Entrada_Ordens::nivelDosItens()
{
    ui::DBBandedTableView* grade = m_detalhe.Itens ? m_detalhe.Itens->grd_ItensEntrada : nullptr;
    if (!grade)
        return;
    auto coluna = [](const char* campo, const char* titulo, int largura) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(campo);
        c.title = S(titulo);
        c.readOnly = true;
        c.width = largura;
        return c;
    };
    // The two field names tie an invoice item to the order rows with the same material. The level
    // therefore needs the query opened for all materials, as abreNivelDosItens does; a narrowed
    // query would leave the other items without rows.
    grade->setDetail(DS_ItensOrdemCompra, QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("CODIGO_MATERIAL"),
                     {coluna("ANO_NUMERO_ORDEM_COMPRA", "Ordem Compra", 100), coluna("QUANTIDADE", "Quantidade", 110),
                      coluna("QUANTIDADE_RECEBIDA", "Recebida", 110), coluna("QUANTIDADE_SALDO", "Saldo", 110),
                      coluna("CODIGO_UNIDADE_MEDIDA", "Und", 40), coluna("VALOR_UNITARIO", "Unitário", 90),
                      coluna("FRETE", "Frete", 80), coluna("VALOR_IMPOSTOS", "Impostos", 80),
                      coluna("DESCONTO_VALOR", "Desconto", 80), coluna("ACRESCIMO_VALOR", "Acréscimo", 80),
                      coluna("VALOR_TOTAL", "Valor Total", 100)},
                     {});
    ui::on(grade, &ui::DBBandedTableView::rowCollapsed, this, [this](int) { b_Historico_OC->setVisible(false); });
}

void TF_Nota_Entrada_Ordens::abreNivelDosItens()
{
    db::Query& q = *Q_ItensOrdemCompra;
    q.close();
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    // A null material switches off the filter in the SQL. Without this, the value left by
    // b_Historico_OCClick would still apply.
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).clear();
    q.open();
}

TF_Nota_Entrada_Ordens::~TF_Nota_Entrada_Ordens() = default;

// This is the list's own query, not a copy, so its current record decides which invoice the links
// and order items are read for.
db::Query& TF_Nota_Entrada_Ordens::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

void TF_Nota_Entrada_Ordens::abre()
{
    detalhe_apoio::reabreDaNota(*Q_Ordem_Compra_Entregue, Nota());
}

void TF_Nota_Entrada_Ordens::ativaDesativaTela(bool Ativa)
{
    // The menu actions are switched along with the buttons so that the menu shows the same state.
    // The history button is left out because it only reads.
    b_add_ordem->setEnabled(Ativa);
    b_exclui_ordem->setEnabled(Ativa);
    Adiciona1->setEnabled(Ativa);
    Exclui1->setEnabled(Ativa);
}

bool TF_Nota_Entrada_Ordens::variasOrdens() const
{
    db::Query& p = *m_detalhe.Lista->Q_NotaEntradaParametro;
    // Parameters that are closed or empty count as not allowing several orders, so the stricter
    // rule applies when nothing is configured.
    return p.active() && !p.isEmpty() && p.fieldByName(QStringLiteral("PERMITE_VARIAS_ORDENS_COMPRA")).asFloat() != 0;
}

void TF_Nota_Entrada_Ordens::gravaCabecalho()
{
    detalhe_apoio::gravaCabecalhoEmEdicao(m_detalhe);
}

void TF_Nota_Entrada_Ordens::b_add_ordemClick()
{
    if (!b_add_ordem->isEnabled())
        return;
    // The question appears only when the invoice already has items. An answer other than Yes
    // leaves before anything is saved.
    if (m_detalhe.Q_Item_Entrada->active() && !m_detalhe.Q_Item_Entrada->isEmpty()
        && ui::Dialogs::instance().message(S("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"),
                                           ui::MsgType::Confirmation, ui::Yes | ui::No)
               != ui::Yes)
        return;
    // Saved before the link is created, because the link row carries the invoice's key and goes to
    // the database as soon as it is posted.
    gravaCabecalho();
    // This looks at the rows already loaded and refuses before the entry form opens; the check
    // before the post asks the database instead.
    if (!variasOrdens() && Q_Ordem_Compra_Entregue->active() && !Q_Ordem_Compra_Entregue->isEmpty()) {
        ui::Dialogs::instance().error(S(kMensagemVariasOrdens));
        ui::Abort();
    }
    // The parameter is set to the current invoice before the query is handed over, so a reopening
    // inside the form reads this invoice's links.
    Q_Ordem_Compra_Entregue->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    F_Nota_Entrada_Detalhe_Ordem_Novo->NovoRegistro(*Q_Ordem_Compra_Entregue);
    m_detalhe.Itens->PesoNota();
    // Runs the field's exit handler by hand, as if the user had left it, so that its effects are
    // in place before the total is updated. The handler may be unset.
    if (m_detalhe.DBEdit7->onExit)
        m_detalhe.DBEdit7->onExit(m_detalhe.DBEdit7);
    // The invoice's total from its products, services and taxes, saved.
    m_detalhe.Itens->AtualizaValorNota();
    // The first save ran before the weight and total were updated, so the header is saved again to
    // keep them.
    gravaCabecalho();
    abreNivelDosItens();
    exibeHistoricoOC();
}

void TF_Nota_Entrada_Ordens::b_exclui_ordemClick()
{
    if (!b_exclui_ordem->isEnabled() || !Q_Ordem_Compra_Entregue->active() || Q_Ordem_Compra_Entregue->isEmpty())
        return;
    F_Nota_Entrada_Detalhe_Ordem_Novo->ExcluiRegistro(*Q_Ordem_Compra_Entregue);
    // The deletion was written by afterDelete, so this reread no longer finds the removed order's
    // items, and the button is then judged against the remaining links.
    abreNivelDosItens();
    exibeHistoricoOC();
}

void TF_Nota_Entrada_Ordens::Q_Ordem_Compra_EntregueAfterOpen(db::Dataset& d)
{
    // The order items depend on the links, so each opening of the links rereads them; an invoice
    // without links ends up with an empty level and a hidden button.
    abreNivelDosItens();
    exibeHistoricoOC();
    if (db::Field* f = d.findField(QStringLiteral("VALOR_TOTAL")))
        f->setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Nota_Entrada_Ordens::Q_Ordem_Compra_EntregueAfterInsert(db::Dataset& d)
{
    // The insert statement takes the invoice key from this field, and the user does not type it.
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
}

// Written at once: a link does not wait for the header's save.
void TF_Nota_Entrada_Ordens::gravaLigacao(db::Dataset& d)
{
    // With nothing cached there is nothing to send, and the method leaves without touching the
    // database.
    if (!d.updatesPending())
        return;
    // Applying comes first: if it throws, commitUpdates() is not reached and the change is not
    // marked as done.
    d.applyUpdates();
    d.commitUpdates();
}

// Turns the typed NUMERO_ORDEM into the order's key, or stops the post. Each refusal ends in
// ui::Abort(), and the code after it relies on that call not returning.
void TF_Nota_Entrada_Ordens::Q_Ordem_Compra_EntregueBeforePost(db::Dataset& d)
{
    db::Query& n = Nota();
    const QVariant chave = n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    const QString numero = d.fieldByName(QStringLiteral("NUMERO_ORDEM")).asString();
    db::Session* s = n.session() ? n.session() : db::Session::defaultSession();
    // Asks the database rather than the loaded rows, so a link to this invoice that the grid has
    // not read yet counts too. One existing row is enough to refuse.
    if (!variasOrdens() && !numero.isEmpty()) {
        db::Params p;
        p.add(QStringLiteral("NOTA")).setValue(chave);
        if (s->exec(S("SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.V_ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                      " LIMIT 1"),
                    p)
                .rows()
            > 0) {
            ui::Dialogs::instance().error(S(kMensagemVariasOrdens));
            ui::Abort();
        }
    }
    // A blank number stops the post without a message.
    if (numero.trimmed().isEmpty())
        ui::Abort();
    // The header's head office, else its supplier, names the group.
    QString fornecedor = BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("CGC_MATRIZ"),
                                    QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                                    n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value())
                             .toString();
    // Without a head office the invoice's own CGC is used. For a branch, the head office's CGC
    // goes into the group condition and matches the head office and its branches.
    if (fornecedor.isEmpty())
        fornecedor = n.fieldByName(QStringLiteral("CGC_FORNECEDOR")).asString();
    db::Query o(nullptr, s);
    // Spaces around the number are ignored on both sides. The same number can occur more than
    // once, and only the first row is read, so the sort decides: with order 15 in both 2023 and
    // 2024, the 2024 one is linked.
    o.setSql(S("SELECT /*PRG #1754*/ O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA, O.CODIGO_EMPENHO, O.DATA_EMISSAO,"
               " %1 PRAZO FROM KORVA_MAT.ORDEM_COMPRA O WHERE RTRIM(LTRIM(O.NUMERO_ORDEM)) = RTRIM(LTRIM(:NUMERO_ORDEM))"
               " AND %2 ORDER BY O.ANO_ORDEM_COMPRA DESC, O.NUMERO_ORDEM_COMPRA DESC")
                 .arg(ordens_entrada::PrazoPagamento(), ordens_entrada::CondicaoGrupoFornecedor()));
    o.paramByName(QStringLiteral("NUMERO_ORDEM")).setAsString(numero);
    o.paramByName(QStringLiteral("FORNECEDOR")).setAsString(fornecedor);
    o.open();
    if (o.isEmpty()) {
        ui::Dialogs::instance().error(S("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !"));
        ui::Abort();
    }
    // Year and number form the key that the insert writes; the remaining values let the grid show
    // the new row without a reread.
    for (const char* c : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO"})
        d.fieldByName(QLatin1String(c)).setValue(o.fieldByName(QLatin1String(c)).value());
    d.fieldByName(QStringLiteral("PRAZO_PAGAMENTO")).setValue(o.fieldByName(QStringLiteral("PRAZO")).value());
    const QDateTime emissaoOrdem = o.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime();
    const QDateTime emissaoNota = n.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime();
    // The invoice's category decides whether the dates are compared, and a missing date on either
    // side skips the check. Equal values pass; the comparison includes the time of day. The order
    // fields are already filled at this point, so a refusal leaves them in the unposted row.
    if (m_detalhe.validar_emissao_compra(n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).asFloat())
        && emissaoOrdem.isValid() && emissaoNota.isValid() && emissaoOrdem > emissaoNota) {
        ui::Dialogs::instance().error(S("A emissão da ordem compra (") + emissaoOrdem.toString(QStringLiteral("dd/MM/yyyy"))
                                      + S(") não pode ser maior que a emissão da nota (")
                                      + emissaoNota.toString(QStringLiteral("dd/MM/yyyy")) + S(") !"));
        ui::Abort();
    }
}

} // namespace korva
