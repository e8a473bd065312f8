// The expense of an inbound invoice spread over export invoices: rows typed
// in the grid and written at once, never twice the same export invoice.
#include "inbound/detail/invoices/U_Nota_Entrada_Invoices.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/AbaDetalhe.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

namespace {

// Positions in the setColumns list of the constructor: NUMERO_INVOICE is 0, ID_ORDEM_VENDA 1,
// DESCRICAO 2 and VALOR 3. The search, the Enter key and the automatic post all test these
// numbers, so reordering the columns means changing them too.
constexpr int kColunaInvoice = 0;
constexpr int kColunaValor = 3;

// The inner joins bring the number, order and description only for display; the insert and update
// texts write NI columns alone. A row whose export invoice or sales order doesn't exist would not
// appear, nor enter the sum.
const char* const kSqlInvoices =
    "SELECT /*PRG #1754*/ NI.ID_NOTA_ENTRADA_INVOICE, NI.SEQUENCIAL_NOTA_ENTRADA, NI.ID_INVOICE, NI.VALOR,"
    " I.NUMERO_INVOICE, OV.ID_ORDEM_VENDA, OV.DESCRICAO"
    " FROM KORVA_MAT.NOTA_ENTRADA_INVOICE NI"
    " JOIN KORVA_VEN.INVOICE I ON I.ID_INVOICE = NI.ID_INVOICE"
    " JOIN KORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA"
    " WHERE NI.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// Insert counts as editing too, so a row just added can be posted, and is not sent through edit()
// when its invoice is chosen.
bool editando(const db::Dataset& d)
{
    return d.state() == db::DatasetState::Edit || d.state() == db::DatasetState::Insert;
}

} // namespace

// Wires the tab: buttons, menu and keys act on Q_NotaEntradaInvoice, whose events check the row,
// write it and renew the sum. Nothing is loaded here; abre() does that. The detail is the QObject
// parent, so it destroys this object.
TF_Nota_Entrada_Invoices::TF_Nota_Entrada_Invoices(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("Invoices"));
    Q_NotaEntradaInvoice = new db::Query(this);
    Q_NotaEntradaInvoice->setObjectName(QStringLiteral("Q_NotaEntradaInvoice"));
    Q_NotaEntradaInvoice->setSql(S(kSqlInvoices));
    // With cached updates a post or delete stays in memory until applied. The afterPost and
    // afterDelete handlers below apply it through grava(); without them the row would look stored
    // and never reach the table.
    Q_NotaEntradaInvoice->setCachedUpdates(true);
    db::UpdateSql& u = Q_NotaEntradaInvoice->updateSql();
    u.insertSQL = QStringList{
        S("INSERT /*PRG #1754*/ INTO KORVA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA,"
          " ID_INVOICE, VALOR) VALUES (:ID_NOTA_ENTRADA_INVOICE, :SEQUENCIAL_NOTA_ENTRADA, :ID_INVOICE, :VALOR)")};
    // The row is found by the old key, and SEQUENCIAL_NOTA_ENTRADA is not in the SET, so an edit
    // can't move a charge to another inbound invoice.
    u.modifySQL = QStringList{S("UPDATE /*PRG #1754*/ KORVA_MAT.NOTA_ENTRADA_INVOICE SET ID_INVOICE = :ID_INVOICE,"
                                " VALOR = :VALOR WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE")};
    u.deleteSQL = QStringList{S("DELETE /*PRG #1754*/ FROM KORVA_MAT.NOTA_ENTRADA_INVOICE"
                                " WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE")};
    Q_NotaEntradaInvoice->afterOpen = [this](db::Dataset& d) { Q_NotaEntradaInvoiceAfterOpen(d); };
    Q_NotaEntradaInvoice->afterInsert = [this](db::Dataset& d) { Q_NotaEntradaInvoiceAfterInsert(d); };
    Q_NotaEntradaInvoice->beforePost = [this](db::Dataset& d) { Q_NotaEntradaInvoiceBeforePost(d); };
    Q_NotaEntradaInvoice->afterPost = [this](db::Dataset& d) { grava(d); };
    Q_NotaEntradaInvoice->afterDelete = [this](db::Dataset& d) { grava(d); };
    DS_NotaEntradaInvoice = new ui::DataSource(Q_NotaEntradaInvoice, this);

    // Lookup of a single export invoice, used after a choice in the search to fill the display
    // columns of the row, which the joins fill only when the grid query is opened.
    Q_Invoice = new db::Query(this);
    Q_Invoice->setObjectName(QStringLiteral("Q_Invoice"));
    Q_Invoice->setSql(S("SELECT /*PRG #1754*/ I.ID_INVOICE, I.NUMERO_INVOICE, OV.ID_ORDEM_VENDA, OV.DESCRICAO"
                        " FROM KORVA_VEN.INVOICE I JOIN KORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA"
                        " WHERE I.ID_INVOICE = CAST(:ID_INVOICE AS numeric)"));

    auto* h = new QHBoxLayout(aba);
    h->setContentsMargins(2, 2, 2, 2);
    auto* grade = new QVBoxLayout;
    view_NotaEntradaInvoice = new ui::DBBandedTableView(aba);
    view_NotaEntradaInvoice->setObjectName(QStringLiteral("view_NotaEntradaInvoice"));
    view_NotaEntradaInvoice->setDataSource(DS_NotaEntradaInvoice);
    using ui::ColunaLargura;
    view_NotaEntradaInvoice->setColumns({ColunaLargura("NUMERO_INVOICE", "Número Invoice", 140, true),
                                         ColunaLargura("ID_ORDEM_VENDA", "Ordem de Venda", 100, true),
                                         ColunaLargura("DESCRICAO", "Descrição", 320, true),
                                         ColunaLargura("VALOR", "Valor Despesa", 120, false)});
    view_NotaEntradaInvoice->setFooterSummaries({{QStringLiteral("VALOR"), QStringLiteral("0.00")}});
    view_NotaEntradaInvoice->installEventFilter(this);
    grade->addWidget(view_NotaEntradaInvoice, 1);
    grade->addWidget(view_NotaEntradaInvoice->footerBar());
    h->addLayout(grade, 1);
    auto* painel = new QWidget(aba);
    painel->setObjectName(QStringLiteral("PanelInvoice"));
    auto* botoes = new QVBoxLayout(painel);
    botoes->setContentsMargins(0, 0, 0, 0);
    SpeedButton4 = nota_entrada::BotaoDaAba(painel, "SpeedButton4", "Adiciona", "Adiciona registro ");
    SpeedButton6 = nota_entrada::BotaoDaAba(painel, "SpeedButton6", "Exclui", "Exclui registro ");
    botoes->addWidget(SpeedButton4);
    botoes->addWidget(SpeedButton6);
    botoes->addStretch(1);
    h->addWidget(painel);
    PopupMenuInvoice = nota_entrada::MenuDaGrade(
        view_NotaEntradaInvoice,
        {{"AdicionaInvoice", "Adiciona", Qt::Key_Insert}, {"ExcluiInvoice", "Exclui", Qt::CTRL | Qt::Key_Delete}},
        {&AdicionaInvoice, &ExcluiInvoice});

    // Button and menu action share one handler. The handlers test the button's enabled state
    // themselves, so the menu and its shortcuts obey it as well.
    ui::on(SpeedButton4, &QAbstractButton::clicked, this, [this] { SpeedButton4Click(); });
    ui::on(SpeedButton6, &QAbstractButton::clicked, this, [this] { SpeedButton6Click(); });
    ui::on(AdicionaInvoice, &QAction::triggered, this, [this] { SpeedButton4Click(); });
    ui::on(ExcluiInvoice, &QAction::triggered, this, [this] { SpeedButton6Click(); });
    ui::on(view_NotaEntradaInvoice, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.column() == kColunaInvoice)
            cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick();
    });
    // verificaRodape() gives no message while another tab is current, so the check is repeated on
    // entering this one. The active() test avoids reading fields before abre() has opened the
    // query.
    ui::on(detalhe.PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (m_detalhe.PageControl1->currentWidget() == m_detalhe.TabInvoice && Q_NotaEntradaInvoice->active())
            verificaRodape();
    });
    // The value typed and confirmed posts the row: it is written at once.
    ui::on(view_NotaEntradaInvoice->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        // Closing the editor of another column leaves the row open, as VALOR is the last cell to
        // fill. If Enter has already posted the row, the state test makes this do nothing. The
        // post may end in Abort from BeforePost, hence the guard.
        if (editando(*Q_NotaEntradaInvoice) && view_NotaEntradaInvoice->currentIndex().column() == kColunaValor)
            ui::guard([this] { Q_NotaEntradaInvoice->post(); });
    });
}

db::Query& TF_Nota_Entrada_Invoices::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

void TF_Nota_Entrada_Invoices::abre()
{
    // The parameter is set while the query is closed; the reopening then runs AfterOpen, which
    // renews the format and the sum for the new invoice.
    Q_NotaEntradaInvoice->close();
    Q_NotaEntradaInvoice->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    Q_NotaEntradaInvoice->open();
}

bool TF_Nota_Entrada_Invoices::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_NotaEntradaInvoice && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F3 && view_NotaEntradaInvoice->currentIndex().column() == kColunaInvoice) {
            cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick();
            return true;
        }
        // Enter moves to the next cell, as the grid was designed.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            // From column 0 Enter goes to 1, 2, then 3; on 3, or with no current cell, it posts
            // the row if it is being edited. Returning true keeps the grid from handling the key
            // again.
            const QModelIndex i = view_NotaEntradaInvoice->currentIndex();
            if (i.isValid() && i.column() < kColunaValor)
                view_NotaEntradaInvoice->setCurrentIndex(i.siblingAtColumn(i.column() + 1));
            else if (editando(*Q_NotaEntradaInvoice))
                ui::guard([this] { Q_NotaEntradaInvoice->post(); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TF_Nota_Entrada_Invoices::Q_NotaEntradaInvoiceAfterOpen(db::Dataset& d)
{
    d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    verificaRodape();
}

void TF_Nota_Entrada_Invoices::Q_NotaEntradaInvoiceAfterInsert(db::Dataset& d)
{
    // Link and key are filled at insertion, so the INSERT has both values and BeforePost can tell
    // this row from the others by its ID.
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    d.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA_INVOICE")));
}

// One export invoice once per inbound invoice. A new row chosen twice is
// dropped; a stored row goes back to what it holds in the database, so the
// charge already stored is not lost.
void TF_Nota_Entrada_Invoices::Q_NotaEntradaInvoiceBeforePost(db::Dataset& d)
{
    // With the invoice tab hidden, the row is posted without the two checks below.
    if (!m_detalhe.PageControl1->isTabVisible(m_detalhe.PageControl1->indexOf(m_detalhe.TabInvoice)))
        return;
    // A row needs its export invoice (the table requires it).
    if (d.fieldByName(QStringLiteral("ID_INVOICE")).isNull()) {
        ui::Dialogs::instance().warning(S("Informe o Número Invoice !"));
        ui::Abort();
    }
    const QVariant id = d.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE")).value();
    const double invoice = d.fieldByName(QStringLiteral("ID_INVOICE")).asFloat();
    bool repetida = false;
    // Compares with the rows loaded in the dataset, without a query. recNo() counts from 1, so the
    // row being posted is index recNo() - 1 and is skipped: with invoices 10, 20 and a third row
    // set to 10, index 2 is skipped and index 0 matches.
    for (int i = 0; i < d.recordCount() && !repetida; ++i) {
        if (i == d.recNo() - 1)
            continue;
        repetida = d.fieldByName(QStringLiteral("ID_INVOICE")).valueAt(i).toDouble() == invoice
                   && d.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE")).valueAt(i) != id;
    }
    if (!repetida)
        return;
    ui::Dialogs::instance().warning(S("Operação não permitida ! Selecione uma invoice que não esteja relacionada"
                                      " para esta Nota de Entrada !"));
    // The cancel must come first, since Abort leaves the method and stops the post.
    d.cancel();
    ui::Abort();
}

void TF_Nota_Entrada_Invoices::grava(db::Dataset& d)
{
    // If applyUpdates throws, commitUpdates is not reached and the changes are not confirmed in
    // the cache.
    if (d.updatesPending()) {
        d.applyUpdates();
        d.commitUpdates();
    }
    verificaRodape();
}

void TF_Nota_Entrada_Invoices::verificaRodape()
{
    db::Dataset& d = *Q_NotaEntradaInvoice;
    double soma = 0;
    // valueAt reads by index, so the current record doesn't move during the sum. A null VALOR
    // counts as 0.
    const db::Field& valor = d.fieldByName(QStringLiteral("VALOR"));
    for (int i = 0; i < d.recordCount(); ++i)
        soma += valor.valueAt(i).toDouble();
    // Rounds to cents so binary residue can't trip the comparison: 0.1 + 0.2 gives
    // 0.30000000000000004, which becomes 0.3.
    soma = qRound64(soma * 100) / 100.0;
    // Set before the tab test, so the detail has the current sum even when another tab is shown.
    m_detalhe.valor_total_invoice = soma;
    // The footer shows only with its tab.
    if (m_detalhe.PageControl1->currentWidget() != m_detalhe.TabInvoice)
        return;
    // Reaching the total exactly is accepted: with a total of 1000.00, 600.00 + 400.00 passes and
    // 600.00 + 400.01 gives the message. This runs after the row is written, so it warns and
    // doesn't undo the post.
    if (soma > 0 && soma > Nota().fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat()) {
        ui::Dialogs::instance().error(S("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! "));
        if (view_NotaEntradaInvoice->isVisible() && view_NotaEntradaInvoice->isEnabled())
            view_NotaEntradaInvoice->setFocus();
    }
}

void TF_Nota_Entrada_Invoices::SpeedButton4Click()
{
    if (!SpeedButton4->isEnabled())
        return;
    nota_entrada::GravaCabecalhoAntes(m_detalhe, true);
    // The header step comes first; if the invoice number then differs from the one the rows were
    // opened with, they are reloaded before the insert, so the new row joins the right set.
    if (Q_NotaEntradaInvoice->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()
        != Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value())
        abre();
    view_NotaEntradaInvoice->setFocus();
    Q_NotaEntradaInvoice->insert();
    view_NotaEntradaInvoice->setCurrentIndex(
        view_NotaEntradaInvoice->model()->index(Q_NotaEntradaInvoice->recNo() - 1, kColunaInvoice));
}

void TF_Nota_Entrada_Invoices::SpeedButton6Click()
{
    if (!SpeedButton6->isEnabled())
        return;
    nota_entrada::GravaCabecalhoAntes(m_detalhe, true);
    if (!Q_NotaEntradaInvoice->active() || Q_NotaEntradaInvoice->isEmpty())
        return;
    if (ui::Dialogs::instance().message(S("Deseja excluir registro?"), ui::MsgType::Confirmation, ui::Yes | ui::No)
        != ui::Yes)
        return;
    // The removal fires afterDelete, so grava() sends the DELETE and renews the sum.
    Q_NotaEntradaInvoice->remove();
}

void TF_Nota_Entrada_Invoices::cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick()
{
    if (!view_NotaEntradaInvoice->isEnabled() || !Q_NotaEntradaInvoice->active() || Q_NotaEntradaInvoice->isEmpty())
        return;
    // The search screen is created at first use and kept in the global pointer for later calls.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant escolhida = F_PesquisaGlobal5->Open(
        S("SELECT /*PRG #1754*/ I.ID_INVOICE \"Código\", I.NUMERO_INVOICE \"Número Invoice\","
          " OV.ID_ORDEM_VENDA \"Ordem de Venda\", OV.DESCRICAO \"Descrição\""
          " FROM KORVA_VEN.INVOICE I JOIN KORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA"),
        1, 2, 3, pgWordSearch);
    // Nothing chosen: leaving before edit() keeps the row in its present state.
    if (escolhida.isNull() || escolhida.toString().isEmpty())
        return;
    db::Dataset& d = *Q_NotaEntradaInvoice;
    if (!editando(d))
        d.edit();
    d.fieldByName(QStringLiteral("ID_INVOICE")).setAsFloat(escolhida.toDouble());
    Q_Invoice->close();
    Q_Invoice->paramByName(QStringLiteral("ID_INVOICE")).setAsFloat(escolhida.toDouble());
    Q_Invoice->open();
    // These three columns only update what the grid shows; of the choice, just ID_INVOICE is
    // written to the table.
    for (const char* c : {"NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO"})
        d.fieldByName(QLatin1String(c)).setValue(Q_Invoice->fieldByName(QLatin1String(c)).value());
    // Moves on to the value, which is still to be typed. A repeated invoice is noticed only when
    // the row is posted.
    view_NotaEntradaInvoice->setCurrentIndex(view_NotaEntradaInvoice->model()->index(d.recNo() - 1, kColunaValor));
}

} // namespace korva
